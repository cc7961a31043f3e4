/*
 * Fills the inputs of one procedure from a question's tokens, picks the output asked for, and
 * gathers doubts about the reading. read_as_procedure runs the readers in a fixed order: "symbol =
 * value" pairs, then bracketed lists and runs of numbers, then loose numbers, then choice phrases.
 * They share a State whose used flags keep each token from being read twice and whose given map
 * holds one value per input symbol. Each later reader offers only the inputs still missing from
 * given. The wording checks then add notes, and the result carries the values, the missing
 * required inputs, the doubts and a count of values left unread.
 */
#include "engine/reader/procedure_reader.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/unicode.hpp"
#include "engine/compute/engine.hpp"
#include "engine/index/stated_input.hpp"
#include "engine/index/text.hpp"
#include "engine/index/documented.hpp"
#include "engine/index/written_values.hpp"
#include "engine/reader/asked_output.hpp"
#include "engine/reader/assign.hpp"
#include "engine/reader/procedure_checks.hpp"

namespace torven::reader {
namespace {

// A dimension counts as pure when every exponent is zero, which is also true for an empty
// dimension.
bool is_zero(const model::Dimension& d) {
  for (const model::Rational& r : d)
    if (!r.is_zero()) return false;
  return true;
}

bool is_number_type(std::string_view type) {
  // An input with no stated type takes plain numbers.
  return type == "number" || type == "integer" || type.empty();
}

// Whole numbers in range saturate at the ends; NaN gives 0.
std::int64_t truncate_saturating(double x) {
  if (std::isnan(x)) return 0;
  // The literal rounds to 2^63 as a double. Every x that passes both tests fits int64, so the cast
  // is defined.
  if (x >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (x <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(x);
}

bool is_whole(double x) {
  // Infinity and NaN give NaN here, so they are never whole.
  return x - std::trunc(x) == 0.0;
}

// A JSON number for a number token: its text when that is JSON's own
// spelling, otherwise the value ("+5" and ".5" are not JSON).
base::Json number_json(const Token& t) {
  // Infinity and NaN have no JSON spelling and become a default Json.
  if (!std::isfinite(t.number)) return base::Json();
  if (base::parse_json(t.text).has_value()) return base::Json::number_from_text(t.text);
  return base::Json(t.number);
}

bool fits(const model::ProcedureInput& input, const base::Json& value) {
  // Depth follows first elements only. [[1,2],[3]] has depth 2, and [] has depth 1. A non-array,
  // or an input of any other type, never fits.
  if (!value.is_array()) return false;
  const std::size_t depth = list_depth(value);
  if (input.type == "vector") return depth == 1;
  return (input.type == "matrix" || input.type == "edges") && depth == 2;
}

// Per-question reading state that every reader mutates. used has one flag per token. given maps
// input symbols to values. lists pairs a list's token index with its value. unread counts values
// that were read but placed on no input.
struct State {
  const model::ModelPack& pack;
  const index::QuestionIndex& index;
  const model::Procedure& procedure;
  std::span<const Token> tokens;
  const ValueHints& hints;
  std::vector<bool> used;
  ValueMap given;
  std::vector<std::pair<std::size_t, base::Json>> lists;
  std::vector<std::string> notes;
  std::uint64_t unread = 0;

  // The dimension of an input's kind when it is dimensioned; nullptr for a
  // pure input.
  const model::Dimension* dimension(const model::ProcedureInput& input) const {
    auto it = pack.kinds.find(input.kind);
    // A kind missing from the pack is treated as pure, like a kind whose dimension is all zeros.
    if (it == pack.kinds.end() || is_zero(it->second.dim)) return nullptr;
    return &it->second.dim;
  }

  void store(const model::ProcedureInput& input, StatedValue value) {
    // A later store for the same symbol replaces the earlier value. read_written_values notes the
    // repeat before storing.
    given.insert_or_assign(input.symbol, std::move(value));
  }
};

// Values written right after "symbol =" or "symbol:".
void read_written_values(State& st) {
  const auto& tokens = st.tokens;
  if (tokens.size() <= 2) return;
  // Looks for a word, then '=' or ':', then a value token, so the value index i + 2 always exists.
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::word) continue;
    if (tokens[i + 1].folded != "=" && tokens[i + 1].folded != ":") continue;
    const model::ProcedureInput* input = nullptr;
    for (const model::ProcedureInput& in : st.procedure.inputs) {
      // Symbols are matched case-insensitively against the folded token.
      if (base::to_lower(in.symbol) == tokens[i].folded) {
        input = &in;
        break;
      }
    }
    const Token& v = tokens[i + 2];
    if (input == nullptr) {
      // A symbol of some other procedure that is followed by a number or group consumes that
      // value. The value is counted unread, so later readers cannot place it on an unrelated
      // input.
      if (st.index.symbol_names.contains(tokens[i].folded) &&
          (v.kind == TokenKind::number || v.kind == TokenKind::group)) {
        st.used[i + 2] = true;
        ++st.unread;
      }
      continue;
    }
    std::optional<StatedValue> value;
    switch (v.kind) {
      case TokenKind::word: {
        if (input->type != "choice" && input->type != "text") break;
        // A word value is read only when it stands alone: followed by the end, one of "!,.;?", or
        // "and". "mode = fast mode" gets the expression note instead.
        const bool alone =
            i + 3 >= tokens.size() ||
            (tokens[i + 3].text.size() == 1 &&
             std::string_view("!,.;?").find(tokens[i + 3].text) != std::string_view::npos) ||
            tokens[i + 3].folded == "and";
        if (alone) {
          value = StatedValue::text(v.text);
        } else {
          st.notes.push_back(input->symbol +
                             " is written as an expression this reader does not read");
        }
        break;
      }
      case TokenKind::number: {
        if (!is_number_type(input->type)) break;
        const auto unit = index::read_unit_after_number(tokens, i + 2);
        // A dimensioned input needs a unit of exactly its dimension. The unit tokens are marked
        // used, and the value keeps its unit as text, for example "3 m".
        if (const model::Dimension* dim = st.dimension(*input)) {
          if (unit && unit->unit.dims == *dim) {
            for (std::size_t k = i + 3; k < i + 3 + unit->token_count && k < tokens.size(); ++k)
              st.used[k] = true;
            value = StatedValue::text(v.text + " " + unit->text);
          } else {
            st.notes.push_back(input->symbol + " needs a unit of its kind");
          }
        } else if (unit && !is_zero(unit->unit.dims)) {
          st.notes.push_back(input->symbol + " is a pure number, but a unit is written after it");
        } else if (i + 3 < tokens.size() && tokens[i + 3].text == "%") {
          st.used[i + 3] = true;
          value = StatedValue::number(v.number / 100.0);
        } else {
          value = StatedValue::number(v.number);
        }
        break;
      }
      case TokenKind::group: {
        // Bracketed or parenthesized values go only to inputs that are not numbers.
        if (is_number_type(input->type)) break;
        if (auto json = index::parse_value_text(v.text))
          value = StatedValue::json(std::move(*json));
        break;
      }
      case TokenKind::mark:
        break;
    }
    // If nothing was read, the three tokens stay unused, and later readers may still take the
    // number.
    if (!value) continue;
    if (st.given.contains(input->symbol)) st.notes.push_back(input->symbol + " is given twice");
    st.store(*input, std::move(*value));
    st.used[i] = st.used[i + 1] = st.used[i + 2] = true;
  }
}

// The indexes of a run of numbers from `first`: "1, 2, 3", "1, 2 and 3".
std::vector<std::size_t> number_run(const State& st, std::size_t first) {
  const auto& tokens = st.tokens;
  std::vector<std::size_t> run = {first};
  std::size_t p = first;
  // Each further number must follow ',', "and" or ", and" and must not be used yet. "and" ends the
  // run after the next number.
  while (run.size() < max_run_numbers) {
    std::size_t q = p + 1;
    bool passed = false, last = false;
    if (q < tokens.size() && tokens[q].text == ",") {
      ++q;
      passed = true;
    }
    if (q < tokens.size() && tokens[q].kind == TokenKind::word && tokens[q].folded == "and") {
      ++q;
      passed = true;
      last = true;
      // In "1 and 2, 3" the token after "2" is a comma, so the run stops before "and" and leaves
      // "2" out.
      if (q + 1 < tokens.size() && tokens[q + 1].text == ",") break;
    }
    if (!passed || q >= tokens.size() || tokens[q].kind != TokenKind::number || st.used[q]) break;
    run.push_back(q);
    p = q;
    if (last) break;
  }
  return run;
}

void read_lists(State& st) {
  const auto& tokens = st.tokens;
  const auto& inputs = st.procedure.inputs;
  bool has_list_input = false;
  for (const model::ProcedureInput& in : inputs)
    if (in.type == "edges" || in.type == "vector" || in.type == "matrix") has_list_input = true;

  // Counts parenthesized groups across the whole question, so that two or more are read as point
  // pairs.
  std::size_t pairs = 0;
  for (const Token& t : tokens)
    if (t.kind == TokenKind::group && t.text.starts_with("(")) ++pairs;

  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (st.used[i]) continue;
    const Token& t = tokens[i];
    if (t.kind == TokenKind::group) {
      if (t.text.starts_with("(") && pairs >= 2)
        st.notes.emplace_back("points written as pairs are read only by a documented form");
      // Every group is consumed, whether or not it parses, so read_numbers never takes its numbers
      // one by one.
      if (auto json = index::parse_value_text(t.text)) {
        st.lists.emplace_back(i, std::move(*json));
      } else {
        st.notes.emplace_back("a list that is not a list of numbers");
      }
      st.used[i] = true;
    } else if (t.kind == TokenKind::number && has_list_input) {
      const std::vector<std::size_t> run = number_run(st, i);
      if (run.size() < 3) continue;
      base::JsonArray values;
      values.reserve(run.size());
      for (std::size_t k : run) {
        values.push_back(number_json(tokens[k]));
        st.used[k] = true;
      }
      st.lists.emplace_back(i, base::Json(std::move(values)));
    }
  }

