// Capability pages: the input fields built from the model and the worked
// example, opening a page, and opening one with the values a question was
// read as.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "desktop/src/app.hpp"
#include "desktop/src/cap_page.hpp"
#include "engine/model/pack.hpp"

namespace torven::desktop {
namespace {

// Every started computation sends one message: waits for all of them, so
// that no compute thread outlives its test.
void settle(App& app) {
  // request_counter is the number of computations started, so counting messages, without matching
  // them to requests, is enough.
  std::uint64_t received = 0;
  // The 30-second deadline keeps a lost message from hanging the test; the check at the end then
  // reports the shortfall.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (received < app.request_counter && std::chrono::steady_clock::now() < until) {
    // try_receive does not block, so the loop polls with a 1 ms sleep after each empty check.
    if (app.results->try_receive())
      ++received;
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(received, app.request_counter);
}

// Returns the first field whose symbol matches, or nullptr when none does; callers that
// dereference directly expect the field to exist.
const InputField* find_field(const CapForm& form, std::string_view symbol) {
  for (const InputField& f : form.inputs)
    if (f.symbol == symbol) return &f;
  return nullptr;
}

// The capacitor_energy form lists the target Ecap first, then C and V. Each field's value and unit
// come from the worked example and are also kept as example_value and example_unit.
TEST(InputFields, CapacitorEnergyPrefilledFromTheWorkedExample) {
  auto form = build_input_fields("capacitor_energy");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->key, "capacitor_energy");
  EXPECT_EQ(form->model, "classical_physics");
  EXPECT_TRUE(form->is_formula);
  EXPECT_EQ(form->target, "Ecap");
  EXPECT_EQ(form->initial_target, "Ecap");
  // Asserted rather than expected, since the loop below indexes inputs 0 to 2.
  ASSERT_EQ(form->inputs.size(), 3u);
  struct Want {
    const char* symbol;
    const char* label;
    const char* kind_unit;
    const char* value;
    const char* unit;
  };
  const Want want[] = {
      {"Ecap", "energy stored", "J", "", "J"},  // not in the example: the kind's unit
      {"C", "capacitance", "F", "0.0001", "F"},
      {"V", "potential difference across the capacitor", "V", "20", "V"},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    const InputField& f = form->inputs[i];
    EXPECT_EQ(f.symbol, want[i].symbol);
    EXPECT_EQ(f.label, want[i].label);
    EXPECT_EQ(f.kind_unit, want[i].kind_unit);
    EXPECT_EQ(f.type, "number");
    EXPECT_TRUE(f.choices.empty());
    EXPECT_EQ(f.value, want[i].value);
    EXPECT_EQ(f.unit, want[i].unit);
    EXPECT_EQ(f.example_value, want[i].value);
    EXPECT_EQ(f.example_unit, want[i].unit);
    EXPECT_TRUE(f.required);
  }
}

// A field with a default, such as g in weight, is not required and starts empty, but it still
// shows its kind's unit.
TEST(InputFields, DefaultsAreOptionalAndEmptyExampleUnitsTakeTheKinds) {
  auto weight = build_input_fields("weight");
  ASSERT_TRUE(weight);
  const InputField* g = find_field(*weight, "g");
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(g->required);  // standard gravity
  EXPECT_EQ(g->value, "");
  EXPECT_EQ(g->unit, "m/s^2");
  EXPECT_EQ(find_field(*weight, "m")->unit, "g");  // the example's own unit

  // mu is dimensionless: its kind unit is the text "1", and an example given without a unit takes
  // that, so unit and example_unit both read "1".
  auto friction = build_input_fields("friction_force");
  ASSERT_TRUE(friction);
  const InputField* mu = find_field(*friction, "mu");
  ASSERT_NE(mu, nullptr);
  EXPECT_EQ(mu->value, "0.35");
  EXPECT_EQ(mu->kind_unit, "1");
  EXPECT_EQ(mu->unit, "1");
  EXPECT_EQ(mu->example_unit, "1");
}

// A procedure has no single target: both target and initial_target are empty, and its two fields
// start from the example, r1 first.
TEST(InputFields, ProcedureFieldsHaveNoTarget) {
  auto form = build_input_fields("two_resistors_series_parallel");
  ASSERT_TRUE(form);
  EXPECT_FALSE(form->is_formula);
  EXPECT_FALSE(form->target);
  EXPECT_FALSE(form->initial_target);
  ASSERT_EQ(form->inputs.size(), 2u);
  EXPECT_EQ(form->inputs[0].symbol, "r1");
  EXPECT_EQ(form->inputs[0].label, "first resistance");
  EXPECT_EQ(form->inputs[0].kind_unit, "ohm");
  EXPECT_EQ(form->inputs[0].type, "number");
  EXPECT_EQ(form->inputs[0].value, "6");
  EXPECT_EQ(form->inputs[0].unit, "ohm");
}

// Walks every relation and procedure of the first registered model's pack. Each relation's form
// must have a target that names one of its own fields.
TEST(InputFields, EveryCapabilityBuildsAndUnknownKeysDoNot) {
  const model::ModelPack& pack = model_registry().front().pack();
  std::size_t built = 0;
  for (const auto& rel : pack.relations) {
    auto form = build_input_fields(rel.key);
    ASSERT_TRUE(form) << rel.key;
    ASSERT_TRUE(form->target) << rel.key;
    EXPECT_NE(find_field(*form, *form->target), nullptr) << rel.key;
    ++built;
  }
  for (const auto& proc : pack.procedures) {
    EXPECT_TRUE(build_input_fields(proc.key)) << proc.key;
    ++built;
  }
  // 134 is the pack's relations plus procedures, so adding or removing a capability changes this
  // number.
  EXPECT_EQ(built, 134u);
  // Keys match exactly: an empty key, a trailing space or another letter case all return nothing.
  for (std::string_view key : {"", "no_such_capability", "kinetic_energy ", "KINETIC_ENERGY"})
    EXPECT_FALSE(build_input_fields(key)) << key;
}

// Gives the unit text of a kind, "1" for a dimensionless one, and an empty string for an unknown
// or empty kind name.
TEST(InputFields, KindUnitText) {
  const model::ModelPack& pack = model_registry().front().pack();
  EXPECT_EQ(kind_unit_text(pack, "energy"), "J");
  EXPECT_EQ(kind_unit_text(pack, "ratio"), "1");
  EXPECT_EQ(kind_unit_text(pack, "no_such_kind"), "");
  EXPECT_EQ(kind_unit_text(pack, ""), "");
}

TEST(OpenCapability, OpensAFreshPage) {
  App app;
  app.dark = false;
  app.reading_applied_to = PageRef{"classical_physics", "weight"};
  // With compute false, nothing is started. Opening still clears the reading_applied_to set above,
  // records last_opened and asks for a scroll to the top.
  open_capability(app, "classical_physics", "kinetic_energy", false);
  CapPage* page = capability_page(app);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->key, "kinetic_energy");
  EXPECT_EQ(page->title, "Kinetic energy");
  EXPECT_EQ(page->topic, "Energy and work");
  EXPECT_EQ(page->form.target, "K");
  ASSERT_NE(page->model, nullptr);
  EXPECT_EQ(page->model->id, "classical_physics");
  ASSERT_NE(page->cap_data, nullptr);
  EXPECT_EQ(page->cap_data->name, "Kinetic energy");
  // figures_dark follows app.dark, which is false here.
  EXPECT_FALSE(page->figures_dark);
  EXPECT_FALSE(page->busy);
  EXPECT_FALSE(page->answer);
  // The serial counts the pages opened in this App, starting at 1.
  EXPECT_EQ(page->serial, 1u);
  EXPECT_EQ(app.last_opened, (PageRef{"classical_physics", "kinetic_energy"}));
  EXPECT_FALSE(app.reading_applied_to);
  EXPECT_TRUE(app.scroll_to_top);
  EXPECT_EQ(app.request_counter, 0u);

