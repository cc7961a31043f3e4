// Computing a capability page from the window: the figure cache, the request
// text, the typed values, the answer read back, the explanation, and the one
// message every compute thread sends.

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "desktop/src/app.hpp"
#include "desktop/src/cap_page.hpp"
#include "desktop/src/compute.hpp"
#include "desktop/src/compute_job.hpp"
#include "desktop/src/frame.hpp"
#include "engine/base/json.hpp"
#include "engine/figures/figures.hpp"

namespace torven::desktop {
namespace {

using base::Json;

// Builds a cache entry with only the outcome and the fingerprint set; the rest of the answer keeps
// its defaults, which is all the store and take rules below need.
CachedAnswer cached(std::string fingerprint, std::string outcome = "SOLVED") {
  CachedAnswer c;
  c.answer.outcome = std::move(outcome);
  c.fingerprint = std::move(fingerprint);
  return c;
}

// The first registry entry; the registry test in data_test.cpp shows it is the only one and that
// its id is classical_physics.
const BundledModel& classical() { return model_registry().front(); }

// Gives the page's form for a capability key with its worked example prefilled. An unknown key
// records a failure and yields an empty form, so the calling test goes on and fails on its own
// checks.
CapForm form_of(std::string_view key) {
  std::optional<CapForm> form = build_input_fields(key);
  EXPECT_TRUE(form) << key;
  return form ? std::move(*form) : CapForm{};
}

// Returns a reference so that a test can change a field's value or unit in place. A symbol the
// form lacks throws, which fails the running test instead of editing nothing.
InputField& field(CapForm& form, std::string_view symbol) {
  for (InputField& f : form.inputs)
    if (f.symbol == symbol) return f;
  throw std::logic_error("no field " + std::string(symbol));
}

// One field of the given type, for the request and record rules alone.
CapForm one_field(std::string value, std::string unit, std::string kind_unit,
                  std::string type = "number") {
  // No target and is_formula false, so the request ends in "target":null, as every case below
  // expects.
  CapForm form;
  form.key = "k";
  form.is_formula = false;
  InputField f;
  f.symbol = "x";
  f.value = std::move(value);
  f.unit = std::move(unit);
  f.kind_unit = std::move(kind_unit);
  f.type = std::move(type);
  form.inputs.push_back(std::move(f));
  return form;
}

TEST(FigureCache, GivesTheEntryOnlyForTheSameFingerprintOnTheSameThread) {
  clear_cached_answer();
  // Clearing first means an entry left on this thread by an earlier test cannot satisfy this first
  // miss.
  EXPECT_FALSE(take_cached_answer("[\"k\",{},null]"));
  store_cached_answer(cached("[\"k\",{},null]"));
  // A prefix or a longer text is another request.
  EXPECT_FALSE(take_cached_answer("[\"k\",{},nul"));
  EXPECT_FALSE(take_cached_answer("[\"k\",{},null] "));
  auto hit = take_cached_answer("[\"k\",{},null]");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->answer.outcome, "SOLVED");
  // Taking leaves the entry for the next figure request of the same answer.
  EXPECT_TRUE(take_cached_answer("[\"k\",{},null]"));

  // This starts true so that only the other thread's own lookup can make it false. That lookup
  // finds nothing because the entry stored above belongs to this thread's cache.
  bool seen_elsewhere = true;
  std::thread([&] { seen_elsewhere = take_cached_answer("[\"k\",{},null]").has_value(); }).join();
  EXPECT_FALSE(seen_elsewhere);

  // Storing under another fingerprint replaces the entry, so the cache holds a single answer at a
  // time.
  store_cached_answer(cached("other"));
  EXPECT_FALSE(take_cached_answer("[\"k\",{},null]"));
  clear_cached_answer();
  EXPECT_FALSE(take_cached_answer("other"));
}

// The solved compute stores its answer under the fingerprint of the very request text it returns,
// so a figure request built from that text finds it; cost stays 0.
TEST(FigureCache, HoldsTheLastSolvedAnswerOfThisThreadOnly) {
  CapForm form = form_of("kinetic_energy");
  auto [view, text] = compute_capability(classical(), form);
  ASSERT_TRUE(view.solved);
  const std::string fingerprint = figures::request_fingerprint(*base::parse_json(text));
  auto hit = take_cached_answer(fingerprint);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->answer.outcome, "SOLVED");
  EXPECT_EQ(hit->fingerprint, fingerprint);
  EXPECT_EQ(hit->cost, 0u);

