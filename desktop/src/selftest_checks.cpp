// The self-test's own checks: the program's pieces as the window uses them.
#include <variant>

#include "desktop/src/cap_page.hpp"
#include "desktop/src/compute.hpp"
#include "desktop/src/figures_view.hpp"
#include "desktop/src/fonts.hpp"
#include "desktop/src/math.hpp"
#include "desktop/src/search.hpp"
#include "desktop/src/selftest.hpp"

namespace torven::desktop {

namespace {

// The fonts of the windowless frame the MATH check runs in.
thread_local const FontSet* g_frame_fonts = nullptr;

// Reads one capability as a page would: builds its input fields from the key, computes them
// against the model, and copies the outcome, message, solved flag and whether an explanation came
// back into the check.
CapabilityCheck check_capability(const BundledModel& model, std::string_view key) {
  CapabilityCheck check;
  const std::optional<CapForm> form = build_input_fields(key);
  // No input form for the key means the pack lacks the capability; the check returns with solved
  // false and no figures.
  if (!form) {
    check.in_model = false;
    return check;
  }
  auto [view, request] = compute_capability(model, *form);
  check.outcome = view.outcome;
  check.message = view.message;
  check.solved = view.solved;
  check.explained = view.explanation.has_value();
  // Figures are drawn only for a solved answer; each one is recorded as its slug paired with
  // whether a raster came back.
  if (view.solved) {
    // Light theme, scale 1: the figures are drawn as a page would get them.
    for (const FigureItem& item : draw_figures(model.pack(), request, false, 1.0f))
      check.figures.emplace_back(item.slug, item.raster != nullptr);
  }
  return check;
}

// Only a reading counts: any other kind of ask result gives nullopt. Otherwise the hit and each
// alternative are recorded as (model, key) pairs.
std::optional<QuestionCheck> check_question(std::string_view question) {
  const AskResult result = ask_question(question);
  const auto* reading = std::get_if<AskReading>(&result);
  if (!reading) return std::nullopt;
  QuestionCheck check;
  check.hit = {std::string(reading->hit.model), reading->hit.key};
  for (const SearchHit& h : reading->alternatives)
    check.alternatives.emplace_back(std::string(h.model), h.key);
  return check;
}

// Publishes the frame's fonts through the thread-local pointer for the length of `body`, so
// typeset_tree can reach them without a parameter; the pointer is null again once `body` returns.
void in_windowless_frame(const std::function<void()>& body) {
  WindowlessGui gui;
  gui.frame([&] {
    g_frame_fonts = &gui.fonts();
    body();
    g_frame_fonts = nullptr;
  });
}

// Called outside in_windowless_frame, no fonts are set and the tree fails with an error text.
// Otherwise the sizing check's error is passed on.
std::optional<std::string> typeset_tree(const base::Json& tree, float size) {
  if (!g_frame_fonts) return "no fonts installed";
  const auto box = check_formula_size(*g_frame_fonts, tree, size);
  if (!box) return box.error();
  return std::nullopt;
}

}  // namespace

// Wires each hook to the program's own piece; verbose stays false and `say` stays empty.
SelftestChecks SelftestChecks::defaults() {
  SelftestChecks checks;
  checks.catalogue = []() -> const std::vector<IndexModel>& { return catalogue_index(); };
  checks.display = [](std::string_view id) { return model_data(id); };
  checks.capability = check_capability;
  checks.question = check_question;
  checks.in_gui_frame = in_windowless_frame;
  checks.typeset = typeset_tree;
  checks.models = model_registry();
  checks.parallelism = available_parallelism();
  return checks;
}

}  // namespace torven::desktop
