// Units typed in capitals: "KG" and "KM" can only be the kilogram and the
// kilometre. Capitals that could name two units ("MS": a metre per second, a
// millisecond or a megasecond; "MM": a millimetre or a megametre) are not read,
// so the question is declined rather than read with a guessed unit.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskCapitalUnits, KilogramsAndKilometres) {
  expect_answered({
      {"Find the kinetic energy of a 2 KG ball moving at 3 m/s", "kinetic_energy", 9.0},
      {"A 5 Kg box accelerates at 2 m/s^2. What net force acts on it?", "newton_second_law", 10.0},
      {"A coach covers 150 KM in 2 hours. What is its average speed?", "average_speed",
       150000.0 / 7200.0},
      {"What does a 70 KG climber weigh on Earth?", "weight", 70.0 * ask_cases::g0},
  });
  expect_declined({
      "A 2 kg ball moves at 3 MS. What is its kinetic energy?",
      "A pulse lasts 4 MS and carries 2 J. What is its power?",
      "A 3 KG ball is dropped. How fast is it moving?",
  });
}

TEST(AskCapitalUnits, AMegaPrefixInCapitalisedTextIsNotTaken) {
  // The whole question in capitals or Title Case: "MF" and "Ms" may be the
  // writer's capitals on "mF" and "ms"; a megafarad or a megasecond is no
  // plausible reading.
  expect_declined({
      "A 47 MF CAPACITOR IS CHARGED TO 10 V. WHAT CHARGE DOES IT HOLD?",
      "A 3 Ms Pulse Carries 2 A. How Much Charge Is Delivered?",
  });
  expect_answered({
      {"A 47 \u00B5F CAPACITOR IS CHARGED TO 10 V. WHAT CHARGE DOES IT HOLD?",
       "capacitance_definition", 4.7e-4},
      {"A 3 ms Pulse Carries 2 A. How Much Charge Is Delivered?", "charge_from_current", 6e-3},
      {"A 2 MW motor runs for 10 s. How much energy does it use?", "average_power", 2e7},
  });
}

// A megafarad, megahenry, megaampere, megasecond or megacoulomb in any text:
// "MF" is an old label of microfarads, the others a capital typed for a
// small prefix. Mega units that questions do use still read.
TEST(AskCapitalUnits, AnImplausibleMegaUnitIsNeverTaken) {
  expect_declined({
      "A 47 MF capacitor is charged to 10 V. What charge does it hold?",
      "A 10 MA current flows through a 100 ohm resistor. What is the voltage across it?",
      "A 20 MH inductor carries 3 A. How much energy does it store?",
      "A 3 Ms pulse of 2 A passes through a wire. How much charge does it carry?",
  });
  expect_answered({
      {"A 2 MW turbine runs for 10 s. How much energy does it deliver?", "average_power", 2e7},
      {"A 20 mH inductor carries 3 A. How much energy does it store?", "inductor_energy", 0.09},
      {"A 100 MHz radio wave travels at 3e8 m/s. What is its wavelength?", "wave_speed", 3.0},
  });
}

}  // namespace
}  // namespace torven::reader
