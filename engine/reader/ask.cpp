#include "engine/reader/ask.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/base/unicode.hpp"
#include "engine/compute/engine.hpp"
#include "engine/index/documented.hpp"
#include "engine/index/written_values.hpp"
#include "engine/reader/asked_output.hpp"
#include "engine/reader/asked_unit.hpp"
#include "engine/reader/bodies.hpp"
#include "engine/reader/formula_reader.hpp"
#include "engine/reader/changed_state.hpp"
#include "engine/reader/compass_bearing.hpp"
#include "engine/reader/friction_at_rest.hpp"
#include "engine/reader/named_values.hpp"
#include "engine/reader/opposite_directions.hpp"
#include "engine/reader/per_unit.hpp"
#include "engine/reader/procedure_reader.hpp"
#include "engine/reader/question_text.hpp"
#include "engine/reader/scaled_values.hpp"
#include "engine/reader/spelling.hpp"

namespace torven::reader {
namespace {

constexpr std::size_t small_ordering = 20;

std::string join(const std::vector<std::string>& texts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += separator;
    out += texts[i];
  }
  return out;
}

// Whether a goes before b: score descending, then key ascending. A NaN score
// compares as lower than every number, so the order stays strict and weak.
bool reading_before(const Reading& a, const Reading& b) {
  const bool an = std::isnan(a.score), bn = std::isnan(b.score);
  if (an != bn) return bn;
  if (!an && a.score != b.score) return a.score > b.score;
  return a.capability < b.capability;
}

bool is_formula(const model::ModelPack& pack, std::string_view key) {
  return model::find_relation(pack.relations, key) != nullptr;
}

struct Hit {
  const index::DocumentedQuestion* question;
  index::StatedInputs values;
};

std::string hit_id(const index::DocumentedQuestion& q) {
  return q.key.empty() ? "!" + q.outcome : q.key;
}

bool hits_agree(const Hit& a, const Hit& b) {
  if (a.question->target != b.question->target) return false;
  if (a.values.size() != b.values.size()) return false;
  for (std::size_t i = 0; i < a.values.size(); ++i) {
    if (a.values[i].first != b.values[i].first) return false;
    if (!index::stated_values_equal(index::stated_value_json(a.values[i].second),
                                    index::stated_value_json(b.values[i].second)))
      return false;
  }
  return true;
}

std::optional<base::Json> documented_outcome(const model::ModelPack& pack,
                                             const index::QuestionIndex& index,
                                             std::span<const Token> tokens, std::size_t start,
                                             std::size_t end) {
  std::vector<Hit> hits;
  const std::span<const Token> range = tokens.subspan(start, end - start);
  for (const index::DocumentedQuestion& q : index.documented) {
    if (auto values = index::match_documented_question(q, range)) {
      hits.push_back({&q, std::move(*values)});
      if (hits.size() == max_documented_hits) break;
    }
  }
  if (hits.empty()) return std::nullopt;

  std::vector<std::string> ids;
  for (const Hit& h : hits) ids.push_back(hit_id(*h.question));
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

  bool agree = ids.size() == 1;
  for (std::size_t i = 1; agree && i < hits.size(); ++i) agree = hits_agree(hits[0], hits[i]);

  const index::DocumentedQuestion& first = *hits[0].question;
  if (agree && !first.key.empty()) {
    Reading r;
    r.capability = first.key;
    r.values = clone_stated_values(hits[0].values);
    r.target = first.target;
    if (const model::Procedure* p = model::find_relation(pack.procedures, first.key))
      r.target = read_by_form(*p, tokens);
    return write_reading_outcome(pack, r, "form", {});
  }
  if (agree) {
    base::Json o = failure_outcome(
        first.outcome.empty() ? std::string_view("UNRECOGNIZED_FORMAT")
                              : std::string_view(first.outcome),
        "This documented question is not answered by the package: see the capability's guide for "
        "what it computes.");
    o.set("reading", "form");
    return o;
  }
  base::Json o = failure_outcome("AMBIGUOUS",
                                 "This question matches documented questions of different "
                                 "capabilities, or reads its values differently: choose one.");
  std::vector<std::string> keys;
  for (const std::string& id : ids)
    if (!id.starts_with("!")) keys.push_back(id);
  o.set("alternatives", base::Json(base::JsonArray(alternatives_list(pack, keys))));
  o.set("reading", "form");
  return o;
}

// Whether two readings ask for the same thing.
bool same_request(const model::ModelPack& pack, const Reading& a, const Reading& b) {
  if (a.target && b.target && *a.target == *b.target) return true;
  const auto wa = capability_result_words(pack.procedures, a.capability, a.target);
  if (!wa) return false;
  const auto wb = capability_result_words(pack.procedures, b.capability, b.target);
  return wb && *wa == *wb;
}

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char32_t c : base::decode_utf8(text)) {
    switch (c) {
      case U'"':
        out += "\\\"";
        break;
      case U'\\':
        out += "\\\\";
        break;
      case U'\n':
        out += "\\n";
        break;
      case U'\r':
        out += "\\r";
        break;
      case U'\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
          char buf[16];
          std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(c));
          out += buf;
        } else {
          base::append_utf8(out, c);
        }
    }
  }
  return out + "\"";
}

bool debug_enabled() {
  const char* value = std::getenv("VQ_ASK_DEBUG");
  return value != nullptr && std::string_view(value) == "1";
}

}  // namespace

std::vector<std::string> content_words(std::span<const Token> tokens, std::size_t start,
                                       std::size_t end) {
  std::vector<std::string> words;
  WordSet seen;
  for (std::size_t i = start; i < end && i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::word) continue;
    std::string w = index::normalize_word(without_apostrophes(tokens[i].folded));
    if (is_stop_form(w) || index::insert_word(seen, w)) continue;
    words.push_back(std::move(w));
    if (words.size() == max_content_words) break;
  }
  return words;
}

void order_readings(std::vector<Reading>& readings) {
  if (readings.size() > small_ordering) {
    sort_readings_large(readings);
    return;
  }
  for (std::size_t i = 1; i < readings.size(); ++i) {
    for (std::size_t j = i; j > 0 && reading_before(readings[j], readings[j - 1]); --j)
      std::swap(readings[j], readings[j - 1]);
  }
}

void sort_readings_large(std::vector<Reading>& readings) {
  std::stable_sort(readings.begin(), readings.end(), reading_before);
}

void keep_formula_readings(const model::ModelPack& pack, std::vector<Reading>& readings) {
  std::erase_if(readings, [&](const Reading& r) { return !is_formula(pack, r.capability); });
}

std::vector<const Reading*> near_best_readings(const model::ModelPack& pack, const Reading& first,
                                               const std::vector<const Reading*>& complete) {
  std::vector<const Reading*> near;
  for (const Reading* r : complete) {
    if (r->score * near_factor >= first.score ||
        (related_near_factor * r->score >= first.score && same_request(pack, *r, first)))
      near.push_back(r);
  }
  return near;
}

std::string debug_list(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ", ";
    out += quoted(texts[i]);
  }
  return out + "]";
}

std::string debug_option(const std::optional<std::string>& text) {
  return text ? "Some(" + quoted(*text) + ")" : std::string("None");
}

std::string debug_line(const Reading& r) {
  std::string key = r.capability;
  const std::size_t chars = base::count_chars(key);
  if (chars < 40) key.append(40 - chars, ' ');
  char score[64];
  std::snprintf(score, sizeof score, "%7.3f", static_cast<double>(r.score));
  return key + " score " + score + " complete " + (r.complete() ? "true" : "false") + " needs " +
         debug_list(r.needs) + " unread " + std::to_string(r.unread) + " doubt " +
         debug_list(r.doubts) + " target " + debug_option(r.target) + "\n";
}

