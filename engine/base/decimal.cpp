#include "engine/base/decimal.hpp"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace torven::base {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether s is `lower` in any ASCII letter case.
bool equals_in_any_case(std::string_view s, std::string_view lower) {
  if (s.size() != lower.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

// Checks the text against digits [ "." digits ] [ ("e" | "E") [sign] digits ]
// with at least one mantissa digit, and tells whether the value is at least
// 1 in magnitude (used only when from_chars reports the value out of range,
// where the magnitude is either huge or tiny, never near 1).
struct Shape {
  bool ok = false;
  bool large = false;
};

Shape inspect(std::string_view s) {
  Shape shape;
  std::size_t i = 0;
  const std::size_t n = s.size();
  std::int64_t int_digits = 0;       // integer digits after leading zeros
  std::int64_t first_frac_nz = -1;   // index of the first non-zero fraction digit
  bool any_digit = false;
  bool leading = true;
  while (i < n && is_digit(s[i])) {
    any_digit = true;
    if (leading && s[i] == '0') {
      ++i;
      continue;
    }
    leading = false;
    ++int_digits;
    ++i;
  }
  if (i < n && s[i] == '.') {
    ++i;
    std::int64_t k = 0;
    while (i < n && is_digit(s[i])) {
      any_digit = true;
      if (first_frac_nz < 0 && s[i] != '0') first_frac_nz = k;
      ++k;
      ++i;
    }
  }
  if (!any_digit) return shape;
  std::int64_t exp = 0;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool neg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
      neg = s[i] == '-';
      ++i;
    }
    if (i >= n || !is_digit(s[i])) return shape;
    while (i < n && is_digit(s[i])) {
      // Saturate: any exponent beyond this decides the magnitude alone.
      if (exp < 1'000'000'000'000) exp = exp * 10 + (s[i] - '0');
      ++i;
    }
    if (neg) exp = -exp;
  }
  if (i != n) return shape;
  shape.ok = true;
  // Decimal exponent of the leading non-zero digit.
  std::int64_t lead;
  if (int_digits > 0) {
    lead = int_digits - 1;
  } else if (first_frac_nz >= 0) {
    lead = -(first_frac_nz + 1);
  } else {
    return shape;  // zero
  }
  shape.large = lead + exp >= 0;
  return shape;
}

}  // namespace

std::optional<double> parse_decimal(std::string_view s) {
  bool negative = false;
  std::string_view body = s;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  // from_chars would also take "inf", "nan" and a sign of its own; the shape
  // check admits only plain decimal numbers.
  const Shape shape = inspect(body);
  if (!shape.ok) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (ec == std::errc::result_out_of_range) {
    value = shape.large ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc() || end != body.data() + body.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<double> parse_float_text(std::string_view s) {
  bool negative = false;
  std::string_view body = s;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  double value;
  if (equals_in_any_case(body, "inf") || equals_in_any_case(body, "infinity")) {
    value = std::numeric_limits<double>::infinity();
  } else if (equals_in_any_case(body, "nan")) {
    value = std::numeric_limits<double>::quiet_NaN();
  } else {
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) return std::nullopt;
    const auto d = parse_decimal(body);
    if (!d) return std::nullopt;
    value = *d;
  }
  return negative ? -value : value;
}

}  // namespace torven::base
