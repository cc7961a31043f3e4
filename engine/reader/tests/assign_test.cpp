/*
 * Tests word_match_score and assign_values_to_inputs. Word weights are scaled by an importance
 * weight with a floor of 0.5. Cells are assigned only where they beat every rival in their row and
 * column by the margin.
 */
#include "engine/reader/assign.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace torven::reader {
namespace {

using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;
using Indexes = std::vector<std::size_t>;

TEST(WordMatchScore, Weights) {
  const WordWeights idf = {{"mass", 0.3f}, {"body", 2.0f}, {"odd", std::nanf("")}};
  // Mass's weight of 0.3 is raised to the floor of 0.5, and 1.0 x 0.5 = 0.5. The word "body" is
  // not in the set and adds nothing.
  EXPECT_EQ(word_match_score({{"mass", 1.0f}, {"body", 0.8f}}, WordSet{"mass"}, idf), 0.5f);
  EXPECT_EQ(word_match_score({}, WordSet{"mass"}, idf), 0.0f);
  EXPECT_EQ(word_match_score({{"mass", 1.0f}}, WordSet{}, idf), 0.0f);
  // A repeated word counts once, with its first weight.
  EXPECT_EQ(word_match_score({{"body", 0.5f}, {"body", 1.5f}}, WordSet{"body"}, idf), 1.0f);
  // Missing from a non-empty map: 1.0; NaN weight: the 0.5 floor.
  EXPECT_EQ(word_match_score({{"car", 1.5f}}, WordSet{"car"}, idf), 1.5f);
  EXPECT_EQ(word_match_score({{"odd", 1.0f}}, WordSet{"odd"}, idf), 0.5f);
  // Empty map: every word counts 1.0.
  EXPECT_EQ(word_match_score({{"mass", 0.8f}, {"body", 1.0f}}, WordSet{"mass", "body"}, {}), 1.8f);
}

struct AssignCase {
  const char* name;
  ScoreMatrix matrix;
  Pairs pairs;
  Indexes open_rows;
  Indexes open_columns;
};

TEST(AssignValues, Table) {
  const float nan = std::nanf("");
  // With margin 1.25, 2.0 against a rival of 1.9 needs 2.375 and is not assigned. 2.5 against 2.0
  // is exactly 2.5 and is assigned. In the closed-rows case, row 1's 1.0 loses to its own 2.0,
  // even though that column is already taken.
  const AssignCase cases[] = {
      {"rivals in a column and a row", {{2.0f, 0.5f}, {1.9f, 0.0f}}, {}, {0, 1}, {0, 1}},
      {"clear diagonal", {{3.0f, 0.0f}, {0.0f, 2.0f}}, {{0, 0}, {1, 1}}, {}, {}},
      {"no rows", {}, {}, {}, {}},
      {"rows without cells", {{}, {}}, {}, {0, 1}, {}},
      {"non-positive row stays open", {{0.0f, -1.0f}, {0.0f, 2.0f}}, {{1, 1}}, {0}, {0}},
      {"single positive cell", {{0.01f}}, {{0, 0}}, {}, {}},
      {"exactly at the margin", {{2.5f, 2.0f}, {0.0f, 0.0f}}, {{0, 0}}, {1}, {1}},
      {"equal cells in a row", {{1.0f, 1.0f}}, {}, {0}, {0, 1}},
      {"equal cells in a column", {{1.0f}, {1.0f}}, {}, {0, 1}, {0}},
      {"closed rows still rival", {{3.0f, 0.0f}, {2.0f, 1.0f}}, {{0, 0}}, {1}, {1}},
      {"NaN is never chosen nor a rival", {{nan, 1.0f}, {nan, nan}}, {{0, 1}}, {1}, {0}},
      {"margin on the column", {{2.0f, 0.0f}, {1.7f, 0.0f}}, {}, {0, 1}, {0, 1}},
  };
  for (const AssignCase& c : cases) {
    const Assignment a = assign_values_to_inputs(c.matrix, 1.25f);
    EXPECT_EQ(a.pairs, c.pairs) << c.name;
    EXPECT_EQ(a.open_rows, c.open_rows) << c.name;
    EXPECT_EQ(a.open_columns, c.open_columns) << c.name;
  }
}

TEST(AssignValues, PickOrderFollowsBestCells) {
  // Pairs come out in the order they are picked, the 5.0 cell first.
  const Assignment a = assign_values_to_inputs({{1.0f, 0.0f}, {0.0f, 5.0f}}, 1.5f);
  EXPECT_EQ(a.pairs, (Pairs{{1, 1}, {0, 0}}));
}

}  // namespace
}  // namespace torven::reader
