// A request that asks by a pronoun ("What is its kinetic energy?") after a
// sentence that brings in a second body of the same sort with no values of
// its own ("A car passes it."): the pronoun may mean either body, so the
// first body's values must not be given as the answer. A body of another
// sort (a wall, a tree, a watching student) leaves the pronoun plain.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

TEST(AskPronounBody, PronounAfterASecondBodyOfTheSameSort) {
  ask_cases::expect_answered({
      {"A 2 kg ball hits a wall at 3 m/s. What is its kinetic energy?", "kinetic_energy", 9.0},
      {"A 1500 kg van moves at 10 m/s past a tree. What is its kinetic energy?", "kinetic_energy",
       75000.0},
      {"A 1500 kg van moves at 10 m/s. It passes a tree. What is its kinetic energy?",
       "kinetic_energy", 75000.0},
      {"A 70 kg man runs at 5 m/s. A dog chases him. What is his kinetic energy?",
       "kinetic_energy", 875.0},
      {"A 5 kg box slides across the floor at 2 m/s. A student watches it. What is its kinetic "
       "energy?",
       "kinetic_energy", 10.0},
      {"A 60 kg skater glides at 4 m/s. A crowd cheers her on. What is her momentum?", "momentum",
       240.0},
      // the request names its body
      {"A 1200 kg car travels at 20 m/s. A bus waits at the stop. What is the car's momentum?",
       "momentum", 24000.0},
  });
  ask_cases::expect_declined({
      "A van of 1500 kg moves at 10 m/s. A car passes it. What is its kinetic energy?",
      "A lorry of mass 8000 kg drives at 15 m/s. Then a motorbike roars past. How much kinetic "
      "energy does it have?",
      "A 70 kg man runs at 5 m/s. A woman overtakes him. What is his kinetic energy?",
      "A 0.2 kg ball is thrown at 15 m/s. A second ball is dropped. What is its momentum?",
      "A 1200 kg car travels at 20 m/s. What is its momentum as a bus overtakes it?",
      "A 3 kg dog runs at 6 m/s. A cat follows it. What is its kinetic energy?",
  });
}

}  // namespace
}  // namespace torven::reader
