// The temperatures on the two sides of a wall or a window, named "inside"
// and "outside" ("Inside it's 20 °C, outside 5 °C", "21 °C indoors and 3 °C
// outdoors"), are the ends of the difference that drives heat through it,
// as "between 20 °C and 5 °C" is. One side's temperature alone is no
// difference.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskTwoSides, InsideAndOutsideTemperaturesGiveTheDifference) {
  // P = k A dT / d
  const std::vector<Case> cases = {
      {"A glass window of area 1.2 m² is 4.0 mm thick. Inside it's 20 °C, outside 5 °C, and k = "
       "0.80 W/(m K). At what rate does heat flow through the glass?",
       "thermal_conduction", 0.80 * 1.2 * 15.0 / 0.004},
      {"A brick wall of area 10 m^2 is 0.20 m thick with k = 0.6 W/(m K). It is 21 °C indoors and "
       "3 °C outdoors. What is the rate of heat loss through the wall?",
       "thermal_conduction", 0.6 * 10.0 * 18.0 / 0.20},
      {"A 0.20 m thick wall (k = 0.6 W/(m K)) of area 10 m^2 has 21 °C inside and 3 °C outside. "
       "Rate of heat flow?",
       "thermal_conduction", 0.6 * 10.0 * 18.0 / 0.20},
      // outside named first, colder than inside: the difference is a size
      {"Outside the hut it is -4 °C; inside it is 16 °C. Its wooden wall is 3.0 cm thick, 6.0 m² "
       "in area, with k = 0.12 W/(m K). At what rate does heat conduct through the wall?",
       "thermal_conduction", 0.12 * 6.0 * 20.0 / 0.030},
      // a difference said of both sides stays the difference
      {"A pane 5.0 mm thick and 2.0 m² in area (k = 1.0 W/(m K)) has its inside surface 8.0 °C "
       "warmer than its outside surface. What is the rate of heat flow through it?",
       "thermal_conduction", 1.0 * 2.0 * 8.0 / 0.005},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // no conductivity
      "A window of area 1.2 m² is 4.0 mm thick. Inside it's 20 °C, outside 5 °C. At what rate "
      "does heat flow through the glass?",
      // only one side's temperature: once placed as the difference (4800 W)
      "A glass window of area 1.2 m² is 4.0 mm thick with k = 0.80 W/(m K). Inside it's 20 °C. At "
      "what rate does heat flow through the glass?",
  });
}

}  // namespace
}  // namespace torven::reader
