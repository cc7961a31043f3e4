// The compute engine over the whole compiled-in model: every worked example
// solves, every relation gives back each of its quantities from the others,
// and no input makes a computation throw.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "classical-physics/src/bundled_pack.hpp"
#include "engine/base/json.hpp"
#include "engine/compute/engine.hpp"
#include "engine/compute/solver.hpp"
#include "classical-physics/tests/worked_examples.hpp"

namespace torven::compute {
namespace {

using torven::testing::WorkedExample;
using torven::testing::worked_examples;

TEST(ComputeData, EveryWorkedExampleSolves) {
  const model::ModelPack& pack = model::bundled_pack();
  const auto examples = worked_examples();
  ASSERT_FALSE(examples.empty());
  for (const WorkedExample& ex : examples) {
    Answer a;
    ASSERT_NO_THROW(a = compute(pack, ex.key, ex.inputs, ex.target)) << ex.key;
    if (ex.kind != "formula") continue;  // procedures have their own tests
    EXPECT_EQ(a.outcome, "SOLVED") << ex.key << ": " << a.message;
    EXPECT_EQ(a.target, ex.target) << ex.key;
    EXPECT_TRUE(a.value && std::isfinite(*a.value)) << ex.key;
  }
}

// Every relation's quantities at the worked example, in SI.
std::vector<std::pair<std::string, double>> example_point(const model::ModelPack& pack,
                                                          const WorkedExample& ex) {
  Answer a = compute(pack, ex.key, ex.inputs, ex.target);
  if (a.outcome != "SOLVED" || !a.value || !a.target) return {};
  auto point = a.si;
  point.emplace_back(*a.target, *a.value);
  return point;
}

TEST(ComputeData, EveryRelationRoundTripsForEverySymbol) {
  const model::ModelPack& pack = model::bundled_pack();
  int checked = 0;
  for (const WorkedExample& ex : worked_examples()) {
    if (ex.kind != "formula") continue;
    const model::Relation* rel = model::find_relation(pack.relations, ex.key);
    ASSERT_NE(rel, nullptr) << ex.key;
    const auto point = example_point(pack, ex);
    ASSERT_EQ(point.size(), rel->symbols.size()) << ex.key;
    for (const auto& [target, expected] : point) {
      InputList inputs;
      for (const auto& [name, v] : point)
        if (name != target) inputs.emplace_back(name, InputValue::floating(v));
      Answer a = compute(pack, ex.key, inputs, target);
      const double tol = 1e-9 * std::max(std::fabs(expected), 1e-300);
      if (a.outcome == "AMBIGUOUS") {
        // Two roots: the example's value must be one of them.
        KnownValues known;
        for (const auto& [name, v] : point)
          if (name != target) known[name] = v;
        SolveOutcome o = solve_formula(*rel, target, known);
        ASSERT_TRUE(std::holds_alternative<Several>(o)) << ex.key << " " << target;
        bool found = false;
        for (double v : std::get<Several>(o).values)
          found = found || std::fabs(v - expected) <= tol;
        EXPECT_TRUE(found) << ex.key << " " << target << " = " << expected;
      } else {
        ASSERT_EQ(a.outcome, "SOLVED") << ex.key << " " << target << ": " << a.message;
        EXPECT_NEAR(*a.value, expected, tol) << ex.key << " " << target;
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(ComputeData, OddInputsNeverThrow) {
  const model::ModelPack& pack = model::bundled_pack();
  const char* const texts[] = {"",      "0",      "-1",  "1e308",     "-1e308", "1e-320",
                               "1e999", "nan",    "abc", "3 furlong", "5 degC", "1e300 km",
                               "-0",    "1e-300", "2 ^", "\xff"};
  for (const model::Relation& r : pack.relations) {
    for (const model::SymbolSpec& s : r.symbols) {
      for (const char* text : texts) {
        InputList inputs;
        for (const model::SymbolSpec& o : r.symbols)
          if (o.name != s.name && o.name != r.lhs)
            inputs.emplace_back(o.name, InputValue::str("2"));
        inputs.emplace_back(s.name, InputValue::str(text));
        Answer a;
        ASSERT_NO_THROW(a = compute(pack, r.key, inputs, std::nullopt))
            << r.key << " " << s.name << "=" << text;
        EXPECT_FALSE(a.outcome.empty());
        if (a.outcome == "SOLVED") {
          EXPECT_TRUE(a.value && std::isfinite(*a.value)) << r.key;
        }
      }
    }
    // Each symbol alone as the unknown, the others at 0 and at huge values.
    for (const model::SymbolSpec& s : r.symbols) {
      for (double v : {0.0, 1e-310, 1e200, -1e200}) {
        InputList inputs;
        for (const model::SymbolSpec& o : r.symbols)
          if (o.name != s.name) inputs.emplace_back(o.name, InputValue::floating(v));
        ASSERT_NO_THROW((void)compute(pack, r.key, inputs, s.name)) << r.key << " " << s.name;
      }
    }
  }
}

}  // namespace
}  // namespace torven::compute
