// Questions laid out the way forums and revision sheets write them: units
// with their power glued on ("kg m²"), a request whose verb closes it ("What
// frequency should the generator find?"), an aside in brackets inside the
// asked name ("its maximum (Carnot) efficiency"), a height asked "above the
// water" the body fell into, the "total" time of one flight, and the
// sideways motion of a level launch, and data as a bulleted list; and throws
// up or down from a height, which the fall formulas must not read.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

// "1.2 kg m²": the second symbol of a spaced product carries its power in the
// same word. Read alone as "1.2 kg", the value would be a mass.
TEST(AskLayoutWording, SpacedProductWithGluedPower) {
  const std::vector<Case> cases = {
      {"A flywheel with a moment of inertia of 0.25 kg m² turns at 40 rad/s. What is its "
       "angular momentum?",
       "angular_momentum", 10.0},
      {"A rotor of moment of inertia 2 kg m² spins at 10 rad/s. How much rotational kinetic "
       "energy does it store?",
       "rotational_kinetic_energy", 100.0},
      {"A torque of 12 N m acts on a wheel whose moment of inertia is 3 kg m². What is its "
       "angular acceleration?",
       "rotational_second_law", 4.0},
      {"The turntable (I = 0.8 kg m²) rotates at 5 rad/s; find its angular momentum.",
       "angular_momentum", 4.0},
  };
  expect_answered(cases);
  expect_declined({
      // no angular speed
      "A flywheel has a moment of inertia of 0.25 kg m². What is its angular momentum?",
      // an angular acceleration is no angular speed
      "A flywheel of moment of inertia 0.25 kg m² speeds up at 40 rad/s^2. What is its angular "
      "momentum?",
      // a mass and an area are no moment of inertia
      "A 3 kg plate of area 2 m² spins at 4 rad/s. What is its angular momentum?",
  });
}

// A request verb that closes the sentence opened by "what" or "which" is that
// question's verb; the asked quantity is the one after the question word.
TEST(AskLayoutWording, RequestVerbClosingTheQuestion) {
  const double two_pi = 2 * std::numbers::pi;
  const std::vector<Case> cases = {
      {"We built an LC circuit with L = 20 mH and C = 5 uF. What resonant frequency (in Hz) "
       "should the oscilloscope find?",
       "resonant_frequency", 1 / (two_pi * std::sqrt(20e-3 * 5e-6))},
      {"A 4 kg trolley is pushed with a net force of 10 N. What acceleration should the data "
       "logger find?",
       "newton_second_law", 2.5},
      {"A spring stretches 5 cm under a 20 N load. Which spring constant do the students "
       "calculate?",
       "hookes_law", 400.0},
      {"A 12 V battery drives 0.5 A through a lamp. What resistance will the class determine?",
       "ohms_law", 24.0},
  };
  expect_answered(cases);
  expect_declined({
      // a value missing
      "A 4 kg trolley is pushed. What acceleration should the data logger find?",
      "We built an LC circuit with L = 20 mH. What resonant frequency should the oscilloscope "
      "find?",
      // a speed needs a time as well
      "A 4 kg trolley is pushed with a net force of 10 N. What speed should the data logger "
      "find?",
  });
}

// "its maximum (Carnot) efficiency", "the (ideal) efficiency": a bracketed word
// or two inside the asked name is an aside.
TEST(AskLayoutWording, BracketedAsideInsideTheAskedName) {
  const std::vector<Case> cases = {
      {"A steam turbine runs between 600 K and 300 K. What is its maximum (Carnot) efficiency?",
       "carnot_efficiency", 0.5},
      {"An engine works between 400 °C and 20 °C. Find the maximum (ideal) efficiency as a "
       "fraction.",
       "carnot_efficiency", 1 - 293.15 / 673.15},
      {"Between reservoirs at 500 K and 350 K, what is the maximum (theoretical) efficiency of an "
       "engine?",
       "carnot_efficiency", 0.3},
      {"What is the (kinetic) energy of a 2 kg ball moving at 3 m/s?", "kinetic_energy", 9.0},
  };
  expect_answered(cases);
  expect_declined({
      // one temperature only
      "A steam turbine takes steam at 600 K. What is its maximum (Carnot) efficiency?",
      // a bracket that names a unit, not a quantity, leaves the name as it was
      "A steam turbine runs between 600 K and 300 K. What is its maximum (in %) power?",
      // a bracket that says which value is meant is no aside
      "A gas at 300 K and 100 kPa is heated at constant volume to 450 K. What was its (initial) "
      "pressure?",
      "A car speeds up at 2 m/s^2 for 5 s from 10 m/s. What is its (initial) speed?",
  });
}

