#pragma once
// The question reader's word toolbox: where the request of a question stands,
// which words name the asked quantity, the weighted words around a stated
// value, word sets of a capability's inputs and outputs, and filters over a
// procedure's inputs by type. Pure functions over tokens and pack records.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/index/question_index.hpp"
#include "engine/index/text.hpp"
#include "engine/model/pack.hpp"
#include "engine/index/stated_value.hpp"

namespace torven::reader {

// A value read from a question; the index reads documented values in the
// same form, so the record lives there.
using index::StatedValue;

using index::Token;
using index::TokenKind;
using index::WordSet;
using WordList = std::vector<std::string>;

struct WeightedWord {
  std::string word;
  float weight;
  friend bool operator==(const WeightedWord&, const WeightedWord&) = default;
};

// What a quantity phrase says: the words naming the quantity and what it is of.
struct QuantityPhrase {
  WordList head;        // at most 8 words
  WordList complement;  // at most 6 words
};

// The values a reader has placed so far, by input symbol.
using ValueMap = std::unordered_map<std::string, StatedValue>;

// Words that open the request of a question.
inline constexpr std::array<std::string_view, 14> RequestWords = {
    "how",     "what",    "find",    "give",     "which",    "state",     "obtain",
    "compute", "express", "predict", "estimate", "evaluate", "calculate", "determine",
};

// Words passed over before the first word of a quantity phrase.
inline constexpr std::array<std::string_view, 29> HeadFillers = {
    "a",        "is",        "an",        "be",          "are",           "was",
    "the",      "its",       "new",       "were",        "this",          "that",
    "will",     "much",      "many",      "their",       "these",         "would",
    "value",    "exact",     "total",     "values",      "needed",        "required",
    "expected", "resulting", "numerical", "approximate", "corresponding",
};

// Words that end a quantity phrase once it has a word.
// A verb after the quantity ("What inductance gives ...", "What capacitance
// stores ...") ends it as "has" does.
inline constexpr std::array<std::string_view, 69> PhraseEnd = {
    "given",  "with",     "when",   "if",     "where",  "using",   "that",    "which",
    "whose",  "assuming", "for",    "from",   "of",     "in",      "at",      "to",
    "by",     "on",       "after",  "before", "under",  "between", "while",   "as",
    "than",   "and",      "or",     "is",     "are",    "was",     "were",    "be",
    "will",   "does",     "do",     "did",    "would",  "should", "can",     "could",   "must",
    "has",    "have",     "had",    "about",  "around", "over",    "across",  "among",
    "within", "per",      "versus", "vs",     "into",   "onto",    "through", "gives",
    "stores", "produces", "yields", "provides", "holds", "makes", "creates", "causes",
    "delivers", "stretches", "compresses", "squashes",
};

// Words after which a quantity phrase says what the quantity is of.
inline constexpr std::array<std::string_view, 5> ComplementLinks = {"of", "in", "for", "about",
                                                                    "around"};

// Words passed over inside a complement.
inline constexpr std::array<std::string_view, 10> ComplementFillers = {
    "a", "an", "of", "the", "its", "for", "this", "each", "these", "their",
};

// First words that keep a question without a request word from being read
// as a quantity phrase from its start.
inline constexpr std::array<std::string_view, 50> NoPhraseStart = {
    "verify",  "check",  "show",     "prove", "decide",  "test",   "confirm", "is",  "are",
    "does",    "do",     "can",      "will",  "would",   "should", "could",   "if",  "given",
    "suppose", "assume", "consider", "let",   "use",     "using",  "with",    "for", "in",
    "a",       "an",     "there",    "we",    "i",       "you",    "they",    "it",  "here",
    "this",    "that",   "these",    "those", "imagine", "assess", "tell",    "say", "on",
    "at",      "after",  "when",     "two",   "three",
};

// Words that name a list or its members rather than what it holds.
inline constexpr std::array<std::string_view, 26> ListNouns = {
    "set",     "data",      "list",       "item",        "value",       "given",  "score",
    "point",   "these",     "those",      "above",       "below",       "entry",  "group",
    "sample",  "number",    "series",     "result",      "figure",      "record", "dataset",
    "reading", "following", "collection", "observation", "measurement",
};

// Exact, case-sensitive membership in one of the tables above.
// The folded word at tokens[k]; empty for a number or a mark, or past the end.
inline std::string_view word_at(std::span<const Token> tokens, std::size_t k) {
  return k < tokens.size() && tokens[k].kind == TokenKind::word ? std::string_view(tokens[k].folded)
                                                                : std::string_view();
}

template <std::size_t N>
bool in_table(const std::array<std::string_view, N>& table, std::string_view word) {
  for (std::string_view w : table)
    if (w == word) return true;
  return false;
}

bool is_list_noun(std::string_view word);

// A token's lower-case text with every "'" removed.
std::string without_apostrophes(std::string_view text);

// Whether the request word at `request` opens a sentence that only asks
// for a size ("Give the magnitude.").
bool asks_only_size(std::span<const Token> tokens, std::size_t request);

// Whether a bracket holds only a request for the size: "(size only)",
// "(magnitude)", "(give its magnitude)".
bool brackets_ask_size(std::span<const Token> tokens);

// (start, end): start is the last request word (0 without one), end the first
// sentence end after it (else the token count). (0, 0) for no tokens.
std::pair<std::size_t, std::size_t> request_position(std::span<const Token> tokens);

// The quantity phrase read from tokens[from, min(size, to)).
QuantityPhrase quantity_phrase_words(std::span<const Token> tokens, std::size_t from,
                                     std::size_t to);
// As above; head_end is set to the index of the token that ended the head
// (the range's end when nothing did).
QuantityPhrase quantity_phrase_words(std::span<const Token> tokens, std::size_t from,
                                     std::size_t to, std::size_t& head_end);

// The head words of the quantity the question asks for: after the request
// word, or without one the head of the last sentence.
WordList asked_phrase(std::span<const Token> tokens);

// The first token of the sentence that asks: the last one ending with "?",
// else the last sentence (0 for a single sentence); a sentence ends at ".",
// "?", "!" or ";".
std::size_t last_sentence_start(std::span<const Token> tokens);

// Whether the number token at i only points back at a value written before
// it: "accelerates at 0.5 m/s^2 for 20 s. What distance is covered during
// those 20 s?" ("those", "these", "this", "that" or "the same" before it,
// and an earlier number with the same text and unit).
bool refers_back(std::span<const Token> tokens, std::size_t i);

// Where the name of the next value starts, when the stated value at token
// `value_index` (with `extra` more tokens) is written straight after its own
// name and the words after it, up to the next number, name that number: "Vp
// 230 V Vs 12 V", "R: 30 ohm XL: 80 ohm" ("Vs", "XL"). Those words are not the
// value's own, as "battery" is of "a 12 V battery". A bare number keeps the
// noun it counts ("primary 100 turns secondary 2000 turns"). None otherwise.
std::optional<std::size_t> next_value_name(std::span<const Token> tokens, std::size_t value_index,
                                           std::size_t extra);

// The weighted words of the clause around the stated value that starts at
// token `value_index` and covers `extra` more tokens (its unit, say): up to six
// words before it, nearest first, then up to three after it (not those of
// next_value_name).
std::vector<WeightedWord> clause_words(std::span<const Token> tokens, std::size_t value_index,
                                       std::size_t extra);

// The words of a pack phrase, made like the question words, for matching
// phrases word by word.
WordList phrase_words(std::string_view phrase);

// A phrase matched against question words, with its words made once: the
// model's reader rules are read into these when the pack's rules are read,
// so that matching a question only compares words.
struct RulePhrase {
  RulePhrase() = default;
  explicit RulePhrase(std::string phrase);

