// A value that only describes a body ("a defibrillator weighing 6 kg", "an 8
// ohm loudspeaker", "a saucepan 18 cm wide") is passed over where the model's
// rules say a value of its kind changes nothing the formula finds, and the
// rest of the question reads complete. Where such a value does change the
// answer (a friction coefficient, a thread's tension beside a weight, a time
// that bounds a force, a rate stated "each minute", a height far above the
// ground), or where two are stated, the question is still declined.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double c0 = 299792458.0;

TEST(AskUnaffectedValue, AValueThatChangesNothingIsPassedOver) {
  expect_answered({
      {"A 2.5 kg camera flash unit stores 0.03 C on its capacitor at 300 V. What is the "
       "capacitance?",
       "capacitance_definition", 1e-4},
      {"A 6 kg defibrillator's capacitor is charged to 4000 V and holds 0.16 C. Calculate its "
       "capacitance.",
       "capacitance_definition", 4e-5},
      {"A 150 g capacitor of 470 uF is charged to 50 V. How much energy does it store?",
       "capacitor_energy", 0.5 * 470e-6 * 50 * 50},
      {"A dust grain of mass 2e-14 kg feels an electric force of 4e-12 N on its 8e-19 C charge. "
       "What is the field strength?",
       "electric_force_in_field", 5e6},
      {"What electric force acts on a 3 g bead carrying 2 uC in a 4000 N/C field?",
       "electric_force_in_field", 0.008},
      {"A 2e-15 kg oil drop floats between plates 1 cm apart at 500 V. What is the field?",
       "uniform_field_between_plates", 50000.0},
      {"What is the weight of a 12 kg suitcase on a shelf 1.5 m up?", "weight",
       12 * ask_cases::g0},
      {"A net force of 60 N acts on a 20 kg sledge for 5 s. What is its acceleration?",
       "newton_second_law", 3.0},
      {"A copper kettle 25 cm tall has a mass of 1.2 kg and takes in 9240 J. Copper's specific "
       "heat capacity is 385 J/(kg K). What is its temperature rise?",
       "heat_temperature_change", 20.0},
      {"A 40 cm long block of ice of mass 2 kg at 0 degC melts completely. The specific latent "
       "heat of fusion is 334 kJ/kg. How much heat does it absorb?",
       "latent_heat", 668000.0},
      {"A 30 g glass prism has a refractive index of 1.5. What is the speed of light inside it?",
       "refractive_index", c0 / 1.5},
      {"What is the speed of light in a 5 g quartz crystal of refractive index 1.54?",
       "refractive_index", c0 / 1.54},
      {"A 4 ohm speaker plays a 2 kHz tone through water where sound travels at 1500 m/s. What "
       "is the wavelength?",
       "wave_speed", 0.75},
      {"A 25 W siren sounds at 680 Hz in air where sound travels at 340 m/s. Find the "
       "wavelength.",
       "wave_speed", 0.5},
      {"At the start of the 100 m final, a 70 kg sprinter gets a net forward push of 560 N from "
       "the blocks. What is her acceleration?",
       "newton_second_law", 8.0},
      {"A 0.40 kg football is kicked with an average force of 200 N lasting 0.015 s. What "
       "impulse does the kick give?",
       "impulse", 3.0},
  });
}

TEST(AskUnaffectedValue, ADistanceOfAnotherStageStillDeclines) {
  expect_declined({
      "A net force of 20 N pushes a 4 kg cart for 3 m and is then removed. What is the cart's "
      "acceleration after that?",
  });
}

