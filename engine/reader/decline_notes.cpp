#include "engine/reader/decline_notes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/model/units.hpp"
#include "engine/reader/bodies.hpp"

namespace torven::reader {

namespace {

const model::Dimension* dimension_of(const model::ModelPack& pack, std::string_view kind) {
  const auto it = pack.kinds.find(kind);
  return it == pack.kinds.end() ? nullptr : &it->second.dim;
}

bool is_mark(const Token& t, std::string_view marks) {
  return t.kind == TokenKind::mark && marks.find(t.text) != std::string_view::npos;
}

// The words tokens[from, to) as written, one space between them.
std::string written(std::span<const Token> tokens, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t k = from; k < to && k < tokens.size(); ++k) {
    if (!text.empty() && tokens[k].spaced) text += ' ';
    text += tokens[k].text;
  }
  return text;
}

std::optional<double> si_value(const StatedQuantity& q) {
  const auto unit = model::parse_unit(q.unit.empty() ? "1" : q.unit);
  if (!unit) return std::nullopt;
  const double v = q.number * unit->factor + unit->offset;
  return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// The content words of the request ("What is its kinetic energy?":
// "kinetic", "energy"), with a possessive's "'s" dropped; none when the
// request writes a number (it then states a case of its own).
std::optional<WordList> request_words(std::span<const Token> tokens) {
  static constexpr std::array<std::string_view, 14> asking = {
      "what", "which", "find", "calculate", "determine", "compute", "work", "out",
      "give", "how",   "much", "state",     "show",      "one"};
  WordList words;
  const auto [start, end] = request_position(tokens);
  for (std::size_t k = start; k < end && k < tokens.size(); ++k) {
    if (tokens[k].kind == TokenKind::number) return std::nullopt;
    if (tokens[k].kind != TokenKind::word) continue;
    std::string w = tokens[k].folded;
    if (w.ends_with("'s")) w.resize(w.size() - 2);
    if (w.empty() || is_stop_form(w) || in_table(asking, w)) continue;
    words.push_back(std::move(w));
  }
  return words;
}

// "A 3 kg ball has kinetic energy 24 J ... What is its kinetic energy?": a
// value of the asked kind whose own words hold every word of the request.
void stated_asked_value(const model::ModelPack& pack, std::span<const Token> tokens,
                        std::span<const StatedQuantity> stated, const AskedKind& asked,
                        std::vector<std::string>& notes) {
  const model::Dimension* dims = dimension_of(pack, asked.kind);
  const std::optional<WordList> request = request_words(tokens);
  if (dims == nullptr || asked.words.empty() || !request || request->empty()) return;
  for (const StatedQuantity& q : stated) {
    if (q.dims != *dims) continue;
    const auto said = [&](const std::string& w) {
      const std::string normal = index::normalize_word(w);
      return std::any_of(q.words.begin(), q.words.end(), [&](const WeightedWord& x) {
        return x.weight >= 1.0f && (x.word == w || x.word == normal);
      });
    };
    if (!std::all_of(asked.words.begin(), asked.words.end(), said) ||
        !std::all_of(request->begin(), request->end(), said))
      continue;
    std::string label;
    for (const std::string& w : asked.words) label += (label.empty() ? "" : " ") + w;
    notes.push_back("the question already states the " + label + " (" + q.text + ")");
    return;
  }
}

// The noun a value is stated of: the owner's word nearest it ("a 2 kg
// ball", "his parachute has a mass of 10 kg"), or a belonging written round
// it ("its owner's 50 kg lap"); empty when the wording ties it to none.
std::string value_body(std::span<const Token> tokens, const StatedQuantity& q) {
  const WordSet owner = value_owner(tokens, q.at, q.end);
  // Outwards from the value, within its sentence.
  bool before_open = true, after_open = true;
  for (std::size_t d = 1; d < tokens.size() && (before_open || after_open); ++d) {
    if (d > q.at) before_open = false;
    if (q.at + d >= tokens.size()) after_open = false;
    for (const bool before : {true, false}) {
      bool& open = before ? before_open : after_open;
      if (!open) continue;
      const Token& t = tokens[before ? q.at - d : q.at + d];
      if (is_mark(t, ".?!")) open = false;
      else if (t.kind == TokenKind::word && owner.contains(t.folded)) return t.folded;
    }
  }
  static constexpr std::array<std::string_view, 5> possessive = {"his", "her", "its", "their", "my"};
  if (q.at == 0 || q.end >= tokens.size() || tokens[q.end].kind != TokenKind::word) return {};
  const std::string& before = tokens[q.at - 1].folded;
  if (tokens[q.at - 1].kind != TokenKind::word ||
      !(before.ends_with("'s") || before.ends_with("s'") || in_table(possessive, before)))
    return {};
  return before + " " + tokens[q.end].folded;
}

// "A 2 kg ball and a 3 kg ball ...", "His parachute has a mass of 10 kg":
// masses of two bodies (other values are too often a body's and its
// setting's to tell so from the words).
void masses_of_other_bodies(const model::ModelPack& pack, std::span<const Token> tokens,
                            std::span<const StatedQuantity> stated, std::vector<std::string>& notes) {
  const model::Dimension* mass = dimension_of(pack, "mass");
  const std::optional<WordList> request = request_words(tokens);
  if (mass == nullptr) return;
  std::vector<std::string> bodies;
  bodies.reserve(stated.size());
  for (const StatedQuantity& q : stated)
    bodies.push_back(q.dims == *mass ? value_body(tokens, q) : std::string());
  // "Find the speed of the 60 kg skater", "the heavier one": the request
  // tells the body by a value of its own or by an order.
  const auto [start, end] = request_position(tokens);
  std::size_t from = std::min(start, tokens.size()), to = std::min(start, tokens.size());
  while (from > 0 && !is_mark(tokens[from - 1], ".?!")) --from;
  while (to < tokens.size() && !is_mark(tokens[to], ".?!")) ++to;
  const bool valued_request = std::any_of(tokens.begin() + std::ptrdiff_t(from),
                                          tokens.begin() + std::ptrdiff_t(to),
                                          [](const Token& t) {
                                            static constexpr std::array<std::string_view, 12> which = {
                                                "first", "second", "third", "other", "heavier", "lighter",
                                                "larger", "smaller", "bigger", "faster", "slower", "one"};
                                            return t.kind == TokenKind::number ||
                                                   (t.kind == TokenKind::word && in_table(which, t.folded));
                                          });
  const auto asked = [&](const std::string& body) {
    const std::size_t space = body.rfind(' ');
    const std::string noun = space == std::string::npos ? body : body.substr(space + 1);
    return request && std::find(request->begin(), request->end(), noun) != request->end();
  };
  for (std::size_t i = 0; i < stated.size(); ++i) {
    if (bodies[i].empty()) continue;
    for (std::size_t j = i + 1; j < stated.size(); ++j) {
      if (bodies[j].empty() || stated[j].text == stated[i].text) continue;
      const bool i_asked = asked(bodies[i]), j_asked = asked(bodies[j]);
      const std::string both = "the masses " + stated[i].text + " and " + stated[j].text;
      // "the kinetic energy of the ball" of two balls: nothing tells which.
      if (bodies[i] == bodies[j] && i_asked && !valued_request) {
        notes.push_back(both + " belong to different bodies and the question does not say which "
                               "one it asks about");
        return;
      }
      // "the heavier one", "the 80 kg skater": a body told apart by words
      // this reader does not read.
      if (bodies[i] == bodies[j] || (i_asked && j_asked) || !request || valued_request) {
        notes.push_back(both + " belong to different bodies, which this reader does not tell apart");
        return;
      }
      // Asked by a pronoun ("his kinetic energy"): of the story's first body.
      const std::size_t other = i_asked == j_asked ? j : (i_asked ? j : i);
      notes.push_back("the mass " + stated[other].text + " may belong to another body (the " +
                      bodies[other] + ")");
      return;
    }
  }
}

// "at the top of its flight", "at the highest point", "at the bottom".
void moment_not_described(std::span<const Token> tokens, std::vector<std::string>& notes) {
  static constexpr std::array<std::string_view, 7> ends = {"top",  "highest", "lowest", "bottom",
                                                           "peak", "apex",    "summit"};
  static constexpr std::array<std::string_view, 5> determiners = {"the", "its", "his", "her", "their"};
  for (std::size_t k = 0; k + 2 < tokens.size(); ++k) {
    if (word_at(tokens, k) != "at") continue;
    std::size_t e = k + 1;
    if (!in_table(determiners, word_at(tokens, e))) continue;
    ++e;
    if (!in_table(ends, word_at(tokens, e))) continue;
    ++e;
    // "highest point", "top of its flight", "bottom of the slope"
    if (word_at(tokens, e) == "point") ++e;
    if (word_at(tokens, e) == "of") {
      std::size_t f = e + 1;
      if (in_table(determiners, word_at(tokens, f))) ++f;
      if (f < tokens.size() && tokens[f].kind == TokenKind::word) e = f + 1;
    }
    notes.push_back("the formulas here do not describe the moment '" + written(tokens, k, e) + "'");
    return;
  }
}

// Water heated or cooled through 0 °C or 100 °C changes phase there.
void passes_phase(const model::ModelPack& pack, std::span<const Token> tokens,
                  std::span<const StatedQuantity> stated, std::vector<std::string>& notes) {
  const model::Dimension* temperature = dimension_of(pack, "temperature");
  if (temperature == nullptr) return;
  const auto says = [&](std::initializer_list<std::string_view> any) {
    return std::any_of(tokens.begin(), tokens.end(), [&](const Token& t) {
      return t.kind == TokenKind::word && std::find(any.begin(), any.end(), t.folded) != any.end();
    });
  };
  const bool water = says({"water"}), steam = says({"steam", "vapour", "vapor"}),
             ice = says({"ice", "snow"});
  if (!water && !steam && !ice) return;
  std::optional<double> low, high;
  for (const StatedQuantity& q : stated) {
    if (q.dims != *temperature || q.after_by || q.change) continue;
    const auto unit = model::parse_unit(q.unit.empty() ? "1" : q.unit);
    if (!unit || unit->offset == 0.0) continue;  // a reading in degrees, not a difference
    if (const std::optional<double> t = si_value(q)) {
      low = low ? std::min(*low, *t) : *t;
      high = high ? std::max(*high, *t) : *t;
    }
  }
  constexpr double melting = 273.15, boiling = 373.15;
  const bool across_boiling = (low && *low < boiling && *high > boiling) ||
                              (water && steam && low && *low < boiling);
  const bool across_melting = (low && *low < melting && *high > melting) ||
                              (water && ice && high && *high > melting);
  if (across_boiling)
    notes.emplace_back("the water passes 100 °C, where it boils: heat it to 100 °C here, then use "
                       "the latent heat");
  if (across_melting)
    notes.emplace_back(ice || (low && high && *low < melting && *high > melting && says({"heated", "warmed", "heat", "warm", "melt", "melts", "melted"}))
                           ? "the ice passes 0 °C, where it melts: warm it to 0 °C here, then use "
                             "the latent heat"
                           : "the water passes 0 °C, where it freezes: cool it to 0 °C here, then "
                             "use the latent heat");
}

// "What would the stopping distance be if it moved at 40 m/s?"
void changed_situation(std::span<const Token> tokens, std::vector<std::string>& notes) {
  static constexpr std::array<std::string_view, 4> conditional = {"would", "were", "could", "had"};
  bool conditional_seen = false;
  std::optional<std::size_t> if_at;
  for (std::size_t k = 0; k <= tokens.size(); ++k) {
    const bool ends = k == tokens.size() || is_mark(tokens[k], ".?!");
    if (ends) {
      if (if_at && conditional_seen) {
        std::size_t e = *if_at + 1;
        while (e < k && !is_mark(tokens[e], ",;:")) ++e;
        if (e > *if_at + 1) {
          notes.push_back("the question asks about a changed situation ('" +
                          written(tokens, *if_at, e) + "')");
          return;
        }
      }
      conditional_seen = false;
      if_at.reset();
      continue;
    }
    if (in_table(conditional, word_at(tokens, k))) conditional_seen = true;
    if (word_at(tokens, k) == "if" && !if_at) if_at = k;
  }
}

}  // namespace

std::vector<std::string> decline_notes(const model::ModelPack& pack, std::span<const Token> tokens,
                                       std::span<const StatedQuantity> stated,
                                       const AskedKind* asked) {
  std::vector<std::string> notes;
  if (asked != nullptr) stated_asked_value(pack, tokens, stated, *asked, notes);
  masses_of_other_bodies(pack, tokens, stated, notes);
  moment_not_described(tokens, notes);
  passes_phase(pack, tokens, stated, notes);
  changed_situation(tokens, notes);
  return notes;
}

}  // namespace torven::reader
