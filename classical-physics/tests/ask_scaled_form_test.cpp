// A declined question still opens its form, and the student may press
// Compute on it. Where the doubt is a value the question scales ("half the
// speed of a 10 m/s car", "three times the mass of a 2 kg block") or a
// situation it changes ("if the mass were doubled"), that value is not the
// one the formula takes: it is left off the form, asked for, and named in
// the message, so the next Compute cannot use it as written.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::FormCase;
using ask_cases::expect_needs;
using ask_cases::text;

// The form's inputs leave out the value at fault, and the message names it.
struct NamedCase {
  FormCase form;
  std::vector<std::string_view> named;  // words the message must hold
};

void expect_named(const std::vector<NamedCase>& cases) {
  std::vector<FormCase> forms;
  for (const NamedCase& c : cases) {
    forms.push_back(c.form);
    const std::string message = text(ask_model(c.form.question), "message");
    for (std::string_view w : c.named)
      EXPECT_NE(message.find(w), std::string::npos) << c.form.question << "\n" << message;
  }
  expect_needs(forms);
}

TEST(AskScaledForm, AnotherBodysValueScaledIsLeftOffTheForm) {
  expect_named({
      {{"A ball has half the speed of a 10 m/s car and a mass of 0.5 kg. What is its kinetic energy?",
        "kinetic_energy", "m=0.5 kg"},
       {"speed 10 m/s"}},
      {{"A block has three times the mass of a 2 kg block and is pushed by a 12 N force. What is its "
        "acceleration?",
        "newton_second_law", "F=12 N"},
       {"mass 2 kg"}},
      {{"A ball twice as heavy as a 2 kg ball moves at 3 m/s. What is its momentum?", "momentum",
        "v=3 m/s"},
       {"mass 2 kg"}},
      {{"The mass of the second car is twice that of the first car, which is 800 kg. The second car "
        "moves at 10 m/s. What is the kinetic energy of the second car?",
        "kinetic_energy", "v=10 m/s"},
       {"mass 800 kg"}},
      // own wordings: other verbs, orders and quantities
      {{"A van travels at half the speed of a 30 m/s train. The van's mass is 2000 kg. Find the "
        "van's momentum.",
        "momentum", "m=2000 kg"},
       {"speed 30 m/s"}},
      {{"A trolley is pulled by a 40 N force; its mass is three times that of a 5 kg box. Find its "
        "acceleration.",
        "newton_second_law", "F=40 N"},
       {"mass 5 kg"}},
      {{"A cyclist rides at double the speed of a 4 m/s jogger. The cyclist and bike have a mass of "
        "80 kg. What is their kinetic energy?",
        "kinetic_energy", "m=80 kg"},
       {"speed 4 m/s"}},
  });
}

TEST(AskScaledForm, AChangedQuantityIsLeftEmpty) {
  expect_named({
      {{"A car of mass 1000 kg moves at 20 m/s. If the mass were doubled, what would its kinetic "
        "energy be?",
        "kinetic_energy", "v=20 m/s"},
       {"mass", "1000 kg"}},
      {{"A spring of constant 200 N/m is stretched by 5 cm. If the extension were doubled, what would "
        "the elastic energy be?",
        "elastic_potential_energy", "k=200 N/m"},
       {"5 cm"}},
      {{"A 2 kg trolley moves at 3 m/s. If its speed is tripled, what is its momentum?", "momentum",
        "m=2 kg"},
       {"speed", "3 m/s"}},
      {{"A 5 kg box rests on a shelf 2 m high. If the height is halved, what is its potential energy?",
        "gravitational_potential_energy", "m=5 kg"},
       {"2 m"}},
      {{"A 2 kg mass hangs on a spring of constant 50 N/m. What would the period be if the mass were "
        "quadrupled?",
        "mass_spring_period", "k=50 N/m"},
       {"mass 2 kg"}},
      {{"A lamp draws 0.5 A from a 12 V supply. If the current doubles, what power is used?",
        "electrical_power", "V=12 V"},
       {"current 0.5 A"}},
  });
}

}  // namespace
}  // namespace torven::reader