TEST(AskUnaffectedValue, AValueThatMattersStillDeclines) {
  expect_declined({
      // capacitors: the mass enters through another step, or a value is missing
      "A 6 kg defibrillator's capacitor is charged to 4000 V and its stored energy could lift "
      "the device 2 m. What is the capacitance?",
      "A capacitor charged to 12 V stores just enough energy to lift a 0.5 kg mass by 1 m. What "
      "is its capacitance?",
      "The energy stored in a capacitor at 100 V accelerates a 2 kg trolley from rest to 3 m/s. "
      "What is the capacitance?",
      "A 50 uF capacitor stores the energy needed to lift a 2 kg mass 0.5 m. What voltage is it "
      "charged to?",
      "A 6 kg defibrillator holds 0.16 C on its capacitor. What is the capacitance?",
      "A 0.16 C charge on a 6 kg defibrillator's capacitor at 4000 V is delivered in 5 ms. What "
      "is the capacitance?",
      // a charged body's weight acts beside the field's force
      "A 2 g charged ball carrying 3 uC hangs from a thread in a horizontal field of 5000 N/C. "
      "What is the tension in the thread?",
      "A 2 g ball carrying 3 uC hangs from a thread in a horizontal field of 5000 N/C; the "
      "electric force and its weight pull on it. What is the tension in the thread?",
      "A 2 g ball with 3 uC feels an electric force and hangs at rest in a 5000 N/C field. What "
      "is the net force on it?",
      "A 2e-3 kg ball with charge 5e-6 C sits in an upward field of 2000 N/C. What is the "
      "resultant force on the ball?",
      "A 2 g ball with charge 3 uC is pulled by a thread with a force of 0.03 N in a horizontal "
      "field. What is the field strength?",
      "An oil drop of mass 3.2e-15 kg carrying 4.8e-19 C is held stationary between plates. What "
      "is the electric field?",
      "A 1e-14 kg dust grain of charge 3.2e-19 C floats between plates 2 cm apart. What is the "
      "voltage across the plates?",
      "A 1.67e-27 kg proton in a 1500 N/C field starts from rest. What is its acceleration?",
      "A smoke particle of mass 1e-12 kg carries 5.0e-15 C. What field strength acts on it?",
      // a weight far from the ground, or a force of another name
      "A 500 kg satellite orbits 300 km above the Earth. What is its weight there?",
      "A 65 kg climber stands on a summit 8848 m high. What is her weight?",
      "A 70 kg pilot is 5000 m above the sea. What is her weight?",
      "What is the weight of a 65 kg astronaut standing 90 m above the Moon's surface?",
      "A 3 kg ball on a 1.2 m string is whirled in a vertical circle. What is the tension at the "
      "bottom?",
      "A 10 kg sign hangs from two cables each 2 m long. What is the tension in each cable?",
      "A 2 kg block rests on a 3 m long plank tilted at 20 degrees. What is the normal force on "
      "it?",
      "A 70 kg man stands 50 m up in a lift. What is his apparent weight?",
      // a force with friction, an angle, a slope or a later stage
      "A 5 kg box is pushed with 20 N for 4 s on a floor with a coefficient of friction of 0.2. "
      "What is its acceleration?",
      "A 5 kg box is pushed with 20 N for 4 s across a floor where friction is 8 N. What is its "
      "acceleration?",
      "A 2 kg box is pulled by a 10 N force at 30 degrees for 4 s. What is its acceleration?",
      "A 5 kg crate is pushed by 30 N for 2 s up a 15 degree ramp. What is its acceleration?",
      "A 60 kg skier on a 30 degree slope slides for 5 s. What is her acceleration?",
      "A 20 kg sledge is pulled with a net force of 60 N for 5 s and then let go. What is its "
      "acceleration afterwards?",
      "A 10 N force on a 2 kg mass is removed after 3 s. What is its acceleration after the "
      "force is removed?",
      "A 1000 kg rocket's 15000 N thrust acts for 10 s straight up from the launch pad. What is "
      "its acceleration?",
      "A 2 kg trolley at rest gets a 10 N push for 3 s. By how much does its speed change?",
      "A net force of 50 N acts on a 10 kg cart for 2 s. How far does it travel from rest?",
      // heat: a rate, a power or a fall gives the heat
      "A 0.8 kg pan absorbs 14400 J each minute for 5 minutes. Its specific heat capacity is 900 "
      "J/(kg K). By how much does its temperature rise?",
      "A 0.8 kg pan absorbs 240 J a second for 60 s. Its specific heat capacity is 900 J/(kg K). "
      "By how much does its temperature rise?",
      "A 1 kW heater warms 2 kg of water of specific heat capacity 4200 J/(kg K) for 5 minutes. "
      "What is the temperature rise?",
      "A 0.5 kg lead ball (c = 130 J/(kg K)) falls 20 m and all its energy heats it. By how much "
      "does its temperature rise?",
      "A copper rod 2 m long of mass 0.5 kg absorbs 3900 J; its specific heat capacity is 390 "
      "J/(kg K). By how much does it lengthen?",
      "A 4 kg block of copper 10 cm long absorbs 7800 J in 2 minutes while 1000 J leaks away. "
      "Its specific heat is 390 J/(kg K). By how much does its temperature rise?",
      // light: the size sets a time, the angles turn again, two lengths
      "Light crosses a 3 cm thick glass block of refractive index 1.5. How long does it take?",
      "Light takes 0.15 ns to cross a 3 cm thick glass block. What is its refractive index?",
      "A glass block 6 cm thick has a refractive index of 1.5. Light enters at 30 degrees to the "
      "normal. What is the angle of refraction?",
      "Light passes through 3 cm of glass of index 1.5 and 2 cm of water. What is the speed of "
      "light in the glass?",
      "A 15 cm long glass fibre of index 1.5 carries light. What is the speed of light in the "
      "fibre?",
      "Light enters a 30 g glass prism of index 1.5 from air at 40 degrees to the normal. What "
      "is the angle of refraction?",
      "A 2 W laser sends 600 nm light into a 3 cm glass block of index 1.5. What is the "
      "wavelength inside the block?",
      // sound: the source's rating sets another quantity, or two are stated
      "A 20 W loudspeaker emits a 512 Hz note. What is the intensity 3 m away?",
      "An 8 ohm loudspeaker is driven by a 512 Hz signal of 4 V. What current flows through it?",
      "A 100 W, 8 ohm speaker plays a 500 Hz note at 340 m/s. What is the wavelength?",
      "A 2 g string under 80 N of tension vibrates at 200 Hz. What is the wavelength of the wave "
      "on it?",
  });
}

// Found beside the values above: a string's tension read as the weight of a
// body swung round, an acceleration asked after the force has gone, and the
// angle a prism turns a ray through read as its angle of refraction.
TEST(AskUnaffectedValue, ForcesAndAnglesOfAnotherStageDecline) {
  expect_declined({
      "A 3 kg ball is whirled in a vertical circle on a string. What is the tension at the "
      "bottom?",
      "A 3 kg ball is whirled in a horizontal circle on a string. What is the tension in the "
      "string?",
      "A 10 N force on a 2 kg mass is removed. What is its acceleration after the force is "
      "removed?",
      "A net force of 30 N pushes a 5 kg cart; then the force is switched off. What is the "
      "cart's acceleration now?",
      "Light enters a glass prism of index 1.5 from air at 40 degrees to the normal. Through "
      "what angle is it deviated on leaving the prism?",
      "A ray meets a glass block of index 1.5 at 30 degrees to the normal. What is the "
      "deviation of the ray?",
  });
  expect_answered({
      {"A 5 kg mass hangs at rest from a rope. What is the tension in the rope?", "weight",
       5 * ask_cases::g0},
      {"A net force of 30 N pushes a 5 kg cart. What is its acceleration?", "newton_second_law",
       6.0},
  });
}

}  // namespace
}  // namespace torven::reader
