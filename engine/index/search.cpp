/*
 * Ranks a pack's capabilities for a free-text query and writes them as a JSON array. The query is
 * cut to max_query_chars and split into folded words. Each word, and each hyphen piece of one,
 * becomes a list of weighted vocabulary candidates, and rank_entries scores the entries from those
 * lists. Title, key and name bonuses are then added and the results re-sorted. Each of the first
 * limit results is written with a snippet: the first example of the entry that holds a candidate
 * word, or else the entry text.
 */
#include "engine/index/search.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/json.hpp"
#include "engine/base/unicode.hpp"
#include "engine/index/index_cache.hpp"
#include "engine/index/text.hpp"

namespace torven::index {
namespace {

// The bonuses are added on top of the rank_entries score. A key equal to the whole query (+10)
// outweighs the largest title bonus, which is 3 × an average of weights that are each at most 1.0.
constexpr float title_bonus = 3.0f;
constexpr float key_bonus = 10.0f;
constexpr float name_bonus = 3.0f;

// Only the last up-to-4 bytes are decoded, which is enough for one UTF-8 character, so a long
// query is not decoded in full just to test its final character.
bool ends_in_white_space(std::string_view text) {
  if (text.empty()) return false;
  const std::u32string chars = base::decode_utf8(text.substr(text.size() > 4 ? text.size() - 4 : 0));
  return !chars.empty() && base::is_white_space(chars.back());
}

// Works byte by byte, so "newton's" becomes "newtons". Only the ASCII apostrophe is removed.
std::string without_apostrophes(std::string_view word) {
  std::string out;
  out.reserve(word.size());
  for (char c : word)
    if (c != '\'') out.push_back(c);
  return out;
}

// Whether the text may hold one of the words among its index words. An
// index word of an ASCII text is one of its lower-case words without
// apostrophes, a hyphen piece of one, or such a word with a plural ending
// taken off ("forces" -> "force", "energies" -> "energy"): all but its last
// character then stand in the folded text. Only a text that passes this
// cheap test is tokenised.
bool may_hold_word(std::string_view text, const std::unordered_set<std::string_view>& words) {
  // A byte ≥ 0x80 returns true at once: non-ASCII text can't be folded here, so it is always left
  // to the full tokeniser. Only ASCII A–Z are lower-cased and apostrophes are dropped, which
  // mirrors how index words are formed.
  std::string folded;
  folded.reserve(text.size());
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
    if (c == '\'') continue;
    folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  // The last character of each word is dropped so that a singular found in a plural still passes.
  // "force" searches for "forc", which stands in "forces", and "energy" searches for "energ",
  // which stands in "energies".
  for (std::string_view w : words)
    if (folded.find(w.substr(0, w.size() - 1)) != std::string::npos) return true;
  return false;
}

// The first example, in stored order, whose text words include a candidate word wins. With no
// candidates, or no such example, the entry's own text is used.
std::string snippet_for(const IndexEntry& entry, const std::unordered_set<std::string_view>& words) {
  if (!words.empty()) {
    for (const std::string& example : entry.examples) {
      if (!may_hold_word(example, words)) continue;
      for (const std::string& w : text_words(example))
        if (words.contains(w)) return cut_snippet(example);
    }
  }
  return cut_snippet(entry.text);
}

}  // namespace

// std::round rounds halves away from zero. For example, 0.12345f becomes 123.45 after scaling and
// 123 after rounding, so the result is 0.123.
double round_score(float score) { return std::round(static_cast<double>(score) * 1000.0) / 1000.0; }

// Counts characters, not bytes. A cut snippet is therefore max_snippet_chars characters plus the
// ellipsis, 161 in all.
std::string cut_snippet(std::string_view text) {
  if (base::count_chars(text) <= max_snippet_chars) return std::string(text);
  return take_chars(text, max_snippet_chars) + "\u2026";
}

// Entries with equal score and equal key keep the order they came in, because the sort is stable.
void sort_search_results(std::vector<RankedEntry>& pairs, const std::vector<IndexEntry>& entries) {
  std::stable_sort(pairs.begin(), pairs.end(), [&](const RankedEntry& a, const RankedEntry& b) {
    if (a.score != b.score) return a.score > b.score;
    return entries[a.entry].key < entries[b.entry].key;
  });
}

std::string search(const model::ModelPack& pack, std::string_view query, std::size_t limit) {
  // Holding the shared_ptr for the whole call keeps the index alive while `index` and the
  // string_views into it are in use.
  const std::shared_ptr<const QuestionIndex> shared = shared_index(pack);
  const QuestionIndex& index = *shared;

  const std::string q = take_chars(query, max_query_chars);
  // A query that doesn't end in white space may end in a half-typed word. "forc" turns on prefix
  // mode, while "forc " does not.
  const bool prefix_mode = !ends_in_white_space(q);

  std::vector<std::string> words;
  // Only word tokens count, and at most max_query_words of them are kept. Numbers and marks never
  // become candidate lists.
  for (const Token& t : normalize_question(q)) {
    if (t.kind != TokenKind::word) continue;
    if (words.size() == max_query_words) break;
    words.push_back(without_apostrophes(t.folded));
  }

  std::vector<std::vector<WordCandidate>> lists;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const bool last = i + 1 == words.size() && prefix_mode;
    // Stop words are skipped, except a last word still being typed, since "the" may be the start
    // of "thermal".
    if (!last && is_stop_word(word)) continue;
    lists.push_back(fuzzy_candidates(index, normalize_word(word), last));
    // A hyphenated word also adds one non-prefix list per piece of two or more bytes. "free-fall"
    // gives lists for "free-fall", "free" and "fall", and in "-x" the empty piece and the one-byte
    // "x" are skipped.
    if (word.find('-') == std::string::npos) continue;
    std::size_t start = 0;
    while (start <= word.size()) {
      std::size_t end = word.find('-', start);
      if (end == std::string::npos) end = word.size();
      if (end - start >= 2)
        lists.push_back(fuzzy_candidates(index, normalize_word(std::string_view(word).substr(start, end - start)), false));
      // After the last piece, end is word.size(), so start becomes size + 1 and the loop stops.
      start = end + 1;
    }
  }

