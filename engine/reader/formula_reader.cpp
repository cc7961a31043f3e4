#include "engine/reader/formula_reader.hpp"

#include <algorithm>
#include <ranges>
#include <charconv>
#include <memory>
#include <mutex>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <initializer_list>
#include <array>
#include <optional>
#include <tuple>
#include <utility>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/text.hpp"
#include "engine/base/unicode.hpp"
#include "engine/compute/engine.hpp"
#include "engine/index/documented.hpp"
#include "engine/model/num.hpp"
#include "engine/model/units.hpp"
#include "engine/reader/assign.hpp"
#include "engine/reader/bodies.hpp"
#include "engine/reader/decline_notes.hpp"
#include "engine/reader/reader_terms.hpp"

namespace torven::reader {
namespace {

// A value the wording implies, as a stated text: the unit "1" of a value
// without a unit is left out ("1.0", not "1.0 1").
std::string number_with_unit(const std::string& number, std::string_view unit) {
  if (unit.empty() || unit == "1") return number;
  return number + " " + std::string(unit);
}

using TagSet = std::unordered_set<std::string>;

// Words after the asked quantity that do not change what is asked: "the
// force needed", "the magnitude of the force", "the force exerted".
constexpr std::array<std::string_view, 12> NeutralAskedWords = {
    "needed",   "required", "necessary", "magnitude", "size",     "exerted",
    "produced", "acting",   "generated", "developed", "involved", "experienced",
};

// Short forms written in a hurry for a word of the asked quantity's name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> ShortAskedWords = {{
    {"avg", "average"}, {"av", "average"}, {"ave", "average"},
}};

// Words inside a name that runs past "of" which do not change it: "the
// component of its weight acting down the slope" is the component of its
// weight down the slope.
constexpr std::array<std::string_view, 3> NeutralInnerWords = {"acting", "exerted", "pulling"};

// Words that, after a quantity's name, make another quantity of it: "the
// kinetic energy change", "the mass flow rate".
constexpr std::array<std::string_view, 17> QuantityChangingWords = {
    "change", "increase", "decrease", "gain",     "loss",  "lost",      "gained",
    "difference", "ratio", "rate",    "density", "flux",  "gradient", "component",
    "transfer", "per",    "drop",
};

// Verbs that say a value goes into or comes out of a machine: "a motor
// takes 500 W and delivers 400 W". They count as words of an input whose
// role is "input" or "output".
// A body that slows stops, and a formula run past that time turns it back.
constexpr std::string_view StopsDoubt = "the body stops before the stated time";
constexpr std::string_view StatesTargetDoubt = "a stated value names the asked quantity";

// "What is its deceleration?", "What braking force acts?": an acceleration
// or a force against the motion, asked by name. Only a formula that relates
// it to the speeds of one motion along a line says which way that motion
// goes; every other reading keeps this note.
constexpr std::string_view DecelerationAsked =
    "the deceleration or braking force asked is not read with its sign";

bool names_deceleration(const Token& t) {
  return t.kind == TokenKind::word &&
         (t.folded == "deceleration" || t.folded == "decelerations" || t.folded == "retardation");
}

// "How much work is done on the gas?": the work asked is done on the body,
// where a formula may give the work the body does. Only a formula whose
// asked quantity is not named as done by the body drops this note.
constexpr std::string_view WorkDoneOnAsked = "the work asked is done on the body";

// Whether tokens[k] names the deceleration, or a braking, retarding or
// stopping force.
bool names_against_motion(std::span<const Token> tokens, std::size_t k) {
  if (k >= tokens.size()) return false;
  if (names_deceleration(tokens[k])) return true;
  const std::string& w = tokens[k].folded;
  return tokens[k].kind == TokenKind::word && (w == "braking" || w == "retarding" || w == "stopping") &&
         k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::word && tokens[k + 1].folded == "force";
}

// Whether the request from `start` to `end` asks for the deceleration or a
// braking force.
bool asks_against_motion(std::span<const Token> tokens, std::size_t start, std::size_t end) {
  for (std::size_t k = start; k < end && k < tokens.size(); ++k)
    if (names_against_motion(tokens, k)) return true;
  return false;
}

constexpr std::array<std::string_view, 8> InputVerbs = {
    "take", "taken", "draw", "drawn", "consume", "consumed", "absorb", "absorbed",
};
constexpr std::array<std::string_view, 8> OutputVerbs = {
    "deliver", "delivered", "produce", "produced", "provide", "provided", "output", "useful",
};

// Words that put a stated value in a later state: "After a drive its
// temperature is 40 degC", "its new volume is 2 L", "expands until its
// pressure is 100 kPa".
// Words of the start of a motion or a change.
constexpr std::array<std::string_view, 9> StartingWords = {
    "starting", "started", "starts", "start", "leaving", "initially", "beginning", "began", "begins",
};
constexpr std::array<std::string_view, 7> LaterWords = {
    "after", "afterwards", "later", "new", "finally", "eventually", "until",
};

// Verbs by which a transformer turns one voltage into another: "steps 230 V
// down to 12 V", "converts 230 V to 12 V".
constexpr std::array<std::string_view, 20> SteppingWords = {
    "step",      "steps",     "stepped",   "stepping", "convert", "converts",
    "converted", "converting", "transforms", "transformed", "reduce", "reduces",
    "reduced",   "raise",     "raises",    "raised",  "change",  "changes",
    "changed",   "changing",
};

// Whether the value at token `at`, written after "to", is the voltage (or
// count) a transformer gives: a stepping verb stands before it in its
// sentence ("steps 230 V up to 11.5 kV"). "Connected to 230 V mains" is no
// step.
bool stepped_to(std::span<const Token> tokens, std::size_t at) {
  if (at == 0 || tokens[at - 1].kind != TokenKind::word || tokens[at - 1].folded != "to")
    return false;
  for (std::size_t i = at; i-- > 0;) {
    const Token& t = tokens[i];
    if (t.kind == TokenKind::mark && t.text.size() == 1 &&
        std::string_view(".?!;").find(t.text) != std::string_view::npos)
      return false;
    if (t.kind == TokenKind::word && in_table(SteppingWords, t.folded)) return true;
  }
  return false;
}

// Whether the value at token `at` is one a quantity comes to: "expands to
// 5 L", "reaches a volume of 3 L", "is pulled to a length of 12 cm", "ends up
// with a volume of 5 L", "until its volume is 4 L", "pushed to a point 7 m
// from the wall". "Is equal to 5 L" and "up to 5 L" say no state reached,
// and "to a change of 5 L" names the change itself.
bool comes_to(std::span<const Token> tokens, std::size_t at) {
  static constexpr std::array<std::string_view, 10> reaching = {
      "to",     "reach",   "reaches", "reached", "reaching",
      "become", "becomes", "became",  "attains", "attained"};
  static constexpr std::array<std::string_view, 10> not_reached = {
      "equal",     "equals", "equivalent", "amounts",  "amount",
      "amounting", "close",  "up",         "compared", "corresponds"};
  static constexpr std::array<std::string_view, 9> determiners = {
      "a", "an", "the", "its", "their", "his", "her", "new", "final"};
  static constexpr std::array<std::string_view, 17> change_nouns = {
      "change",  "changes",    "rise",      "increase",    "decrease",  "drop",
      "fall",    "gain",       "loss",      "impulse",     "extension", "compression",
      "stretch", "difference", "expansion", "contraction", "total"};
  static constexpr std::array<std::string_view, 5> places = {"point", "position", "place", "spot",
                                                             "mark"};
  static constexpr std::array<std::string_view, 8> ending = {
      "end", "ends", "ended", "ending", "finish", "finishes", "finished", "finishing"};
  const auto w = [&](std::size_t back) {
    return back <= at ? word_at(tokens, at - back) : std::string_view();
  };
  const auto reaches_at = [&](std::size_t k) {
    return in_table(reaching, w(k)) && !(w(k) == "to" && in_table(not_reached, w(k + 1)));
  };
  const auto past_determiners = [&](std::size_t k) {
    for (std::size_t n = 0; n < 2 && in_table(determiners, w(k)); ++n) ++k;
    return k;
  };
  if (reaches_at(1)) return true;
  // "to a volume of 5 L", "ends up with a volume of 5 L"
  if (w(1) == "of" && !w(2).empty() && !in_table(change_nouns, w(2)) &&
      !in_table(determiners, w(2))) {
    const std::size_t k = past_determiners(3);
    if (reaches_at(k)) return true;
    if (w(k) == "with" &&
        (in_table(ending, w(k + 1)) || (w(k + 1) == "up" && in_table(ending, w(k + 2)))))
      return true;
  }
  // "to a point 7 m from the wall"
  if (in_table(places, w(1)) && w(past_determiners(2)) == "to") return true;
  // "until its volume is 4 L", "till it is 80 degC"
  if (w(1) == "is" || w(1) == "equals") {
    std::size_t k = past_determiners(2);
    if (w(k) == "it")
      ++k;
    else if (!w(k).empty() && w(k) != "until" && w(k) != "till")
      k = past_determiners(k + 1);
    if (w(k) == "until" || w(k) == "till") return true;
  }
  return false;
}

// Asked verbs of a quantity given out or lost (compared folded, so "releases"
// is "release"); "give off", "given out" and the like are read beside them.
constexpr std::array<std::string_view, 39> GivenOutWords = {
    "release",   "released",  "releases",  "lose",      "loses",      "lost",      "shrink",    "shrank",
    "contract",  "contracted", "shorten",  "shortened", "remove",     "removes",   "removed",   "extract",
    "extracts",  "extracted", "emit",      "emits",     "emitted",    "liberate",  "liberates", "liberated",
    "evolved",   "dissipate", "dissipates", "dissipated", "reject",   "rejects",   "rejected",  "expel",
    "expels",    "expelled",  "shed",      "sheds",     "radiate",    "radiates",  "radiated",
};

// The four axes of direction words, each an even number for one way and
// the next odd number for the other: (east, west), (north, south), (up,
// down), (right, left).
std::optional<int> direction_of(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, int>, 18> table = {{
      {"east", 0},     {"eastward", 0},   {"eastwards", 0}, {"west", 1},     {"westward", 1},
      {"westwards", 1}, {"north", 2},     {"northward", 2}, {"south", 3},    {"southward", 3},
      {"up", 4},       {"upward", 4},     {"upwards", 4},   {"down", 5},     {"downward", 5},
      {"downwards", 5}, {"right", 6},     {"left", 7},
  }};
  for (const auto& [w, d] : table)
    if (w == word) return d;
  return std::nullopt;
}

// The direction a question calls positive: "east positive", "(east is
// positive)", "taking up as positive", "positive to the east"; none when it
// names none or two. `at` holds the tokens of the direction words so named:
// they say nothing of which way any body moves.
struct PositiveDirection {
  int direction = 0;
  std::vector<std::size_t> at;
};

std::optional<PositiveDirection> positive_direction(std::span<const Token> tokens) {
  static constexpr std::array<std::string_view, 7> before_links = {"is", "as", "taken", "being",
                                                                    "direction", "the", "be"};
  static constexpr std::array<std::string_view, 10> after_links = {
      "is", "to", "be", "being", "direction", "the", "taken", "as", "towards", "toward"};
  std::optional<PositiveDirection> found;
  const auto name = [&](std::size_t k) {
    const int d = *direction_of(tokens[k].folded);
    if (found && found->direction != d) {
      found.reset();
      return;
    }
    if (!found) found = PositiveDirection{d, {}};
    found->at.push_back(k);
  };
  bool two = false;
  for (std::size_t i = 0; i < tokens.size() && !two; ++i) {
    if (tokens[i].kind != TokenKind::word || tokens[i].folded != "positive") continue;
    const bool had = found.has_value();
    bool named = false;
    for (std::size_t k = i, between = 0; k-- > 0 && between <= 3;) {
      if (tokens[k].kind != TokenKind::word) break;
      if (direction_of(tokens[k].folded)) {
        named = true;
        name(k);
        break;
      }
      if (!in_table(before_links, tokens[k].folded)) break;
      ++between;
    }
    // "with positive to the east", "positive is up": the direction after.
    for (std::size_t k = i + 1, between = 0; !named && k < tokens.size() && between <= 3; ++k) {
      if (tokens[k].kind != TokenKind::word) break;
      if (direction_of(tokens[k].folded)) {
        named = true;
        name(k);
        break;
      }
      if (!in_table(after_links, tokens[k].folded)) break;
      ++between;
    }
    if (named && had && !found) two = true;
  }
  if (two) return std::nullopt;
  return found;
}

// Words between a slowing wording and its value: "decelerates at a rate of
// 5 m/s^2".
constexpr std::array<std::string_view, 7> SignValueLinks = {
    "at", "of", "by", "a", "rate", "constant", "uniformly",
};

// The verbs between "where" and its subject: "Where is the image formed?".
constexpr std::array<std::string_view, 12> WhereVerbs = {
    "is", "are", "was", "were", "will", "would", "does", "do", "did", "should", "must", "can",
};

// The verbs that end the asked words of "What frequency does the observer
// hear?"; what follows them is the rest of the request.
constexpr std::array<std::string_view, 7> AuxiliaryVerbs = {"does", "do",    "did", "will",
                                                             "would", "could", "can"};

// A value listed after names listed the same way: "The input and output
// powers of a motor are 500 W and 400 W", "The mass, speed and height of a
// ball are 2 kg, 3 m/s and 5 m". The words near such a value are not its
// own; its name is the one in the same place of the list.
struct ListedValue {
  // Its name's words (the shared head noun included: "input powers"), then
  // the words of what all belong to ("motor"); empty when the name could
  // not be cut out of the list, so that nothing names the value.
  std::vector<WeightedWord> words;
};

// The listed value at tokens[at]; none when it is not one of the values
// listed after as many names.
std::optional<ListedValue> listed_after_names(std::span<const Token> tokens, std::size_t at) {
  const auto word = [&](std::size_t k) -> std::string_view {
    return word_at(tokens, k);
  };
  // "are", or "of" after the names: "input and output powers of 500 W and
  // 400 W".
  const auto is_copula = [&](std::size_t k) {
    return word(k) == "are" || word(k) == "were" || word(k) == "be" || word(k) == "of";
  };
  const auto is_comma = [&](std::size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::mark && tokens[k].text == ",";
  };
  const auto is_unit = [&](std::size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::word && tokens[k].folded.empty();
  };
  const auto is_number = [&](std::size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::number;
  };
  // The verb: back over the values, their units, commas and "and".
  std::size_t verb = at;
  while (verb > 0 && (is_number(verb - 1) || is_unit(verb - 1) || is_comma(verb - 1) ||
                      word(verb - 1) == "and"))
    --verb;
  if (verb == 0 || !is_copula(verb - 1) || !is_number(verb)) return std::nullopt;
  --verb;
  // The values after it: "V1, V2 and V3", each with its unit; the last
  // joined by "and" (", and"), the others by commas.
  std::vector<std::size_t> values;
  bool closed = false;
  for (std::size_t k = verb + 1; is_number(k);) {
    values.push_back(k);
    ++k;
    while (is_unit(k)) ++k;
    if (closed) break;
    std::size_t next = k;
    if (is_comma(next)) ++next;
    if (word(next) == "and") {
      closed = true;
      ++next;
    } else if (!is_comma(k)) {
      break;
    }
    if (!is_number(next)) break;
    k = next;
  }
  const auto place = std::find(values.begin(), values.end(), at);
  if (!closed || values.size() < 2 || place == values.end()) return std::nullopt;
  const std::size_t index = static_cast<std::size_t>(place - values.begin());

  // The names before the verb: "A, B and C" in one clause, no number among
  // them.
  std::optional<std::size_t> joint;
  for (std::size_t k = verb; k-- > 0;) {
    if ((tokens[k].kind == TokenKind::mark &&
         std::string_view(".?!;:").find(tokens[k].text) != std::string_view::npos) ||
        is_number(k))
      return std::nullopt;
    if (word(k) == "and") {
      joint = k;
      break;
    }
  }
  if (!joint) return std::nullopt;
  ListedValue listed;
  // Words before a name that are none of it: determiners, and the verbs and
  // links that lead to a list ("has input and output powers of").
  static constexpr std::array<std::string_view, 22> determiners = {
      "the",  "a",    "an",     "its",  "their", "his",  "her", "this", "that", "these", "those",
      "each", "has",  "have",   "had",  "having", "with", "of",  "for",  "at",   "is",    "and"};
  static constexpr std::array<std::string_view, 10> links = {"of", "for", "in", "on", "from",
                                                             "to", "at", "by", "with", "through"};
  const auto possessive = [&](std::size_t k) {
    const std::string& text = tokens[k].text;
    return text.ends_with("'s") || text.ends_with("\u2019s") || text.ends_with("s'");
  };
  // The names before "and", last first: back to a determiner or an owner
  // ("A motor's"), each cut at a comma, at most three words each.
  std::vector<std::vector<std::size_t>> names;
  std::vector<std::size_t> context;
  {
    std::vector<std::size_t> part;
    bool too_long = false;
    for (std::size_t k = *joint; k-- > 0;) {
      if (is_comma(k)) {
        if (!part.empty()) names.insert(names.begin(), part);
        part.clear();
        continue;
      }
      if (tokens[k].kind != TokenKind::word || tokens[k].folded.empty() ||
          in_table(determiners, tokens[k].folded))
        break;
      if (possessive(k)) {
        context.push_back(k);
        break;
      }
      part.insert(part.begin(), k);
      if (part.size() > 3) too_long = true;
    }
    if (!part.empty()) names.insert(names.begin(), part);
    if (too_long) return listed;
  }
  // The last name: after "and" to the verb or to a linking word; what
  // follows that word is what all belong to ("of a motor").
  std::vector<std::size_t> last;
  std::size_t k = *joint + 1;
  while (k < verb && in_table(determiners, word(k))) ++k;
  for (; k < verb && !in_table(links, word(k)); ++k) {
    if (tokens[k].kind != TokenKind::word || tokens[k].folded.empty()) return listed;
    last.push_back(k);
  }
  for (; k < verb; ++k)
    if (tokens[k].kind == TokenKind::word) context.push_back(k);
  if (last.empty() || last.size() > 3) return listed;
  names.push_back(last);
  // Other names than values: the list is not read as one.
  if (names.size() != values.size()) return values.size() == 2 ? std::optional(listed) : std::nullopt;
  std::vector<std::size_t> own = names[index];
  // "The input and output powers": one word before the last name shares the
  // head noun that ends it.
  if (index + 1 < names.size() && own.size() == 1 && last.size() >= 2) own.push_back(last.back());
  const auto add = [&](std::size_t t, float weight) {
    for (const std::string& piece : hyphen_parts(without_apostrophes(tokens[t].folded)))
      if (!piece.empty() && !is_stop_form(piece)) listed.words.push_back({piece, weight});
  };
  for (std::size_t t : own) add(t, 1.0f);
  for (std::size_t t : context) add(t, 0.8f);
  return listed;
}

// Two values of one kind joined by "and" and told of two names joined by
// "and" in the same order, written apart from the values: "The source and the
// observer move towards each other at 60 m/s and 5 m/s", "hot and cold
// reservoirs at 600 K and 300 K", "200 and 50 turns on its primary and
// secondary". Each value belongs to the name in its place, whatever name
// stands nearest to it. (Names listed before a linking "are" or "of" are
// read by listed_after_names.)
struct PairedValue {
  WordList own;    // the words of its name
  WordList other;  // the words of the other value's name
};

std::optional<PairedValue> paired_with_names(std::span<const Token> tokens, std::size_t at) {
  const auto is_number = [&](std::size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::number;
  };
  const auto is_unit = [&](std::size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::word && tokens[k].folded.empty();
  };
  const auto is_mark = [&](std::size_t k, std::string_view marks) {
    return k < tokens.size() && tokens[k].kind == TokenKind::mark && tokens[k].text.size() == 1 &&
           marks.find(tokens[k].text) != std::string_view::npos;
  };
  const auto is_name = [&](std::size_t k) {
    if (k >= tokens.size() || tokens[k].kind != TokenKind::word || tokens[k].folded.empty() ||
        index::is_stop_word(tokens[k].folded))
      return false;
    const std::string w = index::normalize_word(without_apostrophes(tokens[k].folded));
    return !w.empty() && !is_stop_form(w);
  };
  static constexpr std::array<std::string_view, 8> determiners = {"the", "a", "an", "its",
                                                                  "their", "his", "her", "this"};
  const auto name_words = [&](std::size_t k) {
    WordList out;
    for (const std::string& piece : hyphen_parts(without_apostrophes(tokens[k].folded)))
      if (!piece.empty() && !is_stop_form(piece)) out.push_back(piece);
    return out;
  };
  // The token after a value and its unit.
  const auto value_end = [&](std::size_t k) {
    ++k;
    while (is_unit(k)) ++k;
    return k;
  };
  // The pair: at is the first or the second value. The second follows "and"
  // after the first, or after the noun both count ("400 turns and 100 turns").
  std::size_t x = at, y = at;
  std::size_t x_end = value_end(at);
  const auto joined_after = [&](std::size_t end) -> std::optional<std::size_t> {
    if (word_at(tokens, end) == "and" && is_number(end + 1)) return end + 1;
    // ("400 turns and 100 turns")
    if (end < tokens.size() && is_name(end) && word_at(tokens, end + 1) == "and" && is_number(end + 2)) {
      const std::size_t next = end + 2;
      const std::size_t next_end = value_end(next);
      if (next_end < tokens.size() && tokens[next_end].kind == TokenKind::word &&
          tokens[next_end].folded == tokens[end].folded)
        return next;
    }
    return std::nullopt;
  };
  if (const std::optional<std::size_t> next = joined_after(x_end)) {
    y = *next;
  } else {
    // at is the second: the first value before "and".
    bool found = false;
    for (std::size_t k = at; k-- > 0 && at - k <= 6;) {
      if (is_number(k)) {
        if (const std::optional<std::size_t> n = joined_after(value_end(k)); n && *n == at) {
          x = k;
          x_end = value_end(k);
          found = true;
        }
        break;
      }
    }
    if (!found) return std::nullopt;
  }
  // Two values of one kind, and no third listed with them.
  const auto x_unit = index::read_unit_after_number(tokens, x);
  const auto y_unit = index::read_unit_after_number(tokens, y);
  if (x_unit.has_value() != y_unit.has_value() || (x_unit && x_unit->unit.dims != y_unit->unit.dims))
    return std::nullopt;
  if (x > 0 && (is_mark(x - 1, ",") || word_at(tokens, x - 1) == "and" || word_at(tokens, x - 1) == "or"))
    return std::nullopt;
  std::size_t y_end = value_end(y);
  if (is_mark(y_end, ",") || word_at(tokens, y_end) == "and" || word_at(tokens, y_end) == "or") {
    if (is_number(y_end + 1)) return std::nullopt;
  }
  if (x_end < tokens.size() && tokens[x_end].kind == TokenKind::word && word_at(tokens, x_end) != "and" &&
      y_end < tokens.size() && tokens[y_end].kind == TokenKind::word &&
      tokens[y_end].folded == tokens[x_end].folded)
    ++y_end;  // past the repeated noun
  // The names "A and B", A and B each one word after any determiner; the one
  // before A is no third name ("A, B and C").
  const auto names_at = [&](std::size_t joint) -> std::optional<std::pair<std::size_t, std::size_t>> {
    if (joint == 0 || !is_name(joint - 1)) return std::nullopt;
    const std::size_t a = joint - 1;
    if (a > 0 && (is_mark(a - 1, ",") || is_number(a - 1))) return std::nullopt;
    std::size_t b = joint + 1;
    while (b < tokens.size() && tokens[b].kind == TokenKind::word && in_table(determiners, tokens[b].folded)) ++b;
    if (!is_name(b)) return std::nullopt;
    return std::pair{a, b};
  };
  // Before the values, in their clause: the last "and" with no number
  // between it and the first value.
  std::optional<std::pair<std::size_t, std::size_t>> before;
  for (std::size_t k = x; k-- > 0 && x - k <= 14;) {
    if (is_number(k) || is_mark(k, ".?!;:")) break;
    if (word_at(tokens, k) == "and") {
      before = names_at(k);
      break;
    }
  }
  // After them: "on its primary and secondary", past "respectively" and a
  // noun the values count.
  std::optional<std::pair<std::size_t, std::size_t>> after;
  {
    std::size_t k = y_end;
    if (word_at(tokens, k) == "respectively") ++k;
    if (is_name(k) && !(k + 1 < tokens.size() && word_at(tokens, k + 1) == "and")) ++k;
    static constexpr std::array<std::string_view, 5> links = {"on", "in", "of", "for", "at"};
    if (k < tokens.size() && tokens[k].kind == TokenKind::word && in_table(links, tokens[k].folded)) {
      ++k;
      while (k < tokens.size() && tokens[k].kind == TokenKind::word && in_table(determiners, tokens[k].folded))
        ++k;
      if (word_at(tokens, k + 1) == "and") after = names_at(k + 1);
    }
  }
  if (before.has_value() == after.has_value()) return std::nullopt;
  const auto [a, b] = before ? *before : *after;
  PairedValue paired;
  paired.own = name_words(at == x ? a : b);
  paired.other = name_words(at == x ? b : a);
  if (paired.own.empty() || paired.other.empty() || paired.own == paired.other) return std::nullopt;
  return paired;
}

// Whether the words of a sign phrase stand at tokens[p]; a phrase of one
// long word matches the words that begin with it ("decelerat").
bool sign_phrase_at(std::span<const Token> tokens, std::size_t p, const WordList& pw) {
  for (std::size_t k = 0; k < pw.size(); ++k) {
    if (p + k >= tokens.size()) return false;
    const Token& t = tokens[p + k];
    if (t.kind != TokenKind::word ||
        !(t.folded == pw[k] || (pw.size() == 1 && pw[0].size() >= 6 && t.folded.starts_with(pw[0]))))
      return false;
  }
  return true;
}

// Where the value a sign phrase governs would stand: past at most four
// linking words ("decelerates at a rate of 5 m/s^2").
std::size_t after_sign_links(std::span<const Token> tokens, std::size_t q) {
  for (std::size_t skipped = 0; q < tokens.size() && skipped < 4 &&
                                tokens[q].kind == TokenKind::word &&
                                in_table(SignValueLinks, tokens[q].folded);
       ++q, ++skipped) {
  }
  return q;
}

bool is_zero(const model::Dimension& d) {
  return std::all_of(d.begin(), d.end(), [](const model::Rational& r) { return r.is_zero(); });
}

// Whether a pure number is named where it stands: written after "is", "of"
// or "=", joined by "and" to a value named so, or straight after a word
// that `named` holds ("refractive index 1.5").
bool named_where_it_stands(const StatedQuantity& q, const auto& named) {
  return q.after_link || q.joined || std::ranges::any_of(q.words_before, named);
}

// The dimension of a known kind; nullptr when the pack has no such kind.
const model::Dimension* kind_dimension(const model::ModelPack& pack, std::string_view kind) {
  auto it = pack.kinds.find(kind);
  return it == pack.kinds.end() ? nullptr : &it->second.dim;
}

std::string underscores_to_spaces(std::string text) {
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

struct Label {
  std::string phrase;
  std::string kind;
  std::string role;
  WordList words;        // phrase_words of the phrase, for matching asked words
  WordList index_words;  // text_words of the phrase, for the words of an input
};

}  // namespace

// The pack's labels, sorted, with their words: the same for every question
// of one pack.
struct ReaderLabels {
  explicit ReaderLabels(std::vector<Label> labels) : sorted(std::move(labels)) {
    for (std::size_t i = 0; i < sorted.size(); ++i)
      of_quantity[{sorted[i].kind, sorted[i].role}].push_back(i);
  }

  std::vector<Label> sorted;
  // The places in `sorted` of the labels of each kind and role, in order.
  std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> of_quantity;
};

namespace {

struct AskedLabel {
  std::string kind;
  std::string role;
  WordList words;
};

std::vector<Label> sorted_labels(const model::ModelPack& pack) {
  std::vector<Label> labels;
  labels.reserve(pack.labels.size());
  for (const auto& [phrase, label] : pack.labels)
    labels.push_back({phrase, label.kind, label.role, {}, {}});
  std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
    return std::tie(a.phrase, a.kind, a.role) < std::tie(b.phrase, b.kind, b.role);
  });
  for (Label& label : labels) {
    label.words = phrase_words(label.phrase);
    label.index_words = index::text_words(label.phrase);
  }
  return labels;
}

// The longest label phrase among the asked words; none when two equally
// long ones name different quantities.
std::optional<AskedLabel> find_asked_label(const std::vector<Label>& labels,
                                           const WordList& asked) {
  std::optional<AskedLabel> best;
  std::size_t length = 0;
  bool conflict = false;
  // "How many electrons make up a charge ...?": of two equally long names
  // the one that opens the asked words (after "how") is the asked quantity;
  // the other follows its verb.
  const std::size_t opening = !asked.empty() && asked[0] == "how" ? 1 : 0;
  const auto opens = [&](const WordList& words) {
    return asked.size() >= opening + words.size() &&
           std::equal(words.begin(), words.end(),
                      asked.begin() + static_cast<std::ptrdiff_t>(opening));
  };
  std::optional<AskedLabel> opener;
  bool opener_conflict = false;
  std::vector<AskedLabel> longest;  // every label of the longest length found
  for (const Label& label : labels) {
    const WordList& words = label.words;
    const std::size_t m = words.size();
    if (m < length || m < 1 || m > asked.size()) continue;
    if (!contains_phrase(asked, words)) continue;
    if (m > length) {
      best = AskedLabel{label.kind, label.role, words};
      length = m;
      conflict = false;
      opener.reset();
      opener_conflict = false;
      longest.clear();
    } else if (label.kind != best->kind || label.role != best->role) {
      conflict = true;
    }
    longest.push_back(AskedLabel{label.kind, label.role, words});
    if (opens(words)) {
      if (opener && (opener->kind != label.kind || opener->role != label.role)) opener_conflict = true;
      opener = AskedLabel{label.kind, label.role, words};
    }
  }
  if (!conflict) return best;
  if (!opener || opener_conflict || opener->words.size() != length) return std::nullopt;
  // Only when the other names stand apart from it, past a word of neither
  // ("electrons make up a charge"); "the speed force" names no one quantity.
  const std::size_t opener_end = opening + length;
  for (const AskedLabel& other : longest) {
    if (other.kind == opener->kind && other.role == opener->role) continue;
    for (std::size_t at = opening + 1; at + other.words.size() <= asked.size(); ++at)
      if (std::equal(other.words.begin(), other.words.end(),
                     asked.begin() + static_cast<std::ptrdiff_t>(at)) &&
          at <= opener_end)
        return std::nullopt;
  }
  return opener;
}

// The symbol the question asks for: the one of the label's kind and role, or
// of several the one whose description shares most asked words.
// The symbols the question may ask for: the one of the label's kind and
// role; of several, the one whose description shares most asked words; when
// the words do not decide, all those tied (the caller keeps the one that the
// stated values leave open).
std::vector<std::size_t> target_candidates(const model::Relation& formula, const AskedLabel& label,
                                           const WordSet& asked_set) {
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < formula.symbols.size(); ++i) {
    const model::SymbolSpec& s = formula.symbols[i];
    if (s.kind == label.kind && (label.role == "plain" || s.role == label.role))
      candidates.push_back(i);
  }
  // "How far does it go?" of a body moving one way along a line: its
  // displacement is the distance it covers.
  if (candidates.empty() && label.role == "distance")
    for (std::size_t i = 0; i < formula.symbols.size(); ++i)
      if (formula.symbols[i].kind == label.kind && formula.symbols[i].role == "displacement")
        candidates.push_back(i);
  // "What is the refractive index of the gem?" of a formula whose indexes
  // are told apart as first and second medium: the quantities whose
  // description holds every word of the name (two or more words, so a
  // bare "index" names none).
  if (candidates.empty() && label.role != "plain" && label.words.size() >= 2) {
    for (std::size_t i = 0; i < formula.symbols.size(); ++i) {
      const model::SymbolSpec& s = formula.symbols[i];
      if (s.kind != label.kind) continue;
      const std::vector<std::string> desc = index::text_words(s.desc);
      const bool all = std::all_of(label.words.begin(), label.words.end(), [&](const std::string& w) {
        return std::find(desc.begin(), desc.end(), index::normalize_word(w)) != desc.end();
      });
      if (all) candidates.push_back(i);
    }
  }
  if (candidates.size() <= 1) return candidates;
  std::vector<std::pair<std::size_t, std::size_t>> counted;  // (count, symbol)
  for (std::size_t i : candidates)
    counted.emplace_back(
        common_word_count(asked_set, collect_word_set(index::text_words(formula.symbols[i].desc))),
        i);
  std::stable_sort(counted.begin(), counted.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  if (counted[0].first > 0 && counted[0].first > counted[1].first) return {counted[0].second};
  std::vector<std::size_t> tied;
  for (const auto& [count, i] : counted)
    if (count == counted[0].first) tied.push_back(i);
  return tied;
}

// The change from a to b as the text of one value of the input's kind in its
// SI unit, for an input that is a difference ("temperature change", "change in
// magnetic flux"); none for another input or values that do not convert. A
// signed change over time keeps its sign (a body that cools has a negative
// temperature change); a difference across something, or an input that takes
// only sizes, is the size.
std::optional<std::string> changed_value(const model::ModelPack& pack, const model::SymbolSpec& input,
                                         const StatedQuantity& a, const StatedQuantity& b) {
  const auto kind = pack.kinds.find(input.kind);
  if (kind == pack.kinds.end()) return std::nullopt;
  if (!kind->second.difference && input.role != "change" && input.role != "difference")
    return std::nullopt;
  double x = a.number, y = b.number;
  if (!a.unit.empty() || !b.unit.empty()) {
    const auto ua = model::parse_unit(a.unit.empty() ? "1" : a.unit);
    const auto ub = model::parse_unit(b.unit.empty() ? "1" : b.unit);
    if (!ua || !ub) return std::nullopt;
    x = x * ua->factor + ua->offset;
    y = y * ub->factor + ub->offset;
  }
  const auto desc_words = index::text_words(input.desc);
  const bool over_time =
      std::find(desc_words.begin(), desc_words.end(), "change") != desc_words.end();
  const bool signed_input = input.sign != "nonnegative" && input.sign != "positive";
  const double change = over_time && signed_input ? y - x : std::fabs(y - x);
  if (!std::isfinite(change)) return std::nullopt;
  return number_with_unit(model::repr_float(change), kind->second.unit);
}

// Whether the input is how much a quantity changes, never a value the
// quantity has: of a difference kind ("temperature change"), a change, an
// impulse, an extension, or described as a change ("change in internal
// energy").
bool is_change_input(const model::ModelPack& pack, const model::SymbolSpec& input) {
  const auto kind = pack.kinds.find(input.kind);
  if (kind != pack.kinds.end() && kind->second.difference) return true;
  if (input.role == "change" || input.role == "difference" || input.role == "impulse" ||
      input.role == "extension")
    return true;
  return input.desc.starts_with("change in ");
}

// Symbols as exercise sheets write them: "X_L" for XL, "P1" for p1, "ω" for
// omega. Exact first, then ignoring case and underscores.
std::string symbol_key(std::string_view text) {
  std::string key;
  for (char c : base::to_lower(index::normalize_word(base::to_lower(text))))
    if (c != '_') key.push_back(c);
  return key;
}

// The symbol of the formula that a written symbol names, or none.
const model::SymbolSpec* named_symbol(const model::Relation& formula, std::string_view written) {
  for (const model::SymbolSpec& s : formula.symbols)
    if (s.name == written) return &s;
  const std::string key = symbol_key(written);
  const model::SymbolSpec* found = nullptr;
  for (const model::SymbolSpec& s : formula.symbols) {
    if (symbol_key(s.name) != key) continue;
    if (found != nullptr) return nullptr;  // two symbols differ only by case
    found = &s;
  }
  if (found != nullptr) return found;
  // "e = 1.6e-19 C": the letter every sheet writes for the elementary charge.
  if (key == "e")
    for (const model::SymbolSpec& s : formula.symbols)
      if (s.role == "elementary") return &s;
  // The letter a sheet writes for a symbol the model names longer: "E" for
  // the field Ef or the stored energy Ecap, "λ" (read as "lambda") for lam.
  // Only one symbol of the formula may fit.
  const auto written_short = [&](const model::SymbolSpec& s) {
    const std::string_view name = s.name;
    // (Not a Greek letter's name: "r" is no "rho".)
    static constexpr std::array<std::string_view, 14> greek = {
        "alpha", "beta", "gamma", "delta", "epsilon", "eta", "theta",
        "lam",   "mu",   "rho",   "sigma", "tau",     "phi", "omega"};
    if (written.size() == 1 && name.size() > 1 && name[0] == written[0] && !in_table(greek, name))
      return std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return key == "lambda" && name == "lam";
  };
  for (const model::SymbolSpec& s : formula.symbols) {
    if (!written_short(s)) continue;
    if (found != nullptr) return nullptr;
    found = &s;
  }
  if (found != nullptr) return found;
  // "mu_k", "mu_s": a symbol with a qualifier the formula does not write.
  const std::size_t underscore = written.find('_');
  if (underscore == std::string_view::npos || underscore == 0) return nullptr;
  const std::string base = symbol_key(written.substr(0, underscore));
  for (const model::SymbolSpec& s : formula.symbols) {
    if (symbol_key(s.name) != base) continue;
    if (found != nullptr) return nullptr;
    found = &s;
  }
  return found;
}

// Whether the asked symbol and every value written after a symbol ("m = 2
// kg", "q1 = q2 = 50 nC") name symbols of the formula, with at least one
// written value, each of its symbol's dimension (a bare 0 fits any: "u = 0").
bool writes_every_symbol(const model::ModelPack& pack, const model::Relation& formula,
                         const std::vector<StatedQuantity>& stated, std::string_view asked) {
  if (named_symbol(formula, asked) == nullptr) return false;
  std::size_t written = 0;
  for (const StatedQuantity& q : stated) {
    if (q.symbol.empty()) continue;
    const model::SymbolSpec* s = named_symbol(formula, q.symbol);
    if (s == nullptr) return false;
    for (const std::string& other : q.chained)
      if (named_symbol(formula, other) == nullptr) return false;
    const model::Dimension* d = kind_dimension(pack, s->kind);
    if (d == nullptr || (*d != q.dims && !(q.number == 0.0 && q.unit.empty()))) return false;
    ++written;
  }
  return written > 0;
}

// Whether the stated value is of the input's dimension and may be its value:
// a state ("water at 20 degC") is never a change of that quantity.
// "a wire 15 cm long", "a 15 cm wire", "a rod of length 10 cm", "a 40 cm
// length of wire": the size of a body, which is never its distance from
// something.
bool size_of_body(const StatedQuantity& q) {
  static constexpr std::array<std::string_view, 14> sized = {
      "long", "wide", "tall", "thick", "wire", "cable", "rod", "conductor", "bar", "strip", "tube",
      "coil", "solenoid", "length"};
  return in_table(sized, q.next_word) ||
         (!q.named_before.empty() && q.named_before.back() == "length") ||
         (!q.words.empty() && q.words[0].weight == 1.0f && q.words[0].word == "length");
}

bool can_take(const model::ModelPack& pack, const StatedQuantity& q, const model::SymbolSpec& input) {
  const auto kind = pack.kinds.find(input.kind);
  if (kind == pack.kinds.end() || kind->second.dim != q.dims || (q.state && kind->second.difference))
    return false;
  // (A lever's length is the distance from its axis: only charges and wires.)
  return !((input.desc.starts_with("distance from the charge") ||
            input.desc.starts_with("distance between the charges") ||
            input.desc.starts_with("distance from the wire")) &&
           size_of_body(q));
}

bool has_dimension(const model::ModelPack& pack, const model::Relation& formula,
                   const model::Dimension& dims) {
  return std::any_of(formula.symbols.begin(), formula.symbols.end(), [&](const model::SymbolSpec& s) {
    const model::Dimension* d = kind_dimension(pack, s.kind);
    return d != nullptr && *d == dims;
  });
}

// The value in SI of a stated quantity; none when its unit does not read.
std::optional<double> stated_si(const StatedQuantity& q) {
  const auto unit = model::parse_unit(q.unit.empty() ? "1" : q.unit);
  if (!unit) return std::nullopt;
  const double v = q.number * unit->factor + unit->offset;
  return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// The part of a flow a word names: -1 the narrow part ("the narrow
// section", "the throat"), 1 the wide part, 0 neither. Only the adjectives
// and nouns: "the pipe narrows" names a change, no part.
int flow_part_named(std::string_view word) {
  static constexpr std::array<std::string_view, 7> narrow_words = {
      "narrow", "narrower", "narrowest", "thin", "thinner", "constriction", "throat"};
  static constexpr std::array<std::string_view, 5> wide_words = {"wide", "wider", "widest", "broad",
                                                                 "broader"};
  if (in_table(narrow_words, word)) return -1;
  if (in_table(wide_words, word)) return 1;
  return 0;
}

// Melting and boiling points (K, at one atmosphere) of substances questions
// heat or cool, other than water: a change that passes one needs a latent
// heat as well, which a formula of a specific heat does not hold.
struct PhasePoints {
  std::array<std::string_view, 3> names;
  double melting, boiling;
};
constexpr std::array<PhasePoints, 19> Substances = {{
    {{"aluminium", "aluminum", ""}, 933.47, 2743.0},
    {{"copper", "", ""}, 1357.77, 2835.0},
    {{"iron", "", ""}, 1811.0, 3134.0},
    {{"steel", "", ""}, 1643.0, 3134.0},
    {{"lead", "", ""}, 600.61, 2022.0},
    {{"tin", "", ""}, 505.08, 2875.0},
    {{"zinc", "", ""}, 692.68, 1180.0},
    {{"gold", "", ""}, 1337.33, 3129.0},
    {{"silver", "", ""}, 1234.93, 2435.0},
    {{"brass", "", ""}, 1173.0, 1373.0},
    {{"mercury", "", ""}, 234.32, 629.88},
    {{"ethanol", "alcohol", ""}, 159.0, 351.44},
    {{"methanol", "", ""}, 175.6, 337.8},
    {{"acetone", "", ""}, 178.5, 329.2},
    {{"benzene", "", ""}, 278.68, 353.2},
    {{"glycerol", "glycerine", "glycerin"}, 291.0, 563.0},
    {{"nitrogen", "", ""}, 63.15, 77.36},
    {{"oxygen", "", ""}, 54.36, 90.19},
    {{"ammonia", "", ""}, 195.4, 239.8},
}};

// The one substance of the table the question names, or none (none named,
// or two: a body in a bath of another).
const PhasePoints* named_substance(const WordList& words) {
  const PhasePoints* found = nullptr;
  for (const PhasePoints& p : Substances)
    for (const std::string& w : words)
      if (std::ranges::find(p.names, w) != p.names.end() && !w.empty()) {
        if (found != nullptr && found != &p) return nullptr;
        found = &p;
      }
  return found;
}

// Whether a word of the question begins with one of the stems ("cool"
// matches "cools", "cooled").
template <typename Stems>
bool says_stem(const WordList& words, const Stems& stems) {
  return std::any_of(words.begin(), words.end(), [&](const std::string& w) {
    return std::any_of(stems.begin(), stems.end(), [&](std::string_view stem) { return w.starts_with(stem); });
  });
}

// Whether a word token in [from, to) is one of these folded words.
bool word_between(std::span<const Token> tokens, std::size_t from, std::size_t to,
                  std::initializer_list<std::string_view> any) {
  for (std::size_t i = from; i < to && i < tokens.size(); ++i)
    if (tokens[i].kind == TokenKind::word && std::find(any.begin(), any.end(), tokens[i].folded) != any.end())
      return true;
  return false;
}

bool has_gravity_input(const model::Relation& formula) {
  return std::any_of(formula.symbols.begin(), formula.symbols.end(),
                     [](const model::SymbolSpec& s) { return s.role == "gravity"; });
}

struct CallState {
  const model::ModelPack& pack;
  const index::QuestionIndex& index;
  const ReaderTerms& terms;
  const WordList& words;  // question words
  const WordSet& question_set;  // the question's words as the index normalises them
  const TagSet& tags;
  const std::vector<StatedQuantity>& stated;
  const std::vector<std::string>& notes;
  const ReaderLabels& labels;
  const std::vector<const ImpliedValue*>& implied;  // those whose phrase the question holds
  const std::optional<AskedLabel>& asked_label;
  const std::string& asked_symbol;  // a symbol asked for as written ("F"), when no label names one
  bool asks_magnitude;              // "the magnitude of ...": the size, whatever the sign
  bool asks_new;                    // "its new volume", "the resulting pressure"
  bool asks_past;                   // "what was its pressure": the request looks back
  const WordSet& asked_set;
  const WordList& extra_asked;
  const std::vector<bool>& gravity;  // per stated quantity: a value of g ("g = 9.81 m/s^2")
  const WordSet& after_verb;  // "What frequency does the observer hear?": "observer", "hear"
  const WordSet& complement;  // "the speed in the narrow section": "narrow", "section"
  // The words of the request after its first word: "How far from the lens is
  // the image formed?" names the image there.
  const WordSet& request_words;
  // Notes of slowing wordings whose values carry their sign: not a doubt of
  // a formula that relates the acceleration to speeds.
  const std::vector<std::string>& sign_read;
  // The sentence the request stands in, counted from 0 as StatedQuantity
  // counts them; none without a request word.
  std::optional<std::size_t> request_sentence;
  bool falls_into_asked;  // "dropped into a well ... how deep is the well?"
  // "A stone is dropped from a cliff and hits the water 3 s later. How high
  // is the cliff?": the height asked is the fall of a body let go from it.
  bool falls_from_asked;
  // "How much heat does it release?", "By how much does it contract?": the
  // size of a change the formula counts the other way, so a negative result
  // is the answer's size, not a value to show as it is.
  bool asks_given_out;
  // "How far must the spring be compressed?": the distance asked is the
  // body's extension or compression.
  bool asks_deformation;
  // "its speed afterwards", "its speed at the bottom": of readings that each
  // place every value, the one whose target is the final state.
  bool asks_after;
  // Per stated quantity: a value that only describes the setting ("an
  // object 4 cm tall" before a lens), and the words that say so ("tall"),
  // which name no quantity of the values after it.
  const std::vector<bool>& incidental;
  const WordSet& incidental_words;
  // "What current flows through each?", "the force on either": the request
  // asks about one of several bodies.
  bool asks_one_body;
  // "By how much has its voltage fallen?", "What voltage has it lost?": the
  // request asks how much a quantity changed, not the value it ends at.
  bool asks_change;
  // Per stated quantity: the value of another body than the asked one, left
  // out of a second reading when the first cannot place every value; none
  // for the first reading.
  const std::vector<bool>* left_out = nullptr;
  // "By how much does the charge go down?", "What is the increase in its
  // charge?": a word of the request names a change of the quantity.
  bool says_change = false;
  // The way the question calls positive ("east positive"), and whether a
  // speed was read against it.
  std::optional<int> positive_way;
  bool speed_against = false;
  // Of two bodies' masses (indexes into `stated`): the one of the body the
  // request asks about, and those of bodies the wording gives a speed by a
  // role ("a 2 kg block at rest" is the second body), with that role.
  std::optional<std::size_t> asked_mass;
  std::vector<std::pair<std::size_t, std::string>> mass_roles;
};

// The power of `name` in an equation written as one product of powers on
// each side ("C = Q/V", "E = 0.5*m*v^2"), counted on the right less the left:
// with every other symbol held, the quantities of powers a and b vary as
// x^a y^b = constant. None for any other form (a sum, a bracket, a function).
std::optional<double> product_power(std::string_view equation, std::string_view name) {
  const std::size_t eq = equation.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  double power = 0;
  const auto side = [&](std::string_view text, double sign) {
    if (text.find_first_of("+-()") != std::string_view::npos) return false;
    bool divide = false;
    std::size_t k = 0;
    while (k <= text.size()) {
      const std::size_t cut = std::min(text.find_first_of("*/", k), text.size());
      std::string_view factor = text.substr(k, cut - k);
      while (!factor.empty() && factor.front() == ' ') factor.remove_prefix(1);
      while (!factor.empty() && factor.back() == ' ') factor.remove_suffix(1);
      double exponent = 1;
      if (const std::size_t caret = factor.find('^'); caret != std::string_view::npos) {
        const std::string_view digits = factor.substr(caret + 1);
        const auto [stop, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size())
          return false;
        factor = factor.substr(0, caret);
        while (!factor.empty() && factor.back() == ' ') factor.remove_suffix(1);
      }
      if (factor == name) power += sign * (divide ? -exponent : exponent);
      if (cut >= text.size()) break;
      divide = text[cut] == '/';
      k = cut + 1;
    }
    return true;
  };
  if (!side(equation.substr(0, eq), -1.0) || !side(equation.substr(eq + 1), 1.0)) return std::nullopt;
  return power;
}

// "A 5 kg box is raised from 2 m to 6 m. By how much does its potential
// energy increase?": the gain in potential energy is m g times the height
// gained, the later height less the earlier. Read so only where the request
// asks for the gain, and the body goes up (a fall gives no gain to read).
std::optional<std::string> height_risen(const CallState& st, const model::Relation& formula,
                                        std::size_t target,
                                        const std::vector<const model::SymbolSpec*>& same,
                                        const StatedQuantity& from, const StatedQuantity& to,
                                        bool between) {
  const model::SymbolSpec& out = formula.symbols[target];
  if (between || same.size() != 1 || same[0]->role != "height" || out.kind != "energy" ||
      out.role != "potential")
    return std::nullopt;
  static const std::array<std::string, 6> gain = {
      index::normalize_word("increase"), index::normalize_word("increases"),
      index::normalize_word("gain"),     index::normalize_word("gains"),
      index::normalize_word("gained"),   index::normalize_word("increased")};
  if (std::none_of(gain.begin(), gain.end(),
                   [&](const std::string& w) { return st.request_words.contains(w); }))
    return std::nullopt;
  const std::optional<double> a = stated_si(from);
  const std::optional<double> b = stated_si(to);
  if (!a || !b || !(*a >= 0.0) || !(*b > *a)) return std::nullopt;
  return number_with_unit(model::repr_float(*b - *a), "m");
}

// "A guitar string 0.65 m long", "a rope of length 4 m": a length is a
// wavelength only when the words near it speak of the waves ("waves 0.6 m
// long", "crests 12 cm apart", "a wavelength of 2 m"); the length of the
// string or rope that carries them is not one.
bool names_a_wave(const StatedQuantity& q) {
  static const std::array<std::string, 7> wave_words = {
      index::normalize_word("wave"),   index::normalize_word("waves"),
      index::normalize_word("wavelength"), index::normalize_word("crests"),
      index::normalize_word("troughs"), index::normalize_word("ripples"),
      index::normalize_word("apart")};
  // Before the value, or the word straight after it: "a slinky 3 m long
  // carries waves" names the slinky.
  return std::ranges::any_of(q.words, [](const WeightedWord& w) {
    return w.weight > 0.5f && std::ranges::find(wave_words, w.word) != wave_words.end();
  });
}

// Places the given stated quantities (indexes into st.stated) on the given
// inputs (indexes into `inputs`) by their dimension and the words around
// them; none when one stays open. A quantity that only one input can take
// goes there, unless that input has a default: a constant of nature or a
// standard condition takes a stated value only when the words say so ("g =
// 9.81 m/s^2"), so that a deceleration is never read as g.
std::optional<std::unordered_map<std::string, std::string>> place_stated(
    const CallState& st, const std::vector<const model::SymbolSpec*>& inputs,
    const std::vector<WordSet>& input_words, const std::vector<std::size_t>& rows,
    const std::vector<std::size_t>& columns, bool wide = false,
    std::unordered_map<std::string, std::size_t>* placed_rows = nullptr) {
  // "5 waves pass each second": a bare number that counts something is a
  // count, never a coefficient or another pure number, unless the input's
  // words name what it counts.
  const auto can_take = [&](const model::ModelPack& pack, const StatedQuantity& q,
                            const model::SymbolSpec& input) {
    if (!reader::can_take(pack, q, input)) return false;
    // "lifted 3 m with an acceleration of 1 m/s^2": the body's own
    // acceleration is no value of g, which a question names as g or gravity.
    if (input.role == "gravity" && input.default_ && &q >= st.stated.data() &&
        &q < st.stated.data() + st.stated.size() && !st.gravity[static_cast<std::size_t>(&q - st.stated.data())])
      return false;
    if (input.role == "wavelength" && !names_a_wave(q)) return false;
    // Bodies that move off as one: their speed is the one after they met,
    // and the speed of one body ("a 10 g bullet moving at 400 m/s") is not
    // the speed they share.
    if ((q.of_joined_bodies || q.of_one_body) && input.kind == "speed") {
      // (Read from the words as written: "before" is no index word.)
      const auto says = [&](std::string_view w) {
        for (const auto part : std::views::split(std::string_view(input.desc), ' '))
          if (std::string_view(part.begin(), part.end()) == w) return true;
        return false;
      };
      if (q.of_joined_bodies && says("before")) return false;
      if (q.of_one_body && !q.of_joined_bodies && says("common")) return false;
    }
    // "A 2 ton truck", "car number 7", "1. A box slides", "60% humidity": a
    // pure number is no coefficient, efficiency or factor of the formula's
    // where no word of the question names one.
    // (An index of refraction is named by its medium, "water is 1.33"; a
    // strain by its verb, "strained by 0.0005".)
    static constexpr std::array<std::string_view, 3> medium_named = {"first", "second", "refractive_index"};
    if (q.symbol.empty() && (q.unit.empty() || q.unit == "%") && input.kind != "angle" &&
        input.kind != "count" && input.role != "strain") {
      const model::Dimension* d = kind_dimension(pack, input.kind);
      if (d != nullptr && is_zero(*d) && in_table(medium_named, input.role)) {
        // "water is 1.33", "of refractive index 1.5": linked to its medium,
        // or named just before it; not "Prism 3", "glass type 7".
        for (std::size_t j = 0; j < inputs.size(); ++j)
          if (inputs[j] == &input &&
              !named_where_it_stands(q, [&](const std::string& w) { return input_words[j].contains(w); }))
            return false;
      } else if (d != nullptr && is_zero(*d)) {
        std::string letters = input.name;  // "n(glass) = 1.52" names n1
        while (!letters.empty() && std::isdigit(static_cast<unsigned char>(letters.back()))) letters.pop_back();
        bool named = st.question_set.contains(letters);
        for (std::size_t j = 0; j < inputs.size() && !named; ++j)
          if (inputs[j] == &input)
            named = std::ranges::any_of(input_words[j], [&](const std::string& w) {
              // "What is the friction force?" names what is asked, not a coefficient.
              return st.question_set.contains(w) &&
                     !(st.asked_label && std::ranges::any_of(st.asked_label->words, [&](const std::string& a) {
                       return index::normalize_word(a) == w;
                     }));
            });
        if (!named) return false;
      }
    }
    if (q.counted.empty() || input.kind == "count") return true;
    for (std::size_t j = 0; j < inputs.size(); ++j)
      if (inputs[j] == &input) return input_words[j].contains(q.counted);
    return false;
  };
  ScoreMatrix matrix(rows.size(), std::vector<float>(columns.size(), 0.0f));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const StatedQuantity& q = st.stated[rows[r]];
    std::size_t same = 0;
    for (std::size_t j : columns)
      if (can_take(st.pack, q, *inputs[j])) ++same;
    // "What is the coefficient of thermal expansion of a 2 m bar ...?": a
    // value written in the request has the asked quantity's name among its
    // words, which names the target, not this value.
    std::vector<WeightedWord> own_words;
    const std::vector<WeightedWord>* value_words = wide ? &q.wide_words : &q.words;
    if (st.asked_label && st.request_sentence && q.sentence == *st.request_sentence) {
      for (const WeightedWord& w : *value_words)
        if (std::none_of(st.asked_label->words.begin(), st.asked_label->words.end(),
                         [&](const std::string& a) { return index::normalize_word(a) == w.word; }))
          own_words.push_back(w);
      value_words = &own_words;
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const model::SymbolSpec& input = *inputs[columns[c]];
      if (!can_take(st.pack, q, input)) continue;
      float cell = word_match_score(*value_words, input_words[columns[c]], st.index.idf);
      if (same == 1 && !input.default_) cell += 1.0f;
      matrix[r][c] = cell;
    }
  }
  Assignment assignment = assign_values_to_inputs(matrix, 1.25f);
  // "A 3 m rod stretches by 1.2 mm": once the words have placed the other
  // values, the one value left, when no input shares its words, goes to the
  // one input of its kind left open (never to an input with a default,
  // which needs words that name it).
  const auto wordless = [&](std::size_t r) {
    for (float v : matrix[r])
      if (v > 0.0f) return false;
    return true;
  };
  // A value whose words name another quantity of its dimension ("a lens of
  // focal length 20 cm" where the formula takes an image distance) is not
  // left over: it is that other quantity.
  // (Quantities that other values have taken are passed over when `taken`
  // is given: those values were named by them more closely.)
  const auto names_other = [&](std::size_t r, const model::SymbolSpec& input,
                               const Assignment* taken = nullptr) {
    const StatedQuantity& q = st.stated[rows[r]];
    for (const Label& label : st.labels.sorted) {
      if (label.index_words.empty() || (label.kind == input.kind && label.role == input.role))
        continue;
      // "4 cm tall is placed 12 cm from": "tall" is the first value's.
      if (std::all_of(label.index_words.begin(), label.index_words.end(),
                      [&](const std::string& w) { return st.incidental_words.contains(w); }))
        continue;
      if (taken != nullptr &&
          std::any_of(taken->pairs.begin(), taken->pairs.end(), [&](const auto& pair) {
            const model::SymbolSpec& other = *inputs[columns[pair.second]];
            return other.kind == label.kind && other.role == label.role;
          }))
        continue;
      const model::Dimension* d = kind_dimension(st.pack, label.kind);
      if (d == nullptr || *d != q.dims) continue;
      const bool all = std::all_of(
          label.index_words.begin(), label.index_words.end(), [&](const std::string& w) {
            return std::any_of(q.words.begin(), q.words.end(),
                               [&](const WeightedWord& x) { return x.word == w; });
          });
      if (all) return true;
    }
    return false;
  };
  if (assignment.open_rows.size() == 1 && wordless(assignment.open_rows[0])) {
    const std::size_t r = assignment.open_rows[0];
    std::vector<std::size_t> fits;
    for (std::size_t c : assignment.open_columns) {
      const model::SymbolSpec& input = *inputs[columns[c]];
      if (can_take(st.pack, st.stated[rows[r]], input) && !input.default_ && !names_other(r, input))
        fits.push_back(c);
    }
    if (fits.size() == 1) {
      assignment.pairs.emplace_back(r, fits[0]);
      assignment.open_rows.clear();
    }
  }
  // "removes 300 J of heat ... using 100 J of work": the words of the
  // second value also hold the first value's ("heat"), so it was doubted
  // for an input the first value has taken. When one value and one input of
  // its kind are left and the value's own words name that input, it goes
  // there.
  // An input with a default (the elementary charge beside "a charge of
  // 1 uC") does not compete unless the value's words hold a word of it that
  // the other input lacks ("elementary").
  if (assignment.open_rows.size() == 1) {
    const std::size_t r = assignment.open_rows[0];
    const StatedQuantity& q = st.stated[rows[r]];
    std::vector<std::size_t> fits, defaults;
    for (std::size_t c : assignment.open_columns) {
      const model::SymbolSpec& input = *inputs[columns[c]];
      if (!can_take(st.pack, q, input)) continue;
      (input.default_ ? defaults : fits).push_back(c);
    }
    bool named_default = false;
    if (fits.size() == 1)
      for (std::size_t c : defaults)
        for (const WeightedWord& w : q.words)
          if (input_words[columns[c]].contains(w.word) &&
              !input_words[columns[fits[0]]].contains(w.word))
            named_default = true;
    // Its words may instead name an input another value took with more of
    // them ("A 3.00 m cable stretches by 1.2 mm": both are near
    // "stretches"); it is then the open one, unless they name another
    // quantity.
    bool only_taken = fits.size() == 1 && matrix[r][fits[0]] <= 0.0f;
    if (only_taken) {
      for (std::size_t c : assignment.open_columns)
        if (matrix[r][c] > 0.0f) only_taken = false;
      if (names_other(r, *inputs[columns[fits[0]]], &assignment)) only_taken = false;
    }
    if (fits.size() == 1 && !named_default && (matrix[r][fits[0]] > 0.0f || only_taken)) {
      assignment.pairs.emplace_back(r, fits[0]);
      assignment.open_rows.clear();
    }
  }
  if (!assignment.open_rows.empty()) return std::nullopt;
  std::unordered_map<std::string, std::string> values;
  for (const auto& [row, column] : assignment.pairs) {
    values[inputs[columns[column]]->name] = st.stated[rows[row]].text;
    if (placed_rows != nullptr) (*placed_rows)[inputs[columns[column]]->name] = rows[row];
  }
  return values;
}

// Whether the words by two temperatures put the heat's source at the lower
// one and its sink at the higher: "takes heat from ... 300 K", "rejects it
// to ... 400 K".
bool heat_sides_contradicted(const StatedQuantity& higher, const StatedQuantity& lower) {
  constexpr std::array<std::string_view, 8> source = {"take",    "takes", "taking", "absorb",
                                                      "absorbs", "draws", "source", "receives"};
  constexpr std::array<std::string_view, 10> sink = {"reject", "rejects", "rejecting",  "exhaust", "exhausts",
                                                     "dump",   "dumps",   "discharges", "expels",  "sink"};
  const auto says = [](const StatedQuantity& q, const auto& table) {
    return std::ranges::any_of(q.words, [&](const WeightedWord& w) { return in_table(table, w.word); });
  };
  return (says(higher, sink) && !says(higher, source)) || (says(lower, source) && !says(lower, sink));
}

// Two values of one kind for two inputs of that kind that the words do not
// tell apart ("two charges of 3 uC and 5 uC"): they are placed in the order
// written when the answer does not depend on which is which (the formula is
// symmetric in them), checked by computing both ways; a hot and a cold
// reservoir take the higher and the lower temperature, a heavier and a
// lighter mass the larger and the smaller value, and the masses of two
// bodies go with the speed written beside them. The other values are placed
// as usual.
std::optional<std::unordered_map<std::string, std::string>> place_in_order(
    const CallState& st, const model::Relation& formula,
    const std::vector<const model::SymbolSpec*>& inputs, const std::vector<WordSet>& input_words,
    const std::vector<std::size_t>& rows, const std::vector<std::size_t>& columns,
    std::size_t target, const std::unordered_map<std::string, std::string>& written,
    const std::unordered_map<std::string, std::string>& implied) {
  struct Group {
    std::vector<std::size_t> rows, columns;
    bool by_size = false;  // hot and cold, heavier and lighter: by the values' sizes
  };
  std::vector<Group> groups;
  std::vector<bool> row_taken(rows.size(), false), column_taken(columns.size(), false);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (row_taken[r]) continue;
    const model::Dimension& dims = st.stated[rows[r]].dims;
    Group g;
    for (std::size_t k = r; k < rows.size(); ++k)
      if (!row_taken[k] && st.stated[rows[k]].dims == dims) g.rows.push_back(k);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const model::SymbolSpec& in = *inputs[columns[c]];
      const model::Dimension* d = kind_dimension(st.pack, in.kind);
      if (d != nullptr && *d == dims && !in.default_) g.columns.push_back(c);
    }
    if (g.rows.size() < 2 || g.rows.size() != g.columns.size()) continue;
    // Pure numbers in order ("A glass prism with 3 faces has a refractive
    // index of 1.5"): each must be named where it stands, or it may be a
    // count or a label.
    if (is_zero(dims) && std::ranges::any_of(g.rows, [&](std::size_t r) {
          const StatedQuantity& q = st.stated[rows[r]];
          return q.symbol.empty() && q.unit.empty() && !named_where_it_stands(q, [&](const std::string& w) {
                   return std::ranges::any_of(g.columns, [&](std::size_t c) { return input_words[columns[c]].contains(w); });
                 });
        }))
      continue;
    if (g.columns.size() == 2) {
      const std::string& r0 = inputs[columns[g.columns[0]]]->role;
      const std::string& r1 = inputs[columns[g.columns[1]]]->role;
      const bool ordered = (r0 == "hot" && r1 == "cold") || (r0 == "heavier" && r1 == "lighter");
      const bool reversed = (r0 == "cold" && r1 == "hot") || (r0 == "lighter" && r1 == "heavier");
      if (ordered || reversed) {
        g.by_size = true;
        // The hot (heavier) column first, the rows from the larger value down.
        if (reversed) std::swap(g.columns[0], g.columns[1]);
        auto si = [&](std::size_t k) {
          const StatedQuantity& q = st.stated[rows[k]];
          const auto unit = model::parse_unit(q.unit.empty() ? "1" : q.unit);
          return unit ? q.number * unit->factor + unit->offset : q.number;
        };
        if (si(g.rows[1]) > si(g.rows[0])) std::swap(g.rows[0], g.rows[1]);
        // "takes heat from a reservoir at 300 K and rejects it to one at
        // 400 K": the wording gives the sides the other way round from the
        // sizes, a scene that cannot be; swapping them back would answer
        // another question.
        if ((r0 == "hot" || r0 == "cold") &&
            heat_sides_contradicted(st.stated[rows[g.rows[0]]], st.stated[rows[g.rows[1]]]))
          return std::nullopt;
      }
    }
    for (std::size_t k : g.rows) row_taken[k] = true;
    for (std::size_t c : g.columns) column_taken[c] = true;
    groups.push_back(std::move(g));
  }
  if (groups.empty()) return std::nullopt;
  std::vector<std::size_t> rest_rows, rest_columns;
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (!row_taken[r]) rest_rows.push_back(rows[r]);
  for (std::size_t c = 0; c < columns.size(); ++c)
    if (!column_taken[c]) rest_columns.push_back(columns[c]);
  std::unordered_map<std::string, std::size_t> placed_rows;
  auto values = place_stated(st, inputs, input_words, rest_rows, rest_columns, false, &placed_rows);
  if (!values) return std::nullopt;

  // "A 3 kg cart moving at 4 m/s hits a 1 kg cart at rest": a first and a
  // second body's masses go with the body whose speed was placed, by which
  // one is written with it in the same sentence.
  const bool flow_places = std::ranges::any_of(formula.symbols, [](const model::SymbolSpec& s) {
    return (s.role == "first" || s.role == "second") && (s.kind == "area" || s.kind == "pressure");
  });
  for (Group& g : groups) {
    if (g.by_size || g.columns.size() != 2) continue;
    const model::SymbolSpec* c0 = inputs[columns[g.columns[0]]];
    const model::SymbolSpec* c1 = inputs[columns[g.columns[1]]];
    if (!((c0->role == "first" && c1->role == "second") ||
          (c0->role == "second" && c1->role == "first")))
      continue;
    std::optional<std::size_t> first_row;  // the group's row of the first body
    bool conflict = false;
    for (const auto& [name, row] : placed_rows) {
      const model::SymbolSpec* anchor = nullptr;
      for (const model::SymbolSpec* in : inputs)
        if (in->name == name) anchor = in;
      if (anchor == nullptr || (anchor->role != "first" && anchor->role != "second")) continue;
      // The body's value written just before its speed ("a 3 kg cart moving
      // at 4 m/s"), else the nearest one after it.
      const StatedQuantity& a = st.stated[row];
      std::optional<std::size_t> nearest;
      // Two places of a flow: a value goes with the one its own clause
      // names ("flows at 0.5 m/s in a section of area 4 cm^2", "the pressure
      // is 180 kPa where it flows at 1.5 m/s"), also after a place named in
      // another clause ("What is the speed in a section of area 1 cm^2 if it
      // flows at ..."). Where its clause names none or both ("carries water
      // at 3 m/s into a pipe of area ..."), the order of the words tells, as
      // for bodies.
      std::vector<std::size_t> own;
      if (flow_places)
        for (std::size_t k = 0; k < 2; ++k)
          if (st.stated[rows[g.rows[k]]].clause == a.clause) own.push_back(k);
      if (own.size() == 1) {
        nearest = own[0];
        const std::size_t k_first = anchor->role == "first" ? *nearest : 1 - *nearest;
        if (first_row && *first_row != k_first) conflict = true;
        first_row = k_first;
        continue;
      }
      auto nearest_in_sentence = [&](bool before) {
        std::size_t best = 0;
        for (std::size_t k = 0; k < 2; ++k) {
          const StatedQuantity& q = st.stated[rows[g.rows[k]]];
          if (q.sentence != a.sentence || (q.at < a.at) != before) continue;
          const std::size_t d = q.at > a.at ? q.at - a.at : a.at - q.at;
          if (!nearest || d < best) {
            nearest = k;
            best = d;
          }
        }
      };
      nearest_in_sentence(true);
      // A speed said of a body that an earlier sentence gave its value: the
      // value after the speed is then another body's ("A truck has a mass of
      // 3000 kg. It moves at 10 m/s and hits a 1000 kg car").
      bool unclear = false;
      if (!nearest && a.of_opening_pronoun) {
        // The pronoun stands for the body whose value an earlier sentence
        // gave; both told earlier ("A boy has a mass of 50 kg. A board has a
        // mass of 10 kg. He runs ..."), or neither, leave it unclear.
        std::vector<std::size_t> told;
        for (std::size_t k = 0; k < 2; ++k)
          if (st.stated[rows[g.rows[k]]].sentence < a.sentence) told.push_back(k);
        if (told.size() == 1)
          nearest = told[0];
        else
          unclear = true;
      } else if (!nearest && !a.body.empty()) {
        // "The truck moves at 10 m/s": the one value said of that body.
        std::vector<std::size_t> same;
        for (std::size_t k = 0; k < 2; ++k) {
          const WordSet& body = st.stated[rows[g.rows[k]]].body;
          if (std::any_of(body.begin(), body.end(), [&](const std::string& w) { return a.body.contains(w); }))
            same.push_back(k);
        }
        if (same.size() == 1) nearest = same[0];
      }
      if (unclear) {
        conflict = true;
        continue;
      }
      if (!nearest) nearest_in_sentence(false);
      if (!nearest) continue;
      const std::size_t k_first = anchor->role == "first" ? *nearest : 1 - *nearest;
      if (first_row && *first_row != k_first) conflict = true;
      first_row = k_first;
    }
    // "How fast was the bullet moving?" of the first body's speed: the
    // asked body's mass is the first body's; "a 2 kg block at rest" is
    // the body of the role its rest is implied for.
    // (A rest alone settles nothing: the speed stated may be either
    // body's or the one after; it only contradicts another reading.)
    const std::string& target_role = formula.symbols[target].role;
    const auto vote = [&](std::size_t index, const std::string& role, bool settles) {
      for (std::size_t k = 0; k < 2; ++k) {
        if (rows[g.rows[k]] != index) continue;
        const std::size_t k_first = role == "first" ? k : 1 - k;
        if (first_row && *first_row != k_first) conflict = true;
        if (settles) first_row = k_first;
      }
    };
    if (st.asked_mass && (target_role == "first" || target_role == "second"))
      vote(*st.asked_mass, target_role, true);
    for (const auto& [index, role] : st.mass_roles) vote(index, role, false);
    if (!first_row || conflict) continue;
    if (*first_row == 1) std::swap(g.rows[0], g.rows[1]);
    if (c0->role == "second") std::swap(g.rows[0], g.rows[1]);
    g.by_size = true;  // placed: not to be tried the other way round
  }

  // The values of the groups nudged apart, each by its own small factor:
  // read so, a formula symmetric in its bodies still gives one answer both
  // ways round, while two ways that agree only by the numbers given ("1.0 L
  // at 150 kPa" and "1.5 L at 100 kPa" of two states of a gas) no longer do.
  // (Values written alike stay alike: "two 5 kg balls" are the same either
  // way round.)
  std::unordered_map<std::size_t, std::string> nudged;
  {
    std::unordered_map<std::string, double> factors;
    for (const Group& g : groups)
      for (std::size_t row : g.rows) {
        const StatedQuantity& q = st.stated[rows[row]];
        const double factor =
            factors.try_emplace(q.text, 1.0 + 0.0137 * static_cast<double>(factors.size() + 1))
                .first->second;
        nudged[row] = number_with_unit(model::repr_float(q.number * factor), q.unit);
      }
  }
  auto in_order = [&](bool reversed, bool nudge) {
    std::unordered_map<std::string, std::string> v = *values;
    for (const Group& g : groups)
      for (std::size_t k = 0; k < g.rows.size(); ++k) {
        const std::size_t row =
            reversed && !g.by_size ? g.rows[g.rows.size() - 1 - k] : g.rows[k];
        v[inputs[columns[g.columns[k]]]->name] = nudge ? nudged.at(row) : st.stated[rows[row]].text;
      }
    return v;
  };
  auto answer = [&](const std::unordered_map<std::string, std::string>& v) {
    compute::InputList given;
    for (const auto* map : {&v, &written, &implied})
      for (const auto& [name, text] : *map) given.emplace_back(name, compute::InputValue::str(text));
    return compute::compute(st.pack, formula.key, given, formula.symbols[target].name);
  };
  std::unordered_map<std::string, std::string> forward = in_order(false, false);
  const compute::Answer a = answer(forward);
  const std::unordered_map<std::string, std::string> backward = in_order(true, false);
  const compute::Answer b = answer(backward);
  const bool a_solved = a.outcome == "SOLVED" && a.value.has_value();
  const bool b_solved = b.outcome == "SOLVED" && b.value.has_value();
  // "indexes of 1.48 and 1.46" for a critical angle: when the two values are
  // all the formula takes and its conditions allow them only one way round
  // (the denser medium has the larger index), that way is the reading.
  if (a_solved != b_solved && inputs.size() == 2 && groups.size() == 1 &&
      groups[0].rows.size() == 2 && !groups[0].by_size && written.empty() && implied.empty() &&
      values->empty())
    return a_solved ? forward : backward;
  if (!a_solved || !b_solved) return std::nullopt;
  const auto same = [](double x, double y) {
    return std::fabs(x - y) <= 1e-9 * std::max({std::fabs(x), std::fabs(y), 1e-300});
  };
  if (!same(*a.value, *b.value)) return std::nullopt;
  const compute::Answer c = answer(in_order(false, true));
  const compute::Answer d = answer(in_order(true, true));
  const bool c_solved = c.outcome == "SOLVED" && c.value.has_value();
  const bool d_solved = d.outcome == "SOLVED" && d.value.has_value();
  // (Nudged values the formula refuses both ways tell nothing either way.)
  if (c_solved != d_solved || (c_solved && !same(*c.value, *d.value))) return std::nullopt;
  return forward;
}

std::optional<Reading> read_formula_for(const CallState& st, const model::Relation& formula,
                                        float rank_score, std::size_t target_index);

// Whether the setting cancels the standard value of the input ("on the Moon"
// for g): the wording's implied standard value ("dropped" gives g) does not
// hold there either.
bool standard_cancelled(const CallState& st, const model::SymbolSpec& input) {
  if (!input.default_) return false;
  return std::any_of(input.default_->unless.begin(), input.default_->unless.end(),
                     [&](const std::string& tag) { return st.tags.contains(tag); });
}

// Whether the formula takes the wording's implied value at all: "red light"
// gives the speed of the light, which a wave's formula takes, never the speed
// of a car waiting at it.
bool takes_implied(const model::Relation& formula, const ImpliedValue& v) {
  return v.only.empty() || std::find(v.only.begin(), v.only.end(), formula.key) != v.only.end();
}

// The same for one input: an implied rest is no value of an input that is
// never zero ("leaves the tee at 45 m/s" states a launch speed; the rest on
// the tee was before it).
bool implied_applies(const model::Relation& formula, const ImpliedValue& v,
                     const model::SymbolSpec& input) {
  return takes_implied(formula, v) && !(input.sign == "positive" && v.value == 0.0);
}

// The value the wording implies for an input. A negative one (an electron's
// charge, -e) is taken as its size by an input that holds a size ("size of
// the charge") and where the question asks for the size of the result ("the
// magnitude of the force on an electron").
double implied_for(const CallState& st, const ImpliedValue& v, const model::SymbolSpec& input) {
  // (Not the acceleration of a throw: its sign is the direction of g, and the
  // size of the result is no result of the size of g.)
  const bool size = input.sign == "positive" || input.sign == "nonnegative" ||
                    (st.asks_magnitude && v.kind != "acceleration");
  return size ? std::fabs(v.value) : v.value;
}

// Why a value was taken, as the page says it: the wording that gave it, or
// the constant it is where that wording names more than the constant
// ("light takes" gives the speed of light).
std::string implied_reason(const ImpliedValue& v) {
  if (v.role == "gravity") return "standard gravity";
  if (v.kind == "speed" && v.value == 299792458.0) return "the speed of light";
  return v.phrase.text;
}

std::string implied_text(const CallState& st, const ImpliedValue& v, const model::SymbolSpec& input) {
  return number_with_unit(model::repr_float(implied_for(st, v, input)), v.unit);
}

// "A student measures 3.0 V, 0.25 A and a length of 50 cm for a wire. Find its
// resistance.", "A 2 m long wire carries 5 A. What is the field 10 cm from
// it?": the size of the body the question is about, which no input of the
// formula can take (it has no length, or only distances from the body). It
// describes the body. Kept where the question speaks of something per length
// or of each piece, and, for a formula without a length, where the request
// itself states a value (a piece of another length may be asked). A distance
// from the body is read only when it is stated apart and is shorter than the
// body (the formula holds close to a long body).
bool unused_body_size(const CallState& st, const model::Relation& formula, const StatedQuantity& q) {
  const model::Dimension* length = kind_dimension(st.pack, "length");
  if (length == nullptr || q.dims != *length || !q.symbol.empty() || !size_of_body(q)) return false;
  for (const model::SymbolSpec& s : formula.symbols)
    if (can_take(st.pack, q, s)) return false;
  for (std::string_view w : {"per", "each", "every", "unit"})
    if (std::find(st.words.begin(), st.words.end(), w) != st.words.end()) return false;
  if (!has_dimension(st.pack, formula, q.dims)) {
    // Only a conductor's length beside a law of its current: a pendulum's or a
    // string's length would be a second statement of what the formula finds.
    const bool electric = std::any_of(formula.symbols.begin(), formula.symbols.end(), [](const model::SymbolSpec& s) {
      return s.kind == "current" || s.kind == "voltage" || s.kind == "resistance";
    });
    if (!electric || !st.request_sentence) return false;
    return std::none_of(st.stated.begin(), st.stated.end(), [&](const StatedQuantity& other) {
      return other.sentence == *st.request_sentence;
    });
  }
  const std::optional<double> size = stated_si(q);
  if (!size) return false;
  bool distance = false;
  for (const StatedQuantity& other : st.stated) {
    if (&other == &q || other.dims != q.dims) continue;
    const std::optional<double> d = stated_si(other);
    if (size_of_body(other) || !d || !(*d < *size)) return false;
    // "10 cm from its end", "2 cm beyond the end": no distance from a long
    // wire's side, where its field is the long wire's.
    for (const WeightedWord& w : other.words)
      if (w.word == "end" || w.word == "ends" || w.word == "beyond" || w.word == "past" ||
          w.word == "along" || w.word == "tip" || w.word == "axis")
        return false;
    distance = true;
  }
  return distance;
}

// "A defibrillator weighing 6 kg holds 0.16 C at 4000 V. Find its
// capacitance.", "a 512 Hz note from an 8 ohm loudspeaker": a value of a kind
// the model's rules say changes nothing this formula finds (no input has its
// dimension, and it cannot enter the physics the formula describes). It
// describes the body. Never a value written after a symbol, nor one above the
// rule's bound; the reading that passes it over must be complete.
bool unaffecting_value(const CallState& st, const model::Relation& formula, const StatedQuantity& q) {
  if (!q.symbol.empty() || q.unit.empty() || has_dimension(st.pack, formula, q.dims)) return false;
  // "14400 J each minute for 5 minutes", "0.2 kg per metre": a value stated
  // for each of something may be what the others are counted by.
  for (std::string_view w : {"per", "each", "every"})
    if (std::find(st.words.begin(), st.words.end(), w) != st.words.end()) return false;
  const std::optional<double> si = stated_si(q);
  if (!si) return false;
  for (const UnaffectedValue& u : st.terms.unaffected) {
    const model::Dimension* d = kind_dimension(st.pack, u.kind);
    if (d == nullptr || *d != q.dims) continue;
    if (std::find(u.only.begin(), u.only.end(), formula.key) == u.only.end()) continue;
    if (u.at_most && !(std::fabs(*si) <= *u.at_most)) continue;
    if (!u.phrase.empty() && !phrase_matches(st.words, u.phrase)) continue;
    if (std::ranges::any_of(u.unless, [&](const std::string& p) { return phrase_matches(st.words, p); }))
      continue;
    return true;
  }
  return false;
}

// "An ideal transformer supplies 12 V to a 60 W lamp from a 240 V mains
// supply. What current flows in the primary coil?": the power is the same on
// both sides of an ideal transformer, so the current in one coil is the power
// over that coil's voltage; the other coil's voltage describes the setting.
// Read only for a current asked of one named coil, with no current stated,
// two voltages stated and told apart (the primary's as "primary", "mains" or
// "input", or the one a stepping verb starts from; the secondary's as
// "secondary" or "output", or the one it steps to), and no loss named.
bool other_coil_voltage(const CallState& st, const model::Relation& formula, std::size_t target,
                        const StatedQuantity& q) {
  const model::Dimension* voltage = kind_dimension(st.pack, "voltage");
  const model::Dimension* current = kind_dimension(st.pack, "current");
  if (voltage == nullptr || current == nullptr || q.dims != *voltage) return false;
  if (formula.symbols[target].kind != "current") return false;
  for (const model::SymbolSpec& s : formula.symbols)
    if (s.role == "primary" || s.role == "secondary") return false;
  const auto said = [&](std::string_view w) {
    return std::find(st.words.begin(), st.words.end(), w) != st.words.end();
  };
  if (!said("transformer")) return false;
  for (std::string_view w : {"efficiency", "efficient", "loss", "losses", "loses", "lost", "wasted", "waste"})
    if (said(w)) return false;
  const bool primary_asked = st.request_words.contains("primary");
  const bool secondary_asked = st.request_words.contains("secondary");
  if (primary_asked == secondary_asked) return false;
  std::vector<const StatedQuantity*> voltages;
  for (const StatedQuantity& other : st.stated) {
    if (other.dims == *current) return false;
    if (other.dims == *voltage) voltages.push_back(&other);
  }
  if (voltages.size() != 2) return false;
  // +1 the primary's, -1 the secondary's, 0 not told.
  const auto coil = [&](const StatedQuantity& v) {
    if (v.stepped_to) return -1;
    int side = 0;
    for (const WeightedWord& w : v.words) {
      if (w.weight < 0.8f) continue;
      if (w.word == "primary" || w.word == "main" || w.word == "mains" || w.word == "input") side = side < 0 ? 2 : 1;
      if (w.word == "secondary" || w.word == "output") side = side > 0 ? 2 : -1;
    }
    return side == 2 ? 0 : side;
  };
  int a = coil(*voltages[0]);
  int b = coil(*voltages[1]);
  if (a == 0 && b != 0) a = -b;
  if (b == 0 && a != 0) b = -a;
  if (a == 0 || a == b) return false;
  const int own = &q == voltages[0] ? a : b;
  return primary_asked ? own < 0 : own > 0;
}

// A stated value that says nothing the formula needs, for a formula that takes
// no value of its dimension: the value the wording already implies for a
// quantity no input takes ("ice at 0 degC" for the heat that melts it), or,
// in a change of phase whose heat is stated, the mass that changes phase (the
// heat already counts it). Any other value of a dimension the formula lacks
// may be one the question needs, and still stops the reading.
bool restates_situation(const CallState& st, const model::Relation& formula,
                        const StatedQuantity& q) {
  if (has_dimension(st.pack, formula, q.dims)) return false;
  const std::optional<double> si = stated_si(q);
  if (!si) return false;
  for (const ImpliedValue* v : st.implied) {
    const model::Dimension* d = kind_dimension(st.pack, v->kind);
    if (d == nullptr || *d != q.dims || !takes_implied(formula, *v)) continue;
    const auto unit = model::parse_unit(v->unit.empty() ? "1" : v->unit);
    if (!unit) continue;
    const double implied = v->value * unit->factor + unit->offset;
    if (std::fabs(*si - implied) <= 1e-3 * std::fabs(implied)) return true;
  }
  const model::Dimension* mass = kind_dimension(st.pack, "mass");
  const model::Dimension* energy = kind_dimension(st.pack, "energy");
  // "A box of mass 2 kg ... the normal force is 19.6 N": on a level surface
  // the normal force is the weight m g, which a stated force already gives,
  // to a formula that takes the normal force and no mass.
  const model::Dimension* force = kind_dimension(st.pack, "force");
  if (mass != nullptr && force != nullptr && q.dims == *mass && !st.tags.contains("inclined") &&
      std::any_of(formula.symbols.begin(), formula.symbols.end(),
                  [](const model::SymbolSpec& s) { return s.kind == "force" && s.role == "normal"; }) &&
      std::any_of(st.stated.begin(), st.stated.end(), [&](const StatedQuantity& other) {
        const std::optional<double> f = other.dims == *force ? stated_si(other) : std::nullopt;
        const double weight = *si * 9.80665;
        return f && std::fabs(*f - weight) <= 0.02 * weight;
      }))
    return true;
  if (mass == nullptr || energy == nullptr || q.dims != *mass || !st.tags.contains("phase_change") ||
      !has_dimension(st.pack, formula, *energy))
    return false;
  return std::any_of(st.stated.begin(), st.stated.end(),
                     [&](const StatedQuantity& other) { return other.dims == *energy; });
}

// "Elsa's trampoline has 96 springs. One spring, of constant 800 N/m, ...":
// how many like things there are, where the question is about one of them
// ("one spring", "each spring", "that spring") and asks nothing of them all,
// for a formula that counts nothing: the count only sets the scene.
bool counts_the_scene(const CallState& st, const model::Relation& formula, const StatedQuantity& q) {
  if (!q.unit.empty() || !q.symbol.empty() || !std::isfinite(q.number) || q.number < 2.0 ||
      q.number != std::trunc(q.number) || q.next_word.size() < 4 || !q.next_word.ends_with('s') ||
      q.next_word.ends_with("ss"))
    return false;
  if (std::ranges::any_of(formula.symbols, [&](const model::SymbolSpec& s) {
        const model::Dimension* d = kind_dimension(st.pack, s.kind);
        return d == nullptr || is_zero(*d);
      }))
    return false;
  const std::string one = q.next_word.substr(0, q.next_word.size() - 1);
  static constexpr std::array<std::string_view, 5> singles = {"one", "each", "that", "this", "single"};
  bool one_named = false;
  for (std::size_t k = 0; k + 1 < st.words.size(); ++k)
    if (in_table(singles, st.words[k]) && st.words[k + 1] == one) one_named = true;
  // The request asks about that one ("How much energy does that spring
  // store?"), the count standing apart from it.
  if (!one_named || !st.request_words.contains(index::normalize_word(one)) ||
      (st.request_sentence && q.sentence == *st.request_sentence))
    return false;
  // Nor when the question speaks of them all again ("the springs", "they").
  static constexpr std::array<std::string_view, 10> whole = {
      "total", "all", "together", "altogether", "combined", "whole", "overall", "they", "them", "their"};
  if (std::ranges::count(st.words, q.next_word) > 1) return false;
  for (std::string_view w : whole)
    for (const std::string& form : {std::string(w), index::normalize_word(w)})
      if (st.request_words.contains(form) || st.asked_set.contains(form) ||
          std::ranges::find(st.words, form) != st.words.end())
        return false;
  return true;
}

// Adds the words of the model's names of the symbol's kind and role.
void insert_label_words(const CallState& st, const model::SymbolSpec& s, WordSet& set) {
  const auto it = st.labels.of_quantity.find({s.kind, s.role});
  if (it == st.labels.of_quantity.end()) return;
  for (const std::size_t i : it->second)
    for (const std::string& w : st.labels.sorted[i].index_words) index::insert_word(set, w);
}

// The words that name a symbol: its description, and the model's names of
// its kind and role.
WordSet naming_words(const CallState& st, const model::SymbolSpec& s) {
  WordSet set = collect_word_set(index::text_words(s.desc));
  insert_label_words(st, s, set);
  // The everyday words of a state: "its volume starts at 2.0 L", "the new
  // pressure".
  static constexpr std::array<std::string_view, 7> initial = {
      "initial", "initially", "start", "starts", "starting", "original", "originally"};
  static constexpr std::array<std::string_view, 6> final = {"final", "finally", "end",
                                                            "ends",  "ending",  "new"};
  if (s.role == "initial")
    for (std::string_view w : initial) index::insert_word(set, index::normalize_word(w));
  if (s.role == "final")
    for (std::string_view w : final) index::insert_word(set, index::normalize_word(w));
  return set;
}

// Whether the stated value placed on `input` (as the text `text`) is said to
// be the asked quantity instead: of two symbols of one kind told apart by
// their roles (primary and secondary, initial and final, object and image),
// the value's near words hold a word that names only the asked one, which
// the request names too, and none that names only the input. A value in the
// request's sentence is passed over: its near words are the request's.
bool states_the_target(const CallState& st, const model::Relation& formula, std::size_t target,
                       const model::SymbolSpec& input, const std::string& text) {
  const model::SymbolSpec& asked = formula.symbols[target];
  if (input.kind != asked.kind || input.role == asked.role || input.role == "plain" ||
      asked.role == "plain")
    return false;
  const WordSet asked_words = naming_words(st, asked);
  const WordSet input_words = naming_words(st, input);
  const auto only = [](const WordSet& a, const WordSet& b, std::string_view w) {
    return a.contains(std::string(w)) && !b.contains(std::string(w)) && !is_stop_form(w);
  };
  bool requested = false;
  for (const WordSet* request : {&st.asked_set, &st.request_words})
    for (const std::string& w : *request)
      if (only(asked_words, input_words, w)) requested = true;
  if (!requested) return false;
  for (const StatedQuantity& q : st.stated) {
    if (q.text != text || !q.symbol.empty() ||
        (st.request_sentence && q.sentence == *st.request_sentence))
      continue;
    // The near words, and those of what it is on ("5000 turns on its
    // primary coil").
    bool names_asked = false, names_input = false;
    const auto look = [&](const std::string& w) {
      if (only(asked_words, input_words, w)) names_asked = true;
      if (only(input_words, asked_words, w)) names_input = true;
    };
    for (const WeightedWord& w : q.words)
      if (w.weight >= 0.5f) look(w.word);
    for (const std::string& w : q.owner_words) look(w);
    if (names_asked && !names_input) return true;
  }
  return false;
}

std::optional<Reading> read_formula(const CallState& st, const model::Relation& formula,
                                    float rank_score) {
  std::vector<std::size_t> targets;
  if (st.asked_label) {
    targets = target_candidates(formula, *st.asked_label, st.asked_set);
    // "How deep is the well?" of a stone dropped into the well: the distance
    // it fell (not where it fell from a bridge into water).
    // So is the height of what it fell from ("How high is the cliff?").
    const bool fall_asked = (st.falls_from_asked && st.asked_label->role == "height") ||
                            (st.falls_into_asked && st.asked_label->role == "depth");
    if (targets.empty() && fall_asked &&
        std::find(formula.requires_.begin(), formula.requires_.end(), "falling") !=
            formula.requires_.end())
      for (std::size_t i = 0; i < formula.symbols.size(); ++i)
        if (formula.symbols[i].kind == st.asked_label->kind &&
            formula.symbols[i].role == "distance")
          targets.push_back(i);
    // "A 75 kg skydiver has reached terminal velocity. How big is the air
    // resistance on her?": falling at its terminal speed, a body's drag
    // balances its weight (the tag "terminal_speed" of the model's rules).
    if (targets.empty() && st.asked_label->kind == "force" && st.asked_label->role == "resistive" &&
        st.tags.contains("terminal_speed"))
      for (std::size_t i = 0; i < formula.symbols.size(); ++i)
        if (formula.symbols[i].kind == "force" && formula.symbols[i].role == "weight")
          targets.push_back(i);
    if (targets.empty() && st.asks_deformation && st.asked_label->role == "distance")
      for (std::size_t i = 0; i < formula.symbols.size(); ++i)
        if (formula.symbols[i].kind == st.asked_label->kind &&
            formula.symbols[i].role == "extension")
          targets.push_back(i);
    // "How far from the lens is the image formed?": of a formula whose
    // lengths are told apart by what they reach (an object, an image), the
    // one the request names.
    if (targets.empty() && st.asked_label->role == "distance") {
      for (std::size_t i = 0; i < formula.symbols.size(); ++i)
        if (formula.symbols[i].kind == st.asked_label->kind &&
            st.request_words.contains(formula.symbols[i].role))
          targets.push_back(i);
      if (targets.size() != 1) targets.clear();
      // A stated value said to be of that very thing ("an object placed 15
      // cm from it ... How far is the object?") leaves nothing to ask.
      const model::Dimension* d = kind_dimension(st.pack, st.asked_label->kind);
      for (const StatedQuantity& q : st.stated)
        if (!targets.empty() && d != nullptr && q.dims == *d &&
            std::any_of(q.words.begin(), q.words.end(), [&](const WeightedWord& w) {
              return w.word == formula.symbols[targets[0]].role;
            }))
          targets.clear();
    }
  } else if (const model::SymbolSpec* s = named_symbol(formula, st.asked_symbol)) {
    targets.push_back(static_cast<std::size_t>(s - formula.symbols.data()));
  }
  // A constant of nature or a standard condition (g, G, c ...), and the
  // acceleration of gravity, is the asked quantity only when the question
  // speaks of it ("the acceleration due to gravity", "the field strength")
  // or of a setting where its standard value does not hold (on another
  // planet, a fall timed there): "What is its acceleration?" of a car or a
  // box is not a question about g, whatever formula holds a g.
  if (st.asked_label && st.asked_label->role == "plain") {
    std::erase_if(targets, [&](std::size_t t) {
      const model::SymbolSpec& s = formula.symbols[t];
      if (s.role == "plain" || (!s.default_ && s.role != "gravity")) return false;
      if (s.default_)
        for (const std::string& tag : s.default_->unless)
          if (st.tags.contains(tag)) return false;
      if (s.role == "gravity" && st.tags.contains("non_earth")) return false;
      for (const std::string& w : index::text_words(s.desc)) {
        if (base::count_chars(w) <= 3 || is_stop_form(w)) continue;
        if (std::find(st.asked_label->words.begin(), st.asked_label->words.end(), w) !=
            st.asked_label->words.end())
          continue;
        if (st.question_set.contains(w)) return false;
      }
      return true;
    });
  }
  // "What is its new volume?": "new" is passed over as a filler before the
  // asked words, but it says the final state.
  // So does "after" in the request: "What is the voltage across the
  // capacitor 3.0 s after the discharge starts?"
  const bool asks_later = st.request_words.contains("after") || st.request_words.contains("later");
  if (targets.size() > 1 && (st.asks_new || asks_later)) {
    std::vector<std::size_t> finals;
    for (std::size_t t : targets)
      if (formula.symbols[t].role == "final") finals.push_back(t);
    if (finals.size() == 1) targets = finals;
  }
  // "What temperature is needed for 1.0 L of gas at 300 K to occupy 1.5 L
  // at 150 kPa?": a request that names the state aimed at asks for a value
  // of that state, when none of the asked kind is given for it. (A request
  // opened by "To what" is not found as one; a question of one sentence is
  // its own request.)
  const bool one_sentence =
      std::ranges::all_of(st.stated, [](const StatedQuantity& q) { return q.sentence == 0; });
  if (targets.size() > 1 && (st.request_sentence || one_sentence)) {
    const std::size_t request = st.request_sentence.value_or(0);
    std::vector<std::size_t> finals;
    for (std::size_t t : targets)
      if (formula.symbols[t].role == "final") finals.push_back(t);
    const model::Dimension* asked_dims =
        finals.size() == 1 ? kind_dimension(st.pack, formula.symbols[finals[0]].kind) : nullptr;
    // The aimed state must be one of the formula's two states ("to occupy
    // 1.5 L" of a volume before and after), not a distance the start gets a
    // body over ("What speed is needed to reach a height of 20 m?").
    const auto of_both_states = [&](const model::Dimension& dims) {
      bool initial = false, final_ = false;
      for (const model::SymbolSpec& s : formula.symbols) {
        const model::Dimension* d = kind_dimension(st.pack, s.kind);
        if (d == nullptr || *d != dims) continue;
        initial = initial || s.role == "initial";
        final_ = final_ || s.role == "final";
      }
      return initial && final_;
    };
    const bool aimed_in_request = std::ranges::any_of(st.stated, [&](const StatedQuantity& q) {
      return q.aim > 0 && q.sentence == request && of_both_states(q.dims);
    });
    const bool asked_kind_aimed =
        asked_dims != nullptr && std::ranges::any_of(st.stated, [&](const StatedQuantity& q) {
          return q.aim > 0 && q.dims == *asked_dims;
        });
    if (asked_dims != nullptr && aimed_in_request && !asked_kind_aimed) targets = finals;
  }
  // "... they move off together at 3 m/s. Find the bullet's speed.": the
  // speed the bodies share once joined is stated, so the speed asked is one
  // they had before.
  if (targets.size() > 1 && !st.asks_new && !asks_later && !st.asks_after) {
    std::vector<std::size_t> before;
    for (std::size_t t : targets) {
      const model::Dimension* d = kind_dimension(st.pack, formula.symbols[t].kind);
      const bool stated_joined =
          formula.symbols[t].role == "final" && d != nullptr &&
          std::ranges::any_of(st.stated, [&](const StatedQuantity& q) { return q.of_joined_bodies && q.dims == *d; });
      if (!stated_joined) before.push_back(t);
    }
    if (!before.empty()) targets = before;
  }
  // "... heats up to 400 degC. Find the pressure inside.", "what will its
  // volume be when the pressure drops to 80 kPa?": a change written with the
  // state it ends in ("to 400 degC") for another quantity, and no value of
  // the asked kind in that end state: the asked value is the one at the end.
  // Not when the request looks back ("what was its pressure").
  if (targets.size() > 1 && !st.asks_past) {
    std::vector<std::size_t> finals;
    for (std::size_t t : targets)
      if (formula.symbols[t].role == "final") finals.push_back(t);
    const model::Dimension* asked_dims =
        finals.size() == 1 ? kind_dimension(st.pack, formula.symbols[finals[0]].kind) : nullptr;
    if (asked_dims != nullptr) {
      // The value of the asked kind must come before the end state is
      // written ("its pressure at 600 K is 200 kPa" is of the end state),
      // and the request may name no other state ("What is its pressure at
      // 300 K?").
      bool other_end = false, own_end = false, state_in_request = false;
      std::optional<std::size_t> first_end;
      for (const StatedQuantity& q : st.stated) {
        if (!q.to && !q.later) {
          if (st.request_sentence && q.sentence == *st.request_sentence) state_in_request = true;
          continue;
        }
        (q.dims == *asked_dims ? own_end : other_end) = true;
        if (!first_end || q.at < *first_end) first_end = q.at;
      }
      const bool asked_kind_before = std::all_of(
          st.stated.begin(), st.stated.end(), [&](const StatedQuantity& q) {
            return q.dims != *asked_dims || (first_end && q.at < *first_end);
          });
      if (other_end && !own_end && !state_in_request && asked_kind_before) targets = finals;
    }
  }
  // "Np = 5000 ... How many turns on the primary?": the request names one of
  // the symbols by a word of it alone ("primary"); another one that reads
  // complete (the secondary's count, with the asked value written on the
  // primary) answers what was not asked.
  if (targets.size() > 1) {
    // "Find the speed ... if it moves at 1.5 m/s at first": that "first" is
    // the stated value's, not the request's.
    const bool first_stated = std::ranges::any_of(st.stated, [&](const StatedQuantity& q) {
      return q.at_first && st.request_sentence && q.sentence == *st.request_sentence;
    });
    std::vector<std::size_t> named;
    for (std::size_t t : targets) {
      const WordSet own = naming_words(st, formula.symbols[t]);
      bool singled = false;
      for (const WordSet* request : {&st.asked_set, &st.request_words})
        for (const std::string& w : *request) {
          if (!own.contains(w) || is_stop_form(w)) continue;
          if (first_stated && w == index::normalize_word("first")) continue;
          if (std::ranges::none_of(targets, [&](std::size_t o) {
                return o != t && naming_words(st, formula.symbols[o]).contains(w);
              }))
            singled = true;
        }
      if (singled) named.push_back(t);
    }
    if (named.size() == 1) targets = named;
  }
  if (targets.size() == 1) return read_formula_for(st, formula, rank_score, targets[0]);
  // "How fast is it moving when it hits the ground?" of a formula with an
  // initial and a final speed: the asked one is the one the stated and
  // implied values leave open, when exactly one reading is complete.
  std::vector<std::pair<std::size_t, Reading>> complete;
  // "A car at 8 m/s brakes at 2 m/s^2 for 6 s": read with the speed as the
  // start it stops before the stated time; read with it as the end speed the
  // same words would give a start speed the car never had. That doubt stands.
  std::optional<Reading> stopped;
  for (std::size_t t : targets) {
    std::optional<Reading> r = read_formula_for(st, formula, rank_score, t);
    // "How many turns has the primary?" after "The primary coil has 5000
    // turns": the other coil's count would read complete, with the asked
    // value placed on it. The question states what it asks.
    if (r && !stopped &&
        (std::ranges::find(r->doubts, std::string(StopsDoubt)) != r->doubts.end() ||
         std::ranges::find(r->doubts, std::string(StatesTargetDoubt)) != r->doubts.end()))
      stopped = std::move(*r);
    else if (r && r->complete())
      complete.emplace_back(t, std::move(*r));
  }
  if (stopped) return stopped;
  if (complete.size() == 1) return std::move(complete[0].second);
  if (complete.size() > 1 && st.asks_after) {
    std::optional<std::size_t> final_one;
    std::size_t finals = 0;
    for (std::size_t k = 0; k < complete.size(); ++k)
      if (formula.symbols[complete[k].first].role == "final") {
        final_one = k;
        ++finals;
      }
    if (finals == 1) return std::move(complete[*final_one].second);
  }
  // Several complete ("What frequency does the observer hear?" of a source
  // and a heard frequency): the rest of the request, after its verb, may
  // name which one is asked.
  std::optional<std::size_t> best;
  std::size_t best_count = 0, ties = 0;
  for (std::size_t k = 0; k < complete.size(); ++k) {
    // The symbol's description and the names the model gives its quantity
    // ("frequency heard" for "What frequency is heard?").
    const model::SymbolSpec& s = formula.symbols[complete[k].first];
    WordSet named = collect_word_set(index::text_words(s.desc));
    insert_label_words(st, s, named);
    const std::size_t n = common_word_count(st.after_verb, named);
    if (n > best_count) {
      best = k;
      best_count = n;
      ties = 1;
    } else if (n == best_count) {
      ++ties;
    }
  }
  if (best && best_count > 0 && ties == 1) return std::move(complete[*best].second);
  // "What is the speed in the narrow section?" of a pipe "that narrows to
  // 2.5 cm^2": the asked place is the place reached, named by the nearest
  // words of the value written after "to"; the reading whose target has that
  // value's state is the one. Only a value after "to" counts: which place
  // another stated value belongs to is not known.
  if (!st.complement.empty()) {
    std::optional<std::size_t> found;
    std::size_t agreeing = 0;
    for (std::size_t k = 0; k < complete.size(); ++k) {
      const std::string& role = formula.symbols[complete[k].first].role;
      std::size_t agree = 0, disagree = 0;
      for (const auto& [name, value] : complete[k].second.values) {
        const model::SymbolSpec* in = nullptr;
        for (const model::SymbolSpec& s : formula.symbols)
          if (s.name == name) in = &s;
        if (in == nullptr || (in->role != "first" && in->role != "second" &&
                              in->role != "initial" && in->role != "final"))
          continue;
        const std::string* text = value.as_text();
        if (text == nullptr) continue;
        for (const StatedQuantity& q : st.stated) {
          if (*text != q.text || !q.to) continue;
          const bool named = std::any_of(q.words.begin(), q.words.end(), [&](const WeightedWord& w) {
            return w.weight >= 1.0f && st.complement.contains(w.word);
          });
          if (named) ++(in->role == role ? agree : disagree);
        }
      }
      if (agree > 0 && disagree == 0) {
        found = k;
        ++agreeing;
      }
    }
    if (found && agreeing == 1) return std::move(complete[*found].second);
  }
  // "A beam in air hits a perspex block (n = 1.49) at 40 deg to the normal.
  // At what angle does it travel inside the block?": of the angles at the
  // two sides of a boundary, the request names the medium the ray goes
  // into, by a word written with that medium's stated index and with no
  // stated angle; the angle there is the refracted one. Only the refracted
  // angle is chosen so: the other side's is the stated one.
  if (complete.size() > 1) {
    const auto value_of = [&](const Reading& r, std::string_view role) -> const StatedQuantity* {
      for (const model::SymbolSpec& s : formula.symbols) {
        if (s.role != role) continue;
        const auto it = std::ranges::find_if(r.values, [&](const auto& v) { return v.first == s.name; });
        const std::string* text = it == r.values.end() ? nullptr : it->second.as_text();
        if (text == nullptr) return nullptr;
        for (const StatedQuantity& q : st.stated)
          if (q.text == *text) return &q;
      }
      return nullptr;
    };
    const auto names = [&](const StatedQuantity& q, const std::string& w) {
      return std::ranges::any_of(q.words, [&](const WeightedWord& x) { return x.weight >= 0.5f && x.word == w; });
    };
    std::optional<std::size_t> refracted;
    std::size_t found = 0;
    for (std::size_t k = 0; k < complete.size(); ++k) {
      if (formula.symbols[complete[k].first].role != "refraction") continue;
      const StatedQuantity* second = value_of(complete[k].second, "second");
      const StatedQuantity* first = value_of(complete[k].second, "first");
      const StatedQuantity* angle = value_of(complete[k].second, "incidence");
      if (second == nullptr || angle == nullptr) continue;
      bool named = false;
      for (const std::string& w : st.request_words) {
        if (w.size() < 3 || is_stop_form(w) || !names(*second, w) || names(*angle, w) ||
            (first != nullptr && names(*first, w)))
          continue;
        named = true;
      }
      if (named) {
        refracted = k;
        ++found;
      }
    }
    if (found == 1) return std::move(complete[*refracted].second);
  }
  // The readings differ only in which state is which ("12 L at 20 MPa ...
  // what volume at 100 kPa?" read as the final volume or, the states
  // swapped, the initial one): when every one of them gives the same
  // answer, the question is answered; the final state is the one named.
  if (complete.size() > 1) {
    std::optional<double> common;
    for (const auto& [t, reading] : complete) {
      compute::InputList given;
      for (const auto& [name, value] : reading.values) {
        const std::string* text = value.as_text();
        if (text == nullptr) return std::nullopt;
        given.emplace_back(name, compute::InputValue::str(*text));
      }
      const compute::Answer a = compute::compute(st.pack, formula.key, given, formula.symbols[t].name);
      if (a.outcome != "SOLVED" || !a.value || !std::isfinite(*a.value)) return std::nullopt;
      if (common && !(std::fabs(*a.value - *common) <=
                      1e-9 * std::max({std::fabs(*a.value), std::fabs(*common), 1e-300})))
        return std::nullopt;
      common = *a.value;
    }
    for (auto& [t, reading] : complete)
      if (formula.symbols[t].role == "final") return std::move(reading);
    return std::move(complete[0].second);
  }
  return std::nullopt;
}

// "(east positive)", "with down positive": a question that names which way
// is positive asks for the result in that sign, so every signed input must
// carry it. Not so of a signed input whose value names no way while a speed
// was read against the positive one, or whose sentence names another way
// it was not read from; nor of the implied fall of a throw, written -g with
// up positive, under any other convention; nor of a velocity asked of a
// formula that gives only a speed's size.
bool signs_follow_convention(const CallState& st, const model::Relation& formula,
                             const std::vector<const model::SymbolSpec*>& inputs,
                             const std::unordered_map<std::string, std::string>& values,
                             const std::unordered_map<std::string, const ImpliedValue*>& taken_by,
                             const std::unordered_map<std::string, std::string>& written,
                             std::size_t target) {
  constexpr int up = 4;
  const model::Dimension* speed = kind_dimension(st.pack, "speed");
  for (const model::SymbolSpec* s : inputs) {
    if (s->sign == "positive" || s->sign == "nonnegative") continue;
    const auto it = values.find(s->name);
    if (it == values.end()) continue;
    if (const auto by = taken_by.find(s->name); by != taken_by.end() && !written.contains(s->name)) {
      if (by->second->kind == "acceleration" && by->second->value != 0.0 && *st.positive_way != up)
        return false;
      continue;
    }
    for (const StatedQuantity& q : st.stated) {
      if (q.text != it->second || q.way_read || q.number == 0.0) continue;
      const bool is_speed = speed != nullptr && q.dims == *speed;
      if (q.way_unread || (st.speed_against && !is_speed)) return false;
    }
  }
  // (With down positive, the speed of a fall from rest is its velocity.)
  constexpr int down = 5;
  const model::SymbolSpec& t = formula.symbols[target];
  if (t.kind == "speed" && (t.sign == "positive" || t.sign == "nonnegative") &&
      st.asked_set.contains(index::normalize_word("velocity")) &&
      !(*st.positive_way == down && formula.key == "free_fall_speed"))
    return false;
  return true;
}

std::optional<Reading> read_formula_for(const CallState& st, const model::Relation& formula,
                                        float rank_score, std::size_t target_index) {
  const std::optional<std::size_t> target = target_index;

  std::vector<std::string> doubts;
  // A situation that only asks for a quantity to be named ("radius_named",
  // "amplitude_named") also holds where a value is written after the symbol
  // of that quantity ("A = 8 cm" names the amplitude), and where that
  // quantity is the one asked for.
  const auto named_by_symbol = [&](const std::string& tag) {
    constexpr std::string_view suffix = "_named";
    if (!tag.ends_with(suffix)) return false;
    const auto names_role = [&](const model::SymbolSpec& s) {
      return s.role.size() + suffix.size() == tag.size() && tag.starts_with(s.role);
    };
    // Not a peak: a current or a voltage asked without a word or a symbol
    // that makes it a peak is, like one stated so, its rms value ("A bulb
    // carries 0.3 A. What is the current?" asks for the 0.3 A).
    const model::SymbolSpec& asked = formula.symbols[*target];
    if (names_role(asked) &&
        (asked.role != "peak" || named_symbol(formula, st.asked_symbol) == &asked))
      return true;
    return std::any_of(st.stated.begin(), st.stated.end(), [&](const StatedQuantity& q) {
      return !q.symbol.empty() &&
             std::any_of(formula.symbols.begin(), formula.symbols.end(),
                         [&](const model::SymbolSpec& s) { return s.name == q.symbol && names_role(s); });
    });
  };
  for (const std::string& tag : formula.requires_)
    if (!st.tags.contains(tag) && !named_by_symbol(tag))
      doubts.push_back("the situation '" + underscores_to_spaces(tag) + "' is not stated");
  // "the magnitude of the work done by friction": a force against the motion
  // only turns the work's sign, so its size is the force times the distance.
  // (The work asked as it is, negative, stays unread.)
  const bool work_size_asked = st.asks_magnitude && !st.asks_given_out &&
                               formula.symbols[*target].role == "work";
  for (const std::string& tag : formula.excludes)
    if (st.tags.contains(tag) && !(tag == "force_opposes_motion" && work_size_asked)) return std::nullopt;

  std::vector<const model::SymbolSpec*> inputs;
  for (std::size_t i = 0; i < formula.symbols.size(); ++i)
    if (i != *target) inputs.push_back(&formula.symbols[i]);

  std::vector<WordSet> input_words;
  input_words.reserve(inputs.size());
  for (const model::SymbolSpec* s : inputs) {
    WordSet set = collect_word_set(index::text_words(s->desc));
    insert_label_words(st, *s, set);
    index::insert_word(set, symbol_key(s->name));
    // "lifted with an acceleration of 2 m/s^2": a body's own acceleration
    // shares only the word of its kind with g ("acceleration due to
    // gravity"); g is named by the words that say gravity, never by that one.
    if (s->default_ && s->role == "gravity") set.erase(index::normalize_word(s->kind));
    if (s->role == "input")
      for (std::string_view w : InputVerbs) index::insert_word(set, std::string(w));
    if (s->role == "output")
      for (std::string_view w : OutputVerbs) index::insert_word(set, std::string(w));
    input_words.push_back(std::move(set));
  }

  // Values written after a symbol of this formula ("m = 2 kg") go to it; a
  // value written after the asked symbol, or with a unit of another kind,
  // means the question is not this formula's.
  std::unordered_map<std::string, std::string> written;
  std::vector<std::size_t> rows;
  // Values passed over as changing nothing this formula finds: one at most,
  // beside a complete reading.
  std::size_t unaffecting = 0;
  const bool takes_gravity = has_gravity_input(formula);
  const model::Dimension* temperature = kind_dimension(st.pack, "temperature");
  bool one_temperature = true;
  {
    std::optional<double> first;
    for (const StatedQuantity& q : st.stated) {
      if (temperature == nullptr || q.dims != *temperature) continue;
      const std::optional<double> si = stated_si(q);
      if (!si) continue;
      if (first && std::fabs(*si - *first) > 1e-9 * std::fabs(*first)) one_temperature = false;
      if (!first) first = si;
    }
  }
  const bool takes_temperature =
      std::any_of(formula.symbols.begin(), formula.symbols.end(), [&](const model::SymbolSpec& s) {
        const model::Dimension* d = kind_dimension(st.pack, s.kind);
        return temperature != nullptr && d != nullptr && *d == *temperature;
      });
  // "A block at 80 degC cools by 30 degC": for a formula that takes only a
  // change of temperature, stated as such, the one temperature the body is
  // at describes where the change starts.
  // "heated by 30 K": a change of temperature is no temperature a body is at, so
  // a formula that takes only temperatures (a gas law) cannot place it; the state
  // it ends in is the start plus the change, a step this reading does not take.
  if (temperature != nullptr && takes_temperature) {
    bool takes_change = false;
    for (const model::SymbolSpec& s : formula.symbols) {
      const model::Dimension* d = kind_dimension(st.pack, s.kind);
      if (d == nullptr || *d != *temperature) continue;
      const auto kind = st.pack.kinds.find(s.kind);
      if (kind != st.pack.kinds.end() && kind->second.difference) takes_change = true;
    }
    const bool change_stated = std::any_of(st.stated.begin(), st.stated.end(), [&](const StatedQuantity& q) {
      return q.dims == *temperature && q.change;
    });
    if (change_stated && !takes_change)
      doubts.push_back("a change of temperature is stated, not the temperature it ends at");
  }
  // "if it were 0.5 m longer", "3 m/s faster", "with 200 kg more mass", "if
  // its length is increased by 0.5 m": a value written before a comparative or
  // after a change's "by" is how much one state differs from another, not a
  // value either has. Only a formula that takes a change of that kind ("the
  // inside is 12 degC warmer than the outside", "its internal energy rises by
  // 150 J") places it.
  {
    static constexpr std::array<std::string_view, 28> comparatives = {
        "more",    "less",    "fewer",   "faster",  "slower",  "longer",  "shorter",
        "heavier", "lighter", "higher",  "lower",   "greater", "smaller", "larger",
        "bigger",  "further", "farther", "closer",  "nearer",  "hotter",  "colder",
        "warmer",  "cooler",  "wider",   "thicker", "thinner", "stronger", "weaker"};
    const model::Dimension* energy = kind_dimension(st.pack, "energy");
    // A symbol that is itself a change: of a difference kind, or described as
    // one ("change in internal energy", "drop in height").
    const auto is_change = [&](const model::SymbolSpec& s) {
      const auto kind = st.pack.kinds.find(s.kind);
      if (kind != st.pack.kinds.end() && kind->second.difference) return true;
      // An extension is itself how much longer the stretched body is ("gets
      // 0.30 mm longer").
      if (s.role == "extension") return true;
      const WordList desc = phrase_words(s.desc);
      for (std::string_view w : {"change", "increase", "drop", "rise", "gain", "loss"})
        if (std::find(desc.begin(), desc.end(), w) != desc.end()) return true;
      return false;
    };
    for (const StatedQuantity& q : st.stated) {
      // Energy added is a transfer (heat, work), which the formulas take as such.
      const bool added = q.added && (energy == nullptr || q.dims != *energy);
      if (!in_table(comparatives, q.next_word) && !q.changed_by && !added) continue;
      // "its compression is increased by 3 cm", "an amplitude that grows by
      // 2 cm": the change of a stretch, which is no stretch itself.
      const bool stretch_changed = std::ranges::any_of(q.words_before, [](const std::string& w) {
        static const std::array<std::string, 5> stretches = {
            index::normalize_word("compression"), index::normalize_word("extension"),
            index::normalize_word("amplitude"), index::normalize_word("stretch"),
            index::normalize_word("deformation")};
        return std::ranges::find(stretches, w) != stretches.end();
      });
      bool same_kind = false, takes_difference = false;
      for (const model::SymbolSpec& s : formula.symbols) {
        const model::Dimension* d = kind_dimension(st.pack, s.kind);
        if (d == nullptr || *d != q.dims) continue;
        same_kind = true;
        if (is_change(s) && !(s.role == "extension" && stretch_changed)) takes_difference = true;
      }
      // "The voltage falls by 5 V. By how much does the charge go down?": a
      // change asked of a result proportional to the changed value is that
      // change carried through.
      const std::optional<double> asked_power =
          product_power(formula.equation, formula.symbols[*target].name);
      const bool carried =
          st.says_change && asked_power && *asked_power != 0.0 &&
          std::ranges::all_of(formula.symbols, [&](const model::SymbolSpec& s) {
            const model::Dimension* d = kind_dimension(st.pack, s.kind);
            if (d == nullptr || *d != q.dims) return true;
            const std::optional<double> power = product_power(formula.equation, s.name);
            return power && *power == -*asked_power;
          });
      if (same_kind && !takes_difference && !carried) {
        doubts.push_back("a value is stated as how much one state exceeds another");
        break;
      }
    }
  }
  bool only_change_stated = false;
  // The temperature passed over where the change is asked: the change must
  // not carry the body through a change of phase.
  std::optional<double> start_temperature;
  if (temperature != nullptr && takes_temperature) {
    const bool changes_only =
        std::all_of(formula.symbols.begin(), formula.symbols.end(), [&](const model::SymbolSpec& s) {
          const model::Dimension* d = kind_dimension(st.pack, s.kind);
          if (d == nullptr || *d != *temperature) return true;
          const auto kind = st.pack.kinds.find(s.kind);
          return kind != st.pack.kinds.end() && kind->second.difference;
        });
    std::size_t states = 0, changes = 0;
    bool other_temperature = false;  // a temperature that is neither
    for (const StatedQuantity& q : st.stated) {
      if (q.dims != *temperature) continue;
      if (q.after_at)
        ++states;
      else if (q.after_by)
        ++changes;
      else
        other_temperature = true;
    }
    // "2 kg of water at 20 degC absorbs 84 kJ. By how much does its
    // temperature rise?": the change is asked, and the one temperature the
    // body starts at has no part in it.
    const auto target_kind = st.pack.kinds.find(formula.symbols[*target].kind);
    const bool change_asked = target_kind != st.pack.kinds.end() && target_kind->second.difference;
    only_change_stated = changes_only && states == 1 && !other_temperature &&
                         (changes == 1 || (changes == 0 && change_asked));
    if (only_change_stated && changes == 0)
      for (const StatedQuantity& q : st.stated)
        if (q.dims == *temperature && q.after_at) start_temperature = stated_si(q);
  }
  // A formula with a voltage, a resistance or a power may need the supply's
  // voltage through another law (V = I R, P = V I).
  const model::Dimension* voltage = kind_dimension(st.pack, "voltage");
  const bool takes_voltage =
      std::any_of(formula.symbols.begin(), formula.symbols.end(), [&](const model::SymbolSpec& s) {
        const model::Dimension* d = kind_dimension(st.pack, s.kind);
        if (d == nullptr) return false;
        for (std::string_view kind : {"voltage", "resistance", "power"}) {
          const model::Dimension* k = kind_dimension(st.pack, kind);
          if (k != nullptr && *d == *k) return true;
        }
        return false;
      });
  const model::Dimension* mass = kind_dimension(st.pack, "mass");
  const bool has_mass =
      std::any_of(formula.symbols.begin(), formula.symbols.end(), [&](const model::SymbolSpec& s) {
        const model::Dimension* d = kind_dimension(st.pack, s.kind);
        return mass != nullptr && d != nullptr && *d == *mass;
      });
  // Two different masses are two bodies: one tied to the other (over a pulley,
  // hanging from a string) pulls on it, so neither moves under gravity alone.
  bool one_mass = true;
  if (mass != nullptr) {
    std::optional<double> first;
    for (const StatedQuantity& q : st.stated) {
      if (q.dims != *mass) continue;
      const std::optional<double> si = stated_si(q);
      if (!si) continue;
      if (first && std::fabs(*si - *first) > 1e-9 * std::fabs(*first)) one_mass = false;
      if (!first) first = si;
    }
  }
  const bool drops_mass = takes_gravity && mass != nullptr && !has_mass && one_mass &&
                          formula.symbols[*target].role != "gravity" && !st.tags.contains("non_earth");
  // The mass of the body a force moves along its own direction ("pushes the
  // 7.26 kg shot with 300 N along 1.6 m in the direction of the force"), for
  // a formula of the work of that force: the work does not depend on it. Not
  // where the work against the weight or the net work is asked.
  const bool takes_force =
      std::any_of(formula.symbols.begin(), formula.symbols.end(),
                  [](const model::SymbolSpec& s) { return s.kind == "force"; });
  const bool drops_body_mass = takes_force && mass != nullptr && !has_mass &&
                               formula.symbols[*target].role == "work" &&
                               st.tags.contains("force_along_motion") &&
                               !st.tags.contains("work_against_weight");
  // The load that stretches a body, for its strain, a ratio of lengths: the
  // stated stretch and length give it whatever the load ("stretches by 6 mm
  // when a 2 kg trout is landed").
  const model::Dimension* force_dim = kind_dimension(st.pack, "force");
  const bool drops_load = formula.symbols[*target].role == "strain" && !has_mass && !takes_force;
  const model::Dimension* speed = kind_dimension(st.pack, "speed");
  const bool drops_speed =
      speed != nullptr && st.tags.contains("horizontal_launch") &&
      formula.symbols[*target].kind == "time" &&
      std::find(formula.requires_.begin(), formula.requires_.end(), "falling") !=
          formula.requires_.end() &&
      std::none_of(formula.symbols.begin(), formula.symbols.end(), [&](const model::SymbolSpec& s) {
        const model::Dimension* d = kind_dimension(st.pack, s.kind);
        return d != nullptr && *d == *speed;
      });
  // So is it for the vertical part of the velocity asked ("thrown
  // horizontally at 15 m/s ... its vertical velocity 1.2 s later"): the fall
  // gives that part alone.
  const bool vertical_asked = st.asked_set.contains(index::normalize_word("vertical")) ||
                              st.asked_set.contains(index::normalize_word("downward"));
  const bool drops_sideways_speed =
      speed != nullptr && st.tags.contains("horizontal_launch") && vertical_asked &&
      formula.symbols[*target].kind == "speed" &&
      std::find(formula.requires_.begin(), formula.requires_.end(), "falling") != formula.requires_.end();
  for (std::size_t r = 0; r < st.stated.size(); ++r) {
    const StatedQuantity& q = st.stated[r];
    if (!q.symbol.empty()) {
      if (const model::SymbolSpec* s = named_symbol(formula, q.symbol)) {
        const model::Dimension* d = kind_dimension(st.pack, s->kind);
        // "u = 0": zero needs no unit.
        const bool zero = q.unit.empty() && q.number == 0.0 && d != nullptr && q.chained.empty();
        if (s == &formula.symbols[*target] || d == nullptr || (*d != q.dims && !zero) ||
            written.contains(s->name))
          return std::nullopt;
        if (zero && *d != q.dims) {
          const auto kind = st.pack.kinds.find(s->kind);
          if (kind == st.pack.kinds.end()) return std::nullopt;
          written[s->name] = "0 " + kind->second.unit;
          continue;
        }
        written[s->name] = q.text;
        // "q1 = q2 = 50 nC": each symbol of the chain takes the value.
        for (const std::string& other : q.chained) {
          const model::SymbolSpec* o = named_symbol(formula, other);
          if (o == nullptr) continue;
          const model::Dimension* od = kind_dimension(st.pack, o->kind);
          if (o == &formula.symbols[*target] || od == nullptr || *od != q.dims ||
              written.contains(o->name))
            return std::nullopt;
          written[o->name] = q.text;
        }
        continue;
      }
    }
    // A value of g for a formula without g: a condition of the setting
    // that this formula does not need.
    if (st.gravity[r] && !takes_gravity) continue;
    if (st.left_out != nullptr && (*st.left_out)[r]) continue;
    // So is the temperature a body is at ("a copper wire at 20 degC") for a
    // formula that takes no temperature; not in a change of phase, which
    // starts only at the temperature of the change ("ice at -10 degC" must
    // first be warmed): there only the temperature the wording implies is
    // passed over (restates_situation).
    // Only where the question states one temperature: two different ones
    // are a change the formula does not describe ("at 300 K ... ending at
    // 400 K" is no change at constant temperature).
    // The same of the weather a story is told in ("it was 28 degC that
    // day").
    // So is the temperature of the first state told beside its pressure ("at
    // 1.0e5 Pa and 20 °C") where the wording holds the temperature ("at the
    // same temperature").
    if ((q.after_at || q.weather || (q.joined_at && st.tags.contains("isothermal"))) &&
        temperature != nullptr && q.dims == *temperature && !takes_temperature &&
        !st.tags.contains("phase_change") && one_temperature)
      continue;
    if (only_change_stated && q.after_at && q.dims == *temperature &&
        !st.tags.contains("phase_change"))
      continue;
    // The mass of a body moving under gravity alone, for a formula without a
    // mass: it cancels ("a 2 kg block slides down a frictionless incline").
    // Not where g itself is asked or another world is named: a mass there
    // may be the planet's.
    if ((drops_mass || drops_body_mass) && q.dims == *mass) continue;
    // The sideways speed of a body launched horizontally, for a fall formula
    // without a speed asked for the time of the fall: the time does not
    // depend on it (how far the body goes does).
    if ((drops_speed || drops_sideways_speed) && q.dims == *speed) continue;
    if (drops_load && ((mass != nullptr && q.dims == *mass) || (force_dim != nullptr && q.dims == *force_dim))) continue;
    // The voltage of the battery a current is drawn from ("draws 300 mA from
    // a 4.5 V battery") describes the setting of a formula that takes no
    // voltage, resistance or power.
    if (q.of_source && voltage != nullptr && q.dims == *voltage && !takes_voltage) continue;
    if (st.incidental[r] || restates_situation(st, formula, q) || unused_body_size(st, formula, q) ||
        other_coil_voltage(st, formula, *target, q) || counts_the_scene(st, formula, q))
      continue;
    if (unaffecting_value(st, formula, q)) {
      ++unaffecting;
      continue;
    }
    rows.push_back(r);
  }

  // "A 10 kg crate slides across a floor with a coefficient of kinetic
  // friction of 0.3": a body on a level floor, pressed by no other force
  // stated, has the normal force of its weight m g (on Earth), for a formula
  // that takes the normal force and no mass.
  if (mass != nullptr && !has_dimension(st.pack, formula, *mass) && !st.tags.contains("inclined") &&
      !st.tags.contains("non_earth") && !st.tags.contains("oblique_force")) {
    const model::SymbolSpec* normal = nullptr;
    for (const model::SymbolSpec* s : inputs)
      if (s->kind == "force" && s->role == "normal" && !written.contains(s->name)) normal = s;
    constexpr std::array<std::string_view, 9> level = {
        "floor", "table", "ground", "level", "horizontal", "road", "pavement", "tabletop", "bench"};
    constexpr std::array<std::string_view, 7> lifted = {"lift", "elevator", "wall", "ceiling",
                                                        "pressed", "presses", "pressing"};
    const bool on_level = std::any_of(st.words.begin(), st.words.end(), [&](const std::string& w) {
      return in_table(level, w);
    });
    // Another world ("the Moon's surface") has another g.
    constexpr std::array<std::string_view, 8> worlds = {"moon", "mars", "jupiter", "venus",
                                                        "mercury", "planet", "asteroid", "space"};
    const bool other_support = std::any_of(st.words.begin(), st.words.end(), [&](const std::string& w) {
      return in_table(lifted, w) || std::any_of(worlds.begin(), worlds.end(), [&](std::string_view x) {
               return w.starts_with(x);
             });
    });
    const model::Dimension* force_dims = kind_dimension(st.pack, "force");
    // The one force stated may be the friction itself: named so ("a friction
    // force of 50 N"), or the push or pull that just starts the body moving
    // ("A pull of 50 N is just enough to start it moving", "It takes 7 N to
    // get a book moving"), which equals the limiting friction. Any other
    // force may press on the body or lift it.
    const auto said = [&](std::string_view w) {
      return std::find(st.words.begin(), st.words.end(), w) != st.words.end();
    };
    // (So does a horizontal force that keeps it sliding at a steady speed,
    // which is the kinetic friction, never the static one; the push that
    // starts it is the static one.)
    const bool starting = said("start") || said("starts") || said("starting") ||
                          (said("get") && said("moving")) || said("budge");
    const bool steady = said("horizontal") && (said("constant") || said("steady"));
    const bool starts_it = (starting && !steady && !said("kinetic") && !said("sliding")) ||
                           (steady && !starting && !said("static"));
    const model::Dimension* angle_dims = kind_dimension(st.pack, "angle");
    const bool angle_stated =
        angle_dims != nullptr && std::any_of(st.stated.begin(), st.stated.end(), [&](const StatedQuantity& q) {
          return q.dims == *angle_dims;
        });
    std::size_t forces = 0;
    bool friction_force = false;
    for (const StatedQuantity& q : st.stated) {
      if (force_dims == nullptr || q.dims != *force_dims) continue;
      ++forces;
      // (Not the request's own words: "the coefficient of friction if a 12 N
      // force ...".)
      const bool in_request = !st.request_sentence || q.sentence == *st.request_sentence;
      friction_force = starts_it || (!in_request && std::ranges::any_of(q.words, [](const WeightedWord& w) {
                                       return w.weight >= 0.5f && (w.word == "friction" || w.word == "frictional");
                                     }));
    }
    const bool pressed_down = said("down") && (said("push") || said("pushes") || said("pushed") ||
                                               said("pushing") || said("presses") || said("press"));
    const bool force_stated =
        forces > 1 || (forces == 1 && (!friction_force || angle_stated || pressed_down));
    std::vector<std::size_t> masses;
    for (std::size_t k = 0; k < rows.size(); ++k)
      if (st.stated[rows[k]].dims == *mass) masses.push_back(k);
    // A stated g ("Use g = 9.8 m/s^2") gives the weight; two differing ones
    // leave it open.
    std::optional<double> g_value;
    bool g_differs = false;
    for (std::size_t r = 0; r < st.stated.size(); ++r) {
      if (!st.gravity[r]) continue;
      const std::optional<double> g = stated_si(st.stated[r]);
      if (!g || *g <= 0.0 || (g_value && std::fabs(*g - *g_value) > 1e-9 * *g)) g_differs = true;
      if (g) g_value = g;
    }
    if (normal != nullptr && on_level && !other_support && !force_stated && !g_differs &&
        masses.size() == 1) {
      if (const std::optional<double> m = stated_si(st.stated[rows[masses[0]]]); m && *m > 0.0) {
        // To 12 digits: m g as the student would write it (98.0665 N).
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.12g", *m * g_value.value_or(9.80665));
        const double weight = std::strtod(digits, nullptr);
        written[normal->name] = number_with_unit(model::repr_float(weight), "N");
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(masses[0]));
      }
    }
  }

  // "removes 300 J of heat ... using 100 J of work": a value written as an
  // amount of something goes to the one input of its kind that the word
  // names, when no other value is of the same input.
  {
    std::unordered_map<std::string, std::vector<std::size_t>> bound;  // input -> rows
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const StatedQuantity& q = st.stated[rows[k]];
      if (q.of_word.empty()) continue;
      const model::SymbolSpec* only = nullptr;
      std::size_t named = 0;
      for (std::size_t j = 0; j < inputs.size(); ++j) {
        const model::Dimension* d = kind_dimension(st.pack, inputs[j]->kind);
        if (d == nullptr || *d != q.dims || written.contains(inputs[j]->name)) continue;
        if (!input_words[j].contains(q.of_word)) continue;
        ++named;
        only = inputs[j];
      }
      if (named == 1 && !only->default_) bound[only->name].push_back(k);
    }
    std::vector<std::size_t> taken;
    for (const auto& [name, ks] : bound) {
      if (ks.size() != 1) continue;
      written[name] = st.stated[rows[ks[0]]].text;
      taken.push_back(ks[0]);
    }
    std::sort(taken.rbegin(), taken.rend());
    for (std::size_t k : taken) rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(k));
  }

  // "a box with a normal force of 100 N": a value written after the name of
  // the quantity of one input ("normal force of", "its tension is") is that
  // input's, whatever other words stand near it.
  {
    std::vector<std::size_t> taken;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const StatedQuantity& q = st.stated[rows[k]];
      // ("The ratio of primary turns to secondary turns is 20 to 1": a ratio's
      // terms are placed as a ratio, below. "primary and secondary turns of
      // 200 and 50": a listed value's name is the one in its place of the
      // list, not the last one before it.)
      if (q.named_before.empty() || !q.symbol.empty() || q.ratio_term != 0 || q.listed) continue;
      std::optional<AskedLabel> found;
      for (std::size_t n = q.named_before.size(); n > 0 && !found; --n) {
        const WordList tail(q.named_before.end() - static_cast<std::ptrdiff_t>(n), q.named_before.end());
        if (auto label = find_asked_label(st.labels.sorted, tail); label && label->words.size() == n)
          found = std::move(label);
      }
      // Only a name that says which one ("normal force", not "force").
      if (!found || found->role == "plain") continue;
      const model::SymbolSpec* only = nullptr;
      std::size_t count = 0;
      for (const model::SymbolSpec* s : inputs) {
        const model::Dimension* d = kind_dimension(st.pack, s->kind);
        if (d == nullptr || *d != q.dims || written.contains(s->name) || s->kind != found->kind ||
            s->role != found->role)
          continue;
        ++count;
        only = s;
      }
      if (count != 1 || only->default_) continue;
      written[only->name] = q.text;
      taken.push_back(k);
    }
    std::sort(taken.rbegin(), taken.rend());
    for (std::size_t k : taken) rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(k));
  }

  // The two inputs of a kind that still have no value, when they are the only
  // ones and have the roles asked for (the first of `first_roles`, the second
  // of `second_roles`).
  using InputPair = std::pair<const model::SymbolSpec*, const model::SymbolSpec*>;
  const auto two_inputs_by_roles = [&](const model::Dimension& dims,
                                       std::initializer_list<std::string_view> first_roles,
                                       std::initializer_list<std::string_view> second_roles)
      -> std::optional<InputPair> {
    const model::SymbolSpec* first = nullptr;
    const model::SymbolSpec* second = nullptr;
    std::size_t same = 0;
    const auto has = [](std::initializer_list<std::string_view> roles, const std::string& role) {
      return std::find(roles.begin(), roles.end(), role) != roles.end();
    };
    for (const model::SymbolSpec* s : inputs) {
      const model::Dimension* d = kind_dimension(st.pack, s->kind);
      if (d == nullptr || *d != dims || written.contains(s->name)) continue;
      ++same;
      if (has(first_roles, s->role)) first = s;
      if (has(second_roles, s->role)) second = s;
    }
    if (same != 2 || first == nullptr || second == nullptr) return std::nullopt;
    return InputPair{first, second};
  };
  const auto first_and_second = [&](const model::Dimension& dims) {
    return two_inputs_by_roles(dims, {"first"}, {"second"});
  };

  // "two 4 uC charges": one value for the first and the second of a pair.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const StatedQuantity& q = st.stated[rows[k]];
    if (!q.both) continue;
    const auto pair = first_and_second(q.dims);
    if (!pair) continue;
    const auto [first, second] = *pair;
    written[first->name] = q.text;
    written[second->name] = q.text;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(k));
    --k;
  }
  // "Two 4 ohm resistors in series across 12 V", "two 2 kg balls", "two
  // 60 W bulbs": one value for two bodies (or cells, forces), read by a formula
  // of one body. The answer is that body's only where the request asks about
  // one of them ("the current through each"). (The area of each of two
  // plates, or the flux through each turn, is what the formulas take.)
  //
  // Springs, components or bodies joined ("in series", "end to end", "in
  // parallel", "side by side", lenses "in contact") act as one whose value
  // is none of theirs, whatever its kind; asked about one of them, the
  // formula is right only where what it is given is what each of them has:
  // the current (or charge, or load) of a series chain, the voltage (or
  // stretch) of a parallel set.
  // (The texts of such values: the form is left without them, so that
  // Compute does not give one body's answer for the set.)
  std::vector<std::string> several_texts;
  {
    const auto said = [&](std::initializer_list<std::string_view> phrases) {
      return std::any_of(phrases.begin(), phrases.end(),
                         [&](std::string_view p) { return phrase_matches(st.words, p); });
    };
    const bool series =
        said({"in series", "end to end", "end-to-end", "one after another", "in a chain"});
    // (two resistors that "share" a current share it side by side)
    const bool parallel =
        said({"in parallel", "side by side", "side-by-side", "share", "shares", "shared"});
    const bool joined =
        series || parallel || said({"in contact", "on each side", "on either side"});
    const auto is_kind = [&](std::size_t r, std::initializer_list<std::string_view> kinds) {
      return std::any_of(kinds.begin(), kinds.end(), [&](std::string_view kind) {
        const model::Dimension* d = kind_dimension(st.pack, kind);
        return d != nullptr && *d == st.stated[r].dims;
      });
    };
    const auto of_several = [&](std::size_t r) {
      if (!st.stated[r].both && !st.stated[r].several) return false;
      return joined ||
             is_kind(r, {"resistance", "capacitance", "inductance", "spring_constant", "mass",
                         "charge", "power", "voltage", "force", "current", "energy", "volume"});
    };
    // Identical cells side by side give the voltage of one.
    // Values written after their symbol ("each k = 100 N/m") were placed
    // above; they count here as any other.
    std::vector<std::size_t> all = rows;
    for (std::size_t r = 0; r < st.stated.size(); ++r)
      if (!st.stated[r].symbol.empty() && std::ranges::find(all, r) == all.end() &&
          std::any_of(written.begin(), written.end(), [&](const auto& w) { return w.second == st.stated[r].text; }))
        all.push_back(r);
    const auto cells_side_by_side = [&] {
      return parallel && !series && std::all_of(all.begin(), all.end(), [&](std::size_t r) {
               return !of_several(r) || is_kind(r, {"voltage"});
             });
    };
    const auto each_right = [&] {
      if (!joined) return true;
      if (series == parallel || said({"in contact", "on each side", "on either side"}))
        return false;
      return std::all_of(all.begin(), all.end(), [&](std::size_t r) {
        if (of_several(r) &&
            is_kind(r, {"resistance", "capacitance", "inductance", "spring_constant"}))
          return true;
        return series ? is_kind(r, {"current", "charge", "force"})
                      : is_kind(r, {"voltage", "length"});
      });
    };
    if (std::any_of(all.begin(), all.end(), of_several) && !cells_side_by_side() &&
        !(st.asks_one_body && each_right())) {
      doubts.push_back(
          "the value is stated for each of several bodies, and the question may ask about all of "
          "them");
      for (std::size_t r : all)
        if (of_several(r)) several_texts.push_back(st.stated[r].text);
    }
  }

  // "a turns ratio (primary to secondary) of 20:1": the two terms of a ratio
  // are the primary and the secondary (first and second) values, in the
  // order the words name them (primary first unless they say otherwise).
  for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
    const StatedQuantity& a = st.stated[rows[k]];
    const StatedQuantity& b = st.stated[rows[k + 1]];
    if (a.ratio_term != 1 || b.ratio_term != 2 || !(a.named_ratio || st.question_set.contains("ratio"))) continue;
    // "a current ratio of 1:4": the currents go as the turns the other way
    // round, which this reading does not turn over.
    if (phrase_matches(st.words, "current ratio") || phrase_matches(st.words, "ratio of currents") ||
        phrase_matches(st.words, "ip is") || phrase_matches(st.words, "is ip") || phrase_matches(st.words, "i1 i2") ||
        phrase_matches(st.words, "i2 i1") || phrase_matches(st.words, "secondary current") ||
        phrase_matches(st.words, "primary current") || phrase_matches(st.words, "currents")) {
      doubts.emplace_back("the ratio may be one of currents, which go as the turns the other way round");
      break;
    }
    const auto ends = two_inputs_by_roles(a.dims, {"primary", "first"}, {"secondary", "second"});
    if (!ends) break;
    const auto [first, second] = *ends;
    // ("Ns:Np", "N2:N1", "secondary:primary": the names in the ratio's order)
    bool reversed = phrase_matches(st.words, "secondary to primary") ||
                    phrase_matches(st.words, "second to first") || phrase_matches(st.words, "ns np") ||
                    phrase_matches(st.words, "n2 n1") || phrase_matches(st.words, "secondary primary") ||
                    phrase_matches(st.words, "vs vp") || phrase_matches(st.words, "v2 v1") ||
                    phrase_matches(st.words, "secondary turns to primary") ||
                    phrase_matches(st.words, "secondary turns to the primary") ||
                    a.ratio_first_name == "ns" || a.ratio_first_name == "n2" || a.ratio_first_name == "vs" ||
                    a.ratio_first_name == "v2";
    // A step-up transformer has more secondary turns, a step-down one fewer,
    // whichever way round the ratio is written.
    const bool up = phrase_matches(st.words, "step-up") || phrase_matches(st.words, "step up");
    const bool down = phrase_matches(st.words, "step-down") || phrase_matches(st.words, "step down");
    if (up != down && a.number != b.number) reversed = up == (a.number > b.number);
    written[first->name] = reversed ? b.text : a.text;
    written[second->name] = reversed ? a.text : b.text;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(k),
               rows.begin() + static_cast<std::ptrdiff_t>(k + 2));
    break;
  }

  // "A source moves towards an observer so that its 500 Hz note is heard at
  // 550 Hz": of two frequencies for a source and what is heard of it, the
  // one written as heard ("heard at", "hears", "sounds like") is the heard
  // one and the other the source's, however near the words that name the
  // observer stand to the other.
  if (const model::Dimension* frequency = kind_dimension(st.pack, "frequency")) {
    const auto before_is = [](const StatedQuantity& q, std::size_t k,
                              std::initializer_list<std::string_view> any) {
      return k < q.words_before.size() && std::ranges::any_of(any, [&](std::string_view w) {
               return q.words_before[k] == w || q.words_before[k] == index::normalize_word(w);
             });
    };
    const auto heard = [&](const StatedQuantity& q) {
      const auto hearing = [&](std::size_t k) {
        return before_is(q, k,
                         {"hear", "hears", "heard", "detects", "detected", "receives", "received",
                          "perceives", "perceived"});
      };
      return hearing(0) || (before_is(q, 0, {"at", "as", "a", "an"}) && hearing(1)) ||
             (before_is(q, 0, {"like"}) && before_is(q, 1, {"sounds", "sound", "sounded"}));
    };
    const auto emitted = [&](const StatedQuantity& q) {
      return before_is(
                 q, 0,
                 {"emits", "emitting", "emitted", "produces", "producing", "produced", "plays"}) ||
             (before_is(q, 0, {"at", "a", "an"}) &&
              before_is(q, 1,
                        {"emits", "emitting", "produces", "producing", "sounds", "sounding",
                         "vibrates", "vibrating", "plays", "playing"}));
    };
    std::vector<std::size_t> pair;
    for (std::size_t k = 0; k < rows.size(); ++k)
      if (st.stated[rows[k]].dims == *frequency) pair.push_back(k);
    const auto ends =
        pair.size() == 2 ? two_inputs_by_roles(*frequency, {"observed"}, {"source"}) : std::nullopt;
    if (ends) {
      const StatedQuantity& a = st.stated[rows[pair[0]]];
      const StatedQuantity& b = st.stated[rows[pair[1]]];
      const bool a_heard = heard(a) && !emitted(a), b_heard = heard(b) && !emitted(b);
      if (a_heard != b_heard) {
        written[ends->first->name] = (a_heard ? a : b).text;
        written[ends->second->name] = (a_heard ? b : a).text;
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(pair[1]));
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(pair[0]));
      }
    }
  }

  // "What temperature is needed for 1.0 L of gas at 100 kPa to occupy 1.5 L
  // at 150 kPa?": of the only two values of one kind, one of the state aimed
  // at and one of the state it starts from, the first is the final value
  // and the second the initial one, whatever order they are written in.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    std::vector<std::size_t> pair;
    for (std::size_t j = 0; j < rows.size(); ++j)
      if (st.stated[rows[j]].dims == st.stated[rows[k]].dims) pair.push_back(j);
    if (pair.size() != 2 || pair[0] != k) continue;
    const StatedQuantity& a = st.stated[rows[pair[0]]];
    const StatedQuantity& b = st.stated[rows[pair[1]]];
    if (a.aim + b.aim != 0 || a.aim == 0) continue;
    const StatedQuantity& aimed = a.aim > 0 ? a : b;
    const StatedQuantity& start = a.aim > 0 ? b : a;
    // ("heated to 400 K to occupy ..." names a state reached, not the start.)
    if (start.to || start.later || start.reached) continue;
    const auto states = two_inputs_by_roles(a.dims, {"initial"}, {"final"});
    if (!states) continue;
    written[states->second->name] = aimed.text;
    written[states->first->name] = start.text;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(pair[1]));
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(pair[0]));
    k = static_cast<std::size_t>(-1);
  }

  // "compressed to 2 L": of two values of one kind, the one written after
  // "to" is the final state and the other the initial one, when the formula
  // has both.
  // "A capacitor is charged to 12 V and discharges ... After 2 s its voltage
  // is 3 V": the charge it was given is the state its discharge starts in,
  // not one it comes to; the other value of its kind is then the later one.
  const auto charged_start = [&](const StatedQuantity& q) {
    return q.to && st.tags.contains("discharging") && q.words_before.size() >= 2 &&
           (q.words_before[1] == "charged" ||
            q.words_before[1] == index::normalize_word("charged"));
  };
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const StatedQuantity& a = st.stated[rows[k]];
    if (!charged_start(a)) continue;
    std::vector<std::size_t> same;
    for (std::size_t j = 0; j < rows.size(); ++j)
      if (st.stated[rows[j]].dims == a.dims) same.push_back(j);
    if (same.size() != 2) continue;
    const std::size_t other = same[0] == k ? same[1] : same[0];
    const StatedQuantity& b = st.stated[rows[other]];
    if (b.from || charged_start(b)) continue;
    const auto states = two_inputs_by_roles(a.dims, {"initial"}, {"final"});
    if (!states) continue;
    written[states->first->name] = a.text;
    written[states->second->name] = b.text;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(std::max(k, other)));
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(std::min(k, other)));
    break;
  }
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const StatedQuantity& b = st.stated[rows[k]];
    if (!(b.to || b.later) || b.from || charged_start(b)) continue;
    std::optional<std::size_t> other;
    std::size_t count = 0;
    for (std::size_t j = 0; j < rows.size(); ++j) {
      if (j == k || st.stated[rows[j]].dims != b.dims) continue;
      ++count;
      other = j;
    }
    if (count != 1) continue;
    const StatedQuantity& a = st.stated[rows[*other]];
    if (a.to || a.from || a.later) continue;
    const model::SymbolSpec* initial = nullptr;
    const model::SymbolSpec* final_ = nullptr;
    const model::SymbolSpec* first = nullptr;
    const model::SymbolSpec* second = nullptr;
    const model::SymbolSpec* primary = nullptr;
    const model::SymbolSpec* secondary = nullptr;
    for (const model::SymbolSpec* s : inputs) {
      const model::Dimension* d = kind_dimension(st.pack, s->kind);
      if (d == nullptr || *d != b.dims || written.contains(s->name)) continue;
      if (s->role == "initial") initial = s;
      if (s->role == "final") final_ = s;
      if (s->role == "first") first = s;
      if (s->role == "second") second = s;
      if (s->role == "primary") primary = s;
      if (s->role == "secondary") secondary = s;
    }
    // "a pipe of 10 cm^2 that narrows to 2.5 cm^2": the place reached is
    // the second of a first and a second one.
    if ((initial == nullptr || final_ == nullptr) && b.to && !b.later) {
      initial = first;
      final_ = second;
    }
    // "steps 230 V down to 12 V": a transformer takes the first on its
    // primary and gives the second on its secondary.
    if ((initial == nullptr || final_ == nullptr) && b.stepped_to && a.at < b.at &&
        a.sentence == b.sentence) {
      initial = primary;
      final_ = secondary;
    }
    if (initial == nullptr || final_ == nullptr) continue;
    written[initial->name] = st.stated[rows[*other]].text;
    written[final_->name] = b.text;
    const std::size_t hi = std::max(k, *other), lo = std::min(k, *other);
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(hi));
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(lo));
    k = static_cast<std::size_t>(-1);
  }

  // "A ray in air (n = 1.00) strikes the surface of a pond (n = 1.33)": of
  // two values of one kind for a first and a second medium, the one the
  // ray comes from is the first.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const StatedQuantity& a = st.stated[rows[k]];
    if (!a.from || a.to || a.later) continue;
    std::optional<std::size_t> other;
    std::size_t count = 0;
    for (std::size_t j = 0; j < rows.size(); ++j) {
      if (j == k || st.stated[rows[j]].dims != a.dims) continue;
      ++count;
      other = j;
    }
    if (count != 1) continue;
    const StatedQuantity& b = st.stated[rows[*other]];
    if (b.from || b.to || b.later || b.at < a.at) continue;
    const auto pair = first_and_second(a.dims);
    if (!pair) continue;
    const auto [first, second] = *pair;
    written[first->name] = a.text;
    written[second->name] = b.text;
    const std::size_t hi = std::max(k, *other), lo = std::min(k, *other);
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(hi));
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(lo));
    break;
  }

  // "A 12 L tank holds air at 20 MPa. ... what volume would this air occupy
  // at 100 kPa?": of two values of one kind for an initial and a final
  // input, the one written in the sentence that asks is of the asked state
  // (the target's), the other of the other state.
  // So too for two places of a flow: "What nozzle area is needed to make it
  // come out at 12 m/s?" asks for the area where the speed is 12 m/s.
  const std::string& target_role = formula.symbols[*target].role;
  const bool places = target_role == "first" || target_role == "second";
  // The two rows from rows[k] on that hold the only two values of its kind,
  // when k is the first of them.
  const auto pair_from = [&](std::size_t k) -> std::optional<std::pair<std::size_t, std::size_t>> {
    std::vector<std::size_t> pair;
    for (std::size_t j = 0; j < rows.size(); ++j)
      if (st.stated[rows[j]].dims == st.stated[rows[k]].dims) pair.push_back(j);
    if (pair.size() != 2 || pair[0] != k) return std::nullopt;
    return std::pair{pair[0], pair[1]};
  };
  if (st.request_sentence && (target_role == "initial" || target_role == "final" || places)) {
    const bool asks_final = target_role == "final" || target_role == "second";
    const std::string_view initial_role = places ? "first" : "initial";
    const std::string_view final_role = places ? "second" : "final";
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const auto pair = pair_from(k);
      if (!pair) continue;
      const StatedQuantity& a = st.stated[rows[pair->first]];
      const StatedQuantity& b = st.stated[rows[pair->second]];
      if (a.to || b.to || a.from || b.from || a.later || b.later) continue;
      const bool a_asked = a.sentence == *st.request_sentence;
      const bool b_asked = b.sentence == *st.request_sentence;
      if (a_asked == b_asked) continue;
      const auto states = two_inputs_by_roles(a.dims, {initial_role}, {final_role});
      if (!states) continue;
      const auto [initial, final_] = *states;
      const StatedQuantity& asked_state = a_asked ? a : b;
      const StatedQuantity& other_state = a_asked ? b : a;
      written[(asks_final ? final_ : initial)->name] = asked_state.text;
      written[(asks_final ? initial : final_)->name] = other_state.text;
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(pair->second));
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(pair->first));
      k = static_cast<std::size_t>(-1);
    }
  }

  // "A balloon holds 10 m^3 at ground level, where the pressure is 100 kPa.
  // High up, the pressure is 25 kPa": of two values of one kind for the two
  // states, the one written in the sentence of a value that can only be of
  // one state (the one volume given) belongs to that state, the other to the
  // other state.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const auto pair = pair_from(k);
    if (!pair) continue;
    const StatedQuantity& a = st.stated[rows[pair->first]];
    const StatedQuantity& b = st.stated[rows[pair->second]];
    if (a.to || b.to || a.from || b.from || a.later || b.later || a.sentence == b.sentence) continue;
    // The two inputs of the pair's kind, of one family of states.
    const model::SymbolSpec* one = nullptr;
    const model::SymbolSpec* other = nullptr;
    std::size_t same = 0;
    for (const model::SymbolSpec* s : inputs) {
      const model::Dimension* d = kind_dimension(st.pack, s->kind);
      if (d == nullptr || *d != a.dims || written.contains(s->name)) continue;
      ++same;
      (one == nullptr ? one : other) = s;
    }
    if (same != 2) continue;
    const auto counterpart = [](const std::string& role) -> std::string_view {
      if (role == "initial") return "final";
      if (role == "final") return "initial";
      if (role == "first") return "second";
      if (role == "second") return "first";
      return {};
    };
    if (counterpart(one->role).empty() || counterpart(one->role) != other->role) continue;
    // Anchors: other stated values with one input of their kind left, of the
    // same family of states.
    std::optional<std::string> a_role;
    bool conflict = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const StatedQuantity& q = st.stated[rows[r]];
      if (q.dims == a.dims || (q.sentence == a.sentence) == (q.sentence == b.sentence)) continue;
      const model::SymbolSpec* only = nullptr;
      std::size_t n = 0;
      for (const model::SymbolSpec* s : inputs) {
        const model::Dimension* d = kind_dimension(st.pack, s->kind);
        if (d == nullptr || *d != q.dims || written.contains(s->name)) continue;
        ++n;
        only = s;
      }
      std::size_t same_dims = 0;
      for (std::size_t j = 0; j < rows.size(); ++j)
        if (st.stated[rows[j]].dims == q.dims) ++same_dims;
      if (n != 1 || same_dims != 1 || (only->role != one->role && only->role != other->role)) continue;
      const std::string role = q.sentence == a.sentence ? only->role : std::string(counterpart(only->role));
      if (a_role && *a_role != role) conflict = true;
      a_role = role;
    }
    if (!a_role || conflict) continue;
    const model::SymbolSpec* a_input = one->role == *a_role ? one : other;
    const model::SymbolSpec* b_input = a_input == one ? other : one;
    written[a_input->name] = a.text;
    written[b_input->name] = b.text;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(pair->second));
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(pair->first));
    k = static_cast<std::size_t>(-1);
  }

  // "a wide section of area 40 cm^2 and a narrow section of 10 cm^2": two
  // cross-sections told apart by the part of the flow each is said of.
  // Either may be the flow's first place; the values said of a part, and
  // the part asked about, are checked against them once placed.
  if (const model::Dimension* area = kind_dimension(st.pack, "area"))
    for (std::size_t k = 0; k < rows.size(); ++k) {
      if (st.stated[rows[k]].dims != *area) continue;
      const auto pair = pair_from(k);
      if (!pair) continue;
      const StatedQuantity& a = st.stated[rows[pair->first]];
      const StatedQuantity& b = st.stated[rows[pair->second]];
      const int pa = a.flow_part, pb = b.flow_part;
      if (a.from || a.to || b.from || b.to || pa == 0 || pb != -pa) continue;
      const auto ends = first_and_second(a.dims);
      if (!ends) continue;
      written[ends->first->name] = a.text;
      written[ends->second->name] = b.text;
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(pair->second));
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(pair->first));
      break;
    }

  // "from 20 degC to 80 degC": two values of one kind that are the two
  // states of a change. They are the initial and final values when the
  // formula has both, or the change itself when it takes one difference.
  for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
    const StatedQuantity& a = st.stated[rows[k]];
    const StatedQuantity& b = st.stated[rows[k + 1]];
    // "between -10 degC and 35 degC" names the two ends but not which comes
    // first: it gives the size of a change, signed by the wording (below).
    // "Inside it's 20 degC, outside 5 degC": the two sides of a wall name
    // the ends of a difference, as "between" does.
    const bool between =
        (a.between && b.joined && !b.between) || (a.side != 0 && b.side == -a.side);
    // "secondary turns, 240 V to 12 V": a transformer's two voltages written
    // without "from" are still primary, then secondary.
    const bool bare_to = !a.from && b.to && a.next_word == "to" && a.sentence == b.sentence;
    // "2 kg of water at 20 degC is heated to 80 degC": the temperature the
    // body is at, then the one it is brought to, in one sentence.
    const model::Dimension* temperature_dims = kind_dimension(st.pack, "temperature");
    const bool at_then_to = a.after_at && !a.from && b.to && !b.after_at && a.sentence == b.sentence &&
                            temperature_dims != nullptr && a.dims == *temperature_dims;
    if (!(a.from && b.to) && !between && !bare_to && !at_then_to) continue;
    if (a.dims != b.dims || rows[k + 1] != rows[k] + 1) continue;
    const model::SymbolSpec* initial = nullptr;
    const model::SymbolSpec* final_ = nullptr;
    std::vector<const model::SymbolSpec*> same;
    for (const model::SymbolSpec* s : inputs) {
      const model::Dimension* d = kind_dimension(st.pack, s->kind);
      if (d == nullptr || *d != a.dims || written.contains(s->name)) continue;
      same.push_back(s);
      if (s->role == "initial") initial = s;
      if (s->role == "final") final_ = s;
    }
    // From the first medium or section into the second one.
    // The two inputs of the kind, when they have these two roles.
    const auto by_roles = [&](std::string_view from_role, std::string_view to_role) {
      if (const auto ends = two_inputs_by_roles(a.dims, {from_role}, {to_role}))
        std::tie(initial, final_) = *ends;
    };
    if (initial == nullptr || final_ == nullptr) by_roles("first", "second");
    // "reduces the voltage from 240 V to 12 V": a transformer's primary and
    // secondary.
    if ((initial == nullptr || final_ == nullptr) && (b.stepped_to || bare_to) && a.sentence == b.sentence)
      by_roles("primary", "secondary");
    if (bare_to && !a.from && (initial == nullptr || final_ == nullptr || initial->role != "primary")) continue;
    if (initial != nullptr && final_ != nullptr && !between) {
      written[initial->name] = a.text;
      written[final_->name] = b.text;
    } else if (same.size() == 1 && changed_value(st.pack, *same[0], a, b)) {
      std::string change = *changed_value(st.pack, *same[0], a, b);
      if (between && change.starts_with("-")) change.erase(0, 1);
      // A change over time between two values goes up or down as the wording
      // says ("warms", "lengthens"; "cools", "shrinks"); when it says neither,
      // or both, which way is not known.
      const auto desc_words = index::text_words(same[0]->desc);
      const bool signed_change =
          std::find(desc_words.begin(), desc_words.end(), "change") != desc_words.end() &&
          same[0]->sign != "nonnegative" && same[0]->sign != "positive";
      if (between && signed_change) {
        static constexpr std::array<std::string_view, 11> rising = {
            "warm", "heated", "heating", "heats", "rise", "rose", "increas", "expand", "lengthen",
            "grow", "longer"};
        static constexpr std::array<std::string_view, 14> falling = {
            "cool", "fall", "fell", "drop", "decreas", "contract", "shrink", "shrank", "compress",
            "shorten", "colder", "lower", "loses", "lost"};
        const bool up = says_stem(st.words, rising), down = says_stem(st.words, falling);
        if (up == down) continue;
        if (down && change != "0.0 " + st.pack.kinds.at(same[0]->kind).unit) change.insert(0, "-");
      }
      written[same[0]->name] = std::move(change);
    } else if (const auto rise = height_risen(st, formula, *target, same, a, b, between)) {
      written[same[0]->name] = *rise;
    } else {
      continue;
    }
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(k),
               rows.begin() + static_cast<std::ptrdiff_t>(k + 2));
    --k;
    if (rows.size() < 2) break;
  }

  // "Inside it's 20 degC": the temperature of one side of a wall alone is no
  // difference across it. A formula that takes only the difference leaves
  // it out, and the difference stays to be asked for.
  {
    bool takes_temperature = false;
    const model::SymbolSpec* difference = nullptr;
    for (const model::SymbolSpec* s : inputs) {
      if (s->kind == "temperature") takes_temperature = true;
      if (s->kind == "temperature_difference") difference = s;
    }
    if (difference != nullptr && !takes_temperature && !written.contains(difference->name))
      std::erase_if(rows, [&](std::size_t r) { return st.stated[r].side != 0; });
  }

  // "laid at 10 degC ... How much longer is it at 40 degC?": the only two
  // values of one kind, each a state written after "at", given to a formula
  // whose one input of that kind is a difference, are the two ends of it.
  {
    std::vector<std::size_t> pair;
    for (std::size_t k = 0; k < rows.size(); ++k)
      for (std::size_t j = k + 1; j < rows.size(); ++j)
        if (st.stated[rows[k]].dims == st.stated[rows[j]].dims) pair = {k, j};
    std::size_t same_dims = 0;
    if (pair.size() == 2)
      for (const StatedQuantity& q : st.stated)
        if (q.dims == st.stated[rows[pair[0]]].dims) ++same_dims;
    if (same_dims == 2) {
      const StatedQuantity& a = st.stated[rows[pair[0]]];
      const StatedQuantity& b = st.stated[rows[pair[1]]];
      std::vector<const model::SymbolSpec*> same;
      for (const model::SymbolSpec* s : inputs) {
        const model::Dimension* d = kind_dimension(st.pack, s->kind);
        if (d != nullptr && *d == a.dims) same.push_back(s);
      }
      // A change over time of one body ("temperature change") needs the two
      // states in two sentences, the later one asked about; in one sentence
      // they may be two bodies ("a block at 20 degC in water at 80 degC").
      // A difference across a slab takes its two faces' values anywhere.
      const auto desc_words = index::text_words(same.empty() ? std::string() : same[0]->desc);
      const bool over_time =
          std::find(desc_words.begin(), desc_words.end(), "change") != desc_words.end();
      // "25 m long at 10 degC. By how much does it lengthen on a 40 degC
      // day?": the later state may instead be the one the request is about.
      // Only a state: the value after "at" or "to", or the temperature of a
      // day or a season ("a 40 degC day"), never a rise or a change.
      static constexpr std::array<std::string_view, 11> occasions = {
          "day", "days", "night", "nights", "morning", "afternoon", "evening",
          "summer", "winter", "spring", "autumn"};
      const bool b_state =
          b.state || (b.after_article && std::find(occasions.begin(), occasions.end(),
                                                   b.next_word) != occasions.end());
      const bool b_asked = st.request_sentence && b.sentence == *st.request_sentence &&
                           a.sentence < b.sentence && b_state;
      if (a.after_at && (b.after_at || b_asked) && same.size() == 1 &&
          !written.contains(same[0]->name) &&
          (!over_time || a.sentence != b.sentence)) {
        if (auto change = changed_value(st.pack, *same[0], a, b)) {
          written[same[0]->name] = *change;
          rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(pair[1]));
          rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(pair[0]));
        }
      }
    }
  }

  // "from air (n = 1.00) into glass (n = 1.50)": a stated value that only
  // restates what the wording implies (its words hold the implying phrase's
  // words, and the two agree) is the value of that implied input, not of
  // another one.
  for (const ImpliedValue* found : st.implied) {
    const model::Dimension* d = kind_dimension(st.pack, found->kind);
    const auto implied_unit = model::parse_unit(found->unit.empty() ? "1" : found->unit);
    if (d == nullptr || !implied_unit || !std::isfinite(found->value) || !takes_implied(formula, *found))
      continue;
    const model::SymbolSpec* takes = nullptr;
    for (const model::SymbolSpec* s : inputs)
      if (s->kind == found->kind && s->role == found->role && !written.contains(s->name)) {
        takes = s;
        break;
      }
    const double implied_value = takes != nullptr ? implied_for(st, *found, *takes) : found->value;
    const double implied_si = implied_value * implied_unit->factor + implied_unit->offset;
    WordList phrase;
    for (const std::string& w : index::text_words(found->phrase.text))
      if (!is_stop_form(w)) phrase.push_back(w);
    if (phrase.empty()) continue;
    std::vector<std::size_t> restating;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const StatedQuantity& q = st.stated[rows[k]];
      if (q.dims != *d) continue;
      const auto unit = model::parse_unit(q.unit.empty() ? "1" : q.unit);
      if (!unit) continue;
      const double si = q.number * unit->factor + unit->offset;
      if (!(std::fabs(si - implied_si) <= 0.02 * std::max(std::fabs(si), std::fabs(implied_si))))
        continue;
      const bool worded = std::all_of(phrase.begin(), phrase.end(), [&](const std::string& w) {
        return std::any_of(q.words.begin(), q.words.end(),
                           [&](const WeightedWord& x) { return x.word == w; });
      });
      if (worded) restating.push_back(k);
    }
    if (restating.size() != 1) continue;
    // The value as written goes where the implied one would (it may be
    // given to more digits).
    for (const model::SymbolSpec* s : inputs) {
      if (s->kind != found->kind || s->role != found->role || written.contains(s->name)) continue;
      written[s->name] = st.stated[rows[restating[0]]].text;
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(restating[0]));
      break;
    }
  }

  // Implied values claim their inputs next: "from rest" settles which speed
  // is the initial one, so the one stated speed can only be the other.
  // When the stated values cannot all be placed that way, they are placed
  // over every input and the implied values fill what is left.
  std::unordered_map<std::string, std::string> implied_values;
  // The same for a value the words above placed ("from air (n = 1.20)").
  std::unordered_map<std::string, std::string> implied_over_written;
  for (const ImpliedValue* found : st.implied)
    for (const model::SymbolSpec* s : inputs)
      if (s->kind == found->kind && s->role == found->role && written.contains(s->name) &&
          implied_applies(formula, *found, *s) &&
          !implied_over_written.contains(s->name) && !standard_cancelled(st, *s))
        implied_over_written[s->name] = implied_text(st, *found, *s);
  // The first phrase that matches gives the value (the data lists the more
  // specific phrase first: "hollow sphere" before "sphere").
  std::unordered_map<std::string, const ImpliedValue*> implied_by;
  for (const ImpliedValue* found : st.implied) {
    for (const model::SymbolSpec* s : inputs) {
      if (s->kind != found->kind || s->role != found->role || written.contains(s->name) ||
          standard_cancelled(st, *s) || !implied_applies(formula, *found, *s))
        continue;
      // "an electron and a proton ... the electric field": two bodies, neither
      // named inside the other's phrase, imply two values for the one charge,
      // and the question does not say whose.
      if (const auto it = implied_by.find(s->name); it != implied_by.end()) {
        const ImpliedValue& first = *it->second;
        const auto a = model::parse_unit(first.unit.empty() ? "1" : first.unit);
        const auto b = model::parse_unit(found->unit.empty() ? "1" : found->unit);
        const bool nested = first.phrase.text.find(found->phrase.text) != std::string::npos ||
                            found->phrase.text.find(first.phrase.text) != std::string::npos;
        // "A proton and an alpha particle ... the force on the proton": the
        // request names whose value it is.
        const auto asked_of = [&](const ImpliedValue& v) {
          const std::vector<std::string> pw = index::text_words(v.phrase.text);
          return !pw.empty() && std::ranges::all_of(pw, [&](const std::string& w) {
            return st.request_words.contains(w);
          });
        };
        if (a && b && !nested) {
          const double x = implied_for(st, first, *s) * a->factor + a->offset;
          const double y = implied_for(st, *found, *s) * b->factor + b->offset;
          const bool same = std::fabs(x - y) <= 1e-9 * std::max(std::fabs(x), std::fabs(y));
          if (!same && asked_of(*found) && !asked_of(first)) {
            it->second = found;
            implied_values[s->name] = implied_text(st, *found, *s);
          } else if (!same && !(asked_of(first) && !asked_of(*found))) {
            doubts.push_back("the wording implies two values of " + s->name);
          }
        }
        continue;
      }
      implied_by[s->name] = found;
      implied_values[s->name] = implied_text(st, *found, *s);
      break;
    }
  }
  // "A ball is dropped from 2 m while a train passes at 30 m/s. How fast is
  // it moving when it lands?": the wording gives the asked quantity as rest
  // (a dropped body starts at rest), so a reading that solves for it has put
  // another body's value where the asked one belongs.
  if (const model::SymbolSpec& asked = formula.symbols[*target];
      std::ranges::any_of(st.implied, [&](const ImpliedValue* v) {
        return asked.kind == "speed" && v->kind == asked.kind && v->role == asked.role &&
               v->value == 0.0 && takes_implied(formula, *v);
      }))
    doubts.emplace_back("the wording gives the asked " + asked.desc + " as zero");
  std::optional<std::unordered_map<std::string, std::string>> placed;
  // The inputs whose value the wording gave, by the phrase that gave it.
  std::unordered_map<std::string, const ImpliedValue*> taken_by;
  if (!implied_values.empty()) {
    std::vector<std::size_t> open;
    for (std::size_t j = 0; j < inputs.size(); ++j)
      if (!implied_values.contains(inputs[j]->name) && !written.contains(inputs[j]->name))
        open.push_back(j);
    if (auto values = place_stated(st, inputs, input_words, rows, open)) {
      values->insert(implied_values.begin(), implied_values.end());
      placed = std::move(values);
      taken_by = implied_by;
    }
  }
  if (!placed && !implied_values.empty()) {
    std::vector<std::size_t> open;
    for (std::size_t j = 0; j < inputs.size(); ++j)
      if (!implied_values.contains(inputs[j]->name) && !written.contains(inputs[j]->name))
        open.push_back(j);
    auto values = place_stated(st, inputs, input_words, rows, open, true);
    if (!values)
      values = place_in_order(st, formula, inputs, input_words, rows, open, *target, written,
                              implied_values);
    if (values) {
      values->insert(implied_values.begin(), implied_values.end());
      placed = std::move(values);
      taken_by = implied_by;
    }
  }
  if (!placed) {
    std::vector<std::size_t> open;
    for (std::size_t j = 0; j < inputs.size(); ++j)
      if (!written.contains(inputs[j]->name)) open.push_back(j);
    placed = place_stated(st, inputs, input_words, rows, open);
    if (!placed) placed = place_stated(st, inputs, input_words, rows, open, true);
    if (!placed)
      placed = place_in_order(st, formula, inputs, input_words, rows, open, *target, written, {});
    if (!placed) return std::nullopt;
    for (const ImpliedValue* found : st.implied) {
      for (const model::SymbolSpec* s : inputs) {
        if (s->kind != found->kind || s->role != found->role || placed->contains(s->name) ||
            written.contains(s->name) || standard_cancelled(st, *s) ||
            !implied_applies(formula, *found, *s))
          continue;
        (*placed)[s->name] = implied_text(st, *found, *s);
        taken_by[s->name] = found;
        break;
      }
    }
  }
  // A stated value that took the input the wording already gives ("from
  // rest" and a starting speed of 20 m/s): the question contradicts itself
  // unless the two agree (a stated g of 9.8 m/s^2 for "dropped").
  placed->insert(written.begin(), written.end());
  const auto si_of = [](const std::string& value) -> std::optional<double> {
    const auto split = compute::split_number_unit(compute::InputValue::str(value), "1");
    if (!split) return std::nullopt;
    const auto unit = model::parse_unit(split->second.empty() ? "1" : split->second);
    if (!unit) return std::nullopt;
    return split->first * unit->factor + unit->offset;
  };
  // "What is its voltage after one time constant?": the time is R C (n R C
  // after n of them), for a formula that takes a time, a resistance and a
  // capacitance, each once, and no time stated.
  {
    const model::SymbolSpec* time = nullptr;
    const model::SymbolSpec* resistance = nullptr;
    const model::SymbolSpec* capacitance = nullptr;
    std::size_t times = 0, resistances = 0, capacitances = 0;
    for (const model::SymbolSpec& s : formula.symbols) {
      if (s.kind == "time") ++times, time = &s;
      if (s.kind == "resistance") ++resistances, resistance = &s;
      if (s.kind == "capacitance") ++capacitances, capacitance = &s;
    }
    static constexpr std::pair<std::string_view, int> counts[] = {
        {"one", 1}, {"a", 1}, {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5}};
    std::optional<int> constants;
    for (std::size_t i = 0; i + 3 < st.words.size(); ++i) {
      if (st.words[i] != "after" || st.words[i + 2] != "time") continue;
      const std::string& c = st.words[i + 3];
      if (c != "constant" && c != "constants") continue;
      for (const auto& [word, n] : counts)
        if (st.words[i + 1] == word) constants = constants && *constants != n ? -1 : n;
    }
    const model::Dimension* time_dims = kind_dimension(st.pack, "time");
    const bool time_stated =
        time_dims != nullptr && std::any_of(st.stated.begin(), st.stated.end(),
                                            [&](const StatedQuantity& q) { return q.dims == *time_dims; });
    if (constants && *constants > 0 && times == 1 && resistances == 1 && capacitances == 1 &&
        time != &formula.symbols[*target] && !placed->contains(time->name) && !time_stated &&
        placed->contains(resistance->name) && placed->contains(capacitance->name)) {
      const std::optional<double> r = si_of(placed->at(resistance->name));
      const std::optional<double> c = si_of(placed->at(capacitance->name));
      if (r && c && *r > 0.0 && *c > 0.0 && std::isfinite(*r * *c)) {
        // To 12 digits, as the student would write it (1 s, not 0.9999999999999999 s).
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.12g", *constants * *r * *c);
        (*placed)[time->name] = number_with_unit(model::repr_float(std::strtod(digits, nullptr)), "s");
      }
    }
    // "after one time constant and a further 2 s": a time the reader would
    // not add up.
    if (constants && time_stated && times == 1 && resistances == 1 && capacitances == 1)
      doubts.emplace_back("a time is stated beside a number of time constants");
  }
  // "reaches 27 m/s", "from rest to 27 m/s", "is moving at 12 m/s after 4
  // s": a speed reached is a later one, never the starting or the average
  // speed. The wording's value keeps the input ("from rest"), or none does.
  // So is a length a body is stretched or compressed to: it is no extension.
  // Nor is any value a quantity comes to ("expands to 5 L", "the flux rises
  // to 0.05 Wb", "heated until it reaches 80 degC") the change of it, where
  // the wording does not tell the start; nor a place a body is pushed to ("to
  // a point 7 m from the wall") the distance it moves.
  for (const model::SymbolSpec* s : inputs) {
    const bool speed = s->kind == "speed" && (s->role == "initial" || s->role == "average");
    const bool change = is_change_input(st.pack, *s);
    // (Only a distance along the path: one "from" a body is told as a place.)
    const bool distance = s->kind == "length" && s->role == "distance" &&
                          (s->desc.ends_with(" moved") || s->desc.ends_with(" travelled") ||
                           s->desc.ends_with(" covered"));
    if ((!speed && !change && !distance) || written.contains(s->name)) continue;
    const auto it = placed->find(s->name);
    // "from 0 to 0.05 Wb": a start of zero makes the state reached the change.
    const auto from_zero = [&](const StatedQuantity& q) {
      return std::any_of(st.stated.begin(), st.stated.end(), [&](const StatedQuantity& r) {
        return r.from && r.at < q.at && r.sentence == q.sentence && r.number == 0.0 &&
               (r.unit.empty() || r.dims == q.dims);
      });
    };
    if (it == placed->end() ||
        std::none_of(st.stated.begin(), st.stated.end(), [&](const StatedQuantity& q) {
          if (q.text != it->second) return false;
          if (speed) return q.reached;
          if (distance) return q.come_to && q.next_word == "from";
          return q.come_to && !q.after_by && !q.change && !q.changed_by && !from_zero(q);
        }))
      continue;
    doubts.push_back("a state reached is not the " + s->desc);
    if (const auto by = implied_values.find(s->name); by != implied_values.end()) {
      it->second = by->second;
      if (const auto source = implied_by.find(s->name); source != implied_by.end())
        taken_by[s->name] = source->second;
    } else {
      placed->erase(it);
      taken_by.erase(s->name);
    }
  }
  // "The primary coil has 5000 turns. How many turns has the primary?": a
  // value whose own words name the asked quantity (a word that tells it
  // apart from the input it took, and none of that input's) is the asked
  // value, stated. The question answers or contradicts itself: the value is
  // left out, never placed on the other input.
  for (const model::SymbolSpec* s : inputs)
    if (const auto it = placed->find(s->name);
        it != placed->end() && !written.contains(s->name) &&
        states_the_target(st, formula, *target, *s, it->second)) {
      doubts.emplace_back(StatesTargetDoubt);
      placed->erase(it);
    }
  implied_over_written.insert(implied_values.begin(), implied_values.end());
  // "at constant volume", "a sealed can": the wording holds a quantity the
  // same in both states, which it gives as one stand-in value for each.
  // Where the other state of that quantity is asked, the stand-in would be
  // read as a real value: the answer is that same quantity, not a number
  // from it.
  {
    const model::SymbolSpec& asked = formula.symbols[*target];
    const std::string_view other_state = asked.role == "initial" ? "final"
                                         : asked.role == "final" ? "initial"
                                                                 : std::string_view();
    for (const model::SymbolSpec* s : inputs) {
      const auto by = implied_by.find(s->name);
      if (other_state.empty() || s->kind != asked.kind || s->role != other_state ||
          by == implied_by.end() || written.contains(s->name))
        continue;
      const bool held = std::any_of(st.implied.begin(), st.implied.end(), [&](const ImpliedValue* v) {
        return v->phrase.text == by->second->phrase.text && v->kind == asked.kind && v->role == asked.role;
      });
      if (held) doubts.push_back("the wording holds " + asked.name + " the same as " + s->name);
    }
  }
  for (const auto& [name, text] : implied_over_written) {
    const auto it = placed->find(name);
    if (it == placed->end() || it->second == text) continue;
    const auto a = si_of(it->second), b = si_of(text);
    if (!a || !b || std::fabs(*a - *b) > 0.02 * std::max(std::fabs(*a), std::fabs(*b)))
      doubts.push_back("a stated value of " + name + " differs from the one the wording implies");
  }
  // "a diverging lens of focal length 10 cm": the convention the wording
  // names gives the stated length its sign (f = -10 cm). A value written
  // with a sign is read as written.
  // "moves away from": a phrase of one body moving signs one value; the
  // inputs each such phrase signs, by phrase.
  std::map<std::string_view, std::set<std::string>> signed_by_one_body;
  const std::vector<std::size_t> negative_candidates = st.terms.negative_index.candidates(st.words);
  // The words that word a direction ("absorbs", "does"), from the rules
  // that name the situation. (Only needed where a wording signs a value.)
  std::vector<std::string> direction_words;
  if (!negative_candidates.empty() || st.tags.contains("heat_out_stated"))
    for (const ContextRule& rule : st.terms.context)
      if (rule.tag == "direction_worded") direction_words.push_back(index::normalize_word(rule.phrase.text));
  // A value whose own words say it is taken in or done ("absorbing 150 J of
  // heat"): a wording of loss elsewhere ("loses 50 J of internal energy")
  // does not sign it.
  const auto worded_as_taken_in = [&](const std::string& text) {
    return std::ranges::any_of(st.stated, [&](const StatedQuantity& q) {
      return q.text == text && std::ranges::any_of(q.words, [&](const WeightedWord& w) {
               return w.weight >= 1.0f && std::ranges::find(direction_words, w.word) != direction_words.end();
             });
    });
  };
  for (const std::size_t r : negative_candidates) {
    const NegativeRule& rule = st.terms.negative[r];
    if (rule.phrase.text.empty() || !phrase_matches(st.words, rule.phrase)) continue;
    for (const model::SymbolSpec* s : inputs) {
      if (s->kind != rule.kind || s->role != rule.role) continue;
      const auto it = placed->find(s->name);
      if (it == placed->end()) continue;
      // "The work done on the gas is -200 J": which way the written sign
      // points the size is not known.
      if (rule.sized && (it->second.starts_with("-") || it->second.starts_with("+"))) {
        doubts.push_back("the wording '" + rule.phrase.text + "' signs a value written with a sign");
        continue;
      }
      if (it->second.starts_with("-")) continue;
      // A one-word wording of an energy ("loses") signs the value it tells
      // of: one whose own clause holds it, never one worded as taken in.
      // (A body's motion, "recedes ... at 15 m/s", signs its speed anywhere.)
      if (rule.sized && rule.kind == "energy" && rule.phrase.words.size() == 1 &&
          (worded_as_taken_in(it->second) ||
           std::ranges::none_of(st.stated, [&](const StatedQuantity& q) {
             return q.text == it->second && std::ranges::any_of(q.words, [&](const WeightedWord& w) {
                      return w.word == index::normalize_word(rule.phrase.words[0]);
                    });
           })))
        continue;
      std::string& text = it->second;
      if (text.starts_with("+")) text.erase(0, 1);
      const std::size_t digit = text.find_first_of("123456789");
      const std::size_t end = text.find_first_of(" eE");
      if (digit == std::string::npos || digit >= end) continue;  // zero stays zero
      text = "-" + text;
      if (rule.one_body) signed_by_one_body[rule.phrase.text].insert(s->name);
    }
  }
  // "400 J of work is done on the gas while 150 J of heat escapes": once a
  // wording signs one value, another stated value of that kind that may
  // take either sign needs its direction worded too.
  {
    std::set<std::string> signed_inputs, signed_kinds;
    for (const std::size_t r : negative_candidates)
      if (const NegativeRule& rule = st.terms.negative[r];
          rule.sized && !rule.phrase.text.empty() && phrase_matches(st.words, rule.phrase))
        for (const model::SymbolSpec* s : inputs)
          if (s->kind == rule.kind && s->role == rule.role && placed->contains(s->name)) {
            signed_inputs.insert(s->name);
            signed_kinds.insert(s->kind);
          }
    for (const model::SymbolSpec* s : inputs) {
      const auto it = placed->find(s->name);
      if (it == placed->end() || signed_inputs.contains(s->name) || !signed_kinds.contains(s->kind) ||
          s->sign != "any" || it->second.starts_with("-"))
        continue;
      const std::size_t digit = it->second.find_first_of("123456789");
      const std::size_t end = it->second.find_first_of(" eE");
      if (digit == std::string::npos || digit >= end) continue;  // zero has no direction
      const bool worded = std::ranges::any_of(st.stated, [&](const StatedQuantity& q) {
        return q.text == it->second && std::ranges::any_of(q.words, [&](const WeightedWord& w) {
                 return w.weight >= 1.0f &&
                        std::ranges::find(direction_words, w.word) != direction_words.end();
               });
      });
      if (!worded) doubts.push_back("the direction of the " + s->desc + " is not worded");
    }
  }
  for (const auto& [phrase, names] : signed_by_one_body)
    if (names.size() > 1)
      doubts.push_back("the wording '" + std::string(phrase) + "' does not say which value it signs");
  // "A converging lens has a power of -2.5 D": a converging lens or a
  // concave mirror has a positive focal length and power, so a negative one
  // contradicts the wording.
  if (phrase_matches(st.words, "converging") || phrase_matches(st.words, "convex ... lens") ||
      phrase_matches(st.words, "concave ... mirror"))
    for (const model::SymbolSpec* s : inputs) {
      const auto it = placed->find(s->name);
      if (it != placed->end() && it->second.starts_with("-") &&
          (s->kind == "optical_power" || (s->kind == "length" && s->role == "focal")))
        doubts.emplace_back("a negative " + s->desc + " contradicts a converging lens or mirror");
    }
  // "+5 nC ... how many extra electrons?": a body short of electrons holds
  // none extra (and a negative one none missing). The count of the formula is
  // a size, so the written sign must agree with the electrons asked.
  if (st.asked_label && st.asked_label->role == "electrons") {
    const auto names = [&](std::string_view w) {
      return st.request_words.contains(index::normalize_word(w));
    };
    const auto any = [&](std::initializer_list<std::string_view> forms) {
      return std::ranges::any_of(forms, [&](std::string_view f) { return names(f); });
    };
    // (So does one that gained electrons, and one that lost them.)
    const bool excess = any({"extra", "excess", "surplus", "gain", "gains", "gained", "gaining", "acquire",
                             "acquired", "receive", "received", "add", "added"});
    const bool missing = any({"missing", "lose", "loses", "lost", "losing", "remove", "removed"}) ||
                         std::ranges::any_of(std::array<std::string_view, 6>{"give up", "gave up", "given up",
                                                                             "give away", "gave away", "given away"},
                                             [&](std::string_view f) { return phrase_matches(st.words, f); });
    for (const auto& [name, text] : *placed)
      for (const model::SymbolSpec* s : inputs)
        if (s->name == name && s->kind == "charge" &&
            ((excess && text.starts_with("+")) || (missing && text.starts_with("-"))))
          doubts.emplace_back("the sign of the charge contradicts the electrons asked");
  }
  // "An object gains 5e12 electrons. What is its charge?": a charge worked
  // out as a size from a count of electrons. Electrons gained, in excess or
  // simply counted carry a negative charge, so only their size is answered,
  // where it is asked ("the magnitude of", "how much charge"); a body that
  // lost electrons (or protons) holds the positive size. Where electrons pass
  // from one body to another, whose charge is asked is not read.
  if (const model::SymbolSpec& asked = formula.symbols[*target];
      asked.kind == "charge" && asked.sign != "any" &&
      std::ranges::any_of(inputs, [&](const model::SymbolSpec* s) {
        return s->kind == "count" && s->role == "electrons" && placed->contains(s->name);
      })) {
    const auto said = [&](std::initializer_list<std::string_view> forms) {
      return std::ranges::any_of(forms, [&](std::string_view f) { return phrase_matches(st.words, f); });
    };
    const bool passed_on =
        said({"give", "gives", "gave", "given", "giving", "transfer", "transfers", "transferred",
              "transferring", "donate", "donates", "donated", "pass", "passes", "passed", "flow",
              "flows", "flowed", "move", "moves", "moved", "electrons to", "electrons onto",
              "electrons into", "electrons from"});
    const bool lost = said({"lose", "loses", "lost", "losing", "remove", "removes", "removed",
                            "removing", "deficit", "deficiency", "missing", "lacks", "lacking",
                            "fewer", "strip", "strips", "stripped", "short of", "rubbed off",
                            "taken from", "taken away", "knocked off"});
    const bool gained = said({"gain", "gains", "gained", "gaining", "acquire", "acquires",
                              "acquired", "acquiring", "receive", "receives", "received", "add",
                              "adds", "added", "adding", "extra", "excess", "surplus", "more",
                              "pick up", "picks up", "picked up", "collects", "collected",
                              "captures", "captured"});
    const bool size_asked =
        st.asks_magnitude || said({"how much charge", "how much electric charge"});
    // "the charge of 3 protons": protons carry the positive size.
    const bool protons_only = said({"proton", "protons"}) && !said({"electron", "electrons"});
    if (protons_only) {
      // nothing to doubt
    } else if (passed_on) {
      doubts.emplace_back("the electrons pass from one body to another: whose charge is asked is not read");
    } else if (lost && gained) {
      doubts.emplace_back("the question does not say whether the electrons are gained or lost");
    } else if (!lost && !size_asked) {
      doubts.emplace_back("electrons gained carry a negative charge; the formula gives its size");
    }
  }
  // "How many electrons make up a charge of -1 uC?": an input defined as
  // the size of a quantity ("size of the net charge") takes the size of a
  // negative stated value, which is what it holds.
  for (auto& [name, text] : *placed) {
    if (!text.starts_with("-")) continue;
    for (const model::SymbolSpec* s : inputs)
      if (s->name == name && (s->sign == "positive" || s->sign == "nonnegative") &&
          s->desc.starts_with("size of "))
        text.erase(0, 1);
  }
  // "moves west at 3 m/s (east positive). What is its kinetic energy?": a
  // speed signed by its way only, placed on an input that is a size, is
  // that size.
  for (auto& [name, text] : *placed) {
    if (!text.starts_with("-")) continue;
    const bool directed = std::ranges::any_of(
        st.stated, [&](const StatedQuantity& q) { return q.directed && q.text == text; });
    for (const model::SymbolSpec* s : inputs)
      if (directed && s->name == name && s->kind == "speed" &&
          (s->sign == "positive" || s->sign == "nonnegative"))
        text.erase(0, 1);
  }
  // "A lift accelerating downward at 2 m/s^2" for an input that is the
  // lift's upward acceleration: the value is -2 m/s^2. When the question
  // speaks of the other way elsewhere ("descending") and the value names no
  // direction, which way it points is not known.
  for (const model::SymbolSpec* s : inputs) {
    if (s->kind != "acceleration") continue;
    std::optional<int> own;
    for (const std::string& w : index::text_words(s->desc))
      if (const std::optional<int> d = direction_of(w)) own = d;
    const auto it = placed->find(s->name);
    if (!own || it == placed->end()) continue;
    std::optional<int> written_way;
    for (const StatedQuantity& q : st.stated) {
      if (q.text != it->second) continue;
      for (const WeightedWord& w : q.words)
        if (const std::optional<int> d = direction_of(w.word); d && w.weight >= 1.0f && *d / 2 == *own / 2)
          written_way = d;
    }
    if (written_way) {
      if (*written_way != *own && !it->second.starts_with("-")) it->second = "-" + it->second;
      continue;
    }
    const bool other_way = std::any_of(st.words.begin(), st.words.end(), [&](const std::string& w) {
      const std::optional<int> d = direction_of(w);
      return (d && *d / 2 == *own / 2 && *d != *own) || w.starts_with("descend") ||
             w.starts_with("ascend");
    });
    if (other_way) doubts.push_back("the question does not say which way the " + s->desc + " points");
  }
  bool negative_stated = false;
  bool negative_written = false;  // a negative value not read from a slowing wording
  bool stops = false;             // the final speed is 0: the motion does not turn back
  for (const auto& [name, text] : *placed) {
    if (text.starts_with("-")) {
      negative_stated = true;
      if (std::none_of(st.stated.begin(), st.stated.end(),
                       [&](const StatedQuantity& q) { return q.negated && q.text == text; }))
        negative_written = true;
    }
    for (const model::SymbolSpec* s : inputs)
      if (s->name == name && s->kind == "speed" && s->role == "final" &&
          text.find_first_not_of("0.") != std::string::npos && text.find_first_not_of("0.") > 0 &&
          text[text.find_first_not_of("0.")] == ' ')
        stops = true;
  }
  const std::unordered_map<std::string, std::string>& values = *placed;
  // "The heavier and lighter masses are 3 kg and 5 kg": values named the
  // other way round from their sizes contradict their names.
  {
    const auto stated_of = [&](std::string_view role) -> std::optional<double> {
      for (const model::SymbolSpec* s : inputs) {
        if (s->role != role || !values.contains(s->name)) continue;
        for (const StatedQuantity& q : st.stated)
          if (q.text == values.at(s->name)) return stated_si(q);
      }
      return std::nullopt;
    };
    for (const auto& [larger, smaller] : {std::pair{"hot", "cold"}, std::pair{"heavier", "lighter"}}) {
      const std::optional<double> a = stated_of(larger), b = stated_of(smaller);
      if (a && b && *a < *b)
        doubts.push_back(std::string("the ") + larger + " value is the smaller one");
    }
  }
  // "moves at 1.5 m/s at first": the value is of the first place or the
  // starting state, never of the one reached.
  for (const model::SymbolSpec* s : inputs) {
    if ((s->role != "second" && s->role != "final") || !values.contains(s->name)) continue;
    if (std::ranges::any_of(st.stated, [&](const StatedQuantity& q) {
          return q.at_first && q.text == values.at(s->name);
        }))
      doubts.emplace_back("a value said of the start is placed on the state reached");
  }
  // "A pipe narrows from 40 cm^2 to 10 cm^2. The speed in the wide part is
  // 1.5 m/s; what is it in the narrow part?": the narrow part of a flow is
  // where its cross-section is the smaller of the two stated, the wide part
  // where it is the larger. A value said of one part placed on the other, or
  // the other part's value asked, contradicts the stated areas.
  if (const model::Dimension* area = kind_dimension(st.pack, "area")) {
    std::optional<double> area_first, area_second;
    std::vector<std::pair<const StatedQuantity*, std::string>> parts;
    for (const model::SymbolSpec* s : inputs) {
      if ((s->role != "first" && s->role != "second") || !values.contains(s->name)) continue;
      for (const StatedQuantity& q : st.stated) {
        if (q.text != values.at(s->name)) continue;
        if (q.dims == *area) (s->role == "first" ? area_first : area_second) = stated_si(q);
        parts.emplace_back(&q, s->role);
        break;
      }
    }
    if (area_first && area_second && *area_first != *area_second) {
      const std::string narrow_role = *area_first < *area_second ? "first" : "second";
      const std::string wide_role = narrow_role == "first" ? "second" : "first";
      // (Where a value not said of a part is, the asked part does not tell:
      // "flows at 2 m/s through a pipe that narrows ... the speed in the
      // wide section?" may ask the speed stated.)
      bool every_part_said = true;
      for (const auto& [q, role] : parts) {
        const int part = q->flow_part;
        if (part == 0 && q->dims != *area) every_part_said = false;
        if (part != 0 && (part < 0 ? narrow_role : wide_role) != role)
          doubts.emplace_back("a value said of one part of the flow is placed on the other part");
      }
      const std::string& asked_role = formula.symbols[*target].role;
      int asked = 0;
      for (const std::string& w : st.complement)
        if (const int part = flow_part_named(w); part != 0) asked = asked == 0 || asked == part ? part : 2;
      if (asked == 2) asked = 0;
      if (every_part_said && (asked_role == "first" || asked_role == "second") && asked != 0 &&
          (asked < 0 ? narrow_role : wide_role) != asked_role)
        doubts.emplace_back("the part of the flow asked about is not the one the stated areas give");
    }
  }
  // "A ball is thrown straight up at 20 m/s. What is its velocity after 1 s?":
  // the wording implies its acceleration, g downwards, only on Earth, only
  // where no acceleration (nor g) is stated, and only until it is back where
  // it was thrown from (after 2u/g it may have landed).
  {
    const model::Dimension* acceleration_dims = kind_dimension(st.pack, "acceleration");
    const bool implied_here = std::any_of(st.implied.begin(), st.implied.end(), [&](const ImpliedValue* v) {
      return v->kind == "acceleration" && v->value < 0.0 && !v->only.empty() && takes_implied(formula, *v);
    });
    if (implied_here && acceleration_dims != nullptr) {
      const bool acceleration_stated = std::any_of(st.stated.begin(), st.stated.end(), [&](const StatedQuantity& q) {
        return q.dims == *acceleration_dims;
      });
      if (acceleration_stated || st.tags.contains("non_earth"))
        doubts.emplace_back("the acceleration the throw implies is not the one stated");
      // Thrown up a slope, or at an angle: g is not along the motion.
      const model::Dimension* angle_dims = kind_dimension(st.pack, "angle");
      const bool angle_stated = angle_dims != nullptr &&
                                std::any_of(st.stated.begin(), st.stated.end(),
                                            [&](const StatedQuantity& q) { return q.dims == *angle_dims; });
      // "thrown up a hill", "up the stairs", "along a track": up some way, not vertically.
      bool up_some_way = false;
      for (std::size_t i = 0; i + 1 < st.words.size(); ++i)
        if ((st.words[i] == "up" && (st.words[i + 1] == "a" || st.words[i + 1] == "an" ||
                                     st.words[i + 1] == "the")) ||
            st.words[i] == "along" || st.words[i] == "across")
          up_some_way = true;
      if (angle_stated || up_some_way || st.tags.contains("inclined") ||
          st.tags.contains("horizontal_launch") || st.tags.contains("sideways_launch"))
        doubts.emplace_back("the throw is not along the vertical");
      std::optional<double> u, a, t;
      for (const model::SymbolSpec* s : inputs) {
        if (!values.contains(s->name)) continue;
        const std::optional<double> si = si_of(values.at(s->name));
        if (s->kind == "speed" && s->role == "initial") u = si;
        if (s->kind == "acceleration") a = si;
        if (s->kind == "time") t = si;
      }
      if (!st.tags.contains("raised_launch") && u && a && t && *a < 0.0 && *u >= 0.0 &&
          *t > 2.0 * *u / -*a * (1.0 + 1e-9))
        doubts.emplace_back("the body is back where it was thrown from before that time");
    }
  }

  Reading reading;
  reading.capability = formula.key;
  // Water stays water between 0 degC and 100 degC, ice below 0 degC, steam
  // above 100 degC; another substance's change of phase is not known here.
  std::optional<double> phase_low, phase_high;
  const PhasePoints* substance = nullptr;
  {
    constexpr double melting = 273.15, boiling = 373.15;
    const auto says = [&](std::initializer_list<std::string_view> any) {
      return std::any_of(st.words.begin(), st.words.end(), [&](const std::string& w) {
        return std::find(any.begin(), any.end(), w) != any.end();
      });
    };
    if (says({"steam", "vapour", "vapor"})) {
      phase_low = boiling;
    } else if (says({"ice", "snow", "frozen"})) {
      phase_high = melting;
    } else if (says({"water"})) {
      phase_low = melting;
      phase_high = boiling;
    } else if (const PhasePoints* named = named_substance(st.words)) {
      substance = named;
    }
  }
  // Another substance named alone: the phase its stated start is in.
  const auto phase_of = [&](double t) {
    phase_low.reset();
    phase_high.reset();
    for (const double p : {substance->melting, substance->boiling}) {
      if (p < t - 1e-9 && (!phase_low || p > *phase_low)) phase_low = p;
      if (p > t + 1e-9 && (!phase_high || p < *phase_high)) phase_high = p;
    }
  };
  if (substance && start_temperature) phase_of(*start_temperature);
  // The inputs that take a change of temperature.
  const auto temperature_change = [&](const model::SymbolSpec& s) {
    const auto kind = st.pack.kinds.find(s.kind);
    const model::Dimension* d = kind_dimension(st.pack, s.kind);
    return temperature != nullptr && d != nullptr && *d == *temperature &&
           kind != st.pack.kinds.end() && kind->second.difference;
  };
  // A rise (or fall) asked from the stated start stays within the phase.
  if (start_temperature) {
    const double t0 = *start_temperature;
    if (phase_low) reading.result_at_least = *phase_low - t0;
    if (phase_high) reading.result_at_most = *phase_high - t0;
    if ((reading.result_at_least && *reading.result_at_least > 0.0) ||
        (reading.result_at_most && *reading.result_at_most < 0.0))
      doubts.emplace_back("the temperature stated is outside the phase the body is in");
  }
  // "heats water from 20 degC to boiling": a temperature the body is at (from,
  // to, at) is no change of temperature, though a formula of the change alone
  // would take it as one.
  for (const model::SymbolSpec* s : inputs) {
    if (!temperature_change(*s) || !values.contains(s->name)) continue;
    const std::string& placed = values.at(s->name);
    if (std::any_of(st.stated.begin(), st.stated.end(), [&](const StatedQuantity& q) {
          return q.dims == *temperature && q.text == placed && !q.after_by && !q.change &&
                 (q.from || q.to || q.after_at || q.state);
        }))
      doubts.emplace_back("a temperature the body is at is placed as a change of temperature");
  }
  // The same where the change is placed: "warm 0.5 kg of ice from -20 degC to
  // 5 degC", "water at 100 degC heated by 10 K". A change that carries water,
  // ice or steam through melting or boiling needs a latent heat as well, which
  // one formula of a specific heat does not hold.
  bool through_phase = false;
  if (temperature != nullptr && !start_temperature && (phase_low || phase_high || substance)) {
    std::optional<double> change;
    for (const model::SymbolSpec* s : inputs) {
      if (!temperature_change(*s) || !values.contains(s->name)) continue;
      // A difference has no offset: "cools by 30 degC" is 30 K.
      const auto split = compute::split_number_unit(compute::InputValue::str(values.at(s->name)), "1");
      if (!split) continue;
      const auto unit = model::parse_unit(split->second.empty() ? "1" : split->second);
      if (unit) change = split->first * unit->factor;
    }
    std::vector<double> at;  // the temperatures the body is stated to be at
    // (A state written so, or a reading in degrees Celsius or Fahrenheit: "a
    // difference of 12 K" is no temperature the body is at.)
    for (const StatedQuantity& q : st.stated) {
      if (q.dims != *temperature || q.after_by || q.change) continue;
      const auto unit = model::parse_unit(q.unit.empty() ? "1" : q.unit);
      if (!(q.after_at || q.state || q.from || q.to || (unit && unit->offset != 0.0))) continue;
      if (const std::optional<double> t = stated_si(q)) at.push_back(*t);
    }
    if (change && !at.empty()) {
      double low = *std::min_element(at.begin(), at.end());
      double high = *std::max_element(at.begin(), at.end());
      // One temperature and a change: the change is placed as its size here
      // ("cools by 20 K"), so it goes the way the wording says, or either way
      // where the wording says neither or both.
      if (at.size() == 1) {
        // ("heat" alone is the noun of every such question.)
        static constexpr std::array<std::string_view, 9> rising = {
            "warm", "heated", "heating", "heats", "rise", "rose", "raise", "increas", "boil"};
        static constexpr std::array<std::string_view, 10> falling = {
            "cool", "fall", "fell", "drop", "decreas", "lower", "chill", "freez", "lose", "lost"};
        const bool up = says_stem(st.words, rising);
        const bool down = says_stem(st.words, falling);
        const double size = std::fabs(*change);
        low = down || !up ? at[0] - size : at[0];
        high = up || !down ? at[0] + size : at[0];
      }
      constexpr double slack = 1e-9;
      // A body starting at its phase point is taken to be past it.
      if (substance) phase_of(low + 2 * slack);
      if ((phase_low && low < *phase_low - slack) || (phase_high && high > *phase_high + slack)) {
        doubts.emplace_back("the change of temperature carries the body through a change of phase");
        through_phase = true;
      }
    }
  }
  // "A gas at 300 K is heated at constant pressure from 2 L to 3 L. What
  // was its initial temperature?": a story tells the state a body starts
  // in, so a value of the asked kind said of no later state is the initial
  // value asked for itself. Placed on the final state it would answer with
  // another number.
  std::vector<std::string> stated_target_inputs;
  // Only where the request names the start: "What is its volume?" of a
  // change leaves open which state is asked, and the other one answers;
  // "What was its speed at the bottom?" looks back at the end.
  const bool start_asked = std::ranges::any_of(
      std::array<std::string_view, 7>{"initial", "initially", "start", "starting", "original",
                                      "originally", "beginning"},
      [&](std::string_view w) {
        return st.request_words.contains(std::string(w)) ||
               st.request_words.contains(index::normalize_word(w));
      });
  if (formula.symbols[*target].role == "initial" && start_asked) {
    static constexpr std::array<std::string_view, 14> later_words = {
        "final", "new",   "finally", "end",   "ended", "ends",    "ending",
        "after", "later", "becomes", "until", "then",  "reaches", "reached"};
    for (const model::SymbolSpec* s : inputs) {
      if (s->role != "final" || s->kind != formula.symbols[*target].kind || !values.contains(s->name))
        continue;
      const std::string& placed = values.at(s->name);
      const bool unmarked = std::any_of(st.stated.begin(), st.stated.end(), [&](const StatedQuantity& q) {
        // ("charged to 12 V" is the state a capacitor's discharge starts in.)
        const bool charged = std::ranges::find(q.words_before, "charged") != q.words_before.end();
        // "After 1 s its voltage is 4 V": a time after which, earlier in its sentence.
        const bool after_time = std::any_of(st.stated.begin(), st.stated.end(), [&](const StatedQuantity& r) {
          return r.sentence == q.sentence && r.at < q.at && !r.words_before.empty() &&
                 (r.words_before[0] == "after" || r.words_before[0] == "within");
        });
        if (after_time) return false;
        return q.text == placed && q.symbol.empty() && (charged || (!q.to && !q.reached)) && !q.later &&
               !q.stepped_to && std::none_of(q.words.begin(), q.words.end(), [](const WeightedWord& w) {
                 return in_table(later_words, w.word);
               });
      });
      // Left off the form too: Compute would take it for the other state.
      if (unmarked) {
        doubts.emplace_back(StatesTargetDoubt);
        stated_target_inputs.push_back(s->name);
      }
    }
  }
  // "An object 30 cm from a lens forms a real image 60 cm from it. What is
  // the object distance?": a value said of the very thing asked about,
  // placed on another input, would answer with another number.
  {
    const model::SymbolSpec& asked = formula.symbols[*target];
    const std::string asked_word = index::normalize_word(asked.role);
    const auto desc_words = index::text_words(asked.desc);
    const bool named_role = std::ranges::find(desc_words, asked.role) != desc_words.end();
    for (const model::SymbolSpec* s : inputs) {
      if (!named_role || s->kind != asked.kind || !values.contains(s->name)) continue;
      const std::string& placed = values.at(s->name);
      const std::string own_word = index::normalize_word(s->role);
      const bool said_of_asked = std::any_of(st.stated.begin(), st.stated.end(), [&](const StatedQuantity& q) {
        const auto has = [&](const std::string& w) {
          return std::any_of(q.words.begin(), q.words.end(),
                             [&](const WeightedWord& x) { return x.weight >= 1.0f && x.word == w; });
        };
        return q.text == placed && q.symbol.empty() && has(asked_word) && !has(own_word);
      });
      if (said_of_asked) {
        doubts.emplace_back(StatesTargetDoubt);
        stated_target_inputs.push_back(s->name);
      }
    }
  }
  for (const model::SymbolSpec* s : inputs) {
    if (values.contains(s->name)) continue;
    bool covered = s->default_.has_value();
    if (covered)
      for (const std::string& tag : s->default_->unless)
        if (st.tags.contains(tag)) covered = false;
    if (!covered) reading.needs.push_back(s->name);
  }
  for (const model::SymbolSpec& s : formula.symbols)
    if (auto it = values.find(s.name); it != values.end()) {
      reading.values.emplace_back(s.name, StatedValue::text(it->second));
      const auto by = taken_by.find(s.name);
      if (by != taken_by.end() && !written.contains(s.name))
        reading.implied.emplace_back(s.name, implied_reason(*by->second));
    }
  for (const std::string& name : stated_target_inputs) leave_out_input(reading, name);
  if (st.positive_way && !signs_follow_convention(st, formula, inputs, values, taken_by, written, target_index)) {
    doubts.emplace_back(
        "a signed value is not read in the positive direction named, so the signed values are left off the form");
    // Compute on the form would take each size, and a g implied as pointing
    // down, in a convention the question does not use.
    for (const model::SymbolSpec* s : inputs)
      if (s->sign != "positive" && s->sign != "nonnegative" && values.contains(s->name))
        leave_out_input(reading, s->name);
  }
  // Through melting or boiling, m c dT is not the heat: a change of
  // temperature (or a temperature) left on the form would give that wrong
  // number on the next Compute.
  for (const model::SymbolSpec* s : inputs)
    if (const auto it = values.find(s->name);
        it != values.end() && std::ranges::find(several_texts, it->second) != several_texts.end())
      leave_out_input(reading, s->name);
  if (through_phase)
    for (const model::SymbolSpec* s : inputs) {
      const model::Dimension* d = kind_dimension(st.pack, s->kind);
      if (d != nullptr && *d == *temperature && values.contains(s->name)) leave_out_input(reading, s->name);
    }
  // A size asked with a negative stated value is answered only when the
  // result is not negative (checked once it is computed): two like charges'
  // force is its own size, an unlike pair's is not.
  // "A gas loses 500 J of heat to a reservoir at 250 K. What is the entropy
  // change of the reservoir?": the heat is signed as the story's subject
  // takes it in or gives it out; the body asked about is the one it passes
  // to (or comes from), whose heat has the other sign.
  if (std::ranges::any_of(inputs, [&](const model::SymbolSpec* s) {
        return s->kind == "energy" && s->role == "heat" && s->sign == "any" && values.contains(s->name);
      })) {
    // ("3340 J of heat flows into the ice", "is added to a system": the
    // heat itself is told, and the body it enters takes it in.)
    // (A body that gives heat to the one asked gives it what the story
    // states, taken in: only a heat signed for the giver is doubted, and
    // one taken from the body asked.)
    static constexpr std::array<std::string_view, 11> losing = {
        "loses", "lost", "losing", "releases", "released", "rejects", "rejected", "emits", "gives", "gave", "giving"};
    static constexpr std::array<std::string_view, 14> gaining = {
        "absorbs", "absorbed", "absorbing", "absorb",   "gains", "gained", "gain",
        "takes",   "took",     "receives",  "received", "receive", "gets",  "got"};
    static constexpr std::array<std::string_view, 6> passive = {"is", "was", "are", "were", "been", "be"};
    static constexpr std::array<std::string_view, 8> Clauses = {"while", "and", "as", "when", "during", "so", "but", "then"};
    bool heat_negative = false;
    for (const model::SymbolSpec* s : inputs)
      if (s->kind == "energy" && s->role == "heat" && values.contains(s->name) && values.at(s->name).starts_with("-"))
        heat_negative = true;
    bool other_body = false;
    // "A heater gives 42 kJ to the water. What is the water's rise?"
    bool receiver_asked = false;
    for (const std::string& c : st.complement) {
      if (index::is_stop_word(c)) continue;
      for (std::size_t k = 1; k < st.words.size() && !other_body; ++k) {
        if (index::normalize_word(st.words[k]) != c) continue;
        for (std::size_t to = k; to-- > 0 && k - to <= 4;) {
          if (st.words[to] != "to" && st.words[to] != "from") continue;
          for (std::size_t v = to; v-- > 0 && to - v <= 8;)
            if (!(v > 0 && in_table(passive, st.words[v - 1]))) {
              if ((in_table(losing, st.words[v]) && heat_negative) ||
                  (in_table(gaining, st.words[v]) && !heat_negative))
                other_body = true;
              if (in_table(losing, st.words[v]) && !heat_negative && st.words[to] == "to") receiver_asked = true;
            }
          break;
        }
      }
    }
    // The body a verb at `v` sends heat to (or takes it from), by the words
    // after the link: "to 0.5 kg of water", "from a copper block", up to
    // the clause that follows. Whether the request asks about it, after
    // "of" or by its possessive (written "waters" among the words).
    const auto linked_body_asked = [&](std::size_t v, std::string_view link) {
      std::size_t at = v + 1;
      while (at < st.words.size() && at < v + 7 && st.words[at] != link) ++at;
      if (at >= st.words.size() || st.words[at] != link) return false;
      for (std::size_t r = at + 1, content = 0; r < st.words.size() && r < at + 7 && content < 3; ++r) {
        const std::string& w = st.words[r];
        if (in_table(RequestWords, w) || in_table(Clauses, w)) break;
        if (index::is_stop_word(w)) continue;
        ++content;
        if (st.complement.contains(index::normalize_word(w)) ||
            std::ranges::find(st.words, w + "s") != st.words.end())
          return true;
      }
      return false;
    };
    for (std::size_t v = 0; v < st.words.size(); ++v) {
      if (v > 0 && in_table(passive, st.words[v - 1])) continue;
      const bool gives = in_table(losing, st.words[v]);
      const bool passes = gives || in_table(std::array<std::string_view, 5>{"transfers", "transferred", "passes",
                                                                            "supplies", "delivers"},
                                            st.words[v]);
      // "A heater gives 42 kJ to 0.5 kg of water. By how much does the
      // water's temperature rise?": the heat as stated is the receiver's.
      if (passes && !heat_negative && linked_body_asked(v, "to")) receiver_asked = true;
      // "The air absorbs 3850 J from a copper block. By how much does the
      // block's temperature change?": signed for the other body.
      if ((gives && heat_negative && linked_body_asked(v, "to")) ||
          (in_table(gaining, st.words[v]) && !heat_negative && linked_body_asked(v, "from")))
        other_body = true;
    }
    if (other_body) doubts.emplace_back("the heat is stated for another body than the one asked about");
    // "loses 36 kJ of heat", "36 kJ of heat is removed": the stated heat is
    // given out, a negative value of an input that counts heat taken in.
    if (st.tags.contains("heat_out_stated") && !receiver_asked)
      for (const model::SymbolSpec* s : inputs)
        if (s->kind == "energy" && s->role == "heat" && s->sign == "any" && values.contains(s->name) &&
            !values.at(s->name).starts_with("-") && !worded_as_taken_in(values.at(s->name)))
          doubts.push_back("the heat given out is not read with its sign");
  }
  // "A moon orbits its planet at 1e9 m every 10 days. What is the mass of the
  // moon?": an orbit gives the mass of the body at its centre, never the
  // orbiting one's; and the orbit's period or speed is the orbiting body's,
  // not the centre's ("... What is the orbital period of the planet?").
  if (std::ranges::any_of(formula.symbols, [](const model::SymbolSpec& s) {
        return s.kind == "mass" && (s.desc.find("central body") != std::string::npos ||
                                    s.desc.find("planet or star") != std::string::npos);
      })) {
    static constexpr std::array<std::string_view, 7> orbiting = {"orbits",  "orbiting", "orbited", "circles",
                                                                 "circling", "revolves", "revolving"};
    static constexpr std::array<std::string_view, 6> fillers = {"a", "an", "the", "its", "their", "around"};
    std::set<std::string> orbiters, centres;
    for (std::size_t k = 1; k < st.words.size(); ++k) {
      if (!in_table(orbiting, st.words[k])) continue;
      orbiters.insert(index::normalize_word(st.words[k - 1]));
      std::size_t c = k + 1;
      while (c < st.words.size() && in_table(fillers, st.words[c])) ++c;
      if (c < st.words.size()) centres.insert(index::normalize_word(st.words[c]));
    }
    // The body asked about: the noun (or two) after the last "of" or "from"
    // that opens the asked complement ("the orbital period of a space
    // station circling the Earth" asks about the station).
    std::vector<std::string> asked_nouns;
    for (std::size_t k = st.words.size(); k-- > 0 && asked_nouns.empty();) {
      if (st.words[k] != "of" && st.words[k] != "from") continue;
      std::size_t n = k + 1;
      while (n < st.words.size() && in_table(fillers, st.words[n])) ++n;
      if (n >= st.words.size() || !st.request_words.contains(index::normalize_word(st.words[n]))) continue;
      for (std::size_t m = n; m < st.words.size() && m < n + 2 && !in_table(orbiting, st.words[m]); ++m)
        if (!index::is_stop_word(st.words[m])) asked_nouns.push_back(index::normalize_word(st.words[m]));
    }
    // Or by its possessive ("the moon's mass", written "moons" among the
    // words) or a question of size ("How heavy is the satellite?").
    for (const std::string& o : orbiters)
      if (std::ranges::find(st.words, o + "s") != st.words.end()) asked_nouns.push_back(o);
    for (std::size_t k = 0; k + 1 < st.words.size(); ++k) {
      if (st.words[k] != "massive" && st.words[k] != "heavy") continue;
      std::size_t n = k + 1;
      while (n < st.words.size() && (st.words[n] == "is" || in_table(fillers, st.words[n]))) ++n;
      if (n < st.words.size()) asked_nouns.push_back(index::normalize_word(st.words[n]));
    }
    const model::SymbolSpec& asked_body = formula.symbols[*target];
    const bool of_centre = asked_body.kind == "mass" || asked_body.role == "escape";
    const std::set<std::string>& wrong = of_centre ? orbiters : centres;
    const std::set<std::string>& right = of_centre ? centres : orbiters;
    if (std::ranges::any_of(asked_nouns, [&](const std::string& c) { return wrong.contains(c) && !right.contains(c); }))
      doubts.emplace_back("the question asks about the other body of the orbit");
  }
  // "cooled by 50 K", "its volume goes down by 2 L", "its internal energy
  // decreases by 100 J": a fall written as a size, placed on a signed change.
  // It is the size asked for where the question asks what is given out ("How
  // much heat is released ...", "By how much does it contract ..."); a change
  // worked out from two stated values ("from 5 L to 3 L") has its sign.
  // What is given out of a quantity the formula counts as taken in ("heat
  // absorbed by the body", "change in length") is never a positive result
  // of it: that body is heated. A fall written as a size ("cools by 30 K")
  // gives, in a formula proportional to it, the amount given out as it is.
  const model::SymbolSpec& asked = formula.symbols[*target];
  const bool taken_in = [&] {
    if (asked.sign != "any" || formula.lhs != asked.name) return false;
    const std::vector<std::string> desc = index::text_words(asked.desc);
    // "How much kinetic energy does it lose?": a label that names what is
    // lost asks for the size of a fall in what the formula counts as gained.
    if (st.asked_label && std::ranges::any_of(st.asked_label->words, [](const std::string& w) {
          return w == "lost" || w == "lose";
        }))
      return true;
    return std::ranges::any_of(desc, [](const std::string& w) {
      return w == "absorbed" || w == "added" || w == "change";
    });
  }();
  // Whether the formula's result is a product of its inputs in which the
  // input named appears once, to the first power: it flips sign with it.
  const auto proportional_to = [&](const std::string& name) {
    const std::size_t eq = formula.equation.find('=');
    if (eq == std::string::npos) return false;
    const std::string_view rhs = std::string_view(formula.equation).substr(eq + 1);
    if (rhs.find_first_of("+-") != std::string_view::npos) return false;
    std::size_t found = 0, at = std::string_view::npos;
    for (std::size_t k = rhs.find(name); k != std::string_view::npos; k = rhs.find(name, k + 1)) {
      const auto part = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
      if ((k > 0 && part(rhs[k - 1])) || (k + name.size() < rhs.size() && part(rhs[k + name.size()])))
        continue;
      ++found;
      at = k;
    }
    if (found != 1) return false;
    std::size_t after = at + name.size();
    while (after < rhs.size() && rhs[after] == ' ') ++after;
    return after >= rhs.size() || rhs[after] != '^';
  };
  bool size_given_out = false;
  if (st.tags.contains("cooled_by") || st.tags.contains("decrease_words"))
    for (const model::SymbolSpec* s : inputs) {
      if (s->sign != "any" || !values.contains(s->name)) continue;
      const std::vector<std::string> desc = index::text_words(s->desc);
      if (std::find(desc.begin(), desc.end(), "change") == desc.end()) continue;
      const std::string& text = values.at(s->name);
      const bool stated_size =
          !text.starts_with("-") && std::any_of(st.stated.begin(), st.stated.end(),
                                                [&](const StatedQuantity& q) { return q.text == text; });
      if (!stated_size) continue;
      if (st.asks_given_out && (!taken_in || proportional_to(s->name))) {
        // The fall is placed with its sign, so that the form shows a
        // cooling (dT = -30 K) and the result its own sign; the size of
        // that negative result is what the question asks.
        size_given_out = true;
        for (auto& [name, value] : reading.values)
          if (name == s->name) value = StatedValue::text("-" + text);
      } else
        doubts.push_back("the decrease is not read with its sign");
    }
  // A change of length is smaller than the length it changes: values that
  // say otherwise were placed the wrong way round ("a 5 m long rod contracts
  // by 2 mm").
  {
    const model::SymbolSpec* change = nullptr;
    const model::SymbolSpec* length = nullptr;
    for (const model::SymbolSpec* s : inputs) {
      if (s->kind != "length" || !values.contains(s->name)) continue;
      if (s->role == "extension") change = s;
      if (s->role == "original") length = s;
    }
    const auto size_of = [&](const model::SymbolSpec* s) -> std::optional<double> {
      std::string_view text = values.at(s->name);
      if (text.starts_with("-")) text.remove_prefix(1);
      for (const StatedQuantity& q : st.stated)
        if (q.text == text) return stated_si(q);
      return std::nullopt;
    };
    if (change != nullptr && length != nullptr) {
      const std::optional<double> dl = size_of(change);
      const std::optional<double> l = size_of(length);
      if (dl && l && std::fabs(*dl) >= std::fabs(*l))
        doubts.emplace_back("the change in length is not smaller than the length");
    }
  }
  // The stated start speed, acceleration and time, in SI, where placed.
  std::optional<double> start_speed, end_speed, acceleration, elapsed;
  for (const auto& [name, text] : values) {
    const model::SymbolSpec* in = nullptr;
    for (const model::SymbolSpec* sp : inputs)
      if (sp->name == name) in = sp;
    if (in == nullptr) continue;
    std::optional<double> si;
    for (const StatedQuantity& q : st.stated)
      if (q.text == text) si = stated_si(q);
    if (!si) continue;
    if (in->kind == "speed" && in->role == "initial") start_speed = si;
    if (in->kind == "speed" && in->role == "final") end_speed = si;
    if (in->kind == "acceleration" && in->role == "plain") acceleration = si;
    if (in->kind == "time") elapsed = si;
  }
  // "moving at 8 m/s decelerates at 2 m/s^2 for 3 s": still moving forward
  // at the end (8 - 2*3 > 0), so the distance is the displacement.
  // So too "slows from 20 m/s to 10 m/s": both speeds forward, it never
  // turns back.
  const bool keeps_going = !negative_written && start_speed && *start_speed >= 0.0 &&
                           ((acceleration && elapsed && *start_speed + *acceleration * *elapsed >= 0.0) ||
                            (end_speed && *end_speed >= 0.0));
  // "How far" read as a displacement: the two differ once the motion turns back.
  if ((negative_written || (negative_stated && !stops && !keeps_going)) && st.asked_label &&
      st.asked_label->role == "distance" && formula.symbols[*target].role == "displacement")
    doubts.emplace_back("the question asks for a distance, but a stated value is negative");
  // A deceleration read with its sign: only where the acceleration is one
  // of motion along a line, between speeds, and may be negative.
  bool reads_sign = !st.sign_read.empty();
  bool has_negated = false;
  for (const auto& [name, text] : values) {
    for (const StatedQuantity& q : st.stated) {
      if (!q.negated || q.text != text) continue;
      has_negated = true;
      const model::SymbolSpec* in = nullptr;
      for (const model::SymbolSpec* s : inputs)
        if (s->name == name) in = s;
      if (in == nullptr || in->kind != "acceleration" || in->role != "plain" ||
          in->sign == "positive" || in->sign == "nonnegative")
        reads_sign = false;
    }
  }
  // (Or two angular speeds of one turning: "slows from 120 rad/s to rest".)
  const bool between_speeds =
      std::any_of(formula.symbols.begin(), formula.symbols.end(), [](const model::SymbolSpec& s) {
        return (s.kind == "speed" || s.kind == "angular_speed") && (s.role == "initial" || s.role == "final");
      });
  // "decelerates at 6.5 m/s^2. How large is the net force on it?", "What
  // braking force acts on it?": a force from the acceleration read with its
  // sign, asked as its size where the formula says what a negative force
  // means, or asked against the motion.
  const model::SymbolSpec& asked_symbol = formula.symbols[*target];
  const bool asks_against = std::ranges::find(st.notes, DecelerationAsked) != st.notes.end();
  const bool force_of_slowing = [&] {
    if (between_speeds || !has_negated || !reads_sign || asked_symbol.kind != "force" ||
        asked_symbol.sign != "any" || !st.asked_label || st.asked_label->kind != "force")
      return false;
    if (asks_against) return true;
    if (!st.asks_magnitude || st.asks_given_out) return false;
    return std::ranges::any_of(formula.assumptions, [&](const std::string& a) {
      return a.find(asked_symbol.name + " < 0") != std::string::npos;
    });
  }();
  if (!has_negated || !(between_speeds || force_of_slowing)) reads_sign = false;
  // "decelerates at 5 m/s^2" from 20 m/s "for 6 s": a body that slows stops
  // after u/|a| (4 s) and stays stopped; the formula would run it backwards
  // past that time. Such a reading is doubted, not answered.
  if (reads_sign && start_speed && acceleration && elapsed && *acceleration < 0.0 &&
      *start_speed >= 0.0 && *start_speed + *acceleration * *elapsed < 0.0)
    doubts.emplace_back(StopsDoubt);
  // "slows from 30 m/s to 10 m/s over 400 m. What is its deceleration?": the
  // acceleration (or force) of a motion between two speeds, asked against
  // that motion. The speeds are sizes of one forward motion, so what is
  // asked is the result with its sign turned (a body that speeds up has
  // none).
  const bool against_motion = (between_speeds && !negative_written &&
                               (asked_symbol.kind == "acceleration" || asked_symbol.kind == "force" ||
                                asked_symbol.kind == "angular_acceleration") &&
                               asked_symbol.sign == "any" && st.asked_label &&
                               st.asked_label->kind == asked_symbol.kind) ||
                              (force_of_slowing && asks_against);
  // "brakes under a net braking force of 6000 N. Find its deceleration.": a
  // force named against the motion and written as its size gives the size of
  // the deceleration, where the formula holds no other force and no motion.
  // (A drag or a friction may act beside the weight, which is not so.)
  const bool slowing_force_given = [&] {
    if (!asks_against || between_speeds || has_negated || asked_symbol.kind != "acceleration" ||
        !st.asked_label || st.asked_label->kind != "acceleration")
      return false;
    static const std::array<std::string, 3> slowing = {index::normalize_word("braking"),
                                                       index::normalize_word("retarding"),
                                                       index::normalize_word("stopping")};
    std::size_t forces = 0;
    for (const model::SymbolSpec* s : inputs) {
      if (s->kind != "force" && s->kind != "mass") return false;
      if (s->kind != "force") continue;
      ++forces;
      const auto it = values.find(s->name);
      if (it == values.end() || it->second.starts_with("-")) return false;
      // ("a braking force of 6000 N": the force named, "braking" beside it.)
      const bool named = std::ranges::any_of(st.stated, [&](const StatedQuantity& q) {
        const auto has = [&](auto&& fits) { return std::ranges::any_of(q.words, fits); };
        return q.text == it->second &&
               has([&](const WeightedWord& w) { return w.weight >= 1.0f && w.word == "force"; }) &&
               has([&](const WeightedWord& w) {
                 return w.weight >= 0.8f && std::ranges::find(slowing, w.word) != slowing.end();
               });
      });
      if (!named) return false;
    }
    return forces == 1;
  }();
  reading.doubts = std::move(doubts);
  for (const std::string& note : st.notes) {
    if (note == DecelerationAsked && against_motion) {
      reading.against_motion = true;
      continue;
    }
    if (note == DecelerationAsked && slowing_force_given) continue;
    if (note == WorkDoneOnAsked && asked_symbol.desc.find("done by") == std::string::npos) continue;
    if (!reads_sign ||
        std::find(st.sign_read.begin(), st.sign_read.end(), note) == st.sign_read.end())
      reading.doubts.push_back(note);
  }
  const model::SymbolSpec& t = formula.symbols[*target];
  reading.target = t.name;
  reading.score = rank_score;
  reading.asks_size = st.asks_magnitude || st.asks_given_out || reading.against_motion;
  // A signed approach speed asked of a story that says which way the body
  // moves: the result must go that way.
  if (t.desc.starts_with("approach speed")) {
    static constexpr std::array<std::string_view, 6> away = {"away", "receding", "recedes", "recede", "retreating", "retreats"};
    static constexpr std::array<std::string_view, 5> towards = {"towards", "toward", "approaching", "approaches", "nearing"};
    const auto says_any = [&](const auto& table) {
      return std::ranges::any_of(table, [&](std::string_view w) {
        return std::ranges::find(st.words, std::string(w)) != st.words.end() ||
               std::ranges::find(st.words, index::normalize_word(w)) != st.words.end();
      });
    };
    const bool a = says_any(away), b = says_any(towards);
    if (a != b) reading.result_sign = a ? -1 : 1;
  }
  reading.given_out = st.asks_given_out && taken_in && !size_given_out;
  // "By how much does its kinetic energy increase?": a negative change is no
  // increase.
  for (std::string_view w : {"increase", "gain"})
    if (st.asked_set.contains(index::normalize_word(w))) reading.asks_size = true;
  // "How much heat does the room gain?", "... does it absorb?": what a body
  // takes in is no negative amount (the body asked may be another than the
  // one the formula's values are of).
  if (t.kind == "energy")
    for (std::string_view w : {"gain", "gains", "gained", "receive", "receives", "received", "absorb", "absorbs"})
      if (st.request_words.contains(index::normalize_word(w))) reading.asks_size = true;
  // "What is the speed of the 1 kg ball after the collision?" of a formula
  // that gives a signed velocity: a speed is its size, so a ball that
  // bounces back (a negative velocity) is not shown as a negative speed.
  // "the magnitude of the force between them" of a formula that says what its
  // negative result means ("F > 0 is a repulsion, F < 0 an attraction"): the
  // size asked is the size of the result, whichever way it points. Not of an
  // increase or a quantity given out, whose sign says what happened.
  bool convention = false;
  for (const std::string& a : formula.assumptions)
    if (a.find(t.name + " < 0") != std::string::npos ||
        a.find("negative " + t.name + " ") != std::string::npos)
      convention = true;
  if (st.asks_magnitude && !st.asks_given_out && reading.asks_size) {
    bool increase = false;
    for (std::string_view w : {"increase", "gain"})
      if (st.asked_set.contains(index::normalize_word(w))) increase = true;
    reading.size_of_signed = convention && !increase && !reading.against_motion;
    // "the magnitude of its acceleration" of a body that slows from 20 m/s
    // to 10 m/s: along one line the size is the size of the signed result,
    // whichever way the line is taken.
    if (between_speeds && asked_symbol.kind == "acceleration" && !increase && !reading.against_motion)
      reading.size_of_signed = true;
    // So about one axis: "slows from 30 rad/s to 10 rad/s in 5 s. Find the
    // magnitude of its angular acceleration."
    const bool between_angular_speeds =
        std::ranges::any_of(formula.symbols, [](const model::SymbolSpec& s) {
          return s.kind == "angular_speed" && (s.role == "initial" || s.role == "final");
        });
    if (between_angular_speeds && asked_symbol.kind == "angular_acceleration" && !increase &&
        !reading.against_motion)
      reading.size_of_signed = true;
  }
  // "How far from the lens is the image?", "At what distance is it formed?":
  // a distance asked as such is a size. Where the formula says what a
  // negative result means (a virtual image), its size is the answer; a
  // negative result of any other length asked so is declined.
  if (st.asked_label && st.asked_label->role == "distance" && t.kind == "length" &&
      !st.asks_given_out) {
    reading.asks_size = true;
    if (convention) reading.size_of_signed = true;
  }
  // "cools from 90 degC to 40 degC ... How much heat does it give out?": the
  // change worked out with its sign gives a negative heat taken in, whose
  // size is what is given out (a positive one is declined as taken in).
  if (size_given_out || reading.given_out) reading.size_of_signed = true;
  if (st.asked_label && t.sign == "any" && t.kind == "speed") {
    const WordList& aw = st.asked_label->words;
    const bool speed_asked = std::find(aw.begin(), aw.end(), "speed") != aw.end() ||
                             (aw.size() == 2 && aw[0] == "how" && aw[1] == "fast");
    const auto dw = index::text_words(t.desc);
    if (speed_asked && std::find(dw.begin(), dw.end(), "velocity") != dw.end())
      reading.asks_size = true;
  }

  // A change asked of a formula that gives the value of a quantity in one state
  // (the voltage left on a capacitor, the pressure after a compression): the
  // answer would be that value, not the change. Energy a body loses is the
  // energy it gives out, which such a formula may well give, and how far a
  // body rises or falls is a length the formula gives.
  if (st.asks_change) {
    constexpr std::array<std::string_view, 12> change_words = {
        "change", "increase", "decrease", "extension", "expansion", "compression",
        "drop",   "rise",     "gained",   "lost",      "gain",      "loss"};
    const auto dw = index::text_words(t.desc);
    const bool a_change =
        t.role == "change" || t.role == "extension" ||
        std::ranges::any_of(dw, [&](const std::string& w) { return in_table(change_words, w); }) ||
        [&] {
          const auto k = st.pack.kinds.find(t.kind);
          return k != st.pack.kinds.end() && k->second.difference;
        }();
    const bool given_out = t.kind == "energy" || t.kind == "power" || t.kind == "length";
    if (!a_change && !given_out)
      reading.doubts.push_back("the question asks how much the " + t.desc + " changed");
  }
  if (!st.extra_asked.empty()) {
    WordSet target_words = collect_word_set(index::text_words(t.desc));
    insert_split_words(target_words, t.kind, '_');
    insert_split_words(target_words, t.role, '_');
    for (const std::string& w : st.extra_asked) {
      if (target_words.contains(w) || is_list_noun(w) || in_table(NeutralAskedWords, w)) continue;
      // "How large a sideways force is needed?": the size asked, no word of
      // the quantity.
      if (w == "large" || w == "big") {
        bool how_size = false;
        for (std::size_t k = 0; k + 1 < st.words.size(); ++k)
          if (st.words[k] == "how" && st.words[k + 1] == w) how_size = true;
        if (how_size) continue;
      }
      // "the magnitude of the total charge of 2.5e12 electrons": the sum
      // over a counted number of particles is what the count gives.
      if (w == "total" && t.kind == "charge") {
        bool counted = false;
        for (std::size_t k = 0; k + 3 < st.words.size(); ++k)
          counted = counted || (st.words[k] == "total" && st.words[k + 1] == "charge" &&
                                st.words[k + 2] == "of" &&
                                (st.words[k + 3] == "electrons" || st.words[k + 3] == "protons"));
        if (counted) continue;
      }
      // "By how much does its internal energy increase?" of a formula that
      // gives the change: a negative change is no increase (asks_size).
      if ((w == index::normalize_word("increase") || w == index::normalize_word("gain")) &&
          reading.asks_size && (t.role == "change" || target_words.contains(index::normalize_word("change"))))
        continue;
      // "avg emf": the short form of a word of the asked quantity.
      if (const auto full = std::ranges::find_if(
              ShortAskedWords, [&](const auto& pair) { return pair.first == w; });
          full != ShortAskedWords.end() && target_words.contains(index::normalize_word(full->second)))
        continue;
      // "the braking force": the force against the motion, read so above.
      if (reading.against_motion && std::ranges::any_of(std::array<std::string_view, 3>{"braking", "retarding", "stopping"},
                                                        [&](std::string_view b) { return index::normalize_word(b) == w; }))
        continue;
      // "What quantity of heat is lost?": the verb that asks what is given out.
      if (st.asks_given_out && std::ranges::any_of(GivenOutWords, [&](std::string_view g) {
            return index::normalize_word(g) == w;
          }))
        continue;
      // "What electrical input power does the lamp need?": what a device
      // takes in is the electrical power it draws. Only the input's words
      // pass it: the power a motor gives out is no electrical power. A
      // generator or a power station is the other way round: the electrical
      // power is what it gives out.
      const bool generates = st.tags.contains("generator");
      if (((t.role == "input" && !generates) || (t.role == "output" && generates)) &&
          (w == index::normalize_word("electrical") || w == index::normalize_word("electric")))
        continue;
      reading.doubts.push_back("the asked '" + w + "' is not part of " + t.desc);
      break;
    }
  }
  // A value passed over beside a reading that is not complete, or beside
  // another passed over, may be one the question needs: no reading, as
  // before it was passed over.
  if (unaffecting > 1 || (unaffecting == 1 && !reading.complete())) return std::nullopt;
  // Only where the request names the formula's own quantity: "the tension in
  // the thread" of a charged ball is no force of the field alone, and its
  // weight, which the passed-over mass gives, may count in it.
  if (unaffecting == 1 && st.asked_label) {
    const auto dw = index::text_words(t.desc);
    // ("the net force" is no electric force, though it shares "force".)
    const bool own = st.asked_label->role == "plain"
                         ? std::ranges::any_of(st.asked_label->words, [&](const std::string& w) {
                             return std::find(dw.begin(), dw.end(), index::normalize_word(w)) != dw.end();
                           })
                         : st.asked_label->role == t.role;
    if (!own) return std::nullopt;
  }
  return reading;
}

}  // namespace

std::vector<WeightedWord> wide_clause_words(std::span<const Token> tokens, std::size_t at,
                                           std::size_t extra) {
  std::vector<WeightedWord> out;
  auto ends = [](const Token& t) {
    if (t.kind == TokenKind::word) return t.folded == "and";
    if (t.kind != TokenKind::mark) return true;
    return t.text.size() == 1 && std::string_view(".?!;,").find(t.text) != std::string_view::npos;
  };
  auto take = [&](const Token& t) {
    if (t.kind != TokenKind::word || t.folded.empty()) return false;
    std::string w = index::normalize_word(without_apostrophes(t.folded));
    if (w.empty() || is_stop_form(w)) return false;
    out.push_back({std::move(w), 1.0f});
    return true;
  };
  std::size_t taken = 0;
  for (std::size_t i = std::min(at, tokens.size()); i-- > 0 && taken < 8;) {
    if (ends(tokens[i])) break;
    if (take(tokens[i])) ++taken;
  }
  taken = 0;
  const std::size_t stop = next_value_name(tokens, at, extra).value_or(tokens.size());
  for (std::size_t i = at + extra + 1; i < stop && taken < 6; ++i) {
    if (ends(tokens[i])) break;
    if (take(tokens[i])) ++taken;
  }
  return out;
}

namespace {
// Whether a question speaks of heat and temperature and of no charge: where
// a bare "C" after a number may be degrees Celsius.
bool celsius_setting(std::span<const Token> tokens) {
  static constexpr std::array<std::string_view, 14> thermal = {
      "water", "ice", "steam", "heat", "heated", "heating", "cooled", "cooling",
      "temperature", "boil", "boiling", "boils", "melt", "melting"};
  static constexpr std::array<std::string_view, 12> electric = {
      "charge", "charged", "charges", "coulomb", "coulombs", "capacitor",
      "electron", "electrons", "proton", "current", "field", "battery"};
  bool heat = false;
  for (const Token& t : tokens) {
    if (t.kind != TokenKind::word) continue;
    if (in_table(electric, t.folded)) return false;
    if (in_table(thermal, t.folded)) heat = true;
  }
  return heat;
}
}  // namespace

// Whether the words after a value (from tokens[k]) give it for each of
// several parts: "1 kW per element", "1.5 V per cell", "20 W a piece", "on
// each of its three faces". Such a value is no total.
bool told_per_part(std::span<const Token> tokens, std::size_t k) {
  // "2 kg of copper per pan": past what the amount is of.
  if (word_at(tokens, k) == "of") {
    std::size_t n = k + 1;
    while (n < tokens.size() && n <= k + 3 && tokens[n].kind == TokenKind::word && word_at(tokens, n) != "per" &&
           word_at(tokens, n) != "every" && word_at(tokens, n) != "each")
      ++n;
    k = n;
  }
  const std::string_view w = word_at(tokens, k);
  const std::string_view next = word_at(tokens, k + 1);
  // "25 s per lap", "2 kJ per cycle": the value of one turn, cycle or trip,
  // as the formulas take it. An amount in each unit of time ("per minute")
  // is read as a time of its own, or left to the formulas' rules.
  static constexpr std::array<std::string_view, 15> cycles = {
      "lap",      "cycle", "revolution", "turn",      "orbit", "oscillation", "swing",  "rotation",
      "beat",     "stroke", "period",    "vibration", "kwh",   "trip",        "journey"};
  static constexpr std::array<std::string_view, 3> spans = {"second", "minute", "hour"};
  if (w == "per") return !next.empty() && !in_table(cycles, next) && !in_table(spans, next);
  if (w == "apiece") return true;
  if (w == "a" || w == "an") return next == "piece";
  if (w == "each" || w == "every") return next == "of";
  // "for every element", "on each of its faces", "in every one of them",
  // "2 m^2 on a side"
  if (w == "for" || w == "on" || w == "in")
    return (next == "every" && !in_table(spans, word_at(tokens, k + 2))) ||
           (next == "each" && word_at(tokens, k + 2) == "of") ||
           (w == "on" && next == "a" && (word_at(tokens, k + 2) == "side" || word_at(tokens, k + 2) == "face"));
  return false;
}

// Whether token k ends a clause: a mark, or a word that opens another
// clause ("... 1 cm^2 if it flows at 0.5 m/s"). A comma before "of" goes on
// with the same thing: "the first section, of area 4 cm^2".
bool ends_clause(std::span<const Token> tokens, std::size_t k) {
  static constexpr std::array<std::string_view, 10> openers = {
      "if", "and", "but", "while", "whilst", "whereas", "when", "although", "though", "unless"};
  const Token& t = tokens[k];
  if (t.kind == TokenKind::word) return in_table(openers, t.folded);
  if (t.kind != TokenKind::mark || t.text.size() != 1) return false;
  if (t.text == ",") return word_at(tokens, k + 1) != "of";
  return std::string_view(".?!;:()").find(t.text) != std::string_view::npos;
}

// Whether "at first" stands at token k as the adverb ("moves at 1.5 m/s at
// first", "At first, it flows ..."), not "at first sight" of a noun.
bool at_first_at(std::span<const Token> tokens, std::size_t k) {
  if (word_at(tokens, k) != "at" || word_at(tokens, k + 1) != "first") return false;
  return k + 2 >= tokens.size() || tokens[k + 2].kind != TokenKind::word ||
         index::is_stop_word(tokens[k + 2].folded);
}

namespace {

// Whether the value at tokens[at] is what each of several sources gives: "two
// engines, each giving 10 kN", "two loudspeakers each give an intensity of
// 1e-6 W/m^2", "three heaters, each of which produces 2 kW". Such a value is
// one source's, no total.
bool given_by_each_of_several(std::span<const Token> tokens, std::size_t at) {
  static constexpr std::array<std::string_view, 21> giving = {
      "give",     "gives",    "giving",    "produce",  "produces",  "producing", "deliver",
      "delivers", "delivering", "provide", "provides", "providing", "supply",    "supplies",
      "supplying", "emit",    "emits",     "emitting", "generate",  "generates", "generating"};
  static constexpr std::array<std::string_view, 4> ones = {"which", "them", "these", "those"};
  // The verb a few words back in the value's clause ("each give an intensity of").
  for (std::size_t k = at, words = 0; k > 0 && words < 6; ++words) {
    --k;
    const Token& t = tokens[k];
    if (t.kind == TokenKind::number ||
        (t.kind == TokenKind::mark && std::string_view(".,;:?!()").find(t.text) != std::string_view::npos))
      return false;
    if (!in_table(giving, word_at(tokens, k))) continue;
    std::size_t each = k;
    if (k >= 1 && word_at(tokens, k - 1) == "each")
      each = k - 1;
    else if (k >= 3 && word_at(tokens, k - 3) == "each" && word_at(tokens, k - 2) == "of" &&
             in_table(ones, word_at(tokens, k - 1)))
      each = k - 3;
    else
      return false;
    // ... of a count of several told before it ("two engines").
    const std::vector<std::size_t> sets = counted_nouns(tokens);
    return std::any_of(sets.begin(), sets.end(), [&](std::size_t n) { return n < each; });
  }
  return false;
}

}  // namespace


// "they move off together at 3 m/s", "stick together and move at 3 m/s",
// "their common velocity is 3 m/s", "move on as one at 3 m/s": a word that
// the bodies move as one, a few words before the value in its clause.
bool said_of_joined_bodies(std::span<const Token> tokens, std::size_t at) {
  static constexpr std::array<std::string_view, 3> joined = {"together", "common", "combined"};
  for (std::size_t k = at, words = 0; k > 0 && words < 5;) {
    const Token& t = tokens[--k];
    if (t.kind != TokenKind::word) break;
    ++words;
    if (in_table(joined, t.folded)) return true;
    if (t.folded == "one" && k > 0 && word_at(tokens, k - 1) == "as") return true;
  }
  return false;
}

namespace {

// "... needed for 1.0 L of gas at 100 kPa and 300 K to occupy 1.5 L at
// 150 kPa?", "... need to occupy 1.5 L at 150 kPa if it occupies 1.0 L at
// 100 kPa?": one sentence that names a state aimed at tells both states. The
// values after the aim's verb, to the end of its clause, are of the state
// aimed at; those before it in the sentence, and those of an "if" clause
// after it, of the state it starts from (StatedQuantity::aim).
void mark_aims(std::span<const Token> tokens, std::vector<StatedQuantity>& stated) {
  static constexpr std::array<std::string_view, 9> aiming = {
      "occupy", "have", "reach", "fill", "become", "be", "hold", "attain", "take"};
  // Words that open another clause, ending the aim's.
  static constexpr std::array<std::string_view, 13> openers = {
      "if",    "when",   "whenever", "while", "given", "since",    "because",
      "where", "unless", "starting", "from",  "once",  "initially"};
  // Words after "and" that open a clause of their own ("and it starts at").
  static constexpr std::array<std::string_view, 6> subjects = {"it",   "its",  "the",
                                                               "this", "then", "if"};
  const auto is_mark = [&](std::size_t k, std::string_view marks) {
    return tokens[k].kind == TokenKind::mark && tokens[k].text.size() == 1 &&
           marks.find(tokens[k].text) != std::string_view::npos;
  };
  // "What final pressure does it reach at 2.0 L ... if it occupies 1.0 L
  // ...": a state reached is aimed at too, without "to".
  static constexpr std::array<std::string_view, 3> reaching = {"reach", "reaches", "reached"};
  for (std::size_t k = 0; k + 2 < tokens.size(); ++k) {
    // k: "to", or the reaching verb itself; verb: the verb of the aim.
    std::size_t verb = k + 1;
    if (in_table(reaching, word_at(tokens, k)) && (k == 0 || word_at(tokens, k - 1) != "to"))
      verb = k;
    else if (word_at(tokens, k) != "to" || !in_table(aiming, word_at(tokens, k + 1)))
      continue;
    std::size_t from = verb + 1;
    // "to take up 2 L"; "to be 250 kPa" (not "to be heated", "to be applied to 2 L").
    if (word_at(tokens, verb) == "take") {
      if (word_at(tokens, from) != "up") continue;
      ++from;
    }
    if (word_at(tokens, verb) == "be" && word_at(tokens, from) == "at") ++from;
    // The aim names a value within a few words: "to have a volume of 1.5 L".
    std::size_t first = from;
    while (first < tokens.size() && first < from + 5 && tokens[first].kind == TokenKind::word)
      ++first;
    if (first >= tokens.size() || tokens[first].kind != TokenKind::number) continue;
    if (word_at(tokens, verb) == "be" && first != from) continue;
    std::size_t end = first;
    bool starts_after = false;  // the clause after the aim's tells the start
    for (; end < tokens.size(); ++end) {
      if (is_mark(end, ".?!;")) break;
      if (is_mark(end, ",") &&
          !(end + 1 < tokens.size() && tokens[end + 1].kind == TokenKind::number))
        break;
      const std::string_view w = word_at(tokens, end);
      if (in_table(openers, w)) {
        starts_after = w == "if" || w == "starting" || w == "from" || w == "initially";
        break;
      }
      if (w == "and" && in_table(subjects, word_at(tokens, end + 1))) break;
    }
    // The sentence around the aim.
    std::size_t begin = k;
    while (begin > 0 && !is_mark(begin - 1, ".?!;")) --begin;
    std::size_t stop = end;
    while (stop < tokens.size() && !is_mark(stop, ".?!;")) ++stop;
    for (StatedQuantity& q : stated) {
      if (q.at >= first && q.at < end)
        q.aim = 1;
      else if (q.aim == 0 &&
               ((q.at >= begin && q.at < k) || (starts_after && q.at > end && q.at < stop)))
        q.aim = -1;
    }
  }
}

}  // namespace

std::vector<StatedQuantity> stated_quantities(std::span<const Token> tokens,
                                              std::vector<std::string>& notes) {
  std::vector<StatedQuantity> out;
  std::size_t i = 0;
  std::size_t sentence = 0;
  std::size_t counted = 0;  // tokens looked at for sentence ends
  std::size_t clause = 0;
  std::size_t clause_counted = 0;  // tokens looked at for clause ends
  while (i < tokens.size()) {
    for (; counted < i; ++counted)
      if (tokens[counted].kind == TokenKind::mark && tokens[counted].text.size() == 1 &&
          std::string_view(".?!;").find(tokens[counted].text) != std::string_view::npos)
        ++sentence;
    for (; clause_counted < i; ++clause_counted)
      if (ends_clause(tokens, clause_counted)) ++clause;
    const Token& t = tokens[i];
    if (t.kind == TokenKind::group) {
      notes.emplace_back("a list of values");
      ++i;
      continue;
    }
    if (t.kind != TokenKind::number || (i > 0 && tokens[i - 1].text == "^") ||
        refers_back(tokens, i)) {
      ++i;
      continue;
    }
    // "π/2 rad", "√2 m/s", "the square root of 2": the number is part of an
    // expression this reader does not work out; read alone it would be
    // another value.
    if (i > 0 && ((tokens[i - 1].text == "/" && !t.spaced && !tokens[i - 1].spaced && i >= 2 &&
                   tokens[i - 2].kind == TokenKind::word) ||
                  tokens[i - 1].text == "\u221A" || tokens[i - 1].folded == "sqrt" ||
                  (tokens[i - 1].folded == "of" && i >= 2 && tokens[i - 2].folded == "root") ||
                  (i + 1 < tokens.size() && !tokens[i + 1].spaced &&
                   (tokens[i + 1].folded == "pi" || tokens[i + 1].folded == "\u03C0")))) {
      notes.emplace_back("a value written as an expression");
      ++i;
      continue;
    }
    // "in front of 3000 spectators": the people watching set the scene; no
    // quantity of the motion counts them.
    {
      // ("3 fans" may be machines that each draw a power: not passed over.)
      constexpr std::array<std::string_view, 5> watchers = {"spectators", "onlookers", "viewers",
                                                            "watchers", "bystanders"};
      if (i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::word &&
          in_table(watchers, tokens[i + 1].folded)) {
        ++i;
        continue;
      }
    }
    StatedQuantity q;
    std::size_t used = 0;
    bool flow_rate = false;  // "45 m^3 of water every second", read as a rate
    q.number = t.number;
    q.at = i;
    q.sentence = sentence;
    q.clause = clause;
    if (i > 0 && tokens[i - 1].kind == TokenKind::word) {
      q.from = tokens[i - 1].folded == "from";
      q.to = tokens[i - 1].folded == "to";
      q.stepped_to = stepped_to(tokens, i);
      q.after_at = tokens[i - 1].folded == "at";
      // ("it" opening a clause: "the difference across it is 25 K" is not.)
      const std::size_t it_at = tokens[i - 1].folded == "it's" ? i - 1 : (i >= 2 ? i - 2 : 0);
      const bool clause_it =
          it_at == 0 || tokens[it_at - 1].kind != TokenKind::word ||
          in_table(std::array<std::string_view, 9>{"and", "but", "when", "until", "while", "because",
                                                   "though", "so", "till"},
                   tokens[it_at - 1].folded);
      q.weather = clause_it &&
                  (tokens[i - 1].folded == "it's" ||
                   (i >= 2 && tokens[i - 2].kind == TokenKind::word && tokens[i - 2].folded == "it" &&
                    (tokens[i - 1].folded == "was" || tokens[i - 1].folded == "is")));
      q.after_article = tokens[i - 1].folded == "a" || tokens[i - 1].folded == "an";
      q.after_by = tokens[i - 1].folded == "by";
      static constexpr std::array<std::string_view, 38> changing = {
          "increased", "increases", "increase", "increasing", "decreased", "decreases",
          "decrease",  "decreasing", "reduced",  "reduces",    "reduce",    "reducing",
          "changed",   "changes",    "change",   "changing",   "lengthened", "shortened",
          "rises",     "rose",       "risen",    "rise",       "falls",     "fell",
          "fallen",    "drops",      "dropped",  "grows",      "grew",      "grown",
          "longer",    "shorter",    "heavier",  "lighter",    "faster",    "slower",
          "larger",    "smaller"};
      static constexpr std::array<std::string_view, 5> going = {"go", "goes", "went", "gone",
                                                                "going"};
      const std::string_view verb = i >= 2 ? word_at(tokens, i - 2) : std::string_view();
      const std::string_view went = i >= 3 ? word_at(tokens, i - 3) : std::string_view();
      q.changed_by = q.after_by && (in_table(changing, verb) ||
                                    ((verb == "up" || verb == "down") && in_table(going, went)));
      q.added = tokens[i - 1].folded == "extra" || tokens[i - 1].folded == "further" ||
                tokens[i - 1].folded == "additional";
      // "heated to 50 degC" names the state reached, not a change of 50 K.
      q.state = tokens[i - 1].folded == "at" || tokens[i - 1].folded == "to";
      // "a temperature of 37 degC", "its temperature is 40 degC": a state too
      // (a temperature rise or change names the difference instead).
      if (i >= 2 && tokens[i - 2].kind == TokenKind::word && tokens[i - 2].folded == "temperature" &&
          (tokens[i - 1].folded == "of" || tokens[i - 1].folded == "is" ||
           tokens[i - 1].folded == "was" || tokens[i - 1].folded == "becomes"))
        q.state = true;
      // "it was 20 degC", "until it is 80 degC": a temperature something is
      // at, never a change.
      if (q.weather) q.state = true;
    }
    // "from water (n = 1.33) into glass (n = 1.50)": the value of the thing
    // named after "from" or "into", written in brackets after it.
    if (i >= 5 && tokens[i - 1].text == "=" && tokens[i - 2].kind == TokenKind::word &&
        tokens[i - 3].text == "(" && tokens[i - 4].kind == TokenKind::word &&
        tokens[i - 5].kind == TokenKind::word) {
      q.from = q.from || tokens[i - 5].folded == "from";
      q.to = q.to || tokens[i - 5].folded == "into" || tokens[i - 5].folded == "to";
      // "A ray in air (n = 1.00) strikes ...": the medium the ray is in
      // when it meets the surface is the one it comes from.
      constexpr std::array<std::string_view, 3> in_words = {"in", "inside", "within"};
      constexpr std::array<std::string_view, 10> ray_verbs = {
          "strikes", "hits", "meets", "enters", "reaches", "falls", "crosses", "passes", "is", "goes"};
      if (in_table(in_words, tokens[i - 5].folded) && i + 2 < tokens.size() &&
          tokens[i + 1].text == ")" && tokens[i + 2].kind == TokenKind::word &&
          in_table(ray_verbs, tokens[i + 2].folded))
        q.from = true;
    }
    // "gamma = 5/3": a fraction written without spaces and without a unit
    // is one number.
    if (i + 2 < tokens.size() && tokens[i + 1].kind == TokenKind::mark &&
        tokens[i + 1].text == "/" && !tokens[i + 1].spaced &&
        tokens[i + 2].kind == TokenKind::number && !tokens[i + 2].spaced &&
        !t.text.starts_with("-") && !t.text.starts_with("+") &&
        !tokens[i + 2].text.starts_with("-") && !tokens[i + 2].text.starts_with("+") &&
        tokens[i + 2].number != 0.0 && !index::read_unit_after_number(tokens, i + 2) &&
        !(i + 3 < tokens.size() && tokens[i + 3].kind == TokenKind::mark &&
          tokens[i + 3].text == "/") &&
        !(i > 0 && tokens[i - 1].kind == TokenKind::mark && tokens[i - 1].text == "/")) {
      const double value = t.number / tokens[i + 2].number;
      if (std::isfinite(value)) {
        q.number = value;
        q.text = model::repr_float(value);
        q.words = clause_words(tokens, i, 2);
        q.wide_words = wide_clause_words(tokens, i, 2);
        if (i >= 2 && tokens[i - 1].kind == TokenKind::mark && tokens[i - 1].text == "=" &&
            tokens[i - 2].kind == TokenKind::word)
          q.symbol = tokens[i - 2].text;
        out.push_back(std::move(q));
        i += 3;
        continue;
      }
    }
    if (i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::word &&
        tokens[i + 1].text == "e" && !tokens[i + 1].spaced) {
      // "charge +2e": a charge counted in elementary charges.
      static const auto coulomb = model::parse_unit("C");
      q.number = t.number * 1.602176634e-19;
      q.unit = "C";
      q.text = model::repr_float(q.number) + " C";
      if (coulomb) q.dims = coulomb->dims;
      used = 1;
    } else if (auto unit = index::read_unit_after_number(tokens, i)) {
      // "water at 100 C", "from 20 C to 80 C": a bare C after "at", "from"
      // or "to" in a question of heat and no charge is degrees Celsius.
      if (unit->text == "C" && unit->token_count == 1 && i > 0 &&
          tokens[i - 1].kind == TokenKind::word &&
          (tokens[i - 1].folded == "at" || tokens[i - 1].folded == "from" ||
           tokens[i - 1].folded == "to") &&
          celsius_setting(tokens))
        if (auto celsius = model::parse_unit("degC")) {
          unit->text = "degC";
          unit->unit = *celsius;
        }
      q.unit = unit->text;
      q.text = t.text + " " + unit->text;
      q.dims = unit->unit.dims;
      used = unit->token_count;
      // "carries 45 m^3 of water every second": a volume each second is a
      // volume flow rate. (A mass each second stays a mass: the wording
      // gives the time of 1 s.)
      static const auto cubic_metre = model::parse_unit("m^3");
      if (cubic_metre && q.dims == cubic_metre->dims) {
        std::size_t k = i + used + 1;
        if (k + 1 < tokens.size() && tokens[k].kind == TokenKind::word && tokens[k].folded == "of" &&
            tokens[k + 1].kind == TokenKind::word)
          k += 2;
        if (k + 1 < tokens.size() && tokens[k].kind == TokenKind::word &&
            (tokens[k].folded == "every" || tokens[k].folded == "each" || tokens[k].folded == "per") &&
            tokens[k + 1].kind == TokenKind::word && tokens[k + 1].folded == "second") {
          const std::string rate = "(" + unit->text + ")/s";
          if (const auto per_second = model::parse_unit(rate)) {
            flow_rate = true;
            q.unit = rate;
            q.text = t.text + " " + rate;
            q.dims = per_second->dims;
          }
        }
      }
      // "2 h 5 min", "1 min and 30 s": one time written in two units, the
      // larger first.
      std::size_t next = i + used + 1;
      if (next < tokens.size() && tokens[next].kind == TokenKind::word && tokens[next].folded == "and")
        ++next;
      if (unit->unit.dims == model::time_dimension() && unit->unit.offset == 0.0 &&
          next < tokens.size() && tokens[next].kind == TokenKind::number && t.number >= 0.0 &&
          tokens[next].number >= 0.0 && !tokens[next].text.starts_with("-") &&
          !tokens[next].text.starts_with("+"))
        if (auto smaller = index::read_unit_after_number(tokens, next);
            smaller && smaller->unit.dims == model::time_dimension() && smaller->unit.offset == 0.0 &&
            smaller->unit.factor < unit->unit.factor &&
            // the smaller part is less than one of the larger unit ("5 min", not "90 min")
            tokens[next].number * smaller->unit.factor < unit->unit.factor) {
          const double si = t.number * unit->unit.factor + tokens[next].number * smaller->unit.factor;
          if (std::isfinite(si)) {
            q.number = si;
            q.unit = std::string(1, 's');  // not = "s": GCC 12 warns falsely of an overlap
            q.text = model::repr_float(si) + " s";
            used = next - i + smaller->token_count;
          }
        }
    } else {
      q.text = t.text;
    }
    if (const std::size_t link = i + used + 1;
        link + 1 < tokens.size() && tokens[link].kind == TokenKind::word &&
        tokens[link].folded == "of") {
      std::size_t k = link + 1;
      while (k < tokens.size() && tokens[k].kind == TokenKind::word &&
             (tokens[k].folded == "a" || tokens[k].folded == "an" || tokens[k].folded == "the"))
        ++k;
      if (k < tokens.size() && tokens[k].kind == TokenKind::word) {
        std::string w = index::normalize_word(without_apostrophes(tokens[k].folded));
        if (!is_stop_form(w)) q.of_word = std::move(w);
      }
    }
    for (std::size_t k = i, seen = 0; k-- > 0 && seen < 6;) {
      const Token& w = tokens[k];
      if (w.kind == TokenKind::number || w.kind == TokenKind::group) break;
      if (w.kind == TokenKind::mark) {
        if (w.text.size() == 1 && std::string_view(".?!;,").find(w.text) != std::string_view::npos) break;
        continue;
      }
      if (w.folded == "and") break;
      // "ends at 2 m/s after starting at 8 m/s": the value told of the start
      // is the first state, whatever came after it.
      if (in_table(StartingWords, w.folded)) break;
      ++seen;
      // "after 5 s" is a time, not a state after something.
      if (k + 1 < i && in_table(LaterWords, w.folded)) q.later = true;
    }
    for (std::size_t k = i, seen = 0; k-- > 0 && seen < 6;) {
      const Token& w = tokens[k];
      if (w.kind == TokenKind::number || w.kind == TokenKind::group) break;
      if (w.kind == TokenKind::mark) {
        if (w.text.size() == 1 && std::string_view(".?!;,").find(w.text) != std::string_view::npos) break;
        continue;
      }
      ++seen;
      if (w.folded == "between") q.between = true;
      if (q.side == 0 && (w.folded == "inside" || w.folded == "indoors")) q.side = -1;
      if (q.side == 0 && (w.folded == "outside" || w.folded == "outdoors")) q.side = 1;
      if (w.folded == "and" || w.folded == "between") break;
    }
    for (std::size_t k = i, seen = 0, and_seen = 0; k-- > 0 && seen < 10;) {
      const Token& w = tokens[k];
      if (w.kind == TokenKind::number) {
        q.joined = and_seen == 1;
        break;
      }
      if (w.kind == TokenKind::group) break;
      if (w.kind == TokenKind::mark) {
        if (w.text.size() == 1 && std::string_view(".?!;,").find(w.text) != std::string_view::npos) break;
        continue;
      }
      ++seen;
      if (w.folded == "and") ++and_seen;
    }
    if (i >= 2 && tokens[i - 1].kind == TokenKind::word &&
        (tokens[i - 1].folded == "of" || tokens[i - 1].folded == "is")) {
      static constexpr std::array<std::string_view, 14> name_stops = {
          "a", "an", "the", "its", "their", "his", "her", "with", "and", "has", "have", "of", "is", "whose"};
      for (std::size_t k = i - 1; k-- > 0 && q.named_before.size() < 4;) {
        if (tokens[k].kind != TokenKind::word || in_table(name_stops, tokens[k].folded)) break;
        q.named_before.insert(q.named_before.begin(), without_apostrophes(tokens[k].folded));
      }
    }
    q.words = clause_words(tokens, i, used);
    q.wide_words = wide_clause_words(tokens, i, used);
    // "Its power input and useful output are 500 W and 400 W": the names
    // and the values are listed apart, so the words near a value are not its
    // own; the name in its place of the list is. A name that cannot be cut
    // out leaves the value without words: the two are then told apart as
    // values the words do not tell apart are, or not at all.
    if (std::optional<ListedValue> listed = listed_after_names(tokens, i)) {
      q.words = listed->words;
      q.wide_words = std::move(listed->words);
      q.listed = true;
    }
    if (const std::size_t next = i + used + 1; next < tokens.size()) {
      static constexpr std::array<std::string_view, 5> sources = {"battery", "cell", "supply",
                                                                  "mains", "accumulator"};
      q.of_source = tokens[next].kind == TokenKind::word && in_table(sources, tokens[next].folded);
      if (tokens[next].kind == TokenKind::word) q.next_word = tokens[next].folded;
      // "21 degC indoors and 3 degC outdoors": the side named straight after.
      if (q.next_word == "indoors" || q.next_word == "inside") q.side = -1;
      if (q.next_word == "outdoors" || q.next_word == "outside") q.side = 1;
      // "the inside surface is 12 degC warmer than the outside": a difference
      // itself, said of no one side.
      static constexpr std::array<std::string_view, 10> comparing = {
          "warmer", "colder", "hotter", "cooler", "higher", "lower",
          "more",   "less",   "above",  "below"};
      if (in_table(comparing, q.next_word)) q.side = 0;
    }
    {
      static constexpr std::array<std::string_view, 12> verbs = {
          "by", "rises", "rose", "risen", "increases", "increased", "falls", "fell",
          "fallen", "drops", "dropped", "decreased"};
      static constexpr std::array<std::string_view, 10> nouns = {
          "rise", "rises", "increase", "increases", "change", "changes",
          "drop", "drops", "fall", "decrease"};
      const auto word_at = [&](std::size_t k) { return reader::word_at(tokens, k); };
      const std::string_view before = i > 0 ? word_at(i - 1) : std::string_view();
      const std::string_view before2 = i > 1 ? word_at(i - 2) : std::string_view();
      const std::size_t next = i + used + 1;
      // "if 0.5 m is added to its length", "with 2 kg added"
      const std::string_view after = word_at(next);
      const bool copula = after == "is" || after == "are" || after == "was" || after == "were" ||
                          after == "be";
      q.added = q.added || after == "added" || (copula && word_at(next + 1) == "added");
      q.change = in_table(verbs, before) || (before == "of" && in_table(nouns, before2)) ||
                 in_table(nouns, word_at(next)) ||
                 (word_at(next) == "temperature" && in_table(nouns, word_at(next + 1)));
    }
    if (i >= 2 && tokens[i - 1].kind == TokenKind::mark && tokens[i - 1].text == "=" &&
        tokens[i - 2].kind == TokenKind::word) {
      q.symbol = tokens[i - 2].text;
      for (std::size_t k = i - 2; k >= 2 && q.chained.size() < 4; k -= 2) {
        if (tokens[k - 1].kind != TokenKind::mark || tokens[k - 1].text != "=" ||
            tokens[k - 2].kind != TokenKind::word)
          break;
        q.chained.push_back(tokens[k - 2].text);
      }
    }
    if (q.unit.empty() && i + 2 < tokens.size() && tokens[i + 1].kind == TokenKind::mark &&
        tokens[i + 1].text == ":" && !tokens[i + 1].spaced &&
        tokens[i + 2].kind == TokenKind::number && !tokens[i + 2].spaced)
      q.ratio_term = 1;
    if (q.unit.empty() && i >= 2 && tokens[i - 1].kind == TokenKind::mark &&
        tokens[i - 1].text == ":" && !tokens[i - 1].spaced && !t.spaced &&
        tokens[i - 2].kind == TokenKind::number)
      q.ratio_term = 2;
    // "a ratio of 20 to 1": the two terms of a ratio, as "20:1".
    const auto ratio_said = [&] {
      return std::any_of(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(i),
                         [](const Token& w) { return w.kind == TokenKind::word && w.folded == "ratio"; });
    };
    if (q.unit.empty() && i + 2 < tokens.size() && word_at(tokens, i + 1) == "to" &&
        tokens[i + 2].kind == TokenKind::number && ratio_said())
      q.ratio_term = 1;
    if (q.unit.empty() && i >= 2 && word_at(tokens, i - 1) == "to" && tokens[i - 2].kind == TokenKind::number &&
        ratio_said() && (i + 1 >= tokens.size() || tokens[i + 1].kind != TokenKind::word ||
                         word_at(tokens, i + 1) != "to"))
      q.ratio_term = 2;
    // "Np:Ns = 20:1": the names before "=" are the ratio's, not one value's.
    if (q.ratio_term == 1 && !q.symbol.empty() && i >= 4 && tokens[i - 3].kind == TokenKind::mark &&
        (tokens[i - 3].text == ":" || tokens[i - 3].text == "/") && tokens[i - 4].kind == TokenKind::word) {
      q.symbol.clear();
      q.chained.clear();
      q.named_ratio = true;
      q.ratio_first_name = tokens[i - 4].folded;
    }
    if (i > 0) {
      static constexpr std::array<std::string_view, 7> links = {"is", "was", "are", "were", "of", "be", "equals"};
      q.after_link = (tokens[i - 1].kind == TokenKind::mark && (tokens[i - 1].text == "=" || tokens[i - 1].text == ":")) ||
                     (tokens[i - 1].kind == TokenKind::word && in_table(links, tokens[i - 1].folded));
      for (std::size_t k = i; k-- > 0 && q.words_before.size() < 4;) {
        if (tokens[k].kind != TokenKind::word) break;
        // ("refractive indices 1.33 and 1.5": the plural names an index too.)
        if (!tokens[k].folded.empty())
          q.words_before.push_back(tokens[k].folded == "indices" ? std::string("index")
                                                                 : index::normalize_word(tokens[k].folded));
      }
    }
    // "two 1 uC charges", "two equal 3 kg masses": one value for both.
    for (std::size_t k = i, seen = 0; k-- > 0 && seen < 2; ++seen) {
      if (tokens[k].kind != TokenKind::word) break;
      if (tokens[k].folded == "two" || tokens[k].folded == "both") q.both = true;
      if (tokens[k].folded != "equal" && tokens[k].folded != "identical") break;
    }
    // "two balloons each carry 0.5 uC", "two masses of 50 kg each", "two
    // spheres each given a charge of 2 nC": the same.
    // Not "each second", "in each minute": a rate, not two bodies.
    static constexpr std::array<std::string_view, 10> every_time = {
        "second", "minute", "hour", "day", "week", "month", "year", "cycle", "revolution", "turn"};
    const auto each_body = [&](std::size_t k) {
      return tokens[k].folded == "each" &&
             !(k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::word &&
               in_table(every_time, tokens[k + 1].folded));
    };
    for (std::size_t k = i, seen = 0; k-- > 0 && seen < 5; ++seen) {
      if (tokens[k].kind != TokenKind::word) break;
      if (each_body(k)) q.both = true;
    }
    // "two identical charges of 2 nC", "two equal masses of 3 kg".
    if (i >= 4 && tokens[i - 1].kind == TokenKind::word && tokens[i - 1].folded == "of" &&
        tokens[i - 2].kind == TokenKind::word && tokens[i - 3].kind == TokenKind::word &&
        (tokens[i - 3].folded == "identical" || tokens[i - 3].folded == "equal") &&
        tokens[i - 4].kind == TokenKind::word &&
        (tokens[i - 4].folded == "two" || tokens[i - 4].folded == "both"))
      q.both = true;
    // "two charges of 2 uC", "two balls of mass 5 kg": one value named after
    // the pair. Not "two charges of 2 uC and 5 uC", a value for each.
    {
      std::size_t k = i;
      const auto word_before = [&](std::size_t at) -> std::string_view {
        return at > 0 && tokens[at - 1].kind == TokenKind::word ? std::string_view(tokens[at - 1].folded)
                                                                 : std::string_view();
      };
      static constexpr std::array<std::string_view, 4> value_names = {"mass", "charge", "charges",
                                                                      "masses"};
      if (in_table(value_names, word_before(k))) --k;
      const std::string_view noun = word_before(k - 1);
      const auto two_at = [&](std::size_t at) {
        return word_before(at) == "two" || word_before(at) == "both";
      };
      // "two small spheres of charge 4 nC"
      static constexpr std::array<std::string_view, 10> sorts = {
          "small", "tiny", "identical", "equal", "similar", "point", "metal", "charged",
          "large", "heavy"};
      const bool pair_named = word_before(k) == "of" && k >= 3 && noun.size() > 3 &&
                              noun.ends_with('s') &&
                              (two_at(k - 2) || (k >= 4 && in_table(sorts, word_before(k - 2)) &&
                                                 two_at(k - 3)));
      const std::size_t after = i + used + 1;
      // (nor "of 4 uC and q", the other one unknown)
      const bool second_value = after < tokens.size() && tokens[after].kind == TokenKind::word &&
                                (tokens[after].folded == "and" || tokens[after].folded == "or");
      if (pair_named && !second_value) q.both = true;
    }
    if (const std::size_t next = i + used + 1;
        next < tokens.size() && tokens[next].kind == TokenKind::word &&
        ((tokens[next].folded == "each" && each_body(next)) || tokens[next].folded == "apiece"))
      q.both = true;
    // "three 6 ohm resistors", "a dozen 2 kg bricks", "a pair of 100 N/m
    // springs", "a battery of six 2 V cells", "four inductors of 0.2 H", "two
    // thin lenses of focal length 10 cm": a count of the things the value is
    // each one's. Not "a 2 kg ball bounces three times" nor "a coil of 200
    // turns": there the count is not of what carries the value.
    {
      static constexpr std::array<std::string_view, 26> counts = {
          "two",     "three",     "four",     "five",     "six",      "seven",    "eight",
          "nine",    "ten",       "eleven",   "twelve",   "thirteen", "fourteen", "fifteen",
          "sixteen", "seventeen", "eighteen", "nineteen", "twenty",   "thirty",   "forty",
          "fifty",   "hundred",   "dozen",    "several",  "twin"};
      static constexpr std::array<std::string_view, 8> groups = {
          "pair", "couple", "dozen", "score", "trio", "quartet", "handful", "group"};
      static constexpr std::array<std::string_view, 20> sorts = {
          "identical", "equal",   "similar", "small",   "tiny",    "large", "big",
          "heavy",     "light",   "metal",   "thin",    "uniform", "more",  "other",
          "extra",     "further", "point",   "charged", "long",    "short"};
      const auto word_at = [&](std::size_t k) {
        return k < tokens.size() && tokens[k].kind == TokenKind::word;
      };
      const auto past_sorts = [&](std::size_t k) {
        for (std::size_t n = 0;
             n < 3 && k > 0 && word_at(k - 1) && in_table(sorts, tokens[k - 1].folded); ++n)
          --k;
        return k;
      };
      // A count word ending at token k - 1 ("three", "a pair of").
      const auto count_before = [&](std::size_t k, bool digits) {
        if (k == 0) return false;
        const Token& c = tokens[k - 1];
        if (digits && c.kind == TokenKind::number)
          return std::isfinite(c.number) && c.number >= 2 && c.number == std::trunc(c.number);
        if (c.kind != TokenKind::word) return false;
        if (in_table(counts, c.folded)) return true;
        return c.folded == "of" && k >= 2 && word_at(k - 2) &&
               in_table(groups, tokens[k - 2].folded);
      };
      if (count_before(past_sorts(i), false)) q.several = true;
      // "a 4 ohm resistor and its twin", "a 200 N/m spring and an identical
      // one", "a 4 ohm resistor is one of two": the companion, named after the
      // value in its clause, is alike too.
      const auto is_one = [&](std::size_t k) {
        return k < tokens.size() &&
               ((tokens[k].kind == TokenKind::word &&
                 (tokens[k].folded == "one" || tokens[k].folded == "ones")) ||
                (tokens[k].kind == TokenKind::number && tokens[k].number == 1.0));
      };
      // (past a comma: "a 50 N/m spring, one of four")
      for (std::size_t k = i + used + 1, n = 0; n < 7 && k < tokens.size(); ++k, ++n) {
        if (tokens[k].kind == TokenKind::mark && tokens[k].text == ",") continue;
        if (!word_at(k)) break;
        const std::string& w = tokens[k].folded;
        if (w == "twin" || w == "twins" ||
            ((w == "identical" || w == "similar") && is_one(k + 1)) ||
            (w == "of" && is_one(k - 1) && count_before(k + 2, true))) {
          q.several = true;
          break;
        }
      }
      // "Each of three resistors has a resistance of 6 ohm", "two springs,
      // each with a constant of 200 N/m": further back in its clause than
      // "each" is looked for above.
      static constexpr std::array<std::string_view, 6> each_links = {
          "of", "with", "has", "having", "carrying", "weighing"};
      // A value written after its symbol ("each k = 100 N/m", "springs (k =
      // 500 N/m)") is looked for from before the symbol.
      std::size_t from = i;
      if (from >= 2 && tokens[from - 1].kind == TokenKind::mark && tokens[from - 1].text == "=" &&
          tokens[from - 2].kind == TokenKind::word) {
        from -= 2;
        if (from >= 1 && tokens[from - 1].kind == TokenKind::mark && tokens[from - 1].text == "(") --from;
        if (from >= 1 && word_at(from - 1) && tokens[from - 1].folded == "each") q.several = true;
      }
      for (std::size_t k = from, seen = 0; !q.several && k-- > 1 && seen < 12; ++seen) {
        if (tokens[k].kind != TokenKind::word) break;
        if (in_table(each_links, tokens[k].folded) && tokens[k - 1].kind == TokenKind::word &&
            tokens[k - 1].folded == "each") {
          q.several = true;
          break;
        }
      }
      // A plural noun named by the count, "of", at most two naming words.
      std::size_t k = i;
      for (std::size_t n = 0; n < 2 && k > 0 && word_at(k - 1) && tokens[k - 1].folded != "of" &&
                              !index::is_stop_word(tokens[k - 1].folded);
           ++n)
        --k;
      const std::size_t after = i + used + 1;
      const bool second_value =
          word_at(after) && (tokens[after].folded == "and" || tokens[after].folded == "or");
      if (!q.several && !second_value && k >= 3 && word_at(k - 1) && tokens[k - 1].folded == "of" &&
          word_at(k - 2)) {
        const std::string& noun = tokens[k - 2].folded;
        // (past any two words that sort them: "two converging lenses of")
        std::size_t c = k - 2;
        for (std::size_t n = 0; n < 2 && c > 0 && !count_before(c, true) && word_at(c - 1) &&
                                !index::is_stop_word(tokens[c - 1].folded);
             ++n)
          --c;
        if (noun.size() > 3 && noun.ends_with('s') && !noun.ends_with("ss") &&
            count_before(c, true))
          q.several = true;
      }
    }
    if (q.unit.empty() && used == 0 && q.symbol.empty() && i + 1 < tokens.size() &&
        tokens[i + 1].kind == TokenKind::word) {
      // A plural noun, the subject of what follows ("5 waves pass"); a verb
      // ("2.5 removes 500 kJ", "0.4 gives the") has its object after it.
      static constexpr std::array<std::string_view, 11> objects = {
          "a", "an", "the", "its", "their", "his", "her", "this", "that", "it", "them"};
      const std::string& w = tokens[i + 1].folded;
      // A value named before it ("an emissivity of 0.9 radiates ...") is
      // that value, whatever follows.
      static constexpr std::array<std::string_view, 9> naming = {
          "of", "is", "was", "are", "were", "be", "equals", "to", "by"};
      const bool named = i == 0 || tokens[i - 1].kind != TokenKind::word ||
                         in_table(naming, tokens[i - 1].folded);
      const bool subject = !named && i + 2 < tokens.size() && tokens[i + 2].kind == TokenKind::word &&
                           !tokens[i + 2].folded.empty() && !in_table(objects, tokens[i + 2].folded);
      // Only whole numbers count things.
      const bool whole = std::isfinite(q.number) && q.number == std::trunc(q.number);
      if (subject && whole && w.size() > 3 && w.ends_with('s') && !w.ends_with("ss") &&
          !index::is_stop_word(w) && !is_stop_form(w))
        q.counted = index::normalize_word(without_apostrophes(w));
    }
    q.end = i + used + 1;
    // "at first" straight after the value, or opening its sentence before it
    // with no other value between.
    q.at_first = at_first_at(tokens, q.end);
    for (std::size_t k = q.at; k-- > 0 && !q.at_first;) {
      const Token& b = tokens[k];
      if (b.kind == TokenKind::number ||
          (b.kind == TokenKind::mark && std::string_view(".?!;").find(b.text) != std::string_view::npos))
        break;
      q.at_first = at_first_at(tokens, k) && (k == 0 || tokens[k - 1].kind != TokenKind::word);
    }
    {
      std::size_t k = q.end;
      if (!q.counted.empty() && k < tokens.size() && tokens[k].kind == TokenKind::word) ++k;
      static constexpr std::array<std::string_view, 5> links = {"on", "in", "of", "for", "around"};
      static constexpr std::array<std::string_view, 7> determiners = {"a",     "an",  "the", "its",
                                                                      "their", "his", "her"};
      if (k < tokens.size() && tokens[k].kind == TokenKind::word && in_table(links, tokens[k].folded)) {
        ++k;
        while (k < tokens.size() && tokens[k].kind == TokenKind::word &&
               in_table(determiners, tokens[k].folded))
          ++k;
        for (std::size_t n = 0; n < 2 && k < tokens.size() && tokens[k].kind == TokenKind::word;
             ++n, ++k) {
          std::string w = index::normalize_word(without_apostrophes(tokens[k].folded));
          if (w.empty() || is_stop_form(w)) break;
          q.owner_words.push_back(std::move(w));
        }
      }
    }
    // "The source and the observer move towards each other at 60 m/s and
    // 5 m/s": the name in the value's place of the list is its own; the other
    // name, which may stand nearer, is not.
    if (!q.listed)
      if (const std::optional<PairedValue> paired = paired_with_names(tokens, i)) {
        const auto named = [&](const std::string& w) {
          return std::ranges::find(paired->own, w) != paired->own.end() ||
                 std::ranges::find(paired->other, w) != paired->other.end();
        };
        for (std::vector<WeightedWord>* list : {&q.words, &q.wide_words}) {
          std::erase_if(*list, [&](const WeightedWord& w) { return named(w.word); });
          for (const std::string& w : paired->own) list->insert(list->begin(), {w, 1.5f});
        }
        q.owner_words = paired->own;
        q.listed = true;
      }
    // "a wide section of area 40 cm^2", "1.5 m/s in the narrow part": the
    // part of a flow named nearest the value in its clause, before it (up
    // to another value) or else after it.
    {
      const auto clause_mark = [&](std::size_t k) {
        return tokens[k].kind == TokenKind::mark &&
               std::string_view(".,;:?!()").find(tokens[k].text) != std::string_view::npos;
      };
      for (std::size_t k = q.at; k > 0 && q.flow_part == 0;) {
        --k;
        if (clause_mark(k) || tokens[k].kind == TokenKind::number) break;
        if (tokens[k].kind == TokenKind::word) q.flow_part = flow_part_named(tokens[k].folded);
      }
      for (std::size_t k = q.end; k < tokens.size() && q.flow_part == 0; ++k) {
        if (clause_mark(k) || tokens[k].kind == TokenKind::number) break;
        if (tokens[k].kind == TokenKind::word) q.flow_part = flow_part_named(tokens[k].folded);
      }
    }
    q.body = value_owner(tokens, q.at, q.end);
    q.of_opening_pronoun = said_of_opening_pronoun(tokens, q.at);
    q.of_joined_bodies = said_of_joined_bodies(tokens, q.at);
    // "a 10 g bullet moving at 400 m/s": a few words after a body's mass,
    // in its clause.
    for (auto p = out.rbegin(); p != out.rend(); ++p) {
      if (p->unit.empty() || p->end > q.at || q.at - p->end > 4 || p->sentence != q.sentence) continue;
      bool words_only = true;
      for (std::size_t k = p->end; k < q.at; ++k)
        if (tokens[k].kind != TokenKind::word || tokens[k].folded == "and") words_only = false;
      q.of_one_body = words_only && p->dims == model::mass_dimension();
      break;
    }
    if (!flow_rate && (told_per_part(tokens, q.end) || given_by_each_of_several(tokens, q.at))) {
      notes.emplace_back("a value given for each of several parts");
      i += used + 1;
      continue;
    }
    out.push_back(std::move(q));
    i += used + 1;
  }
  // "occupies 150 cm³ at 1.0e5 Pa and 20 °C": a second value joined to the
  // one "at" names, of another quantity, tells the same state.
  for (std::size_t k = 1; k < out.size(); ++k) {
    const StatedQuantity& p = out[k - 1];
    StatedQuantity& q = out[k];
    q.joined_at = p.after_at && !q.after_at && p.sentence == q.sentence && p.end + 1 == q.at &&
                  word_at(tokens, p.end) == "and" && !p.unit.empty() && !q.unit.empty() &&
                  p.dims != q.dims;
  }
  mark_aims(tokens, out);
  return out;
}

namespace {

// The phrase of a count of events in each unit of time ("each minute" of
// "Ten cars pass each minute", "per hour" of "12 buses leave per hour"):
// a number with no unit, or a spelled count, a few words before "each",
// "every", "per", "a" or "an" and a time word, in the same clause. A count of
// one is the time of one event and is left alone.
std::optional<std::string> count_per_time(std::span<const Token> tokens,
                                          const std::vector<StatedQuantity>& stated) {
  constexpr std::array<std::string_view, 5> links = {"each", "every", "per", "a", "an"};
  constexpr std::array<std::string_view, 11> times = {
      "second", "sec", "minute", "min", "hour", "hr", "day", "week", "month", "year", "night"};
  constexpr std::array<std::string_view, 31> counts = {
      "two",      "three",    "four",    "five",     "six",      "seven",   "eight",   "nine",
      "ten",      "eleven",   "twelve",  "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
      "eighteen", "nineteen", "twenty",  "thirty",   "forty",    "fifty",   "sixty",   "seventy",
      "eighty",   "ninety",   "hundred", "dozen",    "several",  "many",    "hundreds"};
  const auto is_word = [&](std::size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::word;
  };
  for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
    if (!is_word(k) || !in_table(links, tokens[k].folded) || !is_word(k + 1) ||
        !in_table(times, tokens[k + 1].folded))
      continue;
    bool count = false;
    // A value with a unit on the way ("5 lorries cross the 400 m bridge
    // each minute") is passed over: it is an amount, not the count.
    for (std::size_t back = 1, words = 0; back <= k && words < 8; ++back) {
      const Token& t = tokens[k - back];
      if (t.kind == TokenKind::number) {
        const bool has_unit = std::any_of(
            stated.begin(), stated.end(),
            [&](const StatedQuantity& q) { return q.at == k - back && !is_zero(q.dims); });
        if (has_unit) continue;
        count = t.number != 1.0;
        break;
      }
      if (t.kind != TokenKind::word) break;  // a mark ends the clause
      const std::string& w = t.folded;
      if (w == "and" || w == "of") break;
      if (in_table(counts, w) || (w.find('-') != std::string::npos &&
                                  in_table(counts, std::string_view(w).substr(0, w.find('-'))))) {
        count = true;
        break;
      }
      ++words;
    }
    if (count) return tokens[k].folded + " " + tokens[k + 1].folded;
  }
  return std::nullopt;
}

// The phrase of a process done more than once ("four times" of "lifts a bag
// 2 m four times.", "three times in 150 s", "five times over", "two laps"): a
// count without a unit before "times" that ends its clause or goes on with
// the time or manner of the whole ("in", "over", "round"), or before "laps".
// A formula reads one repetition's values and gives one repetition's answer.
// Not "three times as long" nor "3 times each second" (a scale, a rate), nor
// "dropped 3 times from 5 m", where the count is beside one repetition's
// story.
std::optional<std::string> repeated_process(std::span<const Token> tokens,
                                            const std::vector<StatedQuantity>& stated) {
  constexpr std::array<std::string_view, 7> whole = {"in", "over", "round", "around", "within",
                                                     "during", "then"};
  constexpr std::array<std::string_view, 22> counts = {
      "two",      "three",  "four",   "five",   "six",   "seven",   "eight", "nine",
      "ten",      "eleven", "twelve", "twenty", "fifty", "hundred", "dozen", "several",
      "many",     "thirty", "forty",  "sixty",  "fifteen", "hundreds"};
  const auto is_word = [&](std::size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::word;
  };
  for (std::size_t k = 1; k < tokens.size(); ++k) {
    if (!is_word(k) || (tokens[k].folded != "times" && tokens[k].folded != "laps")) continue;
    const Token& c = tokens[k - 1];
    bool count = false;
    if (c.kind == TokenKind::number)
      count = std::isfinite(c.number) && c.number >= 2 && c.number == std::trunc(c.number) &&
              std::none_of(stated.begin(), stated.end(), [&](const StatedQuantity& q) {
                return q.at == k - 1 && !is_zero(q.dims);
              });
    else if (c.kind == TokenKind::word)
      count = in_table(counts, c.folded);
    if (!count) continue;
    if (tokens[k].folded == "times" && is_word(k + 1) && !in_table(whole, tokens[k + 1].folded))
      continue;
    return (c.kind == TokenKind::word ? c.folded : c.text) + " " + tokens[k].folded;
  }
  return std::nullopt;
}

// The pack's reader rules and its labels, read once per pack and index:
// reading the rules was a third of reading a question, cutting the labels'
// phrases into words half of it.
struct PackTables {
  std::shared_ptr<const ReaderTerms> terms;
  std::shared_ptr<const ReaderLabels> labels;
};

PackTables tables_of(const model::ModelPack& pack, const index::QuestionIndex& index) {
  index::ReaderTermsSlot& slot = index.reader_terms;
  {
    const std::lock_guard lock(slot.mutex);
    if (slot.terms && slot.labels && slot.pack == &pack) return {slot.terms, slot.labels};
  }
  auto terms = std::make_shared<const ReaderTerms>(read_reader_terms(pack.terms));
  auto labels = std::make_shared<const ReaderLabels>(sorted_labels(pack));
  const std::lock_guard lock(slot.mutex);
  slot.pack = &pack;
  slot.terms = terms;
  slot.labels = labels;
  return {terms, labels};
}

}  // namespace

FormulaReadings read_formulas(const model::ModelPack& pack, const index::QuestionIndex& index,
                              std::span<const Token> tokens,
                              const std::vector<index::RankedEntry>& ranked) {
  FormulaReadings result;
  std::vector<std::string>& notes = result.notes;
  const PackTables tables = tables_of(pack, index);
  const ReaderTerms& terms = *tables.terms;
  const std::vector<Label>& pack_labels = tables.labels->sorted;
  const WordList words = question_words(tokens);

  // "the total time of flight", "its total time in the air": "total" of a
  // time that already spans the whole flight adds no stage to it.
  const auto whole_flight = [&](const RulePhrase& phrase) {
    const WordList& pw = phrase.words;
    if (pw.size() != 2 || pw[0] != "total" || pw[1] != "time") return false;
    const auto next_are = [&](std::size_t at, std::initializer_list<std::string_view> next) {
      std::size_t k = at;
      for (std::string_view w : next)
        if (k >= words.size() || words[k++] != w) return false;
      return true;
    };
    bool any = false;
    for (std::size_t i = 0; i + 2 <= words.size(); ++i) {
      if (words[i] != "total" || words[i + 1] != "time") continue;
      if (!next_are(i + 2, {"of", "flight"}) && !next_are(i + 2, {"in", "the", "air"}) &&
          !next_are(i + 2, {"in", "air"}))
        return false;
      any = true;
    }
    return any;
  };
  std::vector<std::string> value_notes;
  std::vector<StatedQuantity> stated = stated_quantities(tokens, value_notes);
  // "reaches 27 m/s", "reaches a top speed of 27 m/s", "accelerates to 27
  // m/s", "is moving at 12 m/s after 4 s": the state the body comes to.
  // Only words that name the speed may stand between the verb and the value
  // ("reaches the bend at 20 m/s" names where it is, not what it reaches).
  const model::Dimension* speed_dims = kind_dimension(pack, "speed");
  for (StatedQuantity& q : stated) {
    q.reached = q.to || q.later || q.next_word == "after" || q.next_word == "later";
    constexpr std::array<std::string_view, 8> reaching = {
        "reach", "reaches", "reached", "reaching", "attain", "attains", "attained", "attaining"};
    constexpr std::array<std::string_view, 16> naming = {
        "a", "an", "its", "the", "her", "his", "their", "of", "speed", "velocity", "top",
        "maximum", "final", "take-off", "takeoff", "terminal"};
    for (std::size_t k = q.at; k > 0 && !q.reached;) {
      const Token& t = tokens[--k];
      if (t.kind != TokenKind::word) break;
      if (in_table(reaching, t.folded)) q.reached = true;
      else if (!in_table(naming, t.folded)) break;
    }
    // "ends at 8 m/s", "ends up at 20 m/s", "finishes at 5 m/s", "its final
    // speed is 20 m/s": the state the motion ends in, never its start.
    constexpr std::array<std::string_view, 8> ending = {
        "end", "ends", "ended", "ending", "finish", "finishes", "finished", "finishing"};
    const auto word_before = [&](std::size_t k, std::size_t back) {
      return k >= back ? word_at(tokens, k - back) : std::string_view();
    };
    if (!q.reached && word_before(q.at, 1) == "at" &&
        (in_table(ending, word_before(q.at, 2)) ||
         (word_before(q.at, 2) == "up" && in_table(ending, word_before(q.at, 3)))))
      q.reached = true;
    if (!q.reached && (word_before(q.at, 1) == "is" || word_before(q.at, 1) == "was" ||
                       word_before(q.at, 1) == "of")) {
      for (std::size_t k = q.at - 1; k > 0 && !q.reached;) {
        const Token& t = tokens[--k];
        if (t.kind != TokenKind::word || !in_table(naming, t.folded)) break;
        if (t.folded == "final") q.reached = true;
      }
    }
    // "if, after accelerating for 5 s, its speed is 20 m/s": the clause
    // before the value's own tells the state after the motion.
    if (!q.reached) {
      std::size_t k = q.at;
      while (k > 0 && tokens[k - 1].kind == TokenKind::word && q.at - k < 6) --k;
      if (k > 0 && tokens[k - 1].kind == TokenKind::mark && tokens[k - 1].text == ",") {
        std::size_t c = k - 1;
        while (c > 0 && !(tokens[c - 1].kind == TokenKind::mark && tokens[c - 1].text.size() == 1 &&
                          std::string_view(".?!;,").find(tokens[c - 1].text) != std::string_view::npos))
          --c;
        if (c < k - 1 && tokens[c].kind == TokenKind::word && tokens[c].folded == "after") q.reached = true;
      }
    }
    // "is travelling at 60 m/s 20 s later"
    for (std::size_t k = q.at + 1; k < tokens.size() && k <= q.at + 5 && !q.reached; ++k) {
      const Token& t = tokens[k];
      if (t.kind == TokenKind::mark && t.text != "/" && t.text != "^") break;
      if (t.kind == TokenKind::word && (t.folded == "and" || t.folded == "then")) break;
      if (t.kind == TokenKind::word && t.folded == "later") q.reached = true;
    }
    // ("is equal to 0.04 Wb" is no state reached: comes_to reads "to" itself.
    // "until it is 3 cm shorter" tells a change.)
    static constexpr std::array<std::string_view, 14> comparing = {
        "shorter", "longer", "more",   "less",   "higher", "lower",  "greater",
        "smaller", "larger", "bigger", "warmer", "hotter", "colder", "cooler"};
    q.come_to =
        ((q.reached && !q.to) || comes_to(tokens, q.at)) && !in_table(comparing, q.next_word);
    // "After 2 s, the change in its momentum is 10 kg m/s": a value named as
    // a change is one, whenever it is told.
    if (q.come_to && (word_before(q.at, 1) == "is" || word_before(q.at, 1) == "was" ||
                      word_before(q.at, 1) == "of")) {
      static constexpr std::array<std::string_view, 10> change_nouns = {
          "change", "rise", "increase", "decrease",   "drop",
          "fall",   "gain", "loss",     "difference", "impulse"};
      for (std::size_t k = 2; k <= 6 && !word_before(q.at, k).empty(); ++k)
        if (in_table(change_nouns, word_before(q.at, k)) &&
            (k == 2 || word_before(q.at, k - 1) == "in" || word_before(q.at, k - 1) == "of"))
          q.come_to = false;
    }
    // "an increase in speed of 10 m/s", "a change in volume of 5 L": the
    // amount of a change, as "increased by" is.
    {
      static constexpr std::array<std::string_view, 8> change_nouns = {
          "change", "increase", "decrease", "rise", "drop", "fall", "gain", "loss"};
      if (word_before(q.at, 1) == "of" && word_before(q.at, 3) == "in" &&
          in_table(change_nouns, word_before(q.at, 4)))
        q.changed_by = true;
    }
    // "speeds up by 10 m/s", "gains 10 m/s", "adding 10 m/s to its speed",
    // "its speed goes up 10 m/s": a speed is never told as a state that way,
    // so the value is how much the speed changed. ("Thrown straight up 20
    // m/s" tells the way it moves.)
    if (speed_dims != nullptr && q.dims == *speed_dims) {
      static constexpr std::array<std::string_view, 16> changing = {
          "by",     "gain", "gains", "gained", "gaining", "lose",  "loses",   "lost",
          "losing", "add",  "adds",  "added",  "adding",  "extra", "further", "additional"};
      static constexpr std::array<std::string_view, 13> speeding = {
          "speeds",  "speed", "sped", "speeding", "slows", "slow", "slowed",
          "slowing", "go",    "goes", "went",     "gone",  "going"};
      if (in_table(changing, word_before(q.at, 1)) ||
          ((word_before(q.at, 1) == "up" || word_before(q.at, 1) == "down") &&
           in_table(speeding, word_before(q.at, 2))))
        q.changed_by = true;
    }
  }
  // "The mass and speed of a trolley are 4 kg and 5 m/s respectively": the
  // listing reads the word that closes it.
  // ("1000 and 50 turns respectively": past the noun the values count.)
  const auto closes_listing = [&](std::size_t k) {
    while (k > 0 && tokens[k - 1].kind == TokenKind::mark && tokens[k - 1].text == ",") --k;
    if (k > 1 && tokens[k - 1].kind == TokenKind::word && !tokens[k - 1].folded.empty() &&
        tokens[k - 2].kind == TokenKind::number)
      --k;
    while (k > 0 && tokens[k - 1].kind == TokenKind::word && tokens[k - 1].folded.empty()) --k;
    return k > 0 && std::any_of(stated.begin(), stated.end(), [&](const StatedQuantity& q) {
             return q.at == k - 1 && q.listed;
           });
  };
  const auto listing_read = [&](const RulePhrase& phrase) {
    if (phrase.text != "respectively") return false;
    if (respective_bodies(pack, tokens, stated)) return true;
    for (std::size_t k = 0; k < tokens.size(); ++k)
      if (word_at(tokens, k) == "respectively" && !closes_listing(k)) return false;
    return true;
  };
  // "How many times larger than the object is the image?": the multiple is
  // the asked ratio itself, not a stated value scaled.
  const auto ratio_asked = [&](const RulePhrase& phrase) {
    const WordList& pw = phrase.words;
    if (pw.size() != 2 || pw[0] != index::normalize_word("times")) return false;
    static const std::string how = index::normalize_word("how"), many = index::normalize_word("many");
    bool any = false;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
      if (words[i] != pw[0] || words[i + 1] != pw[1]) continue;
      if (i < 2 || words[i - 2] != how || words[i - 1] != many) return false;
      any = true;
    }
    return any;
  };
  // "Show that the fundamental has a wavelength four times the pipe length,
  // and find ...": the relation to be shown is the law itself, not a stated
  // value scaled or changed. The words up to the clause's first mark are left
  // out when the wording rules are matched; a clause cut short only keeps a
  // wording in.
  const WordList outside_shown = [&] {
    std::vector<Token> kept;
    kept.reserve(tokens.size());
    for (std::size_t k = 0; k < tokens.size(); ++k) {
      const bool opens = k == 0 || (tokens[k - 1].kind == TokenKind::mark &&
                                    std::string_view(".?!;").find(tokens[k - 1].text) !=
                                        std::string_view::npos);
      if (opens && word_at(tokens, k) == "show" && word_at(tokens, k + 1) == "that") {
        while (k < tokens.size() && tokens[k].kind != TokenKind::mark) ++k;
        if (k < tokens.size()) kept.push_back(tokens[k]);
        continue;
      }
      kept.push_back(tokens[k]);
    }
    return question_words(kept);
  }();
  // "the total charge of 5e13 electrons": the sum over a counted number of
  // particles, which is what the count of charges gives.
  const auto particles_counted = [&](const RulePhrase& phrase) {
    if (phrase.text != "total charge") return false;
    bool any = false;
    for (std::size_t k = 0; k + 4 < tokens.size(); ++k) {
      if (word_at(tokens, k) != "total" || word_at(tokens, k + 1) != "charge") continue;
      const std::string_view particle = word_at(tokens, k + 4);
      if (word_at(tokens, k + 2) != "of" || tokens[k + 3].kind != TokenKind::number ||
          !(particle == "electrons" || particle == "protons"))
        return false;
      any = true;
    }
    return any;
  };
  // "her potential energy relative to the water surface", "relative to the
  // ground": a level to measure a height from, read as "with respect to" is.
  // A speed stated beside it may be a velocity in a moving frame ("5 m/s
  // relative to the water"), which stays unread.
  const auto level_reference = [&](const RulePhrase& phrase) {
    if (phrase.text != "relative to") return false;
    const model::Dimension* speed = kind_dimension(pack, "speed");
    if (speed == nullptr ||
        std::ranges::any_of(stated, [&](const StatedQuantity& q) { return q.dims == *speed; }))
      return false;
    static constexpr std::array<std::string_view, 6> levels = {"ground", "floor", "water",
                                                               "sea",    "pool",  "lake"};
    bool any = false;
    for (std::size_t k = 0; k + 2 < tokens.size(); ++k) {
      if (word_at(tokens, k) != "relative" || word_at(tokens, k + 1) != "to") continue;
      std::size_t j = k + 2;
      if (word_at(tokens, j) == "the") ++j;
      if (!in_table(levels, word_at(tokens, j))) return false;
      any = true;
    }
    return any;
  };
  for (const std::size_t r : terms.unsupported_index.candidates(words))
    if (const RulePhrase& phrase = terms.unsupported[r];
        phrase_matches(words, phrase) && phrase_matches(outside_shown, phrase) &&
        !listing_read(phrase) && !whole_flight(phrase) && !ratio_asked(phrase) &&
        !particles_counted(phrase) && !level_reference(phrase))
      notes.push_back("the wording '" + phrase.text + "' is not read by this reader");
  // "decelerates at 5 m/s^2", "a deceleration of 5 m/s^2": a wording that
  // slows a body, with the acceleration written straight after it, gives
  // that acceleration against the motion (-5 m/s^2). Formulas that relate
  // it to speeds read it so; every other reading keeps the wording's note.
  // "(east positive)", "taking up as positive": the question fixes which
  // way is positive, so a velocity written with the opposite direction
  // beside it ("moving west at 15 m/s") is negative. When every stated
  // speed has its direction so, the speeds' signs are read and the bodies
  // moving towards each other are no longer a situation the formulas
  // cannot read.
  bool directions_read = false;
  std::optional<int> positive_way;
  bool speed_against = false;
  if (const std::optional<PositiveDirection> positive = positive_direction(tokens)) {
    const model::Dimension* speed_dims = kind_dimension(pack, "speed");
    const model::Dimension* time_dims = kind_dimension(pack, "time");
    const model::Dimension* force_dims = kind_dimension(pack, "force");
    bool all_speeds = speed_dims != nullptr;
    bool any = false;
    bool unread_speed = false;
    // "falls at 3 m/s, with up taken as positive": a verb of falling or
    // rising says which way along the vertical.
    static constexpr std::array<std::string_view, 10> falling = {
        "fall", "falling", "fell", "sink", "sinking", "sank", "descend", "descending", "drop", "dropping"};
    static constexpr std::array<std::string_view, 7> rising = {"rise",  "rising", "climb", "climbing",
                                                               "ascend", "ascending", "risen"};
    const bool vertical = positive->direction / 2 == 2;
    // The way a word names, if any. The words naming which way is positive
    // ("moves west at 3 m/s (east positive)") name no way of the value
    // beside them.
    const auto way_of = [&](std::size_t k) -> std::optional<int> {
      if (std::ranges::find(positive->at, k) != positive->at.end()) return std::nullopt;
      const std::string w = index::normalize_word(tokens[k].folded);
      if (const std::optional<int> d = direction_of(w)) return d;
      if (vertical && in_table(falling, w)) return 5;
      if (vertical && in_table(rising, w)) return 4;
      return std::nullopt;
    };
    const auto ends_clause = [](const Token& t) {
      if (t.kind == TokenKind::word) return t.folded == "and";
      return t.kind != TokenKind::mark || t.text == "." || t.text == "?" || t.text == "!" ||
             t.text == ";" || t.text == ",";
    };
    for (StatedQuantity& q : stated) {
      std::optional<int> direction;
      bool mixed = false;
      const auto seen = [&](std::optional<int> d) {
        if (!d) return;
        if (direction && *direction != *d) mixed = true;
        direction = d;
      };
      // The two words before the value and the one after it and its unit:
      // the words that say most of what it is.
      for (std::size_t k = std::min(q.at, tokens.size()), taken = 0; k-- > 0 && taken < 2;) {
        if (ends_clause(tokens[k])) break;
        if (tokens[k].kind != TokenKind::word) continue;
        seen(way_of(k));
        ++taken;
      }
      for (std::size_t k = q.end; k < tokens.size(); ++k) {
        if (ends_clause(tokens[k])) break;
        if (tokens[k].kind != TokenKind::word) continue;
        seen(way_of(k));
        break;
      }
      // "a 5 N force acts west on", "a 5 N force acting towards the west":
      // a force's way is said after the force.
      if (!direction && force_dims != nullptr && q.dims == *force_dims) {
        static constexpr std::array<std::string_view, 6> verbs = {"acts",   "acting", "points",
                                                                  "pointing", "directed", "applied"};
        static constexpr std::array<std::string_view, 4> links = {"to", "toward", "towards", "the"};
        std::size_t k = q.end;
        if (word_at(tokens, k) == "force") ++k;
        if (in_table(verbs, word_at(tokens, k))) {
          ++k;
          while (in_table(links, word_at(tokens, k))) ++k;
          if (k < tokens.size() && tokens[k].kind == TokenKind::word) seen(way_of(k));
        }
      }
      const bool speed = speed_dims != nullptr && q.dims == *speed_dims;
      // "falls ... in 2 s": a time has no way.
      if (time_dims != nullptr && q.dims == *time_dims) continue;
      if (!direction || mixed || *direction / 2 != positive->direction / 2) {
        if (speed && q.number != 0.0) {
          all_speeds = false;
          // A speed written without its sign, whose way against the
          // positive one is not read, may be a negative velocity.
          if (q.number > 0.0) unread_speed = true;
        }
        continue;
      }
      any = true;
      q.way_read = true;
      if (*direction != positive->direction && q.number > 0.0) {
        q.directed = true;
        q.number = -q.number;
        q.text = "-" + q.text;
      }
    }
    directions_read = any && all_speeds;
    positive_way = positive->direction;
    // A value whose sign was not read, in a sentence that names another way
    // than the positive one ("a 5 N force acts west", "moving south ...
    // comes to rest over 36 m"): its sign under the convention is not known.
    const auto ends_sentence = [](const Token& t) {
      return t.kind == TokenKind::mark &&
             (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";");
    };
    for (StatedQuantity& q : stated) {
      if (q.directed) speed_against = true;
      if (q.way_read) continue;
      std::size_t from = std::min(q.at, tokens.size());
      while (from > 0 && !ends_sentence(tokens[from - 1])) --from;
      for (std::size_t k = from; k < tokens.size() && !ends_sentence(tokens[k]); ++k) {
        if (k >= q.at && k < q.end) continue;
        if (tokens[k].kind != TokenKind::word) continue;
        if (const std::optional<int> d = way_of(k); d && *d != positive->direction) q.way_unread = true;
      }
    }
    if (unread_speed) notes.emplace_back("the way a speed points against the positive direction named is not read");
  }
  std::vector<std::string> sign_read;
  const model::Dimension* acceleration_dims = kind_dimension(pack, "acceleration");
  for (const RulePhrase& phrase : terms.sign) {
    if (!phrase_matches_prefix(words, phrase)) continue;
    const WordList& pw = phrase.words;
    if (pw.empty() || acceleration_dims == nullptr) continue;
    std::vector<std::size_t> governed;
    bool all = true;
    for (std::size_t p = 0; p + pw.size() <= tokens.size(); ++p) {
      if (!sign_phrase_at(tokens, p, pw)) continue;
      const std::size_t q = after_sign_links(tokens, p + pw.size());
      std::optional<std::size_t> found;
      for (std::size_t r = 0; r < stated.size(); ++r)
        if (stated[r].at == q && stated[r].dims == *acceleration_dims && stated[r].number > 0.0)
          found = r;
      if (found)
        governed.push_back(*found);
      else
        all = false;
    }
    if (!all || governed.empty()) continue;
    for (std::size_t r : governed) {
      if (stated[r].negated) continue;
      stated[r].negated = true;
      stated[r].number = -stated[r].number;
      stated[r].text = "-" + stated[r].text;
    }
    sign_read.push_back("the wording '" + phrase.text + "' is not read by this reader");
  }
  // "decelerates from 20 m/s to rest in 4 s. What is its acceleration?": a
  // slowing wording signs no value when no acceleration is stated, and the
  // acceleration the formula gives carries its sign. Only a request that
  // names the slowing itself ("its deceleration", asked as a size) is then
  // left unread.
  const bool acceleration_stated =
      acceleration_dims != nullptr &&
      std::any_of(stated.begin(), stated.end(),
                  [&](const StatedQuantity& q) { return q.dims == *acceleration_dims; });
  // (A value written after it, "decelerates at 4 m/s", may be one whose
  // unit was mistyped: the wording still stops such a question.)
  const auto [request_start, request_end] = request_position(tokens);
  const auto signs_nothing = [&](const RulePhrase& phrase) {
    const WordList& pw = phrase.words;
    if (request_start >= request_end || pw.empty()) return false;
    for (std::size_t p = 0; p + pw.size() <= tokens.size(); ++p) {
      if (!sign_phrase_at(tokens, p, pw)) continue;
      // The deceleration asked is noted on its own (below).
      if (p >= request_start && p < request_end && !names_against_motion(tokens, p)) return false;
      const std::size_t q = after_sign_links(tokens, p + pw.size());
      if (q < tokens.size() && tokens[q].kind == TokenKind::number) return false;
    }
    return true;
  };
  for (const auto* list : {&terms.sign, &terms.refine})
    for (const RulePhrase& phrase : *list)
      if (phrase_matches_prefix(words, phrase) &&
          !(list == &terms.sign && !acceleration_stated && signs_nothing(phrase)))
        notes.push_back("the wording '" + phrase.text + "' is not read by this reader");
  if (asks_against_motion(tokens, request_start, request_end)) notes.emplace_back(DecelerationAsked);
  for (std::size_t k = request_start; k + 1 < request_end && k + 1 < tokens.size(); ++k)
    if (word_at(tokens, k) == "done" && word_at(tokens, k + 1) == "on") {
      notes.emplace_back(WorkDoneOnAsked);
      break;
    }
  // "brakes for 3 s at 4 m/s^2", "slows from 30 m/s at 2 m/s^2", "an
  // acceleration of 3 m/s^2 opposite to its motion": a body that slows, with
  // a stated acceleration the wording did not give its sign (the value is
  // not written straight after the slowing words). Read as written it would
  // speed the body up: the reading is doubted instead.
  static constexpr std::array<std::string_view, 21> slowing = {
      "brake", "brakes",   "braked",  "braking", "slow",    "slows",   "slowed",
      "slowing", "opposite", "opposes", "opposing", "retarding", "negative", "reduces", "reducing", "loses", "losing", "decrease", "decreases", "decreasing", "retards"};
  const bool slows = std::ranges::any_of(words, [](const std::string& w) { return in_table(slowing, w); });
  // The same about an axis: "a wheel at 12 rad/s slows down with an angular
  // acceleration of 1.5 rad/s^2" would spin it up, read as written.
  static constexpr std::array<std::string_view, 9> slowing_turn = {
      "falls", "falling", "drops", "dropping", "decelerates", "decelerating", "deceleration", "decelerate",
      "decelerated"};
  const bool slows_turning =
      slows || std::ranges::any_of(words, [](const std::string& w) { return in_table(slowing_turn, w); });
  if (const model::Dimension* angular = kind_dimension(pack, "angular_acceleration");
      angular != nullptr && slows_turning && sign_read.empty() &&
      std::any_of(stated.begin(), stated.end(), [&](const StatedQuantity& q) {
        return q.dims == *angular && !q.negated && q.number > 0.0;
      }))
    notes.emplace_back("the wording that slows the body is not read with its angular acceleration");
  if (acceleration_dims != nullptr) {
    const bool unsigned_acceleration =
        std::any_of(stated.begin(), stated.end(), [&](const StatedQuantity& q) {
          return q.dims == *acceleration_dims && !q.negated && q.number > 0.0;
        });
    // "the stopping distance of a cyclist braking from 8 m/s at 2 m/s^2",
    // "brakes from 20 m/s at 4 m/s^2 and comes to rest": a body that slows
    // until it stops has its one acceleration against its motion, whatever
    // the order of the words. The model's implied values say which wordings
    // end at rest (a final speed of 0); a second stage ("then", "speeds
    // up") or a start from rest leaves the sign unread.
    bool stops_at_rest = false;
    bool starts_at_rest = false;
    for (const std::size_t r : terms.implied_index.candidates(words)) {
      const ImpliedValue& v = terms.implied[r];
      if (v.kind != "speed" || v.value != 0.0 || !phrase_matches(words, v.phrase)) continue;
      if (v.role == "final") stops_at_rest = true;
      if (v.role == "initial") starts_at_rest = true;
    }
    static constexpr std::string_view two_stages[] = {"then",         "accelerates", "accelerate",
                                                      "accelerating", "speeds",      "afterwards"};
    const bool one_stage = std::none_of(words.begin(), words.end(), [](const std::string& w) {
      return std::find(std::begin(two_stages), std::end(two_stages), w) != std::end(two_stages);
    });
    std::vector<std::size_t> accelerations;
    for (std::size_t r = 0; r < stated.size(); ++r)
      if (stated[r].dims == *acceleration_dims) accelerations.push_back(r);
    const char* const slowing_note =
        "the wording that slows the body is not read with its acceleration";
    if (slows && unsigned_acceleration && stops_at_rest && !starts_at_rest && one_stage &&
        accelerations.size() == 1 && sign_read.empty()) {
      StatedQuantity& q = stated[accelerations.front()];
      q.negated = true;
      q.number = -q.number;
      q.text = "-" + q.text;
      notes.emplace_back(slowing_note);
      sign_read.emplace_back(slowing_note);
    } else if (slows && unsigned_acceleration) {
      notes.emplace_back(slowing_note);
    }
    // "moving north at 9 m/s accelerates at 1 m/s^2 southward", "rolls up a
    // ramp ... an acceleration of 2 m/s^2 down the ramp": two directions
    // named, no sign read from them, so the acceleration may oppose the
    // motion.
    std::optional<int> one_direction;
    bool two_directions = false;
    for (const std::string& w : words)
      if (const std::optional<int> d = direction_of(w)) {
        if (one_direction && *one_direction != *d) two_directions = true;
        one_direction = d;
      }
    if (two_directions && unsigned_acceleration && !directions_read)
      notes.emplace_back("the directions named are not read with the acceleration");
    const bool sign_worded = std::any_of(terms.sign.begin(), terms.sign.end(), [&](const RulePhrase& p) {
      return phrase_matches_prefix(words, p);
    });
    result.hints.slowing_unsigned =
        (slows || sign_worded) && std::any_of(stated.begin(), stated.end(), [&](const StatedQuantity& q) {
          return q.dims == *acceleration_dims && !q.negated && q.number > 0.0;
        });
  }
  notes.insert(notes.end(), value_notes.begin(), value_notes.end());
  // "A roller coaster moving at 20 m/s dropped 5 m in height", "the course
  // dropped 3 m": the word of a body let go, followed by a length, tells a
  // drop in height of a body already moving; it does not start from rest.
  const model::Dimension* length_kind = kind_dimension(pack, "length");
  const model::Dimension* speed_kind = kind_dimension(pack, "speed");
  const auto drop_of_moving_body = [&](const ImpliedValue& v) {
    if (v.kind != "speed" || v.value != 0.0 || v.phrase.words.size() != 1 || !v.phrase.parts.empty() ||
        length_kind == nullptr || speed_kind == nullptr)
      return false;
    constexpr std::array<std::string_view, 10> passive = {"is",   "was",  "are",   "were", "be",
                                                          "been", "being", "get", "gets", "got"};
    bool seen = false;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
      if (tokens[k].kind != TokenKind::word || tokens[k].folded != v.phrase.words[0]) continue;
      seen = true;
      // "A stone is dropped 20 m down a well" is let go.
      if (k > 0 && tokens[k - 1].kind == TokenKind::word && in_table(passive, tokens[k - 1].folded))
        return false;
      std::size_t n = k + 1;
      if (n < tokens.size() && tokens[n].kind == TokenKind::word && tokens[n].folded == "by") ++n;
      const bool length_after = std::any_of(stated.begin(), stated.end(), [&](const StatedQuantity& q) {
        return q.at == n && q.dims == *length_kind;
      });
      const bool moving_before = std::any_of(stated.begin(), stated.end(), [&](const StatedQuantity& q) {
        return q.at < k && q.dims == *speed_kind && q.number != 0.0;
      });
      if (!length_after || !moving_before) return false;
    }
    return seen;
  };
  for (const std::size_t r : terms.implied_index.candidates(words))
    if (phrase_matches(words, terms.implied[r].phrase) && !drop_of_moving_body(terms.implied[r]))
      result.hints.implied.push_back(terms.implied[r]);
  result.hints.positive_named = positive_way.has_value();
  for (const StatedQuantity& q : stated) {
    if (q.negated) result.hints.negated_at.push_back(q.at);
    if (q.reached) result.hints.reached_at.push_back(q.at);
  }
  // "Ten cars pass each minute", "12 buses leave per hour": a count of
  // events in each minute is a rate. Its minute is no time any stated amount
  // takes, and its count is no coefficient; the reader reads neither. (One
  // event "every second" names the time of that event, and "3 times each
  // second" is a frequency, read as such before.)
  if (std::optional<std::string> rate = count_per_time(tokens, stated))
    notes.push_back("the wording '" + *rate + "' is not read by this reader");
  // (unless the question asks for each one: "its speed each time")
  if (std::optional<std::string> repeated = repeated_process(tokens, stated);
      repeated && !phrase_matches(words, "each time") && !phrase_matches(words, "every time"))
    notes.push_back("the wording '" + *repeated + "' is not read by this reader");

  TagSet tags;
  for (const std::size_t r : terms.context_index.candidates(words))
    if (const ContextRule& rule = terms.context[r];
        phrase_matches(words, rule.phrase) &&
        std::ranges::none_of(rule.unless, [&](const RulePhrase& p) { return phrase_matches(words, p); }))
      tags.insert(rule.tag);
  // A rule's "no_<tag>" says the setting lacks what <tag> marks ("no iron
  // core" beside "iron core").
  for (auto it = tags.begin(); it != tags.end(); ++it)
    if (it->starts_with("no_")) tags.erase(it->substr(3));
  // "orbits 1000 km from the surface", "5 cm from its surface": a length
  // measured from a surface is a height above it, not a distance from the
  // centre ("the escape speed from its surface" states no such length).
  if (const model::Dimension* length = kind_dimension(pack, "length"))
    for (const StatedQuantity& q : stated) {
      if (q.dims != *length) continue;
      std::size_t k = q.at + 1;
      if (k < tokens.size() && tokens[k].kind == TokenKind::word && tokens[k].folded != "from") ++k;
      if (k >= tokens.size() || tokens[k].kind != TokenKind::word || tokens[k].folded != "from")
        continue;
      for (std::size_t j = k + 1; j < tokens.size() && j <= k + 3; ++j)
        if (tokens[j].kind == TokenKind::word && tokens[j].folded == "surface")
          tags.insert("above_surface");
    }
  // "a disc 80 cm across", "a pond 20 m wide", "diameter 20 cm", "a 30 cm
  // diameter wheel": a length stated as the width of a round body, not its
  // radius (the formulas that take a radius exclude "diameter").
  if (const model::Dimension* length = kind_dimension(pack, "length"))
    for (const StatedQuantity& q : stated) {
      if (q.dims != *length) continue;
      static constexpr std::array<std::string_view, 4> width_after = {"across", "wide", "diameter",
                                                                      "diametre"};
      const bool named_before = q.at >= 1 && tokens[q.at - 1].kind == TokenKind::word &&
                                (tokens[q.at - 1].folded == "diameter" ||
                                 tokens[q.at - 1].folded == "diametre");
      if (named_before || in_table(width_after, q.next_word)) tags.insert("diameter");
    }
  // "thrown at 30° down", "aimed downwards at 20°": an angle below the
  // horizontal, told by the words beside the angle (a number is no word, so
  // the rules' phrases cannot see this).
  if (const model::Dimension* angle = kind_dimension(pack, "angle"))
    for (const StatedQuantity& q : stated) {
      if (q.dims != *angle) continue;
      constexpr std::array<std::string_view, 4> downward = {"down", "downward", "downwards", "below"};
      const bool down_after = in_table(downward, q.next_word);
      const bool down_before = q.at >= 2 && tokens[q.at - 1].kind == TokenKind::word &&
                               tokens[q.at - 1].folded == "at" && tokens[q.at - 2].kind == TokenKind::word &&
                               in_table(downward, tokens[q.at - 2].folded);
      if (down_after || down_before) tags.insert("below_horizontal");
    }
  // "at 40° to the surface", "makes 30° with the plane of the coil": an angle
  // measured from a surface, where a ray's or a field's angle is taken from
  // the normal; "at 30° to the door's normal": one measured from a normal.
  // (A number is no word, so the rules' phrases cannot see this.)
  if (const model::Dimension* angle = kind_dimension(pack, "angle"))
    for (const StatedQuantity& q : stated) {
      if (q.dims != *angle) continue;
      const auto ends_clause = [&](std::size_t k) {
        return tokens[k].kind == TokenKind::number ||
               (tokens[k].kind == TokenKind::mark &&
                std::string_view(".,;:?!").find(tokens[k].text) != std::string_view::npos);
      };
      std::size_t k = q.at + 1;
      while (k < tokens.size() && k <= q.at + 3 && !ends_clause(k) &&
             !(tokens[k].kind == TokenKind::word &&
               (tokens[k].folded == "to" || tokens[k].folded == "from" || tokens[k].folded == "with" ||
                tokens[k].folded == "off")))
        ++k;
      if (k >= tokens.size() || k > q.at + 3 || tokens[k].kind != TokenKind::word) continue;
      for (std::size_t j = k + 1, seen = 0; j < tokens.size() && seen < 4 && !ends_clause(j); ++j) {
        if (tokens[j].kind != TokenKind::word) continue;
        ++seen;
        const std::string& w = tokens[j].folded;
        if (w == "perpendicular") break;
        // "at 30° to the door's normal": the complement of the angle to the
        // door (the model's "angle_from_normal").
        if (w == "normal") {
          tags.insert("angle_from_normal");
          break;
        }
        if (w == "surface" || w == "plane" || w == "face" || w == "boundary" || w == "interface") {
          tags.insert("angle_to_surface");
          break;
        }
      }
    }
  // "a field at 60° to a 0.1 m² coil", "a coil lies at 30° to the field": an
  // angle between a field and a coil or loop is one to its plane, where the
  // flux takes the angle to its normal ("at 30° to the normal of the coil").
  if (const model::Dimension* angle = kind_dimension(pack, "angle"))
    for (const StatedQuantity& q : stated) {
      if (q.dims != *angle) continue;
      constexpr std::array<std::string_view, 11> flat = {"coil",   "coils", "loop",  "loops",
                                                         "ring",   "frame", "square", "rectangle",
                                                         "plane",  "face",  "surface"};
      constexpr std::array<std::string_view, 4> normal = {"normal", "normals", "perpendicular",
                                                          "axis"};
      const auto ends_clause = [&](std::size_t k) {
        return tokens[k].kind == TokenKind::mark &&
               std::string_view(".,;:?!").find(tokens[k].text) != std::string_view::npos;
      };
      const auto word_is_in = [&](std::size_t k, const auto& table) {
        return tokens[k].kind == TokenKind::word && in_table(table, tokens[k].folded);
      };
      std::size_t k = q.at + 1;
      while (k < tokens.size() && k <= q.at + 3 && !ends_clause(k) &&
             !(tokens[k].kind == TokenKind::word &&
               (tokens[k].folded == "to" || tokens[k].folded == "with")))
        ++k;
      if (k >= tokens.size() || k > q.at + 3 || tokens[k].kind != TokenKind::word) {
        // "The angle between the field and the coil is 30°", "a field crosses
        // a loop at 30°": an angle told of a coil or loop where no normal (nor
        // axis) is named is not known to be the normal's. ("theta = 30°"
        // names the formula's own angle.)
        constexpr std::array<std::string_view, 6> loops = {"coil", "coils", "loop", "loops", "ring",
                                                           "frame"};
        const bool symbol_given = q.at > 0 && tokens[q.at - 1].kind == TokenKind::mark &&
                                  tokens[q.at - 1].text == "=";
        bool names_loop = false, names_normal = false;
        for (std::size_t j = 0; j < tokens.size(); ++j) {
          names_loop = names_loop || word_is_in(j, loops);
          names_normal = names_normal || word_is_in(j, normal);
        }
        if (!symbol_given && names_loop && !names_normal) tags.insert("angle_to_surface");
        continue;
      }
      // What the angle is taken to: the first coil, normal or field named after it.
      bool to_flat = false, to_field = false;
      for (std::size_t j = k + 1; j < tokens.size() && j <= k + 8 && !ends_clause(j); ++j) {
        if (word_is_in(j, normal)) break;
        if (word_is_in(j, flat)) {
          to_flat = true;
          break;
        }
        if (tokens[j].kind == TokenKind::word && tokens[j].folded == "field") {
          to_field = true;
          break;
        }
      }
      // "A 0.1 m² coil lies at 30° to a 0.5 T field", "its plane makes 30° with
      // the field", "it is turned so that it makes 30° with the field": an angle
      // to the field is the normal's only where the clause says so ("the normal
      // to the coil makes 30° with the field"); whatever else makes it (the
      // coil, its plane, its face) is not the normal.
      bool normal_before = false;
      if (to_field)
        for (std::size_t back = 1; back <= q.at && !ends_clause(q.at - back); ++back)
          normal_before = normal_before || word_is_in(q.at - back, normal);
      if (to_flat || (to_field && !normal_before)) tags.insert("angle_to_surface");
    }
  // "reaches 15 m/s in 10 s": a speed reached is a speed gained, so the
  // body was not moving at it all along. ("reaches the station" states no
  // speed; a number is no word, so the rules' phrases cannot see this.)
  if (const model::Dimension* speed = kind_dimension(pack, "speed"))
    for (const StatedQuantity& q : stated) {
      if (q.dims != *speed || q.at == 0 || tokens[q.at - 1].kind != TokenKind::word) continue;
      constexpr std::array<std::string_view, 8> reaching = {
          "reach", "reaches", "reached", "reaching", "attain", "attains", "attained", "attaining"};
      if (in_table(reaching, tokens[q.at - 1].folded)) tags.insert("accelerated");
    }
  // "A 500 kg satellite", "the satellite's mass is 900 kg", "a mass of 1e20 kg
  // and orbits": the mass of a body that orbits, escapes or stands in a field
  // is that body's own, never the central mass whose gravity holds it (the
  // model's "orbiter_mass" situation; a number is no word, so the rules'
  // phrases cannot see this).
  if (const model::Dimension* mass = kind_dimension(pack, "mass"))
    for (const StatedQuantity& q : stated) {
      if (q.dims != *mass) continue;
      constexpr std::array<std::string_view, 27> held = {
          "satellite", "satellites", "rocket", "astronaut", "cosmonaut", "spacecraft",
          "spaceship", "space", "probe", "shuttle", "capsule", "lander",
          "rover", "comet", "meteor", "meteoroid", "meteorite", "test", "person",
          "man", "woman", "boy", "girl", "climber", "pilot", "moon", "moons"};
      constexpr std::array<std::string_view, 6> orbiting = {"orbits", "orbiting", "circles",
                                                            "circling", "revolves", "revolving"};
      bool own = in_table(held, q.next_word) || in_table(orbiting, q.next_word);
      // "the satellite's mass": the name keeps the body, its "'s" folded to "s".
      for (const std::string& w : q.named_before) {
        const std::string_view name(w);
        if (in_table(held, name) || (name.ends_with('s') && in_table(held, name.substr(0, name.size() - 1))))
          own = true;
      }
      if (q.next_word == "and")
        for (std::size_t k = q.at + 1; k < tokens.size() && k <= q.at + 4; ++k)
          if (tokens[k].kind == TokenKind::word && tokens[k].folded == "and") {
            own = own || (k + 1 < tokens.size() && in_table(orbiting, tokens[k + 1].folded));
            break;
          }
      if (own) tags.insert("orbiter_mass");
    }
  // "A speedboat travelling at 15 m/s", "a lorry that is going at 20 m/s": the
  // speed of a vessel, a vehicle, a person or an animal, never that of the
  // waves it crosses or sends out (the model's "moving_body" situation).
  if (const model::Dimension* speed = kind_dimension(pack, "speed"))
    for (const StatedQuantity& q : stated) {
      const auto word_at = [&](std::size_t k) { return reader::word_at(tokens, k); };
      constexpr std::array<std::string_view, 16> moving = {
          "moving", "moves", "travelling", "traveling", "travels", "going", "goes", "heading",
          "heads", "driving", "drives", "approaching", "approaches", "speeding", "cruising", "cruises"};
      if (q.dims != *speed || q.at < 3 || word_at(q.at - 1) != "at" ||
          !in_table(moving, word_at(q.at - 2)))
        continue;
      std::size_t k = q.at - 3;
      constexpr std::array<std::string_view, 5> linking = {"is", "was", "that", "which", "now"};
      while (k > 0 && (tokens[k].text == "," || in_table(linking, word_at(k)))) --k;
      constexpr std::array<std::string_view, 58> movers = {
          "boat", "boats", "ship", "speedboat", "motorboat", "yacht", "canoe", "kayak", "ferry",
          "dinghy", "raft", "submarine", "car", "cars", "train", "tram", "bus", "coach", "truck",
          "lorry", "van", "taxi", "ambulance", "motorbike", "motorcycle", "scooter", "bike",
          "bicycle", "cyclist", "plane", "aeroplane", "airplane", "aircraft", "jet", "helicopter",
          "rocket", "swimmer", "runner", "skier", "skater", "surfer", "fish", "dolphin", "whale",
          "duck", "bird", "bat", "horse", "dog", "observer", "listener", "source", "driver",
          "person", "man", "woman", "boy", "girl"};
      if (in_table(movers, word_at(k))) tags.insert("moving_body");
    }
  // "A ball is dropped from the window of a train moving at 30 m/s", "a bag
  // falls off a truck at 15 m/s": the vehicle's speed is the speed the body
  // starts with, across the fall, never the speed it lands at (the model's
  // "released_from_vehicle" situation).
  if (const model::Dimension* speed = kind_dimension(pack, "speed")) {
    const auto ends_sentence = [&](std::size_t k) {
      return tokens[k].kind == TokenKind::mark && std::string_view(".;?!").find(tokens[k].text) != std::string_view::npos;
    };
    constexpr std::array<std::string_view, 31> vehicles = {
        "boat", "ship", "speedboat", "yacht", "ferry", "car", "train", "tram", "bus", "coach", "truck",
        "lorry", "van", "taxi", "cart", "trolley", "wagon", "motorbike", "motorcycle", "bike", "bicycle",
        "plane", "aeroplane", "airplane", "aircraft", "jet", "helicopter", "balloon", "lift", "elevator",
        "hoist"};
    constexpr std::array<std::string_view, 16> let_go = {
        "dropped", "drops", "drop", "falls", "fall", "fell", "falling", "released", "releases",
        "slips", "slipped", "tumbles", "tumbled", "rolls", "rolled", "thrown"};
    constexpr std::array<std::string_view, 3> away_from = {"from", "off", "out"};
    // A vehicle a speed is told of within its clause ("a train moving at 30 m/s").
    const auto vehicle_moves = [&](std::size_t at) {
      return std::any_of(stated.begin(), stated.end(), [&](const StatedQuantity& q) {
        if (q.dims != *speed || q.at <= at || q.at > at + 6) return false;
        for (std::size_t k = at + 1; k < q.at; ++k)
          if (ends_sentence(k)) return false;
        return true;
      });
    };
    bool moves = false;
    for (std::size_t k = 0; k < tokens.size() && !moves; ++k)
      moves = in_table(vehicles, word_at(tokens, k)) && vehicle_moves(k);
    for (std::size_t k = 0; moves && k < tokens.size(); ++k) {
      if (!in_table(let_go, word_at(tokens, k))) continue;
      std::size_t j = k + 1;
      while (j < tokens.size() && j <= k + 4 && !in_table(away_from, word_at(tokens, j)) && !ends_sentence(j)) ++j;
      if (j >= tokens.size() || !in_table(away_from, word_at(tokens, j))) continue;
      for (std::size_t v = j + 1; v < tokens.size() && v <= j + 5 && !ends_sentence(v); ++v)
        if (in_table(vehicles, word_at(tokens, v))) {
          tags.insert("released_from_vehicle");
          break;
        }
    }
  }
  // "+3 uC and -5 uC attract each other": charges written with their signs
  // tell the attraction themselves; only sizes leave the model's "unlike_pair"
  // situation, whose signs the values lack. A signed charge alone does not:
  // "they attract; the first is +2 uC. What is the second?" asks for a charge
  // whose sign only the attraction tells.
  if (const model::Dimension* charge = kind_dimension(pack, "charge")) {
    const auto is_charge = [&](const StatedQuantity& q) { return q.dims == *charge; };
    const bool one_signed = std::ranges::any_of(stated, [&](const StatedQuantity& q) {
      return is_charge(q) && (q.number < 0.0 || q.text.starts_with('+') || q.text.starts_with('-'));
    });
    if (one_signed && std::ranges::count_if(stated, is_charge) >= 2) tags.erase("unlike_pair");
  }
  // "rides 2 km up a hill", "runs 40 m down the track", "drives 800 m uphill",
  // "a hill 2 km long", "a 10 m long staircase": a length travelled along a
  // road, a track, a hill or stairs is no height (the model's "along_path"
  // situation). A length a body drops,
  // falls or rises names the height ("drops 40 m along the track"); so does a
  // climb or a hike up a hill ("hikes 450 m up a hill": the height gained), but
  // not one along a road or a path.
  if (const model::Dimension* length = kind_dimension(pack, "length"))
    for (const StatedQuantity& q : stated) {
      if (q.dims != *length) continue;
      constexpr std::array<std::string_view, 16> routes = {
          "path", "paths", "road", "roads", "track", "tracks", "trail", "street",
          "lane", "driveway", "footpath", "pathway", "route", "rails", "railway", "runway"};
      constexpr std::array<std::string_view, 6> hills = {"hill", "hills", "hillside",
                                                         "mountain", "mountainside", "dune"};
      constexpr std::array<std::string_view, 18> vertical = {
          "drop",  "drops",  "dropped", "dropping", "fall",    "falls",
          "fell",  "falling", "rise",   "rises",    "rose",    "rising",
          "descend", "descends", "descended", "ascend", "ascends", "ascended"};
      constexpr std::array<std::string_view, 8> climbs = {"climb", "climbs", "climbed", "climbing",
                                                          "hike",  "hikes",  "hiked",   "hiking"};
      const auto word_at = [&](std::size_t k) { return reader::word_at(tokens, k); };
      // The verb of the length: among the three words before it.
      bool vertical_verb = false, climb_verb = false;
      for (std::size_t back = 1; back <= 3 && back <= q.at; ++back) {
        const std::string_view w = word_at(q.at - back);
        if (in_table(vertical, w)) vertical_verb = true;
        if (in_table(climbs, w)) climb_verb = true;
      }
      // "a 10 m long staircase", "a 6 m long ladder", "a 4 m long slide":
      // a length along a sloping way up or down, whose rise is not said,
      // whatever the body does on it ("climbs a 6 m long ladder", "climbs
      // 10 m up a ladder").
      constexpr std::array<std::string_view, 14> slopes = {
          "stairs", "staircase", "staircases", "stairway", "steps", "ladder", "ladders",
          "slide", "slides", "chute", "chutes", "escalator", "ramp", "ramps"};
      if (q.next_word == "long" || q.next_word == "up" || q.next_word == "down" ||
          q.next_word == "along") {
        std::size_t k = q.at + 1;
        while (k < tokens.size() && k <= q.at + 3 && word_at(k) != q.next_word) ++k;
        // "long staircase"; "up a ladder", "down the long slide"
        bool on_slope = q.next_word == "long" && in_table(slopes, word_at(k + 1));
        for (std::size_t j = k + 1; q.next_word != "long" && j < tokens.size() && j <= k + 3; ++j)
          on_slope = on_slope || in_table(slopes, word_at(j));
        if (on_slope) {
          tags.insert("along_path");
          continue;
        }
      }
      bool along = false;
      if (q.next_word == "up" || q.next_word == "down" || q.next_word == "along") {
        std::size_t k = q.at + 1;
        while (k < tokens.size() && k <= q.at + 3 && word_at(k) != q.next_word) ++k;
        for (std::size_t j = k + 1, seen = 0; j < tokens.size() && seen < 4; ++j) {
          const std::string_view w = word_at(j);
          if (w.empty()) break;
          ++seen;
          if (in_table(routes, w) || (!climb_verb && in_table(hills, w))) along = !vertical_verb;
        }
      } else if (q.next_word == "uphill" || q.next_word == "downhill") {
        along = !vertical_verb && !climb_verb;
      } else if (q.next_word == "long") {
        // "up a hill 2 km long", "a 2 km long road": a length, whatever the verb
        const std::string_view before = word_at(q.at - (q.at > 0 ? 1 : 0));
        std::size_t k = q.at + 1;
        while (k < tokens.size() && k <= q.at + 3 && word_at(k) != "long") ++k;
        const std::string_view after = word_at(k + 1);
        along = in_table(routes, before) || in_table(hills, before) || in_table(routes, after) ||
                in_table(hills, after) || in_table(slopes, before) || in_table(slopes, after);
      }
      if (along) tags.insert("along_path");
    }
  // "a solid disc 80 cm across": a length across a body is its diameter,
  // twice its radius (the model's "diameter" situation).
  if (const model::Dimension* length = kind_dimension(pack, "length"))
    for (const StatedQuantity& q : stated)
      if (q.dims == *length && q.next_word == "across") tags.insert("diameter");
  // "a 4 cm object gives a 12 cm image": a length written before the body it
  // sizes is its height, no distance (the model's "size_named" situation).
  if (const model::Dimension* length = kind_dimension(pack, "length"))
    for (const StatedQuantity& q : stated)
      if (q.dims == *length && (q.next_word == "object" || q.next_word == "image"))
        tags.insert("size_named");
  // "A 2 kg toy car rolls at 3 m/s": a vehicle rolls on wheels whose turning
  // a school question leaves out, so its kinetic energy is that of its
  // motion. A rolling ball, cylinder or wheel keeps its share of rotation.
  if (tags.contains("rotational")) {
    constexpr std::array<std::string_view, 14> vehicles = {
        "car", "cars", "trolley", "trolleys", "cart", "carts", "truck",
        "lorry", "wagon", "van", "bus", "train", "skateboard", "pram"};
    constexpr std::array<std::string_view, 16> round = {
        "ball", "balls", "sphere", "cylinder", "disc", "disk", "hoop", "ring",
        "wheel", "wheels", "tyre", "tire", "marble", "can", "coin", "pipe"};
    const auto has = [&](const auto& table) {
      return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return in_table(table, w); });
    };
    if (has(vehicles) && !has(round) && !tags.contains("rolling_contact")) tags.erase("rotational");
  }
  // "slides down a 35° slide", "a 10° hill": an angle written before the
  // thing it tilts is a slope (the model's "inclined" situation).
  for (const StatedQuantity& q : stated) {
    constexpr std::array<std::string_view, 6> tilted = {"slide", "hill", "roof", "driveway", "road", "street"};
    const bool degrees = q.unit == "deg" || q.unit == "\xC2\xB0" || q.unit == "degree" || q.unit == "degrees";
    if (degrees && in_table(tilted, q.next_word)) tags.insert("inclined");
  }
  if (directions_read) tags.erase("opposing");
  // A net force named holds the weight and any resistance already: F = m a
  // reads it whatever else acts on the body.
  // Not where a force is stated without being named so ("pulls it up with
  // a 6000 N force ... the acceleration the net force gives"): that force is
  // a pull beside the weight.
  const bool only_net_forces = [&] {
    const model::Dimension* force = kind_dimension(pack, "force");
    if (force == nullptr) return false;
    static const std::array<std::string, 3> net = {index::normalize_word("net"),
                                                   index::normalize_word("resultant"),
                                                   index::normalize_word("unbalanced")};
    return std::ranges::all_of(stated, [&](const StatedQuantity& q) {
      return q.dims != *force || std::ranges::any_of(q.words, [&](const WeightedWord& w) {
               return w.weight >= 0.8f && std::ranges::find(net, w.word) != net.end();
             });
    });
  }();
  if (tags.contains("net_force") && only_net_forces) {
    tags.erase("weight_acts");
    tags.erase("resistance_acts");
  }
  // With one moving body stated ("hits a ball at rest head-on"), "head-on"
  // names the line of the collision: no speed can point the other way.
  if (const model::Dimension* speed_dims = kind_dimension(pack, "speed")) {
    const auto speeds = std::count_if(stated.begin(), stated.end(), [&](const StatedQuantity& q) {
      return q.dims == *speed_dims && q.number != 0.0;
    });
    const bool only_head_on = !phrase_matches(words, "towards each other") &&
                              !phrase_matches(words, "toward each other") &&
                              !phrase_matches(words, "opposite direction") &&
                              !phrase_matches(words, "opposite directions") &&
                              !phrase_matches(words, "approach each other");
    if (speeds <= 1 && only_head_on) tags.erase("opposing");
  }

  for (const auto& [kind, tag] : terms.kind_tags) {
    const model::Dimension* d = kind_dimension(pack, kind);
    if (d == nullptr || is_zero(*d)) continue;
    for (const StatedQuantity& q : stated) {
      if (q.dims != *d) continue;
      // Air at 20 degC is the air the default speed of sound is taken in.
      if (tag == "temperature_stated") {
        const auto unit = model::parse_unit(q.unit);
        if (unit && std::fabs(q.number * unit->factor + unit->offset - 293.15) < 0.5) continue;
      }
      tags.insert(tag);
      break;
    }
  }
  // "A car's suspension bounces at 1.2 Hz", "a jumper bounces on a cord of
  // 350 N/m": with a frequency or a spring's stiffness stated and no speed
  // or momentum, the body bounces again and again, an oscillation; no speed
  // before and after a rebound is told.
  if (tags.contains("rebound")) {
    const auto stated_kind = [&](std::string_view kind) {
      const model::Dimension* d = kind_dimension(pack, kind);
      return d != nullptr && std::any_of(stated.begin(), stated.end(),
                                         [&](const StatedQuantity& q) { return q.dims == *d; });
    };
    if ((stated_kind("frequency") || stated_kind("spring_constant")) && !stated_kind("speed") &&
        !stated_kind("momentum"))
      tags.erase("rebound");
  }
  // "A waiter carries a 2 kg tray 8 m to a table": a body carried, with no
  // word that it goes up (the model's tags "ascent" and "vertical_named"),
  // moves along the level; the distance is no height.
  if (tags.contains("carried") && !tags.contains("ascent") && !tags.contains("vertical_named"))
    tags.insert("horizontal_motion");
  // "a 50 N force acts 0.3 m from the pivot": where every length stated is a
  // distance from the pivot, no length of the body (a rod pivoted at its
  // centre) is left to be read as one.
  if (tags.contains("pivot")) {
    const model::Dimension* length = kind_dimension(pack, "length");
    bool all_from_pivot = length != nullptr;
    bool any = false;
    for (const StatedQuantity& q : stated) {
      if (length == nullptr || q.dims != *length) continue;
      any = true;
      std::size_t k = q.at + 1;
      // the unit's own tokens are no words of the sentence
      while (k < tokens.size() && k <= q.at + 4 && tokens[k].kind == TokenKind::word &&
             tokens[k].folded.empty())
        ++k;
      const auto word_at_k = [&](std::size_t j) { return reader::word_at(tokens, j); };
      if (word_at_k(k) != "from") {
        all_from_pivot = false;
        continue;
      }
      std::size_t n = k + 1;
      if (word_at_k(n) == "the" || word_at_k(n) == "its" || word_at_k(n) == "a") ++n;
      const std::string_view place = word_at_k(n);
      if (place != "pivot" && place != "hinge" && place != "hinges" && place != "fulcrum")
        all_from_pivot = false;
    }
    if (any && all_from_pivot) tags.erase("pivot");
  }
  for (const std::string& tag : terms.role_default_tags)
    if (tags.contains(tag))
      notes.emplace_back("the wording sets which state a stated quantity belongs to");

  // The asked words, and "how" first when the request opens with it, for
  // labels such as "how far".
  WordList asked;
  const auto [start, end] = request_position(tokens);
  const bool has_request = start < tokens.size() && tokens[start].kind == TokenKind::word &&
                           in_table(RequestWords, tokens[start].folded);
  if (start < tokens.size() && tokens[start].folded == "how") asked.emplace_back("how");
  // "A ball is thrown up off a 20 m cliff. How long until it reaches the
  // sea?": a body thrown up falls from rest only from the top of its rise,
  // so a free fall from where it was thrown is read only for the rise to
  // that top (run backwards), which the question then names.
  if (tags.contains("thrown_up") && tags.contains("falling")) {
    constexpr std::array<std::string_view, 7> top = {"highest", "top", "peak", "apex",
                                                     "maximum", "max", "stops"};
    if (std::none_of(words.begin(), words.end(), [&](const std::string& w) { return in_table(top, w); }))
      tags.erase("falling");
  }
  // "A dart is thrown horizontally at 12 m/s and is in the air for 0.4 s. How
  // far does it travel horizontally?": launched level, a body keeps its
  // sideways speed while it falls, so the distance asked sideways over a
  // stated time is at that constant speed; its fall is no part of it. Read
  // so only for a launch told horizontal before the request, with no angle
  // stated.
  if (has_request && tags.contains("horizontal_launch") && !tags.contains("accelerated")) {
    const auto stated_kind = [&](std::string_view kind) {
      const model::Dimension* d = kind_dimension(pack, kind);
      return d != nullptr && std::any_of(stated.begin(), stated.end(),
                                         [&](const StatedQuantity& q) { return q.dims == *d; });
    };
    // A distance asked of a level launch ("How far from the base of the
    // cliff does it land?") is the sideways one unless the request names the
    // fall.
    if (word_between(tokens, start, end, {"far", "distance"}) &&
        !word_between(tokens, start, end, {"fall", "falls", "fallen", "fell", "drop", "drops", "dropped",
                              "down", "vertically", "vertical", "high", "height", "deep"})) {
      tags.erase("falling");
      tags.erase("dropped");
      // Read at the launch speed only when the request says sideways: "How
      // far does it travel?" may mean its path through the air.
      if (word_between(tokens, 0, start, {"horizontally"}) && stated_kind("time") && stated_kind("speed") &&
          !stated_kind("angle") &&
          word_between(tokens, start, end, {"horizontally", "horizontal", "from", "land", "lands", "landing"}))
        tags.erase("horizontal_launch");
    }
  }
  // "how far do I travel before I even touch the brake?", "the distance
  // covered before braking": the motion asked ends where the braking
  // begins, so it is at the steady speed (the thinking distance). Only with
  // no acceleration stated.
  if (has_request && tags.contains("accelerated")) {
    bool before_brake = false;
    for (std::size_t i = start; i < end && i < tokens.size(); ++i) {
      if (tokens[i].kind != TokenKind::word || tokens[i].folded != "before") continue;
      for (std::size_t k = i + 1; k < end && k < i + 6; ++k)
        if (tokens[k].kind == TokenKind::word && tokens[k].folded.starts_with("brak"))
          before_brake = true;
    }
    const model::Dimension* a = kind_dimension(pack, "acceleration");
    const bool acceleration_stated = a != nullptr && std::any_of(stated.begin(), stated.end(),
                                                                 [&](const StatedQuantity& q) { return q.dims == *a; });
    const bool starts_moving = std::any_of(words.begin(), words.end(), [](const std::string& w) {
      return w == "rest" || w == "standstill" || w.starts_with("accelerat") || w.starts_with("decelerat") ||
             w == "stops" || w == "stopped" || w == "stopping" || w == "ends" || w == "end";
    });
    // The time is the driver's reaction: "reaction time", "thinking time".
    const bool reaction = std::any_of(words.begin(), words.end(), [](const std::string& w) {
      return w == "reaction" || w == "react" || w == "reacts" || w == "thinking";
    });
    if (before_brake && reaction && !acceleration_stated && !starts_moving) tags.erase("accelerated");
  }
  // A possessive names whose quantity it is, not which quantity: "the
  // Earth's orbital speed" asks for an orbital speed.
  // (A possessive can also be part of a name: "Young's modulus".)
  WordSet possessives;
  for (const Token& t : tokens)
    if (t.kind == TokenKind::word && (t.folded.ends_with("'s") || t.folded.ends_with("s'")))
      possessives.insert(index::normalize_word(without_apostrophes(t.folded)));
  WordList asked_head = asked_phrase(tokens);
  // "L = 50 mH carries I = 3 A. Energy stored in the inductor?": without a
  // request word the asked quantity is the last sentence, not the first.
  // (asked_phrase reads it so.)
  if (!has_request) {
    const std::size_t last = last_sentence_start(tokens);
    // "Where is the image formed?" asks for the image's position: the
    // subject of a "where" question with "position" after it, when that
    // names a quantity ("image position"); otherwise nothing is named.
    if (last < tokens.size() && tokens[last].kind == TokenKind::word &&
        tokens[last].folded == "where") {
      std::size_t k = last + 1;
      while (k < tokens.size() && tokens[k].kind == TokenKind::word &&
             in_table(WhereVerbs, tokens[k].folded))
        ++k;
      const WordList subject = quantity_phrase_words(tokens, k, tokens.size()).head;
      asked_head.clear();
      for (std::size_t n = subject.size(); n > 0 && asked_head.empty(); --n) {
        WordList candidate(subject.begin(), subject.begin() + static_cast<std::ptrdiff_t>(n));
        candidate.emplace_back("position");
        const auto label = find_asked_label(pack_labels, candidate);
        if (label && label->words.size() > 1 && label->words.back() == "position")
          asked_head = std::move(candidate);
      }
    }
  }
  // "frictionless ramp at 20 deg, accel of a cart sliding down it?": typed as
  // into a search box, without a request word, the setting first and the
  // asked quantity after the last comma. Only where the words before name no
  // quantity and the last part holds no value.
  if (!has_request && !tokens.empty() && tokens.back().kind == TokenKind::mark &&
      tokens.back().text == "?" && !find_asked_label(pack_labels, asked_head)) {
    const std::size_t last = last_sentence_start(tokens);
    std::optional<std::size_t> comma;
    for (std::size_t i = last; i + 1 < tokens.size(); ++i)
      if (tokens[i].kind == TokenKind::mark && tokens[i].text == ",") comma = i;
    const bool value_after =
        comma && std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(*comma), tokens.end(),
                             [](const Token& t) { return t.kind == TokenKind::number; });
    if (comma && !value_after && *comma + 1 < tokens.size() && tokens[*comma + 1].kind == TokenKind::word) {
      const WordList head = quantity_phrase_words(tokens, *comma + 1, tokens.size()).head;
      if (find_asked_label(pack_labels, head)) asked_head = head;
    }
  }
  // "The heat released when 250 g of steam condenses is required. Take the
  // latent heat as 2.26 MJ/kg.": without a request word, a sentence that
  // says its quantity is wanted ("is required", "is to be found") asks for
  // it, wherever it stands; the other sentences give the data.
  if (!has_request) {
    constexpr std::array<std::string_view, 4> wanted = {"required", "needed", "sought", "wanted"};
    constexpr std::array<std::string_view, 5> to_find = {"found", "calculated", "determined",
                                                         "computed", "estimated"};
    std::optional<std::pair<std::size_t, std::size_t>> found;  // the sentence's tokens
    bool several = false;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const bool last = i + 1 == tokens.size() && !(tokens[i].kind == TokenKind::mark &&
                                                    (tokens[i].text == "." || tokens[i].text == "?" ||
                                                     tokens[i].text == "!" || tokens[i].text == ";"));
      const bool ends = (tokens[i].kind == TokenKind::mark && tokens[i].text.size() == 1 &&
                         std::string_view(".?!;").find(tokens[i].text) != std::string_view::npos) ||
                        last;
      if (!ends) continue;
      const std::size_t stop = last ? i + 1 : i;
      const auto word_at = [&](std::size_t k, std::string_view w) {
        return k < tokens.size() && tokens[k].kind == TokenKind::word && tokens[k].folded == w;
      };
      const auto is_or_are = [&](std::size_t k) { return word_at(k, "is") || word_at(k, "are"); };
      bool says_wanted = false;
      if (stop >= begin + 4 && tokens[stop - 1].kind == TokenKind::word) {
        if (in_table(wanted, tokens[stop - 1].folded) && is_or_are(stop - 2)) says_wanted = true;
        if (stop >= begin + 6 && in_table(to_find, tokens[stop - 1].folded) && word_at(stop - 2, "be") &&
            word_at(stop - 3, "to") && is_or_are(stop - 4))
          says_wanted = true;
      }
      if (says_wanted && word_at(begin, "the")) {
        if (found) several = true;
        found = std::pair{begin, stop};
      }
      begin = i + 1;
    }
    if (found && !several) asked_head = quantity_phrase_words(tokens, found->first, found->second).head;
  }
  // "The optician needs the power of a lens whose focal length is 40 cm.
  // Work it out.": the asked "it" is what a sentence before the request says
  // someone needs or wants; only one such quantity may be named.
  if (has_request && asked_head.size() == 1 && (asked_head[0] == "it" || asked_head[0] == "this")) {
    constexpr std::array<std::string_view, 6> wants = {"needs", "need", "wants",
                                                       "want",  "requires", "require"};
    std::optional<std::size_t> named;
    bool several = false;
    for (std::size_t i = 0; i + 2 < start && i + 2 < tokens.size(); ++i) {
      if (tokens[i].kind != TokenKind::word || !in_table(wants, tokens[i].folded) ||
          tokens[i + 1].kind != TokenKind::word || tokens[i + 1].folded != "the")
        continue;
      if (named) several = true;
      named = i + 1;
    }
    if (named && !several) {
      std::size_t stop = *named;
      while (stop < start && !(tokens[stop].kind == TokenKind::mark &&
                               std::string_view(".?!;").find(tokens[stop].text) !=
                                   std::string_view::npos))
        ++stop;
      // "the current ... and the power it uses": two quantities, "it" is
      // neither.
      bool second = false;
      for (std::size_t k = *named; k + 1 < stop; ++k)
        if (tokens[k].kind == TokenKind::word && tokens[k].folded == "and" &&
            tokens[k + 1].kind == TokenKind::word &&
            (tokens[k + 1].folded == "the" || tokens[k + 1].folded == "its"))
          second = true;
      const WordList head = quantity_phrase_words(tokens, *named, stop).head;
      if (!head.empty() && !second) asked_head = head;
    }
  }
  // "The resonant frequency of ... is required. Determine it.", "The
  // potential difference across a resistor is measured ... What is it?": the
  // asked "it" is the quantity the question opens with.
  if (has_request && asked_head.size() == 1 && (asked_head[0] == "it" || asked_head[0] == "this") &&
      !tokens.empty() && tokens[0].kind == TokenKind::word && tokens[0].folded == "the") {
    std::size_t first_end = tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i)
      if (tokens[i].kind == TokenKind::mark && tokens[i].text.size() == 1 &&
          std::string_view(".?!;").find(tokens[i].text) != std::string_view::npos) {
        first_end = i;
        break;
      }
    if (first_end < start) asked_head = quantity_phrase_words(tokens, 0, first_end).head;
  }
  // "Angular acceleration of a wheel: I = 0.5 kg m^2, torque 6 N m. Work it
  // out.": a heading before a colon names what "it" is.
  if (has_request && asked_head.size() == 1 && (asked_head[0] == "it" || asked_head[0] == "this") &&
      !tokens.empty() && tokens[0].kind == TokenKind::word && tokens[0].folded != "a" &&
      tokens[0].folded != "an" && !in_table(RequestWords, tokens[0].folded)) {
    std::size_t colon = tokens.size();
    for (std::size_t i = 0; i < start && i < tokens.size(); ++i) {
      if (tokens[i].kind != TokenKind::mark) continue;
      if (tokens[i].text == ":") colon = i;
      break;
    }
    if (colon < start) {
      const WordList head = quantity_phrase_words(tokens, 0, colon).head;
      if (!head.empty()) asked_head = head;
    }
  }
  for (const std::string& w : asked_head) {
    std::size_t from = 0;
    while (from <= w.size()) {
      const std::size_t dash = std::min(w.find('-', from), w.size());
      if (dash > from) asked.push_back(w.substr(from, dash - from));
      from = dash + 1;
    }
  }
  bool asks_new = false;
  bool asks_after = false;
  if (has_request) {
    for (std::size_t i = start + 1; i < end && i < tokens.size(); ++i) {
      if (tokens[i].kind != TokenKind::word || !in_table(HeadFillers, tokens[i].folded)) break;
      if (tokens[i].folded == "new" || tokens[i].folded == "resulting") asks_new = true;
    }
    // "What is its speed afterwards?", "its speed at the bottom": the state
    // after the motion told.
    for (std::size_t i = start + 1; i < end && i < tokens.size(); ++i) {
      if (tokens[i].kind != TokenKind::word) continue;
      const std::string& w = tokens[i].folded;
      if (w == "afterwards" || w == "afterward" || w == "finally") asks_after = true;
      if (w == "at" && i + 2 < end && tokens[i + 1].folded == "the" &&
          (tokens[i + 2].folded == "bottom" || tokens[i + 2].folded == "end"))
        asks_after = true;
    }
  }
  bool asks_past = false;
  if (has_request) {
    constexpr std::array<std::string_view, 8> looking_back = {
        "was", "were", "had", "before", "initially", "originally", "initial", "original"};
    for (std::size_t i = start; i < end && i < tokens.size(); ++i)
      if (tokens[i].kind == TokenKind::word && in_table(looking_back, tokens[i].folded))
        asks_past = true;
  }
  // "the magnitude of the force", "the size of the current": the quantity
  // is named after "of". A formula gives a signed value, so a negative
  // stated value leaves the size unread (see read_formula). A strength is a
  // size too: "the field strength" of a negative charge.
  bool asks_magnitude = std::any_of(asked.begin(), asked.end(), [](const std::string& w) {
    return w == "magnitude" || w == "size" || w == "strength";
  });
  // "How many times larger than the object is the image?": a ratio's size.
  if (std::ranges::find(asked, "times") != asked.end() &&
      (std::ranges::find(asked, "larger") != asked.end() || std::ranges::find(asked, "bigger") != asked.end()))
    asks_magnitude = true;
  // "... ? Give the magnitude.": asked after the request.
  for (std::size_t i = end; i < tokens.size() && !asks_magnitude; ++i)
    if (tokens[i].kind == TokenKind::word && in_table(RequestWords, tokens[i].folded) &&
        asks_only_size(tokens, i))
      asks_magnitude = true;
  if (brackets_ask_size(tokens)) asks_magnitude = true;
  if (!asked.empty() && std::all_of(asked.begin(), asked.end(), [](const std::string& w) {
        return w == "magnitude" || w == "size";
      })) {
    // "magnitude of force on a proton ...?": without a request word the
    // closing sentence is the request.
    const std::size_t last = last_sentence_start(tokens);
    if (has_request || (last < tokens.size() && tokens[last].kind == TokenKind::word &&
                        (tokens[last].folded == "magnitude" || tokens[last].folded == "size"))) {
      const QuantityPhrase phrase = has_request ? quantity_phrase_words(tokens, start + 1, end)
                                                : quantity_phrase_words(tokens, last, tokens.size());
      asked.clear();
      for (const std::string& w : phrase.complement)
        for (std::string_view piece : base::split(w, '-'))
          if (!piece.empty()) asked.emplace_back(piece);
      // "the magnitude of the change in kinetic energy": a change names its
      // quantity after "in".
      if (asked.size() == 1 && asked[0] == "change") {
        const std::size_t from = has_request ? start + 1 : last;
        const std::size_t to = has_request ? end : tokens.size();
        for (std::size_t k = from; k + 1 < to && k + 1 < tokens.size(); ++k) {
          if (word_at(tokens, k) != "change" || word_at(tokens, k + 1) != "in") continue;
          const QuantityPhrase changed = quantity_phrase_words(tokens, k + 2, to);
          if (changed.head.empty()) break;
          asked.emplace_back("in");
          asked.insert(asked.end(), changed.head.begin(), changed.head.end());
          break;
        }
      }
    }
  }
  // The asked words that say what is asked, without the stop words.
  const auto content_words = [](const WordList& words) {
    WordSet set;
    for (const std::string& w : words) {
      std::string n = index::normalize_word(w);
      if (!is_stop_form(n)) index::insert_word(set, std::move(n));
    }
    return set;
  };
  WordSet asked_set = content_words(asked);

  const std::vector<Label>& labels = pack_labels;
  std::optional<AskedLabel> asked_label = find_asked_label(labels, asked);
  // The one label named by a word that closes a phrase in the request from
  // `from` on ("... shorten under a load", "... rise when ..."); nothing when
  // two such words name labels. `label_at` gives the label a word names.
  const auto only_label_closing_a_phrase =
      [&](std::size_t from, const auto& label_at) -> std::optional<AskedLabel> {
    std::optional<AskedLabel> one;
    bool several = false;
    for (std::size_t j = from; j < end && j < tokens.size(); ++j) {
      if (tokens[j].kind != TokenKind::word || tokens[j - 1].kind != TokenKind::word) continue;
      const bool closes = j + 1 >= end || (tokens[j + 1].kind == TokenKind::word &&
                                           in_table(PhraseEnd, tokens[j + 1].folded));
      if (!closes) continue;
      if (std::optional<AskedLabel> found = label_at(j)) {
        if (one) several = true;
        one = std::move(found);
      }
    }
    return several ? std::nullopt : one;
  };
  // The auxiliary verb of a "how" request ("How far does ...").
  const auto auxiliary_after_start = [&] {
    std::size_t aux = start + 1;
    while (aux < end && aux < tokens.size() &&
           !(tokens[aux].kind == TokenKind::word && in_table(AuxiliaryVerbs, tokens[aux].folded)))
      ++aux;
    return aux;
  };
  // "By how much does a 4 m steel column of cross-section 50 cm^2 shorten
  // under a load of 500 kN?": the asked quantity is the verb after a subject
  // that holds values, so the head stops before it. The verb is the word
  // just before a word that ends a phrase (or the end of the request); only
  // one such word that names a quantity by itself counts.
  if (!asked_label && has_request && start < tokens.size() && tokens[start].folded == "how" &&
      !asked_head.empty() && in_table(AuxiliaryVerbs, asked_head[0])) {
    std::size_t aux = start + 1;
    while (aux < end && tokens[aux].folded != asked_head[0]) ++aux;
    std::optional<AskedLabel> verb = only_label_closing_a_phrase(aux + 1, [&](std::size_t i) {
      return find_asked_label(labels, WordList{without_apostrophes(tokens[i].folded)});
    });
    if (verb) {
      asked_label = std::move(verb);
      asked = asked_label->words;
      asked_set = content_words(asked);
    }
  }
  // "What does a 2.5 kg bag of flour weigh on Jupiter?": the verb of a
  // "what" request names the weight asked. (Other verbs there may name a
  // state reached, "what does it stretch to", not a quantity.)
  if (!asked_label && has_request && start < tokens.size() && tokens[start].folded == "what" &&
      !asked_head.empty() && in_table(AuxiliaryVerbs, asked_head[0])) {
    std::size_t aux = start + 1;
    while (aux < end && tokens[aux].folded != asked_head[0]) ++aux;
    std::optional<AskedLabel> verb = only_label_closing_a_phrase(aux + 1, [&](std::size_t i) {
      return find_asked_label(labels, WordList{without_apostrophes(tokens[i].folded)});
    });
    if (verb && verb->role == "weight") {
      asked_label = std::move(verb);
      asked = asked_label->words;
      asked_set = content_words(asked);
    }
  }
  // "How fast does the sled accelerate?", "How fast does it speed up?": how
  // fast a body gains speed is its acceleration.
  if (asked_label && has_request && asked_label->words == WordList{"how", "fast"}) {
    const std::size_t aux = auxiliary_after_start();
    bool accelerates = false;
    for (std::size_t j = aux + 1; j < end && j < tokens.size(); ++j) {
      if (tokens[j].kind != TokenKind::word) continue;
      const std::string& w = tokens[j].folded;
      if (w == "accelerate" || w == "accelerates" || w == "accelerating" ||
          (w == "speed" && j + 1 < end && tokens[j + 1].folded == "up"))
        accelerates = true;
    }
    const auto acceleration = pack.labels.find("acceleration");
    if (aux < end && accelerates && acceleration != pack.labels.end()) {
      asked_label->kind = acceleration->second.kind;
      asked_label->role = acceleration->second.role;
      asked_label->words = WordList{"acceleration"};
      asked = asked_label->words;
      asked_set = content_words(asked);
    }
  }
  // "A 2 kg stone is dropped from 20 m. What is its kinetic energy just before
  // it hits the ground?": with no air resistance, a body let fall from rest
  // gains as kinetic energy all the potential energy m g h of its drop. Read
  // so only for a body let go at rest (no speed stated, none thrown up) and a
  // request for the moment it reaches the ground.
  if (asked_label && asked_label->kind == "energy" && asked_label->role == "kinetic" &&
      has_request && tags.contains("falling") && !tags.contains("thrown_up") &&
      !tags.contains("climbing") && !tags.contains("inclined")) {
    const bool reaches_ground =
        word_between(tokens, start, end, {"hits", "hit", "hitting", "reaches", "reaching", "strikes", "striking",
                     "lands", "landing"}) &&
        word_between(tokens, start, end, {"ground", "floor"});
    const bool from_rest = std::any_of(terms.implied.begin(), terms.implied.end(), [&](const ImpliedValue& v) {
      return v.kind == "speed" && v.role == "initial" && v.value == 0.0 && v.only.empty() &&
             phrase_matches(words, v.phrase);
    });
    const model::Dimension* speed_dims = kind_dimension(pack, "speed");
    const bool speed_stated = speed_dims != nullptr &&
                              std::any_of(stated.begin(), stated.end(), [&](const StatedQuantity& q) {
                                return q.dims == *speed_dims;
                              });
    const auto potential = pack.labels.find("potential energy");
    if (reaches_ground && from_rest && !speed_stated && potential != pack.labels.end()) {
      // The energy asked is that of the whole drop, not the potential
      // energy left at the ground.
      tags.erase("at_ground_level");
      asked_label->kind = potential->second.kind;
      asked_label->role = potential->second.role;
      asked_label->words = WordList{"potential", "energy"};
      asked = asked_label->words;
      asked_set = content_words(asked);
      // The moment at the ground is the one asked: there the potential
      // energy of the whole drop has become kinetic energy (its own
      // potential energy there, 0, is not what is asked).
      tags.erase("at_ground_level");
    }
  }
  // "How long is the pipe?", "How long must a pendulum be ...?": "how long"
  // of a body asks for its length, not a time, and "how long are the waves"
  // for their wavelength. The model's rules say which wordings do (the tags
  // "length_asked" and "wavelength_asked"); the length is then what the
  // label of that name names.
  if (asked_label && asked_label->words == WordList{"how", "long"}) {
    static constexpr std::pair<std::string_view, std::string_view> lengths[] = {
        {"length_asked", "length"}, {"wavelength_asked", "wavelength"}};
    for (const auto& [tag, name] : lengths) {
      if (!tags.contains(std::string(tag))) continue;
      const auto length = pack.labels.find(std::string(name));
      if (length != pack.labels.end()) {
        asked_label->kind = length->second.kind;
        asked_label->role = length->second.role;
      } else {
        asked_label.reset();
      }
      break;
    }
  }
  // "How much work does he do against gravity?": the work asked, with what
  // it is done against told in the request, is the work the label "work
  // done against gravity" names. The model's rules say which wordings tell
  // it (the tag "work_against_gravity_asked").
  if (asked_label && has_request && tags.contains("work_against_gravity_asked") &&
      asked_label->role == "work" && !asked_label->words.empty() &&
      asked_label->words.back() == "work") {
    bool against = false;
    // Against the weight itself, not friction or drag told in the request.
    for (std::size_t i = start; i + 1 < end && i + 1 < tokens.size(); ++i) {
      if (tokens[i].kind != TokenKind::word || tokens[i].folded != "against") continue;
      const std::string& next = tokens[i + 1].folded;
      if (next == "gravity") against = true;
      if (i + 2 < end && i + 2 < tokens.size() && tokens[i + 2].folded == "weight" &&
          (next == "its" || next == "the" || next == "his" || next == "her" || next == "their"))
        against = true;
    }
    const auto label = pack.labels.find("work done against gravity");
    if (against && label != pack.labels.end()) {
      asked_label->kind = label->second.kind;
      asked_label->role = label->second.role;
    }
  }
  // "How much work is done lifting a 5 kg box through 2 m?", "How much work
  // does a weightlifter do raising a 120 kg barbell?", "A crane lifts a 500
  // kg beam 12 m. How much work does it do?", "A hiker climbs 300 m. How
  // much work does she do?": the work of a lift is the work against the
  // weight, m g h. Not the work gravity itself does on the load
  // (the tag "work_by_gravity"), which is its negative, nor the net or total
  // work, nor the work of a stated force (F d), nor a load that goes down
  // ("a 600 kg lift descends 40 m": the motor's work is then negative).
  const bool asks_plain_work =
      asked_label && asked_label->role == "work" &&
      (asked_label->words == WordList{"work"} || asked_label->words == WordList{"work", "done"});
  if (asks_plain_work && has_request && !tags.contains("work_by_gravity") &&
      !tags.contains("force_stated") && !tags.contains("descent")) {
    constexpr std::array<std::string_view, 19> lifts = {
        "lift",    "lifts",    "lifting",  "lifted",  "raise",   "raises", "raising",
        "raised",  "hoist",    "hoisting", "hoisted", "hoists",  "climb",  "climbs",
        "climbed", "climbing", "ascend",   "ascends", "ascended"};
    constexpr std::array<std::string_view, 3> whole = {"net", "total", "resultant"};
    bool after_work = false;
    bool lifting = false;
    bool net = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if (tokens[i].kind != TokenKind::word) continue;
      const bool in_request = i >= start && i < end;
      if (in_request && tokens[i].folded == "work") after_work = true;
      if (in_request && in_table(whole, tokens[i].folded)) net = true;
      if (in_table(lifts, tokens[i].folded) && (i < start || after_work)) lifting = true;
    }
    const auto label = pack.labels.find("work done against gravity");
    if (lifting && !net && label != pack.labels.end()) {
      asked_label->kind = label->second.kind;
      asked_label->role = label->second.role;
    }
  }
  // "A car takes a bend of radius 50 m at 54 km/h. What sideways friction
  // force keeps it on the curve?": on a level circle at a steady speed,
  // friction is the only force towards the centre, so it is the centripetal
  // force. Not on a banked or vertical circle, nor for a skidding body, and
  // not where a coefficient of friction is stated (that friction is mu N).
  // Only friction named plainly: "limiting" or "kinetic" friction is mu N.
  const bool plain_friction =
      asked_label &&
      (asked_label->words == WordList{"friction"} ||
       asked_label->words == WordList{"friction", "force"} ||
       asked_label->words == WordList{"frictional", "force"} ||
       asked_label->words == WordList{"grip"} || asked_label->words == WordList{"grip", "force"});
  if (plain_friction && asked_label->kind == "force" && asked_label->role == "friction" &&
      tags.contains("circular") && !tags.contains("banked") && !tags.contains("vertical_circle") &&
      !tags.contains("slipping_contact") && !tags.contains("inclined") &&
      !tags.contains("friction_along_path")) {
    const model::Dimension* speed = kind_dimension(pack, "speed");
    const bool moving =
        speed != nullptr && std::any_of(stated.begin(), stated.end(),
                                        [&](const StatedQuantity& q) { return q.dims == *speed; });
    const bool coefficient = std::any_of(stated.begin(), stated.end(),
                                         [](const StatedQuantity& q) { return is_zero(q.dims); });
    const auto label = pack.labels.find("centripetal force");
    if (moving && !coefficient && label != pack.labels.end()) {
      asked_label->kind = label->second.kind;
      asked_label->role = label->second.role;
    }
  }
  // "The work done by gravity on a skier who descends 250 m": on a body that
  // only goes down, gravity does the work m g h that a lift through the same
  // height would store (the tags "work_by_gravity", "descent" and "ascent"
  // of the model's rules). On a body that rises it is negative: not read.
  if (asks_plain_work && tags.contains("work_by_gravity") && tags.contains("descent") &&
      !tags.contains("ascent")) {
    const auto label = pack.labels.find("work done against gravity");
    if (label != pack.labels.end()) {
      asked_label->kind = label->second.kind;
      asked_label->role = label->second.role;
    }
  }
  // "A ball falls 5 m. How much work is done against gravity?": on the way
  // down the work against the weight is negative; m g h would be its size.
  if (asked_label && asked_label->role == "potential" && tags.contains("descent") &&
      !tags.contains("ascent") &&
      (tags.contains("work_against_gravity_asked") ||
       std::find(asked.begin(), asked.end(), "against") != asked.end()))
    asked_label.reset();
  // "A lens has a focal length of 25 cm. What is its power?": of a lens the
  // bare word is its optical power (the model's rules say which wordings
  // speak of one, the tag "optical_power_asked"), never the power of a
  // machine lifting a 25 cm load. The optical power is what the label
  // "optical power" names.
  if (asked_label && tags.contains("optical_power_asked") &&
      asked_label->words == WordList{"power"}) {
    const auto optical = pack.labels.find("optical power");
    if (optical != pack.labels.end()) {
      asked_label->kind = optical->second.kind;
      asked_label->role = optical->second.role;
    } else {
      asked_label.reset();
    }
  }
  // "How much work must an external agent do to bring a +2 nC charge from
  // infinity to a point 10 cm from ...?": the work that brings a body from
  // where its potential energy is zero is that energy (the model's rules
  // say which wordings do, the tag "brought_from_infinity"). The work of the
  // field itself is its negative (the tag "work_by_field").
  if (asked_label && tags.contains("brought_from_infinity") && !tags.contains("work_by_field") &&
      asked_label->words == WordList{"work"}) {
    const auto potential = pack.labels.find("potential energy");
    if (potential != pack.labels.end()) {
      asked_label->kind = potential->second.kind;
      asked_label->role = potential->second.role;
    } else {
      asked_label.reset();
    }
  }
  // "Find the field strength." of a wire in a magnetic field: the field the
  // question speaks of.
  // So is the field of a solenoid or a coil (the tag "magnetic_setting").
  if (asked_label && asked_label->kind == "electric_field" &&
      (std::find(words.begin(), words.end(), "magnetic") != words.end() ||
       tags.contains("magnetic_setting")) &&
      std::find(words.begin(), words.end(), "electric") == words.end() &&
      std::find(asked.begin(), asked.end(), "electric") == asked.end())
    asked_label->kind = "magnetic_field";

  // A name that runs past "of" ("coefficient of performance", "angle of
  // refraction"): the head stops at "of", so the label is looked for in the
  // head, the link and what follows; only a label that takes in the link
  // counts, and only when it is longer than one found in the head.
  if (has_request) {
    std::size_t link = end;
    const QuantityPhrase phrase = quantity_phrase_words(tokens, start + 1, end, link);
    // "the gain in its gravitational potential energy", "the increase in
    // the climber's potential energy": whose quantity it is stands between
    // the link and the name, and is passed over when the name is not read
    // with it.
    const auto owner_after = [&](std::size_t k) -> std::size_t {
      if (k >= end || tokens[k].kind != TokenKind::word) return 0;
      static constexpr std::array<std::string_view, 4> owners = {"its", "his", "her", "their"};
      if (in_table(owners, tokens[k].folded)) return 1;
      const auto possessive = [&](std::size_t j) {
        return j < end && tokens[j].kind == TokenKind::word &&
               (tokens[j].folded.ends_with("'s") || tokens[j].folded.ends_with("s'"));
      };
      if (tokens[k].folded == "the" && possessive(k + 1)) return 2;
      return 0;
    };
    for (const bool pass_owner : {false, true}) {
      if (link < end && !phrase.head.empty() && !phrase.complement.empty() &&
          (!pass_owner || owner_after(link + 1) > 0)) {
        WordList longer = asked;
        longer.push_back(tokens[link].folded);
        std::size_t k = link + 1 + (pass_owner ? owner_after(link + 1) : 0);
        // The words after the link as written, fillers included ("of the
        // hot reservoir"), up to the end of the complement.
        // "pulling it down along the ramp" names what "down the ramp" does:
        // the body a neutral verb acts on, and "along" after "down", are
        // passed over too.
        static constexpr std::array<std::string_view, 4> objects = {"it", "them", "him", "her"};
        for (; k < end && tokens[k].kind == TokenKind::word && longer.size() < asked.size() + 8;
             ++k) {
          const std::string& w = tokens[k].folded;
          if (in_table(NeutralInnerWords, w)) {
            if (k + 1 < end && tokens[k + 1].kind == TokenKind::word &&
                in_table(objects, tokens[k + 1].folded))
              ++k;
            continue;
          }
          if (w == "along" && !longer.empty() && longer.back() == "down") continue;
          longer.push_back(without_apostrophes(w));
        }
        if (auto crossing = find_asked_label(labels, longer)) {
          const std::size_t head_size = asked_label ? asked_label->words.size() : 0;
          // The name must start in the head and run through the link: in "the
          // angular momentum of a disc of moment of inertia 3 kg*m^2" the later
          // "moment of inertia" names a stated value, not the asked quantity.
          const std::size_t link_at = asked.size();
          bool takes_link = false;
          const WordList& cw = crossing->words;
          for (std::size_t b = 0; b < link_at && !takes_link; ++b)
            takes_link =
                b + cw.size() > link_at && b + cw.size() <= longer.size() &&
                std::equal(cw.begin(), cw.end(), longer.begin() + static_cast<std::ptrdiff_t>(b));
          if (takes_link && crossing->words.size() > head_size) {
            asked_label = std::move(crossing);
            asked = std::move(longer);
            asked_set = content_words(asked);
            break;
          }
        }
      }
    }
  }

  // "At what rate does heat flow through it?": a name split around the verb
  // of the question; the asked word and the words after the verb read as
  // "rate of heat flow". Only a label that takes in words from both sides,
  // longer than one found before the verb, counts.
  if (has_request && !asked.empty()) {
    std::size_t head_end = end;
    const QuantityPhrase phrase = quantity_phrase_words(tokens, start + 1, end, head_end);
    if (!phrase.head.empty() && head_end < end && in_table(AuxiliaryVerbs, tokens[head_end].folded)) {
      WordList longer = asked;
      longer.emplace_back("of");
      for (std::size_t k = head_end + 1; k < end && tokens[k].kind == TokenKind::word &&
                                         longer.size() < asked.size() + 7;
           ++k) {
        std::string w = without_apostrophes(tokens[k].folded);
        if (in_table(PhraseEnd, w)) break;
        if (longer.size() == asked.size() + 1 && in_table(HeadFillers, w)) continue;
        longer.push_back(std::move(w));
      }
      if (longer.size() > asked.size() + 1) {
        if (auto split = find_asked_label(labels, longer)) {
          const std::size_t head_size = asked_label ? asked_label->words.size() : 0;
          const std::size_t link_at = asked.size();
          bool spans = false;
          const WordList& cw = split->words;
          for (std::size_t b = 0; b < link_at && !spans; ++b)
            spans = b + cw.size() > link_at + 1 && b + cw.size() <= longer.size() &&
                    std::equal(cw.begin(), cw.end(),
                               longer.begin() + static_cast<std::ptrdiff_t>(b));
          if (spans && split->words.size() > head_size) {
            asked_label = std::move(split);
            asked = std::move(longer);
            asked_set = content_words(asked);
          }
        }
      }
    }
  }

  // "the change in temperature", "the increase in its length": a change
  // named before what changes. It reads as the change's own name
  // ("temperature change") where the model has one; the change of a length
  // is an extension.
  if (!asked_label && has_request) {
    std::size_t link = end;
    const QuantityPhrase phrase = quantity_phrase_words(tokens, start + 1, end, link);
    constexpr std::array<std::string_view, 3> changes = {"change", "increase", "decrease"};
    if (phrase.head.size() == 1 && in_table(changes, phrase.head[0]) && link < end &&
        (tokens[link].folded == "in" || tokens[link].folded == "of") && !phrase.complement.empty()) {
      WordList named(phrase.complement.begin(),
                     phrase.complement.begin() +
                         static_cast<std::ptrdiff_t>(std::min<std::size_t>(phrase.complement.size(), 3)));
      std::optional<AskedLabel> found;
      for (std::size_t n = named.size(); n > 0 && !found; --n) {
        WordList swapped(named.begin(), named.begin() + static_cast<std::ptrdiff_t>(n));
        swapped.push_back(phrase.head[0]);
        if (auto label = find_asked_label(labels, swapped);
            label && label->words.size() == n + 1 && label->words.back() == phrase.head[0])
          found = std::move(label);
      }
      if (!found && named.size() == 1 && named[0] == "length")
        found = AskedLabel{"length", "extension", {"length", phrase.head[0]}};
      if (found) {
        asked_label = std::move(found);
        asked = asked_label->words;
        asked_set.clear();
        for (const std::string& w : asked)
          index::insert_word(asked_set, index::normalize_word(w));
      }
    }
  }

  // "By how much does a 4 m steel column shorten under a load?": the asked
  // change is the verb after the subject, which may hold values; the first
  // word that names a quantity and ends its phrase is taken.
  if (!asked_label && has_request && !asked_head.empty() &&
      in_table(AuxiliaryVerbs, asked_head[0]) && !asked.empty() && asked[0] == "how") {
    for (std::size_t i = start + 1; i < end && i < tokens.size(); ++i) {
      if (tokens[i].kind != TokenKind::word || !in_table(AuxiliaryVerbs, tokens[i].folded)) continue;
      for (std::size_t j = i + 2; j < end && j < tokens.size() && !asked_label; ++j) {
        if (tokens[j].kind != TokenKind::word || tokens[j - 1].kind == TokenKind::number) continue;
        const bool phrase_ends = j + 1 >= end || tokens[j + 1].kind != TokenKind::word ||
                                 in_table(PhraseEnd, tokens[j + 1].folded);
        if (!phrase_ends) continue;
        const WordList verb = {"how", without_apostrophes(tokens[j].folded)};
        if (auto found = find_asked_label(labels, verb); found && found->words.size() == 1) {
          asked_label = std::move(found);
          asked = verb;
          asked_set.clear();
          index::insert_word(asked_set, index::normalize_word(verb[1]));
        }
      }
      break;
    }
  }

  // "By how much does the temperature of a 2 kg pan rise when ...?": the
  // quantity named before "of" and the verb of its change after the subject
  // read as the change's own name ("temperature rise") where the model has
  // one; only one such verb may close a phrase there.
  // "How much kinetic energy does it lose?": the same with a name of two
  // words ("kinetic energy lose").
  if (asked_label && !asked_label->words.empty() && asked_label->words.size() <= 2 &&
      has_request && !asked.empty() && asked[0] == "how") {
    const std::size_t aux = auxiliary_after_start();
    const auto named_with = [&](std::size_t j) -> std::optional<AskedLabel> {
      WordList named = asked_label->words;
      named.push_back(without_apostrophes(tokens[j].folded));
      auto found = find_asked_label(labels, named);
      if (found && found->words.size() == named.size()) return found;
      return std::nullopt;
    };
    std::optional<AskedLabel> change;
    if (aux < end) {
      change = only_label_closing_a_phrase(aux + 2, named_with);
    } else {
      // "How much heat is removed?": in the passive the verb of what is given
      // out follows "is" straight after the asked words. ("How much work is
      // done?" keeps the work its formulas name.)
      constexpr std::array<std::string_view, 4> be = {"is", "are", "was", "were"};
      std::size_t k = start + 1;
      while (k < end && k < tokens.size() && tokens[k].kind == TokenKind::word && !in_table(be, tokens[k].folded))
        ++k;
      if (k + 1 < end && k + 1 < tokens.size() && tokens[k].kind == TokenKind::word &&
          in_table(GivenOutWords, tokens[k + 1].folded))
        change = only_label_closing_a_phrase(k + 1, named_with);
    }
    if (change) {
      asked_label = std::move(change);
      asked = asked_label->words;
      asked_set = content_words(asked);
    }
  }

  // "How far does the rope stretch?": a verb that names a change of length
  // itself says what "how far" asks.
  if (asked_label && asked_label->words == WordList{"how", "far"} && has_request) {
    const std::size_t aux = auxiliary_after_start();
    std::optional<AskedLabel> verb;
    if (aux < end)
      verb = only_label_closing_a_phrase(aux + 1, [&](std::size_t j) -> std::optional<AskedLabel> {
        auto found = find_asked_label(labels, WordList{without_apostrophes(tokens[j].folded)});
        if (found && found->kind == asked_label->kind && found->role == "extension") return found;
        return std::nullopt;
      });
    if (verb) {
      asked_label = std::move(verb);
      asked = asked_label->words;
      asked_set.clear();
      for (const std::string& w : asked) index::insert_word(asked_set, index::normalize_word(w));
    }
  }

  // "What are its final velocity and displacement?": a formula gives one of
  // the two asked quantities, which is not an answer to the question.
  if (asked_label && has_request) {
    std::size_t head_end = end;
    quantity_phrase_words(tokens, start + 1, end, head_end);
    if (head_end < end && tokens[head_end].folded == "and") {
      WordList more;
      for (const std::string& w : quantity_phrase_words(tokens, head_end + 1, end).head) {
        for (std::string_view piece : base::split(w, '-'))
          if (!piece.empty()) more.emplace_back(piece);
      }
      if (find_asked_label(labels, more)) notes.emplace_back("the question asks for more than one quantity");
    }
    // "How far does it travel and what is its final speed?": a second
    // request joined to the first in one sentence.
    bool request_seen = false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
      const Token& t = tokens[i];
      if (t.kind == TokenKind::mark && t.text.size() == 1 &&
          std::string_view(".?!;").find(t.text) != std::string_view::npos)
        request_seen = false;
      if (t.kind != TokenKind::word) continue;
      if (request_seen && t.folded == "and" && tokens[i + 1].kind == TokenKind::word &&
          in_table(RequestWords, tokens[i + 1].folded)) {
        notes.emplace_back("the question asks for more than one quantity");
        break;
      }
      if (in_table(RequestWords, t.folded)) request_seen = true;
    }
  }
  // Without a label the asked quantity may be written as a symbol, as
  // exercise sheets write it: "Find F.", "What is I?".
  std::string asked_symbol;
  // "What is B inside the coil?", "Find V across the lamp.": a place after
  // the symbol says where, not which quantity.
  static constexpr std::array<std::string_view, 6> places = {"inside", "across", "within",
                                                             "along",  "near",   "around"};
  if (!asked_label && asked.size() >= 2 && asked[0].size() <= 3 && in_table(places, asked[1]))
    asked.resize(1);
  // "p of a 0.060 kg ball served at 50 m/s?", "g on the surface of Mars?":
  // a symbol, then what it is of or where.
  if (!asked_label && asked.size() >= 2 && asked[0].size() <= 3)
    for (std::size_t i = start + 1; i + 1 < end && i + 1 < tokens.size(); ++i)
      if (tokens[i].kind == TokenKind::word && without_apostrophes(tokens[i].folded) == asked[0]) {
        if (tokens[i + 1].kind == TokenKind::word &&
            (tokens[i + 1].folded == "of" || tokens[i + 1].folded == "on"))
          asked.resize(1);
        break;
      }
  if (!asked_label && asked.size() == 1) {
    for (std::size_t i = start + 1; i < end && i < tokens.size(); ++i) {
      if (tokens[i].kind == TokenKind::word && without_apostrophes(tokens[i].folded) == asked[0]) {
        asked_symbol = tokens[i].text;
        break;
      }
    }
  }
  // "find a.", "What is a?": the symbol a reads as the article "a" and
  // leaves the asked words empty; alone before the end of the request it is
  // the symbol.
  if (!asked_label && asked.empty() && has_request) {
    std::size_t i = start + 1;
    while (i < end && tokens[i].kind == TokenKind::word &&
           (tokens[i].folded == "is" || tokens[i].folded == "are"))
      ++i;
    if (i + 1 == end && i < tokens.size() && tokens[i].kind == TokenKind::word &&
        tokens[i].text == "a")
      asked_symbol = tokens[i].text;
  }
  {
    std::optional<AskedKind> asked_kind;
    if (asked_label) asked_kind = AskedKind{asked_label->kind, asked_label->words};
    result.declines = decline_notes(pack, tokens, stated, asked_kind ? &*asked_kind : nullptr);
  }
  if (!asked_label && asked_symbol.empty()) {
    notes.emplace_back("the asked quantity is not named");
    return result;
  }

  WordSet label_set;
  if (asked_label)
    for (const std::string& w : asked_label->words)
      index::insert_word(label_set, index::normalize_word(w));
  // Words after the label are mostly the verb of the question ("What force
  // acts on it?", "What mass accelerates at ...?"); only those that make
  // another quantity of the named one still count.
  WordSet trailing;
  if (asked_label) {
    const auto at = std::search(asked.begin(), asked.end(), asked_label->words.begin(),
                                asked_label->words.end());
    if (at != asked.end())
      for (auto it = at + static_cast<std::ptrdiff_t>(asked_label->words.size()); it != asked.end();
           ++it) {
        std::string n = index::normalize_word(*it);
        if (!in_table(QuantityChangingWords, n)) trailing.insert(std::move(n));
      }
    // "By how much does the wire stretch?": the asked verb closes the
    // request, and the words between the auxiliary and it are its subject,
    // not words of the asked quantity.
    if (at != asked.end() && at + static_cast<std::ptrdiff_t>(asked_label->words.size()) == asked.end() &&
        !asked.empty() && asked[0] == "how") {
      // ("By how much has it stretched?", "did its temperature rise?": the
      // auxiliary is no word of the quantity either.)
      const auto aux = std::find_if(asked.begin(), at, [](const std::string& w) {
        return in_table(AuxiliaryVerbs, w) || w == "has" || w == "have" || w == "had";
      });
      if (aux != at)
        for (auto it = aux; it != at; ++it) trailing.insert(index::normalize_word(*it));
    }
  }
  WordList extra;
  if (asked_label)
    for (const std::string& w : asked_set)
      if (!label_set.contains(w) && w != "how" && !trailing.contains(w) && !possessives.contains(w))
        extra.push_back(w);
  std::sort(extra.begin(), extra.end());

  // Values of g: written as "g = 9.81 m/s^2" or named by gravity.
  const model::Dimension* acceleration = kind_dimension(pack, "acceleration");
  std::vector<bool> gravity(stated.size(), false);
  for (std::size_t r = 0; r < stated.size(); ++r) {
    const StatedQuantity& q = stated[r];
    if (acceleration == nullptr || q.dims != *acceleration) continue;
    gravity[r] = q.symbol == "g";
    for (const WeightedWord& w : q.words)
      if (w.word == "g" || w.word == "gravity" || w.word == "gravitational" || w.word == "free" ||
          w.word == "free-fall")
        gravity[r] = true;
  }

  // "a neutron star", "5 electron volts": a particle named as part of the
  // name of something else implies none of the particle's values; nor does
  // a tyre's fixed volume hold for "a bicycle tyre pump", which squeezes
  // its own air.
  const auto names_something_else = [&](const RulePhrase& phrase) {
    constexpr std::array<std::string_view, 6> others = {"star", "stars", "volt", "volts", "pump", "pumps"};
    const WordList& p = phrase.words;
    if (p.empty() || !phrase.parts.empty()) return false;
    bool seen = false;
    for (auto at = std::search(words.begin(), words.end(), p.begin(), p.end()); at != words.end();
         at = std::search(at + 1, words.end(), p.begin(), p.end())) {
      const auto after = at + static_cast<std::ptrdiff_t>(p.size());
      if (after == words.end() || !in_table(others, *after)) return false;
      seen = true;
    }
    return seen;
  };
  const WordList request_list =
      has_request && start < end && end <= tokens.size()
          ? question_words(std::span<const Token>(tokens).subspan(start, end - start))
          : WordList{};
  // A thing that travels (sunlight, a laser pulse) moves at its speed only where
  // it is what moves: asked about, or the subject of a verb of travel.
  const auto travelling = [&](const RulePhrase& phrase) {
    constexpr std::array<std::string_view, 24> travel = {
        "take",    "takes",    "took",     "travel", "travels", "travelled", "traveled", "reach",
        "reaches", "reached",  "arrive",   "arrives", "arrived", "go",       "goes",     "went",
        "cover",   "covers",   "covered",  "cross",  "crosses", "crossed",  "return",   "returns"};
    if (phrase_matches(request_list, phrase)) return true;
    const WordList& p = phrase.words;
    if (p.empty()) return false;
    for (auto at = std::search(words.begin(), words.end(), p.begin(), p.end()); at != words.end();
         at = std::search(at + 1, words.end(), p.begin(), p.end())) {
      const auto after = at + static_cast<std::ptrdiff_t>(p.size());
      if (after != words.end() && in_table(travel, *after)) return true;
    }
    return false;
  };
  std::vector<const ImpliedValue*> implied;
  for (const std::size_t r : terms.implied_index.candidates(words))
    if (const ImpliedValue& v = terms.implied[r];
        phrase_matches(words, v.phrase) && !names_something_else(v.phrase) &&
        !drop_of_moving_body(v) && (!v.travels || travelling(v.phrase)))
      implied.push_back(&v);

  WordSet after_verb;
  if (asked_label && has_request) {
    std::size_t head_end = end;
    quantity_phrase_words(tokens, start + 1, end, head_end);
    // The passive says the same: "What frequency is heard by the listener?",
    // and so does "has" before the subject: "How many turns has the secondary?"
    constexpr std::array<std::string_view, 6> passive = {"is", "are", "was", "were", "has", "have"};
    // Without a verb, the place named straight after the quantity: "How
    // many turns on the secondary?", "What voltage across the resistor?"
    constexpr std::array<std::string_view, 4> place = {"on", "in", "across", "through"};
    if (head_end < end && (in_table(AuxiliaryVerbs, tokens[head_end].folded) ||
                           in_table(passive, tokens[head_end].folded) ||
                           in_table(place, tokens[head_end].folded)))
      for (std::size_t i = head_end + 1; i < end && i < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::word) continue;
        std::string n = index::normalize_word(without_apostrophes(tokens[i].folded));
        if (!is_stop_form(n)) index::insert_word(after_verb, std::move(n));
      }
  }

  std::optional<std::size_t> request_sentence;
  if (has_request) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < start && i < tokens.size(); ++i)
      if (tokens[i].kind == TokenKind::mark && tokens[i].text.size() == 1 &&
          std::string_view(".?!;").find(tokens[i].text) != std::string_view::npos)
        ++n;
    request_sentence = n;
  }
  WordSet complement;
  if (asked_label && has_request)
    for (const std::string& w : quantity_phrase_words(tokens, start + 1, end).complement) {
      std::string n = index::normalize_word(w);
      if (!is_stop_form(n)) index::insert_word(complement, std::move(n));
    }

  WordSet request_words;
  if (has_request)
    for (std::size_t i = start + 1; i < end && i < tokens.size(); ++i) {
      if (tokens[i].kind != TokenKind::word) continue;
      std::string n = index::normalize_word(without_apostrophes(tokens[i].folded));
      // "after" and "later" say which state is asked, stop words though they are.
      if (!is_stop_form(n) || in_table(LaterWords, n)) index::insert_word(request_words, std::move(n));
    }
  // "How fast was it going at first?", "... to begin with", "... before?" (the
  // request closing on it, or its condition following): the start is asked,
  // as by "initially". "Before it hits the ground" is another state.
  if (has_request)
    for (std::size_t i = start + 1; i < end && i + 1 < tokens.size(); ++i) {
      if (tokens[i].kind != TokenKind::word) continue;
      const Token& next = tokens[i + 1];
      const bool closes = next.kind == TokenKind::mark || (next.kind == TokenKind::word && next.folded == "if");
      if ((tokens[i].folded == "at" && next.folded == "first" && next.kind == TokenKind::word) ||
          (tokens[i].folded == "before" && closes) ||
          (tokens[i].folded == "with" && i > start + 2 && tokens[i - 1].folded == "begin" &&
           tokens[i - 2].folded == "to"))
        index::insert_word(request_words, index::normalize_word("initially"));
    }
  bool asks_one_body = false;
  if (has_request)
    for (std::size_t i = start + 1; i < end && i < tokens.size(); ++i)
      if (tokens[i].kind == TokenKind::word &&
          (tokens[i].folded == "each" || tokens[i].folded == "either" ||
           tokens[i].folded == "one" || tokens[i].folded == "apiece" ||
           tokens[i].folded == "every" || tokens[i].folded == "single"))
        asks_one_body = true;
  WordSet question_set;
  for (const std::string& w : words) index::insert_word(question_set, index::normalize_word(w));
  // What the question asks about ("how deep is the well"), and whether a
  // body falls into it ("dropped into a well", "down the shaft"): a dry
  // hollow whose depth is the fall, not water whose depth is no part of it.
  constexpr std::array<std::string_view, 11> hollows = {
      "well", "shaft", "pit", "hole", "mine", "canyon", "gorge", "ravine", "chasm", "crevasse", "cave"};
  bool falls_into_asked = false;
  if (has_request && end > start + 1 && end <= tokens.size() &&
      tokens[end - 1].kind == TokenKind::word && in_table(hollows, tokens[end - 1].folded)) {
    const std::string& noun = tokens[end - 1].folded;
    for (std::size_t i = 0; i + 2 < start && !falls_into_asked; ++i) {
      if (tokens[i].kind != TokenKind::word ||
          (tokens[i].folded != "into" && tokens[i].folded != "down"))
        continue;
      for (std::size_t k = i + 1; k < i + 4 && k < start; ++k)
        if (tokens[k].kind == TokenKind::word && tokens[k].folded == noun) falls_into_asked = true;
    }
  }
  // A body let go from the thing the request ends on ("dropped from a
  // cliff ... How high is the cliff?"), not thrown or launched from it.
  bool falls_from_asked = false;
  // "... hit the water 2 s later. How high is the bridge above the water?":
  // a place named after the asked noun, which the question told before, is
  // where the fall ends (not "above the riverbed", told nowhere else).
  std::size_t noun_end = end;
  if (has_request && end >= start + 4 && end <= tokens.size() &&
      tokens[end - 1].kind == TokenKind::word) {
    const auto word_is = [&](std::size_t k, std::string_view w) {
      return tokens[k].kind == TokenKind::word && tokens[k].folded == w;
    };
    std::size_t above = end;
    if (word_is(end - 2, "above"))
      above = end - 2;
    else if (end >= start + 5 && word_is(end - 3, "above") && word_is(end - 2, "the"))
      above = end - 3;
    bool told = false;
    for (std::size_t k = 0; k < start && !told; ++k) told = word_is(k, tokens[end - 1].folded);
    if (above < end && told) noun_end = above;
  }
  if (has_request && noun_end > start + 1 && noun_end <= tokens.size() &&
      tokens[noun_end - 1].kind == TokenKind::word && tags.contains("falling") &&
      !tags.contains("thrown_up") && !tags.contains("climbing")) {
    // Launched level ("rolls horizontally off", "thrown horizontally from"),
    // a body falls from rest all the same: its height is its fall.
    const bool level_launch = tags.contains("horizontal_launch");
    constexpr std::array<std::string_view, 12> launched = {
        "throw", "throws", "thrown", "threw", "tossed", "kicked",
        "launched", "fired", "projected", "hit", "struck", "shot"};
    // Let go from something that moves up or down (a descending balloon),
    // the body starts with its speed.
    constexpr std::array<std::string_view, 12> moving = {
        "moving", "moves", "sinking", "sinks", "downward", "downwards",
        "upward", "upwards", "rising", "rises", "ascending", "descending"};
    // "it hit the water 2 s later", "and struck the ground" tell where the
    // fall ends; a ball "is hit" off a cliff, or one a golfer hit, is
    // launched.
    constexpr std::array<std::string_view, 7> arriving = {"it",    "and",   "then", "they",
                                                          "which", "until", "before"};
    bool thrown = false;
    for (std::size_t k = 0; k < words.size(); ++k) {
      const std::string& w = words[k];
      const bool arrives = (w == "hit" || w == "struck") && k > 0 && in_table(arriving, words[k - 1]);
      if ((in_table(launched, w) && !arrives && !level_launch) || in_table(moving, w) ||
          w.starts_with("descend") ||
          w.starts_with("ascend"))
        thrown = true;
    }
    const std::string& noun = tokens[noun_end - 1].folded;
    for (std::size_t i = 0; i + 2 < start && !falls_from_asked && !thrown; ++i) {
      if (tokens[i].kind != TokenKind::word || (tokens[i].folded != "from" && tokens[i].folded != "off"))
        continue;
      for (std::size_t k = i + 1; k < i + 4 && k < start; ++k)
        if (tokens[k].kind == TokenKind::word && tokens[k].folded == noun) falls_from_asked = true;
    }
  }
  bool asks_given_out = false;
  // "assuming no heat is lost", "none is lost": an assumption, not the request.
  const auto denied = [&](std::size_t i) {
    for (std::size_t k = i, seen = 0; k-- > start && seen < 3; ++seen) {
      const std::string_view w = word_at(tokens, k);
      if (w == "no" || w == "not" || w == "none" || w == "without" || w == "never") return true;
    }
    return false;
  };
  // "... of a gas that gives off 300 J of heat": the words straight before
  // a stated value say what that value is, not what is asked.
  const auto states_a_value = [&](std::size_t i) {
    std::size_t k = i + 1;
    if (k < tokens.size() && (tokens[k].folded == "off" || tokens[k].folded == "out")) ++k;
    return k < tokens.size() && tokens[k].kind == TokenKind::number;
  };
  for (std::size_t i = start; i < end && i < tokens.size(); ++i)
    if (tokens[i].kind == TokenKind::word && !denied(i) && !states_a_value(i) &&
        (in_table(GivenOutWords, tokens[i].folded) ||
         ((tokens[i].folded == "give" || tokens[i].folded == "gives" ||
           tokens[i].folded == "given" || tokens[i].folded == "gave" ||
           tokens[i].folded == "giving") &&
          i + 1 < tokens.size() &&
          (tokens[i + 1].folded == "off" || tokens[i + 1].folded == "out"))))
      asks_given_out = true;
  // "How much heat flows out of the water?", "the energy transferred from
  // the tea" (to nothing named after it), "How much heat leaves it?",
  // "How much heat does it give up?", "How much heat leaks out?"
  for (std::size_t i = start; i + 1 < end && i + 1 < tokens.size(); ++i) {
    const std::string_view w = word_at(tokens, i), next = word_at(tokens, i + 1);
    const bool flows_out = ((w == "flows" || w == "flow" || w == "flowed" || w == "flowing" || w == "leaks" ||
                             w == "leak" || w == "leaked") &&
                            next == "out") ||
                           ((w == "give" || w == "gives" || w == "given" || w == "gave") && next == "up");
    bool transferred_from = (w == "transferred" || w == "transfers") && next == "from";
    for (std::size_t k = i + 2; transferred_from && k < end && k < tokens.size(); ++k)
      if (word_at(tokens, k) == "to" || word_at(tokens, k) == "into") transferred_from = false;
    const bool leaves = (w == "leaves" || w == "escapes") && i > start;
    // "How much heat cools 3 kg of water ...?", "the heat needed to cool it"
    const bool cools = (w == "cool" || w == "cools" || w == "chill" || w == "chills") && i > start;
    // "How much heat is transferred to the room?", "passes into the
    // surroundings": heat that goes out to what is around the body.
    bool to_surroundings = false;
    if (w == "to" || w == "into")
      for (std::size_t k = i + 1; k < i + 3 && k < end && k < tokens.size(); ++k)
        if (in_table(std::array<std::string_view, 7>{"surroundings", "room", "air", "kitchen", "environment",
                                                     "atmosphere", "outside"},
                     word_at(tokens, k)))
          to_surroundings = true;
    if ((flows_out || transferred_from || leaves || cools || to_surroundings) && !denied(i)) asks_given_out = true;
  }
  bool says_change = false;
  {
    static constexpr std::array<std::string_view, 18> changing = {
        "increase", "increases", "decrease", "decreases", "change", "changes",
        "rise",     "rises",     "fall",     "falls",     "drop",   "drops",
        "gain",     "gains",     "lose",     "loses",     "loss",   "down"};
    for (std::size_t i = start; i < end && i < tokens.size(); ++i)
      if (tokens[i].kind == TokenKind::word && in_table(changing, tokens[i].folded))
        says_change = true;
  }
  constexpr std::array<std::string_view, 10> deformed = {
      "stretch", "stretched", "stretches", "compress", "compressed",
      "compresses", "squashed", "extend", "extended", "extends"};
  bool asks_deformation = false;
  if (has_request)
    for (std::size_t i = start; i < end && i < tokens.size(); ++i)
      if (tokens[i].kind == TokenKind::word && in_table(deformed, tokens[i].folded))
        asks_deformation = true;
  // "By how much has its voltage fallen?", "How much has the pressure dropped
  // by?", "What voltage has it lost?": the verb after the asked quantity says
  // how much it changed ("fallen to 3 V" names the value it ends at, and the
  // voltage "dropped across" a resistor is the voltage across it).
  bool asks_change = false;
  if (has_request) {
    constexpr std::array<std::string_view, 24> changed = {
        "fall",      "falls",     "fell",     "fallen",   "drop",      "drops",    "dropped",
        "rise",      "rises",     "rose",     "risen",    "increased", "decreased", "reduced",
        "grown",     "shrunk",    "lost",     "lose",     "loses",     "gone",     "sunk",
        "climbed",   "slowed",    "changed"};
    // "By how much did the pressure change?": a change told in the past is
    // from a value the question states to the one it ended at. (With "does",
    // "how much does the pressure increase 10 m deeper" is the gauge pressure
    // of the depth, which the formula gives.)
    constexpr std::array<std::string_view, 3> changed_after_did = {"change", "increase", "decrease"};
    bool did = false;
    for (std::size_t i = start; i < end && i < tokens.size(); ++i)
      if (tokens[i].kind == TokenKind::word && tokens[i].folded == "did") did = true;
    constexpr std::array<std::string_view, 3> losing = {"lost", "lose", "loses"};
    bool how_much = false;
    for (std::size_t i = start; i < end && i < tokens.size(); ++i) {
      if (tokens[i].kind != TokenKind::word) continue;
      const std::string& w = tokens[i].folded;
      if (w == "much" && i > start && tokens[i - 1].folded == "how") how_much = true;
      const bool to_after = i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::word &&
                            (tokens[i + 1].folded == "to" || tokens[i + 1].folded == "across");
      if ((in_table(changed, w) || (did && in_table(changed_after_did, w))) && !to_after &&
          (how_much || in_table(losing, w)))
        asks_change = true;
    }
  }
  std::vector<bool> incidental(stated.size(), false);
  WordSet incidental_words;
  for (std::size_t r = 0; r < stated.size(); ++r) {
    const StatedQuantity& q = stated[r];
    if (!q.symbol.empty()) continue;
    // "the fuse in the plug is 13 A", "a fuse rated at 13 A", "a capacitor is
    // rated 50 V": the value said of
    // the word, named a few words before it in its clause.
    // Not past the name of the quantity itself ("a fuse protects a heater whose
    // current is 4 A").
    const auto said_of = [&](std::string_view word, std::string_view kind) {
      const auto word_is = [&](std::size_t k, std::string_view w) {
        return k < tokens.size() && tokens[k].kind == TokenKind::word && tokens[k].folded == w;
      };
      if (q.at < 2) return false;
      std::size_t k = q.at - 1;
      if (word_is(k, "at") && word_is(k - 1, "rated")) --k;
      else if (!word_is(k, "is") && !word_is(k, "of") && !word_is(k, "rated")) return false;
      for (std::size_t seen = 0; k-- > 0 && seen < 8; ++seen) {
        const Token& t = tokens[k];
        if (t.kind == TokenKind::mark && std::string_view(".,;:?!").find(t.text) != std::string_view::npos)
          return false;
        if (word_is(k, "and") || word_is(k, kind)) return false;
        // (A word written straight after a value, "a 5 cm tall object", is
        // that value's.)
        if (t.kind == TokenKind::word && t.folded == word)
          return k == 0 || tokens[k - 1].kind == TokenKind::mark ||
                 (tokens[k - 1].kind == TokenKind::word && !tokens[k - 1].folded.empty());
      }
      return false;
    };
    for (const IncidentalValue& v : terms.incidental) {
      const model::Dimension* d = kind_dimension(pack, v.kind);
      if (d == nullptr || *d != q.dims || !tags.contains(v.tag)) continue;
      if (v.word == q.next_word && v.next_only) {
        incidental[r] = true;
      } else if (v.word == q.next_word) {
        incidental[r] = true;
        index::insert_word(incidental_words, index::normalize_word(v.word));
      } else if (!v.next_only && said_of(v.word, v.kind)) {
        incidental[r] = true;
      }
    }
  }
  // Two bodies, each with its mass, that move off as one: which one the
  // request asks about, and which one the wording puts at rest (or gives
  // another speed by its role). Read only so: elsewhere the speed stated
  // may be either body's before or after.
  std::optional<std::size_t> asked_mass;
  std::vector<std::pair<std::size_t, std::string>> mass_roles;
  const bool joined_speed =
      std::ranges::any_of(stated, [](const StatedQuantity& q) { return q.of_joined_bodies; });
  if (const model::Dimension* mass = kind_dimension(pack, "mass"); mass != nullptr && joined_speed) {
    std::vector<std::size_t> masses;
    for (std::size_t r = 0; r < stated.size(); ++r)
      if (stated[r].dims == *mass && !stated[r].unit.empty()) masses.push_back(r);
    if (masses.size() == 2 && stated[masses[0]].text != stated[masses[1]].text) {
      if (has_request && start < end && end <= tokens.size()) {
        // The asked words run to the first clause that tells more of the
        // story: "How fast was a 5 kg ball moving if it sticks to ...".
        static constexpr std::array<std::string_view, 9> clause = {
            "if", "when", "that", "which", "who", "after", "before", "as", "so"};
        std::size_t asked_end = start + 1;
        while (asked_end < end && !(tokens[asked_end].kind == TokenKind::mark && tokens[asked_end].text != "/" &&
                                    tokens[asked_end].text != "^") &&
               !(tokens[asked_end].kind == TokenKind::word && in_table(clause, tokens[asked_end].folded)))
          ++asked_end;
        std::vector<std::size_t> inside;
        for (std::size_t r : masses)
          if (stated[r].at > start && stated[r].at < asked_end) inside.push_back(r);
        if (inside.size() == 1) {
          asked_mass = inside[0];
        } else if (inside.empty()) {
          // "Find the bullet's speed.": a noun of one body's alone.
          std::vector<std::size_t> named;
          for (std::size_t r : masses) {
            const WordSet& own = stated[r].body;
            const WordSet& other = stated[r == masses[0] ? masses[1] : masses[0]].body;
            for (std::size_t k = start + 1; k < asked_end; ++k) {
              if (tokens[k].kind != TokenKind::word) continue;
              std::string w = tokens[k].folded;
              for (std::string_view ending : {"'s", "\u2019s"})
                if (w.ends_with(ending)) w.resize(w.size() - ending.size());
              if (!is_stop_form(w) && own.contains(w) && !other.contains(w)) {
                named.push_back(r);
                break;
              }
            }
          }
          if (named.size() == 1) asked_mass = named[0];
        }
      }
      // "a 2 kg block at rest", "a stationary 1 kg trolley": the mass
      // written straight after the phrase, else the one a few words before
      // it in its clause.
      for (const ImpliedValue* v : implied) {
        if (v->kind != "speed" || (v->role != "first" && v->role != "second") || v->phrase.words.empty())
          continue;
        for (std::size_t p = 0; p < tokens.size(); ++p) {
          if (!sign_phrase_at(tokens, p, v->phrase.words)) continue;
          const std::size_t after = p + v->phrase.words.size();
          std::optional<std::size_t> owner;
          for (std::size_t r : masses)
            if (stated[r].at == after) owner = r;
          for (std::size_t r : masses) {
            if (owner && stated[owner.value()].at == after) break;
            if (stated[r].end > p || p - stated[r].end > 4) continue;
            bool open = true;
            for (std::size_t k = stated[r].end; k < p; ++k)
              if (tokens[k].kind != TokenKind::word) open = false;
            if (open) owner = r;
          }
          if (owner) mass_roles.emplace_back(*owner, v->role);
        }
      }
    }
  }
  const CallState st{pack,    index,       terms,        words,   question_set,  tags,  stated,  notes,
                     *tables.labels,  implied,     asked_label,  asked_symbol, asks_magnitude, asks_new, asks_past,
                     asked_set, extra, gravity, after_verb, complement, request_words, sign_read,
                     request_sentence, falls_into_asked, falls_from_asked, asks_given_out, asks_deformation, asks_after,
                     incidental, incidental_words, asks_one_body, asks_change, nullptr,
                     says_change, positive_way, speed_against, asked_mass, mass_roles};
  // "a 2000 kg lorry at 15 m/s and a 1000 kg car behind it doing 25 m/s ...
  // the momentum of the lorry": a story of two bodies is read, when every
  // value is not placed, with the asked body's own values alone.
  const std::vector<bool> left_out = other_body_values(pack, tokens, stated);
  CallState own_body = st;
  own_body.left_out = &left_out;
  const std::size_t count = std::min(ranked.size(), max_formula_candidates);
  std::unordered_set<std::string_view> tried;
  float lowest = 1.0f;
  for (std::size_t i = 0; i < count; ++i) {
    if (ranked[i].entry >= index.entries.size()) continue;
    const model::Relation* formula =
        model::find_relation(pack.relations, index.entries[ranked[i].entry].key);
    if (formula == nullptr) continue;
    tried.insert(formula->key);
    lowest = std::min(lowest, ranked[i].score);
    std::optional<Reading> reading = read_formula(st, *formula, ranked[i].score);
    if ((!reading || !reading->complete()) && !left_out.empty())
      if (auto own = read_formula(own_body, *formula, ranked[i].score); own && own->complete())
        reading = std::move(own);
    if (reading) result.readings.push_back(std::move(*reading));
  }
  // "Given V = 230 V and I = 0.26 A, find R.": an exercise sheet that writes
  // every value and the asked quantity as symbols names its formula by
  // them, though its words alone may not rank it among the candidates. A
  // formula is read then only when it has every written symbol, with the
  // unit's dimension, and the asked one.
  if (!asked_label && !asked_symbol.empty()) {
    for (const model::Relation& formula : pack.relations) {
      if (tried.contains(formula.key) || !writes_every_symbol(pack, formula, stated, asked_symbol))
        continue;
      if (auto reading = read_formula(st, formula, lowest * 0.5f))
        result.readings.push_back(std::move(*reading));
    }
  }
  // "p of a 0.060 kg ball served at 50 m/s?": a symbol asked of values
  // written in words, whose words may not rank its formula. Only a formula
  // that writes the symbol exactly as asked, and only when no reading so
  // far is complete and exactly one such formula reads complete.
  if (!asked_label && !asked_symbol.empty() &&
      std::ranges::none_of(stated, [](const StatedQuantity& q) { return !q.symbol.empty(); }) &&
      std::ranges::none_of(result.readings, [](const Reading& r) { return r.complete(); })) {
    std::optional<Reading> only;
    std::size_t complete = 0;
    for (const model::Relation& formula : pack.relations) {
      if (tried.contains(formula.key) ||
          std::ranges::none_of(formula.symbols,
                               [&](const model::SymbolSpec& s) { return s.name == asked_symbol; }))
        continue;
      if (auto reading = read_formula(st, formula, lowest * 0.5f); reading && reading->complete()) {
        ++complete;
        only = std::move(*reading);
      }
    }
    if (complete == 1) result.readings.push_back(std::move(*only));
  }
  return result;
}

}  // namespace torven::reader
