#include "engine/reader/question_text.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <system_error>
#include <unordered_map>

#include "engine/base/decimal.hpp"
#include "engine/base/text.hpp"
#include "engine/base/unicode.hpp"
#include "engine/index/documented.hpp"
#include "engine/model/num.hpp"
#include "engine/model/units.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {
namespace {

using index::Token;
using index::TokenKind;

// Unit names (lower case) and the unit symbol each stands for.
const std::unordered_map<std::string, std::string>& unit_names() {
  static const std::unordered_map<std::string, std::string> names = [] {
    std::unordered_map<std::string, std::string> m;
    // Names that take SI prefixes, with their symbols.
    const std::pair<const char*, const char*> prefixed[] = {
        {"metre", "m"},     {"meter", "m"},    {"gram", "g"},          {"gramme", "g"},
        {"second", "s"},
        {"joule", "J"},     {"watt", "W"},     {"volt", "V"},          {"ampere", "A"},
        {"amp", "A"},       {"ohm", "ohm"},    {"coulomb", "C"},       {"farad", "F"},
        {"henry", "H"},     {"hertz", "Hz"},   {"pascal", "Pa"},       {"newton", "N"},
        {"tesla", "T"},     {"weber", "Wb"},   {"mole", "mol"},        {"litre", "L"},
        {"liter", "L"},     {"radian", "rad"}, {"electronvolt", "eV"}, {"electron-volt", "eV"},
        {"calorie", "cal"}, {"siemens", "S"},
    };
    const std::pair<const char*, const char*> prefixes[] = {
        {"", ""},       {"kilo", "k"}, {"mega", "M"},  {"giga", "G"},  {"milli", "m"},
        {"micro", "u"}, {"nano", "n"}, {"pico", "p"},  {"centi", "c"},
    };
    for (const auto& [prefix, p] : prefixes) {
      for (const auto& [name, symbol] : prefixed) {
        const std::string base = std::string(prefix) + name;
        const std::string sym = std::string(p) + symbol;
        m.emplace(base, sym);
        const std::string_view n = name;
        if (n == "hertz" || n == "siemens") continue;
        m.emplace(n == "henry" ? std::string(prefix) + "henries" : base + "s", sym);
      }
    }
    const std::pair<const char*, const char*> plain[] = {
        {"minute", "min"},     {"minutes", "min"},    {"min", "min"},       {"mins", "min"},
        {"hour", "h"},         {"hours", "h"},        {"hr", "h"},          {"hrs", "h"},
        {"day", "day"},        {"days", "day"},       {"year", "yr"},       {"years", "yr"},
        {"yrs", "yr"},         {"sec", "s"},          {"secs", "s"},        {"kgs", "kg"},
        {"tonne", "t"},        {"tonnes", "t"},       {"degree", "deg"},    {"degrees", "deg"},
        {"revolution", "rev"}, {"revolutions", "rev"}, {"rev", "rev"},      {"revs", "rev"},
        {"kelvin", "K"},       {"kelvins", "K"},      {"celsius", "degC"},  {"centigrade", "degC"},
        {"atmosphere", "atm"}, {"atmospheres", "atm"}, {"mile", "mi"},      {"miles", "mi"},
        {"foot", "ft"},        {"feet", "ft"},        {"yard", "yd"},       {"yards", "yd"},
        {"kph", "km/h"},       {"kmph", "km/h"},      {"kmh", "km/h"},      {"ohms", "ohm"},
        {"amps", "A"},         {"percent", "%"},      {"rads", "rad"},      {"bars", "bar"},
        // "80 pct", "80pc": per cent as it is cut short.
        {"pct", "%"},          {"pc", "%"},
        // Symbols typed in small letters where that can mean only one unit.
        {"hz", "Hz"},          {"khz", "kHz"},        {"ghz", "GHz"},       {"kw", "kW"},
        {"kj", "kJ"},          {"kv", "kV"},          {"kpa", "kPa"},
        {"v", "V"},            {"mv", "mV"},          {"ma", "mA"},         {"w", "W"},
        {"j", "J"},            {"pa", "Pa"},
        {"gpa", "GPa"},        {"n", "N"},           {"kn", "kN"},
        {"ml", "mL"},          {"l", "L"},            {"uf", "uF"},         {"nf", "nF"},
        {"pf", "pF"},          {"uc", "uC"},          {"nc", "nC"},         {"mh", "mH"},
        {"uh", "uH"},          {"wb", "Wb"},          {"ev", "eV"},         {"kwh", "kW*h"},
        {"k", "K"},
        // Turning rates typed in capitals or as revolutions per second.
        {"rpm", "rpm"},        {"rps", "rev/s"},
        // A battery's capacity: a charge ("3000 mAh"), never a count.
        {"mah", "mA*h"},       {"ah", "A*h"},         {"wh", "W*h"},        {"mwh", "mW*h"},
        // Kilograms and kilometres typed in capitals ("2 KG", "5 Km"): no other
        // unit is written so. ("MS" stays unread: a megasecond, a millisecond
        // or a metre per second.)
        {"kg", "kg"},          {"km", "km"},
        // The prefixed ohm as it is spoken, its vowels run together.
        {"kilohm", "kohm"},    {"kilohms", "kohm"},   {"megohm", "Mohm"},   {"megohms", "Mohm"},
        // The ohm written with a capital ("Ohm", "kOhm"): the folded word.
        {"ohm", "ohm"},        {"kohm", "kohm"},      {"kohms", "kohm"},
        {"millihenrys", "mH"}, {"microhenrys", "uH"}, {"henrys", "H"},
        // The power of a lens, a reciprocal metre.
        {"dioptre", "1/m"},    {"dioptres", "1/m"},   {"diopter", "1/m"},   {"diopters", "1/m"},
    };
    for (const auto& [name, symbol] : plain) m.insert_or_assign(name, symbol);
    return m;
  }();
  return names;
}

// Units people write that the program has no unit for: a number followed by
// one of these is not a bare number.
bool unknown_unit_word(std::string_view w) {
  static constexpr std::string_view words[] = {
      "fahrenheit", "inch",  "inches", "pound",  "pounds", "lb",      "lbs",    "ounce",
      "ounces",     "gallon", "gallons", "psi",  "knot",   "knots",   "btu",    "furlong",
      "furlongs",   "gauss", "torr",   "dyne",   "dynes",  "erg",     "ergs",   "slug",
      "slugs",      "fathom", "fathoms", "angstrom", "angstroms", "lightyear", "lightyears",
      "parsec",     "parsecs", "permille", "permil", "promille",
      // "a 2 ton truck", "a 5 oz puck", "a 12 stone man", "at 30 grad",
      // "30 cps"
      "ton",        "tons",   "oz",     "grad",   "grads",   "gon",    "gons",
      "arcmin",     "arcsec", "cps",    "carat",  "carats",
  };
  return std::find(std::begin(words), std::end(words), w) != std::end(words);
}

// Unit symbols that may stand after another unit with a space between, as a
// product ("40 N m", "1.7e-8 ohm m", "2 kg m^2"). Only these: a spaced word
// after a unit is usually the next word of the sentence.
bool spaced_product_symbol(std::string_view s) {
  static constexpr std::string_view symbols[] = {"m", "s", "kg", "K", "A", "mol", "N",
                                                 "J", "V", "C", "ohm", "\xCE\xA9", "rad", "W"};
  return std::find(std::begin(symbols), std::end(symbols), s) != std::end(symbols);
}

// "m²", "s⁻¹": a product symbol with its power written into the same word
// ("1.2 kg m²"), read as the symbol and its power.
bool powered_product_symbol(std::string_view s) {
  static constexpr std::string_view superscripts[] = {
      "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074", "\u2075",
      "\u2076", "\u2077", "\u2078", "\u2079", "\u207B", "\u207A"};
  bool stripped = false;
  for (bool more = true; more;) {
    more = false;
    for (std::string_view sup : superscripts)
      if (s.size() > sup.size() && s.ends_with(sup)) {
        s.remove_suffix(sup.size());
        stripped = more = true;
      }
  }
  return stripped && spaced_product_symbol(s);
}

bool ends_incomplete(std::string_view text) {
  return text.empty() || std::string_view("(*-/^").find(text.back()) != std::string_view::npos;
}

bool parses(const std::string& text) { return model::parse_unit(text).has_value(); }

// A degree Celsius inside a compound unit ("J/(kg degC)", "1/degC") is a
// step of temperature, the size of a kelvin: the compound with "K" for it,
// or none when the text holds no such degree.
std::optional<std::string> celsius_as_step(const std::string& text) {
  if (text == "degC" || text.find("degC") == std::string::npos) return std::nullopt;
  std::string out;
  for (std::size_t k = 0; k < text.size();) {
    if (text.compare(k, 4, "degC") == 0) {
      out += "K";
      k += 4;
    } else {
      out += text[k++];
    }
  }
  return out;
}

// "2.5 D": the capital D after a number is the dioptre of a lens.
bool dioptre_symbol(const Token& t) { return t.text == "D"; }

// The symbol a word stands for as a unit, or empty.
std::string atom_of(const Token& t) {
  const auto& names = unit_names();
  if (dioptre_symbol(t)) return "1/m";
  // "250 Calories": the food Calorie, written with a capital, is a
  // kilocalorie.
  if (t.text == "Calorie" || t.text == "Calories") return "Cal";
  if (auto it = names.find(t.folded); it != names.end()) return it->second;
  if (t.text.find('-') == std::string::npos && parses(t.text)) return t.text;
  return {};
}

bool is_mark(const Token& t, std::string_view text) {
  return t.kind == TokenKind::mark && t.text == text;
}

bool all_digits(std::string_view s, std::size_t min, std::size_t max) {
  if (s.size() < min || s.size() > max) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the number token is written as the first group of a number with
// thousands separators ("42" of "42,000").
bool leading_group(const Token& t) {
  std::string_view s = t.text;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  return all_digits(s, 1, 3) && s[0] != '0';
}

// "000" or "000.5": a later group of a number with thousands separators.
bool later_group(const Token& t) {
  const std::string_view s = t.text;
  const std::size_t dot = s.find('.');
  if (dot == std::string_view::npos) return all_digits(s, 3, 3);
  return all_digits(s.substr(0, dot), 3, 3) && all_digits(s.substr(dot + 1), 1, 40);
}

// A unit token of question_tokens: one word token that holds no word.
bool is_unit_token(const Token& t) {
  return t.kind == TokenKind::word && t.folded.empty() && !t.text.empty();
}

Token number_token(double value, std::string text, bool spaced) {
  Token t;
  t.text = t.folded = std::move(text);
  t.number = value;
  t.spaced = spaced;
  t.kind = TokenKind::number;
  return t;
}

// A number token written as the shortest text that reads back as `value`;
// none when it cannot be written.
std::optional<Token> written_number(double value, bool spaced) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return std::nullopt;
  return number_token(value, std::string(buffer, end), spaced);
}

// "from 0 to 100 km/h", "between 20 and 30 degC", "from 0.45 Wb to zero":
// two values of one range written with one unit. The number without a unit
// takes the unit of the other ("zero" becomes 0 there).
void share_units(std::vector<Token>& tokens) {
  auto is_link = [](const Token& t) {
    return t.kind == TokenKind::word && (t.folded == "to" || t.folded == "and");
  };
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    // The first value of the range: "from" or "between", a number, maybe its unit.
    if (!(tokens[i].kind == TokenKind::word &&
          (tokens[i].folded == "from" || tokens[i].folded == "between")))
      continue;
    std::size_t a = i + 1;
    if (tokens[a].kind == TokenKind::word && tokens[a].folded == "zero")
      tokens[a] = number_token(0.0, "0", tokens[a].spaced);
    if (tokens[a].kind != TokenKind::number) continue;
    const bool a_unit = a + 1 < tokens.size() && is_unit_token(tokens[a + 1]);
    const std::size_t link = a + (a_unit ? 2 : 1);
    if (link + 1 >= tokens.size() || !is_link(tokens[link])) continue;
    std::size_t b = link + 1;
    if (tokens[b].kind == TokenKind::word && tokens[b].folded == "zero")
      tokens[b] = number_token(0.0, "0", tokens[b].spaced);
    if (tokens[b].kind != TokenKind::number) continue;
    const bool b_unit = b + 1 < tokens.size() && is_unit_token(tokens[b + 1]);
    if (a_unit && !b_unit) {
      tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(b + 1), tokens[a + 1]);
    } else if (b_unit && !a_unit) {
      tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(a + 1), tokens[b + 1]);
    }
  }
}


// The factor to seconds of a unit token of a time, or 0.
double time_factor(const Token& t) {
  if (!is_unit_token(t)) return 0.0;
  const auto unit = model::parse_unit(t.text);
  if (!unit || unit->offset != 0.0) return 0.0;
  model::Dimension time{};
  time[model::kDimTime] = model::Rational{1, 1};
  return unit->dims == time ? unit->factor : 0.0;
}

// "2 minutes 30 seconds", "1 h and 20 min": a time written in two parts is
// one value, in seconds. Only a larger unit then a smaller one, the second
// part less than one of the first unit ("2 min 90 s" is not one time).
void join_times(std::vector<Token>& tokens) {
  for (std::size_t i = 0; i + 3 < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::number) continue;
    const double big = time_factor(tokens[i + 1]);
    if (big == 0.0) continue;
    std::size_t b = i + 2;
    if (tokens[b].kind == TokenKind::word && tokens[b].folded == "and") ++b;
    if (b + 1 >= tokens.size() || tokens[b].kind != TokenKind::number) continue;
    const double small = time_factor(tokens[b + 1]);
    const double x = tokens[i].number, y = tokens[b].number;
    if (small == 0.0 || !(small < big) || !std::isfinite(x) || !std::isfinite(y) || x < 0.0 ||
        y < 0.0 || !(y * small < big) || x != std::floor(x))
      continue;
    const double seconds = x * big + y * small;
    std::optional<Token> number = written_number(seconds, tokens[i].spaced);
    if (!number) continue;
    Token unit = tokens[i + 1];
    unit.text = "s";
    tokens[i] = std::move(*number);
    tokens[i + 1] = std::move(unit);
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i + 2),
                 tokens.begin() + static_cast<std::ptrdiff_t>(b + 2));
  }
}

// Small counts people spell out ("two hours", "one and a half minutes", "a
// quarter of an hour"). Read only before a unit named in full: elsewhere such
// words count bodies or name an order.
std::optional<double> number_word(const Token& t) {
  static constexpr std::pair<std::string_view, double> words[] = {
      {"one", 1},     {"two", 2},     {"three", 3},   {"four", 4},     {"five", 5},
      {"six", 6},     {"seven", 7},   {"eight", 8},   {"nine", 9},     {"ten", 10},
      {"eleven", 11}, {"twelve", 12}, {"thirteen", 13}, {"fourteen", 14}, {"fifteen", 15},
      {"sixteen", 16}, {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19}, {"twenty", 20},
      {"thirty", 30}, {"forty", 40},  {"fifty", 50},  {"sixty", 60},  {"seventy", 70},
      {"eighty", 80}, {"ninety", 90},
  };
  if (t.kind != TokenKind::word) return std::nullopt;
  auto look_up = [&](std::string_view text) -> std::optional<double> {
    for (const auto& [w, v] : words)
      if (text == w) return v;
    return std::nullopt;
  };
  const std::string_view text = t.folded;
  // "twenty-five": a multiple of ten joined to a digit's word.
  if (const std::size_t dash = text.find('-'); dash != std::string_view::npos) {
    const auto tens = look_up(text.substr(0, dash));
    const auto ones = look_up(text.substr(dash + 1));
    if (!tens || !ones || *tens < 20 || std::fmod(*tens, 10) != 0 || *ones >= 10)
      return std::nullopt;
    return *tens + *ones;
  }
  return look_up(text);
}

// "uses 3000 J in a minute", "runs for an hour", "does 1800 J of work per
// minute": the article, or "per", "each" or "every" after an amount, counts
// one of the time named, which is then written as the value it is ("1
// min"). Not "for a second time" or "a second ball" (another word follows),
// a rate written as a unit ("2 m/s every second"), a volume each second (a
// flow), nor any sentence that counts bodies or events ("Ten cars pass each
// minute"): that count in each minute is a rate the reader does not read.
void one_unit_of_time(std::vector<Token>& tokens) {
  static constexpr std::pair<std::string_view, std::string_view> times[] = {
      {"second", "s"}, {"minute", "min"}, {"hour", "h"}, {"day", "day"}, {"year", "yr"}};
  static constexpr std::array<std::string_view, 11> spans = {
      "in", "for", "within", "during", "over", "after", "takes", "took", "taking", "lasts",
      "lasted"};
  static constexpr std::array<std::string_view, 3> each = {"per", "each", "every"};
  const auto word = [&](std::size_t k) { return word_at(tokens, k); };
  const auto unit_of = [&](std::size_t k) -> std::string_view {
    for (const auto& [name, unit] : times)
      if (word(k) == name) return unit;
    return {};
  };
  const auto ends_there = [&](std::size_t k) {
    return k >= tokens.size() || tokens[k].kind == TokenKind::mark || word(k) == "and" ||
           word(k) == "then";
  };
  // The amount nearest before `k` in its sentence (a number's index), and
  // whether a count (a number without a unit, a spelled number) stands
  // before `k` there.
  struct Before {
    std::optional<std::size_t> amount;
    bool count = false;
  };
  const auto before = [&](std::size_t k) {
    Before b;
    for (std::size_t j = k; j-- > 0;) {
      const Token& t = tokens[j];
      if (t.kind == TokenKind::mark && t.text.size() == 1 &&
          std::string_view(".?!;").find(t.text) != std::string_view::npos)
        break;
      if (number_word(t)) b.count = true;
      if (t.kind != TokenKind::number || (j > 0 && is_mark(tokens[j - 1], "^"))) continue;
      if (j + 1 >= tokens.size() || !is_unit_token(tokens[j + 1]))
        b.count = true;
      else if (!b.amount)
        b.amount = j;
    }
    return b;
  };
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const bool after_span = in_table(spans, word(i)) && (word(i + 1) == "a" || word(i + 1) == "an");
    const bool after_each = in_table(each, word(i));
    const std::size_t t = after_span ? i + 2 : i + 1;
    if ((!after_span && !after_each) || unit_of(t).empty() || !ends_there(t + 1)) continue;
    const Before b = before(i);
    if (b.count) continue;
    if (after_each) {
      static const auto cubic_metre = model::parse_unit("m^3");
      if (!b.amount || tokens[i - 1].kind != TokenKind::word || is_unit_token(tokens[i - 1]))
        continue;
      const auto unit = model::parse_unit(tokens[*b.amount + 1].text);
      if (!unit || (cubic_metre && unit->dims == cubic_metre->dims)) continue;
    }
    Token unit;
    unit.kind = TokenKind::word;
    unit.number = std::nan("");
    unit.spaced = true;
    unit.text = std::string(unit_of(t));
    Token one = number_token(1.0, "1", true);
    if (after_span) {
      tokens[i + 1] = std::move(one);
      tokens[i + 2] = std::move(unit);
    } else {
      tokens[i].text = tokens[i].folded = "in";
      tokens[i + 1] = std::move(unit);
      tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i + 1), std::move(one));
    }
  }
}

// The scale a word names in a spelled-out number ("hundred", "thousand").
std::optional<double> scale_word(std::string_view word) {
  if (word == "hundred") return 100.0;
  if (word == "thousand") return 1e3;
  if (word == "million") return 1e6;
  return std::nullopt;
}

// A spelled-out number with a scale word from tokens[i] on: "two hundred and
// forty", "a thousand", "three thousand five hundred". Its value and the
// number of tokens it takes; nothing when no scale word is among them, so
// that small counts keep their own rules.
struct SpelledRun {
  double value = 0;
  std::size_t tokens = 0;
};
std::optional<SpelledRun> scaled_number(std::span<const Token> tokens, std::size_t i) {
  auto word = [&](std::size_t k) -> std::string_view {
    return word_at(tokens, k);
  };
  double total = 0;
  double group = 0;  // the part below the last "thousand" or "million"
  bool scaled = false;
  bool after_scale = false;  // the word before was a scale word ("and" may follow)
  bool small_open = true;    // a count below a hundred may come next
  std::size_t k = i;
  if ((word(k) == "a" || word(k) == "one") && scale_word(word(k + 1))) {
    group = 1;
    ++k;
  }
  while (k < tokens.size()) {
    if (const std::optional<double> count = number_word(tokens[k]); count && small_open) {
      group += *count;
      small_open = false;
      after_scale = false;
      ++k;
    } else if (const std::optional<double> scale = scale_word(word(k))) {
      if (group == 0) break;
      if (*scale == 100) {
        if (std::fmod(group, 1000) >= 100) break;  // "two hundred hundred"
        group = std::floor(group / 1000) * 1000 + std::fmod(group, 1000) * 100;
      } else {
        total += group * *scale;
        group = 0;
      }
      scaled = true;
      after_scale = true;
      small_open = true;
      ++k;
    } else if (word(k) == "and" && after_scale && k + 1 < tokens.size() &&
               number_word(tokens[k + 1])) {
      after_scale = false;
      ++k;
    } else {
      break;
    }
  }
  if (!scaled) return std::nullopt;
  return SpelledRun{total + group, k - i};
}

// Exercise sheets head the request with a label: "Data: ... Required:
// impedance." The label opens the request as "find" would.
bool request_label(std::span<const Token> tokens, std::size_t i) {
  static constexpr std::string_view labels[] = {"required", "wanted", "unknown", "find"};
  if (tokens[i].kind != TokenKind::word || i + 1 >= tokens.size() || !is_mark(tokens[i + 1], ":"))
    return false;
  if (std::find(std::begin(labels), std::end(labels), tokens[i].folded) == std::end(labels))
    return false;
  if (i == 0) return true;
  const Token& before = tokens[i - 1];
  return before.kind == TokenKind::mark && std::string_view(".?!;").find(before.text) !=
                                               std::string_view::npos;
}

// "Magnetic flux through ...: find it." The request after the colon names
// only a pronoun; what it asks for opens the sentence. The number of tokens
// of ": find it" at `i`, or 0.
std::size_t pronoun_request(std::span<const Token> tokens, std::size_t i) {
  static constexpr std::string_view requests[] = {"find",     "calculate", "determine",
                                                  "compute",  "evaluate",  "estimate"};
  static constexpr std::string_view pronouns[] = {"it", "this", "them", "these"};
  if (!is_mark(tokens[i], ":") || i + 2 >= tokens.size()) return 0;
  const Token& request = tokens[i + 1];
  const Token& pronoun = tokens[i + 2];
  if (request.kind != TokenKind::word || pronoun.kind != TokenKind::word) return 0;
  if (std::find(std::begin(requests), std::end(requests), request.folded) == std::end(requests) ||
      std::find(std::begin(pronouns), std::end(pronouns), pronoun.folded) == std::end(pronouns))
    return 0;
  if (i + 3 < tokens.size() &&
      !(tokens[i + 3].kind == TokenKind::mark &&
        std::string_view(".?!;").find(tokens[i + 3].text) != std::string_view::npos))
    return 0;
  return 3;
}

// Whether the phrase "an hour and a quarter" ends before tokens[k]: the
// question ends, a mark, or a word that opens the next phrase. Before any
// other word "a quarter", "a third" may count something ("a second and a
// third ball").
bool part_ends(std::span<const Token> tokens, std::size_t k) {
  static constexpr std::array<std::string_view, 20> openers = {
      "and", "to",  "at",    "in",     "on",    "with", "before", "after", "later", "while",
      "when", "until", "then", "from", "by",   "for",  "how",    "what",  "is",    "it"};
  return k >= tokens.size() || tokens[k].kind == TokenKind::mark ||
         (tokens[k].kind == TokenKind::word && in_table(openers, tokens[k].folded));
}