std::vector<Reading> read_procedures(const model::ModelPack& pack,
                                     const index::QuestionIndex& index,
                                     std::span<const Token> tokens,
                                     const std::vector<index::RankedEntry>& ranked,
                                     const std::vector<std::string>& notes,
                                     const ValueHints& hints) {
  std::vector<Reading> readings;
  if (ranked.empty()) return readings;
  const float cut_off = ranked[0].score * procedure_cut_off;
  for (std::size_t i = 0; i < ranked.size() && i < max_procedure_entries; ++i) {
    if (ranked[i].score < cut_off) break;
    if (ranked[i].entry >= index.entries.size()) continue;
    const model::Procedure* p =
        model::find_relation(pack.procedures, index.entries[ranked[i].entry].key);
    if (p == nullptr) continue;
    Reading r = read_as_procedure(pack, index, *p, tokens, hints);
    // Values stated, none of them this procedure's, and no result of it
    // named: the question only shares some words with it ("the maximum
    // speed of a mass on a spring" is not a motion under constant
    // acceleration). Offering its form would pass the question off as it.
    if (r.values.empty() && r.unread > 0 && !r.target) continue;
    // More of the stated values left over than placed ("A 3 kg rifle fires a
    // 10 g bullet at 300 m/s": the masses of a recoil): the question is not
    // this procedure's either, whatever result it names.
    if (r.unread > r.values.size()) continue;
    r.score = ranked[i].score + r.own_score;
    for (const std::string& note : notes)
      if (note.starts_with("the wording")) r.doubts.push_back(note);
    readings.push_back(std::move(r));
  }
  return readings;
}

namespace {

// Whether one of the phrases stands in words from words[j] on.
bool phrase_at(const WordList& words, std::size_t j, const std::vector<WordList>& phrases) {
  for (const WordList& phrase : phrases)
    if (j + phrase.size() <= words.size() &&
        std::equal(phrase.begin(), phrase.end(), words.begin() + static_cast<std::ptrdiff_t>(j)))
      return true;
  return false;
}

// Whether the negation at words[i] only states what every formula of a
// physics model assumes anyway: "ignore air resistance", "no friction",
// "neglecting heat losses", "no internal resistance", "neglect the mass of the
// pulley", or a body at rest ("rests without moving"). Such a negation does
// not change the question.
bool states_an_assumption(const WordList& words, std::size_t i) {
  // "I don't understand this", "my answer doesn't match the book", "Not sure
  // how to start", "No idea where to begin", "this isn't making sense": the
  // writer's own trouble with the question, not its scene.
  {
    constexpr std::array<std::string_view, 5> writer = {"i", "im", "ive", "id", "my"};
    for (std::size_t k = i; k-- > 0 && i - k <= 3;)
      if (in_table(writer, words[k])) return true;
    if (i + 1 < words.size() &&
        ((words[i] == "not" && words[i + 1] == "sure") ||
         (words[i] == "no" && (words[i + 1] == "idea" || words[i + 1] == "clue"))))
      return true;
    for (std::size_t k = i + 1; k < words.size() && k <= i + 3; ++k)
      if (words[k] == "sense") return true;
  }
  static const std::vector<WordList> assumed = [] {
    std::vector<WordList> phrases;
    for (std::string_view p : {"air resistance", "air friction", "air drag", "drag", "friction",
                               "losses", "heat loss", "heat losses", "energy loss",
                               "energy losses", "moving", "heat is lost", "energy is lost",
                               "internal resistance", "mass of the pulley", "mass of the string",
                               "mass of the rope", "pulley's mass", "string's mass",
                               // the pressure of a fluid column is its gauge pressure
                               "atmosphere", "atmospheric pressure", "air pressure",
                               // a launch from the ground: the range on level ground
                               "release height", "height of release", "launch height",
                               "height of launch", "height of the release",
                               // the model's mechanics of charges is not relativistic
                               "relativity", "relativistic effects",
                               // ideal plates, coils and leads
                               "edge effects", "fringing", "end effects",
                               "resistance of the wires", "resistance of the leads",
                               "resistance of the connecting wires",
                               // a coil in air (the model's reader rules read the core)
                               "iron core", "core", "magnetic core",
                               // a part absent from a circuit: its reactance is 0,
                               // which the model's reader rules read
                               "capacitor", "inductor", "a capacitor", "an inductor",
                               // an undamped oscillator, a body that only moves along
                               "damping", "its rotation", "rotation", "rotate", "spin",
                               // a point source in open space, an ideal pipe
                               "absorption", "reflection", "reflections", "end correction",
                               "end corrections", "end effect"})
      phrases.push_back(phrase_words(p));
    return phrases;
  }();
  // "its volume does not change", "the temperature doesn't change": a
  // quantity held constant, which the model's reader rules read as such.
  {
    constexpr std::array<std::string_view, 5> held = {"volume", "pressure", "temperature", "speed",
                                                      "velocity"};
    const bool auxiliary_not = words[i] == "not" && i >= 2 &&
                               (words[i - 1] == "does" || words[i - 1] == "do" || words[i - 1] == "will") &&
                               in_table(held, words[i - 2]);
    const bool contracted = (words[i] == "doesnt" || words[i] == "dont" || words[i] == "wont") &&
                            i >= 1 && in_table(held, words[i - 1]);
    if ((auxiliary_not || contracted) && i + 1 < words.size() && words[i + 1] == "change")
      return true;
    // "with no change of temperature", "without any change in its temperature".
    if (words[i] == "no" || words[i] == "without") {
      std::size_t k = i + 1;
      if (k < words.size() && (words[k] == "any" || words[k] == "a")) ++k;
      if (k < words.size() && words[k] == "change") {
        ++k;
        if (k < words.size() && (words[k] == "of" || words[k] == "in")) ++k;
        if (k < words.size() && (words[k] == "the" || words[k] == "its")) ++k;
        if (k < words.size() && words[k] == "temperature") return true;
      }
    }
  }
  // "the steepest slope it stays on without sliding": the limit of holding
  // still, which the model's reader rules read. (A body that rolls without
  // sliding is another matter.)
  if (words[i] == "without" && i + 1 < words.size() &&
      (words[i + 1] == "sliding" || words[i + 1] == "slipping") &&
      std::find(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(i), "steepest") !=
          words.begin() + static_cast<std::ptrdiff_t>(i) &&
      std::none_of(words.begin(), words.end(), [](const std::string& w) { return w.starts_with("roll"); }))
    return true;
  // "a wheel rolling without slipping": the contact point at rest, which is
  // what relating a wheel's turning to its speed assumes. The formulas that
  // would misread a rolling body's energy or acceleration exclude it through
  // the model's "rolling_contact" situation.
  if (words[i] == "without" && i + 1 < words.size() &&
      (words[i + 1] == "slipping" || words[i + 1] == "sliding" || words[i + 1] == "skidding") &&
      std::any_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(i),
                  [](const std::string& w) { return w.starts_with("roll"); }))
    return true;
  // "the string does not stretch": an inextensible string, as a pendulum's
  // or a pulley's formulas take it (a wire or a spring that does not stretch
  // is another question).
  {
    constexpr std::array<std::string_view, 5> cords = {"string", "rope", "cord", "thread", "cable"};
    const bool does_not = words[i] == "not" && i >= 2 && (words[i - 1] == "does" || words[i - 1] == "will");
    const std::size_t subject = does_not ? i - 2 : i - 1;
    if ((does_not || ((words[i] == "doesnt" || words[i] == "wont") && i >= 1)) &&
        in_table(cords, words[subject]) && i + 1 < words.size() &&
        (words[i + 1] == "stretch" || words[i + 1] == "slip" || words[i + 1] == "slide"))
      return true;
    // "assume it does not slip" of a rolling body.
    if (does_not && i + 1 < words.size() && words[i + 1] == "slip" &&
        std::any_of(words.begin(), words.end(), [](const std::string& w) { return w.starts_with("roll"); }))
      return true;
  }
  // "rowed for 10 minutes without stopping", "covered 5.4 km without changing
  // speed": the motion goes on unbroken, as the formulas of steady motion
  // take it.
  if (words[i] == "without" && i + 1 < words.size()) {
    static constexpr std::array<std::string_view, 6> breaks = {"stopping", "pausing", "resting",
                                                               "break",    "pause",   "stop"};
    std::size_t k = i + 1;
    if (k < words.size() && (words[k] == "a" || words[k] == "any")) ++k;
    if (k < words.size() && in_table(breaks, words[k])) return true;
    if (words[i + 1] == "changing") {
      k = i + 2;
      if (k < words.size() && (words[k] == "its" || words[k] == "his" || words[k] == "her" ||
                               words[k] == "their" || words[k] == "the"))
        ++k;
      if (k < words.size() && (words[k] == "speed" || words[k] == "velocity" || words[k] == "pace"))
        return true;
    }
  }
  std::size_t j = i + 1;
  // "not counting the atmosphere", "without including friction": a verb of
  // taking into account between the negation and what it leaves out.
  static const std::vector<WordList> counting = [] {
    std::vector<WordList> phrases;
    for (std::string_view p : {"counting", "including", "considering", "count", "include",
                               "consider", "taking into account", "take into account",
                               "allowing for", "allow for", "accounting for"})
      phrases.push_back(phrase_words(p));
    return phrases;
  }();
  for (const WordList& verb : counting)
    if (j + verb.size() <= words.size() &&
        std::equal(verb.begin(), verb.end(), words.begin() + static_cast<std::ptrdiff_t>(j))) {
      j += verb.size();
      break;
    }
  while (j < words.size() && (words[j] == "the" || words[j] == "any" || words[j] == "all")) ++j;
  return phrase_at(words, j, assumed);
}

