#pragma once
// Values the question scales or changes before it uses them. "A ball has
// half the speed of a 10 m/s car", "three times the mass of a 2 kg block",
// "If the mass were doubled, ...": the value written is not the one the
// formula takes, so the reading is doubted already; the form it opens must
// not hold that value either, or the next Compute answers with it.

#include <span>
#include <vector>

#include "engine/model/pack.hpp"
#include "engine/reader/reading.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {

// For each reading doubted for a wording that scales or changes a value
// ("half the", "twice", "times the", "doubled"), leaves the value at fault
// off its inputs (it is then asked for) and names it in a doubt: the value
// the multiple or part is taken of, or every input of the quantity a
// changed situation changes ("if the mass were doubled": the mass).
void mark_scaled_values(const model::ModelPack& pack, std::span<const Token> tokens,
                        std::vector<Reading>& readings);

}  // namespace torven::reader
