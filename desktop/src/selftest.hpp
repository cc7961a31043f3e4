#pragma once
// --selftest: every capability of the compiled-in model computed from its
// worked example with its figures drawn, every example question read back,
// every formula and condition typeset; a plain-text report and an exit
// status.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/src/data.hpp"

namespace torven::desktop {

struct SelftestReport {
  std::vector<std::string> not_answered;
  std::vector<std::string> crashed;
  std::vector<std::string> figures_not_drawn;
  double slowest_ms = 0.0;
  std::string slowest;
  std::uint64_t capabilities = 0;
  std::uint64_t solved = 0;
  std::uint64_t figure_count = 0;
  std::uint64_t caps_with_figures = 0;
  std::uint64_t explained = 0;
  double model_ms = 0.0;
  // The catalogue does not list the model: nothing was checked, and the run
  // must not pass on an empty report.
  bool missing_from_catalogue = false;
};

using IndexedReport = std::pair<std::size_t, SelftestReport>;

// What one capability check found.
struct CapabilityCheck {
  bool in_model = true;  // false: the pack has no such capability
  std::string outcome;
  std::string message;
  bool solved = false;
  bool explained = false;
  // (slug, drawn) of each figure of a solved answer
  std::vector<std::pair<std::string, bool>> figures;
};

// Whether a question read as a capability: (model, key) of the reading's hit
// and of its alternatives; nullopt for a miss.
struct QuestionCheck {
  std::pair<std::string, std::string> hit;
  std::vector<std::pair<std::string, std::string>> alternatives;
};

// The checks the self-test runs, replaceable so that tests can show how the
// report reacts to a failing piece. `defaults()` holds the program's own.
struct SelftestChecks {
  std::function<const std::vector<IndexModel>&()> catalogue;
  std::function<const ModelData*(std::string_view model_id)> display;
  // Builds the input fields, computes and draws the figures of one capability.
  // Throwing counts as a crash.
  std::function<CapabilityCheck(const BundledModel& model, std::string_view key)> capability;
  std::function<std::optional<QuestionCheck>(std::string_view question)> question;
  // Called once with the fonts installed in a windowless frame; runs `body`.
  std::function<void(const std::function<void()>& body)> in_gui_frame;
  // Typesets a tree at a size: an error text, or nullopt when it typesets.
  std::function<std::optional<std::string>(const base::Json& tree, float size)> typeset;
  std::span<const BundledModel> models;
  std::optional<unsigned> parallelism;
  bool verbose = false;
  // Where the verbose lines go (standard error in the program).
  std::function<void(std::string_view)> say;

  static SelftestChecks defaults();
};

// The exit status: 0 when the summary ends in PASS.
int run_selftest();
int run_selftest(const SelftestChecks& checks, std::string& out);

void selftest_worker(std::atomic<std::size_t>& counter, const SelftestChecks& checks,
                     std::mutex& lock, std::vector<IndexedReport>& results);
void sort_selftest_reports(std::vector<IndexedReport>& reports);

// The number of workers for the machine's reported parallelism.
unsigned selftest_worker_count(std::optional<unsigned> parallelism);

}  // namespace torven::desktop