// Spelled-out values before a unit named in full become number tokens (the
// unit words stay for the unit readers), a sheet's request label the request
// word "find", and ": find it" a "find" before what it refers to.
std::vector<Token> spelled_numbers(std::span<const Token> tokens) {
  const std::size_t n = tokens.size();
  auto word = [&](std::size_t k) -> std::string_view {
    return word_at(tokens, k);
  };
  auto article = [&](std::size_t k) { return word(k) == "a" || word(k) == "an"; };
  // "one revolution every 40 s" counts turns, a period's worth: a spelled
  // count of revolutions is read only as a rate ("two revolutions per second").
  auto unit_word = [&](std::size_t k) {
    if (k >= n || tokens[k].kind != TokenKind::word) return false;
    const auto it = unit_names().find(tokens[k].folded);
    if (it == unit_names().end()) return false;
    return it->second != "rev" || word(k + 1) == "per";
  };
  // A unit name in the plural: "hours", "feet" (not "hertz").
  auto plural_unit = [&](std::size_t k) {
    const std::string_view w = word(k);
    return w == "feet" || (w.ends_with("s") && w != "siemens");
  };
  // A name alike in both numbers ("fifty hertz"): read as a value only when
  // no noun follows it, so "two hertz signals" stays a count.
  // ("ninety-six megahertz", "two kilohertz travels": prefixed, and before a
  // verb or a preposition rather than a noun.)
  auto invariant_unit = [&](std::size_t k) {
    static constexpr std::array<std::string_view, 18> links = {
        "and", "is",   "was",  "are",   "were", "travels", "travel", "moves", "passes",
        "in",  "at",   "with", "through", "from", "to",    "into",   "along", "across"};
    const std::string_view w = word(k);
    return (w.ends_with("hertz") || w == "siemens" || w == "lux") &&
           (k + 1 >= n || tokens[k + 1].kind != TokenKind::word || in_table(links, word(k + 1)));
  };
  // "sixty turns on the secondary", "two hundred loops": the turns of a
  // coil, counted by a bare number.
  auto counted_turns = [&](std::size_t k) {
    const std::string_view w = word(k);
    return w == "turns" || w == "loops" || w == "windings";
  };
  // "a million electrons", "two thousand protons": a count of particles,
  // read only with a scale word (small counts keep their own rules).
  auto counted_particles = [&](std::size_t k) {
    const std::string_view w = word(k);
    return w == "electrons" || w == "protons" || w == "ions" || w == "atoms" ||
           w == "molecules" || w == "photons" || w == "particles" || w == "neutrons";
  };
  // "and a half" at k.
  auto and_a_half = [&](std::size_t k) {
    return word(k) == "and" && word(k + 1) == "a" && word(k + 2) == "half";
  };
  // "and a half / a quarter / three quarters" at k, after an amount: the
  // part it adds, or nothing (thirds, not exact in decimals, are left
  // unread, as in written fractions). A part other than a half
  // only where the phrase ends there: "a second and a third ball" counts,
  // and "an hour and a quarter hour" is a sum left unread.
  auto and_a_part = [&](std::size_t k) -> std::optional<double> {
    if (word(k) != "and") return std::nullopt;
    const std::string_view count = word(k + 1), part = word(k + 2);
    if (count == "a" && part == "half") return 0.5;
    if (!part_ends(tokens, k + 3)) return std::nullopt;
    if (count == "a" || count == "one") {
      if (part == "half") return 0.5;
      if (part == "quarter") return 0.25;
    }
    if (count == "three" && part == "quarters") return 0.75;
    return std::nullopt;
  };
  std::vector<Token> out;
  out.reserve(n + 1);
  std::size_t sentence = 0;  // where the sentence being read starts in `out`
  for (std::size_t i = 0; i < n; ++i) {
    if (const std::size_t request = pronoun_request(tokens, i); request > 0) {
      Token find = tokens[i + 1];
      find.text = find.folded = "find";
      find.spaced = true;
      out.insert(out.begin() + static_cast<std::ptrdiff_t>(sentence), std::move(find));
      i += request - 1;
      continue;
    }
    if (tokens[i].kind == TokenKind::mark &&
        std::string_view(".?!;").find(tokens[i].text) != std::string_view::npos)
      sentence = out.size() + 1;
    // "2 thousand newtons", "1.5 million joules": one number, the scale
    // applied (left alone the digits would be a bare number).
    if (tokens[i].kind == TokenKind::number && i + 1 < n) {
      if (const std::optional<double> scale = scale_word(word(i + 1));
          scale && std::isfinite(tokens[i].number * *scale)) {
        if (std::optional<Token> number =
                written_number(tokens[i].number * *scale, tokens[i].spaced)) {
          out.push_back(std::move(*number));
          ++i;
          continue;
        }
      }
    }
    const std::optional<double> count = number_word(tokens[i]);
    // The preceding token is a number ("2 one-hour ..."), or the part of a
    // spelled number that was not read ("hundred and forty volts"): not a
    // value of its own.
    // So is the part after "point" ("two point five newtons") or after a
    // fraction ("half a million newtons"), which this does not read.
    static constexpr std::array<std::string_view, 11> partial = {
        "point", "half", "quarter", "quarters", "third", "thirds",
        "fifth", "fifths", "tenth", "tenths", "of"};
    const bool after_number =
        i > 0 && (tokens[i - 1].kind == TokenKind::number || number_word(tokens[i - 1]) ||
                  scale_word(word(i - 1)) ||
                  (word(i - 1) == "and" && i > 1 && scale_word(word(i - 2))) ||
                  word(i - 1) == "point" ||
                  (article(i) && in_table(partial, word(i - 1)) &&
                   // "of a million" only after a fraction ("a third of a
                   // million"); "the charge of a million electrons" is whole.
                   (word(i - 1) != "of" || (i >= 2 && in_table(partial, word(i - 2))))));
    const std::optional<SpelledRun> scaled = scaled_number(tokens, i);
    double value = 0;
    std::size_t skip = 0;         // tokens read before the unit word
    std::size_t tail = 0;         // "and a half" read after the unit word
    if (after_number) {
    } else if (scaled) {
      // "two hundred and forty volts", "a thousand metres"; after an
      // article the unit's singular names one thing's size: "a two hundred
      // and forty volt supply".
      if ((unit_word(i + scaled->tokens) &&
           (plural_unit(i + scaled->tokens) || invariant_unit(i + scaled->tokens) ||
            (i > 0 && article(i - 1)))) ||
          counted_turns(i + scaled->tokens) || counted_particles(i + scaled->tokens))
        value = scaled->value, skip = scaled->tokens;
      else {
        // Not a value: its words stay, and none of them is read alone.
        out.insert(out.end(), tokens.begin() + static_cast<std::ptrdiff_t>(i),
                   tokens.begin() + static_cast<std::ptrdiff_t>(i + scaled->tokens));
        i += scaled->tokens - 1;
        continue;
      }
    } else if (count && and_a_half(i + 1) && unit_word(i + 4)) {  // one and a half minutes
      value = *count + 0.5, skip = 4;
    } else if (word(i) == "half" && article(i + 1) && unit_word(i + 2)) {  // half an hour
      value = 0.5, skip = 2;
    } else if ((article(i) || word(i) == "one") && word(i + 1) == "quarter" &&
               word(i + 2) == "of" && article(i + 3) && unit_word(i + 4)) {  // a quarter of an hour
      value = 0.25, skip = 4;
    } else if (count && word(i + 1) == "quarters" && word(i + 2) == "of" && article(i + 3) &&
               unit_word(i + 4)) {  // three quarters of an hour
      value = *count / 4, skip = 4;
    } else if ((article(i) || count) && unit_word(i + 1) && and_a_part(i + 2)) {
      // an hour and a half, two hours and a quarter
      value = (count ? *count : 1.0) + *and_a_part(i + 2), skip = 1, tail = 3;
    } else if (tokens[i].kind == TokenKind::number && !(i > 0 && is_mark(tokens[i - 1], "^")) &&
               unit_word(i + 1) && and_a_part(i + 2) &&
               std::isfinite(tokens[i].number + *and_a_part(i + 2))) {
      // 2 hours and a half
      value = tokens[i].number + *and_a_part(i + 2), skip = 1, tail = 3;
    } else if (count && *count >= 2 && *count == std::trunc(*count) && counted_turns(i + 1)) {
      value = *count, skip = 1;
    } else if (count && unit_word(i + 1) && (*count == 1 || plural_unit(i + 1) || invariant_unit(i + 1) ||
                                             (i > 0 && article(i - 1)))) {
      // "two hours", "a two hour journey"; not "three metre rods", which may
      // be three rods a metre long.
      value = *count, skip = 1;
    }
    if (skip == 0 && request_label(tokens, i)) {
      Token find = tokens[i];
      find.text = find.folded = "find";
      out.push_back(std::move(find));
      ++i;  // the colon
      continue;
    }
    if (skip == 0) {
      out.push_back(tokens[i]);
      continue;
    }
    out.push_back(written_number(value, tokens[i].spaced)
                      .value_or(number_token(value, "0", tokens[i].spaced)));
    out.push_back(tokens[i + skip]);
    i += skip + tail;
  }
  return out;
}
// A superscript digit or sign ("⁶", "⁻") as its ASCII character, or 0.
char superscript_char(const Token& t) {
  if (t.kind != TokenKind::mark) return 0;
  static constexpr std::pair<std::string_view, char> marks[] = {
      {"\u2070", '0'}, {"\u00B9", '1'}, {"\u00B2", '2'}, {"\u00B3", '3'}, {"\u2074", '4'},
      {"\u2075", '5'}, {"\u2076", '6'}, {"\u2077", '7'}, {"\u2078", '8'}, {"\u2079", '9'},
      {"\u207B", '-'}, {"\u207A", '+'},
  };
  for (const auto& [text, c] : marks)
    if (t.text == text) return c;
  return 0;
}

// An exponent of ten with an optional sign. Past what a double holds it
// reads as the same number typed in the "e" form would (infinite or zero).
bool exponent_text(std::string_view s) {
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  return all_digits(s, 1, 6);
}

// The exponent written after the "10" at `ten`: "^-6", "^(-6)", "^ 8",
// "⁻⁶", and, only when `lost_superscript`, "-11" glued to the ten (a
// superscript flattened in copying). Its text ("-6") and the tokens it
// spans; none when no exponent follows.
std::optional<std::pair<std::string, std::size_t>> exponent_after(std::span<const Token> tokens,
                                                                  std::size_t ten,
                                                                  bool lost_superscript) {
  const std::size_t n = tokens.size();
  std::size_t j = ten + 1;
  if (j >= n) return std::nullopt;
  if (is_mark(tokens[j], "^")) {
    ++j;
    bool bracket = false;
    if (j < n && is_mark(tokens[j], "(")) bracket = true, ++j;
    std::string sign;
    if (j < n && (is_mark(tokens[j], "-") || is_mark(tokens[j], "+")) && j + 1 < n) {
      sign = tokens[j].text;
      ++j;
    }
    if (j >= n || tokens[j].kind != TokenKind::number) return std::nullopt;
    std::string text = sign + tokens[j].text;
    if (!exponent_text(text)) return std::nullopt;
    ++j;
    if (bracket) {
      if (j >= n || !is_mark(tokens[j], ")")) return std::nullopt;
      ++j;
    }
    return std::pair{text, j - ten - 1};
  }
  if (superscript_char(tokens[j]) != 0 && !tokens[j].spaced) {
    std::string text;
    while (j < n && !tokens[j].spaced && superscript_char(tokens[j]) != 0) {
      const char c = superscript_char(tokens[j]);
      if ((c == '-' || c == '+') && !text.empty()) break;
      text += c;
      ++j;
    }
    if (!exponent_text(text)) return std::nullopt;
    return std::pair{text, j - ten - 1};
  }
  if (lost_superscript && is_mark(tokens[j], "-") && !tokens[j].spaced && j + 1 < n &&
      tokens[j + 1].kind == TokenKind::number && !tokens[j + 1].spaced &&
      all_digits(tokens[j + 1].text, 1, 3)) {
    // "10-11 m" but not "10-11.5" nor "10-11-12" (a range or a date).
    if (j + 2 < n && !tokens[j + 2].spaced &&
        (is_mark(tokens[j + 2], "-") || is_mark(tokens[j + 2], ".")))
      return std::nullopt;
    return std::pair{"-" + tokens[j + 1].text, std::size_t{2}};
  }
  return std::nullopt;
}

// A plain decimal a mantissa may be: no exponent of its own.
bool mantissa_text(std::string_view s) {
  return !s.empty() && s.find_first_of("eE") == std::string_view::npos;
}

}  // namespace

namespace {

bool sentence_end(const Token& t) {
  return t.kind == TokenKind::mark && (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";");
}

// "[2 marks]" as one bracketed group: the marks of an exam part.
bool marks_group(const Token& t) {
  if (t.kind != TokenKind::group || t.folded.size() < 3 || t.folded.front() != '[') return false;
  std::string_view inner(t.folded);
  inner = inner.substr(1, inner.size() - 2);
  std::size_t k = 0;
  while (k < inner.size() && inner[k] == ' ') ++k;
  const std::size_t digits = k;
  while (k < inner.size() && inner[k] >= '0' && inner[k] <= '9') ++k;
  if (k == digits || k - digits > 3) return false;
  while (k < inner.size() && inner[k] == ' ') ++k;
  std::string_view rest = inner.substr(k);
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '.')) rest.remove_suffix(1);
  return rest == "mark" || rest == "marks";
}

// "[2]" closing a question: the marks of an exam part, written bare.
bool bare_marks_group(const Token& t) {
  if (t.kind != TokenKind::group || t.folded.size() < 3 || t.folded.size() > 4 ||
      t.folded.front() != '[' || t.folded.back() != ']')
    return false;
  return std::all_of(t.folded.begin() + 1, t.folded.end() - 1,
                     [](char c) { return c >= '0' && c <= '9'; });
}

// A money word: never a unit of any quantity.
bool currency_word(std::string_view w) {
  static constexpr std::string_view words[] = {"euro",  "euros", "dollar", "dollars", "cents",
                                               "pence", "yen",   "quid",   "rupees",  "pesos"};
  return std::find(std::begin(words), std::end(words), w) != std::end(words);
}

// The word of an ordinal written with digits ("1st", "22nd", "3rd", "4th"),
// empty when the suffix does not fit the number ("12st" may be stones).
std::string_view ordinal_word(std::string_view digits, std::string_view suffix) {
  if (digits.empty() || digits.size() > 3 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos)
    return {};
  const int last = digits.back() - '0';
  const bool teen = digits.size() >= 2 && digits[digits.size() - 2] == '1';
  const std::string_view expected = teen        ? "th"
                                    : last == 1 ? "st"
                                    : last == 2 ? "nd"
                                    : last == 3 ? "rd"
                                                : "th";
  if (suffix != expected) return {};
  static constexpr std::string_view words[] = {"first", "second", "third",   "fourth", "fifth",
                                               "sixth", "seventh", "eighth", "ninth",  "tenth"};
  if (digits.size() == 1 && last >= 1) return words[last - 1];
  if (digits == "10") return words[9];
  return "nth";
}

// Words an ordinal numbers as a value: a harmonic, an overtone, an order.
bool numbered_mode(std::string_view w) {
  static constexpr std::string_view words[] = {
      "harmonic", "harmonics", "overtone", "overtones", "mode",    "modes",   "order",
      "fringe",   "fringes",   "maximum",  "maxima",    "minimum", "minima",  "resonance",
      "node",     "nodes",     "antinode", "antinodes", "level",   "shell",   "line"};
  return std::find(std::begin(words), std::end(words), w) != std::end(words);
}

// Nouns a number before them counts ("a 2000 turn coil"): never a year.
bool counted_noun(std::string_view w) {
  static constexpr std::string_view words[] = {"turn", "loop", "winding", "coil", "page",
                                               "electron", "step", "cycle", "revolution"};
  return std::find(std::begin(words), std::end(words), w) != std::end(words);
}

// Words whose whole number after them is a label: "Room 12", "Question 4".
bool label_word(std::string_view w) {
  static constexpr std::string_view words[] = {
      "room",     "lab",      "laboratory", "period",     "question", "part",      "page",
      "year",     "group",    "bench",      "experiment", "exercise", "problem",   "figure",
      "fig",      "chapter",  "section",    "worksheet",  "lesson",   "practical", "station",
      "trial",    "quiz",     "homework",   "task",       "week",     "day",
      // "car number 7", "glass type 7", "grade 2", "size 5", "Route 66"
      "number",   "type",     "grade",      "catalogue",  "catalog",  "model",     "route",
      "size",     "prism",    "version"};
  return std::find(std::begin(words), std::end(words), w) != std::end(words);
}

// The tokens of a label whose number has letters glued to it, at the number
// `i`: "class 10A", "room 3C", "Gate 5N", "studio 4Hz", "Part 2A:". The
// letters look like a unit, but a number written straight after the name of
// a place, a group or an item, with no space before its letters, names it;
// a value stands after "a", "of", "for" or "at" ("a 5A fuse", "ran for
// 40s"). 0 when it is no such label.
std::size_t glued_label_at(std::span<const Token> tokens, std::size_t i) {
  // Nouns that only name: whatever letters follow, the number is theirs.
  static constexpr std::array<std::string_view, 58> naming = {
      "room",      "classroom", "class",     "form",      "year",     "grade",     "group",
      "flat",      "apartment", "gate",      "zone",      "ward",     "hall",      "dorm",
      "dormitory", "team",      "locker",    "studio",    "lab",      "laboratory", "bay",
      "question",  "section",   "page",      "chapter",   "exercise", "problem",   "figure",
      "fig",       "worksheet", "lesson",    "practical", "experiment", "quiz",    "homework",
      "task",      "seat",      "row",       "wing",      "building", "office",    "suite",
      "desk",      "aisle",     "lane",      "sector",    "court",    "berth",     "dock",
      "pier",      "bunk",      "highway",   "route",     "type",     "booth",     "kiosk",
      "hangar",    "garage"};
  // Nouns that may name a body or a thing measured ("a box", "the tank"):
  // only a name, capitalised or with no article ("Box 6F", "Tank 3L", "in
  // cabin 5T"), with one capital letter after its number is a label.
  static constexpr std::array<std::string_view, 30> named_things = {
      "block",    "box",    "tank",    "coach",   "car",     "bus",      "carriage", "wagon",
      "van",      "cabin",  "batch",   "item",    "station", "platform", "floor",    "bed",
      "house",    "model",  "drawer",  "cupboard", "cabinet", "shelf",   "bench",    "unit",
      "kit",      "sample", "specimen", "bin",    "cage",    "pod"};
  // Words that are also verbs ("set 4V across it", "step up"): a label only
  // before a colon ("Set 4V:", "Step 3A:").
  static constexpr std::array<std::string_view, 4> headings = {"set", "step", "part", "stage"};
  if (i == 0 || i + 1 >= tokens.size() || tokens[i - 1].kind != TokenKind::word ||
      tokens[i].kind != TokenKind::number || tokens[i].text.empty() || tokens[i].text.size() > 3 ||
      tokens[i].text.find_first_not_of("0123456789") != std::string::npos)
    return 0;
  const Token& letters = tokens[i + 1];
  if (letters.kind != TokenKind::word || letters.text.empty() || base::count_chars(letters.text) > 3)
    return 0;
  // Written apart, "Lab 2 A:", "In room 12 C,", "Group 2 A has ...": one
  // letter after the number of a name, closed by a mark or opening the
  // sentence with the name capitalised.
  if (letters.spaced) {
    const std::size_t next = i + 2;
    const bool closed = next < tokens.size() &&
                        (is_mark(tokens[next], ":") || is_mark(tokens[next], ",") || is_mark(tokens[next], ")"));
    const std::string& name = tokens[i - 1].text;
    const bool opens = (i == 1 || sentence_end(tokens[i - 2])) && name[0] >= 'A' && name[0] <= 'Z';
    const bool colon_after = next < tokens.size() && is_mark(tokens[next], ":");
    const bool named = in_table(naming, tokens[i - 1].folded) ||
                       (in_table(named_things, tokens[i - 1].folded) && opens && colon_after);
    if (base::count_chars(letters.text) != 1 || !named || !(closed || opens)) return 0;
  }
  // "room 3m/s", "lab 2m^2": a unit that goes on is no label.
  const std::size_t after = i + 2;
  if (after < tokens.size() && !tokens[after].spaced && !is_mark(tokens[after], ":") &&
      !is_mark(tokens[after], ",") && !is_mark(tokens[after], ")") && !sentence_end(tokens[after]))
    return 0;
  if (i >= 2 && tokens[i - 2].kind == TokenKind::number) return 0;
  const std::string& noun = tokens[i - 1].text;
  const std::string_view folded = tokens[i - 1].folded;
  const bool one_capital =
      letters.text.size() == 1 && letters.text[0] >= 'A' && letters.text[0] <= 'Z';
  const bool colon = after < tokens.size() && is_mark(tokens[after], ":");
  if (in_table(headings, folded)) {
    if (!one_capital || !colon) return 0;
  } else if (in_table(named_things, folded)) {
    static constexpr std::array<std::string_view, 9> places = {
        "in", "at", "from", "into", "inside", "near", "outside", "onto", "to"};
    const bool named =
        (noun[0] >= 'A' && noun[0] <= 'Z') || (i >= 2 && in_table(places, word_at(tokens, i - 2)));
    const bool goes_on = colon || (after < tokens.size() && tokens[after].kind == TokenKind::word) ||
                         (after < tokens.size() && is_mark(tokens[after], ","));
    if (!one_capital || !named || !goes_on) return 0;
  } else if (!in_table(naming, folded)) {
    return 0;
  }
  // "In the lab 2kg of water": a place with an article is no name.
  static constexpr std::array<std::string_view, 10> articles = {
      "the", "a", "an", "this", "that", "our", "my", "your", "their", "its"};
  if (i >= 2 && in_table(articles, word_at(tokens, i - 2)) && !colon) return 0;
  // "a room 4m wide", "a lane 3m in width": the value measures the place.
  static constexpr std::array<std::string_view, 16> measuring = {
      "long",  "wide",  "high",  "tall",   "deep",  "thick", "across", "broad",
      "away",  "apart", "square", "cubed", "per",   "above", "below",  "by"};
  static constexpr std::array<std::string_view, 12> dimensions = {
      "length", "width", "height", "depth",    "diameter", "radius",
      "volume", "area",  "mass",   "capacity", "size",     "weight"};
  const std::string_view next = word_at(tokens, after);
  if (in_table(measuring, next) || (next == "in" && in_table(dimensions, word_at(tokens, after + 1))))
    return 0;
  return 2;
}

// The tokens of a time of day starting at `i`, 0 when none: "22:00",
// "10:45 am", "7 pm" or "7 o'clock" after "at", "by" or "until", "7 p.m.",
// "half past three", "a quarter to 4". A time of day says when, never how
// long: it is no value of any quantity. Two numbers joined by a colon in a
// sentence about a ratio or a scale ("a turns ratio of 20:10") stay.
std::size_t clock_time_at(std::span<const Token> tokens, std::size_t i) {
  const auto word = [&](std::size_t k) { return word_at(tokens, k); };
  const auto whole = [&](std::size_t k, double most) {
    return k < tokens.size() && tokens[k].kind == TokenKind::number && tokens[k].text.size() <= 2 &&
           tokens[k].text.find_first_not_of("0123456789") == std::string::npos &&
           tokens[k].number <= most;
  };
  const auto hour_word = [&](std::size_t k) {
    if (whole(k, 12) && tokens[k].number >= 1) return true;
    if (k >= tokens.size() || tokens[k].kind != TokenKind::word) return false;
    const std::optional<double> n = number_word(tokens[k]);
    return n && *n >= 1 && *n <= 12 && *n == std::floor(*n);
  };
  // "am", "pm", "a.m.", "p.m.", "o'clock" after the hour at `k`: their tokens.
  const auto day_half = [&](std::size_t k) -> std::size_t {
    const std::string_view w = word(k);
    if (w == "am" || w == "pm" || w == "o'clock" || w == "oclock") return 1;
    if ((w == "a" || w == "p") && k + 2 < tokens.size() && is_mark(tokens[k + 1], ".") &&
        !tokens[k + 1].spaced && word(k + 2) == "m" && !tokens[k + 2].spaced) {
      // The closing point stays where it may end the sentence.
      const bool closing = k + 3 < tokens.size() && is_mark(tokens[k + 3], ".") && !tokens[k + 3].spaced;
      const bool goes_on = closing && k + 4 < tokens.size() && tokens[k + 4].kind == TokenKind::word &&
                           !tokens[k + 4].text.empty() && tokens[k + 4].text[0] >= 'a' &&
                           tokens[k + 4].text[0] <= 'z';
      return goes_on ? 4 : 3;
    }
    return 0;
  };
  const auto when_word = [&](std::size_t k) {
    const std::string_view w = k > 0 ? word(k - 1) : std::string_view();
    return w == "at" || w == "by" || w == "until" || w == "till" || w == "around" || w == "since";
  };
  // "22:00", "10:45 pm"
  if (whole(i, 24) && i + 2 < tokens.size() && is_mark(tokens[i + 1], ":") && !tokens[i + 1].spaced &&
      tokens[i + 2].kind == TokenKind::number && !tokens[i + 2].spaced && tokens[i + 2].text.size() == 2 &&
      tokens[i + 2].text.find_first_not_of("0123456789") == std::string::npos &&
      tokens[i + 2].number <= 59 && !(i + 3 < tokens.size() && is_mark(tokens[i + 3], ":"))) {
    std::size_t from = i;
    while (from > 0 && !sentence_end(tokens[from - 1])) --from;
    for (std::size_t k = from; k < tokens.size() && !sentence_end(tokens[k]); ++k) {
      static constexpr std::array<std::string_view, 8> ratios = {
          "ratio", "ratios", "scale", "proportion", "proportions", "odds", "mix", "mixed"};
      if (in_table(ratios, word(k))) return 0;
    }
    std::size_t n = 3;
    if (word(i + 3) == "h" || word(i + 3) == "hrs") ++n;
    else n += day_half(i + 3);
    return n;
  }
  // "at 7 pm", "by 6 o'clock", "7 p.m."
  if (whole(i, 12) && tokens[i].number >= 1) {
    const std::size_t half = day_half(i + 1);
    if (half > 1 || (half == 1 && (word(i + 1) == "am" || when_word(i) || word(i + 1) != "pm")))
      return 1 + half;
    // "at 7 in the morning", "at 11 at night"
    if (word(i - 1) == "at" && i > 0 &&
        ((word(i + 1) == "in" && word(i + 2) == "the" &&
          (word(i + 3) == "morning" || word(i + 3) == "afternoon" || word(i + 3) == "evening")) ||
         (word(i + 1) == "at" && word(i + 2) == "night")))
      return 1;
    return 0;
  }
  // "half past three", "quarter to 4"
  if ((word(i) == "half" && word(i + 1) == "past") ||
      (word(i) == "quarter" && (word(i + 1) == "past" || word(i + 1) == "to"))) {
    if (!hour_word(i + 2)) return 0;
    return 3 + day_half(i + 3);
  }
  return 0;
}

}  // namespace