bool is_word(const Token& t) { return t.kind == TokenKind::word; }

// "What is the velocity of the 2 kg ball after the collision?": a body named
// in the request by a value the question states once before. The value is
// not a second stated mass; with one other body of its kind it is the first
// body, which every reading must then confirm (see confirm_named_body).
struct NamedBody {
  std::string text;  // the value as the earlier statement writes it ("2 kg")
  bool one_of_two = false;
  // "the first ball" (1), "the second ball" (2): the body asked about by its
  // place in the question; 0 when it is named by its value.
  int ordinal = 0;
  std::vector<std::string> written;  // the stated values as written, in order
  // Named by a word of its own ("B's velocity", "the red ball"): it only
  // tells which body a result of one body is for.
  bool by_words = false;
};

// "the first ball", "the second puck" in the request.
std::optional<NamedBody> ordinal_body_asked(std::span<const Token> tokens) {
  const auto [start, end] = request_position(tokens);
  if (start >= tokens.size() || !is_word(tokens[start]) ||
      !in_table(RequestWords, tokens[start].folded))
    return std::nullopt;
  for (std::size_t i = start + 1; i + 1 < end; ++i) {
    if (!is_word(tokens[i]) || (tokens[i].folded != "first" && tokens[i].folded != "second") ||
        !is_word(tokens[i - 1]) || tokens[i - 1].folded == "per" || !is_word(tokens[i + 1]) ||
        is_stop_form(tokens[i + 1].folded))
      continue;
    NamedBody body{{}, true, tokens[i].folded == "first" ? 1 : 2, {}};
    std::vector<std::string> ignored;
    for (const StatedQuantity& q : stated_quantities(tokens, ignored)) body.written.push_back(q.text);
    return body;
  }
  return std::nullopt;
}

std::optional<NamedBody> name_body_by_value(std::vector<Token>& tokens) {
  const auto [start, end] = request_position(tokens);
  if (start >= tokens.size() || !is_word(tokens[start]) ||
      !in_table(RequestWords, tokens[start].folded))
    return std::nullopt;
  // Most requests hold no "the <number>": they are not read twice.
  bool determined_number = false;
  for (std::size_t i = start + 1; i < end && !determined_number; ++i)
    determined_number = tokens[i].kind == TokenKind::number && is_word(tokens[i - 1]) &&
                        (tokens[i - 1].folded == "the" || tokens[i - 1].folded == "this");
  if (!determined_number) return std::nullopt;
  std::vector<std::string> ignored;
  const std::vector<StatedQuantity> stated = stated_quantities(tokens, ignored);
  std::optional<std::size_t> named;
  std::size_t unit_tokens = 0;
  for (std::size_t r = 0; r < stated.size(); ++r) {
    const StatedQuantity& q = stated[r];
    if (q.at <= start || q.at >= end || q.unit.empty() || !std::isfinite(q.number)) continue;
    // "the 2 kg ball": a determiner, the value, then the body's own word.
    if (!is_word(tokens[q.at - 1]) ||
        (tokens[q.at - 1].folded != "the" && tokens[q.at - 1].folded != "this"))
      continue;
    std::string unit;
    std::size_t k = 0;
    while (unit.size() < q.unit.size() && q.at + 1 + k < end && k < 6)
      unit += tokens[q.at + 1 + k++].text;
    if (unit != q.unit || q.at + 1 + k >= end || !is_word(tokens[q.at + 1 + k]) ||
        is_stop_form(tokens[q.at + 1 + k].folded))
      continue;
    if (named) return std::nullopt;  // two bodies named: nothing to choose
    named = r;
    unit_tokens = k;
  }
  if (!named) return std::nullopt;
  const StatedQuantity& asked = stated[*named];
  std::size_t same = 0, kind = 0;
  std::string text;
  for (std::size_t r = 0; r < stated.size(); ++r) {
    const StatedQuantity& q = stated[r];
    if (r == *named || q.dims != asked.dims || (q.at > start && q.at < end)) continue;
    ++kind;
    if (q.number == asked.number && q.unit == asked.unit) {
      ++same;
      text = q.text;
    }
  }
  if (same != 1 || kind > 2) return std::nullopt;
  const auto at = tokens.begin() + static_cast<std::ptrdiff_t>(asked.at);
  tokens.erase(at + 1, at + 1 + static_cast<std::ptrdiff_t>(unit_tokens));
  if (kind == 1) {
    // The only body of its kind: "the 2 kg ball" is "the ball".
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(asked.at));
    return NamedBody{std::move(text), false, 0, {}};
  }
  Token& word = tokens[asked.at];
  word.text = word.folded = "first";
  word.number = NAN;
  word.kind = TokenKind::word;
  return NamedBody{std::move(text), true, 0, {}};
}

// "accelerates at 2 m/s^2 for 6 s. What is its speed after 6 s?": the
// request's time restates the one time told before; it is read once.
void drop_restated_time(std::vector<Token>& tokens) {
  const auto [start, end] = request_position(tokens);
  if (start >= tokens.size()) return;
  const model::Dimension& time = model::time_dimension();
  std::vector<std::string> ignored;
  const std::vector<StatedQuantity> stated = stated_quantities(tokens, ignored);
  const StatedQuantity* inside = nullptr;
  const StatedQuantity* outside = nullptr;
  for (const StatedQuantity& q : stated) {
    if (q.dims != time) continue;
    const StatedQuantity*& slot = q.at > start && q.at < end ? inside : outside;
    if (slot != nullptr) return;
    slot = &q;
  }
  if (inside == nullptr || outside == nullptr || inside->number != outside->number ||
      inside->unit != outside->unit || inside->unit.empty() || inside->at == 0 ||
      !is_word(tokens[inside->at - 1]) || tokens[inside->at - 1].folded != "after")
    return;
  std::string unit;
  std::size_t k = 0;
  while (unit.size() < inside->unit.size() && inside->at + 1 + k < end && k < 6)
    unit += tokens[inside->at + 1 + k++].text;
  if (unit != inside->unit) return;
  const auto at = tokens.begin() + static_cast<std::ptrdiff_t>(inside->at);
  tokens.erase(at - 1, at + 1 + static_cast<std::ptrdiff_t>(k));
}

// A word as written without its possessive ending: "B's" is "B".
std::string without_possessive(std::string w) {
  for (std::string_view ending : {"'s", "\u2019s"})
    if (w.ends_with(ending)) w.resize(w.size() - ending.size());
  return w;
}

// A single capital letter that names a body ("ball B", "Q's velocity").
bool is_capital_letter(std::string_view w) {
  return w.size() == 1 && std::isupper(static_cast<unsigned char>(w[0]));
}

