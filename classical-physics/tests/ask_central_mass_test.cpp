// Kepler's third law, the orbital speed, the escape speed and a planet's field
// strength take the central mass: the planet, star or sphere whose gravity
// holds the body. The mass of the satellite, rocket, astronaut, test mass, or
// of a moon or planet that orbits, is not it; such questions are declined. A
// body that steps off a board or comes away from a branch falls; it does not
// orbit anything, and a jump leaves with a speed the wording does not give.

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

constexpr double G = 6.6743e-11;
constexpr double pi = 3.14159265358979323846;

double fall_time(double h) { return std::sqrt(2.0 * h / g0); }

TEST(AskCentralMass, TheOrbitingBodysMassIsNotTheCentralMass) {
  expect_declined({
      "A 1000 kg satellite orbits at radius 7000 km around the Earth. How long does one orbit "
      "take?",
      "A 1000 kg satellite is in orbit of radius 42,000 km. What is its period?",
      "A moon of mass 7.3e22 kg orbits at 3.8e8 m from its planet. What is its orbital period?",
      "A 500 kg satellite orbits at a radius of 8000 km. What is its orbital speed?",
      "A 500 kg satellite orbits the Earth at a radius of 8000 km. What is its orbital speed?",
      "A 2000 kg rocket sits on a planet of radius 3000 km. What is its escape speed?",
      "What is the escape velocity for a 1000 kg rocket leaving a moon of radius 1700 km?",
      "A 2 kg mass is placed 5 m from the centre of a uniform sphere. What is the gravitational "
      "field strength there?",
      "A 3 kg satellite of the Sun at 1.5e11 m. What is its period?",
      "A planet of mass 3e24 kg orbits a star at a distance of 1.5e11 m. What is its orbital "
      "period?",
      "The Moon (mass 7.35e22 kg) orbits the Earth at 3.84e8 m. What is its orbital speed?",
      "A comet of mass 1e14 kg is 2e11 m from the Sun. What is the escape speed from the Sun at "
      "that distance?",
      "Jupiter (mass 1.9e27 kg) orbits the Sun at 7.8e11 m. What is its orbital period?",
      "An astronaut of mass 80 kg on a moon of radius 1.7e6 m. What is the escape speed from the "
      "moon?",
      // other bodies, verbs and units
      "A 1200 kg space probe orbits a planet at a radius of 9000 km. What is its orbital period?",
      "A 420 tonne space station circles the Earth at a radius of 6800 km. What is its orbital "
      "speed?",
      "Mars (mass 6.4e23 kg) orbits the Sun at 2.3e11 m. What is its orbital speed?",
      "A 90 kg astronaut stands on an asteroid of radius 20 km. What is the escape speed?",
      "A 5 kg test mass sits 2 m from the centre of a lead sphere. What is the gravitational "
      "field strength there?",
      "A 50 kg meteoroid is 5e6 m from the centre of a planet. What is the escape speed at that "
      "distance?",
      "A small moon with a mass of 1e20 kg circles a planet at 5e8 m. What is its orbital speed?",
      "A satellite of the Earth has a mass of 1500 kg and orbits at 7000 km. What is its orbital "
      "speed?",
      "The satellite's mass is 900 kg and its orbit radius is 8000 km. What is its orbital "
      "period?",
      // a jump leaves the wall with a speed the wording does not give
      "A 70 kg man jumps off a 3 m wall. How long does he take to reach the ground?",
      "A 50 kg girl jumps from a 2 m wall. How long does she take to land?",
      "A 60 kg diver jumps off a 5 m platform. How long is she in the air?",
  });
}

TEST(AskCentralMass, TheCentralMassAndFallsFromRestStillRead) {
  expect_answered({
      {"A satellite orbits a planet of mass 6e24 kg at a radius of 42000 km. What is its orbital "
       "period?",
       "kepler_third_law", 2.0 * pi * std::sqrt(std::pow(4.2e7, 3) / (G * 6e24))},
      {"What is the orbital speed of a satellite 7000 km from the centre of a planet of mass 6e24 "
       "kg?",
       "orbital_speed", std::sqrt(G * 6e24 / 7e6)},
      {"What is the escape velocity from the surface of a planet of mass 6.4e23 kg and radius "
       "3400 km?",
       "escape_speed", std::sqrt(2.0 * G * 6.4e23 / 3.4e6)},
      {"What is the gravitational field strength 2 m from the centre of a 1000 kg lead sphere?",
       "gravitational_field_strength", G * 1000.0 / 4.0},
      {"A planet has a mass of 6e24 kg. A satellite orbits it at 7000 km. What is its orbital "
       "speed?",
       "orbital_speed", std::sqrt(G * 6e24 / 7e6)},
      {"A satellite circles a planet with a mass of 6e24 kg at a radius of 7000 km. What is the "
       "orbital speed?",
       "orbital_speed", std::sqrt(G * 6e24 / 7e6)},
      // the satellite's own mass still gives its own quantities
      {"A 500 kg satellite orbits the Earth at 7.5 km/s. What is its kinetic energy?",
       "kinetic_energy", 0.5 * 500.0 * 7500.0 * 7500.0},
      {"A 500 kg satellite orbits the Earth, of mass 6e24 kg, at 8000 km. What is the "
       "gravitational force on it?",
       "newton_gravitation", G * 500.0 * 6e24 / (8e6 * 8e6)},
      // stepping off or coming away from a support is a fall from rest
      {"A 60 kg diver steps off a 10 m board. How long does it take to reach the water?",
       "free_fall_distance", fall_time(10.0)},
      {"A 60 kg diver steps off a 10 m platform. How long is she in the air?",
       "free_fall_distance", fall_time(10.0)},
      {"A 0.2 kg apple detaches from a branch 3 m up. How long does it take to reach the ground?",
       "free_fall_distance", fall_time(3.0)},
      {"A 0.5 kg coconut breaks off a palm 8 m above the sand. How long does it take to land?",
       "free_fall_distance", fall_time(8.0)},
  }, 1e-6);
}

}  // namespace
}  // namespace torven::reader