  const std::vector<const model::ProcedureInput*> open = list_inputs(inputs, st.given);
  // When there are two or more lists and two or more open list inputs, each list's clause words
  // are scored against each input's name words. Shapes that do not fit score zero.
  if (st.lists.size() >= 2 && open.size() >= 2) {
    ScoreMatrix matrix(st.lists.size(), std::vector<float>(open.size(), 0.0f));
    bool any_positive = false;
    for (std::size_t r = 0; r < st.lists.size(); ++r) {
      const auto clause = clause_words(tokens, st.lists[r].first, 0);
      for (std::size_t c = 0; c < open.size(); ++c) {
        if (!fits(*open[c], st.lists[r].second)) continue;
        matrix[r][c] = word_match_score(clause, input_name_words(*open[c]), st.index.idf);
        if (matrix[r][c] > 0.0f) any_positive = true;
      }
    }
    const Assignment a = assign_values_to_inputs(matrix, 1.25f);
    // The word-based placement is kept only if every list is placed. Otherwise the order-based
    // placement below runs from scratch.
    if (a.open_rows.empty() && a.pairs.size() == st.lists.size()) {
      for (const auto& [r, c] : a.pairs) st.store(*open[c], StatedValue::json(st.lists[r].second));
      return;
    }
    if (any_positive)
      st.notes.emplace_back("which list is which is not clear from the words before them");
  }

