// Truth tables and Karnaugh maps: how a capability's answer depends on the
// true/false values of a few variables, each row computed by the engine.

#include "engine/figures/truth_table.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/figures/chart.hpp"
#include "engine/figures/kinds.hpp"
#include "engine/figures/text.hpp"
#include "engine/model/num.hpp"

namespace torven::figures {

namespace {

// Rounds to a whole-number text. A failed snprintf yields an empty string.
std::string no_decimals(double v) {
  char buf[64];
  const int n = std::snprintf(buf, sizeof buf, "%.0f", v);
  return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::string fmt(double v) { return model::format_significant(v, 4); }

// Zero and nonzero cells get different classes, so true and false cells look different.
std::string_view cell_class(double v) { return v == 0 ? "vqp-b4" : "vqp-b"; }

// Gray code, in which neighbours differ in one bit: i = 0..3 gives 0, 1, 3, 2.
std::uint64_t gray(std::uint64_t i) { return i ^ (i >> 1); }

std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string ascii_upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool ascii_capital(char c) { return c >= 'A' && c <= 'Z'; }

// The bit written in the style of the value it replaces: 1/0, t/f or
// true/false, in the written value's case.
std::string written_bit(std::string_view written, int bit) {
  // Any written form other than 0/1 or t/f is answered with true/false.
  const std::string lower = ascii_lower(written);
  std::string out;
  if (lower == "0" || lower == "1")
    out = bit ? "1" : "0";
  else if (lower == "t" || lower == "f")
    out = bit ? "t" : "f";
  else
    out = bit ? "true" : "false";
  // "TRUE" gives "FALSE" and "True" gives "False". Digits are not capitals, so "1" and "0" stay as
  // they are.
  if (!written.empty() && std::all_of(written.begin(), written.end(), ascii_capital))
    return ascii_upper(out);
  if (!written.empty() && ascii_capital(written.front())) return capitalize_first(out);
  return out;
}

std::optional<double> result_usable(const std::vector<ResultValue>& results,
                                    std::string_view name) {
  const ResultValue* r = find_result(results, name);
  if (!r) return std::nullopt;
  return usable_value(r->value);
}

// Every call draws on the budget through budgeted_evaluation. A failed evaluation, a missing
// result or a non-numeric, non-boolean value each give nullopt.
std::optional<double> evaluate_usable(FigureBudget& budget, const compute::InputList& inputs,
                                      std::string_view name) {
  auto answer = budgeted_evaluation(budget, inputs);
  if (!answer) return std::nullopt;
  return result_usable(answer_results(*budget.model, budget.key, *answer), name);
}

// A missing value becomes a default cell, which the counts below treat as absent unless its
// present flag is set.
TableCell cell_of(std::optional<double> v) { return v ? TableCell{true, *v} : TableCell{}; }

std::size_t present_count(const std::vector<TableCell>& cells) {
  return static_cast<std::size_t>(
      std::count_if(cells.begin(), cells.end(), [](const TableCell& c) { return c.present; }));
}

std::size_t nonzero_count(const std::vector<TableCell>& cells) {
  return static_cast<std::size_t>(std::count_if(
      cells.begin(), cells.end(), [](const TableCell& c) { return c.present && c.value != 0; }));
}

// Up to 4 variables draw a table with every column, while 5 or more draw a Karnaugh map of the
// last column only.
std::string draw_table_or_map(const std::vector<std::string>& variables,
                              const std::vector<TableColumn>& columns, bool ring,
                              std::uint64_t ring_row, std::string_view note) {
  std::string body;
  if (variables.size() <= 4)
    draw_truth_table(body, variables, columns, ring, ring_row, note);
  else
    draw_karnaugh_map(body, variables, columns.back().cells, ring, ring_row, note);
  return body;
}

std::optional<FigureDraft> assignment_figure(FigureBudget& budget, const FigureContext& ctx,
                                             const NamedText& input,
                                             const std::vector<BooleanAssignment>& entries,
                                             const ResultValue& answer_result, double user_value) {
  std::vector<std::string> variables;
  for (const BooleanAssignment& e : entries) variables.push_back(e.name);
  const std::size_t k = variables.size();
  // One row per assignment of the k variables.
  const std::uint64_t n = std::uint64_t{1} << k;
  // The user's own row reuses the answer already known, so n - 1 evaluations are needed. Example:
  // k = 3 needs 7 remaining samples.
  if (remaining_samples(budget) + 1 < n) return std::nullopt;

  // The first entry becomes the most significant bit, the same order that row_bits uses. Example:
  // a=true, b=0, c=t gives binary 101, row 5.
  std::uint64_t user_row = 0;
  for (const BooleanAssignment& e : entries) {
    const std::string v = ascii_lower(
        std::string_view(input.text).substr(e.value_start, e.value_end - e.value_start));
    // Only true, 1 and t, in any case, count as 1, and every other value counts as 0.
    user_row = (user_row << 1) | ((v == "true" || v == "1" || v == "t") ? 1 : 0);
  }

  TableColumn column{answer_result.name, {}};
  for (std::uint64_t r = 0; r < n; ++r) {
    // The user's row takes the already computed answer and spends no budget.
    if (r == user_row) {
      column.cells.push_back({true, user_value});
      continue;
    }
    const std::vector<int> bits = row_bits(k, r);
    std::string text;
    std::size_t at = 0;
    // Rebuilds the input text with each value span replaced by this row's bit, written in that
    // value's style. Every piece is taken from the end of the previous value, so the entries must
    // be in ascending, non-overlapping order.
    for (std::size_t i = 0; i < k; ++i) {
      const BooleanAssignment& e = entries[i];
      text += input.text.substr(at, e.value_start - at);
      text += written_bit(
          std::string_view(input.text).substr(e.value_start, e.value_end - e.value_start), bits[i]);
      at = e.value_end;
    }
    text += input.text.substr(at);
    column.cells.push_back(cell_of(evaluate_usable(
        budget, inputs_with_value(ctx.inputs, input.name, text), answer_result.name)));
  }
  // A figure needs at least two computed cells.
  if (present_count(column.cells) < 2) return std::nullopt;
  const std::size_t nonzero = nonzero_count(column.cells);
  // Matches the more-than-4 split in draw_table_or_map.
  const bool map = k > 4;

  FigureDraft d;
  d.body = draw_table_or_map(variables, {column}, true, user_row, ctx.note);
  d.title = "Truth table: " + answer_result.name + " for every value of " +
            shorten_text(join(variables, ", "), 40);
  const std::string label =
      capitalize_first(strip_unit_suffix(display_label(ctx.results, answer_result.name)));
  const std::string rows = std::to_string(n);
  d.description = label + " for each of the " + rows + " assignments of 0 and 1 to " +
                  join(variables, ", ") + (map ? " (cells ordered as a Karnaugh map)" : "") +
                  ", each computed with that assignment as " + input.name +
                  " and your other inputs as entered; " + std::to_string(nonzero) + " of " + rows +
                  " give a nonzero value. " + (map ? "Ringed cell" : "Ringed row") + ": your " +
                  input.name + " (" + shorten_text(input.text, 40) + ") gives " +
                  answer_result.name + " = " + fmt(user_value) + ".";
  return d;
}

// The first result that names some variables with true/false values.
std::optional<std::pair<std::string, std::uint64_t>> ring_of(
    const std::vector<ResultValue>& results, const std::vector<std::string>& variables) {
  // Variables the object does not name count as 0. Numbers count as 1 when nonzero.
  for (const ResultValue& r : results) {
    if (!r.value.is_object()) continue;
    const auto& members = r.value.as_object();
    if (members.empty() || members.size() > variables.size()) continue;
    bool fits = true;
    for (const auto& [name, v] : members) {
      if (std::find(variables.begin(), variables.end(), name) == variables.end() ||
          !(v.is_bool() || finite_number(v))) {
        fits = false;
        break;
      }
    }
    if (!fits) continue;
    std::uint64_t row = 0;
    for (const std::string& var : variables) {
      int bit = 0;
      for (const auto& [name, v] : members)
        if (name == var) {
          bit = v.is_bool() ? (v.as_bool() ? 1 : 0) : (*finite_number(v) != 0 ? 1 : 0);
          break;
        }
      // Bits follow the order of variables, with the first one most significant. Example:
      // variables a, b, c and members {a: true, c: 2} give 101, row 5.
      row = (row << 1) | static_cast<std::uint64_t>(bit);
    }
    return std::pair{r.name, row};
  }
  return std::nullopt;
}

std::optional<FigureDraft> formula_figure(FigureBudget& budget, const FigureContext& ctx,
                                          const std::vector<NamedText>& texts) {
  // The primary result is preferred if it is boolean; otherwise the first boolean result is used.
  const ResultValue* result = nullptr;
  for (const ResultValue& r : ctx.results)
    if (r.name == ctx.primary && r.value.is_bool()) {
      result = &r;
      break;
    }
  if (!result)
    for (const ResultValue& r : ctx.results)
      if (r.value.is_bool()) {
        result = &r;
        break;
      }
  if (!result) return std::nullopt;

  const std::vector<FormulaInput> formulas = formula_inputs(texts, 3);
  if (formulas.empty()) return std::nullopt;
  std::vector<std::string> variables;
  for (const FormulaInput& f : formulas)
    for (const VariableOccurrence& o : f.occurrences) variables.push_back(o.name);
  // The sorted, de-duplicated names fix the column order and the bit order of every row.
  std::sort(variables.begin(), variables.end());
  variables.erase(std::unique(variables.begin(), variables.end()), variables.end());
  const std::size_t k = variables.size();
  if (k > kLogicVariableLimit) return std::nullopt;
  const std::uint64_t n = std::uint64_t{1} << k;
  // The reference evaluation plus at least one full column of n rows must fit.
  if (remaining_samples(budget) < n + 1) return std::nullopt;

  // Formulas are first replaced by 1; when that gives no usable answer, true/false is tried and
  // then kept for every later substitution.
  std::string on = "1", off = "0";
  std::optional<double> reference =
      assignment_answer(ctx.inputs, formulas, result->name, on, budget);
  if (!reference) {
    on = "true";
    off = "false";
    reference = assignment_answer(ctx.inputs, formulas, result->name, on, budget);
  }
  if (!reference) return std::nullopt;
  // Every formula is set to on here, and reference holds the answer for these inputs.
  const compute::InputList base_inputs = assignment_inputs(formulas, ctx.inputs, on);
  // Any NaN counts as a difference, so NaN never matches the reference.
  auto differs = [&](double v) { return std::isnan(v) || std::isnan(*reference) || v != *reference; };

  // A formula is relevant when switching only it to off changes the answer.
  std::vector<const FormulaInput*> relevant;
  for (const FormulaInput& f : formulas) {
    const std::uint64_t r = remaining_samples(budget);
    const std::uint64_t room = r == 0 ? 0 : r - 1;
    // One sample is held back, and what remains must fill the columns already chosen, this
    // formula's column and the answer column. Example: n = 8 with one relevant formula needs 24
    // spare. Later formulas are still tested against the budget that remains.
    if (room < (relevant.size() + 2) * n) continue;
    auto v = evaluate_usable(budget, inputs_with_value(base_inputs, f.name, off), result->name);
    if (v && differs(*v)) relevant.push_back(&f);
  }

  std::vector<TableColumn> columns;
  for (const FormulaInput* f : relevant) {
    TableColumn column{f->name, {}};
    // Only this formula gets the row's values, while the others stay on. A cell is 1 when the
    // answer equals the reference, which reads as the formula being true in that row.
    for (std::uint64_t row = 0; row < n; ++row) {
      const std::string text = substitute_assignment(f->text, f->occurrences, variables,
                                                     row_bits(k, row), on, off);
      auto v = evaluate_usable(budget, inputs_with_value(base_inputs, f->name, text), result->name);
      column.cells.push_back(v ? TableCell{true, differs(*v) ? 0.0 : 1.0} : TableCell{});
    }
    columns.push_back(std::move(column));
  }
  // A lone formula that is also the only relevant one already has the answer's column, so no
  // second copy is added.
  if (!(formulas.size() == 1 && relevant.size() == 1)) {
    TableColumn column{result->name, {}};
    for (std::uint64_t row = 0; row < n; ++row) {
      const std::vector<int> bits = row_bits(k, row);
      // The answer column substitutes the row into every formula at once, starting from the user's
      // inputs.
      compute::InputList inputs = ctx.inputs;
      for (const FormulaInput& f : formulas)
        inputs = inputs_with_value(
            inputs, f.name, substitute_assignment(f.text, f.occurrences, variables, bits, on, off));
      column.cells.push_back(cell_of(evaluate_usable(budget, inputs, result->name)));
    }
    columns.push_back(std::move(column));
  }
  // This also rejects the case where every cell failed to compute.
  if (std::none_of(columns.begin(), columns.end(),
                   [](const TableColumn& c) { return present_count(c.cells) >= 2; }))
    return std::nullopt;

  const auto ring = ring_of(ctx.results, variables);
  // The count comes from the answer column when there is one, and otherwise from the lone formula
  // column.
  const std::size_t nonzero = nonzero_count(columns.back().cells);
  std::vector<std::string> names;
  for (const FormulaInput& f : formulas) names.push_back(f.name);

  FigureDraft d;
  d.body = draw_table_or_map(variables, columns, ring.has_value(), ring ? ring->second : 0, ctx.note);
  d.title = "Truth table of " + shorten_text(join(names, " and "), 30) + " over " +
            shorten_text(join(variables, ", "), 30);
  const std::string rows = std::to_string(n);
  d.description = "Every assignment of true (1) and false (0) to " + join(variables, ", ") + " (" +
                  rows + " " + (k <= 4 ? "rows" : "cells, ordered as a Karnaugh map") +
                  "), each computed with the variables of " + join(names, " and ") +
                  " replaced by those values. ";
  std::vector<std::string> formula_columns;
  for (const TableColumn& c : columns)
    if (c.name != result->name) formula_columns.push_back(c.name);
  // Only one formula column is shown and it is last, so no answer column exists.
  if (formula_columns.size() == 1 && columns.back().name != result->name) {
    d.description += "Column " + formula_columns.front() + ": the formula's value in that row; " +
                     std::to_string(nonzero) + " of " + rows + " rows make it true.";
  } else {
    // Formula columns are named only for tables, since a map shows just the last column.
    if (k <= 4 && !formula_columns.empty())
      d.description += "Columns " + join(formula_columns, ", ") + ": each formula's value in that row; ";
    d.description += "column " + result->name + " (" +
                     clean_label(display_label(ctx.results, result->name)) +
                     "): the answer for that row's values alone; " + std::to_string(nonzero) +
                     " of " + rows + " rows give true.";
  }
  if (ring)
    d.description += " Ringed: " + ring->first + " (" +
                     join(assignment_label(variables, row_bits(k, ring->second)), ", ") + ").";
  return d;
}

}  // namespace

// Texts that do not parse as logic formulas are skipped and do not count toward the limit.
std::vector<FormulaInput> formula_inputs(const std::vector<NamedText>& texts, std::size_t limit) {
  std::vector<FormulaInput> out;
  for (const NamedText& t : texts) {
    if (out.size() >= limit) break;
    if (auto f = parse_logic_formula(t.text))
      out.push_back({t.name, t.text, std::move(f->occurrences)});
  }
  return out;
}

compute::InputList assignment_inputs(const std::vector<FormulaInput>& formulas,
                                     const compute::InputList& inputs,
                                     std::string_view value_text) {
  compute::InputList out = inputs;
  for (const FormulaInput& f : formulas) out = inputs_with_value(out, f.name, value_text);
  return out;
}

std::optional<double> usable_value(const base::Json& value) {
  if (value.is_bool()) return value.as_bool() ? 1.0 : 0.0;
  return finite_number(value);
}

std::optional<double> assignment_answer(const compute::InputList& inputs,
                                        const std::vector<FormulaInput>& formulas,
                                        std::string_view result_name, std::string_view value_text,
                                        FigureBudget& budget) {
  return evaluate_usable(budget, assignment_inputs(formulas, inputs, value_text), result_name);
}

// Most significant bit first. Example: n = 3, r = 5 gives 1, 0, 1.
std::vector<int> row_bits(std::size_t n, std::uint64_t r) {
  std::vector<int> bits;
  for (std::size_t i = 0; i < n; ++i) bits.push_back(static_cast<int>((r >> (n - 1 - i)) & 1));
  return bits;
}

std::vector<std::string> assignment_label(const std::vector<std::string>& variables,
                                          const std::vector<int>& bits) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < variables.size() && i < bits.size(); ++i)
    out.push_back(variables[i] + " = " + std::to_string(bits[i]));
  return out;
}

