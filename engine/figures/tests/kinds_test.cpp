// The figure kinds of other subjects on a synthetic pack: each reached by a
// capability, each refused by its gates, hostile inputs, and their order in
// the dispatcher.

#include "engine/figures/kinds.hpp"

#include "engine/figures/candidates.hpp"
#include "engine/figures/kind_parts.hpp"
#include "kinds_fixture.hpp"

namespace torven::figures {
namespace {

using base::Json;
using compute::InputValue;
using testing::budget_of;
using testing::count_of;
using testing::finished;
using testing::kinds_test_pack;
using testing::solved_context;
using testing::text;

// Collects the titles in the dispatcher's order, so one assertion can check both which figures
// were drawn and their sequence.
std::vector<std::string> titles(const std::vector<Figure>& figures) {
  std::vector<std::string> out;
  for (const Figure& f : figures) out.push_back(f.title);
  return out;
}

// The contents of the <text> elements that start with `head` and hold
// `inside` before their content, in document order.
std::vector<std::string> texts_with(const std::string& body, const std::string& head,
                                    const std::string& inside) {
  // Each search resumes one past the previous match, so every occurrence of `head` is visited even
  // when the tags sit back to back.
  std::vector<std::string> out;
  for (std::size_t at = body.find(head); at != std::string::npos; at = body.find(head, at + 1)) {
    // The content starts just after the first '>' following the match, which closes the opening
    // tag.
    const std::size_t start = body.find('>', at) + 1;
    // Only the opening tag, from `head` to its '>', is searched for `inside`; an empty `inside` is
    // found in every tag, so every element starting with `head` is kept.
    if (body.substr(at, start - at).find(inside) == std::string::npos) continue;
    // The content runs up to the next "</text>", so nested markup inside a <text> element would be
    // returned as part of it.
    out.push_back(body.substr(start, body.find("</text>", start) - start));
  }
  return out;
}

// Builds the number from its written form, so a test can pass values such as "1e999" that lie
// beyond the range of a double literal.
Json number(const char* t) { return Json::number_from_text(t); }

// Wraps the items in a JSON array; the tests nest these calls to build matrices and edge lists.
Json list(std::vector<Json> items) { return Json(base::JsonArray(std::move(items))); }

// A context of the named procedure whose results are replaced.
FigureContext with_results(FigureContext ctx, std::vector<ResultValue> results) {
  // The context arrives by value, so the caller's copy keeps its own results; the inputs, declared
  // inputs and plotted value stay as solved.
  ctx.results = std::move(results);
  return ctx;
}

// ---------------------------------------------------------------------------
// Choice bars

const compute::InputList kHeat = {{"finish", text("matte")},
                                  {"material", text(" Copper ")},
                                  {"hot", text("true")},
                                  {"size", text("2")}};

// The material is entered as " Copper " with spaces and a capital, yet one bar is still
// highlighted, so the choice match tolerates that spacing and case.
TEST(ChoiceBars, FirstInputThatMakesADifference) {
  const FigureContext ctx = solved_context("heat", kHeat);
  // A budget of 400 samples is more than this figure needs; `evaluations` counts the calls
  // actually made.
  FigureBudget budget = budget_of("heat", 400);
  const auto d = choice_bars_figure(budget, ctx);
  ASSERT_TRUE(d);
  // The finish changes nothing (one evaluation); the material's own choice
  // comes from the first answer.
  EXPECT_EQ(budget.evaluations, 3u);
  // The title names the material and not the finish, because the finish's single sample showed no
  // difference and the search moved on.
  EXPECT_EQ(d->title, "Heat flow for each choice of material of the bar");
  EXPECT_EQ(d->description,
            "Heat flow for every choice of material, every other input as you entered it "
            "(highlighted: your choice). copper: 1540; steel: 200; glass: 4.");
  // With a match, the highlighted bar keeps class vqp-b and the other two take vqp-b4; the next
  // test shows all three as vqp-b when nothing matches.
  EXPECT_EQ(count_of(d->body, "<rect class=\"vqp-b\""), 1u);
  EXPECT_EQ(count_of(d->body, "<rect class=\"vqp-b4\""), 2u);
  finished(d);
}

TEST(ChoiceBars, BooleanAndBudget) {
  // With 2 samples left the finish takes one, the material (3 choices) is
  // skipped and the boolean gets the last.
  const FigureContext ctx = solved_context("heat", kHeat);
  // Two samples are left: gloss uses the first, steel and glass would need two more, and hot needs
  // only one (false).
  FigureBudget budget = budget_of("heat", 2);
  const auto d = choice_bars_figure(budget, ctx);
  ASSERT_TRUE(d);
  // 770 is half of the solved 1540, since the answer doubles when hot is true; the true bar reuses
  // the solved answer.
  EXPECT_EQ(d->description,
            "Heat flow for every choice of hot, every other input as you entered it (highlighted: "
            "your choice). true: 1540; false: 770.");
}

TEST(ChoiceBars, ValueOfNoChoiceHighlightsNothing) {
  // Two values that name no choice: "wood", which is no listed material, and a JSON list holding
  // "copper", which has no text form to compare.
  for (const InputValue& own : {text("wood"), InputValue::json(list({Json("copper")}))}) {
    FigureContext ctx = solved_context("heat", kHeat);
    // Index 1 is the material in the order of kHeat.
    ctx.inputs[1].second = own;
    FigureBudget budget = budget_of("heat", 400);
    const auto d = choice_bars_figure(budget, ctx);
    ASSERT_TRUE(d);
    // One sample for the finish plus all three materials, because no choice matches the entered
    // value and no bar can reuse the solved answer.
    EXPECT_EQ(budget.evaluations, 1u + 3u);
    // Without a match, no bar is dimmed: every bar keeps class vqp-b.
    EXPECT_EQ(count_of(d->body, "<rect class=\"vqp-b\""), 3u);
    EXPECT_EQ(count_of(d->body, "vqp-b4"), 0u);
  }
}

TEST(ChoiceBars, Gates) {
  FigureContext ctx = solved_context("heat", kHeat);
  {
    FigureContext none = ctx;
    // With nothing to plot, the kind refuses before sampling, which the zero evaluations below
    // confirm.
    none.plotted.clear();
    FigureBudget budget = budget_of("heat", 400);
    EXPECT_FALSE(choice_bars_figure(budget, none));
    EXPECT_EQ(budget.evaluations, 0u);
  }
  // 13 choices are skipped, 12 are tried (unknown choices answer nothing).
  for (std::size_t n : {12u, 13u}) {
    FigureContext many = ctx;
    // The material comes first here, so its bars are the first figure tried; finish is last.
    many.inputs = {{"material", text("copper")},
                   {"size", text("2")},
                   {"hot", text("true")},
                   {"finish", text("matte")}};
    for (DeclaredInput& d : many.declared)
      if (d.name == "material") {
        // The choices are copper and steel, padded with alloy2, alloy3, ... until there are n of
        // them.
        d.choices = {"copper", "steel"};
        while (d.choices.size() < n) d.choices.push_back("alloy" + std::to_string(d.choices.size()));
      }
    FigureBudget budget = budget_of("heat", 400);
    const auto d = choice_bars_figure(budget, many);
    ASSERT_TRUE(d);
    // For 13 choices the material is skipped, but ASSERT_TRUE still demands a figure, so a later
    // input is drawn instead.
    EXPECT_EQ(d->title.ends_with("material of the bar"), n == 12) << n;
    if (n == 12) {
      // alloy11 is the last of the 12 choices; an unknown choice appears in the description with
      // "no answer." rather than dropping the figure.
      EXPECT_NE(d->description.find("alloy11: no answer."), std::string::npos);
    }
  }
}

// ---------------------------------------------------------------------------
// Complex roots

TEST(ComplexRoots, MarkersCircleAndTraces) {
  // x^2 + 2x + 5 has discriminant 4 - 20 = -16, so the roots are (-2 +- 4i) / 2 = -1 +- 2i, as the
  // description below states.
  const FigureContext ctx = solved_context("roots", {{"a", text("2")}, {"b", text("5")}});
  {
    FigureBudget budget = budget_of("roots", 400);
    // With no sweep candidates the markers come straight from the results: no evaluation and no
    // traced path.
    const auto d = complex_roots_figure(budget, ctx, {});
    ASSERT_TRUE(d);
    EXPECT_EQ(budget.evaluations, 0u);
    EXPECT_EQ(d->title, "The roots in the complex plane");
    EXPECT_EQ(d->description, "Your inputs give z1 = -1 + 2i, z2 = -1 - 2i. Dashed: the unit circle.");
    // The dashed unit circle is drawn once in every case here.
    EXPECT_EQ(count_of(d->body, "stroke-dasharray=\"5 4\""), 1u);
    EXPECT_EQ(count_of(d->body, "<circle class=\"vqp-m\""), 2u);
    EXPECT_EQ(count_of(d->body, "<path "), 0u);
    finished(d);
  }
  // The candidates are the inputs the figure may sweep; a must come first because the traced
  // titles name it.
  const std::vector<SweepVariable> candidates = collect_candidates(ctx);
  ASSERT_FALSE(candidates.empty());
  ASSERT_EQ(candidates.front().input, "a");
  struct Case {
    std::uint64_t left;
    std::uint64_t evaluations;
  };
  // 100 left asks 30 samples and the current value; 20 asks 9, which hold
  // it; 1 asks 2 but affords one.
  for (const Case& c : {Case{100, 31}, Case{20, 9}, Case{1, 1}}) {
    // Whatever the budget, the body holds one traced path for each of the two roots.
    FigureBudget budget = budget_of("roots", c.left);
    const auto d = complex_roots_figure(budget, ctx, candidates);
    ASSERT_TRUE(d);
    EXPECT_EQ(budget.evaluations, c.evaluations) << c.left;
    EXPECT_EQ(d->title, "The roots in the complex plane as a varies");
    // The sweep range starts with a space in the expected text because it follows the sentence
    // about the entered roots.
    EXPECT_NE(d->description.find(" The lines trace each root as a runs from 0.5 to 3.5 (the other "
                                  "inputs as entered). Dashed: the unit circle."),
              std::string::npos);
    EXPECT_EQ(count_of(d->body, "<path class=\"vqp-c"), 2u) << c.left;
    finished(d);
  }
}

TEST(ComplexRoots, WhichResultsAreRoots) {
  const FigureContext ctx = solved_context("many_roots", {{"x", text("1")}});
  FigureBudget budget = budget_of("many_roots", 400);
  // This result set holds r1..r5, a plain number and a broken object.
  const auto d = complex_roots_figure(budget, ctx, {});
  ASSERT_TRUE(d);
  // r1, r2, broken and r3 are the first four with "re" and "im"; broken has
  // no marker; the plain number is no root.
  EXPECT_EQ(d->description, "Your inputs give r1 = 1 + 1i, r2 = 1 + 2i, r3 = 1 + 3i.");
  // Three markers for r1, r2 and r3.
  EXPECT_EQ(count_of(d->body, "<circle class=\"vqp-m\""), 3u);
  finished(d);

  // No root at all: nothing.
  const FigureContext plain = with_results(ctx, {{"x", "", "", number("3")}});
  EXPECT_FALSE(complex_roots_figure(budget, plain, {}));
}

TEST(ComplexRoots, EqualScaleAndExtremes) {
  // All points at the origin give no span of their own, yet the axes must still have a tiny,
  // non-zero range.
  const auto tiny = equal_scale_axes({0.0}, {0.0});
  ASSERT_TRUE(tiny);
  EXPECT_DOUBLE_EQ(tiny->second.lo, -5.8e-301);
  EXPECT_DOUBLE_EQ(tiny->second.hi, 5.8e-301);
  // The horizontal half-span is the vertical one times 408/234, so a unit has the same length
  // across and up.
  EXPECT_DOUBLE_EQ(tiny->first.hi, 5.8e-301 * 408 / 234);
  // The example of z = 1 +- 2i with the origin: span 4, centred on (0.5, 0).
  const auto axes = equal_scale_axes({0, 1, 1}, {0, 2, -2});
  ASSERT_TRUE(axes);
  EXPECT_DOUBLE_EQ(axes->second.hi, 2.32);
  EXPECT_DOUBLE_EQ((axes->first.lo + axes->first.hi) / 2, 0.5);

  const FigureContext ctx = solved_context("roots", {{"a", text("2")}, {"b", text("5")}});
  // The real parts are huge, near the negative limit, subnormal and zero, each with an imaginary
  // part of -1e308; the kind may refuse, but any figure it returns must pass `finished`.
  for (const char* re : {"1e308", "-1.7e308", "1e-320", "0"}) {
    base::JsonObject z{{"re", number(re)}, {"im", number("-1e308")}};
    const FigureContext hostile = with_results(ctx, {{"z", "", "", Json(z)}});
    FigureBudget budget = budget_of("roots", 400);
    const auto d = complex_roots_figure(budget, hostile, {});
    if (d) finished(d);
  }
}

// ---------------------------------------------------------------------------
// Matrix heat map and letter shifts

TEST(MatrixHeatMap, FirstMatrixThatIsNoEdgeList) {
  // m is 3 x 2, so square (m times its transpose) is 3 x 3 and gives the nine cells counted below.
  const FigureContext ctx = solved_context("matrix", {{"m", text("1 2; 3 4; 5 6")}});
  const auto d = matrix_heat_figure(ctx);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->title, "The product with its transpose, as computed (3 x 3)");
  EXPECT_EQ(d->description,
            "Each cell is one entry of square for your inputs (row by row; shade by size and sign).");
  EXPECT_EQ(count_of(d->body, "<rect class=\"vqp-hp\""), 9u);
  finished(d);

