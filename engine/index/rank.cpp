/*
 * Turns query words into weighted vocabulary candidates and sums those candidates into ranked
 * index entries. candidates_in matches one query word against every vocabulary word as an exact
 * word, a prefix or a near miss. A near miss is confirmed by a bounded edit distance, but length
 * and character-bit filters run first to skip that cost. rank_entries takes one candidate list per
 * query word and adds, for each entry, each word's best field weight × match weight × idf. It then
 * adds a bonus for exactly matched name words and sorts by score, then by key. Both steps use
 * build_index's precomputed shapes and postings when present, and otherwise compute the same from
 * the vocabulary and fields.
 */
#include "engine/index/rank.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <unordered_set>

#include "engine/base/unicode.hpp"
#include "engine/index/question_index.hpp"

namespace torven::index {
namespace {

// Tests the first byte inline before comparing the rest: most vocabulary
// words differ from the query there.
bool starts_with_bytes(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  // An empty prefix matches every text.
  if (prefix.empty()) return true;
  return text[0] == prefix[0] && text.compare(0, prefix.size(), prefix) == 0;
}

// A plain ASCII word's bytes are its characters, so it needs no decoding.
bool is_ascii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// Levenshtein distance of q and v (each at most max_distance_chars long),
// or bound + 1 as soon as a whole row exceeds the bound.
template <class Chars>
std::size_t bounded_distance(std::u32string_view q, const Chars& v, std::size_t bound) {
  std::array<std::uint8_t, max_distance_chars + 1> row_a, row_b;
  std::uint8_t* prev = row_a.data();
  std::uint8_t* cur = row_b.data();
  const std::size_t m = v.size();
  // Row 0 holds the distance from an empty q to each prefix of v.
  for (std::size_t j = 0; j <= m; ++j) prev[j] = static_cast<std::uint8_t>(j);
  for (std::size_t i = 1; i <= q.size(); ++i) {
    cur[0] = static_cast<std::uint8_t>(i);
    std::uint8_t row_min = cur[0];
    const char32_t qc = q[i - 1];
    for (std::size_t j = 1; j <= m; ++j) {
      // The byte form is only passed for ASCII words, whose bytes equal their code points.
      const std::uint8_t substitute = prev[j - 1] + (qc == static_cast<char32_t>(v[j - 1]) ? 0 : 1);
      const std::uint8_t remove = prev[j] + 1;
      const std::uint8_t insert = cur[j - 1] + 1;
      cur[j] = std::min({substitute, remove, insert});
      row_min = std::min(row_min, cur[j]);
    }
    // Each cell derives from a cell of the previous row at no lower cost, so a row's minimum never
    // falls later and the final distance must exceed the bound too. For q "abcd", v "wxyz" and
    // bound 1, row 2 has minimum 2 and the search stops there.
    if (row_min > bound) return bound + 1;
    std::swap(prev, cur);
  }
  // After the last swap the final row is in prev; an empty q yields m.
  return prev[m];
}

// One candidate flattened for ranking: its word, match weight and idf.
struct Scored {
  const std::string* word;
  float weight;
  float idf;
};

}  // namespace

WordShape word_shape(std::string_view word) {
  WordShape shape;
  std::size_t i = 0;
  while (i < word.size() && shape.chars < max_distance_chars) {
    const char32_t c = base::next_char(word, i);
    if (c >= 0x80) shape.ascii = false;
    // Characters 64 apart share a bit, so masks compared later can undercount differing characters
    // but never overcount them.
    shape.char_bits |= std::uint64_t{1} << (c % 64);
    ++shape.chars;
  }
  // Bytes past the counted characters are still checked, so ascii describes the whole word.
  if (i < word.size() && !is_ascii(word.substr(i))) shape.ascii = false;
  return shape;
}

namespace {

// shapes: parallel to vocabulary, or empty to take each word's shape here.
std::vector<WordCandidate> candidates_in(const std::vector<std::string>& vocabulary,
                                         std::span<const WordShape> shapes, std::string_view q,
                                         bool prefix_mode) {
  std::vector<WordCandidate> out;
  std::u32string q_chars = base::decode_utf8(q);
  const std::size_t n = q_chars.size();
  const float prefix_match = prefix_mode ? typing_prefix_weight : prefix_weight;
  // n counts the whole query before it is cut. Prefixes need at least three characters, or two
  // while typing, and near misses need four.
  const bool prefixes = n >= 4 || n == 3 || (n == 2 && prefix_mode);
  const bool distances = n >= 4;
  // One edit is allowed up to six characters; longer words allow two.
  const std::size_t bound = n <= 6 ? 1 : 2;
  // Distances compare only the leading max_distance_chars characters of both words, the same span
  // that word_shape counts.
  if (q_chars.size() > max_distance_chars) q_chars.resize(max_distance_chars);
  const std::u32string_view q_head = q_chars;
  std::uint64_t q_bits = 0;
  for (char32_t c : q_head) q_bits |= std::uint64_t{1} << (c % 64);
  std::u32string v_chars;

  for (std::size_t k = 0; k < vocabulary.size(); ++k) {
    const std::string& v = vocabulary[k];
    // Same byte length plus a byte prefix means the words are equal.
    if (v.size() == q.size() && starts_with_bytes(v, q)) {
      out.push_back({v, exact_weight});
      continue;
    }
    if (prefixes && v.size() > q.size() && starts_with_bytes(v, q)) {
      out.push_back({v, prefix_match});
      continue;
    }
    if (!distances) continue;
    const WordShape shape = shapes.empty() ? word_shape(v) : shapes[k];
    const std::size_t diff = shape.chars > q_head.size() ? shape.chars - q_head.size()
                                                         : q_head.size() - shape.chars;
    // An edit distance is at least the length difference: a 5-character query never reaches an
    // 8-character word at bound 1.
    if (diff > bound) continue;
    // Each character of one word that the other lacks costs an edit of its
    // own, so more such characters than the bound rule the word out before
    // the distance is taken.
    if (static_cast<std::size_t>(std::popcount(q_bits & ~shape.char_bits)) > bound ||
        static_cast<std::size_t>(std::popcount(shape.char_bits & ~q_bits)) > bound)
      continue;
    std::size_t distance;
    // An ASCII word's first max_distance_chars bytes are its first characters, so no decoding is
    // needed. Other words are decoded into v_chars, one buffer reused across words.
    if (shape.ascii) {
      distance = bounded_distance(q_head, std::string_view(v).substr(0, max_distance_chars), bound);
    } else {
      v_chars = base::decode_utf8(v);
      if (v_chars.size() > max_distance_chars) v_chars.resize(max_distance_chars);
      distance = bounded_distance(q_head, std::u32string_view(v_chars), bound);
    }
    // A distance of 0 happens when the words differ only past the compared characters. Distances 0
    // and 1 get near_weight; 2, possible only with bound 2, gets far_weight.
    if (distance <= bound) out.push_back({v, distance < 2 ? near_weight : far_weight});
  }

  if (out.size() > 1) {
    sort_candidates(out);
    // Sorting before the cut keeps the heaviest candidates.
    if (out.size() > max_candidates) out.resize(max_candidates);
  }
  return out;
}

}  // namespace

std::vector<WordCandidate> fuzzy_candidates(const std::vector<std::string>& vocabulary,
                                            std::string_view q, bool prefix_mode) {
  return candidates_in(vocabulary, {}, q, prefix_mode);
}

std::vector<WordCandidate> fuzzy_candidates(const QuestionIndex& index, std::string_view q,
                                            bool prefix_mode) {
  // Shapes are passed only when they are aligned with the vocabulary. Otherwise the empty span
  // makes candidates_in shape each word itself.
  const bool shaped = index.derived_tables && index.vocabulary_shapes.size() == index.vocabulary.size();
  return candidates_in(index.vocabulary,
                       shaped ? std::span<const WordShape>(index.vocabulary_shapes)
                              : std::span<const WordShape>(),
                       q, prefix_mode);
}

void sort_candidates(std::vector<WordCandidate>& candidates) {
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const WordCandidate& a, const WordCandidate& b) {
                     if (a.weight != b.weight) return a.weight > b.weight;
                     // Ties in weight fall back to the word's bytes, so the order never depends on
                     // the vocabulary's order.
                     return a.word < b.word;
                   });
}