int variable_value(const std::vector<std::string>& variables, const std::vector<int>& bits,
                   std::string_view name) {
  // A name not found among the variables reads as 0.
  for (std::size_t i = 0; i < variables.size() && i < bits.size(); ++i)
    if (variables[i] == name) return bits[i];
  return 0;
}

// Occurrences must come in ascending order. Example: "a & b" with a = 1, b = 0 and on "true" gives
// "true & false".
std::string substitute_assignment(std::string_view text,
                                  const std::vector<VariableOccurrence>& occurrences,
                                  const std::vector<std::string>& variables,
                                  const std::vector<int>& bits, std::string_view on,
                                  std::string_view off) {
  std::string out;
  std::size_t at = 0;
  for (const VariableOccurrence& o : occurrences) {
    // Occurrences that overlap the previous one or fall outside the text are skipped.
    if (o.start < at || o.end > text.size() || o.end < o.start) continue;
    out += text.substr(at, o.start - at);
    out += variable_value(variables, bits, o.name) ? on : off;
    at = o.end;
  }
  out += text.substr(at);
  return out;
}

// Writes width digits, most significant first, and positions of 64 or more read as 0. Example:
// gray(2) = 3 at width 2 gives "11".
std::string bit_string(std::uint64_t v, std::size_t width) {
  std::string out;
  for (std::size_t i = width; i-- > 0;) out += (i < 64 && ((v >> i) & 1)) ? '1' : '0';
  return out;
}

