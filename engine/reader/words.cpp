#include "engine/reader/words.hpp"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/base/text.hpp"
#include "engine/base/unicode.hpp"
#include "engine/index/documented.hpp"

namespace torven::reader {
namespace {

bool is_word(const Token& t) {
  return t.kind == TokenKind::word;
}

// A mark that ends a clause (".", "?", "!", ";", ",") or only a sentence.
bool occurs_in(std::string_view text, std::string_view marks) {
  return !text.empty() && marks.find(text) != std::string_view::npos;
}

bool ends_sentence(const Token& t) {
  return t.kind == TokenKind::mark && occurs_in(t.text, ".?!;");
}

// Whether the walk of clause_words stops at this token.
bool ends_clause(const Token& t) {
  if (t.kind == TokenKind::word) return t.folded == "and";
  if (t.kind != TokenKind::mark) return true;  // a number or a list
  return occurs_in(t.text, ".?!;,");
}

// Appends the folded, non-stop-word pieces of one clause word token.
void add_clause_token(std::vector<WeightedWord>& out, const Token& t, float weight) {
  for (std::string_view piece : base::split(t.folded, '-')) {
    std::string word = index::normalize_word(without_apostrophes(piece));
    if (word.empty() || is_stop_form(word)) continue;
    out.push_back({std::move(word), weight});
  }
}

std::vector<const model::ProcedureInput*> inputs_of_types(
    const std::vector<model::ProcedureInput>& inputs, const ValueMap& given,
    std::initializer_list<std::string_view> types) {
  std::vector<const model::ProcedureInput*> out;
  for (const model::ProcedureInput& in : inputs) {
    if (std::find(types.begin(), types.end(), in.type) == types.end()) continue;
    if (given.contains(in.symbol)) continue;
    out.push_back(&in);
  }
  return out;
}

// Whether a number stands between the "(" at `open` and its ")".
bool bracket_holds_number(std::span<const Token> tokens, std::size_t open) {
  for (std::size_t k = open + 1; k < tokens.size(); ++k) {
    if (tokens[k].kind == TokenKind::number) return true;
    if (tokens[k].kind == TokenKind::mark && (tokens[k].text == ")" || ends_sentence(tokens[k])))
      return false;
  }
  return false;
}

}  // namespace

bool is_stop_form(std::string_view word) {
  if (index::is_stop_word(word)) return true;
  static const std::unordered_set<std::string> folded = [] {
    std::unordered_set<std::string> set;
    for (std::string_view w : index::StopWords) {
      std::string n = index::normalize_word(w);
      if (!index::is_stop_word(n)) set.insert(std::move(n));
    }
    return set;
  }();
  return folded.contains(std::string(word));
}

bool is_list_noun(std::string_view word) {
  return in_table(ListNouns, word);
}

std::string without_apostrophes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\'') out.push_back(c);
  return out;
}

// Prepositions before a relative "which": "in which", "at which".
constexpr std::array<std::string_view, 12> RelativeLinks = {
    "in", "at", "by", "of", "to", "for", "with", "from", "on", "through", "under", "into",
};

bool asks_only_size(std::span<const Token> tokens, std::size_t request) {
  constexpr std::array<std::string_view, 4> verbs = {"give", "state", "express", "find"};
  constexpr std::array<std::string_view, 5> fillers = {"the", "its", "their", "only", "just"};
  if (request >= tokens.size() || !in_table(verbs, tokens[request].folded)) return false;
  bool size = false;
  for (std::size_t i = request + 1; i < tokens.size() && !ends_sentence(tokens[i]); ++i) {
    if (!is_word(tokens[i])) return false;
    if (tokens[i].folded == "magnitude" || tokens[i].folded == "size") {
      size = true;
    } else if (!in_table(fillers, tokens[i].folded)) {
      return false;
    }
  }
  return size;
}

