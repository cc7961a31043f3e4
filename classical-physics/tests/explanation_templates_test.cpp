// Every explanation template of the model's display data must fill for the
// worked example of its capability, computed through `compute` and recorded
// the way the window records it: the typed inputs as sent, the outputs as
// read back from the answer's JSON.

#include <gtest/gtest.h>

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
    for (const char* which : {"standard", "short"}) {
      const std::string text = string_or_empty(texts.find(which));
      if (text.empty()) continue;
      EXPECT_TRUE(fill_template(text, c.record)) << which << ": " << text << "\n"
                                                 << base::write_json(c.record);
      ++filled;
    }
  }
  // Both texts of each explanation are templates; at least one is written.
  EXPECT_GE(filled, explain->as_object().size());
  EXPECT_FALSE(explain->as_object().empty());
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
