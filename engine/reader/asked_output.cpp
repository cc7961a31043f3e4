/*
 * Picks which output of a procedure a question asks for, giving that output's symbol, or nothing
 * when the wording does not settle it. read_by_form is the path: form_words turns the asked phrase
 * into folded words, and one of them becomes the key. outputs_named_by narrows the outputs to
 * those the key names, and output_scores ranks them by how many asked words each output's meaning
 * and symbol hold. When no output's words hold the key, the outputs of the key's kind, then the
 * procedure's name and named_in_question, decide. With no key, each output is matched against the
 * words of the request span. A tie at the top score gives no answer, except among outputs of the
 * key's kind, where the later steps can still decide.
 */
#include "engine/reader/asked_output.hpp"

#include <algorithm>

#include "engine/base/text.hpp"
#include "engine/base/unicode.hpp"

namespace torven::reader {
namespace {

using base::split;

// The last word of the head of a text's quantity phrase, folded; empty when
// the phrase has no head.
std::string last_head_word(std::string_view text) {
  // The text is read as a question, so meanings and questions are folded by the same rules before
  // their words are compared.
  const std::vector<Token> tokens = index::normalize_question(text);
  const WordList head = quantity_phrase_words(tokens, 0, tokens.size()).head;
  return head.empty() ? std::string() : index::normalize_word(head.back());
}

// Stop forms and list nouns carry no weight in any match or count here.
bool droppable(std::string_view word) {
  return is_stop_form(word) || is_list_noun(word);
}

}  // namespace

// Consumes the head and leaves it empty. Each word is kept whole and, when hyphenated, also as
// each non-empty piece, all folded and without droppable words. So one hyphenated word can give
// several entries, and a droppable word with no hyphen gives none.
WordList form_words(WordList&& head) {
  WordList out;
  for (const std::string& word : head) {
    std::string whole = index::normalize_word(word);
    if (!droppable(whole)) out.push_back(std::move(whole));
    if (word.find('-') == std::string::npos) continue;
    for (std::string_view piece : split(word, '-')) {
      if (piece.empty()) continue;
      std::string n = index::normalize_word(piece);
      if (!droppable(n)) out.push_back(std::move(n));
    }
  }
  head.clear();
  return out;
}

std::vector<std::size_t> outputs_named_by(const std::vector<model::ProcedureOutput>& outputs,
                                          std::string_view key) {
  std::vector<std::size_t> named;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    // The key must be non-empty here, since a meaning with no head gives an empty last word that
    // would otherwise match an empty key.
    bool hit = last_head_word(outputs[i].meaning) == key && !key.empty();
    if (!hit) {
      // Failing the meaning, any underscore piece of the lowered symbol can name the output; for
      // example "speed_max" is named by a key equal to folded "speed" or "max".
      const std::string symbol = base::to_lower(outputs[i].symbol);
      for (std::string_view piece : split(symbol, '_')) {
        if (index::normalize_word(piece) == key) {
          hit = true;
          break;
        }
      }
    }
    if (hit) named.push_back(i);
  }
  return named;
}

std::vector<std::pair<std::size_t, std::string>> output_scores(
    const std::vector<std::size_t>& candidates, const std::vector<OutputWords>& outputs,
    std::string_view key, const WordList& asked) {
  std::vector<std::pair<std::size_t, std::string>> scores;
  const std::string key_text(key);
  for (std::size_t c : candidates) {
    const OutputWords& o = outputs[c];
    // Only outputs whose own words hold the key are scored, and the score counts every asked word
    // the output holds, the key included. With asked words {"final", "velocity"}, "final velocity"
    // scores 2 and "initial velocity" scores 1.
    if (o.words.empty() || !o.words.contains(key_text)) continue;
    std::size_t score = 0;
    for (const std::string& w : asked)
      if (o.words.contains(w)) ++score;
    scores.emplace_back(score, o.symbol);
  }
  return scores;
}

// "Find the equivalent resistance when they are connected in parallel":
// when the asked words name only the kind of the results, the result whose
// own words the question holds, and no other's; the primary one when the
// question holds the words of every result ("in series and in parallel").
std::optional<std::string> named_in_question(const model::Procedure& procedure,
                                             std::span<const Token> tokens, std::string_view key) {
  const std::vector<model::ProcedureOutput>& outputs = procedure.outputs;
  // A single output leaves nothing to choose between.
  if (outputs.size() < 2) return std::nullopt;
  const bool names_a_kind = std::any_of(outputs.begin(), outputs.end(), [&](const auto& o) {
    for (std::string_view piece : split(o.kind, '_'))
      if (index::normalize_word(piece) == key) return true;
    return false;
  });
  // Applies only when the key is a piece of some output's kind, that is, when the question asked
  // for the kind rather than a particular result.
  if (!names_a_kind) return std::nullopt;
  WordSet question;
  for (const Token& t : tokens)
    if (t.kind == TokenKind::word)
      index::insert_word(question, index::normalize_word(without_apostrophes(t.folded)));
  std::vector<const model::ProcedureOutput*> named;
  for (const model::ProcedureOutput& o : outputs) {
    // Only the words that set this result apart from the others count.
    bool holds = false;
    for (const std::string& w : index::text_words(o.meaning)) {
      // Skips one-character, droppable and unasked words. A word that also appears in another
      // output's meaning clears own, so shared words never decide.
      if (droppable(w) || base::count_chars(w) < 2 || !question.contains(w)) continue;
      bool own = true;
      for (const model::ProcedureOutput& other : outputs)
        if (&other != &o)
          for (const std::string& v : index::text_words(other.meaning))
            if (v == w) own = false;
      if (own) holds = true;
    }
    if (holds) named.push_back(&o);
  }
  // One named output gives its symbol and all outputs named give the primary; none, or some but
  // not all, gives nothing.
  if (named.size() == 1) return named[0]->symbol;
  if (named.size() == outputs.size()) return procedure.primary;
  return std::nullopt;
}

