// Exercise sheets write the data, an arrow, and the asked symbol: "m = 250 g,
// r = 60 cm, v = 3.0 m/s → F_c = ?". The arrow closes the data as a full
// stop would; F_c and a_c are the centripetal force and acceleration. An
// arrow between two values is a change, not a request, and a missing value
// still leaves the question unanswered.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskArrowRequest, AnArrowLeadsFromTheDataToTheAskedSymbol) {
  expect_answered({
      {"m = 250 g, r = 60 cm, v = 3.0 m/s → F_c = ?", "centripetal_force", 0.25 * 9.0 / 0.6},
      {"Find F_c for m = 1.5 kg, r = 2 m, v = 4 m/s.", "centripetal_force", 1.5 * 16.0 / 2.0},
      {"k = 200 N/m, x = 5 cm → F = ?", "hookes_law", 10.0},
      {"C = 10 uF, V = 12 V ⇒ Q = ?", "capacitance_definition", 1.2e-4},
      {"f = 440 Hz, λ = 0.78 m -> v = ?", "wave_speed", 440 * 0.78},
      {"m = 1.2 kg, v = 5 m/s => KE?", "kinetic_energy", 15.0},
      {"V = 12 V, R = 4 Ω ⟶ find I", "ohms_law", 3.0},
  }, 1e-9);
  expect_declined({
      // a value missing
      "m = 250 g, r = 60 cm → F_c = ?",
      "V = 12 V → I = ?",
      // the period instead of the speed: two steps
      "m = 250 g, r = 60 cm, T = 0.8 s → F_c = ?",
      // an arrow between two temperatures is a change, with no request after it
      "Water warmed 20 °C → 80 °C, m = 2 kg. Q = ?",
      // two resistors, no connection told
      "R1 = 4 Ω, R2 = 6 Ω → R = ?",
  });
}

}  // namespace
}  // namespace torven::reader