bool brackets_ask_size(std::span<const Token> tokens) {
  constexpr std::array<std::string_view, 9> fillers = {"the", "its", "their", "only", "just",
                                                       "give", "state", "value", "please"};
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::mark || tokens[i].text != "(") continue;
    bool size = false;
    std::size_t k = i + 1;
    for (; k < tokens.size() && is_word(tokens[k]); ++k) {
      // "(absolute value)", "(modulus)": the size under other names.
      if (tokens[k].folded == "magnitude" || tokens[k].folded == "size" ||
          tokens[k].folded == "absolute" || tokens[k].folded == "modulus")
        size = true;
      else if (!in_table(fillers, tokens[k].folded))
        break;
    }
    if (size && k < tokens.size() && tokens[k].kind == TokenKind::mark && tokens[k].text == ")")
      return true;
  }
  return false;
}

namespace {

// Whether the sentence holding tokens[i] opens with "Use" or "Using" ("Please
// use these values to ...").
bool opened_by_use(std::span<const Token> tokens, std::size_t i) {
  std::size_t s = i;
  while (s > 0 && !ends_sentence(tokens[s - 1])) --s;
  while (s < i && (!is_word(tokens[s]) || tokens[s].folded == "please" || tokens[s].folded == "now" ||
                   tokens[s].folded == "then"))
    ++s;
  return s < i && is_word(tokens[s]) && (tokens[s].folded == "use" || tokens[s].folded == "using");
}

}  // namespace

std::pair<std::size_t, std::size_t> request_position(std::span<const Token> tokens) {
  if (tokens.empty()) return {0, 0};
  // A verb after its subject does not open a request: "What impulse does it
  // give?" asks for the impulse.
  constexpr std::array<std::string_view, 7> subjects = {"it", "they", "you", "we", "i", "he", "she"};
  // Nor does a verb after a modal: "What spring constant will give a period
  // of 0.8 s?" asks for the spring constant.
  constexpr std::array<std::string_view, 7> modals = {"will",  "would", "can",  "could",
                                                      "should", "must",  "might"};
  std::size_t start = 0;
  bool found = false;
  // "What resonant frequency should the signal generator find?", "Which
  // speed do the students obtain?": a request verb that closes the sentence
  // a question word opened is that question's verb, not a new request.
  const auto closes_question = [&](std::size_t i) {
    if (!found || (i + 1 < tokens.size() && !ends_sentence(tokens[i + 1]))) return false;
    const std::string& opener = tokens[start].folded;
    if (opener != "what" && opener != "which" && opener != "how") return false;
    for (std::size_t k = start + 1; k < i; ++k)
      if (ends_sentence(tokens[k])) return false;
    return i > start + 1 && is_word(tokens[i - 1]);
  };
  // "How much heat does the water give out?": a verb after an auxiliary
  // and the subject it asks about is that question's verb.
  // (The subject may hold its value: "What torque does a 50 N force give?")
  const auto after_subject = [&](std::size_t i) {
    if (!found) return false;
    for (std::size_t k = i, seen = 0; k-- > start && seen < 6; ++seen) {
      if (tokens[k].kind == TokenKind::number) continue;
      if (!is_word(tokens[k])) return false;
      const std::string& w = tokens[k].folded;
      if (w == "does" || w == "do" || w == "did" || in_table(modals, w)) return k + 1 < i;
    }
    return false;
  };
  const auto same_sentence = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k)
      if (ends_sentence(tokens[k])) return false;
    return true;
  };
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (is_word(tokens[i]) && in_table(RequestWords, tokens[i].folded) && !closes_question(i) &&
        !after_subject(i) &&
        // "What force acts on it? Give the magnitude.": a request that only
        // asks for the size of what an earlier one asked is no new request.
        !(found && asks_only_size(tokens, i)) &&
        !(i > 0 && is_word(tokens[i - 1]) && in_table(subjects, tokens[i - 1].folded)) &&
        !(i > 0 && is_word(tokens[i - 1]) && tokens[i].folded != "how" &&
          tokens[i].folded != "what" && tokens[i].folded != "which" &&
          in_table(modals, tokens[i - 1].folded)) &&
        // "What frequency does this give?": "this" or "that" as the subject
        // after an auxiliary.
        !(i > 1 && is_word(tokens[i - 1]) && is_word(tokens[i - 2]) &&
          (tokens[i - 1].folded == "this" || tokens[i - 1].folded == "that") &&
          (tokens[i - 2].folded == "does" || tokens[i - 2].folded == "do" ||
           tokens[i - 2].folded == "did" || in_table(modals, tokens[i - 2].folded))) &&
        // "... removed to give a charge of 1 uC": an infinitive is no request,
        // but for one a sentence opened with "Use": "Use these results to
        // find its resistance."
        !(i > 0 && is_word(tokens[i - 1]) && tokens[i - 1].folded == "to" && !opened_by_use(tokens, i)) &&
        // "a medium in which light travels": a relative "which" is no request;
        // a sentence that opens with "At which angle ...?" asks
        !(tokens[i].folded == "which" && i > 1 && is_word(tokens[i - 1]) &&
          in_table(RelativeLinks, tokens[i - 1].folded) && !ends_sentence(tokens[i - 2])) &&
        // "the kinetic energy of a ball which has a mass of 2 kg": "which"
        // straight after the noun it tells of is no request either.
        !(tokens[i].folded == "which" && i > 0 && is_word(tokens[i - 1]) &&
          !in_table(RelativeLinks, tokens[i - 1].folded) && !in_table(RequestWords, tokens[i - 1].folded)) &&
        // Nor after a comma within the sentence a request opened: "Calculate
        // g at the surface of Mars, which has a mass of ...".
        !(tokens[i].folded == "which" && found && i > 0 && tokens[i - 1].kind == TokenKind::mark &&
          tokens[i - 1].text == "," && same_sentence(start, i))) {
      start = i;
      found = true;
    }
  std::size_t end = tokens.size();
  for (std::size_t i = start + 1; i < tokens.size(); ++i) {
    if (ends_sentence(tokens[i])) {
      end = i;
      break;
    }
  }
  return {start, end};
}

