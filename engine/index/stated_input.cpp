/*
 * Converts between StatedValue and compute::InputValue, mapping each of the four variants to its
 * counterpart in both directions.
 */
#include "engine/index/stated_input.hpp"

#include <type_traits>
#include <variant>

namespace torven::index {

compute::InputValue to_input_value(const StatedValue& value) {
  // The if constexpr chain picks the constructor for each alternative at compile time, and the
  // final else serves only the Json alternative.
  return std::visit(
      [](const auto& v) -> compute::InputValue {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, StatedValue::Text>) {
          return compute::InputValue::str(v.value);
        } else if constexpr (std::is_same_v<T, StatedValue::Integer>) {
          return compute::InputValue::integer(v.value);
        } else if constexpr (std::is_same_v<T, StatedValue::Number>) {
          return compute::InputValue::floating(v.value);
        } else {
          return compute::InputValue::json(v.value);
        }
      },
      value.value);
}

StatedValue from_input_value(const compute::InputValue& value) {
  // Kind::Json breaks out to the final return. A kind value outside the listed cases would also
  // end up there.
  switch (value.kind()) {
    case compute::InputValue::Kind::Str:
      return StatedValue::text(value.as_str());
    case compute::InputValue::Kind::Int:
      return StatedValue::integer(value.as_int());
    case compute::InputValue::Kind::Float:
      return StatedValue::number(value.as_float());
    case compute::InputValue::Kind::Json:
      break;
  }
  return StatedValue::json(value.as_json());
}

}  // namespace torven::index
