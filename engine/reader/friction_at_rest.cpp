#include "engine/reader/friction_at_rest.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace torven::reader {
namespace {

// A body at rest, or friction named static.
constexpr std::array<std::string_view, 20> AtRest = {
    "rests",  "resting",   "stationary", "parked", "sits",   "sitting", "stands",
    "standing", "lies",    "lying",      "placed", "static", "stays",   "remains",
    "motionless", "μs",    "mu_s",       "μ_s",    "mus",    "handbrake"};

// Sliding, starting to slip, or the greatest friction asked: the formula's
// own cases.
constexpr std::array<std::string_view, 45> Slipping = {
    "maximum",  "max",      "limiting", "greatest", "largest",  "most",     "highest",
    "start",    "starts",   "starting", "started",  "begin",    "begins",   "beginning",
    "began",    "slip",     "slips",    "slipping", "slipped",  "slide",    "slides",
    "sliding",  "slid",     "skid",     "skids",    "skidding", "skidded",  "move",
    "moves",    "moving",   "moved",    "kinetic",  "just",     "verge",    "budge",
    "across",   "along",    "dragged",  "drags",    "dragging", "steady",   "constant",
    "mu_k",     "μk",       "μ_k"};

}  // namespace

void mark_friction_at_rest(const model::ModelPack& pack, std::span<const Token> tokens,
                           std::vector<Reading>& readings) {
  bool at_rest = false;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const std::string_view w = word_at(tokens, k);
    // "f_max = ?"
    if (in_table(Slipping, w) || w.find("max") != std::string_view::npos) return;
    // "about to slip", "on the point of slipping"
    if ((w == "about" && word_at(tokens, k + 1) == "to") || (w == "point" && word_at(tokens, k + 1) == "of"))
      return;
    // "at rest", but not "comes to rest" nor "from rest", which tell of motion.
    if (in_table(AtRest, w) || (w == "rest" && k > 0 && word_at(tokens, k - 1) == "at")) at_rest = true;
  }
  if (!at_rest) return;
  for (Reading& r : readings) {
    const model::Relation* formula = model::find_relation(pack.relations, r.capability);
    if (formula == nullptr ||
        std::none_of(formula->symbols.begin(), formula->symbols.end(), [](const model::SymbolSpec& s) {
          return s.kind == "force" && s.role == "friction";
        }))
      continue;
    r.doubts.emplace_back(
        "static friction is only as large as the force it balances, and the question does not say "
        "the surfaces slide or are about to slip");
  }
}

}  // namespace torven::reader
