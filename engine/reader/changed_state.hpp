#pragma once
// "A 2 uC charge sits in a 5000 N/C field, which is then switched off. What
// force acts on the charge now?": the values tell of the moment before a
// change the question states without a value, and the question asks of the
// moment after it. The formulas would answer of the moment before.

#include <span>
#include <vector>

#include "engine/reader/reading.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {

// Whether, before the request, a part of the story tells of a later change
// ("then ...", "has since ...", "later ...") and states no value of its own,
// while the request asks of the present moment ("now", "any more", "still",
// "once at rest").
bool state_changed_later(std::span<const Token> tokens);

// Doubts every reading when the state changed later, as above.
void mark_state_changed_later(std::span<const Token> tokens, std::vector<Reading>& readings);

// "What is its speed 5 s before it stops?", "How far does it go in the last
// 2 s before stopping?": a time counted back from the end of the motion,
// while the formulas count time from its start. Doubts every reading.
// ("It takes 3 s before it stops" is a time from the start, and stays.)
void mark_time_counted_back(std::span<const Token> tokens, std::vector<Reading>& readings);

}  // namespace torven::reader