  struct Case {
    Json value;
    std::string title;  // "-" for no figure
  };
  // Only the 1 x 2 matrix named adjacency is drawn; a 1 x 1 matrix, a non-finite entry, a text
  // entry, ragged rows and an empty list are each refused.
  const Case cases[] = {
      {list({list({number("1"), number("2")})}), "The computed adjacency (1 x 2)"},
      {list({list({number("1")})}), "-"},
      {list({list({number("1"), number("1e999")})}), "-"},
      {list({list({number("1"), Json("nan")})}), "-"},
      {list({list({number("1"), number("2")}), list({number("3")})}), "-"},
      {list({}), "-"},
  };
  for (const Case& c : cases) {
    // Each case replaces all results with one named adjacency, so the title names that result.
    const auto m = matrix_heat_figure(with_results(ctx, {{"adjacency", "", "", c.value}}));
    EXPECT_EQ(m ? m->title : "-", c.title) << base::write_json(c.value);
  }
  // 40 x 40 is the largest matrix.
  base::JsonArray rows;
  // 41 rows of 40 columns are one row over the limit; entry (i, j) is i - j.
  for (int i = 0; i < 41; ++i) {
    base::JsonArray row;
    for (int j = 0; j < 40; ++j) row.emplace_back(double(i - j));
    rows.emplace_back(std::move(row));
  }
  EXPECT_FALSE(matrix_heat_figure(with_results(ctx, {{"big", "", "", Json(rows)}})));
  rows.pop_back();
  // After removing the last row, the 40 x 40 matrix is drawn.
  const auto big = matrix_heat_figure(with_results(ctx, {{"big", "", "", Json(rows)}}));
  ASSERT_TRUE(big);
  // Cells with i < j are negative: 40 x 39 / 2 = 780, so vqp-hn marks the negative entries.
  EXPECT_EQ(count_of(big->body, "vqp-hn"), 780u);
  finished(big);
  // A result named edges holding a pair is read as an edge list, not as a matrix, so there is no
  // heat map.
  EXPECT_FALSE(matrix_heat_figure(with_results(ctx, {{"edges", "", "", list({list({number("1"), number("2")})})}})));
}

TEST(LetterShifts, BarsPerLetter) {
  // Hello shifted by 3 is Khoor, so each label pairs an input letter with its output letter.
  const FigureContext ctx = solved_context("cipher", {{"msg", text("Hello")}, {"shift", text("3")}});
  const auto d = letter_shift_figure(ctx);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->title, "How far each letter of msg moves");
  EXPECT_EQ(d->description,
            "For each letter of msg and the same position of out: how many places along the "
            "alphabet (A to Z, wrapping round) it moved.");
  for (const char* label : {">HK</text>", ">eh</text>", ">or</text>"})
    EXPECT_EQ(count_of(d->body, label), 1u) << label;
  // Both l's become o, so the label "lo" appears twice.
  EXPECT_EQ(count_of(d->body, ">lo</text>"), 2u);
  EXPECT_EQ(count_of(d->body, "<text class=\"vqp-bt\""), 5u);
  // Each of the five bars carries the shift 3 as its value label.
  EXPECT_EQ(count_of(d->body, "text-anchor=\"middle\">3</text>"), 5u);
  finished(d);
}

