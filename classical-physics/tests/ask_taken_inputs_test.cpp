// The inputs a reading takes from the wording ("from rest", "an electron",
// "dropped") are named apart from the values the question states, so the
// window can say which values the user wrote; and a change of temperature
// that carries a body through melting or boiling is not left on the form.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader::ask_cases {
namespace {

// "name (why)" of each taken input, joined by "; ".
std::string taken_of(const base::Json& o) {
  std::string out;
  const base::Json* implied = o.find("implied");
  if (implied == nullptr || !implied->is_array()) return out;
  const base::Json* from = o.find("implied_from");
  for (const base::Json& name : implied->as_array()) {
    if (!out.empty()) out += "; ";
    out += name.is_string() ? name.as_string() : "?";
    if (from != nullptr && name.is_string())
      if (const base::Json* why = from->find(name.as_string()); why != nullptr && why->is_string())
        out += " (" + why->as_string() + ")";
  }
  return out;
}

struct TakenCase {
  std::string_view question;
  std::string_view taken;  // taken_of the outcome
};

TEST(AskTakenInputs, WordingValuesAreNamedApartFromStatedOnes) {
  const std::vector<TakenCase> cases = {
      // a value the question states is never among them
      {"A 2 kg ball moves at 3 m/s. What is its kinetic energy?", ""},
      {"A car accelerates at 2 m/s^2 from 5 m/s for 4 s. What is its final speed?", ""},
      // a stated g is the question's own
      {"A stone is dropped from 20 m. Take g = 9.8 m/s^2. How long does it take to fall?", ""},
      // the start speed of a body at rest; g as standard
      {"A ball is dropped from 45 m. What is its speed when it hits the ground?",
       "u (dropped); g (standard gravity)"},
      {"A car starts from rest and accelerates at 3 m/s^2 for 5 s. What is its final speed?",
       "u (from rest)"},
      {"A bike starts from rest and reaches 12 m/s in 4 s. What is its acceleration?", "u (from rest)"},
      // a particle's charge and mass
      {"An electron is accelerated through 100 V. What is its final speed?",
       "q (electron); m (electron)"},
      {"A proton is accelerated from rest through 2000 V. What is its final speed?",
       "q (proton); m (proton)"},
      // light's speed is named as the constant, not by the words that gave it
      {"How long does light take to travel 3e8 m?", "v (the speed of light)"},
      {"Light of wavelength 500 nm. What is its frequency?", "v (the speed of light)"},
      // the bodies of a collision read the other way round: the body at rest
      // is the first, and its taken speed goes with it
      {"A 2 kg ball at 5 m/s collides elastically with a 3 kg ball at rest. What is the velocity "
       "of the 3 kg ball afterwards?",
       "u1 (at rest)"},
      {"Trolley A (3 kg) moves at 2 m/s and hits trolley B (1 kg) at rest. The collision is "
       "elastic. Find B's velocity afterwards.",
       "u1 (at rest)"},
  };
  for (const TakenCase& c : cases) {
    const base::Json o = ask_model(c.question);
    EXPECT_EQ(taken_of(o), c.taken) << c.question << "\n" << inputs_of(o);
  }
}

// Every input named as taken is an input the outcome fills.
TEST(AskTakenInputs, TakenInputsAreFilledInputs) {
  for (std::string_view q : {"A ball is dropped from 45 m. What is its speed when it hits the ground?",
                             "An electron is accelerated through 100 V. What is its final speed?",
                             "A car starts from rest and accelerates at 3 m/s^2 for 5 s. What is its final speed?"}) {
    const base::Json o = ask_model(q);
    const base::Json* implied = o.find("implied");
    ASSERT_NE(implied, nullptr) << q << "\n" << inputs_of(o);
    ASSERT_TRUE(implied->is_array()) << q;
    EXPECT_FALSE(implied->as_array().empty()) << q;
    const base::Json* inputs = o.find("inputs");
    for (const base::Json& name : implied->as_array())
      EXPECT_NE(inputs->find(name.as_string()), nullptr) << q << ": " << base::write_json(name);
  }
}

}  // namespace
}  // namespace torven::reader::ask_cases
