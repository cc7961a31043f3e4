/*
 * Builds the input form of a capability of the one bundled model and opens it as the window's
 * page. build_input_fields turns a relation's symbols or a procedure's inputs into fields
 * prefilled from the worked example. open_capability wraps the form in a new CapPage with a fresh
 * serial and may start a compute. select_capability opens a page for a question's reading, copies
 * the read values into the fields, then either computes or moves focus to an input still needed.
 * Callers compare page serials before and after opening to tell whether anything opened.
 */
#include "desktop/src/cap_page.hpp"

#include <algorithm>
#include <utility>

#include "desktop/src/app.hpp"
#include "engine/base/unicode.hpp"
#include "engine/model/pack.hpp"

namespace torven::desktop {

namespace {

// The one model the window knows; its text lives as long as the program, so
// pages and references may keep views of it.
constexpr std::string_view kModelId = "classical_physics";

// Null when the registry lacks the model; build_input_fields and open_capability then produce
// nothing.
const BundledModel* bundled_model() {
  for (const BundledModel& m : model_registry())
    if (m.id == kModelId) return &m;
  return nullptr;
}

std::string spaced(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '_', ' ');
  return out;
}

// Fills the field's value and unit from the worked example, or leaves the
// value empty with the kind's unit.
void prefill(InputField& field, const CapData* cap) {
  const ExampleValue* example = nullptr;
  if (cap) {
    auto it = cap->example.find(field.symbol);
    if (it != cap->example.end()) example = &it->second;
  }
  if (example) {
    field.value = example->value;
    // An example given without a unit shows the kind's unit instead.
    field.unit = example->unit.empty() ? field.kind_unit : example->unit;
  } else {
    field.value.clear();
    field.unit = field.kind_unit;
  }
  // Keeps a copy of the starting value and unit beside the editable ones.
  field.example_value = field.value;
  field.example_unit = field.unit;
}

const ReadInput* find_read_input(const AskReading& reading, std::string_view symbol) {
  for (const ReadInput& in : reading.inputs)
    if (in.name == symbol) return &in;
  return nullptr;
}

bool is_target(const CapForm& form, const InputField& field) {
  return form.target && *form.target == field.symbol;
}

}  // namespace

std::string kind_unit_text(const model::ModelPack& pack, std::string_view kind) {
  auto it = pack.kinds.find(kind);
  return it == pack.kinds.end() ? std::string() : it->second.unit;
}

std::vector<std::string> clone_string_list(const std::vector<std::string>& list) { return list; }

std::optional<CapForm> build_input_fields(std::string_view key) {
  const BundledModel* model = bundled_model();
  if (!model) return std::nullopt;
  const model::ModelPack& pack = model->pack();
  const ModelData* data = model_data(model->id);
  const CapData* cap = data ? data->find_cap(key) : nullptr;

  CapForm form;
  form.key = std::string(key);
  form.model = kModelId;
  // A key is looked up as a relation first, then as a procedure; a key that is neither yields no
  // form.
  if (const model::Relation* rel = model::find_relation(pack.relations, key)) {
    form.is_formula = true;
    form.inputs.reserve(rel->symbols.size());
    for (const model::SymbolSpec& s : rel->symbols) {
      InputField field;
      field.symbol = s.name;
      field.kind_unit = kind_unit_text(pack, s.kind);
      field.label = s.desc.empty() ? spaced(s.kind) : s.desc;
      field.type = "number";
      // A symbol that has a default value may be left blank.
      field.required = !s.default_.has_value();
      prefill(field, cap);
      form.inputs.push_back(std::move(field));
    }
    // The display data's target is used only when it names one of the relation's symbols;
    // otherwise the relation's left-hand side is the quantity to find.
    const bool display_target_is_symbol =
        cap && cap->target &&
        std::any_of(rel->symbols.begin(), rel->symbols.end(),
                    [&](const model::SymbolSpec& s) { return s.name == *cap->target; });
    form.target = display_target_is_symbol ? *cap->target : rel->lhs;
  } else if (const model::Procedure* proc = model::find_relation(pack.procedures, key)) {
    form.is_formula = false;
    form.inputs.reserve(proc->inputs.size());
    for (const model::ProcedureInput& in : proc->inputs) {
      InputField field;
      field.symbol = in.symbol;
      field.label = in.meaning;
      field.kind_unit = kind_unit_text(pack, in.kind);
      // A procedure input with no type becomes a number field.
      field.type = in.type.empty() ? std::string("number") : in.type;
      field.choices = clone_string_list(in.choices);
      field.required = in.required;
      prefill(field, cap);
      form.inputs.push_back(std::move(field));
    }
  } else {
    return std::nullopt;
  }
  // Keeps the target as first built beside the one a reading may later change in
  // select_capability.
  form.initial_target = form.target;
  return form;
}

