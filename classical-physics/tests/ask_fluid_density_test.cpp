// The buoyant force and the pressure at a depth take the density of the fluid.
// A density stated of the body in it (a steel ball, an iron anchor, a gold
// ring) is no such density: those questions are declined, while the fluid's
// density, stated or implied by water, still reads, and the body's density
// still gives the body's own mass.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskFluidDensity, TheBodysDensityIsNoFluidDensity) {
  expect_declined({
      "A steel ball of density 7800 kg/m^3 and volume 1e-4 m^3 is dropped into water. What is the "
      "buoyant force once it is submerged?",
      "A brass weight of density 8500 kg/m^3 and volume 50 cm^3 hangs completely submerged in a "
      "liquid. What is the buoyant force on it?",
      "A block of volume 0.002 m^3 made of iron (density 7900 kg/m^3) is fully submerged. What is "
      "the buoyant force?",
      "An iron anchor of density 7900 kg/m^3 and volume 0.05 m^3 rests on the sea bed. What is "
      "the buoyant force on it?",
      "A ball of density 900 kg/m^3 and volume 2e-3 m^3 is fully submerged in a liquid. What is "
      "the buoyant force?",
      "A steel plate of density 7800 kg/m^3 lies 3 m under the water. What is the pressure on it "
      "due to the water?",
      // other bodies, wordings and units
      "A copper cube of density 8900 kg/m^3 and volume 125 cm^3 is fully immersed in a liquid. "
      "What is the upthrust on it?",
      "A 2 L stone with a density of 2600 kg/m^3 is completely submerged. What is the buoyant "
      "force?",
      "An aluminium cylinder (density 2.7 g/cm^3) of volume 300 cm^3 is lowered into oil. What is "
      "the upthrust?",
      "A gold ring of density 19300 kg/m^3 lies 2 m deep in a tank. What is the pressure on it "
      "due to the liquid?",
      "A concrete block of density 2400 kg/m^3 sits 5 m deep in a reservoir. What is the pressure "
      "on it due to the water?",
      "A brick with density 1800 kg/m^3 and volume 2 L is lowered into a liquid. Find the buoyant "
      "force.",
      "A submarine of density 1025 kg/m^3 dives to 200 m. What is the pressure due to the sea?",
  });
}

TEST(AskFluidDensity, TheFluidsDensityStillReads) {
  expect_answered({
      {"A steel ball of volume 1e-4 m^3 is submerged in oil of density 800 kg/m^3. What is the "
       "buoyant force on it?",
       "buoyant_force", 800.0 * 1e-4 * g0},
      {"An iron ball of volume 200 cm^3 is fully submerged in mercury of density 13600 kg/m^3. "
       "What is the upthrust?",
       "buoyant_force", 13600.0 * 200e-6 * g0},
      {"A stone of volume 2.5 L is fully submerged in water. What is the buoyant force on it?",
       "buoyant_force", 1000.0 * 2.5e-3 * g0},
      {"A stone of volume 2.5 L is fully submerged in water of density 1000 kg/m^3. What is the "
       "buoyant force on it?",
       "buoyant_force", 1000.0 * 2.5e-3 * g0},
      {"A diver is 25 m below the surface of sea water of density 1030 kg/m^3. What is the "
       "pressure due to the water?",
       "hydrostatic_pressure", 1030.0 * g0 * 25.0},
      {"A 250 g mug contains coffee. The coffee is 8 cm deep. What is the pressure at the bottom "
       "of the mug due to the coffee (density 1000 kg/m^3)?",
       "hydrostatic_pressure", 1000.0 * g0 * 0.08},
      // the body's density is its own: mass and volume
      {"A steel ball of density 7800 kg/m^3 has a volume of 1e-4 m^3. What is its mass?",
       "density", 0.78},
  });
}

}  // namespace
}  // namespace torven::reader
