#pragma once
// Placing stated values on inputs: how well the words around a value match an
// input, and a cautious greedy assignment over a matrix of such scores.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/reader/words.hpp"

namespace torven::reader {

using WordWeights = std::unordered_map<std::string, float>;
// Rows are stated values, columns inputs; a NaN cell is never chosen.
using ScoreMatrix = std::vector<std::vector<float>>;

struct Assignment {
  std::vector<std::pair<std::size_t, std::size_t>> pairs;  // (row, column), in pick order
  std::vector<std::size_t> open_rows;                      // ascending
  std::vector<std::size_t> open_columns;                   // ascending
};

// The sum over the distinct clause words that the input set holds of the
// word's first weight times its word weight (at least 0.5; 1.0 when the map
// is empty or lacks the word).
float word_match_score(const std::vector<WeightedWord>& words, const WordSet& input_words,
                       const WordWeights& weights);

// Places a value only where its cell beats every other cell of its row and of
// its column by the margin; a row or column that loses that test is left
// open and not tried again.
Assignment assign_values_to_inputs(const ScoreMatrix& matrix, float margin);

}  // namespace torven::reader
