// The dispatcher and the figure kinds that read only the first answer.

#include <gtest/gtest.h>

#include "engine/compute/engine.hpp"
#include "engine/figures/figures.hpp"
#include "engine/figures/kinds.hpp"
#include "test_pack.hpp"

namespace torven::figures {
namespace {

using base::Json;
using compute::InputValue;
using testing::figure_test_pack;

std::vector<std::string> titles(const std::vector<Figure>& figures) {
  std::vector<std::string> out;
  for (const Figure& f : figures) out.push_back(f.title);
  return out;
}

const compute::InputList kMotion = {{"v", InputValue::str("3 m/s")}, {"t", InputValue::str("4")}};

TEST(Dispatcher, FormulaGetsOneSweepPerInput) {
  const auto figures = figures_for_answer(figure_test_pack(), "uniform_motion", kMotion,
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(titles(figures),
            (std::vector<std::string>{"Distance travelled as constant speed varies",
                                      "Distance travelled as elapsed time varies"}));
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(figures[1].slug, "uniform-motion-live-2");
  EXPECT_TRUE(figures[0].caption.ends_with(" Your inputs: v = 3 m/s, t = 4."));
  EXPECT_NE(figures[0].svg.find(">d = 12 m</text>"), std::string::npos);
}

TEST(Dispatcher, NoUsableFirstAnswer) {
  EXPECT_TRUE(figures_for_answer(figure_test_pack(), "positive_only",
                                 {{"x", InputValue::str("0.5")}}, std::nullopt, std::nullopt,
                                 std::nullopt, std::nullopt)
                  .empty());
  EXPECT_TRUE(figures_for_answer(figure_test_pack(), "no_such_key", {}, std::nullopt,
                                 std::nullopt, std::nullopt, std::nullopt)
                  .empty());
  // A solved answer without a value has no results to draw.
  compute::Answer empty;
  empty.outcome = "SOLVED";
  EXPECT_TRUE(figures_for_answer(figure_test_pack(), "uniform_motion", kMotion, std::nullopt,
                                 std::nullopt, std::nullopt, CachedAnswer{empty, 0})
                  .empty());
}

TEST(Dispatcher, CachedAnswerIsTheFirstEvaluation) {
  compute::Answer cached = compute::compute(figure_test_pack(), "uniform_motion", kMotion, std::nullopt);
  cached.value = 42.0;  // tells whether the cached answer was used
  auto figures = figures_for_answer(figure_test_pack(), "uniform_motion", kMotion, std::nullopt,
                                    std::nullopt, std::nullopt, CachedAnswer{cached, 0});
  ASSERT_FALSE(figures.empty());
  EXPECT_NE(figures[0].svg.find(">d = 42 m</text>"), std::string::npos);

  cached.outcome = "NEEDS_INPUT";
  figures = figures_for_answer(figure_test_pack(), "uniform_motion", kMotion, std::nullopt,
                               std::nullopt, std::nullopt, CachedAnswer{cached, 0});
  ASSERT_FALSE(figures.empty());
  EXPECT_NE(figures[0].svg.find(">d = 12 m</text>"), std::string::npos);
}

TEST(Dispatcher, TinyBudgetStillGivesTheFallback) {
  const compute::InputList inputs = {
      {"a", InputValue::str("1")}, {"b", InputValue::str("2")}, {"c", InputValue::str("3")}};
  const compute::Answer cached = compute::compute(figure_test_pack(), "triple", inputs, std::nullopt);
  ASSERT_EQ(cached.outcome, "SOLVED");
  const auto figures = figures_for_answer(figure_test_pack(), "triple", inputs, std::nullopt, 0,
                                          std::nullopt, CachedAnswer{cached, 0});
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].title, "The computed values side by side");
  EXPECT_EQ(figures[0].caption,
            "Every answer of one unit for your inputs: p (p) = 1; q (second length) = 2. "
            "Your inputs: a = 1, b = 2, c = 3.");
}

TEST(Dispatcher, CaptionNamesTheFirstEightInputs) {
  compute::InputList inputs;
  for (int i = 1; i <= 12; ++i) inputs.emplace_back("in" + std::to_string(i), InputValue::integer(i));
  inputs[0].second = InputValue::str(std::string(40, 'z'));
  inputs[1].second = InputValue::json(Json(base::JsonArray{}));
  compute::Answer cached;
  cached.outcome = "SOLVED";
  cached.value = 2.0;
  cached.unit = "m";
  cached.solved_for = "d";
  const auto figures = figures_for_answer(figure_test_pack(), "uniform_motion", inputs, std::nullopt,
                                          std::nullopt, std::nullopt, CachedAnswer{cached, 0});
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].title, "The computed distance travelled");
  EXPECT_TRUE(figures[0].caption.ends_with(
      " Your inputs: in1 = zzzzzzzzzzzzzzzzzzz..., in2 = (list), in3 = 3, in4 = 4, in5 = 5, "
      "in6 = 6, in7 = 7, in8 = 8."))
      << figures[0].caption;
}

