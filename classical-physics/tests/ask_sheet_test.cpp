// Questions as exercise sheets and terse drills write them: every value and
// the asked quantity as symbols ("Given V = 230 V and I = 0.26 A, find R."),
// one value for two symbols ("q1 = q2 = 50 nC"), a bare zero ("u = 0"), and
// wordings that name a setting only in passing ("simple harmonic motion").
// Each case is a class of wording; near questions that lack a value or name
// another formula's symbols must stay unanswered.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "classical-physics/src/bundled_ask.hpp"
#include "engine/base/json.hpp"

namespace torven::reader {
namespace {

std::string text(const base::Json& o, std::string_view key) {
  const base::Json* v = o.find(key);
  return v != nullptr && v->is_string() ? v->as_string() : std::string();
}

struct Answered {
  std::string_view question;
  std::string_view capability;
  double value;  // SI
};

void expect_answers(const std::vector<Answered>& cases) {
  for (const Answered& c : cases) {
    const base::Json o = ask_model(c.question);
    EXPECT_EQ(text(o, "outcome"), "SOLVED") << c.question << "\n" << text(o, "message");
    EXPECT_EQ(text(o, "capability"), c.capability) << c.question;
    const base::Json* answer = o.find("answer");
    ASSERT_NE(answer, nullptr) << c.question;
    const double got = answer->find("value")->to_double().value_or(NAN);
    EXPECT_NEAR(got, c.value, 1e-9 * std::fabs(c.value)) << c.question;
  }
}

void expect_unanswered(std::initializer_list<std::string_view> questions) {
  for (std::string_view q : questions) {
    const base::Json o = ask_model(q);
    EXPECT_NE(text(o, "outcome"), "SOLVED") << q << " read as " << text(o, "capability");
  }
}

// The symbols name the formula even where the words alone would not rank it
// among the candidates ("R" is a radius in many formulas).
TEST(AskSheet, ValuesAndTheAskedQuantityWrittenAsSymbols) {
  expect_answers({
      {"Given V = 230 V and I = 0.26 A, find R.", "ohms_law", 884.6153846153846},
      {"V = 12 V and I = 3 A. What is R?", "ohms_law", 4.0},
      {"Given f = 400 Hz and C = 2.2 uF, find X_C.", "capacitive_reactance", 180.85788987715378},
      {"Given f = 400 Hz and C = 2.2 µF, find X_C.", "capacitive_reactance", 180.85788987715378},
      {"Given f = 50 Hz and L = 0.2 H, find X_L.", "inductive_reactance", 62.83185307179586},
      {"m = 3 kg and F = 12 N. Find a.", "newton_second_law", 4.0},
  });
}

TEST(AskSheet, OneValueForTwoSymbolsAndABareZero) {
  expect_answers({
      {"Given q1 = q2 = 50 nC and r = 2 cm, find the electrostatic potential energy of the pair.",
       "electric_potential_energy", 0.0011234439740374998},
      {"q1 = q2 = 3 uC, r = 0.3 m. Find F.", "coulomb_law", 0.8987551792299999},
      {"m1 = m2 = 1000 kg and r = 2 m. Find the gravitational force.", "newton_gravitation",
       1.668575e-05},
      {"Given u = 0, v = 60 m/s and s = 900 m, find a.", "constant_acceleration_speed_distance", 2.0},
      {"u = 0, v = 20 m/s, t = 4 s. What is a?", "constant_acceleration_velocity", 5.0},
  });
}

TEST(AskSheet, SymbolsThatDoNotMakeAFormulaAreNotRead) {
  expect_unanswered({
      // the values' units do not fit the symbols of the formula the asked one names
      "Given f = 400 Hz and L = 2 m, find X_C.",
      // a value missing
      "Given u = 0, s = 900 m, find a.",
      "Given v = 60 m/s and s = 900 m, find a.",
      "q1 = q2 = 50 nC. Find F.",
      // the asked symbol is one of the given ones
      "m = 2 kg, a = 3 m/s^2. Find a.",
      // no formula has these symbols
      "V = 230 V and I = 0.26 A. Find T.",
      "q = q1 = 3 uC and r = 2 m. Find F.",
  });
}

// "Simple harmonic motion" is an oscillation; a numbered harmonic is a
// standing wave, which the oscillator and travelling-wave formulas do not read.
TEST(AskSheet, SimpleHarmonicMotionIsNoStandingWave) {
  expect_answers({
      {"Given A = 8 cm and f = 5 Hz for simple harmonic motion, find the maximum speed.",
       "shm_maximum_speed", 2.5132741228718345},
      {"A body in simple harmonic motion has an amplitude of 0.1 m and a frequency of 2 Hz. What "
       "is its maximum speed?",
       "shm_maximum_speed", 1.2566370614359172},
      {"A 0.5 kg mass on a spring of 200 N/m performs simple harmonic motion. What is its period?",
       "mass_spring_period", 0.3141592653589793},
  });
  expect_unanswered({
      "A 1.2 m string fixed at both ends vibrates in its second harmonic at 150 Hz. Find the speed "
      "of waves on the string.",
      "A 1.2 m string vibrates in its second harmonic at 150 Hz. Find the speed of waves on the "
      "string.",
      "A 0.8 m string vibrates in its 3rd harmonic at 300 Hz. What is the wave speed?",
  });
}

}  // namespace
}  // namespace torven::reader
