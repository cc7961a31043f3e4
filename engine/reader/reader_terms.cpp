/*
 * Builds the reader's rule tables from a JSON terms object and matches rule phrases against a
 * question's words. Each known key is read into its list of rule structs; a missing or mistyped
 * key leaves that list empty, and a missing field becomes empty text or a default. Once every list
 * is filled, four first-word indexes store positions into them, so a caller can fetch candidate
 * rules by a word of the question and then confirm each one with phrase_matches.
 */
#include "engine/reader/reader_terms.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace torven::reader {
namespace {

// Empty text for a missing or non-string value, so a rule with an absent field still loads.
std::string text_or_empty(const base::Json* value) {
  return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

// Keeps only the string items, in order; a missing key or a non-array gives an empty list.
std::vector<RulePhrase> phrase_list(const base::Json& terms, std::string_view key) {
  std::vector<RulePhrase> out;
  const base::Json* list = terms.find(key);
  if (list == nullptr || !list->is_array()) return out;
  for (const base::Json& item : list->as_array())
    if (item.is_string()) out.emplace_back(item.as_string());
  return out;
}

}  // namespace

// Each list keeps the order of its JSON array, and the indexes built at the end refer to rules by
// position in those lists.
ReaderTerms read_reader_terms(const base::Json& terms) {
  ReaderTerms t;
  t.unsupported = phrase_list(terms, "unsupported");
  t.sign = phrase_list(terms, "sign");
  t.refine = phrase_list(terms, "refine");
  if (const base::Json* list = terms.find("context"); list && list->is_array()) {
    for (const base::Json& item : list->as_array()) {
      // A rule without "phrase" or "tag" is still kept, with empty text in that field; only string
      // entries of "unless" are taken.
      ContextRule rule{RulePhrase(text_or_empty(item.find("phrase"))), text_or_empty(item.find("tag")), {}};
      if (const base::Json* unless = item.find("unless"); unless != nullptr && unless->is_array())
        for (const base::Json& phrase : unless->as_array())
          if (phrase.is_string()) rule.unless.emplace_back(phrase.as_string());
      t.context.push_back(std::move(rule));
    }
  }
  if (const base::Json* map = terms.find("kind_tags"); map && map->is_object()) {
    // A tag that is not a string is stored as empty text, and its kind is still listed.
    for (const auto& [kind, tag] : map->as_object())
      t.kind_tags.emplace_back(kind, text_or_empty(&tag));
  }
  if (const base::Json* list = terms.find("role_default_tags"); list && list->is_array()) {
    for (const base::Json& item : list->as_array())
      t.role_default_tags.push_back(text_or_empty(&item));
  }
  if (const base::Json* list = terms.find("implied"); list && list->is_array()) {
    for (const base::Json& item : list->as_array()) {
      ImpliedValue v;
      v.kind = text_or_empty(item.find("kind"));
      v.phrase = RulePhrase(text_or_empty(item.find("phrase")));
      const base::Json* role = item.find("role");
      // A missing or non-string role reads as "plain".
      v.role = role != nullptr && role->is_string() ? role->as_string() : std::string("plain");
      v.unit = text_or_empty(item.find("unit"));
      // The value stays NaN when "value" is absent, is not a number or does not convert.
      v.value = std::numeric_limits<double>::quiet_NaN();
      if (const base::Json* value = item.find("value"); value && value->is_number())
        v.value = value->to_double().value_or(v.value);
      if (const base::Json* only = item.find("only"); only && only->is_array())
        for (const base::Json& key : only->as_array()) v.only.push_back(text_or_empty(&key));
      const base::Json* travels = item.find("travels");
      // True only for a JSON boolean true; any other value or a missing field reads as false.
      v.travels = travels != nullptr && travels->is_bool() && travels->as_bool();
      t.implied.push_back(std::move(v));
    }
  }
  if (const base::Json* list = terms.find("negative"); list && list->is_array()) {
    for (const base::Json& item : list->as_array()) {
      NegativeRule r;
      r.kind = text_or_empty(item.find("kind"));
      r.phrase = RulePhrase(text_or_empty(item.find("phrase")));
      const base::Json* role = item.find("role");
      r.role = role != nullptr && role->is_string() ? role->as_string() : std::string("plain");
      const base::Json* one_body = item.find("one_body");
      r.one_body = one_body != nullptr && one_body->is_bool() && one_body->as_bool();
      const base::Json* sized = item.find("sized");
      r.sized = sized != nullptr && sized->is_bool() && sized->as_bool();
      t.negative.push_back(std::move(r));
    }
  }
  if (const base::Json* list = terms.find("incidental"); list && list->is_array()) {
    for (const base::Json& item : list->as_array()) {
      const base::Json* next_only = item.find("next_only");
      // The entry is taken even with missing fields; next_only is false unless it is a boolean
      // true.
      t.incidental.push_back({text_or_empty(item.find("kind")), text_or_empty(item.find("tag")),
                              text_or_empty(item.find("word")),
                              next_only != nullptr && next_only->is_bool() && next_only->as_bool()});
    }
  }
  if (const base::Json* list = terms.find("unaffected"); list && list->is_array()) {
    for (const base::Json& item : list->as_array()) {
      UnaffectedValue u;
      u.kind = text_or_empty(item.find("kind"));
      if (const base::Json* only = item.find("only"); only != nullptr && only->is_array())
        for (const base::Json& key : only->as_array())
          if (key.is_string()) u.only.push_back(key.as_string());
      if (const base::Json* most = item.find("at_most"); most != nullptr)
        if (const auto v = most->to_double(); v && std::isfinite(*v)) u.at_most = *v;
      u.phrase = text_or_empty(item.find("phrase"));
      if (const base::Json* unless = item.find("unless"); unless != nullptr && unless->is_array())
        for (const base::Json& phrase : unless->as_array())
          if (phrase.is_string()) u.unless.push_back(phrase.as_string());
      // No formula listed: it would pass the value over for none.
      if (!u.kind.empty() && !u.only.empty()) t.unaffected.push_back(std::move(u));
    }
  }
  // Built last because the indexes hold positions into the finished lists; incidental and
  // unaffected rules get no index.
  for (std::size_t i = 0; i < t.unsupported.size(); ++i) t.unsupported_index.add(i, t.unsupported[i]);
  for (std::size_t i = 0; i < t.context.size(); ++i) t.context_index.add(i, t.context[i].phrase);
  for (std::size_t i = 0; i < t.implied.size(); ++i) t.implied_index.add(i, t.implied[i].phrase);
  for (std::size_t i = 0; i < t.negative.size(); ++i) t.negative_index.add(i, t.negative[i].phrase);
  return t;
}

// Keyed by the first word of the phrase, or of its first part when it has parts; a phrase with no
// first word is never indexed, so candidates can never return it.
void FirstWordIndex::add(std::size_t at, const RulePhrase& phrase) {
  const WordList& first = phrase.parts.empty() ? phrase.words : phrase.parts.front();
  if (!first.empty()) by_word_[first.front()].push_back(at);
}

// Each rule whose key word occurs among the words, sorted and deduplicated, so a word that appears
// twice yields the rule once. A candidate is not yet a match.
std::vector<std::size_t> FirstWordIndex::candidates(const WordList& words) const {
  std::vector<std::size_t> out;
  for (const std::string& w : words)
    if (const auto it = by_word_.find(w); it != by_word_.end())
      out.insert(out.end(), it->second.begin(), it->second.end());
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// With parts "rod" and "about its centre", "a rod of 2 kg turns about its centre" matches, because
// each part is searched only after the end of the one before it. An empty part fails the whole
// phrase.
bool phrase_matches(const WordList& words, const RulePhrase& phrase) {
  if (phrase.parts.empty()) return contains_phrase(words, phrase.words);
  // "rod ... about its centre": each part in turn, after the one before it.
  auto from = words.begin();
  for (const WordList& part : phrase.parts) {
    if (part.empty()) return false;
    from = std::search(from, words.end(), part.begin(), part.end());
    if (from == words.end()) return false;
    // Moving past the matched part keeps the next part from overlapping it.
    from += static_cast<std::ptrdiff_t>(part.size());
  }
  return true;
}

bool phrase_matches(const WordList& words, std::string_view phrase) {
  return phrase_matches(words, remembered_phrase(phrase));
}

// Reads only phrase.words, never parts. A single word of six or more letters also matches any word
// it begins, so "magnet" matches "magnetic"; a shorter word must match whole, so "mass" does not
// match "massive".
bool phrase_matches_prefix(const WordList& words, const RulePhrase& phrase) {
  const WordList& p = phrase.words;
  if (contains_phrase(words, p)) return true;
  if (p.size() != 1 || p[0].size() < 6) return false;
  for (const std::string& w : words)
    if (w.starts_with(p[0])) return true;
  return false;
}

bool phrase_matches_prefix(const WordList& words, std::string_view phrase) {
  return phrase_matches_prefix(words, remembered_phrase(phrase));
}

}  // namespace torven::reader