TEST(LetterShifts, Table) {
  const FigureContext base_ctx = solved_context("cipher", {{"msg", text("x")}, {"shift", text("1")}});
  struct Case {
    std::string input;
    std::vector<std::string> outputs;
    std::string bars;  // labels and shifts, "-" for no figure
  };
  const Case cases[] = {
      {"Abc!", {"bcd"}, "Ab1 bc1 cd1"},
      {"Zz", {"Aa"}, "ZA1 za1"},
      {"YY", {"BB"}, "YB3 YB3"},
      {"ab", {"a b c", "xy"}, "ax23 by23"},
      {"a", {"b"}, "-"},
      {"\xC3\xA9t\xC3\xA9 ab", {"cd ef", "c d"}, "-"},
      {"\xC3\xA9t\xC3\xA9 ab", {"c d", "cde"}, "tc9 ad3 be3"},
  };
  for (const Case& c : cases) {
    FigureContext ctx = base_ctx;
    ctx.inputs = {{"msg", text(c.input)}};
    // The results are cleared so that only the outs of this case are present, in their listed
    // order.
    ctx.results.clear();
    for (const std::string& o : c.outputs) ctx.results.push_back({"out", "", "", Json(o)});
    const auto d = letter_shift_figure(ctx);
    std::string bars = "-";
    if (d) {
      // Letter labels are the <text> elements at y 298, under the bars; the shift values are the
      // vqp-bt texts.
      const auto labels = texts_with(d->body, "<text class=\"vqp-t\" x=\"", "\" y=\"298\"");
      const auto values = texts_with(d->body, "<text class=\"vqp-bt\"", "");
      bars.clear();
      for (std::size_t i = 0; i < labels.size(); ++i)
        bars += (i ? " " : "") + labels[i] + (i < values.size() ? values[i] : "?");
    }
    EXPECT_EQ(bars, c.bars) << c.input;
  }
}

