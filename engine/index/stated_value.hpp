#pragma once
// A value read from a question or written in a documented question: what the
// reader hands to the compute engine for one input. Its variants mirror the
// engine's own input values one to one.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "engine/base/json.hpp"

namespace torven::index {

struct StatedValue {
  struct Text {
    std::string value;
    friend bool operator==(const Text&, const Text&) = default;
  };
  struct Integer {
    std::int64_t value = 0;
    friend bool operator==(const Integer&, const Integer&) = default;
  };
  // A number in SI (or a plain number); may be any double.
  struct Number {
    double value = 0.0;
    friend bool operator==(const Number&, const Number&) = default;
  };
  struct Json {
    base::Json value;
    friend bool operator==(const Json&, const Json&) = default;
  };
  using Variant = std::variant<Text, Integer, Number, Json>;

  Variant value;

  StatedValue() : value(Text{}) {}
  StatedValue(Text v) : value(std::move(v)) {}
  StatedValue(Integer v) : value(v) {}
  StatedValue(Number v) : value(v) {}
  StatedValue(Json v) : value(std::move(v)) {}

  static StatedValue text(std::string s) { return StatedValue(Text{std::move(s)}); }
  static StatedValue integer(std::int64_t i) { return StatedValue(Integer{i}); }
  static StatedValue number(double x) { return StatedValue(Number{x}); }
  static StatedValue json(base::Json j) { return StatedValue(Json{std::move(j)}); }

  bool is_text() const { return std::holds_alternative<Text>(value); }
  bool is_integer() const { return std::holds_alternative<Integer>(value); }
  bool is_number() const { return std::holds_alternative<Number>(value); }
  bool is_json() const { return std::holds_alternative<Json>(value); }

  // Returns nullptr when the value holds another variant.
  const std::string* as_text() const {
    auto* p = std::get_if<Text>(&value);
    return p ? &p->value : nullptr;
  }

  // Exact comparison of variant and payload (a NaN number equals nothing).
  friend bool operator==(const StatedValue&, const StatedValue&) = default;
};

}  // namespace torven::index
