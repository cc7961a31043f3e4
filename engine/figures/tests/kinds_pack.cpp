/*
 * Builds the model pack used by the figure-kind tests from a JSON document of kinds and native
 * procedures, and gives it one handler that computes each procedure's outputs from its coerced
 * inputs. kinds_test_pack parses the document once, aborts the process if parsing fails, and
 * attaches handle as the native handler. handle dispatches on the procedure key; sat and assign
 * first append their input text to logic_texts, a static list that persists across calls. sat
 * tokenizes each formula once with Formula::read, then checks every truth assignment by evaluating
 * the formulas with a small recursive-descent parser.
 */
#include "kinds_pack.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <iostream>
#include <map>

#include "engine/compute/coerce.hpp"

namespace torven::figures::testing {

namespace {

// Every procedure is native, so its outputs come only from handle below; primary names the output
// the engine treats as the main answer, and inputs with required false may be absent from the
// coerced inputs.
const char* const kDocument = R"({
 "model": "kindtest", "version": "0",
 "kinds": {
  "length": {"dim": ["0","1","0","0","0","0","0","0"], "unit": "m"},
  "time": {"dim": ["0","0","1","0","0","0","0","0"], "unit": "s"},
  "power": {"dim": ["1","2","-3","0","0","0","0","0"], "unit": "W"}
 },
 "relations": [],
 "procedures": [
  {"key": "sat", "name": "Satisfiable", "native": true, "primary": "satisfiable",
   "inputs": [{"symbol": "f", "kind": "number", "type": "text", "meaning": "formula"},
              {"symbol": "g", "kind": "number", "type": "text", "meaning": "second formula", "required": false}],
   "outputs": [{"symbol": "satisfiable", "kind": "number", "meaning": "Whether it can be true"},
               {"symbol": "model", "kind": "number", "meaning": "a satisfying assignment"}]},
  {"key": "assign", "name": "Assignment code", "native": true, "primary": "code",
   "inputs": [{"symbol": "bits", "kind": "number", "type": "text", "meaning": "assignments"}],
   "outputs": [{"symbol": "code", "kind": "number", "meaning": "Binary code"}]},
  {"key": "heat", "name": "Heat", "native": true, "primary": "q",
   "inputs": [{"symbol": "finish", "kind": "number", "type": "choice", "meaning": "surface finish", "choices": ["matte", "gloss"]},
              {"symbol": "material", "kind": "number", "type": "choice", "meaning": "Material of the bar", "choices": ["copper", "steel", "glass"]},
              {"symbol": "hot", "kind": "number", "type": "boolean", "meaning": "hot side"},
              {"symbol": "size", "kind": "number", "type": "number", "meaning": "size"}],
   "outputs": [{"symbol": "q", "kind": "power", "meaning": "Heat flow"}]},
  {"key": "roots", "name": "Roots", "native": true, "primary": "rho",
   "inputs": [{"symbol": "a", "kind": "number", "type": "number", "meaning": "linear coefficient"},
              {"symbol": "b", "kind": "number", "type": "number", "meaning": "constant coefficient"}],
   "outputs": [{"symbol": "z1", "kind": "number", "meaning": "first root"},
               {"symbol": "z2", "kind": "number", "meaning": "second root"},
               {"symbol": "rho", "kind": "number", "meaning": "spectral radius"}]},
  {"key": "many_roots", "name": "Many roots", "native": true, "primary": "plain",
   "inputs": [{"symbol": "x", "kind": "number", "type": "number", "meaning": "x"}],
   "outputs": [{"symbol": "r1", "kind": "number", "meaning": ""}, {"symbol": "r2", "kind": "number", "meaning": ""},
               {"symbol": "broken", "kind": "number", "meaning": ""}, {"symbol": "plain", "kind": "number", "meaning": ""},
               {"symbol": "r3", "kind": "number", "meaning": ""}, {"symbol": "r4", "kind": "number", "meaning": ""},
               {"symbol": "r5", "kind": "number", "meaning": ""}]},
  {"key": "matrix", "name": "Matrix", "native": true, "primary": "square",
   "inputs": [{"symbol": "m", "kind": "number", "type": "matrix", "meaning": "matrix"}],
   "outputs": [{"symbol": "edges", "kind": "number", "meaning": "the matrix as given"},
               {"symbol": "square", "kind": "number", "meaning": "the product with its transpose"}]},
  {"key": "cipher", "name": "Cipher", "native": true, "primary": "out",
   "inputs": [{"symbol": "msg", "kind": "number", "type": "text", "meaning": "message"},
              {"symbol": "shift", "kind": "number", "type": "integer", "meaning": "shift"}],
   "outputs": [{"symbol": "out", "kind": "number", "meaning": "enciphered message"}]},
  {"key": "graph", "name": "Graph", "native": true, "primary": "total",
   "inputs": [{"symbol": "edges", "kind": "number", "type": "edges", "meaning": "edges"},
              {"symbol": "start", "kind": "number", "type": "text", "meaning": "start node", "required": false},
              {"symbol": "xy", "kind": "number", "type": "matrix", "meaning": "node coordinates", "required": false}],
   "outputs": [{"symbol": "path", "kind": "number", "meaning": "path"},
               {"symbol": "degree", "kind": "number", "meaning": "degree"},
               {"symbol": "best_node", "kind": "number", "meaning": "best node"},
               {"symbol": "total", "kind": "number", "meaning": "total weight"}]},
  {"key": "word", "name": "Word", "native": true, "primary": "score",
   "inputs": [{"symbol": "w", "kind": "number", "type": "text", "meaning": "word"}],
   "outputs": [{"symbol": "score", "kind": "number", "meaning": "Letter score"}]},
  {"key": "pair", "name": "Pair", "native": true, "primary": "score",
   "inputs": [{"symbol": "a", "kind": "number", "type": "text", "meaning": "first word"},
              {"symbol": "b", "kind": "number", "type": "text", "meaning": "second word"},
              {"symbol": "c", "kind": "number", "type": "text", "meaning": "third word", "required": false}],
   "outputs": [{"symbol": "score", "kind": "number", "meaning": "Pair score"}]},
  {"key": "cross", "name": "Cross", "native": true, "primary": "dominant",
   "inputs": [{"symbol": "p1", "kind": "number", "type": "text", "meaning": "first parent"},
              {"symbol": "p2", "kind": "number", "type": "text", "meaning": "second parent"},
              {"symbol": "p3", "kind": "number", "type": "text", "meaning": "third parent", "required": false}],
   "outputs": [{"symbol": "dominant", "kind": "number", "meaning": "Share of dominant alleles"}]},
  {"key": "classify", "name": "Classify", "native": true, "primary": "labels",
   "inputs": [{"symbol": "pts", "kind": "number", "type": "matrix", "meaning": "points"},
              {"symbol": "w", "kind": "number", "type": "vector", "meaning": "weights", "required": false},
              {"symbol": "b", "kind": "number", "type": "number", "meaning": "offset", "required": false}],
   "outputs": [{"symbol": "labels", "kind": "number", "meaning": "class of each point"},
               {"symbol": "centres", "kind": "number", "meaning": "class centres"}]},
  {"key": "combo", "name": "Combination", "native": true, "primary": "total",
   "inputs": [{"symbol": "material", "kind": "number", "type": "choice", "meaning": "material", "choices": ["copper", "steel"]},
              {"symbol": "bits", "kind": "number", "type": "text", "meaning": "assignments"},
              {"symbol": "p1", "kind": "number", "type": "text", "meaning": "first parent"},
              {"symbol": "p2", "kind": "number", "type": "text", "meaning": "second parent"}],
   "outputs": [{"symbol": "total", "kind": "number", "meaning": "Total"},
               {"symbol": "scores", "kind": "number", "meaning": "scores"}]},
  {"key": "vectors", "name": "Vectors", "native": true, "primary": "sum",
   "inputs": [{"symbol": "u", "kind": "length", "type": "vector", "meaning": "first vector"},
              {"symbol": "v", "kind": "length", "type": "vector", "meaning": "second vector"}],
   "outputs": [{"symbol": "sum", "kind": "length", "meaning": "sum"},
               {"symbol": "zero", "kind": "length", "meaning": "nothing"},
               {"symbol": "other", "kind": "time", "meaning": "another unit"}]}
 ],
 "labels": {}
})";