QuantityPhrase quantity_phrase_words(std::span<const Token> tokens, std::size_t from,
                                     std::size_t to) {
  std::size_t stop = 0;
  return quantity_phrase_words(tokens, from, to, stop);
}

QuantityPhrase quantity_phrase_words(std::span<const Token> tokens, std::size_t from,
                                     std::size_t to, std::size_t& head_end) {
  QuantityPhrase phrase;
  const std::size_t stop_limit = std::min(tokens.size(), to);
  std::size_t i = from;
  std::size_t stop = stop_limit;
  bool started = false;
  for (; i < stop_limit; ++i) {
    const Token& t = tokens[i];
    // "its maximum (Carnot) efficiency": a bracket of one to three words
    // inside a quantity's name is an aside; the name reads without it. Not
    // a word that says which value is meant ("the (initial) speed", "the
    // (net) force"): without it the name would ask another.
    constexpr std::array<std::string_view, 15> deciding = {
        "initial", "final", "original", "new",   "starting",      "peak", "rms",   "average",
        "mean",    "net",   "resultant", "total", "instantaneous", "not",  "change"};
    if (t.kind == TokenKind::mark && t.text == "(") {
      std::size_t close = i + 1;
      while (close < stop_limit && close <= i + 4 && is_word(tokens[close]) &&
             !in_table(PhraseEnd, tokens[close].folded) && !in_table(deciding, tokens[close].folded))
        ++close;
      if (close > i + 1 && close < stop_limit && tokens[close].kind == TokenKind::mark &&
          tokens[close].text == ")" && close + 1 < stop_limit && is_word(tokens[close + 1]) &&
          !in_table(PhraseEnd, tokens[close + 1].folded)) {
        i = close;
        continue;
      }
    }
    if (!started) {
      if (!is_word(t)) {
        if (t.kind == TokenKind::number || t.text == "'" || t.text == "%") continue;
        stop = i;
        break;
      }
      std::string word = without_apostrophes(t.folded);
      if (in_table(HeadFillers, word)) continue;
      phrase.head.push_back(std::move(word));
      started = true;
    } else {
      if (!is_word(t)) {
        stop = i;
        break;
      }
      std::string word = without_apostrophes(t.folded);
      // "the mass per unit length": a quantity named as an amount per unit
      // goes on through its unit.
      const bool per_unit = word == "per" && i + 2 < stop_limit && is_word(tokens[i + 1]) &&
                            tokens[i + 1].folded == "unit" && is_word(tokens[i + 2]);
      if (in_table(PhraseEnd, word) && !per_unit) {
        stop = i;
        break;
      }
      phrase.head.push_back(std::move(word));
    }
    if (phrase.head.size() == 8) {
      stop = i + 1;
      break;
    }
  }
  head_end = stop;
  if (stop >= stop_limit || !in_table(ComplementLinks, tokens[stop].folded)) return phrase;
  for (std::size_t j = stop + 1; j < stop_limit && phrase.complement.size() < 6; ++j) {
    const Token& t = tokens[j];
    if (!is_word(t)) break;
    std::string word = without_apostrophes(t.folded);
    if (in_table(ComplementFillers, word)) continue;
    if (in_table(PhraseEnd, word)) break;
    phrase.complement.push_back(std::move(word));
  }
  return phrase;
}

