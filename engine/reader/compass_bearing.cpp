#include "engine/reader/compass_bearing.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/text.hpp"

namespace torven::reader {
namespace {

// The four points of the compass: 0 north, 1 east, 2 south, 3 west. Two
// points are at right angles when they differ by an odd number.
std::optional<int> point_of(std::string_view word, bool letters) {
  static constexpr std::array<std::pair<std::string_view, int>, 16> table = {{
      {"north", 0}, {"northward", 0}, {"northwards", 0}, {"northerly", 0},
      {"east", 1},  {"eastward", 1},  {"eastwards", 1},  {"easterly", 1},
      {"south", 2}, {"southward", 2}, {"southwards", 2}, {"southerly", 2},
      {"west", 3},  {"westward", 3},  {"westwards", 3},  {"westerly", 3},
  }};
  for (const auto& [w, p] : table)
    if (w == word) return p;
  // A lone capital letter is a point only inside a bearing ("N of E"): "N"
  // elsewhere is a newton.
  if (letters && word.size() == 1) {
    static constexpr std::string_view points = "nesw";
    if (const std::size_t at = points.find(word[0]); at != std::string_view::npos) return static_cast<int>(at);
  }
  return std::nullopt;
}

struct Bearing {
  int from = 0;          // the point the angle is measured from
  std::size_t first = 0;  // its tokens [first, last]
  std::size_t last = 0;
};

// The unit of an angle after its number: the reader's unit "deg", the
// degree sign or the word.
bool in_degrees(const Token& t) {
  if (t.text == "\u00B0" || t.text == "deg") return true;
  return t.kind == TokenKind::word && (t.folded == "deg" || t.folded == "degree" || t.folded == "degrees");
}

// "north of east", "N of E", "east-of-north": the second point is the one
// measured from. "a bearing of 060°", "on a heading of 30 degrees": measured
// from north.
std::vector<Bearing> bearings(std::span<const Token> tokens) {
  std::vector<Bearing> out;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const std::string_view w = word_at(tokens, k);
    if (w.empty()) continue;
    // "east-of-north" as one hyphenated word
    if (const std::vector<std::string_view> pieces = base::split(w, '-');
        pieces.size() == 3 && pieces[1] == "of") {
      const auto towards = point_of(pieces[0], true);
      const auto from = point_of(pieces[2], true);
      if (towards && from && (*towards - *from) % 2 != 0) out.push_back({*from, k, k});
      continue;
    }
    if (word_at(tokens, k + 1) == "of") {
      // "west of due north"
      const std::size_t at = word_at(tokens, k + 2) == "due" ? k + 3 : k + 2;
      const auto towards = point_of(w, true);
      const auto from = point_of(word_at(tokens, at), true);
      if (towards && from && (*towards - *from) % 2 != 0) {
        out.push_back({*from, k, at});
        k = at;
        continue;
      }
    }
    // "at 30° to the north", "20 degrees from east": measured from that point.
    if ((w == "to" || w == "from") && k >= 2 && tokens[k - 2].kind == TokenKind::number && in_degrees(tokens[k - 1])) {
      const std::size_t at = word_at(tokens, k + 1) == "the" || word_at(tokens, k + 1) == "due" ? k + 2 : k + 1;
      if (const auto from = point_of(word_at(tokens, at), false)) {
        out.push_back({*from, k, at});
        k = at;
        continue;
      }
    }
    if (w == "bearing" || w == "heading" || w == "azimuth") {
      std::size_t n = k + 1;
      if (word_at(tokens, n) == "of") ++n;
      // an angle, not "a bearing of 2 cm" of a ball bearing
      if (n + 1 < tokens.size() && tokens[n].kind == TokenKind::number && in_degrees(tokens[n + 1]))
        out.push_back({0, k, n});
    }
  }
  return out;
}

bool places_angle(const model::ModelPack& pack, const Reading& r) {
  const auto is_angle = [&](const std::string& name) {
    if (const model::Relation* f = model::find_relation(pack.relations, r.capability))
      return std::any_of(f->symbols.begin(), f->symbols.end(),
                         [&](const model::SymbolSpec& s) { return s.name == name && s.kind == "angle"; });
    if (const model::Procedure* p = model::find_relation(pack.procedures, r.capability))
      return std::any_of(p->inputs.begin(), p->inputs.end(),
                         [&](const model::ProcedureInput& i) { return i.symbol == name && i.kind == "angle"; });
    return false;
  };
  return std::any_of(r.values.begin(), r.values.end(), [&](const auto& v) { return is_angle(v.first); });
}

}  // namespace

void mark_compass_bearings(const model::ModelPack& pack, std::span<const Token> tokens,
                           std::vector<Reading>& readings) {
  const std::vector<Bearing> found = bearings(tokens);
  if (found.empty()) return;
  // The other thing's direction: every point named outside the bearings
  // ("moves 5 m due east", "a field pointing north", "towards the
  // north-east").
  std::vector<int> others;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (std::any_of(found.begin(), found.end(), [&](const Bearing& b) { return k >= b.first && k <= b.last; }))
      continue;
    for (std::string_view piece : base::split(word_at(tokens, k), '-'))
      if (const auto p = point_of(piece, false)) others.push_back(*p);
  }
  const int from = found.front().from;
  const bool read_as_is =
      !others.empty() && std::all_of(found.begin(), found.end(), [&](const Bearing& b) { return b.from == from; }) &&
      found.size() == 1 && std::all_of(others.begin(), others.end(), [&](int p) { return p == from; });
  if (read_as_is) return;
  for (Reading& r : readings)
    if (places_angle(pack, r))
      r.doubts.emplace_back("the angle is measured from a compass direction, not between the two directions the formula joins");
}

}  // namespace torven::reader
