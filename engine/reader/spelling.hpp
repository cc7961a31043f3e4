#pragma once
// Physics words typed with one slip ("velocty", "accelaration", "peroid",
// "resistence"): read as the word meant, so that a plainly readable question
// is not declined for a typing error.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/index/text.hpp"

namespace torven::reader {

// The physics word `word` (folded) is one slip away from: one letter left
// out, added, changed, or two neighbours swapped, keeping the first letter.
// Nothing for a word spelled right, a word of ordinary English one slip from
// a physics word ("forge", "powder", "eight" are meant as written), a word of
// fewer than five letters, or a slip that two physics words are equally near.
std::optional<std::string_view> meant_word(std::string_view word);

// Every word of the question typed with such a slip, written as the word meant.
void misspelt_words(std::vector<index::Token>& tokens);

}  // namespace torven::reader
