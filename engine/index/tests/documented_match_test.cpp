// Cutting lead-ins, reading units after numbers, and reading typed questions
// against documented ones, on small hand-made templates.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/index/documented.hpp"
#include "engine/index/written_values.hpp"

namespace torven::index {
namespace {


// Joins token texts with single spaces. Expected strings such as "Hmm , what is the mass"
// therefore show where each token boundary falls, not the original spacing.
std::string joined(std::span<const Token> tokens) {
  std::string out;
  for (const Token& t : tokens) {
    if (!out.empty()) out += ' ';
    out += t.text;
  }
  return out;
}

// The tokens left after lead-in phrases and closing marks are cut. Both templates and typed
// questions go through this, so they are compared on the same ground.
std::vector<Token> stripped(std::string_view text) {
  const auto all = normalize_question(text);
  const auto [start, end] = strip_request_phrases(all);
  return std::vector<Token>(all.begin() + start, all.begin() + end);
}

TEST(StripRequestPhrases, CutsLeadInsAndClosingMarks) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"please", "please"},  // a lead-in is cut only when something follows it
      {"Please?", ""},
      {"Please tell me the speed.", "speed"},
      {"What's the speed?", "speed"},
      {"Whats the speed", "speed"},
      {"What\u2019s the speed?", "speed"},
      {"Can you please find the energy?!", "energy"},
      {"Could you work out the force", "force"},
      {"Find the mass of the ball", "mass of the ball"},
      {"What is the the mass", "mass"},
      {"Hmm, what is the mass?", "Hmm , what is the mass"},
      {", what is the mass", ", what is the mass"},
      {"mass ).", "mass )"},
      {"what are", "what are"},  // a lead-in needs a token after it
      {"what is it", "it"},
      {"the", "the"},
      {"?.!", ""},
      {"", ""},
  };
  // The returned range must always lie inside the tokens, even for an empty text or one made only
  // of marks.
  for (const auto& [text, want] : cases) {
    const auto all = normalize_question(text);
    const auto [start, end] = strip_request_phrases(all);
    ASSERT_LE(start, end) << text;
    ASSERT_LE(end, all.size()) << text;
    EXPECT_EQ(joined(std::span<const Token>(all).subspan(start, end - start)), want) << text;
  }
}

TEST(ReadUnitAfterNumber, LongestGluedPrefixThatParses) {
  struct Case {
    std::string text;
    std::size_t position;
    std::string unit;  // empty: none
    std::size_t count;
    double factor;
  };
  // `position` is the number token, and the unit starts right after it. `count` is the number of
  // unit tokens, and `factor` converts to SI. For example, "72 km/h" reads the 3 tokens km, / and
  // h with factor 1 / 3.6.
  const std::vector<Case> cases = {
      {"5 m/s^2", 0, "m/s^2", 5, 1.0},
      {"30 °C", 0, "°C", 2, 1.0},
      {"3 kg of water", 0, "kg", 1, 1.0},
      {"2 (m)", 0, "", 0, 0.0},
      {"72 km/h", 0, "km/h", 3, 1.0 / 3.6},
      {"25 %", 0, "%", 1, 0.01},
      {"3 kg/ m", 0, "kg", 1, 1.0},             // a spaced token ends the unit; "kg/" is incomplete
      {"1 kg*m^2/s^2", 0, "kg*m^2/s", 7, 1.0},  // at most seven tokens
      {"a 4", 1, "", 0, 0.0},
      {"4 / s", 0, "", 0, 0.0},  // only "%" or "°" may be the first mark
      {"4 [1]", 0, "", 0, 0.0},
      {"4 5", 0, "", 0, 0.0},
      {"4 zz", 0, "", 0, 0.0},
  };
  for (const Case& c : cases) {
    const auto tokens = normalize_question(c.text);
    const auto u = read_unit_after_number(tokens, c.position);
    if (c.unit.empty()) {
      EXPECT_FALSE(u.has_value()) << c.text << " read " << (u ? u->text : "");
      continue;
    }
    ASSERT_TRUE(u.has_value()) << c.text;
    EXPECT_EQ(u->text, c.unit) << c.text;
    EXPECT_EQ(u->token_count, c.count) << c.text;
    EXPECT_NEAR(u->unit.factor, c.factor, 1e-12) << c.text;
  }
  // Past the end, and at the last token.
  const auto tokens = normalize_question("5 m");
  // Position 1 is the last token, so no unit can follow it. Position 7 is past the end.
  EXPECT_FALSE(read_unit_after_number(tokens, 1).has_value());
  EXPECT_FALSE(read_unit_after_number(tokens, 7).has_value());
}

// A template over the stripped tokens of `text` with the given slots.
DocumentedQuestion templ(std::string_view text, std::vector<ValueSlot> slots,
                         std::vector<std::size_t> fixed = {}) {
  // The fields are tokens, fixed, outcome, key, slots and a final empty optional. fixed is then
  // sized to one flag per token.
  DocumentedQuestion d{stripped(text),   {},          std::string("SOLVED"), std::string("k"),
                       std::move(slots), std::nullopt};
  d.fixed.assign(d.tokens.size(), false);
  // at() throws on a position outside the tokens, so a typo in a test fails loudly rather than
  // writing out of range.
  for (std::size_t i : fixed) d.fixed.at(i) = true;
  return d;
}