  // Lists go to open inputs in the order written. An optional input that does not fit is skipped,
  // but a required one that does not fit stops the search. A list that finds no input counts as
  // unread.
  std::size_t cursor = 0;
  for (const auto& [index, value] : st.lists) {
    bool placed = false;
    while (cursor < open.size()) {
      const model::ProcedureInput& input = *open[cursor];
      if (fits(input, value)) {
        st.store(input, StatedValue::json(value));
        ++cursor;
        placed = true;
        break;
      }
      if (input.required) break;
      ++cursor;
    }
    if (!placed) ++st.unread;
  }
}

// One loose number: its token index, the unit read after it, whether '%' follows it, whether it
// has no dimension, and its clause words without the unit or percent tokens.
struct StatedNumber {
  std::size_t index;
  std::optional<index::UnitReading> unit;
  bool percent;
  bool pure;
  std::vector<WeightedWord> clause;
};

void read_numbers(State& st) {
  const auto& tokens = st.tokens;
  const auto& procedure = st.procedure;
  std::vector<StatedNumber> numbers;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (st.used[i] || tokens[i].kind != TokenKind::number) continue;
    // A number after "^" is an exponent, as in "m^2", not a stated value.
    if (i > 0 && tokens[i - 1].text == "^") continue;
    if (refers_back(tokens, i)) continue;
    StatedNumber n{i, index::read_unit_after_number(tokens, i), false, true, {}};
    n.percent = i + 1 < tokens.size() && tokens[i + 1].text == "%";
    // Excludes the percent sign or the unit tokens from the clause, so that "ohm" does not count
    // as a word describing the number.
    const std::size_t span = n.percent ? 1 : (n.unit ? n.unit->token_count : 0);
    n.pure = !n.unit || is_zero(n.unit->unit.dims);
    n.clause = clause_words(tokens, i, span);
    numbers.push_back(std::move(n));
  }
  const std::vector<const model::ProcedureInput*> open = number_inputs(procedure.inputs, st.given);
  std::vector<WordSet> open_words;
  for (const model::ProcedureInput* in : open) open_words.push_back(input_name_words(*in));

