#pragma once
// Computing a capability page from the window: the request written and read
// back as JSON text, the engine's answer written and read back into what the
// page shows, on a worker thread that sends one message back.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "desktop/src/data.hpp"
#include "desktop/src/figures_view.hpp"
#include "desktop/src/threads.hpp"

namespace torven::desktop {

struct App;
struct CapForm;

// One result line of an answer as shown.
struct ValueLine {
  std::string name;
  std::string label;
  std::string shown;
  std::string exact;
  std::string unit;  // empty when none or "1"
};

struct AnswerView {
  std::string outcome;
  std::string message;
  std::vector<ValueLine> values;
  std::string headline;
  std::vector<std::string> assumptions;
  std::optional<std::string> explanation;
  double elapsed_ms = 0;
  bool solved = false;
};

// A computed result, or figures redrawn for another theme. Both carry the
// request id and the serial of the page they were made for.
struct Computed {
  AnswerView answer;
  std::string request_text;
  std::vector<FigureItem> figures;
  std::uint64_t request_id = 0;
  std::uint64_t page_serial = 0;
  bool dark = false;
};
struct Redrawn {
  std::vector<FigureItem> figures;
  std::uint64_t request_id = 0;
  std::uint64_t page_serial = 0;
  bool dark = false;
};
struct WorkerMessage {
  std::variant<Computed, Redrawn> body;
};

struct ComputeJob;  // defined with compute_worker

// Window thread: numbers the request, marks the page busy and starts the
// compute thread. Does nothing unless a capability page is shown.
void start_compute(App& app);

// The answer view and the request text of a form. Pure apart from the
// calling thread's figure cache.
std::pair<AnswerView, std::string> compute_capability(const BundledModel& model, const CapForm& form);

}  // namespace torven::desktop