std::string plain_fractions(std::string_view question) {
  static constexpr std::pair<std::string_view, std::string_view> vulgar[] = {
      {"\u00BD", "5"}, {"\u00BC", "25"}, {"\u00BE", "75"}};
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::string out;
  out.reserve(question.size() + 8);
  for (std::size_t i = 0; i < question.size();) {
    bool done = false;
    for (const auto& [sign, decimals] : vulgar) {
      if (!question.substr(i).starts_with(sign)) continue;
      // Digits before it (a space between them allowed) are its whole part;
      // after a decimal point or before a digit it is no fraction of them.
      std::size_t end = out.size();
      if (end > 0 && out[end - 1] == ' ' && end > 1 && digit(out[end - 2])) --end;
      std::size_t start = end;
      while (start > 0 && digit(out[start - 1])) --start;
      const bool whole = start < end;
      const bool after_point = start > 0 && (out[start - 1] == '.' || out[start - 1] == ',');
      const std::size_t next = i + sign.size();
      if (after_point || (next < question.size() && digit(question[next]))) break;
      if (whole) {
        out.resize(end);
        out += ".";
      } else {
        out += "0.";
      }
      out += decimals;
      i = next;
      done = true;
      break;
    }
    if (done) continue;
    // "1/2 kg": a whole number, a slash, a whole number, then a space and
    // a letter; not part of a longer run of digits, points or slashes.
    if (digit(question[i]) && (i == 0 || !(digit(question[i - 1]) || question[i - 1] == '.' ||
                                           question[i - 1] == ',' || question[i - 1] == '/' ||
                                           question[i - 1] == '^' || question[i - 1] == '-' ||
                                           std::isalpha(static_cast<unsigned char>(question[i - 1]))))) {
      std::size_t a_end = i;
      while (a_end < question.size() && digit(question[a_end])) ++a_end;
      if (a_end < question.size() && question[a_end] == '/' && a_end - i <= 2) {
        std::size_t b_end = a_end + 1;
        while (b_end < question.size() && digit(question[b_end])) ++b_end;
        const std::size_t b_len = b_end - a_end - 1;
        if (b_len >= 1 && b_len <= 4 && b_end + 1 < question.size() && question[b_end] == ' ' &&
            std::isalpha(static_cast<unsigned char>(question[b_end + 1]))) {
          const int a = std::stoi(std::string(question.substr(i, a_end - i)));
          const int b = std::stoi(std::string(question.substr(a_end + 1, b_len)));
          // A shutter's "1/250 s" and "1/1000 s" as well: any part whose
          // decimal ends. Past ten only a proper part ("50/50" is no number).
          int rest = b;
          while (rest > 1 && rest % 2 == 0) rest /= 2;
          while (rest > 1 && rest % 5 == 0) rest /= 5;
          if (b >= 2 && rest == 1 && (b <= 10 || a < b)) {
            out += model::repr_float(static_cast<double>(a) / b);
            i = b_end;
            continue;
          }
        }
      }
    }
    out += question[i];
    ++i;
  }
  return out;
}

namespace {

// "Current: 0.25 A / resistance: 48 ohm / voltage: ?", "R | 48 ohm": entries
// of a list of named values, each "name: value" or "name = value", split by
// " / " or " | " where each is such an entry. The entries are written apart
// by "; ", so that no entry's name is read as the name of the value before it
// ("5 A / peak current" is no peak current). A slash inside a unit ("3 m / s")
// splits no such entries and stays.
std::string entries_apart(std::string_view question) {
  const auto named = [](std::string_view part) {
    return part.find(':') != std::string_view::npos || part.find('=') != std::string_view::npos;
  };
  std::string out(question);
  for (std::string_view sep : {" / ", " | "}) {
    std::vector<std::string_view> parts;
    const std::string_view all = out;
    for (std::size_t from = 0;;) {
      const std::size_t at = all.find(sep, from);
      parts.push_back(all.substr(from, at == std::string_view::npos ? at : at - from));
      if (at == std::string_view::npos) break;
      from = at + sep.size();
    }
    // "peak current 4 A / rms current?": values, then the asked name alone.
    const auto asked_name = [](std::string_view part) {
      const std::size_t a = part.find_first_not_of(' ');
      if (a == std::string_view::npos || !part.ends_with('?') || part.find('.') != std::string_view::npos)
        return false;
      std::size_t letters = 0;
      while (a + letters < part.size() && std::isalpha(static_cast<unsigned char>(part[a + letters]))) ++letters;
      return letters >= 3;
    };
    const auto valued = [](std::string_view part) {
      return std::ranges::any_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    const bool all_named = std::ranges::all_of(parts, named);
    const bool values_then_asked =
        parts.size() >= 2 && asked_name(parts.back()) &&
        std::all_of(parts.begin(), parts.end() - 1, [&](std::string_view p) { return valued(p); });
    if (parts.size() < 2 || (!all_named && !values_then_asked)) continue;
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) joined += (i > 0 ? "; " : "") + std::string(parts[i]);
    out = std::move(joined);
  }
  return out;
}

}  // namespace

