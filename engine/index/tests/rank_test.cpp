#include "engine/index/rank.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/index/question_index.hpp"

namespace torven::index {
namespace {

// Candidates as "word:weight" joined by spaces, weights to two decimals.
std::string describe(const std::vector<WordCandidate>& candidates) {
  std::string out;
  for (const WordCandidate& c : candidates) {
    if (!out.empty()) out += ' ';
    char weight[16];
    std::snprintf(weight, sizeof weight, "%.2f", static_cast<double>(c.weight));
    out += c.word + ":" + weight;
  }
  return out;
}

TEST(FuzzyCandidates, MatchesByLengthOfTheQueryWord) {
  const std::vector<std::string> vocabulary = {"accelerate", "acceleration", "bass",  "energy", "fore",
                                               "force",      "forces",       "gas",   "ma",     "mass",
                                               "mast",       "max",          "v",     "va"};
  struct Case {
    const char* word;
    bool prefix_mode;
    const char* expected;
  };
  const Case cases[] = {
      // One character: only itself, whatever the mode.
      {"v", true, "v:1.00"},
      {"v", false, "v:1.00"},
      // Two characters: prefixes only while typing.
      {"ma", true, "ma:1.00 mass:0.85 mast:0.85 max:0.85"},
      {"ma", false, "ma:1.00"},
      // Three characters: prefixes in both modes, never an edit distance.
      {"mas", false, "mass:0.70 mast:0.70"},
      {"mas", true, "mass:0.85 mast:0.85"},
      {"maz", true, ""},
      // A prefix wins over a near miss.
      {"energ", false, "energy:0.70"},
      // Up to six characters one edit; "forces" is two away.
      {"forse", false, "force:0.65 fore:0.65"},
      // Seven or more: two edits, the second weighing less.
      {"acceleraton", false, "acceleration:0.65 accelerate:0.50"},
      // Equal weights in byte order; "gas" is shorter, so no prefix.
      {"gass", false, "bass:0.65 gas:0.65 mass:0.65"},
      {"gass", true, "bass:0.65 gas:0.65 mass:0.65"},
      {"", true, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(describe(fuzzy_candidates(vocabulary, c.word, c.prefix_mode)), c.expected)
        << c.word << (c.prefix_mode ? " (typing)" : "");
}

TEST(FuzzyCandidates, CountsCharactersNotBytes) {
  // "Δvel" is four characters in five bytes: "avel" (a substitution of
  // one two-byte character), "Δve" and "Δvex" are each one edit away.
  const std::vector<std::string> vocabulary = {"avel", "Δve", "Δvex"};
  EXPECT_EQ(describe(fuzzy_candidates(vocabulary, "Δvel", false)), "avel:0.65 Δve:0.65 Δvex:0.65");
  // "µµ" is two characters: no prefix match without prefix_mode.
  EXPECT_EQ(describe(fuzzy_candidates({"µµm"}, "µµ", false)), "");
  EXPECT_EQ(describe(fuzzy_candidates({"µµm"}, "µµ", true)), "µµm:0.85");
}

TEST(FuzzyCandidates, OnlyTheFirstFortyCharactersAreCompared) {
  const std::string head(40, 'x');
  const std::vector<std::string> vocabulary = {head + "abc"};
  EXPECT_EQ(describe(fuzzy_candidates(vocabulary, head + "zzzzzz", false)), head + "abc:0.65");
  // The counts compared are those of the first 40 characters too.
  EXPECT_EQ(describe(fuzzy_candidates(vocabulary, head.substr(0, 37) + "yyy", false)), "");
}

TEST(FuzzyCandidates, KeepsTheFortyBestCandidates) {
  // "word" itself, two prefixes and 50 words one edit away.
  std::vector<std::string> vocabulary = {"word", "wordx", "wordy"};
  for (char c = 'a'; c <= 'z'; ++c) {
    if (c == 'd') continue;
    vocabulary.push_back(std::string("wor") + c);
  }
  for (char c = 'a'; c <= 'z'; ++c) {
    if (c == 'r') continue;
    vocabulary.push_back(std::string("wo") + c + "d");
  }
  std::sort(vocabulary.begin(), vocabulary.end());
  const auto found = fuzzy_candidates(vocabulary, "word", false);
  ASSERT_EQ(found.size(), max_candidates);
  EXPECT_EQ(describe({found.begin(), found.begin() + 5}), "word:1.00 wordx:0.70 wordy:0.70 woad:0.65 wobd:0.65");
  // 17 "wo?d" before "wora", then "wor?" without "word": the 20th is "woru".
  EXPECT_EQ(found[20].word, "wora");
  EXPECT_EQ(found[39].word, "woru");
}

TEST(SortCandidates, WeightThenBytesWithPrefixesFirst) {
  std::vector<WordCandidate> c = {{"mass", 0.65f}, {"ma", 0.65f}, {"zeta", 1.0f}, {"m", 0.65f}, {"b", 0.5f}};
  sort_candidates(c);
  EXPECT_EQ(describe(c), "zeta:1.00 m:0.65 ma:0.65 mass:0.65 b:0.50");
}

// A small hand-made index: entries with their fields, idf and title words.
struct Fixture {
  QuestionIndex index;

  void add(std::string key, std::vector<std::pair<float, std::vector<std::string>>> fields,
           std::vector<std::string> title = {}) {
    IndexEntry e;
    e.key = std::move(key);
    e.kind = "formula";
    for (auto& [weight, words] : fields) {
      IndexField f{weight, {}};
      extend_word_set(f.words, std::move(words));
      e.fields.push_back(std::move(f));
    }
    index.entries.push_back(std::move(e));
    TitleWords t;
    for (const auto& w : title) {
      t.words.push_back(w);
      auto it = index.idf.find(w);
      if (it != index.idf.end()) t.idf_sum += it->second;
    }
    index.title_words.push_back(std::move(t));
  }
};

std::vector<std::vector<WordCandidate>> words(std::vector<std::vector<WordCandidate>> q) { return q; }

TEST(RankEntries, EmptyIndexOrQueryGivesNothing) {
  Fixture f;
  EXPECT_TRUE(rank_entries(f.index, words({{{"x", 1.0f}}})).empty());
  f.index.idf = {{"x", 1.0f}};
  f.add("a", {{4.0f, {"x"}}});
  EXPECT_TRUE(rank_entries(f.index, {}).empty());
  EXPECT_EQ(rank_entries(f.index, words({{{"x", 1.0f}}})).size(), 1u);
}

TEST(RankEntries, BestFieldPerWordWithoutIdfNothing) {
  Fixture f;
  f.index.idf = {{"speed", 0.5f}, {"time", 2.0f}};
  f.add("a", {{4.0f, {"speed"}}, {1.5f, {"speed", "time"}}});
  f.add("b", {{1.0f, {"ghost"}}});  // "ghost" has no idf
  const auto ranked = rank_entries(f.index, words({{{"speed", 0.7f}, {"time", 0.65f}}, {{"ghost", 1.0f}}}));
  ASSERT_EQ(ranked.size(), 1u);
  EXPECT_EQ(ranked[0].entry, 0u);
  // The word's best value: max(4.0 * 0.7 * 0.5, 1.5 * 0.7 * 0.5, 1.5 * 0.65 * 2.0).
  EXPECT_EQ(ranked[0].score, 1.5f * 0.65f * 2.0f);
}

TEST(RankEntries, ExactTitleBonusByIdfShare) {
  Fixture f;
  f.index.idf = {{"kinetic", 1.2f}, {"energy", 0.8f}};
  f.add("ke", {{4.0f, {"kinetic", "energy"}}}, {"energy", "kinetic"});
  ASSERT_EQ(f.index.title_words[0].idf_sum, 2.0f);
  auto score = [&](std::vector<std::vector<WordCandidate>> q) { return rank_entries(f.index, q).at(0).score; };
  const float both = 4.0f * 1.0f * 1.2f + 4.0f * 1.0f * 0.8f;
  EXPECT_EQ(score({{{"kinetic", 1.0f}}, {{"energy", 1.0f}}}), both + 4.0f * 2.0f / 2.0f);
  EXPECT_EQ(score({{{"kinetic", 1.0f}}, {{"energy", 0.7f}}}),
            (4.0f * 1.0f * 1.2f + 4.0f * 0.7f * 0.8f) + 4.0f * 1.2f / 2.0f);
  EXPECT_EQ(score({{{"kinetic", 0.85f}}, {{"energy", 0.65f}}}), 4.0f * 0.85f * 1.2f + 4.0f * 0.65f * 0.8f);
}

TEST(RankEntries, EqualScoresInKeyOrderBeforeAndAfterTheBonus) {
  Fixture f;
  f.index.idf = {{"w", 1.0f}, {"t", 1.0f}};
  f.add("beta", {{2.0f, {"w"}}});
  f.add("alpha_long", {{2.0f, {"w"}}});
  f.add("alpha", {{2.0f, {"w"}}});
  auto keys = [&](const std::vector<RankedEntry>& r) {
    std::string out;
    for (const auto& e : r) out += f.index.entries[e.entry].key + " ";
    return out;
  };
  EXPECT_EQ(keys(rank_entries(f.index, words({{{"w", 0.7f}}}))), "alpha alpha_long beta ");
  // With an exact word, the bonus raises an entry above the others.
  f.add("aaa", {{1.0f, {"w"}}, {1.0f, {"t"}}}, {"t"});
  EXPECT_EQ(keys(rank_entries(f.index, words({{{"w", 0.7f}}, {{"t", 1.0f}}}))), "aaa alpha alpha_long beta ");
}

TEST(RankEntries, ReaderWordsAreAllExact) {
  Fixture f;
  f.index.idf = {{"period", 1.0f}, {"pendulum", 3.0f}};
  f.add("pendulum_period", {{4.0f, {"period", "pendulum"}}}, {"pendulum", "period"});
  const auto ranked = rank_entries(f.index, words({{{"pendulum", 1.0f}}, {{"period", 1.0f}}}));
  ASSERT_EQ(ranked.size(), 1u);
  EXPECT_EQ(ranked[0].score, (4.0f * 3.0f + 4.0f * 1.0f) + 4.0f * 4.0f / 4.0f);
}

}  // namespace
}  // namespace torven::index
