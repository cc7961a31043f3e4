// Every explanation template of the model's display data must fill for the
// worked example of its capability, computed through `compute` and recorded
// the way the window records it: the typed inputs as sent, the outputs as
// read back from the answer's JSON. Whichever quantity a page computes, the
// explanation it shows must give that computed value, not only the typed ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "classical-physics/src/bundled_pack.hpp"
#include "engine/base/json.hpp"
#include "engine/base/unicode.hpp"
#include "engine/compute/engine.hpp"
#include "engine/compute/explain.hpp"
#include "engine/compute/request.hpp"
#include "engine/model/num.hpp"

namespace torven::compute {
namespace {

using base::Json;
using base::JsonArray;

const Json& display_data() {
  static const Json doc = [] {
    const std::string path =
        std::string(TORVEN_SOURCE_DIR) + "/classical-physics/data/classical_physics.display.json";
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = base::parse_json(text);
    return parsed ? std::move(*parsed) : Json();
  }();
  return doc;
}

const Json* member(const Json* object, std::string_view key) {
  return object ? object->find(key) : nullptr;
}

std::string string_or_empty(const Json* value) {
  return value && value->is_string() ? value->as_string() : std::string();
}

// One input field of a capability page, prefilled from the worked example.
struct Field {
  std::string symbol;
  std::string kind_unit;
  std::string type;
  std::string value;
  std::string unit;
};

struct Form {
  std::vector<Field> fields;
  std::optional<std::string> target;
};

Field prefilled(const Json* example, std::string symbol, std::string kind_unit, std::string type) {
  Field f{std::move(symbol), std::move(kind_unit), std::move(type), "", ""};
  f.unit = f.kind_unit;
  const Json* pair = member(example, f.symbol);
  if (pair && pair->is_array() && pair->as_array().size() == 2) {
    f.value = string_or_empty(&pair->as_array()[0]);
    const std::string unit = string_or_empty(&pair->as_array()[1]);
    if (!unit.empty()) f.unit = unit;
  }
  return f;
}

std::optional<Form> build_form(const model::ModelPack& pack, const std::string& key,
                               const Json* cap) {
  const Json* example = member(cap, "example");
  Form form;
  if (const model::Relation* r = model::find_relation(pack.relations, key)) {
    for (const model::SymbolSpec& s : r->symbols)
      form.fields.push_back(prefilled(example, s.name, kind_unit(pack, s.kind), "number"));
    const std::string target = string_or_empty(member(cap, "target"));
    form.target = find_symbol(r->symbols, target) ? target : r->lhs;
    return form;
  }
  if (const model::Procedure* p = model::find_relation(pack.procedures, key)) {
    for (const model::ProcedureInput& in : p->inputs)
      form.fields.push_back(prefilled(example, in.symbol, kind_unit(pack, in.kind),
                                      in.type.empty() ? "number" : in.type));
    return form;
  }
  return std::nullopt;
}

struct Computed {
  std::string request_text;
  std::string answer_text;
  Json record;
};

// The request as the window writes it, the engine's answer as JSON text, and
// the explanation record built from both.
Computed compute_form(const model::ModelPack& pack, const std::string& key, const Form& form) {
  Json request_inputs = Json::object();
  ExplainRecord record;
  for (const Field& f : form.fields) {
    if (form.target && *form.target == f.symbol) continue;
    const std::string value(base::trim(f.value));
    if (value.empty()) continue;
    const std::string unit =
        f.kind_unit.empty() || f.kind_unit == "1" ? std::string() : std::string(base::trim(f.unit));
    request_inputs.set(f.symbol, Json(unit.empty() ? value : value + " " + unit));
    record.set_input(f.symbol, explain_input_value(value, f.type == "boolean"), unit);
  }
  Json request = Json::object();
  request.set("key", Json(key));
  request.set("inputs", std::move(request_inputs));
  request.set("target", form.target ? Json(*form.target) : Json());

  Computed out;
  out.request_text = base::write_json(request);
  const ComputeRequest read = read_compute_request(*base::parse_json(out.request_text));
  out.answer_text = write_answer(compute(pack, read.key, read.inputs, read.target));

  const Json answer = base::parse_json(out.answer_text).value_or(Json());
  const Json* values = answer.find("values");
  if (values && values->is_array() && !values->as_array().empty()) {
    for (const Json& line : values->as_array()) {
      const JsonArray* items = line.is_array() ? &line.as_array() : nullptr;
      const std::string name =
          items && !items->empty() ? string_or_empty(&(*items)[0]) : std::string();
      const Json value = items && items->size() > 1 ? (*items)[1] : Json();
      const std::string unit =
          items && items->size() > 2 ? string_or_empty(&(*items)[2]) : std::string();
      record.set_output(name, value, unit);
    }
  } else if (const Json* value = answer.find("value"); value && !value->is_null()) {
    std::string name = string_or_empty(answer.find("target"));
    if (name.empty()) name = form.target.value_or("value");
    record.set_output(name, *value, string_or_empty(answer.find("unit")));
  }
  out.record = record.to_json();
  return out;
}

Field* field_of(Form& form, std::string_view symbol) {
  for (Field& f : form.fields)
    if (f.symbol == symbol) return &f;
  return nullptr;
}

// The constants (g, G, k ...) that the worked example leaves to their defaults,
// typed in with their default values.
Form with_constants_typed(const model::Relation& relation, Form form) {
  for (const model::SymbolSpec& s : relation.symbols) {
    Field* f = field_of(form, s.name);
    if (!s.default_ || !f || !base::trim(f->value).empty()) continue;
    if (form.target && *form.target == s.name) continue;
    f->value = model::repr_float(s.default_->value);
    f->unit = s.default_->unit;
  }
  return form;
}

std::optional<std::string> shown_explanation(const Json& texts, const Json& record) {
  for (const char* which : {"standard", "short"}) {
    const std::string text = string_or_empty(texts.find(which));
    if (text.empty()) continue;
    if (std::optional<std::string> filled = fill_template(text, record)) return filled;
  }
  return std::nullopt;
}

// A computed value as {val:x} writes it: the formatted value and its unit.
std::string value_text(const Json& value, const Json* unit_member) {
  std::string text = format_value(value).value_or("?");
  const std::string unit = string_or_empty(unit_member);
  if (!unit.empty() && unit != "1") text += " " + unit;
  return text;
}

TEST(ExplanationTemplates, EveryTemplateFillsForItsWorkedExample) {
  const Json& display = display_data();
  ASSERT_TRUE(display.is_object());
  const Json* caps = display.find("caps");
  const Json* explain = display.find("explain");
  ASSERT_TRUE(caps && caps->is_object());
  ASSERT_TRUE(explain && explain->is_object());
  const model::ModelPack& pack = model::bundled_pack();

  std::size_t filled = 0;
  for (const auto& [key, texts] : explain->as_object()) {
    SCOPED_TRACE(key);
    const Json* cap = caps->find(key);
    ASSERT_NE(cap, nullptr);
    const std::optional<Form> form = build_form(pack, key, cap);
    ASSERT_TRUE(form);
    const Computed c = compute_form(pack, key, *form);
    SCOPED_TRACE(c.request_text);
    ASSERT_NE(c.answer_text.find(R"("outcome":"SOLVED")"), std::string::npos) << c.answer_text;
    // The full text may name a constant left at its default, so that it can give
    // that constant when it is the value computed; it must then fill once the
    // constant is typed in, and the short text (always required) fills without.
    std::optional<Json> typed_record;
    if (const model::Relation* r = model::find_relation(pack.relations, key))
      typed_record = compute_form(pack, key, with_constants_typed(*r, *form)).record;
    for (const char* which : {"standard", "short"}) {
      const std::string text = string_or_empty(texts.find(which));
      if (text.empty()) continue;
      const bool fills = fill_template(text, c.record) ||
                         (std::string_view(which) == "standard" && typed_record &&
                          fill_template(text, *typed_record));
      EXPECT_TRUE(fills) << which << ": " << text << "\n" << base::write_json(c.record);
      ++filled;
    }
    EXPECT_TRUE(shown_explanation(texts, c.record)) << base::write_json(c.record);
  }
  // Both texts of each explanation are templates; at least one is written.
  EXPECT_GE(filled, explain->as_object().size());
  EXPECT_FALSE(explain->as_object().empty());
}

// From the worked example's values, each quantity of a formula in turn is
// computed from the others, with the constants left blank (their defaults used)
// and typed in: the explanation shown must hold the computed value's text. With
// the wave speed's worked example this solves, among others, for the wavelength
// from 343.2 m/s and 440 Hz, where a text naming only the speed would fill from
// the typed speed.
TEST(ExplanationTemplates, TheExplanationShownGivesTheValueComputed) {
  const Json& display = display_data();
  const Json* caps = display.find("caps");
  const Json* explain = display.find("explain");
  ASSERT_TRUE(caps && explain && explain->is_object());
  const model::ModelPack& pack = model::bundled_pack();

  std::size_t checked = 0;
  for (const auto& [key, texts] : explain->as_object()) {
    SCOPED_TRACE(key);
    const model::Relation* relation = model::find_relation(pack.relations, key);
    const std::optional<Form> example = build_form(pack, key, caps->find(key));
    ASSERT_TRUE(example);
    const Computed worked = compute_form(pack, key, *example);
    const Json worked_answer = base::parse_json(worked.answer_text).value_or(Json());

    if (!relation) {
      // A procedure computes all its outputs at once: each appears in the text.
      const std::optional<std::string> shown = shown_explanation(texts, worked.record);
      ASSERT_TRUE(shown) << base::write_json(worked.record);
      const Json* values = worked_answer.find("values");
      ASSERT_TRUE(values && values->is_array() && !values->as_array().empty());
      for (const Json& line : values->as_array()) {
        const JsonArray& items = line.as_array();
        ASSERT_GE(items.size(), 3u);
        const std::string expected = value_text(items[1], &items[2]);
        EXPECT_NE(shown->find(expected), std::string::npos) << expected << " in: " << *shown;
        ++checked;
      }
      continue;
    }

    // The worked example's target, filled in with its computed value.
    const Json* value = worked_answer.find("value");
    ASSERT_TRUE(value && value->is_number()) << worked.answer_text;
    Form all = *example;
    Field* solved = field_of(all, *example->target);
    ASSERT_NE(solved, nullptr);
    solved->value = model::repr_float(value->to_double().value_or(0.0));
    solved->unit = kind_unit(pack, find_symbol(relation->symbols, solved->symbol)->kind);
    all.target.reset();

    const bool has_constant = std::ranges::any_of(
        relation->symbols, [](const model::SymbolSpec& s) { return s.default_.has_value(); });
    for (const bool constants_typed : {false, true}) {
      if (constants_typed && !has_constant) continue;
      const Form given = constants_typed ? with_constants_typed(*relation, all) : all;
      for (const Field& target : given.fields) {
        if (base::trim(target.value).empty()) continue;  // a constant left blank
        SCOPED_TRACE(target.symbol + (constants_typed ? " (constants typed)" : ""));
        Form form = given;
        form.target = target.symbol;
        const Computed c = compute_form(pack, key, form);
        const Json answer = base::parse_json(c.answer_text).value_or(Json());
        const Json* outcome = answer.find("outcome");
        ASSERT_TRUE(outcome && outcome->is_string() && outcome->as_string() == "SOLVED")
            << c.request_text << "\n" << c.answer_text;
        const std::string expected = value_text(*answer.find("value"), answer.find("unit"));
        const std::optional<std::string> shown = shown_explanation(texts, c.record);
        ASSERT_TRUE(shown) << c.request_text;
        EXPECT_NE(shown->find(expected), std::string::npos)
            << c.request_text << "\ncomputed " << expected << ", shown: " << *shown;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 400u);
}

TEST(ExplanationTemplates, ProcedureExplanationReadsItsOutputs) {
  const Json* cap = display_data().find("caps")->find("two_resistors_series_parallel");
  ASSERT_NE(cap, nullptr);
  const model::ModelPack& pack = model::bundled_pack();
  const Computed c = compute_form(pack, "two_resistors_series_parallel",
                                  *build_form(pack, "two_resistors_series_parallel", cap));
  EXPECT_EQ(
      c.request_text,
      R"({"key":"two_resistors_series_parallel","inputs":{"r1":"6 ohm","r2":"3 ohm"},"target":null})");
  const std::string short_text = string_or_empty(
      display_data().find("explain")->find("two_resistors_series_parallel")->find("short"));
  EXPECT_EQ(fill_template(short_text, c.record),
            "In series the resistors add up to 9 ohm; in parallel they make 2 ohm.");
}

}  // namespace
}  // namespace torven::compute
