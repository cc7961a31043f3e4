// Exercise sheets write a symbol by its letter where the model names it
// longer: "E" for a field or a stored energy, "λ" for a wavelength. The
// letter names the formula's symbol only when no other symbol of the formula
// fits it, and every written value must still fit its symbol.

#include <gtest/gtest.h>

#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double k = 8.9875517923e9;

TEST(AskSheetLetter, LetterNamesTheLongerSymbol) {
  expect_answered({
      {"Given: v = 3x10^8 m/s, f = 100 MHz. Find: λ.", "wave_speed", 3.0},
      {"v = 340 m/s, f = 100 Hz. Find λ.", "wave_speed", 3.4},
      {"lambda = 2 m, f = 50 Hz. v = ?", "wave_speed", 100.0},
      {"Point charge q = 5 nC. Find E at r = 30 cm.", "point_charge_field", k * 5e-9 / 0.09},
      {"q = 2 nC, r = 10 cm. Find E.", "point_charge_field", k * 2e-9 / 0.01},
      {"F = 0.8 N, q = 2 uC. E = ?", "electric_force_in_field", 4e5},
      {"V = 200 V, d = 5 mm. Find E.", "uniform_field_between_plates", 4e4},
      {"C = 68 uF, V = 330 V. Find E.", "capacitor_energy", 68e-6 * 330.0 * 330.0 / 2},
      {"L = 0.2 H, I = 3 A. Find E.", "inductor_energy", 0.9},
  });
}

TEST(AskSheetLetter, LetterWithAMissingOrUnfittingValueStaysUnanswered) {
  expect_declined({
      "q = 5 nC. Find E.",
      "f = 100 Hz. Find λ.",
      "q = 5 nC, r = 30 kg. Find E.",
      "C = 68 uF, Q = 2 mC, V = 330 V. Find E.",
  });
}

}  // namespace
}  // namespace torven::reader
