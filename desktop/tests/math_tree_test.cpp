/*
 * Tests validate_formula, which accepts or rejects a JSON formula tree and returns an exact error
 * text. They cover every node tag, how many arguments each tag needs, which elements are never
 * examined, and which failure wins when there are several. Fixtures are written as JSON text and
 * parsed by parse. expect_cases runs a table of trees against expected messages. The later tests
 * drive check_formula_size through fixed_box, a layout that returns a fixed box, and then check
 * the builders for groups and arrays.
 */
#include "desktop/src/math_tree.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace torven::desktop {
namespace {

using base::Json;
using base::JsonArray;

Json parse(const std::string& text) {
  auto j = base::parse_json(text);
  // A fixture that does not parse is recorded as a test failure, not an abort, and a
  // default-constructed Json is returned so the calling check still runs.
  if (!j) ADD_FAILURE() << "fixture does not parse: " << text << ": " << j.error();
  return j ? *j : Json();
}

// A null error means the tree must validate; otherwise the returned error must equal this text
// exactly.
struct ValidationCase {
  const char* tree;   // JSON text
  const char* error;  // nullptr: the tree is valid
};

void expect_cases(const std::vector<ValidationCase>& cases) {
  for (const auto& c : cases) {
    // Each failure message is labelled with the tree's JSON text, so a broken row in a long table
    // can be found.
    SCOPED_TRACE(c.tree);
    const auto r = validate_formula(parse(c.tree));
    if (c.error == nullptr) {
      EXPECT_TRUE(r.has_value()) << r.error();
    } else {
      // ASSERT stops the rest of this table on the first wrongly accepted tree, so r.error() is
      // read only when there is an error.
      ASSERT_FALSE(r.has_value());
      EXPECT_EQ(r.error(), c.error);
    }
  }
}

TEST(ValidateFormula, TextLeaves) {
  // Each of these tags takes one text; the error is the tag followed by ": text", for example "k:
  // text".
  for (const char* tag : {"i", "k", "n", "o", "p", "r", "t"}) {
    const std::string t = tag;
    const std::string text_error = t + ": text";
    SCOPED_TRACE(t);
    // After the text, any further elements are ignored, whatever their type.
    const std::vector<std::string> valid = {
        "[\"" + t + "\",\"x\"]",
        "[\"" + t + "\",\"\"]",                // an empty text is still a text
        "[\"" + t + "\",\"x\",\"y\"]",         // further elements are ignored
        "[\"" + t + "\",\"x\",{\"any\":[1]}]",
    };
    for (const auto& v : valid) EXPECT_TRUE(validate_formula(parse(v)).has_value()) << v;
    // A missing text, a number, null and a nested node all count as "not a text".
    const std::vector<std::string> invalid = {
        "[\"" + t + "\"]",
        "[\"" + t + "\",1]",
        "[\"" + t + "\",null]",
        "[\"" + t + "\",[\"i\",\"x\"]]",
    };
    for (const auto& v : invalid) {
      const auto r = validate_formula(parse(v));
      ASSERT_FALSE(r.has_value()) << v;
      EXPECT_EQ(r.error(), text_error) << v;
    }
  }
  expect_cases({{R"j(["i","αβ−·∫"])j", nullptr}, {R"j(["t","an ideal capacitor"])j", nullptr}});
}

// The second element of "g" must be an array, and each of its elements must itself be a node. In
// the unknown-tag message, the count is the number of elements after the tag, so ["zz","x"]
// reports 1.
TEST(ValidateFormula, Groups) {
  expect_cases({
      {R"j(["g",[]])j", nullptr},
      {R"j(["g",[["i","x"],["o","="],["n","1"]]])j", nullptr},
      {R"j(["g",[["g",[["g",[]]]]]])j", nullptr},
      {R"j(["g",[],"ignored",7])j", nullptr},
      {R"j(["g"])j", "g: row"},
      {R"j(["g","x"])j", "g: row"},
      {R"j(["g",{"a":1}])j", "g: row"},
      {R"j(["g",null])j", "g: row"},
      {R"j(["g",[["i","x"],"y"]])j", "not a node: \"y\""},
      {R"j(["g",[["i","x"],["g",[["i"]]]]])j", "i: text"},
      // The first failure in document order wins.
      {R"j(["g",[["i"],["zz","x"]]])j", "i: text"},
      {R"j(["g",[["zz","x"],["i"]]])j", "unknown node zz with 1 arguments"},
  });
}

// "f" needs at least two node arguments. Too few is reported as an unknown node with the count,
// while extra elements pass unexamined.
TEST(ValidateFormula, Fractions) {
  expect_cases({
      {R"j(["f",["n","1"],["n","2"]])j", nullptr},
      // The bar switch and anything after it are never examined.
      {R"j(["f",["n","1"],["n","2"],0])j", nullptr},
      {R"j(["f",["n","1"],["n","2"],0.0])j", nullptr},
      {R"j(["f",["n","1"],["n","2"],"no bar"])j", nullptr},
      {R"j(["f",["n","1"],["n","2"],1,["zz"]])j", nullptr},
      {R"j(["f"])j", "unknown node f with 0 arguments"},
      {R"j(["f",["n","1"]])j", "unknown node f with 1 arguments"},
      {R"j(["f",["i"],["zz"]])j", "i: text"},
      {R"j(["f",["n","1"],["zz"]])j", "unknown node zz with 0 arguments"},
      {R"j(["f",["n","1"],"2"])j", "not a node: \"2\""},
  });
}

// Unlike "f", the script tags need an exact count: two arguments for "^" and "_", three for "^_".
// One too many is rejected.
TEST(ValidateFormula, Scripts) {
  expect_cases({
      {R"j(["^",["i","x"],["n","2"]])j", nullptr},
      {R"j(["_",["i","I"],["g",[["r","rms"]]]])j", nullptr},
      {R"j(["^_",["i","x"],["n","1"],["n","2"]])j", nullptr},
      {R"j(["^",["i","x"]])j", "unknown node ^ with 1 arguments"},
      {R"j(["^",["i","x"],["n","2"],["n","3"]])j", "unknown node ^ with 3 arguments"},
      {R"j(["_",["i","x"]])j", "unknown node _ with 1 arguments"},
      {R"j(["^_",["i","x"],["n","1"]])j", "unknown node ^_ with 2 arguments"},
      {R"j(["^_",["i","x"],["n","1"],["n","2"],["n","3"]])j", "unknown node ^_ with 4 arguments"},
      // Only "^_" has two characters: the reversed order and others are unknown.
      {R"j(["_^",["i","x"],["n","1"],["n","2"]])j", "unknown node _^ with 3 arguments"},
      {R"j(["^^",["i","x"],["n","2"]])j", "unknown node ^^ with 2 arguments"},
      {R"j(["^",["i"],["zz"]])j", "i: text"},
      {R"j(["^_",["i","x"],["n","1"],["s"]])j", "s: em"},
  });
}

// An accent is a name text and a body, exactly two arguments. The name must be a text, and any
// name is accepted.
TEST(ValidateFormula, Accents) {
  expect_cases({
      {R"j(["a","hat",["i","x"]])j", nullptr},
      {R"j(["a","squiggle",["i","x"]])j", nullptr},  // unknown names draw a tilde
      {R"j(["a","hat"])j", "unknown node a with 1 arguments"},
      {R"j(["a","hat",["i","x"],["i","y"]])j", "unknown node a with 3 arguments"},
      {R"j(["a",1,["i","x"]])j", "a: text"},
      {R"j(["a",null,["i"]])j", "a: text"},  // the name is examined before the body
      {R"j(["a","vec",["i"]])j", "i: text"},
  });
}

// The two delimiter texts come before the body. They may be empty, but they must be texts.
TEST(ValidateFormula, Delimiters) {
  expect_cases({
      {R"j(["d","(",")",["i","x"]])j", nullptr},
      {R"j(["d","","",["i","x"]])j", nullptr},
      {R"j(["d","(",")"])j", "unknown node d with 2 arguments"},
      {R"j(["d",null,")",["i","x"]])j", "d: text"},
      {R"j(["d","(",5,["i","x"]])j", "d: text"},
      {R"j(["d",1,")",["i"]])j", "d: text"},
      {R"j(["d","(",")",["i"]])j", "i: text"},
  });
}

