#pragma once
// The question reader's entry: one question in words, read against a model,
// gives one outcome object (a computed answer, the inputs still needed, the
// competing capabilities, or a refusal with advice). Never fails.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/index/question_index.hpp"
#include "engine/index/rank.hpp"
#include "engine/reader/reader_terms.hpp"
#include "engine/model/pack.hpp"
#include "engine/reader/reading.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {

// Limits and factors of the entry.
inline constexpr std::size_t max_documented_hits = 17;
inline constexpr std::size_t max_content_words = 60;
inline constexpr float procedure_cut_off = 0.3f;
inline constexpr std::size_t max_procedure_entries = 12;
inline constexpr float near_factor = 1.2f;
inline constexpr float related_near_factor = 2.0f;
inline constexpr float lead_factor = 1.5f;
inline constexpr std::size_t max_alternatives = 4;
inline constexpr std::size_t max_debug_readings = 8;

// Words that change the meaning of a question in a way no reader handles.
inline constexpr std::array<std::string_view, 27> NegationWords = {
    "no",         "not",           "nor",
    "cant",       "dont",          "isnt",
    "wont",       "omit",          "never",
    "arent",      "except",        "ignore",
    "rather",     "cannot",        "doesnt",
    "without",    "neither",       "instead",
    "neglect",    "ignoring",      "shouldnt",
    "omitting",   "excluding",     "clockwise",
    "neglecting", "anticlockwise", "counterclockwise",
};

// Reads the question against the pack and its index. Writes the debug
// listing to standard error when VQ_ASK_DEBUG is "1".
base::Json ask_model(const model::ModelPack& pack, const index::QuestionIndex& index,
                     std::string_view question);

// The content words of tokens[start, end) for ranking: folded, no stop
// words, no repeats, at most 60.
std::vector<std::string> content_words(std::span<const Token> tokens, std::size_t start,
                                       std::size_t end);

// Score descending, then key ascending; stable. A NaN score never stops the
// program; such readings go last.
void order_readings(std::vector<Reading>& readings);
void sort_readings_large(std::vector<Reading>& readings);

// The readings whose capability is a formula of the pack, in order.
void keep_formula_readings(const model::ModelPack& pack, std::vector<Reading>& readings);

// The complete readings after `first` (in `complete`) that compete with it.
std::vector<const Reading*> near_best_readings(const model::ModelPack& pack, const Reading& first,
                                               const std::vector<const Reading*>& complete);

// The procedure readings of the ranked entries: at most the first 12, down
// to 0.3 times the best score; each scored by rank plus its own score, with
// the formula reader's notes on wording added to its doubts, and its
// hints on the values used to place them.
std::vector<Reading> read_procedures(const model::ModelPack& pack,
                                     const index::QuestionIndex& index,
                                     std::span<const Token> tokens,
                                     const std::vector<index::RankedEntry>& ranked,
                                     const std::vector<std::string>& notes,
                                     const ValueHints& hints = {});

// The first negation word of the question, as a doubt of every reading.
// With the pack, "ignore gravity" doubts only the readings whose formula
// holds the acceleration of gravity (and the procedures): the others ignore
// it anyway.
void mark_negation(std::span<const Token> tokens, std::vector<Reading>& readings,
                   const model::ModelPack* pack = nullptr);

// The outcome for the ordered readings: answer the first complete one,
// report competing ones, or show the best incomplete one. `notes` are the
// formula reader's; `ranked_keys` the keys of the best ranked entries.
base::Json decide(const model::ModelPack& pack, const std::vector<Reading>& readings,
                  const std::vector<std::string>& notes,
                  const std::vector<std::string>& ranked_keys);

// ["a", "b \"c\""] and None / Some("t").
std::string debug_list(const std::vector<std::string>& texts);
std::string debug_option(const std::optional<std::string>& text);
// One line of the listing, line feed included.
std::string debug_line(const Reading& reading);
// The lines of the first eight readings.
std::string debug_listing(const std::vector<Reading>& readings);

}  // namespace torven::reader
