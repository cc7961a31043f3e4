#pragma once
// The compute thread's side of computing from the window: what the thread is
// given and what it runs.

#include <cstdint>
#include <functional>
#include <string>

#include "desktop/src/app.hpp"
#include "desktop/src/cap_page.hpp"
#include "desktop/src/compute.hpp"
#include "desktop/src/data.hpp"
#include "desktop/src/threads.hpp"
#include "engine/base/json.hpp"

namespace torven::desktop {

// Everything a compute thread needs, moved into it whole: it shares nothing
// mutable with the window.
struct ComputeJob {
  ChannelHandle<WorkerMessage> results;
  CapForm form;
  const BundledModel* model = nullptr;
  GuiHandle gui;
  std::uint64_t request_id = 0;
  std::uint64_t page_serial = 0;
  bool dark = false;
};

// The compute thread's body: computes the form, draws the figures of a solved
// answer, and sends exactly one Computed message (the fixed INTERNAL_ERROR
// view when anything in between fails), then asks for a repaint.
void compute_worker(ComputeJob job);

// start_compute with the thread starter given (tests make it fail).
using ThreadStarter = bool (*)(std::function<void()> body) noexcept;
void start_compute(App& app, ThreadStarter start_thread);

// The request a form sends, as compact JSON text (the target's field and
// blank fields left out, each value sent with its unit as one text), and the
// typed values the explanation record holds for the same fields.
struct ComputeRequestDraft {
  std::string text;
  base::JsonObject record_inputs;
};
ComputeRequestDraft write_compute_request(const CapForm& form);

// The view of a computation that stopped unexpectedly.
AnswerView internal_error_answer();

}  // namespace torven::desktop