TEST(LetterShifts, LimitsAndStops) {
  FigureContext ctx = solved_context("cipher", {{"msg", text("x")}, {"shift", text("1")}});
  auto with = [&](std::string in, std::string out) {
    FigureContext c = ctx;
    c.inputs = {{"msg", text(std::move(in))}};
    c.results = {{"out", "", "", Json(std::move(out))}};
    return letter_shift_figure(c);
  };
  // a to c is a shift of 2; only the first 40 of the 50 letters get bars.
  const auto fifty = with(std::string(50, 'a'), std::string(50, 'c'));
  ASSERT_TRUE(fifty);
  EXPECT_EQ(count_of(fifty->body, "<rect class=\"vqp-b\""), 40u);
  EXPECT_TRUE(fifty->description.ends_with(" (first 40 letters)."));
  finished(fifty);
  // 400 letters are still accepted, 401 are refused.
  EXPECT_TRUE(with(std::string(400, 'a'), std::string(400, 'b')));
  EXPECT_FALSE(with(std::string(401, 'a'), std::string(401, 'b')));
  // A text input whose value has no text form stops the kind.
  FigureContext listed = ctx;
  // The message is a JSON list, which has no text form, so the kind stops even though out is a
  // plain text.
  listed.inputs = {{"msg", InputValue::json(list({Json("ab")}))}};
  listed.results = {{"out", "", "", Json("cd")}};
  EXPECT_FALSE(letter_shift_figure(listed));
}

// ---------------------------------------------------------------------------
// Network

TEST(Network, EdgesOfAnInput) {
  // A-B 4; B-C 2 names three nodes and two weighted edges; start A is the node named in the
  // inputs.
  const FigureContext ctx = solved_context("graph", {{"edges", text("A-B 4; B-C 2")}, {"start", text("A")}});
  const auto d = network_figure(ctx);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->title, "The network of edges (3 nodes, 2 edges)");
  EXPECT_EQ(d->description,
            "The 2 edges as given (weights written on them), drawn with the nodes on a circle. "
            "Filled: nodes named by the answer (A, B, B). Ringed: nodes named in the inputs (A). "
            "Under each node: its degree.");
  // The first node sits at the top of the circle, (300, 56), with radius 13; the ring round the
  // start node has radius 18.0.
  EXPECT_NE(d->body.find("cx=\"300.0\" cy=\"56.0\" r=\"13\""), std::string::npos);
  EXPECT_NE(d->body.find("cx=\"300.0\" cy=\"56.0\" r=\"18.0\""), std::string::npos);
  // Two filled nodes: A and B.
  EXPECT_EQ(count_of(d->body, "<circle class=\"vqp-d\""), 2u);
  // Two weight labels plus one degree label under each of the three nodes.
  EXPECT_EQ(count_of(d->body, "<text class=\"vqp-vt\""), 2u + 3u);
  finished(d);
}

TEST(Network, EdgesOfTheAnswerAndRefusals) {
  FigureContext ctx = solved_context("graph", {{"edges", text("A-B")}});
  auto pair = [](const char* u, const char* v) { return list({Json(u), Json(v)}); };
  // The edges input is an empty list, so the only edges come from the answer.
  ctx.inputs = {{"edges", InputValue::json(list({}))}};
  ctx.results = {{"mst_edges", "", "", list({pair("A", "B"), pair("B", "C")})}};
  const auto d = network_figure(ctx);
  ASSERT_TRUE(d);
  // The title names the result that held the edges.
  EXPECT_EQ(d->title, "The computed mst_edges as a graph");
  EXPECT_EQ(d->description, "The 2 edges as given, drawn with the nodes on a circle.");
  finished(d);

  // A pair with one node is refused, as is an empty list and a list under the name winner, which
  // the kind does not take for edges.
  ctx.results = {{"edges", "", "", list({pair("A", "B"), list({Json("C")})})}};
  EXPECT_FALSE(network_figure(ctx));
  ctx.results = {{"edges", "", "", list({})}};
  EXPECT_FALSE(network_figure(ctx));
  ctx.results = {{"winner", "", "", list({pair("A", "B")})}};
  EXPECT_FALSE(network_figure(ctx));

  // 100 pairs in the answer: the first 60 are drawn; numbers and booleans
  // are named by their JSON text.
  base::JsonArray many;
  // Nodes are the numbers 0..6 and the booleans true and false, exercising names that are no text.
  for (int i = 0; i < 100; ++i) many.push_back(list({Json(i % 7), Json(i % 2 == 0)}));
  ctx.results = {{"edges", "", "", Json(many)}};
  const auto m = network_figure(ctx);
  ASSERT_TRUE(m);
  // Only 60 of the 100 pairs are drawn as lines.
  EXPECT_EQ(count_of(m->body, "<line class=\"vqp-k\""), 60u);
  EXPECT_NE(m->body.find(">true</text>"), std::string::npos);
  finished(m);
}