using base::Json;
using compute::CoercedValue;

// Linear scan returning the first input with this symbol, or nullptr when the input was not given,
// which is how optional inputs such as g or start are detected.
const CoercedValue* find(const model::NativeInputs& in, std::string_view name) {
  for (const auto& [symbol, value] : in)
    if (symbol == name) return &value;
  return nullptr;
}

// Returns an empty string both for a missing input and for one that is not text, so callers that
// must tell absence apart use find first.
std::string text_of(const model::NativeInputs& in, std::string_view name) {
  const CoercedValue* v = find(in, name);
  if (!v) return {};
  if (const auto* t = v->get_if<CoercedValue::Text>()) return t->value;
  return {};
}

// Integers are widened to double; a missing or non-numeric input gives NaN, which then flows into
// the arithmetic of the caller.
double real_of(const model::NativeInputs& in, std::string_view name) {
  const CoercedValue* v = find(in, name);
  if (!v) return NAN;
  if (const auto* r = v->get_if<CoercedValue::Real>()) return r->value;
  if (const auto* i = v->get_if<CoercedValue::Int>()) return double(i->value);
  return NAN;
}

// Folds only ASCII capitals; other bytes are left as they are.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

// A small evaluator of formulas over and/or/not/xor and their symbols.
struct Formula {
  // Words, keywords and one-character operators in source order, built once by read and walked
  // again on each eval.
  std::vector<std::string> tokens;
  // Cursor into tokens; eval resets it to 0 so one Formula can be evaluated once per truth
  // assignment.
  std::size_t at = 0;
  // Points at the assignment passed to eval and is read only during that call.
  const std::map<std::string, bool>* values = nullptr;
  // Set when the tokens do not form a complete expression or name an unknown symbol; sat turns it
  // into a failure.
  bool bad = false;

