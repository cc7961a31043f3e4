/*
 * Reads the model's display data file and turns each entry of its "caps" object into a
 * WorkedExample: the entry's key, its kind and target when they are strings, and each symbol of
 * its example as one text input. A file that cannot be parsed fails the calling test through
 * EXPECT_TRUE and yields an empty list. A missing or non-object "caps" yields an empty list
 * without failing anything.
 */
#include "classical-physics/tests/worked_examples.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/base/json.hpp"
#include "engine/compute/input_value.hpp"

namespace torven::testing {

std::vector<WorkedExample> worked_examples() {
  std::ifstream in(
      std::string(TORVEN_SOURCE_DIR) + "/classical-physics/data/classical_physics.display.json",
      std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto doc = base::parse_json(text);
  EXPECT_TRUE(doc.has_value());
  std::vector<WorkedExample> out;
  if (!doc) return out;
  const base::Json* caps = doc->find("caps");
  if (!caps || !caps->is_object()) return out;
  for (const auto& [key, cap] : caps->as_object()) {
    WorkedExample ex;
    ex.key = key;
    // Kind and target stay empty or unset when absent or not strings, so an entry without them
    // still yields an example.
    if (const base::Json* k = cap.find("kind"); k && k->is_string()) ex.kind = k->as_string();
    if (const base::Json* t = cap.find("target"); t && t->is_string()) ex.target = t->as_string();
    if (const base::Json* e = cap.find("example"); e && e->is_object()) {
      for (const auto& [symbol, pair] : e->as_object()) {
        const std::string value = pair.as_array().at(0).as_string();
        const std::string unit = pair.as_array().at(1).as_string();
        // As the window sends a field: value, a blank and the unit unless it is empty or "1".
        ex.inputs.emplace_back(
            symbol, compute::InputValue::str(unit.empty() || unit == "1" ? value : value + " " + unit));
      }
    }
    out.push_back(std::move(ex));
  }
  return out;
}

}  // namespace torven::testing