  // For key comparison, every space becomes an underscore, so "free fall" is compared with a key
  // such as "free_fall".
  const std::string ql(base::trim(base::to_lower(q)));
  std::string ql_key = ql;
  std::replace(ql_key.begin(), ql_key.end(), ' ', '_');
  // Queries shorter than 3 characters get no name bonus, so that one or two letters do not match
  // as substrings of many names.
  const bool name_bonus_possible = base::count_chars(ql) >= 3;

  std::vector<RankedEntry> pairs = rank_entries(index, lists);

  // The best weight of each candidate word over all lists, and the set of them.
  std::unordered_map<std::string_view, float> best_weight;
  std::unordered_set<std::string_view> candidate_words;
  for (const auto& list : lists) {
    for (const WordCandidate& c : list) {
      candidate_words.insert(c.word);
      auto [it, added] = best_weight.emplace(c.word, c.weight);
      if (!added && c.weight > it->second) it->second = c.weight;
    }
  }

  for (RankedEntry& pair : pairs) {
    const IndexEntry& entry = index.entries[pair.entry];
    const TitleWords& title = index.title_words[pair.entry];
    // Entries with no title words get no title bonus, which also avoids a division by zero.
    if (!title.words.empty()) {
      float sum = 0.0f;
      for (const std::string& t : title.words) {
        auto it = best_weight.find(t);
        if (it != best_weight.end()) sum += it->second;
      }
      // The bonus uses the average best weight over the title words, with non-candidates counting
      // 0. With title words "free" (1.0) and "fall" (0.7), it adds 3 × 1.7 / 2 = 2.55.
      pair.score += title_bonus * sum / static_cast<float>(title.words.size());
    }
    if (!ql.empty()) {
      // An entry gets either the key bonus or the name bonus, never both. The name bonus only
      // needs the trimmed, lower-cased query to be a substring of the lower-cased name.
      if (ql_key == base::to_lower(entry.key)) {
        pair.score += key_bonus;
      } else if (name_bonus_possible && base::to_lower(entry.name).find(ql) != std::string::npos) {
        pair.score += name_bonus;
      }
    }
  }
  // The sort runs again because the bonuses can change the order that rank_entries produced.
  sort_search_results(pairs, index.entries);

  base::JsonArray results;
  // A limit of 0, or no matches, gives an empty array, written as "[]".
  const std::size_t count = std::min(limit, pairs.size());
  results.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const IndexEntry& entry = index.entries[pairs[i].entry];
    base::JsonObject result;
    // The six fields are written in this fixed order for every result.
    result.reserve(6);
    result.emplace_back("key", base::Json(entry.key));
    result.emplace_back("name", base::Json(entry.name));
    result.emplace_back("kind", base::Json(entry.kind));
    result.emplace_back("topic", base::Json(entry.topic));
    result.emplace_back("score", base::Json(round_score(pairs[i].score)));
    result.emplace_back("snippet", base::Json(snippet_for(entry, candidate_words)));
    results.emplace_back(std::move(result));
  }
  return base::write_json(base::Json(std::move(results)));
}

}  // namespace torven::index
