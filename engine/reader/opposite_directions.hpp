#pragma once
// "A car's velocity changes from 20 m/s east to 10 m/s west", "moving north
// at 6 m/s, accelerates at 1 m/s^2 towards the south": values along one line
// in opposite directions, named by compass or up/down words the reader does
// not turn into signs. Read as sizes they give a wrong number, so a reading
// with signed motion values is doubted, unless the question says which way
// is positive (then the signs are read as it states).

#include <span>
#include <vector>

#include "engine/model/pack.hpp"
#include "engine/reader/reading.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {

void mark_opposite_directions(const model::ModelPack& pack, std::span<const Token> tokens,
                              std::vector<Reading>& readings);

}  // namespace torven::reader
