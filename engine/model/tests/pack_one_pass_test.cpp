// read_pack reads a generated document in one pass over its tokens and
// leaves every other document to the tree reader. Whatever the text, the
// result must be the tree reader's: the same pack, or the same error.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/base/tests/random_edits.hpp"
#include "engine/model/pack.hpp"
#include "engine/model/tests/pack_dump.hpp"

namespace torven::model {
namespace {

using testing::PackDump;

// Checks read_pack against the reference reader; returns whether the one-pass
// reader took the document.
bool expect_same_pack(const std::string& doc) {
  // The tree reader's result is the measure that both other paths are checked against.
  const auto reference = read_pack_reference(doc);
  // An empty result only means the document was left to the tree reader; this path has no error
  // text of its own.
  const std::optional<ModelPack> fast = read_pack_in_one_pass(doc);
  // When the fast reader accepts a document, the reference must accept it too and give an
  // identical dump.
  if (fast) {
    // gtest builds the message only on failure, so error() is called only when the reference holds
    // an error.
    EXPECT_TRUE(reference.has_value()) << doc << "\n-> " << reference.error();
    if (reference) {
      EXPECT_EQ(PackDump::of(*fast), PackDump::of(*reference)) << doc;
    }
  }
  // The public entry point must match the reference both on success and in the exact error text.
  const auto read = read_pack(doc);
  EXPECT_EQ(read.has_value(), reference.has_value()) << doc;
  if (read && reference) {
    EXPECT_EQ(PackDump::of(*read), PackDump::of(*reference)) << doc;
  } else if (!read && !reference) {
    EXPECT_EQ(read.error(), reference.error()) << doc;
  }
  // Reports which path took the document, so callers can count fast reads.
  return fast.has_value();
}

// A small pack in the generator's shape, with every kind of field.
const std::string generated = R"json({
  "kinds": {"length": {"difference": false, "dim": ["0", "1", "0", "0", "0", "0", "0", "0"], "unit": "m"},
            "temperature_difference": {"difference": true, "dim": ["0", "0", "0", "0", "1/2", "0", "0", "0"], "unit": "K"}},
  "relations": [{"key": "r1", "name": "One", "equation": "y = W(x)", "lhs": "y", "order": ["y", "x", "g"],
    "symbols": {"x": {"default": null, "desc": "the x", "kind": "length", "role": "", "sign": "", "min": 1, "max": 2.5, "odd": true},
                "g": {"default": {"assumption": "standard", "unit": "m/s^2", "unless": ["moon"], "value": 9.80665},
                      "desc": "gravity", "kind": "acceleration", "role": "gravity", "sign": "positive"},
                "y": {"default": {"assumption": null, "unit": "m", "unless": [], "value": " -2.5e1 "},
                      "desc": "the y", "kind": "length", "role": "plain", "sign": "any"}},
    "forms": {"y": [{"alt": {"a": [{"s": "x"}, {"n": -1}], "f": "LambertW"}, "bounded_terms": [{"s": "x"}],
                     "form": {"f": "sin", "a": [{"c": [1.5, -2]}]}, "rational": null,
                     "terms": [{"+": [{"q": [1, 2, 3]}, {"q": ["a", {"n": 1}]}, {"k": "pi"}, {"k": "e"}]}],
                     "variants": [{"^": [{"s": "x"}, {"n": 0.5}]}, {"*": []}]}],
              "x": [], "x": [{"alt": null, "bounded_terms": [], "form": {"s": "y"}, "terms": [], "variants": []}]},
    "residual_terms": [{"a": [{"s": "x"}], "f": "LambertW"}], "residual_bounded": [{"a": [{"s": "x"}, {"n": 0}], "f": "LambertW"}],
    "assumptions": ["a"], "requires": ["b"], "excludes": ["c", "d"], "dimensions_consistent": true,
    "family": "f", "examples": ["What is y?"], "extra": {"ignored": [1, {"deep": null}]}}],
  "procedures": [{"key": "p", "inputs": [{"symbol": "n", "min": 1e3, "max_length": 4}],
                  "outputs": [{"symbol": "s", "expr": {"s": "n"}}], "native": true}],
  "labels": {"height": ["length", "height"], "odd": ["length"]},
  "model": "m", "distribution": "d", "version": "1.0",
  "terms": {"sign": [{"words": ["up"], "n": 2.50}]},
  "forms": [{"question": "What is \u00e9?", "checks": [{"value": 1e-7}]}],
  "skipped": []
})json";

