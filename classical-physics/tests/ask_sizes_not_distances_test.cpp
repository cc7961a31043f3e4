// Lengths that look like the distance a formula takes but are not: the size
// of an object or an image before a lens, a radius of spheres that touch, an
// angle to a coil rather than to its normal, and a length along stairs, a
// ladder or a slide. Each must be declined, while the same settings stated
// with the right quantity are still answered.

#include <gtest/gtest.h>

#include <cmath>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

// A length given as how tall an object or image is (a 2 cm object, an image 2 cm high) is not one
// of the distances that the thin lens or magnification formulas take. Such questions must be
// declined, and the same setups are answered once real distances are stated.
TEST(AskSizesNotDistances, AnObjectOrImageSizeIsNoLensDistance) {
  // Each question here gives only heights, sometimes beside a distance of its own, as "at 30 cm
  // from a lens" with no second distance. So no lens formula has its inputs, and each question
  // must get no answer.
  expect_declined({
      "A 2 cm object forms a 6 cm image. What is the magnification?",
      "A 2 cm object forms a 6 cm image. What is the image distance?",
      "A 3 cm object forms a 9 cm image. What is the focal length?",
      "A 10 cm candle forms a 30 cm image on a screen. What is the magnification?",
      "A 2 cm tall object forms a 6 cm image at 30 cm from a lens. What is the magnification?",
      "A lens makes a 1 cm object into a 5 cm image. What is the magnification?",
      "A 2 cm object forms a 6 cm virtual image. What is the magnification?",
      "A 3 cm arrow gives a 12 cm image. How much is it magnified?",
      "A 4 cm candle gives a 1 cm image on a screen. What is the focal length?",
      "A 5 mm pin produces an image 2 cm high. What is the magnification?",
  });
  // Expected values are in metres, checked to 1e-9. Worked case: 1/di = 10 - 8.333 = 1.667 per
  // metre, so di = 0.60 m, and the stated 4 cm height plays no part. The mirror case works the
  // same way: 10 - 3.333 = 6.667, so di = 0.15 m. Magnification is -di/do = -30/20 = -1.5.
  expect_answered({
      // 1/di = 1/10 - 1/12
      {"An object 4 cm tall is placed 12 cm from a converging lens of focal length 10 cm. What is "
       "the image distance?", "thin_lens_equation", 0.60},
      {"A 2 cm object is placed 20 cm from a converging lens of focal length 10 cm. What is the "
       "image distance?", "thin_lens_equation", 0.20},
      {"A 5 mm pin stands 30 cm in front of a concave mirror of focal length 10 cm. Where is the "
       "image?", "thin_lens_equation", 0.15},
      {"The image is 30 cm from the lens and the object is 20 cm from it. What is the "
       "magnification?", "magnification", -1.5},
  }, 1e-9);
}

// For spheres that touch, the stated radius is not the centre-to-centre separation that the
// inverse-square laws use. Every such question is declined, whether it asks for a gravitational
// force, an electric force or a potential energy.
TEST(AskSizesNotDistances, TouchingSpheresAreNotOneRadiusApart) {
  // The wording varies between "touch", "are touching" and "in contact", and between the radius
  // given before or after the charges. None of these variants may be read as a separation.
  expect_declined({
      "Two 10 kg spheres, each 0.1 m in radius, touch. What is the gravitational force between them?",
      "Two 5 kg spheres of radius 0.2 m touch. What is the gravitational force between them?",
      "Two 10 kg balls, each of radius 0.1 m, are touching. What is the gravitational attraction?",
      "Two 2 µC charged spheres, each 1 cm in radius, touch. What is the force between them?",
      "Two charged balls of radius 2 cm with +3 nC and +3 nC touch. What is the force between them?",
      "Two 4 kg lead balls of radius 8 cm are touching each other. Find the gravitational force "
      "between them.",
      "Two small charged spheres carrying 2 uC each are in contact; each has a radius of 1 cm. What "
      "force does one exert on the other?",
      "Two 2 µC charged spheres, each 1 cm in radius, touch. What is the electric potential energy?",
  });
  // The same numbers become answerable once the separation is stated directly. G times 100 over
  // 0.01 m squared gives 6.6743e-7 N. The Coulomb case gives about 39.9 N, checked to 1e-6.
  expect_answered({
      // G * 10 * 10 / 0.1^2
      {"Two 10 kg spheres have their centres 0.1 m apart. What is the gravitational force between "
       "them?", "newton_gravitation", 6.6743e-7},
      // k * (2e-6)^2 / 0.03^2
      {"Two +2 uC point charges are 3 cm apart. What is the force between them?", "coulomb_law",
       8.9875517923e9 * 4e-12 / 9e-4},
  }, 1e-6);
}

