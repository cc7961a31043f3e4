// The length of the body a question is about, stated beside values that answer
// it ("a wire 2 m long", "length 50 cm"), describes the body: a law of the
// current through it does not take it, and the field near a long wire takes
// the distance from it, never its length. Where the length could matter (a
// piece of the wire asked, something per metre, a pendulum's length beside its
// period, a distance as long as the wire) the question is still declined.

#include <gtest/gtest.h>

#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double mu0 = 1.25663706212e-6;

double wire_field(double current, double distance) {
  return mu0 * current / (2.0 * std::numbers::pi * distance);
}

TEST(AskBodySize, FieldNearAWireTakesTheDistanceNotTheLength) {
  expect_answered({
      {"A wire 3 m long carries 6 A. What is the field 2 cm from the wire?", "field_of_straight_wire",
       wire_field(6.0, 0.02)},
      {"A 2 m long wire carries a current of 5 A. What is the magnetic field at a distance of "
       "10 cm from it?",
       "field_of_straight_wire", wire_field(5.0, 0.10)},
      {"A straight cable 40 m long carries 120 A. How strong is the magnetic field 30 cm from "
       "the cable?",
       "field_of_straight_wire", wire_field(120.0, 0.30)},
      {"What is the magnetic field 5 mm from a 1.5 m wire carrying 2 A?", "field_of_straight_wire",
       wire_field(2.0, 0.005)},
  });
  expect_declined({
      // The distance is no shorter than the wire: the long-wire field does not hold.
      "A wire 10 cm long carries 6 A. What is the magnetic field 20 cm from the wire?",
      // Only the length is stated: it is no distance from the wire.
      "A wire 3 m long carries 6 A. What is the magnetic field near it?",
      // A point off the end of the wire is not beside it: the long wire's field
      // does not hold there.
      "A 2 m long wire carries 5 A. What is the magnetic field 10 cm from its end?",
      "A wire 3 m long carries 6 A. What is the field 2 cm beyond the end of the wire?",
      "What is the magnetic field 10 cm from the end of a long wire carrying 5 A?",
      "A long straight wire carries 5 A. What is the field 10 cm past its end?",
      // Two wires: which one the distance is from is not told.
      "A 2 m wire and a 3 m wire each carry 5 A. What is the magnetic field 10 cm from them?",
  });
}

TEST(AskBodySize, ConductorLengthBesideItsCurrentAndVoltage) {
  expect_answered({
      {"A student records the following for a length of constantan wire: potential difference "
       "6.0 V, current 0.5 A, length 80 cm. Calculate the resistance of the wire.",
       "ohms_law", 12.0},
      {"A copper cable 25 m long has 2 V across it when it carries 10 A. What is its "
       "resistance?",
       "ohms_law", 0.2},
      {"A 40 cm length of wire carries 1.5 A with 9 V across it. What power does it dissipate?",
       "electrical_power", 13.5},
  });
  expect_declined({
      // A piece of another length is asked: the resistance scales with it.
      "A 50 cm wire has 3 V across it and carries 0.25 A. What is the resistance of 2 m of the "
      "same wire?",
      "A 50 cm wire has 3 V across it and carries 0.25 A. What is its resistance per metre?",
      // The resistivity and the area are stated too: another law is meant.
      "A wire of length 2 m and cross-section 1 mm^2 carries 3 A with 6 V across it. What is "
      "the resistivity of the wire?",
      // A pendulum's length beside its period is no conductor's.
      "A pendulum of length 1 m has a period of 5 s. What is its frequency?",
  });
}

}  // namespace
}  // namespace torven::reader
