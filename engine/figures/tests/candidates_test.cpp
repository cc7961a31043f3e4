// Sweep candidates: collection from the inputs, the network filter, probing
// order and the small-budget rule.

#include <gtest/gtest.h>

#include "engine/compute/engine.hpp"
#include "engine/figures/candidates.hpp"
#include "test_pack.hpp"

namespace torven::figures {
namespace {

using compute::InputValue;
using testing::calls;
using testing::calls_of;
using testing::figure_test_pack;

// Runs the model once for key with the given inputs and builds the FigureContext that the
// candidate functions read, from the answer and its results. A failed solve is only recorded by
// EXPECT_EQ, so the context is still built and returned.
FigureContext context_for(const std::string& key, const compute::InputList& inputs) {
  const model::ModelPack& pack = figure_test_pack();
  const compute::Answer a = compute::compute(pack, key, inputs, std::nullopt);
  EXPECT_EQ(a.outcome, "SOLVED") << a.message;
  return make_context(pack, key, a, answer_results(pack, key, a), inputs);
}

// A typed "3.5 km" keeps "km" as both typed and display unit, while a bare "3.5" leaves typed_unit
// empty and the unit falls back to "m". The integer input n is flagged integer, with lower bound 0
// and no unit.
TEST(Candidates, NumberInputsKeepTheirTypedUnit) {
  auto c = collect_candidates(
      context_for("scaled", {{"x", InputValue::str("3.5 km")}, {"n", InputValue::integer(2)}}));
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].input, "x");
  EXPECT_EQ(c[0].value, 3.5);
  EXPECT_EQ(c[0].typed_unit, "km");
  EXPECT_EQ(c[0].unit, "km");
  EXPECT_EQ(c[0].label, "Step length");
  EXPECT_FALSE(c[0].integer);
  EXPECT_TRUE(c[1].integer);
  EXPECT_EQ(c[1].min, 0.0);
  EXPECT_EQ(c[1].unit, "");

  c = collect_candidates(
      context_for("scaled", {{"x", InputValue::str("3.5")}, {"n", InputValue::str("2")}}));
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].typed_unit, "");
  EXPECT_EQ(c[0].unit, "m");

  // A formula quantity with a "nonnegative" sign rule has the lower bound 0.
  c = collect_candidates(context_for("uniform_motion",
                                     {{"v", InputValue::str("3")}, {"t", InputValue::str("4 s")}}));
  ASSERT_EQ(c.size(), 2u);
  // v has no lower bound at all: the optional min is empty, not 0.
  EXPECT_FALSE(c[0].min);
  EXPECT_EQ(c[1].min, 0.0);
  EXPECT_EQ(c[1].label, "elapsed time");
}

// Bounds the model states for a formula quantity reach the sweep, in the
// unit the value was typed in; a whole-numbered quantity is swept as one.
TEST(Candidates, StatedBoundsOfFormulaQuantities) {
  // One spelling of e and the upper bound expected for it in the unit it was typed in: "80 %"
  // gives 100, and each of the other three spellings gives 1.
  struct Case {
    const char* e;
    std::optional<double> max;
  };
  const Case cases[] = {{"0.8", 1.0}, {"80 %", 100.0}, {"0.8 1", 1.0}, {"0.8 m/m", 1.0}};
  for (const Case& c : cases) {
    auto v = collect_candidates(
        context_for("glow", {{"e", InputValue::str(c.e)}, {"n", InputValue::str("3")}}));
    ASSERT_EQ(v.size(), 2u) << c.e;
    EXPECT_EQ(v[0].input, "e");
    EXPECT_EQ(v[0].min, 0.0) << c.e;
    ASSERT_TRUE(v[0].max) << c.e;
    EXPECT_DOUBLE_EQ(*v[0].max, *c.max) << c.e;
    EXPECT_FALSE(v[0].integer);
    EXPECT_EQ(v[1].input, "n");
    EXPECT_TRUE(v[1].integer);
    EXPECT_TRUE(v[1].odd);
    EXPECT_EQ(v[1].min, 1.0);
  }
  // The declared list has three entries; entries 1 and 2 carry the bounds that the sweep above
  // reported for e and n.
  const auto declared = declared_inputs(figure_test_pack(), "glow");
  ASSERT_EQ(declared.size(), 3u);
  EXPECT_EQ(declared[1].type, "number");
  EXPECT_EQ(declared[1].max, 1.0);
  EXPECT_EQ(declared[2].type, "integer");
  EXPECT_EQ(declared[2].min, 1.0);  // above the sign's 0
  EXPECT_TRUE(declared[2].odd);
  // A harmonic number typed as a fraction is no whole number: compute refuses
  // it, and the sweep would not take it either.
  const model::ModelPack& pack = figure_test_pack();
  const compute::InputList fraction = {{"e", InputValue::str("0.5")}, {"n", InputValue::str("2.5")}};
  const compute::Answer refused = compute::compute(pack, "glow", fraction, std::nullopt);
  EXPECT_EQ(refused.outcome, "INVALID_INPUT");
  // The context is built from the refused answer anyway, and n at 2.5 is left out, so only e
  // remains a candidate.
  auto v = collect_candidates(
      make_context(pack, "glow", refused, answer_results(pack, "glow", refused), fraction));
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].input, "e");
}

