#include "engine/reader/per_unit.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/base/text.hpp"
#include "engine/model/units.hpp"

namespace torven::reader {
namespace {

// A unit's SI atom when a word names it; "?" for a unit that is no SI atom
// of a kind's unit (no quantity is "per gram" in SI).
constexpr std::array<std::pair<std::string_view, std::string_view>, 40> PerWords = {{
    {"kilogram", "kg"},   {"kilograms", "kg"},  {"kilogramme", "kg"}, {"kg", "kg"},
    {"metre", "m"},       {"metres", "m"},      {"meter", "m"},       {"meters", "m"},
    {"m", "m"},           {"kelvin", "K"},      {"kelvins", "K"},     {"k", "K"},
    {"degree", "K"},      {"degrees", "K"},     {"degc", "K"},        {"mole", "mol"},
    {"moles", "mol"},     {"mol", "mol"},       {"gram", "?"},        {"grams", "?"},
    {"gramme", "?"},      {"g", "?"},           {"tonne", "?"},       {"tonnes", "?"},
    {"ton", "?"},         {"tons", "?"},        {"centimetre", "?"},  {"centimetres", "?"},
    {"cm", "?"},          {"mm", "?"},          {"km", "?"},          {"kilometre", "?"},
    {"particle", "?"},    {"particles", "?"},   {"molecule", "?"},    {"molecules", "?"},
    {"atom", "?"},        {"atoms", "?"},       {"litre", "?"},       {"litres", "?"},
}};

// "per unit mass": the kind of unit named after "unit".
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> UnitOf = {{
    {"mass", "kg"}, {"length", "m"}, {"area", "m^2"}, {"volume", "m^3"}, {"charge", "C"},
}};

// Unit names written out that may stand before "per" in a unit the answer
// is asked in ("in joules per kilogram").
constexpr std::array<std::string_view, 22> SpelledUnits = {
    "joule",  "joules",  "newton", "newtons", "watt",    "watts",   "pascal", "pascals",
    "coulomb", "coulombs", "volt", "volts",   "kilojoule", "kilojoules", "metre", "metres",
    "meter",  "meters",  "second", "seconds", "kilogram", "kilograms"};

// Units of other quantities written out: "the current per ohm", "the energy
// per watt". A time is left out: "per second / minute / hour" is a rate the
// implied times read.
constexpr std::array<std::pair<std::string_view, std::string_view>, 36> OtherUnitWords = {{
    {"newton", "N"},     {"newtons", "N"},     {"ohm", "ohm"},      {"ohms", "ohm"},
    {"ampere", "A"},     {"amperes", "A"},     {"amp", "A"},        {"amps", "A"},
    {"volt", "V"},       {"volts", "V"},       {"watt", "W"},       {"watts", "W"},
    {"coulomb", "C"},    {"coulombs", "C"},    {"joule", "J"},      {"joules", "J"},
    {"pascal", "Pa"},    {"pascals", "Pa"},    {"tesla", "T"},      {"hertz", "Hz"},
    {"farad", "F"},      {"farads", "F"},      {"henry", "H"},      {"weber", "Wb"},
    {"kilowatt", "?"},   {"kilowatts", "?"},   {"kilojoule", "?"},  {"kilojoules", "?"},
    {"kilonewton", "?"}, {"kilonewtons", "?"}, {"kilovolt", "?"},   {"kilovolts", "?"},
    {"milliamp", "?"},   {"milliamps", "?"},   {"kwh", "?"},        {"kilowatthour", "?"},
}};

// The same units by their symbols, matched as written ("per N", "per Ω"):
// folded, "a" or "w" alone would be other words.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> OtherUnitSymbols = {{
    {"N", "N"}, {"A", "A"}, {"V", "V"}, {"W", "W"}, {"J", "J"},
    {"\xCE\xA9", "ohm"}, {"Pa", "Pa"}, {"kW", "?"}, {"kJ", "?"},
}};

std::optional<std::string_view> atom_named(std::string_view word) {
  for (const auto& [w, atom] : PerWords)
    if (w == word) return atom;
  for (const auto& [w, atom] : OtherUnitWords)
    if (w == word) return atom;
  return std::nullopt;
}

std::optional<std::string_view> atom_of_symbol(const Token& t) {
  for (const auto& [w, atom] : OtherUnitSymbols)
    if (w == t.text) return atom;
  return std::nullopt;
}

bool names_a_unit(const Token& t) {
  if (t.kind != TokenKind::word) return false;
  if (in_table(SpelledUnits, t.folded) || atom_named(t.folded)) return true;
  return model::parse_unit(t.text).has_value();
}

