/*
 * Builds the model pack the figure tests share: an embedded JSON document is parsed once, and its
 * native procedures are all answered by one handler in this file. The handler first logs each
 * call's key and first input value into a process-wide list, then computes the outputs by key, so
 * a test can clear the list, run a figure and read back which values were evaluated and in what
 * order. Two procedures exist for edge cases: positive_only refuses inputs below 1 and raises the
 * cut-off flag between 80 and 85, and the flat ones return 5 whatever their input. The pack and
 * the log both live in function-local statics, so they persist across tests in one process.
 */
#include "test_pack.hpp"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/compute/coerce.hpp"
#include "engine/figures/budget.hpp"

namespace torven::figures::testing {

namespace {

// Two relations (uniform_motion and glow) and eight procedures; each relation carries a form
// solving for each of its symbols plus residual terms, while each procedure only declares typed
// inputs and outputs and is marked native, leaving its values to handle. scaled's n has a minimum
// of 0, which the step-walk test relies on.
const char* const kDocument = R"({
 "model": "figtest", "version": "0",
 "kinds": {
  "length": {"dim": ["0","1","0","0","0","0","0","0"], "unit": "m"},
  "speed": {"dim": ["0","1","-1","0","0","0","0","0"], "unit": "m/s"},
  "time": {"dim": ["0","0","1","0","0","0","0","0"], "unit": "s"},
  "ratio": {"dim": ["0","0","0","0","0","0","0","0"], "unit": "1"}
 },
 "relations": [{
  "key": "uniform_motion", "name": "Motion at constant velocity", "equation": "d = v*t",
  "lhs": "d", "order": ["d", "v", "t"],
  "symbols": {
   "d": {"kind": "length", "role": "distance", "sign": "any", "desc": "distance travelled", "default": null},
   "v": {"kind": "speed", "role": "plain", "sign": "any", "desc": "constant speed", "default": null},
   "t": {"kind": "time", "role": "plain", "sign": "nonnegative", "desc": "elapsed time", "default": null}
  },
  "forms": {
   "d": [{"form": {"*": [{"s": "v"}, {"s": "t"}]}, "terms": [{"*": [{"s": "v"}, {"s": "t"}]}], "bounded_terms": [{"*": [{"s": "v"}, {"s": "t"}]}], "variants": [], "alt": null}],
   "v": [{"form": {"*": [{"s": "d"}, {"^": [{"s": "t"}, {"n": -1.0}]}]}, "terms": [{"*": [{"s": "d"}, {"^": [{"s": "t"}, {"n": -1.0}]}]}], "bounded_terms": [{"*": [{"s": "d"}, {"^": [{"s": "t"}, {"n": -1.0}]}]}], "variants": [], "alt": null}],
   "t": [{"form": {"*": [{"s": "d"}, {"^": [{"s": "v"}, {"n": -1.0}]}]}, "terms": [{"*": [{"s": "d"}, {"^": [{"s": "v"}, {"n": -1.0}]}]}], "bounded_terms": [{"*": [{"s": "d"}, {"^": [{"s": "v"}, {"n": -1.0}]}]}], "variants": [], "alt": null}]
  },
  "residual_terms": [{"s": "d"}, {"*": [{"n": -1.0}, {"s": "v"}, {"s": "t"}]}],
  "residual_bounded": [{"s": "d"}, {"*": [{"n": -1.0}, {"s": "v"}, {"s": "t"}]}],
  "assumptions": [], "requires": [], "dimensions_consistent": true
 }, {
  "key": "glow", "name": "Glow of odd harmonics", "equation": "y = e*n",
  "lhs": "y", "order": ["y", "e", "n"],
  "symbols": {
   "y": {"kind": "ratio", "role": "plain", "sign": "any", "desc": "glow", "default": null},
   "e": {"kind": "ratio", "role": "emissivity", "sign": "nonnegative", "max": 1.0, "desc": "emissivity", "default": null},
   "n": {"kind": "ratio", "role": "harmonic", "sign": "positive", "min": 1.0, "integer": true, "odd": true, "desc": "harmonic number", "default": null}
  },
  "forms": {
   "y": [{"form": {"*": [{"s": "e"}, {"s": "n"}]}, "terms": [{"*": [{"s": "e"}, {"s": "n"}]}], "bounded_terms": [{"*": [{"s": "e"}, {"s": "n"}]}], "variants": [], "alt": null}],
   "e": [{"form": {"*": [{"s": "y"}, {"^": [{"s": "n"}, {"n": -1.0}]}]}, "terms": [{"*": [{"s": "y"}, {"^": [{"s": "n"}, {"n": -1.0}]}]}], "bounded_terms": [{"*": [{"s": "y"}, {"^": [{"s": "n"}, {"n": -1.0}]}]}], "variants": [], "alt": null}],
   "n": [{"form": {"*": [{"s": "y"}, {"^": [{"s": "e"}, {"n": -1.0}]}]}, "terms": [{"*": [{"s": "y"}, {"^": [{"s": "e"}, {"n": -1.0}]}]}], "bounded_terms": [{"*": [{"s": "y"}, {"^": [{"s": "e"}, {"n": -1.0}]}]}], "variants": [], "alt": null}]
  },
  "residual_terms": [{"s": "y"}, {"*": [{"n": -1.0}, {"s": "e"}, {"s": "n"}]}],
  "residual_bounded": [{"s": "y"}, {"*": [{"n": -1.0}, {"s": "e"}, {"s": "n"}]}],
  "assumptions": [], "requires": [], "dimensions_consistent": true
 }],
 "procedures": [
  {"key": "scaled", "name": "Scaled", "native": true, "primary": "y",
   "inputs": [{"symbol": "n", "kind": "number", "type": "integer", "meaning": "count", "min": 0},
              {"symbol": "x", "kind": "length", "type": "number", "meaning": "Step length"}],
   "outputs": [{"symbol": "y", "kind": "length", "meaning": "total length"},
               {"symbol": "parity", "kind": "number", "meaning": "parity of the count"}]},
  {"key": "flat_int", "name": "Flat integer", "native": true, "primary": "c",
   "inputs": [{"symbol": "k", "kind": "number", "type": "integer", "meaning": "whole count"}],
   "outputs": [{"symbol": "c", "kind": "length", "meaning": "constant"}]},
  {"key": "flat", "name": "Flat", "native": true, "primary": "c",
   "inputs": [{"symbol": "x", "kind": "length", "type": "number", "meaning": ""}],
   "outputs": [{"symbol": "c", "kind": "length", "meaning": "constant"}]},
  {"key": "vec", "name": "Vector", "native": true, "primary": "total",
   "inputs": [{"symbol": "v", "kind": "length", "type": "vector", "meaning": "lengths"}],
   "outputs": [{"symbol": "total", "kind": "length", "meaning": "sum of the lengths"},
               {"symbol": "doubled", "kind": "length", "meaning": "doubled lengths"}]},
  {"key": "obj", "name": "Object", "native": true, "primary": "parts",
   "inputs": [{"symbol": "x", "kind": "number", "type": "number", "meaning": "x"}],
   "outputs": [{"symbol": "parts", "kind": "number", "meaning": "the parts"}]},
  {"key": "positive_only", "name": "Positive only", "native": true, "primary": "y",
   "inputs": [{"symbol": "x", "kind": "number", "type": "number", "meaning": "x"}],
   "outputs": [{"symbol": "y", "kind": "number", "meaning": "copy"}]},
  {"key": "route", "name": "Route", "native": true, "primary": "len",
   "inputs": [{"symbol": "route", "kind": "number", "type": "text", "meaning": "route"}],
   "outputs": [{"symbol": "len", "kind": "length", "meaning": "route number"}]},
  {"key": "triple", "name": "Triple", "native": true, "primary": "p",
   "inputs": [{"symbol": "a", "kind": "number", "type": "number", "meaning": "a"},
              {"symbol": "b", "kind": "number", "type": "number", "meaning": "b"},
              {"symbol": "c", "kind": "number", "type": "number", "meaning": "c"}],
   "outputs": [{"symbol": "p", "kind": "length", "meaning": ""},
               {"symbol": "q", "kind": "length", "meaning": "second length"},
               {"symbol": "r", "kind": "time", "meaning": "a time"},
               {"symbol": "w", "kind": "number", "meaning": "a word"}]}
 ],
 "labels": {}
})";