TEST(Candidates, VectorEntries) {
  // Builds the texts "1, 2, ..., 10" and "1, 2, ..., 70" in one pass; the separator goes before
  // every entry but the first.
  std::string ten, seventy;
  for (int i = 1; i <= 70; ++i) {
    if (i <= 10) ten += (i > 1 ? ", " : "") + std::to_string(i);
    seventy += (i > 1 ? ", " : "") + std::to_string(i);
  }
  // Ten entries give six candidates; the one at position 5 is entry index 5, value 6, and carries
  // all ten values with a per-entry label. Seventy entries give no candidates at all.
  auto c = collect_candidates(context_for("vec", {{"v", InputValue::str(ten)}}));
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[5].index, 5u);
  EXPECT_EQ(c[5].value, 6);
  EXPECT_EQ(c[5].values.size(), 10u);
  EXPECT_EQ(c[5].label, "lengths, entry 6");
  EXPECT_EQ(c[5].unit, "m");
  EXPECT_TRUE(collect_candidates(context_for("vec", {{"v", InputValue::str(seventy)}})).empty());
}

TEST(Candidates, WholeNumbersInsideTexts) {
  // In "route 66 via 7.5 km" only 66 becomes a candidate, not 7.5. Its span is [6, 8) because
  // "route " takes 6 characters and "66" takes 2.
  auto c = collect_candidates(context_for("route", {{"route", InputValue::str("route 66 via 7.5 km")}}));
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].value, 66);
  EXPECT_TRUE(c[0].integer);
  EXPECT_EQ(c[0].min, 0.0);
  ASSERT_TRUE(c[0].text_span);
  EXPECT_EQ(c[0].text_span->start, 6u);
  EXPECT_EQ(c[0].text_span->end, 8u);
  EXPECT_EQ(c[0].label, "the number 66 in route (route 66 via 7.5 km)");

  // Here the seven-digit number is not a candidate and only two of the small ones are kept, 1 and
  // 2, in text order.
  c = collect_candidates(context_for("route", {{"route", InputValue::str("a 1234567 b 1 c 2 d 3")}}));
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].value, 1);
  EXPECT_EQ(c[1].value, 2);
}

TEST(Candidates, NetworkNodesAreNotSwept) {
  // candidate_filter returns false, dropping the candidate, only when a number input's value
  // matches a node name ("3"). A non-matching value (3.5), a text input or an undeclared input is
  // kept.
  std::vector<DeclaredInput> declared(2);
  declared[0].name = "start";
  declared[0].type = "number";
  declared[1].name = "label";
  declared[1].type = "text";
  SweepVariable c;
  c.input = "start";
  c.value = 3;
  EXPECT_FALSE(candidate_filter({"1", "3"}, declared, c));
  c.value = 3.5;
  EXPECT_TRUE(candidate_filter({"1", "3"}, declared, c));
  c.value = 3;
  c.input = "label";
  EXPECT_TRUE(candidate_filter({"1", "3"}, declared, c));
  c.input = "undeclared";
  EXPECT_TRUE(candidate_filter({"1", "3"}, declared, c));
}