void sort_ranked_entries(std::vector<RankedEntry>& ranked, const QuestionIndex& index) {
  std::stable_sort(ranked.begin(), ranked.end(), [&](const RankedEntry& a, const RankedEntry& b) {
    if (a.score != b.score) return a.score > b.score;
    // Equal scores fall back to the entry key; stable sorting keeps entries with equal keys in
    // entry order.
    return index.entries[a.entry].key < index.entries[b.entry].key;
  });
}

std::vector<RankedEntry> rank_entries(const QuestionIndex& index,
                                      const std::vector<std::vector<WordCandidate>>& query) {
  std::vector<RankedEntry> ranked;
  if (index.entries.empty() || query.empty()) return ranked;

  // One idf lookup per candidate. A candidate without idf adds 0, which
  // never beats a word's best value, so it is left out of the loops.
  std::vector<Scored> scored;
  std::vector<std::size_t> word_end;  // end of each query word's run in scored
  word_end.reserve(query.size());
  for (const auto& candidates : query) {
    for (const WordCandidate& c : candidates) {
      auto it = index.idf.find(c.word);
      const float idf = it == index.idf.end() ? 0.0f : it->second;
      // build_index gives every indexed word a positive idf, so an idf of 0 marks a word missing
      // from the index.
      if (idf > 0.0f) scored.push_back({&c.word, c.weight, idf});
    }
    // Query word i owns scored[word_end[i-1], word_end[i]). A word with no kept candidates still
    // gets an empty run, so later runs stay aligned.
    word_end.push_back(scored.size());
  }

  if (index.derived_tables) {
    // The same sums through the postings: each query word's best value per
    // entry, added in query order.
    std::vector<float> score(index.entries.size(), 0.0f);
    std::vector<float> best(index.entries.size());
    std::size_t begin = 0;
    for (std::size_t end : word_end) {
      // Reset for each query word, so each entry takes the best value of that word's candidates,
      // not their sum.
      std::fill(best.begin(), best.end(), 0.0f);
      for (std::size_t k = begin; k < end; ++k) {
        const Scored& c = scored[k];
        const auto it = index.postings.find(*c.word);
        if (it == index.postings.end()) continue;
        for (const Posting& p : it->second) {
          if (p.entry >= best.size()) continue;
          const float value = p.weight * c.weight * c.idf;
          if (value > best[p.entry]) best[p.entry] = value;
        }
      }
      for (std::size_t e = 0; e < score.size(); ++e) score[e] += best[e];
      begin = end;
    }
    for (std::size_t e = 0; e < score.size(); ++e)
      if (score[e] > 0.0f) ranked.push_back({e, score[e]});
  }
  // The loop condition lets this path run only without derived tables. It walks every field of
  // every entry for the same sums.
  for (std::size_t e = 0; !index.derived_tables && e < index.entries.size(); ++e) {
    const IndexEntry& entry = index.entries[e];
    float score = 0.0f;
    std::size_t begin = 0;
    for (std::size_t end : word_end) {
      float best = 0.0f;
      for (std::size_t k = begin; k < end; ++k) {
        const Scored& c = scored[k];
        for (const IndexField& field : entry.fields) {
          if (!field.words.contains(*c.word)) continue;
          const float value = field.weight * c.weight * c.idf;
          if (value > best) best = value;
        }
      }
      score += best;
      begin = end;
    }
    // Entries that match no query word are left out.
    if (score > 0.0f) ranked.push_back({e, score});
  }
  sort_ranked_entries(ranked, index);

  // Views into the query's candidate words, which outlive this set.
  std::unordered_set<std::string_view> exact;
  for (const auto& candidates : query)
    for (const WordCandidate& c : candidates)
      if (c.weight >= exact_weight) exact.insert(c.word);
  if (exact.empty()) return ranked;

  for (RankedEntry& r : ranked) {
    const TitleWords& title = index.title_words[r.entry];
    // A title with idf_sum 0, such as an empty name, gets no bonus, which also avoids dividing by
    // zero.
    if (!(title.idf_sum > 0.0f)) continue;
    float matched = 0.0f;
    bool any = false;
    for (const std::string& word : title.words) {
      if (!exact.contains(word)) continue;
      any = true;
      auto it = index.idf.find(word);
      if (it != index.idf.end()) matched += it->second;
    }
    // The bonus is 4 × the share of the title's idf matched exactly, so at most 4. For title idfs
    // 1.0, 2.0 and 1.0, matching the 2.0 word adds 4 × 2 / 4 = 2.
    if (any) r.score = r.score + (4.0f * matched) / title.idf_sum;
  }
  // Bonuses can change the order, so the list is sorted again.
  if (ranked.size() > 1) sort_ranked_entries(ranked, index);
  return ranked;
}

}  // namespace torven::index