TEST(Dispatcher, GridOverTwoInputsForATextResult) {
  const compute::InputList inputs = {{"x", InputValue::str("1.5")}, {"n", InputValue::integer(3)}};
  const auto figures = figures_for_answer(figure_test_pack(), "scaled", inputs, std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt);
  const auto t = titles(figures);
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[0], "Total length as count varies");
  EXPECT_EQ(t[1], "Parity of the count over n and x");
  EXPECT_LE(t.size(), 4u);
}

TEST(Kinds, GridSizeFollowsTheBudget) {
  const compute::InputList inputs = {{"x", InputValue::str("1.5")}, {"n", InputValue::integer(3)}};
  const compute::Answer a = compute::compute(figure_test_pack(), "scaled", inputs, std::nullopt);
  FigureContext ctx = make_context(figure_test_pack(), "scaled", a,
                                   answer_results(figure_test_pack(), "scaled", a), inputs);
  SweepVariable n;
  n.input = "n";
  n.label = "count";
  n.value = 3;
  n.integer = true;
  n.min = 0.0;
  n.text_result = "parity";
  SweepVariable x;
  x.input = "x";
  x.label = "step length";
  x.value = 1.5;
  x.unit = "m";
  for (std::uint64_t cap : {24u, 25u}) {
    FigureBudget b(figure_test_pack(), "scaled", std::nullopt, cap, std::nullopt);
    b.take_cached(0);
    auto d = grid_figure(b, ctx, n, x);
    EXPECT_EQ(d.has_value(), cap == 25) << cap;
    if (!d) continue;
    EXPECT_EQ(d->title, "Parity of the count over n and x");
    EXPECT_EQ(d->description,
              "Parity of the count for 25 5 x 5 combinations of n and x around your inputs (the "
              "other inputs as entered); the ring marks your inputs, which give odd. Blank cells "
              "admit no answer.");
    EXPECT_NE(d->body.find("<circle class=\"vqp-k\""), std::string::npos);
  }
  // A result that is the same everywhere gives no grid.
  ctx.results.back().value = Json("same");
  FigureBudget b(figure_test_pack(), "scaled", std::nullopt, std::nullopt, std::nullopt);
  b.take_cached(0);
  SweepVariable x_first = x;
  x_first.text_result = "parity";
  SweepVariable n_odd = n;
  n_odd.preset_samples = std::vector<double>{1, 3, 5, 7};  // parity odd everywhere
  EXPECT_FALSE(grid_figure(b, ctx, n_odd, x_first));
}

TEST(Dispatcher, EveryFigureIsAComplete520By340Document) {
  for (const auto& [key, inputs] : std::vector<std::pair<std::string, compute::InputList>>{
           {"uniform_motion", kMotion},
           {"scaled", {{"x", InputValue::str("-2.5 m")}, {"n", InputValue::integer(40)}}},
           {"vec", {{"v", InputValue::str("1, 2.5, -3")}}},
           {"obj", {{"x", InputValue::str("2")}}},
           {"route", {{"route", InputValue::str("route 66")}}},
           {"positive_only", {{"x", InputValue::str("1")}}}}) {
    const auto figures = figures_for_answer(figure_test_pack(), key, inputs, std::nullopt,
                                            std::nullopt, std::nullopt, std::nullopt);
    EXPECT_FALSE(figures.empty()) << key;
    for (const Figure& f : figures) {
      EXPECT_TRUE(f.svg.starts_with("<svg class=\"vqp\"")) << key;
      EXPECT_TRUE(f.svg.ends_with("</svg>")) << key;
      EXPECT_NE(f.svg.find("width=\"520\" height=\"340\""), std::string::npos) << key;
      EXPECT_EQ(f.svg.find("CLIPID"), std::string::npos) << key;
      EXPECT_FALSE(f.title.empty()) << key;
    }
  }
}

TEST(Request, Fingerprint) {
  auto request = base::parse_json(
      R"({"target":null,"inputs":{"v":"3 m/s","n":1.50},"key":"k","budget":5})");
  ASSERT_TRUE(request);
  EXPECT_EQ(request_fingerprint(*request), R"(["k",{"v":"3 m/s","n":1.50},null])");
  EXPECT_EQ(request_fingerprint(*base::parse_json(R"({"key":"k"})")), R"(["k",null,null])");
  EXPECT_EQ(request_fingerprint(Json(3.0)), "[null,null,null]");
}

TEST(Request, BudgetAndMs) {
  auto read = [](const char* text) { return read_figure_request(*base::parse_json(text)); };
  EXPECT_EQ(read(R"({"budget":5})").budget, 5u);
  EXPECT_EQ(read(R"({"budget":18446744073709551615})").budget, 18446744073709551615u);
  EXPECT_FALSE(read(R"({"budget":18446744073709551616})").budget);
  EXPECT_FALSE(read(R"({"budget":1.5})").budget);
  EXPECT_FALSE(read(R"({"budget":-1})").budget);
  EXPECT_FALSE(read(R"({"budget":"5"})").budget);
  EXPECT_EQ(read(R"({"ms":12.5})").ms, 12.5);
  EXPECT_FALSE(read(R"({"ms":0})").ms);
  EXPECT_FALSE(read(R"({"ms":1e999})").ms);
  std::string many = R"({"key":"k","inputs":[)";
  for (int i = 0; i < 70; ++i) {
    if (i) many += ',';
    many += R"(["a",1])";
  }
  EXPECT_EQ(read((many + "]}").c_str()).inputs.size(), 64u);
  EXPECT_TRUE(figures_for_request(figure_test_pack(), "{not json").empty());
  EXPECT_EQ(figures_for_request(figure_test_pack(),
                                R"({"key":"uniform_motion","inputs":{"v":"3","t":"4"},"budget":0})")
                .size(),
            1u);
}