// Builds a slot that reads the token at `position` with the given form.
ValueSlot at(std::string name, std::size_t position, const SlotForm::Variant& form) {
  ValueSlot slot;
  slot.name = std::move(name);
  slot.value.emplace<ValueSlot::Located>();
  auto& located = std::get<ValueSlot::Located>(slot.value);
  located.form.value = form;
  located.position = position;
  return slot;
}

// Yields the value only when the match succeeds with exactly one value, so a wrong count reads as
// no match.
std::optional<StatedValue> read_one(const DocumentedQuestion& d, std::string_view text) {
  const auto values = match_documented_question(d, stripped(text));
  if (!values || values->size() != 1) return std::nullopt;
  return values->front().second;
}

TEST(MatchDocumentedQuestion, QuantitySlotsAndTheirUnitTokens) {
  // "mass 3 kg": the number at 1, the unit "kg" at 2 compared as written.
  const auto d = templ("mass 3 kg", {at("m", 1, SlotForm::Quantity{"kg", false})}, {2});
  EXPECT_EQ(read_one(d, "mass 5 kg"), StatedValue::text("5 kg"));
  EXPECT_EQ(read_one(d, "Mass -5 kg"), StatedValue::text("-5 kg"));  // words by folded text
  EXPECT_FALSE(read_one(d, "mass 5 KG"));
  EXPECT_FALSE(read_one(d, "mass five kg"));  // a word where the number stands
  EXPECT_FALSE(read_one(d, "mass 5 kg now"));

  // The second Quantity field set to true flips the sign as read: 3 becomes -3, -3 becomes 3, and
  // +3 becomes -3. Tokens 2–4 (m, /, s) are fixed.
  const auto neg = templ("slows 2 m/s", {at("a", 1, SlotForm::Quantity{"m/s", true})}, {2, 3, 4});
  EXPECT_EQ(read_one(neg, "slows 3 m/s"), StatedValue::text("-3 m/s"));
  EXPECT_EQ(read_one(neg, "slows -3 m/s"), StatedValue::text("3 m/s"));
  EXPECT_EQ(read_one(neg, "slows +3 m/s"), StatedValue::text("-3 m/s"));

  const auto bare = templ("index 1.5", {at("n", 1, SlotForm::Quantity{"", false})});
  EXPECT_EQ(read_one(bare, "index 1.33"), StatedValue::text("1.33"));
}

