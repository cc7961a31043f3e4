/*
 * Tests how compute requests are read from parsed JSON and from raw text, and how answers are
 * written back as JSON. read_compute_request takes key, target and inputs from an object. It keeps
 * inputs in document order and leaves any missing or mistyped field empty instead of failing.
 * parse_compute_request adds a JSON parse step and reports a parse failure as an error with a
 * fixed prefix. write_answer writes keys in a fixed order, writes non-finite numbers as null and
 * leaves out fields that were never set.
 */
#include "engine/compute/request.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace torven::compute {
namespace {

// Records a failure on bad JSON but still returns a default Json, so the calling test keeps
// running and reports its own mismatches.
base::Json parse(std::string_view text) {
  auto j = base::parse_json(text);
  EXPECT_TRUE(j.has_value()) << text;
  return j ? *j : base::Json();
}

// Inputs keep their written order (v, t, x, n), not key order, and each JSON type maps to its own
// InputValue kind: a string, an integer, a floating value, and null carried as json.
TEST(ComputeRequestTest, ObjectInputsInDocumentOrder) {
  ComputeRequest r = read_compute_request(parse(
      R"({"target":"d","inputs":{"v":"3 m/s","t":4,"x":2.5,"n":null},"key":"uniform_motion"})"));
  EXPECT_EQ(r.key, "uniform_motion");
  ASSERT_TRUE(r.target);
  EXPECT_EQ(*r.target, "d");
  ASSERT_EQ(r.inputs.size(), 4u);
  EXPECT_EQ(r.inputs[0], NamedInput("v", InputValue::str("3 m/s")));
  EXPECT_EQ(r.inputs[1], NamedInput("t", InputValue::integer(4)));
  EXPECT_EQ(r.inputs[2], NamedInput("x", InputValue::floating(2.5)));
  EXPECT_EQ(r.inputs[3], NamedInput("n", InputValue::json(base::Json())));
}

// Each list entry is read as a pair. A two-element array with a string name gives that name and
// value. A one-element array gives a null value. A non-string name becomes the empty name. A bare
// string gives an entry with the empty name and a null value.
TEST(ComputeRequestTest, ListOfPairsByThePairRule) {
  ComputeRequest r = read_compute_request(
      parse(R"({"key":"k","inputs":[["v","6 ohm"],["t"],[7,4],"x",["v",1]]})"));
  ASSERT_EQ(r.inputs.size(), 5u);
  EXPECT_EQ(r.inputs[0], NamedInput("v", InputValue::str("6 ohm")));
  EXPECT_EQ(r.inputs[1], NamedInput("t", InputValue::json(base::Json())));
  EXPECT_EQ(r.inputs[2], NamedInput("", InputValue::integer(4)));
  EXPECT_EQ(r.inputs[3], NamedInput("", InputValue::json(base::Json())));
  // Names may repeat; every entry is passed on.
  EXPECT_EQ(r.inputs[4], NamedInput("v", InputValue::integer(1)));
}

// A non-string key reads as empty, a null or non-string target counts as absent, and inputs that
// are neither object nor array give no entries. A top level that is not an object gives an empty
// request, while an empty target string still counts as present.
TEST(ComputeRequestTest, MissingOrMistypedKeys) {
  struct Case {
    const char* text;
    const char* key;
    bool has_target;
    std::size_t inputs;
  };
  const Case cases[] = {
      {R"({})", "", false, 0},
      {R"({"key":5,"target":5,"inputs":"v=3"})", "", false, 0},
      {R"({"key":"k","target":null,"inputs":3})", "k", false, 0},
      {R"([["key","k"]])", "", false, 0},
      {R"("uniform_motion")", "", false, 0},
      {R"({"key":"k","target":"","inputs":{}})", "k", true, 0},
  };
  for (const Case& c : cases) {
    ComputeRequest r = read_compute_request(parse(c.text));
    EXPECT_EQ(r.key, c.key) << c.text;
    EXPECT_EQ(r.target.has_value(), c.has_target) << c.text;
    EXPECT_EQ(r.inputs.size(), c.inputs) << c.text;
  }
}

// The second argument caps the number of inputs read, in both the object and the list form: with a
// limit of 2, only two of the three entries are kept.
TEST(ComputeRequestTest, InputLimit) {
  base::Json req = parse(R"({"inputs":{"a":1,"b":2,"c":3}})");
  EXPECT_EQ(read_compute_request(req, 2).inputs.size(), 2u);
  base::Json list = parse(R"({"inputs":[["a",1],["b",2],["c",3]]})");
  EXPECT_EQ(read_compute_request(list, 1).inputs.size(), 1u);
}

// The size check proves that some detail follows the fixed prefix. Empty text fails as well, while
// valid text is read exactly as read_compute_request would read it.
TEST(ComputeRequestTest, TextThatIsNotJson) {
  auto r = parse_compute_request("{\"key\": ");
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().rfind("not a JSON request: ", 0), 0u) << r.error();
  EXPECT_GT(r.error().size(), std::string("not a JSON request: ").size());
  EXPECT_FALSE(parse_compute_request("").has_value());
  auto ok = parse_compute_request(
      R"({"key":"uniform_motion","inputs":{"v":"3 m/s","t":"4"},"target":"d"})");
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->inputs.size(), 2u);
}

