/*
 * Reads written lists of numbers and decides whether two documented values agree. parse_value_text
 * tries strict JSON first, then the lenient bracket reader parse_value_items, and keeps only what
 * is_written_list allows. values_agree dispatches on the JSON types: numbers within a relative
 * tolerance, strings as lists when both read as lists and otherwise token by token, and lists
 * element by element through values_agree again. Everything else goes through the exact structural
 * stated_values_equal. json_equal and numbers_close use a 1e-9 tolerance, values_agree 1e-6.
 */
#include "engine/index/written_values.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/base/decimal.hpp"
#include "engine/base/unicode.hpp"
#include "engine/index/text.hpp"

namespace torven::index {
namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

// The difference is measured against the larger modulus. The 1e-300 floor lets two zeros agree (0
// <= tolerance * 1e-300). Example: 100 and 100.00005 with tolerance 1e-6 differ by 5e-5, within
// 1e-4, so they agree. Any NaN or infinity fails.
bool within_relative(double a, double b, double tolerance) {
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  const double scale = std::max({std::fabs(a), std::fabs(b), 1e-300});
  return std::fabs(a - b) <= tolerance * scale;
}

// A JSON number's value; NaN when unreadable or not finite.
double finite_or_nan(const base::Json& number) {
  // A NaN result makes every within_relative comparison false, so an unreadable number agrees with
  // nothing, not even itself.
  const auto x = number.to_double();
  return x && std::isfinite(*x) ? *x : nan_value;
}

bool is_number_run_char(char32_t c) {
  return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'.' || c == U'e' ||
         c == U'E';
}

void skip_space(std::u32string_view chars, std::size_t& position) {
  while (position < chars.size() && base::is_white_space(chars[position])) ++position;
}

// A JSON list of numbers with nested lists only at levels 2 and 3, and no
// list longer than max_list_items.
bool is_written_list(const base::Json& value, int level) {
  // Level 1 is the outermost list. A nested list is allowed only while level is below
  // max_list_levels, so levels 1 to 3 pass, and a bare number or string at the top is refused.
  if (!value.is_array()) return false;
  const auto& items = value.as_array();
  if (items.size() > max_list_items) return false;
  for (const auto& item : items) {
    if (item.is_number()) continue;
    if (level < max_list_levels && is_written_list(item, level + 1)) continue;
    return false;
  }
  return true;
}

// A string read as a list as it stands, or with brackets put around it
// ("1, 2").
std::optional<base::Json> read_list_string(const std::string& s) {
  // Wrapping in brackets also turns a lone number into a one-element list: "5" reads as [5], so
  // two strings holding single numbers agree within tolerance through lists_agree.
  if (auto list = parse_value_text(s)) return list;
  std::string bracketed;
  bracketed.reserve(s.size() + 2);
  bracketed.push_back('[');
  bracketed.append(s);
  bracketed.push_back(']');
  return parse_value_text(bracketed);
}

bool lists_agree(const base::Json& a, const base::Json& b) {
  const auto& x = a.as_array();
  const auto& y = b.as_array();
  // Lengths must match. Elements go back through values_agree without si_mode, so nested lists
  // recurse and leaves use the 1e-6 tolerance.
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (!values_agree(x[i], y[i], false)) return false;
  return true;
}

// Both texts are tokenised. Number tokens pair by numbers_close and every other token by its text
// (case kept), so "2.50 m" and "2.5 m" agree while "2.5 m" and "2.5 km" do not; token counts must
// match.
bool token_texts_agree(const std::string& a, const std::string& b) {
  const auto x = normalize_question(a);
  const auto y = normalize_question(b);
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (x[i].kind == TokenKind::number && y[i].kind == TokenKind::number) {
      if (!numbers_close(x[i].number, y[i].number)) return false;
    } else if (x[i].text != y[i].text) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool numbers_close(double a, double b) { return within_relative(a, b, 1e-9); }

std::optional<base::Json> parse_value_items(std::u32string_view chars, std::size_t& position,
                                            int depth) {
  // depth is 0 for the outermost list. is_written_list, called afterwards by parse_value_text,
  // still limits the result to three levels.
  if (depth > max_list_levels || position >= chars.size() || chars[position] != U'[')
    return std::nullopt;
  ++position;
  base::Json items = base::Json::array();
  // Each pass reads one element, then requires "," or "]". After a comma the loop skips space and
  // may meet "]", so "[1, 2,]" gives [1, 2].
  while (true) {
    skip_space(chars, position);
    if (position >= chars.size()) return std::nullopt;
    if (chars[position] == U']') {
      ++position;
      return items;
    }
    if (chars[position] == U'[') {
      auto nested = parse_value_items(chars, position, depth + 1);
      if (!nested) return std::nullopt;
      items.push_back(std::move(*nested));
    } else {
      std::string run;
      while (position < chars.size() && is_number_run_char(chars[position]))
        run.push_back(static_cast<char>(chars[position++]));
      const auto x = base::parse_decimal(run);
      if (!x || !std::isfinite(*x)) return std::nullopt;
      items.push_back(base::Json(*x));
    }
    // Checked after every element, so reading stops as soon as a list reaches 2001 elements.
    if (items.as_array().size() > max_list_items) return std::nullopt;
    skip_space(chars, position);
    if (position >= chars.size()) return std::nullopt;
    if (chars[position] == U',') {
      ++position;
    } else if (chars[position] != U']') {
      return std::nullopt;
    }
  }
}

std::optional<base::Json> parse_value_text(std::string_view text) {
  std::string w(base::trim(text));
  // Only the outer pair of round brackets is swapped: "(1, 2)" becomes "[1, 2]".
  if (w.size() >= 2 && w.front() == '(' && w.back() == ')') {
    w.front() = '[';
    w.back() = ']';
  }
  std::optional<base::Json> value;
  // The lenient reader runs only when strict JSON fails, and it must consume every character, so
  // "[1] x" is refused.
  if (auto doc = base::parse_json(w)) {
    value = std::move(*doc);
  } else {
    const std::u32string chars = base::decode_utf8(w);
    std::size_t position = 0;
    value = parse_value_items(chars, position, 0);
    if (value && position != chars.size()) value.reset();
  }
  if (!value || !is_written_list(*value, 1)) return std::nullopt;
  return value;
}

bool json_equal(const base::Json& a, const base::Json& b) {
  if (a.is_array() && b.is_array()) {
    const auto& x = a.as_array();
    const auto& y = b.as_array();
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
      if (!json_equal(x[i], y[i])) return false;
    return true;
  }
  // A non-finite leaf becomes NaN and never compares equal. A list paired with a number, or any
  // other type, is unequal.
  if (a.is_number() && b.is_number()) return numbers_close(finite_or_nan(a), finite_or_nan(b));
  return false;
}

bool values_agree(const base::Json& a, const base::Json& b, bool si_mode) {
  // Only the "si" members count; if either is missing or not a number, the values disagree.
  if (si_mode) {
    const base::Json* x = a.find("si");
    const base::Json* y = b.find("si");
    if (!x || !y || !x->is_number() || !y->is_number()) return false;
    return within_relative(finite_or_nan(*x), finite_or_nan(*y), 1e-6);
  }
  if (a.is_number() && b.is_number())
    return within_relative(finite_or_nan(a), finite_or_nan(b), 1e-6);
  // Strings are compared as lists only when both read as lists; otherwise both are compared as
  // token texts.
  if (a.is_string() && b.is_string()) {
    const auto x = read_list_string(a.as_string());
    const auto y = read_list_string(b.as_string());
    if (x && y) return lists_agree(*x, *y);
    return token_texts_agree(a.as_string(), b.as_string());
  }
  if (a.is_string() && b.is_array()) {
    const auto x = read_list_string(a.as_string());
    return x && lists_agree(*x, b);
  }
  if (a.is_array() && b.is_string()) {
    const auto y = read_list_string(b.as_string());
    return y && lists_agree(a, *y);
  }
  if (a.is_array() && b.is_array()) return lists_agree(a, b);
  // Whatever remains needs exact structural equality, for example booleans, nulls, objects outside
  // si_mode, or a number paired with a string.
  return stated_values_equal(a, b);
}

bool si_value_agrees(double x, const base::Json& documented) {
  // A non-finite x would be written as null, which never agrees.
  if (!std::isfinite(x)) return false;
  const base::Json* y = documented.find("si");
  if (!y || !y->is_number()) return false;
  return within_relative(x, finite_or_nan(*y), 1e-6);
}

base::Json stated_value_json(const StatedValue& value) {
  using V = StatedValue;
  return std::visit(
      [](const auto& v) -> base::Json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, V::Text>) {
          return base::Json(v.value);
        } else if constexpr (std::is_same_v<T, V::Integer>) {
          // Built from the integer's decimal digits rather than from a double, because
          // stated_values_equal compares number text.
          return base::Json::number_from_text(std::to_string(v.value));
        } else if constexpr (std::is_same_v<T, V::Number>) {
          if (!std::isfinite(v.value)) return base::Json();
          return base::Json(v.value);
        } else {
          return v.value;
        }
      },
      value.value);
}

bool stated_values_equal(const base::Json& a, const base::Json& b) {
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case base::Json::Type::Null: return true;
    case base::Json::Type::Bool: return a.as_bool() == b.as_bool();
    // Numbers compare by text, so 1 and 1.0 differ here although values_agree accepts them.
    case base::Json::Type::Number: return a.number_text() == b.number_text();
    case base::Json::Type::String: return a.as_string() == b.as_string();
    case base::Json::Type::Array: {
      const auto& x = a.as_array();
      const auto& y = b.as_array();
      if (x.size() != y.size()) return false;
      for (std::size_t i = 0; i < x.size(); ++i)
        if (!stated_values_equal(x[i], y[i])) return false;
      return true;
    }
    case base::Json::Type::Object: {
      const auto& x = a.as_object();
      // Member counts must be equal and every key of a must be found in b with an equal value; key
      // order plays no part.
      if (x.size() != b.as_object().size()) return false;
      for (const auto& [key, value] : x) {
        const base::Json* other = b.find(key);
        if (!other || !stated_values_equal(value, *other)) return false;
      }
      return true;
    }
  }
  return false;
}

}  // namespace torven::index
