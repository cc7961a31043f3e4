// The documented questions of the compiled-in model: every item reads, its
// slots are proven by its checks, its own text and each check's text match
// it with the values they document, and the values it reads compute.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "classical-physics/src/bundled_pack.hpp"
#include "engine/base/json.hpp"
#include "engine/compute/engine.hpp"
#include "engine/index/documented.hpp"
#include "engine/index/written_values.hpp"
#include "engine/index/stated_input.hpp"

namespace torven::index {
namespace {


// Used only in failure messages; an item without string "q" is shown as "(no text)".
std::string text_of(const base::Json& item) {
  const base::Json* q = item.find("q");
  return q && q->is_string() ? q->as_string() : std::string("(no text)");
}

// An absent or non-string key gives the empty string, which EveryItemWithAKeyReads treats as an
// item that should not read.
std::string key_of(const base::Json& item) {
  const base::Json* k = item.find("key");
  return k && k->is_string() ? k->as_string() : std::string();
}

// The same normalize-then-strip steps a question goes through before matching, keeping only the
// tokens between the request phrases.
std::vector<Token> stripped(std::string_view text) {
  const auto all = normalize_question(text);
  const auto [start, end] = strip_request_phrases(all);
  return std::vector<Token>(all.begin() + start, all.begin() + end);
}

// A read value in the documented shape: {"si": x} for a formula input (the
// text split and converted by the compute engine's own rules), the JSON of
// the value for a procedure input.
std::optional<base::Json> documented_shape(const model::ModelPack& pack,
                                           const model::Relation* relation, const std::string& name,
                                           const StatedValue& value) {
  // No relation means the key names a procedure, whose inputs are documented as plain JSON values
  // rather than SI numbers.
  if (relation == nullptr) return stated_value_json(value);
  const model::SymbolSpec* symbol = compute::find_symbol(relation->symbols, name);
  if (symbol == nullptr) return std::nullopt;
  // The kind's SI unit is passed as the default, so a bare number is taken as already in SI.
  const std::string si_unit = compute::kind_unit(pack, symbol->kind);
  const auto split = compute::split_number_unit(to_input_value(value), si_unit);
  if (!split) return std::nullopt;
  double x = split->first;
  // Empty or "1" means the split number is already SI and needs no conversion.
  if (!split->second.empty() && split->second != "1") {
    const auto unit = model::parse_unit(split->second);
    if (!unit) return std::nullopt;
    const bool difference = pack.kinds.at(symbol->kind).difference;
    // A difference kind takes the factor but not the offset: with factor 1 and offset 273.15, 5
    // becomes 278.15 for an absolute kind but 5 for a difference.
    x = x * unit->factor + (difference ? 0.0 : unit->offset);
  }
  return base::Json(base::JsonObject{{"si", base::Json(x)}});
}

// Matches the text and compares every read value with the documented one.
void expect_reads(const model::ModelPack& pack, const DocumentedQuestion& question,
                  const std::string& text, const base::Json& inputs) {
  const model::Relation* relation = model::find_relation(pack.relations, question.key);
  const auto values = match_documented_question(question, stripped(text));
  ASSERT_TRUE(values.has_value()) << "does not match: " << text;
  // Equal counts plus the lookup below mean the text reads exactly the documented inputs, no more
  // and no fewer.
  ASSERT_EQ(values->size(), inputs.as_object().size()) << text;
  for (const auto& [name, value] : *values) {
    const base::Json* documented = inputs.find(name);
    ASSERT_NE(documented, nullptr) << text << ": " << name;
    const auto read = documented_shape(pack, relation, name, value);
    ASSERT_TRUE(read.has_value()) << text << ": " << name;
    // The formula flag tells values_agree whether both sides are SI numbers or procedure values.
    EXPECT_TRUE(values_agree(*read, *documented, relation != nullptr))
        << text << ": " << name << " reads " << base::write_json(*read) << ", documented "
        << base::write_json(*documented);
  }
}

// The answer to the documented inputs as the engine takes them directly.
compute::Answer documented_answer(const model::ModelPack& pack, const base::Json& item,
                                  bool formula) {
  // Takes the documented inputs as they are, "si" numbers for a formula and JSON values for a
  // procedure, so any divergence from the text path shows in
  // ReadValuesComputeToTheDocumentedAnswer.
  compute::InputList inputs;
  for (const auto& [name, v] : item.find("inputs")->as_object()) {
    if (formula) {
      inputs.emplace_back(name, compute::InputValue::floating(*v.find("si")->to_double()));
    } else {
      inputs.emplace_back(name, compute::input_value_from_json(v));
    }
  }
  const base::Json* target = item.find("target");
  return compute::compute(
      pack, key_of(item), inputs,
      target && target->is_string() ? std::optional(target->as_string()) : std::nullopt);
}

// An item must read exactly when it has a key, read as SOLVED, and have one slot per documented
// input.
TEST(DocumentedData, EveryItemWithAKeyReads) {
  const model::ModelPack& pack = model::bundled_pack();
  ASSERT_FALSE(pack.forms.empty());
  for (const base::Json& item : pack.forms) {
    const auto question = read_documented_question(item, pack);
    EXPECT_EQ(question.has_value(), !key_of(item).empty()) << text_of(item);
    if (!question) continue;
    EXPECT_EQ(question->outcome, "SOLVED") << text_of(item);
    EXPECT_EQ(question->key, key_of(item));
    EXPECT_EQ(question->slots.size(), item.find("inputs")->as_object().size()) << text_of(item);
  }
}

// An input that some check changes must end up written at a proven token.
TEST(DocumentedData, EveryCheckedInputIsLocated) {
  const model::ModelPack& pack = model::bundled_pack();
  for (const base::Json& item : pack.forms) {
    const auto question = read_documented_question(item, pack);
    if (!question) continue;
    const bool formula = model::find_relation(pack.relations, question->key) != nullptr;
    const base::Json& inputs = *item.find("inputs");
    const base::Json* checks = item.find("checks");
    for (const ValueSlot& slot : question->slots) {
      bool changed = false;
      // An input counts as changed if any check leaves it out or gives it another value; an item
      // with no checks has no changed inputs.
      for (const base::Json& check : checks ? checks->as_array() : base::JsonArray{}) {
        const base::Json* other = check.find("inputs")->find(slot.name);
        changed =
            changed || other == nullptr || !values_agree(*inputs.find(slot.name), *other, formula);
      }
      // A slot that no check varies is not required to be located.
      if (!changed) continue;
      EXPECT_TRUE(std::holds_alternative<ValueSlot::Located>(slot.value))
          << text_of(item) << ": '" << slot.name << "' is changed by a check but not proven";
    }
  }
}

TEST(DocumentedData, OwnTextAndEveryCheckMatchWithTheirValues) {
  const model::ModelPack& pack = model::bundled_pack();
  for (const base::Json& item : pack.forms) {
    const auto question = read_documented_question(item, pack);
    if (!question) continue;
    SCOPED_TRACE(text_of(item));
    // The item's own text and each check's text must all match the same template with their own
    // documented values.
    expect_reads(pack, *question, text_of(item), *item.find("inputs"));
    if (const base::Json* checks = item.find("checks")) {
      for (const base::Json& check : checks->as_array()) {
        expect_reads(pack, *question, check.find("q")->as_string(), *check.find("inputs"));
      }
    }
  }
}

TEST(DocumentedData, ReadValuesComputeToTheDocumentedAnswer) {
  const model::ModelPack& pack = model::bundled_pack();
  for (const base::Json& item : pack.forms) {
    const auto question = read_documented_question(item, pack);
    if (!question) continue;
    const bool formula = model::find_relation(pack.relations, question->key) != nullptr;
    // Matches the tokens kept from the item's own text, so this compares the text path with the
    // documented inputs fed in directly.
    const auto values = match_documented_question(*question, question->tokens);
    ASSERT_TRUE(values.has_value()) << text_of(item);
    compute::InputList inputs;
    for (const auto& [name, value] : *values)
      inputs.emplace_back(name, to_input_value(value));
    const compute::Answer got = compute::compute(pack, question->key, inputs, question->target);
    const compute::Answer want = documented_answer(pack, item, formula);
    EXPECT_EQ(got.outcome, "SOLVED") << text_of(item) << ": " << got.message;
    EXPECT_EQ(want.outcome, "SOLVED") << text_of(item) << ": " << want.message;
    if (got.outcome != "SOLVED" || want.outcome != "SOLVED") continue;
    EXPECT_EQ(got.target, want.target) << text_of(item);
    if (formula) {
      ASSERT_TRUE(got.value && want.value) << text_of(item);
      // The absolute 1e-12 covers values near zero, where a relative comparison could fail on
      // rounding alone.
      EXPECT_TRUE(numbers_close(*got.value, *want.value) ||
                  std::fabs(*got.value - *want.value) <= 1e-12)
          << text_of(item) << ": " << *got.value << " against " << *want.value;
    } else {
      // Procedure results are compared position by position, so both runs must list the same names
      // in the same order.
      ASSERT_EQ(got.values.size(), want.values.size()) << text_of(item);
      for (std::size_t i = 0; i < got.values.size(); ++i) {
        EXPECT_EQ(got.values[i].name, want.values[i].name);
        EXPECT_TRUE(values_agree(got.values[i].value, want.values[i].value, false))
            << text_of(item) << ": " << got.values[i].name;
      }
    }
  }
}

// Hostile texts against every documented question: no crash, no hang, and
// a match only where the token counts agree.
TEST(DocumentedData, HostileTextsAgainstEveryDocumentedQuestion) {
  const model::ModelPack& pack = model::bundled_pack();
  std::vector<DocumentedQuestion> documented;
  for (const base::Json& item : pack.forms) {
    if (auto d = read_documented_question(item, pack)) documented.push_back(std::move(*d));
  }
  const auto repeat = [](std::string_view s, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
  };
  // Long repetitions, bare brackets, overflowing numbers, invalid UTF-8 and empty text all go
  // through the same normalize and strip steps.
  std::vector<std::string> texts = {repeat("x", 3000),
                                    repeat("7 kg ", 900),
                                    "\xff\xfe 3 kg \xc0\x80 \xed\xa0\x80",
                                    repeat("?!.", 700),
                                    repeat("[", 1500) + repeat("]", 1500),
                                    repeat("(", 2500),
                                    repeat("1e999 ", 500),
                                    ""};
  // Each documented question with its numbers made odd, token for token.
  for (const DocumentedQuestion& d : documented) {
    std::string text;
    for (const Token& t : d.tokens) {
      // Number tokens become 1e400, which overflows a double, and group tokens become nested
      // brackets, keeping each template's token count but making its values odd.
      text += t.kind == TokenKind::number  ? "1e400"
              : t.kind == TokenKind::group ? "[[[[1]]]]"
                                           : t.text;
      text += ' ';
    }
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    const auto all = normalize_question(text);
    const auto [start, end] = strip_request_phrases(all);
    const std::span<const Token> tokens = std::span<const Token>(all).subspan(start, end - start);
    for (const DocumentedQuestion& d : documented) {
      const auto values = match_documented_question(d, tokens);
      if (!values) continue;
      // A match is only allowed where the token counts agree, and then it must give one value per
      // slot.
      EXPECT_EQ(d.tokens.size(), tokens.size());
      EXPECT_EQ(values->size(), d.slots.size());
      // What the template reads goes to the engine as it stands.
      compute::InputList inputs;
      for (const auto& [name, value] : *values)
        inputs.emplace_back(name, to_input_value(value));
      compute::Answer answer;
      // EXPECT rather than ASSERT lets every text and template be tried even after one throws.
      EXPECT_NO_THROW(answer = compute::compute(pack, d.key, inputs, d.target)) << text;
      if (answer.outcome == "SOLVED" && answer.value) {
        EXPECT_TRUE(std::isfinite(*answer.value)) << text;
      }
    }
  }
}

}  // namespace
}  // namespace torven::index
