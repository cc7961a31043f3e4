#pragma once
// Values of a computation's quantities: symbol name to its value in SI.

#include <string>
#include <unordered_map>

namespace torven::model {

using KnownValues = std::unordered_map<std::string, double>;

}  // namespace torven::model
