// Consistent inputs at the edge of a square root's, an arcsine's or an
// arccosine's domain: rounding can push the argument a unit in the last place
// outside, and the engine must still answer with the edge value itself.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "classical-physics/src/bundled_pack.hpp"
#include "engine/compute/engine.hpp"
#include "engine/compute/solver.hpp"

namespace torven::compute {
namespace {

constexpr double kPi = std::numbers::pi;

struct EdgeCase {
  const char* what;
  const char* key;
  std::vector<std::pair<const char*, const char*>> inputs;
  const char* target;
  double expected;  // in SI
};

// Textbook inputs whose answer lies exactly on a domain edge.
TEST(EdgeInputs, ConsistentInputsAtAnEdgeSolveToTheEdge) {
  const model::ModelPack& pack = model::bundled_pack();
  const EdgeCase cases[] = {
      {"force at 90 deg", "force_on_current_wire",
       {{"B", "0.2 T"}, {"I", "5 A"}, {"L", "0.3 m"}, {"F", "0.3 N"}}, "theta", kPi / 2},
      {"drop from rest", "energy_conservation_speed",
       {{"v", "29.4 m/s"}, {"g", "9.8 m/s^2"}, {"h", "44.1 m"}}, "u", 0.0},
      {"braking to rest", "constant_acceleration_speed_distance",
       {{"u", "0.3 m/s"}, {"a", "-0.1 m/s^2"}, {"s", "0.45 m"}}, "v", 0.0},
      {"braking from speed to rest", "constant_acceleration_speed_distance",
       {{"v", "0 m/s"}, {"a", "-0.1 m/s^2"}, {"s", "0.45 m"}}, "u", 0.3},
      {"field along the wire", "force_on_current_wire",
       {{"B", "0.2 T"}, {"I", "5 A"}, {"L", "0.3 m"}, {"F", "0 N"}}, "theta", 0.0},
      {"power factor 1", "ac_average_power",
       {{"Vrms", "230 V"}, {"Irms", "0.3 A"}, {"P", "69 W"}}, "phi", 0.0},
      {"range at 45 deg", "projectile_range",
       {{"u", "14 m/s"}, {"g", "9.8 m/s^2"}, {"R", "20 m"}}, "theta", kPi / 4},
      {"force on a charge at 90 deg", "magnetic_force_on_charge",
       {{"q", "0.3 C"}, {"v", "0.7 m/s"}, {"B", "0.1 T"}, {"F", "0.021 N"}}, "theta", kPi / 2},
  };
  for (const EdgeCase& c : cases) {
    InputList inputs;
    for (const auto& [name, text] : c.inputs) inputs.emplace_back(name, InputValue::str(text));
    const Answer a = compute(pack, c.key, inputs, std::string(c.target));
    ASSERT_EQ(a.outcome, "SOLVED") << c.what << ": " << a.message;
    EXPECT_NEAR(*a.value, c.expected, 1e-7 * std::max(1.0, c.expected)) << c.what;
  }
}

// Beyond the edge by more than rounding can explain: still refused, with the
// message that names the inconsistency.
TEST(EdgeInputs, InconsistentInputsBeyondAnEdgeAreStillRefused) {
  const model::ModelPack& pack = model::bundled_pack();
  const EdgeCase cases[] = {
      {"force above BIL", "force_on_current_wire",
       {{"B", "0.2 T"}, {"I", "5 A"}, {"L", "0.3 m"}, {"F", "0.3000001 N"}}, "theta", 0},
      {"final speed too low for the drop", "energy_conservation_speed",
       {{"v", "29.39 m/s"}, {"g", "9.8 m/s^2"}, {"h", "44.1 m"}}, "u", 0},
      {"braking past rest", "constant_acceleration_speed_distance",
       {{"u", "0.3 m/s"}, {"a", "-0.1 m/s^2"}, {"s", "0.4500001 m"}}, "v", 0},
      {"power above Vrms Irms", "ac_average_power",
       {{"Vrms", "230 V"}, {"Irms", "0.3 A"}, {"P", "69.0001 W"}}, "phi", 0},
  };
  for (const EdgeCase& c : cases) {
    InputList inputs;
    for (const auto& [name, text] : c.inputs) inputs.emplace_back(name, InputValue::str(text));
    const Answer a = compute(pack, c.key, inputs, std::string(c.target));
    EXPECT_EQ(a.outcome, "INVALID_INPUT") << c.what;
    EXPECT_NE(a.message.find("These inputs cannot all hold at once: check each value and its unit."),
              std::string::npos)
        << c.what << ": " << a.message;
  }
}

// A realistic value for a quantity: of its sign, within an order of magnitude
// of 1 in SI (angles between 0.1 and 1.4 rad).
double realistic(std::mt19937_64& rng, const model::SymbolSpec& s) {
  std::uniform_real_distribution<double> mantissa(0.5, 5.0);
  if (s.kind == "angle") return std::uniform_real_distribution<double>(0.1, 1.4)(rng);
  return mantissa(rng);
}

bool has_edge_function(const model::Expr& e) {
  switch (e.kind()) {
    case model::ExprKind::Sum:
      for (const model::Expr& t : std::get<model::Expr::Sum>(e.node).terms)
        if (has_edge_function(t)) return true;
      return false;
    case model::ExprKind::Product:
      for (const model::Expr& f : std::get<model::Expr::Product>(e.node).factors)
        if (has_edge_function(f)) return true;
      return false;
    case model::ExprKind::Power: {
      const auto& p = std::get<model::Expr::Power>(e.node);
      const model::Expr& x = *p.exponent;
      const bool root = (x.as<model::Expr::Rational>() && x.as<model::Expr::Rational>()->q != 1) ||
                        (x.as<model::Expr::Num>() &&
                         x.as<model::Expr::Num>()->value != std::trunc(x.as<model::Expr::Num>()->value));
      return root || has_edge_function(*p.base);
    }
    case model::ExprKind::Call: {
      const auto& c = std::get<model::Expr::Call>(e.node);
      if (c.function == model::ExprFunction::Asin || c.function == model::ExprFunction::Acos)
        return true;
      for (const model::Expr& a : c.args)
        if (has_edge_function(a)) return true;
      return false;
    }
    default:
      return false;
  }
}

// The values at which a quantity, solved through a square root, an arcsine
// or an arccosine, sits on the edge of that function's domain: rest (zero)
// when zero is allowed, and 45 and 90 degrees for angles.
std::vector<double> edge_values(const model::Relation& r, const model::SymbolSpec& s) {
  std::vector<double> out;
  auto forms = r.forms.find(s.name);
  if (forms == r.forms.end()) return out;
  bool edge = false;
  for (const model::SolvedForm& f : forms->second) edge = edge || has_edge_function(f.form);
  if (!edge) return out;
  if (obeys_sign_rule(s.sign, 0.0)) out.push_back(0.0);
  if (s.kind == "angle") {
    out.push_back(kPi / 4);
    out.push_back(kPi / 2);
  }
  return out;
}

bool satisfies(const model::Relation& r, const KnownValues& known, const std::string& name,
               double value) {
  KnownValues k = known;
  k[name] = value;
  auto res = check_residual(r, k);
  return res && residual_passes(*res);
}

// For every relation and every quantity with an edge value: random realistic
// values for the others, one of them computed from the rest, and the quantity
// solved back. It must come back at the edge, within the solver's bound.
TEST(EdgeInputs, EveryRelationSolvesBackToAnEdgeValue) {
  const model::ModelPack& pack = model::bundled_pack();
  std::mt19937_64 rng(20261212);
  int checked = 0;
  std::vector<std::string> failures;
  for (const model::Relation& r : pack.relations) {
    for (const model::SymbolSpec& edge : r.symbols) {
      for (double e : edge_values(r, edge)) {
        for (const model::SymbolSpec& dep : r.symbols) {
          if (dep.name == edge.name) continue;
          for (int draw = 0; draw < 3; ++draw) {
            InputList forward;
            forward.emplace_back(edge.name, InputValue::floating(e));
            for (const model::SymbolSpec& o : r.symbols)
              if (o.name != edge.name && o.name != dep.name)
                forward.emplace_back(o.name, InputValue::floating(realistic(rng, o)));
            const Answer f = compute(pack, r.key, forward, dep.name);
            if (f.outcome != "SOLVED") continue;  // these inputs admit no such case
            KnownValues known;
            InputList back;
            for (const auto& [name, v] : f.si)
              if (name != edge.name) {
                known[name] = v;
                back.emplace_back(name, InputValue::floating(v));
              }
            known[dep.name] = *f.value;
            back.emplace_back(dep.name, InputValue::floating(*f.value));
            const Answer b = compute(pack, r.key, back, edge.name);
            const SolveOutcome o = solve_formula(r, edge.name, known);
            std::string where = r.key + " " + edge.name + "=" + std::to_string(e) + " via " +
                                dep.name + "=" + std::to_string(*f.value);
            ++checked;
            if (const auto* several = std::get_if<Several>(&o)) {
              bool found = false;
              for (double v : several->values) found = found || std::fabs(v - e) <= 1e-9;
              if (!found) failures.push_back(where + ": several, none at the edge");
              continue;
            }
            if (b.outcome != "SOLVED") {
              failures.push_back(where + ": " + b.outcome + " " + b.message);
              continue;
            }
            const auto* s = std::get_if<Solved>(&o);
            if (!s) {
              failures.push_back(where + ": the solver did not solve");
              continue;
            }
            if (std::fabs(s->value - e) <= s->bound) continue;
            // Where the relation is not one to one (sin 2 theta at 90 degrees, a
            // branch the capability's assumption chooses), another value may be
            // the answer: it must satisfy the relation as well as the edge does.
            if (!(satisfies(r, known, edge.name, s->value) && satisfies(r, known, edge.name, e)))
              failures.push_back(where + ": got " + std::to_string(s->value) + " bound " +
                                 std::to_string(s->bound));
          }
        }
      }
    }
  }
  for (const std::string& f : failures) ADD_FAILURE() << f;
  EXPECT_GT(checked, 400);
  std::printf("checked %d\n", checked);
}

}  // namespace
}  // namespace torven::compute
