/*
 * Compares one procedure's wording against a question's words and appends plain-text notes to a
 * shared vector when the question points to a different output, an absent word, or a sibling
 * procedure. Each check builds a word set from parts of the procedure (name, topic, keywords,
 * output and input meanings) or from its index entry, or compares it with siblings that have the
 * same input signature. The checks report only the first word that fails and then return, so each
 * one adds at most one note. They never clear notes already in the vector.
 */
#include "engine/reader/procedure_checks.hpp"

#include <algorithm>

#include "engine/base/text.hpp"
#include "engine/base/unicode.hpp"

namespace torven::reader {
namespace {

// The asked and complement checks skip these words instead of requiring them.
bool droppable(std::string_view word) {
  return is_stop_form(word) || is_list_noun(word);
}

using base::split;

// Merges the index's word split of the text into the set, so known words are normalized the same
// way index words are.
void add_text_words(WordSet& set, std::string_view text) {
  index::extend_word_set(set, index::text_words(text));
}

std::string mentions_note(std::string_view word) {
  return "the question asks about '" + std::string(word) +
         "', which this capability does not mention";
}

// Decodes UTF-8 first, so a multibyte letter counts as a letter. An all-digit word such as "42"
// passes is_acronym but fails here.
bool has_letter(std::string_view text) {
  for (char32_t c : base::decode_utf8(text))
    if ((c < 0x80 && ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))) ||
        (c >= 0x80 && base::is_alphabetic(c)))
      return true;
  return false;
}

}  // namespace

bool is_acronym(const Token& token) {
  if (token.kind != TokenKind::word) return false;
  const std::u32string chars = base::decode_utf8(token.text);
  // Counts decoded characters rather than bytes. A single letter such as "R" is never an acronym.
  if (chars.size() < 2) return false;
  for (char32_t c : chars) {
    // ASCII upper case is tested directly, and other code points use is_uppercase. Lower-case
    // letters and marks such as '-' reject the token.
    const bool upper = (c >= U'A' && c <= U'Z') || (c >= 0x80 && base::is_uppercase(c));
    if (!upper && !(c >= U'0' && c <= U'9')) return false;
  }
  return true;
}

void check_result_wording(const model::Procedure& procedure, std::string_view target,
                          const WordSet& question, std::vector<std::string>& notes) {
  const model::ProcedureOutput* output = nullptr;
  for (const model::ProcedureOutput& o : procedure.outputs) {
    if (o.symbol == target) {
      output = &o;
      break;
    }
  }
  // If no output carries the target symbol, there is nothing to compare, so no note is added.
  if (output == nullptr) return;
  const std::vector<Token> tokens = index::normalize_question(output->meaning);
  // Only head words before the last one are tested as qualifiers. With "parallel equivalent
  // resistance", the words "parallel" and "equivalent" are tested. A one-word head has no
  // qualifier.
  const WordList head = quantity_phrase_words(tokens, 0, tokens.size()).head;
  if (head.size() < 2) return;
  for (std::size_t i = 0; i + 1 < head.size(); ++i) {
    // The first qualifier for which list_noun_phrase yields a word produces the note, and later
    // qualifiers are not looked at.
    if (auto word = list_noun_phrase(hyphen_parts(head[i]), question)) {
      notes.push_back("the result is the '" + *word + "' one, which the question does not say");
      return;
    }
  }
}

void check_request_words(const index::QuestionIndex& index, std::size_t entry,
                         std::span<const Token> tokens, float threshold,
                         std::vector<std::string>& notes) {
  for (const Token& t : tokens) {
    // The first pass covers the whole question. A lettered acronym that the index knows somewhere
    // but this entry lacks is noted. An acronym unknown to the index is ignored.
    if (!is_acronym(t) || !has_letter(t.text)) continue;
    const std::string w = index::normalize_word(t.folded);
    if (index.idf.contains(w) && !entry_has_word(index.entries, entry, w)) {
      notes.push_back(mentions_note(w));
      return;
    }
  }
  // The second pass covers only the request span, and the bound also stops at the token count.
  const auto [start, end] = request_position(tokens);
  for (std::size_t i = start; i < end && i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.kind == TokenKind::mark) {
      // A mark containing '/', '+', '*' or '|' is read as an operation that the entry must
      // contain.
      if (t.text.find_first_of("/+*|") != std::string::npos) {
        notes.push_back(mentions_note(t.text));
        return;
      }
      continue;
    }
    if (t.kind != TokenKind::word) continue;
    const bool acronym = is_acronym(t);
    for (std::string_view piece : split(t.folded, '-')) {
      // A hyphenated word is tested piece by piece after apostrophes are removed. Stop forms and
      // one-character pieces are never required.
      const std::string n = index::normalize_word(without_apostrophes(piece));
      if (is_stop_form(n) || base::count_chars(n) < 2) continue;
      // A piece is required when its word is an acronym, an operation word, or rare enough that
      // its idf reaches the threshold.
      bool tested = acronym || in_table(OperationWords, n);
      if (!tested) {
        auto it = index.idf.find(n);
        tested = it != index.idf.end() && it->second >= threshold;
      }
      if (tested && !entry_has_word(index.entries, entry, n)) {
        notes.push_back(mentions_note(n));
        return;
      }
    }
  }
}