// "speed (m/s): 25", "mass [kg] = 2", "time (in s): 4": a unit written in
// the name of a value given as a bare number. The unit is written after the
// number ("speed: 25 m/s"), where it is read as the value's own: a bare number
// would be read as a number without a unit.
std::string units_after_values(std::string_view question) {
  std::string out;
  out.reserve(question.size() + 8);
  std::size_t i = 0;
  while (i < question.size()) {
    const char open = question[i];
    if (open != '(' && open != '[') {
      out += open;
      ++i;
      continue;
    }
    const char close = open == '(' ? ')' : ']';
    const std::size_t end = question.find(close, i + 1);
    std::string_view unit = end == std::string_view::npos ? std::string_view() : question.substr(i + 1, end - i - 1);
    if (unit.starts_with("in ")) unit.remove_prefix(3);
    // Only a unit moves, or words that hold one ("km per h", "J/kg K"):
    // "(see figure)", "(approx)" or "(air)" stays.
    const bool unit_like = !unit.empty() && unit.size() <= 16 && std::isalpha(static_cast<unsigned char>(unit[0])) &&
                           std::ranges::any_of(base::split(unit, ' '), [](std::string_view piece) {
                             return !piece.empty() && model::parse_unit(piece).has_value();
                           });
    std::size_t k = end == std::string_view::npos ? end : end + 1;
    while (unit_like && k < question.size() && question[k] == ' ') ++k;
    const bool separated = unit_like && k < question.size() && (question[k] == ':' || question[k] == '=');
    std::size_t n = separated ? k + 1 : k;
    while (separated && n < question.size() && question[n] == ' ') ++n;
    std::size_t number_end = n;
    if (separated && number_end < question.size() && (question[number_end] == '-' || question[number_end] == '+'))
      ++number_end;
    const std::size_t digits = number_end;
    while (separated && number_end < question.size() &&
           (std::isdigit(static_cast<unsigned char>(question[number_end])) ||
            ((question[number_end] == '.' || question[number_end] == ',') && number_end + 1 < question.size() &&
             std::isdigit(static_cast<unsigned char>(question[number_end + 1])))))
      ++number_end;
    // An exponent: "2.5e-3".
    if (number_end > digits && number_end + 1 < question.size() &&
        (question[number_end] == 'e' || question[number_end] == 'E') &&
        (std::isdigit(static_cast<unsigned char>(question[number_end + 1])) ||
         ((question[number_end + 1] == '-' || question[number_end + 1] == '+') && number_end + 2 < question.size() &&
          std::isdigit(static_cast<unsigned char>(question[number_end + 2]))))) {
      number_end += 2;
      while (number_end < question.size() && std::isdigit(static_cast<unsigned char>(question[number_end]))) ++number_end;
    }
    // The number must stand alone: "(kg): 2 kg" or "(m): 3 cm" keeps its own unit.
    std::size_t after = number_end;
    while (after < question.size() && question[after] == ' ') ++after;
    const bool bare = number_end > digits &&
                      (after >= question.size() || std::string_view(";,.?!/|\n").find(question[after]) != std::string_view::npos ||
                       question.substr(after).starts_with("and "));
    if (!separated || !bare) {
      out += open;
      ++i;
      continue;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += question.substr(end + 1, number_end - end - 1);
    out += ' ';
    out += unit;
    i = number_end;
  }
  return out;
}

namespace {

// "Charge 1 is 3 uC and charge 2 is 5 uC", "Mass 1: 2 kg; mass 2: 3 kg": bodies
// told apart by a number after their name. The numbers name the bodies, not
// values: they are written as "first charge", "second charge", the way the
// reader tells two values of one kind apart. Only where one name carries two
// of the numbers 1 to 3 and no unit follows them ("speed 1 m/s" stays).
std::string numbered_bodies(std::string_view question) {
  struct Mark {
    std::size_t start, end;  // the name and its number
    std::string name;
    char digit;
  };
  static constexpr std::array<std::string_view, 21> followers = {
      "is",    "was",   "has",    "had",     "of",    "at",    "moving",
      "moves", "with",  "and",    "carries", "holds", "weighs", "travels",
      "hits",  "sits",  "rests",  "lies",    "are",   "on",     "in"};
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  std::vector<Mark> marks;
  for (std::size_t i = 0; i + 2 < question.size(); ++i) {
    if (question[i] != ' ' || question[i + 1] < '1' || question[i + 1] > '3') continue;
    if (i + 2 < question.size() && (std::isalnum(static_cast<unsigned char>(question[i + 2])) ||
                                    question[i + 2] == '.' || question[i + 2] == '/'))
      continue;
    std::size_t a = i;
    while (a > 0 && letter(question[a - 1])) --a;
    if (i - a < 3 || (a > 0 && !std::string_view(" (;,\n").contains(question[a - 1]))) continue;
    // What follows the number: a mark that opens a value, or a word of the story.
    std::size_t k = i + 2;
    while (k < question.size() && question[k] == ' ') ++k;
    bool opens = k < question.size() && std::string_view(":=,(").contains(question[k]);
    if (!opens && k < question.size() && k > i + 2) {
      std::size_t e = k;
      while (e < question.size() && letter(question[e])) ++e;
      opens = in_table(followers, base::to_lower(question.substr(k, e - k)));
    }
    if (!opens) continue;
    std::string name = base::to_lower(question.substr(a, i - a));
    if (label_word(name) || name == "number") continue;
    marks.push_back({a, i + 2, std::move(name), question[i + 1]});
  }
  std::string out;
  std::size_t from = 0;
  for (const Mark& m : marks) {
    const bool paired = std::ranges::any_of(marks, [&](const Mark& o) { return o.name == m.name && o.digit != m.digit; });
    if (!paired) continue;
    static constexpr std::array<std::string_view, 3> ordinals = {"first", "second", "third"};
    std::string ordinal(ordinals[static_cast<std::size_t>(m.digit - '1')]);
    if (std::isupper(static_cast<unsigned char>(question[m.start]))) ordinal[0] = static_cast<char>(std::toupper(ordinal[0]));
    out += question.substr(from, m.start - from);
    out += ordinal + " " + m.name;
    from = m.end;
  }
  out += question.substr(from);
  return out;
}

}  // namespace

std::string close_list_items(std::string_view written) {
  const std::string apart = entries_apart(numbered_bodies(units_after_values(written)));
  const std::string_view question = apart;
  if (question.find('\n') == std::string_view::npos) return std::string(question);
  std::vector<std::string_view> lines;
  for (std::size_t from = 0;;) {
    const std::size_t nl = question.find('\n', from);
    lines.push_back(question.substr(from, nl == std::string_view::npos ? nl : nl - from));
    if (nl == std::string_view::npos) break;
    from = nl + 1;
  }
  const auto trimmed = [](std::string_view line) {
    constexpr std::string_view space = " \t\r";
    const std::size_t a = line.find_first_not_of(space);
    if (a == std::string_view::npos) return std::string_view();
    return line.substr(a, line.find_last_not_of(space) - a + 1);
  };
  const auto is_item = [&](std::string_view line) {
    const std::string_view t = trimmed(line);
    for (std::string_view bullet : {"-", "*", "\u2022", "\u2013", "\u00B7"})
      if (t.size() > bullet.size() + 1 && t.starts_with(bullet) &&
          (t[bullet.size()] == ' ' || t[bullet.size()] == '\t'))
        return true;
    return false;
  };
  // A dash that bullets a value ("- 230 V across it") is the item's mark,
  // never the value's minus: it is written as a bullet.
  const auto dash_before_number = [&](std::string_view line) {
    const std::string_view t = trimmed(line);
    for (std::string_view dash : {"-", "\u2013"})
      if (t.starts_with(dash)) {
        const std::string_view rest = trimmed(t.substr(dash.size()));
        return !rest.empty() && ((rest[0] >= '0' && rest[0] <= '9') || rest[0] == '.');
      }
    return false;
  };
  std::string out;
  out.reserve(question.size() + 2 * lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view t = trimmed(lines[i]);
    if (is_item(lines[i]) && dash_before_number(lines[i])) {
      const std::size_t lead = lines[i].find_first_not_of(" \t\r");
      const std::size_t dash = lines[i][lead] == '-' ? 1 : std::string_view("\u2013").size();
      out += lines[i].substr(0, lead);
      out += "\u2022";
      out += lines[i].substr(lead + dash);
    } else {
      out += lines[i];
    }
    // A line of a list of named values ("RMS current: 5 A", "I = 2 A", "R | 4
    // ohm") ends its entry as well.
    const bool entry = t.find(':') != std::string_view::npos || t.find('=') != std::string_view::npos ||
                       t.find(" | ") != std::string_view::npos;
    if ((is_item(lines[i]) || (entry && i + 1 < lines.size())) && !t.empty() &&
        std::string_view(".,;:?!").find(t.back()) == std::string_view::npos)
      out += ';';
    if (i + 1 < lines.size()) out += '\n';
  }
  return out;
}

namespace {

// An exam part's letter or small roman numeral: "a", "ii".
bool part_letter(std::string_view w) {
  return (w.size() == 1 && w[0] >= 'a' && w[0] <= 'h') || w == "i" || w == "ii" || w == "iii" ||
         w == "iv" || w == "v" || w == "vi";
}

// The tokens of the number an exercise sheet gives the question at its
// head: "Exercise 2.3:", "Problem 1.5 A force ...", "No. 4:", "Question 3
// (a)". It names the question, not a value; 0 when there is none. Without
// a mark closing it, only a title written out ("Problem 5 A force") and a
// capital after the number tell it from a value ("No 4 A" may be a current).
std::size_t exam_number_prefix(std::span<const Token> tokens) {
  const auto word = [&](std::size_t k) { return word_at(tokens, k); };
  const auto mark = [&](std::size_t k, std::string_view m) {
    return k < tokens.size() && is_mark(tokens[k], m);
  };
  static constexpr std::array<std::string_view, 8> titles = {
      "question", "exercise", "problem", "example", "task", "q", "ex", "no"};
  const std::string_view title = word(0);
  if (!in_table(titles, title)) return 0;
  const bool short_title = title == "q" || title == "ex" || title == "no";
  std::size_t k = 1;
  if (mark(k, ".") && !tokens[k].spaced) ++k;  // "No.", "Ex."
  if (k >= tokens.size() || tokens[k].kind != TokenKind::number) return 0;
  // "4", "2.3": a whole number or a section's number, never a signed or
  // scaled value.
  const std::string_view n = tokens[k].text;
  const std::size_t dot = n.find('.');
  if (dot == std::string_view::npos ? !all_digits(n, 1, 3)
                                    : !all_digits(n.substr(0, dot), 1, 2) ||
                                          !all_digits(n.substr(dot + 1), 1, 2))
    return 0;
  ++k;
  bool closed = false;
  if (mark(k, "(") && part_letter(word(k + 1)) && mark(k + 2, ")")) {
    k += 3;
    closed = true;
  } else if (part_letter(word(k)) && mark(k + 1, ")")) {
    k += 2;
    closed = true;
  }
  if (mark(k, ":") || mark(k, ".") || mark(k, ")") || mark(k, "-")) {
    ++k;
    closed = true;
  }
  if (k >= tokens.size() || tokens[k].kind != TokenKind::word || tokens[k].text.empty()) return 0;
  if (!closed && (short_title || tokens[k].text[0] < 'A' || tokens[k].text[0] > 'Z')) return 0;
  return k;
}

// The offered answer tokens [from, to) hold: a number with its unit or
// without one ("18 J", "0.80 W/m²", "24", "60 dB"), a separator after it
// allowed. Its unit, when it is written with one a unit reader reads; none
// when the tokens are no offered answer.
struct OfferedValue {
  std::optional<model::UnitSpec> unit;
};
std::optional<OfferedValue> offered_value(std::span<const Token> tokens, std::size_t from,
                                          std::size_t to) {
  while (to > from && (is_mark(tokens[to - 1], ",") || is_mark(tokens[to - 1], ";") ||
                       is_mark(tokens[to - 1], ".")))
    --to;
  if (to <= from || tokens[from].kind != TokenKind::number) return std::nullopt;
  if (to == from + 1) return OfferedValue{};
  // A level or a share, which no unit reads: "60 dB", "25 %".
  if (to == from + 2 && (is_mark(tokens[from + 1], "%") || word_at(tokens, from + 1) == "db" ||
                         word_at(tokens, from + 1) == "decibels"))
    return OfferedValue{};
  const std::span<const Token> item = tokens.first(to);
  if (const auto plain = index::read_unit_after_number(item, from);
      plain && from + 1 + plain->token_count == to)
    return OfferedValue{plain->unit};
  if (const auto written = read_written_unit(item, from);
      written && from + 1 + written->token_count == to)
    if (const auto unit = model::parse_unit(written->text)) return OfferedValue{*unit};
  return std::nullopt;
}

// Where a multiple-choice question's offered answers start, after the
// question's "?": "A) 9 J B) 18 J", "(a) 9 J (b) 18 J", "A. 9 J B. 18 J",
// "1) 9 J 2) 18 J", or after any sentence "Options: 9 J, 18 J". They run to
// the end and each is only a value; tokens.size() when there are none.
std::size_t offered_answers_start(std::span<const Token> tokens,
                                  std::vector<model::UnitSpec>& units) {
  const std::size_t n = tokens.size();
  // The tokens of the label of `letter` at `k` ("A)", "(A)", "A.", "[A]"), 0
  // when none. Digits take only ")": "1." may be a decimal's start.
  const auto label_at = [&](std::size_t k, const std::string& letter) -> std::size_t {
    if (k >= n) return 0;
    const bool digit = letter[0] >= '0' && letter[0] <= '9';
    const auto is_letter = [&](std::size_t j) {
      return j < n && tokens[j].text == letter &&
             tokens[j].kind == (digit ? TokenKind::number : TokenKind::word);
    };
    if (is_mark(tokens[k], "(") && is_letter(k + 1) && k + 2 < n && is_mark(tokens[k + 2], ")"))
      return 3;
    if (is_letter(k) && k + 1 < n &&
        (is_mark(tokens[k + 1], ")") || (!digit && is_mark(tokens[k + 1], "."))))
      return 2;
    if (!digit && tokens[k].kind == TokenKind::group && tokens[k].text == "[" + letter + "]")
      return 1;
    return 0;
  };
  const auto next_letter = [](std::string letter) {
    if (letter == "9") return std::string();
    ++letter[0];
    return letter;
  };
  // After the "?", or after a bracket closing the question's data
  // ("... ice? (L = 334 kJ/kg) A) 167 kJ ...").
  const auto after_question = [&](std::size_t s) {
    if (is_mark(tokens[s - 1], "?")) return true;
    if (!is_mark(tokens[s - 1], ")")) return false;
    std::size_t open = s - 1;
    while (open > 0 && !is_mark(tokens[open - 1], "(") && !sentence_end(tokens[open - 1])) --open;
    return open > 1 && is_mark(tokens[open - 1], "(") && is_mark(tokens[open - 2], "?");
  };
  for (std::size_t s = 1; s < n; ++s) {
    if (!after_question(s)) continue;
    for (const char* first : {"A", "a", "1"}) {
      std::string letter = first;
      std::size_t k = s;
      bool all = true;
      units.clear();
      while (k < n && all) {
        const std::size_t label = label_at(k, letter);
        if (label == 0) {
          all = false;
          break;
        }
        const std::string next = next_letter(letter);
        std::size_t end = k + label;
        while (end < n && (next.empty() || label_at(end, next) == 0)) ++end;
        const auto offered = offered_value(tokens, k + label, end);
        all = offered.has_value();
        if (offered && offered->unit) units.push_back(*offered->unit);
        k = end;
        letter = next;
      }
      if (all && k == n) return s;
    }
  }
  // "Options: 12 J, 24 J, 36 J", "Choices: 12 J or 24 J"
  for (std::size_t s = 1; s + 2 < n; ++s) {
    if (!sentence_end(tokens[s - 1]) && !is_mark(tokens[s - 1], ":")) continue;
    const std::string_view w = word_at(tokens, s);
    if ((w != "options" && w != "choices") || !is_mark(tokens[s + 1], ":")) continue;
    std::size_t k = s + 2;
    bool all = true;
    units.clear();
    while (k < n && all) {
      std::size_t end = k + 1;
      while (end < n && !is_mark(tokens[end], ",") && !is_mark(tokens[end], ";") &&
             word_at(tokens, end) != "or")
        ++end;
      const auto offered = offered_value(tokens, k, end);
      all = offered.has_value();
      if (offered && offered->unit) units.push_back(*offered->unit);
      k = end < n ? end + 1 : end;
    }
    if (all) return s;
  }
  units.clear();
  return n;
}

// The end of an answer's precision written after the number at k ("3 s.f.",
// "2 d.p.", "3 sig. figs", "3 significant figures"), or 0. "for 3 s. F is ..."
// is a time and a new sentence: the letters of a note are written close.
std::size_t precision_note_end(std::span<const Token> tokens, std::size_t k) {
  static constexpr std::array<std::string_view, 12> forms = {
      "sf",         "sigfig",  "sigfigs",      "sigfigure",         "sigfigures",         "dp",
      "sigdig",     "sigdigs", "decimalplace", "decimalplaces",     "significantfigure",  "significantfigures"};
  const auto spaced_part = [](std::string_view joined) {
    return joined == "sig" || joined == "significant" || joined == "decimal";
  };
  std::string joined;
  std::size_t end = 0;
  for (std::size_t j = k + 1; j < tokens.size(); ++j) {
    const Token& t = tokens[j];
    if (is_mark(t, ".") && !t.spaced && !joined.empty()) {
      // A closing point that is also the sentence's end stays.
      if (end == j && j + 1 < tokens.size() && !tokens[j + 1].spaced) end = j + 1;
      continue;
    }
    if (t.kind != TokenKind::word) break;
    if (!joined.empty() && t.spaced && !spaced_part(joined)) break;
    const std::string cand = joined + t.folded;
    if (std::none_of(forms.begin(), forms.end(), [&](std::string_view f) { return f.starts_with(cand); }))
      break;
    joined = cand;
    if (in_table(forms, joined)) end = j + 1;
  }
  return end;
}

}  // namespace

std::vector<model::UnitSpec> take_offered_answers(std::vector<Token>& tokens) {
  std::vector<model::UnitSpec> units;
  tokens.resize(offered_answers_start(tokens, units));
  return units;
}

void drop_asides(std::vector<Token>& tokens) {
  // A question's number from an exercise sheet ("Exercise 2.3:") holds no
  // value of the question.
  if (const std::size_t head = exam_number_prefix(tokens); head > 0) {
    tokens.erase(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(head));
    tokens.front().spaced = true;
  }
  auto word = [&](std::size_t k) -> std::string_view {
    return word_at(tokens, k);
  };
  auto mark = [&](std::size_t k, std::string_view m) {
    return k < tokens.size() && is_mark(tokens[k], m);
  };
  auto number = [&](std::size_t k) { return k < tokens.size() && tokens[k].kind == TokenKind::number; };
  auto opens_sentence = [&](std::size_t k) { return k == 0 || sentence_end(tokens[k - 1]); };
  // A year written alone: four digits between 1600 and 2100.
  auto year_at = [&](std::size_t k) {
    return number(k) && tokens[k].text.size() == 4 &&
           tokens[k].text.find_first_not_of("0123456789") == std::string::npos &&
           tokens[k].number >= 1600 && tokens[k].number <= 2100;
  };
  // Whether the word before `k` prices what follows ("cost", "bought for").
  auto priced = [&](std::size_t k) {
    // "bought for", "bought in 2019 for": a purchase told a few words before
    // "for".
    if (k > 0 && word(k - 1) == "for") {
      for (std::size_t j = k - 1; j > 0 && j + 6 > k; --j) {
        const std::string_view before = word(j - 1);
        if (before == "bought" || before == "sold" || before == "paid" || before == "purchased")
          return true;
        if (sentence_end(tokens[j - 1]) || mark(j - 1, ",")) break;
      }
    }
    if (k > 0 && (word(k - 1) == "for" || word(k - 1) == "about" || word(k - 1) == "of")) --k;
    const std::string_view w = k > 0 ? word(k - 1) : std::string_view();
    return w == "cost" || w == "costs" || w == "costing" || w == "price" || w == "priced" ||
           w == "paid" || w == "spent";
  };
  static constexpr std::array<std::string_view, 6> request_verbs = {
      "find", "calculate", "determine", "compute", "evaluate", "estimate"};
  std::vector<Token> out;
  out.reserve(tokens.size());
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // "Find V pls", "voltage?? pls", "distance please": a plea that closes a
    // sentence says nothing of the quantity.
    if ((word(i) == "pls" || word(i) == "plz" || word(i) == "please" || word(i) == "thx" ||
         word(i) == "thanks") &&
        (i + 1 == tokens.size() || sentence_end(tokens[i + 1]) || mark(i + 1, "?") || mark(i + 1, ":")) &&
        i > 0) {
      continue;
    }
    // The time the reader is given for the question, a sentence of its own:
    // "You have 30 s.", "Allow 40 s.", "Timer: 60 s." It is no time of the
    // scene.
    if (opens_sentence(i)) {
      std::size_t k = i;
      if (word(k) == "you" && word(k + 1) == "have") k += 2;
      else if (word(k) == "allow" || word(k) == "allowed") k += 1;
      else if (word(k) == "timer" && mark(k + 1, ":")) k += 2;
      if (k > i && number(k)) {
        const std::span<const Token> all(tokens);
        const model::Dimension& time = model::time_dimension();
        const auto unit = index::read_unit_after_number(all, k);
        std::size_t end = k + 1 + (unit ? unit->token_count : 0);
        // "You have 30 s for this one."
        if (word(end) == "for" && (word(end + 1) == "this" || word(end + 1) == "it")) {
          while (end < tokens.size() && !sentence_end(tokens[end])) ++end;
        }
        if (unit && unit->unit.dims == time && end < tokens.size() && sentence_end(tokens[end])) {
          i = end;
          continue;
        }
      }
    }
    // The answer's precision ("(to 3 s.f.)", "Answer to 2 d.p.", ", correct
    // to 3 sig. figs"): no value, and "3 s" is no time.
    {
      std::size_t k = i;
      const bool bracket = mark(k, "(");
      const bool own_sentence = opens_sentence(i);
      if (bracket) ++k;
      static constexpr std::array<std::string_view, 11> lead = {
          "answer", "answers", "round", "rounded", "give", "your", "the", "it", "correct", "accurate", "please"};
      if (own_sentence || bracket)
        while (in_table(lead, word(k))) ++k;
      else if (mark(k, ",") || word(k) == "correct" || word(k) == "rounded")
        ++k;
      if (word(k) == "correct" || word(k) == "accurate") ++k;
      if (word(k) == "to") ++k;
      const std::size_t end =
          number(k) && tokens[k].number >= 0 && tokens[k].number <= 12 ? precision_note_end(tokens, k) : 0;
      if (end > 0) {
        std::size_t last = end;  // the first token kept
        if (bracket)
          last = mark(end, ")") ? end + 1 : 0;
        else if (own_sentence && end < tokens.size() && sentence_end(tokens[end]))
          last = end + 1;
        if (last > 0) {
          i = last - 1;
          continue;
        }
      }
    }
    // An exam part's label opening a sentence: "(a)", "(ii)", "b)".
    if (opens_sentence(i)) {
      const std::size_t at = mark(i, "(") ? i + 1 : i;
      const std::string_view w = word(at);
      const bool label = (w.size() == 1 && w[0] >= 'a' && w[0] <= 'h') || w == "ii" ||
                         w == "iii" || w == "iv" || w == "vi" || (at > i && (w == "i" || w == "v"));
      if (label && mark(at + 1, ")")) {
        i = at + 1;
        continue;
      }
      // A question's number: "2) A force of 10 N ...", "(3) A spring ...".
      const Token* n = at < tokens.size() ? &tokens[at] : nullptr;
      if (n != nullptr && n->kind == TokenKind::number && n->text.find_first_not_of("0123456789") ==
                                                              std::string::npos &&
          n->text.size() <= 2 && mark(at + 1, ")") && at + 2 < tokens.size() &&
          tokens[at + 2].kind == TokenKind::word && !tokens[at + 2].folded.empty()) {
        i = at + 1;
        continue;
      }
    }
    // An exam's closing instruction: "Give your answer to 2 significant
    // figures.", "Express the answer in kJ.", "Give it in km/h." It asks for
    // no quantity and its numbers are no values; the answer is given in SI
    // units.
    if (i > 0 && opens_sentence(i) &&
        (word(i) == "give" || word(i) == "express" || word(i) == "state" || word(i) == "write" ||
         word(i) == "round") &&
        (((word(i + 1) == "your" || word(i + 1) == "the") &&
          (word(i + 2) == "answer" || word(i + 2) == "answers" || word(i + 2) == "result")) ||
         (word(i + 1) == "it" && (word(i + 2) == "in" || word(i + 2) == "to")))) {
      std::size_t end = i;
      while (end < tokens.size() && !sentence_end(tokens[end])) ++end;
      i = end;  // the sentence's end mark goes with it
      continue;
    }
    // "Calculate, in mJ, the energy ...", "Find (in kJ) the heat ...": the
    // unit the answer is wanted in, told between the request and what it
    // asks. It names no value; the answer is given in SI units.
    if (i > 0 && in_table(request_verbs, word(i - 1)) && (mark(i, ",") || mark(i, "(")) &&
        word(i + 1) == "in") {
      const std::span<const Token> all(tokens);
      const auto plain = index::read_unit_after_number(all, i + 1);
      const auto written = read_written_unit(all, i + 1);
      const std::size_t count = std::max(plain ? plain->token_count : 0,
                                         written ? written->token_count : 0);
      if (count > 0) {
        const std::size_t close = i + 2 + count;
        if (close < tokens.size() &&
            (mark(i, ",") ? mark(close, ",") : mark(close, ")"))) {
          i = close;
          continue;
        }
      }
    }
    // "What is its speed in metres per second?": the unit the answer is
    // wanted in, told at the end of the sentence. Its words are no words of
    // the quantity ("per second" is no time of the motion).
    if (word(i) == "in" && i > 0 && tokens[i - 1].kind == TokenKind::word) {
      const std::span<const Token> all(tokens);
      const auto plain = index::read_unit_after_number(all, i);
      const auto written = read_written_unit(all, i);
      const std::size_t count = std::max(plain ? plain->token_count : 0,
                                         written ? written->token_count : 0);
      const std::size_t close = i + 1 + count;
      if (count > 0 && (close == tokens.size() || mark(close, "?") || mark(close, ".") ||
                        mark(close, "!") || mark(close, ";"))) {
        i = close - 1;
        continue;
      }
    }
    // "a lens, which has a focal length of 10 cm": a relative clause on the
    // noun before it, read as "a lens that has ..." is.
    if (word(i) == "which" && i > 0 &&
        (word(i + 1) == "has" || word(i + 1) == "have" || word(i + 1) == "had") &&
        (tokens[i - 1].kind == TokenKind::word || mark(i - 1, ","))) {
      if (!out.empty() && is_mark(out.back(), ",")) out.pop_back();
      Token that = tokens[i];
      that.text = that.folded = "that";
      that.spaced = true;
      out.push_back(std::move(that));
      continue;
    }
    // "How high is the bridge, ignoring air resistance?", "... (neglect
    // friction)?": a setting told after what is asked. It opens the sentence
    // instead ("Ignoring air resistance, how high ..."), so the asked
    // quantity ends where it is named.
    if ((mark(i, ",") || mark(i, "(")) &&
        (word(i + 1) == "ignoring" || word(i + 1) == "neglecting" || word(i + 1) == "ignore" ||
         word(i + 1) == "neglect")) {
      std::size_t end = i + 1;
      while (end < tokens.size() && tokens[end].kind == TokenKind::word && !tokens[end].folded.empty()) ++end;
      const bool bracketed = mark(i, "(");
      const std::size_t after = bracketed && mark(end, ")") ? end + 1 : end;
      if ((!bracketed || after > end) && end > i + 2 &&
          (after == tokens.size() || sentence_end(tokens[after]))) {
        std::size_t start = out.size();
        while (start > 0 && !sentence_end(out[start - 1])) --start;
        if (start < out.size()) {
          std::vector<Token> clause(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                    tokens.begin() + static_cast<std::ptrdiff_t>(end));
          clause.front().spaced = start > 0;
          Token comma = tokens[i];
          comma.kind = TokenKind::mark;
          comma.text = comma.folded = ",";
          comma.spaced = false;
          clause.push_back(std::move(comma));
          out[start].spaced = true;
          out.insert(out.begin() + static_cast<std::ptrdiff_t>(start), clause.begin(), clause.end());
          i = after - 1;
          continue;
        }
      }
    }
    // "Kinetic energy of a 5 mg raindrop at 9 m/s, find.", "Total
    // resistance, determine please.": the request told last, after a comma.
    // It opens the sentence instead, as it is usually written. So does one
    // told after a colon that points back at what opens the sentence
    // ("Total charge of 2.5e12 electrons: give its magnitude."), asking for
    // its value or its size.
    if ((mark(i, ",") || mark(i, ":")) &&
        (in_table(request_verbs, word(i + 1)) || word(i + 1) == "give" || word(i + 1) == "state")) {
      std::size_t end = i + 2;
      const bool pointed = word(end) == "its" || word(end) == "it";
      bool size = false;
      if (word(end) == "its") {
        const std::string_view what = word(end + 1);
        size = what == "magnitude" || what == "size";
        end += size || what == "value" ? 2 : 0;
      } else if (word(end) == "it") {
        ++end;
      }
      if (word(end) == "please") ++end;
      const bool told = mark(i, ",") ? in_table(request_verbs, word(i + 1)) && word(i + 2) != "its"
                                     : pointed && end > i + 2;
      if (told && (end == tokens.size() || sentence_end(tokens[end]))) {
        std::size_t start = out.size();
        while (start > 0 && !sentence_end(out[start - 1])) --start;
        if (start < out.size() && !in_table(request_verbs, out[start].folded) &&
            out[start].folded != "what" && out[start].folded != "how" &&
            out[start].kind == TokenKind::word) {
          Token find = tokens[i + 1];
          find.kind = TokenKind::word;
          find.text = find.folded = "find";
          std::vector<Token> request = {find};
          if (size)
            for (std::string_view w : {"the", "magnitude", "of"}) {
              Token t = find;
              t.text = t.folded = std::string(w);
              request.push_back(std::move(t));
            }
          out.insert(out.begin() + static_cast<std::ptrdiff_t>(start), request.begin(), request.end());
          i = end - 1;
          continue;
        }
      }
    }
    // "Show that the flux is about 0.01 Wb and find its exact value.": the
    // rough value of the asked quantity is what the answer checks, not a value
    // to read. The sentence asks "What is the flux?", with its setting kept
    // ("... when it lands"), the rough value and a request for the exact one
    // left out.
    if (opens_sentence(i) && word(i) == "show" && word(i + 1) == "that") {
      const auto rough_at = [&](std::size_t k) {
        const std::string_view w = word(k);
        if (w == "close" && word(k + 1) == "to") return k + 2;
        const bool rough = w == "about" || w == "approximately" || w == "roughly" || w == "around" ||
                           w == "nearly" || w == "approx";
        return rough ? k + 1 : k;
      };
      std::size_t verb = i + 2;
      while (verb < tokens.size() && !sentence_end(tokens[verb]) &&
             !((word(verb) == "is" || word(verb) == "are") && rough_at(verb + 1) > verb + 1 &&
               number(rough_at(verb + 1))))
        ++verb;
      const std::size_t n = verb < tokens.size() ? rough_at(verb + 1) : verb;
      if (verb > i + 2 && verb < tokens.size() && n > verb + 1 && number(n)) {
        std::size_t after = n + 1;
        if (auto unit = index::read_unit_after_number(std::span<const Token>(tokens), n))
          after += unit->token_count;
        // "... and find its exact value", "..., and calculate it more precisely"
        std::size_t end = after;
        while (end < tokens.size() && !sentence_end(tokens[end])) ++end;
        std::size_t keep_to = end;
        bool other_request = false;
        for (std::size_t k = after; k < end; ++k) {
          if (word(k) == "hence" || word(k) == "then" || word(k) == "what" || word(k) == "how")
            other_request = true;
          if (word(k) != "and" && !mark(k, ",")) continue;
          const std::size_t v = word(k + 1) == "and" ? k + 2 : k + 1;
          const std::string_view verb_word = word(v);
          if (verb_word == "find" || verb_word == "calculate" || verb_word == "determine" ||
              verb_word == "give" || verb_word == "state" || verb_word == "work" ||
              verb_word == "compute") {
            keep_to = k;
            // Only the asked value again, more exactly: "its exact value", "it
            // to 3 significant figures". Another quantity asked ("and find the
            // speed") is a second request.
            static constexpr std::array<std::string_view, 19> same = {
                "its", "it", "the", "exact", "precise", "accurate", "actual", "value", "more",
                "precisely", "accurately", "exactly", "to", "significant", "figures", "sig", "figs",
                "out", "answer"};
            for (std::size_t j = v + 1; j < end; ++j)
              if (!number(j) && !mark(j, ".") && !in_table(same, word(j))) other_request = true;
            break;
          }
        }
        if (other_request) {
          out.push_back(tokens[i]);
          continue;
        }
        Token what = tokens[i];
        what.kind = TokenKind::word;
        what.text = what.folded = "what";
        Token is = tokens[verb];
        out.push_back(what);
        out.push_back(is);
        for (std::size_t k = i + 2; k < verb; ++k) out.push_back(tokens[k]);
        for (std::size_t k = after; k < keep_to; ++k) out.push_back(tokens[k]);
        Token question = tokens[i];
        question.kind = TokenKind::mark;
        question.text = question.folded = "?";
        out.push_back(question);
        i = end;  // the sentence's end mark is replaced by the question mark
        continue;
      }
    }
    // The marks a part carries: "[2 marks]", "(3 marks)"; bare, "[2]" or
    // "(2)", only after the question's last sentence, where no value stands.
    if (marks_group(tokens[i])) continue;
    const bool after_end = i > 0 && sentence_end(tokens[i - 1]);
    if (after_end && bare_marks_group(tokens[i]) &&
        (i + 1 == tokens.size() || (i + 2 == tokens.size() && sentence_end(tokens[i + 1]))))
      continue;
    if (after_end && mark(i, "(") && number(i + 1) && mark(i + 2, ")") && i + 3 == tokens.size() &&
        tokens[i + 1].text.size() <= 2 &&
        tokens[i + 1].text.find_first_not_of("0123456789") == std::string::npos) {
      i += 2;
      continue;
    }
    if (mark(i, "(") && number(i + 1) && (word(i + 2) == "mark" || word(i + 2) == "marks") &&
        mark(i + 3, ")")) {
      i += 3;
      continue;
    }
    // Money: "$30", "£5", "45 euros", "cost 4 pounds". "4 pounds" is money
    // only where a price is named; elsewhere it may be a mass.
    // ("$4,500": the groups after the thousands comma go with it.)
    const auto past_groups = [&](std::size_t k) {
      while (k + 2 < tokens.size() && mark(k + 1, ",") && !tokens[k + 1].spaced && number(k + 2) &&
             !tokens[k + 2].spaced && later_group(tokens[k + 2]))
        k += 2;
      return k;
    };
    if ((mark(i, "$") || mark(i, "\xC2\xA3") || mark(i, "\xE2\x82\xAC")) && number(i + 1)) {
      i = past_groups(i + 1);
      continue;
    }
    if (number(i)) {
      const std::size_t last = past_groups(i);
      const std::string_view after = word(last + 1);
      if (currency_word(after) || ((after == "pounds" || after == "pound") && priced(i))) {
        i = last + 1;
        continue;
      }
    }
    // A time of day, with the "at" that leads to it: "the clock shows
    // 22:00", "at half past three", "at 7 pm".
    if (const std::size_t n = clock_time_at(std::span<const Token>(tokens), i); n > 0) {
      // "a quarter to 4": the article goes with it.
      if (!out.empty() && (word(i) == "quarter") &&
          (out.back().folded == "a")) out.pop_back();
      if (!out.empty() && out.back().kind == TokenKind::word &&
          (out.back().folded == "at" || out.back().folded == "around")) out.pop_back();
      i += n - 1;
      continue;
    }
    // A year: "in 2019" closing a phrase. A count of seconds or turns names
    // its unit after the number, so it stays.
    // Or a year before a word that is no unit: "cost 25 pounds in 2019 and
    // its element draws 4 A", "bought in 2019 for 25 pounds".
    if ((word(i) == "in" || word(i) == "since") && number(i + 1) &&
        tokens[i + 1].text.size() == 4 &&
        tokens[i + 1].text.find_first_not_of("0123456789") == std::string::npos &&
        tokens[i + 1].number >= 1600 && tokens[i + 1].number <= 2100 &&
        (i + 2 == tokens.size() || mark(i + 2, ",") || sentence_end(tokens[i + 2]) ||
         (!word(i + 2).empty() &&
          !index::read_unit_after_number(std::span<const Token>(tokens), i + 1)))) {
      ++i;
      continue;
    }
    // A year naming an event: "In the 2009 world championships", "at the
    // 2012 Olympics". Only before a sporting or named event (a capital
    // letter, or an event's word): "the 2000 turns of the coil" stay.
    if ((word(i) == "the" || word(i) == "in") && number(i + 1) && tokens[i + 1].text.size() == 4 &&
        tokens[i + 1].text.find_first_not_of("0123456789") == std::string::npos &&
        tokens[i + 1].number >= 1600 && tokens[i + 1].number <= 2100 && i + 2 < tokens.size() &&
        tokens[i + 2].kind == TokenKind::word) {
      static constexpr std::array<std::string_view, 16> events = {
          "world",  "olympic", "olympics", "games",    "championship", "championships",
          "season", "final",   "finals",   "race",     "marathon",     "cup",
          "tour",   "grand",   "league",   "commonwealth"};
      const std::string& next = tokens[i + 2].text;
      const bool capital = !next.empty() && next[0] >= 'A' && next[0] <= 'Z';
      if (capital || in_table(events, tokens[i + 2].folded)) {
        out.push_back(tokens[i]);
        ++i;
        continue;
      }
    }
    // An ordinal written with digits: "the 3rd experiment", "the 2nd ball".
    // It counts nothing the formula takes: read as its word, never as a value.
    // An ordinal that numbers a mode or an order ("the 2nd harmonic", "the
    // 3rd overtone", "the 1st order maximum") is a value and stays.
    if (number(i) && i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::word &&
        !tokens[i + 1].spaced && !numbered_mode(word(i + 2)) &&
        !(word(i + 2) == "bright" || word(i + 2) == "dark" || word(i + 2) == "order")) {
      if (const std::string_view ordinal = ordinal_word(tokens[i].text, tokens[i + 1].folded);
          !ordinal.empty()) {
        Token w = tokens[i];
        w.kind = TokenKind::word;
        w.number = std::numeric_limits<double>::quiet_NaN();
        w.text = w.folded = std::string(ordinal);
        out.push_back(std::move(w));
        ++i;
        continue;
      }
    }
    // Pence: "costs 30p per kWh", "30p each".
    if (number(i) && word(i + 1) == "p" && !tokens[i + 1].spaced &&
        (priced(i) || word(i + 2) == "per" || word(i + 2) == "each" || word(i + 2) == "a")) {
      ++i;
      continue;
    }
    // A year naming a thing: "a 2019 kit", "my 1998 car". Not a count of
    // turns or loops ("a 2000 turn coil"), nor a number with its unit.
    if ((word(i) == "a" || word(i) == "an" || word(i) == "my" || word(i) == "his" ||
         word(i) == "her" || word(i) == "our" || word(i) == "their" || word(i) == "your") &&
        year_at(i + 1) && i + 2 < tokens.size() && tokens[i + 2].kind == TokenKind::word &&
        tokens[i + 2].spaced && !counted_noun(tokens[i + 2].folded) &&
        !(word(i) != "a" && word(i) != "an" && tokens[i + 2].folded.ends_with('s')) &&
        !index::read_unit_after_number(std::span<const Token>(tokens), i + 1)) {
      out.push_back(tokens[i]);
      ++i;
      continue;
    }
    if (const std::size_t n = glued_label_at(std::span<const Token>(tokens), i); n > 0) {
      i += n - 1;
      continue;
    }
    // A label's number: "Room 12", "period 3 practical", "Question 4:",
    // "part 2". A whole number with no unit after a word that names a room,
    // a lesson or a part of a text is no quantity.
    // ("harmonic number 3", "mode number 2" are counts of the formula's.)
    if (i > 0 && tokens[i - 1].kind == TokenKind::word && label_word(tokens[i - 1].folded) &&
        !(tokens[i - 1].folded == "number" && i >= 2 &&
          (word(i - 2) == "harmonic" || word(i - 2) == "mode" || word(i - 2) == "quantum")) &&
        number(i) && tokens[i].text.size() <= 3 &&
        tokens[i].text.find_first_not_of("0123456789") == std::string::npos &&
        !(i >= 2 && number(i - 2)) &&
        !index::read_unit_after_number(std::span<const Token>(tokens), i) &&
        (i + 1 == tokens.size() || tokens[i + 1].kind != TokenKind::mark ||
         mark(i + 1, ",") || mark(i + 1, ":") || mark(i + 1, ")") || sentence_end(tokens[i + 1]))) {
      // ("period 3" alone may be a period written without its unit: only
      // before another word or a colon is it a lesson's.)
      if (tokens[i - 1].folded != "period" ||
          (i + 1 < tokens.size() && (tokens[i + 1].kind == TokenKind::word || mark(i + 1, ":")) &&
           word(i + 1) != "and" && word(i + 1) != "s" && word(i + 1) != "of"))
        continue;
    }
    out.push_back(tokens[i]);  // a copy: the words before are read again
  }
  tokens = std::move(out);
}

void drop_uncertainties(std::vector<Token>& tokens) {
  const auto mark = [&](std::size_t k, std::string_view m) {
    return k < tokens.size() && is_mark(tokens[k], m);
  };
  const auto number = [&](std::size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::number;
  };
  const auto unit_after = [&](std::size_t k) -> std::size_t {
    const auto unit = index::read_unit_after_number(std::span<const Token>(tokens), k);
    return unit ? unit->token_count : 0;
  };
  // The tokens of a plus-or-minus sign at `k`: "±", "+/-" or "+-".
  const auto sign_at = [&](std::size_t k) -> std::size_t {
    if (mark(k, "\xC2\xB1")) return 1;
    if (!mark(k, "+")) return 0;
    if (mark(k + 1, "/") && !tokens[k + 1].spaced && mark(k + 2, "-") && !tokens[k + 2].spaced)
      return 3;
    if (mark(k + 1, "-") && !tokens[k + 1].spaced) return 2;
    return 0;
  };
  std::vector<Token> out;
  out.reserve(tokens.size());
  // The last number kept: whether there is one, and where it stands in out.
  bool has_value = false;
  std::size_t value_at = 0;
  std::size_t value_end = 0;         // the index in tokens after that number's unit
  bool value_has_unit = false;
  // "an uncertainty of 0.01 A", "accurate to 0.5 mm", "(uncertainty 0.02 A)":
  // a spread written in words goes with its unit as well.
  static constexpr std::array<std::string_view, 8> spread_words = {
      "uncertainty", "uncertainties", "accuracy", "precision", "resolution", "error", "errors",
      "accurate"};
  static constexpr std::array<std::string_view, 5> spread_links = {"of", "is", "to", "=", "about"};
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == TokenKind::word && in_table(spread_words, tokens[i].folded)) {
      std::size_t k = i + 1;
      if (k < tokens.size() && in_table(spread_links, tokens[k].folded.empty() ? tokens[k].text : tokens[k].folded))
        ++k;
      if (mark(k, "\xC2\xB1")) ++k;
      if (number(k)) {
        out.push_back(tokens[i]);
        std::size_t next = k + 1 + unit_after(k);
        if (mark(next, "%")) ++next;
        i = next - 1;
        continue;
      }
    }
    const std::size_t sign = sign_at(i);
    // "an ammeter accurate to ±0.01 A": a spread with no value before it is
    // no value of the question either; it goes with its unit.
    if (sign > 0 && !(has_value && value_end == i) && number(i + sign)) {
      std::size_t next = i + sign + 1 + unit_after(i + sign);
      if (mark(next, "%")) ++next;
      i = next - 1;
      continue;
    }
    if (sign > 0 && has_value && value_end == i && number(i + sign)) {
      std::size_t next = i + sign + 1;
      // "6.0 V ± 0.1 V", "2.0 m ± 5 %": the uncertainty's own unit goes
      // with it. "0.50 ± 0.02 m/s²": the unit after it is the value's.
      if (value_has_unit) {
        if (const std::size_t u = unit_after(i + sign)) next += u;
        else if (mark(next, "%")) ++next;
      }
      // "(48 ± 0.5) s": the brackets only held the value and its spread.
      if (!value_has_unit && mark(next, ")") && value_at > 0 && is_mark(out[value_at - 1], "(")) {
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(value_at) - 1);
        ++next;
      }
      has_value = false;
      i = next - 1;
      continue;
    }
    if (number(i) && !(i > 0 && tokens[i - 1].text == "^")) {
      has_value = true;
      value_at = out.size();
      const std::size_t u = unit_after(i);
      value_has_unit = u > 0;
      value_end = i + 1 + u;
    }
    out.push_back(tokens[i]);
  }
  tokens = std::move(out);
}

