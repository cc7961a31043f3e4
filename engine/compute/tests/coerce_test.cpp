/*
 * Table-driven tests for coerce_input and the number and text readers beside it, checking each
 * input type against a fixed one-line rendering of the result. describe turns a CoercedValue into
 * that line, and input builds a ProcedureInput whose symbol is x, so every expected message starts
 * with "x: ". Each Case pairs an input spec and a raw value with its expected line, and run feeds
 * each case through coerce_input and compares. The later tests call the lower-level readers
 * directly: the number grammar, the integer shape check, and the splitting of vector and matrix
 * texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/compute/coerce.hpp"
#include "engine/compute/pyre.hpp"

namespace torven::compute {
namespace {

using base::Json;
using base::JsonArray;
using base::JsonObject;
using model::InputBound;
using model::ProcedureInput;

// One line per result, so that a table can name what it expects.
std::string describe(const CoercedValue& c) {
  std::ostringstream o;
  // Seventeen significant digits print every double exactly enough to tell it apart, so a weight
  // read from "1e-1" shows as 0.10000000000000001 in the Edges table, not 0.1.
  o.precision(17);
  // Writes the values inside brackets separated by single spaces: {1, 2, 3} gives "[1 2 3]", and
  // an empty list gives "[]".
  auto list = [&](const std::vector<double>& xs) {
    o << '[';
    for (std::size_t i = 0; i < xs.size(); ++i) o << (i ? " " : "") << xs[i];
    o << ']';
  };
  // Each alternative is tested in turn, so the line starts with the kind name of the alternative
  // that holds; WrongKind and Real print only their names.
  if (auto v = c.get_if<CoercedValue::Int>()) o << "Int " << v->value;
  if (auto v = c.get_if<CoercedValue::Text>()) o << "Text " << v->value;
  if (auto v = c.get_if<CoercedValue::Bool>()) o << "Bool " << (v->value ? "true" : "false");
  if (auto v = c.get_if<CoercedValue::Vector>()) {
    o << "Vector ";
    list(v->values);
  }
  if (auto v = c.get_if<CoercedValue::Matrix>()) {
    o << "Matrix ";
    // Rows are written with no separator between them, so a 2x2 matrix reads "[1 2][3 4]".
    for (const auto& r : v->rows) list(r);
  }
  if (auto v = c.get_if<CoercedValue::Edges>()) {
    o << "Edges";
    for (const auto& e : v->edges) {
      o << ' ' << e.u << '>' << e.v;
      // The weight is printed only when the edge carries one, so an unweighted edge reads "A>B".
      if (e.weight) o << ':' << *e.weight;
    }
  }
  if (auto v = c.get_if<CoercedValue::Failed>()) o << "Failed " << v->message;
  if (c.is<CoercedValue::WrongKind>()) o << "WrongKind";
  if (c.is<CoercedValue::Real>()) o << "Real";
  return o.str();
}

ProcedureInput input(std::string type) {
  ProcedureInput in;
  // Every message in the tables is prefixed with this symbol.
  in.symbol = std::string(1, 'x');
  in.type = std::move(type);
  return in;
}

// Short builders for the four kinds of raw input value, so that table rows stay on one line.
InputValue S(std::string s) { return InputValue::str(std::move(s)); }
InputValue I(std::int64_t v) { return InputValue::integer(v); }
InputValue F(double v) { return InputValue::floating(v); }
InputValue J(Json j) { return InputValue::json(std::move(j)); }
Json arr(std::initializer_list<Json> items) { return Json(JsonArray(items)); }

struct Case {
  ProcedureInput in;
  InputValue value;
  std::string expected;
};

void run(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    // EXPECT_EQ keeps going after a mismatch, so one bad row does not hide the others; the
    // streamed text names the type and value of the failing row.
    EXPECT_EQ(describe(coerce_input(c.in, c.value)), c.expected)
        << "type " << c.in.type << ", value " << repr_input_value(c.value);
  }
}

// A minus sign distinct from the ASCII hyphen; the tables check that it is read as a negative
// sign.
const std::string kMinus = "\xE2\x88\x92";

// Type names are matched exactly: a different case or an empty name is refused with the type
// quoted.
TEST(Coerce, UnknownTypes) {
  run({
      {input("number"), I(3), "Failed x: unknown input type 'number'"},
      {input(""), I(3), "Failed x: unknown input type ''"},
      {input("Integer"), I(3), "Failed x: unknown input type 'Integer'"},
  });
}

// Text is kept with its surrounding spaces, and length limits are reported as counts of entries.
TEST(Coerce, Text) {
  ProcedureInput at_least_4 = input("text");
  at_least_4.min_length = 4;
  ProcedureInput at_most_2 = input("text");
  at_most_2.max_length = 2;
  run({
      {input("text"), I(5), "Failed x: expected text, got 5"},
      {input("text"), J(Json()), "Failed x: expected text, got None"},
      {input("text"), S("  kept as is "), "Text   kept as is "},
      // Counted in characters, not bytes.
      {at_least_4, S("\xC3\xA9\xC3\xA9\xC3\xA9"), "Failed x: needs at least 4 entries, got 3"},
      {at_least_4, S("abcd"), "Text abcd"},
      {at_most_2, S("abc"), "Failed x: allows at most 2 entries, got 3"},
  });
}

TEST(Coerce, Choice) {
  ProcedureInput c = input("choice");
  c.choices = {"Series", "Parallel"};
  ProcedureInput greek = input("choice");
  greek.choices = {"\xCE\x94T"};  // ΔT
  // Matching ignores case and surrounding spaces and returns the spelling from the choices list.
  // The last row shows that a spelling whose bytes differ from the listed one can still match.
  run({
      {c, S(" PARALLEL "), "Text Parallel"},
      {c, S("series"), "Text Series"},
      {c, S("both"), "Failed x: one of Series, Parallel; got 'both'"},
      {c, I(1), "Failed x: one of Series, Parallel; got 1"},
      {greek, S("\xCE\xB4t"), "Text \xCE\x94T"},
  });
}

// Integers 0 and 1 are accepted, but the floats 0.0 and 1.0 are refused, as are 2, "off" and null.
TEST(Coerce, Boolean) {
  run({
      {input("boolean"), J(Json(true)), "Bool true"},
      {input("boolean"), J(Json(false)), "Bool false"},
      {input("boolean"), S("Yes"), "Bool true"},
      {input("boolean"), S(" TRUE "), "Bool true"},
      {input("boolean"), S("no"), "Bool false"},
      {input("boolean"), S("0"), "Bool false"},
      {input("boolean"), I(1), "Bool true"},
      {input("boolean"), I(0), "Bool false"},
      {input("boolean"), I(2), "Failed x: expected true or false, got 2"},
      {input("boolean"), S("off"), "Failed x: expected true or false, got 'off'"},
      {input("boolean"), F(0.0), "Failed x: expected true or false, got 0.0"},
      {input("boolean"), F(1.0), "Failed x: expected true or false, got 1.0"},
      {input("boolean"), J(Json()), "Failed x: expected true or false, got None"},
  });
}

TEST(Coerce, Integer) {
  ProcedureInput lim = input("integer");
  // The bound carries its own text, and a message quotes that text ("at most 1000.0"), while the
  // rejected value prints in short form (1234567 becomes 1.23457e+06).
  lim.min = InputBound{2, "2"};
  lim.max = InputBound{1000, "1000.0"};
  // Commas and underscores are allowed as grouping marks, and here even "1__0" gives 10, though
  // the vector reader refuses it. Floats are accepted up to 2^53 in magnitude; 9007199254740994.0
  // is refused even though it is whole. "2.0" and "1e3" count as whole numbers, and -0.0 becomes
  // 0.
  run({
      {input("integer"), S("1,000"), "Int 1000"},
      {input("integer"), S("1_000"), "Int 1000"},
      {input("integer"), S("1__0"), "Int 10"},
      {input("integer"), S("+7"), "Int 7"},
      {input("integer"), S(kMinus + "5"), "Int -5"},
      {input("integer"), S(" -12 "), "Int -12"},
      {input("integer"), S("9223372036854775807"), "Int 9223372036854775807"},
      {input("integer"), S("99999999999999999999"),
       "Failed x: expected a whole number written exactly, got '99999999999999999999'"},
      {input("integer"), F(9007199254740992.0), "Int 9007199254740992"},
      {input("integer"), F(-9007199254740992.0), "Int -9007199254740992"},
      {input("integer"), F(9007199254740994.0),
       "Failed x: expected a whole number written exactly, got 9007199254740994.0"},
      {input("integer"), S("2.5"), "Failed x: expected a whole number written exactly, got '2.5'"},
      {input("integer"), S("2.0"), "Int 2"},
      {input("integer"), S("1e3"), "Int 1000"},
      {input("integer"), F(-0.0), "Int 0"},
      {input("integer"), I(-3), "Int -3"},
      {input("integer"), J(Json(true)), "Failed x: expected a whole number, got True"},
      {input("integer"), J(Json()), "Failed x: None is not a number"},
      {input("integer"), S("seven"), "Failed x: 'seven' is not a number"},
      {input("integer"), F(NAN), "Failed x: nan is not a finite number"},
      {input("integer"), S("inf"), "Failed x: 'inf' is not a finite number"},
      {lim, I(1), "Failed x: must be at least 2, got 1"},
      {lim, I(2), "Int 2"},
      {lim, I(1000), "Int 1000"},
      {lim, S("1234567"), "Failed x: must be at most 1000.0, got 1.23457e+06"},
  });
}

TEST(Coerce, Vector) {
  ProcedureInput at_least_1 = input("vector");
  at_least_1.min_length = 1;
  ProcedureInput at_most_2 = input("vector");
  at_most_2.max_length = 2;
  JsonObject keys{{"1.5", Json(0)}, {"2", Json(0)}};
  // Entries may be separated by commas, semicolons, tabs or other spaces. A single underscore may
  // sit between digits, but not two in a row or at either end. A JSON object yields its keys read
  // as numbers, and a bare scalar or null is WrongKind rather than Failed.
  run({
      {input("vector"), S("[1, 2, 3]"), "Vector [1 2 3]"},
      {input("vector"), S("1 2 3"), "Vector [1 2 3]"},
      {input("vector"), S("1;2;3"), "Vector [1 2 3]"},
      {input("vector"), S("1,\t2\xE2\x80\x83" "3"), "Vector [1 2 3]"},  // em space
      {input("vector"), S(kMinus + "1 1e3 2_5 .5 5. 1e-3"), "Vector [-1 1000 25 0.5 5 0.001]"},
      {input("vector"), S(""), "Vector []"},
      {input("vector"), S("[]"), "Vector []"},
      {at_least_1, S("[]"), "Failed x: needs at least 1 entries, got 0"},
      {at_most_2, S("1 2 3"), "Failed x: allows at most 2 entries, got 3"},
      {input("vector"), S("1 2 x"), "Failed x: 'x' is not a number"},
      {input("vector"), S("1__0"), "Failed x: '1__0' is not a number"},
      {input("vector"), S("1_0"), "Vector [10]"},
      {input("vector"), S("_1 1_ 1_e3"), "Failed x: '_1' is not a number"},
      {input("vector"), S("inf"), "Failed x: 'inf' is not a finite number"},
      {input("vector"), S("-NaN"), "Failed x: '-NaN' is not a finite number"},
      {input("vector"), S("e5"), "Failed x: 'e5' is not a number"},
      {input("vector"), S("1e"), "Failed x: '1e' is not a number"},
      {input("vector"), S("1.2.3"), "Failed x: '1.2.3' is not a number"},
      {input("vector"), S("--1"), "Failed x: '--1' is not a number"},
      {input("vector"), S("0x10"), "Failed x: '0x10' is not a number"},
      {input("vector"), J(arr({Json(1), Json::number_from_text("2.5"), Json("3")})), "Vector [1 2.5 3]"},
      {input("vector"), J(arr({Json(1), Json(true)})), "Failed x: expected a number, got True"},
      {input("vector"), J(arr({Json(1), Json()})), "Failed x: None is not a number"},
      {input("vector"), J(arr({Json::number_from_text("1e999")})), "Failed x: nan is not a finite number"},
      {input("vector"), J(Json(keys)), "Vector [1.5 2]"},
      {input("vector"), I(3), "WrongKind"},
      {input("vector"), F(3), "WrongKind"},
      {input("vector"), J(Json()), "WrongKind"},
  });
}

TEST(Coerce, Matrix) {
  // Rows may be given as bracket groups or separated by semicolons, and a trailing semicolon is
  // allowed. A single bracketed list becomes one row, and empty input is refused as
  // non-rectangular. In the JSON form the string "12" becomes the row [1 2], and mixing a row with
  // a bare number is WrongKind.
  run({
      {input("matrix"), S("[[1, 2], [3, 4]]"), "Matrix [1 2][3 4]"},
      {input("matrix"), S("[[1 2][3 4]]"), "Matrix [1 2][3 4]"},
      {input("matrix"), S("[[1, 2] ,\n [3, 4]]"), "Matrix [1 2][3 4]"},
      {input("matrix"), S("1 2; 3 4;"), "Matrix [1 2][3 4]"},
      {input("matrix"), S("[1, 2]"), "Matrix [1 2]"},
      {input("matrix"), S("[[1, 2], [3]]"), "Failed x: expected a rectangular matrix (rows of equal length)"},
      {input("matrix"), S("[[1, 2], [3, y]]"), "Failed x: 'y' is not a number"},
      {input("matrix"), S(""), "Failed x: expected a rectangular matrix (rows of equal length)"},
      {input("matrix"), S("[]"), "Failed x: expected a rectangular matrix (rows of equal length)"},
      {input("matrix"), J(arr({Json("12"), Json("34")})), "Matrix [1 2][3 4]"},
      {input("matrix"), J(arr({arr({Json(1), Json(2)}), arr({Json(3), Json(4)})})), "Matrix [1 2][3 4]"},
      {input("matrix"), J(arr({arr({Json(1), Json(2)}), arr({Json(3)})})),
       "Failed x: expected a rectangular matrix (rows of equal length)"},
      {input("matrix"), J(arr({})), "Failed x: expected a rectangular matrix (rows of equal length)"},
      {input("matrix"), J(arr({arr({Json(1)}), Json(2)})), "WrongKind"},
      {input("matrix"), I(1), "WrongKind"},
  });
}

TEST(Coerce, Edges) {
  ProcedureInput at_least_3 = input("edges");
  at_least_3.min_length = 3;
  const std::string en_dash = "\xE2\x80\x93";
  // Node names may be split by a dash, an en dash or a space. Weights must be given for every edge
  // or for none, and empty segments between semicolons are skipped. In "A-1 B" the first name is
  // "A-1". In the JSON form a two-character string such as "AB" gives the edge A>B, numbers become
  // node names, and a blank name is refused.
  run({
      {input("edges"), S("A-B 4; B-C 2"), "Edges A>B:4 B>C:2"},
      {input("edges"), S("A-B, B-C"), "Edges A>B B>C"},
      {input("edges"), S("A - B 1e-1; B" + en_dash + "C " + kMinus + "2"), "Edges A>B:0.10000000000000001 B>C:-2"},
      {input("edges"), S("A B 4,B C 2"), "Edges A>B:4 B>C:2"},
      {input("edges"), S("A-1 B"), "Edges A-1>B"},
      {input("edges"), S("A-B 4; B-C"), "Failed x: give a weight for every edge or for none"},
      {input("edges"), S("A"), "Failed x: cannot read the edge 'A'; write 'A-B 4' or 'A B 4'"},
      {input("edges"), S("A-B; A B C D"), "Failed x: cannot read the edge 'A B C D'; write 'A-B 4' or 'A B 4'"},
      {input("edges"), S("A-B 4.."), "Failed x: '4..' is not a number"},
      {input("edges"), S("A-B;;B-C"), "Edges A>B B>C"},
      {input("edges"), S(""), "Edges"},
      {at_least_3, S("A-B;B-C"), "Failed x: needs at least 3 entries, got 2"},
      {input("edges"), J(arr({arr({Json("A"), Json("B"), Json(4)}), arr({Json("B"), Json("C"), Json(2)})})),
       "Edges A>B:4 B>C:2"},
      {input("edges"), J(arr({arr({Json("A"), Json("B"), Json(4), Json(5)})})),
       "Failed x: each edge is (u, v) or (u, v, weight); got ['A', 'B', 4, 5]"},
      {input("edges"), J(arr({Json("AB"), Json("CD")})), "Edges A>B C>D"},
      {input("edges"), J(arr({arr({Json("A"), Json(" ")})})),
       "Failed x: an edge needs two node names; got ['A', ' ']"},
      {input("edges"), J(arr({arr({Json(1), Json(2)})})), "Edges 1>2"},
      {input("edges"), J(arr({arr({Json("A"), Json("B"), Json("w")})})), "Failed x: 'w' is not a number"},
      {input("edges"), J(arr({Json(7)})), "WrongKind"},
      {input("edges"), I(7), "WrongKind"},
  });
}

TEST(Coerce, EdgeTextThatThePatternModuleRefusesIsWrongKind) {
  // Text that the pattern matcher refuses ends as WrongKind, not as Failed.
  run({{input("edges"), S("A-B 4; \xFF-C 2"), "WrongKind"}});
}

// Long hostile texts end quickly in a result or an error.
TEST(Coerce, HostileEdgeText) {
  // Each input only has to end in Failed or WrongKind. The printed text is cut to 80 characters so
  // that a failure report stays readable.
  std::string many_dashes;
  for (int i = 0; i < 2000; ++i) many_dashes += "a-";
  auto r = coerce_input(input("edges"), S(many_dashes));
  EXPECT_TRUE(r.is<CoercedValue::Failed>() || r.is<CoercedValue::WrongKind>()) << describe(r);

  std::string words;
  for (int i = 0; i < 5000; ++i) words += "a ";
  r = coerce_input(input("edges"), S(words + "x"));
  EXPECT_TRUE(r.is<CoercedValue::Failed>() || r.is<CoercedValue::WrongKind>()) << describe(r).substr(0, 80);

  // With no separator, the whole run of letters is one unreadable edge, and the message quotes it.
  r = coerce_input(input("edges"), S(std::string(100000, 'a')));
  EXPECT_EQ(describe(r).substr(0, 40), "Failed x: cannot read the edge 'aaaaaaaa");

  std::string spaces(20000, ' ');
  r = coerce_input(input("edges"), S("A" + spaces + "B" + spaces + "1" + spaces + "."));
  EXPECT_TRUE(r.is<CoercedValue::Failed>() || r.is<CoercedValue::WrongKind>()) << describe(r).substr(0, 80);
}

TEST(Coerce, InvalidUtf8NeverCrashes) {
  // No result is checked here: each type must return, and describe must be able to render whatever
  // it returns.
  for (const char* type : {"text", "choice", "boolean", "integer", "vector", "matrix", "edges"}) {
    for (std::string bad : {std::string("\xFF"), std::string("1 \xC3"), std::string("[[1 \xED\xA0\x80]]"),
                            std::string("A-\xF8\x88\x80\x80\x80 1")}) {
      auto r = coerce_input(input(type), S(bad));
      (void)describe(r);
    }
  }
}

TEST(Coerce, EdgePatternsAreCachedPerThread) {
  // The dash and space forms are compiled once per thread; a second call
  // finds them in the cache.
  (void)coerce_input(input("edges"), S("A-B"));
  // The size is taken after the first call, so patterns compiled by earlier tests on the same
  // thread do not disturb the comparison.
  std::size_t after_first = regex_cache_size();
  (void)coerce_input(input("edges"), S("A B"));
  EXPECT_EQ(regex_cache_size(), after_first);
}

TEST(ReadNumberInput, Messages) {
  // The comma is read as grouping, so "1,5" gives 15, not 1.5. Messages use the name passed in,
  // here w.
  EXPECT_EQ(*read_number_input("w", S("1,5")), 15.0);
  EXPECT_EQ(*read_number_input("w", S(kMinus + "2.5")), -2.5);
  EXPECT_EQ(*read_number_input("w", I(-4)), -4.0);
  EXPECT_EQ(read_number_input("w", S("1 2")).error(), "w: '1 2' is not a number");
  EXPECT_EQ(read_number_input("w", J(Json(false))).error(), "w: expected a number, got False");
  EXPECT_EQ(read_number_input("w", J(arr({Json(1)}))).error(), "w: [1] is not a number");
  EXPECT_EQ(read_number_input("w", S("-inf")).error(), "w: '-inf' is not a finite number");
  EXPECT_EQ(read_number_input("w", F(INFINITY)).error(), "w: inf is not a finite number");
}

TEST(ParseNumberText, Grammar) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // Underscores may sit only between digits, in both mantissa and exponent ("1_0e1_0" is 1e11).
  // Commas and hex are refused, and infinity is accepted in any case but only as a whole word.
  const Case cases[] = {
      {"12", 12},          {" +12 ", 12},     {"-0.5", -0.5},   {".5", 0.5},      {"5.", 5},
      {"1E3", 1000},       {"1e+3", 1000},    {"1_000.5", 1000.5}, {"1_0e1_0", 1e11},
      {"", {}},            {"   ", {}},        {"+", {}},        {"-", {}},        {"+-1", {}},
      {"_1", {}},          {"1_", {}},        {"1__0", {}},     {"1_.5", {}},     {"e3", {}},
      {"1e", {}},          {"1.2.3", {}},     {"1 2", {}},      {"0x1A", {}},     {".", {}},
      {"1,0", {}},         {"Infinity", INFINITY}, {"-INF", -INFINITY}, {"infinit", {}},
  };
  for (const auto& c : cases) {
    auto v = parse_number_text(c.text);
    EXPECT_EQ(v, c.value) << '"' << c.text << '"';
  }
  // NaN is checked apart from the table because NaN never compares equal, so an optional holding
  // it would fail EXPECT_EQ.
  auto nan = parse_number_text("-nan");
  ASSERT_TRUE(nan);
  EXPECT_TRUE(std::isnan(*nan));
}

TEST(LooksLikeInteger, Shapes) {
  // A comma or underscore may follow any digit, even at the end ("1,", "0_"), but may not come
  // first. A point, an exponent or an inner space makes the shape non-integer.
  for (const char* yes : {"1", " -1 ", "+1,000", "1__0", "1,", "\xE2\x88\x92" "5", "0_"})
    EXPECT_TRUE(looks_like_integer(yes)) << yes;
  for (const char* no : {"", "-", ",1", "_1", "1.0", "1e3", "+-1", "1 000", "\xEF\xBC\x91"})
    EXPECT_FALSE(looks_like_integer(no)) << no;
}

TEST(TextReaders, VectorAndMatrixTexts) {
  using T = std::vector<std::string>;
  // Only a complete outer bracket pair is stripped. An unmatched bracket stays part of its token,
  // as "[1" shows.
  EXPECT_EQ(parse_vector_text(" [1, 2] "), (T{"1", "2"}));
  EXPECT_EQ(parse_vector_text("["), (T{"["}));
  EXPECT_EQ(parse_vector_text("[1 2"), (T{"[1", "2"}));
  // Rows split on "], [" or "]["; two commas between brackets, or a lone closing bracket, leave
  // the text as one piece.
  EXPECT_EQ(parse_matrix_text("1, 2], [3, 4"), (T{"1, 2", "3, 4"}));
  EXPECT_EQ(parse_matrix_text("1 2][3 4"), (T{"1 2", "3 4"}));
  EXPECT_EQ(parse_matrix_text("1 2],,[3 4"), (T{"1 2],,[3 4"}));
  EXPECT_EQ(parse_matrix_text("1 2]"), (T{"1 2]"}));
}

TEST(ReprInputList, PythonList) {
  // Values are written as a Python list would print them, with quoted strings and None for null.
  EXPECT_EQ(repr_input_list({}), "[]");
  EXPECT_EQ(repr_input_list({S("A"), I(2), F(2.5), J(Json())}), "['A', 2, 2.5, None]");
}

}  // namespace
}  // namespace torven::compute
