// The question corpora: questions written the way textbooks and students
// write them, by someone who had not read the model, each with its value
// worked out independently (tests/questions/*.json). The tuning corpus and the
// drills (one-step questions, one or more per formula, written from the list
// of formulas alone) may be used to improve the reader; the measured corpus
// only to measure it.
//
// Kept here: no question of either corpus is answered with a wrong number,
// the questions the program must decline are declined or asked about, and
// every tuning or drill question listed in tuning_right.txt or drills_right.txt
// (those answered right when the list was written, by
// `torven-question-report --right`) still is.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "classical-physics/tools/report/question_corpus.hpp"

namespace torven::corpus {
namespace {

std::string path(std::string_view name) {
  return std::string(TORVEN_SOURCE_DIR) + "/classical-physics/tests/questions/" + std::string(name);
}

Corpus load(std::string_view name) {
  auto c = read_corpus_file(path(name));
  EXPECT_TRUE(c.has_value()) << (c ? "" : c.error());
  return c ? std::move(*c) : Corpus{};
}

TEST(QuestionCorpus, ReadsAndRejectsMalformedItems) {
  EXPECT_TRUE(read_corpus(R"({"answerable": [], "decline": []})").has_value());
  EXPECT_FALSE(read_corpus(R"({"answerable": []})").has_value());
  EXPECT_FALSE(read_corpus(R"({"answerable": [{"question": "q", "value": "x"}], "decline": []})")
                   .has_value());
  EXPECT_FALSE(read_corpus(R"({"answerable": [{"question": "q", "value": 1,
      "relative_tolerance": -1}], "decline": []})")
                   .has_value());
  EXPECT_FALSE(read_corpus(R"({"answerable": [], "decline": [{"why": "x"}]})").has_value());
}

TEST(QuestionCorpus, ValuesAgreeWithinTheRelativeTolerance) {
  EXPECT_TRUE(within(100.05, 100.0, 1e-3));
  EXPECT_FALSE(within(100.2, 100.0, 1e-3));
  EXPECT_FALSE(within(-100.0, 100.0, 1e-3));  // the sign matters
  EXPECT_TRUE(within(0.0, 0.0, 1e-3));
  EXPECT_FALSE(within(1e-3, 0.0, 1e-3));
  EXPECT_FALSE(within(std::nan(""), 1.0, 1e-3));
}

TEST(QuestionCorpus, NoQuestionIsAnsweredWithAWrongNumber) {
  for (std::string_view name : {"tuning.json", "drills.json", "measured.json"}) {
    const Corpus c = load(name);
    EXPECT_FALSE(c.answerable.empty());
    for (const AnswerableItem& item : c.answerable) {
      const Judged j = judge_answerable(item);
      EXPECT_NE(j.verdict, Verdict::wrong)
          << name << ": \"" << item.question << "\" read as " << j.capability << " gives "
          << j.value.value_or(0.0) << ", not " << item.value << " " << item.unit;
    }
  }
}

TEST(QuestionCorpus, QuestionsToDeclineAreDeclinedOrAskedAbout) {
  for (std::string_view name : {"tuning.json", "drills.json", "measured.json"}) {
    const Corpus c = load(name);
    EXPECT_FALSE(c.decline.empty());
    for (const DeclineItem& item : c.decline) {
      const Judged j = judge_decline(item);
      EXPECT_EQ(j.verdict, Verdict::declined)
          << name << ": \"" << item.question << "\" (" << item.why << ") answered as "
          << j.capability;
    }
  }
}

TEST(QuestionCorpus, QuestionsListedAsRightStayRight) {
  for (auto [corpus_name, list_name] : {std::pair{"tuning.json", "tuning_right.txt"},
                                        std::pair{"drills.json", "drills_right.txt"}}) {
    std::ifstream in(path(list_name));
    ASSERT_TRUE(in.good()) << list_name;
    std::set<std::string> listed;
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) listed.insert(line);
    EXPECT_GT(listed.size(), 100u) << list_name;
    std::size_t found = 0;
    for (const AnswerableItem& item : load(corpus_name).answerable) {
      if (!listed.contains(item.question)) continue;
      ++found;
      const Judged j = judge_answerable(item);
      EXPECT_EQ(j.verdict, Verdict::right)
          << "\"" << item.question << "\" now gives " << j.outcome << " " << j.capability << " "
          << j.value.value_or(0.0) << " (" << item.value << " " << item.unit << ")";
    }
    EXPECT_EQ(found, listed.size()) << "a question of " << list_name << " is no longer in "
                                    << corpus_name;
  }
}

}  // namespace
}  // namespace torven::corpus
