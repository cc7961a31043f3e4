// A speed written right after a moving body ("A car at 20 m/s") is the body's,
// not the speed of the sound, radio or water waves it sends out; a density
// written right after a solid body ("an iron ball (7800 kg/m^3)", "a diver of
// density 1020 kg/m^3") is the body's, not the fluid's around it. Such
// questions are declined, while speeds stated of a wave or its medium and
// densities stated of a fluid still read.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskBodyAsMedium, ABodysSpeedIsNoWaveSpeed) {
  expect_declined({
      "A cyclist at 8 m/s rings a bell of frequency 2000 Hz. What is the wavelength?",
      "A runner at 5 m/s blows a whistle of frequency 1000 Hz. What is the wavelength?",
      "A girl at 3 m/s shouts at 500 Hz. What is the wavelength?",
      "A car at 20 m/s sounds a 400 Hz horn. What is the wavelength?",
      "A fire engine at 15 m/s sounds a 1 kHz siren. What is the wavelength?",
      "A boy at 2 m/s plays a 256 Hz note. What is the wavelength?",
      "A cyclist at 8 m/s rings a bell. The sound has a wavelength of 0.17 m. What is its "
      "frequency?",
      "A ship at 10 m/s sends a 40 kHz sonar pulse. What is the wavelength?",
      "A car at 20 m/s sounds a horn of wavelength 0.5 m. What is the frequency?",
      "A dolphin at 6 m/s clicks at 100 kHz. What is the wavelength?",
      "A speaker moving at 2 m/s emits a 680 Hz tone. What is the wavelength?",
      "A boat at 5 m/s makes waves of 2 Hz. What is their wavelength?",
      "A bird at 10 m/s sings at 4 kHz. What is the wavelength?",
      "A phone at 2 m/s transmits at 2.4 GHz. What is the wavelength?",
      "A swimmer at 1 m/s creates ripples at 3 Hz. What is their wavelength?",
      // other bodies, verbs and units
      "A tram at 12 m/s rings a 600 Hz bell. What is the wavelength?",
      "A jet ski at 10 m/s makes waves of 0.5 Hz. What is the wavelength?",
      "A drone at 15 m/s emits a 200 Hz buzz. What is the wavelength of the buzz?",
      "A bus at 90 km/h sounds a horn of wavelength 0.8 m. What is the frequency?",
  });
}

TEST(AskBodyAsMedium, AWaveOrMediumSpeedStillReads) {
  expect_answered({
      {"Sound travels at 340 m/s. A car horn sounds at 400 Hz. What is the wavelength?",
       "wave_speed", 0.85},
      {"A wave at 20 m/s has a frequency of 400 Hz. What is its wavelength?", "wave_speed", 0.05},
      {"Waves moving at 3 m/s have a frequency of 2 Hz. What is their wavelength?", "wave_speed",
       1.5},
      {"Light travels at 3e8 m/s in vacuum. What is the wavelength of light of frequency 6e14 Hz?",
       "wave_speed", 5e-7},
      // the body's own speed still gives its own quantities
      {"A car at 20 m/s has a mass of 1000 kg. What is its kinetic energy?", "kinetic_energy",
       200000.0},
  });
}

TEST(AskBodyAsMedium, ABodysDensityIsNoFluidDensity) {
  expect_declined({
      "An iron ball (7800 kg/m^3) is 3 m deep in a pool. What is the water pressure there?",
      "An iron ball (7800 kg/m^3) is 3 m deep in oil. What is the pressure there?",
      "An iron ball (7800 kg/m^3) of volume 0.001 m^3 is in a pool. What is the upthrust on it?",
      "A diver of density 1020 kg/m^3 is 15 m deep. What is the water pressure on her?",
      "A submarine (density 1050 kg/m^3) dives to 100 m. What is the gauge pressure on it?",
      // other bodies, wordings and units
      "A lead weight (11300 kg/m^3) is 2 m deep in a tank. What is the pressure of the water "
      "there?",
      "A stone (2.6 g/cm^3) of volume 0.002 m^3 lies at the bottom of a pond. What is the "
      "buoyant force on it?",
      "A swimmer of density 980 kg/m^3 is 4 m deep. What is the water pressure on him?",
  });
}

TEST(AskBodyAsMedium, AFluidsDensityStillReads) {
  expect_answered({
      {"Oil of density 800 kg/m^3 fills a tank to a depth of 2 m. What is the pressure at the "
       "bottom due to the oil?",
       "hydrostatic_pressure", 800.0 * g0 * 2.0},
      {"A diver is 10 m deep in seawater (1025 kg/m^3). What is the pressure due to the water?",
       "hydrostatic_pressure", 1025.0 * g0 * 10.0},
      {"A block of volume 0.002 m^3 is fully submerged in a liquid of density 900 kg/m^3. What is "
       "the buoyant force?",
       "buoyant_force", 900.0 * 0.002 * g0},
      {"What is the pressure 3 m deep in a liquid of density 7800 kg/m^3?", "hydrostatic_pressure",
       7800.0 * g0 * 3.0},
  });
}

}  // namespace
}  // namespace torven::reader
