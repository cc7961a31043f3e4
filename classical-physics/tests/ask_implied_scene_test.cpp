// Values a wording implies, where the question says which moment or which
// body they are of: a ball at rest on a tee is launched at the stated speed
// (a launch speed is never the rest before it); of two particles whose
// charges the wording implies, the request names the one asked about. And a
// sheet's "Q:" label before a question typed as a fragment.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

const double deg = std::numbers::pi / 180.0;
constexpr double e = 1.602176634e-19;

TEST(AskImpliedScene, LaunchSpeedFromATeeOrASpot) {
  expect_answered({
      {"A golf ball leaves the tee at 40 m/s at 30 degrees above the fairway. What is its range "
       "on level ground?",
       "projectile_range", 40.0 * 40.0 * std::sin(60.0 * deg) / g0},
      {"A rugby ball is kicked from a tee at 25 m/s at 40 degrees above the horizontal. Find its "
       "maximum height.",
       "projectile_max_height", std::pow(25.0 * std::sin(40.0 * deg), 2) / (2.0 * g0)},
      {"A football is kicked from the penalty spot at 20 m/s at 30 degrees to the ground. How "
       "far away does it land?",
       "projectile_range", 400.0 * std::sin(60.0 * deg) / g0},
      // The rest on the tee is the start of the club's push.
      {"A 45 g golf ball leaves the tee at 70 m/s after the club has touched it for 0.5 ms. "
       "Estimate the average force of the club on the ball.",
       "average_force_momentum_change", 0.045 * 70.0 / 0.0005},
  }, 1e-6);
  expect_declined({
      // No launch speed stated: the rest is not one.
      "A golf ball on the tee is struck at 30 degrees above the horizontal. What is its range?",
      "A ball is kicked from rest on the ground at 30 degrees. What is its range?",
  });
}

TEST(AskImpliedScene, RequestNamesWhichParticle) {
  expect_answered({
      {"A proton and an alpha particle are held between two charged plates where the field is "
       "3.0 × 10⁴ N/C. What is the magnitude of the electric force on the proton?",
       "electric_force_in_field", e * 3.0e4},
      {"An electron and an alpha particle are between two plates where the field is 2.0 × 10³ "
       "N/C. What is the size of the force on the alpha particle?",
       "electric_force_in_field", 2.0 * e * 2.0e3},
  }, 1e-6);
  expect_declined({
      // Neither named, or both.
      "A proton and an alpha particle are held between two charged plates where the field is "
      "3000 N/C. What is the magnitude of the electric force?",
      "A proton and an alpha particle are held between two charged plates where the field is "
      "3000 N/C. What is the electric force on each?",
  });
}

TEST(AskImpliedScene, SheetLabelBeforeAFragment) {
  expect_answered({
      {"Q: electric potential energy of two protons 3.0 × 10⁻¹⁵ m apart?",
       "electric_potential_energy", 8.9875517923e9 * e * e / 3.0e-15},
      {"Q: momentum of a 1200 kg car moving at 15 m/s?", "momentum", 18000.0},
      {"Question: kinetic energy of a 2 kg ball moving at 3 m/s?", "kinetic_energy", 9.0},
      {"tutor q: momentum of a 0.5 kg ball moving at 8 m/s?", "momentum", 4.0},
      // A charge's symbol written the same way stays a value.
      {"q: 2 uC, r: 0.1 m, field?", "point_charge_field", 8.9875517923e9 * 2e-6 / 0.01},
  }, 1e-6);
  expect_declined({
      "Q: kinetic energy of a ball moving at 3 m/s?",
      "tutor q:",
  });
}

}  // namespace
}  // namespace torven::reader