// "Ball A (2 kg) ... hits ball B (3 kg) ... Find B's velocity.", "a 0.17 kg
// cue ball ... hits a 0.16 kg red ball ... the velocity of the red ball":
// one of two bodies, each with its mass, named in the request by a word of
// its own that the other body's words lack. None when the request names
// both or neither.
std::optional<NamedBody> name_body_by_words(std::span<const Token> tokens) {
  const auto [start, end] = request_position(tokens);
  if (start >= tokens.size() || !is_word(tokens[start]) ||
      !in_table(RequestWords, tokens[start].folded))
    return std::nullopt;
  const model::Dimension& mass = model::mass_dimension();
  std::vector<std::string> ignored;
  const std::vector<StatedQuantity> stated = stated_quantities(tokens, ignored);
  std::vector<const StatedQuantity*> masses;
  for (const StatedQuantity& q : stated)
    if (q.dims == mass && !q.unit.empty() && (q.at < start || q.at >= end)) masses.push_back(&q);
  if (masses.size() != 2 || masses[0]->text == masses[1]->text) return std::nullopt;
  // A body's words: those of its noun, and a capital letter naming it
  // just before its value ("ball B (3 kg)", "puck Q (0.1 kg)", "sphere P of
  // mass 1 kg"): after a noun, a few words back within the clause.
  const auto owner = [&](const StatedQuantity& q) {
    WordSet words = value_owner(tokens, q.at, q.end);
    for (std::size_t k = q.at; k > 1 && k + 5 > q.at; --k) {
      const Token& t = tokens[k - 1];
      if (t.kind == TokenKind::mark && t.text != "(") break;
      if (t.kind == TokenKind::number) break;
      if (is_word(t) && is_capital_letter(t.text) &&
          is_word(tokens[k - 2]) && !is_stop_form(tokens[k - 2].folded)) {
        index::insert_word(words, "letter " + t.text);
        break;
      }
    }
    return words;
  };
  const WordSet first = owner(*masses[0]), second = owner(*masses[1]);
  // Both bodies' words must be known: a word of one body only looks its
  // own when the other's words are not read.
  if (first.empty() || second.empty()) return std::nullopt;
  const auto named = [&](const WordSet& own, const WordSet& other) {
    for (std::size_t i = start + 1; i < end && i < tokens.size(); ++i) {
      if (!is_word(tokens[i])) continue;
      std::string w = without_possessive(tokens[i].text);
      if (is_capital_letter(w)) {
        if (own.contains("letter " + w) && !other.contains("letter " + w)) return true;
        continue;
      }
      w = index::normalize_word(without_apostrophes(tokens[i].folded));
      if (!is_stop_form(w) && own.contains(w) && !other.contains(w)) return true;
    }
    return false;
  };
  const bool names_first = named(first, second), names_second = named(second, first);
  if (names_first == names_second) return std::nullopt;
  const StatedQuantity& q = names_first ? *masses[0] : *masses[1];
  return NamedBody{q.text, true, 0, {}, true};
}

bool mentions(std::string_view desc, std::string_view word) {
  for (const std::string& w : index::text_words(desc))
    if (w == word) return true;
  return false;
}

// "What is the velocity of the blue ball?", "B's velocity", "the lighter
// ball" after a collision of two bodies, none of which the reader tells
// apart by value, place or a word of its own: a result the formula gives for
// its first body may be the other body's. Doubts such readings when the
// request names a body at all.
void doubt_unnamed_body(const model::ModelPack& pack, std::span<const Token> tokens,
                        std::vector<Reading>& readings) {
  const auto [start, end] = request_position(tokens);
  if (start >= tokens.size() || !is_word(tokens[start]) ||
      !in_table(RequestWords, tokens[start].folded))
    return;
  // The words the request names a body by: a possessive ("the ball's"), or
  // the words after "of" ("the velocity of the blue ball afterwards"); a
  // capital letter ("B's velocity", "the velocity of Q") names one too.
  static constexpr std::array<std::string_view, 6> not_body = {"afterwards", "afterward", "after",
                                                               "then",       "now",       "just"};
  WordSet named;
  bool letter = false;
  for (std::size_t i = start + 1; i < end && i < tokens.size(); ++i) {
    if (!is_word(tokens[i])) continue;
    const std::string w = without_possessive(tokens[i].text);
    if (is_capital_letter(w) && w != "A" && w != "I") letter = true;
    if (tokens[i].folded.ends_with("'s") && w.size() > 1)
      index::insert_word(named, index::normalize_word(base::to_lower(w)));
    if (tokens[i].folded != "of") continue;
    std::size_t k = i + 1;
    while (k < end && is_word(tokens[k]) &&
           (tokens[k].folded == "the" || tokens[k].folded == "a" || tokens[k].folded == "an"))
      ++k;
    for (; k < end && is_word(tokens[k]) && !is_stop_form(tokens[k].folded) &&
           !in_table(not_body, tokens[k].folded);
         ++k)
      index::insert_word(named, index::normalize_word(without_apostrophes(tokens[k].folded)));
  }
  if (named.empty() && !letter) return;
  std::vector<std::string> ignored;
  const std::vector<StatedQuantity> stated = stated_quantities(tokens, ignored);
  for (Reading& r : readings) {
    const model::Relation* formula = model::find_relation(pack.relations, r.capability);
    if (formula == nullptr || !r.target) continue;
    const model::SymbolSpec* target = nullptr;
    std::string first_mass, second_mass, first_speed, second_speed;
    for (const model::SymbolSpec& s : formula->symbols) {
      if (s.name == *r.target) target = &s;
      if ((s.kind != "mass" && s.kind != "speed") || (s.role != "first" && s.role != "second")) continue;
      for (const auto& [name, value] : r.values)
        if (const std::string* text = value.as_text(); name == s.name && text != nullptr)
          (s.kind == "mass" ? (s.role == "first" ? first_mass : second_mass)
                            : (s.role == "first" ? first_speed : second_speed)) = *text;
    }
    if (target == nullptr || first_mass.empty() || second_mass.empty() ||
        !mentions(target->desc, "first") || mentions(target->desc, "second"))
      continue;
    // Named by the first body's own words ("the ball's velocity" of a ball
    // that hits a toy car), the result is that body's.
    // A body's words: those its mass and its speed are told with ("Gary's
    // 7 kg ball was moving at 5 m/s"), and the noun straight after its mass.
    // Of two masses told alike, the one told nearest before the first
    // body's speed is its own.
    const auto add_owner = [&](const StatedQuantity& q, WordSet& words) {
      for (const std::string& w : value_owner(tokens, q.at, q.end)) index::insert_word(words, w);
      for (std::size_t k = q.end; k < q.end + 2 && k < tokens.size() && is_word(tokens[k]) &&
                                  !is_stop_form(tokens[k].folded);
           ++k)
        index::insert_word(words, index::normalize_word(without_apostrophes(tokens[k].folded)));
    };
    const StatedQuantity* moving = nullptr;
    for (const StatedQuantity& q : stated)
      if (!first_speed.empty() && q.text == first_speed) moving = &q;
    WordSet first, second;
    for (const StatedQuantity& q : stated) {
      if (q.text == first_speed && !first_speed.empty() && first_speed != second_speed) add_owner(q, first);
      if (q.text == second_speed && !second_speed.empty() && first_speed != second_speed) add_owner(q, second);
      if (q.text != first_mass && q.text != second_mass) continue;
      if (first_mass != second_mass) {
        add_owner(q, q.text == first_mass ? first : second);
        continue;
      }
      // Alike: the nearest before the moving body's speed, in its sentence.
      const StatedQuantity* nearest = nullptr;
      for (const StatedQuantity& m : stated)
        if (m.text == first_mass && moving != nullptr && m.sentence == moving->sentence && m.at < moving->at)
          nearest = &m;
      if (nearest != nullptr) add_owner(q, &q == nearest ? first : second);
    }
    const bool first_named =
        !letter && !named.empty() &&
        std::ranges::all_of(named, [&](const std::string& w) { return first.contains(w); }) &&
        !std::ranges::all_of(named, [&](const std::string& w) { return second.contains(w); });
    if (!first_named) r.doubts.emplace_back("the body asked about is not told apart from the other one");
  }
}

