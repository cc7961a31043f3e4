/*
 * Turns a raw input value (integer, float, text or JSON) into the typed value a procedure input
 * declares: coerce_input dispatches on input.type to one coerce_ function. Each returns a
 * CoercedValue holding the typed result, a Failed message that names the input's symbol first, or
 * WrongKind when the value's shape cannot be read for that type. Vector and matrix text is parsed
 * by hand, while edge text goes through Python-style patterns run by the pyre helpers. List forms
 * come from JSON arrays, or objects whose keys become items. Numbers pass through
 * read_number_input, which accepts a U+2212 minus and commas and refuses non-finite results.
 */
#include "engine/compute/coerce.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/decimal.hpp"
#include "engine/base/text.hpp"
#include "engine/base/unicode.hpp"
#include "engine/compute/py.hpp"
#include "engine/compute/pyre.hpp"
#include "engine/model/num.hpp"

namespace torven::compute {

namespace {

using model::ProcedureInput;

constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212

// Patterns of edge text, in Python's re syntax.
constexpr std::string_view kEdgeSeparator = R"([;,]\s*)";
// Two names free of white space and dashes, joined by a dash, then an optional signed number as
// the weight: 'A-B 4' gives the groups A, B and 4, and 'A-B' leaves the third group unmatched.
constexpr std::string_view kEdgeDashForm =
    "\\s*([^\\s\\-\xE2\x80\x93]+)\\s*[-\xE2\x80\x93]\\s*([^\\s\\-\xE2\x80\x93]+)"
    "(?:\\s+([-+\xE2\x88\x92]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";
// Two names separated by white space, then the same optional weight: 'A B 4'.
constexpr std::string_view kEdgeSpaceForm =
    R"(\s*(\S+)\s+(\S+)(?:\s+([-+)" "\xE2\x88\x92" R"(]?[\d.]+(?:[eE][-+]?\d+)?))?\s*)";

CoercedValue failed(std::string message) { return CoercedValue{CoercedValue::Failed{std::move(message)}}; }
CoercedValue wrong_kind() { return CoercedValue{CoercedValue::WrongKind{}}; }

// Copies s with each occurrence of from, scanned left to right without overlap, replaced by to.
std::string replace_all(std::string_view s, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (true) {
    auto j = s.find(from, i);
    if (j == std::string_view::npos) break;
    out.append(s.substr(i, j - i));
    out.append(to);
    i = j + from.size();
  }
  out.append(s.substr(i));
  return out;
}

std::string remove_chars(std::string_view s, std::string_view drop) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (drop.find(c) == std::string_view::npos) out += c;
  return out;
}

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Trimmed, then lower-cased by the full Unicode mapping.
std::string folded(std::string_view s) { return base::to_lower(base::trim(s)); }

// The count-limit check shared by text, vector and edges.
std::optional<std::string> count_limit_failure(const ProcedureInput& input, std::uint64_t count) {
  // min_length is checked before max_length; example: min_length 2 and one entry gives 'x: needs
  // at least 2 entries, got 1' for symbol x.
  if (input.min_length && count < *input.min_length)
    return input.symbol + ": needs at least " + std::to_string(*input.min_length) + " entries, got " +
           std::to_string(count);
  if (input.max_length && count > *input.max_length)
    return input.symbol + ": allows at most " + std::to_string(*input.max_length) + " entries, got " +
           std::to_string(count);
  return std::nullopt;
}

// Each scalar value becomes its own one-character text item; invalid bytes become U+FFFD items.
std::vector<InputValue> characters_of(std::string_view s) {
  std::vector<InputValue> out;
  for (char32_t c : base::decode_utf8(s)) {
    std::string one;
    base::append_utf8(one, c);
    out.push_back(InputValue::str(std::move(one)));
  }
  return out;
}

// A row of a matrix or edges value given as a list: a text gives its
// characters, a list its items; anything else is no row.
std::optional<std::vector<InputValue>> row_items(const InputValue& item) {
  // A text row 'ab' gives the items 'a' and 'b'.
  if (item.is_str()) return characters_of(item.as_str());
  return json_list_items(item);
}

std::vector<InputValue> as_str_items(const std::vector<std::string>& texts) {
  std::vector<InputValue> out;
  out.reserve(texts.size());
  for (const auto& t : texts) out.push_back(InputValue::str(t));
  return out;
}

// The rows of a matrix or edges value given as a list; nullopt (wrong kind)
// when it is no list or an item is no row.
std::optional<std::vector<std::vector<InputValue>>> list_rows(const InputValue& value) {
  auto list = json_list_items(value);
  if (!list) return std::nullopt;
  std::vector<std::vector<InputValue>> rows;
  rows.reserve(list->size());
  for (const auto& item : *list) {
    auto row = row_items(item);
    // One item that is not a row makes the whole value the wrong kind.
    if (!row) return std::nullopt;
    rows.push_back(std::move(*row));
  }
  return rows;
}

// Each item read as a number; the first that is none gives the error.
std::expected<std::vector<double>, std::string> read_numbers(const ProcedureInput& input,
                                                             const std::vector<InputValue>& items) {
  std::vector<double> numbers;
  numbers.reserve(items.size());
  for (const auto& item : items) {
    auto x = read_number_input(input.symbol, item);
    if (!x) return std::unexpected(std::move(x.error()));
    numbers.push_back(*x);
  }
  return numbers;
}

// Signed 64-bit decimal: optional sign, digits only.
std::optional<std::int64_t> parse_i64(std::string_view t) {
  // from_chars takes a leading '-' but not '+', so '+' is stripped here; '+-5' is refused because
  // from_chars would then accept the '-'.
  if (!t.empty() && t.front() == '+') {
    t.remove_prefix(1);
    if (!t.empty() && t.front() == '-') return std::nullopt;
  }
  if (t.empty()) return std::nullopt;
  std::int64_t v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole text must be consumed, and a value outside the int64 range gives an error code, so
  // both cases give nullopt.
  if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  return v;
}

// ---------------------------------------------------------------------------

CoercedValue coerce_text(const ProcedureInput& input, const InputValue& value) {
  if (!value.is_str()) return failed(input.symbol + ": expected text, got " + repr_input_value(value));
  // The count is in scalar values, not bytes: 'é' counts as one.
  if (auto f = count_limit_failure(input, base::count_chars(value.as_str()))) return failed(*f);
  return CoercedValue{CoercedValue::Text{value.as_str()}};
}

CoercedValue coerce_choice(const ProcedureInput& input, const InputValue& value) {
  // Matching is on trimmed, lower-cased text and the first equal choice wins; the result carries
  // the choice as declared, so ' RED ' picks 'Red'.
  const std::string s = folded(input_text(value));
  for (const auto& choice : input.choices)
    if (base::to_lower(choice) == s) return CoercedValue{CoercedValue::Text{choice}};
  return failed(input.symbol + ": one of " + base::join(input.choices, ", ") + "; got " + repr_input_value(value));
}

CoercedValue coerce_boolean(const ProcedureInput& input, const InputValue& value) {
  // A JSON true or false is taken as is; any other value is read as text, so ' Yes ' folds to
  // 'yes' and gives true.
  if (value.is_json() && value.as_json().is_bool()) return CoercedValue{CoercedValue::Bool{value.as_json().as_bool()}};
  const std::string s = folded(input_text(value));
  if (s == "1" || s == "true" || s == "yes") return CoercedValue{CoercedValue::Bool{true}};
  if (s == "0" || s == "false" || s == "no") return CoercedValue{CoercedValue::Bool{false}};
  return failed(input.symbol + ": expected true or false, got " + repr_input_value(value));
}

CoercedValue coerce_integer(const ProcedureInput& input, const InputValue& value) {
  // Booleans are refused here with a whole-number message.
  if (value.is_json() && value.as_json().is_bool())
    return failed(input.symbol + ": expected a whole number, got " + model::repr_json(value.as_json()));
  const std::string inexact = input.symbol + ": expected a whole number written exactly, got ";

  std::int64_t n = 0;
  if (value.is_int()) {
    n = value.as_int();
  } else if (value.is_str() && looks_like_integer(value.as_str())) {
    std::string t = replace_all(base::trim(value.as_str()), kMinusSign, "-");
    auto parsed = parse_i64(remove_chars(t, ",_"));
    if (!parsed) return failed(inexact + repr_input_value(value));
    n = *parsed;
  } else {
    // Anything else is read as a double, so '1e3' gives 1000 while '2.5' fails.
    auto x = read_number_input(input.symbol, value);
    if (!x) return failed(x.error());
    // 2 to the 53rd: beyond it a double no longer holds every whole number, so larger magnitudes
    // are refused.
    constexpr double kTwo53 = 9007199254740992.0;
    if (std::trunc(*x) != *x || std::fabs(*x) > kTwo53) return failed(inexact + repr_input_value(value));
    n = static_cast<std::int64_t>(*x);
  }

  // Bounds are compared as doubles; the message quotes the bound's own text.
  const double d = static_cast<double>(n);
  if (input.min && input.min->value > d)
    return failed(input.symbol + ": must be at least " + input.min->text + ", got " + model::format_significant(d, 6));
  if (input.max && d > input.max->value)
    return failed(input.symbol + ": must be at most " + input.max->text + ", got " + model::format_significant(d, 6));
  return CoercedValue{CoercedValue::Int{n}};
}

CoercedValue coerce_vector(const ProcedureInput& input, const InputValue& value) {
  std::vector<InputValue> items;
  // Text is split by parse_vector_text and a JSON list gives its items; each item must then read
  // as a number before the count limit is checked.
  if (value.is_str()) {
    items = as_str_items(parse_vector_text(value.as_str()));
  } else if (auto list = json_list_items(value)) {
    items = std::move(*list);
  } else {
    return wrong_kind();
  }
  auto numbers = read_numbers(input, items);
  if (!numbers) return failed(std::move(numbers.error()));
  if (auto f = count_limit_failure(input, numbers->size())) return failed(*f);
  return CoercedValue{CoercedValue::Vector{std::move(*numbers)}};
}

CoercedValue coerce_matrix(const ProcedureInput& input, const InputValue& value) {
  std::vector<std::vector<InputValue>> rows;
  if (value.is_str()) {
    std::string_view t = base::trim(value.as_str());
    std::vector<std::string> row_texts;
    // A '[[...]]' text loses all brackets at both ends and is split at each '], [' boundary:
    // '[[1,2],[3,4]]' becomes '1,2],[3,4' and then the rows '1,2' and '3,4'.
    if (t.size() >= 2 && t.starts_with("[[")) {
      while (!t.empty() && (t.front() == '[' || t.front() == ']')) t.remove_prefix(1);
      while (!t.empty() && (t.back() == '[' || t.back() == ']')) t.remove_suffix(1);
      row_texts = parse_matrix_text(t);
    } else {
      // Otherwise rows are split at ';': '1 2; 3 4' gives '1 2' and ' 3 4'.
      std::size_t start = 0;
      while (true) {
        auto semi = t.find(';', start);
        row_texts.emplace_back(t.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start));
        if (semi == std::string_view::npos) break;
        start = semi + 1;
      }
    }
    for (const auto& r : row_texts) {
      // Blank row texts are skipped, so a trailing ';' adds no empty row.
      if (base::trim(r).empty()) continue;
      rows.push_back(as_str_items(parse_vector_text(r)));
    }
  } else if (auto list = list_rows(value)) {
    rows = std::move(*list);
  } else {
    return wrong_kind();
  }

