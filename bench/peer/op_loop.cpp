// Runs one benchmarked operation a given number of times, for instruction
// counts that do not depend on the machine's load:
//   valgrind --tool=callgrind --instr-atstart=no build/bench/torven_op_loop OP N
// counts only the N runs (setup such as reading the pack and building the
// shared index is done before counting starts); divide the total by N.
// Without an operation it lists them.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/src/bundled_index.hpp"
#include "classical-physics/src/bundled_pack.hpp"
#include "engine/compute/engine.hpp"
#include "engine/index/question_index.hpp"

namespace {

using namespace torven;

template <class T>
void keep(const T& value) {
  asm volatile("" : : "g"(&value) : "memory");
}

const std::map<std::string, std::function<void()>>& operations() {
  static const std::map<std::string, std::function<void()>> ops = {
      {"ask_documented",
       [] { keep(reader::ask_model("A 3 kg object moves at 4 m/s. What is its kinetic energy?")); }},
      {"ask_reader",
       [] { keep(reader::ask_model("How much kinetic energy does a 1200 kg car have at 72 km/h?")); }},
      {"ask_reader_pendulum",
       [] { keep(reader::ask_model("What is the period of a simple pendulum 2.5 m long?")); }},
      {"read_pack", [] { keep(model::read_pack(embedded::classical_physics_pack())); }},
      {"compute_kinetic_energy",
       [] {
         const compute::InputList inputs = {{"m", compute::InputValue::str("1200 kg")},
                                            {"v", compute::InputValue::str("72 km/h")}};
         keep(compute::compute(model::bundled_pack(), "kinetic_energy", inputs, std::string("K")));
       }},
      {"build_index", [] { keep(index::build_index(model::bundled_pack())); }},
      {"search_two_words", [] { keep(index::search("kinetic energy", 60)); }},
      {"search_misspelt", [] { keep(index::search("pendulm period", 60)); }},
  };
  return ops;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    for (const auto& [name, op] : operations()) std::printf("%s\n", name.c_str());
    return 0;
  }
  const auto op = operations().find(argv[1]);
  if (op == operations().end()) {
    std::fprintf(stderr, "no operation %s\n", argv[1]);
    return 2;
  }
  const long runs = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1;
  (void)index::shared_index();
  op->second();  // warm: first-use caches, as the benchmarks' first iteration
  CALLGRIND_START_INSTRUMENTATION;
  for (long i = 0; i < runs; ++i) op->second();
  CALLGRIND_STOP_INSTRUMENTATION;
  return 0;
}
