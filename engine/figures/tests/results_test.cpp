// Results, values, labels and the sampling helpers.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/unicode.hpp"
#include "engine/compute/engine.hpp"
#include "engine/figures/results.hpp"
#include "engine/figures/sampling.hpp"
#include "engine/figures/text.hpp"
#include "test_pack.hpp"

namespace torven::figures {
namespace {

using base::Json;
using compute::InputValue;
using testing::figure_test_pack;

// Building numbers from text lets a case such as "1e999" reach the helpers as a number whose value
// is not finite.
Json num(const char* text) { return Json::number_from_text(text); }

TEST(Results, ProcedureAnswerGivesEveryValue) {
  compute::Answer a;
  a.outcome = "SOLVED";
  a.value = 99;
  // The values list, not the single value 99, becomes the results in order. Meanings come from the
  // pack's "scaled" procedure, so "y" reads "total length" while "extra" gets an empty meaning.
  a.values = {{"y", Json(2.0), "m"}, {"parity", Json("even"), ""}, {"extra", Json(1.0), ""}};
  const auto r = answer_results(figure_test_pack(), "scaled", a);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].meaning, "total length");
  EXPECT_EQ(r[1].value.as_string(), "even");
  EXPECT_EQ(r[2].meaning, "");
}

TEST(Results, FormulaAnswer) {
  // Solving d from v = 3 and t = 4 gives 12, printed as "12.0" and carrying the formula's unit and
  // meaning.
  compute::Answer a = compute::compute(figure_test_pack(), "uniform_motion",
                                       {{"v", InputValue::str("3")}, {"t", InputValue::str("4")}},
                                       std::nullopt);
  auto r = answer_results(figure_test_pack(), "uniform_motion", a);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].name, "d");
  EXPECT_EQ(r[0].unit, "m");
  EXPECT_EQ(r[0].meaning, "distance travelled");
  EXPECT_EQ(r[0].value.number_text(), "12.0");

  compute::Answer none;
  EXPECT_TRUE(answer_results(figure_test_pack(), "uniform_motion", none).empty());
  // An answer with neither values nor a value gives no results. One with only a value gives a
  // single result with no name or meaning, and an infinite value there becomes null.
  compute::Answer nameless;
  nameless.value = INFINITY;
  r = answer_results(figure_test_pack(), "uniform_motion", nameless);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].name, "");
  EXPECT_EQ(r[0].meaning, "");
  EXPECT_TRUE(r[0].value.is_null());
}

TEST(Results, FiniteNumbersAndValueText) {
  // finite_numbers fails on any element that is not a number or not finite, but an empty list
  // gives an empty vector rather than nothing.
  EXPECT_FALSE(finite_numbers({num("1"), Json("2")}));
  EXPECT_FALSE(finite_numbers({num("1"), num("1e999")}));
  EXPECT_EQ(finite_numbers({}), std::vector<double>{});
  EXPECT_EQ(finite_numbers({num("1"), num("-2.5")}), (std::vector<double>{1, -2.5}));

  // value_text accepts strings of 1 to 48 characters, and booleans written as yes or no; numbers,
  // null and the empty string give nothing.
  EXPECT_EQ(value_text(Json(std::string(48, 'a'))), std::string(48, 'a'));
  EXPECT_FALSE(value_text(Json(std::string(49, 'a'))));
  EXPECT_FALSE(value_text(Json("")));
  EXPECT_FALSE(value_text(num("3.5")));
  EXPECT_FALSE(value_text(Json()));
  EXPECT_EQ(value_text(Json(true)), "yes");
  EXPECT_EQ(value_text(Json(false)), "no");
}

