// Numbers in a story that are no quantity: a room's or a lesson's number
// ("Room 12", "period 3 practical", "Question 4:"), an ordinal written with
// digits ("the 3rd experiment"), a year naming a thing ("a 2019 kit", "my
// 1998 car") and a price in pence ("30p per kWh"). They must not stop the
// reading, and must never be placed on an input: a bare label number could
// otherwise pass as a coefficient or an index of refraction.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

TEST(AskLabelNumbers, LabelsOrdinalsYearsAndPenceAreNoValues) {
  ask_cases::expect_answered({
      {"Question 4: a 5 ohm resistor carries 2 A. What is the voltage across it?", "ohms_law",
       10.0},
      {"In Room 12 a trolley of mass 2 kg is pushed with a net force of 6 N. What is its "
       "acceleration?",
       "newton_second_law", 3.0},
      {"Lab 3, bench 6: a spring of constant 400 N/m is stretched by 0.05 m. What force does it "
       "exert?",
       "hookes_law", 20.0},
      {"Year 11 homework: a wave has a frequency of 200 Hz and a wavelength of 1.7 m. Find its "
       "speed.",
       "wave_speed", 340.0},
      {"Trial 2: the trolley of mass 1.5 kg accelerates at 2 m/s^2. What net force acts on it?",
       "newton_second_law", 3.0},
      {"During the 2nd lesson, a 0.5 kg ball was thrown at 4 m/s. What was its kinetic energy?",
       "kinetic_energy", 4.0},
      {"In the 4th run a cart of 3 kg moved at 2 m/s. What was its momentum?", "momentum", 6.0},
      {"My 1998 car has a mass of 1200 kg and moves at 10 m/s. What is its momentum?",
       "momentum", 12000.0},
      {"A 1985 radio draws 0.5 A from the 230 V mains. What power does it use?",
       "electrical_power", 115.0},
      {"Electricity costs 15p per kWh. A 3 kW kettle is on for 2 minutes. How much energy does "
       "it use?",
       "average_power", 3000.0 * 120.0},
      {"Each bulb costs 80p. A 60 W bulb is left on for 10 s. How much energy does it use?",
       "average_power", 600.0},
      // a count before its noun is no year
      {"A 2000 turn coil has a flux through each turn that changes by 3 mWb in 0.5 s. What emf "
       "is induced?",
       "faraday_law", 2000 * 0.003 / 0.5},
  });
  ask_cases::expect_declined({
      // the missing value is not taken from the label
      "Question 3: a block slides on a floor with a normal force of 20 N. What is the friction "
      "force?",
      "Experiment 2: a ray enters glass at 30 degrees to the normal from air. What is the angle "
      "of refraction?",
      "A 2019 kit has a 10 kΩ resistor. What is the time constant?",
      "A battery costs 30p and drives 2 A. What is the resistance?",
      "Each bulb costs 80p. A bulb is left on for 10 s. How much energy does it use?",
      // a period written without its unit is not a lesson
      "A wave has a period 3 and a wavelength of 2 m. What is its speed?",
      // an ordinal body is still another body
      "A 2 kg trolley moves at 3 m/s towards a 2nd trolley. What is the momentum of the 2nd "
      "trolley?",
      "The 1st ball has a mass of 3 kg. The 2nd ball moves at 4 m/s. What is the kinetic energy "
      "of the 2nd ball?",
  });
}

}  // namespace
}  // namespace torven::reader