void check_sibling_procedures(const model::ModelPack& pack, const model::Procedure& procedure,
                              const index::QuestionIndex& index, const WordSet& question,
                              std::vector<std::string>& notes) {
  index::Signature required = index::symbol_signature(procedure.inputs, true);
  index::Signature all = index::symbol_signature(procedure.inputs, false);
  // The "all" signature also lists optional inputs plus a "*" marker. Keys from both signatures
  // are merged without duplicates, in the order found.
  all.emplace_back("*", "all");
  std::vector<std::string> keys;
  for (const index::Signature* s : {&required, &all}) {
    auto it = index.signatures.find(*s);
    if (it == index.signatures.end()) continue;
    for (const std::string& key : it->second)
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  // With fewer than two keys, no comparison is made.
  if (keys.size() < 2) return;
  const WordSet own = list_meaning_words(procedure.name);
  std::size_t examined = 0;
  for (const std::string& key : keys) {
    // At most 64 keys are examined. This procedure's own key and keys that resolve to no procedure
    // count toward the 64 too.
    if (examined++ == 64) return;
    if (key == procedure.key) continue;
    const model::Procedure* sibling = model::find_relation(pack.procedures, key);
    if (sibling == nullptr) continue;
    const WordSet theirs = list_meaning_words(sibling->name);
    WordList distinct;
    // Collects the words of this name that the sibling's name lacks. If there are none, the
    // sibling cannot be told apart by name and is skipped.
    for (const std::string& w : own)
      if (!theirs.contains(w)) distinct.push_back(w);
    if (distinct.empty()) continue;
    // Sorting makes the note name the alphabetically first distinguishing word.
    std::stable_sort(distinct.begin(), distinct.end());
    // If the question says any distinguishing word, this sibling is already ruled out.
    if (std::any_of(distinct.begin(), distinct.end(),
                    [&](const std::string& w) { return question.contains(w); }))
      continue;
    notes.push_back("the question does not say '" + distinct[0] +
                    "', which tells this capability from " + sibling->name);
    return;
  }
}

void check_asked_words(const model::Procedure& procedure, const std::optional<std::string>& target,
                       const WordList& head, std::vector<std::string>& notes) {
  WordSet known;
  // The known words come from the name, topic and keywords, plus the target output's meaning and
  // its symbol. For symbol "R_eq" the pieces "r" and "eq" and the whole "r_eq" are added, each
  // normalized.
  add_text_words(known, procedure.name);
  add_text_words(known, procedure.topic);
  for (const std::string& k : procedure.keywords) add_text_words(known, k);
  if (target) {
    for (const model::ProcedureOutput& o : procedure.outputs) {
      if (o.symbol != *target) continue;
      add_text_words(known, o.meaning);
      const std::string symbol = base::to_lower(o.symbol);
      for (std::string_view piece : split(symbol, '_'))
        if (!piece.empty()) index::insert_word(known, index::normalize_word(piece));
      index::insert_word(known, index::normalize_word(symbol));
      break;
    }
  }
  for (const std::string& h : head) {
    const std::string n = index::normalize_word(h);
    if (droppable(n)) continue;
    // A head word of at most two characters, such as "v", is taken as a symbol rather than a name,
    // and is reported even if the capability knows it.
    if (base::count_chars(n) <= 2) {
      notes.push_back("the asked quantity is written as the symbol '" + n + "'");
      return;
    }
    // A hyphenated head word passes if every piece of three or more characters that is not
    // droppable is known, or if the whole word is known.
    if (h.find('-') != std::string::npos) {
      bool missing = false;
      for (std::string_view piece : split(h, '-')) {
        const std::string p = index::normalize_word(piece);
        if (base::count_chars(p) >= 3 && !droppable(p) && !known.contains(p)) {
          missing = true;
          break;
        }
      }
      if (!missing || known.contains(n)) continue;
    } else if (known.contains(n)) {
      continue;
    }
    notes.push_back("the asked '" + n + "' is not a word of this capability");
    return;
  }
}

void check_complement_words(const model::Procedure& procedure, const WordList& complement,
                            std::vector<std::string>& notes) {
  // Unlike the asked-word check, this set covers every output's meaning and symbol, with symbols
  // kept unsplit, and every input meaning. It does not use the topic.
  WordSet known;
  add_text_words(known, procedure.name);
  for (const model::ProcedureOutput& o : procedure.outputs) {
    add_text_words(known, o.meaning);
    index::insert_word(known, index::normalize_word(base::to_lower(o.symbol)));
  }
  for (const model::ProcedureInput& in : procedure.inputs) add_text_words(known, in.meaning);
  for (const std::string& k : procedure.keywords) add_text_words(known, k);
  for (const std::string& word : complement) {
    for (const std::string& piece : hyphen_parts(word)) {
      if (droppable(piece)) continue;
      if (!known.contains(piece)) {
        notes.push_back("the question asks about a result of '" + piece +
                        "', which this capability does not name");
        return;
      }
    }
  }
}

}  // namespace torven::reader
