// One cold start of the engine: the process starts, reads the compiled-in
// pack, builds the question index and answers one question. Timed from
// outside (scripts/cold-start).
#include <cstdio>

#include "classical-physics/src/bundled_ask.hpp"

int main() {
  const torven::base::Json o =
      torven::reader::ask_model("How much kinetic energy does a 1200 kg car have at 72 km/h?");
  const torven::base::Json* outcome = o.find("outcome");
  if (outcome == nullptr || !outcome->is_string() || outcome->as_string() != "SOLVED") {
    std::fputs(torven::base::write_json(o).c_str(), stderr);
    return 1;
  }
  return 0;
}