std::optional<std::string> read_by_form(const model::Procedure& procedure,
                                        std::span<const Token> tokens) {
  const WordList asked = form_words(asked_phrase(tokens));
  const std::vector<model::ProcedureOutput>& outputs = procedure.outputs;

  std::vector<OutputWords> output_words;
  output_words.reserve(outputs.size());
  for (const model::ProcedureOutput& o : outputs) {
    OutputWords w{collect_word_set(index::text_words(o.meaning)), o.symbol};
    const std::string symbol = base::to_lower(o.symbol);
    for (std::string_view piece : split(symbol, '_'))
      if (!piece.empty()) index::insert_word(w.words, index::normalize_word(piece));
    index::insert_word(w.words, index::normalize_word(symbol));
    output_words.push_back(std::move(w));
  }

  std::optional<std::string> key;
  // The key is the only asked word, even if one character long, or else the last asked word longer
  // than one character. If there is no such word, the key stays empty and the request-span path
  // below is taken.
  if (asked.size() == 1) {
    key = asked[0];
  } else {
    for (auto it = asked.rbegin(); it != asked.rend(); ++it) {
      if (base::count_chars(*it) > 1) {
        key = *it;
        break;
      }
    }
  }

  if (key) {
    std::vector<std::size_t> candidates = outputs_named_by(outputs, *key);
    // With no output named by the key, every output becomes a candidate, and output_scores still
    // keeps only those holding the key.
    if (candidates.empty())
      for (std::size_t i = 0; i < outputs.size(); ++i) candidates.push_back(i);
    const auto scores = output_scores(candidates, output_words, *key, asked);
    if (!scores.empty()) {
      std::size_t best = 0;
      for (const auto& s : scores) best = std::max(best, s.first);
      const std::string* winner = nullptr;
      for (const auto& s : scores) {
        if (s.first != best) continue;
        // A second output at the best score means the question does not single one out.
        if (winner != nullptr) return std::nullopt;
        winner = &s.second;
      }
      // winner is set here, since scores is non-empty and some entry carries the best score.
      return *winner;
    }
    // "Find the resistance of 2 ohm and 3 ohm resistors in parallel": the
    // asked word is the kind of several outputs; the one whose own words the
    // question holds ("parallel", not "series") is asked. (One output of the
    // kind is not named by it: "the maximum speed" is not a final velocity.)
    std::vector<std::size_t> of_kind;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
      WordSet kind;
      insert_split_words(kind, outputs[i].kind, '_');
      if (kind.contains(*key)) of_kind.push_back(i);
    }
    if (of_kind.size() > 1) {
      WordSet question;
      for (const Token& t : tokens)
        if (t.kind == TokenKind::word)
          index::insert_word(question, index::normalize_word(without_apostrophes(t.folded)));
      std::optional<std::size_t> best;
      std::size_t best_count = 0;
      bool tie = false;
      for (std::size_t i : of_kind) {
        const std::size_t count = common_word_count(output_words[i].words, question);
        // A strictly higher count takes the lead and clears any earlier tie; an equal count marks
        // a tie with the current best.
        if (!best || count > best_count) {
          best = i;
          best_count = count;
          tie = false;
        } else if (count == best_count) {
          tie = true;
        }
      }
      if (best && best_count > 0 && !tie) return outputs[*best].symbol;
      // None of them named: the question does not say which.
      if (best_count == 0) return std::nullopt;
      // Several named alike ("in series and in parallel"): read on below.
    }
    // Reached with at most one output of the key's kind, or with a tie among several. When the
    // procedure's name ends in the key, the key names the procedure itself, so its primary output
    // is answered if it is listed, or else its sole output.
    const std::string name_word = last_head_word(procedure.name);
    if (name_word.empty() || name_word != *key || outputs.empty())
      return named_in_question(procedure, tokens, *key);
    for (const model::ProcedureOutput& o : outputs)
      if (o.symbol == procedure.primary) return procedure.primary;
    if (outputs.size() == 1) return outputs[0].symbol;
    return std::nullopt;
  }

  // With no key, the non-droppable words of the request span are matched against each output's
  // meaning words and lowered symbol.
  const auto [start, end] = request_position(tokens);
  WordSet request;
  // The tokens' size also bounds the loop, in case the span's end lies past the last token.
  for (std::size_t i = start; i < end && i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::word) continue;
    std::string w = index::normalize_word(without_apostrophes(tokens[i].folded));
    if (!droppable(w)) index::insert_word(request, std::move(w));
  }
  if (outputs.empty()) return std::nullopt;
  std::vector<std::pair<std::size_t, std::size_t>> counted;  // (count, output)
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    WordSet t = collect_word_set(index::text_words(outputs[i].meaning));
    index::insert_word(t, index::normalize_word(base::to_lower(outputs[i].symbol)));
    counted.emplace_back(common_word_count(t, request), i);
  }
  // A lone output is answered only when at least one request word matches it.
  if (counted.size() == 1) {
    if (counted[0].first > 0) return outputs[0].symbol;
    return std::nullopt;
  }
  // The stable sort keeps output order among equal counts. The top output wins only with a nonzero
  // count strictly above the runner-up: counts 2 and 1 answer, while 2 and 2 give nothing.
  std::stable_sort(counted.begin(), counted.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  if (counted[0].first > 0 && counted[0].first > counted[1].first)
    return outputs[counted[0].second].symbol;
  return std::nullopt;
}

}  // namespace torven::reader
