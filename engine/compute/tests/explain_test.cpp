/*
 * Tests the explain helpers. format_value turns a JSON value into display text or nothing.
 * parse_placeholder reads one {kind:name} placeholder from the text just after its opening brace,
 * and fill_template replaces every placeholder in a template from a record. A record is an object
 * with "inputs" and "outputs" members, each mapping a name to an object with "value" and "unit";
 * ExplainRecord builds one and explain_input_value types the values put into it. Whenever any
 * value cannot be shown, for example because a null appears inside it, the whole result is absent
 * rather than partly filled.
 */
#include "engine/compute/explain.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace torven::compute {
namespace {

using base::Json;
using base::JsonArray;
using base::JsonObject;

Json parse(std::string_view text) {
  // A parse failure is reported as a test failure, and a null Json is returned so the test can go
  // on.
  auto v = base::parse_json(text);
  EXPECT_TRUE(v.has_value()) << text;
  return v ? *v : Json();
}

// Builds a number from its exact text, so tests can tell "2000.0" from "2000" and can hold text
// that does not read as a number at all.
Json num(std::string text) { return Json::number_from_text(std::move(text)); }

// ---------------------------------------------------------------- format_value

struct FormatCase {
  const char* json;
  // std::nullopt means format_value returns no text for this value.
  std::optional<std::string> text;
};

TEST(FormatValue, ByJsonType) {
  // A null anywhere inside a list or object makes the whole value absent. Objects print their keys
  // unquoted in member order. An object whose only members are re and im, both numbers, prints as
  // a complex number, taking the sign from im, so a negative zero im gives "- 0i". With another
  // member or without im it prints as an ordinary object.
  const FormatCase cases[] = {
      {"null", std::nullopt},
      {"true", "yes"},
      {"false", "no"},
      // Whole numbers print as written, however long.
      {"7", "7"},
      {"-12", "-12"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      {"-0", "0"},
      // Anything with a point or exponent goes through %g with 6 digits.
      {"12.000000000000002", "12"},
      {"2.5", "2.5"},
      {"1000.0", "1000"},
      {"1e3", "1000"},
      {"1.2345675e6", "1.23457e+06"},
      {"1E-7", "1e-07"},
      {"-0.0", "-0"},
      {"1e400", "inf"},
      {"-1e400", "-inf"},
      {"\"text\"", "text"},
      {"\"\"", ""},
      {"[]", "[]"},
      {"[1, 2.5, \"a\"]", "[1, 2.5, a]"},
      {"[[1, true], []]", "[[1, yes], []]"},
      {"[1, null]", std::nullopt},
      {"[[null]]", std::nullopt},
      {"{}", "{}"},
      {"{\"a\": 1, \"b\": [false]}", "{a: 1, b: [no]}"},
      {"{\"a\": null}", std::nullopt},
      // Complex numbers.
      {"{\"re\": 3, \"im\": -4}", "3 - 4i"},
      {"{\"re\": 1, \"im\": 0}", "1 + 0i"},
      {"{\"re\": 1, \"im\": -0.0}", "1 - 0i"},
      {"{\"im\": 2.5, \"re\": -1.25}", "-1.25 + 2.5i"},
      {"{\"re\": 0.1234567, \"im\": 1234567.0}", "0.123457 + 1.23457e+06i"},
      {"{\"re\": \"a\", \"im\": 1}", std::nullopt},
      {"{\"re\": 1, \"im\": null}", std::nullopt},
      {"{\"re\": 1, \"im\": 2, \"x\": 3}", "{re: 1, im: 2, x: 3}"},
      {"{\"re\": 1}", "{re: 1}"},
      {"{\"re\": 1, \"x\": 2}", "{re: 1, x: 2}"},
      {"[{\"re\": 0, \"im\": 1}]", "[0 + 1i]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_value(parse(c.json)), c.text) << c.json;
  }
}

TEST(FormatValue, NumberTextThatDoesNotReadGivesNan) {
  // Number text that does not read prints as "nan" instead of being absent.
  EXPECT_EQ(format_value(num("1.2.3")), "nan");
  EXPECT_EQ(format_value(num("e")), "nan");
}

TEST(FormatValue, NumbersMadeFromDoubles) {
  EXPECT_EQ(format_value(Json(12.0)), "12");
  // A number made from a double is written with six significant digits, so 0.1 + 0.2 prints 0.3.
  EXPECT_EQ(format_value(Json(0.1 + 0.2)), "0.3");
  EXPECT_EQ(format_value(Json(6.02214076e23)), "6.02214e+23");
  EXPECT_EQ(format_value(Json(std::int64_t{-5})), "-5");
}

TEST(FormatValue, ComplexWithNonNumberPartsIsAbsentNotAnObject) {
  // Two members named re and im make a complex number or nothing.
  Json v(JsonObject{{"re", Json(true)}, {"im", Json(1.0)}});
  EXPECT_EQ(format_value(v), std::nullopt);
}

TEST(FormatValue, VeryDeepValuesDoNotExhaustTheStack) {
  // 300000 levels of nesting is far beyond the parser's default depth, so max_depth is raised for
  // the parse. format_value must then walk that depth without exhausting the stack, both for a
  // list that prints in full and for objects whose innermost null makes the result absent.
  base::JsonParseOptions opts;
  opts.max_depth = 1'000'000;
  const std::size_t depth = 300'000;
  const std::string open(depth, '['), close(depth, ']');
  auto deep = base::parse_json(open + "1" + close, opts);
  ASSERT_TRUE(deep.has_value());
  EXPECT_EQ(format_value(*deep), open + "1" + close);

  std::string objects;
  for (std::size_t i = 0; i < depth; ++i) objects += "{\"k\":";
  auto with_null = base::parse_json(objects + "null" + std::string(depth, '}'), opts);
  ASSERT_TRUE(with_null.has_value());
  EXPECT_EQ(format_value(*with_null), std::nullopt);
}

// ----------------------------------------------------------- parse_placeholder

TEST(ParsePlaceholder, ReadsKindNameAndLength) {
  // length counts from the kind through the closing brace, so "in:r1}" has length 6.
  struct Case {
    const char* text;
    PlaceholderKind kind;
    const char* name;
    std::size_t length;
  };
  // The name ends at the first "}", so anything after it, even a second brace, is not part of the
  // placeholder.
  const Case cases[] = {
      {"in:r1}", PlaceholderKind::In, "r1", 6},
      {"out:rs} and more", PlaceholderKind::Out, "rs", 7},
      {"val:E_f}", PlaceholderKind::Val, "E_f", 8},
      {"unit:a}}", PlaceholderKind::Unit, "a", 7},
      {"in:_}", PlaceholderKind::In, "_", 5},
      {"in:x} {in:y}", PlaceholderKind::In, "x", 5},
  };
  for (const auto& c : cases) {
    auto ph = parse_placeholder(c.text);
    ASSERT_TRUE(ph.has_value()) << c.text;
    EXPECT_EQ(ph->kind, c.kind) << c.text;
    EXPECT_EQ(ph->name, c.name) << c.text;
    EXPECT_EQ(ph->length, c.length) << c.text;
  }
}

TEST(ParsePlaceholder, RejectsEverythingElse) {
  // The kind must be exactly in, out, val or unit. The name must be non-empty ASCII letters,
  // digits or underscores, not starting with a digit, and followed at once by "}".
  const char* cases[] = {
      "x}",         // no colon
      "",           // end of template
      "in:}",       // empty name
      "IN:x}",      // kinds are case-sensitive
      "inn:x}",     // unknown kind
      " in:x}",     // blank before the kind
      "{in:x}",     // the kind is "{in"
      "x} {in:y}",  // the first colon belongs to a later placeholder
      "in:2x}",     // name starts with a digit
      "in:a b}",    // blank in the name
      "in:a-b}",    // other punctuation in the name
      "in:x",       // no closing brace
      "in:x {in:y}",  // the first "}" ends a name with a blank in it
      "in:x:y}",    // colon in the name
      "in:\xc3\xa9}",  // non-ASCII letter
  };
  for (const char* text : cases) {
    EXPECT_FALSE(parse_placeholder(text).has_value()) << text;
  }
}

// --------------------------------------------------------------- fill_template

// r1 = 6 ohm given, rs = 12.000000000000002 ohm computed, d both given and
// computed, a given with a unit only.
Json sample_record() {
  // n's empty unit and flag's boolean value test entries that have no unit text to add.
  return parse(R"({
    "inputs": {
      "r1": {"value": 6, "unit": "ohm"},
      "d": {"value": 1, "unit": "m"},
      "a": {"value": 9.81, "unit": "m/s^2"},
      "n": {"value": 3, "unit": ""},
      "flag": {"value": true, "unit": ""}
    },
    "outputs": {
      "rs": {"value": 12.000000000000002, "unit": "ohm"},
      "d": {"value": 2.5, "unit": "km"},
      "z": {"value": {"re": 3, "im": -4}, "unit": "ohm"}
    }
  })");
}

struct FillCase {
  const char* template_text;
  // std::nullopt means fill_template returns no text.
  std::optional<std::string> text;
};

TEST(FillTemplate, FillsEveryPlaceholderForm) {
  // The filled text is format_value's text, then a blank and the unit when there is one. So
  // 12.000000000000002 prints as 12, and UTF-8 text around placeholders is copied unchanged.
  const FillCase cases[] = {
      {"Given {in:r1}.", "Given 6 ohm."},
      {"Series gives {out:rs}.", "Series gives 12 ohm."},
      {"{in:n} items", "3 items"},
      {"{val:rs}", "12 ohm"},
      // val and unit prefer the outputs, then fall back to the inputs.
      {"{val:d}", "2.5 km"},
      {"{unit:d}", "km"},
      {"{val:r1}", "6 ohm"},
      {"{unit:a}", "m/s^2"},
      {"{in:d} to {out:d}", "1 m to 2.5 km"},
      // The unit appears twice when a template asks for it twice.
      {"{val:rs} {unit:rs}", "12 ohm ohm"},
      {"{in:flag}", "yes"},
      {"{out:z}", "3 - 4i ohm"},
      {"", ""},
      {"no placeholders", "no placeholders"},
      {"\xce\xa9 = {out:rs} \xe2\x9c\x93", "\xce\xa9 = 12 ohm \xe2\x9c\x93"},
  };
  const Json record = sample_record();
  for (const auto& c : cases) {
    EXPECT_EQ(fill_template(c.template_text, record), c.text) << c.template_text;
  }
}

TEST(FillTemplate, TextThatIsNotAPlaceholderStaysAsItIs) {
  // A brace starts a placeholder only when parse_placeholder accepts the text after it. Otherwise
  // the brace is copied and scanning resumes at the next character, which is how "{{in:r1}" keeps
  // one brace and fills the rest.
  const FillCase cases[] = {
      {"{x}", "{x}"},
      {"{in:}", "{in:}"},
      {"{IN:r1}", "{IN:r1}"},
      {"{in:2x}", "{in:2x}"},
      {"{in:a b}", "{in:a b}"},
      {"{in:r1", "{in:r1"},
      {"end {", "end {"},
      {"{", "{"},
      {"}", "}"},
      {"a } b", "a } b"},
      {"{{in:r1}", "{6 ohm"},
      {"{{{in:r1}}}", "{{6 ohm}}"},
      {"{in:r1 {in:r1}", "{in:r1 6 ohm"},
      {"set {a, b} = {in:r1}", "set {a, b} = 6 ohm"},
  };
  const Json record = sample_record();
  for (const auto& c : cases) {
    EXPECT_EQ(fill_template(c.template_text, record), c.text) << c.template_text;
  }
}

TEST(FillTemplate, AnyUnfilledPlaceholderMakesTheWholeTextAbsent) {
  // A unit placeholder whose unit is empty has nothing to show, so {unit:n} and {unit:flag} make
  // the text absent.
  const char* cases[] = {
      "{in:rs}",              // in never looks at the outputs
      "{out:r1}",             // out never looks at the inputs
      "{in:missing}",
      "{val:missing}",
      "{unit:n}",             // empty unit
      "{unit:flag}",
      "{in:r1} and {in:missing}",  // the others filled
      "{in:missing} and {in:r1}",
  };
  const Json record = sample_record();
  for (const char* t : cases) {
    EXPECT_EQ(fill_template(t, record), std::nullopt) << t;
  }
}

TEST(FillTemplate, UnitTexts) {
  struct Case {
    const char* unit_json;  // nullptr: no "unit" member
    std::optional<std::string> value_text;
    std::optional<std::string> unit_text;
  };
  // A unit of "1", "", null or no unit member adds nothing, and then {unit:r1} is absent. Any
  // other JSON is written compactly, and a string keeps its blanks, so " 1" gives two spaces after
  // the 6.
  const Case cases[] = {
      {"\"ohm\"", "Given 6 ohm.", "ohm"},
      {"\"1\"", "Given 6.", std::nullopt},
      {"\"\"", "Given 6.", std::nullopt},
      {"null", "Given 6.", std::nullopt},
      {nullptr, "Given 6.", std::nullopt},
      // Another JSON value is used as its compact text.
      {"2", "Given 6 2.", "2"},
      {"[\"m\", 1]", "Given 6 [\"m\",1].", "[\"m\",1]"},
      {"\" 1\"", "Given 6  1.", " 1"},
  };
  for (const auto& c : cases) {
    // Builds the r1 entry with or without a unit member.
    std::string entry = c.unit_json ? std::string(R"({"value": 6, "unit": )") + c.unit_json + "}"
                                    : std::string(R"({"value": 6})");
    Json record = parse(R"({"inputs": {"r1": )" + entry + "}}");
    const char* label = c.unit_json ? c.unit_json : "(absent)";
    EXPECT_EQ(fill_template("Given {in:r1}.", record), c.value_text) << label;
    EXPECT_EQ(fill_template("{unit:r1}", record), c.unit_text) << label;
  }
}

TEST(FillTemplate, UnusableEntriesAndRecords) {
  // The record must be an object whose inputs member is an object of entry objects, each holding a
  // value that is not null and contains no null.
  const struct {
    const char* record;
    const char* why;
  } cases[] = {
      {R"({"inputs": {"x": 5}})", "entry is not an object"},
      {R"({"inputs": {"x": {"unit": "m"}}})", "entry has no value"},
      {R"({"inputs": {"x": {"value": null, "unit": "m"}}})", "null value"},
      {R"({"inputs": {"x": {"value": [1, null]}}})", "list holding null"},
      {R"({"inputs": [["x", {"value": 1}]]})", "inputs is a list"},
      {R"({"outputs": {"x": {"value": 1}}})", "only outputs"},
      {R"([])", "record is not an object"},
      {R"(null)", "record is null"},
      {R"({"inputs": "x"})", "inputs is a string"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fill_template("{in:x}", parse(c.record)), std::nullopt) << c.why;
  }
  // Without placeholders no record is needed.
  EXPECT_EQ(fill_template("plain", Json()), "plain");
}

TEST(FillTemplate, ValDoesNotFallBackWhenTheOutputEntryIsUnusable) {
  // The name is found among the outputs, so the input of the same name is
  // not consulted.
  Json record = parse(R"({"inputs": {"x": {"value": 1}}, "outputs": {"x": 7}})");
  EXPECT_EQ(fill_template("{val:x}", record), std::nullopt);
  EXPECT_EQ(fill_template("{in:x}", record), "1");
}

TEST(FillTemplate, FirstEntryOfARepeatedNameWins) {
  // JsonObject keeps both members named x, and the lookup takes the first.
  Json record(JsonObject{{"inputs", Json(JsonObject{
                                        {"x", parse(R"({"value": 1})")},
                                        {"x", parse(R"({"value": 2})")},
                                    })}});
  EXPECT_EQ(fill_template("{in:x}", record), "1");
}

// -------------------------------------------------------------- ExplainRecord

TEST(ExplainInputValue, TypedTexts) {
  struct Case {
    const char* text;
    bool boolean_field;
    Json expected;
  };
  // true and false, in any case, become booleans only for a boolean field; "yes" stays text.
  // Decimal text with an optional sign becomes a number with leading zeros dropped, written with a
  // point when a fraction or exponent is present, as 2e3 becomes 2000.0. Anything else stays a
  // string, including 1e400, inf, nan, hex and non-ASCII digits.
  const Case cases[] = {
      {"true", true, Json(true)},
      {"FALSE", true, Json(false)},
      {"TrUe", true, Json(true)},
      {"true", false, Json("true")},
      {"yes", true, Json("yes")},
      {"1", true, num("1")},
      {"007", false, num("7")},
      {"+5", false, num("5")},
      {"-00", false, num("-0")},
      {"-0012", false, num("-12")},
      {"0", false, num("0")},
      {"123456789012345678901234567890", false, num("123456789012345678901234567890")},
      {"2e3", false, num("2000.0")},
      {".5", false, num("0.5")},
      {"1.50", false, num("1.5")},
      {"-.25", false, num("-0.25")},
      {"+1E-2", false, num("0.01")},
      {"5.", false, num("5.0")},
      {"-0.0", false, num("-0.0")},
      {"1e400", false, Json("1e400")},
      {"12abc", false, Json("12abc")},
      {"1e", false, Json("1e")},
      {".", false, Json(".")},
      {"e5", false, Json("e5")},
      {"+-5", false, Json("+-5")},
      {"1.2.3", false, Json("1.2.3")},
      {"+", false, Json("+")},
      {"-", false, Json("-")},
      {"", false, Json("")},
      {"inf", false, Json("inf")},
      {"nan", false, Json("nan")},
      {"0x10", false, Json("0x10")},
      {"\xd9\xa3", false, Json("\xd9\xa3")},  // Arabic-Indic three is not a digit here
  };
  for (const auto& c : cases) {
    EXPECT_EQ(explain_input_value(c.text, c.boolean_field), c.expected) << c.text;
  }
}

// to_json writes inputs before outputs, each in the order it was set, and set_output on an
// existing name replaces that entry where it stands. Numbers keep their JSON form, so 3.0 stays
// 3.0 in JSON while fill_template prints 3, and the unit "1" after P adds nothing.
TEST(ExplainRecord, BuildsTheRecordAndFillsFromIt) {
  ExplainRecord record;
  record.set_input("m", explain_input_value("4", false), "kg");
  record.set_input("v", explain_input_value("3.0", false), "m/s");
  record.set_output("K", Json(18.000000000000004), "J");
  record.set_output("K", Json(18.0), "kJ");  // replaces the earlier entry in place
  record.set_output("P", Json(1.0), "1");

  Json json = record.to_json();
  EXPECT_EQ(base::write_json(json),
            R"({"inputs":{"m":{"value":4,"unit":"kg"},"v":{"value":3.0,"unit":"m/s"}},)"
            R"("outputs":{"K":{"value":18.0,"unit":"kJ"},"P":{"value":1.0,"unit":"1"}}})");
  EXPECT_EQ(fill_template("A mass of {in:m} at {in:v} carries {val:K}; P = {out:P}.", json),
            "A mass of 4 kg at 3 m/s carries 18 kJ; P = 1.");
}

}  // namespace
}  // namespace torven::compute