void hurried_words(std::vector<Token>& tokens) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.kind != TokenKind::word) continue;
    std::string_view full;
    if (t.folded == "avg") full = "average";
    else if (t.folded == "max") full = "maximum";
    // "till the pressure is 2.5 atm", "til it stops": "until" opening a clause.
    else if ((t.folded == "till" || t.folded == "til") && i > 0 && i + 1 < tokens.size() &&
             tokens[i + 1].kind == TokenKind::word)
      full = "until";
    if (full.empty()) continue;
    // "Max" may be a name ("Max throws a ball"): read as "maximum" only
    // written in small letters or in capitals, or before the quantity it
    // qualifies.
    if (t.text == "Max") {
      static constexpr std::array<std::string_view, 12> quantities = {
          "height", "speed",  "velocity", "acceleration", "range",      "force",
          "power",  "energy", "current",  "voltage",      "efficiency", "displacement"};
      const bool before_quantity = i + 1 < tokens.size() &&
                                   tokens[i + 1].kind == TokenKind::word &&
                                   in_table(quantities, tokens[i + 1].folded);
      if (!before_quantity) continue;
    }
    t.text = t.folded = std::string(full);
  }
}

void celsius_without_degree(std::vector<Token>& tokens) {
  static constexpr std::array<std::string_view, 36> thermal = {
      "ice",     "water",   "steam",    "melt",    "melts",    "melting",  "melted", "boil",
      "boils",   "boiling", "boiled",   "freeze",  "freezes",  "freezing", "heat",   "heated",
      "heating", "heats",   "warm",     "warms",   "warmed",   "cool",     "cools",  "cooled",
      "temperature", "temp", "hot",     "cold",    "latent",   "thermal",  "kettle", "engine",
      "reservoir", "expands", "expansion", "gas"};
  static constexpr std::array<std::string_view, 33> electric = {
      "charge",   "charges",  "charged",     "coulomb",   "coulombs", "current",  "capacitor",
      "capacitance", "electron", "electrons", "proton",   "protons",  "ion",      "ions",
      "field",    "potential", "voltage",    "volt",      "volts",    "battery",  "circuit",
      "flows",    "cell",     "wire",        "electric",  "electrical", "resistor", "resistors",
      "resistance", "ohm",    "ohms",        "passes",    "passed"};
  // Units of a circuit after a number: "12 V", "2 A", "4 ohm", "10 uF".
  static constexpr std::array<std::string_view, 12> circuit_units = {
      "V", "kV", "mV", "A", "mA", "ohm", "\xCE\xA9", "k\xCE\xA9", "F", "uF", "\xC2\xB5" "F", "nF"};
  bool warm = false, electric_scene = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.kind != TokenKind::word) continue;
    if (in_table(electric, t.folded)) electric_scene = true;
    if (i > 0 && tokens[i - 1].kind == TokenKind::number && in_table(circuit_units, t.text))
      electric_scene = true;
    if (in_table(thermal, t.folded)) warm = true;
  }
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    const Token& before = tokens[i - 1];
    if (t.kind != TokenKind::word || t.text != "C" || before.kind != TokenKind::number) continue;
    // Where C may be coulombs, only "at 25 C" is the temperature the
    // thing is at ("a capacitor in a lab at 25 C"); a charge is "of 25 C".
    if ((electric_scene || !warm) && !(i >= 2 && word_at(tokens, i - 2) == "at")) continue;
    if (i > 1 && tokens[i - 2].text == "^") continue;
    // A unit glued into a product or a rate ("J/C", "C/s") is no temperature.
    if (i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::mark && !tokens[i + 1].spaced &&
        (tokens[i + 1].text == "/" || tokens[i + 1].text == "^"))
      continue;
    t.text = "degC";
    t.folded = "degc";
  }
}

// "p.d.", "e.m.f.", "r.m.s.", "a.c.": the dotted forms of the abbreviations
// the model's labels write as "pd", "emf", "rms", "ac". Read letter by
// letter, "p.d." would be the symbol p and a sentence end ("Calculate the
// p.d. across it" asked for a power). The closing point ends the sentence
// only at the end of the text or before a capital.
void dotted_abbreviations(std::vector<Token>& tokens) {
  static constexpr std::array<std::string_view, 5> known = {"pd", "emf", "rms", "ac", "dc"};
  const auto letter = [&](std::size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::word && tokens[k].text.size() == 1 &&
           std::isalpha(static_cast<unsigned char>(tokens[k].text[0])) != 0;
  };
  const auto point = [&](std::size_t k) {
    return k < tokens.size() && is_mark(tokens[k], ".") && !tokens[k].spaced;
  };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!letter(i) || (i > 0 && !tokens[i].spaced && tokens[i - 1].kind != TokenKind::mark))
      continue;
    std::string joined = tokens[i].text;
    std::size_t k = i + 1;
    while (point(k) && letter(k + 1) && !tokens[k + 1].spaced) {
      joined += tokens[k + 1].text;
      k += 2;
    }
    if (k == i + 1 || !point(k)) continue;
    std::string folded = joined;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!in_table(known, folded)) continue;
    const bool ends_sentence =
        k + 1 == tokens.size() ||
        (tokens[k + 1].kind == TokenKind::word && !tokens[k + 1].text.empty() &&
         std::isupper(static_cast<unsigned char>(tokens[k + 1].text[0])) != 0);
    Token word = tokens[i];
    word.text = std::move(joined);
    word.folded = std::move(folded);
    tokens[i] = std::move(word);
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                 tokens.begin() + static_cast<std::ptrdiff_t>(ends_sentence ? k : k + 1));
  }
}

void phrasal_requests(std::vector<Token>& tokens) {
  auto word_token = [](const Token& like, std::string_view text) {
    Token t = like;
    t.kind = TokenKind::word;
    t.text = t.folded = std::string(text);
    t.number = std::nan("");
    t.spaced = true;
    return t;
  };
  dotted_abbreviations(tokens);
  // "What will be the current?", "What shall be its speed?": the future of a
  // state the question sets asks what it is.
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i)
    if (tokens[i].kind == TokenKind::word && tokens[i].folded == "what" && tokens[i + 1].kind == TokenKind::word &&
        (tokens[i + 1].folded == "will" || tokens[i + 1].folded == "shall") &&
        tokens[i + 2].kind == TokenKind::word && tokens[i + 2].folded == "be") {
      tokens[i + 1] = word_token(tokens[i + 1], "is");
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    }
  // "m = 250 g, v = 3 m/s → F_c = ?", "... => find F": an arrow from the
  // data to a request holding no value closes the data as a full stop does.
  // An arrow between values ("20 °C → 80 °C") is a change, and stays.
  for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::mark) continue;
    std::size_t width = 0;
    if (tokens[i].text == "\u2192" || tokens[i].text == "\u21D2" || tokens[i].text == "\u27F6")
      width = 1;
    else if ((tokens[i].text == "-" || tokens[i].text == "=") && is_mark(tokens[i + 1], ">") &&
             !tokens[i + 1].spaced)
      width = 2;
    if (width == 0 || i + width >= tokens.size()) continue;
    const bool request_after =
        tokens[i + width].kind == TokenKind::word &&
        std::none_of(tokens.begin() + static_cast<std::ptrdiff_t>(i + width), tokens.end(),
                     [](const Token& t) { return t.kind == TokenKind::number; });
    if (!request_after) continue;
    Token stop = tokens[i];
    stop.text = stop.folded = ".";
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                 tokens.begin() + static_cast<std::ptrdiff_t>(i + width));
    tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i), std::move(stop));
    tokens[i + 1].spaced = true;
    break;
  }
  // "... and asks for its reactance. what do i get??": a chat closes with a
  // question that asks for no quantity ("what do i get", "how do i do
  // this", "any ideas"); the request is told before it.
  {
    std::size_t begin = tokens.size();
    while (begin > 0 && sentence_end(tokens[begin - 1])) --begin;
    const std::size_t end = begin;
    while (begin > 0 && !sentence_end(tokens[begin - 1])) --begin;
    std::string words;
    bool plain = begin > 0;
    for (std::size_t k = begin; k < end && plain; ++k) {
      if (tokens[k].kind != TokenKind::word) {
        plain = is_mark(tokens[k], ",") || is_mark(tokens[k], "!");
        continue;
      }
      if (!words.empty()) words += ' ';
      words += tokens[k].folded;
    }
    static constexpr std::array<std::string_view, 22> fillers = {
        "what do i get", "what do you get", "what would i get", "what should i get",
        "what do we get", "what is the answer", "what's the answer", "whats the answer",
        "how do i do this", "how do i do it", "how do i solve this", "how do i work it out",
        "how do i work this out", "any ideas", "any help", "help", "pls help", "please help",
        "thanks", "thank you", "thx", "anyone"};
    if (plain && in_table(fillers, words))
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(begin), tokens.end());
  }
  // "my worksheet says ... and asks for its reactance": a sheet, a book or a
  // teacher asking for a quantity asks it of the reader. Only where no
  // request word is told elsewhere.
  {
    static constexpr std::array<std::string_view, 17> texts = {
        "worksheet", "sheet", "question", "book", "textbook", "homework", "teacher", "tutor",
        "problem", "exercise", "task", "assignment", "quiz", "test", "exam", "paper", "lecturer"};
    const bool requested = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) {
      return t.kind == TokenKind::word && in_table(RequestWords, t.folded);
    });
    bool text_named = false;
    for (std::size_t i = 0; i + 2 < tokens.size() && !requested; ++i) {
      if (sentence_end(tokens[i])) text_named = false;
      if (tokens[i].kind == TokenKind::word && in_table(texts, tokens[i].folded)) text_named = true;
      const std::string& w = tokens[i].folded;
      if (!text_named || tokens[i].kind != TokenKind::word ||
          !(w == "asks" || w == "asked" || w == "wants")) continue;
      const std::size_t after = w == "wants" ? i + 1 : i + 2;
      if (w != "wants" && !(tokens[i + 1].kind == TokenKind::word && tokens[i + 1].folded == "for"))
        continue;
      if (after >= tokens.size() || tokens[after].kind != TokenKind::word ||
          !(tokens[after].folded == "the" || tokens[after].folded == "its" ||
            tokens[after].folded == "their"))
        continue;
      Token find = word_token(tokens[i], "find");
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                   tokens.begin() + static_cast<std::ptrdiff_t>(after));
      tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i), std::move(find));
      break;
    }
  }
  // "How much energy's stored in it", "the capacitor's charged to 12 V":
  // "'s" before a past participle and a preposition is "is". Before a noun
  // it stays a possessive ("the coil's induced emf", "the lamp's rated
  // power").
  static constexpr std::array<std::string_view, 14> after_participle = {
      "in", "to", "at", "by", "on", "from", "up", "down", "with", "through", "when", "for", "into",
      "across"};
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const Token& t = tokens[i];
    const Token& next = tokens[i + 1];
    if (t.kind != TokenKind::word || !t.folded.ends_with("'s") || t.folded.size() < 4 ||
        next.kind != TokenKind::word || next.folded.size() < 5 || !next.folded.ends_with("ed") ||
        next.folded.ends_with("speed"))  // "the car's speed": a noun, no participle
      continue;
    if (i + 2 < tokens.size() && tokens[i + 2].kind == TokenKind::word &&
        !in_table(after_participle, tokens[i + 2].folded))
      continue;
    Token stem = t;
    stem.text.resize(stem.text.size() - 2);
    stem.folded.resize(stem.folded.size() - 2);
    tokens[i] = std::move(stem);
    tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1, word_token(tokens[i], "is"));
    ++i;
  }
  // "whats the ..." as typed in a hurry asks as "what is the ..." does, and
  // "where's the image?" as "where is the image?".
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::word) continue;
    const std::string& w = tokens[i].folded;
    const bool what = w == "whats" || w == "what's";
    if (!what && w != "where's") continue;
    tokens[i] = word_token(tokens[i], what ? "what" : "where");
    tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1, word_token(tokens[i], "is"));
  }
  // "ΔU", "ΔT", "δL": a change written with the Greek delta is the model's
  // symbol of that change (dU, dT, dL).
  for (Token& t : tokens) {
    if (t.kind != TokenKind::word || t.text.size() < 3 || t.text.size() > 6) continue;
    const std::string_view text = t.text;
    if (!text.starts_with("\xCE\x94") && !text.starts_with("\xCE\xB4")) continue;
    const std::string_view rest = text.substr(2);
    if (!std::all_of(rest.begin(), rest.end(), [](char c) {
          return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '_';
        }))
      continue;
    t.text = "d" + std::string(rest);
    t.folded = base::to_lower(t.text);
  }
  // "μs", "μk": the coefficients of static and kinetic friction written as a
  // sheet writes them, the subscript run on; the same as "mu_s", "mu_k".
  // After a number, or "in" or "per", "µs" is a microsecond.
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.kind != TokenKind::word) continue;
    if (i > 0 && (tokens[i - 1].kind == TokenKind::number || tokens[i - 1].folded == "in" ||
                  tokens[i - 1].folded == "per"))
      continue;
    const std::string_view text = t.text;
    const bool mu = text.starts_with("\xCE\xBC") || text.starts_with("\xC2\xB5");
    if (!mu) continue;
    std::string_view rest = text.substr(2);
    if (rest.starts_with("_")) rest.remove_prefix(1);
    if (rest != "s" && rest != "k" && rest != "S" && rest != "K") continue;
    t.text = "mu_" + base::to_lower(rest);
    t.folded = t.text;
  }
  // "ΔU = ?", "F = ?", "Young's modulus = ?": a symbol or a short name set
  // equal to a question mark at the end of a question with no request word
  // asks for it ("What is ΔU?"); "|F| = ?" asks for the size of F.
  const bool no_request = std::none_of(tokens.begin(), tokens.end(), [](const Token& t) {
    return t.kind == TokenKind::word && in_table(RequestWords, t.folded);
  });
  auto phrase_start = [&](std::size_t k) {
    return k == 0 || sentence_end(tokens[k - 1]) || is_mark(tokens[k - 1], ",") || is_mark(tokens[k - 1], ":");
  };
  // "V: ?", as a list of named values asks, is the same request.
  if (tokens.size() >= 3 && no_request && is_mark(tokens.back(), "?") &&
      (is_mark(tokens[tokens.size() - 2], "=") || is_mark(tokens[tokens.size() - 2], ":"))) {
    const std::size_t eq = tokens.size() - 2;
    if (eq >= 3 && is_mark(tokens[eq - 1], "|") && tokens[eq - 2].kind == TokenKind::word &&
        is_mark(tokens[eq - 3], "|") && phrase_start(eq - 3)) {
      const Token symbol = tokens[eq - 2];
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(eq - 3), tokens.end() - 1);
      tokens.insert(tokens.end() - 1, {word_token(symbol, "what"), word_token(symbol, "is"), word_token(symbol, "the"),
                                       word_token(symbol, "magnitude"), word_token(symbol, "of"), symbol});
      tokens[tokens.size() - 2].spaced = true;
    } else {
      std::size_t begin = eq;
      while (begin > 0 && eq - begin < 4 && tokens[begin - 1].kind == TokenKind::word) --begin;
      if (begin < eq && phrase_start(begin)) {
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(eq));
        tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(begin),
                      {word_token(tokens[begin], "what"), word_token(tokens[begin], "is")});
        tokens[begin + 2].spaced = true;
      }
    }
  }
  // "p of a 0.060 kg ball at 50 m/s?", "V at 0.5 m from an 8 nC charge?": a
  // symbol opening the last sentence, followed by what it belongs to, asks
  // for that symbol. So does the one sentence asked ahead of its data: "g on
  // the surface of Mars? M = 6.42e23 kg, R = 3.39e6 m".
  const std::size_t asked_end = [&] {
    std::size_t marks = 0, at = tokens.size();
    for (std::size_t k = 0; k < tokens.size(); ++k)
      if (is_mark(tokens[k], "?")) ++marks, at = k;
    return marks == 1 ? at : tokens.size();
  }();
  if (tokens.size() >= 4 && no_request && asked_end < tokens.size()) {
    std::size_t begin = asked_end;
    while (begin > 0 && !sentence_end(tokens[begin - 1])) --begin;
    static constexpr std::array<std::string_view, 8> belongs = {"of", "at", "for", "about", "between", "across", "on", "through"};
    const std::string& head = tokens[begin].text;
    const bool symbol = tokens[begin].kind == TokenKind::word && !head.empty() && head.size() <= 3 &&
                        std::isalpha(static_cast<unsigned char>(head[0])) && head != "a" &&
                        std::all_of(head.begin() + 1, head.end(), [](char c) {
                          return (c >= '0' && c <= '9') || c == '_';
                        });
    if (symbol && begin + 2 < asked_end && tokens[begin + 1].kind == TokenKind::word &&
        in_table(belongs, tokens[begin + 1].folded)) {
      tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(begin),
                    {word_token(tokens[begin], "what"), word_token(tokens[begin], "is")});
      tokens[begin + 2].spaced = true;
    }
  }
  // "sound intensity 1e-5 W/m2 in decibels": a note closed by a scale to
  // read it on, with no request word, asks for its value on that scale.
  {
    std::size_t end = tokens.size();
    if (end > 0 && (is_mark(tokens[end - 1], "?") || is_mark(tokens[end - 1], "."))) --end;
    if (end >= 4 && no_request && tokens[end - 2].kind == TokenKind::word && tokens[end - 2].folded == "in" &&
        tokens[end - 1].kind == TokenKind::word &&
        (tokens[end - 1].folded == "decibels" || tokens[end - 1].folded == "db") &&
        tokens[end - 3].kind != TokenKind::mark) {
      const Token at = tokens[end - 2];
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(end), tokens.end());
      Token stop = at;
      stop.kind = TokenKind::mark;
      stop.text = stop.folded = ".";
      stop.number = std::nan("");
      stop.spaced = false;
      tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(end - 2),
                    {stop, word_token(at, "what"), word_token(at, "is"), word_token(at, "this")});
      Token mark = stop;
      mark.text = mark.folded = "?";
      tokens.push_back(mark);
    }
  }
  // "What pull stretches the spring?", "What push is needed?": a pull or a
  // push asked for is a force.
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::word || (tokens[i].folded != "what" && tokens[i].folded != "which")) continue;
    Token& noun = tokens[i + 1];
    if (noun.kind == TokenKind::word && (noun.folded == "pull" || noun.folded == "push"))
      noun = word_token(noun, "force");
  }
  // "how'd you get ..." asks as "how would you get ..." does.
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::word || (tokens[i].folded != "how'd" && tokens[i].folded != "howd"))
      continue;
    tokens[i] = word_token(tokens[i], "how");
    tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1, word_token(tokens[i], "would"));
  }
  // "??" and "?!" end one sentence, not two.
  for (std::size_t i = 1; i < tokens.size();) {
    if (sentence_end(tokens[i]) && sentence_end(tokens[i - 1]) && tokens[i].text != ";" &&
        tokens[i - 1].text != ";")
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  // Notes ending in a bare asked phrase, "Q = 500 J, W = 200 J. Change in
  // internal energy?", ask as "What is the change in internal energy?": the
  // phrase, a sentence of its own holding no value, is what is asked.
  // So does one followed only by a note that sets a value ("Height of
  // cliff is? Take g = 9.8 m/s^2."), and one closed by "is" ("Height of
  // cliff is?", "Its kinetic energy is?").
  std::size_t asked_mark = tokens.size();
  for (std::size_t k = tokens.size(); k-- > 0;)
    if (is_mark(tokens[k], "?")) {
      asked_mark = k;
      break;
    }
  if (asked_mark < tokens.size() &&
      std::none_of(tokens.begin(), tokens.end(), [](const Token& t) {
        return t.kind == TokenKind::word && in_table(RequestWords, t.folded);
      })) {
    // A spaced dash sets the phrase off as a full stop does ("hot side 600 K,
    // cold side 300 K - max efficiency?").
    auto dash = [&](std::size_t k) {
      return tokens[k].kind == TokenKind::mark &&
             (tokens[k].text == "\u2014" || tokens[k].text == "\u2013" || tokens[k].text == "-") &&
             tokens[k].spaced && k + 1 < tokens.size() && tokens[k + 1].spaced;
    };
    // So does a value with its unit, in notes typed without marks: "m=2kg
    // v=3m/s KE?" asks for the kinetic energy.
    // (Only in such notes, values set equal to symbols, and before a noun:
    // "... at 5.0 cm from it?" is the tail of one phrase.)
    const auto value_before = [&](std::size_t k) {
      static constexpr std::array<std::string_view, 12> links = {
          "at", "from", "of", "in", "on", "to", "for", "with", "across", "about", "through", "and"};
      // ("at 0 deg C?": a word that is itself a unit goes on the value's unit.)
      if (k < 2 || k >= tokens.size() || !tokens[k].spaced || tokens[k].kind != TokenKind::word ||
          in_table(links, tokens[k].folded) || model::parse_unit(tokens[k].text))
        return false;
      bool noted = false;
      for (std::size_t j = k; j-- > 0 && !sentence_end(tokens[j]);)
        if (is_mark(tokens[j], "=")) noted = true;
      if (!noted) return false;
      for (std::size_t j = k - 1; j-- > 0 && j + 8 > k;) {
        if (tokens[j].kind != TokenKind::number) continue;
        const auto unit = index::read_unit_after_number(std::span<const Token>(tokens), j);
        return unit && j + unit->token_count == k - 1;
      }
      return false;
    };
    std::size_t begin = asked_mark;
    while (begin > 0 && !sentence_end(tokens[begin - 1]) && !dash(begin - 1) && !value_before(begin)) --begin;
    const bool after_value = begin > 0 && value_before(begin);
    // "Height of cliff is?": the closing "is" asks, as "What is ...?" does.
    const bool closing_is = asked_mark >= begin + 3 && tokens[asked_mark - 1].kind == TokenKind::word &&
                            (tokens[asked_mark - 1].folded == "is" || tokens[asked_mark - 1].folded == "are");
    const std::size_t phrase_end = closing_is ? asked_mark - 1 : asked_mark;
    const std::size_t words = phrase_end - begin;
    bool phrase = begin > 0 && words >= 1 && words <= 6;
    // The note after it only sets a value: "Take g = 9.8 m/s^2.", "(g = 9.8)".
    if (asked_mark + 1 < tokens.size()) {
      std::size_t k = asked_mark + 1;
      if (is_mark(tokens[k], "(")) ++k;
      static constexpr std::array<std::string_view, 6> sets = {"take", "use", "assume", "with", "let", "g"};
      if (tokens.size() - asked_mark > 14 || k >= tokens.size() || tokens[k].kind != TokenKind::word ||
          !in_table(sets, tokens[k].folded) ||
          std::none_of(tokens.begin() + static_cast<std::ptrdiff_t>(k), tokens.end(),
                       [](const Token& t) { return t.kind == TokenKind::mark && t.text == "="; }))
        phrase = false;
    }
    // A sentence with a verb of its own ("Where is the image formed?") is
    // a question already, read as it stands.
    static constexpr std::array<std::string_view, 13> verbs = {"is", "are", "was", "were", "does", "do", "did",
                                                 "will", "can", "would", "should", "has", "have"};
    for (std::size_t k = begin; phrase && k < phrase_end; ++k)
      if (tokens[k].kind != TokenKind::word || in_table(verbs, tokens[k].folded) ||
          tokens[k].folded == "where" || tokens[k].folded == "why" || tokens[k].folded == "who")
        phrase = false;
    if (phrase && !in_table(NoPhraseStart, tokens[begin].folded)) {
      if (closing_is) tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(phrase_end));
      tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(begin),
                    {word_token(tokens[begin], "what"), word_token(tokens[begin], "is")});
      if (after_value) {
        Token stop = tokens[begin];
        stop.kind = TokenKind::mark;
        stop.text = stop.folded = ".";
        stop.number = std::nan("");
        stop.spaced = false;
        tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(begin), std::move(stop));
      }
    }
  }
  auto word = [&](std::size_t k) -> std::string_view {
    return word_at(tokens, k);
  };
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    // "Work it out." asks as "Find it." does.
    if (word(i) == "work" && word(i + 1) == "it" && word(i + 2) == "out") {
      tokens[i].text = tokens[i].folded = "find";
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 2);
      continue;
    }
    if (word(i) != "work" || word(i + 1) != "out") continue;
    // "work out of the engine" is work that leaves it.
    if (word(i + 2) == "of" || word(i + 2).empty()) continue;
    std::size_t before = i;
    // "Help me work out ..."
    if (before > 0 && word(before - 1) == "me") {
      tokens[i].text = tokens[i].folded = "find";
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      continue;
    }
    if (before > 0 && (word(before - 1) == "please" || word(before - 1) == "now")) --before;
    const bool opens = before == 0 || (tokens[before - 1].kind == TokenKind::mark &&
                                       std::string_view(".?!;:,").find(tokens[before - 1].text) !=
                                           std::string_view::npos);
    if (!opens) continue;
    tokens[i].text = tokens[i].folded = "find";
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  }
  // The words "magnitude of" that make a size asked, spaced as words.
  const auto magnitude_of = [&](const Token& like) {
    Token magnitude = like;
    magnitude.text = magnitude.folded = "magnitude";
    magnitude.spaced = true;
    Token of = magnitude;
    of.text = of.folded = "of";
    return std::array<Token, 2>{magnitude, of};
  };
  // "How strong is the magnetic field ...?", "How large was the force?":
  // the size of the quantity named next, asked as "What is the magnitude
  // of ...?" asks it (a signed result is then no answer to it).
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (word(i) != "how" || !(word(i + 1) == "strong" || word(i + 1) == "large" ||
                              word(i + 1) == "big"))
      continue;
    const std::string_view verb = word(i + 2);
    // "How large would the load's acceleration be?", "How big will it be?":
    // the verb's "be" closes the sentence.
    bool modal = false;
    if (verb == "would" || verb == "will" || verb == "could" || verb == "might") {
      std::size_t close = i + 3;
      while (close < tokens.size() && tokens[close].kind != TokenKind::mark) ++close;
      modal = close < tokens.size() && close > i + 4 && word(close - 1) == "be" &&
              std::string_view(".?!").find(tokens[close].text) != std::string_view::npos;
    }
    if (verb != "is" && verb != "was" && verb != "are" && verb != "were" && !modal) continue;
    tokens[i].text = tokens[i].folded = "what";
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    const auto size = magnitude_of(tokens[i + 1]);
    tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 2, size.begin(), size.end());
  }
  // "Find how much it expands.", "Calculate by how much the rod shortens.":
  // a question told inside a request reads as it is asked, "How much does
  // it expand?". Only a short subject opened by a pronoun or "the", and a
  // verb in "-s" that closes the sentence.
  for (std::size_t i = 0; i + 4 < tokens.size(); ++i) {
    const std::string_view r = word(i);
    if (r != "find" && r != "calculate" && r != "determine" && r != "estimate") continue;
    std::size_t how = i + 1;
    if (word(how) == "by") ++how;
    if (word(how) != "how" || (word(how + 1) != "much" && word(how + 1) != "far")) continue;
    const std::size_t subject = how + 2;
    const std::string_view first = word(subject);
    if (first != "it" && first != "he" && first != "she" && first != "the" && first != "its" &&
        first != "this")
      continue;
    std::size_t verb = subject;
    while (verb + 1 < tokens.size() && tokens[verb + 1].kind == TokenKind::word) ++verb;
    const bool closes = verb + 1 == tokens.size() ||
                        (tokens[verb + 1].kind == TokenKind::mark &&
                         std::string_view(".?!;").find(tokens[verb + 1].text) != std::string_view::npos);
    const std::string_view v = word(verb);
    if (!closes || verb == subject || verb - subject > 4 || v.size() < 4 || !v.ends_with("s") ||
        v.ends_with("ss"))
      continue;
    bool plain = true;
    for (std::size_t k = subject; k < verb; ++k)
      if (const std::string_view w = word(k); w == "is" || w == "are" || w == "was" ||
                                              w == "does" || w == "will" || w == "has")
        plain = false;
    if (!plain) continue;
    std::string base(v.substr(0, v.size() - 1));
    if (base.ends_with("che") || base.ends_with("she") || base.ends_with("xe"))
      base.pop_back();  // "stretches"
    tokens[verb].text = tokens[verb].folded = base;
    Token does = tokens[subject];
    does.text = does.folded = "does";
    does.spaced = true;
    tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(subject), std::move(does));
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i));  // the request word
  }
  // "Its momentum is what?": the request written last reads as "What is its
  // momentum?"; so does "The field strength 0.3 m from it is how big?",
  // "The voltage is how much?" and "..., which is how large?". Only the
  // sentence holding the last "?" is turned, and only when the sentences
  // after it ("Treat the dome as a point charge.") ask nothing.
  std::size_t close = tokens.size();
  for (std::size_t k = tokens.size(); k-- > 0;)
    if (is_mark(tokens[k], "?")) {
      close = k;
      break;
    }
  bool asks_after = false;
  for (std::size_t k = close + 1; k < tokens.size(); ++k)
    if (tokens[k].kind == TokenKind::word && in_table(RequestWords, tokens[k].folded))
      asks_after = true;
  if (close < tokens.size() && close >= 3 && !asks_after) {
    // The asking words closing the sentence: "what", or "how" and a size word.
    std::size_t asking = close;  // where they start
    bool size = false;            // "how big": the size is asked
    if (word(close - 1) == "what") {
      asking = close - 1;
    } else if (close >= 4 && word(close - 2) == "how" &&
               (word(close - 1) == "big" || word(close - 1) == "large" ||
                word(close - 1) == "great" || word(close - 1) == "strong" ||
                word(close - 1) == "much")) {
      asking = close - 2;
      size = word(close - 1) != "much";
    }
    const std::size_t verb = asking - 1;
    const std::string_view v = asking < close ? word(verb) : std::string_view();
    std::size_t begin = verb;
    while (begin > 0 && !(tokens[begin - 1].kind == TokenKind::mark &&
                          std::string_view(".?!;:").find(tokens[begin - 1].text) !=
                              std::string_view::npos))
      --begin;
    const bool is_verb = v == "is" || v == "are" || v == "was" || v == "were";
    // ", which is how big?": the "which" that points back goes too.
    std::size_t cut = verb;
    if (is_verb && verb >= 2 && word(verb - 1) == "which" && is_mark(tokens[verb - 2], ","))
      cut = verb - 2;
    const bool plain = begin < cut && !word(begin).empty() && word(begin) != "what" &&
                       word(begin) != "how" && word(begin) != "which";
    bool asks_inside = false;
    for (std::size_t k = begin; k < cut; ++k)
      if (tokens[k].kind == TokenKind::word && in_table(RequestWords, tokens[k].folded))
        asks_inside = true;
    if (is_verb && plain && !asks_inside) {
      Token what = tokens[asking];
      what.text = what.folded = "what";
      Token is = tokens[verb];
      what.spaced = true;
      is.spaced = true;
      tokens[begin].spaced = true;
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(cut),
                   tokens.begin() + static_cast<std::ptrdiff_t>(close));
      tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(begin), {what, is});
      if (size) {
        const auto words = magnitude_of(is);
        tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(begin) + 2, words.begin(),
                      words.end());
      }
    }
  }
  // "What is the value of T, the period, ...", "Find the value of g on a
  // moon where ...", "What value of R gives ...": the value of a quantity
  // is that quantity asked, read as "What is T, ...", "Find g ...".
  for (std::size_t i = 0; i + 3 < tokens.size(); ++i) {
    const std::string_view w = word_at(tokens, i);
    if (w != "what" && w != "what's" && w != "whats" && w != "find" && w != "calculate" &&
        w != "determine" && w != "compute" && w != "evaluate" && w != "estimate" && w != "state" &&
        w != "give" && w != "obtain")
      continue;
    std::size_t k = i + 1;
    if (w == "what" && (word_at(tokens, k) == "is" || word_at(tokens, k) == "was")) ++k;
    const std::size_t from = k;
    if (word_at(tokens, k) == "the" || word_at(tokens, k) == "its") ++k;
    if (word_at(tokens, k) == "numerical" || word_at(tokens, k) == "exact") ++k;
    if (word_at(tokens, k) != "value" || word_at(tokens, k + 1) != "of" ||
        word_at(tokens, k + 2).empty())
      continue;
    // "What value of R": "value" straight after "what" only.
    if (from == i + 1 && w == "what" && k != from) continue;
    tokens[k + 2].spaced = true;
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(from),
                 tokens.begin() + static_cast<std::ptrdiff_t>(k + 2));
  }
}