// A reading of a question that names one of two bodies by its value answers
// for that body only when the formula's first body is it and the asked
// quantity is the first body's. Where the words placed it as the second
// body, a formula whose bodies can trade places (each "first" input paired
// with a "second" one of its kind) reads the question with their roles
// exchanged, so the page shows the named body as the first. Otherwise the
// reading is doubted.
void confirm_named_body(const model::ModelPack& pack, const NamedBody& body,
                        std::vector<Reading>& readings) {
  for (Reading& r : readings) {
    const model::Relation* formula = model::find_relation(pack.relations, r.capability);
    const auto doubt = [&] {
      r.doubts.emplace_back("the body the question names is not read as the one asked about");
    };
    if (formula == nullptr || !r.target) {
      if (body.ordinal == 0) doubt();
      continue;
    }
    const model::SymbolSpec* target = nullptr;
    const model::SymbolSpec* holder = nullptr;
    for (const model::SymbolSpec& s : formula->symbols)
      if (s.name == *r.target) target = &s;
    if (body.by_words && (target == nullptr || !mentions(target->desc, "first"))) continue;
    if (body.ordinal != 0) {
      // "The first ball" is the one written first: a reading that placed the
      // bodies the other way round answers for the other body.
      const auto written_at = [&](const std::string& symbol) -> std::optional<std::size_t> {
        for (const auto& [name, value] : r.values) {
          const std::string* text = value.as_text();
          if (name != symbol || text == nullptr) continue;
          if (std::count(body.written.begin(), body.written.end(), *text) != 1) return std::nullopt;
          return static_cast<std::size_t>(
              std::find(body.written.begin(), body.written.end(), *text) - body.written.begin());
        }
        return std::nullopt;
      };
      bool reversed = false;
      for (const model::SymbolSpec& s : formula->symbols) {
        if (s.role != "first") continue;
        for (const model::SymbolSpec& t : formula->symbols) {
          if (t.kind != s.kind || t.role != "second") continue;
          const auto a = written_at(s.name), b = written_at(t.name);
          if (a && b && *a > *b) reversed = true;
        }
      }
      if (reversed) {
        doubt();
        continue;
      }
      // Only a result the formula gives for its first body is in doubt.
      if (body.ordinal == 1 || target == nullptr || !mentions(target->desc, "first") ||
          mentions(target->desc, "second"))
        continue;
      for (const model::SymbolSpec& s : formula->symbols)
        if (s.role == "second") holder = &s;
    }
    for (const auto& [symbol, value] : r.values) {
      if (body.ordinal != 0) break;
      const std::string* text = value.as_text();
      if (text == nullptr || *text != body.text) continue;
      for (const model::SymbolSpec& s : formula->symbols)
        if (s.name == symbol) holder = holder == nullptr ? &s : nullptr;
    }
    if (target == nullptr || holder == nullptr || target->role == "second" ||
        mentions(target->desc, "second") || !mentions(target->desc, "first")) {
      doubt();
      continue;
    }
    if (holder->role == "first") continue;
    if (holder->role != "second") {
      doubt();
      continue;
    }
    std::vector<std::pair<std::string, std::string>> swaps;
    bool pairs = true;
    for (const model::SymbolSpec& s : formula->symbols) {
      if (&s == target || (s.role != "first" && s.role != "second")) {
        if (&s != target && (mentions(s.desc, "first") || mentions(s.desc, "second"))) pairs = false;
        continue;
      }
      const std::string other = s.role == "first" ? "second" : "first";
      const model::SymbolSpec* partner = nullptr;
      for (const model::SymbolSpec& t : formula->symbols)
        if (t.kind == s.kind && t.role == other) partner = partner == nullptr ? &t : nullptr;
      if (partner == nullptr || s.default_ || partner->default_) pairs = false;
      else swaps.emplace_back(s.name, partner->name);
    }
    if (!pairs || swaps.empty()) {
      doubt();
      continue;
    }
    // The values and what was taken from the wording ("at rest") trade
    // places together.
    const auto rename = [&](std::string& symbol) {
      for (const auto& [from, to] : swaps)
        if (symbol == from) {
          symbol = to;
          break;
        }
    };
    for (auto& [symbol, value] : r.values) rename(symbol);
    for (auto& [symbol, reason] : r.implied) rename(symbol);
    // Listed in the formula's order, so the page reads the first body first.
    const auto position = [&](const std::string& symbol) {
      for (std::size_t i = 0; i < formula->symbols.size(); ++i)
        if (formula->symbols[i].name == symbol) return i;
      return formula->symbols.size();
    };
    std::stable_sort(r.values.begin(), r.values.end(), [&](const auto& a, const auto& b) {
      return position(a.first) < position(b.first);
    });
  }
}

}  // namespace

