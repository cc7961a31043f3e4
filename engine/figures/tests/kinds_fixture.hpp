#pragma once
// Helpers of the kind tests: the context of a solved request of the kinds
// test pack, a budget of a known size, and a draft finished into a document.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/compute/engine.hpp"
#include "engine/figures/budget.hpp"
#include "engine/figures/context.hpp"
#include "engine/figures/document.hpp"
#include "engine/figures/figures.hpp"
#include "kinds_pack.hpp"
#include "svg_check.hpp"

namespace torven::figures::testing {

inline FigureContext solved_context(std::string_view key, const compute::InputList& inputs) {
  const model::ModelPack& pack = kinds_test_pack();
  const compute::Answer answer = compute::compute(pack, key, inputs, std::nullopt);
  EXPECT_EQ(answer.outcome, "SOLVED") << key << ": " << answer.message;
  return make_context(pack, key, answer, answer_results(pack, key, answer), inputs);
}

// A budget whose first answer is taken as known, so that `remaining_samples`
// starts at `count` and falls by one per evaluation.
inline FigureBudget budget_of(std::string_view key, std::uint64_t count) {
  FigureBudget b(kinds_test_pack(), std::string(key), std::nullopt, count, std::nullopt);
  b.take_cached(0);
  return b;
}

// The draft as a figure document; fails the test when it is not well formed.
inline Figure finished(const std::optional<FigureDraft>& draft) {
  std::vector<Figure> figures;
  push_figure("", "test", figures, draft);
  if (figures.empty()) {
    ADD_FAILURE() << "no figure";
    return {};
  }
  EXPECT_EQ(xml_fault(figures.front().svg), "") << figures.front().svg;
  return figures.front();
}

inline std::size_t count_of(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

inline compute::InputValue text(std::string s) { return compute::InputValue::str(std::move(s)); }

}  // namespace torven::figures::testing

namespace torven::figures::testing {
inline std::string join_texts(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
  return out;
}
}  // namespace torven::figures::testing