  // Keywords and the digits 0 and 1 are lowercased so "AND" and "and" match; any other word
  // starting with a digit, or any character outside letters, digits, underscore, blanks and
  // ()&|!^~, rejects the text. New names are appended to the shared variables list, so f and g
  // draw on one set of variables; names keep their case, so "A" and "a" are distinct.
  static std::optional<Formula> read(const std::string& text, std::vector<std::string>& variables) {
    Formula f;
    std::size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == ' ' || c == '\t') {
        ++i;
      } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
        std::size_t j = i;
        while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
        std::string word = text.substr(i, j - i);
        const std::string l = lower(word);
        if (l == "and" || l == "or" || l == "not" || l == "xor" || l == "true" || l == "false" ||
            l == "0" || l == "1") {
          word = l;
        } else if (std::isdigit(static_cast<unsigned char>(word[0]))) {
          return std::nullopt;
        } else if (std::find(variables.begin(), variables.end(), word) == variables.end()) {
          variables.push_back(word);
        }
        f.tokens.push_back(word);
        i = j;
      } else if (std::string_view("()&|!^~").find(c) != std::string_view::npos) {
        f.tokens.emplace_back(1, c);
        ++i;
      } else {
        return std::nullopt;
      }
    }
    return f;
  }

  // An empty string marks the end of the tokens and matches no operator, which ends every loop
  // below.
  std::string peek() const { return at < tokens.size() ? tokens[at] : std::string(); }
  // Parsing stops at the first token that cannot continue an expression, so leftovers such as the
  // second word in "a b" mark the formula bad.
  bool eval(const std::map<std::string, bool>& v) {
    values = &v;
    at = 0;
    bad = false;
    const bool r = disjunction();
    if (at != tokens.size()) bad = true;
    return r;
  }
  // or, |, xor and ^ share one level and group left to right: "1 or 0 xor 1" is (1 or 0) xor 1,
  // which is false. Both sides are always parsed, with no short-circuit, so the cursor passes
  // every token.
  bool disjunction() {
    bool r = conjunction();
    while (peek() == "or" || peek() == "|" || peek() == "xor" || peek() == "^") {
      const bool x = peek() == "xor" || peek() == "^";
      ++at;
      const bool s = conjunction();
      r = x ? (r != s) : (r || s);
    }
    return r;
  }
  // and and & bind tighter than the or level, so "a or b and c" reads as a or (b and c).
  bool conjunction() {
    bool r = unary();
    while (peek() == "and" || peek() == "&") {
      ++at;
      const bool s = unary();
      r = r && s;
    }
    return r;
  }
  // Negation nests, so "not not a" is a. A parenthesis opens a full disjunction; a missing closing
  // parenthesis sets bad, and the cursor still steps past the token found there.
  bool unary() {
    if (peek() == "not" || peek() == "!" || peek() == "~") {
      ++at;
      return !unary();
    }
    const std::string t = peek();
    if (t.empty()) {
      bad = true;
      return false;
    }
    ++at;
    if (t == "(") {
      const bool r = disjunction();
      if (peek() != ")") bad = true;
      ++at;
      return r;
    }
    // true/false and 1/0 are constants; any other token is looked up in the assignment, and a name
    // without a value counts as false and marks the formula bad.
    if (t == "1" || t == "true") return true;
    if (t == "0" || t == "false") return false;
    auto it = values->find(t);
    if (it == values->end()) bad = true;
    return it != values->end() && it->second;
  }
};

