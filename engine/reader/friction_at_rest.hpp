#pragma once
// "A 2 kg book rests on a table; the coefficient of static friction is 0.3.
// What is the friction force?": static friction is only as large as the
// push it balances (here none), up to mu N. The friction formula gives
// kinetic friction, or the greatest static friction when the surfaces are
// about to slip; a body at rest that nothing says is about to slip has no
// such friction force.

#include <span>
#include <vector>

#include "engine/model/pack.hpp"
#include "engine/reader/reading.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {

// Doubts every reading of a formula with a friction force when the question
// tells of a body at rest or of static friction, and neither of sliding,
// of starting to slip, nor asks for the greatest friction.
void mark_friction_at_rest(const model::ModelPack& pack, std::span<const Token> tokens,
                           std::vector<Reading>& readings);

}  // namespace torven::reader
