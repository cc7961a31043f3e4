// The sweep figure: sampling, the whole-step walk, shading, flat results,
// gaps and cut-off evaluations.

#include <gtest/gtest.h>

#include "engine/compute/engine.hpp"
#include "engine/figures/sweep.hpp"
#include "test_pack.hpp"

namespace torven::figures {
namespace {

using compute::InputValue;
using testing::calls;
using testing::calls_of;
using testing::figure_test_pack;

// Solves the key once with the given inputs and builds the figure context from that answer and its
// results; the outcome check is non-fatal, so a failed solve still returns a context and the later
// assertions show the fault.
FigureContext context_for(const std::string& key, const compute::InputList& inputs) {
  const model::ModelPack& pack = figure_test_pack();
  const compute::Answer a = compute::compute(pack, key, inputs, std::nullopt);
  EXPECT_EQ(a.outcome, "SOLVED") << a.message;
  return make_context(pack, key, a, answer_results(pack, key, a), inputs);
}

// Builds a budget for the key with its three optional arguments unset and calls take_cached(0) on
// it before returning it; the tests read its evaluations count afterwards.
FigureBudget budget_for(const std::string& key) {
  FigureBudget b(figure_test_pack(), key, std::nullopt, std::nullopt, std::nullopt);
  b.take_cached(0);
  return b;
}

// The minimal sweep variable: the label starts as the input name and every other field keeps its
// default, so no series is set until a test adds one.
SweepVariable whole(const std::string& input, double value, bool integer) {
  SweepVariable v;
  v.input = input;
  v.label = input;
  v.value = value;
  v.integer = integer;
  return v;
}

// Counts overlapping hits too, since each search restarts one character after the last hit:
// count("aaa", "aa") is 2.
int count(const std::string& s, const std::string& what) {
  int n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

// With no series on the variable there is nothing to draw, so the figure is refused before any
// evaluation is spent.
TEST(Sweep, NothingToPlot) {
  const FigureContext ctx = context_for("uniform_motion", {{"v", InputValue::str("3")}, {"t", InputValue::str("4")}});
  FigureBudget b = budget_for("uniform_motion");
  EXPECT_FALSE(sweep_figure(b, ctx, whole("v", 3, false), 41));
  EXPECT_EQ(b.evaluations, 0u);
}

TEST(Sweep, SamplesAFormula) {
  const compute::InputList inputs = {{"v", InputValue::str("3 m/s")}, {"t", InputValue::str("4")}};
  const FigureContext ctx = context_for("uniform_motion", inputs);
  FigureBudget b = budget_for("uniform_motion");
  SweepVariable v = whole("v", 3, false);
  v.typed_unit = "m/s";
  v.unit = "m/s";
  v.label = "constant speed";
  v.series = {{"d", std::nullopt}};
  // The range runs from a quarter to seven quarters of the user's 3 (0.75 to 5.25) in 8 steps of
  // 0.5625, so the fifth sample is 3 itself and reuses the answer already in the context.
  auto d = sweep_figure(b, ctx, v, 9);
  ASSERT_TRUE(d);
  // 9 samples, one of them the user's value itself: 8 evaluations.
  EXPECT_EQ(b.evaluations, 8u);
  EXPECT_EQ(d->title, "Distance travelled as constant speed varies");
  EXPECT_EQ(d->description,
            "Distance travelled as v runs from 0.75 to 5.25 m/s, every other input as you "
            "entered it (9 solutions). Marked: your v = 3 m/s gives d = 12.");
  EXPECT_NE(d->body.find(">d = 12 at v = 3</text>"), std::string::npos);
  EXPECT_NE(d->body.find(">Distance travelled (m)</text>"), std::string::npos);
  EXPECT_NE(d->body.find(">Constant speed (m/s)</text>"), std::string::npos);
  // One marker circle per sample, the reused one included.
  EXPECT_EQ(count(d->body, "<circle class=\"vqp-d\""), 9);
}

// c is 5 for every x, and a series that never changes gives no figure.
TEST(Sweep, FlatResultsGiveNothing) {
  const FigureContext ctx = context_for("flat", {{"x", InputValue::str("2")}});
  FigureBudget b = budget_for("flat");
  SweepVariable v = whole("x", 2, false);
  v.series = {{"c", std::nullopt}};
  EXPECT_FALSE(sweep_figure(b, ctx, v, 9));
}

TEST(Sweep, StepWalkStaysInBoundsAndStopsAtSixteen) {
  const compute::InputList inputs = {{"n", InputValue::integer(20)}, {"x", InputValue::str("1")}};
  const FigureContext ctx = context_for("scaled", inputs);
  FigureBudget b = budget_for("scaled");
  SweepVariable v = whole("n", 20, true);
  v.stepped = true;
  v.min = 0.0;
  v.series = {{"y", std::nullopt}};
  // The log still holds the call made by context_for; clearing it leaves only the calls the sweep
  // makes.
  calls().clear();
  auto d = sweep_figure(b, ctx, v, 41);
  ASSERT_TRUE(d);
  const auto walked = calls_of("scaled");
  // From n = 20 the walk moves one whole step at a time, alternating below and above (19, 21, 18,
  // ...), and stops after 15 new values, which with the user's own value makes 16 solutions.
  ASSERT_EQ(walked.size(), 15u);
  EXPECT_EQ(walked[0], 19);
  EXPECT_EQ(walked[1], 21);
  EXPECT_EQ(walked[2], 18);
  EXPECT_NE(d->description.find("(16 solutions)"), std::string::npos);

  FigureBudget b2 = budget_for("scaled");
  SweepVariable low = v;
  low.value = 2;
  calls().clear();
  const FigureContext ctx2 = context_for("scaled", {{"n", InputValue::integer(2)}, {"x", InputValue::str("1")}});
  // Cleared again so the call context_for made for n = 2 is not checked; starting at 2, the walk
  // must not step below the minimum of 0.
  calls().clear();
  ASSERT_TRUE(sweep_figure(b2, ctx2, low, 41));
  for (double n : calls_of("scaled")) EXPECT_GE(n, 0);
}

TEST(Sweep, ShadingAloneGivesBands) {
  // y = n x is 0 whatever n is; the parity changes along the range.
  const compute::InputList inputs = {{"n", InputValue::integer(4)}, {"x", InputValue::str("0")}};
  const FigureContext ctx = context_for("scaled", inputs);
  FigureBudget b = budget_for("scaled");
  SweepVariable v = whole("n", 4, true);
  v.min = 0.0;
  v.series = {{"y", std::nullopt}};
  v.text_result = "parity";
  // With x = 0 the numeric series is flat, so only the text result can carry the figure: its even
  // and odd runs become alternating bands.
  auto d = sweep_figure(b, ctx, v, 9);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->title, "Parity of the count as n varies");
  // No marker and no value-axis title are drawn, since the flat series says nothing.
  EXPECT_EQ(d->body.find("vqp-m\""), std::string::npos);
  EXPECT_EQ(d->body.find("rotate(-90)"), std::string::npos);  // no y title
  EXPECT_GT(count(d->body, "class=\"vqp-s\""), 1);
  EXPECT_GT(count(d->body, "class=\"vqp-s2\""), 1);
  EXPECT_EQ(d->description.find("Marked"), std::string::npos);
  EXPECT_NE(d->description.find(" Shaded by parity of the count: even, odd."), std::string::npos);
}

TEST(Sweep, GapsAndCutOffValues) {
  // Below 1 the capability gives no answer; between 80 and 85 it is cut short.
  const compute::InputList inputs = {{"x", InputValue::str("60")}};
  const FigureContext ctx = context_for("positive_only", inputs);
  FigureBudget b = budget_for("positive_only");
  SweepVariable v = whole("x", 60, false);
  v.series = {{"y", std::nullopt}};
  v.min = -100.0;
  auto d = sweep_figure(b, ctx, v, 9);  // 15 .. 105 by 11.25: 82.5 is cut off
  ASSERT_TRUE(d);
  // 15 and 105 are 60 times 0.25 and 1.75; the sample 82.5 lies between 80 and 85, where the
  // handler raises the cut-off flag, so it is reported as left out.
  EXPECT_NE(d->description.find(" 1 value that would take too long to compute here is left out."),
            std::string::npos)
      << d->description;

  const FigureContext gaps_ctx = context_for("positive_only", {{"x", InputValue::str("2")}});
  FigureBudget gaps = budget_for("positive_only");
  SweepVariable g = whole("x", 2, false);
  g.series = {{"y", std::nullopt}};
  g.preset_samples = std::vector<double>{-3, -2, -1, 0, 0.5, 1.5, 3};  // no second pass
  // -3 through 0.5 are all refused as below 1 while 1.5 and 3 answer, so every unanswered point
  // lies below the answered range.
  auto with_gaps = sweep_figure(gaps, gaps_ctx, g, 9);
  ASSERT_TRUE(with_gaps);
  // Points without an answer outside the answered range are dropped.
  EXPECT_EQ(with_gaps->description.find("admit no answer"), std::string::npos);
  // A point without an answer inside the range is counted.
  FigureBudget inside = budget_for("positive_only");
  g.value = 0.5;  // the user's point comes from the first answer
  g.preset_samples = std::vector<double>{0.7, 1.5, 3};
  // The answered points are 0.5, 1.5 and 3, so 0.7 lies among them and is the one unanswered value
  // of the 4.
  auto counted = sweep_figure(inside, gaps_ctx, g, 9);
  ASSERT_TRUE(counted);
  EXPECT_NE(counted->description.find(
                " Values in this range where the inputs admit no answer (1 of 4) are left out."),
            std::string::npos)
      << counted->description;
}

TEST(Sweep, SecondPassFillsTheAnsweredPart) {
  // Of 0.5 .. 3.5 only values from 1 give answers; with a budget left a
  // second pass samples between the points that border the answered ones.
  const FigureContext ctx = context_for("positive_only", {{"x", InputValue::str("2")}});
  FigureBudget b = budget_for("positive_only");
  SweepVariable v = whole("x", -2, false);  // -3.5 .. -0.5: nothing answers
  v.series = {{"y", std::nullopt}};
  // Every sample of -3.5 .. -0.5 is refused, so there is no answered part to fill and no figure.
  EXPECT_FALSE(sweep_figure(b, ctx, v, 9));

  FigureBudget b2 = budget_for("positive_only");
  SweepVariable w = whole("x", 0.8, false);  // 0.2 .. 1.4, answers from 1 on
  w.series = {{"y", std::nullopt}};
  // Drops the calls made by context_for and the first sweep, so only this sweep is counted.
  calls().clear();
  auto d = sweep_figure(b2, ctx, w, 9);
  ASSERT_TRUE(d);
  // More handler calls than the 9 first-pass samples means a second pass ran.
  EXPECT_GT(calls_of("positive_only").size(), 9u);
}

}  // namespace
}  // namespace torven::figures