TEST(Candidates, IntegerProbingOrder) {
  const compute::InputList inputs = {{"k", InputValue::integer(12)}};
  const FigureContext ctx = context_for("flat_int", inputs);
  FigureBudget budget(figure_test_pack(), "flat_int", std::nullopt, std::nullopt, std::nullopt);
  // The calls log is cleared after the context's own solve, so calls_of records only the sweep's
  // evaluations.
  budget.take_cached(0);
  calls().clear();
  const auto list = sweep_candidates(budget, ctx);
  EXPECT_TRUE(list.empty());  // nothing moved the result
  // From k = 12 the first group probes 12 ∓ 5, then ±1, ±2, ±3, ±4 and ±6, i.e. 7, 17, 11, 13,
  // ..., 6, 18. The second group repeats ±1 through ±4.
  EXPECT_EQ(calls_of("flat_int"),
            (std::vector<double>{7, 17, 11, 13, 10, 14, 9, 15, 8, 16, 6, 18,
                                 // the whole-step group stops after 8 answers
                                 11, 13, 10, 14, 9, 15, 8, 16}));
}

TEST(Candidates, TextChangesComeFirst) {
  const compute::InputList inputs = {{"x", InputValue::str("1.5")}, {"n", InputValue::integer(3)}};
  const FigureContext ctx = context_for("scaled", inputs);
  FigureBudget budget(figure_test_pack(), "scaled", std::nullopt, std::nullopt, std::nullopt);
  budget.take_cached(0);
  // n changes a text result ("parity") and is listed first with series y. x follows and is not
  // stepped.
  const auto list = sweep_candidates(budget, ctx);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].input, "n");
  EXPECT_EQ(list[0].text_result, "parity");
  EXPECT_EQ(list[0].series, (std::vector<ResultSelector>{{"y", std::nullopt}}));
  EXPECT_EQ(list[1].input, "x");
  EXPECT_FALSE(list[1].stepped);
}

TEST(Candidates, SmallBudgetSkipsProbing) {
  const compute::InputList inputs = {{"v", InputValue::str("2.5")}, {"t", InputValue::str("4")}};
  const FigureContext ctx = context_for("uniform_motion", inputs);
  // The fourth constructor argument is 5. With it, the evaluation count stays unchanged, so no
  // probing happens, and v gets preset samples at 0.7 and 1.3 times 2.5, i.e. 1.75 and 3.25.
  FigureBudget budget(figure_test_pack(), "uniform_motion", std::nullopt, 5, std::nullopt);
  budget.take_cached(0);
  const std::uint64_t before = budget.evaluations;
  const auto list = sweep_candidates(budget, ctx);
  EXPECT_EQ(budget.evaluations, before);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].input, "v");
  EXPECT_EQ(list[0].preset_samples, (std::vector<double>{0.7 * 2.5, 1.3 * 2.5}));
  EXPECT_EQ(list[0].series, ctx.plotted);
}

TEST(Candidates, TinyBudgetPresetsForLargeWholeNumbers) {
  const compute::InputList inputs = {{"x", InputValue::str("2")}, {"n", InputValue::integer(40)}};
  const FigureContext ctx = context_for("scaled", inputs);
  FigureBudget budget(figure_test_pack(), "scaled", std::nullopt, 2, std::nullopt);
  budget.take_cached(0);
  auto list = collect_candidates(ctx);
  ASSERT_EQ(list.size(), 2u);
  // Only one candidate is kept (2 / 10 rounds to 0, at least 1): x comes first.
  const auto kept = sweep_candidates(budget, ctx);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].input, "x");

  // Listing n first makes n the single kept candidate. It is swept on a log scale over preset
  // whole values below 40.
  const compute::InputList only_n = {{"n", InputValue::integer(40)}, {"x", InputValue::str("2")}};
  const FigureContext ctx_n = context_for("scaled", only_n);
  FigureBudget small(figure_test_pack(), "scaled", std::nullopt, 2, std::nullopt);
  small.take_cached(0);
  const auto n = sweep_candidates(small, ctx_n);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_TRUE(n[0].log_scale);
  EXPECT_EQ(n[0].preset_samples, (std::vector<double>{20, 10, 30, 5, 15, 3, 35, 1}));
}

}  // namespace
}  // namespace torven::figures