void draw_truth_table(std::string& body, const std::vector<std::string>& variables,
                      const std::vector<TableColumn>& columns, bool ring, std::uint64_t ring_row,
                      std::string_view note) {
  const std::size_t n = variables.size();
  // Tables draw nothing above 6 variables.
  if (n > 6) return;
  const std::uint64_t rows = std::uint64_t{1} << n;
  const double R = static_cast<double>(rows);
  const double C = static_cast<double>(std::max<std::size_t>(n + columns.size(), 1));
  // The header and R rows share 300 units, with at most 24 each, centred below an offset of 34.
  // Example: n = 3 gives h = 24 and top = (300 - 216) / 2 + 34 = 76.
  const double h = std::min(300.0 / (R + 1), 24.0);
  const double top = (300 - h * (R + 1)) / 2 + 34;
  // Each column gets at most 72 units within 440, and the block is centred in 520.
  const double w = std::min(440.0 / C, 72.0);
  const double W = C * w;
  const double left = (520 - W) / 2;
  const double b = 0.72 * h;
  const std::string f = no_decimals(std::min(std::max(0.72 * h, 8.0), 14.0));
  // The header character limit assumes about 6.8 units per character, with at least 3. Example: w
  // = 72 allows 10 characters.
  const std::size_t cut = std::max<std::size_t>(static_cast<std::size_t>(std::floor(w / 6.8)), 3);
  auto text = [&](std::string_view cls, double x, double y, const std::string& content) {
    body += "<text class=\"" + std::string(cls) + "\" x=\"" + one_decimal(x) + "\" y=\"" +
            one_decimal(y) + "\" text-anchor=\"middle\" font-size=\"" + f + "\">" +
            xml_escape(content) + "</text>";
  };

  note_text(body, note);
  std::vector<std::string> headers = variables;
  for (const TableColumn& c : columns) headers.push_back(c.name);
  for (std::size_t k = 0; k < headers.size(); ++k)
    text("vqp-bt", left + (static_cast<double>(k) + 0.5) * w, top + b, shorten_text(headers[k], cut));
  // A vertical line separates the variable columns from the computed ones, and a horizontal line
  // runs under the header.
  const std::string split = one_decimal(left + static_cast<double>(n) * w);
  body += "<line class=\"vqp-g\" x1=\"" + split + "\" y1=\"" + one_decimal(top) + "\" x2=\"" + split +
          "\" y2=\"" + one_decimal(top + h * (R + 1)) + "\"/><line class=\"vqp-g\" x1=\"" +
          one_decimal(left) + "\" y1=\"" + one_decimal(top + h) + "\" x2=\"" +
          one_decimal(left + W) + "\" y2=\"" + one_decimal(top + h) + "\"/>";
  for (std::uint64_t r = 0; r < rows; ++r) {
    const double yr = top + static_cast<double>(r + 1) * h;
    const std::vector<int> bits = row_bits(n, r);
    for (std::size_t j = 0; j < n; ++j)
      text("vqp-t", left + (static_cast<double>(j) + 0.5) * w, yr + b, std::to_string(bits[j]));
    for (std::size_t k = 0; k < columns.size(); ++k) {
      const double xk = left + static_cast<double>(n + k) * w;
      const auto& cells = columns[k].cells;
      // A missing or absent cell is drawn as "-" with no box.
      if (r < cells.size() && cells[r].present) {
        const double v = cells[r].value;
        body += "<rect class=\"" + std::string(cell_class(v)) + "\" x=\"" + one_decimal(xk + 3) +
                "\" y=\"" + one_decimal(yr + 1) + "\" width=\"" + one_decimal(w - 6) +
                "\" height=\"" + one_decimal(h - 2) + "\"/>";
        text("vqp-bt", xk + w / 2, yr + b, fmt(v));
      } else {
        text("vqp-t", xk + w / 2, yr + b, "-");
      }
    }
    // The ring spans the full row width.
    if (ring && r == ring_row)
      body += "<rect class=\"vqp-k\" x=\"" + one_decimal(left - 2) + "\" y=\"" + one_decimal(yr) +
              "\" width=\"" + one_decimal(W + 4) + "\" height=\"" + one_decimal(h) + "\"/>";
  }
}

