/*
 * Tests read_pack on hand-written documents. It checks the exact error text for each kind of
 * failure, with the earliest failure in reading order winning. It also checks what is stored for
 * kinds, relations, symbols, defaults, solved forms, procedures, labels and top-level members,
 * including members of the wrong type. Further tests cover find_relation, the single-field
 * readers, quoted_literal, and EmbeddedPack, which reads a bundled document once for all threads.
 * The builders with_relation and relation_with_symbol wrap one relation or one symbol in a
 * document that otherwise reads, so each case varies only the part under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/model/pack.hpp"

namespace torven::model {
namespace {

// A document around one relation (and optionally more top-level members).
std::string with_relation(const std::string& relation, const std::string& extra = "") {
  // extra goes after the relations list, so it must start with a comma.
  return R"({"kinds": {}, "relations": [)" + relation + "]" + extra + "}";
}

// A relation that reads, with one symbol "x" and the given symbol object.
std::string relation_with_symbol(const std::string& symbol) {
  // The key "k" makes relation errors start with "k: "; "x" is the only name in order, so only its
  // symbol object is read.
  return R"({"key": "k", "order": ["x"], "symbols": {"x": )" + symbol +
         R"(}, "forms": {}, "residual_terms": [], "residual_bounded": []})";
}

// A solved form with every member present, used twice in one list below.
const char* const good_form =
    R"({"alt": null, "variants": [], "form": {"s": "x"}, "terms": [{"s": "x"}], "bounded_terms": [{"s": "x"}]})";

// On failure this records the error and returns an empty pack, so the test goes on and reports its
// own mismatches.
ModelPack read_ok(const std::string& doc) {
  auto pack = read_pack(doc);
  // The ternary calls error() only when the result holds one.
  EXPECT_TRUE(pack.has_value()) << doc << "\n-> " << (pack ? "" : pack.error());
  return pack ? std::move(*pack) : ModelPack{};
}

struct ErrorCase {
  const char* what;
  std::string doc;
  std::string error;
};

// Each document must fail with exactly the given text. The cases show which check comes first. Bad
// dimensions of a kind beat missing relations, missing symbols beat missing forms, and a bad
// default beats bad forms. Default value texts are trimmed before parsing, so blank text gets the
// empty-string message. A relation without a key still prefixes ": ".
TEST(ReadPack, ErrorsInReadingOrder) {
  const std::vector<ErrorCase> cases = {
      {"no object", "[]", "no kinds"},
      {"no kinds", "{}", "no kinds"},
      {"kinds as a list", R"({"kinds": [], "relations": []})", "no kinds"},
      {"no relations", R"({"kinds": {}})", "no relations"},
      {"relations as an object", R"({"kinds": {}, "relations": {}})", "no relations"},
      {"kinds before relations", R"({"kinds": {"length": {"dim": ["0", "x"]}}})", "bad dimension of length"},
      {"exponent not a rational", R"({"kinds": {"k": {"dim": ["1e3"]}}, "relations": []})", "bad dimension of k"},
      {"no symbols before no forms", with_relation("{}"), "no symbols"},
      {"symbols as a list", with_relation(R"({"symbols": [], "forms": {}})"), "no symbols"},
      {"forms as a list", with_relation(R"({"symbols": {}, "forms": []})"), "no forms"},
      {"forms entry an object", with_relation(R"({"symbols": {}, "forms": {"x": {}}})"), "bad forms"},
      {"default before forms",
       with_relation(R"({"key": "k", "order": ["x"], "symbols": {"x": {"default": {}}}, "forms": []})"),
       "k: bad default"},
      {"default value null", with_relation(relation_with_symbol(R"({"default": {"value": null}})")),
       "k: bad default"},
      {"default value true", with_relation(relation_with_symbol(R"({"default": {"value": true}})")),
       "k: bad default"},
      {"default value a list", with_relation(relation_with_symbol(R"({"default": {"value": [1]}})")),
       "k: bad default"},
      {"default value not a number", with_relation(relation_with_symbol(R"({"default": {"value": "abc"}})")),
       "invalid float literal"},
      {"default value a lone sign", with_relation(relation_with_symbol(R"({"default": {"value": "-"}})")),
       "invalid float literal"},
      {"default value spaces", with_relation(relation_with_symbol(R"({"default": {"value": "   "}})")),
       "cannot parse float from empty string"},
      {"bad default without a key",
       with_relation(R"({"order": ["a", "b", "c"], "symbols": {"a": {}, "b": {}, "c": {"default": {"unit": "m"}}},
                         "forms": {}})"),
       ": bad default"},
      {"solved form without terms",
       with_relation(R"({"symbols": {}, "forms": {"x": [{"form": {"s": "x"}, "bounded_terms": []}]}})"),
       "expected a list"},
      {"solved form without form", with_relation(R"({"symbols": {}, "forms": {"x": [{"terms": []}]}})"),
       "an expression node must be an object"},
      {"solved form bad alt",
       with_relation(R"({"symbols": {}, "forms": {"x": [{"alt": {"bad": 1}, "terms": []}]}})"),
       "unknown expression node"},
      {"solved form not an object", with_relation(R"({"symbols": {}, "forms": {"x": [3]}})"),
       "an expression node must be an object"},
      {"no residual", with_relation(R"({"symbols": {}, "forms": {}, "residual_bounded": []})"),
       "expected a list"},
      {"residual of the wrong type",
       with_relation(R"({"symbols": {}, "forms": {}, "residual_terms": [], "residual_bounded": {}})"),
       "expected a list"},
      {"residual node fails",
       with_relation(R"({"symbols": {}, "forms": {}, "residual_terms": [{"s": 1}], "residual_bounded": []})"),
       "bad symbol"},
      {"output expression a number",
       with_relation(relation_with_symbol("{}"), R"(, "procedures": [{"outputs": [{"expr": 3}]}])"),
       "an expression node must be an object"},
      {"condition without diff",
       with_relation(relation_with_symbol("{}"), R"(, "procedures": [{"conditions": [{"text": "a > 0"}]}])"),
       "an expression node must be an object"},
      {"equation without rhs",
       with_relation(relation_with_symbol("{}"), R"(, "procedures": [{"equations": [{"lhs": {"s": "a"}}]}])"),
       "an expression node must be an object"},
      {"name missing from symbols",
       with_relation(R"({"key": "k", "order": ["x", "y"], "symbols": {"x": {}}, "forms": {}})"), "k: no symbol y"},
  };
  for (const ErrorCase& c : cases) {
    auto pack = read_pack(c.doc);
    ASSERT_FALSE(pack.has_value()) << c.what;
    // The whole error text is compared, not a substring.
    EXPECT_EQ(pack.error(), c.error) << c.what;
  }
}

// Syntax errors (empty input, trailing text, an unterminated object, a 0xff byte) must end with
// the line and column of the fault.
TEST(ReadPack, JsonSyntaxErrorsCarryThePlace) {
  const std::regex place(".+ at line [0-9]+ column [0-9]+");
  for (const char* doc : {"", R"({"kinds": {}, "relations": []} x)", "{\"kinds\": {", "\xff"}) {
    auto pack = read_pack(doc);
    ASSERT_FALSE(pack.has_value()) << doc;
    EXPECT_TRUE(std::regex_match(pack.error(), place)) << pack.error();
  }
}

// Only kinds and relations are required; every other member keeps its default, including a null
// terms value and a false native_handler.
TEST(ReadPack, EmptyDocumentReads) {
  ModelPack pack = read_ok(R"({"kinds": {}, "relations": []})");
  EXPECT_TRUE(pack.kinds.empty());
  EXPECT_TRUE(pack.relations.empty());
  EXPECT_TRUE(pack.procedures.empty());
  EXPECT_TRUE(pack.labels.empty());
  EXPECT_TRUE(pack.forms.empty());
  EXPECT_TRUE(pack.terms.is_null());
  EXPECT_EQ(pack.model, "");
  EXPECT_FALSE(pack.native_handler);
}

// Each kind has eight exponent slots filled from string entries in order. Non-string entries are
// skipped without taking a slot, so ["1", 2, "3"] fills slots 0 and 1. Entries after the eighth
// are not parsed: "x" is accepted here but is an error as a first entry. Texts are trimmed, "-0.5"
// becomes -1/2, and a non-string unit or non-bool difference gives "" and false.
TEST(ReadPack, KindDimensions) {
  ModelPack pack = read_ok(R"({"relations": [], "kinds": {
      "length": {"dim": ["0", "1"], "unit": "m"},
      "ten": {"dim": ["1", "2", "3", "4", "5", "6", "7", "8", "x", "y"], "difference": true},
      "skips": {"dim": ["1", 2, "3"], "unit": 5, "difference": "yes"},
      "half": {"dim": [" 1/2 ", "-0.5", "+3"]}}})");
  ASSERT_EQ(pack.kinds.size(), 4u);
  const Rational zero{0, 1};
  auto expect_dim = [&](const char* name, const std::vector<Rational>& want) {
    const QuantityKind& k = pack.kinds.at(name);
    EXPECT_EQ(k.name, name);
    // All eight slots are checked, and slots past the given list must be 0/1.
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(k.dim[i], i < want.size() ? want[i] : zero) << name << " exponent " << i;
    }
  };
  expect_dim("length", {zero, Rational{1, 1}});
  expect_dim("ten", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}});
  expect_dim("skips", {{1, 1}, {3, 1}});
  expect_dim("half", {{1, 2}, {-1, 2}, {3, 1}});
  EXPECT_EQ(pack.kinds.at("length").unit, "m");
  EXPECT_FALSE(pack.kinds.at("length").difference);
  EXPECT_TRUE(pack.kinds.at("ten").difference);
  EXPECT_EQ(pack.kinds.at("skips").unit, "");
  EXPECT_FALSE(pack.kinds.at("skips").difference);
  // Lookup by string_view must work without building a std::string.
  EXPECT_EQ(pack.kinds.find(std::string_view("half"))->second.name, "half");
}

// The symbols list follows "order", not the symbol map. So the repeated "v" gives two entries, and
// "unused", absent from order, is never read, so its bad default raises no error. Empty role and
// sign become "plain" and "any", and a non-object default gives none. Non-string list items are
// dropped, and only a JSON true sets dimensions_consistent.
TEST(ReadPack, RelationFields) {
  ModelPack pack = read_ok(with_relation(
      std::string(R"({"key": "uniform_motion", "name": "Motion at constant velocity", "equation": "d = v*t",
          "lhs": "d", "order": ["d", "v", "t", "v"],
          "symbols": {"t": {"default": null, "desc": "elapsed time", "kind": "time", "role": "plain",
                            "sign": "nonnegative"},
                      "d": {"kind": "length", "role": "", "sign": ""},
                      "v": {"kind": "speed", "role": "initial", "sign": "positive", "default": 5},
                      "unused": {"default": {"value": "bad"}}},
          "forms": {"t": [)") + good_form + "," + good_form + R"(], "d": []},
          "residual_terms": [{"s": "d"}, {"*": [{"n": -1.0}, {"s": "v"}, {"s": "t"}]}],
          "residual_bounded": [{"s": "d"}],
          "assumptions": ["constant velocity", 7], "requires": ["a"], "excludes": ["accelerated", "shm"],
          "dimensions_consistent": true, "family": "kinematics", "examples": ["How far?"], "extra": 1},
          {"symbols": {}, "forms": {}, "residual_terms": [], "residual_bounded": [], "dimensions_consistent": 1})"));
  ASSERT_EQ(pack.relations.size(), 2u);
  const Relation& r = pack.relations[0];
  EXPECT_EQ(r.key, "uniform_motion");
  EXPECT_EQ(r.name, "Motion at constant velocity");
  EXPECT_EQ(r.equation, "d = v*t");
  EXPECT_EQ(r.lhs, "d");
  ASSERT_EQ(r.symbols.size(), 4u);
  // "d" comes first because order lists it first, though the map lists "t" first.
  EXPECT_EQ(r.symbols[0].name, "d");
  EXPECT_EQ(r.symbols[0].role, "plain");
  EXPECT_EQ(r.symbols[0].sign, "any");
  EXPECT_EQ(r.symbols[1].name, "v");
  EXPECT_EQ(r.symbols[1].role, "initial");
  EXPECT_EQ(r.symbols[1].sign, "positive");
  EXPECT_FALSE(r.symbols[1].default_.has_value());
  EXPECT_EQ(r.symbols[2].name, "t");
  EXPECT_EQ(r.symbols[2].kind, "time");
  EXPECT_EQ(r.symbols[2].desc, "elapsed time");
  EXPECT_EQ(r.symbols[2].sign, "nonnegative");
  EXPECT_FALSE(r.symbols[2].default_.has_value());
  // The second "v" in order gives a second entry with the same fields.
  EXPECT_EQ(r.symbols[3].name, "v");
  EXPECT_EQ(r.symbols[3].kind, r.symbols[1].kind);
  // A form list may be empty and still keeps its entry in the map.
  ASSERT_EQ(r.forms.size(), 2u);
  ASSERT_EQ(r.forms.at("t").size(), 2u);
  EXPECT_TRUE(r.forms.at("d").empty());
  const SolvedForm& f = r.forms.at("t")[0];
  EXPECT_FALSE(f.alt.has_value());
  EXPECT_TRUE(f.variants.empty());
  EXPECT_EQ(f.terms.size(), 1u);
  EXPECT_EQ(f.bounded_terms.size(), 1u);
  EXPECT_EQ(r.residual_terms.size(), 2u);
  EXPECT_EQ(r.residual_bounded.size(), 1u);
  EXPECT_EQ(r.assumptions, std::vector<std::string>{"constant velocity"});
  EXPECT_EQ(r.requires_, std::vector<std::string>{"a"});
  EXPECT_EQ(r.excludes, (std::vector<std::string>{"accelerated", "shm"}));
  EXPECT_TRUE(r.dimensions_consistent);
  EXPECT_EQ(r.family, "kinematics");
  EXPECT_EQ(r.examples, std::vector<std::string>{"How far?"});

  // A relation with no key reads with an empty key, and the number 1 does not count as consistent.
  const Relation& bare = pack.relations[1];
  EXPECT_EQ(bare.key, "");
  EXPECT_TRUE(bare.symbols.empty());
  EXPECT_TRUE(bare.forms.empty());
  EXPECT_FALSE(bare.dimensions_consistent);
}

// An alt that is not an object reads as none, variants given as an object read as empty, and the
// unknown "rational" member is ignored.
TEST(ReadPack, SolvedFormAltAndVariants) {
  ModelPack pack = read_ok(with_relation(R"({"symbols": {}, "residual_terms": [], "residual_bounded": [],
      "forms": {"x": [
        {"alt": 3, "variants": {"s": "y"}, "form": {"s": "x"}, "terms": [], "bounded_terms": []},
        {"alt": {"s": "y"}, "variants": [{"s": "y"}, {"n": 2}], "form": {"s": "x"}, "terms": [],
         "bounded_terms": [], "rational": "anything"}]}})"));
  const std::vector<SolvedForm>& forms = pack.relations.at(0).forms.at("x");
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_FALSE(forms[0].alt.has_value());
  EXPECT_TRUE(forms[0].variants.empty());
  EXPECT_TRUE(forms[1].alt.has_value());
  EXPECT_EQ(forms[1].variants.size(), 2u);
}

// A string value is trimmed and parsed like a float literal, including "+.5", "2.", "inf" and
// "-Infinity". A numeric value beyond double range stores 0. A default that is not an object, even
// a numeric string, gives no default.
TEST(ReadPack, Defaults) {
  struct Case {
    std::string symbol;
    bool present;
    double value;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Case> cases = {
      {R"({"default": {"value": " 9.81 "}})", true, 9.81},
      {R"({"default": {"value": "\t-1e3\n"}})", true, -1000.0},
      {R"({"default": {"value": "+.5"}})", true, 0.5},
      {R"({"default": {"value": "2."}})", true, 2.0},
      {R"({"default": {"value": "-Infinity"}})", true, -inf},
      {R"({"default": {"value": "inf"}})", true, inf},
      {R"({"default": {"value": 9.80665}})", true, 9.80665},
      {R"({"default": {"value": 1e999}})", true, 0.0},
      {R"({"default": {"value": -1e999}})", true, 0.0},
      {R"({"default": null})", false, 0.0},
      {R"({"default": 5})", false, 0.0},
      {R"({"default": "9.81"})", false, 0.0},
  };
  for (const Case& c : cases) {
    ModelPack pack = read_ok(with_relation(relation_with_symbol(c.symbol)));
    const auto& d = pack.relations.at(0).symbols.at(0).default_;
    ASSERT_EQ(d.has_value(), c.present) << c.symbol;
    if (c.present) {
      EXPECT_EQ(d->value, c.value) << c.symbol;
    }
  }
  // NaN never compares equal, so it is checked with isnan instead of in the table.
  ModelPack nan = read_ok(with_relation(relation_with_symbol(R"({"default": {"value": "NaN"}})")));
  EXPECT_TRUE(std::isnan(nan.relations.at(0).symbols.at(0).default_->value));

  ModelPack full = read_ok(with_relation(relation_with_symbol(
      R"({"default": {"assumption": "standard gravity", "unit": "m/s^2", "unless": ["non_earth", 1],
                      "value": 9.80665}})")));
  const SymbolDefault& d = *full.relations.at(0).symbols.at(0).default_;
  EXPECT_EQ(d.unit, "m/s^2");
  EXPECT_EQ(d.assumption, std::optional<std::string>("standard gravity"));
  // Non-string entries of unless are dropped.
  EXPECT_EQ(d.unless, std::vector<std::string>{"non_earth"});

  // An empty assumption is an assumption; a missing one is none.
  ModelPack empty = read_ok(with_relation(relation_with_symbol(R"({"default": {"value": 1, "assumption": ""}})")));
  // A present but empty assumption must stay distinct from a missing one.
  EXPECT_EQ(empty.relations.at(0).symbols.at(0).default_->assumption, std::optional<std::string>(""));
  ModelPack none = read_ok(with_relation(relation_with_symbol(R"({"default": {"value": 1, "assumption": 2}})")));
  // A non-string assumption counts as missing.
  EXPECT_FALSE(none.relations.at(0).symbols.at(0).default_->assumption.has_value());
}

// Every input entry yields an input, even a non-object one, and every procedures entry yields a
// procedure, even 7. The inputs exercise bounds and lengths of every JSON type, including integers
// at and just beyond the uint64 limit.
TEST(ReadPack, Procedures) {
  ModelPack pack = read_ok(R"json({"kinds": {}, "relations": [], "procedures": [
      {"key": "two_resistors_series_parallel", "name": "Two resistors", "method": "sum", "primary": "rs",
       "inputs": [
         {"symbol": "r1", "kind": "resistance", "meaning": "first", "type": "number", "required": false,
          "choices": ["a", 1, "b"], "min": 5, "max": 2.5, "min_length": 3, "max_length": 18446744073709551615},
         {"symbol": "r2", "min": 1e3, "max": "5", "min_length": 3.0, "max_length": 18446744073709551616},
         {"min": -7, "max": 1e999, "min_length": -1, "max_length": 0},
         {"min": 5.0, "max": 99999999999999999999},
         "not an object"],
       "outputs": [{"symbol": "rs", "kind": "resistance", "meaning": "series", "expr": {"+": [{"s": "r1"}, {"s": "r2"}]}},
                   {"symbol": "rp", "expr": null}],
       "conditions": [{"text": "r1 > 0", "diff": {"s": "r1"}, "op": ">"}],
       "equations": [{"lhs": {"s": "rs"}, "rhs": {"s": "r1"}}],
       "assumptions": ["ideal"], "structured_example": "solve('x')", "native": true, "topic": "Circuits",
       "keywords": ["series"], "templates": ["t"], "questions": ["q?"]},
      {"key": "second"}, 7]})json");
  ASSERT_EQ(pack.procedures.size(), 3u);
  const Procedure& p = pack.procedures[0];
  EXPECT_EQ(p.key, "two_resistors_series_parallel");
  EXPECT_EQ(p.name, "Two resistors");
  EXPECT_EQ(p.method, "sum");
  EXPECT_EQ(p.primary, "rs");
  EXPECT_EQ(p.assumptions, std::vector<std::string>{"ideal"});
  EXPECT_EQ(p.structured_example, "solve('x')");
  EXPECT_TRUE(p.native);
  EXPECT_EQ(p.topic, "Circuits");
  EXPECT_EQ(p.keywords, std::vector<std::string>{"series"});
  EXPECT_EQ(p.templates, std::vector<std::string>{"t"});
  EXPECT_EQ(p.questions, std::vector<std::string>{"q?"});

  // Five inputs, counting the plain string entry.
  ASSERT_EQ(p.inputs.size(), 5u);
  const ProcedureInput& r1 = p.inputs[0];
  EXPECT_EQ(r1.symbol, "r1");
  EXPECT_EQ(r1.kind, "resistance");
  EXPECT_EQ(r1.meaning, "first");
  EXPECT_EQ(r1.type, "number");
  EXPECT_FALSE(r1.required);
  EXPECT_EQ(r1.choices, (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(r1.min && r1.max);
  EXPECT_EQ(r1.min->value, 5.0);
  // An integer bound keeps its digits as the text.
  EXPECT_EQ(r1.min->text, "5");
  EXPECT_EQ(r1.max->value, 2.5);
  EXPECT_EQ(r1.max->text, "2.5");
  EXPECT_EQ(r1.min_length, std::optional<std::uint64_t>(3));
  // 18446744073709551615 is the largest uint64 value and is still accepted.
  EXPECT_EQ(r1.max_length, std::optional<std::uint64_t>(18446744073709551615ull));

  const ProcedureInput& r2 = p.inputs[1];
  EXPECT_TRUE(r2.required);
  ASSERT_TRUE(r2.min);
  EXPECT_EQ(r2.min->value, 1000.0);
  // 1e3 is a float in JSON, so its text is repr_float's "1000.0", not the source spelling.
  EXPECT_EQ(r2.min->text, "1000.0");
  // A string bound ("5") gives no bound.
  EXPECT_FALSE(r2.max);
  EXPECT_FALSE(r2.min_length);
  // 3.0 is not an integer and 2^64 does not fit uint64, so neither gives a length.
  EXPECT_FALSE(r2.max_length);

  const ProcedureInput& third = p.inputs[2];
  ASSERT_TRUE(third.min);
  EXPECT_EQ(third.min->text, "-7");
  // A bound beyond double range gives no bound.
  EXPECT_FALSE(third.max);
  EXPECT_FALSE(third.min_length);
  // -1 gives no length, while 0 is a valid length.
  EXPECT_EQ(third.max_length, std::optional<std::uint64_t>(0));

  const ProcedureInput& fourth = p.inputs[3];
  EXPECT_EQ(fourth.min->text, "5.0");
  EXPECT_EQ(fourth.max->value, 1e20);
  // An integer too large for int64 is read as the double 1e20 and printed as "1e+20".
  EXPECT_EQ(fourth.max->text, "1e+20");

  EXPECT_EQ(p.inputs[4].symbol, "");
  // A non-object entry keeps all defaults: an empty symbol and required set to true.
  EXPECT_TRUE(p.inputs[4].required);

  ASSERT_EQ(p.outputs.size(), 2u);
  EXPECT_EQ(p.outputs[0].symbol, "rs");
  EXPECT_EQ(p.outputs[0].kind, "resistance");
  EXPECT_EQ(p.outputs[0].meaning, "series");
  EXPECT_TRUE(p.outputs[0].expr.has_value());
  // A null expr means none, whereas a number there is an error (see ErrorsInReadingOrder).
  EXPECT_FALSE(p.outputs[1].expr.has_value());
  ASSERT_EQ(p.conditions.size(), 1u);
  EXPECT_EQ(p.conditions[0].text, "r1 > 0");
  EXPECT_EQ(p.conditions[0].op, ">");
  EXPECT_EQ(p.equations.size(), 1u);

  EXPECT_EQ(pack.procedures[1].key, "second");
  EXPECT_FALSE(pack.procedures[1].native);
  EXPECT_EQ(pack.procedures[2].key, "");

  // Procedures that are not a list are none.
  EXPECT_TRUE(read_ok(R"({"kinds": {}, "relations": [], "procedures": {"a": {}}})").procedures.empty());
}

// A label entry counts only if it is a two-item list whose first item is a string. A non-string
// second item gives an empty role, while one-item and three-item lists and plain strings are
// dropped. terms keeps any JSON type, forms keeps every list item, and a non-list forms or
// non-string model reads as empty.
TEST(ReadPack, LabelsAndTopLevelValues) {
  ModelPack pack = read_ok(R"({"kinds": {}, "relations": [], "model": "m", "distribution": "d",
      "version": "1.0.3", "skipped": {"anything": 1},
      "labels": {"acceleration due to gravity": ["acceleration", "gravity"], "one": ["a"],
                 "three": ["a", "b", "c"], "odd": ["acceleration", 3], "text": "x"},
      "terms": {"sign": [1, 2]},
      "forms": [{"q": "What?"}, 3]})");
  EXPECT_EQ(pack.model, "m");
  EXPECT_EQ(pack.distribution, "d");
  EXPECT_EQ(pack.version, "1.0.3");
  ASSERT_EQ(pack.labels.size(), 2u);
  EXPECT_EQ(pack.labels.at("acceleration due to gravity").kind, "acceleration");
  EXPECT_EQ(pack.labels.at("acceleration due to gravity").role, "gravity");
  EXPECT_EQ(pack.labels.at("odd").kind, "acceleration");
  EXPECT_EQ(pack.labels.at("odd").role, "");
  ASSERT_TRUE(pack.terms.is_object());
  EXPECT_EQ(base::write_json(pack.terms), R"({"sign":[1,2]})");
  ASSERT_EQ(pack.forms.size(), 2u);
  // The non-object 3 is kept in forms as well.
  EXPECT_EQ(base::write_json(pack.forms[0]), R"({"q":"What?"})");

  ModelPack odd = read_ok(R"({"kinds": {}, "relations": [], "model": 3, "labels": [], "terms": 5, "forms": {}})");
  EXPECT_EQ(odd.model, "");
  EXPECT_TRUE(odd.labels.empty());
  EXPECT_EQ(base::write_json(odd.terms), "5");
  EXPECT_TRUE(odd.forms.empty());
}

// Matching is exact and case sensitive, and the first match wins; a missing key gives nullptr. The
// same lookup works on procedures.
TEST(FindRelation, FirstWithTheKey) {
  ModelPack pack = read_ok(R"({"kinds": {}, "relations": [
      {"key": "a", "name": "first", "symbols": {}, "forms": {}, "residual_terms": [], "residual_bounded": []},
      {"key": "a", "name": "second", "symbols": {}, "forms": {}, "residual_terms": [], "residual_bounded": []},
      {"key": "b", "name": "third", "symbols": {}, "forms": {}, "residual_terms": [], "residual_bounded": []}],
      "procedures": [{"key": "p"}, {"key": "p", "name": "later"}]})");
  ASSERT_NE(find_relation(pack.relations, "a"), nullptr);
  EXPECT_EQ(find_relation(pack.relations, "a")->name, "first");
  EXPECT_EQ(find_relation(pack.relations, "b")->name, "third");
  EXPECT_EQ(find_relation(pack.relations, "c"), nullptr);
  EXPECT_EQ(find_relation(pack.relations, "A"), nullptr);
  // The result points into the pack's own vector, not at a copy.
  EXPECT_EQ(find_relation(pack.procedures, "p"), &pack.procedures[0]);
  EXPECT_EQ(find_relation(pack.procedures, "a"), nullptr);
}

// read_string_field gives "" when the member is missing, not a string, or the value is not an
// object. read_string_list drops non-strings and gives an empty list for a non-list.
// read_expr_list_field fails on a non-list, and fails at the first element that is not an object.
TEST(FieldReaders, AbsentOrOtherTypes) {
  auto doc = base::parse_json(R"({"s": "text", "n": 1, "l": ["a", 1, null, "b"], "o": {}})");
  ASSERT_TRUE(doc);
  EXPECT_EQ(read_string_field(*doc, "s"), "text");
  EXPECT_EQ(read_string_field(*doc, "n"), "");
  EXPECT_EQ(read_string_field(*doc, "missing"), "");
  EXPECT_EQ(read_string_field(base::Json("s"), "s"), "");
  EXPECT_EQ(read_string_list(*doc, "l"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(read_string_list(*doc, "o").empty());
  EXPECT_TRUE(read_string_list(*doc, "missing").empty());
  // A default-built Json is null, so it is not a list.
  EXPECT_EQ(read_expr_list_field(base::Json()).error(), "expected a list");
  EXPECT_EQ(read_expr_list_field(*doc).error(), "expected a list");
  EXPECT_EQ(read_expr_list_field(*doc->find("l")).error(), "an expression node must be an object");
  EXPECT_TRUE(read_expr_list_field(base::Json::array())->empty());
}

TEST(QuotedLiteral, EscapesSpecialCharacters) {
  EXPECT_EQ(quoted_literal("no kinds"), "\"no kinds\"");
  EXPECT_EQ(quoted_literal("a \"b\" \\ c\nd\te\r"), R"("a \"b\" \\ c\nd\te\r")");
  EXPECT_EQ(quoted_literal(std::string("x\0y\x01\x7f", 5)), R"("x\0y\u{1}\u{7f}")");
  EXPECT_EQ(quoted_literal("°C"), "\"°C\"");
}

// Documents for the once-read cell. Each source counts its calls.
std::atomic<int> good_calls{0};
// Counts its calls so the test can prove the document was fetched only once.
std::string_view good_document() noexcept {
  good_calls.fetch_add(1);
  return R"({"kinds": {"length": {"dim": ["0", "1"], "unit": "m"}}, "relations": [], "model": "m"})";
}
// Lacks kinds, so every read fails with "no kinds".
std::string_view corrupt_document() noexcept { return R"({"relations": []})"; }

// Eight threads race on the first get. All must see the same pack, with exactly one read and one
// fetch, and a later init must not read again.
TEST(EmbeddedPack, ReadOnceForAllThreads) {
  // constinit forces constant initialisation, so the cell holds only the function pointer until
  // its first use.
  static constinit EmbeddedPack cell{&good_document};
  std::vector<const ModelPack*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // Each thread writes only its own slot, and the joins come before any read of seen.
    threads.emplace_back([&, i] { seen[i] = &cell.get(); });
  }
  for (std::thread& t : threads) t.join();
  for (const ModelPack* p : seen) EXPECT_EQ(p, seen[0]);
  EXPECT_EQ(seen[0]->model, "m");
  EXPECT_EQ(cell.readings(), 1u);
  EXPECT_EQ(good_calls.load(), 1);
  cell.init();
  EXPECT_EQ(&cell.get(), seen[0]);
  EXPECT_EQ(cell.readings(), 1u);
}

// A failed read is not cached. Each of the four callers reads again and throws logic_error with
// the same message, which wraps the quoted_literal of the error, so readings equals the caller
// count.
TEST(EmbeddedPack, CorruptDocumentThrowsOnEveryCaller) {
  static constinit EmbeddedPack cell{&corrupt_document};
  std::vector<std::string> messages(4);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    threads.emplace_back([&, i] {
      try {
        cell.init();
      } catch (const std::logic_error& e) {
        messages[i] = e.what();
      }
    });
  }
  for (std::thread& t : threads) t.join();
  // Nobody keeps a half-read pack: each caller tried again and failed alike.
  for (const std::string& m : messages) EXPECT_EQ(m, "the bundled model data is valid: \"no kinds\"");
  // One reading per caller shows that no failure was kept between calls.
  EXPECT_EQ(cell.readings(), messages.size());
}

TEST(EmbeddedPackDeathTest, CorruptDocumentStopsTheProgram) {
  // The threadsafe style re-runs the test program for the dying child, so threads from earlier
  // tests are not carried into it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Nothing catches it on a thread of the program's own: the process ends
  // with the message.
  EXPECT_DEATH(
      {
        static constinit EmbeddedPack cell{&corrupt_document};
        std::thread([] { cell.init(); }).join();
      },
      "the bundled model data is valid: \"no kinds\"");
}

}  // namespace
}  // namespace torven::model