  // The same capability again is a new page with a new serial.
  page->form.inputs[1].value = "typed";
  // A new page rebuilds the form from the example, so the typed value is gone. With compute true,
  // it starts a computation at once: the page is busy and request_counter becomes 1.
  open_capability(app, "classical_physics", "kinetic_energy", true);
  CapPage* again = capability_page(app);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->serial, 2u);
  EXPECT_EQ(again->form.inputs[1].value, "1200");
  EXPECT_TRUE(again->busy);
  EXPECT_EQ(app.request_counter, 1u);
  // Waits for that computation so its thread ends with the test.
  settle(app);
}

// Model ids and keys must match exactly. A near miss leaves the current page, its scroll flag, the
// counter and page_serial as they were.
TEST(OpenCapability, IgnoresOtherModelsAndUnknownKeys) {
  App app;
  open_capability(app, "classical_physics", "weight", false);
  const CapPage* before = capability_page(app);
  ASSERT_NE(before, nullptr);
  // Cleared here so that the final check shows no ignored call set it again.
  app.scroll_to_top = false;
  for (auto [model, key] : {std::pair<std::string_view, std::string_view>{"classical_physic", "weight"},
                            {"classical_physics ", "weight"},
                            {"other", "kinetic_energy"},
                            {"classical_physics", "no_such_key"},
                            {"classical_physics", ""}}) {
    open_capability(app, model, key, true);
    EXPECT_EQ(capability_page(app), before) << model << " " << key;
  }
  EXPECT_FALSE(app.scroll_to_top);
  EXPECT_EQ(app.request_counter, 0u);
  EXPECT_EQ(app.page_serial, 1u);
}