  std::vector<std::vector<double>> matrix;
  matrix.reserve(rows.size());
  for (const auto& row : rows) {
    auto numbers = read_numbers(input, row);
    if (!numbers) return failed(std::move(numbers.error()));
    matrix.push_back(std::move(*numbers));
  }
  // No rows, an empty first row, or rows of unequal length all fail.
  bool rectangular = !matrix.empty() && !matrix.front().empty();
  for (const auto& r : matrix)
    if (r.size() != matrix.front().size()) rectangular = false;
  if (!rectangular) return failed(input.symbol + ": expected a rectangular matrix (rows of equal length)");
  return CoercedValue{CoercedValue::Matrix{std::move(matrix)}};
}

// Edge text into rows of Str items; nullopt (wrong kind) when the pattern
// module fails.
std::expected<std::vector<std::vector<InputValue>>, std::optional<std::string>> read_edge_text(
    const ProcedureInput& input, std::string_view text) {
  using Result = std::expected<std::vector<std::vector<InputValue>>, std::optional<std::string>>;
  // An unexpected with no message marks a failure inside the pattern helpers; one with a message
  // is the error shown for bad edge text.
  const auto wrong = std::unexpected(std::optional<std::string>());
  // The three patterns are compiled on every call.
  auto sep = pyre_compile(kEdgeSeparator, 0);
  auto dash = pyre_compile(kEdgeDashForm, 0);
  auto space = pyre_compile(kEdgeSpaceForm, 0);
  if (!sep || !dash || !space) return wrong;

  auto split = pyre_split(**sep, base::trim(text));
  if (!split) return wrong;
  auto pieces = iter_items(*split);
  if (!pieces) return wrong;

  std::vector<std::vector<InputValue>> rows;
  for (const PyValue& piece : *pieces) {
    if (piece.kind() != PyKind::Str) return wrong;
    std::string_view trimmed = base::trim(piece.as_str());
    // Empty pieces, such as the one after a trailing ';', are skipped.
    if (trimmed.empty()) continue;
    // The dash form is tried first because the space form would also take 'A-B 4', reading it as
    // the nodes 'A-B' and '4'.
    auto m = pyre_fullmatch(**dash, piece.str_record());
    if (!m) return wrong;
    if (m->is_none()) {
      m = pyre_fullmatch(**space, piece.str_record());
      if (!m) return wrong;
    }
    if (m->is_none())
      return Result(std::unexpect, input.symbol + ": cannot read the edge " + model::repr_str(trimmed) +
                                       "; write 'A-B 4' or 'A B 4'");
    if (m->kind() != PyKind::Match) return wrong;
    auto groups = iter_items(match_groups(*m->match_record()));
    if (!groups) return wrong;
    std::vector<InputValue> row;
    for (const PyValue& g : *groups)
      if (g.kind() == PyKind::Str) row.push_back(InputValue::str(g.as_str()));
    rows.push_back(std::move(row));
  }
  return rows;
}

