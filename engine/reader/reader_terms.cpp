#include "engine/reader/reader_terms.hpp"

#include <algorithm>
#include <limits>

namespace torven::reader {
namespace {

std::string text_or_empty(const base::Json* value) {
  return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

std::vector<std::string> phrase_list(const base::Json& terms, std::string_view key) {
  std::vector<std::string> out;
  const base::Json* list = terms.find(key);
  if (list == nullptr || !list->is_array()) return out;
  for (const base::Json& item : list->as_array())
    if (item.is_string()) out.push_back(item.as_string());
  return out;
}

}  // namespace

ReaderTerms read_reader_terms(const base::Json& terms) {
  ReaderTerms t;
  t.unsupported = phrase_list(terms, "unsupported");
  t.sign = phrase_list(terms, "sign");
  t.refine = phrase_list(terms, "refine");
  if (const base::Json* list = terms.find("context"); list && list->is_array()) {
    for (const base::Json& item : list->as_array())
      t.context.push_back({text_or_empty(item.find("phrase")), text_or_empty(item.find("tag"))});
  }
  if (const base::Json* map = terms.find("kind_tags"); map && map->is_object()) {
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
      v.phrase = text_or_empty(item.find("phrase"));
      const base::Json* role = item.find("role");
      v.role = role != nullptr && role->is_string() ? role->as_string() : std::string("plain");
      v.unit = text_or_empty(item.find("unit"));
      v.value = std::numeric_limits<double>::quiet_NaN();
      if (const base::Json* value = item.find("value"); value && value->is_number())
        v.value = value->to_double().value_or(v.value);
      if (const base::Json* only = item.find("only"); only && only->is_array())
        for (const base::Json& key : only->as_array()) v.only.push_back(text_or_empty(&key));
      const base::Json* travels = item.find("travels");
      v.travels = travels != nullptr && travels->is_bool() && travels->as_bool();
      t.implied.push_back(std::move(v));
    }
  }
  if (const base::Json* list = terms.find("negative"); list && list->is_array()) {
    for (const base::Json& item : list->as_array()) {
      NegativeRule r;
      r.kind = text_or_empty(item.find("kind"));
      r.phrase = text_or_empty(item.find("phrase"));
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
      t.incidental.push_back({text_or_empty(item.find("kind")), text_or_empty(item.find("tag")),
                              text_or_empty(item.find("word")),
                              next_only != nullptr && next_only->is_bool() && next_only->as_bool()});
    }
  }
  return t;
}

bool phrase_matches(const WordList& words, std::string_view phrase) {
  constexpr std::string_view gap = " ... ";
  // "f_c", "to slip ... mu_k": a sheet's symbol with its subscript is one
  // word of the question.
  const auto symbol = [](std::string_view part) {
    return part.find('_') != std::string_view::npos && part.find(' ') == std::string_view::npos;
  };
  if (symbol(phrase)) return std::find(words.begin(), words.end(), phrase) != words.end();
  if (phrase.find(gap) == std::string_view::npos)
    return contains_phrase(words, remembered_phrase_words(phrase));
  // "rod ... about its centre": each part in turn, after the one before it.
  auto from = words.begin();
  while (true) {
    const std::size_t at = phrase.find(gap);
    const std::string_view text = phrase.substr(0, at);
    const WordList one = symbol(text) ? WordList{std::string(text)} : WordList{};
    const WordList& part = symbol(text) ? one : remembered_phrase_words(text);
    if (part.empty()) return false;
    from = std::search(from, words.end(), part.begin(), part.end());
    if (from == words.end()) return false;
    from += static_cast<std::ptrdiff_t>(part.size());
    if (at == std::string_view::npos) return true;
    phrase.remove_prefix(at + gap.size());
  }
}

bool phrase_matches_prefix(const WordList& words, std::string_view phrase) {
  const WordList& p = remembered_phrase_words(phrase);
  if (contains_phrase(words, p)) return true;
  if (p.size() != 1 || p[0].size() < 6) return false;
  for (const std::string& w : words)
    if (w.starts_with(p[0])) return true;
  return false;
}

}  // namespace torven::reader
