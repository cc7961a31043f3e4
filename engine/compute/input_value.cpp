/*
 * Turns a request's JSON value into an InputValue and back into text. Strings stay strings.
 * Numbers become Int when their text is a whole number in the signed 64-bit range, and Float
 * otherwise. Everything else is kept as JSON. The text functions render any kind Python-style, and
 * input_text passes plain strings through unquoted.
 */
#include "engine/compute/input_value.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/base/decimal.hpp"
#include "engine/model/num.hpp"

namespace torven::compute {

namespace {

// An optional sign and ASCII digits only, within the signed 64-bit range.
std::optional<std::int64_t> whole_number(std::string_view t) {
  std::string_view digits = t;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  // from_chars takes "-" but not "+".
  std::string_view parse = t.front() == '+' ? t.substr(1) : t;
  std::int64_t v = 0;
  // from_chars reports result_out_of_range for a text such as "99999999999999999999", so that
  // whole number falls through to the Float path instead of wrapping around.
  auto [p, ec] = std::from_chars(parse.data(), parse.data() + parse.size(), v);
  if (ec != std::errc() || p != parse.data() + parse.size()) return std::nullopt;
  return v;
}

}  // namespace

InputValue input_value_from_json(const base::Json& value) {
  switch (value.type()) {
    case base::Json::Type::String:
      return InputValue::str(value.as_string());
    case base::Json::Type::Number: {
      const std::string& text = value.number_text();
      if (auto i = whole_number(text)) return InputValue::integer(*i);
      auto d = base::parse_decimal(text);
      // A number text that parse_decimal refuses, or one that overflows (such as "1e400"), becomes
      // NaN rather than an error, so later readers refuse it as no finite number.
      if (!d || !std::isfinite(*d)) return InputValue::floating(std::numeric_limits<double>::quiet_NaN());
      return InputValue::floating(*d);
    }
    default:
      return InputValue::json(value);
  }
}

std::string repr_input_value(const InputValue& value) {
  switch (value.kind()) {
    case InputValue::Kind::Int:
      return std::to_string(value.as_int());
    case InputValue::Kind::Float:
      return model::repr_float(value.as_float());
    case InputValue::Kind::Str:
      return model::repr_str(value.as_str());
    case InputValue::Kind::Json:
      break;
  }
  return model::repr_json(value.as_json());
}

std::string input_text(const InputValue& value) {
  if (value.is_str()) return value.as_str();
  return repr_input_value(value);
}

}  // namespace torven::compute
