// The capability page's screens: the texts they show, and whole frames of the
// page laid out in a GUI context without a window.

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <thread>

#include <imgui.h>

#include "desktop/src/app.hpp"
#include "desktop/src/cap_page.hpp"
#include "desktop/src/cap_screen.hpp"
#include "desktop/src/compute.hpp"
#include "desktop/src/compute_job.hpp"
#include "desktop/src/fonts.hpp"
#include "desktop/src/theme.hpp"
#include "engine/base/unicode.hpp"

namespace torven::desktop {
namespace {

TEST(CapScreenText, AnswerTitles) {
  const std::pair<const char*, const char*> cases[] = {
      {"SOLVED", "Answer"},
      {"NO_SOLUTION", "No admissible answer"},
      {"UNRECOGNIZED_FORMAT", "Not understood"},
      {"AMBIGUOUS", "More than one reading"},
      {"OUT_OF_SCOPE", "Outside this model"},
      {"MISSING_INPUT", "A value is missing"},
      {"INVALID_INPUT", "An input cannot be used"},
      {"NEEDS_INPUT", "Not computed"},
      {"INTERNAL_ERROR", "Not computed"},
      {"", "Not computed"},
      {"solved", "Not computed"},
  };
  for (const auto& [outcome, title] : cases) EXPECT_EQ(answer_title(outcome), title) << outcome;
}

TEST(CapScreenText, ElapsedTimePrecision) {
  const std::pair<double, const char*> cases[] = {
      {0.4, "0.40 ms"},   {12.34, "12.3 ms"}, {250.6, "251 ms"},  {0.0, "0.00 ms"},
      {0.125, "0.12 ms"},  // an exact tie goes to the even digit
      {0.375, "0.38 ms"}, {0.999, "1.00 ms"}, {1.0, "1.0 ms"},    {99.94, "99.9 ms"},
      {100.0, "100 ms"},  {2.5e3, "2500 ms"}, {100.5, "100 ms"},  {101.5, "102 ms"},
  };
  for (const auto& [ms, want] : cases) EXPECT_EQ(elapsed_text(ms), want) << ms;
}

TEST(CapScreenText, InputColumnsByWidth) {
  const std::pair<float, std::size_t> cases[] = {
      {0.0f, 1}, {-5.0f, 1}, {329.9f, 1}, {659.9f, 1}, {660.0f, 2}, {989.0f, 2},
      {990.0f, 3}, {5000.0f, 3}, {std::numeric_limits<float>::quiet_NaN(), 1},
      {std::numeric_limits<float>::infinity(), 3},
  };
  for (const auto& [w, n] : cases) EXPECT_EQ(input_columns(w), n) << w;
}

TEST(CapScreenText, LongValuesAreCutOnScreenOnly) {
  EXPECT_EQ(shown_on_screen("12.5"), "12.5");
  const std::string exactly(1500, '7');
  EXPECT_EQ(shown_on_screen(exactly), exactly);
  EXPECT_EQ(shown_on_screen(exactly + "8"), exactly + " …");
  // Characters, not bytes: 1501 Greek letters keep 1500 whole ones.
  std::string greek;
  for (int i = 0; i < 1501; ++i) greek += "π";
  const std::string cut = shown_on_screen(greek);
  EXPECT_TRUE(base::is_valid_utf8(cut));
  EXPECT_EQ(base::count_chars(cut), 1502u);  // 1500, a space and the ellipsis

  ValueLine line{"K", "kinetic energy", "240000", "240000.0", "J"};
  EXPECT_EQ(copy_text(line), "240000.0 J");
  line.unit.clear();
  EXPECT_EQ(copy_text(line), "240000.0");
}

TEST(CapScreenText, TargetFieldIsHiddenAndNamedInTheSelector) {
  CapForm form = *build_input_fields("capacitor_energy");
  EXPECT_EQ(visible_fields(form), (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(target_preview(form), "Ecap — energy stored");
  form.target = "V";
  EXPECT_EQ(visible_fields(form), (std::vector<std::size_t>{0, 1}));
  form.target = "nothing";
  EXPECT_EQ(visible_fields(form), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(target_preview(form), "nothing");
  form.target.reset();
  EXPECT_EQ(target_preview(form), "");
}

TEST(CapScreenText, UnitEditorFitsItsText) {
  struct Case {
    float text, column, want;
  };
  const Case cases[] = {
      {30, 400, 96},     // "kg": the usual 96
      {0, 400, 96},      // empty unit
      {90, 400, 118},    // "W/(m^2*K^4)": text, margins, gap and cursor
      {300, 400, 200},   // never more than half the column
      {300, 150, 96},    // a narrow column keeps the usual width
      {-5, 400, 96},     // nonsense widths fall back to 96
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(unit_editor_room(c.text, c.column), c.want) << c.text;
  EXPECT_EQ(unit_editor_room(std::numeric_limits<float>::quiet_NaN(), 400), 96.0f);
}

TEST(CapScreenText, TheSizeAQuestionAsksIsSaidBesideASignedResult) {
  AskReading r;
  r.answered = true;
  r.answer_value = 1.0;
  r.answer_unit = "m/s^2";
  r.answer_symbol = "a";
  AnswerView a;
  a.solved = true;
  a.values = {{"a", "constant acceleration", "-1", "-1.0", "m/s^2"}};
  EXPECT_EQ(size_asked_text(r, a), "Your question asks for its size: 1 m/s^2.");
  // the line goes by the asked symbol among several results
  a.values.insert(a.values.begin(), ValueLine{"v", "speed", "3", "3.0", "m/s"});
  EXPECT_EQ(size_asked_text(r, a), "Your question asks for its size: 1 m/s^2.");
  // the result the question asked as it is: nothing to add
  a.values = {{"a", "constant acceleration", "1", "1.0", "m/s^2"}};
  EXPECT_EQ(size_asked_text(r, a), "");
  // the form changed and computed again: another result
  a.values = {{"a", "constant acceleration", "-2", "-2.0", "m/s^2"}};
  EXPECT_EQ(size_asked_text(r, a), "");
  // not solved, or no answer of the reader
  a.values = {{"a", "constant acceleration", "-1", "-1.0", "m/s^2"}};
  a.solved = false;
  EXPECT_EQ(size_asked_text(r, a), "");
  a.solved = true;
  r.answer_value.reset();
  EXPECT_EQ(size_asked_text(r, a), "");
}

TEST(CapScreenText, TheUnitAQuestionAsksIsFoundInItsWording) {
  struct Case {
    std::string_view question, answer_unit, want;
  };
  const Case cases[] = {
      {"A 1500 kg car moves at 20 m/s. What is its kinetic energy in kJ?", "J", "kJ"},
      {"A runner covers 300 m in 14.4 s. What is her average speed in km/h?", "m/s", "km/h"},
      {"Calculate, in mJ, the energy stored in a 10 uF capacitor at 12 V.", "J", "mJ"},
      {"What is the field 0.3 m from a 2 uC charge (in kN/C)?", "N/C", "kN/C"},
      {"In cm, how far from the lens is the image?", "m", "cm"},
      // values, words and other kinds after "in" are no asked unit
      {"A car travels 100 m in 5 s. What is its speed?", "m/s", ""},
      {"How fast does sound travel in water?", "m/s", ""},
      {"A current of 2 A flows for 3 min. What charge passes in C?", "C", ""},  // the answer's own
      {"A 2 kg mass is lifted 3 m in 4 s. What power in kW?", "J", ""},  // another kind
      {"A 60 W lamp is on for 2 h. What energy is used, in kWh?", "J", "kWh"},
      // a temperature's unit converts apart for a difference and a reading
      {"What is the final temperature in degC?", "K", ""},
      {"What is the kinetic energy in kJ?", "", ""},
      {"What is the energy stored? Answer in kJ", "J", "kJ"},  // the end closes it
  };
  for (const Case& c : cases) EXPECT_EQ(asked_unit_of(c.question, c.answer_unit), c.want) << c.question;
}

TEST(CapScreenText, TheAnswerIsSaidInTheUnitTheQuestionAsks) {
  AskReading r;
  r.answered = true;
  r.answer_value = 300000.0;
  r.answer_unit = "J";
  r.answer_symbol = "K";
  r.asked_unit = "kJ";
  AnswerView a;
  a.solved = true;
  a.values = {{"K", "kinetic energy", "300000", "300000.0", "J"}};
  EXPECT_EQ(unit_asked_text(r, a), "Your question asks for it in kJ: 300 kJ.");
  // a size asked in a unit: the size, in that unit
  r.answer_value = 5.0;
  r.answer_unit = "m/s^2";
  r.answer_symbol = "a";
  r.asked_unit = "cm/s^2";
  a.values = {{"a", "acceleration", "-5", "-5.0", "m/s^2"}};
  EXPECT_EQ(unit_asked_text(r, a), "Your question asks for it in cm/s^2: 500 cm/s^2.");
  // the form computed again with other values: nothing to say
  a.values = {{"a", "acceleration", "-2", "-2.0", "m/s^2"}};
  EXPECT_EQ(unit_asked_text(r, a), "");
  // no unit asked
  a.values = {{"a", "acceleration", "-5", "-5.0", "m/s^2"}};
  r.asked_unit.clear();
  EXPECT_EQ(unit_asked_text(r, a), "");
}

TEST(CapScreenText, ReadValuesAndOtherReadings) {
  EXPECT_EQ(read_values_text({}), "");
  EXPECT_EQ(read_values_text({{"m", "3", "kg"}, {"n", "2", ""}}),
            "Read from the question: m = 3 kg, n = 2.");
  // A dimensionless value has the unit "1", which is not shown.
  EXPECT_EQ(read_values_text({{"n1", "1.5", "1"}, {"n2", "1.0", "1"}}),
            "Read from the question: n1 = 1.5, n2 = 1.0.");

  // Values taken from the wording or as standard are told apart from those
  // the question states; a whole number taken loses the engine's ".0".
  struct TakenCase {
    std::vector<ReadInput> inputs;
    std::vector<std::pair<std::string, std::string>> taken;
    std::string read, known;
  };
  const std::vector<TakenCase> cases = {
      {{{"u", "0.0", "m/s"}, {"g", "9.80665", "m/s^2"}, {"h", "45", "m"}},
       {{"u", "dropped"}, {"g", "standard gravity"}},
       "Read from the question: h = 45 m.",
       "Taken as known: u = 0 m/s (dropped), g = 9.80665 m/s^2 (standard gravity)."},
      // all taken: no line of read values
      {{{"q", "1.602176634e-19", "C"}, {"m", "9.1093837015e-31", "kg"}},
       {{"q", "electron"}, {"m", ""}},
       "",
       "Taken as known: q = 1.602176634e-19 C (electron), m = 9.1093837015e-31 kg."},
      // none taken: the stated value keeps its text
      {{{"dT", "100.0", "K"}}, {}, "Read from the question: dT = 100.0 K.", ""},
      // a taken name that is not among the inputs is not shown
      {{{"v", "3", "m/s"}}, {{"u", "from rest"}}, "Read from the question: v = 3 m/s.", ""},
      // only a whole number loses ".0"
      {{{"a", "-2.0", "m/s^2"}, {"x", "1e5.0", "m"}, {"n", "-0.0", "1"}},
       {{"a", ""}, {"x", ""}, {"n", ""}},
       "",
       "Taken as known: a = -2 m/s^2, x = 1e5.0 m, n = 0."},
  };
  for (const TakenCase& c : cases) {
    EXPECT_EQ(read_values_text(c.inputs, c.taken), c.read) << c.known;
    EXPECT_EQ(taken_values_text(c.inputs, c.taken), c.known) << c.read;
  }

  AskReading r;
  r.hit.key = "a";
  r.alternatives.resize(2);
  r.alternatives[0].key = "b";
  r.alternatives[1].key = "c";
  auto keys = [](const std::vector<const SearchHit*>& hits) {
    std::vector<std::string> out;
    for (const SearchHit* h : hits) out.push_back(h->key);
    return out;
  };
  EXPECT_EQ(keys(other_readings(r, "classical_physics", "a")), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(keys(other_readings(r, "classical_physics", "b")), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(keys(other_readings(r, "other", "a")), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(CapScreenText, ResetRestoresTheWorkedExampleAndTheFirstTarget) {
  CapForm form = *build_input_fields("capacitor_energy");
  form.inputs[1].value = "typed";
  form.inputs[1].unit = "uF";
  form.target = "V";
  reset_form(form);
  EXPECT_EQ(form.inputs[1].value, "0.0001");
  EXPECT_EQ(form.inputs[1].unit, "F");
  EXPECT_EQ(form.target, "Ecap");
  form.initial_target.reset();
  reset_form(form);
  EXPECT_FALSE(form.target);
}

// --- frames without a window ----------------------------------------------

class Windowless : public ::testing::Test {
 protected:
  void SetUp() override {
    gui_ = std::make_unique<WindowlessGui>(ImVec2(1320.0f, 860.0f));
    // As the window's OpenGL 3 renderer: large draw lists are split.
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    apply_theme(true);
  }
  void TearDown() override { gui_.reset(); }

  // One frame of the page with the program's fonts; returns the number of
  // vertices drawn.
  int frame(App& app, float width = 1180.0f) {
    gui_->frame([&] { draw_capability_page(app, kDarkPalette, 7.0f, width); });
    return ImGui::GetDrawData()->TotalVtxCount;
  }

  // Applies the computed result the way the frame does.
  static void apply_result(App& app) {
    CapPage* page = capability_page(app);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
      if (auto m = app.results->try_receive()) {
        if (auto* c = std::get_if<Computed>(&m->body);
            c && c->request_id == app.request_counter && c->page_serial == page->serial) {
          page->busy = false;
          page->answer = std::move(c->answer);
          page->request_text = std::move(c->request_text);
          return;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    FAIL() << "no result";
  }

  std::unique_ptr<WindowlessGui> gui_;
};

TEST_F(Windowless, EveryCapabilityPageLaysOutWithItsAnswer) {
  App app;
  const model::ModelPack& pack = model_registry().front().pack();
  std::vector<std::string> keys;
  for (const auto& rel : pack.relations) keys.push_back(rel.key);
  for (const auto& proc : pack.procedures) keys.push_back(proc.key);
  for (const std::string& key : keys) {
    open_capability(app, "classical_physics", key, false);
    CapPage* page = capability_page(app);
    ASSERT_NE(page, nullptr) << key;
    auto [view, text] = compute_capability(*page->model, page->form);
    page->answer = std::move(view);
    EXPECT_GT(frame(app), 0) << key;
    EXPECT_GT(frame(app, 500.0f), 0) << key;
  }
}

TEST_F(Windowless, HostileValuesKeepThePageDrawing) {
  App app;
  open_capability(app, "classical_physics", "kinetic_energy", false);
  const std::string hostile[] = {"",       "abc",  "1e999", std::string(10000, '9'),
                                 "\xff\xfe\xfd", "12\xc3", std::string(3000, '[')};
  for (const std::string& value : hostile) {
    CapPage* page = capability_page(app);
    page->form.inputs[1].value = value;
    page->form.inputs[1].unit = value;
    start_compute(app);
    frame(app);
    apply_result(app);
    ASSERT_TRUE(page->answer);
    EXPECT_FALSE(page->busy);
    if (!page->answer->solved) {
      EXPECT_FALSE(page->answer->message.empty());
    }
    EXPECT_GT(frame(app), 0);
    EXPECT_GT(frame(app, 300.0f), 0);
  }
}

TEST_F(Windowless, ReadingsAndNotReadCardsAndAVeryLongValue) {
  App app;
  app.question = "  a 3 kg cart and another reading  ";
  AskReading r;
  r.hit.key = "kinetic_energy";
  r.hit.title = "Kinetic energy";
  r.inputs = {{"m", "3", "kg"}};
  r.alternatives.push_back(SearchHit{"momentum", "Momentum", "Momentum", "Classical Physics"});
  r.message = "Give the speed.";
  app.reading = r;
  select_capability(app, "classical_physics", "kinetic_energy");
  ASSERT_NE(capability_page(app), nullptr);
  AskMiss miss;
  miss.message = "Nothing in this model reads that question.";
  miss.detail = "What stopped the reading: the wording 'halfway' is not read by this reader.";
  miss.closest.push_back(SearchHit{"weight", "Weight", "Dynamics", "Classical Physics"});
  app.ask_miss = miss;
  CapPage* page = capability_page(app);
  AnswerView view;
  view.outcome = "SOLVED";
  view.solved = true;
  view.values.push_back({"x", "a list", std::string(5000, '1'), std::string(5000, '1'), "m"});
  view.values.push_back({"y", "", "[1, 2, 3]", "[1,2,3]", ""});
  view.headline = "Kinetic energy: K = m*v^2/2";
  view.assumptions = {"one", "two"};
  view.explanation = "An explanation.";
  page->answer = view;
  EXPECT_GT(frame(app), 0);
  EXPECT_FALSE(app.focus_input);  // taken by the frame
  EXPECT_GT(frame(app, 200.0f), 0);
}

TEST_F(Windowless, EnterInAFieldComputesAndLeavingWithoutEnterDoesNot) {
  ImGuiIO& io = ImGui::GetIO();
  io.KeyMap[ImGuiKey_Enter] = 13;
  App app;
  open_capability(app, "classical_physics", "capacitor_energy", false);
  CapPage* page = capability_page(app);
  ASSERT_NE(page, nullptr);

  // A focus request puts the keyboard into V's value editor.
  app.focus_input = "V";
  for (int i = 0; i < 3; ++i) frame(app);
  EXPECT_TRUE(io.WantTextInput);
  io.AddInputCharactersUTF8("5");
  frame(app);
  EXPECT_EQ(page->form.inputs[2].value, "5");  // focusing selects the text
  EXPECT_EQ(app.request_counter, 0u);

  // Leaving the editor by a click on an empty spot does not compute.
  io.MousePos = ImVec2(1300.0f, 850.0f);
  io.MouseDown[0] = true;
  frame(app);
  io.MouseDown[0] = false;
  frame(app);
  frame(app);  // the GUI layer reports the focus of the frame before
  EXPECT_FALSE(io.WantTextInput);
  EXPECT_EQ(app.request_counter, 0u);

  // Enter in the editor computes.
  app.focus_input = "V";
  for (int i = 0; i < 3; ++i) frame(app);
  ASSERT_TRUE(io.WantTextInput);
  io.KeysDown[13] = true;
  frame(app);
  io.KeysDown[13] = false;
  frame(app);
  EXPECT_EQ(app.request_counter, 1u);
  EXPECT_TRUE(page->busy);
  apply_result(app);
  ASSERT_TRUE(page->answer);
  EXPECT_EQ(page->answer->values.at(0).exact, "0.00125");  // 0.5 * 1e-4 F * (5 V)^2
}

TEST_F(Windowless, EveryKindOfEditorLaysOut) {
  App app;
  open_capability(app, "classical_physics", "two_resistors_series_parallel", false);
  CapPage* page = capability_page(app);
  ASSERT_NE(page, nullptr);
  auto add = [&](std::string symbol, std::string type, bool required, std::string value,
                 std::string kind_unit, std::vector<std::string> choices = {}) {
    InputField f;
    f.symbol = std::move(symbol);
    f.label = "a " + f.symbol;
    f.type = std::move(type);
    f.required = required;
    f.value = std::move(value);
    f.kind_unit = std::move(kind_unit);
    f.choices = std::move(choices);
    page->form.inputs.push_back(std::move(f));
  };
  add("b", "boolean", true, "", "");
  add("c", "choice", false, "", "1", {"one", "two"});
  add("c2", "choice", true, "two", "", {"one", "two"});
  add("vec", "vector", true, "", "m");
  add("mat", "matrix", false, "", "");
  add("opt", "number", false, "", "s");
  add("", "", true, "\xff", "\xfe");
  for (float width : {1180.0f, 900.0f, 640.0f, 200.0f, 0.0f}) EXPECT_GT(frame(app, width), 0);
  // The page only shows the fields; computing them is the engine's matter.
  auto [view, text] = compute_capability(*page->model, page->form);
  EXPECT_FALSE(view.outcome.empty());
}

}  // namespace
}  // namespace torven::desktop