// An error answer always writes these four keys, with value and unit as null.
TEST(AnswerJsonTest, ErrorAnswerWritesFourKeys) {
  EXPECT_EQ(
      write_answer(error_answer(kInvalidInput, "unknown capability ''")),
      R"({"outcome":"INVALID_INPUT","message":"unknown capability ''","value":null,"unit":null})");
}

// With every field set, the keys still come out in one fixed order. message appears even when
// empty, 12.0 keeps its decimal point, a NaN inside si becomes null, quotes and newlines are
// escaped, and the inputs field is not written at all.
TEST(AnswerJsonTest, FullAnswerKeyOrderAndNumbers) {
  Answer a;
  a.outcome = "SOLVED";
  a.value = 12.0;
  a.unit = "m";
  a.solved_for = "d";
  a.si = {{"v", 3.0}, {"t", std::numeric_limits<double>::quiet_NaN()}};
  a.values = {{"rs", base::Json(9.0), "ohm"}};
  a.target = "d";
  a.phrase = "distance \"travelled\"";
  a.assumptions = {"constant velocity", "a\nb"};
  a.name = "Motion at constant velocity";
  a.equation = "d = v*t";
  a.inputs = {{"v", "m/s", 3.0, "3 m/s"}};
  EXPECT_EQ(write_answer(a),
            R"({"outcome":"SOLVED","message":"","value":12.0,"unit":"m","solved_for":"d",)"
            R"("si":[["v",3.0],["t",null]],"values":[["rs",9.0,"ohm"]],"target":"d",)"
            R"("phrase":"distance \"travelled\"","assumptions":["constant velocity","a\nb"],)"
            R"("name":"Motion at constant velocity","equation":"d = v*t"})");
}

// Both infinities and NaN write as null, while an empty unit is written as "" rather than null.
TEST(AnswerJsonTest, NonFiniteValueIsNull) {
  for (double v :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    Answer a = error_answer(kSolved, "");
    a.value = v;
    a.unit = "";
    EXPECT_EQ(write_answer(a), R"({"outcome":"SOLVED","message":"","value":null,"unit":""})");
  }
}

// Builds the assumptions member on its own, as a name paired with a JSON array of strings.
TEST(AnswerJsonTest, AssumptionsEntry) {
  base::JsonMember m = json_assumptions_entry({"x", "y"});
  EXPECT_EQ(m.first, "assumptions");
  EXPECT_EQ(base::write_json(m.second), R"(["x","y"])");
}

}  // namespace
}  // namespace torven::compute
