#pragma once
// Documented questions: the model pack's example questions ("forms") read as
// templates, each knowing where and how it states the values of its inputs.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/index/text.hpp"
#include "engine/model/pack.hpp"

namespace torven::index {

// How a located value is written at its token.
struct SlotForm {
  struct Number {  // the value itself
    bool whole = false;
  };
  struct Percent {};  // a number followed by "%"
  struct Quantity {   // a number and a unit, read as "number unit" text
    std::string unit;
    bool negated = false;
  };
  struct NumberUnit {  // a number and a unit, read in SI
    std::string unit;
  };
  struct ListItem {  // one element of a written list
    std::size_t index = 0;
    bool whole = false;
  };
  struct List {};      // the list as a JSON value
  struct ListText {    // the list as text
    bool bracketed = false;
  };
  using Variant = std::variant<Number, Percent, Quantity, NumberUnit, ListItem, List, ListText>;
  Variant form;
};

struct ValueSlot {
  struct Located {
    SlotForm form;
    std::size_t position = 0;  // into DocumentedQuestion::tokens
  };
  struct Fixed {
    base::Json json;  // stated whatever the question says
  };
  std::string name;
  std::variant<Located, Fixed> value;
};

struct DocumentedQuestion {
  std::vector<Token> tokens;
  std::vector<bool> fixed;  // one per token: unit tokens compared as written
  std::string outcome;
  std::string key;  // empty unless outcome is "SOLVED"
  std::vector<ValueSlot> slots;
  std::optional<std::string> target;
};

// Reads one element of the pack's "forms"; absent when it cannot serve as a
// template.
std::optional<DocumentedQuestion> read_documented_question(const base::Json& item,
                                                          const model::ModelPack& pack);

}  // namespace torven::index