// Contexts built by hand for the kinds that read only the results.
FigureContext with_results(std::vector<ResultValue> results) {
  FigureContext ctx;
  ctx.results = std::move(results);
  ctx.note = "note";
  return ctx;
}

Json nums(std::initializer_list<double> xs) {
  base::JsonArray a;
  for (double x : xs) a.emplace_back(x);
  return Json(std::move(a));
}

TEST(Kinds, SideBySide) {
  const auto three = with_results({{"a", "m", "first", Json(1.0)},
                                   {"b", "s", "", Json(2.0)},
                                   {"c", "m", "", Json(3.0)}});
  auto d = side_by_side_figure(three, 2);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->title, "The computed values side by side");
  EXPECT_EQ(d->description, "Every answer of one unit for your inputs: a (first) = 1; c (c) = 3.");
  EXPECT_NE(d->body.find(">Value (m)</text>"), std::string::npos);

  const auto two = with_results({{"a", "m", "first length", Json(1.0)}, {"b", "s", "", Json(2.0)}});
  EXPECT_FALSE(side_by_side_figure(two, 2));
  d = side_by_side_figure(two, 1);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->title, "The computed first length");
  EXPECT_EQ(d->description, "The answer for your inputs: a (first length) = 1.");

  std::vector<ResultValue> fifteen;
  for (int i = 0; i < 15; ++i) fifteen.push_back({"r" + std::to_string(i), "1", "", Json(double(i))});
  fifteen.push_back({"t", "", "", Json("text")});
  d = side_by_side_figure(with_results(fifteen), 2);
  ASSERT_TRUE(d);
  EXPECT_NE(d->description.find("r11 (r11) = 11."), std::string::npos);
  EXPECT_EQ(d->description.find("r12"), std::string::npos);
  EXPECT_NE(d->body.find(">Value</text>"), std::string::npos);
}

TEST(Kinds, ValuesOfAnObject) {
  base::JsonObject o{{"a", Json(1.0)}, {"b", Json(2.0)}, {"s", Json("text")}};
  auto ctx = with_results({{"parts", "", "the parts", Json(o)}});
  auto d = values_figure(ctx, 2);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->title, "The parts, as computed");
  EXPECT_EQ(d->description, "The parts for your inputs: a 1, b 2.");
  base::JsonObject one{{"a", Json(1.0)}, {"s", Json("text")}};
  ctx = with_results({{"parts", "", "", Json(one)}});
  EXPECT_FALSE(values_figure(ctx, 2));
  EXPECT_TRUE(values_figure(ctx, 1));
  base::JsonObject complex{{"re", Json(1.0)}, {"im", Json(2.0)}};
  EXPECT_FALSE(values_figure(with_results({{"z", "", "", Json(complex)}}), 1));
}

TEST(Kinds, Entries) {
  auto d = entries_figure(with_results({{"F", "N", "forces", nums({1, 2})}}));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->title, "The computed forces");
  EXPECT_NE(d->body.find("text-anchor=\"middle\">1</text>"), std::string::npos);
  EXPECT_EQ(d->description, "Every entry of F as computed for your inputs (2 entries: 1, 2).");

  base::JsonArray many;
  for (int i = 0; i < 41; ++i) many.emplace_back(double(i * i));
  d = entries_figure(with_results({{"sq", "", "", Json(many)}}));
  ASSERT_TRUE(d);
  EXPECT_NE(d->body.find("<path class=\"vqp-c\""), std::string::npos);
  EXPECT_NE(d->description.find(": 0, 1, 4, 9, 16, 25, 36, 49, ...)."), std::string::npos);

  // An increasing list with a partner of fractional values: one against the other.
  d = entries_figure(with_results({{"t", "s", "", nums({0, 1, 2, 3})},
                                   {"x", "m", "", nums({0, 0.5, 2, 4.5})}}));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->title, "X against T");
  EXPECT_EQ(d->description, "The computed x plotted against t (4 points, from your inputs).");
  EXPECT_EQ(std::count(d->body.begin(), d->body.end(), '\n'), 0);
  d = entries_figure(with_results({{"t", "s", "", nums({0, 1, 2, 3})},
                                   {"x", "m", "", nums({0, 1, 4, 9})}}));
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->title.starts_with("The computed "));
  EXPECT_FALSE(entries_figure(with_results({{"one", "", "", nums({1})}})));
}

}  // namespace
}  // namespace torven::figures
