// Values a question states from a reference it does not give ("5 K below
// room temperature"), a size asked as "(absolute value)", and light in a
// medium, whose wavelength and index are no friction data.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

// A question that measures a temperature, speed, height or depth from a reference whose value it
// never gives is declined here, whatever quantity it asks for.
TEST(AskOffsetReference, OffsetFromAnUnreadReferenceIsNoValue) {
  ask_cases::expect_declined({
      "An ideal gas of 2 mol is at 5 K below room temperature in a volume of 0.05 m^3. What is its pressure?",
      "A gas of 2 mol at 5 K below the melting point of ice is in 0.05 m^3. What is its pressure?",
      "1 mol of gas at 1e5 Pa is at a temperature of 20 K below that of the surroundings. What is its volume?",
      "A Carnot engine works between 600 K and 50 K below room temperature. What is its efficiency?",
      "A plane flies 50 m/s below its top speed for 60 s. How far does it fly?",
      "A fish is 2 m above the bottom of a pool (1000 kg/m^3). What is the gauge pressure on it?",
      // Our own wordings.
      "Find the speed of sound in air 15 degC above the ambient temperature.",
      "A motorbike rides 12 m/s under the speed limit for 30 s. How far does it travel?",
      "Helium of 3 mol sits 8 K over body temperature in a 0.1 m^3 tank. Find its pressure.",
      "A diver swims 6 m beneath a moored raft in sea water of 1025 kg/m^3. What is the gauge pressure?",
      "A crab walks 4 m above the seabed of a lake of density 1000 kg/m^3. What gauge pressure does it feel?",
  });
  // An offset from a reference the reader can place still reads. For example, 5 °C above freezing
  // is 278.15 K, so p = nRT/V = 2 × 8.314 × 278.15 / 0.05 ≈ 92507 Pa. Heights above the ground and
  // depths below a water surface give m g h and ρ g h with g = 9.80665. The final 1e-4 is the
  // tolerance passed to the check.
  ask_cases::expect_answered({
      {"An ideal gas of 2 mol is at 5 \u00B0C above freezing in a volume of 0.05 m^3. What is its pressure?",
       "ideal_gas_law", 92506.71108786798},
      {"An ideal gas of 2 mol is at 20 \u00B0C below zero in a volume of 0.05 m^3. What is its pressure?",
       "ideal_gas_law", 84192.24846986799},
      {"A 3 kg ball is held 2 m above the ground. What is its gravitational potential energy?",
       "gravitational_potential_energy", 58.8399},
      {"A car travels at 20 m/s over level ground for 10 s. How far does it go?", "uniform_motion", 200.0},
      {"What is the gauge pressure 10 m below the surface of water of density 1000 kg/m^3?",
       "hydrostatic_pressure", 98066.5},
  }, 1e-4);
}

// A bracketed "(absolute value)" or "(modulus)" asks for the size. Slowing from 30 to 10 m/s in 4
// s is −5 m/s², so the expected answer is 5.
TEST(AskOffsetReference, AbsoluteValueInBracketsAsksTheSize) {
  ask_cases::expect_answered({
      {"A train slows from 30 m/s to 10 m/s in 4 s. Find its acceleration (absolute value).",
       "constant_acceleration_velocity", 5.0},
      {"A cart slows from 12 m/s to 4 m/s in 2 s. What is its acceleration (modulus)?",
       "constant_acceleration_velocity", 4.0},
  });
}

TEST(AskOffsetReference, LightInAMediumIsNoSlidingBody) {
  // Each of these questions is declined once a wavelength stands beside the refractive index.
  ask_cases::expect_declined({
      "Light of 500 nm enters glass of index 1.5. What is its speed in the glass?",
      "Light of wavelength 500 nm enters glass of refractive index 1.5. What is its speed in the glass?",
      "A ray of wavelength 600 nm crosses into oil of index 1.47. How fast does it move there?",
      "Light of 450 nm passes into water, index 1.33. Find its speed in the water.",
  });
  // The index alone still gives c/n = 299792458 / 1.5 ≈ 1.9986e8 m/s. A stated friction
  // coefficient gives v²/(2μg) = 400 / (2 × 0.8 × 9.80665) ≈ 25.49 m.
  ask_cases::expect_answered({
      {"Light enters glass of refractive index 1.5. What is its speed in the glass?", "refractive_index",
       199861638.66666666},
      {"A car moving at 20 m/s brakes to a stop on a road with a coefficient of kinetic friction of 0.8. How far does it slide?",
       "friction_stopping_distance", 25.492905324448206},
  }, 1e-4);
}

}  // namespace
}  // namespace torven::reader