  ScoreMatrix matrix(numbers.size(), std::vector<float>(open.size(), 0.0f));
  for (std::size_t r = 0; r < numbers.size(); ++r) {
    const StatedNumber& n = numbers[r];
    const double value = tokens[n.index].number;
    for (std::size_t c = 0; c < open.size(); ++c) {
      const model::ProcedureInput& input = *open[c];
      const model::Dimension* dim = st.dimension(input);
      // A dimensioned input takes only a unit of the same dimension, and a pure input takes only a
      // pure number. An integer input also refuses fractions and percents, such as 2.5 or "3 %".
      const bool kind_fits = dim != nullptr ? (n.unit && n.unit->unit.dims == *dim) : n.pure;
      const bool integer_fits = input.type != "integer" || (is_whole(value) && !n.percent);
      if (!kind_fits || !integer_fits) continue;
      matrix[r][c] = word_match_score(n.clause, open_words[c], st.index.idf);
      // A number with a unit that only one open input can take belongs to
      // it, as the formula reader has it: "36 km/h" is the one speed.
      if (dim != nullptr) {
        std::size_t same = 0;
        for (const model::ProcedureInput* other : open)
          if (const model::Dimension* d = st.dimension(*other); d != nullptr && *d == *dim) ++same;
        // The +1.0 bonus lets a unit alone decide the placement when the clause words match
        // nothing.
        if (same == 1) matrix[r][c] += 1.0f;
      }
    }
  }
  // As the formulas read them: a speed reached ("reaches 27 m/s") is no
  // initial one, a value the wording gives an input ("from rest") keeps a
  // stated value that disagrees with it off that input, and an acceleration
  // whose sign a slowing wording leaves unread is no acceleration to fill.
  for (std::size_t c = 0; c < open.size(); ++c) {
    const model::ProcedureInput& input = *open[c];
    const auto meaning = index::text_words(input.meaning);
    const auto names = [&](std::string_view w) {
      return std::find(meaning.begin(), meaning.end(), w) != meaning.end();
    };
    for (std::size_t r = 0; r < numbers.size(); ++r) {
      const StatedNumber& n = numbers[r];
      const auto& reached = st.hints.reached_at;
      if (input.kind == "speed" && names("initial") &&
          std::find(reached.begin(), reached.end(), n.index) != reached.end())
        matrix[r][c] = 0.0f;
      // The acceleration and implied-value checks below apply only to numbers with a unit.
      if (!n.unit) continue;
      const auto& negated = st.hints.negated_at;
      if (input.kind == "acceleration" && st.hints.slowing_unsigned &&
          std::find(negated.begin(), negated.end(), n.index) == negated.end())
        matrix[r][c] = 0.0f;
      // Converts to the unit's base scale as number × factor + offset, so the stated value and the
      // implied value can be compared on one scale.
      const double si = tokens[n.index].number * n.unit->unit.factor + n.unit->unit.offset;
      for (const ImpliedValue& v : st.hints.implied) {
        // Only implied values of the input's kind whose role word appears in the input's meaning
        // are compared. The "plain" role is never compared.
        if (v.kind != input.kind || v.role == "plain" || !names(v.role)) continue;
        const auto unit = model::parse_unit(v.unit.empty() ? "1" : v.unit);
        if (!unit || !std::isfinite(v.value)) continue;
        const double implied = v.value * unit->factor + unit->offset;
        // Values that differ by more than 2% of the larger one keep this number off the input. For
        // example, 10 against an implied 0 ("from rest") differs by 10, which exceeds 0.2.
        if (std::fabs(si - implied) > 0.02 * std::max(std::fabs(si), std::fabs(implied)))
          matrix[r][c] = 0.0f;
      }
    }
  }
  Assignment a = assign_values_to_inputs(matrix, 1.5f);

