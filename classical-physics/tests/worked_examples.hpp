#pragma once
// The worked example of every capability, read from the model's display data
// and written as the window sends its input fields.

#include <optional>
#include <string>
#include <vector>

#include "engine/compute/request.hpp"

namespace torven::testing {

struct WorkedExample {
  std::string key;
  std::string kind;
  compute::InputList inputs;
  std::optional<std::string> target;
};

std::vector<WorkedExample> worked_examples();

}  // namespace torven::testing
