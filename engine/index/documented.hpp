#pragma once
// Documented questions: the question texts the model pack ships under
// "forms", read into templates whose value slots are proven against the
// item's re-worded checks, and the matcher that reads a typed question
// against such a template.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/index/text.hpp"
#include "engine/model/pack.hpp"
#include "engine/model/units.hpp"
#include "engine/index/stated_value.hpp"

namespace torven::index {

// How a located value is written at its token. (The variants carry no
// member initialisers, so that SlotForm stays default-constructible: a
// value-initialised Number is not whole.)
struct SlotForm {
  // The number itself; read as an integer when `whole`.
  struct Number {
    bool whole;
    friend bool operator==(const Number&, const Number&) = default;
  };
  // A number followed by "%": read as the number divided by 100.
  struct Percent {
    friend bool operator==(const Percent&, const Percent&) = default;
  };
  // A number and its unit, read as the text "number unit"; `negated` when
  // the documented value is the negative of what the text writes.
  struct Quantity {
    std::string unit;
    bool negated;
    friend bool operator==(const Quantity&, const Quantity&) = default;
  };
  // A number and its unit, read as the number in SI.
  struct NumberUnit {
    std::string unit;
    friend bool operator==(const NumberUnit&, const NumberUnit&) = default;
  };
  // One element of a written list.
  struct ListItem {
    std::size_t index;
    bool whole;
    friend bool operator==(const ListItem&, const ListItem&) = default;
  };
  // A written list that is the value.
  struct List {
    friend bool operator==(const List&, const List&) = default;
  };
  // A written list read as its text; with the outer brackets when
  // `bracketed`.
  struct ListText {
    bool bracketed;
    friend bool operator==(const ListText&, const ListText&) = default;
  };
  using Variant = std::variant<Number, Percent, Quantity, NumberUnit, ListItem, List, ListText>;

  Variant value;

  friend bool operator==(const SlotForm&, const SlotForm&) = default;
};

// A value written at token `position` in `form`.
struct LocatedSlot {
  SlotForm form;
  std::size_t position = 0;
  friend bool operator==(const LocatedSlot&, const LocatedSlot&) = default;
};

// A value the template states whatever the question says.
struct FixedSlot {
  base::Json json;
  friend bool operator==(const FixedSlot&, const FixedSlot&) = default;
};

// Where and how a documented question states one input.
struct ValueSlot {
  using Located = LocatedSlot;
  using Fixed = FixedSlot;

  std::string name;
  std::variant<Located, Fixed> value;
};

struct DocumentedQuestion {
  std::vector<Token> tokens;  // after the lead-in and the closing marks are cut
  std::vector<bool> fixed;    // unit tokens after a located number: compared as written
  std::string outcome;        // "SOLVED" or the item's other code
  std::string key;            // empty unless outcome is "SOLVED"
  std::vector<ValueSlot> slots;
  std::optional<std::string> target;
};

// Values read from a question, one per slot, in slot order.
using StatedInputs = std::vector<std::pair<std::string, StatedValue>>;

// A lead-in of one or two words, compared with the tokens' folded texts.
struct RequestPhrase {
  std::array<std::string_view, 2> words;
  std::size_t size;
};

// The lead-ins cut from the front of a question, tried in this order.
inline constexpr std::array<RequestPhrase, 19> RequestPhrases = {{
    {{"please", ""}, 1},  {{"can", "you"}, 2},    {{"could", "you"}, 2},  {{"what", "is"}, 2},
    {{"what", "are"}, 2}, {{"what's", ""}, 1},    {{"whats", ""}, 1},     {{"find", ""}, 1},
    {{"compute", ""}, 1}, {{"calculate", ""}, 1}, {{"determine", ""}, 1}, {{"evaluate", ""}, 1},
    {{"give", ""}, 1},    {{"get", ""}, 1},       {{"obtain", ""}, 1},    {{"tell", "me"}, 2},
    {{"work", "out"}, 2}, {{"me", ""}, 1},        {{"the", ""}, 1},
}};

// The unit written after a number token: the texts of its tokens glued
// ("m/s^2"), how many tokens it spans (1 to 7), and the parsed unit.
struct UnitReading {
  std::string text;
  std::size_t token_count = 0;
  model::UnitSpec unit;
};

// The range [start, end) of the tokens left once the polite or imperative
// lead-in ("please", "what is", "the", ...) and the closing ".", "?", "!"
// are cut. A lead-in is cut only when a token follows it.
std::pair<std::size_t, std::size_t> strip_request_phrases(std::span<const Token> tokens);

// Reads the (already stripped) tokens of a question against a documented
// question: every token outside its value slots must agree, and the values
// written at the slots are returned in slot order. Absent when they do not.
std::optional<StatedInputs> match_documented_question(const DocumentedQuestion& question,
                                                      std::span<const Token> tokens);

// The same on borrowed parts: the documented tokens, which of them are
// compared as written (none past the end of `fixed`), and the slots.
std::optional<StatedInputs> match_documented_tokens(std::span<const Token> documented,
                                                    const std::vector<bool>& fixed,
                                                    std::span<const ValueSlot> slots,
                                                    std::span<const Token> tokens);

// The longest run of tokens after the number at `position` that parses as a
// unit: the first may stand apart from the number, the rest must be glued.
std::optional<UnitReading> read_unit_after_number(std::span<const Token> tokens,
                                                  std::size_t position);

// Owned copies of a range of tokens.
std::vector<Token> clone_tokens(std::span<const Token> tokens);

// Reads one "forms" item of a pack. Absent when the item has no question
// text, when an answered item lacks its key or inputs, or when a formula
// input is neither written in the text nor has a finite "si".
std::optional<DocumentedQuestion> read_documented_question(const base::Json& item,
                                                           const model::ModelPack& pack);

// A slot found in a documented question, before the checks prove it.
struct SlotHit {
  std::string name;
  std::size_t position = 0;
  SlotForm form;
};

// One check of a documented question, as its slots are verified against it.
struct CheckContext {
  std::span<const Token> tokens;            // the check's stripped tokens
  const base::Json& inputs;                 // the check's "inputs" object
  const std::vector<std::string>& changed;  // inputs whose value the check changes
  std::string_view key;                     // the capability
  const model::Relation* relation;          // the formula; nullptr for a procedure
  const model::ModelPack& pack;
};

// Whether every hit, read through its own form from the check's text, gives
// back the value the check documents for that input.
bool verify_documented_question(std::span<const SlotHit> hits, const CheckContext& context);

}  // namespace torven::index