  // "two 4 ohm resistors", "two identical 10 ohm resistors": one value of
  // both inputs of its kind, when it is the only value of that kind.
  std::vector<std::pair<std::size_t, std::size_t>> both;  // (row, column) placed twice
  if (a.open_rows.size() == 1 && a.open_columns.size() == 2) {
    const StatedNumber& n = numbers[a.open_rows[0]];
    std::size_t k = n.index;
    // Steps back over "equal" and "identical", so "two identical 10 ohm" still finds "two".
    while (k > 0 && tokens[k - 1].kind == TokenKind::word &&
           (tokens[k - 1].folded == "equal" || tokens[k - 1].folded == "identical"))
      --k;
    const bool two = k > 0 && tokens[k - 1].kind == TokenKind::word && tokens[k - 1].folded == "two";
    const std::size_t c0 = a.open_columns[0], c1 = a.open_columns[1];
    const model::Dimension* d0 = st.dimension(*open[c0]);
    const model::Dimension* d1 = st.dimension(*open[c1]);
    std::size_t same_kind = 0;
    for (const StatedNumber& other : numbers)
      if (other.unit && n.unit && other.unit->unit.dims == n.unit->unit.dims) ++same_kind;
    if (two && n.unit && d0 != nullptr && d1 != nullptr && *d0 == n.unit->unit.dims &&
        *d1 == n.unit->unit.dims && same_kind == 1) {
      both = {{a.open_rows[0], c0}, {a.open_rows[0], c1}};
      // Clearing both open lists keeps the lone-number and in-order steps below from running.
      a.open_rows.clear();
      a.open_columns.clear();
    }
  }

  // A lone number left over goes to the one required plain input left, when
  // nothing in the wording speaks against it.
  if (a.open_rows.size() == 1) {
    const std::size_t r = a.open_rows[0];
    std::optional<std::size_t> required;
    std::size_t required_count = 0;
    for (std::size_t c : a.open_columns) {
      if (open[c]->required) {
        ++required_count;
        required = c;
      }
    }
    // Only a number that scored zero on every input is placed this way. A zeroed hint or any word
    // match blocks it.
    bool row_zero = true;
    for (float x : matrix[r])
      if (x != 0.0f) row_zero = false;
    if (required_count == 1 && row_zero) {
      const StatedNumber& n = numbers[r];
      const model::ProcedureInput& input = *open[*required];
      bool ok = st.dimension(input) == nullptr && n.pure;
      if (ok && input.type == "integer") ok = is_whole(tokens[n.index].number);
      if (ok) {
        // The input's meaning may contain only list nouns and one-character words, so a
        // descriptive meaning blocks the guess.
        for (const std::string& w : index::text_words(input.meaning))
          if (!is_list_noun(w) && base::count_chars(w) > 1) ok = false;
      }
      if (ok) {
        // If the number's clause matches any output's meaning, the number may describe the result,
        // so it is not placed.
        for (const model::ProcedureOutput& o : procedure.outputs)
          if (word_match_score(n.clause, collect_word_set(index::text_words(o.meaning)),
                               st.index.idf) > 0.0f)
            ok = false;
      }
      if (ok) {
        a.pairs.emplace_back(r, *required);
        a.open_rows.clear();
      }
    }
  }

  // Builds the stored value for number r on input c. Dimensioned values keep their unit text, and
  // a slowing wording prefixes "-" to a positive value.
  auto value_of = [&](std::size_t r, std::size_t c) {
    const StatedNumber& n = numbers[r];
    const model::ProcedureInput& input = *open[c];
    const double value = tokens[n.index].number;
    // "decelerates at 4 m/s^2": the slowing wording's sign, as the formulas
    // read it.
    const auto& negated = st.hints.negated_at;
    const bool minus = std::find(negated.begin(), negated.end(), n.index) != negated.end() && value > 0.0;
    if (st.dimension(input) != nullptr)
      return StatedValue::text((minus ? "-" : "") + tokens[n.index].text + " " +
                               (n.unit ? n.unit->text : ""));
    // "15 %" gives 0.15, unless the input's meaning mentions percent, in which case 15 is kept.
    if (n.percent && base::to_lower(input.meaning).find("percent") == std::string::npos)
      return StatedValue::number(value / 100.0);
    if (input.type == "integer") return StatedValue::integer(truncate_saturating(value));
    return StatedValue::number(value);
  };