// Each limit may be null in place of a node. A string in that place is still "not a node".
TEST(ValidateFormula, BigOperators) {
  expect_cases({
      {R"j(["L","∑",null,null])j", nullptr},
      {R"j(["L","∫",["n","0"],["i","T"]])j", nullptr},
      {R"j(["L","lim",["g",[["i","x"],["o","→"],["n","0"]]],null])j", nullptr},
      {R"j(["L","∑"])j", "unknown node L with 1 arguments"},
      {R"j(["L","∑",null])j", "unknown node L with 2 arguments"},
      {R"j(["L",3,null,null])j", "L: text"},
      {R"j(["L","∫",["i"],null])j", "i: text"},
      {R"j(["L","∑",null,"n"])j", "not a node: \"n\""},
      {R"j(["L","∑",["zz"],["i"]])j", "unknown node zz with 0 arguments"},
  });
}

// The index is optional, but if it is present it must be a node. Elements after the index are not
// examined.
TEST(ValidateFormula, Roots) {
  expect_cases({
      {R"j(["q",["i","x"]])j", nullptr},
      {R"j(["q",["i","x"],["n","3"]])j", nullptr},
      {R"j(["q",["i","x"],["n","3"],"ignored"])j", nullptr},
      {R"j(["q"])j", "unknown node q with 0 arguments"},
      {R"j(["q",["i","x"],"3"])j", "not a node: \"3\""},
      {R"j(["q",["i"],["zz"]])j", "i: text"},
  });
}

