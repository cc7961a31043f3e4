// Light named as a setting: a car waiting at a red light, a cat in the sunlight, a
// torch that shines a beam. The speed of light belongs to the light, never to the
// body beside it, which would come out moving at 3e8 m/s. Where the light itself
// travels, or its wavelength or frequency is asked, it still moves at c.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double c = 299792458.0;

TEST(AskLightAsSetting, ABodyBesideTheLightTakesNoSpeedOfLight) {
  expect_declined({
      "A 1000 kg car waits at a red light. What is its kinetic energy?",
      "A 1500 kg car is stopped at a red light. What is its momentum?",
      "A 60 kg pedestrian waits for the green light. What is her kinetic energy?",
      "A 1200 kg car sits in sunlight. What is its momentum?",
      "A 2 kg cat sleeps in a patch of sunlight. What is the cat's kinetic energy?",
      "A cyclist rides 100 m to a red light. How long does it take?",
      "A 2 kg torch shines a beam of light. What is the torch's momentum?",
      "A 0.3 kg laser pointer emits a beam of red light. What is the momentum of the pointer?",
      // our own
      "A 900 kg van idles at the traffic lights under blue light. What is its momentum?",
      "A radio-controlled car of mass 2 kg is switched on. What is its kinetic energy?",
      "A cyclist rides 100 m in the sunlight. How long does it take?",
      "A 3 kg drone hovers in a radar beam. What is its kinetic energy?",
      "A jogger runs 2 km under starlight. How long does the run take?",
  });
}

TEST(AskLightAsSetting, TheBodysOwnSpeedStillAnswers) {
  expect_answered({
      {"A car at 15 m/s is 200 m from a red light. How long does it take to reach it?",
       "uniform_motion", 200.0 / 15.0},
      {"A 1500 kg car moves at 20 m/s past a green light. What is its kinetic energy?",
       "kinetic_energy", 0.5 * 1500.0 * 400.0},
      {"A runner jogs 400 m under starlight at 4 m/s. How long does it take?", "uniform_motion",
       100.0},
      {"A light aircraft of mass 800 kg flies at 60 m/s. What is its kinetic energy?",
       "kinetic_energy", 0.5 * 800.0 * 3600.0},
      {"A light rail train of mass 30000 kg runs at 15 m/s. What is its momentum?", "momentum",
       450000.0},
      {"A bus pulls away from the red light and reaches 12 m/s in 8 s. What is its acceleration?",
       "constant_acceleration_velocity", 1.5},
  });
}

TEST(AskLightAsSetting, LightThatTravelsOrIsAWaveStillMovesAtC) {
  expect_answered({
      {"How long does sunlight take to reach the Earth, 1.5e11 m away?", "uniform_motion",
       1.5e11 / c},
      {"How long does it take for sunlight to reach the Earth, 1.5e11 m away?", "uniform_motion",
       1.5e11 / c},
      {"How long does a radio signal take to reach a probe 3e9 m away?", "uniform_motion", 3e9 / c},
      {"A laser pulse is fired at the Moon, 3.84e8 m away. How long does the laser pulse take to "
       "get there?",
       "uniform_motion", 3.84e8 / c},
      {"A traffic light gives out red light of wavelength 650 nm. What is its frequency?",
       "wave_speed", c / 650e-9},
      {"What is the wavelength of sunlight of frequency 5e14 Hz?", "wave_speed", c / 5e14},
      {"A microwave of wavelength 12 cm. What is its frequency?", "wave_speed", c / 0.12},
  });
}

}  // namespace
}  // namespace torven::reader
