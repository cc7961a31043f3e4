#pragma once
// Which output of a procedure a question asks for: the asked quantity phrase
// compared with each output's meaning and symbol. Never reads values.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/model/pack.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {

// One output's words and its symbol as declared.
struct OutputWords {
  WordSet words;
  std::string symbol;
};

// The symbol of the one output the wording singles out; none when it names
// no output or several equally well.
std::optional<std::string> read_by_form(const model::Procedure& procedure,
                                        std::span<const Token> tokens);

// The asked head words folded, hyphenated ones also by piece, without stop
// words and list nouns.
WordList form_words(WordList&& head);

// The outputs whose meaning ends in the key word, or whose symbol has it as
// a piece, in declared order.
std::vector<std::size_t> outputs_named_by(const std::vector<model::ProcedureOutput>& outputs,
                                          std::string_view key);

// (score, symbol) of each candidate whose words hold the key word: how many
// asked words (repeats counted) its words hold.
std::vector<std::pair<std::size_t, std::string>> output_scores(
    const std::vector<std::size_t>& candidates, const std::vector<OutputWords>& outputs,
    std::string_view key, const WordList& asked);

}  // namespace torven::reader
