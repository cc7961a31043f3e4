/*
 * Scores how well the words around a stated value match an input, and pairs values (rows) with
 * inputs (columns) greedily. Each pass takes the highest positive cell among rows and columns
 * still free and undoubted, then tests it against the strongest other cell of its row and of its
 * column, scaled by the margin. A cell that passes is paired; one that fails marks its row or
 * column as doubted. Every unpaired row and column, doubted or not, is returned as open.
 */
#include "engine/reader/assign.hpp"

#include <cmath>

namespace torven::reader {
namespace {

// The cell, or NaN where a short row has none.
float cell(const ScoreMatrix& m, std::size_t r, std::size_t c) {
  // Columns are counted from row 0's width, so a shorter row reads NaN past its end; NaN fails
  // every > test, so it is never picked and never counts as a rival.
  return c < m[r].size() ? m[r][c] : std::nanf("");
}

// max(0, x) that leaves a NaN cell out.
float rival(float current, float x) { return x > current ? x : current; }

}  // namespace

float word_match_score(const std::vector<WeightedWord>& words, const WordSet& input_words,
                       const WordWeights& weights) {
  if (words.empty() || input_words.empty()) return 0.0f;
  WordSet counted;
  float sum = 0.0f;
  for (const WeightedWord& w : words) {
    if (!input_words.contains(w.word)) continue;
    if (index::insert_word(counted, w.word)) continue;
    float factor = 1.0f;
    if (!weights.empty()) {
      // A listed weight below 0.5, or NaN, counts as 0.5: 0.2 gives 0.5, while 1.3 stays 1.3.
      if (auto it = weights.find(w.word); it != weights.end())
        factor = std::isnan(it->second) || it->second < 0.5f ? 0.5f : it->second;
    }
    sum += w.weight * factor;
  }
  return sum;
}

Assignment assign_values_to_inputs(const ScoreMatrix& matrix, float margin) {
  Assignment result;
  const std::size_t rows = matrix.size();
  const std::size_t columns = rows == 0 ? 0 : matrix[0].size();
  std::vector<bool> row_open(rows, true), row_doubt(rows, false);
  std::vector<bool> col_open(columns, true), col_doubt(columns, false);
  if (rows > 0 && columns > 0) {
    // Each pass that finds a cell either pairs or doubts at least one row or column, so rows +
    // columns passes are enough.
    for (std::size_t pass = 0; pass < rows + columns; ++pass) {
      bool found = false;
      std::size_t br = 0, bc = 0;
      // Because best starts at 0, only positive cells are chosen; a matrix with no positive cell
      // yields no pairs.
      float best = 0.0f;
      for (std::size_t r = 0; r < rows; ++r) {
        if (!row_open[r] || row_doubt[r]) continue;
        for (std::size_t c = 0; c < columns; ++c) {
          if (!col_open[c] || col_doubt[c]) continue;
          const float v = cell(matrix, r, c);
          if (v > best) {
            best = v;
            br = r;
            bc = c;
            found = true;
          }
        }
      }
      if (!found) break;
      float e = 0.0f;
      for (std::size_t c = 0; c < columns; ++c)
        if (c != bc) e = rival(e, cell(matrix, br, c));
      // With margin 1.5, row [4, 3] gives e = 4.5, which is more than 4, so the row is doubted;
      // row [4, 2] gives e = 3 and goes on to the column test.
      e = margin * e;
      float d = 0.0f;
      for (std::size_t r = 0; r < rows; ++r)
        if (r != br) d = rival(d, cell(matrix, r, bc));
      if (best < e) {
        row_doubt[br] = true;
      } else if (best < d * margin) {
        col_doubt[bc] = true;
      } else {
        row_open[br] = false;
        col_open[bc] = false;
        result.pairs.emplace_back(br, bc);
      }
    }
  }
  // Doubted rows keep row_open set, so they are listed here together with rows never paired.
  for (std::size_t r = 0; r < rows; ++r)
    if (row_open[r]) result.open_rows.push_back(r);
  for (std::size_t c = 0; c < columns; ++c)
    if (col_open[c]) result.open_columns.push_back(c);
  return result;
}

}  // namespace torven::reader
