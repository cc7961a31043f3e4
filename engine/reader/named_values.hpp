#pragma once
// A value written with the name of its quantity ("a wavelength of 3 m",
// "wavelength 3 m") is that quantity's: placed on an input of another
// quantity of the same kind (the radius of a circle), it is computed as
// something the question never said. So is "a pendulum of length 2 m" taken
// as an amplitude.

#include <span>
#include <vector>

#include "engine/model/pack.hpp"
#include "engine/reader/reading.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {

// For each formula reading in doubt, leaves off its inputs (and names in a doubt) a
// value named by a label of a particular quantity ("wavelength") placed on
// an input of another particular quantity of that kind (a radius), and a
// value placed on an input the formula takes only when the question names it
// ("the situation 'amplitude named' is not stated"); a generic name
// ("length") or a generic input takes any value of its kind.
void mark_misnamed_values(const model::ModelPack& pack, std::span<const Token> tokens,
                          std::vector<Reading>& readings);

}  // namespace torven::reader