// The SI atoms a kind's unit is divided by: "J/(kg*K)" -> kg, K.
std::vector<std::string> divisors(std::string_view unit) {
  std::vector<std::string> out;
  // A pressure is a force per unit area, a voltage an energy per unit charge.
  if (unit == "Pa") unit = "N/m^2";
  if (unit == "V") unit = "J/C";
  const std::size_t slash = unit.find('/');
  if (slash == std::string_view::npos) return out;
  std::string_view rest = unit.substr(slash + 1);
  while (!rest.empty() && rest.front() == '(') rest.remove_prefix(1);
  while (!rest.empty() && rest.back() == ')') rest.remove_suffix(1);
  for (std::string_view piece : base::split(rest, '*'))
    if (!piece.empty()) out.emplace_back(piece);
  return out;
}

}  // namespace

std::vector<std::string> asked_per_units(std::span<const Token> tokens) {
  std::vector<std::string> out;
  const auto [start, end] = request_position(tokens);
  const auto word = [&](std::size_t k) { return word_at(tokens, k); };
  for (std::size_t k = start; k < end && k < tokens.size(); ++k) {
    const std::string_view w = word(k);
    std::size_t unit_at = k + 1;
    if (w == "per") {
      // "500 turns per metre", "20 per metre": a value stated as a rate.
      const auto number = [&](std::size_t at) { return tokens[at].kind == TokenKind::number; };
      if ((k >= 1 && number(k - 1)) || (k >= 2 && number(k - 2) && !names_a_unit(tokens[k - 1]))) continue;
      // "in J per kg", "in joules per kilogram per kelvin": the unit the
      // answer is asked in, read back to the "in" that opens it.
      std::size_t b = k;
      while (b > start && (names_a_unit(tokens[b - 1]) || word(b - 1) == "per")) --b;
      if (b < k && b > start && (word(b - 1) == "in" || word(b - 1) == "into")) continue;
    } else if (w == "each" || w == "every") {
      // "each kilogram of it", "for every kilogram"
    } else {
      continue;
    }
    if (unit_at >= tokens.size()) continue;
    std::string_view next = word(unit_at);
    if (w == "per" && next == "unit") {
      // "mass per unit length 0.01 kg/m", "... of 0.01 kg/m": a value stated.
      const std::size_t value_at = word(unit_at + 2) == "of" ? unit_at + 3 : unit_at + 2;
      if (value_at < tokens.size() && tokens[value_at].kind == TokenKind::number) continue;
      for (const auto& [kind, atom] : UnitOf)
        if (word(unit_at + 1) == kind) out.emplace_back(atom);
      if (std::none_of(UnitOf.begin(), UnitOf.end(),
                       [&](const auto& p) { return p.first == word(unit_at + 1); }))
        out.emplace_back("?");
      continue;
    }
    if (w == "per" && (next == "square" || next == "cubic") && atom_named(word(unit_at + 1)) == "m") {
      out.emplace_back(next == "square" ? "m^2" : "m^3");
      continue;
    }
    // "per °C": the degree sign, then the letter.
    if (w == "per" && unit_at < tokens.size() && tokens[unit_at].kind == TokenKind::mark &&
        tokens[unit_at].text == "\xC2\xB0") {
      out.emplace_back("K");
      continue;
    }
    // Only a unit written out or its symbol after "per": "m" and "k" alone
    // after "each" are no units.
    if (const std::optional<std::string_view> atom = atom_named(next);
        atom && (w == "per" || next.size() > 2 || next == "kg"))
      out.emplace_back(*atom);
    else if (const std::optional<std::string_view> sym = atom_of_symbol(tokens[unit_at]); sym && w == "per")
      out.emplace_back(*sym);
  }
  return out;
}

void mark_per_unit_asked(const model::ModelPack& pack, std::span<const Token> tokens,
                         std::vector<Reading>& readings) {
  const std::vector<std::string> per = asked_per_units(tokens);
  if (per.empty()) return;
  for (Reading& r : readings) {
    const std::string kind = r.target ? result_kind(pack, r.capability, *r.target) : std::string();
    const auto k = pack.kinds.find(kind);
    const std::vector<std::string> by =
        k == pack.kinds.end() ? std::vector<std::string>() : divisors(k->second.unit);
    const bool rate = std::all_of(per.begin(), per.end(), [&](const std::string& atom) {
      return std::find(by.begin(), by.end(), atom) != by.end();
    });
    if (!rate) r.doubts.emplace_back("the question asks for an amount per unit, not the whole amount");
  }
}

}  // namespace torven::reader