// "... it hit the water 2.0 s later. How high is the bridge above the
// water?": the place after the asked noun is where the fall ended.
TEST(AskLayoutWording, HeightOfTheDropAboveWhereItLanded) {
  const double g = ask_cases::g0;
  const std::vector<Case> cases = {
      {"I let go of a coin from a bridge and it hit the river 1.5 s later. How high is the "
       "bridge above the river?",
       "free_fall_distance", 0.5 * g * 1.5 * 1.5},
      {"A coin dropped from a tower hits the ground 3 s later. How high is the tower above the "
       "ground?",
       "free_fall_distance", 0.5 * g * 9},
      {"A sandbag is dropped from a hovering balloon and hits the ground 4 s later. How high is "
       "the balloon above the ground?",
       "free_fall_distance", 0.5 * g * 16},
      {"A stone released from a crane hook fell and struck the ground 1.5 s later. How high was "
       "the hook above the ground?",
       "free_fall_distance", 0.5 * g * 1.5 * 1.5},
  };
  expect_answered(cases);
  expect_declined({
      // measured from a place the fall did not end at
      "A stone dropped from a bridge hits the water 2 s later. How high is the bridge above the "
      "riverbed?",
      // launched, not let go: the fall does not start from rest
      "A golfer hit a ball off a cliff and it landed 3 s later. How high is the cliff above the "
      "beach?",
      "A stone is thrown off a bridge and hits the water 2 s later. How high is the bridge above "
      "the water?",
      "A stone dropped from a rising balloon hits the ground 4 s later. How high is the balloon "
      "above the ground?",
  });
}

// "the total time of flight": one flight's time is already the whole of it;
// "total" adds no stage.
TEST(AskLayoutWording, TotalTimeOfOneFlight) {
  const double g = ask_cases::g0;
  const double deg = std::numbers::pi / 180;
  const std::vector<Case> cases = {
      {"Given: launch speed 25 m/s at 40° above the horizontal over level ground. Find: the "
       "total time of flight.",
       "projectile_time_of_flight", 2 * 25 * std::sin(40 * deg) / g},
      {"A ball is kicked at 20 m/s at 40° above the level field. What is its total time in the "
       "air?",
       "projectile_time_of_flight", 2 * 20 * std::sin(40 * deg) / g},
      {"A shell is fired at 300 m/s at 30° above level ground. Calculate the total time of "
       "flight.",
       "projectile_time_of_flight", 300 / g},
  };
  expect_answered(cases);
  expect_declined({
      // a stage after the flight
      "A ball is kicked at 20 m/s at 40° above the level field. It rolls for 3 s after landing. "
      "What is the total time?",
      // launched from a height: not the level-ground flight
      "A ball is thrown at 20 m/s at 30° from the top of a 15 m cliff. What is the total time of "
      "flight?",
      // no launch speed
      "A ball is kicked at 40° above the level field. What is its total time of flight?",
  });
}

// Launched level off a height, a body falls from rest while it keeps its
// sideways speed: the time to land is the fall's, the distance sideways over
// a stated time is at the launch speed, and neither is the other.
TEST(AskLayoutWording, LevelLaunchFallsAndKeepsItsSidewaysSpeed) {
  const double g = ask_cases::g0;
  const std::vector<Case> cases = {
      {"A dart is thrown horizontally at 12 m/s and is in the air for 0.4 s before it hits the "
       "board. How far does it travel horizontally?",
       "uniform_motion", 4.8},
      {"A parcel is pushed horizontally at 5 m/s off a loading bay and lands 0.6 s later. How "
       "far from the bay does it land?",
       "uniform_motion", 3.0},
      {"A ball is kicked horizontally off the top of a 45 m cliff. How long does it take to "
       "reach the beach?",
       "free_fall_distance", std::sqrt(2 * 45 / g)},
      {"A marble is flicked horizontally off a 0.8 m high table. How long does it take to hit "
       "the floor?",
       "free_fall_distance", std::sqrt(1.6 / g)},
  };
  expect_answered(cases);
  expect_declined({
      // no launch speed: the sideways distance is unknown, and it is no fall
      "A ball is thrown horizontally from a roof and lands 2 s later. How far does it travel "
      "horizontally?",
      "A ball rolls off a cliff and lands 2 s later. How far from the base of the cliff does it "
      "land?",
      "A ball is thrown horizontally off a cliff and lands 2 s later. How far from the base of "
      "the cliff does it land?",
      // the request does not say sideways: its path through the air may be meant
      "A ball is thrown horizontally at 8 m/s from a roof and lands 2 s later. How far does it "
      "travel?",
      // the landing speed holds the launch speed too
      "A stone is thrown horizontally off a cliff and lands 2 s later. How fast is it going when "
      "it lands?",
      // launched at an angle, the sideways speed is a part of the launch speed
      "A ball is kicked at 20 m/s at 30° and is in the air for 2 s. How far does it travel "
      "horizontally?",
  });
}