// Reads f and then the optional g; each text is logged before parsing, so rejected formulas are
// logged too. With neither input present there are no formulas and the empty assignment satisfies
// them.
model::NativeResult sat(const model::NativeInputs& in) {
  std::vector<std::string> variables;
  std::vector<Formula> formulas;
  for (const char* name : {"f", "g"}) {
    if (!find(in, name)) continue;
    const std::string text = text_of(in, name);
    logic_texts().push_back(text);
    auto f = Formula::read(text, variables);
    if (!f) return model::NativeFailure{"not a formula"};
    formulas.push_back(std::move(*f));
  }
  // Sorting fixes the bit order of the truth table independently of where names first appear.
  std::sort(variables.begin(), variables.end());
  // More than 10 distinct variables, over 1024 rows, is refused before enumeration.
  if (variables.size() > 10) return model::NativeFailure{"too many variables"};
  // Row bits map to variables with the first sorted name as the highest bit: for variables a and
  // b, row 2 is binary 10, so a is true and b false. Rows count up from all false, so the returned
  // model is the first satisfying row in that order.
  for (std::uint64_t row = 0; row < (std::uint64_t{1} << variables.size()); ++row) {
    std::map<std::string, bool> values;
    for (std::size_t i = 0; i < variables.size(); ++i)
      values[variables[i]] = (row >> (variables.size() - 1 - i)) & 1;
    bool all = true;
    for (Formula& f : formulas) {
      const bool v = f.eval(values);
      // A formula found bad while evaluating fails the whole call, even if an earlier row was
      // tried without trouble.
      if (f.bad) return model::NativeFailure{"not a formula"};
      all = all && v;
    }
    if (all) {
      base::JsonObject model;
      for (const auto& v : variables) model.emplace_back(v, Json(values[v]));
      model::NativeValues out;
      out.values = {{"satisfiable", Json(true)}, {"model", Json(std::move(model))}};
      return out;
    }
  }
  // No row satisfies every formula: the result is false with an empty model object.
  model::NativeValues out;
  out.values = {{"satisfiable", Json(false)}, {"model", Json(base::JsonObject{})}};
  return out;
}