  // A mass of "abc" leaves the answer unsolved. Afterwards neither the old fingerprint nor the
  // failed request's fingerprint finds an entry, so no solved answer survives an unsolved compute.
  field(form, "m").value = "abc";
  auto [bad, bad_text] = compute_capability(classical(), form);
  EXPECT_FALSE(bad.solved);
  EXPECT_FALSE(take_cached_answer(fingerprint));
  EXPECT_FALSE(take_cached_answer(figures::request_fingerprint(*base::parse_json(bad_text))));
}

// The text is compared byte for byte. Spacing, member order (key, inputs, target) and the "value
// unit" joining inside each input are all part of what the engine receives.
TEST(ComputeRequest, KineticEnergyTextIsByteExact) {
  CapForm form = form_of("kinetic_energy");
  field(form, "m").value = "4";
  field(form, "m").unit = "kg";
  field(form, "v").value = "3";
  field(form, "v").unit = "m/s";
  EXPECT_EQ(write_compute_request(form).text,
            R"({"key":"kinetic_energy","inputs":{"m":"4 kg","v":"3 m/s"},"target":"K"})");
  // The target's own field is never sent, whatever it holds.
  field(form, "K").value = "99";
  // Even with a value typed into K and K named as the target, K is left out of the inputs.
  form.target = "K";
  EXPECT_EQ(write_compute_request(form).text,
            R"({"key":"kinetic_energy","inputs":{"m":"4 kg","v":"3 m/s"},"target":"K"})");
}

TEST(ComputeRequest, FieldsAreTrimmedJoinedOrLeftOut) {
  struct Case {
    const char* value;
    const char* unit;
    const char* kind_unit;
    const char* inputs;  // the request's "inputs" as text
    const char* record;  // the record entry as text, or "" when none
  };
  // A worked trace of the first case: " 12 " and "\t km " trim to "12" and "km" and are sent as
  // "12 km", while the record keeps the number 12 and the unit "km" apart. A blank unit sends the
  // value alone and records the unit as "".
  const Case cases[] = {
      {" 12 ", "\t km ", "m", R"({"x":"12 km"})", R"({"value":12,"unit":"km"})"},
      {"12", "  ", "m", R"({"x":"12"})", R"({"value":12,"unit":""})"},
      // A dimensionless kind sends the value alone, whatever unit is typed.
      {"0.35", "1", "1", R"({"x":"0.35"})", R"({"value":0.35,"unit":""})"},
      {"0.35", "rad", "", R"({"x":"0.35"})", R"({"value":0.35,"unit":""})"},
      // Blank fields are not sent; Unicode spaces count as blank.
      {"", "kg", "kg", "{}", ""},
      {" \u00a0\u2003", "kg", "kg", "{}", ""},
  };
  // Each case builds a form with the single field x and checks both the request text and the
  // record entry made from the same draft.
  for (const Case& c : cases) {
    ComputeRequestDraft draft = write_compute_request(one_field(c.value, c.unit, c.kind_unit));
    EXPECT_EQ(draft.text, std::string(R"({"key":"k","inputs":)") + c.inputs + R"(,"target":null})")
        << c.value;
    // An empty expected record means the field was blank, so it must be absent from the record as
    // well as from the request.
    if (*c.record) {
      ASSERT_EQ(draft.record_inputs.size(), 1u);
      EXPECT_EQ(base::write_json(draft.record_inputs[0].second), c.record) << c.value;
    } else {
      EXPECT_TRUE(draft.record_inputs.empty());
    }
  }
}

