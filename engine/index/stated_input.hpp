#pragma once
// A stated value and the engine's input value have the same four variants;
// these convert between them one to one.

#include "engine/compute/input_value.hpp"
#include "engine/index/stated_value.hpp"

namespace torven::index {

// Text to Str, Integer to Int, Number to Float, Json to Json.
compute::InputValue to_input_value(const StatedValue& value);
// The inverse of to_input_value.
StatedValue from_input_value(const compute::InputValue& value);

}  // namespace torven::index