// The em value must be a JSON number that reads as a finite double. 1e400 overflows double, so it
// is rejected like a string or null.
TEST(ValidateFormula, Spaces) {
  expect_cases({
      {R"j(["s",1.0])j", nullptr},
      {R"j(["s",1])j", nullptr},
      {R"j(["s",-0.25])j", nullptr},
      {R"j(["s",2e-3,"ignored"])j", nullptr},
      {R"j(["s"])j", "s: em"},
      {R"j(["s","1"])j", "s: em"},
      {R"j(["s",null])j", "s: em"},
      {R"j(["s",1e400])j", "s: em"},  // does not read as a finite double
      {R"j(["s",-1e400])j", "s: em"},
  });
}

// The rows argument must be an array of arrays of nodes, followed by two delimiter texts. The rows
// are walked in order, so a bad row before a bad cell yields "m: row".
TEST(ValidateFormula, Matrices) {
  expect_cases({
      {R"j(["m",[[["i","a"],["i","b"]],[["i","c"],["i","d"]]],"(",")"])j", nullptr},
      {R"j(["m",[],"",""])j", nullptr},
      {R"j(["m",[[]],"[","]","rl"])j", nullptr},
      {R"j(["m",[[]],"[","]",5,"more"])j", nullptr},  // the alignment is not examined
      {R"j(["m",[],"("])j", "unknown node m with 2 arguments"},
      {R"j(["m","rows","(",")"])j", "m: rows"},
      {R"j(["m",[1],"(",")"])j", "m: row"},
      {R"j(["m",[[["i","x"]],{"a":1}],"(",")"])j", "m: row"},
      {R"j(["m",[["i","x"]],"(",")"])j", "not a node: \"i\""},  // a node is not a row
      {R"j(["m",[[]],1,")"])j", "m: text"},
      {R"j(["m",[[]],"(",null])j", "m: text"},
      // Cells are validated row by row, all before the delimiter texts.
      {R"j(["m",[[["i"]]],1,")"])j", "i: text"},
      {R"j(["m",[[["zz"]],5],"(",")"])j", "unknown node zz with 0 arguments"},
      {R"j(["m",[5,[["zz"]]],"(",")"])j", "m: row"},
  });
}