  std::vector<std::size_t> in_order;  // rows placed in the order written
  // "2 ohm and 3 ohm resistors in parallel": two values of one kind that the
  // words do not tell apart go to the two inputs of that kind in the order
  // written, when every result comes out the same the other way round.
  if (a.open_rows.size() == 2 && a.open_columns.size() >= 2) {
    const StatedNumber& n0 = numbers[a.open_rows[0]];
    const StatedNumber& n1 = numbers[a.open_rows[1]];
    std::vector<std::size_t> columns;
    // The candidate inputs are the open ones whose dimension matches both numbers' shared unit
    // dimension.
    if (n0.unit && n1.unit && n0.unit->unit.dims == n1.unit->unit.dims)
      for (std::size_t c : a.open_columns)
        if (const model::Dimension* d = st.dimension(*open[c]); d != nullptr && *d == n0.unit->unit.dims)
          columns.push_back(c);
    // Only a pair written as one, "2 ohm and 3 ohm", "a 100 ohm and a 400
    // ohm resistor": "a resistance of 120 ohm
    // and an impedance of 150 ohm" are not two resistances.
    if (columns.size() == 2) {
      // k walks from just past the first number's unit over the joining words. For "2 ohm and 3
      // ohm" it starts at "and", skips it, and lands exactly on "3".
      std::size_t k = n0.index + 1 + (n0.unit ? n0.unit->token_count : 0);
      // "a 6 ohm resistor and a 3 ohm resistor": the same noun after each
      // value names one thing twice, as "a 6 ohm and a 3 ohm resistor" does.
      const std::size_t after1 = n1.index + 1 + (n1.unit ? n1.unit->token_count : 0);
      if (k < n1.index && tokens[k].kind == TokenKind::word && after1 < tokens.size() &&
          tokens[after1].kind == TokenKind::word && tokens[k].folded == tokens[after1].folded &&
          !index::is_stop_word(tokens[k].folded))
        ++k;
      if (k < n1.index && tokens[k].kind == TokenKind::mark && tokens[k].text == ",") ++k;
      if (k < n1.index && tokens[k].kind == TokenKind::word && tokens[k].folded == "and") ++k;
      // "a 4 ohm resistor (is connected) in series with a 6 ohm resistor":
      // joined by the way they are connected.
      const auto word_is = [&](std::size_t at, std::string_view w) {
        return at < n1.index && tokens[at].kind == TokenKind::word && tokens[at].folded == w;
      };
      {
        std::size_t j = k;
        if (word_is(j, "is") || word_is(j, "are")) ++j;
        if (word_is(j, "connected") || word_is(j, "joined") || word_is(j, "wired") || word_is(j, "placed")) ++j;
        if (word_is(j, "in") && (word_is(j + 1, "series") || word_is(j + 1, "parallel")) && word_is(j + 2, "with"))
          k = j + 3;
      }
      if (k < n1.index && tokens[k].kind == TokenKind::word &&
          (tokens[k].folded == "a" || tokens[k].folded == "an"))
        ++k;
      // "one of 5 ohm and one of 15 ohm", "... and the other of 15 ohm"
      if (k + 1 < n1.index && tokens[k].kind == TokenKind::word && tokens[k].folded == "the" &&
          tokens[k + 1].kind == TokenKind::word && tokens[k + 1].folded == "other")
        ++k;
      if (k + 1 < n1.index && tokens[k + 1].kind == TokenKind::word && tokens[k + 1].folded == "of" &&
          tokens[k].kind == TokenKind::word && (tokens[k].folded == "one" || tokens[k].folded == "other"))
        k += 2;
      // The pair is kept only if the walk reaches the second number and something was skipped. "2
      // ohm 3 ohm", with nothing between, is refused.
      if (k != n1.index || k == n0.index + 1 + (n0.unit ? n0.unit->token_count : 0)) columns.clear();
    }
    if (columns.size() == 2) {
      // Runs the procedure with every value given so far, the pairs already placed, and the two
      // numbers either in order or swapped.
      auto outputs = [&](bool reversed) {
        compute::InputList given;
        for (const auto& [name, value] : st.given) given.emplace_back(name, index::to_input_value(value));
        for (const auto& [r, c] : a.pairs)
          given.emplace_back(open[c]->symbol, index::to_input_value(value_of(r, c)));
        for (std::size_t k = 0; k < 2; ++k)
          given.emplace_back(open[columns[k]]->symbol,
                             index::to_input_value(value_of(a.open_rows[reversed ? 1 - k : k], columns[k])));
        return compute::compute(st.pack, procedure.key, given, std::nullopt);
      };
      const compute::Answer forward = outputs(false);
      const compute::Answer backward = outputs(true);
      // Both runs must be solved with the same non-empty number of values. Each pair of values
      // must be finite and agree within a relative 1e-9. The 1e-300 floor lets two zeros compare
      // equal.
      bool same = forward.outcome == "SOLVED" && backward.outcome == "SOLVED" &&
                  !forward.values.empty() && forward.values.size() == backward.values.size();
      for (std::size_t k = 0; same && k < forward.values.size(); ++k) {
        const auto x = forward.values[k].value.to_double();
        const auto y = backward.values[k].value.to_double();
        same = x && y && std::isfinite(*x) && std::isfinite(*y) &&
               std::fabs(*x - *y) <= 1e-9 * std::max({std::fabs(*x), std::fabs(*y), 1e-300});
      }
      if (same) {
        // Only now are the two numbers placed in written order. Swapping them would change no
        // result.
        in_order = {a.open_rows[0], a.open_rows[1]};
        a.pairs.emplace_back(a.open_rows[0], columns[0]);
        a.pairs.emplace_back(a.open_rows[1], columns[1]);
        a.open_rows.clear();
        std::erase_if(a.open_columns, [&](std::size_t c) { return c == columns[0] || c == columns[1]; });
      }
    }
  }