namespace {

// "ignore gravity", "neglect the weight of the electron": the negation at
// words[i] leaves out gravity.
bool leaves_out_gravity(const WordList& words, std::size_t i) {
  static const std::vector<WordList> gravity = [] {
    std::vector<WordList> phrases;
    for (std::string_view p : {"gravity", "gravitational effects", "the effect of gravity",
                               "the effects of gravity", "its weight", "the weight",
                               "gravitational force", "the gravitational force"})
      phrases.push_back(phrase_words(p));
    return phrases;
  }();
  return phrase_at(words, i + 1, gravity);
}

bool mark_is(const Token& t, std::string_view text) {
  return t.kind == TokenKind::mark && t.text == text;
}

bool ends_clause(const Token& t) {
  return t.kind == TokenKind::mark &&
         (t.text == "." || t.text == "," || t.text == ";" || t.text == ":" || t.text == "?" ||
          t.text == "!" || t.text == "=");
}

// Words that end the phrase a verb of leaving out governs, or that start it
// when read backwards: a new clause, a preposition of place or time, a verb.
// "of" stays inside it ("the friction force of 10 N").
bool ends_left_out_phrase(std::string_view w) {
  constexpr std::array<std::string_view, 51> ends = {
      "and",   "but",    "or",      "then",   "so",     "while",  "where",  "which",   "that",   "whose",
      "when",  "if",     "what",    "how",    "find",   "calculate", "determine", "on", "at",
      "in",    "from",   "with",    "by",     "for",    "into",   "onto",   "over",    "under",
      "through", "across", "along", "during", "after",  "before", "until",  "as",      "to",
      "is",    "are",    "was",     "were",   "has",    "have",   "had",    "will",    "would",
      "can",   "could",  "should",  "because", "since"};
  return in_table(ends, w);
}

// The token after the ")" that closes the "(" at tokens[i]; i when it is not
// closed, or when the brackets hold a value of their own ("(g = 9.8 m/s²)").
std::size_t past_brackets(std::span<const Token> tokens, std::size_t i) {
  for (std::size_t k = i + 1; k < tokens.size(); ++k) {
    if (mark_is(tokens[k], ")")) return k + 1;
    if (mark_is(tokens[k], "(") || ends_clause(tokens[k])) return i;
  }
  return i;
}

// The "(" that opens the ")" at tokens[i]; tokens.size() when none does.
std::size_t opening_bracket(std::span<const Token> tokens, std::size_t i) {
  for (std::size_t k = i; k-- > 0;) {
    if (mark_is(tokens[k], "(")) return k;
    if (mark_is(tokens[k], ")") || ends_clause(tokens[k])) break;
  }
  return tokens.size();
}

// Whether the phrase a verb of leaving out governs, from tokens[i] on, holds
// a stated number: "Ignore the 5 N friction", "neglect the friction force
// of 10 N", "without the 500 N air resistance". Not "ignore air resistance",
// nor "rolls without slipping at 3 m/s".
bool number_after(std::span<const Token> tokens, std::size_t i) {
  for (std::size_t k = i; k < tokens.size();) {
    const Token& t = tokens[k];
    if (t.kind == TokenKind::number) return true;
    if (mark_is(t, "(")) {
      const std::size_t past = past_brackets(tokens, k);
      if (past == k) return false;
      for (std::size_t b = k + 1; b < past; ++b)
        if (tokens[b].kind == TokenKind::number) return true;
      k = past;
      continue;
    }
    if (t.kind == TokenKind::mark || t.kind == TokenKind::group) return false;
    if (!t.folded.empty() && ends_left_out_phrase(t.folded)) return false;
    ++k;
  }
  return false;
}

// Whether the phrase before tokens[i] (exclusive), read back to where its
// clause starts, holds a stated number: "Friction of 5 N", "The water
// resistance of 200 N", "Air resistance (500 N at top speed)". `stop` is
// the word the phrase starts after, empty at a mark or the question's start.
bool number_before(std::span<const Token> tokens, std::size_t i, std::string_view& stop) {
  stop = {};
  bool number = false;
  for (std::size_t k = i; k-- > 0;) {
    const Token& t = tokens[k];
    if (t.kind == TokenKind::number) number = true;
    if (mark_is(t, ")")) {
      const std::size_t open = opening_bracket(tokens, k);
      if (open == tokens.size()) break;
      for (std::size_t b = open + 1; b < k; ++b)
        if (tokens[b].kind == TokenKind::number) number = true;
      k = open;
      continue;
    }
    if (t.kind == TokenKind::mark || t.kind == TokenKind::group) break;
    if (!t.folded.empty() && ends_left_out_phrase(t.folded)) {
      stop = t.folded;
      break;
    }
  }
  return number;
}

// Whether the question tells the reader to leave out a value it states: "Ignore
// the 5 N friction", "Friction of 5 N can be ignored", "air resistance of
// 500 N, which may be neglected", "Treat the 500 N air resistance as zero",
// "If the 500 N air resistance were removed". A formula would still place
// that value, so no reading of such a question is sure. Leaving out what
// states no value ("ignore air resistance", "friction is negligible", "a
// string of negligible mass") is another matter.
bool leaves_out_stated_value(std::span<const Token> tokens) {
  constexpr std::array<std::string_view, 12> active = {
      "ignore",   "ignoring",  "neglect",  "neglecting", "disregard", "disregarding",
      "omit",     "omitting",  "exclude",  "excluding",  "without",   "discount"};
  constexpr std::array<std::string_view, 8> passive = {
      "ignored", "neglected", "disregarded", "negligible", "omitted", "excluded", "removed", "zero"};
  // Between a passive word and the phrase it is said of: "can be ignored",
  // "is to be neglected", "may safely be ignored", "is taken as zero".
  constexpr std::array<std::string_view, 28> linking = {
      "is",      "are",    "was",      "were",     "be",      "been",       "being",
      "can",     "could",  "may",      "might",    "should",  "must",       "will",
      "would",   "shall",  "to",       "considered", "assumed", "taken",    "treated",
      "regarded", "safely", "entirely", "completely", "also",   "therefore", "here"};
  constexpr std::array<std::string_view, 7> copulas = {"is", "are", "was", "were", "be", "been", "being"};
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string_view w = word_at(tokens, i);
    if (w.empty()) continue;
    if (in_table(active, w)) {
      if (number_after(tokens, i + 1)) return true;
      continue;
    }
    if (!in_table(passive, w)) continue;
    std::size_t k = i;
    bool copula = false;
    // "as zero", "to be zero": a value set aside; "its speed is zero" states one.
    if (w == "zero") {
      const std::string_view before = word_at(tokens, i - 1);
      if (i == 0 || !(before == "as" || (before == "be" && word_at(tokens, i - 2) == "to"))) continue;
      copula = true;
      --k;
    }
    while (k > 0 && in_table(linking, word_at(tokens, k - 1))) {
      copula = copula || in_table(copulas, word_at(tokens, k - 1));
      --k;
    }
    if (!copula) continue;  // "a string of negligible mass"
    // "The coefficient of friction, 0.2, may be neglected": a value set off by commas.
    if (k > 0 && mark_is(tokens[k - 1], ",")) --k;
    // "air resistance of 500 N, which may be neglected": what "which" stands for.
    if (k > 0 && (word_at(tokens, k - 1) == "which" || word_at(tokens, k - 1) == "that")) {
      --k;
      if (k > 0 && mark_is(tokens[k - 1], ",")) --k;
    }
    std::string_view stop;
    const bool number = number_before(tokens, k, stop);
    // "If the 500 N air resistance were removed"; not "heat is removed from 2 kg of water".
    if (w == "removed" && stop != "if") continue;
    if (number) return true;
  }
  return false;
}

bool holds_gravity(const model::ModelPack& pack, std::string_view key) {
  const model::Relation* formula = model::find_relation(pack.relations, key);
  if (formula == nullptr) return true;  // a procedure: it may use g
  return std::any_of(formula->symbols.begin(), formula->symbols.end(),
                     [](const model::SymbolSpec& s) { return s.role == "gravity"; });
}

// The world a word names ("Moon", "the Moon's", "Mars", "g_earth",
// "planet"); empty when none.
std::string_view world_named(const Token& t) {
  if (t.kind != TokenKind::word) return {};
  std::string_view w = t.folded;
  if (w.ends_with("'s")) w.remove_suffix(2);
  else if (w.ends_with("'")) w.remove_suffix(1);
  if (w.starts_with("g_")) w.remove_prefix(2);
  constexpr std::array<std::string_view, 11> worlds = {
      "earth", "moon", "mars", "jupiter", "venus", "mercury", "saturn", "uranus", "neptune", "pluto", "planet"};
  for (std::string_view world : worlds)
    if (w == world) return world;
  if (w == "lunar") return "moon";
  if (w == "martian") return "mars";
  return {};
}

// "planet" may be any named planet but the Earth, which a question calls by
// its name.
bool same_world(std::string_view a, std::string_view b) {
  if (a == b) return true;
  const auto named_planet = [](std::string_view w) { return w != "earth" && w != "moon" && w != "planet"; };
  return (a == "planet" && named_planet(b)) || (b == "planet" && named_planet(a));
}

// "A 2 kg ball is lifted 5 m on the Moon. On Earth g = 9.8 m/s²": a
// free-fall acceleration (or field strength) stated in a sentence that ties
// it to one world, while the question happens on another. The value is not
// the setting's g, and a sentence that names two worlds does not say whose it
// is. "On the Moon, where g = 1.6 m/s², …" and a plain "Take g = 9.8 m/s²"
// stay read.
bool gravity_of_another_world(const model::ModelPack& pack, std::span<const Token> tokens) {
  const auto kind = pack.kinds.find("acceleration");
  if (kind == pack.kinds.end()) return false;
  // Cheap test first: most questions name no world.
  if (std::none_of(tokens.begin(), tokens.end(), [](const Token& t) { return !world_named(t).empty(); }))
    return false;
  std::vector<std::size_t> sentence(tokens.size(), 0);
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    const Token& t = tokens[i - 1];
    const bool ends = t.kind == TokenKind::mark &&
                      (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";");
    sentence[i] = sentence[i - 1] + (ends ? 1 : 0);
  }
  // The sentence of the request, when there is one; a world it names is the
  // one the answer is for.
  const std::size_t request = request_position(tokens).first;
  const bool requested = request < tokens.size() && tokens[request].kind == TokenKind::word &&
                         in_table(RequestWords, tokens[request].folded);
  const std::size_t asked_sentence = requested ? sentence[request] : tokens.size();
  bool asked_world = false;
  for (std::size_t i = 0; i < tokens.size() && requested; ++i)
    asked_world = asked_world || (sentence[i] == asked_sentence && !world_named(tokens[i]).empty());
  std::vector<std::string> ignored;
  for (const StatedQuantity& q : stated_quantities(tokens, ignored)) {
    if (q.dims != kind->second.dim || q.at >= tokens.size()) continue;
    const std::size_t own = sentence[q.at];
    std::string_view tied;
    bool unclear = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if (sentence[i] != own) continue;
      const std::string_view w = world_named(tokens[i]);
      if (w.empty()) continue;
      if (tied.empty()) tied = w;
      else if (!same_world(tied, w)) unclear = true;
    }
    if (tied.empty()) continue;
    if (unclear) return true;
    // "What would its period be on the Moon, where g = 1.62 m/s²?": the
    // request sets the world its answer is for.
    if (own == asked_sentence) continue;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if (sentence[i] == own || (asked_world && sentence[i] != asked_sentence)) continue;
      const std::string_view w = world_named(tokens[i]);
      if (!w.empty() && !same_world(tied, w)) return true;
    }
  }
  return false;
}

}  // namespace