// The data as a bulleted list, one value a line, and the request on the line
// after: the line break ends the item, so a request after "... across it"
// is a request, not a verb of "it".
TEST(AskLayoutWording, BulletedListThenTheRequest) {
  const std::vector<Case> cases = {
      {"A brick wall conducts heat with:\n- area 10 m^2\n- thickness 0.2 m\n- thermal "
       "conductivity 0.6 W/(m K)\n- a temperature difference of 15 K across it\nWhat is the rate "
       "of heat flow?",
       "thermal_conduction", 450.0},
      {"A kettle element:\n- 230 V across it\n- 10 A through it\nWhat power does it use?",
       "electrical_power", 2300.0},
      {"Trolley data:\n* mass 0.8 kg\n* acceleration 2.5 m/s^2 when a net force acts on it\nFind "
       "the net force.",
       "newton_second_law", 2.0},
      {"Data for a copper wire:\n\u2022 length 2 m\n\u2022 cross-sectional area 3 mm^2\n\u2022 "
       "resistivity 1.7e-8 ohm m\nWhat is its resistance?",
       "resistance_from_resistivity", 1.7e-8 * 2 / 3e-6},
  };
  expect_answered(cases);
  expect_declined({
      // a value missing from the list
      "A brick wall conducts heat with:\n- area 10 m^2\n- thermal conductivity 0.6 W/(m K)\n- a "
      "temperature difference of 15 K across it\nWhat is the rate of heat flow?",
      "A kettle element:\n- 230 V across it\nWhat power does it use?",
      // a value the formula has no place for
      "A kettle element:\n- 230 V across it\n- 10 A through it\n- used for 2 minutes\nWhat "
      "power does it use?",
      // two masses listed for one weight
      "Two blocks:\n- mass 2 kg\n- mass 3 kg\nWhat is the weight?",
  });
}

// A body thrown up, down or sideways from a height does not fall from rest:
// the fall formulas read only a drop, or a throw up as far as its top (and of
// a sideways launch only the fall, not the landing speed); a height of the
// launch point is not the height of the rise.
TEST(AskLayoutWording, ThrownUpOrDownFromAHeightIsNoFallFromRest) {
  const double g = ask_cases::g0;
  const std::vector<Case> cases = {
      {"A ball is thrown straight up at 12 m/s. How long does it take to reach its highest "
       "point?",
       "free_fall_speed", 12 / g},
      {"A stone is dropped off a 45 m cliff. How long does it take to reach the sea?",
       "free_fall_distance", std::sqrt(90 / g)},
      {"A ball is thrown straight up at 15 m/s. How high does it go?", "vertical_throw_height",
       15.0 * 15.0 / (2 * g)},
      // dropped or falling off an edge: let go, not launched
      {"A pebble dropped off a cliff hits the sea 2.5 s later. How high is the cliff above the "
       "sea?",
       "free_fall_distance", 0.5 * g * 2.5 * 2.5},
      {"A rock falls off a cliff. How fast is it moving after 2 s?", "free_fall_speed", 2 * g},
      {"A coin drops off a table and lands 0.5 s later. How fast is it moving as it lands?",
       "free_fall_speed", 0.5 * g},
  };
  expect_answered(cases);
  expect_declined({
      // a sideways launch lands faster than its fall alone gives
      "A ball rolls off a cliff and lands 2 s later. How fast is it going when it lands?",
      "A truck drives off a cliff and lands 3 s later. How fast is it moving when it lands?",
      "A ball is thrown up off a cliff 20 m high. How long does it take to reach the sea?",
      "A ball is tossed up off a roof 12 m high. How long does it take to land?",
      "A ball is thrown straight up and falls back down after 4 s. How high did it go?",
      "A ball is thrown down off a cliff 20 m high. How long does it take to reach the sea?",
      "A stone is thrown vertically downwards from a bridge and hits the water 2 s later. How "
      "high is the bridge?",
      "A stone is fired downwards off a 20 m tower. How fast is it going after 1 s?",
      // the building's height is not how high the ball rises
      "A ball is thrown upwards from the top of a 30 m building. How fast is it moving when it "
      "hits the ground?",
  });
}

}  // namespace
}  // namespace torven::reader
