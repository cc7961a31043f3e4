// Optics questions worded as textbooks word them: "how far from the lens is
// the image", a ray "in air (n = 1.00)" striking another medium, the
// refractive index asked of a critical angle, a lens's power in dioptres, and
// notes that name the asked quantity after their last comma.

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

constexpr double deg = std::numbers::pi / 180.0;

// 1/di = 1/f - 1/do, real is positive.
double image_distance(double f, double object) { return 1.0 / (1.0 / f - 1.0 / object); }

// "How far from the lens is the image?" names the image after the verb: the
// image distance, not a distance travelled.
TEST(AskOpticsWording, HowFarNamesTheImageOrTheObject) {
  const std::vector<Case> cases = {
      {"A converging lens of focal length 10 cm has an object placed 15 cm from it. How far from "
       "the lens is the image formed?",
       "thin_lens_equation", image_distance(0.10, 0.15)},
      {"An object is placed 20 cm from a converging lens of focal length 15 cm. How far from the "
       "lens will the image be?",
       "thin_lens_equation", image_distance(0.15, 0.20)},
      {"A concave mirror of focal length 12 cm has a candle 18 cm in front of it. How far from the "
       "mirror is the image?",
       "thin_lens_equation", image_distance(0.12, 0.18)},
      {"An object is 30 cm from a converging lens of focal length 12 cm. How far away is the "
       "image?",
       "thin_lens_equation", image_distance(0.12, 0.30)},
      {"A converging lens of focal length 10 cm forms an image 30 cm from it. How far from the "
       "lens is the object?",
       "thin_lens_equation", image_distance(0.10, 0.30)},
      // a diverging lens: its focal length is negative, written as a size;
      // "how far" asks the size of the virtual image's distance
      {"A diverging lens of focal length 10 cm has an object placed 15 cm from it. How far from "
       "the lens is the image formed?",
       "thin_lens_equation", -image_distance(-0.10, 0.15)},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // the asked object's distance is the stated one
      "A converging lens of focal length 10 cm has an object placed 15 cm from it. How far from "
      "the lens is the object?",
      // no focal length
      "A converging lens has an object placed 15 cm from it. How far from the lens is the image "
      "formed?",
      // both named: which one is asked is not clear
      "A concave mirror has a focal length of 20 cm. How far from the mirror must an object be "
      "placed to form a real image 60 cm from it?",
  });
}

// A virtual image's distance is negative (real is positive), asked or stated
// as a size.
TEST(AskOpticsWording, VirtualImageDistanceAsked) {
  const std::vector<Case> cases = {
      {"A stamp collector holds a magnifying glass of focal length 8 cm so that the stamp is 5 cm "
       "from the lens. Where is the image? Give the image distance from the lens, taking it as "
       "negative for a virtual image.",
       "thin_lens_equation", image_distance(0.08, 0.05)},
      {"An object 4 cm from a converging lens of focal length 6 cm forms a virtual image. What is "
       "the image distance?",
       "thin_lens_equation", image_distance(0.06, 0.04)},
  };
  expect_answered(cases, 1e-9);
  // the virtual image's distance stated as a size is negative
  expect_answered({{"A converging lens of focal length 10 cm forms a virtual image 20 cm from the "
                    "lens. What is the object distance?",
                    "thin_lens_equation", 1.0 / (1.0 / 0.10 + 1.0 / 0.20)}},
                  1e-9);
}