TEST(ComputeRequest, TypedValuesOfTheRecord) {
  struct Case {
    const char* value;
    const char* type;
    const char* recorded;  // compact JSON
  };
  // Worked examples: "007" records as 7 and "2e3" as 2000.0, written as a float. "1e400" is beyond
  // the range of a double, so it stays a string. Booleans match whatever their letter case, and
  // "TRUE" in a number field stays text.
  const Case cases[] = {
      {"007", "number", "7"},
      {"+5", "number", "5"},
      {"-00", "number", "-0"},
      {"-0", "number", "-0"},
      {"2e3", "number", "2000.0"},
      {".5", "number", "0.5"},
      {"1.50", "number", "1.5"},
      {"-2.5E-3", "number", "-0.0025"},
      {"1e400", "number", R"("1e400")"},
      {"12abc", "number", R"("12abc")"},
      {"e5", "number", R"("e5")"},
      {"+", "number", R"("+")"},
      {"TRUE", "boolean", "true"},
      {"fAlSe", "boolean", "false"},
      {"yes", "boolean", R"("yes")"},
      {"TRUE", "number", R"("TRUE")"},
  };
  for (const Case& c : cases) {
    // Empty unit and kind unit, so the request carries the typed text alone and can be searched
    // for as "x":"<value>".
    ComputeRequestDraft draft = write_compute_request(one_field(c.value, "", "", c.type));
    ASSERT_EQ(draft.record_inputs.size(), 1u) << c.value;
    // A record entry is a JSON object; only its "value" member is checked here.
    const Json* v = draft.record_inputs[0].second.find("value");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(base::write_json(*v), c.recorded) << c.value << " as " << c.type;
    // The request itself carries the text as typed.
    EXPECT_NE(draft.text.find(std::string("\"x\":\"") + c.value + "\""), std::string::npos)
        << draft.text;
  }
}

// Worked example: the prefilled 72 km/h is 20 m/s, so K = 1200 * 20^2 / 2 = 240000 J. The shown
// form drops the fraction, while exact keeps the JSON float text "240000.0".
TEST(ComputeCapability, FormulaAnswerReadBack) {
  CapForm form = form_of("kinetic_energy");
  auto [view, text] = compute_capability(classical(), form);
  EXPECT_EQ(text, R"({"key":"kinetic_energy","inputs":{"m":"1200 kg","v":"72 km/h"},"target":"K"})");
  ASSERT_TRUE(view.solved) << view.message;
  EXPECT_EQ(view.outcome, "SOLVED");
  ASSERT_EQ(view.values.size(), 1u);
  const ValueLine& line = view.values[0];
  EXPECT_EQ(line.name, "K");
  EXPECT_EQ(line.label, "kinetic energy");  // from the target's own field
  EXPECT_EQ(line.shown, "240000");
  EXPECT_EQ(line.exact, "240000.0");
  EXPECT_EQ(line.unit, "J");
  EXPECT_EQ(view.headline, "Kinetic energy: K = m*v^2/2");
  ASSERT_TRUE(view.explanation);
  EXPECT_NE(view.explanation->find("1200 kg"), std::string::npos) << *view.explanation;
  // Only non-negative is checked, because the time taken differs from run to run.
  EXPECT_GE(view.elapsed_ms, 0.0);
}

// A procedure has no target, and each output becomes a value line, in order. Worked: series 6 + 3
// = 9 ohm; parallel 6*3/(6+3) = 2 ohm.
TEST(ComputeCapability, ProcedureValuesWithLabelsFromTheOutputs) {
  CapForm form = form_of("two_resistors_series_parallel");
  EXPECT_FALSE(form.target);
  auto [view, text] = compute_capability(classical(), form);
  EXPECT_EQ(text,
            R"({"key":"two_resistors_series_parallel","inputs":{"r1":"6 ohm","r2":"3 ohm"},"target":null})");
  ASSERT_TRUE(view.solved) << view.message;
  ASSERT_EQ(view.values.size(), 2u);
  EXPECT_EQ(view.values[0].name, "rs");
  EXPECT_EQ(view.values[0].label, "series equivalent");
  EXPECT_EQ(view.values[0].shown, "9");
  EXPECT_EQ(view.values[0].unit, "ohm");
  EXPECT_EQ(view.values[1].name, "rp");
  EXPECT_EQ(view.values[1].label, "parallel equivalent");
  EXPECT_EQ(view.values[1].shown, "2");
  ASSERT_TRUE(view.explanation);
  EXPECT_NE(view.explanation->find("first resistance of 6 ohm"), std::string::npos)
      << *view.explanation;
}

