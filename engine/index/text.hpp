#pragma once
// Question text as words: character folding, tokens, index words and stop
// words. Every text the engine reads as words (typed questions, search
// queries, capability titles and descriptions, documented questions) goes
// through these, so the question reader and the index see the same tokens.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace torven::index {

// Only this many characters of a text are read.
inline constexpr std::size_t max_question_chars = 2000;
// Tokenising stops after this many tokens.
inline constexpr std::size_t max_question_tokens = 400;

enum class TokenKind : std::uint8_t {
  word = 0,    // letters, digits and "_" with inner "-" and "'"
  number = 1,  // decimal number with optional sign, fraction and exponent
  group = 2,   // a balanced "[...]" text, or a numeric tuple "(a, b, ...)"
  mark = 3,    // any other single character
};

struct Token {
  std::string text;    // as written, after character folding
  std::string folded;  // full lower case of text (a tuple keeps its text)
  double number;       // value of a number token; NaN otherwise
  bool spaced;         // first of the text or directly after white space
  TokenKind kind;
};

// The words a question is not about. All lower case; "what's" keeps its
// apostrophe.
inline constexpr std::array<std::string_view, 110> StopWords = {
    "a",        "an",       "the",     "of",      "in",      "on",      "at",      "to",
    "for",      "and",      "or",      "is",      "are",     "was",     "were",    "be",
    "been",     "by",       "with",    "from",    "as",      "that",    "this",    "these",
    "those",    "it",       "its",     "what",    "which",   "who",     "whom",    "find",
    "compute",  "calculate", "determine", "given", "give",   "using",   "use",     "how",
    "does",     "do",       "if",      "when",    "where",   "there",   "then",    "than",
    "into",     "per",      "has",     "have",    "had",     "will",    "would",   "can",
    "could",    "should",   "must",    "we",      "you",     "your",    "our",     "i",
    "me",       "my",       "they",    "their",   "he",      "she",     "his",     "her",
    "them",     "so",       "such",    "each",    "any",     "all",     "some",    "about",
    "after",    "before",   "over",    "under",   "between", "through", "during",  "out",
    "up",       "down",     "off",     "not",     "no",      "only",    "also",    "very",
    "just",     "please",   "evaluate", "obtain", "get",     "whats",   "what's",  "let",
    "suppose",  "assume",   "consider", "value",  "result",  "answer",
};

// Byte-for-byte, case-sensitive membership in StopWords.
bool is_stop_word(std::string_view word);

// Folds typographic characters to ASCII and cuts the text into tokens. Reads
// at most max_question_chars characters and makes at most
// max_question_tokens tokens. Invalid UTF-8 reads as U+FFFD characters.
std::vector<Token> normalize_question(std::string_view text);

// The index form of one word: Greek letters by name, simple English plurals
// made singular ("energies" -> "energy", "forces" -> "force").
std::string normalize_word(std::string_view word);

// The index words of a text in order of appearance, duplicates included:
// every word token that is not a stop word, plus the pieces of hyphenated
// words.
std::vector<std::string> text_words(std::string_view text);

// A word token that is not a stop word and is short ("v", "KE") or holds a
// capital after its first character ("kWh", "dU").
bool is_symbol_like(const Token& token);

// The text with every white-space character removed.
std::string strip_whitespace(std::string_view text);

// The first n characters of the text (all of it when shorter).
std::string take_chars(std::string_view text, std::size_t n);

using WordSet = std::unordered_set<std::string>;

// Adds the word unless an equal one is present; true when it was present
// already (the set is then unchanged).
bool insert_word(WordSet& set, std::string word);

}  // namespace torven::index
