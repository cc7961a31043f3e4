// The recognisers of assignment lists and logic formulas, and the sweep
// candidates that leave such texts to the truth table.

#include <gtest/gtest.h>

#include "engine/figures/candidates.hpp"
#include "engine/figures/logic.hpp"
#include "engine/compute/engine.hpp"
#include "test_pack.hpp"

namespace torven::figures {
namespace {

// "name=value" per entry, the value cut out by its span; "-" for nothing.
std::string assignments(std::string_view text) {
  auto list = parse_boolean_assignments(text);
  if (!list) return "-";
  std::string out;
  for (const BooleanAssignment& a : *list) {
    // Entries are joined by one space whatever separated them in the text, so "a=1, b=0; c:true"
    // and "a=1 b=0 c=true" print alike.
    if (!out.empty()) out += " ";
    // value_start and value_end are byte offsets into text, so each value prints as typed:
    // "c:true" shows "true", not a normalised bit.
    out += a.name + "=" + std::string(text.substr(a.value_start, a.value_end - a.value_start));
  }
  return out;
}

TEST(BooleanAssignments, Table) {
  const std::string six = "a=1 b=0 c=1 d=0 e=1 f=0";
  // 3 + 397 = 400 bytes is accepted below, while one more trailing space (401 bytes) rejects the
  // whole text.
  const std::string long_text = "a=1" + std::string(397, ' ');  // 400 bytes
  struct Case {
    std::string text;
    std::string expected;
  };
  // The table pins the grammar. Name and value are joined by = or :, and entries are split by
  // commas, semicolons or spaces. Names may start with an underscore but not a digit, are
  // case-sensitive and may not repeat. Values such as 1, 0, T or False pass, but yes or 2 do not,
  // and at most six entries are accepted.
  const Case cases[] = {
      {"a=1, b=0; c:true", "a=1 b=0 c=true"},
      {"A = T", "A=T"},
      {"  x1 :  False ;", "x1=False"},
      {"a=1_b=0", "a=1 _b=0"},
      {"a = yes", "-"},
      {"a = 2", "-"},
      {"a = ", "-"},
      {"a=1 a=0", "-"},
      {"a=1 A=0", "a=1 A=0"},
      {six, "a=1 b=0 c=1 d=0 e=1 f=0"},
      {six + " g=1", "-"},
      {" , ; ", "-"},
      {"", "-"},
      {"1a=1", "-"},
      {"a=1 b", "-"},
      {"a\v=1", "-"},  // vertical tab is not white space here
      {long_text, "a=1"},
      {long_text + " ", "-"},  // 401 bytes
  };
  for (const Case& c : cases) EXPECT_EQ(assignments(c.text), c.expected) << c.text;
}

// Variables, then occurrences as start-end:name; "-" for nothing.
std::string formula(std::string_view text) {
  auto f = parse_logic_formula(text);
  if (!f) return "-";
  std::string out;
  // Variables come out once each and in byte order ("b and a or b" lists a,b; "A and a" lists
  // A,a), while occurrences keep text order and repeats.
  for (const std::string& v : f->variables) {
    if (!out.empty()) out += ",";
    out += v;
  }
  out += " |";
  for (const VariableOccurrence& o : f->occurrences) {
    out += ' ';
    // start and end are byte offsets with end exclusive. In the not-sign case, a sits at 2-3
    // because the leading sign takes two bytes, and b sits at 8-9 after a three-byte operator.
    out += std::to_string(o.start);
    out += '-';
    out += std::to_string(o.end);
    out += ':';
    out += o.name;
  }
  return out;
}

TEST(LogicFormula, Table) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // A formula needs an operator and a named variable. A lone x, "a b" or constants alone fail, but
  // "a b or" passes. Comparison and arithmetic signs fail, as do numbers other than 0 or 1 and
  // names with bytes outside ASCII. Seven distinct variables are one too many.
  const Case cases[] = {
      {"p -> q", "p,q | 0-1:p 5-6:q"},
      {"p => q", "p,q | 0-1:p 5-6:q"},
      {"p <-> q", "p,q | 0-1:p 6-7:q"},
      {"p <=> q", "p,q | 0-1:p 6-7:q"},
      {"p \xE2\x8A\x95 q", "p,q | 0-1:p 6-7:q"},          // circled plus
      {"\xC2\xAC" "a \xE2\x88\xA7 b", "a,b | 2-3:a 8-9:b"},  // not sign, logical and
      {"P AND Q", "P,Q | 0-1:P 6-7:Q"},
      {"A and a", "A,a | 0-1:A 6-7:a"},
      {"b and a or b", "a,b | 0-1:b 6-7:a 11-12:b"},
      {"not x", "x | 4-5:x"},
      {"(a & 1) | !b_2", "a,b_2 | 1-2:a 11-14:b_2"},
      {"a\xE2\x80\x83or\xC2\xA0" "b", "a,b | 0-1:a 8-9:b"},  // em space, no-break space
      {"a and", "a | 0-1:a"},
      {"a b or", "a,b | 0-1:a 2-3:b"},
      {"a b", "-"},
      {"x", "-"},
      {"true or false", "-"},
      {"p < q", "-"},
      {"p > q", "-"},
      {"p - q", "-"},
      {"x + y", "-"},
      {"a or 10", "-"},
      {"a or 1.5", "-"},
      {"a or 1a", "-"},
      {"caf\xC3\xA9 or a", "-"},
      {"a or \xFF", "-"},  // invalid UTF-8
      {"a and b and c and d and e and f", "a,b,c,d,e,f | 0-1:a 6-7:b 12-13:c 18-19:d 24-25:e 30-31:f"},
      {"a and b and c and d and e and f and g", "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(formula(c.text), c.expected) << c.text;
}

TEST(LogicFormula, FourHundredBytes) {
  std::string text = "a or b";
  text += std::string(400 - text.size(), ' ');
  EXPECT_NE(formula(text), "-");
  EXPECT_EQ(formula(text + " "), "-");
  // Many occurrences of few variables are fine within the limit.
  std::string many = "a";
  while (many.size() + 5 <= 400) many += " or a";
  // The loop stops at 396 bytes, "a" plus 79 copies of " or a", so (396 + 4) / 5 = 80 occurrences
  // of the one variable are expected.
  EXPECT_EQ(parse_logic_formula(many)->occurrences.size(), (many.size() + 4) / 5);
}

TEST(LogicFormula, ReadsAsLogic) {
  EXPECT_TRUE(reads_as_logic("a=1, b=0"));
  EXPECT_TRUE(reads_as_logic("x1 or y1"));
  EXPECT_FALSE(reads_as_logic("route 66"));
  EXPECT_FALSE(reads_as_logic(""));
}

// A text input holding a formula or assignments offers its digits to no sweep.
TEST(LogicFormula, SweepCandidatesSkipLogicTexts) {
  const auto& pack = testing::figure_test_pack();
  // Each route text is solved through the "route" procedure and turned into a figure context; the
  // checks read only the number of sweep candidates.
  auto candidates_of = [&](const std::string& route) {
    const compute::InputList inputs = {{"route", compute::InputValue::str(route)}};
    const compute::Answer answer = compute::compute(pack, "route", inputs, std::nullopt);
    EXPECT_EQ(answer.outcome, "SOLVED") << route;
    const FigureContext ctx =
        make_context(pack, "route", answer, answer_results(pack, "route", answer), inputs);
    return collect_candidates(ctx).size();
  };
  EXPECT_EQ(candidates_of("x1 or y1"), 0u);
  EXPECT_EQ(candidates_of("a=1, b=0"), 0u);
  // Texts that do not read as logic still offer their numbers: two in "x1 plus y1", one in "route
  // 66".
  EXPECT_EQ(candidates_of("x1 plus y1"), 2u);
  EXPECT_EQ(candidates_of("route 66"), 1u);
}

}  // namespace
}  // namespace torven::figures
