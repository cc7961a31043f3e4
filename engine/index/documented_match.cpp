// Putting a typed question beside a documented one: cutting the lead-in,
// reading the unit after a number, and reading the values at the slots.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/unicode.hpp"
#include "engine/compute/input_value.hpp"
#include "engine/index/documented.hpp"
#include "engine/index/written_values.hpp"
#include "engine/model/units.hpp"
#include "engine/index/stated_input.hpp"

namespace torven::index {
namespace {


// Whole numbers beyond this are refused rather than read: a double no
// longer holds every integer near 2^53.
constexpr double max_whole = 9e15;

bool is_end_mark(const Token& t) {
  return t.kind == TokenKind::mark && (t.text == "." || t.text == "?" || t.text == "!");
}

bool phrase_matches(const RequestPhrase& phrase, std::span<const Token> tokens, std::size_t start) {
  for (std::size_t w = 0; w < phrase.size; ++w) {
    const Token& t = tokens[start + w];
    if (t.kind != TokenKind::word || t.folded != phrase.words[w]) return false;
  }
  return true;
}

// An integer value when x is whole and small enough to be exact.
std::optional<StatedValue> whole_value(double x) {
  if (!std::isfinite(x) || x != std::trunc(x) || std::fabs(x) > max_whole) return std::nullopt;
  return StatedValue::integer(static_cast<std::int64_t>(x));
}

// Follows first elements down; an empty list ends the count and counts.
int list_depth(const base::Json& list) {
  int depth = 0;
  const base::Json* at = &list;
  while (at->is_array()) {
    ++depth;
    if (at->as_array().empty()) break;
    at = &at->as_array().front();
  }
  return depth;
}

bool unit_mark(const std::string& text, bool first) {
  if (first) return text == "%" || text == "°";
  return text == "/" || text == "^" || text == "*" || text == "(" || text == ")" || text == "°" ||
         text == "%" || text == "-";
}

bool is_superscript_power(const std::string& text) { return text == "\u00b2" || text == "\u00b3"; }

// A power as people type it after a unit symbol: "m/s2", "m3", "W/m2", "m²".
// The text with "^" written out, or none when there is no such power. Only
// 2 and 3 after a letter count: other trailing digits are not powers of a unit.
std::optional<std::string> with_written_power(const std::string& c) {
  std::string out;
  bool changed = false;
  for (std::size_t k = 0; k < c.size(); ++k) {
    const std::string_view rest = std::string_view(c).substr(k);
    if (rest.starts_with("\u00b2") || rest.starts_with("\u00b3")) {
      out += rest.starts_with("\u00b2") ? "^2" : "^3";
      ++k;  // the two bytes of the superscript
      changed = true;
      continue;
    }
    out.push_back(c[k]);
  }
  if (out.size() >= 2 && (out.back() == '2' || out.back() == '3') &&
      std::isalpha(static_cast<unsigned char>(out[out.size() - 2]))) {
    const char digit = out.back();
    out.back() = '^';
    out.push_back(digit);
    changed = true;
  }
  if (!changed) return std::nullopt;
  return out;
}

// Unit symbols typed all in small letters ("9 v", "5000 n/c", "22 μf",
// "300 k"): the symbol each stands for, where it can stand for only one. Not
// "c" (a coulomb or a degree Celsius), "t" (a tesla or a tonne), "h" (a henry
// or an hour), "f", "mw", "mj", "mhz", "mpa" or "mω" (milli or mega).
std::optional<std::string> with_capitals(const std::string& c) {
  static const std::pair<std::string_view, std::string_view> symbols[] = {
      {"v", "V"},       {"mv", "mV"},       {"kv", "kV"},      {"a", "A"},         {"ma", "mA"},
      {"ua", "uA"},     {"\xCE\xBC" "a", "uA"}, {"\xC2\xB5" "a", "uA"}, {"w", "W"},       {"kw", "kW"},
      {"j", "J"},       {"kj", "kJ"},       {"n", "N"},        {"kn", "kN"},       {"pa", "Pa"},
      {"kpa", "kPa"},     {"gpa", "GPa"},    {"hpa", "hPa"},     {"wb", "Wb"},
      {"mwb", "mWb"},   {"hz", "Hz"},       {"khz", "kHz"},     {"ghz", "GHz"},
      {"k", "K"},       {"\xCF\x89", "ohm"}, {"k\xCF\x89", "kohm"}, {"uc", "uC"},  {"nc", "nC"},
      {"mc", "mC"},       {"\xCE\xBC" "c", "uC"}, {"\xC2\xB5" "c", "uC"}, {"uf", "uF"},
      {"nf", "nF"},     {"pf", "pF"},       {"\xCE\xBC" "f", "uF"}, {"\xC2\xB5" "f", "uF"}, {"uh", "uH"},
      {"mh", "mH"},     {"\xCE\xBC" "h", "uH"}, {"\xC2\xB5" "h", "uH"}, {"ut", "uT"},     {"mt", "mT"},
      {"\xCE\xBC" "t", "uT"}, {"\xC2\xB5" "t", "uT"}, {"ev", "eV"},   {"kev", "keV"},     {"mev", "MeV"},
      {"l", "L"},       {"ml", "mL"},       {"kwh", "kW*h"},    {"\xC2\xB0" "c", "degC"},
  };
  if (std::any_of(c.begin(), c.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; })) return std::nullopt;
  // A coulomb under a newton or a joule: no degree goes there.
  if (c == "n/c") return "N/C";
  if (c == "j/c") return "J/C";
  // A letter of a symbol: an ASCII letter, or a byte of a multi-byte
  // character (the micro sign, a small omega).
  const auto letter = [](char ch) {
    return std::isalpha(static_cast<unsigned char>(ch)) || (static_cast<unsigned char>(ch) & 0x80) != 0;
  };
  std::string out;
  bool changed = false;
  for (std::size_t k = 0; k < c.size();) {
    if (!letter(c[k])) {
      out.push_back(c[k++]);
      continue;
    }
    std::size_t end = k;
    while (end < c.size() && letter(c[end])) ++end;
    const std::string_view run = std::string_view(c).substr(k, end - k);
    const auto* found = std::find_if(std::begin(symbols), std::end(symbols),
                                     [&](const auto& entry) { return entry.first == run; });
    if (found != std::end(symbols)) {
      out += found->second;
      changed = true;
    } else {
      out += run;
    }
    k = end;
  }
  if (!changed) return std::nullopt;
  return out;
}

// "In Room 12 a trolley ...": a small "a" followed by a noun is the article,
// not an ampere; only before the end or a word that goes on from an amount
// ("3 a through it", "5 a for 2 s") is it read as one.
bool article_next(std::span<const Token> tokens, std::size_t next) {
  static constexpr std::string_view goes_on[] = {"current", "flows", "flowing", "flow", "through", "for",
                                                 "in",      "and",   "is",      "was",  "when",    "at",
                                                 "into",    "from",  "to",      "on",   "with",    "of"};
  if (next >= tokens.size() || tokens[next].kind != TokenKind::word) return false;
  return std::find(std::begin(goes_on), std::end(goes_on), tokens[next].folded) == std::end(goes_on);
}

bool ends_incomplete(const std::string& c) {
  if (c.empty()) return true;
  const char last = c.back();
  return last == '(' || last == '*' || last == '-' || last == '/' || last == '^';
}

// Every "--" removed, left to right.
std::string remove_double_minus(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '-' && i + 1 < s.size() && s[i + 1] == '-') {
      ++i;
      continue;
    }
    out.push_back(s[i]);
  }
  return out;
}