namespace {

// The exponent and the unit of a power of ten glued to a unit, from the
// number at tokens[i]: "e24kg" (one word), or "e", "-", "19" and "C" (the
// tokeniser cuts a signed exponent followed by a letter so). `used` counts
// the tokens after the number that it takes.
struct GluedPower {
  std::string exponent;
  std::string unit;
  std::size_t used = 0;
};
std::optional<GluedPower> glued_power_and_unit(std::span<const Token> tokens, std::size_t i) {
  const std::size_t n = tokens.size();
  if (i + 1 >= n || !mantissa_text(tokens[i].text) || tokens[i + 1].spaced ||
      tokens[i + 1].kind != TokenKind::word)
    return std::nullopt;
  const std::string_view word = tokens[i + 1].text;
  if (word.empty() || (word[0] != 'e' && word[0] != 'E')) return std::nullopt;
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  std::size_t k = 1;
  while (k < word.size() && is_digit(word[k])) ++k;
  if (k > 1) {
    // "e24kg": the digits, then a unit that opens with a letter.
    if (k >= word.size() || !is_letter(word[k])) return std::nullopt;
    return GluedPower{std::string(word.substr(1, k - 1)), std::string(word.substr(k)), 1};
  }
  // "e", "-", "19", "C", all glued.
  if (word.size() != 1 || i + 4 >= n) return std::nullopt;
  const Token& sign = tokens[i + 2];
  const Token& digits = tokens[i + 3];
  const Token& unit = tokens[i + 4];
  if (sign.spaced || sign.kind != TokenKind::mark || (sign.text != "-" && sign.text != "+") ||
      digits.spaced || digits.kind != TokenKind::number ||
      !std::all_of(digits.text.begin(), digits.text.end(), is_digit) || unit.spaced ||
      unit.kind != TokenKind::word)
    return std::nullopt;
  return GluedPower{sign.text + digits.text, unit.text, 4};
}

}  // namespace

std::vector<Token> scientific_numbers(std::span<const Token> tokens) {
  const std::size_t n = tokens.size();
  std::vector<Token> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Token& t = tokens[i];
    // A number that is itself an exponent ("m^2", "10^3") or a later group
    // of "42,000" is never the start of one.
    const bool free_number =
        t.kind == TokenKind::number &&
        !(i > 0 && (is_mark(tokens[i - 1], "^") ||
                    ((is_mark(tokens[i - 1], ",") || is_mark(tokens[i - 1], ".")) && !t.spaced)));
    if (!free_number) {
      out.push_back(t);
      continue;
    }
    // "5.97e24kg", "3e8m/s", "3.2e-19C": a power of ten with a unit glued
    // to it, which the tokeniser leaves as the mantissa and a word.
    if (const std::optional<GluedPower> glued = glued_power_and_unit(tokens, i)) {
      std::string text = t.text + "e" + glued->exponent;
      const double value = base::parse_decimal(text).value_or(std::nan(""));
      out.push_back(number_token(value, std::move(text), t.spaced));
      std::vector<Token> unit = index::normalize_question(glued->unit);
      if (!unit.empty()) {
        unit.front().spaced = false;
        out.insert(out.end(), unit.begin(), unit.end());
      }
      i += glued->used;
      continue;
    }
    std::string mantissa;
    std::optional<std::pair<std::string, std::size_t>> exponent;
    std::size_t used = 0;  // tokens from the mantissa to the exponent's end
    // "3 x 10^-6", "3 × 10⁻⁶", "3*10^8", "3x10^8" (a word "x10").
    if (i + 1 < n && mantissa_text(t.text)) {
      const Token& times = tokens[i + 1];
      std::size_t ten = 0;
      if ((is_mark(times, "*") || (times.kind == TokenKind::word && times.folded == "x")) &&
          i + 2 < n && tokens[i + 2].kind == TokenKind::number && tokens[i + 2].text == "10") {
        ten = i + 2;
      } else if (times.kind == TokenKind::word && times.folded == "x10") {
        ten = i + 1;
      }
      if (ten != 0) {
        exponent = exponent_after(tokens, ten, true);
        if (exponent) mantissa = t.text, used = ten - i + 1 + exponent->second;
      }
    }
    // "10^5 Pa": a power of ten alone.
    if (!exponent && t.text == "10") {
      exponent = exponent_after(tokens, i, false);
      if (exponent) mantissa = "1", used = 1 + exponent->second;
    }
    if (!exponent) {
      out.push_back(t);
      continue;
    }
    // The value is that of the "e" form, so that it equals the same
    // number typed as "3e-6" exactly.
    std::string text = mantissa + "e" + exponent->first;
    const double value = base::parse_decimal(text).value_or(std::nan(""));
    out.push_back(number_token(value, std::move(text), t.spaced));
    i += used - 1;
  }
  return out;
}

std::optional<WrittenUnit> read_written_unit(std::span<const Token> tokens, std::size_t number) {
  const std::size_t n = tokens.size();
  std::string text;
  std::size_t depth = 0;
  bool need_atom = true;   // the text ends where a unit must follow
  int pending_power = 0;   // "square" or "cubic" before the next unit
  bool from_words = false;  // a word or space the plain reader does not take
  bool per_active = false;  // a "per" has been read outside brackets
  std::optional<WrittenUnit> best;
  for (std::size_t j = number + 1; j < n && j <= number + 12; ++j) {
    const Token& t = tokens[j];
    const bool first = j == number + 1;
    // "°C" written with the degree sign: one unit atom of two tokens. Spaced
    // from the unit before it only after a divisor ("J/kg °C").
    // Or with its power glued ("J kg^-1 °C^-1").
    const auto glued_power = [&](std::size_t k) {
      return k < n && !tokens[k].spaced &&
             (is_mark(tokens[k], "^") || superscript_char(tokens[k]) != 0 ||
              (is_mark(tokens[k], "-") && k + 1 < n && !tokens[k + 1].spaced &&
               tokens[k + 1].kind == TokenKind::number && all_digits(tokens[k + 1].text, 1, 1)));
    };
    if (is_mark(t, "\xC2\xB0") && j + 1 < n && tokens[j + 1].kind == TokenKind::word &&
        (tokens[j + 1].text == "C" || tokens[j + 1].text == "c") && !tokens[j + 1].spaced && pending_power == 0 &&
        (need_atom || !t.spaced || depth > 0 || text.find('/') != std::string::npos ||
         glued_power(j + 2))) {
      if (!need_atom) text += (per_active && depth == 0) ? "/" : "*";
      text += "degC";
      need_atom = false;
      if (!first) from_words = true;
      ++j;
    } else if (t.kind == TokenKind::word) {
      const std::string& w = t.folded;
      if (w == "per") {
        if (pending_power != 0) break;
        if (first || (text.empty() && need_atom)) {
          text = "1/";
        } else if (!need_atom) {
          text += "/";
        } else {
          break;
        }
        need_atom = true;
        from_words = true;
        per_active = depth == 0;
        continue;
      }
      if (w == "cent" && text == "1/") {  // "per cent"
        text = "%";
        need_atom = false;
      } else if ((w == "squared" || w == "cubed") && !need_atom) {
        text += w == "squared" ? "^2" : "^3";
      } else if ((w == "square" || w == "cubic" || w == "sq") && pending_power == 0) {
        pending_power = w == "cubic" ? 3 : 2;
        from_words = true;
        continue;
      } else if ((w == "celsius" || w == "centigrade" || t.text == "C") && text.ends_with("deg") &&
                 !need_atom) {
        text.resize(text.size() - 3);
        text += "degC";
      } else if (need_atom && text.ends_with("/") && w == "degc") {
        text += "K";  // "per degC": one degree Celsius of change is one kelvin
      } else {
        const std::string atom = atom_of(t);
        if (atom.empty()) break;
        if (atom.starts_with("1/") && !text.empty()) break;  // a dioptre stands alone
        const bool named = unit_names().contains(w) || dioptre_symbol(t);
        if (!need_atom) {
          // A second unit after a space: a product, only inside brackets, for
          // a unit written out in full, or for the common product symbols.
          // "second" after a unit is the ordinal more often ("800 kg second
          // car").
          // A symbol with a power glued to it ("km h⁻¹", "m s-1") is a
          // unit too.
          const bool powered = glued_power(j + 1);
          if (!t.spaced || w == "second" ||
              !(depth > 0 || named || powered || spaced_product_symbol(atom) ||
                powered_product_symbol(t.text)))
            break;
          // "on a 40 degC day": a temperature is no factor of a product with
          // a unit written out after it; that word is the sentence's.
          if (named && depth == 0 && (text == "degC" || text == "degF" || text == "K")) break;
          // After "per" the product belongs to the divisor: "per kilogram
          // kelvin" is /kg/K, and so is "/kg K".
          text += (per_active && depth == 0) ? "/" : "*";
        }
        text += atom;
        if (pending_power != 0) {
          text += "^" + std::to_string(pending_power);
          pending_power = 0;
        }
        if (named && atom != t.text) from_words = true;
      }
      if (!first && t.spaced) from_words = true;
      need_atom = false;
    } else if (superscript_char(t) != 0 && !t.spaced && !need_atom && pending_power == 0 &&
               !text.ends_with("^")) {
      // "m s⁻¹", "kg m⁻³": a power in superscripts, glued to its unit.
      std::string power;
      std::size_t k = j;
      while (k < n && !tokens[k].spaced && superscript_char(tokens[k]) != 0) {
        const char c = superscript_char(tokens[k]);
        if ((c == '-' || c == '+') && !power.empty()) break;
        power += c;
        ++k;
      }
      if (!exponent_text(power)) break;
      text += "^" + power;
      from_words = true;
      j = k - 1;
    } else if (is_mark(t, "-") && !t.spaced && !need_atom && pending_power == 0 &&
               !text.ends_with("^") && j + 1 < n && tokens[j + 1].kind == TokenKind::number &&
               !tokens[j + 1].spaced && all_digits(tokens[j + 1].text, 1, 1) &&
               !(j + 2 < n && !tokens[j + 2].spaced &&
                 (is_mark(tokens[j + 2], "-") || is_mark(tokens[j + 2], "^") ||
                  tokens[j + 2].kind == TokenKind::number))) {
      // "J kg-1 K-1": superscripts lost in copying.
      text += "^-" + tokens[j + 1].text;
      from_words = true;
      ++j;
    } else if (t.kind == TokenKind::mark || t.kind == TokenKind::number) {
      if (pending_power != 0) break;
      const bool per_degree = t.text == "\xC2\xB0" && need_atom && text.ends_with("/");
      if (!first && t.spaced && depth == 0 && !per_degree) break;
      if (t.kind == TokenKind::number) {
        if (!text.ends_with("^") && !text.ends_with("^-")) break;
        text += t.text;
        need_atom = false;
      } else if (first && t.text == "/") {  // "12e-6 /degC"
        text = "1/";
        need_atom = true;
        from_words = true;
        per_active = true;
      } else if (t.text == "/" || t.text == "*") {
        // "1.2e-5 /K": a unit written as a divisor alone is "per K".
        if (need_atom && first && t.text == "/") {
          text = "1/";
          from_words = true;
          continue;
        }
        if (need_atom) break;
        text += t.text;
        need_atom = true;
        if (t.text == "/" && depth == 0) per_active = true;
      } else if (t.text == "^") {
        if (need_atom) break;
        text += "^";
        need_atom = true;
      } else if (t.text == "-" && text.ends_with("^")) {
        text += "-";
      } else if (t.text == "(") {
        if (!need_atom) break;
        text += "(";
        ++depth;
      } else if (t.text == ")") {
        if (depth == 0 || need_atom) break;
        text += ")";
        --depth;
      } else if (per_degree && j + 1 < n &&
                 tokens[j + 1].kind == TokenKind::word && !tokens[j + 1].spaced &&
                 (tokens[j + 1].text == "C" || tokens[j + 1].text == "c")) {
        // "per °C", "/°C": a step of one degree Celsius is one kelvin.
        text += "K";
        need_atom = false;
        ++j;
      } else if (t.text == "%" || t.text == "\xC2\xB0") {
        if (!first) break;
        text += t.text;
        need_atom = false;
      } else {
        break;
      }
    } else {
      break;
    }
    if (depth == 0 && !need_atom && !ends_incomplete(text)) {
      if (parses(text)) {
        best = WrittenUnit{text, j - number};
      } else if (const auto step = celsius_as_step(text); step && parses(*step)) {
        best = WrittenUnit{*step, j - number};
        from_words = true;
      }
    }
  }
  if (!best || !from_words) return std::nullopt;
  return best;
}

namespace {

// The unit of "3 times each second", "12 oscillations per minute": a count
// of cycles written before "per", "each", "every" or "a" and a time word.
std::optional<std::string_view> cycles_per_time(std::span<const Token> tokens, std::size_t number) {
  static constexpr std::string_view cycles[] = {
      "times", "cycles", "oscillations", "vibrations", "waves", "swings", "beats"};
  static constexpr std::string_view links[] = {"per", "each", "every", "a"};
  if (number + 3 >= tokens.size()) return std::nullopt;
  const Token& c = tokens[number + 1];
  const Token& l = tokens[number + 2];
  const Token& t = tokens[number + 3];
  if (c.kind != TokenKind::word || l.kind != TokenKind::word || t.kind != TokenKind::word)
    return std::nullopt;
  if (std::find(std::begin(cycles), std::end(cycles), c.folded) == std::end(cycles) ||
      std::find(std::begin(links), std::end(links), l.folded) == std::end(links))
    return std::nullopt;
  if (t.folded == "second" || t.folded == "sec" || t.folded == "s") return "Hz";
  if (t.folded == "minute" || t.folded == "min") return "1/min";
  return std::nullopt;
}

// "lens power 2.5 dioptres, focal length?": notes written without a request
// word, the asked quantity after the last comma. It is a sentence of its
// own, so the words of the values do not run into the asked ones.
void ask_after_comma(std::vector<Token>& tokens) {
  if (tokens.size() < 4 || !is_mark(tokens.back(), "?")) return;
  for (const Token& t : tokens)
    if (t.kind == TokenKind::word && in_table(RequestWords, t.folded)) return;
  std::size_t comma = tokens.size() - 1;
  while (comma > 0 && tokens[comma - 1].kind == TokenKind::word && !is_unit_token(tokens[comma - 1]))
    --comma;
  const std::size_t asked_words = tokens.size() - 1 - comma;
  if (comma == 0 || asked_words == 0 || asked_words > 5 || !is_mark(tokens[comma - 1], ",")) return;
  // "..., about its central axis?": a place or a setting after the comma
  // qualifies what the note opened with; it names no quantity.
  static constexpr std::array<std::string_view, 19> settings = {
      "about", "at",   "in",    "on",     "from",   "for",  "with",  "to",       "of", "through",
      "under", "near", "along", "around", "inside", "when", "while", "ignoring", "neglecting"};
  if (in_table(settings, tokens[comma].folded)) return;
  --comma;
  bool value_before = false;
  for (std::size_t i = comma; i-- > 0;) {
    const Token& t = tokens[i];
    if (t.kind == TokenKind::mark && (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";"))
      break;
    if (t.kind == TokenKind::number) value_before = true;
  }
  if (!value_before) return;
  tokens[comma].text = tokens[comma].folded = ".";
}

}  // namespace

// "a 4.5-volt battery", "a 60-watt bulb": a unit named in full joined to
// its number by a hyphen is written as if apart. So is one joined to a
// spelled number ("a twelve-volt battery", "a two-hundred-and-forty-volt
// supply"), whose words are then apart as well ("forty-five" stays one).
std::vector<Token> hyphenated_units(std::span<const Token> written) {
  std::vector<Token> out;
  out.reserve(written.size());
  const auto spelled_part = [](std::string_view piece) {
    Token t;
    t.kind = TokenKind::word;
    t.folded = std::string(piece);
    return number_word(t) || scale_word(piece) || piece == "and" || piece == "a";
  };
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (const Token& w = written[i]; w.kind == TokenKind::word && w.folded.find('-') != std::string::npos) {
      const std::size_t dash = w.folded.rfind('-');
      const std::string unit = w.folded.substr(dash + 1);
      const std::vector<std::string_view> pieces = base::split(std::string_view(w.folded).substr(0, dash), '-');
      if (unit_names().contains(unit) && !pieces.empty() &&
          std::all_of(pieces.begin(), pieces.end(), spelled_part)) {
        const auto word_token = [&](std::string text, bool spaced) {
          Token t;
          t.kind = TokenKind::word;
          t.text = t.folded = std::move(text);
          t.number = std::nan("");
          t.spaced = spaced;
          return t;
        };
        for (std::size_t k = 0; k < pieces.size(); ++k) {
          std::string piece(pieces[k]);
          // "forty-five": a tens word and a digit's word are one number word.
          if (k + 1 < pieces.size()) {
            const std::string joined = piece + "-" + std::string(pieces[k + 1]);
            Token t;
            t.kind = TokenKind::word;
            t.folded = joined;
            if (number_word(t)) {
              piece = joined;
              ++k;
            }
          }
          out.push_back(word_token(std::move(piece), k == 0 ? w.spaced : true));
        }
        out.push_back(word_token(unit, true));
        continue;
      }
    }
    if (written[i].kind == TokenKind::mark && written[i].text == "-" && !written[i].spaced &&
        i > 0 && written[i - 1].kind == TokenKind::number && i + 1 < written.size() &&
        written[i + 1].kind == TokenKind::word && !written[i + 1].spaced &&
        unit_names().contains(written[i + 1].folded)) {
      Token unit = written[i + 1];
      unit.spaced = true;
      out.push_back(std::move(unit));
      ++i;
      continue;
    }
    out.push_back(written[i]);
  }
  return out;
}