// The generated document includes odd parts, such as a default value in a padded string, a
// duplicate "x" under forms, complex and three-part rational nodes, and unknown members. The fast
// reader must still take it and agree with the tree reader.
TEST(ReadPackInOnePass, ReadsTheGeneratedShapeAsTheTreeReaderDoes) {
  // The generated shape must stay on the fast path, not just agree.
  EXPECT_TRUE(expect_same_pack(generated));
  // Member order does not matter, nor unknown members.
  EXPECT_TRUE(expect_same_pack(R"({"version": "v", "unknown": {"a": [1]}, "relations": [], "kinds": {}})"));
  // A relation holding only its four required members, with a product, a power and a rational
  // exponent, must also stay on the fast path.
  EXPECT_TRUE(expect_same_pack(R"({"kinds": {}, "relations": [{"forms": {}, "symbols": {},
      "residual_bounded": [], "residual_terms": [{"*": [{"s": "a"}, {"^": [{"s": "b"}, {"q": [-1, 2]}]}]}]}]})"));
}

// Documents the tree reader reads by rules the one-pass reader leaves to it:
// it must give them up, or read them the same.
TEST(ReadPackInOnePass, OtherShapesAndFaultsGiveTheTreeReadersResult) {
  // members is added after the four required members, so it must start with a comma; a repeated
  // key in it makes a duplicate member.
  const auto relation = [](const std::string& members) {
    return R"({"kinds": {}, "relations": [{"symbols": {}, "forms": {}, "residual_terms": [],
               "residual_bounded": [])" + members + "}]}";
  };
  // The documents are empty, of the wrong type, duplicated, out of range or malformed in their
  // expressions. They also include trailing text, a lone surrogate escape and a leading byte-order
  // mark. Each may be refused or read by either path; only agreement with the tree reader is
  // checked.
  const std::vector<std::string> docs = {
      "", "[]", "{}", R"({"kinds": {}})", R"({"kinds": [], "relations": []})",
      R"({"kinds": {}, "relations": [], "kinds": {"x": {}}})",
      R"({"kinds": {"k": {"dim": ["x"]}}, "relations": []})",
      R"({"kinds": {"k": 5}, "relations": []})",
      R"({"kinds": {}, "relations": [], "labels": []})",
      R"({"kinds": {}, "relations": [], "forms": {}})",
      R"({"kinds": {}, "relations": [], "model": 5})",
      R"({"kinds": {}, "relations": [], "procedures": {}})",
      R"({"kinds": {}, "relations": [], "procedures": [{"outputs": [{"expr": 3}]}]})",
      R"({"kinds": {}, "relations": [{}]})",
      R"({"kinds": {}, "relations": [5]})",
      relation(R"(, "key": 5)"),
      relation(R"(, "key": "a", "key": "b")"),
      relation(R"(, "order": ["x"])"),
      relation(R"(, "order": ["x", 1])"),
      relation(R"(, "order": ["x", "x"], "symbols": {"x": {}})"),
      relation(R"(, "order": ["x"], "symbols": {"x": {}, "x": {"kind": "k"}})"),
      relation(R"(, "order": ["x"], "symbols": {"x": 5})"),
      relation(R"(, "order": ["x"], "symbols": {"x": {"min": "1", "max": null, "integer": 1, "odd": "yes"}})"),
      relation(R"(, "order": ["x"], "symbols": {"x": {"min": 1e400, "max": -2, "integer": true}})"),
      relation(R"(, "order": [], "symbols": {"x": {"default": {}}})"),
      relation(R"(, "order": ["x"], "symbols": {"x": {"default": 5}})"),
      relation(R"(, "order": ["x"], "symbols": {"x": {"default": {"value": "abc"}}})"),
      relation(R"(, "order": ["x"], "symbols": {"x": {"default": {"value": "  "}}})"),
      relation(R"(, "order": ["x"], "symbols": {"x": {"default": {"value": 1e400, "unit": 3}}})"),
      relation(R"(, "order": ["x"], "symbols": {"x": {"default": {"value": -0, "assumption": []}}})"),
      relation(R"(, "forms": {"x": {}})"),
      relation(R"(, "forms": {"x": [3]})"),
      relation(R"(, "forms": {"x": [{"terms": []}]})"),
      relation(R"(, "forms": {"x": [{"form": {"s": "x"}, "terms": [], "bounded_terms": [], "alt": 5}]})"),
      relation(R"(, "forms": {"x": [{"form": {"s": "x"}, "terms": [], "bounded_terms": [], "variants": {}}]})"),
      relation(R"(, "dimensions_consistent": "yes")"),
      relation(R"(, "residual_terms": [{"s": "a", "n": 1}])"),
      relation(R"(, "residual_terms": [{"n": 1e400}])"),
      relation(R"(, "residual_terms": [{"k": "tau"}])"),
      relation(R"(, "residual_terms": [{"k": 1}])"),
      relation(R"(, "residual_terms": [{"q": 1}])"),
      relation(R"(, "residual_terms": [{"c": 1}])"),
      relation(R"(, "residual_terms": [{"^": [{"s": "a"}]}])"),
      relation(R"(, "residual_terms": [{"^": [{"s": "a"}, {"s": "b"}, {"s": "c"}]}])"),
      relation(R"(, "residual_terms": [{"f": "sin"}])"),
      relation(R"(, "residual_terms": [{"f": "sine", "a": [{"s": "a"}]}])"),
      relation(R"(, "residual_terms": [{"f": "sin", "a": {"s": "a"}}])"),
      relation(R"(, "residual_terms": [{"f": "sin", "f": "cos"}])"),
      relation(R"(, "residual_terms": [{"f": "LambertW", "a": []}])"),
      relation(R"(, "residual_terms": [{"f": "LambertW", "a": [{"s": "a"}, {"n": 2}]}])"),
      relation(R"(, "residual_terms": [{"f": "LambertW", "a": [{"s": "a"}, {"k": "e"}]}])"),
      relation(R"(, "residual_terms": [{"f": "LambertW", "a": [{"s": "a"}, {"n": 0, "x": 1}]}])"),
      relation(R"(, "residual_terms": [{"f": "LambertW", "a": [{"s": "a"}, {"n": -1}, {"n": 0}]}])"),
      relation(R"(, "residual_terms": [{"+": {"s": "a"}}])"),
      relation(R"(, "residual_terms": [{"nn": 1}])"),
      relation(R"(, "residual_terms": [[]])"),
      R"({"kinds": {}, "relations": []} x)",
      "{\"kinds\": {}, \"relations\": [], \"model\": \"\\ud800\"}",
      "\xEF\xBB\xBF{\"kinds\": {}, \"relations\": []}",
  };
  // The return value is ignored here, since either path is acceptable when the results agree.
  for (const std::string& doc : docs) expect_same_pack(doc);
  // Deeper than the JSON reader's limit: an error from both.
  expect_same_pack(R"({"kinds": {}, "relations": [], "terms": )" + std::string(600, '[') +
                   std::string(600, ']') + "}");
}

// Random byte edits of the generated shape: most break it somewhere, in every
// kind of place; those that still read must read the same.
TEST(ReadPackInOnePass, AgreesWithTheTreeReaderOnRandomEdits) {
  // A fixed seed gives the same 3000 edited documents on every run.
  std::mt19937 rng(2024);
  // The letters cover JSON punctuation, number characters and the node keys, so edits often make
  // other plausible tokens rather than plain junk.
  const std::string alphabet = "{}[]\":,\\0123456789eE+-. nfksqca^*xyl";
  int taken = 0;
  for (int i = 0; i < 3000; ++i) {
    // Each trial edits a fresh copy of the const generated text, so edits never build up across
    // trials.
    const std::string t = base::testing::random_edits(generated, rng, alphabet, 2);
    taken += expect_same_pack(t) ? 1 : 0;
  }
  // Edits in white space and texts leave many documents to the fast reader.
  EXPECT_GT(taken, 300);
}

}  // namespace
}  // namespace torven::model
