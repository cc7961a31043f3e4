/*
 * Starts threads with a fixed stack size through pthreads and runs each body under a catch-all
 * that sends any escaped exception to a process-wide hook, which is held in an atomic so threads
 * can swap or read it at any time. start_thread puts the body into a heap Start that thread_main
 * owns and frees once the body is done; if anything fails before pthread_create succeeds,
 * start_thread frees it instead. ThreadGroup keeps the ids of joinable threads until join_all or
 * its destructor joins them. available_parallelism prefers the process's affinity mask to the
 * machine's count.
 */
#include "desktop/src/threads.hpp"

#include <atomic>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

#include <sched.h>

namespace torven::desktop {

namespace {

// A null value stands for default_failure_hook; both set_failure_hook and report_current_exception
// read it that way.
std::atomic<FailureHook> g_hook{nullptr};

struct Start {
  std::function<void()> body;
};

void* thread_main(void* arg) {
  // Owning the Start here frees it when the thread ends, and run_caught never lets the body's
  // exception skip that.
  std::unique_ptr<Start> start(static_cast<Start*>(arg));
  run_caught(start->body);
  return nullptr;
}

// Starts a thread with the program's stack size; detached when asked.
bool start_thread(std::function<void()> body, bool detached, pthread_t* out) noexcept {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  bool ok = pthread_attr_setstacksize(&attr, kThreadStackBytes) == 0;
  if (ok && detached) ok = pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED) == 0;
  Start* start = nullptr;
  if (ok) {
    try {
      start = new Start{std::move(body)};
    } catch (...) {
      ok = false;
    }
  }
  pthread_t id{};
  // Only a successful pthread_create hands start to the new thread; on every failure path it is
  // deleted below.
  if (ok) ok = pthread_create(&id, &attr, thread_main, start) == 0;
  pthread_attr_destroy(&attr);
  if (!ok) {
    delete start;
    return false;
  }
  if (out) *out = id;
  return true;
}

}  // namespace

void default_failure_hook(std::string_view what) {
  std::string line = "unexpected failure: ";
  line.append(what);
  line.push_back('\n');
  std::fputs(line.c_str(), stderr);
}

void silent_failure_hook(std::string_view) {}

FailureHook set_failure_hook(FailureHook hook) {
  FailureHook previous = g_hook.exchange(hook);
  // A hook that was never set is returned as default_failure_hook, so reinstalling the returned
  // value restores the same behaviour.
  return previous ? previous : default_failure_hook;
}

void report_current_exception() {
  std::string what = "unknown exception";
  try {
    // Rethrows the exception in flight to get its text; with none in flight this would call
    // std::terminate.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  FailureHook hook = g_hook.load();
  (hook ? hook : default_failure_hook)(what);
}

bool run_caught(const std::function<void()>& body) noexcept {
  try {
    if (body) body();
    return true;
  } catch (...) {
    // The hook can itself throw (the default one builds a string), and this function is noexcept.
    try {
      report_current_exception();
    } catch (...) {
    }
    return false;
  }
}

bool spawn_detached(std::function<void()> body) noexcept {
  return start_thread(std::move(body), true, nullptr);
}

ThreadGroup::~ThreadGroup() { join_all(); }

bool ThreadGroup::spawn(std::function<void()> body) {
  pthread_t id{};
  if (!start_thread(std::move(body), false, &id)) return false;
  threads_.push_back(id);
  return true;
}

void ThreadGroup::join_all() {
  // The list is cleared afterwards, so a second call, such as the destructor's, joins nothing.
  for (pthread_t id : threads_) pthread_join(id, nullptr);
  threads_.clear();
}

std::optional<unsigned> available_parallelism() {
  // The processors this process may run on (taskset, cgroups' cpusets), not
  // every processor of the machine.
  cpu_set_t set;
  CPU_ZERO(&set);
  // Pid 0 means the calling thread; a failed call or an empty mask falls back to the hardware
  // count.
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return static_cast<unsigned>(n);
  }
  const unsigned n = std::thread::hardware_concurrency();
  // hardware_concurrency returns 0 when the count cannot be determined.
  if (n == 0) return std::nullopt;
  return n;
}

}  // namespace torven::desktop