namespace {

// How a sign before a number reads.
enum class SignReading {
  none,     // no sign of that number: a range ("3 - 5 m"), a list's dash, an algebra term
  minus,    // the number is negative
  unclear,  // may be a minus, may be something else: the question cannot be read
};

bool minus_word(const Token& t) {
  return t.kind == TokenKind::word && (t.folded == "minus" || t.folded == "negative");
}

// A dash standing free ("the bullet - 5 g - is fired"), not before a number:
// the close of an aside.
bool free_dash(std::span<const Token> tokens, std::size_t k) {
  return is_mark(tokens[k], "-") && tokens[k].spaced && k + 1 < tokens.size() &&
         tokens[k + 1].spaced && tokens[k + 1].kind != TokenKind::number;
}

// Where the number a sign at k would sign stands: next to it, or inside a
// bracket after a dash that holds that value alone ("−(2 µC)", "- (3
// m/s²)").
std::size_t signed_number_at(std::span<const Token> tokens, std::size_t k) {
  const std::size_t n = tokens.size();
  if (!is_mark(tokens[k], "-") || k + 3 >= n || !is_mark(tokens[k + 1], "(") ||
      tokens[k + 2].kind != TokenKind::number || tokens[k + 2].spaced)
    return k + 1;
  std::size_t close = k + 3;
  if (is_unit_token(tokens[close])) ++close;
  return close < n && is_mark(tokens[close], ")") ? k + 2 : k + 1;
}

// The reading of tokens[k] as the sign of the unsigned number at k + 1, in
// the tokens as question_tokens leaves them (a unit read is one unit token).
// "minus 5", "negative 5" and a dash with a space after it ("v = - 5 m/s";
// a dash joined to the digit is read by the tokeniser) are a minus where
// nothing else can be meant. After a value ("3 - 5 m", "20 minus 5") the
// dash is a range, the word a subtraction; after an exponent's "x 10", "^" or "to the" it is
// the exponent's sign, which only the scientific forms read.
SignReading sign_of_number(std::span<const Token> tokens, std::size_t k) {
  if (k + 1 >= tokens.size()) return SignReading::none;
  const Token& sign = tokens[k];
  const std::size_t at = signed_number_at(tokens, k);
  const Token& number = tokens[at];
  const bool word = minus_word(sign);
  const bool dash = is_mark(sign, "-") && (number.spaced || at > k + 1);
  // "±-2 µC": a dash glued both to its number and to a mark before it (the
  // tokeniser reads it as the sign only after the marks that open a value).
  if (is_mark(sign, "-") && !sign.spaced && !number.spaced && number.kind == TokenKind::number &&
      k > 0 && tokens[k - 1].kind == TokenKind::mark && tokens[k - 1].text != "^")
    return SignReading::unclear;
  if ((!word && !dash) || number.kind != TokenKind::number) return SignReading::none;
  if (number.text.starts_with('-') || number.text.starts_with('+')) return SignReading::unclear;
  // A dash opening the text or a sentence may be a list's mark or a minus
  // (a list's items on lines of their own are bulleted before this).
  if (k == 0 || sentence_end(tokens[k - 1]))
    return word ? SignReading::minus : SignReading::unclear;
  const Token& before = tokens[k - 1];
  // After a value: a range or a difference; "x 10 - 6" an exponent typed
  // loosely.
  if (before.kind == TokenKind::number || is_unit_token(before) ||
      before.kind == TokenKind::group) {
    const bool power_of_ten = before.text == "10" && k >= 2 &&
                              (is_mark(tokens[k - 2], "*") || word_at(tokens, k - 2) == "x" ||
                               word_at(tokens, k - 2) == "times");
    return word || power_of_ten ? SignReading::unclear : SignReading::none;
  }
  if (before.kind == TokenKind::mark) {
    if (before.text == "=" || before.text == "(" || before.text == "[") {
    } else if (word && (before.text == ":" || before.text == ",")) {
    } else {
      // "^ - 6", "+ - 5", ": - 5" (a label, or a list's first dash), ", - 5".
      return SignReading::unclear;
    }
  } else {
    const std::string_view w = before.folded;
    // "4x - 60t": a term of an expression glued to its number.
    if (!before.spaced && k >= 2 && tokens[k - 2].kind == TokenKind::number)
      return dash ? SignReading::none : SignReading::unclear;
    // "10 to the minus 6", "10 to minus 6", "x - 5", "minus minus 5".
    if (w == "the" || w == "times" || w == "x" || w == "plus" || minus_word(before) ||
        (w == "to" && k >= 2 && tokens[k - 2].text == "10"))
      return SignReading::unclear;
    if (dash && base::count_chars(before.text) == 1 && w != "a" && w != "i")
      return SignReading::unclear;
    // "Mass - 2 kg, velocity - 3 m/s", "Data: focal length - 20 cm": a
    // dash between a short label opening its clause and the value may part
    // them as a colon would. Not after a word that links it to a value
    // ("at - 20 degC", "is - 5 m/s").
    if (dash && !index::is_stop_word(w)) {
      std::size_t j = k;
      while (j > 0 && tokens[j - 1].kind == TokenKind::word && !is_unit_token(tokens[j - 1])) --j;
      const bool opens = j == 0 || sentence_end(tokens[j - 1]) || is_mark(tokens[j - 1], ",") ||
                         is_mark(tokens[j - 1], ":") || is_mark(tokens[j - 1], "(") ||
                         is_mark(tokens[j - 1], "|");
      if (opens && k - j <= 3) return SignReading::unclear;
    }
  }
  // "a bullet - 5 g - is fired": a dash closing the sentence's aside.
  if (dash)
    for (std::size_t j = at + 1; j < tokens.size() && !sentence_end(tokens[j]); ++j)
      if (free_dash(tokens, j)) return SignReading::unclear;
  return SignReading::minus;
}

bool celsius_unit(const Token& t) {
  return is_unit_token(t) && (t.text == "degC" || t.text == "\xC2\xB0" "C");
}

// "below zero" or "below freezing" at k.
bool below_zero(std::span<const Token> tokens, std::size_t k) {
  return word_at(tokens, k) == "below" &&
         (word_at(tokens, k + 1) == "zero" || word_at(tokens, k + 1) == "freezing");
}

// "20 degC below zero": the temperature -20 degC. Only a temperature in
// degrees Celsius, read with its unit and freezing of nothing named.
bool celsius_below_zero(std::span<const Token> tokens, std::size_t k) {
  return k + 3 < tokens.size() && tokens[k].kind == TokenKind::number &&
         !tokens[k].text.starts_with('-') && celsius_unit(tokens[k + 1]) &&
         below_zero(tokens, k + 2) && word_at(tokens, k + 4) != "point";
}

bool temperature_unit(const Token& t) {
  return is_unit_token(t) && (t.text == "K" || t.text == "degC" || t.text == "degF" ||
                              t.text == "\xC2\xB0" "C" || t.text == "\xC2\xB0" "F");
}

// "5 K below room temperature", "50 m/s below its top speed", "2 m above the
// bottom of a pool": the number at k is an offset from a reference that is
// not read, not the value itself. A temperature so written is always one
// (bar "5 degC above freezing" and "above absolute zero", which read as
// written); other values only where the reference names a level of their
// own kind, so that "2 m above the ground", "10 m below the surface" and "30
// degrees above the horizontal" keep their values.
bool offset_from_reference(std::span<const Token> tokens, std::size_t k) {
  if (k + 3 >= tokens.size() || tokens[k].kind != TokenKind::number) return false;
  const bool temperature = temperature_unit(tokens[k + 1]);
  if (!is_unit_token(tokens[k + 1]) && word_at(tokens, k + 1) != "degrees") return false;
  constexpr std::array<std::string_view, 5> offsets = {"below", "above", "over", "under",
                                                       "beneath"};
  constexpr std::array<std::string_view, 10> comparatives = {
      "more", "less", "lower", "higher", "colder", "hotter", "warmer", "cooler", "faster", "slower"};
  std::size_t ref = k + 3;
  bool compared = false;
  if (in_table(comparatives, word_at(tokens, k + 2)) && word_at(tokens, k + 3) == "than") {
    compared = true;
    ++ref;
  } else if (!in_table(offsets, word_at(tokens, k + 2))) {
    return false;
  }
  if (ref >= tokens.size() || tokens[ref].kind != TokenKind::word) return false;
  if (temperature && !compared) {
    const bool celsius = tokens[k + 1].text != "K";
    const std::string_view w = word_at(tokens, ref);
    if (celsius && word_at(tokens, k + 2) == "above" && (w == "zero" || w == "freezing") &&
        word_at(tokens, ref + 1) != "point")
      return false;
    if (!celsius && w == "absolute" && word_at(tokens, ref + 1) == "zero") return false;
    return true;
  }
  // Levels of temperature and speed, and of depth other than the surface's:
  // a bed, or a craft afloat whose draught is not given.
  constexpr std::array<std::string_view, 24> references = {
      "room",   "ambient", "body",   "boiling", "melting", "freezing", "surroundings", "temperature",
      "limit",  "speed",   "maximum", "minimum", "normal", "usual",    "average",      "bottom",
      "bed",    "seabed",  "boat",   "ship",    "raft",   "buoy",     "hull",         "keel"};
  for (std::size_t j = ref; j < tokens.size() && j < ref + 6 && tokens[j].kind == TokenKind::word &&
                            !is_unit_token(tokens[j]);
       ++j)
    if (in_table(references, word_at(tokens, j))) return true;
  return false;
}

// Reads every minus that is certain into its number ("minus 5", "- 5 m/s",
// "20 degC below zero"), dropping the words or dash that wrote it.
void signed_numbers(std::vector<Token>& tokens) {
  std::vector<Token> out;
  out.reserve(tokens.size());
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (sign_of_number(tokens, k) == SignReading::minus) {
      const std::size_t at = signed_number_at(tokens, k);
      Token number = tokens[at];
      number.text = number.folded = "-" + number.text;
      number.number = -number.number;
      // "−(2 µC)": the bracket stays, with the signed value in it.
      if (at > k + 1) out.push_back(tokens[k + 1]);
      else number.spaced = tokens[k].spaced;
      out.push_back(std::move(number));
      k = at;
      continue;
    }
    if (celsius_below_zero(tokens, k)) {
      Token number = tokens[k];
      number.text = number.folded = "-" + number.text;
      number.number = -number.number;
      out.push_back(std::move(number));
      out.push_back(tokens[k + 1]);
      k += 3;
      continue;
    }
    out.push_back(tokens[k]);
  }
  tokens = std::move(out);
}

}  // namespace

bool unclear_sign(std::span<const Token> tokens) {
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (sign_of_number(tokens, k) == SignReading::unclear) return true;
    // "The velocity is negative: 5 m/s": the word is parted from its value.
    if (minus_word(tokens[k]) && k + 2 < tokens.size() &&
        (is_mark(tokens[k + 1], ":") || is_mark(tokens[k + 1], ",")) &&
        tokens[k + 2].kind == TokenKind::number)
      return true;
    // "20 K below zero", "20 degrees below freezing", "5 degC below the
    // freezing point": below a zero that is not read.
    if (word_at(tokens, k) == "below" && k > 0 &&
        (below_zero(tokens, k) ||
         (word_at(tokens, k + 1) == "the" && word_at(tokens, k + 2) == "freezing")) &&
        (tokens[k - 1].kind == TokenKind::number || is_unit_token(tokens[k - 1]) ||
         word_at(tokens, k - 1) == "degrees"))
      return true;
  }
  return false;
}

std::vector<std::size_t> amount_in_parts(std::span<const Token> tokens) {
  const auto word = [&](std::size_t k) { return word_at(tokens, k); };
  const auto article = [&](std::size_t k) { return word(k) == "a" || word(k) == "an"; };
  const auto number = [&](std::size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::number;
  };
  const auto unit = [&](std::size_t k) { return k < tokens.size() && is_unit_token(tokens[k]); };
  // "an hour", "a second" left in words: one of the unit named.
  const auto one_named = [&](std::size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::word &&
           unit_names().contains(tokens[k].folded);
  };
  // The last token of an amount is at k: "20 min", "an hour".
  const auto ends_amount = [&](std::size_t k) {
    return k > 0 && ((unit(k) && number(k - 1)) || (one_named(k) && article(k - 1)));
  };
  // An amount starts at k: "10 min", "an hour", "half a second".
  const auto starts_amount = [&](std::size_t k) {
    return (number(k) && unit(k + 1)) || (article(k) && one_named(k + 1)) ||
           (word(k) == "half" && article(k + 1) && one_named(k + 2));
  };
  static constexpr std::array<std::string_view, 11> parts = {
      "half", "halves", "quarter", "quarters", "third", "thirds",
      "fifth", "fifths", "tenth", "tenths", "bit"};
  std::vector<std::size_t> starts;  // where each part found starts
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    if (!ends_amount(k)) continue;
    const std::string_view next = word(k + 1);
    // "an hour and a quarter", "2 h and a half", "an hour and change", "an
    // hour, a quarter".
    const bool comma = is_mark(tokens[k + 1], ",");
    if (next == "and" || comma) {
      const std::size_t c = k + 2 + (comma && word(k + 2) == "and" ? 1 : 0);
      const std::string_view count = word(c);
      if (((article(c) || count == "one" || count == "two" || count == "three") &&
           in_table(parts, word(c + 1)) &&
           (word(c + 1) == "half" || word(c + 1) == "bit" || part_ends(tokens, c + 2) ||
            one_named(c + 2) || unit(c + 2) || word(c + 2) == "of")) ||
          ((c > k + 2 || !comma) && count == "change" &&
           (c + 1 >= tokens.size() || tokens[c + 1].kind == TokenKind::mark)))
        starts.push_back(k - 1);
      continue;
    }
    // "an hour plus ten minutes", "an hour less 10 min", "ten minutes short of an hour".
    std::size_t after = k + 2;
    if ((next == "short" || next == "shy") && word(k + 2) == "of")
      after = k + 3;
    else if (next != "plus" && next != "minus" && next != "less")
      continue;
    if (!starts_amount(after)) continue;
    starts.push_back(k - 1);
    starts.push_back(after);
  }
  return starts;
}

bool offset_from_unread_reference(std::span<const Token> tokens) {
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (offset_from_reference(tokens, k)) return true;
  return false;
}

namespace {

// "2 resistors of 100 ohm and 47 ohm", "3 identical charges": a small count
// of bodies typed in digits is the count written in words, which the reader
// tells apart from values ("two resistors"). Only before the names of bodies
// a question counts, never before a unit.
void counts_in_digits(std::vector<Token>& tokens) {
  static constexpr std::array<std::string_view, 9> words = {"two", "three", "four", "five", "six",
                                                            "seven", "eight", "nine", "ten"};
  static constexpr std::array<std::string_view, 35> bodies = {
      "resistors", "capacitors", "charges",   "balls",     "blocks",    "springs",   "cells",
      "batteries", "bulbs",     "lamps",     "trolleys",  "cars",      "carts",     "particles",
      "spheres",   "wires",     "coils",     "lenses",    "objects",   "bodies",    "skaters",
      "wagons",    "gliders",   "pucks",     "stones",    "magnets",   "plates",    "masses",
      "identical", "equal",     "similar",   "students",  "people",    "boxes",
      "trucks"};
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.kind != TokenKind::number || !(t.number >= 2 && t.number <= 10) ||
        t.text.find_first_not_of("0123456789") != std::string::npos || !tokens[i + 1].spaced ||
        !in_table(bodies, word_at(tokens, i + 1)))
      continue;
    // (Not an exponent, nor a group of "42,000".)
    if (i > 0 && (tokens[i - 1].text == "^" || (tokens[i - 1].text == "," && !t.spaced))) continue;
    t.kind = TokenKind::word;
    t.text = t.folded = std::string(words[static_cast<std::size_t>(t.number) - 2]);
    t.number = std::nan("");
  }
}

// "in the 1920s", "a man in his 40s", "a 1960s radio": a decade or an age
// with a plural s is no time in seconds. It becomes one word, so that no
// value is read from it: a whole ten ("40s", "1920s") after "the", a
// possessive, "early", "mid" or "late", and a year's decade (1000s to
// 2090s) after an article or opening a sentence. "ran for 40s" and "in
// 40s" stay times.
void decades_as_words(std::vector<Token>& tokens) {
  static constexpr std::array<std::string_view, 12> before_decade = {
      "the", "his", "her", "their", "my", "your", "its", "our", "early", "mid", "late", "one's"};
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const Token& t = tokens[i];
    const Token& s = tokens[i + 1];
    if (t.kind != TokenKind::number) continue;
    const bool year = all_digits(t.text, 4, 4) && t.number >= 1000 && t.number <= 2090;
    if (!(all_digits(t.text, 2, 2) || year) ||
        !t.text.ends_with('0') || s.kind != TokenKind::word || s.spaced || s.folded != "s")
      continue;
    // ("mid-40s")
    std::size_t b = i;
    if (b >= 2 && is_mark(tokens[b - 1], "-") && !t.spaced && word_at(tokens, b - 2) == "mid")
      --b;
    const std::string_view w = b > 0 ? word_at(tokens, b - 1) : std::string_view();
    const bool opens = b == 0 || sentence_end(tokens[b - 1]);
    const bool possessive = w.ends_with("'s") && w.size() > 2;
    if (!in_table(before_decade, w) && !possessive && !(year && (w == "a" || w == "an" || opens)))
      continue;
    Token decade = t;
    decade.kind = TokenKind::word;
    decade.text += s.text;
    decade.folded += s.folded;
    decade.number = std::nan("");
    const auto first = tokens.begin() + static_cast<std::ptrdiff_t>(b);
    tokens.erase(first, tokens.begin() + static_cast<std::ptrdiff_t>(i + 2));
    tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(b), std::move(decade));
    i = b;
  }
}

// A question typed all in capitals, or with every word capitalised ("A 3
// Ms Pulse Carries 2 A"): a capital in it may be the writer's, not a
// unit's.
bool capitalised_text(std::span<const Token> tokens) {
  std::size_t words = 0;
  bool capitals = true;
  bool titles = true;
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  const auto small = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
  for (const Token& t : tokens) {
    if (t.kind != TokenKind::word || t.text.size() < 3 || !std::ranges::all_of(t.text, letter))
      continue;
    ++words;
    titles = titles && !small(t.text[0]);
    capitals = capitals && std::ranges::none_of(t.text, small);
  }
  return words >= 3 && (capitals || titles);
}

// A mega unit no question plausibly means ("47 MF", "3 Ms", "2 MC"): in a
// capitalised text the small prefix is as likely, so the unit is not read.
// Of these, a megafarad, megahenry, megaampere, megasecond or megacoulomb is
// no value a question means in any text: "a 47 MF capacitor" is an old label
// of microfarads, "10 MA", "20 MH" and "3 Ms" a capital typed for a small
// prefix. Those are never read (`anywhere`).
bool unlikely_mega(std::string_view unit, bool anywhere = false) {
  if (!unit.starts_with('M')) return false;
  std::string_view atom = unit.substr(1);
  atom = atom.substr(0, atom.find_first_of("/*^"));
  static constexpr std::array<std::string_view, 9> bases = {"F", "s", "C", "H", "A",
                                                             "m", "g", "T", "L"};
  return std::find(bases.begin(), bases.begin() + (anywhere ? 5 : 9), atom) !=
         bases.begin() + (anywhere ? 5 : 9);
}

// "turns at π rad per second", "an angle of pi radians": π alone before
// radians is the number it names. (A π with a number or a fraction bar
// beside it is an expression, which the reader leaves unread.)
void lone_pi_radians(std::vector<Token>& tokens) {
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const std::string_view next = word_at(tokens, i + 1);
    const std::string_view w = word_at(tokens, i);
    if ((w != "pi" && w != "\u03C0") || (next != "rad" && next != "radian" && next != "radians")) continue;
    if (i > 0 && (tokens[i - 1].kind == TokenKind::number || tokens[i - 1].kind == TokenKind::mark)) continue;
    tokens[i] = number_token(std::numbers::pi, "3.141592653589793", tokens[i].spaced);
  }
}

// "a 500 calorie meal", "burns 300 calories": where the question speaks of
// food, eating or exercise, the calorie written small is the food Calorie, a
// kilocalorie, as labels and everyday speech mean it. (In a laboratory's
// water heating it stays the small calorie.)
void food_calories(std::vector<Token>& tokens) {
  static constexpr std::array<std::string_view, 38> food = {
      "food",   "foods",    "meal",     "meals",     "eat",      "eats",    "eaten",    "eating",
      "ate",    "snack",    "diet",     "dieting",   "breakfast", "lunch",  "dinner",   "chocolate",
      "biscuit", "biscuits", "cookie",  "cookies",   "apple",    "banana",  "sandwich", "burger",
      "pizza",  "drink",    "soda",     "cereal",    "nutrition", "label",  "burn",     "burns",
      "burned", "burnt",    "burning",  "exercise",  "workout",  "jogging"};
  const auto is_calorie = [](const Token& t) {
    return t.kind == TokenKind::word && (t.text == "calorie" || t.text == "calories" || t.text == "CALORIE" ||
                                         t.text == "CALORIES");
  };
  if (std::ranges::none_of(tokens, is_calorie)) return;
  // ("a 150 calorie drink's energy": the possessive names the food too.)
  const auto food_word = [](const Token& t) {
    std::string_view w = t.folded;
    if (w.ends_with("'s") || w.ends_with("\u2019s")) w = w.substr(0, w.rfind(w.ends_with("'s") ? '\'' : '\xE2'));
    return t.kind == TokenKind::word && in_table(food, w);
  };
  if (std::ranges::none_of(tokens, food_word)) return;
  for (Token& t : tokens)
    if (is_calorie(t)) t.text = t.folded.ends_with('s') ? "Calories" : "Calorie";
}

}  // namespace