// "How far", "at what distance": a distance asked as such is a size. The
// formula's negative image distance only says the image is virtual, so its
// size is the answer; the image distance asked by its name keeps its sign.
TEST(AskOpticsWording, DistanceAskedOfAVirtualImageIsItsSize) {
  const std::vector<Case> cases = {
      // 1/di = -1/20 - 1/30: -12 cm
      {"An object stands 45 cm in front of a diverging lens of focal length 20 cm. How far from "
       "the lens is the image?",
       "thin_lens_equation", -image_distance(-0.20, 0.45)},
      {"A stamp lies 6 cm from a magnifying glass whose focal length is 10 cm. How far from the "
       "lens is the virtual image?",
       "thin_lens_equation", -image_distance(0.10, 0.06)},
      {"A shaving mirror (concave, focal length 40 cm) is held 25 cm from a face. How far behind "
       "the mirror does the image appear?",
       "thin_lens_equation", -image_distance(0.40, 0.25)},
      {"A car 8 m from a convex wing mirror of focal length 0.5 m is seen in it. How far behind "
       "the mirror is its image?",
       "thin_lens_equation", -image_distance(-0.5, 8.0)},
      {"The object is 24 cm from a concave lens whose focal length is 12 cm. What distance "
       "separates the lens and the image?",
       "thin_lens_equation", -image_distance(-0.12, 0.24)},
      {"An object is placed 30 cm from a diverging lens of focal length 15 cm. At what distance "
       "from the lens is the image formed?",
       "thin_lens_equation", -image_distance(-0.15, 0.30)},
      // a real image's distance is positive either way
      {"An object stands 45 cm in front of a converging lens of focal length 20 cm. How far from "
       "the lens is the image?",
       "thin_lens_equation", image_distance(0.20, 0.45)},
      // asked by its name, the image distance keeps the sign of a virtual image
      {"An object stands 45 cm in front of a diverging lens of focal length 20 cm. What is the "
       "image distance?",
       "thin_lens_equation", image_distance(-0.20, 0.45)},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // no focal length
      "An object stands 45 cm in front of a diverging lens. How far from the lens is the image?",
      // the image's distance is stated, the object's is not
      "A diverging lens of focal length 20 cm forms an image 12 cm from the lens. How far from "
      "the lens is the image?",
      // the focal point of a diverging lens: a negative focal length says no
      // more than that the lens diverges, so its size is not read as asked
      "An object 30 cm from a lens forms a virtual image 10 cm from it. How far from the lens is "
      "its focal point?",
  });
}

// The medium a ray is in when it strikes a surface is the one it comes from.
TEST(AskOpticsWording, RayInOneMediumStrikesAnother) {
  const std::vector<Case> cases = {
      {"A ray of light in air (n = 1.00) strikes the surface of a pond (n = 1.33) at 40° to the "
       "normal. What is the angle of refraction?",
       "snell_law", std::asin(1.00 * std::sin(40 * deg) / 1.33)},
      {"Light travelling in water (n = 1.33) strikes the surface of a glass block (n = 1.50) at "
       "30° to the normal. What is the angle of refraction?",
       "snell_law", std::asin(1.33 * std::sin(30 * deg) / 1.50)},
      {"A beam of light in glass (n = 1.52) meets the boundary with water (n = 1.33) at an angle "
       "of incidence of 25°. Find the angle of refraction.",
       "snell_law", std::asin(1.52 * std::sin(25 * deg) / 1.33)},
  };
  expect_answered(cases);
  expect_declined({
      // the second medium's index is missing
      "A ray of light in air (n = 1.00) strikes the surface of a pond at 40° to the normal. What "
      "is the angle of refraction?",
      // "in water" is where the block is, not where the ray comes from
      "A glass block (n = 1.50) sits in water (n = 1.33). Light strikes it at 30° to the normal. "
      "What is the angle of refraction?",
  });
}

