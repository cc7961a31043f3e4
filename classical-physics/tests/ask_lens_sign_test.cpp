// The lens and mirror formulas take signed lengths (real is positive). A
// diverging lens, a concave lens and a convex mirror have a negative focal
// length and power, and a virtual image lies at a negative distance, though
// questions write these lengths without a sign. A converging lens or a
// concave mirror stays positive, and a value written negative is never
// turned back.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskLensSign, DivergingLensesAndConvexMirrorsHaveANegativeFocalLength) {
  const std::vector<Case> cases = {
      // 1/di = -1/10 - 1/20
      {"An object is 20 cm from a diverging lens of focal length 10 cm. Where is the image?",
       "thin_lens_equation", -0.2 / 3},
      {"A 12 cm focal length diverging lens has an object 24 cm in front of it. Find the image "
       "position.",
       "thin_lens_equation", -0.08},
      {"An object is placed 15 cm from a concave lens of focal length 10 cm. What is the image "
       "distance?",
       "thin_lens_equation", -0.06},
      {"A convex mirror has a focal length of 20 cm. An object is placed 30 cm in front of it. "
       "Where is the image?",
       "thin_lens_equation", -0.12},
      {"A convex security mirror has a focal length of 0.5 m. An object is 2 m in front of it. "
       "Where is the image?",
       "thin_lens_equation", -0.4},
      {"What is the power of a diverging lens of focal length 25 cm?", "lens_power", -4.0},
      {"A concave spectacle lens has a focal length of 40 cm. What is its power?", "lens_power",
       -2.5},
      {"Concave lenses of focal length 50 cm are used in spectacles. What is their power?",
       "lens_power", -2.0},
      // a power written without its sign, in dioptres
      {"A diverging lens has a power of 4 dioptres. What is its focal length?", "lens_power", -0.25},
      {"What is the focal length of a concave lens of power 5 D?", "lens_power", -0.2},
      // a diverging lens forms a virtual image of a real object: 1/f = 1/30 - 1/10
      {"An object 30 cm from a diverging lens forms an image 10 cm from the lens. What is the "
       "focal length?",
       "thin_lens_equation", -0.15},
      // the shape named after the lens or mirror
      {"An object is 30 cm from a lens of focal length 10 cm. The lens is concave. Where is the "
       "image?",
       "thin_lens_equation", -0.075},
      {"A mirror has a focal length of 20 cm; the mirror is convex. An object stands 30 cm in "
       "front of it. Where is the image?",
       "thin_lens_equation", -0.12},
      // a convex lens and a concave mirror stay converging
      {"A lens is convex with a focal length of 10 cm. An object is 30 cm away. Where is the "
       "image?",
       "thin_lens_equation", 0.15},
      {"The mirror is concave, focal length 10 cm, object at 30 cm. Where is the image?",
       "thin_lens_equation", 0.15},
  };
  expect_answered(cases);
}

TEST(AskLensSign, AVirtualImageLiesAtANegativeDistance) {
  const std::vector<Case> cases = {
      {"A lens forms a virtual image 30 cm from the lens when the object is 10 cm away. What is "
       "the magnification?",
       "magnification", 3.0},
      {"A concave mirror forms a virtual image 20 cm behind the mirror when the object is 5 cm in "
       "front of it. What is the magnification?",
       "magnification", 4.0},
      // 1/do = 1/10 + 1/20
      {"A converging lens of focal length 10 cm forms a virtual image 20 cm from the lens. Where "
       "is the object?",
       "thin_lens_equation", 0.2 / 3},
      // 1/f = 1/10 - 1/30, the image said to be virtual after it is placed
      {"An object 10 cm from a lens forms an image 30 cm from the lens. The image is virtual. "
       "What is the focal length?",
       "thin_lens_equation", 0.15},
      {"A lens forms an upright, virtual image 30 cm from it of an object 10 cm away. What is the "
       "magnification?",
       "magnification", 3.0},
  };
  expect_answered(cases);
  // a real image and a virtual one named together: which distance is which is not known
  expect_declined({
      "An object 10 cm from a lens forms a real image 30 cm from the lens; is a virtual image "
      "possible? What is the focal length?",
  });
}