CoercedValue coerce_edges(const ProcedureInput& input, const InputValue& value) {
  std::vector<std::vector<InputValue>> rows;
  if (value.is_str()) {
    auto read = read_edge_text(input, value.as_str());
    // A message becomes a failure; no message means wrong kind.
    if (!read) return read.error() ? failed(*read.error()) : wrong_kind();
    rows = std::move(*read);
  } else if (auto list = list_rows(value)) {
    rows = std::move(*list);
  } else {
    return wrong_kind();
  }

  std::vector<Edge> edges;
  edges.reserve(rows.size());
  bool some_weighted = false, some_unweighted = false;
  for (const auto& row : rows) {
    if (row.size() != 2 && row.size() != 3)
      return failed(input.symbol + ": each edge is (u, v) or (u, v, weight); got " + repr_input_list(row));
    Edge e;
    // Node names are the items' text, trimmed; a name that trims to nothing fails below.
    e.u = std::string(base::trim(input_text(row[0])));
    e.v = std::string(base::trim(input_text(row[1])));
    if (e.u.empty() || e.v.empty())
      return failed(input.symbol + ": an edge needs two node names; got " + repr_input_list(row));
    if (row.size() == 3) {
      auto w = read_number_input(input.symbol, row[2]);
      if (!w) return failed(w.error());
      e.weight = *w;
      some_weighted = true;
    } else {
      some_unweighted = true;
    }
    edges.push_back(std::move(e));
  }
  // Weights must be present on all edges or on none.
  if (some_weighted && some_unweighted) return failed(input.symbol + ": give a weight for every edge or for none");
  if (auto f = count_limit_failure(input, edges.size())) return failed(*f);
  return CoercedValue{CoercedValue::Edges{std::move(edges)}};
}