TEST(ComputeCapability, ExplanationFallsBackToTheShortTemplate) {
  CapForm form = form_of("capacitor_energy");
  auto [standard, t1] = compute_capability(classical(), form);
  ASSERT_TRUE(standard.solved && standard.explanation);
  EXPECT_TRUE(standard.explanation->starts_with("Charging a capacitor")) << *standard.explanation;

  // Solving for C, the full text still fills, and gives the computed C.
  form.target = "C";
  // Worked: with V still 20 V from the example, C = 2*Ecap/V^2 = 2*0.02/400 = 0.0001 F, which the
  // full template then shows.
  field(form, "Ecap").value = "0.02";
  field(form, "Ecap").unit = "J";
  auto [for_c, t2] = compute_capability(classical(), form);
  ASSERT_TRUE(for_c.solved && for_c.explanation) << for_c.message;
  EXPECT_TRUE(for_c.explanation->starts_with("Charging a capacitor")) << *for_c.explanation;
  EXPECT_NE(for_c.explanation->find("0.0001 F"), std::string::npos) << *for_c.explanation;

  // The full text of the weight names g; left blank (its default used), g has
  // no value to fill it with, and the short text is shown.
  CapForm weight = form_of("weight");
  ASSERT_TRUE(field(weight, "g").value.empty());
  auto [short_view, t3] = compute_capability(classical(), weight);
  ASSERT_TRUE(short_view.solved) << short_view.message;
  ASSERT_TRUE(short_view.explanation);
  // The short template names only the mass and the weight. 6.37432 N divided by 0.65 kg gives
  // 9.80665 m/s^2, the value used for the blank g.
  EXPECT_EQ(*short_view.explanation,
            "Weight is the gravitational force on a mass, W = m g. A mass of 650 g weighs "
            "6.37432 N.");

  // Typed in, g fills the full text.
  field(weight, "g").value = "1.62";
  field(weight, "g").unit = "m/s^2";
  auto [moon, t4] = compute_capability(classical(), weight);
  ASSERT_TRUE(moon.solved && moon.explanation) << moon.message;
  EXPECT_TRUE(moon.explanation->starts_with("Weight is")) << *moon.explanation;
  EXPECT_NE(moon.explanation->find("1.62 m/s^2"), std::string::npos) << *moon.explanation;
}

// With every field cleared the request carries empty inputs, and the view keeps only the outcome
// and the engine's message.
TEST(ComputeCapability, UnsolvedAnswersShowTheEnginesMessageOnly) {
  CapForm form = form_of("kinetic_energy");
  for (InputField& f : form.inputs) f.value.clear();
  auto [blank, text] = compute_capability(classical(), form);
  EXPECT_EQ(text, R"({"key":"kinetic_energy","inputs":{},"target":"K"})");
  EXPECT_EQ(blank.outcome, "NEEDS_INPUT");
  EXPECT_FALSE(blank.solved);
  EXPECT_TRUE(blank.values.empty());
  EXPECT_TRUE(blank.headline.empty());
  EXPECT_TRUE(blank.assumptions.empty());
  EXPECT_FALSE(blank.explanation);
  EXPECT_FALSE(blank.message.empty());

  // Whatever is typed, the page gets an outcome and a message.
  const std::string hostile[] = {"", "abc", "1e999", std::string(10000, '9'),
                                 std::string(10000, 'x'), "\xff\xfe", "12\xc3", "nan", "-inf",
                                 "1e-400", "{\"a\":1}"};
  // Each value goes into a fresh form's mass field. Some of them, such as "1e-400", may still
  // solve, so only unsolved views must carry a message and no values.
  for (const std::string& value : hostile) {
    CapForm f = form_of("kinetic_energy");
    field(f, "m").value = value;
    auto [view, request] = compute_capability(classical(), f);
    EXPECT_FALSE(view.outcome.empty());
    if (!view.solved) {
      // The value is cut to 20 characters so that the 10000-character cases keep the failure
      // output short.
      EXPECT_FALSE(view.message.empty()) << value.substr(0, 20);
      EXPECT_TRUE(view.values.empty());
    }
  }
}