TEST(AskLensSign, OtherLensesAndSignedValuesReadAsWritten) {
  const std::vector<Case> cases = {
      {"A concave mirror has a focal length of 20 cm. An object is placed 30 cm in front of it. "
       "Where is the image?",
       "thin_lens_equation", 0.6},
      {"An object is placed 20 cm in front of a convex lens of focal length 10 cm. Where is the "
       "image?",
       "thin_lens_equation", 0.2},
      {"A lens has a power of 4 D. What is its focal length?", "lens_power", 0.25},
      // written negative: not turned positive, nor negated twice
      {"An object is 20 cm from a diverging lens of focal length -10 cm. Where is the image?",
       "thin_lens_equation", -0.2 / 3},
      {"A diverging spectacle lens has a power of -2.5 D. What is its focal length, with sign?",
       "lens_power", -0.4},
  };
  expect_answered(cases);
  expect_declined({
      // a value missing
      "What is the focal length of a diverging lens?",
      "An object is 20 cm from a concave lens. Where is the image?",
      // two lenses, or a lens and a mirror: which length has which sign is not one step
      "A converging lens of focal length 10 cm and a diverging lens of focal length 20 cm are 5 "
      "cm apart. An object is 30 cm from the first. Where is the image?",
      "An object is placed 30 cm in front of a converging lens of focal length 10 cm; the image "
      "falls on a plane mirror. Where is the image?",
      // "diverging" of the light, not of the lens
      "Light diverging from a point source 30 cm in front of a lens of focal length 20 cm is "
      "focused. Where is the image?",
      // the magnification of a convex mirror from its focal length is a second step
      "An object is placed 30 cm from a convex mirror of focal length 15 cm. What is the "
      "magnification?",
  });
}

// The height of an object ("an object 4 cm tall") is a size no lens or
// mirror formula takes: it does not stop the reading of the distances, and
// a question that asks the image's height is not answered with a distance.
TEST(AskLensSign, AnObjectsHeightIsPassedOver) {
  const std::vector<Case> cases = {
      // 1/di = 1/8 - 1/12
      {"An object 4 cm tall is placed 12 cm from a converging lens of focal length 8 cm. What is "
       "the image distance?",
       "thin_lens_equation", 0.24},
      {"An object 4 cm high is placed 12 cm from a converging lens of focal length 8 cm. What is "
       "the image distance?",
       "thin_lens_equation", 0.24},
      // 1/di = 1/10 - 1/30
      {"A 2 cm high candle stands 30 cm in front of a concave mirror of focal length 10 cm. Where "
       "is the image?",
       "thin_lens_equation", 0.15},
      {"A 5 cm tall object is 20 cm from a lens; its image is 60 cm from the lens. What is the "
       "magnification?",
       "magnification", -3.0},
      // 1/di = 1/0.05 - 1/20
      {"A 3 m tall tree is 20 m from a lens of focal length 5 cm. Where is its image?",
       "thin_lens_equation", 1.0 / (20.0 - 0.05)},
  };
  expect_answered(cases);
  expect_declined({
      // the image's height is asked: no formula here gives it
      "An object 4 cm tall is placed 12 cm from a converging lens of focal length 8 cm. What is "
      "the height of the image?",
      "An object 4 cm tall is placed 12 cm from a converging lens of focal length 8 cm. How tall "
      "is the image?",
      // a value missing
      "An object 4 cm tall is 12 cm from a lens. Where is the image?",
      // away from lenses a height is no incidental value
      "A ball is thrown up at 15 m/s from a cliff 20 m high. What is its maximum height?",
  });
}

// An object's and an image's heights give the size of the magnification, but
// not the sign m = -di/do reads from distances: they are no distances.
TEST(AskLensSign, HeightsAreNoDistancesOfTheMagnification) {
  expect_declined({
      "A 2 cm tall object forms an image 6 cm tall. What is the magnification?",
      "An object 5 cm high gives an image 2 cm high. What is the magnification?",
      "An object of height 5 cm forms an image of height 2 cm. What is the magnification?",
      "An object 3 cm in height has an image 9 cm in height. What is the magnification?",
      "The object is 3 cm high and its image is 9 cm high. Find the magnification.",
      "A pin 1.5 cm tall forms an image 4.5 cm tall on a screen. What is the magnification?",
      "A 10 cm high object gives a 2.5 cm high image. Find the magnification.",
      "A 4 cm object gives a 12 cm image. What is the magnification?",
  });
  expect_answered({
      {"A candle 4 cm tall stands 20 cm from a concave mirror, and its image forms 60 cm from "
       "the mirror. What is the magnification?",
       "magnification", -3.0},
      {"An object 20 cm from a lens forms a real image 50 cm from the lens. What is the "
       "magnification?",
       "magnification", -2.5},
  });
}

}  // namespace
}  // namespace torven::reader
