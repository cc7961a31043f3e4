// What the page shows after a question: no earlier answer passed off as the
// answer to a question nothing read, no question left above a page it did
// not open, and the result a question asks for put forward.

#include <gtest/gtest.h>

#include <string>

#include "desktop/src/app.hpp"
#include "desktop/src/cap_page.hpp"
#include "desktop/src/cap_screen.hpp"
#include "desktop/src/compute.hpp"
#include "desktop/src/figures_view.hpp"
#include "desktop/src/panels.hpp"
#include "desktop/src/search.hpp"

namespace {

using namespace torven::desktop;

constexpr const char* kNotAQuestion = "How tall is a giraffe?";

// A page with a solved answer, as if computed and applied.
CapPage& solved_page(App& app, std::string_view key) {
  open_capability(app, "classical_physics", key, false);
  CapPage* page = capability_page(app);
  EXPECT_NE(page, nullptr);
  auto [view, text] = compute_capability(*page->model, page->form);
  EXPECT_TRUE(view.solved);
  page->answer = std::move(view);
  page->request_text = std::move(text);
  app.scroll_to_top = false;
  return *page;
}

TEST(QuestionFlow, AQuestionNothingReadsGoesToTheTopAndMarksTheEarlierAnswer) {
  App app;
  CapPage& page = solved_page(app, "centripetal_force");
  EXPECT_FALSE(answer_predates_miss(app, page));

  app.question = kNotAQuestion;
  ask_and_open(app);
  ASSERT_TRUE(app.ask_miss);
  // The page stays, scrolled back to the top where the card is drawn, and
  // its answer is marked as the earlier page's.
  ASSERT_EQ(capability_page(app), &page);
  EXPECT_TRUE(app.scroll_to_top);
  EXPECT_TRUE(answer_predates_miss(app, page));
  EXPECT_NE(earlier_page_note(page.title).find("Centripetal force"), std::string::npos);

  // Computed again on that page, the answer is the student's own.
  start_compute(app);
  EXPECT_FALSE(answer_predates_miss(app, page));
}

TEST(QuestionFlow, AQuestionThatIsReadDoesNotMarkTheAnswer) {
  App app;
  solved_page(app, "centripetal_force");
  app.question = "A 3 kg object moves at 4 m/s. What is its kinetic energy?";
  ask_and_open(app);
  EXPECT_FALSE(app.ask_miss);
  CapPage* page = capability_page(app);
  ASSERT_NE(page, nullptr);
  page->answer = AnswerView{};
  EXPECT_FALSE(answer_predates_miss(app, *page));
}

TEST(QuestionFlow, ACapabilityChosenInTheWindowClearsTheQuestion) {
  struct Case {
    const char* what;
    bool missed;
  };
  for (const Case c : {Case{"after a question that was read", false},
                       Case{"after a question nothing read", true}}) {
    SCOPED_TRACE(c.what);
    App app;
    app.question = c.missed ? kNotAQuestion
                            : "A 3 kg object moves at 4 m/s. What is its kinetic energy?";
    ask_and_open(app);
    EXPECT_EQ(app.ask_miss.has_value(), c.missed);

    // A key the model lacks opens nothing: the question stays.
    open_chosen_capability(app, "classical_physics", "no_such_capability");
    EXPECT_FALSE(app.question.empty());
    EXPECT_EQ(app.ask_miss.has_value(), c.missed);

    open_chosen_capability(app, "classical_physics", "constant_acceleration_velocity");
    CapPage* page = capability_page(app);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->key, "constant_acceleration_velocity");
    EXPECT_TRUE(app.question.empty());
    EXPECT_FALSE(app.ask_miss);
  }
}

TEST(QuestionFlow, TheResultAQuestionAsksForComesFirst) {
  App app;
  app.question =
      "A 4 ohm resistor and a 12 ohm resistor are connected in parallel across a battery. Find "
      "the total resistance.";
  ask_and_open(app);
  CapPage* page = capability_page(app);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->key, "two_resistors_series_parallel");
  ASSERT_EQ(page->form.target, std::optional<std::string>("rp"));

  auto [view, text] = compute_capability(*page->model, page->form);
  ASSERT_TRUE(view.solved);
  ASSERT_GE(view.values.size(), 2u);
  EXPECT_EQ(view.values.front().name, "rp");
  EXPECT_EQ(view.values.front().shown, "3");
  // Every result is still shown, once.
  std::size_t series = 0;
  for (const ValueLine& line : view.values) series += line.name == "rs" ? 1 : 0;
  EXPECT_EQ(series, 1u);

  // The figures are about the parallel value too.
  const std::vector<FigureItem> figures = draw_figures(page->model->pack(), text, true, 1.0f);
  ASSERT_FALSE(figures.empty());
  for (const FigureItem& f : figures) {
    EXPECT_EQ(f.title.find("Series"), std::string::npos) << f.title;
    EXPECT_EQ(f.svg.find("rs = 16 at"), std::string::npos) << f.title;
  }

  // The same capability opened from the window: its worked example, main
  // result first, as before.
  open_chosen_capability(app, "classical_physics", "two_resistors_series_parallel");
  page = capability_page(app);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->form.target);
  auto [example, example_text] = compute_capability(*page->model, page->form);
  ASSERT_TRUE(example.solved);
  EXPECT_EQ(example.values.front().name, "rs");
}

}  // namespace