void mark_negation(std::span<const Token> tokens, std::vector<Reading>& readings,
                   const model::ModelPack* pack) {
  if (leaves_out_stated_value(tokens)) {
    for (Reading& r : readings) r.doubts.emplace_back("the question leaves out a value it states");
    return;
  }
  const WordList words = question_words(tokens);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (!in_table(NegationWords, w) || states_an_assumption(words, i)) continue;
    // Gravity left out changes only the readings whose formula holds g.
    const bool gravity_only = pack != nullptr && leaves_out_gravity(words, i);
    const std::string doubt =
        "the word '" + w + "' changes the meaning in a way this reader does not read";
    for (Reading& r : readings)
      if (!gravity_only || holds_gravity(*pack, r.capability)) r.doubts.push_back(doubt);
    return;
  }
}

std::string debug_listing(const std::vector<Reading>& readings) {
  std::string listing;
  for (std::size_t i = 0; i < readings.size() && i < max_debug_readings; ++i)
    listing += debug_line(readings[i]);
  return listing;
}

base::Json decide(const model::ModelPack& pack, const std::vector<Reading>& readings,
                  const std::vector<std::string>& notes,
                  const std::vector<std::string>& ranked_keys) {
  if (readings.empty()) {
    base::Json o = failure_outcome(
        "OUT_OF_SCOPE", "No capability of this model reads this question" +
                            (notes.empty() ? std::string() : " (" + join(notes, "; ") + ")") +
                            ". Search the capabilities, or use a documented example.");
    std::vector<std::string> keys(
        ranked_keys.begin(), ranked_keys.begin() + std::min(ranked_keys.size(), max_alternatives));
    o.set("alternatives", base::Json(base::JsonArray(alternatives_list(pack, keys))));
    return o;
  }

  const Reading* first_complete = nullptr;
  std::vector<const Reading*> later_complete;
  for (const Reading& r : readings) {
    if (!r.complete()) continue;
    if (first_complete == nullptr) {
      first_complete = &r;
    } else {
      later_complete.push_back(&r);
    }
  }

  if (first_complete == nullptr) {
    std::vector<std::string> keys;
    for (const Reading& r : readings) {
      if (keys.size() == max_alternatives) break;
      if (r.capability != readings[0].capability) keys.push_back(r.capability);
    }
    return write_reading_outcome(pack, readings[0], "reader", alternatives_list(pack, keys));
  }

  const Reading& c0 = *first_complete;
  const std::vector<const Reading*> near = near_best_readings(pack, c0, later_complete);
  // "A car moves at a steady 20 m/s for 30 s. What distance does it
  // cover?" read as an average speed and as a constant one: where every
  // close reading takes the same values and answers with the same value in
  // the same unit, whichever is meant, that value is the answer. (A reading
  // that also takes a value the wording implies is another reading: "at
  // rest" beside a kinetic energy is a contradiction, not a start.)
  if (!near.empty()) {
    base::Json first = write_reading_outcome(pack, c0, "reader", {});
    const auto answer_of = [](const base::Json& o) -> std::optional<std::pair<double, std::string>> {
      const base::Json* a = o.find("answer");
      const base::Json* outcome = o.find("outcome");
      if (a == nullptr || outcome == nullptr || !outcome->is_string() || outcome->as_string() != "SOLVED")
        return std::nullopt;
      const base::Json* v = a->find("value");
      const base::Json* u = a->find("unit");
      if (v == nullptr || u == nullptr || !v->is_number() || !u->is_string()) return std::nullopt;
      const std::optional<double> x = v->to_double();
      if (!x || !std::isfinite(*x)) return std::nullopt;
      std::string key = u->as_string();
      std::vector<std::string> taken;
      if (const base::Json* inputs = o.find("inputs"); inputs != nullptr && inputs->is_object())
        for (const auto& [name, value] : inputs->as_object())
          if (value.is_string()) taken.push_back(value.as_string());
      std::ranges::sort(taken);
      for (const std::string& t : taken) key += "|" + t;
      return std::pair{*x, key};
    };
    const auto agreed = answer_of(first);
    const bool all_agree = agreed && std::ranges::all_of(near, [&](const Reading* r) {
      const auto other = answer_of(write_reading_outcome(pack, *r, "reader", {}));
      return other && other->second == agreed->second &&
             std::fabs(other->first - agreed->first) <= 1e-9 * std::fabs(agreed->first);
    });
    if (all_agree) return first;
  }
  if (!near.empty()) {
    std::vector<std::string> keys = {c0.capability};
    for (const Reading* r : near) keys.push_back(r->capability);
    base::Json o = write_reading_outcome(
        pack, c0, "reader",
        alternatives_list(pack, std::vector<std::string>(keys.begin() + 1, keys.end())));
    o.set("outcome", "AMBIGUOUS");
    take_answer(o);
    o.set("message", "This question can be read by several capabilities (" + join(keys, ", ") +
                         "): choose one.");
    return o;
  }

  const Reading& b = readings[0];
  if (b.capability == c0.capability || c0.score * lead_factor > b.score)
    return write_reading_outcome(pack, c0, "reader", {});

  base::Json o = write_reading_outcome(pack, b, "reader", alternatives_list(pack, {c0.capability}));
  o.set("outcome", "AMBIGUOUS");
  take_answer(o);
  o.set("message", "This could be " + capability_display_name(pack, b.capability).first + " or " +
                       capability_display_name(pack, c0.capability).first + ": choose one.");
  return o;
}

// Values at the given tokens that are not the values they seem to be ("at
// least 5 m/s", "an hour plus ten minutes") doubt every reading and are left
// off the form each opens: Compute would answer with them as if they were.
// A value left off is named in its reading's doubt ("the value 5 m/s <why>").
void leave_out_values_at(std::span<const Token> tokens, std::span<const std::size_t> at,
                         std::string_view why, std::string_view doubt, std::vector<Reading>& readings) {
  if (at.empty()) return;
  std::vector<std::string> ignored;
  std::vector<std::string> texts;
  for (const StatedQuantity& q : stated_quantities(tokens, ignored))
    if (std::ranges::find(at, q.at) != at.end()) texts.push_back(q.text);
  for (Reading& r : readings) {
    std::vector<std::pair<std::string, std::string>> left;  // input, value text
    for (const auto& [name, value] : r.values)
      if (const std::string* t = value.as_text(); t != nullptr && std::ranges::find(texts, *t) != texts.end())
        left.emplace_back(name, *t);
    if (left.empty()) r.doubts.emplace_back(doubt);
    for (const auto& [name, text] : left) {
      r.doubts.push_back("the value " + text + " " + std::string(why) + ", so it is left off the form");
      leave_out_input(r, name);
    }
  }
}