  std::string text;
  WordList words;  // phrase_words(text)
  // A phrase of parts joined by " ... " ("rod ... about its centre"): the
  // words of each part, in order; none for a phrase of one part.
  std::vector<WordList> parts;
};

// Any other phrase (one written in the reader's own code, a label's), made
// once per thread and remembered; the reference stays valid until the
// thread's next call.
const RulePhrase& remembered_phrase(std::string_view phrase);
const WordList& remembered_phrase_words(std::string_view phrase);

// The question's words for phrase matching: every word token's lower-case
// text, split at "-", apostrophes removed, empty pieces dropped.
WordList question_words(std::span<const Token> tokens);

// Whether `phrase` occurs in `words` as consecutive words (and is not empty).
bool contains_phrase(const WordList& words, const WordList& phrase);

// Inputs without a value in the map, in declared order, by type.
std::vector<const model::ProcedureInput*> list_inputs(
    const std::vector<model::ProcedureInput>& inputs, const ValueMap& given);
std::vector<const model::ProcedureInput*> number_inputs(
    const std::vector<model::ProcedureInput>& inputs, const ValueMap& given);
std::vector<const model::ProcedureInput*> choice_inputs(
    const std::vector<model::ProcedureInput>& inputs, const ValueMap& given);

// The words of an input's meaning and of the pieces of its symbol.
WordSet input_name_words(const model::ProcedureInput& input);

// The head words (folded) of the meaning of the procedure output a reading
// asks for; none for a formula, without a target, or for an unknown output.
std::optional<WordList> capability_result_words(const std::vector<model::Procedure>& procedures,
                                                std::string_view key,
                                                const std::optional<std::string>& target);

WordSet collect_word_set(WordList&& words);

// Every piece of the text split at the separator, empty pieces included,
// folded and inserted.
void insert_split_words(WordSet& set, std::string_view text, char separator);

// The pieces of a word split at "-", each folded.
WordList hyphen_parts(std::string_view word);

// Whether a word, as written or folded, is a stop word. The folding of
// normalize_word can turn a stop word into a word that is not one ("does"
// folds to "doe"), so a test of the folded form alone lets it through.
bool is_stop_form(std::string_view word);

// Folds the word and inserts it unless it is a stop word or a list noun.
void add_content_word(WordSet& set, std::string_view word);

// The text words of more than two characters, without "-" and not list nouns.
WordSet list_meaning_words(std::string_view text);

// The first word of more than two characters that is neither a stop word,
// nor a list noun, nor in the exclusion set (not tested when it is empty).
std::optional<std::string> list_noun_phrase(const WordList& words, const WordSet& exclusion);

// The words of a that b lacks, except "how"; in no particular order.
WordList word_outside(const WordSet& a, const WordSet& b);

// Whether any field of the entry holds the word. entry < entries.size().
bool entry_has_word(const std::vector<index::IndexEntry>& entries, std::size_t entry,
                    std::string_view word);

// How many words of a the set b holds.
std::size_t common_word_count(const WordSet& a, const WordSet& b);

}  // namespace torven::reader
