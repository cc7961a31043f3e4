#pragma once
// Values as people write them in questions. The tokeniser and the unit reader
// take the compact forms of the documented questions ("42000 km", "30 deg",
// "N*m", "J/(kg*K)"); questions also write "42,000 km", "30 degrees",
// "3 revolutions per second", "40 N m" and "J/(kg K)". Before the readers
// place values, these are rewritten into the compact forms, so that every
// reader sees one number and one unit token for each value.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/index/text.hpp"
#include "engine/model/units.hpp"

namespace torven::reader {

// The unit text put after a number whose unit is written in words that the
// reader cannot read ("3 furlongs", "5 degrees Fahrenheit"). It parses as a
// unit of a dimension that no quantity has, so the value can never be placed
// on an input: a number whose unit is not understood must not be read as a
// bare number.
inline constexpr std::string_view unreadable_unit = "cd^7";

// The compact unit text of the unit written after the number token at
// `number` and how many tokens it spans, when it is written in a form that
// the plain unit reader does not take (full names, plurals, "per", spaced
// products); none when the plain reader already reads the whole unit or
// nothing unit-like follows.
struct WrittenUnit {
  std::string text;
  std::size_t token_count = 0;
};
std::optional<WrittenUnit> read_written_unit(std::span<const index::Token> tokens,
                                             std::size_t number);

// The tokens with every number written in scientific notation as textbooks
// print it made one number token of the same value as its "e" form: "3 x
// 10^-6", "3 × 10⁻⁶", "6.67 × 10−11" (the superscript lost in copying),
// "3*10^8", "10^5" alone. A product of two plain numbers ("3 x 4 m",
// "3 x 10 m") stays as written. The readers and the ranking both read
// these tokens.
std::vector<index::Token> scientific_numbers(std::span<const index::Token> tokens);

// "Work out the weight ..." opening a sentence asks as "find" does, and
// "Work it out" as "find it"; read as written, "work" would name the
// quantity work. Only the request at the head of a sentence (or after
// "please", "now", "me" or a comma) is rewritten, so "the work out of the
// engine" and "how much work" keep their quantity.
void phrasal_requests(std::vector<index::Token>& tokens);

// The answers a multiple-choice question offers after it, taken out of the
// tokens: "... its kinetic energy? A) 9 J B) 18 J", "(a) 9 J (b) 18 J",
// "A. 9 J B. 18 J", "Options: 9 J, 24 J". They are candidates for the
// answer, never values to compute with. The unit of each one written with
// a unit; none when nothing is offered or no offer has a unit.
std::vector<model::UnitSpec> take_offered_answers(std::vector<index::Token>& tokens);

// Asides that hold numbers but no quantity, dropped before anything reads
// the question: an exam part's label and marks ("(a) ... [2 marks]"), its
// closing instruction ("Give your answer to 2 significant figures."),
// money ("$30", "45 euros", "cost 4 pounds"), a year ("in 2019") and a time
// of day ("at 22:00", "at 7 pm", "at half past three").
void drop_asides(std::vector<index::Token>& tokens);

// A measured value's spread, as a lab report writes it: "6.0 ± 0.1 V",
// "0.25 +/- 0.01 A", "(48 ± 0.5) s", "2.0 m ± 5 %". The spread is no value
// of the question: it is dropped, and the value keeps its unit. A spread
// stated alone ("an ammeter accurate to ±0.01 A") is dropped with its unit.
void drop_uncertainties(std::vector<index::Token>& tokens);

// "Using K = ½mv², find ...", "Using v = 2πr/T, ...": a formula quoted
// before the request names a law, and the numbers in it are no values. The
// quoted formula and its lead-in are dropped up to the comma that closes
// them. A value given so ("Using g = 10 m/s², ...") stays.
void drop_quoted_formulas(std::vector<index::Token>& tokens);

// Words shortened as a question typed in a hurry shortens them: "avg speed",
// "max height" read as "average speed", "maximum height". "min" is left: it
// is the minute.
void hurried_words(std::vector<index::Token>& tokens);

// "melt 300 g of ice at 0 C", "water from 20 C to 80 C": a temperature
// typed without its degree sign. "C" after a number reads as degrees
// Celsius only in a question of heat that says nothing electric, where no
// charge in coulombs can be meant.
void celsius_without_degree(std::vector<index::Token>& tokens);

// The question with its fractions written as decimals: "½ kg" as "0.5 kg",
// "2½ h" and "2 ½ h" as "2.5 h", "1/2 kg" as "0.5 kg" (halves, quarters,
// fifths, eighths and tenths, whose decimals are exact). A slash between
// digits is read so only before a word ("1/2 kg", "3/4 of"), never in a
// unit or a ratio of other numbers ("1/2/3", "0.5/2").
std::string plain_fractions(std::string_view question);

// The question with each item of a bulleted list ("- area 1.5 m^2" on its
// own line), and each line of a list of named values ("I = 2 A"), closed by a
// ";" when it does not end with a mark: a line break ends the item as a mark
// would, and the reader sees no line breaks. Named values split by " / " or
// " | " on one line are split by "; " as well.
std::string close_list_items(std::string_view question);

// The tokens with numbers written with thousands separators joined
// ("42,000" -> 42000), small counts spelled out before a unit name read as
// numbers ("two hours", "a quarter of an hour"), a sheet's "Required:" read
// as "find", and every unit written in words after a number replaced by one
// word token holding its compact unit text.
std::vector<index::Token> question_tokens(std::span<const index::Token> tokens);

// Whether the tokens of question_tokens hold a minus that cannot be read for
// certain: a dash or "minus" before a number that may be a minus or
// something else ("the bullet - 5 g - is fired", "10 to the minus 6", "20
// minus 5"), or "below zero" of a value not in degrees Celsius. Such a
// question is not answered: a sign dropped silently gives a wrong number.
// question_tokens reads every certain minus into its number ("minus 5",
// "negative 5", "v = - 5 m/s", "a - 2 uC charge", "20 degC below zero").
bool unclear_sign(std::span<const index::Token> tokens);

// Whether the tokens of question_tokens state a value as an offset from a
// reference that is not read ("5 K below room temperature", "20 m/s over the
// limit", "2 m above the bottom of a pool"): the number is not the value.
bool offset_from_unread_reference(std::span<const index::Token> tokens);

// Where the tokens of question_tokens state one amount in parts that are
// not read as one value: "an hour and a quarter" left unread, "2 h and a
// half", "an hour plus ten minutes", "ten minutes short of an hour". Read
// alone, either part would be a wrong value. The index at which each part
// starts (its number, or the article of "an hour"); empty when there is none.
std::vector<std::size_t> amount_in_parts(std::span<const index::Token> tokens);

// The numbers among the tokens of question_tokens that state a value as a
// bound, not as the value itself: "at least 5 m/s", "up to 3 A", "a box of
// over 10 kg", "in under 2 s", "a maximum of 30 m/s", "exceeds 20 m/s",
// "≥ 3 m/s", "3 m/s or more". A bound is no value to compute with, whatever
// extreme is asked.
std::vector<std::size_t> values_stated_as_bounds(std::span<const index::Token> tokens);

}  // namespace torven::reader