namespace {

// The kind of a capability's result `target`; nullptr when not known.
const model::QuantityKind* result_kind_of(const model::ModelPack& pack, std::string_view capability,
                                          std::string_view target) {
  const std::string kind = result_kind(pack, capability, target);
  return kind.empty() ? nullptr : compute::find_kind(pack, kind);
}

// "How much does a 5 kg object weigh in kilograms?": an answer asked in a
// unit of another kind than the quantity read is not the quantity the
// person means. The doubt it raises; none when every unit asked fits.
std::optional<std::string> unit_of_other_kind(const std::vector<AskedUnit>& asked,
                                              const model::QuantityKind* kind) {
  if (kind == nullptr) return std::nullopt;
  for (const AskedUnit& a : asked)
    if (a.unit.dims != kind->dim) {
      std::string name = kind->name;
      std::ranges::replace(name, '_', ' ');
      return "the answer is asked in " + a.written + ", which is not a unit of " + name;
    }
  return std::nullopt;
}

// "What is its kinetic energy? A) 1 s B) 2 s": where every answer offered
// with a unit is of another kind than the quantity read, the question asks
// something else, or the list is no list of answers. The doubt it raises.
std::optional<std::string> offers_of_other_kind(const std::vector<model::UnitSpec>& offered,
                                                const model::QuantityKind* kind) {
  if (kind == nullptr || offered.empty()) return std::nullopt;
  for (const model::UnitSpec& unit : offered)
    if (unit.dims == kind->dim) return std::nullopt;
  std::string name = kind->name;
  std::ranges::replace(name, '_', ' ');
  return "no answer offered is a " + name;
}

}  // namespace

base::Json ask_model(const model::ModelPack& pack, const index::QuestionIndex& index,
                     std::string_view question) {
  if (base::count_chars(question) > index::max_question_chars)
    return failure_outcome("INVALID_INPUT", "The question is longer than " +
                                                std::to_string(index::max_question_chars) +
                                                " characters.");
  const std::string prepared = close_list_items(plain_fractions(question));
  const std::vector<Token> written = index::normalize_question(prepared);
  if (written.size() >= index::max_question_tokens)
    return failure_outcome("INVALID_INPUT", "The question is too long to read.");
  // Numbers as textbooks print them ("3 x 10^-6") read as one number
  // everywhere after this, ranking included.
  std::vector<Token> tokens = scientific_numbers(written);
  phrasal_requests(tokens);
  const std::vector<model::UnitSpec> offered = take_offered_answers(tokens);
  drop_asides(tokens);
  drop_quoted_formulas(tokens);
  drop_uncertainties(tokens);
  hurried_words(tokens);
  misspelt_words(tokens);
  celsius_without_degree(tokens);
  if (tokens.empty())
    return failure_outcome("UNRECOGNIZED_FORMAT",
                           "Type a question, e.g. one of the documented examples.");

  const auto [start, end] = index::strip_request_phrases(tokens);
  const std::vector<AskedUnit> asked_units = units_asked(prepared);
  if (auto documented = documented_outcome(pack, index, tokens, start, end)) {
    // A documented question asked in a unit of another kind is read as any
    // other question, and doubted there.
    const auto member = [&](std::string_view name) -> const std::string* {
      const base::Json* v = documented->find(name);
      return v != nullptr && v->is_string() ? &v->as_string() : nullptr;
    };
    const std::string* key = member("capability");
    const std::string* target = member("target");
    if (key == nullptr || target == nullptr ||
        (!unit_of_other_kind(asked_units, result_kind_of(pack, *key, *target)) &&
         !offers_of_other_kind(offered, result_kind_of(pack, *key, *target))))
      return *documented;
  }

  std::vector<std::vector<index::WordCandidate>> query;
  for (std::string& w : content_words(tokens, start, end))
    query.push_back({index::WordCandidate{std::move(w), 1.0f}});
  const std::vector<index::RankedEntry> ranked = index::rank_entries(index, query);
  if (ranked.empty())
    return failure_outcome("UNRECOGNIZED_FORMAT",
                           "No capability of this model matches these words. Search the "
                           "capabilities or use one of the documented examples.");

  // The readers place values: they read them in the compact forms.
  std::vector<Token> read_tokens = question_tokens(tokens);
  owner_before_asked(pack, read_tokens);
  drop_restated_time(read_tokens);
  // Judged on the wording as written, before a body is named by its value.
  const bool unclear_bodies = unclear_body_values(read_tokens);
  const bool sign_unread = unclear_sign(read_tokens);
  const bool offset_unread = offset_from_unread_reference(read_tokens);
  const std::vector<std::size_t> bounds = values_stated_as_bounds(read_tokens);
  const std::vector<std::size_t> parts_unread = amount_in_parts(read_tokens);
  std::optional<NamedBody> named_body = name_body_by_value(read_tokens);
  if (!named_body) named_body = ordinal_body_asked(read_tokens);
  if (!named_body) named_body = name_body_by_words(read_tokens);
  std::vector<Reading> readings;
  std::vector<std::string> notes;
  std::vector<std::string> declines;
  ValueHints hints;
  if (!pack.relations.empty()) {
    FormulaReadings f = read_formulas(pack, index, read_tokens, ranked);
    readings = std::move(f.readings);
    notes = std::move(f.notes);
    declines = std::move(f.declines);
    hints = std::move(f.hints);
  }
  for (Reading& r : read_procedures(pack, index, read_tokens, ranked, notes, hints))
    readings.push_back(std::move(r));
  if (named_body && named_body->one_of_two) confirm_named_body(pack, *named_body, readings);
  if (!named_body) doubt_unnamed_body(pack, read_tokens, readings);
  mark_other_body(pack, read_tokens, readings);
  mark_values_of_two_owners(read_tokens, readings);
  mark_ordinal_values(pack, read_tokens, readings);
  mark_body_as_medium(pack, read_tokens, readings);
  mark_share_asked(pack, read_tokens, readings);
  mark_per_unit_asked(pack, read_tokens, readings);
  mark_friction_at_rest(pack, read_tokens, readings);
  mark_state_changed_later(read_tokens, readings);
  mark_time_counted_back(read_tokens, readings);
  mark_opposite_directions(pack, read_tokens, readings);
  mark_compass_bearings(pack, read_tokens, readings);
  for (Reading& r : readings)
    if (r.target) {
      if (auto doubt = unit_of_other_kind(asked_units, result_kind_of(pack, r.capability, *r.target)))
        r.doubts.push_back(std::move(*doubt));
      if (auto doubt = offers_of_other_kind(offered, result_kind_of(pack, r.capability, *r.target)))
        r.doubts.push_back(std::move(*doubt));
    }
  if (unclear_bodies)
    for (Reading& r : readings) r.doubts.emplace_back("the values may belong to another body than the one asked about");
  if (sign_unread)
    for (Reading& r : readings) r.doubts.emplace_back("a minus before a value may not be its sign");
  if (offset_unread)
    for (Reading& r : readings) r.doubts.emplace_back("a value is stated from a reference that is not given");
  if (readings.size() >= 2) order_readings(readings);
  // After the order is settled: leaving a doubted value out must not change
  // which reading the question opens.
  mark_scaled_values(pack, read_tokens, readings);
  leave_out_values_at(read_tokens, bounds, "is stated as a bound, not as the value itself",
                      "a value is stated as a bound, not as the value itself", readings);
  leave_out_values_at(read_tokens, parts_unread, "is a part of an amount stated in parts",
                      "an amount is stated in parts that are not read as one value", readings);
  mark_misnamed_values(pack, read_tokens, readings);
  mark_negation(read_tokens, readings, &pack);
  if (gravity_of_another_world(pack, read_tokens))
    for (Reading& r : readings) r.doubts.emplace_back("the g stated belongs to another world than the question's");
  if (!pack.relations.empty() &&
      std::any_of(readings.begin(), readings.end(),
                  [&](const Reading& r) { return r.complete() && is_formula(pack, r.capability); }))
    keep_formula_readings(pack, readings);

  if (debug_enabled()) std::fputs(debug_listing(readings).c_str(), stderr);

  std::vector<std::string> ranked_keys;
  for (std::size_t i = 0; i < ranked.size() && i < max_alternatives; ++i)
    if (ranked[i].entry < index.entries.size())
      ranked_keys.push_back(index.entries[ranked[i].entry].key);
  // Nothing reads it: say why, where the reader declined on purpose.
  if (readings.empty())
    for (std::string& note : declines)
      if (std::ranges::find(notes, note) == notes.end()) notes.push_back(std::move(note));
  return decide(pack, readings, notes, ranked_keys);
}

}  // namespace torven::reader
