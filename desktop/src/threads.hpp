#pragma once
// Threads of the window program: every thread the program starts (warm-up,
// compute, redraw, self-test workers) gets a 64 MiB stack, which std::thread
// cannot give. An exception escaping a thread body would end the process, so
// every body runs under a catch-all that reports through the failure hook.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <pthread.h>

namespace torven::desktop {

inline constexpr std::size_t kThreadStackBytes = 64u * 1024u * 1024u;

// The process-wide failure hook: what happens to the report of an unexpected
// failure that a thread caught. The default prints "unexpected failure: {what}"
// on standard error; the self-test installs a silent one for its workers.
using FailureHook = void (*)(std::string_view what);
void default_failure_hook(std::string_view what);
void silent_failure_hook(std::string_view what);
// Installs `hook` (nullptr restores the default) and returns the previous one.
FailureHook set_failure_hook(FailureHook hook);
// Calls the hook in force with the text of the exception being handled; call
// only inside a catch block.
void report_current_exception();

// Runs `body` with every exception caught and reported; returns false when
// the body threw.
bool run_caught(const std::function<void()>& body) noexcept;

// Starts a detached thread with a 64 MiB stack. The body runs under
// run_caught. Returns false when the thread could not be started (the body
// is then dropped unrun).
bool spawn_detached(std::function<void()> body) noexcept;

// Threads started together and joined together (the self-test's workers).
class ThreadGroup {
 public:
  ThreadGroup() = default;
  ThreadGroup(const ThreadGroup&) = delete;
  ThreadGroup& operator=(const ThreadGroup&) = delete;
  ~ThreadGroup();  // joins what is still running

  // Starts one thread with a 64 MiB stack running `body` under run_caught;
  // false when it could not be started.
  bool spawn(std::function<void()> body);
  void join_all();
  std::size_t size() const { return threads_.size(); }

 private:
  std::vector<pthread_t> threads_;
};

// The machine's available parallelism; nullopt when it is not reported.
std::optional<unsigned> available_parallelism();

// An unbounded channel with any number of senders and one receiver that
// drains it without blocking. Both ends share one queue; it never
// disconnects while either end lives.
template <class T>
class Channel {
 public:
  void send(T value) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(value));
  }
  std::optional<T> try_receive() {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return std::nullopt;
    T value = std::move(queue_.front());
    queue_.pop_front();
    return value;
  }

 private:
  std::mutex mutex_;
  std::deque<T> queue_;
};

template <class T>
using ChannelHandle = std::shared_ptr<Channel<T>>;

// What a worker thread may do with the window: ask for a repaint. The window
// layer fills `repaint` with a thread-safe wake-up; without a window (tests,
// self-test) it stays empty and the request does nothing.
struct GuiHandle {
  std::function<void()> repaint;
  void request_repaint() const {
    if (repaint) repaint();
  }
};

}  // namespace torven::desktop
