#pragma once
// Word matching and entry ranking: a query word becomes the vocabulary words
// it may stand for (exact, prefix, near miss), and lists of such candidates
// rank the capabilities of a question index.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torven::index {

struct QuestionIndex;

// Weights of the ways a query word can match a vocabulary word.
inline constexpr float exact_weight = 1.0f;
inline constexpr float typing_prefix_weight = 0.85f;  // prefix of a word still being typed
inline constexpr float prefix_weight = 0.7f;
inline constexpr float near_weight = 0.65f;           // edit distance 0 or 1
inline constexpr float far_weight = 0.5f;             // edit distance 2

// No candidate list is longer than this.
inline constexpr std::size_t max_candidates = 40;
// Only this many characters of either word enter the edit distance.
inline constexpr std::size_t max_distance_chars = 40;

struct WordCandidate {
  std::string word;  // the vocabulary word that matched
  float weight;
};

struct RankedEntry {
  std::size_t entry;  // position in QuestionIndex::entries
  float score;        // always greater than 0
};

// The vocabulary words (sorted ascending by bytes) that the folded query word
// may stand for, best first, at most max_candidates. prefix_mode: the word may
// be the beginning of a longer word the user is still typing.
std::vector<WordCandidate> fuzzy_candidates(const std::vector<std::string>& vocabulary,
                                            std::string_view word, bool prefix_mode);
// The same over the index's vocabulary, with its word shapes when it has them.
std::vector<WordCandidate> fuzzy_candidates(const QuestionIndex& index, std::string_view word,
                                            bool prefix_mode);

// The entries of the index that the query words match, with positive scores,
// best first. Each query word is the candidate list of one word of the text.
std::vector<RankedEntry> rank_entries(const QuestionIndex& index,
                                      const std::vector<std::vector<WordCandidate>>& query);

// Stable: weight descending, then word ascending by bytes.
void sort_candidates(std::vector<WordCandidate>& candidates);

// Stable: score descending, then the entry's key ascending by bytes.
void sort_ranked_entries(std::vector<RankedEntry>& ranked, const QuestionIndex& index);

}  // namespace torven::index