// A node is a non-empty array whose first element is a string. Anything else is reported with its
// compact JSON, and numbers keep their written form. An empty tag prints as two spaces between
// "node" and "with".
TEST(ValidateFormula, NotNodesAndUnknownTags) {
  expect_cases({
      {R"j([])j", "not a node: []"},
      {R"j("x")j", "not a node: \"x\""},
      {R"j(null)j", "not a node: null"},
      {R"j(12.50)j", "not a node: 12.50"},  // numbers print as written
      {R"j([1,"i","x"])j", "not a node: [1,\"i\",\"x\"]"},
      {R"j({ "i" : "x" })j", "not a node: {\"i\":\"x\"}"},
      {R"j([["i","x"]])j", "not a node: [[\"i\",\"x\"]]"},
      {R"j(["g",["π"]])j", "not a node: \"π\""},
      {R"j(["I","x"])j", "unknown node I with 1 arguments"},  // tags are case-sensitive
      {R"j(["G",[]])j", "unknown node G with 1 arguments"},
      {R"j(["ii","x"])j", "unknown node ii with 1 arguments"},
      {R"j(["sqrt",["i","x"]])j", "unknown node sqrt with 1 arguments"},
      {R"j([""])j", "unknown node  with 0 arguments"},
      {R"j(["x",1,2,3])j", "unknown node x with 3 arguments"},
  });
}

TEST(ValidateFormula, ExamplesFromTheDisplayData) {
  expect_cases({
      {R"j(["g",[["i","X"],["o","="],["f",["g",[["n","1"]]],["g",[["n","2"],["i","π"],["i","f"],["i","C"]]]]]])j",
       nullptr},
      {R"j(["_",["i","I"],["g",[["r","rms"]]]])j", nullptr},
      {R"j(["g",[["_",["i","r"],["g",[["n","1"]]]],["o",">"],["n","0"]]])j", nullptr},
  });
}

// Builds ["g",[["g",[... leaf ...]]]] without recursion or deep copies.
Json nested_groups(Json leaf, int depth) {
  Json node = std::move(leaf);
  // Each pass moves the current node into a new one-element row under "g". For example, depth 2
  // over leaf L gives ["g",[["g",[L]]]].
  for (int k = 0; k < depth; ++k) {
    JsonArray row;
    row.push_back(std::move(node));
    JsonArray group;
    group.push_back(Json("g"));
    group.push_back(Json(std::move(row)));
    node = Json(std::move(group));
  }
  return node;
}

TEST(ValidateFormula, VeryDeepTreesNeitherCrashNorLoseTheFailure) {
  // With 200000 levels, the invalid leaf lies at the very bottom. Expecting "i: text" shows that
  // the failure is carried up through every enclosing group.
  constexpr int kDepth = 200000;
  EXPECT_TRUE(validate_formula(nested_groups(parse(R"j(["i","x"])j"), kDepth)).has_value());
  const auto r = validate_formula(nested_groups(parse(R"j(["i"])j"), kDepth));
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(), "i: text");
}

TEST(ValidateFormula, LeavesTheTreeUnchanged) {
  // This tree includes the fraction's bar switch and the matrix alignment, both of which are never
  // examined. Comparing against the copy shows that validation leaves them intact too.
  const Json tree = parse(R"j(["m",[[["i","a"]],[["f",["n","1"],["n","2"],0]]],"(",")","rl"])j");
  const Json before = tree;
  ASSERT_TRUE(validate_formula(tree).has_value());
  EXPECT_EQ(tree, before);
}

// Size check ---------------------------------------------------------------

FormulaLayout fixed_box(FormulaSize box, int* calls = nullptr, float* seen_size = nullptr) {
  // This layout ignores the node and returns the same box, so check_formula_size can be tested
  // without fonts. The optional pointers are captured by value and must outlive the returned
  // layout.
  return [=](const MathNode&, float size) {
    if (calls) ++*calls;
    if (seen_size) *seen_size = size;
    return box;
  };
}