TEST(Network, LimitsOfAnInput) {
  auto network_of = [](const std::string& edges, const compute::InputList& more = {}) {
    compute::InputList inputs{{"edges", text(edges)}};
    inputs.insert(inputs.end(), more.begin(), more.end());
    return network_figure(solved_context("graph", inputs));
  };
  auto chain = [](int n, bool weighted) {
    std::string s;
    for (int i = 0; i < n; ++i)
      s += (i ? "; " : "") + std::string("n") + std::to_string(i) + "-n" + std::to_string(i + 1) +
           (weighted ? " 1.5" : "");
    return s;
  };
  // 32 edges in a chain join 33 nodes, one more than allowed; 31 edges join 32 and pass.
  EXPECT_FALSE(network_of(chain(32, false)));  // 33 nodes
  EXPECT_TRUE(network_of(chain(31, false)));
  std::string sixty_one;
  for (int i = 0; i < 61; ++i) sixty_one += (i ? "; " : "") + std::string("A-B");
  // 61 copies of A-B exceed the edge limit even though they join only two nodes.
  EXPECT_FALSE(network_of(sixty_one));
  // 31 weighted edges: no weights written.
  std::string thirty_one;
  for (int i = 0; i < 31; ++i) thirty_one += (i ? "; " : "") + std::string("A-B 2");
  const auto w = network_of(thirty_one);
  ASSERT_TRUE(w);
  // No weight label 2 appears, and the description drops its mention of weights.
  EXPECT_EQ(count_of(w->body, ">2</text>"), 0u);
  EXPECT_EQ(w->description.find("weights written"), std::string::npos);
  // 17 nodes: radius 9, ring 14.
  const auto r = network_of(chain(16, true), {{"start", text("n3")}});
  ASSERT_TRUE(r);
  // Seventeen nodes drawn with radius 9; the one start node n3 has a ring of 14.0.
  EXPECT_EQ(count_of(r->body, "r=\"9\""), 17u);
  EXPECT_EQ(count_of(r->body, "r=\"14.0\""), 1u);
  finished(r);
  // Self-loops, duplicate edges and long names.
  const auto odd = network_of("Lisbon-Lisbon 1; Lisbon-Porto 2; Lisbon-Porto 2");
  ASSERT_TRUE(odd);
  // The long name Lisbon is cut to "L..." in its label.
  EXPECT_NE(odd->body.find(">L...</text>"), std::string::npos);
  finished(odd);
}

