#pragma once
// Search: the capabilities of a model ranked for a free text, as the JSON
// text of an array of results {"key", "name", "kind", "topic", "score",
// "snippet"}, best first.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/index/question_index.hpp"
#include "engine/index/rank.hpp"
#include "engine/model/pack.hpp"

namespace torven::index {

// Only this much of a query is read.
inline constexpr std::size_t max_query_chars = 200;
inline constexpr std::size_t max_query_words = 12;
// Longer snippets are cut to this many characters and "…".
inline constexpr std::size_t max_snippet_chars = 160;

// Ranks the pack's capabilities for the query (its index comes from the
// shared cache) and returns at most limit results as compact JSON text;
// "[]" when nothing matches. Never fails.
std::string search(const model::ModelPack& pack, std::string_view query, std::size_t limit);

// Stable: score descending, then the entry's key ascending by bytes.
void sort_search_results(std::vector<RankedEntry>& pairs, const std::vector<IndexEntry>& entries);

// A score as written: to three decimals, halves away from zero.
double round_score(float score);

// A snippet as shown: cut after max_snippet_chars characters with "…".
std::string cut_snippet(std::string_view text);

}  // namespace torven::index