// The flux formula takes the angle between the field and the coil's normal. An angle stated to the
// coil, loop or plane is a different angle, so those questions are declined rather than answered
// with the wrong cosine.
TEST(AskSizesNotDistances, AnAngleToACoilIsNotToItsNormal) {
  expect_declined({
      "A field of 0.2 T makes 30° with a 0.5 m² loop. What is the flux?",
      "A 0.5 T field is at 60° to a 0.1 m² coil. What is the flux through it?",
      "A 0.1 m² coil lies at 30° to a 0.5 T field. What is the flux through it?",
      "A coil of area 0.2 m^2 is at 20° to a 0.3 T field. What is the flux through it?",
      "A square loop of area 0.04 m² sits at 50° to a uniform 0.8 T magnetic field. What is the "
      "magnetic flux through it?",
      "A uniform 0.6 T field meets a flat coil of area 0.02 m^2 at 45 degrees to the coil. Find the "
      "flux.",
      "The field makes an angle of 25° with the loop, whose area is 0.3 m². The field is 0.1 T. What "
      "is the flux?",
  });
  // Worked values: 0.5 × 0.1 × cos 60° = 0.025 Wb. A coil's axis counts as its normal, giving 0.05
  // × cos 30°. A field perpendicular to the loop's plane lies along the normal, so cos 0 = 1 and
  // the flux is 0.2 × 0.5 = 0.1 Wb.
  expect_answered({
      // B A cos θ
      {"A 0.5 T field is at 60° to the normal of a 0.1 m² coil. What is the flux through it?",
       "magnetic_flux", 0.025},
      {"The normal to a 0.1 m² coil makes 60° with a 0.5 T field. What is the flux through it?",
       "magnetic_flux", 0.025},
      {"A 0.1 m² coil has its axis at 30° to a 0.5 T field. What is the flux through it?",
       "magnetic_flux", 0.05 * std::sqrt(3.0) / 2.0},
      {"A 0.2 T field is perpendicular to the plane of a 0.5 m² loop. What is the flux?",
       "magnetic_flux", 0.1},
  }, 1e-9);
}

// Potential energy, lifting power and the speed at the bottom of a slide all need a vertical
// height. A length measured along stairs, a ladder or a slide is not that height, so those
// questions are declined.
TEST(AskSizesNotDistances, ALengthAlongStairsALadderOrASlideIsNoHeight) {
  // Even "6 m up a ladder" and "3 m down a slide" are declined, since the distance travelled along
  // them is not a rise.
  expect_declined({
      "A 60 kg boy runs up a 10 m long staircase. What is his gain in potential energy?",
      "A 50 kg girl climbs a 6 m long ladder. What is her gain in potential energy?",
      "A 60 kg boy runs up a 10 m long staircase in 8 s. What is his power?",
      "A 40 kg child slides down a 4 m long slide from rest. How fast is she going at the bottom?",
      "A 70 kg man walks up a 12 m long stairway. How much potential energy does he gain?",
      "A 30 kg child slides down a 5 m long chute starting at rest. What is her speed at the bottom?",
      "A 80 kg firefighter climbs a 15 m long ladder in 20 s. What is his power output?",
      "A 50 kg girl climbs 6 m up a ladder. What is her gain in potential energy?",
      "A 20 kg child slides 3 m down a slide from rest. What is her speed at the bottom?",
  });
  // Heights stated as "high", "to a height of" or "3 m of stairs" are answered using g0. The
  // slide's speed, sqrt(2 g0 h), does not depend on the child's mass.
  expect_answered({
      {"A 60 kg boy runs up a staircase 10 m high. What is his gain in potential energy?",
       "gravitational_potential_energy", 60 * g0 * 10},
      {"A 60 kg boy runs up a 10 m high staircase in 8 s. What is his power?", "lifting_power",
       60 * g0 * 10 / 8},
      {"A 30 kg child slides down a slide 3 m high from rest. What is her speed at the bottom?",
       "energy_conservation_speed", std::sqrt(2 * g0 * 3)},
      {"A 50 kg girl climbs a ladder to a height of 6 m. What is her gain in potential energy?",
       "gravitational_potential_energy", 50 * g0 * 6},
      {"A 60 kg person climbs 3 m of stairs in 4 s. What is their power?", "lifting_power",
       60 * g0 * 3 / 4},
  }, 1e-9);
}

}  // namespace
}  // namespace torven::reader