std::size_t last_sentence_start(std::span<const Token> tokens) {
  // The last sentence that ends with "?" is the question ("Escape velocity
  // from the surface of Mars? M = 6.42e23 kg, R = 3.39e6 m."); without one,
  // the last sentence.
  std::size_t last = 0, asked = 0;
  bool has_asked = false;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!ends_sentence(tokens[i])) continue;
    if (tokens[i].text == "?") {
      asked = begin;
      has_asked = true;
    }
    begin = i + 1;
    if (i + 1 < tokens.size()) last = i + 1;
  }
  std::size_t at = has_asked ? asked : last;
  // "tutor q: rms speed of N2 at 300 K?", "Homework: power of a 12 V lamp
  // drawing 2 A?": a short label before a colon heads the sentence; the
  // question starts after it. A value after the colon stays ("q: 2 uC" is a
  // charge's value), and so does a request ("Find: the total time").
  for (std::size_t i = at; i < tokens.size() && i < at + 4; ++i) {
    if (tokens[i].kind == TokenKind::mark && tokens[i].text == ":") {
      if (i > at && i + 1 < tokens.size() && is_word(tokens[i + 1]) &&
          !in_table(RequestWords, tokens[at].folded))
        at = i + 1;
      break;
    }
    if (!is_word(tokens[i])) break;
  }
  return at;
}

WordList asked_phrase(std::span<const Token> tokens) {
  const auto [start, end] = request_position(tokens);
  if (start < tokens.size() && is_word(tokens[start]) &&
      in_table(RequestWords, tokens[start].folded))
    return quantity_phrase_words(tokens, start + 1, end).head;
  // Without a request word the question is its last sentence: "R1 = 6 ohm,
  // R2 = 3 ohm. Series and parallel equivalents?" does not ask for R1.
  if (const std::size_t last = last_sentence_start(tokens); last > 0) {
    if (!is_word(tokens[last]) || in_table(NoPhraseStart, tokens[last].folded)) return {};
    return quantity_phrase_words(tokens, last, tokens.size()).head;
  }
  if (tokens.empty() || !is_word(tokens[0]) || in_table(NoPhraseStart, tokens[0].folded)) return {};
  return quantity_phrase_words(tokens, 0, end).head;
}

bool refers_back(std::span<const Token> tokens, std::size_t i) {
  if (i == 0 || i >= tokens.size() || tokens[i].kind != TokenKind::number) return false;
  const Token& before = tokens[i - 1];
  if (!is_word(before)) return false;
  const bool pointing = before.folded == "those" || before.folded == "these" ||
                        before.folded == "this" || before.folded == "that" ||
                        (before.folded == "same" && i >= 2 && tokens[i - 2].folded == "the");
  if (!pointing) return false;
  const auto unit = index::read_unit_after_number(tokens, i);
  if (!unit) return false;
  for (std::size_t k = 0; k + 1 < i; ++k) {
    if (tokens[k].kind != TokenKind::number || tokens[k].text != tokens[i].text) continue;
    if (k > 0 && tokens[k - 1].text == "^") continue;
    const auto earlier = index::read_unit_after_number(tokens, k);
    if (earlier && earlier->text == unit->text) return true;
  }
  return false;
}

