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

// The kind of a value, in words: "mass", "specific heat".
std::string kind_words(const model::ModelPack& pack, const model::Dimension& dims) {
  for (const auto& [name, kind] : pack.kinds)
    if (kind.dim == dims) {
      std::string text(name);
      std::replace(text.begin(), text.end(), '_', ' ');
      return text;
    }
  return "value";
}

std::string plural(std::string word) {
  if (word.ends_with("s") || word.ends_with("x") || word.ends_with("ch") || word.ends_with("sh"))
    return word + "es";
  if (word.size() > 1 && word.back() == 'y' &&
      std::string_view("aeiou").find(word[word.size() - 2]) == std::string_view::npos)
    return word.substr(0, word.size() - 1) + "ies";
  return word + "s";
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

// "A 3 kg ball has kinetic energy 24 J ... What is its kinetic energy?"
void stated_asked_value(const model::ModelPack& pack, std::span<const StatedQuantity> stated,
                        const AskedKind& asked, std::vector<std::string>& notes) {
  const model::Dimension* dims = dimension_of(pack, asked.kind);
  if (dims == nullptr || asked.words.empty()) return;
  for (const StatedQuantity& q : stated) {
    if (q.dims != *dims) continue;
    const bool named = std::all_of(asked.words.begin(), asked.words.end(), [&](const std::string& w) {
      return std::any_of(q.words.begin(), q.words.end(),
                         [&](const WeightedWord& x) { return x.weight >= 1.0f && x.word == w; });
    });
    if (!named) continue;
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

// "A 2 kg ball and a 3 kg ball ...", "His parachute has a mass of 10 kg".
void values_of_other_bodies(const model::ModelPack& pack, std::span<const Token> tokens,
                            std::span<const StatedQuantity> stated, std::vector<std::string>& notes) {
  std::vector<std::string> bodies;
  bodies.reserve(stated.size());
  for (const StatedQuantity& q : stated) bodies.push_back(value_body(tokens, q));
  // The words of the request ("What is Ben's weight?": "ben").
  WordSet request;
  const auto [start, end] = request_position(tokens);
  for (std::size_t k = start; k < end && k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::word) continue;
    std::string w = tokens[k].folded;
    if (w.ends_with("'s")) w.resize(w.size() - 2);
    request.insert(std::move(w));
  }
  const auto asked = [&](const std::string& body) {
    const std::size_t space = body.rfind(' ');
    return request.contains(space == std::string::npos ? body : body.substr(space + 1));
  };
  for (std::size_t i = 0; i < stated.size(); ++i) {
    if (bodies[i].empty()) continue;
    for (std::size_t j = i + 1; j < stated.size(); ++j) {
      if (bodies[j].empty() || stated[j].dims != stated[i].dims || stated[j].text == stated[i].text)
        continue;
      const std::string kind = kind_words(pack, stated[i].dims);
      const bool i_asked = asked(bodies[i]), j_asked = asked(bodies[j]);
      // The same noun twice, or both asked: nothing tells which one is meant.
      if (bodies[i] == bodies[j] || (i_asked && j_asked)) {
        notes.push_back("the " + plural(kind) + " " + stated[i].text + " and " + stated[j].text +
                        " belong to different bodies and the question does not say which one it "
                        "asks about");
        return;
      }
      // Asked by a pronoun ("his kinetic energy"): of the story's first body.
      const std::size_t other = i_asked == j_asked ? j : (i_asked ? j : i);
      notes.push_back("the " + kind + " " + stated[other].text + " may belong to another body (the " +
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
  if (asked != nullptr) stated_asked_value(pack, stated, *asked, notes);
  values_of_other_bodies(pack, tokens, stated, notes);
  moment_not_described(tokens, notes);
  passes_phase(pack, tokens, stated, notes);
  changed_situation(tokens, notes);
  return notes;
}

}  // namespace torven::reader
