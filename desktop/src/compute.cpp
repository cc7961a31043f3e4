#include "desktop/src/compute.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "desktop/src/app.hpp"
#include "desktop/src/cap_page.hpp"
#include "desktop/src/compute_job.hpp"
#include "engine/base/json.hpp"
#include "engine/base/unicode.hpp"
#include "engine/compute/engine.hpp"
#include "engine/compute/explain.hpp"
#include "engine/figures/figures.hpp"

namespace torven::desktop {

namespace {

using base::Json;
using base::JsonArray;
using base::JsonObject;

// One slot per thread: compute threads are short-lived, and the figures of a
// request are drawn on the thread that computed it.
thread_local std::optional<CachedAnswer> figure_cache;

constexpr std::string_view kClassicalPhysics = "classical_physics";

const Json* member(const Json& object, std::string_view key) {
  return object.is_object() ? object.find(key) : nullptr;
}

const std::string* string_member(const Json& object, std::string_view key) {
  const Json* m = member(object, key);
  return m && m->is_string() ? &m->as_string() : nullptr;
}

// How a value of an answer line is shown: "none" for null, true/false for a
// boolean, the explanation's number and list texts otherwise.
std::string shown_text(const Json& value) {
  if (value.is_null()) return "none";
  if (value.is_bool()) return value.as_bool() ? "true" : "false";
  if (std::optional<std::string> text = compute::format_value(value)) return std::move(*text);
  return base::write_json(value);
}

// Every digit of a value, for the hover text and the clipboard.
std::string exact_text(const Json& value) {
  if (value.is_number()) return value.number_text();
  if (value.is_string()) return value.as_string();
  return base::write_json(value);
}

struct RawLine {
  std::string name;
  Json value;
  std::string unit;
};

// The result lines of a solved answer: its "values" when there are any,
// otherwise its single "value" named by its target.
std::vector<RawLine> raw_lines(const Json& answer, const CapForm& form) {
  std::vector<RawLine> lines;
  const Json* values = member(answer, "values");
  if (values && values->is_array() && !values->as_array().empty()) {
    lines.reserve(values->as_array().size());
    for (const Json& element : values->as_array()) {
      RawLine line;
      if (element.is_array()) {
        const JsonArray& items = element.as_array();
        if (!items.empty() && items[0].is_string()) line.name = items[0].as_string();
        if (items.size() >= 2) line.value = items[1];
        if (items.size() >= 3 && items[2].is_string()) line.unit = items[2].as_string();
      }
      lines.push_back(std::move(line));
    }
    return lines;
  }
  const Json* value = member(answer, "value");
  if (value && !value->is_null()) {
    RawLine line;
    if (const std::string* target = string_member(answer, "target"))
      line.name = *target;
    else if (form.target)
      line.name = *form.target;
    else
      line.name = "value";
    line.value = *value;
    if (const std::string* unit = string_member(answer, "unit")) line.unit = *unit;
    lines.push_back(std::move(line));
  }
  return lines;
}

// The label of a result line: the input field of that symbol (the target's
// own field included), else the capability's description of that output.
std::string line_label(std::string_view name, const CapForm& form, const CapData* cap) {
  for (const InputField& field : form.inputs)
    if (field.symbol == name) return field.label;
  if (cap)
    for (const Output& out : cap->outputs)
      if (out.symbol == name) return out.meaning;
  return {};
}

std::optional<std::string> explanation_text(const Explain& explain, const Json& record) {
  for (const std::optional<std::string>* text : {&explain.standard, &explain.short_}) {
    if (!*text || (*text)->empty()) continue;
    if (std::optional<std::string> filled = compute::fill_template(**text, record)) return filled;
  }
  return std::nullopt;
}

double elapsed_since(std::chrono::steady_clock::time_point start) {
  const auto now = std::chrono::steady_clock::now();
  if (now < start) return 0.0;
  return std::chrono::duration<double>(now - start).count() * 1000.0;
}

// What a page shows when the computation could not run at all.
AnswerView internal_error_view() {
  AnswerView view;
  view.outcome = std::string(compute::kInternalError);
  view.message = "This computation stopped unexpectedly. Try other inputs.";
  return view;
}

void send_computed(const ComputeJob& job, AnswerView view, std::string request_text,
                   std::vector<FigureItem> figures) {
  try {
    job.results->send(WorkerMessage{Computed{std::move(view), std::move(request_text),
                                             std::move(figures), job.request_id, job.page_serial,
                                             job.dark}});
  } catch (...) {
    // The window cannot take the message (out of memory): nothing to report to.
  }
}

}  // namespace

std::optional<CachedAnswer> take_cached_answer(std::string_view fingerprint) {
  if (!figure_cache || figure_cache->fingerprint != fingerprint) return std::nullopt;
  return figure_cache;
}

void store_cached_answer(CachedAnswer entry) { figure_cache = std::move(entry); }

void clear_cached_answer() { figure_cache.reset(); }

AnswerView internal_error_answer() { return internal_error_view(); }

ComputeRequestDraft write_compute_request(const CapForm& form) {
  JsonObject request_inputs;
  JsonObject record_inputs;
  request_inputs.reserve(form.inputs.size());
  record_inputs.reserve(form.inputs.size());
  for (const InputField& field : form.inputs) {
    if (form.target && *form.target == field.symbol) continue;
    const std::string_view value = base::trim(field.value);
    if (value.empty()) continue;
    const std::string_view unit = field.kind_unit.empty() || field.kind_unit == "1"
                                      ? std::string_view()
                                      : base::trim(field.unit);
    std::string sent(value);
    if (!unit.empty()) {
      sent += ' ';
      sent += unit;
    }
    Json typed = compute::explain_input_value(value, field.type == "boolean");
    Json recorded(JsonObject{{"value", std::move(typed)}, {"unit", Json(unit)}});
    Json request_value(std::move(sent));
    // Symbols are unique within a form; a repeated one keeps its first place.
    bool replaced = false;
    for (std::size_t i = 0; i < request_inputs.size(); ++i) {
      if (request_inputs[i].first == field.symbol) {
        request_inputs[i].second = std::move(request_value);
        record_inputs[i].second = std::move(recorded);
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      request_inputs.emplace_back(field.symbol, std::move(request_value));
      record_inputs.emplace_back(field.symbol, std::move(recorded));
    }
  }
  JsonObject request_object;
  request_object.reserve(3);
  request_object.emplace_back("key", Json(form.key));
  request_object.emplace_back("inputs", Json(std::move(request_inputs)));
  request_object.emplace_back("target", form.target ? Json(*form.target) : Json());
  ComputeRequestDraft draft;
  draft.text = base::write_json(Json(std::move(request_object)));
  draft.record_inputs = std::move(record_inputs);
  return draft;
}

std::pair<AnswerView, std::string> compute_capability(const BundledModel& model,
                                                      const CapForm& form) {
  // A: the request, and the typed values the explanation reads.
  ComputeRequestDraft draft = write_compute_request(form);
  std::string& request_text = draft.text;
  JsonObject& record_inputs = draft.record_inputs;

  // B: the engine, from the request text read back.
  const auto start = std::chrono::steady_clock::now();
  std::string answer_text;
  if (auto request = base::parse_json(request_text); !request) {
    answer_text = base::write_json(Json(JsonObject{
        {"outcome", Json(compute::kUnrecognizedFormat)},
        {"message", Json("not a JSON request: " + request.error())}}));
  } else {
    compute::ComputeRequest read = compute::read_compute_request(*request);
    compute::Answer answer = compute::compute(model.pack(), read.key, read.inputs, read.target);
    // C: the figure cache.
    if (answer.outcome == compute::kSolved) {
      CachedAnswer entry;
      entry.fingerprint = figures::request_fingerprint(*request);
      entry.answer = answer;
      store_cached_answer(std::move(entry));
    } else {
      clear_cached_answer();
    }
    // D: the answer text.
    answer_text.reserve(128);
    try {
      base::write_json(compute::answer_json(answer), answer_text);
    } catch (const std::bad_alloc&) {
      answer_text.clear();
    }
  }
  const double elapsed_ms = elapsed_since(start);

  // E: the view, from the answer text read back.
  Json answer;
  if (auto read = base::parse_json(answer_text)) answer = std::move(*read);
  AnswerView view;
  view.elapsed_ms = elapsed_ms;
  if (const std::string* outcome = string_member(answer, "outcome"))
    view.outcome = *outcome;
  else
    view.outcome = std::string(compute::kInternalError);
  view.solved = view.outcome == compute::kSolved;
  if (const std::string* message = string_member(answer, "message")) view.message = *message;
  if (!view.solved) return {std::move(view), std::move(request_text)};

  const ModelData* data = model.id == kClassicalPhysics ? model_data(model.id) : nullptr;
  const CapData* cap = data ? data->find_cap(form.key) : nullptr;

  std::vector<RawLine> lines = raw_lines(answer, form);
  view.values.reserve(lines.size());
  for (const RawLine& line : lines) {
    ValueLine shown;
    shown.name = line.name;
    shown.label = line_label(line.name, form, cap);
    shown.shown = shown_text(line.value);
    shown.exact = exact_text(line.value);
    shown.unit = line.unit == "1" ? std::string() : line.unit;
    view.values.push_back(std::move(shown));
  }
  // A procedure answers all its results, its main one first; the one a
  // question asked for (the parallel value of a pair of resistors whose main
  // result is the series value) comes first instead.
  if (!form.is_formula && form.target) {
    const auto asked = std::find_if(view.values.begin(), view.values.end(),
                                    [&](const ValueLine& v) { return v.name == *form.target; });
    if (asked != view.values.end()) std::rotate(view.values.begin(), asked, asked + 1);
  }

  const std::string* name = string_member(answer, "name");
  const std::string* equation = string_member(answer, "equation");
  view.headline = name ? *name : std::string();
  if (equation && !equation->empty() && *equation != view.headline)
    view.headline += ": " + *equation;

  if (const Json* assumptions = member(answer, "assumptions"); assumptions && assumptions->is_array())
    for (const Json& a : assumptions->as_array())
      if (a.is_string()) view.assumptions.push_back(a.as_string());

  if (const Explain* explain = data ? data->find_explain(form.key) : nullptr) {
    compute::ExplainRecord record;
    record.inputs = std::move(record_inputs);
    for (RawLine& line : lines)
      record.set_output(std::move(line.name), std::move(line.value), std::move(line.unit));
    view.explanation = explanation_text(*explain, record.to_json());
  }
  return {std::move(view), std::move(request_text)};
}

void compute_worker(ComputeJob job) {
  AnswerView view;
  std::string request_text;
  std::vector<FigureItem> figures;
  const bool ran = run_caught([&] {
    auto [v, text] = compute_capability(*job.model, job.form);
    if (v.solved) figures = draw_figures(job.model->pack(), text, job.dark, 2.0f);
    view = std::move(v);
    request_text = std::move(text);
  });
  if (!ran) {
    view = internal_error_view();
    request_text.clear();
    figures.clear();
  }
  send_computed(job, std::move(view), std::move(request_text), std::move(figures));
  job.gui.request_repaint();
}

void start_compute(App& app) { start_compute(app, &spawn_detached); }

void start_compute(App& app, ThreadStarter spawn) {
  CapPage* page = capability_page(app);
  if (!page) return;
  const std::uint64_t request_id = ++app.request_counter;
  page->busy = true;
  auto job = std::make_shared<ComputeJob>();
  job->results = app.results;
  job->form = page->form;
  job->model = page->model;
  job->gui = app.gui;
  job->request_id = request_id;
  job->page_serial = page->serial;
  job->dark = app.dark;
  bool started = false;
  if (job->model) {
    try {
      started = spawn([job] { compute_worker(std::move(*job)); });
    } catch (...) {
      started = false;
    }
  }
  if (!started) {
    // Without a thread no message would ever clear the page: show the
    // failure at once, as a failed computation would.
    page->busy = false;
    page->answer = internal_error_view();
    page->request_text = std::string();
    page->figures.clear();
    page->figures_dark = app.dark;
  }
}

}  // namespace torven::desktop