// Returns the first input of that name that holds a real or an integer, the integer widened to
// double; an input of that name holding anything else is passed over, and NaN comes back when
// nothing matches, so callers see NaN for vector and text inputs.
double real(const model::NativeInputs& in, std::string_view name) {
  for (const auto& [symbol, value] : in) {
    if (symbol != name) continue;
    if (const auto* r = value.get_if<compute::CoercedValue::Real>()) return r->value;
    if (const auto* i = value.get_if<compute::CoercedValue::Int>()) return double(i->value);
  }
  return NAN;
}

model::NativeResult handle(std::string_view key, const model::NativeInputs& in) {
  using base::Json;
  model::NativeValues out;
  // The call is logged before dispatch, so refused calls (positive_only below 1) and keys without
  // a handler are recorded too; a call with no inputs is not logged.
  if (!in.empty()) {
    // The first input is looked up by its own name, so it is read as real reads it: a vector or
    // text first input logs NaN.
    const double first = real(in, in.front().first);
    calls().push_back({std::string(key), first});
  }
  if (key == "flat_int") {
    out.values = {{"c", Json(5.0)}};
  } else if (key == "scaled") {
    const double n = real(in, "n"), x = real(in, "x");
    // fmod keeps the sign of n, and only a zero remainder reads "even": n = 4 is even, while 3, -3
    // and NaN all read "odd".
    out.values = {{"y", Json(n * x)},
                  {"parity", Json(std::fmod(n, 2) == 0 ? "even" : "odd")}};
  } else if (key == "flat") {
    out.values = {{"c", Json(5.0)}};
  } else if (key == "vec") {
    const auto* v = in.at(0).second.get_if<compute::CoercedValue::Vector>();
    double total = 0;
    base::JsonArray doubled;
    // Each element adds to the total and appears doubled in the list: {1, 2} gives total 3 and
    // doubled [2, 4].
    for (double e : v->values) {
      total += e;
      doubled.emplace_back(2 * e);
    }
    out.values = {{"total", Json(total)}, {"doubled", Json(std::move(doubled))}};
  } else if (key == "obj") {
    const double x = real(in, "x");
    // An object with two numbers and one text member, for tests of object-valued results.
    base::JsonObject o;
    o.emplace_back("a", Json(x));
    o.emplace_back("b", Json(2 * x));
    o.emplace_back("s", Json("text"));
    out.values = {{"parts", Json(std::move(o))}};
  } else if (key == "positive_only") {
    const double x = real(in, "x");
    // A failure here means that x has no answer, which the sweep tests see as gaps.
    if (x < 1) return model::NativeFailure{"x must be at least 1"};
    // The value is still returned, so the point has an answer but the flag marks its evaluation as
    // cut short; this file only ever sets the flag.
    if (x > 80 && x < 85) cut_off_flag() = true;  // stands for a computation cut short
    out.values = {{"y", Json(x)}};
  } else if (key == "route") {
    const auto* t = in.at(0).second.get_if<compute::CoercedValue::Text>();
    double n = 0;
    // Reads the first run of digits that is worth more than 0 and stops at the next non-digit:
    // "A12-7" gives 12, while "0-5" gives 5 because a run worth 0 does not end the scan.
    for (char c : t->value) {
      if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
      else if (n > 0) break;
    }
    out.values = {{"len", Json(n)}};
  } else if (key == "triple") {
    // Copies a, b and c into outputs declared as two lengths and a time, and adds a fixed text
    // output.
    out.values = {{"p", Json(real(in, "a"))},
                  {"q", Json(real(in, "b"))},
                  {"r", Json(real(in, "c"))},
                  {"w", Json("word")}};
  } else {
    // Any key not handled above is reported as an internal failure, not as a refused input.
    return model::NativeInternalFailure{"no handler"};
  }
  return out;
}

}  // namespace

// A function-local static, so the handler and every test share one log; nothing here clears it, so
// tests clear it before the calls they want to count.
std::vector<std::pair<std::string, double>>& calls() {
  static std::vector<std::pair<std::string, double>> log;
  return log;
}

// The values of one key's calls, in call order, with duplicates kept.
std::vector<double> calls_of(std::string_view key) {
  std::vector<double> out;
  for (const auto& [k, x] : calls())
    if (k == key) out.push_back(x);
  return out;
}

const model::ModelPack& figure_test_pack() {
  // Built once on first use, which the language makes thread-safe; a document that fails to parse
  // prints the error and aborts, since no figure test can run without the pack.
  static const model::ModelPack pack = [] {
    auto p = model::read_pack(kDocument);
    if (!p) {
      std::cerr << "figure test pack: " << p.error() << "\n";
      std::abort();
    }
    // The handler is attached before the pack is moved into the static, so the pack the tests
    // receive answers its native procedures through handle.
    p->native_handler = handle;
    return std::move(*p);
  }();
  return pack;
}

}  // namespace torven::figures::testing