// Builds a search hit with only its key set; every other field keeps its default.
SearchHit hit(std::string key) {
  SearchHit h;
  h.key = std::move(key);
  return h;
}

// Builds an AskReading from the hit key, the inputs read as symbol, value and unit, the target
// symbol, the answered flag and an optional list of needed symbols.
AskReading reading_of(std::string key, std::vector<ReadInput> inputs,
                      std::optional<std::string> target, bool answered,
                      std::vector<std::string> needs = {}) {
  AskReading r;
  r.hit = hit(std::move(key));
  r.inputs = std::move(inputs);
  r.target = std::move(target);
  r.answered = answered;
  r.needs = std::move(needs);
  return r;
}

// With no reading pending, select_capability opens the page and computes the worked example
// straight away, so one request is started.
TEST(SelectCapability, WithoutAReadingOpensAndComputes) {
  App app;
  select_capability(app, "classical_physics", "weight");
  ASSERT_NE(capability_page(app), nullptr);
  EXPECT_TRUE(capability_page(app)->busy);
  EXPECT_EQ(app.request_counter, 1u);
  EXPECT_FALSE(app.reading_applied_to);
  settle(app);
}

TEST(SelectCapability, ReadValuesFillTheFieldsAndTheRestIsCleared) {
  App app;
  // This unanswered reading of the same capability gives only V = 12 V, with Ecap as the target. V
  // is filled, C is emptied while keeping its unit and example, and nothing is computed.
  app.reading = reading_of("capacitor_energy", {{"V", "12", "V"}}, "Ecap", false);
  select_capability(app, "classical_physics", "capacitor_energy");
  CapPage* page = capability_page(app);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(app.reading_applied_to, (PageRef{"classical_physics", "capacitor_energy"}));
  EXPECT_EQ(find_field(page->form, "V")->value, "12");
  EXPECT_EQ(find_field(page->form, "C")->value, "");      // example cleared
  EXPECT_EQ(find_field(page->form, "C")->unit, "F");      // unit unchanged
  EXPECT_EQ(find_field(page->form, "C")->example_value, "0.0001");
  EXPECT_EQ(app.focus_input, "C");  // the first cleared required field
  EXPECT_FALSE(page->busy);
  EXPECT_EQ(app.request_counter, 0u);

  // The reader's own list of needs goes first.
  app.reading = reading_of("capacitor_energy", {{"V", "12", "V"}}, "Ecap", false, {"V", "C"});
  select_capability(app, "classical_physics", "capacitor_energy");
  // With needs V then C, focus goes to V even though V is filled, because the needs list comes
  // before the empty fields.
  EXPECT_EQ(app.focus_input, "V");
}