// The byte 0xff cannot start a UTF-8 sequence. It reaches the request as U+FFFD, encoded as EF BF
// BD, so the text stays valid JSON.
TEST(ComputeCapability, InvalidUtf8ReachesTheEngineAsReplacementCharacters) {
  CapForm form = form_of("kinetic_energy");
  field(form, "m").value = "12\xff";
  auto [view, text] = compute_capability(classical(), form);
  // The request stays a JSON document; the engine names the input it cannot use.
  EXPECT_NE(text.find("12\xef\xbf\xbd kg"), std::string::npos) << text;
  EXPECT_EQ(view.outcome, "INVALID_INPUT");
  EXPECT_NE(view.message.find("m"), std::string::npos) << view.message;
}

// The same pack under an id with no display data: the label comes from the form's field, and no
// explanation template exists to fill.
TEST(ComputeCapability, OtherModelsGetNoDisplayText) {
  const BundledModel other{"other_model", classical().pack, ""};
  auto [view, text] = compute_capability(other, form_of("kinetic_energy"));
  ASSERT_TRUE(view.solved);
  ASSERT_EQ(view.values.size(), 1u);
  EXPECT_EQ(view.values[0].label, "kinetic energy");  // from the form
  EXPECT_FALSE(view.explanation);
}

// --- the compute thread --------------------------------------------------

const model::ModelPack& failing_pack() { throw std::runtime_error("injected failure"); }

// Polls every 2 ms for up to 20 seconds and gives nullopt if the compute thread never sends, so a
// hung worker fails the test instead of blocking it.
std::optional<WorkerMessage> wait_for_message(const ChannelHandle<WorkerMessage>& channel) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < until) {
    if (auto m = channel->try_receive()) return m;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return std::nullopt;
}

TEST(ComputeWorker, AFailureGivesTheFixedInternalErrorView) {
  // The pack accessor throws, so the worker fails as soon as it asks for the model's pack.
  const BundledModel broken{"classical_physics", &failing_pack, ""};
  ComputeJob job;
  job.results = std::make_shared<Channel<WorkerMessage>>();
  job.form = form_of("kinetic_energy");
  job.model = &broken;
  int repaints = 0;
  job.gui.repaint = [&repaints] { ++repaints; };
  job.request_id = 7;
  job.page_serial = 3;
  job.dark = true;
  auto channel = job.results;
  // The hook is swapped in only for the duration of the call and then restored, so later tests run
  // with whatever hook was set before.
  FailureHook previous = set_failure_hook(silent_failure_hook);
  // compute_worker runs on this thread here, so its single message is already in the channel when
  // it returns.
  compute_worker(std::move(job));
  set_failure_hook(previous);

  auto message = channel->try_receive();
  ASSERT_TRUE(message);
  EXPECT_FALSE(channel->try_receive());  // exactly one
  // The GUI's repaint callback runs once, for the one message sent.
  EXPECT_EQ(repaints, 1);
  const Computed* c = std::get_if<Computed>(&message->body);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->answer.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(c->answer.message, "This computation stopped unexpectedly. Try other inputs.");
  EXPECT_FALSE(c->answer.solved);
  EXPECT_TRUE(c->answer.values.empty());
  EXPECT_FALSE(c->answer.explanation);
  EXPECT_EQ(c->answer.elapsed_ms, 0.0);
  // The failure view carries no request text, figures or timing. Only the request id, the page
  // serial and the dark flag are copied from the job, so the window can still match the message to
  // its page.
  EXPECT_TRUE(c->request_text.empty());
  EXPECT_TRUE(c->figures.empty());
  EXPECT_EQ(c->request_id, 7u);
  EXPECT_EQ(c->page_serial, 3u);
  EXPECT_TRUE(c->dark);
}

// A starter that reports that it could not start the thread and never runs the body it is given.
bool refuse_to_start(std::function<void()>) noexcept { return false; }

