#pragma once
// "30° north of east", "20° E of N": an angle measured from a compass
// direction, not between the two things a formula's angle joins. It is that
// angle only where the other thing points along the direction it is measured
// from ("a force 30° north of east moves a box 5 m due east"); otherwise a
// reading that places an angle is doubted.

#include <span>
#include <vector>

#include "engine/model/pack.hpp"
#include "engine/reader/reading.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {

void mark_compass_bearings(const model::ModelPack& pack, std::span<const Token> tokens,
                           std::vector<Reading>& readings);

}  // namespace torven::reader