TEST(SelectCapability, TheReadingsTargetAndACompleteReadingComputeAtOnce) {
  App app;
  app.reading = reading_of("capacitor_energy", {{"Ecap", "2", "J"}, {"V", "20", "kV"}}, "C", true);
  // The reading's target C replaces the form's target, while initial_target stays Ecap. The read
  // values replace the example's, and since the reading is answered with every required field
  // given, computing starts and no focus is asked for.
  select_capability(app, "classical_physics", "capacitor_energy");
  CapPage* page = capability_page(app);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->form.target, "C");
  EXPECT_EQ(page->form.initial_target, "Ecap");
  EXPECT_EQ(find_field(page->form, "C")->value, "0.0001");  // the target keeps its text
  EXPECT_EQ(find_field(page->form, "Ecap")->value, "2");
  // A read unit replaces the field's unit, so V becomes kV.
  EXPECT_EQ(find_field(page->form, "V")->unit, "kV");
  EXPECT_TRUE(page->busy);
  EXPECT_EQ(app.request_counter, 1u);
  EXPECT_FALSE(app.focus_input);
  settle(app);
}

TEST(SelectCapability, ADimensionlessFieldKeepsItsUnit) {
  App app;
  app.reading = reading_of("friction_force", {{"mu", "0.5", "percent"}, {"N", "10", "N"}}, "f", true);
  select_capability(app, "classical_physics", "friction_force");
  CapPage* page = capability_page(app);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(find_field(page->form, "mu")->value, "0.5");
  // mu is dimensionless, so its unit stays "1" even though the reading gives "percent". N, which
  // has a dimension, takes the read unit.
  EXPECT_EQ(find_field(page->form, "mu")->unit, "1");
  EXPECT_EQ(find_field(page->form, "N")->unit, "N");
  settle(app);
}

TEST(SelectCapability, AnotherReadingFillsWhatItNamesOrComputesTheExample) {
  // The reading was of capacitor_energy; weight is one of its alternatives.
  App app;
  app.reading = reading_of("capacitor_energy", {{"V", "12", "V"}}, "Ecap", false);
  // The key differs from the reading's hit, yet the reading is still applied to weight. Since it
  // names none of weight's inputs, the example stays and is computed.
  select_capability(app, "classical_physics", "weight");
  CapPage* page = capability_page(app);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->key, "weight");
  EXPECT_EQ(app.reading_applied_to, (PageRef{"classical_physics", "weight"}));
  EXPECT_EQ(find_field(page->form, "m")->value, "650");  // nothing named: the example stays
  EXPECT_TRUE(page->busy);
  EXPECT_EQ(app.request_counter, 1u);

  // One that names some of the inputs: the others are cleared and the first
  // missing one asks for focus; nothing is computed.
  app.reading = reading_of("kinetic_energy", {{"v", "3", "m/s"}}, "K", true);
  // The kinetic_energy reading names v, which momentum also has, so v becomes 3. m is emptied and
  // takes focus, and the counter stays at 1 from the weight page.
  select_capability(app, "classical_physics", "momentum");
  page = capability_page(app);
  ASSERT_NE(page, nullptr);
  const InputField* v = find_field(page->form, "v");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->value, "3");
  EXPECT_EQ(find_field(page->form, "m")->value, "");
  EXPECT_EQ(app.focus_input, "m");
  EXPECT_EQ(app.request_counter, 1u);

  // Everything required given: computed at once.
  app.reading = reading_of("kinetic_energy", {{"m", "2", "kg"}, {"v", "3", "m/s"}}, "K", true);
  select_capability(app, "classical_physics", "momentum");
  // 2 counts the weight page's computation plus this one; the momentum page that had only v
  // started none.
  EXPECT_EQ(app.request_counter, 2u);
  settle(app);
}

TEST(SelectCapability, AKeyThatOpensNothingLeavesThePageAlone) {
  App app;
  open_capability(app, "classical_physics", "capacitor_energy", false);
  app.reading = reading_of("capacitor_energy", {{"V", "12", "V"}}, "Ecap", false);
  // An unknown key opens nothing, so the pending reading is not applied. The capacitor page keeps
  // its example V of 20, and neither reading_applied_to nor focus_input is set.
  select_capability(app, "classical_physics", "no_such_key");
  CapPage* page = capability_page(app);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->key, "capacitor_energy");
  EXPECT_EQ(find_field(page->form, "V")->value, "20");
  EXPECT_FALSE(app.reading_applied_to);
  EXPECT_FALSE(app.focus_input);
}

}  // namespace
}  // namespace torven::desktop