std::optional<std::size_t> next_value_name(std::span<const Token> tokens, std::size_t value_index,
                                           std::size_t extra) {
  // A name: a word that is no stop word nor a unit (a unit token is folded
  // empty); a ":" or "=" may stand between it and its value.
  // ("do 20 cm di 60 cm": an object distance's symbol is also a stop word.)
  const auto is_name = [&](std::size_t k) {
    if (k >= tokens.size() || !is_word(tokens[k]) || tokens[k].folded.empty()) return false;
    if (tokens[k].folded == "do") return true;
    if (index::is_stop_word(tokens[k].folded)) return false;
    const std::string w = index::normalize_word(without_apostrophes(tokens[k].folded));
    return !w.empty() && !is_stop_form(w);
  };
  const auto is_tie = [&](std::size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::mark &&
           (tokens[k].text == ":" || tokens[k].text == "=");
  };
  const auto is_number = [&](std::size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::number;
  };
  const auto value_end = [&](std::size_t k) {
    const auto unit = index::read_unit_after_number(tokens, k);
    return k + 1 + (unit ? unit->token_count : 0);
  };
  // The names after a value's end up to the next value: [from, to), and the
  // next value; none when something else follows.
  struct Run {
    std::size_t from = 0, to = 0, next = 0;
  };
  const auto run_after = [&](std::size_t end) -> std::optional<Run> {
    std::size_t k = end;
    while (k - end < 3 && is_name(k)) ++k;
    if (k == end) return std::nullopt;
    const std::size_t to = k;
    if (is_tie(k)) ++k;
    if (!is_number(k)) return std::nullopt;
    return Run{end, to, k};
  };
  if (value_index >= tokens.size() || !is_number(value_index)) return std::nullopt;
  const std::optional<Run> own = run_after(value_index + extra + 1);
  if (!own) return std::nullopt;
  // The whole run of values and names: "Vp 230 V Vs 12 V Np 1150". Its names
  // are written before their values when its first value has a name before
  // it and its last none after it ("find Ns"), or when, named at both ends,
  // every name between is a symbol ("p1 100 kPa V1 3 L V2 1.2 L constant
  // temperature"); "transformer 230 V primary 12 V secondary 1150 primary
  // turns" names each value after it.
  std::vector<Run> runs;
  std::size_t first = value_index;
  for (std::size_t guard = 0; guard < 16; ++guard) {
    bool found = false;
    for (std::size_t p = first; p-- > 0 && first - p <= 8;) {
      if (!is_number(p)) continue;
      if (const std::optional<Run> r = run_after(value_end(p)); r && r->next == first) {
        runs.insert(runs.begin(), *r);
        first = p;
        found = true;
      }
      break;
    }
    if (!found) break;
  }
  std::size_t last = value_index;
  runs.push_back(*own);
  last = own->next;
  for (std::size_t guard = 0; guard < 16; ++guard) {
    const std::optional<Run> r = run_after(value_end(last));
    if (!r) break;
    runs.push_back(*r);
    last = r->next;
  }
  std::size_t before = first;
  if (before > 0 && is_tie(before - 1)) --before;
  const bool named_first = before > 0 && is_name(before - 1);
  if (!named_first) return std::nullopt;
  std::size_t trail = value_end(last);
  // (a bare count keeps the plural noun it counts: "100 turns")
  if (trail == last + 1 && is_name(trail) && tokens[trail].folded.ends_with('s')) ++trail;
  const bool named_last = is_name(trail);
  const auto symbol_like = [&](const Run& r) {
    std::size_t from = r.from;
    if (tokens[r.from - 1].kind == TokenKind::number && r.to - r.from >= 2) ++from;
    if (r.to - from != 1) return false;
    const std::string& t = tokens[from].text;
    return t.size() <= 3 || std::any_of(t.begin(), t.end(), [](char c) {
             return std::isdigit(static_cast<unsigned char>(c)) || c == '_';
           });
  };
  if (named_last && !std::all_of(runs.begin(), runs.end(), symbol_like)) return std::nullopt;
  const std::size_t start = own->from;
  return extra == 0 && own->to - own->from >= 2 ? start + 1 : start;
}