TEST(StartCompute, NumbersTheRequestAndTheThreadAnswersOnce) {
  App app;
  // With no capability page open, start_compute returns before it numbers a request.
  start_compute(app);  // no capability page: nothing happens
  EXPECT_EQ(app.request_counter, 0u);

  open_capability(app, "classical_physics", "capacitor_energy", false);
  CapPage* page = capability_page(app);
  ASSERT_NE(page, nullptr);
  app.dark = false;
  // This starts a real thread; the page stays busy until a matching message is drained.
  start_compute(app);
  EXPECT_EQ(app.request_counter, 1u);
  EXPECT_TRUE(page->busy);
  // Waits on the app's results channel, which the worker writes to from its own thread.
  auto message = wait_for_message(app.results);
  ASSERT_TRUE(message);
  const Computed* c = std::get_if<Computed>(&message->body);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->request_id, 1u);
  EXPECT_EQ(c->page_serial, page->serial);
  EXPECT_FALSE(c->dark);
  EXPECT_TRUE(c->answer.solved) << c->answer.message;
  EXPECT_EQ(c->answer.values.at(0).name, "Ecap");
  EXPECT_EQ(c->request_text,
            R"({"key":"capacitor_energy","inputs":{"C":"0.0001 F","V":"20 V"},"target":"Ecap"})");
}

TEST(StartCompute, AThreadThatCannotStartLeavesThePageNotBusy) {
  App app;
  open_capability(app, "classical_physics", "capacitor_energy", false);
  CapPage* page = capability_page(app);
  ASSERT_NE(page, nullptr);
  // The counter still advances when the thread cannot start. The page receives the internal-error
  // view directly and leaves busy, and nothing is put on the channel.
  start_compute(app, &refuse_to_start);
  EXPECT_EQ(app.request_counter, 1u);
  EXPECT_FALSE(page->busy);
  ASSERT_TRUE(page->answer);
  EXPECT_EQ(page->answer->outcome, "INTERNAL_ERROR");
  EXPECT_EQ(page->answer->message, "This computation stopped unexpectedly. Try other inputs.");
  EXPECT_FALSE(app.results->try_receive());
}

// Runs the thread's body at once, so that its message is waiting when the
// starter returns.
bool run_here(std::function<void()> body) noexcept {
  // The body runs on the calling thread before this returns, so start_compute's message is queued
  // before the test goes on.
  run_caught(body);
  return true;
}

// drain_results applies a message only when its page serial is the current page's and its request
// id is that page's latest; anything else is discarded.
TEST(StartCompute, AnAnswerInFlightNeverLandsOnAnotherPage) {
  App app;
  open_capability(app, "classical_physics", "capacitor_energy", false);
  start_compute(app, &run_here);  // request 1 for the first page
  // The same capability opened again: a new page, the counter unchanged.
  open_capability(app, "classical_physics", "capacitor_energy", false);
  // The second page has a new serial, so the queued answer to request 1, made for the first page,
  // is dropped when drained.
  CapPage* second = capability_page(app);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(app.request_counter, 1u);
  drain_results(app);
  EXPECT_FALSE(second->answer);
  EXPECT_FALSE(second->request_text);

  // Another capability: the same.
  start_compute(app, &run_here);  // request 2 for the second page
  // Request 2 was sent for the second page, but the page open when draining is now the third, so
  // that message is dropped too.
  open_capability(app, "classical_physics", "kinetic_energy", false);
  CapPage* third = capability_page(app);
  drain_results(app);
  EXPECT_FALSE(third->answer);

  // The page's own latest request is applied; an older one of it is not.
  start_compute(app, &run_here);  // request 3
  // The mass is changed between requests 3 and 4. Both answers are queued, and only request 4, the
  // page's latest, may be applied.
  field(third->form, "m").value = "2";
  start_compute(app, &run_here);  // request 4
  // Busy stays set after request 3's message was produced, because the page waits for request 4.
  EXPECT_TRUE(third->busy);
  drain_results(app);
  EXPECT_FALSE(third->busy);
  ASSERT_TRUE(third->answer);
  // Worked: 2 kg at 72 km/h, which is 20 m/s, gives 2 * 20^2 / 2 = 400 J.
  EXPECT_EQ(third->answer->values.at(0).exact, "400.0");  // 2 kg at 72 km/h
  // Draining consumed the stale answer of request 3 along with the applied one of request 4.
  EXPECT_FALSE(app.results->try_receive());
}

}  // namespace
}  // namespace torven::desktop
