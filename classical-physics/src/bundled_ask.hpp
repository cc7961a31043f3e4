#pragma once
// Questions in words against the compiled-in model.

#include <string_view>

#include "engine/base/json.hpp"

namespace torven::reader {

// Reads the question against the compiled-in model and its shared index;
// returns the question's outcome object. Never fails.
base::Json ask_model(std::string_view question);

}  // namespace torven::reader