std::vector<WeightedWord> clause_words(std::span<const Token> tokens, std::size_t value_index,
                                       std::size_t extra) {
  std::vector<WeightedWord> out;
  std::size_t taken = 0;
  for (std::size_t i = std::min(value_index, tokens.size()); i-- > 0;) {
    const Token& t = tokens[i];
    if (ends_clause(t)) break;
    if (!is_word(t)) continue;
    if (taken == 6) break;
    add_clause_token(out, t, taken < 2 ? 1.0f : 0.8f);
    ++taken;
  }
  taken = 0;
  if (value_index > tokens.size() || extra >= tokens.size() - value_index) return out;
  const std::size_t stop = next_value_name(tokens, value_index, extra).value_or(tokens.size());
  for (std::size_t i = value_index + extra + 1; i < stop; ++i) {
    const Token& t = tokens[i];
    if (ends_clause(t)) break;
    // "1e-5 W/m^2 (reference 1e-12 W/m^2)": a bracket that states a value
    // of its own names that value, not the one before it.
    if (t.kind == TokenKind::mark && t.text == "(" && bracket_holds_number(tokens, i)) break;
    if (!is_word(t)) continue;
    if (taken == 3) break;
    add_clause_token(out, t, taken == 0 ? 1.5f : 0.5f);
    ++taken;
  }
  return out;
}

RulePhrase::RulePhrase(std::string phrase) : text(std::move(phrase)) {
  // "f_c", "to slip ... mu_k": a sheet's symbol with its subscript is one
  // word of the question, as it is written there.
  const auto rule_words = [](std::string_view part) {
    if (part.find('_') != std::string_view::npos && part.find(' ') == std::string_view::npos)
      return WordList{base::to_lower(part)};
    return phrase_words(part);
  };
  words = rule_words(text);
  constexpr std::string_view gap = " ... ";
  std::string_view rest = text;
  if (rest.find(gap) == std::string_view::npos) return;
  for (std::size_t at = rest.find(gap); at != std::string_view::npos; at = rest.find(gap)) {
    parts.push_back(rule_words(rest.substr(0, at)));
    rest.remove_prefix(at + gap.size());
  }
  parts.push_back(rule_words(rest));
}

const RulePhrase& remembered_phrase(std::string_view phrase) {
  // Every question is held against the same phrases: each thread keeps
  // those it has made.
  constexpr std::size_t max_remembered = 32768;
  // Looked up by the phrase itself, without a copy of it.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  thread_local std::unordered_map<std::string, RulePhrase, Hash, std::equal_to<>> seen;
  if (auto it = seen.find(phrase); it != seen.end()) return it->second;
  if (seen.size() >= max_remembered) seen.clear();
  return seen.emplace(std::string(phrase), RulePhrase(std::string(phrase))).first->second;
}

const WordList& remembered_phrase_words(std::string_view phrase) {
  return remembered_phrase(phrase).words;
}

WordList phrase_words(std::string_view phrase) {
  std::string text = base::to_lower(phrase);
  std::replace(text.begin(), text.end(), '-', ' ');
  std::replace(text.begin(), text.end(), '_', ' ');
  return question_words(index::normalize_question(text));
}

WordList question_words(std::span<const Token> tokens) {
  WordList words;
  for (const Token& t : tokens) {
    if (!is_word(t)) continue;
    for (std::string_view piece : base::split(t.folded, '-')) {
      if (piece.empty()) continue;
      std::string word = without_apostrophes(piece);
      if (!word.empty()) words.push_back(std::move(word));
    }
  }
  return words;
}

bool contains_phrase(const WordList& words, const WordList& phrase) {
  if (phrase.empty() || phrase.size() > words.size()) return false;
  return std::search(words.begin(), words.end(), phrase.begin(), phrase.end()) != words.end();
}

