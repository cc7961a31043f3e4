// A conductor or a charge moving along the lines of a magnetic field cuts no
// field lines: a rod has no motional emf (B L v would be wrong) and a charge
// moves straight on, with no circle whose radius could be given. Such
// questions are declined; motion across the field, at right angles to it or
// along rails in a field perpendicular to them, still answers.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double electron_mass = 9.1093837015e-31;
constexpr double e = 1.602176634e-19;

TEST(AskAlongField, RodMovingAlongTheFieldHasNoMotionalEmf) {
  expect_declined({
      "A wire 1 m long moves along the field lines of a 0.3 T field at 2 m/s. What emf is "
      "induced across it?",
      "A metal rod 0.4 m long moves at 3 m/s parallel to a 0.5 T magnetic field. What emf is "
      "induced?",
      "A 50 cm conductor travels at 8 m/s in the direction of a 0.1 T field. Find the induced emf.",
      "A rod 20 cm long moves at 5 m/s parallel to a uniform 40 mT magnetic field. What emf is "
      "induced between its ends?",
      // Along its own length it sweeps out no area either.
      "A conductor 1 m long moves at 5 m/s along its own length in a 0.2 T field. What emf is "
      "induced?",
      "A 30 cm rod is pushed lengthwise at 2 m/s through a 0.4 T magnetic field. What is the emf "
      "between its ends?",
  });
  expect_answered({
      {"A metal rod 40 cm long slides at 5 m/s across a magnetic field of 0.25 T. What is the "
       "induced emf?",
       "motional_emf", 0.25 * 0.4 * 5.0},
      {"A 0.5 m metal rod moves at 4 m/s perpendicular to a 0.2 T magnetic field. What emf is "
       "induced across its ends?",
       "motional_emf", 0.2 * 0.5 * 4.0},
      {"A rod slides at 3 m/s along parallel rails 0.5 m apart in a 0.2 T field perpendicular to "
       "the plane of the rails. What emf is induced?",
       "motional_emf", 0.2 * 0.5 * 3.0},
  });
}

TEST(AskAlongField, ChargeMovingAlongTheFieldDoesNotCircle) {
  expect_declined({
      "An electron travels parallel to a 2 T field at 5e5 m/s. What is the radius of its path?",
      "A proton moves at 3e6 m/s along the lines of a 0.2 T magnetic field. What is the radius of "
      "its orbit?",
      "An alpha particle is fired at 1e6 m/s along a 0.4 T field. What is the radius of its path?",
      "A proton moves at 2e5 m/s in the same direction as a 0.1 T magnetic field. What radius does "
      "it circle with?",
      "An electron enters a 3 mT field moving at 4e6 m/s in the direction of the field lines. What "
      "is the radius of its path?",
  });
  expect_answered({
      {"An electron moves at 2e6 m/s at right angles to a 5 mT field. What is the radius of its "
       "circular path?",
       "charged_particle_radius", electron_mass * 2e6 / (e * 5e-3)},
      {"A proton of mass 1.673e-27 kg and charge 1.602e-19 C moves at 2000 km/s perpendicular to "
       "a magnetic field of 50 mT. What is the radius of its path?",
       "charged_particle_radius", 1.673e-27 * 2e6 / (1.602e-19 * 0.05)},
  });
}

}  // namespace
}  // namespace torven::reader
