#pragma once
// Computing a capability page from the window: the request written and read
// back as JSON text, the engine's answer written and read back into what the
// page shows, on a worker thread that sends one message back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "desktop/src/data.hpp"
#include "desktop/src/figures_view.hpp"
#include "desktop/src/threads.hpp"
#include "engine/compute/request.hpp"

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

// The figure cache of one thread: the answer of the last request computed on
// it, kept only when that answer was solved, so that the figures drawn next on
// the same thread start from it instead of computing it again.
struct CachedAnswer {
  compute::Answer answer;
  std::string fingerprint;  // request_fingerprint of the request it answers
  std::uint64_t cost = 0;
};

// A copy of the calling thread's entry when its fingerprint equals this one
// byte for byte; nullopt otherwise. The entry stays in the cache.
std::optional<CachedAnswer> take_cached_answer(std::string_view fingerprint);
// Replaces the calling thread's entry.
void store_cached_answer(CachedAnswer entry);
// Empties the calling thread's entry.
void clear_cached_answer();

struct ComputeJob;  // defined with compute_worker

// Window thread: numbers the request, marks the page busy and starts the
// compute thread. Does nothing unless a capability page is shown.
void start_compute(App& app);

// The answer view and the request text of a form. Pure apart from the
// calling thread's figure cache.
std::pair<AnswerView, std::string> compute_capability(const BundledModel& model, const CapForm& form);

}  // namespace torven::desktop
