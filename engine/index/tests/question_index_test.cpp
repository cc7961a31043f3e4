/*
 * Tests build_index, which turns a model pack into a QuestionIndex. It makes one entry per
 * relation followed by one per procedure, each with weighted word fields: six for formulas and
 * seven for procedures. It also stores title words with their idf sums, an idf of ln(N/df + 1) per
 * word, a sorted vocabulary, lowercased symbol names, and signatures. A signature maps sorted
 * (type, kind) input pairs to procedure keys. The helpers symbol_signature, sort_signature_pairs
 * and extend_word_set are tested on their own.
 */
#include "engine/index/question_index.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace torven::index {
namespace {

// Words are sorted before joining, so that comparisons do not depend on the set's iteration order.
std::string sorted_words(const WordSet& set) {
  std::vector<std::string> words(set.begin(), set.end());
  std::sort(words.begin(), words.end());
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

model::SymbolSpec symbol(std::string name, std::string kind, std::string desc) {
  model::SymbolSpec s;
  s.name = std::move(name);
  s.kind = std::move(kind);
  s.desc = std::move(desc);
  return s;
}

model::Relation uniform_motion() {
  model::Relation r;
  r.key = "uniform_motion";
  r.name = "Motion at constant velocity";
  r.family = "kinematics";
  r.equation = "d = v*t";
  r.symbols = {symbol("d", "length", "distance travelled"), symbol("v", "speed", "constant speed"),
               symbol("t", "time", "elapsed time")};
  r.assumptions = {"constant velocity"};
  return r;
}

model::ProcedureInput input(std::string symbol, std::string kind, std::string type, bool required,
                            std::string meaning = "") {
  model::ProcedureInput in;
  in.symbol = std::move(symbol);
  in.kind = std::move(kind);
  in.type = std::move(type);
  in.required = required;
  in.meaning = std::move(meaning);
  return in;
}

TEST(BuildIndex, FormulaEntryFieldsInTableOrder) {
  model::ModelPack pack;
  pack.relations = {uniform_motion()};
  const QuestionIndex index = build_index(pack);
  ASSERT_EQ(index.entries.size(), 1u);
  const IndexEntry& e = index.entries[0];
  EXPECT_EQ(e.key, "uniform_motion");
  EXPECT_EQ(e.name, "Motion at constant velocity");
  EXPECT_EQ(e.topic, "kinematics");
  EXPECT_EQ(e.kind, "formula");
  EXPECT_EQ(e.examples, std::vector<std::string>{"d = v*t"});
  EXPECT_EQ(e.text, "d = v*t");
  // Words come out stemmed ("kinematics" becomes "kinematic") and short words like "at" are
  // dropped. The same word, such as "constant", can appear in several fields. The 1.0 field is
  // empty for this relation.
  const std::pair<float, const char*> expected[] = {
      {4.0f, "constant motion velocity"},
      {3.5f, "motion uniform"},
      {2.0f, "kinematic"},
      {1.5f, "constant distance elapsed length speed time travelled"},
      {1.0f, ""},
      {0.7f, "constant velocity"},
  };
  ASSERT_EQ(e.fields.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(e.fields[i].weight, expected[i].first) << i;
    EXPECT_EQ(sorted_words(e.fields[i].words), expected[i].second) << i;
  }
  EXPECT_EQ(index.title_words[0].words, (std::vector<std::string>{"constant", "motion", "velocity"}));
  // One entry: every word has idf ln(1/1 + 1).
  EXPECT_EQ(index.idf.at("travelled"), std::log(2.0f));
  // Three title words, each with idf ln 2, which is about 0.693, give an idf_sum of 3 ln 2, about
  // 2.079.
  EXPECT_EQ(index.title_words[0].idf_sum, std::log(2.0f) + std::log(2.0f) + std::log(2.0f));
  EXPECT_EQ(index.vocabulary,
            (std::vector<std::string>{"constant", "distance", "elapsed", "kinematic", "length", "motion", "speed",
                                      "time", "travelled", "uniform", "velocity"}));
  EXPECT_EQ(sorted_words(WordSet(index.symbol_names.begin(), index.symbol_names.end())), "d t v");
}

TEST(BuildIndex, TopicsAndEmptyFields) {
  model::ModelPack pack;
  model::Relation r;
  r.key = "bare";
  // With stop words only, the title is empty and its idf_sum is 0.
  r.name = "What is it";  // stop words only
  r.equation = "x = 1";
  r.examples = {"an example"};
  model::Relation rigid;
  rigid.key = "spin";
  rigid.family = "rigid_body";
  model::Procedure p;
  p.key = "proc";
  p.name = "Procedure";
  p.method = "by hand";
  p.templates = {"one template"};
  p.questions = {"first question", "second question"};
  pack.relations = {r, rigid};
  pack.procedures = {p};
  const QuestionIndex index = build_index(pack);
  ASSERT_EQ(index.entries.size(), 3u);
  // A relation with no family gets "formulas", and a procedure with no topic gets "other". An
  // underscore in a family becomes a space.
  EXPECT_EQ(index.entries[0].topic, "formulas");
  EXPECT_EQ(index.entries[0].fields.size(), 6u);
  EXPECT_TRUE(index.entries[0].fields[2].words.empty());
  // Relation examples are followed by the equation. A procedure lists its templates, then its
  // questions, then its method, and its text is the method.
  EXPECT_EQ(index.entries[0].examples, (std::vector<std::string>{"an example", "x = 1"}));
  EXPECT_TRUE(index.title_words[0].words.empty());
  EXPECT_EQ(index.title_words[0].idf_sum, 0.0f);
  EXPECT_EQ(index.entries[1].topic, "rigid body");
  EXPECT_EQ(index.entries[2].topic, "other");
  EXPECT_EQ(index.entries[2].kind, "procedure");
  EXPECT_EQ(index.entries[2].fields.size(), 7u);
  EXPECT_EQ(index.entries[2].examples,
            (std::vector<std::string>{"one template", "first question", "second question", "by hand"}));
  EXPECT_EQ(index.entries[2].text, "by hand");
}

TEST(BuildIndex, ProcedureFieldsInTableOrder) {
  model::ModelPack pack;
  model::Procedure p;
  p.key = "two_resistors";
  p.name = "Two resistors";
  p.topic = "current_and_resistance";
  p.keywords = {"series", "parallel"};
  p.inputs = {input("R1", "resistance", "", true, "first resistance")};
  p.outputs = {{"Rs", "resistance", "series equivalent", std::nullopt}};
  p.templates = {"resistors of {r1}"};
  p.questions = {"What is the equivalent?"};
  p.method = "Add them";
  pack.procedures = {p};
  const QuestionIndex index = build_index(pack);
  // Weights run from the name down: 4.0 name, 3.5 key, 3.0 keywords, 2.0 topic, 1.5 input and
  // output meanings and kinds, 1.0 templates and questions, 0.7 method. Stemming turns "series"
  // into "sery", and "{r1}" yields r1.
  const std::pair<float, const char*> expected[] = {
      {4.0f, "resistor two"},
      {3.5f, "resistor two"},
      {3.0f, "parallel sery"},
      {2.0f, "current resistance"},
      {1.5f, "equivalent first resistance sery"},
      {1.0f, "equivalent r1 resistor"},
      {0.7f, "add"},
  };
  const IndexEntry& e = index.entries.at(0);
  ASSERT_EQ(e.fields.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(e.fields[i].weight, expected[i].first) << i;
    EXPECT_EQ(sorted_words(e.fields[i].words), expected[i].second) << i;
  }
  EXPECT_EQ(e.topic, "current and resistance");
  EXPECT_TRUE(index.symbol_names.contains("r1"));
}

TEST(BuildIndex, DocumentFrequencyCountsEachEntryOnce) {
  model::ModelPack pack;
  // There are 134 entries. "rare" occurs in one, giving ln(134/1 + 1) = ln 135, about 4.905.
  // "common" occurs in all of them, giving ln(134/134 + 1) = ln 2, even though entry 7 holds it
  // twice.
  for (int i = 0; i < 134; ++i) {
    model::Relation r;
    r.key = "r";
    r.key.append(std::to_string(i));
    r.name = "Common thing";
    if (i == 7) r.examples = {"a rare common word"};
    pack.relations.push_back(r);
  }
  const QuestionIndex index = build_index(pack);
  EXPECT_EQ(index.idf.at("rare"), std::log(134.0f / 1.0f + 1.0f));
  EXPECT_NEAR(index.idf.at("rare"), 4.905, 0.001);
  EXPECT_EQ(index.idf.at("common"), std::log(2.0f));  // in every entry, twice in one
  EXPECT_NEAR(index.idf.at("common"), 0.6931, 0.0001);
}

TEST(BuildIndex, EmptyPack) {
  const QuestionIndex index = build_index(model::ModelPack{});
  EXPECT_TRUE(index.entries.empty());
  EXPECT_TRUE(index.vocabulary.empty());
  EXPECT_TRUE(index.title_words.empty());
  EXPECT_TRUE(index.idf.empty());
  EXPECT_TRUE(index.signatures.empty());
}

TEST(BuildIndex, QuantityNamesInLowerCase) {
  model::ModelPack pack;
  model::Relation r;
  r.key = "ac";
  r.symbols = {symbol("Irms", "current", ""), symbol("T", "time", "")};
  pack.relations = {r};
  const QuestionIndex index = build_index(pack);
  // Symbol names are lowercased: Irms becomes irms and T becomes t.
  EXPECT_EQ(sorted_words(WordSet(index.symbol_names.begin(), index.symbol_names.end())), "irms t");
}

TEST(SymbolSignature, RequiredAndAllInputs) {
  model::ModelPack pack;
  model::Procedure p;
  p.key = "first";
  p.inputs = {input("u", "speed", "", true), input("a", "acceleration", "number", true),
              input("n", "count", "integer", false)};
  model::Procedure twin = p;
  twin.key = "second";
  model::Procedure optional_only;
  optional_only.key = "optional";
  optional_only.inputs = {input("x", "length", "", false)};
  pack.procedures = {p, twin, optional_only};

  // Only required inputs enter this signature, an empty type counts as "number", and pairs sort by
  // type then kind.
  const Signature required = {{"number", "acceleration"}, {"number", "speed"}};
  const Signature all = {{"integer", "count"}, {"number", "acceleration"}, {"number", "speed"}, {"*", "all"}};
  Signature all_sorted = symbol_signature(p.inputs, false);
  // The full-input signature in the index ends with the ("*", "all") marker, so the test appends
  // it before comparing.
  all_sorted.emplace_back("*", "all");
  EXPECT_EQ(symbol_signature(p.inputs, true), required);
  EXPECT_EQ(all_sorted, all);

  const QuestionIndex index = build_index(pack);
  EXPECT_EQ(index.signatures.at(required), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(index.signatures.at(all), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(index.signatures.at(Signature{}), std::vector<std::string>{"optional"});
  // Four signatures: first's required and all, which second shares in key order, plus optional's
  // empty required one and its all signature.
  EXPECT_EQ(index.signatures.size(), 4u);
}

TEST(SymbolSignature, PairsSortByTypeThenKindWithPrefixesFirst) {
  Signature pairs = {{"number", "speedy"}, {"integer", "z"}, {"number", "speed"}, {"num", "z"}};
  sort_signature_pairs(pairs);
  // Plain lexicographic order places a prefix such as "num" or "speed" before the longer string.
  EXPECT_EQ(pairs, (Signature{{"integer", "z"}, {"num", "z"}, {"number", "speed"}, {"number", "speedy"}}));
}

TEST(ExtendWordSet, AddsNewWordsOnly) {
  WordSet set = {"mass"};
  // Words already present and repeats within the input are skipped.
  extend_word_set(set, {"mass", "speed", "speed"});
  EXPECT_EQ(sorted_words(set), "mass speed");
}

}  // namespace
}  // namespace torven::index