// ',' and ';' split vector text, as does every White_Space character.
bool is_vector_separator(char32_t c) { return c == ',' || c == ';' || c == ' ' || base::is_white_space(c); }

}  // namespace

// ---------------------------------------------------------------------------

CoercedValue coerce_input(const ProcedureInput& input, const InputValue& value) {
  const std::string& t = input.type;
  if (t == "text") return coerce_text(input, value);
  if (t == "edges") return coerce_edges(input, value);
  if (t == "vector") return coerce_vector(input, value);
  if (t == "matrix") return coerce_matrix(input, value);
  if (t == "choice") return coerce_choice(input, value);
  if (t == "integer") return coerce_integer(input, value);
  if (t == "boolean") return coerce_boolean(input, value);
  // An unknown type is a failure with a message, not wrong kind.
  return failed(input.symbol + ": unknown input type " + model::repr_str(t));
}

std::expected<double, std::string> read_number_input(std::string_view symbol, const InputValue& value) {
  const std::string sym(symbol);
  double x = 0.0;
  switch (value.kind()) {
    case InputValue::Kind::Int:
      x = static_cast<double>(value.as_int());
      break;
    case InputValue::Kind::Float:
      x = value.as_float();
      break;
    case InputValue::Kind::Str: {
      // U+2212 becomes '-' and every comma is dropped, so '1,234.5' reads as 1234.5.
      std::string cleaned = remove_chars(replace_all(value.as_str(), kMinusSign, "-"), ",");
      auto parsed = parse_number_text(cleaned);
      if (!parsed) return std::unexpected(sym + ": " + repr_input_value(value) + " is not a number");
      x = *parsed;
      break;
    }
    case InputValue::Kind::Json:
      if (value.as_json().is_bool())
        return std::unexpected(sym + ": expected a number, got " + model::repr_json(value.as_json()));
      // Any other JSON value is not a number.
      return std::unexpected(sym + ": " + repr_input_value(value) + " is not a number");
  }
  // A Float that is infinite or NaN, or text that parses to one, is refused.
  if (!std::isfinite(x)) return std::unexpected(sym + ": " + repr_input_value(value) + " is not a finite number");
  return x;
}