TEST(Results, Summaries) {
  struct Case {
    ResultValue r;
    std::optional<std::string> text;
  };
  base::JsonObject z{{"re", num("1.5")}, {"im", num("-2")}};
  // Summaries read "name = value unit" and drop the unit "1". Arrays show at most four entries,
  // then "...". An empty array, or one holding a non-number, gives nothing, and a re/im object
  // prints as a complex number.
  const Case cases[] = {
      {{"v", "m/s", "", num("3.5")}, "v = 3.5 m/s"},
      {{"n", "1", "", num("2")}, "n = 2"},
      {{"F", "N", "", Json(base::JsonArray{num("1"), num("2"), num("3"), num("4")})},
       "F = [1, 2, 3, 4] N"},
      {{"F", "N", "", Json(base::JsonArray{num("1"), num("2"), num("3"), num("4"), num("5")})},
       "F = [1, 2, 3, 4, ...] N"},
      {{"F", "N", "", Json(base::JsonArray{num("1"), Json("x")})}, std::nullopt},
      {{"F", "N", "", Json(base::JsonArray{})}, std::nullopt},
      {{"z", "V", "", Json(z)}, "z = 1.5 - 2i"},
      {{"ok", "", "", Json(true)}, "ok = yes"},
      {{"x", "", "", Json()}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(result_summary(c.r), c.text) << c.r.name;
}

TEST(Results, ValueAsText) {
  // Floating values keep a decimal point ("3.0") and small ones switch to exponent form ("1e-05");
  // JSON null and arrays have no text.
  EXPECT_EQ(value_as_text(InputValue::str("6 ohm")), "6 ohm");
  EXPECT_EQ(value_as_text(InputValue::integer(-12)), "-12");
  EXPECT_EQ(value_as_text(InputValue::floating(3.0)), "3.0");
  EXPECT_EQ(value_as_text(InputValue::floating(1e-5)), "1e-05");
  EXPECT_EQ(value_as_text(InputValue::json(Json(true))), "true");
  EXPECT_FALSE(value_as_text(InputValue::json(Json())));
  EXPECT_FALSE(value_as_text(InputValue::json(Json(base::JsonArray{num("1")}))));
}

TEST(Results, ReadNumberAndUnit) {
  using R = std::optional<std::pair<double, std::string>>;
  // The number is read first and the trimmed rest is the unit, so an exponent marker without
  // digits stays in the unit ("1e", "2e+ m"). The three-byte sign before 2.5e3 reads as minus. A
  // unit starting with "/" or "(", a second decimal point, an overflowing value or no digits all
  // fail.
  const std::pair<const char*, R> cases[] = {
      {"6 ohm", R{{6, "ohm"}}},
      {"\xE2\x88\x92" "2.5e3 m", R{{-2500, "m"}}},
      {"12", R{{12, ""}}},
      {"1e", R{{1, "e"}}},
      {"+.5 kg", R{{0.5, "kg"}}},
      {"2e+ m", R{{2, "e+ m"}}},
      {"  3.5 km/h ", R{{3.5, "km/h"}}},
      {"3 /s", std::nullopt},
      {"abc", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e999 m", std::nullopt},
      {"5 (m)", std::nullopt},
      {".", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(read_number_and_unit(text), want) << text;
}

TEST(Results, SampleInputValue) {
  const compute::InputList inputs = {{"m", InputValue::str("x")}, {"k", InputValue::integer(1)}};
  SweepVariable matrix;
  matrix.input = "m";
  matrix.place = Place::entry;
  matrix.index = 3;
  matrix.cell_of_matrix = true;
  matrix.columns = 2;
  matrix.values = {1, 2, 3, 4};
  // Index 3 in a two-column matrix is the last cell, row 1 and column 1 counting from 0. The
  // matrix is rewritten from values with one decimal per cell, cells split by spaces and rows by
  // "; ". Other inputs stay as they were.
  auto out = sample_input_value(inputs, matrix, 9);
  EXPECT_EQ(out[0].second.as_str(), "1.0 2.0; 3.0 9.0");
  EXPECT_EQ(out[1].second.as_int(), 1);

  SweepVariable vec = matrix;
  vec.cell_of_matrix = false;
  vec.index = 1;
  vec.values = {1, 2, 3};
  // A vector input is rewritten as a comma list with only entry 1 replaced.
  EXPECT_EQ(sample_input_value(inputs, vec, 2.5)[0].second.as_str(), "1.0, 2.5, 3.0");

  SweepVariable whole;
  whole.input = "k";
  whole.integer = true;
  // Whole-number inputs round halves away from zero, turn NaN into 0, and saturate far-out values
  // at the largest 64-bit integer.
  EXPECT_EQ(sample_input_value(inputs, whole, 2.5)[1].second.as_str(), "3");
  EXPECT_EQ(sample_input_value(inputs, whole, -2.5)[1].second.as_str(), "-3");
  EXPECT_EQ(sample_input_value(inputs, whole, NAN)[1].second.as_str(), "0");
  EXPECT_EQ(sample_input_value(inputs, whole, 1e300)[1].second.as_str(), "9223372036854775807");

  SweepVariable plain;
  plain.input = "k";
  plain.typed_unit = "m/s";
  EXPECT_EQ(sample_input_value(inputs, plain, 3.5)[1].second.as_str(), "3.5 m/s");

  SweepVariable in_text;
  in_text.input = "m";
  in_text.text_span = TextSpan{"route 66 via", 6, 8};
  // The span covers bytes 6 to 8, the "66", which is replaced by the sample written as a whole
  // number, so 70.4 becomes "70".
  EXPECT_EQ(sample_input_value(inputs, in_text, 70.4)[0].second.as_str(), "route 70 via");

  EXPECT_EQ(inputs_with_value(inputs, "zz", "1"), inputs);
}

TEST(Results, Labels) {
  const std::vector<ResultValue> results = {
      {"E", "J", "kinetic energy", num("1")},
      {"F", "N", "forces", Json(base::JsonArray{num("1"), num("2")})},
      {"long", "1", std::string(60, 'm'), num("1")},
      {"bare", "", "", num("1")},
  };
  // Labels capitalise the meaning and add the unit in brackets; an entry index is shown 1-based,
  // so index 1 reads "entry 2".
  EXPECT_EQ(result_label(results, {"E", std::nullopt}), "Kinetic energy (J)");
  EXPECT_EQ(result_label(results, {"F", 1}), "Forces, entry 2 (N)");
  EXPECT_EQ(result_label(results, {"F", 0}), "Forces, entry 1 (N)");
  // A 60-letter meaning is cut to 45 characters plus "...", with the unit "1" left out; an unknown
  // name falls back to the capitalised name.
  EXPECT_EQ(result_label(results, {"long", std::nullopt}), "M" + std::string(44, 'm') + "...");
  EXPECT_EQ(result_label(results, {"missing", std::nullopt}), "Missing");
  // selector_value reads one array entry, and gives nothing for an index past the end or for an
  // array selected without an index.
  EXPECT_EQ(selector_value(results, {"F", 1}), 2.0);
  EXPECT_FALSE(selector_value(results, {"F", 2}));
  EXPECT_FALSE(selector_value(results, {"F", std::nullopt}));
  EXPECT_EQ(display_label(results, "E"), "kinetic energy");
  EXPECT_EQ(display_label(results, "bare"), "bare");
  EXPECT_EQ(display_label(results, "nope"), "nope");
  EXPECT_FALSE(value_text_by_name(results, std::nullopt));
}

// An axis title has room for 34 characters: a description that does not fit
// keeps its head words with the unit, never just the symbol beside a
// description ("x (m)" on the vertical axis read as the horizontal one).
TEST(Results, ShortLabelsForAnAxis) {
  const std::vector<ResultValue> results = {
      {"x", "m", "horizontal distance to the landing point", num("1")},
      {"N", "N", "apparent weight (normal force of the floor)", num("1")},
      {"F", "N", "gravitational force between the bodies", num("1")},
      {"Fe", "N", "electric force between the charges", num("1")},
      {"E", "J", "kinetic energy", num("1")},
      {"w", "m", "wavelengthofthelightinthefirstmediumandmore", num("1")},
      {"L", "N", "forces on each of the supports", Json(base::JsonArray{num("1"), num("2")})},
      {"bare", "m", "", num("1")},
  };
  struct Case {
    const char* name;
    std::optional<std::uint64_t> entry;
    const char* want;
  };
  // Over 34 characters, the label keeps leading words of the meaning, drops a bracketed remark,
  // and still ends with the unit. A single overlong word is cut to 27 characters plus "..." so
  // that " (m)" fits. A result without a meaning shows its name unchanged.
  const Case cases[] = {
      {"x", std::nullopt, "Horizontal distance (m)"},
      {"N", std::nullopt, "Apparent weight (N)"},
      {"F", std::nullopt, "Gravitational force (N)"},
      {"Fe", std::nullopt, "Electric force (N)"},
      {"E", std::nullopt, "Kinetic energy (J)"},  // fits whole
      {"w", std::nullopt, "Wavelengthofthelightinthefi... (m)"},
      {"L", 1, "Forces, entry 2 (N)"},
      {"bare", std::nullopt, "bare (m)"},  // no description to show
  };
  for (const Case& c : cases) {
    const std::string got = short_result_label(results, {c.name, c.entry}, 34);
    EXPECT_EQ(got, c.want) << c.name;
    EXPECT_LE(base::count_chars(got), 34u) << c.name;
  }
  // A title that fits is the full label.
  EXPECT_EQ(short_result_label(results, {"E", std::nullopt}, 34),
            result_label(results, {"E", std::nullopt}));
}

TEST(Text, LabelHelpers) {
  // Only a final bracketed group after a space is removed; a group in the middle, or an unclosed
  // bracket, is kept.
  EXPECT_EQ(strip_unit_suffix("Kinetic energy (J)"), "Kinetic energy");
  EXPECT_EQ(strip_unit_suffix("Force (N) (net)"), "Force (N)");
  EXPECT_EQ(strip_unit_suffix(" (J)"), "");
  EXPECT_EQ(strip_unit_suffix("Energy (J) total"), "Energy (J) total");
  EXPECT_EQ(strip_unit_suffix("Mass (kg"), "Mass (kg");

  // The first letter is lowered for "Kinetic energy", "Speed" and the word whose first letter is
  // two bytes long. Acronyms such as "DC", "pH", single letters, "Time-of-flight" and texts
  // starting with a space stay as they are.
  const std::pair<const char*, const char*> clean[] = {
      {"Kinetic energy", "kinetic energy"}, {"Speed", "speed"}, {"DC voltage", "DC voltage"},
      {"pH", "pH"}, {"X", "X"}, {"Ohm\xE2\x80\x99s law", "Ohm\xE2\x80\x99s law"},
      {"Time-of-flight", "Time-of-flight"}, {"\xC3\x9C" "ber grid", "\xC3\xBC" "ber grid"},
      {" Speed", " Speed"}, {"", ""}};
  for (const auto& [in, out] : clean) EXPECT_EQ(clean_label(in), out) << in;

  // Upper-casing may lengthen the text: the two-byte first character becomes "SS".
  EXPECT_EQ(capitalize_first("\xC3\x9F" "x"), "SSx");
  EXPECT_EQ(capitalize_first(""), "");
  // shorten_text keeps ten characters whole, otherwise cuts to seven plus "...", ending at a space
  // when one falls inside.
  EXPECT_EQ(shorten_text("abcdefghij", 10), "abcdefghij");
  EXPECT_EQ(shorten_text("abcdefghijk", 10), "abcdefg...");
  EXPECT_EQ(shorten_text("abcdef hijk", 10), "abcdef...");
  EXPECT_EQ(computed_caption("The total"), "The total, as computed");
  EXPECT_EQ(computed_caption(
                "Potential energy (its increase when the mass rises steadily against uniform gravity)"),
            "The computed potential energy");
  EXPECT_EQ(computed_caption("Kinetic energy"), "The computed kinetic energy");
  EXPECT_EQ(label_pairs({"a", "b"}, {2.5, std::nullopt}),
            (std::vector<std::string>{"a: 2.5", "b: no answer"}));
  // A zero imaginary part is omitted, and a NaN one prints as "nan" followed by i.
  EXPECT_EQ(complex_text(1.5, -2), "1.5 - 2i");
  EXPECT_EQ(complex_text(3, 0), "3");
  EXPECT_EQ(complex_text(3, NAN), "3 + nani");
}

// A title phrase cut inside a bracket ends before the bracket instead of
// leaving it open; with nothing before it, the bracket is closed.
TEST(Text, ShortenPhraseNeverLeavesABracketOpen) {
  // Cutting at 34 ends before an opened bracket and drops the comma before it. When the phrase
  // starts with the bracket, it is cut, given "..." and closed, which makes 35 characters; that is
  // why the bound below is 35.
  const std::pair<const char*, const char*> cases[] = {
      {"Gravitational energy (its increase when lifted against gravity)", "Gravitational energy"},
      {"Energy, (the increase when it is lifted up)", "Energy"},
      {"Energy (a (b) c and more words here", "Energy"},
      {"Force (N) on the second charge by the first", "Force (N) on the second charge..."},
      {"(increase of the energy when lifted)", "(increase of the energy when li...)"},
      {"Short (J)", "Short (J)"},
      {"No bracket at all in this long phrase", "No bracket at all in this long..."},
      {"", ""},
  };
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(shorten_phrase(in, 34), out) << in;
    EXPECT_LE(base::count_chars(shorten_phrase(in, 34)), 35u) << in;
  }
}

TEST(Text, EvenPositions) {
  using V = std::vector<std::uint64_t>;
  // Positions are 1-based and end on n: 10 slots into 4 gives a stride of 3 (1, 4, 7, 10). Asking
  // for at least n gives all positions, and asking for one gives only n.
  EXPECT_EQ(even_positions(10, 4), (V{1, 4, 7, 10}));
  EXPECT_EQ(even_positions(5, 4), (V{1, 2, 3, 5}));
  EXPECT_EQ(even_positions(3, 5), (V{1, 2, 3}));
  EXPECT_EQ(even_positions(7, 1), (V{7}));
  EXPECT_EQ(even_positions(9, 3), (V{1, 5, 9}));
  EXPECT_EQ(even_positions(4, 3), (V{1, 2, 4}));
  // Each row label is six characters ending at its 1-based position: for 9 that is "fghi" after
  // two dots, for 6 the whole "abcdef".
  EXPECT_EQ(heat_row_labels({9, 6}, U"abcdefghijkl"), (std::vector<std::string>{"..fghi", "abcdef"}));
}

TEST(Results, MatrixValue) {
  auto row = [](std::initializer_list<const char*> xs) {
    base::JsonArray a;
    for (const char* x : xs) a.push_back(num(x));
    return Json(a);
  };
  EXPECT_FALSE(matrix_value(Json(base::JsonArray{row({"1", "2"}), row({"3"})})));
  EXPECT_EQ(matrix_value(Json(base::JsonArray{row({"1", "2"}), row({"3", "4"})})),
            (std::vector<std::vector<double>>{{1, 2}, {3, 4}}));
  EXPECT_FALSE(matrix_value(Json(base::JsonArray{})));
  EXPECT_FALSE(matrix_value(Json(base::JsonArray{row({})})));
}

SweepVariable variable(double v, bool integer) {
  SweepVariable s;
  s.input = std::string(1, 'x');
  s.label = s.input;
  s.value = v;
  s.integer = integer;
  return s;
}

TEST(Sampling, SweepRange) {
  using P = std::pair<double, double>;
  // Integer 3 sweeps 0..7 and 12 sweeps -8..32; a real 2 sweeps 2 ± 1.5, and 0 sweeps -1..1. With
  // bounds 1 and 3, the range is exactly 1..3.
  EXPECT_EQ(sweep_range(variable(3, true)), (P{0, 7}));
  EXPECT_EQ(sweep_range(variable(-3, true)), (P{-7, 1}));
  EXPECT_EQ(sweep_range(variable(12, true)), (P{-8, 32}));
  EXPECT_EQ(sweep_range(variable(2, false)), (P{0.5, 3.5}));
  EXPECT_EQ(sweep_range(variable(-2, false)), (P{-3.5, -0.5}));
  EXPECT_EQ(sweep_range(variable(0, false)), (P{-1, 1}));
  SweepVariable capped = variable(2, false);
  capped.max = 0.1;
  EXPECT_EQ(sweep_range(capped), (P{0.5, 1.5}));
  SweepVariable capped_int = variable(12, true);
  capped_int.max = -20;
  EXPECT_EQ(sweep_range(capped_int), (P{-8, -4}));
  SweepVariable bounded = variable(2, false);
  bounded.min = 1;
  bounded.max = 3;
  EXPECT_EQ(sweep_range(bounded), (P{1, 3}));
}

TEST(Sampling, SampleValues) {
  using V = std::vector<double>;
  // The variable's own value is among the samples: integer 2 adds 2 to 0, 3, 6, and n = 1 still
  // gives the range start and the value.
  EXPECT_EQ(sample_values(variable(3, true), 3), (V{0, 3, 6}));
  EXPECT_EQ(sample_values(variable(2, true), 3), (V{0, 2, 3, 6}));
  EXPECT_EQ(sample_values(variable(2, false), 1), (V{0.5, 2}));
  EXPECT_EQ(sample_values(variable(2, false), 3), (V{0.5, 2, 3.5}));
  const V five = sample_values(variable(2, false), 5);
  EXPECT_EQ(five.size(), 5u);  // 2 itself is a sample
  EXPECT_TRUE(std::is_sorted(five.begin(), five.end()));
  SweepVariable preset = variable(2.5, false);
  preset.preset_samples = V{1.75, 3.25};
  EXPECT_EQ(sample_values(preset, 41), (V{1.75, 2.5, 3.25}));
}

// A variable that only takes odd whole numbers (a closed pipe's harmonics)
// is sampled at odd values only, whatever the stride; its own value stays.
TEST(Sampling, OddValuesOnly) {
  using V = std::vector<double>;
  struct Case {
    double value;
    std::optional<double> min;
    std::uint64_t n;
    V expected;
  };
  const Case cases[] = {
      {3, 1.0, 41, V{1, 3, 5, 7}},
      {1, 1.0, 41, V{1, 3, 5}},
      {3, std::nullopt, 2, V{1, 3, 5}},  // range 0..7 in strides of 4, starting on 1
      {21, 1.0, 41, V{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41}},
      {4, 1.0, 41, V{1, 3, 4, 5, 7}},  // a value typed even stays, as the user's point
  };
  // Samples are odd whole numbers within the range and not below min; a typed even value is kept
  // as a sample though not admissible.
  for (const Case& c : cases) {
    SweepVariable odd = variable(c.value, true);
    odd.odd = true;
    odd.min = c.min;
    EXPECT_EQ(sample_values(odd, c.n), c.expected) << c.value << " " << c.n;
    for (double x : c.expected) EXPECT_EQ(admissible(odd, x), x != 4) << x;
  }
  // Without the odd flag, 4 is admissible; with it, -3 is and -2 is not, so negative odd numbers
  // count.
  EXPECT_TRUE(admissible(variable(4, true), 4));
  SweepVariable negative = variable(-3, true);
  negative.odd = true;
  EXPECT_TRUE(admissible(negative, -3));
  EXPECT_FALSE(admissible(negative, -2));
}

TEST(Sampling, OrderAndThinning) {
  using U = std::vector<std::uint64_t>;
  EXPECT_EQ(coarse_to_fine_order(0), U{});
  EXPECT_EQ(coarse_to_fine_order(1), (U{0}));
  EXPECT_EQ(coarse_to_fine_order(2), (U{0, 1}));
  // Endpoints come first, then midpoints by repeated halving: for 9, indices 0 and 8, then 4, then
  // 2 and 6, then the odd ones.
  EXPECT_EQ(coarse_to_fine_order(5), (U{0, 4, 2, 1, 3}));
  EXPECT_EQ(coarse_to_fine_order(9), (U{0, 8, 4, 2, 6, 1, 3, 5, 7}));
  EXPECT_EQ(thin_evenly({1, 2, 3, 4, 5, 6, 7}, 4), (std::vector<double>{1, 3, 5, 7}));
  EXPECT_EQ(thin_evenly({1, 2}, 5), (std::vector<double>{1, 2}));
}

TEST(Sampling, Names) {
  SweepVariable v = variable(1, false);
  v.input = "m";
  v.label = "speed of the cart";
  v.unit = "1";
  EXPECT_EQ(axis_title_with_unit(v), "Speed of the cart");
  v.unit = "km/h";
  EXPECT_EQ(axis_title_with_unit(v), "Speed of the cart (km/h)");
  EXPECT_EQ(entry_name(v), "m");
  v.place = Place::entry;
  v.index = 5;
  // Entry names are 1-based: index 5 reads m[6], or m[2,3] in a three-column matrix, and a text
  // span names the number in the input instead.
  EXPECT_EQ(entry_name(v), "m[6]");
  v.cell_of_matrix = true;
  v.columns = 3;
  EXPECT_EQ(entry_name(v), "m[2,3]");
  v.text_span = TextSpan{"a 1", 2, 3};
  EXPECT_EQ(entry_name(v), "the number in m");
}

TEST(Sampling, MatchingLists) {
  const std::vector<NamedList> lists = {
      {"forces", "N", {1.5, 2}},   {"forces_b", "N", {1.5, 3}}, {"forces_c", "N", {1, 2}},
      {"other", "N", {1.5, 2}},    {"xforces", "N", {0.5, 1}},  {"forces_d", "m", {1.5, 2}},
      {"forces_e", "N", {1.5}},
  };
  // With a limit of three, the reference list comes first, then "forces_b" and "xforces", whose
  // name shares the ending "forces"; "other", with equal values, is not chosen.
  const auto m = matching_list_inputs(lists, lists[0], 3);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0]->name, "forces");
  EXPECT_EQ(m[1]->name, "forces_b");
  EXPECT_EQ(m[2]->name, "xforces");  // common ending "forces"
}

}  // namespace
}  // namespace torven::figures
