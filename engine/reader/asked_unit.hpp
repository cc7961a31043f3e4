#pragma once
// The units a question asks its answer in: "What is its kinetic energy in
// kJ?", "Calculate, in mJ, the energy", "How fast is it in kilometres per
// hour?". Read from the question as typed.

#include <string>
#include <string_view>
#include <vector>

#include "engine/model/units.hpp"

namespace torven::reader {

struct AskedUnit {
  std::string written;  // as the question writes it ("kilojoules")
  std::string text;     // the compact unit text the unit reader takes ("kJ")
  model::UnitSpec unit;
};

// Every "in <unit>" closed by a mark or the end of the question, in order,
// whose text is a unit alone: not a value ("in 5 s") and not other words
// ("in the lift", "in water").
std::vector<AskedUnit> units_asked(std::string_view question);

}  // namespace torven::reader
