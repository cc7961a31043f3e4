#pragma once
// Why nothing reads a question, where the reader declines it on purpose: a
// plain note that names the value or the word at fault, for the refusal's
// message. The notes explain; they never change what is read.

#include <span>
#include <string>
#include <vector>

#include "engine/model/pack.hpp"
#include "engine/reader/formula_reader.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {

// The asked quantity as the reader found it: its kind and the words of the
// label that named it (none when the question names it by a symbol).
struct AskedKind {
  std::string kind;
  WordList words;
};

std::vector<std::string> decline_notes(const model::ModelPack& pack, std::span<const Token> tokens,
                                       std::span<const StatedQuantity> stated,
                                       const AskedKind* asked);

}  // namespace torven::reader
