// Truth tables and Karnaugh maps: the drawers' geometry, the rewriting of
// assignment lists and formulas, and the budget gates.

#include "engine/figures/truth_table.hpp"

#include "engine/figures/kinds.hpp"
#include "kinds_fixture.hpp"

namespace torven::figures {
namespace {

using testing::budget_of;
using testing::count_of;
using testing::finished;
using testing::logic_texts;
using testing::solved_context;
using testing::text;

// The contents of the <text> elements of one class, in document order.
std::vector<std::string> texts_of_class(const std::string& body, const std::string& cls) {
  std::vector<std::string> out;
  // The opening text includes the class's closing quote, so asking for vqp-b does not also match
  // vqp-bt.
  const std::string open = "<text class=\"" + cls + "\"";
  for (std::size_t at = body.find(open); at != std::string::npos; at = body.find(open, at + 1)) {
    // Content runs from the first '>' after the match to the next "</text>"; the body is taken to
    // be well formed, with no tags nested in a text element.
    const std::size_t start = body.find('>', at) + 1;
    out.push_back(body.substr(start, body.find("</text>", start) - start));
  }
  return out;
}

TEST(TruthTableParts, BitsAndSubstitution) {
  // row_bits takes the width first and the row second, most significant bit first (row 4 over 3
  // bits is 1 0 0), while bit_string takes the value first and the width second; a width of 0
  // gives an empty string.
  EXPECT_EQ(row_bits(3, 4), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(bit_string(6, 3), "110");
  EXPECT_EQ(bit_string(1, 0), "");
  EXPECT_EQ(variable_value({"a", "b"}, {1, 0}, "a"), 1);
  // A name not among the variables reads as 0.
  EXPECT_EQ(variable_value({"a", "b"}, {1, 0}, "zz"), 0);
  const auto f = parse_logic_formula("a or b and zz");
  ASSERT_TRUE(f);
  // "zz" is a variable of the formula but not of the row: it gets the off text.
  EXPECT_EQ(substitute_assignment("a or b and zz", f->occurrences, {"a", "b"}, {1, 0}, "1", "0"),
            "1 or 0 and 0");
  EXPECT_EQ(substitute_assignment("a or b and zz", f->occurrences, {"a", "b"}, {0, 1}, "true",
                                  "false"),
            "false or true and false");
  // Each variable is paired with its bit, in order.
  EXPECT_EQ(assignment_label({"a", "b"}, {0, 1}), (std::vector<std::string>{"a = 0", "b = 1"}));
}

TEST(TruthTableDrawing, OneVariableGeometry) {
  std::string body;
  // One variable and one result column y whose first cell holds 0 and whose second is empty; with
  // ringing on and row 1 chosen, the ring spans the second data row (y 196 to 220), the zero cell
  // gets a vqp-b4 backing and the empty cell prints "-".
  draw_truth_table(body, {"a"}, {{"y", {{true, 0.0}, {}}}}, true, 1, "");
  EXPECT_EQ(body,
            "<text class=\"vqp-bt\" x=\"224.0\" y=\"165.3\" text-anchor=\"middle\" font-size=\"14\">a</text>"
            "<text class=\"vqp-bt\" x=\"296.0\" y=\"165.3\" text-anchor=\"middle\" font-size=\"14\">y</text>"
            "<line class=\"vqp-g\" x1=\"260.0\" y1=\"148.0\" x2=\"260.0\" y2=\"220.0\"/>"
            "<line class=\"vqp-g\" x1=\"188.0\" y1=\"172.0\" x2=\"332.0\" y2=\"172.0\"/>"
            "<text class=\"vqp-t\" x=\"224.0\" y=\"189.3\" text-anchor=\"middle\" font-size=\"14\">0</text>"
            "<rect class=\"vqp-b4\" x=\"263.0\" y=\"173.0\" width=\"66.0\" height=\"22.0\"/>"
            "<text class=\"vqp-bt\" x=\"296.0\" y=\"189.3\" text-anchor=\"middle\" font-size=\"14\">0</text>"
            "<text class=\"vqp-t\" x=\"224.0\" y=\"213.3\" text-anchor=\"middle\" font-size=\"14\">1</text>"
            "<text class=\"vqp-t\" x=\"296.0\" y=\"213.3\" text-anchor=\"middle\" font-size=\"14\">-</text>"
            "<rect class=\"vqp-k\" x=\"186.0\" y=\"196.0\" width=\"148.0\" height=\"24.0\"/>");
}

TEST(TruthTableDrawing, FourVariablesAndCellClasses) {
  TableColumn column{"a_rather_long_name", {}};
  // Every cell is present except row 5, row 3 holds -0.5 and the others alternate 0 and 1, so the
  // 8 even rows other than none are exactly 0 and two rows print specially.
  for (int r = 0; r < 16; ++r) column.cells.push_back({r != 5, r == 3 ? -0.5 : r % 2});
  std::string body;
  draw_truth_table(body, {"a", "b", "c", "d"}, {column}, false, 0, "note");
  // h = 300 / 17; 0.72 h = 12.7 is written 13.
  EXPECT_EQ(count_of(body, "font-size=\"13\""), 5u + 16u * 5u);
  EXPECT_EQ(count_of(body, "vqp-k"), 0u);
  // A nonempty note is written first, at the top left, before any header.
  EXPECT_TRUE(body.starts_with("<text class=\"vqp-mt\" x=\"96\" y=\"20\">note</text>"));
  const auto headers = texts_of_class(body, "vqp-bt");
  // headers[4] is the result column after the four variable headers; its name is cut to 7
  // characters plus an ellipsis.
  EXPECT_EQ(headers[4], "a_rathe...");  // 72-unit columns keep 10 characters
  EXPECT_EQ(count_of(body, "<rect class=\"vqp-b4\""), 8u);  // the even rows hold exactly 0
  EXPECT_EQ(count_of(body, ">-0.5</text>"), 1u);
  EXPECT_EQ(count_of(body, ">-</text>"), 1u);
}

TEST(KarnaughMap, GrayCodeOrder) {
  std::vector<TableCell> cells;
  // Each cell holds its own index, so the printed numbers show where each index lands; only cell 9
  // is missing.
  for (int i = 0; i < 32; ++i) cells.push_back({i != 9, double(i)});
  std::string body;
  // Five variables split into a b on the rows and c d e on the columns, both in Gray code order,
  // so neighbouring cells differ in one bit.
  draw_karnaugh_map(body, {"a", "b", "c", "d", "e"}, cells, true, 11, "");
  const auto labels = texts_of_class(body, "vqp-lt");
  EXPECT_EQ(labels, (std::vector<std::string>{"000", "001", "011", "010", "110", "111", "101", "100",
                                              "00", "01", "11", "10"}));
  // Rows come in the order a b = 00, 01, 11, 10, so the third row starts at 24 and the last at 16;
  // 9 is absent from the second row.
  EXPECT_EQ(testing::join_texts(texts_of_class(body, "vqp-bt")),
            "0 1 3 2 6 7 5 4 8 11 10 14 15 13 12 24 25 27 26 30 31 29 28 16 17 19 18 22 23 21 20");
  EXPECT_EQ(count_of(body, "<rect class=\"vqp-f\""), 1u);  // the missing cell 9
  EXPECT_EQ(texts_of_class(body, "vqp-l"), (std::vector<std::string>{"c d e", "a b"}));
  // s = min(380 / 8, 240 / 4, 48) = 47.5: cell 11 is row 1, column 2.
  EXPECT_NE(body.find("<rect class=\"vqp-k\" x=\"213.0\" y=\"119.5\" width=\"49.5\" height=\"49.5\"/>"),
            std::string::npos);
}

// Two assignments in the user's spelling; a = 1, b = 0 is row 2 of 4.
const compute::InputList kAssign = {{"bits", text("a = 1, b = 0")}};

TEST(TruthTableFigure, AssignmentsEvaluateTheOtherRows) {
  const FigureContext ctx = solved_context("assign", kAssign);
  FigureBudget budget = budget_of("assign", 400);
  logic_texts().clear();
  // The user's own assignment is already answered by the context, so only the other three rows are
  // evaluated, each with the list rewritten in place.
  const auto d = truth_table_figure(budget, ctx);
  ASSERT_TRUE(d);
  // Rows 0, 1 and 3 in order, skipping row 2, the user's.
  EXPECT_EQ(logic_texts(), (std::vector<std::string>{"a = 0, b = 0", "a = 0, b = 1", "a = 1, b = 1"}));
  EXPECT_EQ(budget.evaluations, 3u);
  EXPECT_EQ(d->title, "Truth table: code for every value of a, b");
  EXPECT_EQ(d->description,
            "Binary code for each of the 4 assignments of 0 and 1 to a, b, each computed with that "
            "assignment as bits and your other inputs as entered; 3 of 4 give a nonzero value. "
            "Ringed row: your bits (a = 1, b = 0) gives code = 2.");
  // The ring is on row 2 (a = 1, b = 0): rows start under the header.
  EXPECT_EQ(count_of(d->body, "<rect class=\"vqp-k\""), 1u);
  // Result cells are vqp-bt text while variable cells are vqp-t, so the list is the three headers
  // followed by the codes 0 to 3.
  EXPECT_EQ(texts_of_class(d->body, "vqp-bt"),
            (std::vector<std::string>{"a", "b", "code", "0", "1", "2", "3"}));
  finished(d);
}

TEST(TruthTableFigure, RewrittenValuesKeepTheirStyle) {
  // Three assignments spelled three ways; the user's row is A, b, Cc = 1, 0, 1, row 5 of 8, which
  // leaves 7 to evaluate.
  const FigureContext ctx = solved_context("assign", {{"bits", text("A=TRUE; b=f, Cc:True")}});
  FigureBudget budget = budget_of("assign", 400);
  logic_texts().clear();
  ASSERT_TRUE(truth_table_figure(budget, ctx));
  ASSERT_EQ(logic_texts().size(), 7u);
  // Each value keeps its spelling when flipped: TRUE becomes FALSE, f becomes t and True becomes
  // False.
  EXPECT_EQ(logic_texts()[0], "A=FALSE; b=f, Cc:False");
  EXPECT_EQ(logic_texts()[1], "A=FALSE; b=f, Cc:True");
  // Index 6 is row 7, because row 5, the user's, is skipped.
  EXPECT_EQ(logic_texts()[6], "A=TRUE; b=t, Cc:True");
}

TEST(TruthTableFigure, FiveAssignmentsMakeAKarnaughMap) {
  const FigureContext ctx = solved_context("assign", {{"bits", text("a=1,b=0,c=0,d=0,e=1")}});
  FigureBudget budget = budget_of("assign", 400);
  const auto d = truth_table_figure(budget, ctx);
  ASSERT_TRUE(d);
  // 32 assignments less the user's own.
  EXPECT_EQ(budget.evaluations, 31u);
  EXPECT_NE(d->description.find(" (cells ordered as a Karnaugh map)"), std::string::npos);
  // a to e read as the bits 1 0 0 0 1 make 17.
  EXPECT_NE(d->description.find(" Ringed cell: your bits (a=1,b=0,c=0,d=0,e=1) gives code = 17."),
            std::string::npos);
  EXPECT_EQ(count_of(d->body, "vqp-k"), 1u);
  finished(d);
}

TEST(TruthTableFigure, Gates) {
  // Two assignments need 3 further evaluations.
  for (std::uint64_t left : {2u, 3u}) {
    const FigureContext ctx = solved_context("assign", kAssign);
    FigureBudget budget = budget_of("assign", left);
    // With 2 evaluations left the figure is refused; with 3 it is drawn.
    EXPECT_EQ(truth_table_figure(budget, ctx).has_value(), left == 3) << left;
  }
  // Seven assignments or a repeated name are no list; nor a formula here.
  for (const char* bits : {"a=1 b=1 c=1 d=1 e=1 f=1 g=1", "a=1 a=0"}) {
    const FigureContext ctx = solved_context("assign", {{"bits", text(bits)}});
    FigureBudget budget = budget_of("assign", 400);
    EXPECT_FALSE(truth_table_figure(budget, ctx)) << bits;
  }
  // A formula over numeric results only: the formula path needs a boolean.
  {
    const FigureContext ctx = solved_context("word", {{"w", text("a or b")}});
    FigureBudget budget = budget_of("word", 400);
    EXPECT_FALSE(truth_table_figure(budget, ctx));
    // The refusal comes before anything is evaluated.
    EXPECT_EQ(budget.evaluations, 0u);
  }
  // Formulas over seven variables together.
  {
    const FigureContext ctx =
        solved_context("sat", {{"f", text("a and b and c and d")}, {"g", text("e or f or h")}});
    FigureBudget budget = budget_of("sat", 400);
    EXPECT_FALSE(truth_table_figure(budget, ctx));
    EXPECT_EQ(budget.evaluations, 0u);
  }
  // Two variables: 4 rows and the probe need 5.
  for (std::uint64_t left : {4u, 5u}) {
    const FigureContext ctx = solved_context("sat", {{"f", text("a or b")}});
    FigureBudget budget = budget_of("sat", left);
    // With 4 left the figure is refused; 5 covers the probe and the four rows.
    EXPECT_EQ(truth_table_figure(budget, ctx).has_value(), left == 5) << left;
  }
}

TEST(TruthTableFigure, TwoFormulasAndTheAnswer) {
  const FigureContext ctx =
      solved_context("sat", {{"f", text("a and not b")}, {"g", text("b or c")}});
  FigureBudget budget = budget_of("sat", 400);
  logic_texts().clear();
  const auto d = truth_table_figure(budget, ctx);
  ASSERT_TRUE(d);
  // The probe with both formulas true, one relevance check each, then row 0
  // of f's column with g held true.
  ASSERT_GE(logic_texts().size(), 8u);
  EXPECT_EQ(std::vector<std::string>(logic_texts().begin(), logic_texts().begin() + 8),
            (std::vector<std::string>{"1", "1", "0", "1", "1", "0", "0 and not 0", "1"}));
  // 27 in all: one probe, two relevance checks, then three evaluations for each of the 8 rows.
  EXPECT_EQ(budget.evaluations, 1u + 2u + 3u * 8u);
  EXPECT_EQ(d->title, "Truth table of f and g over a, b, c");
  EXPECT_EQ(d->description,
            "Every assignment of true (1) and false (0) to a, b, c (8 rows), each computed with the "
            "variables of f and g replaced by those values. Columns f, g: each formula's value in "
            "that row; column satisfiable (whether it can be true): the answer for that row's values "
            "alone; 1 of 8 rows give true. Ringed: model (a = 1, b = 0, c = 1).");
  // Six headers (a, b, c, f, g, satisfiable), then three result cells in each of the 8 rows.
  EXPECT_EQ(texts_of_class(d->body, "vqp-bt").size(), 6u + 3u * 8u);
  finished(d);
}

TEST(TruthTableFigure, OneRelevantFormulaIsItsOwnColumn) {
  const FigureContext ctx = solved_context("sat", {{"f", text("a or b")}});
  FigureBudget budget = budget_of("sat", 400);
  const auto d = truth_table_figure(budget, ctx);
  ASSERT_TRUE(d);
  // With one formula the table holds only the variables and f's column.
  EXPECT_EQ(d->description,
            "Every assignment of true (1) and false (0) to a, b (4 rows), each computed with the "
            "variables of f replaced by those values. Column f: the formula's value in that row; "
            "3 of 4 rows make it true. Ringed: model (a = 0, b = 1).");
  // a or b is false only at a = b = 0, so three of the four cells read 1.
  EXPECT_EQ(texts_of_class(d->body, "vqp-bt"),
            (std::vector<std::string>{"a", "b", "f", "0", "1", "1", "1"}));
}

TEST(TruthTableFigure, FormulaAtTheLimits) {
  std::string formula = "a and b or c and d or e and f";
  while (formula.size() + 5 <= 400) formula += " or a";
  formula += std::string(400 - formula.size(), ' ');
  ASSERT_EQ(formula.size(), 400u);
  {
    const FigureContext ctx = solved_context("sat", {{"f", text(formula)}});
    FigureBudget budget = budget_of("sat", 400);
    const auto d = truth_table_figure(budget, ctx);
    ASSERT_TRUE(d);
    // Six variables: a Karnaugh map of 64 cells, one column.
    EXPECT_EQ(count_of(d->body, "<rect class=\"vqp-b"), 64u);
    EXPECT_NE(d->description.find("(64 cells, ordered as a Karnaugh map)"), std::string::npos);
    finished(d);
  }
  {
    // One more space makes 401 characters, which is refused before any evaluation.
    const FigureContext ctx = solved_context("sat", {{"f", text(formula + " ")}});
    FigureBudget budget = budget_of("sat", 400);
    EXPECT_FALSE(truth_table_figure(budget, ctx));
    EXPECT_EQ(budget.evaluations, 0u);
  }
}

TEST(TruthTableFigure, RingFromAnObjectResult) {
  FigureContext ctx = solved_context("sat", {{"f", text("a and b")}, {"g", text("c or a")}});
  // Overwrites the model result in the shared ctx with the given object, since ctx is captured by
  // reference, and returns the ringed part of the description, or "-" when there is no figure or
  // no ring.
  auto ringed = [&](base::JsonObject o) {
    for (ResultValue& r : ctx.results)
      if (r.name == "model") r.value = base::Json(o);
    FigureBudget budget = budget_of("sat", 400);
    const auto d = truth_table_figure(budget, ctx);
    const std::size_t at = d ? d->description.find(" Ringed: ") : std::string::npos;
    return at == std::string::npos ? std::string("-") : d->description.substr(at);
  };
  // The missing b reads as 0, true as 1 and the number 0 as 0.
  EXPECT_EQ(ringed({{"a", base::Json(true)}, {"c", base::Json(0)}}),
            " Ringed: model (a = 1, b = 0, c = 0).");
  // d is not among a, b and c, so there is no ring.
  EXPECT_EQ(ringed({{"a", base::Json(true)}, {"d", base::Json(true)}}), "-");
  // A text value is not read as a bit, so there is no ring.
  EXPECT_EQ(ringed({{"a", base::Json("yes")}}), "-");
}

}  // namespace
}  // namespace torven::figures