bool tokens_agree(const Token& d, const Token& t, bool as_written) {
  // Identical tokens agree by either comparison below; most do.
  if (d.kind == t.kind && d.text == t.text && d.folded == t.folded) return true;
  bool same;
  if (as_written || is_symbol_like(d) || is_symbol_like(t)) {
    same = d.text == t.text;
  } else {
    same = d.kind == t.kind && d.folded == t.folded;
  }
  if (same) return true;
  return d.kind == TokenKind::group && t.kind == TokenKind::group &&
         strip_whitespace(d.folded) == strip_whitespace(t.folded);
}

// The elements of both lists agree outside the slot indices, and the typed
// list holds numbers only.
bool list_items_agree(const Token& d, const Token& t, const std::vector<std::size_t>& indices) {
  const auto dl = parse_value_text(d.text);
  const auto tl = parse_value_text(t.text);
  if (!dl || !tl) return false;
  const auto& da = dl->as_array();
  const auto& ta = tl->as_array();
  if (da.size() != ta.size()) return false;
  for (std::size_t k = 0; k < ta.size(); ++k) {
    if (!ta[k].is_number()) return false;
    bool slot = false;
    for (std::size_t j : indices) slot = slot || j == k;
    if (!slot && !json_equal(da[k], ta[k])) return false;
  }
  return true;
}

