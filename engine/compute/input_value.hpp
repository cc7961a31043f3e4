#pragma once
// One given input value as the engine receives it.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "engine/base/json.hpp"

namespace torven::compute {

class InputValue {
 public:
  enum class Kind { Json, Str, Int, Float };

  InputValue() : v_(base::Json()) {}  // JSON null

  // A JSON null, boolean, array or object, kept as it is.
  static InputValue json(base::Json j) { return InputValue(Rep(std::in_place_index<0>, std::move(j))); }
  static InputValue str(std::string s) { return InputValue(Rep(std::in_place_index<1>, std::move(s))); }
  static InputValue integer(std::int64_t v) { return InputValue(Rep(std::in_place_index<2>, v)); }
  static InputValue floating(double v) { return InputValue(Rep(std::in_place_index<3>, v)); }

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool is_json() const { return kind() == Kind::Json; }
  bool is_str() const { return kind() == Kind::Str; }
  bool is_int() const { return kind() == Kind::Int; }
  bool is_float() const { return kind() == Kind::Float; }

  // Accessors; one of the wrong kind is a programming error
  // (std::bad_variant_access).
  const base::Json& as_json() const { return std::get<0>(v_); }
  const std::string& as_str() const { return std::get<1>(v_); }
  std::int64_t as_int() const { return std::get<2>(v_); }
  double as_float() const { return std::get<3>(v_); }

  friend bool operator==(const InputValue&, const InputValue&) = default;

 private:
  using Rep = std::variant<base::Json, std::string, std::int64_t, double>;
  explicit InputValue(Rep r) : v_(std::move(r)) {}
  Rep v_;
};

// A string gives Str; a number whose text is a decimal whole number that fits
// a signed 64-bit integer gives Int; any other number gives Float (NaN when
// its text does not read or overflows); null, booleans, arrays and objects
// stay Json.
InputValue input_value_from_json(const base::Json& value);

// Python-style text of a value: Int as digits, Float by repr_float, Str by
// repr_str (quoted), Json by repr_json.
std::string repr_input_value(const InputValue& value);

// The value as plain text: a Str as it is, anything else as
// repr_input_value gives it.
std::string input_text(const InputValue& value);

}  // namespace torven::compute
