// Refraction as people describe the two media: two indexes for a critical
// angle written without saying which side the light is on (the denser medium
// has the larger index), and air named by the light that travels in it or by
// what lies outside a rod; and an image asked with "where's".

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

double deg(double d) { return d * std::numbers::pi / 180.0; }

TEST(AskRefractionMedia, CriticalAngleFromTwoIndexes) {
  const std::vector<Case> cases = {
      {"Light goes from glass of refractive index 1.52 into water of refractive index 1.33. What "
       "is the critical angle?",
       "critical_angle", std::asin(1.33 / 1.52)},
      {"The core has a refractive index of 1.48 and the cladding has a refractive index of 1.46. "
       "What is the critical angle?",
       "critical_angle", std::asin(1.46 / 1.48)},
      {"Two media have refractive indices 1.33 and 1.5. What is the critical angle?",
       "critical_angle", std::asin(1.33 / 1.5)},
  };
  expect_answered(cases);
  expect_declined({
      // an angle of refraction depends on which way the light goes
      "Light meets a boundary between media of refractive index 1.5 and 1.33 at 30°. What is the "
      "angle of refraction?",
      // one index only
      "The core has a refractive index of 1.48. What is the critical angle?",
  });
}

TEST(AskRefractionMedia, AirNamedByTheLight) {
  const std::vector<Case> cases = {
      {"A ray of sunlight hits the surface of a pond at 52° to the normal. Water has n = 1.33. "
       "What is the angle of refraction?",
       "snell_law", std::asin(std::sin(deg(52)) / 1.33)},
      {"Light in air hits water (refractive index 1.33) at an angle of incidence of 52°. Find the "
       "angle of refraction.",
       "snell_law", std::asin(std::sin(deg(52)) / 1.33)},
      {"Light enters glass (n = 1.52) from the air at 45° to the normal. What is the refraction "
       "angle?",
       "snell_law", std::asin(std::sin(deg(45)) / 1.52)},
      {"A plastic rod of refractive index 1.49 has air outside it. What is its critical angle?",
       "critical_angle", std::asin(1.0 / 1.49)},
  };
  expect_answered(cases);
  expect_declined({
      // the light is inside the glass, going out into the air
      "Sunlight inside a glass block of refractive index 1.5 meets the surface at 30°. What is the "
      "angle of refraction in the air?",
      // no angle of incidence
      "Sunlight enters a diamond of refractive index 2.42. What is the angle of refraction?",
  });
}

// "Where's the image?" asks as "Where is the image?" does.
TEST(AskRefractionMedia, ImageAskedWithWhereIs) {
  const std::vector<Case> cases = {
      {"A converging lens has a focal length of 10 cm. An object is 6 cm from it. Where's the "
       "image?",
       "thin_lens_equation", -0.15},
      {"An object sits 30 cm in front of a concave mirror with a focal length of 10 cm. Where's "
       "the image formed?",
       "thin_lens_equation", 0.15},
  };
  expect_answered(cases);
  // no focal length
  expect_declined({"Where's the image of an object 30 cm from a lens?"});
}

}  // namespace
}  // namespace torven::reader