// Reads each value after an = or : (skipping spaces) as one bit, 1 for 1, t or true in any case
// and 0 otherwise, and appends it as the lowest bit. For "a=1, b=0, c=true" the code goes 1, 2, 5.
double assignment_code(const std::string& text) {
  double code = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t eq = text.find_first_of("=:", i);
    if (eq == std::string::npos) break;
    std::size_t v = eq + 1;
    while (v < text.size() && text[v] == ' ') ++v;
    std::size_t e = v;
    while (e < text.size() && std::isalnum(static_cast<unsigned char>(text[e]))) ++e;
    const std::string value = lower(text.substr(v, e - v));
    code = 2 * code + ((value == "1" || value == "t" || value == "true") ? 1 : 0);
    i = e;
  }
  return code;
}

// The bits text is logged whether or not it contains any assignment; text without = or : gives
// code 0.
model::NativeResult assign(const model::NativeInputs& in) {
  const std::string text = text_of(in, "bits");
  logic_texts().push_back(text);
  model::NativeValues out;
  out.values = {{"code", Json(assignment_code(text))}};
  return out;
}

// A complex number becomes an object with re and im members in that order.
Json complex_json(std::complex<double> z) {
  base::JsonObject o;
  o.emplace_back("re", Json(z.real()));
  o.emplace_back("im", Json(z.imag()));
  return Json(std::move(o));
}

// Each row becomes a nested JSON array, so a ragged input stays ragged.
Json matrix_json(const std::vector<std::vector<double>>& rows) {
  base::JsonArray out;
  for (const auto& row : rows) {
    base::JsonArray r;
    for (double v : row) r.emplace_back(v);
    out.emplace_back(std::move(r));
  }
  return Json(std::move(out));
}

// Nodes are numbered in the order they first appear in the edge list; each edge adds one to the
// degree of both ends and its weight, or 1 when it has none, to the total. For edges a-b and b-c
// the degrees are 1, 2, 1, best_node is b, the total is 2 and the path is [a, b].
model::NativeResult graph(const model::NativeInputs& in) {
  const auto* e = find(in, "edges")->get_if<CoercedValue::Edges>();
  std::vector<std::string> nodes;
  std::vector<double> degree;
  double total = 0;
  auto index = [&](const std::string& n) {
    auto it = std::find(nodes.begin(), nodes.end(), n);
    if (it != nodes.end()) return std::size_t(it - nodes.begin());
    nodes.push_back(n);
    degree.push_back(0);
    return nodes.size() - 1;
  };
  for (const auto& edge : e->edges) {
    degree[index(edge.u)] += 1;
    degree[index(edge.v)] += 1;
    total += edge.weight.value_or(1);
  }
  // Without a start input the first node of the first edge is the start.
  const std::string start = text_of(in, "start").empty() ? nodes.front() : text_of(in, "start");
  // The path is the start and the far end of the first edge leaving it; if no edge starts there
  // the start is repeated.
  std::string next = start;
  for (const auto& edge : e->edges)
    if (edge.u == start) {
      next = edge.v;
      break;
    }
  base::JsonArray path{Json(start), Json(next)}, deg;
  for (double d : degree) deg.emplace_back(d);
  // max_element returns the first of equal degrees, so ties go to the node seen earliest.
  const std::size_t best = std::size_t(std::max_element(degree.begin(), degree.end()) - degree.begin());
  model::NativeValues out;
  out.values = {{"path", Json(std::move(path))},
                {"degree", Json(std::move(deg))},
                {"best_node", Json(nodes[best])},
                {"total", Json(total)}};
  return out;
}

// Scores letters a to z as 1 to 26, ignoring case and every other character: "Ab!" scores 3.
double letter_score(const std::string& w) {
  double s = 0;
  for (char c : lower(w))
    if (c >= 'a' && c <= 'z') s += c - 'a' + 1;
  return s;
}

