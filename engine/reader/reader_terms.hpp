#pragma once
// The model's reader rules (the pack's "terms"): phrases the reader does not
// read, phrases that name a situation, unit kinds that imply one, situations
// that make a stated value's state unclear, phrases that imply a value, and
// phrases that give a value its sign by convention.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {

struct ContextRule {
  RulePhrase phrase;
  std::string tag;
  // Not where the question holds one of these: "floats on a lake" leaves the
  // displaced volume unstated, unless the question says what it "displaces".
  std::vector<RulePhrase> unless;
};

struct ImpliedValue {
  std::string kind;
  RulePhrase phrase;
  std::string role;  // "plain" when absent
  std::string unit;
  double value;  // NaN when absent or not a number
  // The capabilities whose inputs alone take the value; empty: every one.
  // ("red light" gives the speed of a wave, never the speed of a car waiting at it.)
  std::vector<std::string> only;
  // The phrase names a thing that travels ("sunlight", "a laser pulse"): it
  // counts only where it is what moves, in the request ("How long does
  // sunlight take ...?") or before a verb of travel ("sunlight reaches the
  // Earth in 500 s"), not as a setting ("a cyclist rides 100 m in the sunlight").
  bool travels = false;
};

// What the formula reader learned of a question's values that a reader of
// procedures places by the same rules.
struct ValueHints {
  std::vector<ImpliedValue> implied;    // those whose phrase the question holds
  std::vector<std::size_t> negated_at;  // numbers a slowing wording gave their sign
  std::vector<std::size_t> reached_at;  // numbers of a state reached ("reaches 27 m/s")
  // A slowing wording with a stated acceleration it did not sign
  // ("decelerates from 30 m/s at 3 m/s^2"): no such value is placed.
  bool slowing_unsigned = false;
  // The question names which way is positive ("east positive"): signs by
  // way, which only the formulas read.
  bool positive_named = false;
};

// A wording that gives a quantity its negative sign by convention ("a
// diverging lens of focal length 10 cm" is f = -10 cm): a stated value
// placed on an input of that kind and role and written without a sign is
// read as negative.
struct NegativeRule {
  std::string kind;
  RulePhrase phrase;
  std::string role;  // "plain" when absent
  // The phrase tells of one body ("moves away"): where the phrase's rules
  // would sign two non-zero values, which body it tells of is not known.
  bool one_body = false;
  // The phrase says which way a size points ("work done on the gas"): a
  // value written with its own sign under it is not read.
  bool sized = false;
};

// A value that only describes the setting where a situation holds: "an
// object 4 cm tall" before a lens is the object's height, which no lens
// formula takes. A stated value of that kind written straight before the
// word is passed over while the tag is among the situation tags.
struct IncidentalValue {
  std::string kind;
  std::string tag;
  std::string word;
  // Only a value written straight before the word ("a 2 cm object"), not one
  // said of it further on ("the object is 20 cm from the lens").
  bool next_only = false;
};

// A value that changes nothing a formula finds: "a defibrillator weighing 6 kg"
// beside the charge and voltage that give its capacitance, "an 8 ohm
// loudspeaker" beside a note's speed and frequency. Stated beside a complete
// reading of one of the listed formulas, a value of the kind (no input of
// theirs has its dimension) is passed over.
struct UnaffectedValue {
  std::string kind;
  std::vector<std::string> only;  // the formulas it changes nothing of
  // The largest such value, in SI: above it the value may matter ("300 km
  // above the ground" does for a weight, "3 m" does not).
  std::optional<double> at_most;
  // Only where the question holds this phrase (any question when empty):
  // "electric force" says the force stated is the field's, not a tension.
  std::string phrase;
  // Never where the question holds one of these: "then", "removed" tell of a
  // later stage, which a time may bound.
  std::vector<std::string> unless;
};

// The rules of one list by the first word of their phrase: a question is
// held only against the rules whose first word it has, not against each of
// the thousands.
class FirstWordIndex {
 public:
  void add(std::size_t at, const RulePhrase& phrase);
  // The places of the rules whose phrase's first word is among the words, in
  // the list's order; a phrase without words is never among them. Only these
  // can match the words (phrase_matches).
  std::vector<std::size_t> candidates(const WordList& words) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<std::size_t>, Hash, std::equal_to<>> by_word_;
};

struct ReaderTerms {
  std::vector<RulePhrase> unsupported;
  std::vector<RulePhrase> sign;
  std::vector<RulePhrase> refine;
  std::vector<ContextRule> context;
  std::vector<std::pair<std::string, std::string>> kind_tags;  // kind -> tag, in object order
  std::vector<std::string> role_default_tags;
  std::vector<ImpliedValue> implied;
  std::vector<NegativeRule> negative;
  std::vector<IncidentalValue> incidental;
  std::vector<UnaffectedValue> unaffected;
  // unsupported, context, implied and negative by their first word.
  FirstWordIndex unsupported_index, context_index, implied_index, negative_index;
};

// Reads the rules leniently: a missing table, or one of another JSON type, is
// empty; malformed entries read as described on the fields.
ReaderTerms read_reader_terms(const base::Json& terms);

// Whether the phrase's words occur as consecutive words of the list. A phrase
// of parts joined by " ... " ("rod ... about its centre") matches when each
// part does, in that order, with any words between them.
bool phrase_matches(const WordList& words, const RulePhrase& phrase);
bool phrase_matches(const WordList& words, std::string_view phrase);

// Whether the phrase's words occur as consecutive words of the list; a
// phrase of one word of at least 6 bytes also matches the beginning of a
// word ("decelerat" in "decelerates").
bool phrase_matches_prefix(const WordList& words, const RulePhrase& phrase);
bool phrase_matches_prefix(const WordList& words, std::string_view phrase);

}  // namespace torven::reader