  std::vector<WordSet> result_words;
  for (const model::ProcedureOutput& o : procedure.outputs) {
    WordSet set = collect_word_set(index::text_words(o.meaning));
    const std::string symbol = base::to_lower(o.symbol);
    std::size_t from = 0;
    while (from <= symbol.size()) {
      // Splits the lowercased symbol on '_'. "R_eq" adds "r" and "eq", and the loop also takes the
      // last piece after the final '_'.
      const std::size_t at = std::min(symbol.find('_', from), symbol.size());
      if (at > from) index::insert_word(set, index::normalize_word(symbol.substr(from, at - from)));
      from = at + 1;
    }
    result_words.push_back(std::move(set));
  }
  for (const auto& [r, c] : a.pairs) {
    // A pair placed in order shares its words ("resistors in parallel"),
    // which describe the setting of both values rather than either.
    if (std::find(in_order.begin(), in_order.end(), r) != in_order.end()) continue;
    const StatedNumber& n = numbers[r];
    // Compares how well the clause matches the chosen input with how well it matches each output.
    // A better output match means the number may state a result.
    const float s = word_match_score(n.clause, open_words[c], st.index.idf);
    for (const WordSet& words : result_words) {
      if (word_match_score(n.clause, words, st.index.idf) > s) {
        st.notes.push_back("the words before " + tokens[n.index].text + " describe a result, not " +
                           open[c]->symbol);
        break;
      }
    }
  }

  for (const auto& [r, c] : a.pairs) st.store(*open[c], value_of(r, c));
  // Each pair in "both" stores the same number on its own input.
  for (const auto& [r, c] : both) st.store(*open[c], value_of(r, c));
  // Numbers that no step placed remain counted as unread.
  st.unread += a.open_rows.size();
}

void read_choices(State& st, const WordList& words) {
  // A choice is read if its phrase appears anywhere in the question. Two or more matching choices
  // store nothing and add a note.
  for (const model::ProcedureInput* input : choice_inputs(st.procedure.inputs, st.given)) {
    const std::string* match = nullptr;
    bool several = false;
    for (const std::string& choice : input->choices) {
      if (!contains_phrase(words, phrase_words(choice))) continue;
      if (match != nullptr) several = true;
      if (match == nullptr) match = &choice;
    }
    if (several) {
      st.notes.push_back("several values of " + input->symbol + " are written");
    } else if (match != nullptr) {
      st.store(*input, StatedValue::text(*match));
    }
  }
}

}  // namespace

std::size_t list_depth(const base::Json& value) {
  std::size_t depth = 0;
  const base::Json* v = &value;
  // Follows first elements only, stopping at an empty array. A non-array has depth 0.
  while (v->is_array()) {
    ++depth;
    if (v->as_array().empty()) break;
    v = &v->as_array().front();
  }
  return depth;
}

