#pragma once
// A model of other subjects for the figure kinds that physics never reaches:
// procedures with native handlers over logic texts, choices, complex roots,
// matrices, ciphers, graphs, words, genotypes, points and vectors.

#include <string>
#include <string_view>
#include <vector>

#include "engine/model/pack.hpp"

namespace torven::figures::testing {

// Procedures (all native):
//   "sat":      f, g (text; g optional) -> satisfiable (boolean: f and g can
//               both be true), model (a satisfying assignment as an object).
//   "assign":   bits (text "a=1, b=0") -> code (the bits read as a binary
//               number, first name most significant).
//   "heat":     finish (choice matte/gloss, no effect), material (choice
//               copper/steel/glass), hot (boolean), size (number)
//               -> q (power: k(material) * size, doubled when hot).
//   "roots":    a, b (number) -> z1, z2 (complex roots of x^2 + a x + b),
//               rho (spectral radius).
//   "many_roots": x (number) -> r1..r5 {"re": x, "im": k}, plain (a number),
//               broken {"re": null, "im": 1}.
//   "matrix":   m (matrix) -> square (m times its transpose), edges (m).
//   "cipher":   msg (text), shift (integer) -> out (msg shifted).
//   "graph":    edges (edges), start (text, optional), xy (matrix, optional)
//               -> path (start and its first neighbour), degree (per node),
//               best_node (the node of highest degree), total (weights).
//   "word":     w (text) -> score (sum of letter positions a=1..z=26).
//   "pair":     a, b (text) -> score (10 x letters of a + letters of b).
//   "cross":    p1, p2, p3 (text genotypes; p3 optional) -> dominant (the
//               share of capital letters over all of them).
//   "classify": pts (matrix), w (vector, optional), b (number, optional)
//               -> labels (1 where w.x + b > 0, else 0), centres (2 x 2).
//   "combo":    material (choice copper/steel), bits (assignments), p1, p2
//               (genotypes) -> total (100 or 200, plus 10 x the bits'
//               code, plus the capitals of p1 and p2), scores [1, 2, 3].
//   "vectors":  u, v (vector, length) -> sum (length), zero (length),
//               other (time).
const model::ModelPack& kinds_test_pack();

// Every text the handler of "sat" and "assign" received, in order.
std::vector<std::string>& logic_texts();

}  // namespace torven::figures::testing