TEST(KindParts, NamesAndUnits) {
  // Commas, semicolons, spaces and tabs all separate names, and runs of them count as one.
  EXPECT_EQ(split_names("a, b;  c d"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(split_names("\tx\t,y"), (std::vector<std::string>{"x", "y"}));
  // Only separators: no name at all.
  EXPECT_TRUE(split_names(" ,; ; ").empty());
  const FigureContext ctx = solved_context("vectors", {{"u", text("1, 0")}, {"v", text("0, 2")}});
  // The flag picks results (true) or declared inputs (false); sum is a result and u an input, both
  // in m.
  EXPECT_TRUE(same_unit(ctx.results, ctx.declared, "m", {"sum", true}));
  EXPECT_TRUE(same_unit(ctx.results, ctx.declared, "m", {"u", false}));
  // other is a time, not in m.
  EXPECT_FALSE(same_unit(ctx.results, ctx.declared, "m", {"other", true}));
  EXPECT_FALSE(same_unit(ctx.results, ctx.declared, "m", {"u", true}));  // no result u
  // A name found nowhere matches an empty unit when looked up among inputs, but not unit s among
  // results.
  EXPECT_TRUE(same_unit(ctx.results, ctx.declared, "", {"nothing", false}));
  EXPECT_FALSE(same_unit(ctx.results, ctx.declared, "s", {"nothing", true}));
}

TEST(Network, CoordinatesAndRings) {
  // xy gives one row per node number, so nodes 0, 1 and 2 take those coordinates.
  const auto at = network_figure(solved_context(
      "graph", {{"edges", text("0-1; 1-2")}, {"xy", text("0 0; 1 0; 0 1")}}));
  ASSERT_TRUE(at);
  EXPECT_NE(at->description.find("drawn at the given coordinates."), std::string::npos);
  finished(at);
  // A node without a row leaves the circle layout.
  const auto circle = network_figure(solved_context(
      "graph", {{"edges", text("0-1; 1-3")}, {"xy", text("0 0; 1 0; 0 1")}}));
  ASSERT_TRUE(circle);
  EXPECT_NE(circle->description.find("with the nodes on a circle."), std::string::npos);
  // Every node named in a text input: nothing ringed.
  const auto all = network_figure(
      solved_context("graph", {{"edges", text("A-B; B-C")}, {"start", text("A, B, C")}}));
  ASSERT_TRUE(all);
  EXPECT_EQ(all->description.find("Ringed"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Plane

const compute::InputList kPoints = {
    {"pts", text("0 0; 1 0; 0 1; 1 1")}, {"w", text("1, 1")}, {"b", text("-1")}};

TEST(Plane, PointsLabelsSquaresAndLine) {
  // With w = (1, 1) and b = -1, only (1, 1) gives 1 + 1 - 1 > 0, so one point is labelled 1 and
  // three are labelled 0.
  const FigureContext ctx = solved_context("classify", kPoints);
  const auto d = plane_figure(ctx);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->title, "The points of pts in the plane");
  EXPECT_EQ(d->description,
            "The 4 rows of pts as points (first column across, second up), coloured by labels. "
            "Squares: centres (2 points). Line: where w.x + b = 0.");
  // The three points labelled 0 take vqp-d; the one labelled 1 takes vqp-d2.
  EXPECT_EQ(count_of(d->body, "<circle class=\"vqp-d\""), 3u);
  EXPECT_EQ(count_of(d->body, "<circle class=\"vqp-d2\""), 1u);
  EXPECT_EQ(count_of(d->body, "<rect class=\"vqp-k\""), 2u);
  // The two legend swatches are vqp-d rects, one per label.
  EXPECT_EQ(count_of(d->body, "<rect class=\"vqp-d"), 2u);  // the legend
  // The dashed line starts at x 96.0, the left edge of the plot.
  EXPECT_NE(d->body.find("<line class=\"vqp-c4\" stroke-dasharray=\"6 4\" x1=\"96.0\""),
            std::string::npos);
  finished(d);
}

TEST(Plane, LinesOfTheWeights) {
  auto line_of = [](const char* w) {
    compute::InputList inputs = kPoints;
    // inputs[1] is w in kPoints.
    inputs[1].second = text(w);
    const auto d = plane_figure(solved_context("classify", inputs));
    EXPECT_TRUE(d);
    if (!d) return std::string("-");
    EXPECT_TRUE(d->description.ends_with(" Line: where w.x + b = 0.")) << w;
    const std::size_t at = d->body.find("stroke-dasharray=\"6 4\"");
    // Returns the dashed line's attributes, an empty string when no line is drawn, and "-" when no
    // figure exists.
    return at == std::string::npos ? std::string() : d->body.substr(at, d->body.find("/>", at) - at);
  };
  // x = 0.5 is the middle of the plot: the points and squares span 0..1.
  EXPECT_EQ(line_of("2, 0"), "stroke-dasharray=\"6 4\" x1=\"300.0\" y1=\"278.0\" x2=\"300.0\" y2=\"44.0\"");
  // Zero weights define no line; the description still ends with the line sentence, as line_of
  // checks.
  EXPECT_EQ(line_of("0, 0"), "");
  // A nearly flat line far away is cut, never written with huge numbers.
  const std::string far = line_of("1e-300, 1e-290");
  EXPECT_EQ(far, "");
}

TEST(Plane, PointsNeedThreeToFourHundredRows) {
  for (int rows : {2, 3, 400, 401}) {
    std::string m;
    // Each row is (i mod 7, i), so no row repeats.
    for (int i = 0; i < rows; ++i) m += (i ? "; " : "") + std::to_string(i % 7) + " " + std::to_string(i);
    const auto d = plane_figure(solved_context("classify", {{"pts", text(m)}}));
    const bool points = d && d->title == "The points of pts in the plane";
    // Two rows are too few and 401 too many; 3 and 400 are drawn as points.
    EXPECT_EQ(points, rows >= 3 && rows <= 400) << rows;
    if (d) finished(d);
  }
}

TEST(Plane, ManyLabelsHaveNoLegend) {
  FigureContext ctx = solved_context("classify", kPoints);
  // Five labels on five points, one non-finite, so there are too many kinds of label for a legend.
  ctx.results = {{"labels", "", "", list({Json("a"), Json("b"), Json("c"), number("4"), number("1e999")})}};
  // A fifth row is added to match the five labels.
  ctx.inputs[0].second = text("0 0; 1 0; 0 1; 1 1; 2 2");
  const auto d = plane_figure(ctx);
  ASSERT_TRUE(d);
  EXPECT_EQ(count_of(d->body, "<circle class=\"vqp-d\""), 2u);  // labels "a" and "0"
  EXPECT_EQ(count_of(d->body, "<rect class=\"vqp-d"), 0u);
  finished(d);
}

TEST(Plane, Vectors) {
  const FigureContext ctx = solved_context("vectors", {{"u", text("1, 0")}, {"v", text("0, 2")}});
  const auto d = plane_figure(ctx);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->title, "The vectors in the plane");
  // zero is the vector (0, 0), which has no direction, so it is named but not drawn.
  EXPECT_EQ(d->description,
            "Each vector drawn from the origin: u = (1, 0), v = (0, 2), sum = (1, 2) (answers drawn "
            "bold). Zero (not drawn): zero.");
  // The two inputs take vqp-c4 and the answer sum takes vqp-c3.
  EXPECT_EQ(count_of(d->body, "<line class=\"vqp-c4\""), 2u);
  EXPECT_EQ(count_of(d->body, "<line class=\"vqp-c3\""), 1u);  // the third vector drawn
  finished(d);

  // Vectors near the largest double leave no finite scale: no figure.
  EXPECT_FALSE(plane_figure(solved_context("vectors", {{"u", text("1.7e308, 0")}, {"v", text("0, -1.7e308")}})));
  const auto big = plane_figure(solved_context("vectors", {{"u", text("1e300, 0")}, {"v", text("0, -1e300")}}));
  ASSERT_TRUE(big);
  finished(big);

  // Input vectors alone are not drawn; an edges input refuses the kind.
  EXPECT_FALSE(plane_figure(with_results(ctx, {{"total", "m", "", number("3")}})));
  // The graph procedure has an edges input, which refuses the plane kind.
  EXPECT_FALSE(plane_figure(solved_context("graph", {{"edges", text("A-B")}})));
  // Seven vectors: the first five.
  FigureContext seven = ctx;
  seven.results.clear();
  // Five answers s1..s5 in m, each (i, 1); with u and v that makes seven vectors.
  for (int i = 1; i <= 5; ++i)
    seven.results.push_back({std::string(1, 's') += std::to_string(i), "m", "",
                             list({Json(double(i)), Json(1.0)})});
  const auto s = plane_figure(seven);
  ASSERT_TRUE(s);
  // Five vectors are drawn: u, v, s1, s2 and s3.
  EXPECT_EQ(count_of(s->body, "<circle "), 5u);
  // s4 and s5 are left out, so s4 never appears in the description.
  EXPECT_EQ(s->description.find("s4"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Prefix figures

TEST(Prefix, WordInputs) {
  auto words = [](const char* value) {
    FigureContext ctx = solved_context("word", {{"w", text("abc")}});
    ctx.inputs = {{"w", text(value)}};
    return prefix_text_inputs(ctx.inputs, ctx.declared, 2).size();
  };
  // Two letters are too few.
  EXPECT_EQ(words("ab"), 0u);
  EXPECT_EQ(words("abc"), 1u);
  // Digits, commas and tabs each disqualify the text; a single space between words is accepted.
  EXPECT_EQ(words("R2D2"), 0u);
  EXPECT_EQ(words("hello, world"), 0u);
  EXPECT_EQ(words("hello world"), 1u);
  EXPECT_EQ(words("hello\tworld"), 0u);
  // A non-ASCII letter in UTF-8 still counts as a word.
  EXPECT_EQ(words("\xC3\xBC" "ber alles"), 1u);
  // 400 characters are the most accepted.
  EXPECT_EQ(words(std::string(400, 'x').c_str()), 1u);
  EXPECT_EQ(words(std::string(401, 'x').c_str()), 0u);
}

TEST(Prefix, LineOverGrowingPrefixes) {
  const FigureContext ctx = solved_context("word", {{"w", text("banana")}});
  FigureBudget budget = budget_of("word", 400);
  const auto d = prefix_figure(budget, ctx);
  ASSERT_TRUE(d);
  // banana has six prefixes; the full word reuses the solved answer, so five evaluations.
  EXPECT_EQ(budget.evaluations, 5u);
  EXPECT_EQ(d->title, "Letter score for growing prefixes of w");
  EXPECT_EQ(d->description,
            "Letter score for the first 1, 2, ... letters of w; the last point is your full input "
            "(score = 33).");
  EXPECT_NE(d->body.find(">your full input</text>"), std::string::npos);
  finished(d);

  FigureBudget one = budget_of("word", 1);
  // One sample cannot cover the prefixes, and the kind refuses before spending any.
  EXPECT_FALSE(prefix_figure(one, ctx));
  EXPECT_EQ(one.evaluations, 0u);
  FigureBudget enough = budget_of("word", 400);
  EXPECT_TRUE(prefix_figure(enough, solved_context("word", {{"w", text("abc")}})));
  // abc needs the prefixes a and ab: two evaluations.
  EXPECT_EQ(enough.evaluations, 2u);
  // An entry of a list as the plotted value: no prefix figure.
  FigureContext entry = ctx;
  // Position 0 of score is plotted, an entry of a list rather than a whole value, which the prefix
  // kind refuses.
  entry.plotted = {{"score", 0}};
  FigureBudget b = budget_of("word", 400);
  EXPECT_FALSE(prefix_figure(b, entry));
}

TEST(Prefix, GridOverTwoWords) {
  struct Case {
    std::uint64_t left;
    std::string a, b;
    std::size_t cells;  // 0: no figure
  };
  const Case cases[] = {
      {8, "abcd", "hello", 0},
      {9, "abcd", "hello", 9},
      {100, "abcd", std::string(30, 'z'), 40},
  };
  for (const Case& c : cases) {
    const FigureContext ctx =
        solved_context("pair", {{"a", text(c.a)}, {"b", text(c.b)}, {"c", text("ignored")}});
    FigureBudget budget = budget_of("pair", c.left);
    const auto d = prefix_figure(budget, ctx);
    EXPECT_EQ(d ? count_of(d->body, "<rect class=\"vqp-hp\"") : 0u, c.cells) << c.left;
    if (!d) continue;
    // Every cell but the full pair of inputs is evaluated; that one reuses the solved answer.
    EXPECT_EQ(budget.evaluations, c.cells - 1);
    EXPECT_EQ(d->title, "Pair score for the prefixes of a and b");
    finished(d);
  }
}

// ---------------------------------------------------------------------------
// Genotypes

TEST(Genotype, Recognised) {
  const FigureContext ctx = solved_context("cross", {{"p1", text("Aa")}, {"p2", text("Aa")}});
  auto genes = [&](const char* value) {
    const auto g = genotype_inputs({{"p1", text(value)}}, ctx.declared);
    return g.empty() ? std::string("-") : g.front().text + "/" + std::to_string(g.front().pairs.size());
  };
  // Surrounding spaces are trimmed; AaBb holds two genes.
  EXPECT_EQ(genes(" AaBb "), "AaBb/2");
  // An odd length, a digit, or two different letters in one pair is no genotype.
  EXPECT_EQ(genes("Aab"), "-");
  EXPECT_EQ(genes("A1"), "-");
  EXPECT_EQ(genes("AB"), "-");
  EXPECT_EQ(genes("AaBbCcDdEeFfGgHh"), "AaBbCcDdEeFfGgHh/8");
  // Eight genes is the most; nine are refused.
  EXPECT_EQ(genes("AaBbCcDdEeFfGgHhIi"), "-");
  EXPECT_EQ(genotype_text('A', 'A'), (std::array<std::string, 3>{"AA", "Aa", "aa"}));
  // The three genotypes are homozygous dominant, the mixed pair in the given order, and homozygous
  // recessive.
  EXPECT_EQ(genotype_text('a', 'A'), (std::array<std::string, 3>{"AA", "aA", "aa"}));
  EXPECT_EQ(genotype_text('b', 'b'), (std::array<std::string, 3>{"BB", "Bb", "bb"}));
  // Gene at index 1 (B b) is replaced by bb.
  EXPECT_EQ(replace_gene({{'A', 'a'}, {'B', 'b'}}, 1, "bb"), "Aabb");
  // One lowercase letter per gene.
  EXPECT_EQ(gene_letters({{'A', 'a'}, {'b', 'b'}}), "ab");
}

TEST(Genotype, BarsAndGrid) {
  const FigureContext ctx = solved_context("cross", {{"p1", text("AaBb")}, {"p2", text("AaBb")}});
  FigureBudget budget = budget_of("cross", 400);
  const auto figures = genotype_figures(budget, ctx);
  ASSERT_EQ(figures.size(), 2u);
  // Bars: two genes with three genotypes each, less each gene's own: 6 - 2 = 4. Grid: 3 x 3 less
  // the entered pair: 8.
  EXPECT_EQ(budget.evaluations, 4u + 8u);
  const FigureDraft& bars = *figures[0];
  EXPECT_EQ(bars.title, "Share of dominant alleles for each genotype of each gene of p2");
  EXPECT_EQ(bars.description,
            "Each bar: share of dominant alleles with one gene of p2 changed to the genotype under "
            "it, every other gene and input as you entered them. Highlighted: your p2 = AaBb, which "
            "gives dominant = 0.5.");
  for (const char* label : {">AA</text>", ">Aa</text>", ">aa</text>", ">BB</text>", ">Bb</text>", ">bb</text>"})
    EXPECT_EQ(count_of(bars.body, label), 1u) << label;
  // One highlighted bar per gene: the entered genotype.
  EXPECT_EQ(count_of(bars.body, "<rect class=\"vqp-b\""), 2u);
  finished(figures[0]);
  const FigureDraft& grid = *figures[1];
  EXPECT_EQ(grid.title, "Share of dominant alleles for every genotype of the first gene of p1 and p2");
  EXPECT_EQ(grid.description,
            "Each cell: share of dominant alleles with the first gene of p1 (row) and of p2 (column) "
            "as labelled, every other gene and input as you entered them (your p1 = AaBb, p2 = AaBb; "
            "dominant = 0.5).");
  EXPECT_EQ(count_of(grid.body, "<rect class=\"vqp-hp\""), 9u);
  finished(figures[1]);
}

TEST(Genotype, Gates) {
  auto count = [](compute::InputList inputs, std::uint64_t left) {
    const FigureContext ctx = solved_context("cross", inputs);
    FigureBudget budget = budget_of("cross", left);
    return genotype_figures(budget, ctx).size();
  };
  // Different genes, a non-genotype p2, or too small a budget each give no figure.
  EXPECT_EQ(count({{"p1", text("Aa")}, {"p2", text("Bb")}}, 400), 0u);
  EXPECT_EQ(count({{"p1", text("AaBb")}, {"p2", text("Ab")}}, 400), 0u);
  EXPECT_EQ(count({{"p1", text("AaBb")}, {"p2", text("aABb")}}, 3), 0u);
  // Three samples remain after the bars, fewer than the grid's eight, so only the bars are drawn.
  EXPECT_EQ(count({{"p1", text("Aa")}, {"p2", text("Aa")}}, 8), 1u);  // bars take 2, grid needs 8
  // 16 letters each and a third input: bars of the last, the grid of the first two.
  const std::string h = "AaBbCcDdEeFfGgHh";
  const FigureContext ctx =
      solved_context("cross", {{"p1", text(h)}, {"p2", text(h)}, {"p3", text("AABbCcDdEeFfGgHh")}});
  FigureBudget budget = budget_of("cross", 400);
  const auto figures = genotype_figures(budget, ctx);
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_NE(figures[0]->title.find("gene of p3"), std::string::npos);
  // p3 differs from p1 and p2, and the bars follow the last genotype input: eight genes, one
  // highlight each.
  EXPECT_EQ(count_of(figures[0]->body, "<rect class=\"vqp-b\""), 8u);
  EXPECT_NE(figures[0]->body.find(">AA</text>"), std::string::npos);
  EXPECT_NE(figures[1]->title.find("of p1 and p2"), std::string::npos);
  for (const auto& f : figures) finished(f);
  // A list entry as the plotted value is named with its position.
  FigureContext entry = solved_context("cross", {{"p1", text("Aa")}, {"p2", text("aA")}});
  // Entry 1 of dominant is plotted and named dominant[2], counting from one.
  entry.plotted = {{"dominant", 1}};
  FigureBudget b = budget_of("cross", 400);
  const auto e = genotype_figures(b, entry);
  for (const auto& f : e) EXPECT_NE(f->description.find("dominant[2] = "), std::string::npos);
}

// ---------------------------------------------------------------------------
// The dispatcher

TEST(KindsInDispatcher, OrderAndLimitOfFour) {
  const compute::InputList inputs = {{"material", text("copper")},
                                     {"bits", text("a=1, b=0")},
                                     {"p1", text("AaBb")},
                                     {"p2", text("Aabb")}};
  // One request gives all four figures, in the order of the kinds: choices, truth table, genotype
  // bars, genotype grid.
  const auto figures = figures_for_answer(kinds_test_pack(), "combo", inputs, std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(titles(figures),
            (std::vector<std::string>{
                "Total for each choice of material",
                "Truth table: total for every value of a, b",
                "Total for each genotype of each gene of p2",
                "Total for every genotype of the first gene of p1 and p2"}));
  // Every document must leave xml_fault with nothing to report.
  for (const Figure& f : figures) EXPECT_EQ(testing::xml_fault(f.svg), "") << f.title;
}

TEST(KindsInDispatcher, AtMostTwoOfTheGroup) {
  // Points, a list of labels and a 2 x 2 matrix: the plane and the entries
  // are drawn, the heat map of the centres is not.
  const auto figures = figures_for_answer(kinds_test_pack(), "classify", kPoints, std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt);
  const auto t = titles(figures);
  // The first title is not checked here; the heat map of centres would have been a third figure of
  // the group.
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1], "The points of pts in the plane");
  EXPECT_EQ(t[2], "The computed class of each point");
  for (const Figure& f : figures) EXPECT_EQ(testing::xml_fault(f.svg), "") << f.title;
}

TEST(KindsInDispatcher, EveryKindDrawsWellFormedDocuments) {
  const std::vector<std::pair<std::string, compute::InputList>> requests = {
      {"sat", {{"f", text("(a or not b) and not c")}, {"g", text("a xor d")}}},
      {"assign", {{"bits", text("a=1,b=0,c=1,d=1,e=0,f=1")}}},
      {"heat", kHeat},
      {"roots", {{"a", text("2")}, {"b", text("5")}}},
      {"many_roots", {{"x", text("-1e300")}}},
      {"matrix", {{"m", text("1 -2; 3 4; -5 6")}}},
      {"cipher", {{"msg", text("<Hello & \"you\">")}, {"shift", text("25")}}},
      {"graph", {{"edges", text("A-B 4; B-C 2; C-A 1e300; A-A 0")}, {"start", text("<C>")}}},
      {"graph", {{"edges", text("<a>-&b; &b-\"c\"; <a>-<a>")}, {"start", text("<a>")}}},
      {"graph", {{"edges", text("0-1; 1-2")}, {"xy", text("0 0; 1e-300 0; 0 1e-300")}}},
      {"graph", {{"edges", text("0-1; 1-2")}, {"xy", text("0 0; 1.7e308 0; 0 -1.7e308")}}},
      {"word", {{"w", text("banana split")}}},
      {"pair", {{"a", text("abcd")}, {"b", text("efghijklmnopqrstuvwxyz")}}},
      {"cross", {{"p1", text("AaBbCcDdEeFfGgHh")}, {"p2", text("aaBBccDDeeFFggHH")}}},
      {"classify", {{"pts", text("0 0; 1e300 0; 0 -1e300")}, {"w", text("1, 1")}, {"b", text("-1")}}},
      {"vectors", {{"u", text("0, 0")}, {"v", text("0, 0")}}},
  };
  for (const auto& [key, inputs] : requests) {
    const auto figures = figures_for_answer(kinds_test_pack(), key, inputs, std::nullopt,
                                            std::nullopt, std::nullopt, std::nullopt);
    // Each request gives between one and four figures.
    EXPECT_LE(figures.size(), 4u) << key;
    EXPECT_FALSE(figures.empty()) << key;
    for (const Figure& f : figures) {
      EXPECT_EQ(testing::xml_fault(f.svg), "") << key << ": " << f.title;
      // Setting the environment variable SHOW prints each title.
      if (getenv("SHOW")) std::printf("%s: %s\n", key.c_str(), f.title.c_str());
    }
  }
}

}  // namespace
}  // namespace torven::figures
