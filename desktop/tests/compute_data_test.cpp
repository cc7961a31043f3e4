// Every worked example of the compiled-in model, computed from its page's
// prefilled fields as the window does: solved, with value lines, and with its
// explanation filled.

#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/src/cap_page.hpp"
#include "desktop/src/compute.hpp"
#include "desktop/src/data.hpp"
#include "engine/model/pack.hpp"

namespace torven::desktop {
namespace {

TEST(ComputeData, EveryWorkedExampleSolvesWithLinesAndItsExplanation) {
  const BundledModel& model = model_registry().front();
  const model::ModelPack& pack = model.pack();
  const ModelData* data = model_data(model.id);
  ASSERT_NE(data, nullptr);
  std::vector<std::string> keys;
  for (const auto& rel : pack.relations) keys.push_back(rel.key);
  for (const auto& proc : pack.procedures) keys.push_back(proc.key);
  ASSERT_EQ(keys.size(), 134u);
  std::size_t explained = 0;
  for (const std::string& key : keys) {
    std::optional<CapForm> form = build_input_fields(key);
    ASSERT_TRUE(form) << key;
    auto [view, text] = compute_capability(model, *form);
    EXPECT_EQ(view.outcome, "SOLVED") << key << ": " << view.message << "\n" << text;
    EXPECT_FALSE(view.values.empty()) << key;
    for (const ValueLine& line : view.values) {
      EXPECT_FALSE(line.name.empty()) << key;
      EXPECT_FALSE(line.shown.empty()) << key;
      EXPECT_FALSE(line.label.empty()) << key << " " << line.name;
    }
    EXPECT_FALSE(view.headline.empty()) << key;
    if (const Explain* explain = data->find_explain(key)) {
      if ((explain->standard && !explain->standard->empty()) ||
          (explain->short_ && !explain->short_->empty())) {
        EXPECT_TRUE(view.explanation) << key;
        if (view.explanation) {
          EXPECT_EQ(view.explanation->find("{in:"), std::string::npos) << key;
          // At the worked example the full template fills, not the short one,
          // unless it names a constant (g, G ...) that the example leaves to its
          // default: then the short one, which never names such a constant.
          const bool names_blank_constant =
              explain->standard &&
              std::ranges::any_of(form->inputs, [&](const InputField& f) {
                if (!f.value.empty() || (form->target && *form->target == f.symbol)) return false;
                for (const char* kind : {"{in:", "{val:", "{unit:"})
                  if (explain->standard->find(kind + f.symbol + "}") != std::string::npos)
                    return true;
                return false;
              });
          const std::optional<std::string>& expected =
              names_blank_constant ? explain->short_ : explain->standard;
          if (expected && !expected->empty()) {
            const std::string& t = *expected;
            EXPECT_TRUE(view.explanation->starts_with(t.substr(0, t.find('{'))))
                << key << ": " << *view.explanation;
          }
          ++explained;
        }
      }
    }
  }
  EXPECT_GT(explained, 120u);
}

}  // namespace
}  // namespace torven::desktop