// The typed list at a List or ListText slot, when it reads and has the
// documented list's depth.
std::optional<base::Json> typed_list(const Token& d, const Token& t) {
  auto list = parse_value_text(t.text);
  if (!list || d.kind != TokenKind::group) return std::nullopt;
  const auto documented = parse_value_text(d.text);
  if (!documented || list_depth(*documented) != list_depth(*list)) return std::nullopt;
  return list;
}

std::optional<StatedValue> located_value(const SlotForm& form, const Token& d, const Token& t) {
  const double x = t.number;
  return std::visit(
      [&](const auto& f) -> std::optional<StatedValue> {
        using F = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<F, SlotForm::Number>) {
          if (!std::isfinite(x)) return std::nullopt;
          if (!f.whole) return StatedValue::number(x);
          return whole_value(x);
        } else if constexpr (std::is_same_v<F, SlotForm::Percent>) {
          return StatedValue::number(x / 100.0);
        } else if constexpr (std::is_same_v<F, SlotForm::Quantity>) {
          std::string s = t.text;
          if (f.negated) {
            std::string negative(1, '-');
            const std::size_t plus = s.find_first_not_of('+');
            if (plus != std::string::npos) negative.append(s, plus);
            s = std::move(negative);
          }
          s = remove_double_minus(s);
          if (f.unit.empty()) return StatedValue::text(std::move(s));
          return StatedValue::text(s + " " + f.unit);
        } else if constexpr (std::is_same_v<F, SlotForm::NumberUnit>) {
          const auto unit = model::parse_unit(f.unit);
          if (!unit) return std::nullopt;
          return StatedValue::number(x * unit->factor + unit->offset);
        } else if constexpr (std::is_same_v<F, SlotForm::ListItem>) {
          const auto list = parse_value_text(t.text);
          if (!list || list->as_array().size() <= f.index) return std::nullopt;
          const base::Json& item = list->as_array()[f.index];
          if (!item.is_number()) return std::nullopt;
          const auto v = item.to_double();
          if (!v || !std::isfinite(*v)) return std::nullopt;
          if (!f.whole) return StatedValue::number(*v);
          return whole_value(*v);
        } else if constexpr (std::is_same_v<F, SlotForm::List>) {
          auto list = typed_list(d, t);
          if (!list) return std::nullopt;
          return StatedValue::json(std::move(*list));
        } else {
          if (!typed_list(d, t)) return std::nullopt;
          const std::string_view text = base::trim(t.text);
          if (text.size() < 2) return std::nullopt;
          const std::string inner(text.substr(1, text.size() - 2));
          return StatedValue::text(f.bracketed ? "[" + inner + "]" : inner);
        }
      },
      form.value);
}

}  // namespace

std::vector<Token> clone_tokens(std::span<const Token> tokens) {
  return std::vector<Token>(tokens.begin(), tokens.end());
}

std::pair<std::size_t, std::size_t> strip_request_phrases(std::span<const Token> tokens) {
  const std::size_t n = tokens.size();
  std::size_t start = 0;
  bool cut = true;
  while (cut && start < n) {
    cut = false;
    for (const RequestPhrase& phrase : RequestPhrases) {
      if (phrase.size >= n - start) continue;
      if (phrase_matches(phrase, tokens, start)) {
        start += phrase.size;
        cut = true;
        break;
      }
    }
  }
  std::size_t end = n;
  while (end > start && is_end_mark(tokens[end - 1])) --end;
  return {start, end};
}

