#pragma once
// Wording checks of a procedure reading: words of the question that point to
// another capability or another output. Each check adds at most one note,
// which keeps the reading from being answered.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/index/question_index.hpp"
#include "engine/model/pack.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {

// Words that name an arithmetic operation or a share.
inline constexpr std::array<std::string_view, 30> OperationWords = {
    "divided",  "divide",     "ratio",    "times",      "plus",     "minus",
    "multiplied", "multiply", "product",  "squared",    "square",   "root",
    "twice",    "double",     "triple",   "half",       "adding",   "add",
    "subtract", "subtracting", "difference", "quotient", "reciprocal", "inverse",
    "percent",  "percentage", "fraction", "proportion", "total",    "combined",
};

// A word token of at least two characters, each an upper-case letter or an
// ASCII digit, as in "RC" or "LC2".
bool is_acronym(const Token& token);

// Check 1: a qualifier of the chosen output ("parallel" in "parallel
// equivalent") that the question does not say.
void check_result_wording(const model::Procedure& procedure, std::string_view target,
                          const WordSet& question, std::vector<std::string>& notes);

// Check 2: an acronym anywhere, or a distinctive or operation word of the
// request, that the capability's index entry lacks.
void check_request_words(const index::QuestionIndex& index, std::size_t entry,
                         std::span<const Token> tokens, float threshold,
                         std::vector<std::string>& notes);

// Check 3: a word of the name that tells this procedure from a sibling with
// the same inputs, which the question does not say.
void check_sibling_procedures(const model::ModelPack& pack, const model::Procedure& procedure,
                              const index::QuestionIndex& index, const WordSet& question,
                              std::vector<std::string>& notes);

// Check 4: an asked word that is a symbol, or not a word of the capability.
void check_asked_words(const model::Procedure& procedure, const std::optional<std::string>& target,
                       const WordList& head, std::vector<std::string>& notes);

// Check 5: a complement word the capability does not name.
void check_complement_words(const model::Procedure& procedure, const WordList& complement,
                            std::vector<std::string>& notes);

}  // namespace torven::reader