std::vector<const model::ProcedureInput*> list_inputs(
    const std::vector<model::ProcedureInput>& inputs, const ValueMap& given) {
  return inputs_of_types(inputs, given, {"edges", "vector", "matrix"});
}

std::vector<const model::ProcedureInput*> number_inputs(
    const std::vector<model::ProcedureInput>& inputs, const ValueMap& given) {
  return inputs_of_types(inputs, given, {"number", "integer", ""});
}

std::vector<const model::ProcedureInput*> choice_inputs(
    const std::vector<model::ProcedureInput>& inputs, const ValueMap& given) {
  return inputs_of_types(inputs, given, {"choice"});
}

WordSet input_name_words(const model::ProcedureInput& input) {
  WordSet set = collect_word_set(index::text_words(input.meaning));
  const std::string symbol = base::to_lower(input.symbol);
  for (std::string_view piece : base::split(symbol, '_'))
    if (!piece.empty()) index::insert_word(set, index::normalize_word(piece));
  return set;
}

std::optional<WordList> capability_result_words(const std::vector<model::Procedure>& procedures,
                                                std::string_view key,
                                                const std::optional<std::string>& target) {
  const model::Procedure* p = model::find_relation(procedures, key);
  if (p == nullptr || p->outputs.empty() || !target) return std::nullopt;
  const model::ProcedureOutput* output = nullptr;
  for (const model::ProcedureOutput& o : p->outputs) {
    if (o.symbol == *target) {
      output = &o;
      break;
    }
  }
  if (output == nullptr) return std::nullopt;
  const std::vector<Token> tokens = index::normalize_question(output->meaning);
  WordList head = quantity_phrase_words(tokens, 0, tokens.size()).head;
  for (std::string& w : head) w = index::normalize_word(w);
  if (head.empty()) return std::nullopt;
  return head;
}

WordSet collect_word_set(WordList&& words) {
  WordSet set;
  index::extend_word_set(set, std::move(words));
  return set;
}

void insert_split_words(WordSet& set, std::string_view text, char separator) {
  for (std::string_view piece : base::split(text, separator))
    index::insert_word(set, index::normalize_word(piece));
}

WordList hyphen_parts(std::string_view word) {
  WordList parts;
  for (std::string_view piece : base::split(word, '-')) parts.push_back(index::normalize_word(piece));
  return parts;
}

void add_content_word(WordSet& set, std::string_view word) {
  std::string w = index::normalize_word(word);
  if (is_stop_form(w) || is_list_noun(w)) return;
  index::insert_word(set, std::move(w));
}

WordSet list_meaning_words(std::string_view text) {
  WordSet set;
  for (std::string& w : index::text_words(text)) {
    if (base::count_chars(w) <= 2 || w.find('-') != std::string::npos || is_list_noun(w)) continue;
    index::insert_word(set, std::move(w));
  }
  return set;
}

std::optional<std::string> list_noun_phrase(const WordList& words, const WordSet& exclusion) {
  for (const std::string& w : words) {
    if (base::count_chars(w) <= 2 || is_stop_form(w) || is_list_noun(w)) continue;
    if (!exclusion.empty() && exclusion.contains(w)) continue;
    return w;
  }
  return std::nullopt;
}

WordList word_outside(const WordSet& a, const WordSet& b) {
  WordList out;
  for (const std::string& w : a)
    if (w != "how" && !b.contains(w)) out.push_back(w);
  return out;
}

bool entry_has_word(const std::vector<index::IndexEntry>& entries, std::size_t entry,
                    std::string_view word) {
  if (entry >= entries.size()) return false;
  const std::string key(word);
  for (const index::IndexField& f : entries[entry].fields)
    if (f.words.contains(key)) return true;
  return false;
}

std::size_t common_word_count(const WordSet& a, const WordSet& b) {
  if (a.empty() || b.empty()) return 0;
  std::size_t n = 0;
  for (const std::string& w : a)
    if (b.contains(w)) ++n;
  return n;
}

}  // namespace torven::reader
