#pragma once
// The formula reader: reads a question as each ranked formula it can, driven
// by the model's reader rules: which quantity is asked for, which stated
// value goes to which input, which inputs take implied values or defaults,
// what is still needed and what keeps the reading from being answered.

#include <span>
#include <string>
#include <vector>

#include "engine/index/question_index.hpp"
#include "engine/index/rank.hpp"
#include "engine/model/pack.hpp"
#include "engine/reader/reader_terms.hpp"
#include "engine/reader/reading.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {

// One number read from a question, with its unit and the words around it.
struct StatedQuantity {
  std::string text;  // "3 kg", or the number alone
  std::vector<WeightedWord> words;
  // The content words of the whole clause around the value (stop words
  // passed over, not counted): what tells apart two values that the near
  // words do not ("400 turns on its primary coil").
  std::vector<WeightedWord> wide_words;
  model::Dimension dims{};
  // The symbol the value is written after, as in "m = 2 kg" ("m"); empty
  // when it is not written that way.
  std::string symbol;
  // "q1 = q2 = 50 nC": the symbols written before it in one chain of "=",
  // the nearest first (symbol is the first of them).
  std::vector<std::string> chained;
  double number = 0.0;     // the number as written
  std::string unit;        // the unit text, empty when none
  bool from = false;       // written after "from"
  bool to = false;         // written after "to"
  // A state the body comes to: written after "to" or a verb of reaching
  // ("reaches a speed of 27 m/s"), so never the state it started in.
  bool reached = false;
  // The value any quantity comes to, as reached is for a speed: "expands to
  // 5 L", "grows to a volume of 5 L", "until its volume is 4 L", "ends up
  // with a volume of 5 L", "pushed to a point 7 m from the wall". Never how
  // much the quantity changed, whose start the wording may not tell.
  bool come_to = false;
  // "between a winter temperature of -10 degC and a summer one of 35 degC":
  // the first value after "between" in its clause, and a value joined to the
  // value before it by "and" (words only between them).
  bool between = false;
  bool joined = false;
  // "Inside it's 20 degC, outside 5 degC": a value said of one side of a wall
  // or a window (-1 inside, 1 outside, 0 neither), named in its clause
  // before it.
  int side = 0;
  // "a normal force of 100 N", "its tension is 80 N": the words of the name
  // written straight before "of" or "is" and the value, folded, in order.
  WordList named_before;
  // Written after "to" of a stepping verb: "steps 230 V down to 12 V".
  bool stepped_to = false;
  // What a bare number counts, named by the plural noun after it ("5 waves":
  // "wave"), in the index form; empty otherwise.
  std::string counted;
  // The word a value is "of", written straight after it: "300 J of heat"
  // ("heat"), folded; empty when none.
  std::string of_word;
  // The words, after the value (and a noun it counts), of the thing it is
  // said to be on or in: "5000 turns on its primary coil" ("primary",
  // "coil"), folded as the index folds them; empty when none.
  std::vector<std::string> owner_words;
  // A later state named before it in its clause: "After a drive its
  // temperature is 40 degC", "its new volume is 2 L".
  bool later = false;
  bool after_at = false;
  // Joined by "and" to a value of another quantity written after "at": "at
  // 1.0e5 Pa and 20 °C".
  bool joined_at = false;
  // Said of the weather: "it was 28 degC that day", "it's 30 degC outside".
  bool weather = false;
  bool after_article = false;  // written after "a" or "an": "on a 40 degC day"
  bool after_by = false;       // written after "by": "cools by 30 K"
  // Written as an amount by which a quantity changes: "is increased by
  // 0.5 m", "its speed goes up by 2 m/s", "longer by 0.5 m".
  bool changed_by = false;
  // Written as an amount added: "an extra 0.6 kg", "a further 2 cm", "if
  // 0.5 m is added", "with 2 kg added".
  bool added = false;
  // Written as an amount of change: "by 30 K", "rises 30 K", "a rise of 30 K",
  // "a 30 K increase".
  bool change = false;
  // Written after a wording that slows a body ("decelerates at 5 m/s^2"):
  // the text and number carry the minus sign of an acceleration against
  // the motion.
  bool negated = false;   // written after "at": a state ("laid at 10 degC")
  // "moves west at 3 m/s (east positive)": the text and number carry the
  // minus sign of a speed against the way the question calls positive.
  bool directed = false;
  // "(east positive) ... a 5 N force acts west": its sentence names another
  // way than the positive one, which its sign was not read from.
  bool way_unread = false;
  bool way_read = false;  // its way read along the positive one's line, either way
  bool state = false;      // a state ("water at 20 degC", "a temperature of 37 degC"), not a change
  bool both = false;       // "two 4 uC charges": the value of both of a pair
  // "three 6 ohm resistors", "a pair of 100 N/m springs", "four inductors of
  // 0.2 H": the value of each of several things (two counted another way
  // than "two" or "both", or more).
  bool several = false;
  // Written straight before the source it describes: "a 4.5 V battery".
  bool of_source = false;
  // The word written straight after the value and its unit ("4 cm tall":
  // "tall"), folded; empty when none.
  std::string next_word;
  // "a turns ratio of 20:1": the first (1) or second (2) term of a ratio of
  // two bare numbers; 0 otherwise.
  int ratio_term = 0;
  // "Np:Ns = 20:1": the ratio's terms follow the names written before it.
  bool named_ratio = false;
  std::string ratio_first_name;  // "Np" of "Np:Ns = 20:1", folded
  // Written straight after "is", "of" or "=": "water is 1.33".
  bool after_link = false;
  // The words straight before it in its clause, normalised, nearest first
  // (at most four): "refractive index" of "of refractive index 1.5".
  std::vector<std::string> words_before;
  // One of two values listed after their names: "The mass and speed of a
  // trolley are 4 kg and 5 m/s".
  bool listed = false;
  // The part of a flow it is said of: -1 the narrow part, 1 the wide part,
  // 0 none ("1.5 m/s in the wide section").
  int flow_part = 0;
  // "moves at 1.5 m/s at first", "At first it flows at 2 m/s": said of the
  // state before a change, the first place of a flow.
  bool at_first = false;
  // The clause it stands in, counted from 0 over the whole question: cut at
  // marks and at words that open another clause ("if", "and"), so that "a
  // section of area 1 cm^2 if it flows at 0.5 m/s in a section of area
  // 4 cm^2" puts the speed with the second area only.
  std::size_t clause = 0;
  // The body the value is said of ("a 1000 kg car", "The truck moves at
  // 10 m/s"), as value_owner gives it; empty when the wording names none.
  WordSet body;
  // Said of a pronoun opening its sentence: "It moves at 10 m/s".
  bool of_opening_pronoun = false;
  // Said of bodies that have joined: "they move off together at 3 m/s",
  // "their common velocity is 3 m/s". Never one body's speed before they met.
  bool of_joined_bodies = false;
  // Written a few words after one body's mass: "a 10 g bullet moving at
  // 400 m/s".
  bool of_one_body = false;
  // "What temperature is needed for 1.0 L of gas at 100 kPa to occupy 1.5 L
  // at 150 kPa?": 1 for a value of the state aimed at, written after "to
  // occupy", "to have", "to reach" and the like; -1 for a value of the state
  // it is aimed at from, in that sentence before the aim or in an "if"
  // clause after it; 0 otherwise.
  int aim = 0;
  std::size_t at = 0;        // its token
  std::size_t end = 0;       // the token after the value and its unit
  std::size_t sentence = 0;  // the sentence it stands in, counted from 0
};

struct FormulaReadings {
  std::vector<Reading> readings;  // candidate order, at most one per formula
  std::vector<std::string> notes;
  // Why the question may be declined on purpose, for the refusal's message
  // alone when nothing reads it (these never doubt a reading).
  std::vector<std::string> declines;
  // What the procedures' number reading shares with the formulas': the
  // values the wording implies, and the token positions of the stated
  // values read with a sign or as a state reached.
  ValueHints hints;
};

// At most this many ranked entries are read as formulas.
inline constexpr std::size_t max_formula_candidates = 40;

// The numbers of a question in token order, with their units and clause
// words; a list adds the note "a list of values". Exponents after "^" are
// not values.
std::vector<StatedQuantity> stated_quantities(std::span<const Token> tokens,
                                              std::vector<std::string>& notes);

FormulaReadings read_formulas(const model::ModelPack& pack, const index::QuestionIndex& index,
                              std::span<const Token> tokens,
                              const std::vector<index::RankedEntry>& ranked);

}  // namespace torven::reader
