// Expression trees: read from JSON, then every evaluation and estimate over a
// few known values; none may fail badly, and a bound is never negative.
#include "engine/base/json.hpp"
#include "engine/model/expr.hpp"
#include "fuzz/harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace torven;
  auto json = base::parse_json(fuzz::text_of(data, size));
  if (!json) return 0;
  auto expr = model::read_expr_node(*json);
  if (!expr) return 0;
  const model::KnownValues known{{"x", 1.5}, {"y", -2.0}, {"z", 0.0}, {"big", 1e300}, {"tiny", 1e-300}};
  (void)model::eval_complex(*expr, known);
  if (auto b = model::eval_bounded(*expr, known)) fuzz::require(!(b->bound < 0));
  if (auto e = model::eval_bounded_at_edges(*expr, known)) fuzz::require(!(e->bound < 0));
  if (auto w = model::eval_bounded_wide(*expr, known)) fuzz::require(!(w->bound < 0));
  (void)model::log10_magnitude(*expr, known);
  (void)model::sign_estimate(*expr, known);
  (void)model::estimates_trustworthy(*expr, known);
  (void)model::contains_log1p(*expr);
  return 0;
}