std::optional<double> parse_number_text(std::string_view text) {
  std::string_view t = base::trim(text);
  // An underscore may stand between two digits only.
  std::string rest;
  rest.reserve(t.size());
  // '1_000' passes as 1000; '_1', '1_' and '1__0' give nullopt.
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '_') {
      if (i == 0 || i + 1 >= t.size() || !is_ascii_digit(t[i - 1]) || !is_ascii_digit(t[i + 1])) return std::nullopt;
      continue;
    }
    rest += t[i];
  }
  return base::parse_float_text(rest);
}

std::optional<std::vector<InputValue>> json_list_items(const InputValue& value) {
  if (!value.is_json()) return std::nullopt;
  const base::Json& j = value.as_json();
  std::vector<InputValue> out;
  // An array gives its elements; an object gives its keys as text items in its iteration order;
  // anything else gives nullopt.
  if (j.is_array()) {
    out.reserve(j.as_array().size());
    for (const auto& e : j.as_array()) out.push_back(input_value_from_json(e));
    return out;
  }
  if (j.is_object()) {
    out.reserve(j.as_object().size());
    for (const auto& [key, v] : j.as_object()) out.push_back(InputValue::str(key));
    return out;
  }
  return std::nullopt;
}

std::vector<std::string> parse_vector_text(std::string_view text) {
  std::string_view t = base::trim(text);
  // One pair of enclosing brackets is removed; then runs of separators count as one and empty
  // pieces are dropped: '[1, 2;3]' gives '1', '2' and '3'.
  if (t.size() >= 2 && t.front() == '[' && t.back() == ']') t = t.substr(1, t.size() - 2);
  std::vector<std::string> out;
  std::string current;
  for (char32_t c : base::decode_utf8(t)) {
    if (is_vector_separator(c)) {
      if (!current.empty()) out.push_back(std::move(current));
      current.clear();
    } else {
      base::append_utf8(current, c);
    }
  }
  if (!current.empty()) out.push_back(std::move(current));
  return out;
}

std::vector<std::string> parse_matrix_text(std::string_view text) {
  const std::u32string cs = base::decode_utf8(text);
  std::vector<std::string> rows;
  std::string current;
  std::size_t i = 0;
  while (i < cs.size()) {
    // A ']' ends a row only when a '[' follows after optional white space, an optional ',' and
    // more optional white space; both brackets are then consumed, and any other ']' stays in the
    // row text.
    if (cs[i] == U']') {
      std::size_t j = i + 1;
      while (j < cs.size() && base::is_white_space(cs[j])) ++j;
      if (j < cs.size() && cs[j] == U',') ++j;
      while (j < cs.size() && base::is_white_space(cs[j])) ++j;
      if (j < cs.size() && cs[j] == U'[') {
        rows.push_back(std::move(current));
        current.clear();
        i = j + 1;
        continue;
      }
    }
    base::append_utf8(current, cs[i]);
    ++i;
  }
  // The last row is always pushed, so the result has at least one entry, possibly empty.
  rows.push_back(std::move(current));
  return rows;
}

bool looks_like_integer(std::string_view text) {
  std::string_view t = base::trim(text);
  if (t.starts_with(kMinusSign)) {
    t.remove_prefix(kMinusSign.size());
  } else if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    t.remove_prefix(1);
  }
  // After an optional '+', '-' or U+2212 the first byte must be a digit, and only digits, ',' and
  // '_' may follow: '1e3' and ',5' give false.
  if (t.empty() || !is_ascii_digit(t.front())) return false;
  for (char c : t)
    if (!is_ascii_digit(c) && c != ',' && c != '_') return false;
  return true;
}

// Items joined by ', ' inside square brackets, each in repr_input_value's form.
std::string repr_input_list(const std::vector<InputValue>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    out += repr_input_value(items[i]);
  }
  out += ']';
  return out;
}

}  // namespace torven::compute