std::optional<UnitReading> read_unit_after_number(std::span<const Token> tokens,
                                                  std::size_t position) {
  const std::size_t n = tokens.size();
  std::string c;
  std::optional<UnitReading> best;
  for (std::size_t i = 1; i <= 7; ++i) {
    const std::size_t j = position + i;
    if (j >= n) break;
    const Token& t = tokens[j];
    if (i >= 2 && t.spaced) break;
    bool qualifies = false;
    switch (t.kind) {
      case TokenKind::group:
        qualifies = false;
        break;
      case TokenKind::mark:
        qualifies = unit_mark(t.text, i == 1) || (i >= 2 && is_superscript_power(t.text));
        break;
      case TokenKind::number:
        qualifies = i >= 2;
        break;
      case TokenKind::word:
        qualifies = true;
        break;
    }
    if (!qualifies) break;
    c += t.text;
    if (ends_incomplete(c)) continue;
    if (auto unit = model::parse_unit(c)) {
      best = UnitReading{c, i, *unit};
    } else if (const auto powered = with_written_power(c)) {
      if (auto unit = model::parse_unit(*powered)) best = UnitReading{*powered, i, *unit};
    } else if (const auto capitals = with_capitals(c); capitals && !(c == "a" && article_next(tokens, j + 1))) {
      const std::string text = with_written_power(*capitals).value_or(*capitals);
      if (auto unit = model::parse_unit(text)) best = UnitReading{text, i, *unit};
    }
  }
  return best;
}

std::optional<StatedInputs> match_documented_question(const DocumentedQuestion& question,
                                                      std::span<const Token> tokens) {
  // Most documented questions differ in length from the typed one: they are
  // ruled out before the call.
  if (tokens.size() != question.tokens.size()) return std::nullopt;
  return match_documented_tokens(question.tokens, question.fixed, question.slots, tokens);
}

std::optional<StatedInputs> match_documented_tokens(std::span<const Token> documented,
                                                    const std::vector<bool>& fixed,
                                                    std::span<const ValueSlot> slots,
                                                    std::span<const Token> tokens) {
  const std::size_t n = tokens.size();
  if (n != documented.size()) return std::nullopt;

  // Located slots by position; a list can carry several.
  std::vector<std::pair<std::size_t, const ValueSlot::Located*>> located;
  for (const ValueSlot& slot : slots) {
    if (const auto* at = std::get_if<ValueSlot::Located>(&slot.value)) {
      if (at->position >= n) return std::nullopt;
      located.emplace_back(at->position, at);
    }
  }

  std::vector<std::size_t> items;
  for (std::size_t i = 0; i < n; ++i) {
    const Token& d = documented[i];
    const Token& t = tokens[i];
    bool carries = false;
    items.clear();
    for (const auto& [position, at] : located) {
      if (position != i) continue;
      carries = true;
      if (const auto* item = std::get_if<SlotForm::ListItem>(&at->form.value)) {
        items.push_back(item->index);
      }
    }
    if (carries) {
      if (d.kind != t.kind) return std::nullopt;
      if (!items.empty() && !list_items_agree(d, t, items)) return std::nullopt;
      continue;
    }
    // A token agrees with itself (a check is read against its own tokens).
    if (&d == &t) continue;
    const bool as_written = i < fixed.size() && fixed[i];
    if (!tokens_agree(d, t, as_written)) return std::nullopt;
  }

  StatedInputs values;
  values.reserve(slots.size());
  for (const ValueSlot& slot : slots) {
    std::optional<StatedValue> value;
    if (const auto* at = std::get_if<ValueSlot::Located>(&slot.value)) {
      value = located_value(at->form, documented[at->position], tokens[at->position]);
    } else {
      const auto& json = std::get<ValueSlot::Fixed>(slot.value).json;
      value = from_input_value(compute::input_value_from_json(json));
    }
    if (!value) return std::nullopt;
    values.emplace_back(slot.name, std::move(*value));
  }
  return values;
}

}  // namespace torven::index