TEST(CheckFormulaSize, AcceptsAFiniteBoxWithWidth) {
  float seen = 0;
  // FormulaSize is given in the order width, ascent, descent, as the three checks below confirm.
  const auto r = check_formula_size(fixed_box({40.5f, 15.5f, 4.25f}, nullptr, &seen),
                                    parse(R"j(["i","x"])j"), 21.0f);
  ASSERT_TRUE(r.has_value()) << r.error();
  EXPECT_EQ(r->width, 40.5f);
  EXPECT_EQ(r->ascent, 15.5f);
  EXPECT_EQ(r->descent, 4.25f);
  // The size argument reaches the layout unchanged.
  EXPECT_EQ(seen, 21.0f);
}

TEST(CheckFormulaSize, ValidationFailureComesBackUnchangedWithoutLayout) {
  int calls = 0;
  const auto r =
      check_formula_size(fixed_box({10, 1, 1}, &calls), parse(R"j(["f",["n","1"]])j"), 21.0f);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(), "unknown node f with 1 arguments");
  // Validation runs first. An invalid tree returns its validation error without calling the
  // layout.
  EXPECT_EQ(calls, 0);
}

TEST(CheckFormulaSize, RejectsEmptyAndNonFiniteBoxes) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    FormulaSize box;
    const char* error;
  };
  // The message reads "width x ascent+descent". A box is rejected when its width is not positive
  // or any of the three values is inf or nan. A negative descent prints as "+-".
  const std::vector<Case> cases = {
      // An empty group lays out to the empty box.
      {{0.0f, 0.0f, 0.0f}, "empty or not finite: 0 x 0+0"},
      // Shortest texts that read back to the same float, not 0.100000001.
      {{-1.5f, 0.1f, 16.3f}, "empty or not finite: -1.5 x 0.1+16.3"},
      {{inf, 14.0f, 2.0f}, "empty or not finite: inf x 14+2"},
      {{12.0f, inf, 2.0f}, "empty or not finite: 12 x inf+2"},
      {{12.0f, 14.0f, -inf}, "empty or not finite: 12 x 14+-inf"},
      {{nan, 14.0f, 2.0f}, "empty or not finite: nan x 14+2"},
      {{1e-45f, 14.0f, nan}, "empty or not finite: 1e-45 x 14+nan"},
  };
  for (const auto& c : cases) {
    const auto r = check_formula_size(fixed_box(c.box), parse(R"j(["g",[]])j"), 15.5f);
    ASSERT_FALSE(r.has_value()) << c.error;
    EXPECT_EQ(r.error(), c.error);
  }
  // The smallest positive width is a width.
  EXPECT_TRUE(check_formula_size(fixed_box({1e-45f, 0, 0}), parse(R"j(["g",[]])j"), 15.5f));
}

// Group builder ------------------------------------------------------------

TEST(MathGroupNode, WrapsCopiesOfTheNodes) {
  const std::vector<Json> nodes = {parse(R"j(["r","′"])j"), parse(R"j(["n","2"])j")};
  // The result is a "g" node whose row holds the given nodes in order. It validates like any other
  // group.
  const Json group = math_group_node(nodes);
  EXPECT_EQ(base::write_json(group), R"j(["g",[["r","′"],["n","2"]]])j");
  EXPECT_TRUE(validate_formula(group).has_value());
  EXPECT_EQ(base::write_json(nodes[0]), R"j(["r","′"])j");  // the sources stay as they were
}

TEST(MathGroupNode, OfNoNodesIsTheEmptyGroup) {
  const Json group = math_group_node({});
  EXPECT_EQ(base::write_json(group), R"j(["g",[]])j");
  EXPECT_TRUE(validate_formula(group).has_value());
}

TEST(JsonArrayOf, KeepsAnyValuesInOrder) {
  // The values are written back in order. The number keeps its parsed text, 1.50, and an empty
  // input gives "[]".
  const std::vector<Json> values = {Json(), Json(true), parse("1.50"), Json("x"), parse("{}")};
  EXPECT_EQ(base::write_json(json_array_of(values)), R"j([null,true,1.50,"x",{}])j");
  EXPECT_EQ(base::write_json(json_array_of({})), "[]");
}

}  // namespace
}  // namespace torven::desktop
