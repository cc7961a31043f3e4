/*
 * Adds a doubt to each reading with signed motion values when the question names both ways of an
 * opposite pair and never says "positive" or "negative". Pairs holds the word sets, and said finds
 * a set among the question's word tokens. has_signed_values looks the reading up among the
 * formulas first, then among the procedures.
 */
#include "engine/reader/opposite_directions.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace torven::reader {
namespace {

// The words for one way and for its opposite, three to a side; a way with fewer spellings repeats
// one to fill the array.
struct Opposites {
  std::array<std::string_view, 3> one;
  std::array<std::string_view, 3> other;
};

// Each pair of words names two opposite ways along one line.
constexpr std::array<Opposites, 4> Pairs = {{
    {{"east", "eastward", "eastwards"}, {"west", "westward", "westwards"}},
    {{"north", "northward", "northwards"}, {"south", "southward", "southwards"}},
    {{"upward", "upwards", "upward"}, {"downward", "downwards", "downward"}},
    // "moving down at 3 m/s, accelerates upward": "down" beside "upward"
    {{"down", "down", "down"}, {"upward", "upwards", "upward"}},
}};

// The kinds of value whose sign says which way it points.
constexpr std::array<std::string_view, 5> SignedKinds = {"speed", "acceleration", "force", "momentum",
                                                         "length"};

bool said(std::span<const Token> tokens, const std::array<std::string_view, 3>& words) {
  return std::any_of(tokens.begin(), tokens.end(), [&](const Token& t) {
    return t.kind == TokenKind::word && in_table(words, t.folded);
  });
}

// A formula counts only through symbols whose sign is "any"; a procedure counts through any input
// of a signed kind. A capability found in neither gives false.
bool has_signed_values(const model::ModelPack& pack, const Reading& r) {
  if (const model::Relation* f = model::find_relation(pack.relations, r.capability))
    return std::any_of(f->symbols.begin(), f->symbols.end(), [](const model::SymbolSpec& s) {
      return s.sign == "any" && in_table(SignedKinds, s.kind);
    });
  if (const model::Procedure* p = model::find_relation(pack.procedures, r.capability))
    return std::any_of(p->inputs.begin(), p->inputs.end(),
                       [](const model::ProcedureInput& i) { return in_table(SignedKinds, i.kind); });
  return false;
}

}  // namespace

void mark_opposite_directions(const model::ModelPack& pack, std::span<const Token> tokens,
                              std::vector<Reading>& readings) {
  // A stated convention ("east positive") signs the values as it says.
  if (std::any_of(tokens.begin(), tokens.end(), [](const Token& t) {
        // Either word anywhere in the question skips every doubt, even when it is not beside a
        // direction word.
        return t.kind == TokenKind::word && (t.folded == "positive" || t.folded == "negative");
      }))
    return;
  // Both sides of one pair must be said: "east" with "north" is no opposite pair.
  if (std::none_of(Pairs.begin(), Pairs.end(),
                   [&](const Opposites& p) { return said(tokens, p.one) && said(tokens, p.other); }))
    return;
  for (Reading& r : readings)
    if (has_signed_values(pack, r))
      r.doubts.emplace_back("the question names opposite directions that are not read as signs");
}

}  // namespace torven::reader