void draw_karnaugh_map(std::string& body, const std::vector<std::string>& variables,
                       const std::vector<TableCell>& cells, bool ring, std::uint64_t ring_index,
                       std::string_view note) {
  const std::size_t n = variables.size();
  if (n > 6) return;
  // Rows take the lower half of the variables and columns the rest. Example: n = 5 gives 2 row
  // bits and 3 column bits, a 4 by 8 grid.
  const std::size_t rv = n / 2, cv = n - rv;
  const std::uint64_t rows = std::uint64_t{1} << rv, cols = std::uint64_t{1} << cv;
  // Square cells, sized to fit 380 by 240 and at most 48.
  const double s = std::min({380.0 / static_cast<double>(cols), 240.0 / static_cast<double>(rows), 48.0});
  const double f = std::min(std::max(0.4 * s, 8.0), 14.0);
  const std::string f_text = no_decimals(f);
  const double left = (380 - static_cast<double>(cols) * s) / 2 + 120;

  note_text(body, note);
  const std::vector<std::string> row_vars(variables.begin(), variables.begin() + rv);
  const std::vector<std::string> col_vars(variables.begin() + rv, variables.end());
  body += "<text class=\"vqp-l\" x=\"" + one_decimal(left + static_cast<double>(cols) * s / 2) +
          "\" y=\"48\" text-anchor=\"middle\">" + xml_escape(join(col_vars, " ")) +
          "</text><text class=\"vqp-l\" x=\"" + one_decimal(left - 40) + "\" y=\"" +
          one_decimal(68) + "\" text-anchor=\"end\">" + xml_escape(join(row_vars, " ")) + "</text>";
  for (std::uint64_t c = 0; c < cols; ++c)
    body += "<text class=\"vqp-lt\" x=\"" + one_decimal(left + (static_cast<double>(c) + 0.5) * s) +
            "\" y=\"" + one_decimal(68) + "\" text-anchor=\"middle\">" + bit_string(gray(c), cv) +
            "</text>";
  for (std::uint64_t r = 0; r < rows; ++r) {
    const double yr = 74 + static_cast<double>(r) * s;
    body += "<text class=\"vqp-lt\" x=\"" + one_decimal(left - 6) + "\" y=\"" +
            one_decimal(yr + s / 2 + 4) + "\" text-anchor=\"end\">" + bit_string(gray(r), rv) +
            "</text>";
    for (std::uint64_t c = 0; c < cols; ++c) {
      const double x = left + static_cast<double>(c) * s;
      // Row variables form the high bits, matching row_bits and ring_of. Gray order makes
      // neighbouring cells differ in one variable. Example: r = 2, c = 3, cv = 3 gives (3 << 3) |
      // 2 = 26.
      const std::uint64_t i = (gray(r) << cv) | gray(c);
      if (i < cells.size() && cells[i].present) {
        const double v = cells[i].value;
        body += "<rect class=\"" + std::string(cell_class(v)) + "\" x=\"" + one_decimal(x) +
                "\" y=\"" + one_decimal(yr) + "\" width=\"" + one_decimal(s - 2) + "\" height=\"" +
                one_decimal(s - 2) + "\"/><text class=\"vqp-bt\" x=\"" +
                one_decimal(x + s / 2 - 1) + "\" y=\"" + one_decimal(yr + s / 2 + 0.35 * f) +
                "\" text-anchor=\"middle\" font-size=\"" + f_text + "\">" + xml_escape(fmt(v)) +
                "</text>";
      } else {
        body += "<rect class=\"vqp-f\" x=\"" + one_decimal(x) + "\" y=\"" + one_decimal(yr) +
                "\" width=\"" + one_decimal(s - 2) + "\" height=\"" + one_decimal(s - 2) + "\"/>";
      }
      if (ring && i == ring_index)
        body += "<rect class=\"vqp-k\" x=\"" + one_decimal(x - 2) + "\" y=\"" + one_decimal(yr - 2) +
                "\" width=\"" + one_decimal(s + 2) + "\" height=\"" + one_decimal(s + 2) + "\"/>";
    }
  }
}

std::optional<FigureDraft> truth_table_figure(FigureBudget& budget, const FigureContext& ctx) {
  if (ctx.results.empty()) return std::nullopt;
  const ResultValue* answer_result = nullptr;
  // The primary result is preferred when it holds a usable value; otherwise the first usable
  // result is used.
  for (const ResultValue& r : ctx.results)
    if (r.name == ctx.primary && usable_value(r.value)) {
      answer_result = &r;
      break;
    }
  if (!answer_result)
    for (const ResultValue& r : ctx.results)
      if (usable_value(r.value)) {
        answer_result = &r;
        break;
      }
  if (!answer_result) return std::nullopt;

  const std::vector<NamedText> texts = text_inputs(ctx.inputs, ctx.declared);
  // The first text input that parses as boolean assignments decides the figure. formula_figure is
  // not tried even when assignment_figure returns nullopt.
  for (const NamedText& t : texts)
    if (auto entries = parse_boolean_assignments(t.text))
      return assignment_figure(budget, ctx, t, *entries, *answer_result,
                               *usable_value(answer_result->value));
  return formula_figure(budget, ctx, texts);
}

}  // namespace torven::figures