TEST(MatchDocumentedQuestion, NumberPercentAndNumberUnitSlots) {
  const auto whole = templ("count 3", {at("n", 1, SlotForm::Number{true})});
  const auto real = templ("count 3", {at("n", 1, SlotForm::Number{false})});
  struct Case {
    std::string text;
    std::optional<StatedValue> whole, real;
  };
  // A whole slot accepts 9e15 but not 1e16, while a real slot accepts both. 1e400 is past the
  // range of a double, so both forms reject it.
  const std::vector<Case> cases = {
      {"count 7", StatedValue::integer(7), StatedValue::number(7)},
      {"count -2", StatedValue::integer(-2), StatedValue::number(-2)},
      {"count 3.5", std::nullopt, StatedValue::number(3.5)},
      {"count 1e16", std::nullopt, StatedValue::number(1e16)},
      {"count 9e15", StatedValue::integer(9'000'000'000'000'000), StatedValue::number(9e15)},
      {"count 1e400", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_one(whole, c.text), c.whole) << c.text;
    EXPECT_EQ(read_one(real, c.text), c.real) << c.text;
  }

  const auto percent = templ("rate 5 %", {at("r", 1, SlotForm::Percent{})});
  // A percent slot divides by 100, so 25 % becomes 0.25.
  EXPECT_EQ(read_one(percent, "rate 25 %"), StatedValue::number(0.25));

  // The number at position 2 is converted to SI through the slot's unit: 36 km/h becomes 36 / 3.6
  // = 10. Tokens 3–5 (km, /, h) are fixed.
  const auto si = templ("moving at 72 km/h", {at("u", 2, SlotForm::NumberUnit{"km/h"})}, {3, 4, 5});
  const auto u = read_one(si, "moving at 36 km/h");
  ASSERT_TRUE(u && u->is_number());
  EXPECT_DOUBLE_EQ(std::get<StatedValue::Number>(u->value).value, 10.0);
  // A slot whose unit doesn't parse matches nothing, even when every token agrees.
  const auto bad = templ("moving at 72 km/h", {at("u", 2, SlotForm::NumberUnit{"furlong"})});
  EXPECT_FALSE(read_one(bad, "moving at 36 km/h"));
}

TEST(MatchDocumentedQuestion, ListSlots) {
  // Element 1 is read as a whole number. Every other element must equal the template's, and the
  // list length must stay the same. Spacing and a trailing comma inside the group do not matter.
  const auto item = templ("values [1, 2, 3]", {at("x", 1, SlotForm::ListItem{1, true})});
  EXPECT_EQ(read_one(item, "values [1, 7, 3]"), StatedValue::integer(7));
  EXPECT_EQ(read_one(item, "values [1,7,3,]"), StatedValue::integer(7));
  EXPECT_FALSE(read_one(item, "values [2, 7, 3]"));    // another element differs
  EXPECT_FALSE(read_one(item, "values [1, [7], 3]"));  // not a number
  EXPECT_FALSE(read_one(item, "values [1, 7]"));       // length differs
  EXPECT_FALSE(read_one(item, "values [1, 7.5, 3]"));  // documented as whole
  EXPECT_FALSE(read_one(item, "values 7"));            // not a group

  // Two elements of one list, read in slot order.
  const auto pair = templ("pair (1, 2)", {at("b", 1, SlotForm::ListItem{1, false}),
                                          at("a", 1, SlotForm::ListItem{0, false})});
  const auto values = match_documented_question(pair, stripped("pair (4, 5.5)"));
  ASSERT_TRUE(values.has_value());
  ASSERT_EQ(values->size(), 2u);
  EXPECT_EQ((*values)[0], std::make_pair(std::string("b"), StatedValue::number(5.5)));
  EXPECT_EQ((*values)[1], std::make_pair(std::string("a"), StatedValue::number(4)));

  // A List slot takes any list with the template's nesting depth, with any length at each level.
  // Here the depth is 2.
  const auto list = templ("matrix [[1, 2], [3, 4]]", {at("m", 1, SlotForm::List{})});
  const auto m = read_one(list, "matrix [[5, 6]]");
  ASSERT_TRUE(m && m->is_json());
  EXPECT_TRUE(
      json_equal(std::get<StatedValue::Json>(m->value).value, *parse_value_text("[[5, 6]]")));
  EXPECT_FALSE(read_one(list, "matrix [5, 6]"));  // one level less
  EXPECT_FALSE(read_one(list, "matrix [[[5]]]"));

  // With false, the text inside the brackets is kept as written, spaces included. With true, it is
  // rewritten inside square brackets with ", " between elements, so parentheses become brackets
  // and a nested list is rejected.
  const auto text = templ("edges [1, 2]", {at("e", 1, SlotForm::ListText{false})});
  EXPECT_EQ(read_one(text, "edges [4,  5, 6]"), StatedValue::text("4,  5, 6"));
  const auto bracketed = templ("edges [1, 2]", {at("e", 1, SlotForm::ListText{true})});
  EXPECT_EQ(read_one(bracketed, "edges (4, 5)"), StatedValue::text("[4, 5]"));
  EXPECT_FALSE(read_one(bracketed, "edges [[4, 5]]"));
}

TEST(MatchDocumentedQuestion, TokensOutsideSlots) {
  // With no slots, every token must agree. Words compare by folded text, while a symbol-like token
  // such as "v" must match as written. Groups compare without white space.
  const auto d = templ("the v of a Ball [1,2]", {});
  const std::vector<std::pair<std::string, bool>> cases = {
      {"the v of a Ball [1,2]", true},
      {"THE v OF A ball [1, 2]", true},  // folded words; groups without white space
      {"the V of a Ball [1,2]", false},  // symbol-like: as written
      {"the v of a Ball [1,3]", false},
      {"the v of a Ball", false},
  };
  for (const auto& [text, matches] : cases) {
    const auto values = match_documented_question(d, stripped(text));
    EXPECT_EQ(values.has_value(), matches) << text;
    if (values) {
      EXPECT_TRUE(values->empty());  // no slots: an empty match
    }
  }
}

TEST(MatchDocumentedQuestion, FixedSlotsStateTheirValue) {
  // Fixed slots need no token. The JSON type decides the variant: 0.0 gives a number, a string
  // gives text, 3 gives an integer, and an array gives json. Slot order is kept.
  const auto d = templ("go", {{"x", ValueSlot::Fixed{base::Json(0.0)}},
                              {"r", ValueSlot::Fixed{base::Json("6 ohm")}},
                              {"n", ValueSlot::Fixed{base::Json(3)}},
                              {"l", ValueSlot::Fixed{*base::parse_json("[1, 2]")}}});
  const auto values = match_documented_question(d, stripped("go"));
  ASSERT_TRUE(values.has_value());
  ASSERT_EQ(values->size(), 4u);
  EXPECT_EQ((*values)[0].second, StatedValue::number(0.0));
  EXPECT_EQ((*values)[1].second, StatedValue::text("6 ohm"));
  EXPECT_EQ((*values)[2].second, StatedValue::integer(3));
  EXPECT_EQ((*values)[3].second, StatedValue::json(*base::parse_json("[1, 2]")));
}

TEST(MatchDocumentedQuestion, SlotBeyondTheTokensNeverMatches) {
  // A slot positioned past the last token makes the whole match fail.
  const auto d = templ("mass 3", {at("m", 9, SlotForm::Number{false})});
  EXPECT_FALSE(match_documented_question(d, stripped("mass 3")).has_value());
}

}  // namespace
}  // namespace torven::index