std::vector<Token> question_tokens(std::span<const Token> written) {
  std::vector<Token> apart = hyphenated_units(written);
  food_calories(apart);
  decades_as_words(apart);
  counts_in_digits(apart);
  lone_pi_radians(apart);
  const std::vector<Token> spelled = spelled_numbers(scientific_numbers(apart));
  const std::span<const Token> tokens = spelled;
  const bool capitalised = capitalised_text(written);
  std::vector<Token> out;
  out.reserve(tokens.size());
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token t = tokens[i];
    if (t.kind != TokenKind::number) {
      out.push_back(std::move(t));
      continue;
    }
    // "42,000" and "1,250,000.5": the tokeniser cuts them at the commas. A
    // comma glued to the number ("1,200,300" read from its middle) makes it a
    // later group; after "distance, " the comma ends a phrase.
    if (leading_group(t) && (out.empty() || !is_mark(out.back(), ",") || t.spaced)) {
      std::string digits = t.text;
      std::size_t j = i;
      while (j + 2 < tokens.size() && is_mark(tokens[j + 1], ",") && !tokens[j + 1].spaced &&
             tokens[j + 2].kind == TokenKind::number && !tokens[j + 2].spaced &&
             later_group(tokens[j + 2]) && digits.find('.') == std::string::npos) {
        digits += tokens[j + 2].text;
        j += 2;
      }
      // "15 000 turns", "42 000 km": groups of three digits after spaces,
      // as SI style writes them. One digit before a group ("5 100 g
      // masses"), or three numbers in a row ("5 100 200"), may be counts or
      // a list: they are read as one number only when it ends in "000". So
      // is a run that another number follows.
      if (j == i && (out.empty() || out.back().kind != TokenKind::number)) {
        std::size_t k = i;
        std::string spaced = t.text;
        while (k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::number &&
               tokens[k + 1].spaced && all_digits(tokens[k + 1].text, 3, 3)) {
          spaced += tokens[k + 1].text;
          ++k;
        }
        const std::size_t groups = k - i;
        // "A 1 500 kg car", "of mass 1 500 kg", "weighs 2 500 N": after an
        // article, a verb that states a value or a quantity's name, the
        // digit is no count of bodies.
        static constexpr std::array<std::string_view, 32> value_before = {
            "a",        "an",       "is",       "was",        "weighs",   "weighing", "mass",
            "weight",   "load",     "at",       "about",      "around",   "roughly",  "approximately",
            "nearly",   "speed",    "distance", "height",     "altitude", "depth",    "length",
            "power",    "energy",   "force",    "pressure",   "frequency", "area",    "volume",
            "density",  "radius",   "resistance", "voltage"};
        const auto value_position = [&] {
          if (out.empty()) return false;
          const Token& b = out.back();
          if (b.kind == TokenKind::mark) return b.text == "=";
          if (b.kind != TokenKind::word) return false;
          if (b.folded == "of")
            return out.size() >= 2 && out[out.size() - 2].kind == TokenKind::word &&
                   in_table(value_before, out[out.size() - 2].folded) &&
                   out[out.size() - 2].folded.size() > 2;
          return in_table(value_before, b.folded);
        };
        const bool counted = ((t.text.size() == 1 && !value_position()) || groups > 1) &&
                             tokens[k].text != "000";
        const bool listed = k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::number;
        if (groups > 0 && !counted && !listed && t.text[0] != '+' && t.text[0] != '-') {
          digits = std::move(spaced);
          j = k;
        }
      }
      if (j > i) {
        t.text = t.folded = digits;
        t.number = base::parse_decimal(digits).value_or(t.number);
        i = j;
      }
    }
    const std::size_t at = i;
    out.push_back(std::move(t));
    if (at > 0 && tokens[at - 1].text == "^") continue;  // an exponent, as in "m^2"

    // "bobs up and down 3 times each second", "12 oscillations per minute":
    // a count of cycles in a time is a frequency.
    if (const std::optional<std::string_view> rate = cycles_per_time(tokens, at)) {
      Token u;
      u.kind = TokenKind::word;
      u.number = std::nan("");
      u.spaced = true;
      u.text = std::string(*rate);
      out.push_back(std::move(u));
      i += 3;
      continue;
    }
    const auto plain = index::read_unit_after_number(tokens, at);
    const auto written = read_written_unit(tokens, at);
    const std::size_t plain_count = plain ? plain->token_count : 0;
    std::optional<WrittenUnit> unit;
    // "Q=5e-4C V=50V": a symbol set equal to a value after it names the
    // next value; it is no piece of this one's unit ("C V").
    const auto labels_next = [&](std::size_t count) {
      const std::size_t next = at + 1 + count;
      return count > plain_count && next < tokens.size() && tokens[next - 1].spaced &&
             (is_mark(tokens[next], "=") || is_mark(tokens[next], ":"));
    };
    if (written && written->token_count > plain_count && !labels_next(written->token_count)) unit = written;
    // The first word after the unit read so far names a unit the program
    // does not know, or a rate the reader cannot read: the value must not be
    // read without it.
    const std::size_t after = at + 1 + (unit ? unit->token_count : plain_count);
    bool unreadable = false;
    if (after < tokens.size() && tokens[after].kind == TokenKind::word) {
      const std::string& w = tokens[after].folded;
      // ("a 12 stone man", but "a 500 g stone")
      unreadable = unknown_unit_word(w) ||
                   (after == at + 1 && (w == "per" || w == "stone" || unit_names().contains(w)));
    }
    // A power glued to the unit that could not be read with it ("N m⁻¹"
    // read as far as "N m"): the unit read is not the one written.
    // So is a degree sign straight after the unit ("J kg^-1 °F^-1"): only
    // a unit can go on that way.
    if (after < tokens.size() && after > at + 1 && is_mark(tokens[after], "\xC2\xB0"))
      unreadable = true;
    // "80 ‰": per mille, which no unit here reads; the bare number is not it.
    if (after == at + 1 && after < tokens.size() && is_mark(tokens[after], "\xE2\x80\xB0"))
      unreadable = true;
    if (after < tokens.size() && !tokens[after].spaced && after > at + 1 &&
        (is_mark(tokens[after], "^") || superscript_char(tokens[after]) != 0 ||
         (is_mark(tokens[after], "-") && after + 1 < tokens.size() &&
          tokens[after + 1].kind == TokenKind::number && !tokens[after + 1].spaced)))
      unreadable = true;
    // "10 μf": a micro sign starts a unit, though the rest is not read.
    if (!unit && !plain && at + 1 < tokens.size() &&
        (tokens[at + 1].text.starts_with("\xCE\xBC") || tokens[at + 1].text.starts_with("\xC2\xB5")))
      unreadable = true;
    // "10 mohm" all in small letters: a megohm as often as a milliohm.
    if (!unit && plain && (plain->text == "mohm" || plain->text == "mohms")) unreadable = true;
    // "A 47 MF CAPACITOR": a capital the whole text has, not the unit's;
    // "a 47 MF capacitor" in any text.
    if (unlikely_mega(unit ? unit->text : plain ? plain->text : std::string(), !capitalised))
      unreadable = true;
    // "1/60 s", "2/3 kg": a fraction whose decimal does not end is left as
    // written; the unit goes with the whole of it, never the denominator.
    if ((unit || plain) && at >= 2 && is_mark(tokens[at - 1], "/") && !tokens[at - 1].spaced &&
        !tokens[at].spaced && tokens[at - 2].kind == TokenKind::number)
      unreadable = true;
    // "(g=9.81)", "take g = 10": the free-fall acceleration written without
    // its unit, as students do. Only a value near the Earth's takes it.
    if (!unit && !unreadable && !plain && at >= 2 && is_mark(tokens[at - 1], "=") &&
        tokens[at - 2].kind == TokenKind::word && tokens[at - 2].text == "g" &&
        ((tokens[at].number >= 9.7 && tokens[at].number <= 9.9) || tokens[at].number == 10)) {
      Token u;
      u.kind = TokenKind::word;
      u.number = std::nan("");
      u.spaced = true;
      u.text = "m/s^2";
      out.push_back(std::move(u));
      continue;
    }
    if (!unit && !unreadable && !plain) continue;
    // One token for the whole unit, holding no word: a unit is not a word of
    // the question ("m/s" before a value does not say "s").
    Token u;
    u.kind = TokenKind::word;
    u.number = std::nan("");
    u.spaced = at + 1 < tokens.size() ? tokens[at + 1].spaced : true;
    std::size_t skip = unit ? unit->token_count : plain_count;
    if (unreadable) {
      u.text = std::string(unreadable_unit);
      skip = std::max<std::size_t>(skip, after - at - 1);
    } else {
      u.text = unit ? unit->text : plain->text;
      // "3 ms⁻¹", "2 ms^-2": metres per second as textbooks print it, run
      // together; never a rate per millisecond.
      for (std::size_t k = u.text.find("ms^-"); k != std::string::npos;
           k = u.text.find("ms^-", k + 1))
        if (k == 0 || u.text[k - 1] == '*') u.text.replace(k, 2, "m*s");
    }
    out.push_back(std::move(u));
    i += skip;
  }
  signed_numbers(out);
  one_unit_of_time(out);
  join_times(out);
  share_units(out);
  ask_after_comma(out);
  return out;
}


namespace {

// Whether the unit token t measures a stretch that "over" or "under" may
// span rather than bound: a time, a length, an area, a volume or an angle
// ("over 10 s", "over 18 m", "over 0.02 m^2", "over 90 degrees").
bool span_unit(const Token& t) {
  if (!is_unit_token(t)) return false;
  const auto unit = model::parse_unit(t.text);
  if (!unit) return false;
  const model::Dimension& d = unit->dims;
  for (std::size_t i = 0; i < model::kDimensionCount; ++i) {
    if (i == model::kDimTime || i == model::kDimLength || i == model::kDimAngle) continue;
    if (!d[i].is_zero()) return false;
  }
  const bool time = !d[model::kDimTime].is_zero();
  const bool length = !d[model::kDimLength].is_zero();
  const bool angle = !d[model::kDimAngle].is_zero();
  if (time) return !length && !angle && d[model::kDimTime] == model::Rational{1, 1};
  return length || angle;
}

// Whether the unit token t is of a force or a pressure, which a body is
// "under" as a load ("a string under 100 N tension", "gas under 200 kPa").
bool load_unit(const Token& t) {
  if (!is_unit_token(t)) return false;
  const auto unit = model::parse_unit(t.text);
  if (!unit) return false;
  const model::Dimension& d = unit->dims;
  const bool force_like = d[model::kDimMass] == model::Rational{1, 1} &&
                          d[model::kDimTime] == model::Rational{-2, 1};
  return force_like && (d[model::kDimLength] == model::Rational{1, 1} ||
                        d[model::kDimLength] == model::Rational{-1, 1});
}

bool opens_sentence(std::span<const Token> tokens, std::size_t k) {
  return k == 0 || sentence_end(tokens[k - 1]) || is_mark(tokens[k - 1], "(") ||
         is_mark(tokens[k - 1], ":");
}

// "over", "under", "above" or "below" at k, straight before the number at
// k + 1: a bound ("a box of over 10 kg", "for under 2 s", "at above 30
// m/s"), not a place or a stretch ("slows to rest over 45 m", "a string
// under 100 N tension", "5 K below 300 K", "a bridge over a river").
bool bound_preposition(std::span<const Token> tokens, std::size_t k) {
  const std::string_view w = word_at(tokens, k);
  const bool offset_word = w == "above" || w == "below";
  if (!offset_word && w != "over" && w != "under") return false;
  // After a value it tells where that value is from ("20 degC below 0 degC").
  if (k > 0 && (tokens[k - 1].kind == TokenKind::number || is_unit_token(tokens[k - 1]) ||
                word_at(tokens, k - 1) == "degrees"))
    return false;
  // "held over 3 m above the ground", "just over 3 m up", "a wall under 2 m
  // high": a place word after the value makes "over" bound a height or a
  // depth, not span a stretch. "over 3 m down the slope" spans one.
  if (!offset_word) {
    std::size_t j = k + 2;
    if (j < tokens.size() && is_unit_token(tokens[j])) ++j;
    const std::string_view place = word_at(tokens, j);
    static constexpr std::array<std::string_view, 7> heights = {"above", "below", "high", "tall",
                                                                "deep",  "up",    "down"};
    static constexpr std::array<std::string_view, 12> heads = {
        "the", "a", "an", "this", "that", "its", "his", "her", "their", "some", "one", "another"};
    if (j > k + 2 && in_table(heights, place) &&
        !((place == "up" || place == "down") && in_table(heads, word_at(tokens, j + 1))))
      return true;
  }
  // "just over 5 kg", "a little under 3 m/s": about the value, read as it.
  static constexpr std::array<std::string_view, 4> near = {"just", "little", "slightly", "fractionally"};
  if (k > 0 && in_table(near, word_at(tokens, k - 1))) return false;
  if (offset_word) return true;
  // Words after which the number can only be bounded: a value's own link
  // ("of", "at", "is"), an article, a degree of excess ("well over").
  static constexpr std::array<std::string_view, 40> bounding = {
      "for",     "at",     "of",       "in",       "from",    "to",       "by",      "is",
      "are",     "was",    "were",     "be",       "been",    "being",    "a",       "an",
      "the",     "well",   "far",      "way",      "much",    "weighs",   "weigh",   "weighed",
      "weighing", "lasts", "last",     "lasted",   "lasting", "takes",    "take",    "took",
      "taking",  "reaches", "reached", "reach",    "has",     "have",     "had",     "with"};
  const Token* unit = k + 2 < tokens.size() ? &tokens[k + 2] : nullptr;
  const std::string_view before = k > 0 ? word_at(tokens, k - 1) : std::string_view();
  const bool bounding_word = in_table(bounding, before);
  if (w == "under" && unit != nullptr && load_unit(*unit)) {
    // "is under 50 N of tension", "Under 100 N, the string": a load it bears.
    static constexpr std::array<std::string_view, 8> bearing = {"is",   "are",   "was",  "were",
                                                                "be",   "been",  "being", "with"};
    return bounding_word && !in_table(bearing, before);
  }
  if (bounding_word) return true;
  // Other than a stretch of time, length or angle, nothing is spanned
  // ("dissipates over 36 W", "carries over 3 A"); "Over 5 s, the car
  // speeds up" spans a time.
  if (unit != nullptr && is_unit_token(*unit)) return !span_unit(*unit);
  return opens_sentence(tokens, k);
}

// "up to" at k, k + 1 before a number, as a bound ("a current of up to 3 A",
// "uses up to 600 J"), not the end of a change ("heats up to 400 degC",
// "speeds up to 5 m/s", "from 14 degC up to 100 degC").
bool bound_up_to(std::span<const Token> tokens, std::size_t k) {
  if (word_at(tokens, k) != "up" || word_at(tokens, k + 1) != "to") return false;
  if (k == 0) return true;
  // After a value: "steps 230 V up to 11.5 kV", the second value of a change.
  if (tokens[k - 1].kind == TokenKind::number || is_unit_token(tokens[k - 1])) return false;
  static constexpr std::array<std::string_view, 84> changes = {
      "heat",   "heats",   "heated",  "heating",  "warm",      "warms",     "warmed",   "warming",
      "speed",  "speeds",  "sped",    "speeding", "charge",    "charges",   "charged",  "charging",
      "step",   "steps",   "stepped", "stepping", "back",      "rise",      "rises",    "rose",
      "risen",  "rising",  "climb",   "climbs",   "climbed",   "climbing",  "go",       "goes",
      "went",   "gone",    "going",   "come",     "comes",     "came",      "fill",     "fills",
      "filled", "pump",    "pumps",   "pumped",   "build",     "builds",    "built",    "bounce",
      "bounces", "bounced", "jump",   "jumps",    "jumped",    "swing",     "swings",   "swung",
      "turn",   "turns",   "turned",  "ramp",     "ramps",     "ramped",    "way",      "raise",
      "raises", "raised",  "lift",    "lifts",    "lifted",    "accelerate", "accelerates", "accelerated",
      "throw",  "throws",  "thrown",  "threw",    "tossed",    "kicked",    "fired",    "launched",
      "shot",   "projected", "sent",  "flew"};
  // "speeds of up to 30 m/s", "a current of up to 3 A": a value's own link.
  static constexpr std::array<std::string_view, 11> links = {"of", "at",  "for",  "is",   "are", "was",
                                                             "were", "be", "with", "from", "in"};
  if (in_table(links, word_at(tokens, k - 1))) return true;
  // The changing verb may stand a few words back: "charges a 220 uF
  // capacitor up to 360 V".
  for (std::size_t j = k; j > 0 && j + 6 > k && !sentence_end(tokens[j - 1]) && !is_mark(tokens[j - 1], ",");
       --j)
    if (in_table(changes, word_at(tokens, j - 1))) return false;
  // "from 2.0 L up to 5.0 L": the end of a range begun in the sentence.
  for (std::size_t j = k; j > 0 && !sentence_end(tokens[j - 1]); --j)
    if (word_at(tokens, j - 1) == "from" && j < tokens.size() && tokens[j].kind == TokenKind::number)
      return false;
  return true;
}

// Whether "maximum" or "minimum" at m (before "of" and a number) names the
// extreme a quantity reaches, whose value follows ("a sinusoidal current
// reaches a maximum of 6 A", "rises to a maximum of 20 m", "its maximum of
// 6 A"), not a bound on a value ("travels at a maximum of 30 m/s").
bool extreme_reached(std::span<const Token> tokens, std::size_t m) {
  static constexpr std::array<std::string_view, 4> possessives = {"its", "their", "his", "her"};
  static constexpr std::array<std::string_view, 9> reaching = {
      "reaches", "reached", "reach", "reaching", "attains", "attained", "hits", "peaks", "peaked"};
  static constexpr std::array<std::string_view, 18> changing = {
      "rises",   "rose",   "risen",   "rising",  "climbs",    "climbed",   "falls",   "fell",    "drops",
      "dropped", "swings", "swung",   "grows",   "grew",      "increases", "increased", "decreases", "decreased"};
  if (m == 0) return false;
  std::size_t b = m;
  const std::string_view det = word_at(tokens, m - 1);
  if (in_table(possessives, det)) return true;
  if (det == "a" || det == "the") b = m - 1;
  if (b == 0) return false;
  const std::string_view before = word_at(tokens, b - 1);
  if (in_table(reaching, before)) return true;
  const std::string_view verb = b >= 2 ? word_at(tokens, b - 2) : std::string_view();
  return (before == "to" && in_table(changing, verb)) ||
         (before == "at" && (verb == "peaks" || verb == "peaked"));
}

// Whether a bound phrase stands straight before the number at k ("at
// least", "a maximum of", "in excess of", "exceeds", "≥").
bool bound_before(std::span<const Token> tokens, std::size_t k) {
  const auto word = [&](std::size_t back) { return back <= k ? word_at(tokens, k - back) : std::string_view(); };
  const std::string_view w1 = word(1), w2 = word(2), w3 = word(3);
  // "at least", "at the most", "at the very least", "at minimum".
  if ((w2 == "at" && (w1 == "least" || w1 == "most" || w1 == "minimum" || w1 == "maximum")) ||
      (w3 == "at" && w2 == "the" && (w1 == "least" || w1 == "most")) ||
      (word(4) == "at" && w3 == "the" && w2 == "very" && (w1 == "least" || w1 == "most")))
    return true;
  if (w1 == "upto" || w1 == "max") return true;
  // "at best 30 m/s", "at worst 2 s".
  if (w2 == "at" && (w1 == "best" || w1 == "worst")) return true;
  if (w3 == "at" && (w2 == "best" || w2 == "worst") &&
      (w1 == "at" || w1 == "of" || w1 == "is" || w1 == "was" ||
       (k >= 1 && is_mark(tokens[k - 1], ","))))
    return true;
  // "max. 3 A", "min. 2 m/s": the bound written short, its point no full
  // stop. "for 5 min. 3 A flows" has minutes before it.
  if (k >= 2 && is_mark(tokens[k - 1], ".") && !tokens[k - 1].spaced &&
      (w2 == "max" || w2 == "maximum" || w2 == "min") &&
      !(k >= 3 && (tokens[k - 3].kind == TokenKind::number || is_unit_token(tokens[k - 3]))))
    return true;
  // "a current of maximum 3 A", "a mass of min 2 kg": a bound in place of
  // the value after its own link.
  if ((w1 == "maximum" || w1 == "minimum" || w1 == "min") &&
      (w2 == "of" || w2 == "at" || w2 == "with" || w2 == "for" || w2 == "to" || w2 == "by"))
    return true;
  // A bound named by a noun: "a ceiling of 3 A", "an upper limit of 3 A",
  // "the upper limit on the current is 3 A".
  if (w1 == "of" && w2 == "ceiling") return true;
  const bool linked = w1 == "of" || w1 == "is" || w1 == "was" || w1 == "be" || w1 == "at" ||
                      (k >= 1 && is_mark(tokens[k - 1], "="));
  for (std::size_t j = k; linked && j >= 2 && j + 10 > k && !sentence_end(tokens[j - 1]) &&
                          !is_mark(tokens[j - 1], ",") && tokens[j - 1].kind != TokenKind::number;
       --j) {
    const std::string_view noun = word_at(tokens, j - 1), side = word_at(tokens, j - 2);
    if ((noun == "limit" || noun == "limits" || noun == "bound" || noun == "bounds") &&
        (side == "upper" || side == "lower"))
      return true;
  }
  if (w1 == "of" && (w2 == "excess" || w2 == "upwards" || w2 == "upward")) return true;
  if (w1 == "of" && (w2 == "minimum" || w2 == "maximum") && !extreme_reached(tokens, k - 2)) return true;
  if ((w1 == "at" && w2 == "capped") ||
      (w1 == "to" && (w2 == "limited" || w2 == "restricted" || w2 == "capped")))
    return true;
  if (w1 == "exceeds" || w1 == "exceed" || w1 == "exceeding" || w1 == "exceeded" || w1 == "beyond")
    return true;
  // "as much as 3 A", "as little as 2 s"; not "twice as high as 2 m", a
  // multiple of the value.
  static constexpr std::array<std::string_view, 18> measures = {
      "much", "little", "many", "few",   "high",  "low",  "long",  "far",   "fast",
      "slow", "heavy",  "light", "hot",  "cold",  "great", "large", "big",  "small"};
  if (w1 == "as" && in_table(measures, w2) && w3 == "as") {
    const std::string_view w4 = word(4);
    const bool multiple = w4 == "twice" || w4 == "thrice" || w4 == "half" || w4 == "times" ||
                          (k >= 4 && tokens[k - 4].kind == TokenKind::number);
    if (!multiple) return true;
  }
  if (k >= 1 && bound_preposition(tokens, k - 1)) return true;
  if (k >= 2 && bound_up_to(tokens, k - 2)) return true;
  // "≥ 3 m/s", ">= 3 m/s", "< 2 s"; not an arrow ("0.5 Wb -> 0.1 Wb").
  if (k >= 1 && tokens[k - 1].kind == TokenKind::mark) {
    const std::string_view m = tokens[k - 1].text;
    if (m == "\xE2\x89\xA5" || m == "\xE2\x89\xA4" || m == "\xE2\xA9\xBE" || m == "\xE2\xA9\xBD")
      return true;
    std::size_t at = k - 1;
    if (m == "=" && k >= 2 && (is_mark(tokens[k - 2], "<") || is_mark(tokens[k - 2], ">"))) --at;
    if (is_mark(tokens[at], "<") || is_mark(tokens[at], ">")) {
      const bool arrow = at > 0 && tokens[at - 1].kind == TokenKind::mark &&
                         (tokens[at - 1].text == "-" || tokens[at - 1].text == "=" ||
                          tokens[at - 1].text == "<" || tokens[at - 1].text == ">") &&
                         !tokens[at].spaced;
      if (!arrow) return true;
    }
  }
  return false;
}

// A bound phrase straight after the value at k (number and unit): "3 m/s or
// more", "2 kg at most".
bool bound_after(std::span<const Token> tokens, std::size_t k) {
  std::size_t j = k + 1;
  if (j < tokens.size() && is_unit_token(tokens[j])) ++j;
  const std::string_view w1 = word_at(tokens, j), w2 = word_at(tokens, j + 1),
                         w3 = word_at(tokens, j + 2);
  static constexpr std::array<std::string_view, 16> ors = {
      "more", "less",   "above",  "below",  "higher",  "lower",   "greater", "fewer",
      "over", "under",  "longer", "shorter", "faster", "slower",  "heavier", "lighter"};
  if (w1 == "or" && in_table(ors, w2)) return true;
  if (w1 == "at" && (w2 == "most" || w2 == "least" || w2 == "best" || w2 == "worst")) return true;
  if (w1 == "at" && w2 == "the" && (w3 == "most" || w3 == "least" || w3 == "very")) return true;
  // "30 m/s max for 10 s", "3 m/s (minimum)", "3 m/s, maximum.": the word
  // closes the value; before a noun it names it ("a 30 m/s maximum speed").
  std::size_t m = j;
  if (m < tokens.size() && (is_mark(tokens[m], "(") || is_mark(tokens[m], ","))) ++m;
  static constexpr std::array<std::string_view, 5> closing = {"max", "maximum", "minimum", "tops",
                                                              "min"};
  const std::string_view c = word_at(tokens, m);
  // "min" straight after a number is minutes.
  if (!in_table(closing, c) || (c == "min" && m == j)) return false;
  // "a lamp of 60 W maximum runs": after its link, the value is bounded
  // whatever follows.
  if (k > 0 && word_at(tokens, k - 1) == "of") return true;
  return m + 1 >= tokens.size() || tokens[m + 1].kind == TokenKind::mark ||
         index::is_stop_word(word_at(tokens, m + 1));
}

// A mass told as what a crane, a lift or a vehicle is built to take ("a crane
// rated at 5000 kg", "a lift with a capacity of 800 kg", "designed for 1000
// kg", "a 1000 kg capacity lift"): the most it may carry, not the load it
// carries. (A kettle "rated at 2 kW" runs at its rating: only masses.)
bool rated_mass(std::span<const Token> tokens, std::size_t k) {
  const model::Dimension& mass = model::mass_dimension();
  const auto unit = index::read_unit_after_number(tokens, k);
  if (!unit || unit->unit.dims != mass) return false;
  const auto word = [&](std::size_t back) { return back <= k ? word_at(tokens, k - back) : std::string_view(); };
  const std::string_view w1 = word(1), w2 = word(2);
  static constexpr std::array<std::string_view, 6> built = {"rated",     "designed", "built",
                                                            "certified", "approved", "made"};
  if (w1 == "rated" || (in_table(built, w2) && (w1 == "for" || w1 == "to")) ||
      (w2 == "rated" && w1 == "at"))
    return true;
  if ((w1 == "of" || w1 == "is") && (w2 == "capacity" || w2 == "capacities")) return true;
  const std::string_view after = word_at(tokens, k + 1 + unit->token_count);
  return after == "capacity" || after == "rating" || after == "rated";
}

}  // namespace

std::vector<std::size_t> values_stated_as_bounds(std::span<const Token> tokens) {
  // "to at least 3 significant figures": the answer's precision, no value.
  static constexpr std::array<std::string_view, 6> precision = {"significant", "sig",    "decimal",
                                                                "figures",     "places", "sf"};
  std::vector<std::size_t> bounds;
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (tokens[k].kind == TokenKind::number && !in_table(precision, word_at(tokens, k + 1)) &&
        (bound_before(tokens, k) || bound_after(tokens, k) || rated_mass(tokens, k)))
      bounds.push_back(k);
  return bounds;
}

void drop_quoted_formulas(std::vector<Token>& tokens) {
  static constexpr std::array<std::string_view, 5> leads = {"using", "use", "apply", "applying", "from"};
  static constexpr std::array<std::string_view, 5> names = {"formula", "equation", "relation",
                                                            "expression", "law"};
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!(i == 0 || sentence_end(tokens[i - 1])) || !in_table(leads, word_at(tokens, i))) continue;
    std::size_t k = i + 1;
    if (word_at(tokens, k) == "the") ++k;
    if (in_table(names, word_at(tokens, k))) ++k;
    // The symbol and "=".
    if (k + 1 >= tokens.size() || tokens[k].kind != TokenKind::word || tokens[k].text.size() > 6 ||
        !is_mark(tokens[k + 1], "="))
      continue;
    // The formula runs to the comma; it must hold a number glued to a
    // symbol ("2πr", "½mv"), and no number with a unit.
    bool coefficient = false, valued = false;
    std::size_t end = k + 2;
    for (; end < tokens.size() && !is_mark(tokens[end], ",") && !sentence_end(tokens[end]); ++end) {
      const Token& t = tokens[end];
      if (t.kind == TokenKind::word && t.text.size() > 6) break;
      if (t.kind != TokenKind::number) continue;
      if (index::read_unit_after_number(tokens, end)) valued = true;
      std::size_t next = end + 1;
      // "(1/12)mL²": the bracket closed round the number first.
      if (next + 1 < tokens.size() && is_mark(tokens[next], ")") && !tokens[next].spaced) ++next;
      if (next < tokens.size() && !tokens[next].spaced &&
          (tokens[next].kind == TokenKind::word || is_mark(tokens[next], "(")))
        coefficient = true;
    }
    if (end >= tokens.size() || !is_mark(tokens[end], ",") || !coefficient || valued) continue;
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                 tokens.begin() + static_cast<std::ptrdiff_t>(end + 1));
    --i;
  }
}

}  // namespace torven::reader