// The refractive index asked of a critical angle is that of the denser
// medium, when the outer one is named (air: n = 1).
TEST(AskOpticsWording, RefractiveIndexFromTheCriticalAngle) {
  const std::vector<Case> cases = {
      {"The critical angle for light inside a gemstone surrounded by air is 24.4°. What is the "
       "refractive index of the gem?",
       "critical_angle", 1.0 / std::sin(24.4 * deg)},
      {"Determine the refractive index of a liquid in which the critical angle for light going "
       "into air is 48.6°.",
       "critical_angle", 1.0 / std::sin(48.6 * deg)},
      {"Light inside a glass prism surrounded by air has a critical angle of 41.8°. Find the "
       "refractive index of the glass.",
       "critical_angle", 1.0 / std::sin(41.8 * deg)},
      {"What is the refractive index of a glass whose critical angle in air is 40°?",
       "critical_angle", 1.0 / std::sin(40 * deg)},
      // the critical angle itself, of light meeting air
      {"Light in glass of refractive index 1.6 meets air. What is the critical angle?",
       "critical_angle", std::asin(1.0 / 1.6)},
  };
  expect_answered(cases);
  expect_declined({
      // the outer medium is not named
      "The critical angle for light inside a gemstone is 24.4°. What is the refractive index of "
      "the gem?",
      // the asked index is the stated one
      "The critical angle for light inside a gemstone surrounded by water (n = 1.33) is 34°. What "
      "is the refractive index of the water?",
  });
}

// A dioptre (D) is a reciprocal metre.
TEST(AskOpticsWording, LensPowerInDioptres) {
  const std::vector<Case> cases = {
      {"reading glasses lens power +2.5 dioptres, focal length?", "lens_power", 0.4},
      {"A lens has a power of -4 dioptres. What is its focal length?", "lens_power", -0.25},
      {"The optician prescribes a lens of 2 dioptres. What is its focal length?", "lens_power",
       0.5},
      {"A contact lens has a power of +5.0 diopters. Find its focal length.", "lens_power", 0.2},
      {"A lens has a focal length of 25 cm. What is its power in dioptres?", "lens_power", 4.0},
      // a capital D after a number is the dioptre
      {"A lens has a power of +4 D. What is its focal length?", "lens_power", 0.25},
      {"What is the focal length of a 5 D lens?", "lens_power", 0.2},
  };
  expect_answered(cases);
  // A diverging lens whose values are written with their signs.
  expect_answered({
      {"A diverging spectacle lens has a power of -2.5 D. What is its focal length, with sign?",
       "lens_power", -0.4},
      {"A diverging lens has a focal length of -20 cm. What is its power?", "lens_power", -5.0},
      {"A concave lens has a focal length of -25 cm. Find its power in dioptres.", "lens_power",
       -4.0},
  });
  // a diverging lens's power written as its size is negative
  expect_answered({{"A diverging lens has a power of 2.5 D. What is its focal length?", "lens_power",
                    -0.4}});
  expect_declined({
      "lens power 2.5 dioptres, magnification?",
      // two steps: the lens equation after the power
      "A lens has a power of 2.5 dioptres and forms an image 30 cm away. What is the object "
      "distance?",
  });
}

// Notes without a request word: the words after the last comma are the
// asked quantity, not words of the values before them.
TEST(AskOpticsWording, AskedQuantityAfterTheLastComma) {
  const std::vector<Case> cases = {
      {"car mass 1200 kg, speed 20 m/s, kinetic energy?", "kinetic_energy", 240000.0},
      {"resistors 6 ohm and 3 ohm in parallel, combined resistance?",
       "two_resistors_series_parallel", 2.0},
      {"spring constant 200 N/m, stretched 5 cm, force?", "hookes_law", 10.0},
      {"focal length 20 cm, power of the lens?", "lens_power", 5.0},
      // a setting after the last comma: the note's opening names the quantity
      {"Moment of inertia of a uniform solid disc, mass 2 kg, radius 0.3 m, about its central "
       "axis?",
       "moment_of_inertia", 0.5 * 2 * 0.09},
      {"Kinetic energy of a 1200 kg car, moving at 20 m/s, on a level road?", "kinetic_energy",
       240000.0},
  };
  expect_answered(cases);
  expect_declined({
      "car mass 1200 kg, kinetic energy?",
      "spring constant 200 N/m, force?",
  });
}

}  // namespace
}  // namespace torven::reader