void open_capability(App& app, std::string_view model, std::string_view key, bool auto_compute) {
  // Any other model, a missing bundle or an unknown key returns before the page changes, leaving
  // page_serial as it was.
  if (model != kModelId) return;
  const BundledModel* bundled = bundled_model();
  if (!bundled) return;
  std::optional<CapForm> form = build_input_fields(key);
  if (!form) return;

  auto page = std::make_unique<CapPage>();
  page->key = std::string(key);
  const ModelData* data = model_data(kModelId);
  page->cap_data = data ? data->find_cap(key) : nullptr;
  page->title = page->cap_data ? page->cap_data->name : spaced(key);
  if (const IndexModel* entry = find_index_model(catalogue_index(), kModelId))
    if (auto where = find_catalogue_cap(*entry, key)) page->topic = where->topic->name;
  page->form = std::move(*form);
  page->model = bundled;
  page->figures_dark = app.dark;
  page->busy = false;
  // page_serial starts at 0, so the first page opened gets serial 1.
  page->serial = ++app.page_serial;
  app.page = std::move(page);

  app.last_opened = PageRef{kModelId, std::string(key)};
  // A new page drops the record of which page a reading was applied to; select_capability sets it
  // again when it applies one.
  app.reading_applied_to.reset();
  app.scroll_to_top = true;
  if (auto_compute) start_compute(app);
}

void open_chosen_capability(App& app, std::string_view model, std::string_view key) {
  const std::uint64_t serial_before = app.page_serial;
  open_capability(app, model, key, true);
  if (app.page_serial == serial_before) return;  // nothing opened: nothing changes
  // Only a page that actually opened clears the question box and the "Not read" card.
  app.question.clear();
  app.ask_miss.reset();
}

void select_capability(App& app, std::string_view model, std::string_view key) {
  if (!app.reading) {
    open_capability(app, model, key, true);
    return;
  }
  const AskReading r = *app.reading;
  const bool same = r.hit.model == model && r.hit.key == key;

  const std::uint64_t serial_before = app.page_serial;
  // Opened without computing, so the read values can be filled in first.
  open_capability(app, model, key, false);
  CapPage* page = capability_page(app);
  // A request that opened nothing leaves the page that was shown alone: the
  // reading belongs to the capability asked for, not to that page.
  if (!page || page->serial == serial_before) return;
  app.reading_applied_to = PageRef{kModelId, std::string(key)};
  CapForm& form = page->form;

  // For a formula, the reading's target replaces the form's target only when it is one of the
  // form's symbols.
  if (form.is_formula && r.target &&
      std::any_of(form.inputs.begin(), form.inputs.end(),
                  [&](const InputField& f) { return f.symbol == *r.target; }))
    form.target = *r.target;
  // A procedure has no quantity to find, but the question may ask for one of
  // its results rather than its main one: the answer and the figures put
  // that one forward. (The engine computes a procedure whatever the target.)
  if (!form.is_formula && r.target && page->model)
    if (const model::Procedure* proc = model::find_relation(page->model->pack().procedures, key))
      if (std::any_of(proc->outputs.begin(), proc->outputs.end(),
                      [&](const model::ProcedureOutput& o) { return o.symbol == *r.target; }))
        form.target = *r.target;

  // A capability with no inputs, reached from a reading of another capability, just computes.
  if (form.inputs.empty() && !same) {
    start_compute(app);
    return;
  }
  if (!form.inputs.empty()) {
    std::size_t named = 0;
    for (const InputField& field : form.inputs)
      if (!is_target(form, field) && find_read_input(r, field.symbol)) ++named;
    if (named == 0 && !same) {
      // A reading of another capability that names none of these inputs:
      // the worked example is the better start.
      start_compute(app);
      return;
    }
    // Each non-target field takes the read value or is cleared, so fields the reading does not
    // name are not left at the worked example. The unit is copied only for a field whose kind has
    // a unit other than "1".
    for (InputField& field : form.inputs) {
      if (is_target(form, field)) continue;
      if (const ReadInput* read = find_read_input(r, field.symbol)) {
        field.value = read->value;
        if (!field.kind_unit.empty() && field.kind_unit != "1") field.unit = read->unit;
      } else {
        field.value.clear();
      }
    }
  }

  // The first required non-target field that is blank after trimming is where input is still
  // needed.
  const InputField* missing = nullptr;
  for (const InputField& field : form.inputs) {
    if (field.required && !is_target(form, field) && base::trim(field.value).empty()) {
      missing = &field;
      break;
    }
  }
  // For the capability the reading was of, the page computes when the question was answered;
  // otherwise it focuses the first input the reading says it needs, else the first blank required
  // field. For another capability, it computes when nothing required is blank, else focuses that
  // field.
  if (same) {
    if (r.answered) {
      start_compute(app);
    } else if (!r.needs.empty()) {
      app.focus_input = r.needs.front();
    } else if (missing) {
      app.focus_input = missing->symbol;
    } else {
      app.focus_input.reset();
    }
  } else if (!missing) {
    start_compute(app);
  } else {
    app.focus_input = missing->symbol;
  }
}

}  // namespace torven::desktop