Reading read_as_procedure(const model::ModelPack& pack, const index::QuestionIndex& index,
                          const model::Procedure& procedure, std::span<const Token> tokens,
                          const ValueHints& hints) {
  // Every token starts unused. Written values run first so their tokens are reserved, and lists
  // run before numbers so runs of numbers become lists.
  State st{pack,  index, procedure, tokens, hints, std::vector<bool>(tokens.size(), false),
           {},    {},    {},        0};
  read_written_values(st);
  read_lists(st);
  read_numbers(st);
  const WordList words = question_words(tokens);
  read_choices(st, words);

  Reading reading;
  reading.capability = procedure.key;
  // The idf threshold grows with the index size. With 150 entries it is ln(11), about 2.4.
  const float threshold = std::log(static_cast<float>(index.entries.size()) / 15.0f + 1.0f);
  WordSet question;
  for (const std::string& w : words) index::insert_word(question, index::normalize_word(w));
  // Inputs with a value go to values and missing required inputs go to needs. An optional input
  // that is not a choice gets a note if the question uses a rare word from its meaning.
  for (const model::ProcedureInput& input : procedure.inputs) {
    if (auto it = st.given.find(input.symbol); it != st.given.end()) {
      reading.values.emplace_back(input.symbol, it->second);
    } else if (input.required) {
      reading.needs.push_back(input.symbol);
    } else if (input.type != "choice") {
      for (const std::string& w : index::text_words(input.meaning)) {
        if (is_list_noun(w) || !question.contains(w)) continue;
        auto weight = index.idf.find(w);
        // Written as a negation so that a NaN weight is also skipped.
        if (weight == index.idf.end() || !(weight->second >= threshold)) continue;
        st.notes.push_back("the question mentions '" + w + "' of the optional input " +
                           input.symbol + ", which is not read");
        break;
      }
    }
  }

  reading.target = read_by_form(procedure, tokens);
  if (!reading.target) {
    st.notes.emplace_back("the question does not name a result this capability gives");
  } else {
    check_result_wording(procedure, *reading.target, question, st.notes);
  }
  // The request-word check runs only if this procedure has an index entry, using that entry's
  // position.
  for (std::size_t k = 0; k < index.entries.size(); ++k) {
    if (index.entries[k].key == procedure.key) {
      check_request_words(index, k, tokens, threshold, st.notes);
      break;
    }
  }
  check_sibling_procedures(pack, procedure, index, question, st.notes);

  auto [start, end] = request_position(tokens);
  // A leading request word from RequestWords is skipped, so the asked phrase starts after it.
  const std::size_t skip = start < tokens.size() && tokens[start].kind == TokenKind::word &&
                                   in_table(RequestWords, tokens[start].folded)
                               ? 1
                               : 0;
  // Without a request word the asked phrase is the last sentence's.
  if (skip == 0 && last_sentence_start(tokens) > 0) {
    start = last_sentence_start(tokens);
    end = tokens.size();
  }
  QuantityPhrase asked;
  // If asked_phrase finds nothing, asked stays empty and gets the note below.
  if (!asked_phrase(tokens).empty()) asked = quantity_phrase_words(tokens, start + skip, end);
  if (asked.head.empty())
    st.notes.emplace_back("the question does not say which quantity it asks for");
  WordSet asked_words;
  for (const std::string& w : asked.head) add_content_word(asked_words, w);
  for (const std::string& w : asked.complement) add_content_word(asked_words, w);

  if (reading.target) {
    WordSet target_words;
    for (const model::ProcedureOutput& o : procedure.outputs) {
      if (o.symbol != *reading.target) continue;
      target_words = collect_word_set(index::text_words(o.meaning));
      break;
    }
    index::insert_word(target_words, index::normalize_word(base::to_lower(*reading.target)));
    const std::size_t c = common_word_count(asked_words, target_words);
    // own_score counts the asked words shared with the target's meaning and symbol, plus 1.5 for
    // the primary output. Two shared words on the primary output give 3.5.
    reading.own_score =
        static_cast<float>(c) + (*reading.target == procedure.primary ? 1.5f : 0.0f);
    // The asked words may name the result by its kind ("the resistance of
    // ... in parallel"), which an input of that kind shares.
    WordSet named_words = target_words;
    for (const model::ProcedureOutput& o : procedure.outputs)
      if (o.symbol == *reading.target) insert_split_words(named_words, o.kind, '_');
    const std::size_t named = common_word_count(asked_words, named_words);
    for (const model::ProcedureInput& input : procedure.inputs) {
      // If an input shares more asked words than the target does, even when the target's kind
      // words are counted, the question asks for that input.
      if (common_word_count(asked_words, input_name_words(input)) > named) {
        st.notes.push_back("the asked quantity is the input " + input.symbol);
        break;
      }
    }
  }
  if (!asked.head.empty()) check_asked_words(procedure, reading.target, asked.head, st.notes);
  if (!asked.complement.empty()) check_complement_words(procedure, asked.complement, st.notes);

  // "(east positive)": the procedures place sizes, never a sign by way.
  if (st.hints.positive_named) st.notes.emplace_back("the way the question calls positive is not read");
  // The notes become the reading's doubts. The reading itself is always returned, and it is up to
  // its users to decide whether the doubts block an answer.
  reading.doubts = std::move(st.notes);
  reading.unread = st.unread;
  return reading;
}

}  // namespace torven::reader
