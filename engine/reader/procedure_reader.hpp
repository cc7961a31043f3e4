#pragma once
// The procedure reader: reads a question as one procedure capability. Values
// written as "symbol = value", lists and runs of numbers, numbers placed by
// the words around them, choices written as phrases; then the needs, the
// output the question asks for, the reader's own score and the wording
// checks.

#include <cstddef>
#include <span>

#include "engine/base/json.hpp"
#include "engine/index/question_index.hpp"
#include "engine/model/pack.hpp"
#include "engine/reader/reader_terms.hpp"
#include "engine/reader/reading.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {

// A run of numbers longer than this is cut.
inline constexpr std::size_t max_run_numbers = 2000;

// Never fails: what it cannot read becomes a need, a note or an unread count.
// The reading's score is 0; its own score says how well the asked output
// matched.
// `hints` carries what the formula reader read of the same tokens' values.
Reading read_as_procedure(const model::ModelPack& pack, const index::QuestionIndex& index,
                          const model::Procedure& procedure, std::span<const Token> tokens,
                          const ValueHints& hints = {});

// 0 for a value that is not an array; 1 + the depth of its first element for
// an array (1 when empty).
std::size_t list_depth(const base::Json& value);

}  // namespace torven::reader
