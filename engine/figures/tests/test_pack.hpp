#pragma once
// A small model for the figure tests: one formula (d = v*t) and procedures
// computed by a handler in the test, with integer, vector, text and object
// inputs and results.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/model/pack.hpp"

namespace torven::figures::testing {

// Relations: "uniform_motion" (d = v*t; v any sign, t nonnegative).
// Procedures (native):
//   "scaled": n (integer, min 0), x (number, length) -> y = n*x (length),
//             parity ("even" or "odd"); primary y.
//   "flat_int": k (integer) -> c = 5 (length), whatever k is.
//   "flat":   x (number) -> c = 5 (length), whatever x is.
//   "vec":    v (vector, length) -> total (length), doubled (list of 2v).
//   "obj":    x (number) -> parts {"a": x, "b": 2x, "s": "text"}.
//   "positive_only": x (number) -> y = x, refused below 1 ("INVALID_INPUT");
//             between 80 and 85 the computation reports itself cut short.
//   "route":  route (text) -> len = the first whole number in it (length).
//   "triple": a, b, c (number, length) -> a m, b m, c s and a text.
const model::ModelPack& figure_test_pack();

// Every call of the handler: the key and the first input's value (numbers
// as given in SI, integers as they are; NaN for other kinds).
std::vector<std::pair<std::string, double>>& calls();
std::vector<double> calls_of(std::string_view key);

}  // namespace torven::figures::testing
