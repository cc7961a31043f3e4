// Hostile question texts through the lead-in cutter, the unit reader, the
// matcher and the documented-question reader: long, many-token, invalid
// UTF-8, punctuation only, deeply bracketed. Nothing may crash or hang, and
// every range and position stays inside the tokens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/index/documented.hpp"
#include "engine/model/units.hpp"

namespace torven::index {
namespace {

std::string repeat(std::string_view s, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

// These are inputs built to stress the code: very long runs, thousands of tokens, bytes that are
// not valid UTF-8, unbalanced or deeply nested brackets, and overflowing exponents.
std::vector<std::string> hostile_texts() {
  return {
      repeat("a", 5000),
      repeat("3 kg ", 1000),
      repeat("1 ", 1000),
      repeat("please ", 600),
      "what is \xff\xfe 3 kg \xc0\x80 and [1, \xed\xa0\x80 2] (4, 5\xf4\x90\x80\x80)",
      std::string("\x00\x01 7 m\x00/s", 9),
      repeat("?!.,;:", 400),
      repeat("[", 1000) + repeat("]", 1000),
      repeat("[", 3000),
      repeat("(", 2000) + "1, 2" + repeat(")", 2000),
      repeat("[1, ", 500) + repeat("]", 500),
      "[" + repeat("1, ", 2100) + "1]",
      repeat("-", 2500),
      repeat("5 m/s^2 ", 300),
      repeat("2 kg*m^2/s^2/K/mol*cd ", 100),
      "1e400 kg and -1e400 m and 1e-400 s",
      repeat("°", 2000),
      repeat("%", 2000),
      "",
  };
}

// A minimal pack with two quantity kinds and one relation "f", whose symbols are m (mass) and n
// (ratio). value() throws if a unit fails to parse.
model::ModelPack small_pack() {
  model::ModelPack pack;
  for (const auto& [name, unit] :
       std::vector<std::pair<std::string, std::string>>{{"mass", "kg"}, {"ratio", "1"}}) {
    model::QuantityKind k;
    k.name = name;
    k.unit = unit;
    k.dim = model::parse_unit(unit).value().dims;
    pack.kinds.emplace(name, k);
  }
  model::Relation r;
  r.key = "f";
  for (const auto& [name, kind] :
       std::vector<std::pair<std::string, std::string>>{{"m", "mass"}, {"n", "ratio"}}) {
    model::SymbolSpec s;
    s.name = name;
    s.kind = kind;
    r.symbols.push_back(s);
  }
  pack.relations.push_back(r);
  return pack;
}

// A template over the tokens with a slot of every form at every number and
// group token, so that the matcher reads a value everywhere it can.
DocumentedQuestion every_slot(const std::vector<Token>& tokens) {
  // Forms are assigned by cycling on the token position, and slots stop at 200 so that very long
  // texts stay quick.
  DocumentedQuestion d;
  d.tokens = tokens;
  d.fixed.assign(tokens.size(), false);
  d.outcome = std::string("SOLVED");
  const std::vector<SlotForm::Variant> forms = {
      SlotForm::Number{true},        SlotForm::Number{false},
      SlotForm::Percent{},           SlotForm::Quantity{"kg", true},
      SlotForm::NumberUnit{"m/s^2"}, SlotForm::ListItem{0, true},
      SlotForm::ListItem{5, false},  SlotForm::List{},
      SlotForm::ListText{true}};
  for (std::size_t p = 0; p < tokens.size() && d.slots.size() < 200; ++p) {
    if (tokens[p].kind != TokenKind::number && tokens[p].kind != TokenKind::group) continue;
    const SlotForm::Variant& form = forms[p % forms.size()];
    ValueSlot slot;
    slot.name = "x" + std::to_string(p);
    slot.value = ValueSlot::Located{SlotForm{form}, p};
    d.slots.push_back(std::move(slot));
  }
  return d;
}

TEST(DocumentedRobustness, HostileTextsStayInBounds) {
  const model::ModelPack pack = small_pack();
  const auto texts = hostile_texts();
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    const auto all = normalize_question(text);
    // However long the text, normalising never yields more than max_question_tokens tokens.
    ASSERT_LE(all.size(), max_question_tokens);
    const auto [start, end] = strip_request_phrases(all);
    ASSERT_LE(start, end);
    ASSERT_LE(end, all.size());
    const std::vector<Token> tokens(all.begin() + start, all.begin() + end);

    // The loop runs through p == tokens.size() so that the past-the-end position is tried as well.
    for (std::size_t p = 0; p <= tokens.size(); ++p) {
      if (const auto u = read_unit_after_number(tokens, p)) {
        EXPECT_GE(u->token_count, 1u);
        EXPECT_LE(u->token_count, 7u);
        // The number is at p and its unit covers p+1 to p+count, so the last unit token must still
        // be inside the tokens.
        EXPECT_LT(p + u->token_count, tokens.size());
      }
    }

    // Against itself: every token agrees, so the matcher reads every slot.
    const DocumentedQuestion self = every_slot(tokens);
    (void)match_documented_question(self, tokens);
    const std::vector<Token> hello = normalize_question("hello 3 kg");
    const DocumentedQuestion other = every_slot(hello);
    // This template starts with "hello", which none of the texts contain as a first stripped
    // token, and an empty text has too few tokens, so no match may succeed.
    EXPECT_FALSE(match_documented_question(other, tokens).has_value());

    // As a documented question whose inputs and checks are hostile too.
    base::Json item = base::Json::object();
    item.set("q", base::Json(text));
    item.set("key", base::Json("f"));
    item.set("outcome", base::Json("SOLVED"));
    base::Json inputs = base::Json::object();
    base::Json si = base::Json::object();
    si.set("si", base::Json(3.0));
    inputs.set("m", si);
    inputs.set("n", si);
    item.set("inputs", inputs);
    base::Json check = base::Json::object();
    check.set("q", base::Json(text + " 4"));
    check.set("inputs", inputs);
    item.set("checks", base::Json(base::JsonArray{check, check}));
    // "f" is a relation in the pack. "proc" is not, and its inputs are replaced with text, an
    // integer and a nested list.
    for (const std::string key : {"f", "proc"}) {
      item.set("key", base::Json(key));
      if (key == "proc") {
        base::Json proc_inputs = base::Json::object();
        proc_inputs.set("a", base::Json(text));
        proc_inputs.set("b", base::Json(3));
        proc_inputs.set("c", *base::parse_json("[1, [2, 3]]"));
        item.set("inputs", proc_inputs);
      }
      const auto d = read_documented_question(item, pack);
      // Reading must succeed for every text, and every located slot it creates must point inside
      // its tokens.
      ASSERT_TRUE(d.has_value());
      for (const ValueSlot& slot : d->slots) {
        if (const auto* at = std::get_if<ValueSlot::Located>(&slot.value)) {
          EXPECT_LT(at->position, d->tokens.size());
        }
      }
      (void)match_documented_question(*d, tokens);
    }
  }
}

}  // namespace
}  // namespace torven::index