// Procedure keys dispatch to their computation; a key without a branch ends in an internal failure
// rather than a value.
model::NativeResult handle(std::string_view key, const model::NativeInputs& in) {
  model::NativeValues out;
  if (key == "sat") return sat(in);
  if (key == "assign") return assign(in);
  if (key == "heat") {
    const std::string m = text_of(in, "material");
    // Copper gives 385, steel 50 and anything else 1, doubled when hot is true: copper, size 2,
    // hot gives 385 × 2 × 2 = 1540.
    const double k = m == "copper" ? 385 : m == "steel" ? 50 : 1;
    const auto* hot = find(in, "hot")->get_if<CoercedValue::Bool>();
    out.values = {{"q", Json(k * real_of(in, "size") * (hot && hot->value ? 2 : 1))}};
  } else if (key == "roots") {
    // Roots of z² + a z + b taken through a complex square root, so negative discriminants give
    // complex roots: a = 0, b = 1 gives i and −i, and rho, the larger modulus, is 1.
    const double a = real_of(in, "a"), b = real_of(in, "b");
    const std::complex<double> d = std::sqrt(std::complex<double>(a * a - 4 * b, 0));
    const std::complex<double> z1 = (-a + d) / 2.0, z2 = (-a - d) / 2.0;
    out.values = {{"z1", complex_json(z1)},
                  {"z2", complex_json(z2)},
                  {"rho", Json(std::max(std::abs(z1), std::abs(z2)))}};
  } else if (key == "many_roots") {
    // Gives several complex outputs, one object whose re is null, and one plain number, in a fixed
    // order.
    const double x = real_of(in, "x");
    base::JsonObject broken;
    broken.emplace_back("re", Json());
    broken.emplace_back("im", Json(1.0));
    out.values = {{"r1", complex_json({x, 1})},  {"r2", complex_json({x, 2})},
                  {"broken", Json(std::move(broken))}, {"plain", Json(3.0)},
                  {"r3", complex_json({x, 3})},  {"r4", complex_json({x, 4})},
                  {"r5", complex_json({x, 5})}};
  } else if (key == "matrix") {
    const auto& rows = find(in, "m")->get_if<CoercedValue::Matrix>()->rows;
    // Multiplies each row by every row, giving rows times their transpose, square in the row
    // count: [[1,2],[3,4]] gives [[5,11],[11,25]]. Row j is indexed up to the length of row i.
    std::vector<std::vector<double>> sq(rows.size(), std::vector<double>(rows.size(), 0));
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (std::size_t j = 0; j < rows.size(); ++j)
        for (std::size_t k = 0; k < rows[i].size(); ++k) sq[i][j] += rows[i][k] * rows[j][k];
    out.values = {{"edges", matrix_json(rows)}, {"square", matrix_json(sq)}};
  } else if (key == "cipher") {
    std::string msg = text_of(in, "msg");
    // Reduces the shift into 0..25, negatives included: −1 becomes 25 and 27 becomes 1.
    const int shift = int(std::fmod(real_of(in, "shift"), 26) + 26) % 26;
    for (char& c : msg) {
      // A shifted lowercase letter stays lowercase, so the uppercase test on the next line never
      // shifts it a second time; characters other than ASCII letters are kept.
      if (c >= 'a' && c <= 'z') c = char('a' + (c - 'a' + shift) % 26);
      if (c >= 'A' && c <= 'Z') c = char('A' + (c - 'A' + shift) % 26);
    }
    out.values = {{"out", Json(msg)}};
  } else if (key == "graph") {
    return graph(in);
  } else if (key == "word") {
    out.values = {{"score", Json(letter_score(text_of(in, "w")))}};
  } else if (key == "pair") {
    // Ten times the length of a plus the length of b, so "ab" and "xyz" give 23; the optional c is
    // not used.
    out.values = {{"score", Json(10.0 * double(text_of(in, "a").size()) + double(text_of(in, "b").size()))}};
  } else if (key == "cross") {
    // Share of capitals among all characters of p1 to p3; a missing p3 adds nothing, and no
    // characters at all gives 0: "Aa" and "B" give 2/3.
    double capitals = 0, all = 0;
    for (const char* name : {"p1", "p2", "p3"})
      for (char c : text_of(in, name)) {
        all += 1;
        capitals += (c >= 'A' && c <= 'Z') ? 1 : 0;
      }
    out.values = {{"dominant", Json(all > 0 ? capitals / all : 0.0)}};
  } else if (key == "classify") {
    const auto& rows = find(in, "pts")->get_if<CoercedValue::Matrix>()->rows;
    // Weights default to (1, 1) and the offset to 0; a point is labelled 1 when w₀x + w₁y + b > 0,
    // and a weight vector shorter than two labels every point 0. The centres are fixed.
    std::vector<double> w{1, 1};
    if (const CoercedValue* wv = find(in, "w"))
      if (const auto* v = wv->get_if<CoercedValue::Vector>()) w = v->values;
    const double b = find(in, "b") ? real_of(in, "b") : 0;
    base::JsonArray labels;
    for (const auto& r : rows)
      labels.emplace_back(w.size() >= 2 && w[0] * r[0] + w[1] * r[1] + b > 0 ? 1.0 : 0.0);
    out.values = {{"labels", Json(std::move(labels))},
                  {"centres", matrix_json({{0, 0}, {1, 1}})}};
  } else if (key == "combo") {
    // Copper gives 100 and anything else 200, then ten times the assignment code and the capitals
    // of p1 and p2 are added: copper, "a=1,b=1", "Aa", "B" give 100 + 30 + 2 = 132. The scores
    // list is fixed.
    double capitals = 0;
    for (const char* name : {"p1", "p2"})
      for (char c : text_of(in, name)) capitals += (c >= 'A' && c <= 'Z') ? 1 : 0;
    const double total = (text_of(in, "material") == "copper" ? 100 : 200) +
                         10 * assignment_code(text_of(in, "bits")) + capitals;
    out.values = {{"total", Json(total)},
                  {"scores", Json(base::JsonArray{Json(1.0), Json(2.0), Json(3.0)})}};
  } else if (key == "vectors") {
    // The sum has as many entries as the shorter vector; zero and other are constant lists, the
    // latter in a different kind.
    const auto& u = find(in, "u")->get_if<CoercedValue::Vector>()->values;
    const auto& v = find(in, "v")->get_if<CoercedValue::Vector>()->values;
    base::JsonArray sum;
    for (std::size_t i = 0; i < std::min(u.size(), v.size()); ++i) sum.emplace_back(u[i] + v[i]);
    out.values = {{"sum", Json(std::move(sum))},
                  {"zero", Json(base::JsonArray{Json(0.0), Json(0.0)})},
                  {"other", Json(base::JsonArray{Json(1.0), Json(1.0)})}};
  } else {
    return model::NativeInternalFailure{"no handler"};
  }
  return out;
}

}  // namespace

// One list shared by all calls for the whole run; nothing here clears it, so readers see every
// text logged so far, in call order.
std::vector<std::string>& logic_texts() {
  static std::vector<std::string> texts;
  return texts;
}

// The pack is parsed on the first call only; a document that does not parse prints the reason and
// aborts, so no test runs on a partial pack. The handler is attached before the pack moves into
// the static.
const model::ModelPack& kinds_test_pack() {
  static const model::ModelPack pack = [] {
    auto p = model::read_pack(kDocument);
    if (!p) {
      std::cerr << "kinds test pack: " << p.error() << "\n";
      std::abort();
    }
    p->native_handler = handle;
    return std::move(*p);
  }();
  return pack;
}

}  // namespace torven::figures::testing
