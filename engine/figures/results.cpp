/*
 * Provides the shared helpers that turn a computed answer into named result values, read finite
 * numbers, complex numbers and matrices out of JSON, and build text labels and one-line summaries.
 * It also builds altered input lists for sampling, splicing a sample value into the named input's
 * text. Lookups by name use find_result, which returns the first match in the result vector.
 */
#include "engine/figures/results.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/decimal.hpp"
#include "engine/base/unicode.hpp"
#include "engine/figures/text.hpp"
#include "engine/model/num.hpp"

namespace torven::figures {

namespace {

// An empty unit or "1" adds no suffix; any other unit is preceded by one space.
std::string unit_suffix(std::string_view unit) {
  std::string out;
  if (unit.empty() || unit == "1") return out;
  out.reserve(unit.size() + 1);
  out.push_back(' ');
  out.append(unit);
  return out;
}

// Halves away from zero; NaN gives 0; beyond the signed 64-bit range the
// nearest end of it.
std::int64_t round_whole(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::round(x);
  // As a double, this bound equals 2^63, one past the largest int64. The >= comparison catches it
  // before the cast, which could not represent it.
  if (r >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (r <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

compute::InputList with_text(const compute::InputList& inputs, std::string_view name,
                             const std::string& text) {
  // Every input with this name gets the text; if no name matches, the copy is returned unchanged.
  compute::InputList out = inputs;
  for (auto& [n, v] : out)
    if (n == name) v = compute::InputValue::str(text);
  return out;
}

}  // namespace

std::optional<double> finite_number(const base::Json& value) {
  if (!value.is_number()) return std::nullopt;
  // The JSON number text is parsed with parse_decimal, and non-numbers and non-finite results are
  // both rejected.
  auto d = base::parse_decimal(value.number_text());
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return d;
}

std::vector<ResultValue> answer_results(const model::ModelPack& pack, std::string_view key,
                                        const compute::Answer& answer) {
  std::vector<ResultValue> out;
  // For a procedure, each answer value becomes a result, with its meaning taken from the first
  // output whose symbol matches and left empty otherwise.
  if (const model::Procedure* proc = model::find_relation(pack.procedures, key)) {
    for (const compute::AnswerValue& v : answer.values) {
      std::string meaning;
      for (const model::ProcedureOutput& o : proc->outputs)
        if (o.symbol == v.name) {
          meaning = o.meaning;
          break;
        }
      out.push_back(ResultValue{v.name, v.unit, std::move(meaning), v.value});
    }
    return out;
  }
  // For a relation, only a single value is reported. Its name is solved_for, or empty when that is
  // absent, and its meaning is the description of the matching symbol.
  if (!answer.value) return out;
  const std::string name = answer.solved_for.value_or("");
  std::string meaning;
  if (answer.solved_for)
    if (const model::Relation* rel = model::find_relation(pack.relations, key))
      for (const model::SymbolSpec& s : rel->symbols)
        if (s.name == name) {
          meaning = s.desc;
          break;
        }
  out.push_back(
      ResultValue{name, answer.unit.value_or(""), std::move(meaning), base::Json(*answer.value)});
  return out;
}

std::optional<std::vector<double>> finite_numbers(const base::JsonArray& values) {
  std::vector<double> out;
  out.reserve(values.size());
  for (const base::Json& v : values) {
    // All or nothing: one bad entry rejects the list. An empty array gives an empty vector rather
    // than nothing.
    auto d = finite_number(v);
    if (!d) return std::nullopt;
    out.push_back(*d);
  }
  return out;
}

std::optional<std::string> value_text(const base::Json& value) {
  if (value.is_bool()) return std::string(value.as_bool() ? "yes" : "no");
  if (value.is_string()) {
    // Strings count only with 1 to 48 characters as counted by count_chars; longer or empty
    // strings give no text.
    const std::size_t n = base::count_chars(value.as_string());
    if (n >= 1 && n <= 48) return value.as_string();
  }
  return std::nullopt;
}

std::optional<std::string> result_summary(const ResultValue& r) {
  const std::string u = unit_suffix(r.unit);
  // The checks run in order: plain number, then complex object, then numeric array, then short
  // text. A plain number is caught first, although read_complex would also accept it. The complex
  // form gets no unit suffix.
  if (auto x = finite_number(r.value))
    return r.name + " = " + model::format_significant(*x, 4) + u;
  if (auto z = read_complex(r.value)) return r.name + " = " + complex_text(z->first, z->second);
  if (r.value.is_array()) {
    const base::JsonArray& a = r.value.as_array();
    if (!a.empty() && a.size() <= 400)
      if (auto nums = finite_numbers(a)) {
        std::vector<std::string> parts;
        for (std::size_t i = 0; i < std::min<std::size_t>(nums->size(), 4); ++i)
          parts.push_back(model::format_significant((*nums)[i], 4));
        // Up to four values are shown. The list [1, 2, 3, 4, 5] gives "[1, 2, 3, 4, ...]".
        return r.name + " = [" + join(parts, ", ") + (a.size() >= 5 ? ", ..." : "") + "]" + u;
      }
  }
  if (auto t = value_text(r.value)) return r.name + " = " + *t;
  return std::nullopt;
}

std::optional<std::string> value_as_text(const compute::InputValue& value) {
  switch (value.kind()) {
    case compute::InputValue::Kind::Str: return value.as_str();
    case compute::InputValue::Kind::Int: return std::to_string(value.as_int());
    case compute::InputValue::Kind::Float: return model::repr_float(value.as_float());
    case compute::InputValue::Kind::Json: {
      const base::Json& j = value.as_json();
      // JSON booleans become "true" or "false" here, unlike value_text, which uses yes or no.
      if (j.is_bool()) return std::string(j.as_bool() ? "true" : "false");
      if (j.is_string()) return j.as_string();
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<std::pair<double, std::string>> read_number_and_unit(std::string_view raw) {
  std::string text(base::trim(raw));
  // Each occurrence of this three-byte sequence is turned into a single '-' byte, so the sign scan
  // below sees it.
  for (std::size_t at = text.find("\xE2\x88\x92"); at != std::string::npos;
       at = text.find("\xE2\x88\x92", at + 1)) {
    text[at] = '-';
    text.erase(at + 1, 2);
  }
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t mantissa_start = i;
  bool digit = false;
  while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) {
    // The mantissa may mix digits and dots, but it needs at least one digit; "." alone is
    // rejected.
    digit = digit || text[i] != '.';
    ++i;
  }
  if (i == mantissa_start || !digit) return std::nullopt;
  // An exponent is taken only when digits follow it. "2.5e3 kg" gives 2500 and "kg", while in "3e"
  // the "e" is left for the unit.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
      while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
      i = j;
    }
  }
  auto number = base::parse_decimal(std::string_view(text).substr(0, i));
  if (!number || !std::isfinite(*number)) return std::nullopt;
  std::string unit(base::trim(std::string_view(text).substr(i)));
  // A unit starting with an operator character means an expression, not a unit. "3 * x" and "3 -4"
  // are both rejected.
  if (!unit.empty() && std::string_view("(*+-/^").find(unit[0]) != std::string_view::npos)
    return std::nullopt;
  return std::pair{*number, std::move(unit)};
}

compute::InputList sample_input_value(const compute::InputList& inputs, const SweepVariable& var,
                                      double x) {
  std::string text;
  if (var.text_span) {
    const TextSpan& s = *var.text_span;
    // The span ends are clamped into the text, and the rounded sample replaces the bytes between
    // them. With "n=10 items", span 2 to 4 and x 12.6, the text becomes "n=13 items".
    const std::size_t b = std::min<std::size_t>(s.start, s.text.size());
    const std::size_t e = std::min<std::size_t>(std::max<std::size_t>(s.end, b), s.text.size());
    text = s.text.substr(0, b) + std::to_string(round_whole(x)) + s.text.substr(e);
  } else if (var.place == Place::entry) {
    std::vector<double> values = var.values;
    // An index outside the values leaves the list unchanged, and it is written back as it was.
    if (var.index < values.size()) values[var.index] = x;
    if (var.cell_of_matrix) {
      const std::size_t c = var.columns == 0 ? 1 : var.columns;
      for (std::size_t i = 0; i < values.size(); ++i) {
        // Matrix cells are separated by spaces, with "; " starting each new row of c values. Four
        // values with 2 columns run " ", "; ", " ". A column count of 0 is treated as 1.
        if (i > 0) text += i % c == 0 ? "; " : " ";
        text += model::repr_float(values[i]);
      }
    } else {
      for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ", ";
        text += model::repr_float(values[i]);
      }
    }
  } else if (var.integer) {
    // Integer inputs get the sample rounded half away from zero.
    text = std::to_string(round_whole(x));
  } else {
    text = model::repr_float(x);
    // The typed unit is appended after one space, so the text reads back as a number with its
    // unit.
    if (!var.typed_unit.empty()) text += " " + var.typed_unit;
  }
  return with_text(inputs, var.input, text);
}

compute::InputList inputs_with_value(const compute::InputList& inputs, std::string_view name,
                                     std::string_view text) {
  return with_text(inputs, name, std::string(text));
}

const ResultValue* find_result(const std::vector<ResultValue>& results, std::string_view name) {
  for (const ResultValue& r : results)
    if (r.name == name) return &r;
  return nullptr;
}

std::string result_label(const std::vector<ResultValue>& results, const ResultSelector& selector) {
  const ResultValue* r = find_result(results, selector.name);
  // Uses the meaning when one is present, otherwise the selector's name. An unknown name still
  // gets a label, but without a unit.
  const std::string& base_text = r && !r->meaning.empty() ? r->meaning : selector.name;
  std::string label = shorten_phrase(capitalize_first(base_text), 48);
  // Entries are shown counting from 1, so entry index 0 reads "entry 1".
  if (selector.entry) label += ", entry " + std::to_string(*selector.entry + 1);
  if (r && !r->unit.empty() && r->unit != "1") label += " (" + r->unit + ")";
  return label;
}

std::string short_result_label(const std::vector<ResultValue>& results,
                               const ResultSelector& selector, std::size_t room) {
  const ResultValue* r = find_result(results, selector.name);
  std::string suffix;
  if (selector.entry) suffix += ", entry " + std::to_string(*selector.entry + 1);
  if (r && !r->unit.empty() && r->unit != "1") suffix += " (" + r->unit + ")";
  const std::size_t suffix_chars = base::count_chars(suffix);
  // Falls back to the bare name when there is no meaning, or when the suffix leaves fewer than 4
  // characters of room.
  if (!r || r->meaning.empty() || suffix_chars + 4 > room) return selector.name + suffix;
  const std::size_t fit = room - suffix_chars;
  std::string text = capitalize_first(r->meaning);
  if (base::count_chars(text) <= fit) return text + suffix;
  // An aside in brackets goes first: "apparent weight (normal force of the floor)".
  if (const std::size_t open = text.find(" ("); open != std::string::npos && open > 0) {
    text.resize(open);
    if (base::count_chars(text) <= fit) return text + suffix;
  }
  // Then what follows the head words: "horizontal distance" of "horizontal
  // distance to the landing point", "forces" of "forces on the supports".
  std::size_t head = std::string::npos;
  for (std::string_view joint : {", ", " between ", " to ", " of ", " on ", " in ", " at ", " for ",
                                 " from ", " with ", " when ", " after ", " before "})
    if (const std::size_t at = text.find(joint); at != std::string::npos && at > 0)
      head = std::min(head, at);
  // Cuts at the earliest joint found. With room 20, "Horizontal distance to the landing point"
  // becomes "Horizontal distance", which is 19 characters.
  if (head != std::string::npos && base::count_chars(std::string_view(text).substr(0, head)) <= fit)
    return text.substr(0, head) + suffix;
  return shorten_phrase(text, fit) + suffix;
}

std::optional<double> selector_value(const std::vector<ResultValue>& results,
                                     const ResultSelector& selector) {
  const ResultValue* r = find_result(results, selector.name);
  if (!r) return std::nullopt;
  if (!selector.entry) return finite_number(r->value);
  // An entry index past the end of the array, or a non-array value, gives nothing.
  if (!r->value.is_array() || r->value.as_array().size() <= *selector.entry) return std::nullopt;
  return finite_number(r->value.as_array()[*selector.entry]);
}

std::string display_label(const std::vector<ResultValue>& results, std::string_view name) {
  // A name that matches no result is returned as given.
  if (const ResultValue* r = find_result(results, name))
    return r->meaning.empty() ? r->name : r->meaning;
  return std::string(name);
}

std::optional<std::string> value_text_by_name(const std::vector<ResultValue>& results,
                                              const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  const ResultValue* r = find_result(results, *name);
  if (!r) return std::nullopt;
  return value_text(r->value);
}

std::optional<std::pair<double, double>> read_complex(const base::Json& value) {
  if (value.is_object()) {
    const base::Json* re = value.find("re");
    const base::Json* im = value.find("im");
    // An object must carry both "re" and "im" as finite numbers; a plain finite number reads with
    // an imaginary part of 0.
    if (!re || !im) return std::nullopt;
    auto r = finite_number(*re), i = finite_number(*im);
    if (!r || !i) return std::nullopt;
    return std::pair{*r, *i};
  }
  if (auto x = finite_number(value)) return std::pair{*x, 0.0};
  return std::nullopt;
}

std::string complex_text(double re, double im) {
  const std::string r = model::format_significant(re, 4);
  if (im == 0) return r;
  // The sign goes between the parts and the imaginary magnitude is unsigned, so (1, -2) gives "1 -
  // 2i". A zero imaginary part shows only the real part.
  return r + (im < 0 ? " - " : " + ") + model::format_significant(std::fabs(im), 4) + "i";
}

std::optional<std::vector<std::vector<double>>> matrix_value(const base::Json& value) {
  if (!value.is_array()) return std::nullopt;
  const base::JsonArray& rows = value.as_array();
  // A matrix has 1 to 40 rows. The first row sets the width, 1 to 40 numbers, and every later row
  // must match it exactly.
  if (rows.empty() || rows.size() > 40) return std::nullopt;
  std::vector<std::vector<double>> out;
  for (const base::Json& row : rows) {
    if (!row.is_array()) return std::nullopt;
    auto nums = finite_numbers(row.as_array());
    if (!nums) return std::nullopt;
    if (out.empty()) {
      if (nums->empty() || nums->size() > 40) return std::nullopt;
    } else if (nums->size() != out.front().size()) {
      return std::nullopt;
    }
    out.push_back(std::move(*nums));
  }
  return out;
}

std::string bar_chart_one(const std::vector<std::string>& categories, const BarSeries& series,
                          std::optional<std::uint64_t> highlight, std::string_view x_title,
                          std::string_view y_title, std::string_view note) {
  // A single highlighted category becomes a one-element list for draw_bars; without one, no bar is
  // highlighted.
  std::vector<std::uint64_t> hl;
  if (highlight) hl.push_back(*highlight);
  return draw_bars(categories, {series}, hl, x_title, y_title, note);
}

}  // namespace torven::figures
