/*
 * Tests the desktop's thread helpers. ThreadGroup bodies run on a large stack, and a thrown
 * exception is passed to the installed failure hook. Detached threads hand values back through a
 * shared Channel, and set_failure_hook returns the hook it replaces. A new App starts idle, and
 * available_parallelism follows the affinity mask. The pthread_getattr_np and sched_setaffinity
 * calls tie these tests to Linux.
 */
#include "desktop/src/threads.hpp"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "desktop/src/app.hpp"

namespace {

using namespace torven::desktop;

// Written by the failing body on a worker thread and read only after join_all.
std::string g_reported;
void recording_hook(std::string_view what) { g_reported = what; }

TEST(Threads, StackIs64MiBAndBodiesRunCaught) {
  std::atomic<std::size_t> stack{0};
  ThreadGroup group;
  // The first body reads its own stack size and stores it in an atomic, since it runs on another
  // thread.
  ASSERT_TRUE(group.spawn([&] {
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    std::size_t size = 0;
    pthread_attr_getstacksize(&attr, &size);
    pthread_attr_destroy(&attr);
    stack = size;
  }));
  // The recording hook goes in before the throwing body is spawned, and the previous hook is
  // restored after the join so other tests keep theirs.
  FailureHook previous = set_failure_hook(recording_hook);
  ASSERT_TRUE(group.spawn([] { throw std::runtime_error("boom"); }));
  group.join_all();
  set_failure_hook(previous);
  EXPECT_GE(stack.load(), kThreadStackBytes);
  EXPECT_EQ(g_reported, "boom");
}

TEST(Threads, DetachedThreadsDeliverThroughTheChannel) {
  // Each detached thread holds a copy of the shared pointer, so the channel lives until the last
  // sender is done.
  auto channel = std::make_shared<Channel<int>>();
  for (int i = 0; i < 8; ++i)
    ASSERT_TRUE(spawn_detached([channel, i] { channel->send(i); }));
  int got = 0, sum = 0;
  // Polls without blocking against a ten-second deadline, yielding between tries. The values 0 to
  // 7 must each arrive once, summing to 28, with nothing left over.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (got < 8 && std::chrono::steady_clock::now() < until) {
    if (auto v = channel->try_receive()) {
      ++got;
      sum += *v;
    } else {
      std::this_thread::yield();
    }
  }
  EXPECT_EQ(got, 8);
  EXPECT_EQ(sum, 28);
  EXPECT_FALSE(channel->try_receive().has_value());
}

TEST(Threads, SilentHookIsInstalledAndRestored) {
  // Passing nullptr installs the default hook, as the third call shows.
  EXPECT_EQ(set_failure_hook(silent_failure_hook), default_failure_hook);
  EXPECT_EQ(set_failure_hook(nullptr), silent_failure_hook);
  EXPECT_EQ(set_failure_hook(nullptr), default_failure_hook);
}

TEST(AppState, StartsOnTheHomePageWithNothingPending) {
  App app;
  EXPECT_TRUE(std::holds_alternative<HomePage>(app.page));
  EXPECT_EQ(capability_page(app), nullptr);
  EXPECT_EQ(app.request_counter, 0u);
  EXPECT_FALSE(app.results->try_receive().has_value());
}

}  // namespace

namespace {

// The self-test's worker count follows the processors the process may use.
TEST(Threads, ParallelismFollowsTheAffinityMask) {
  // The mask is narrowed to the first allowed CPU and restored before any assertion, so a failing
  // check does not leave the process pinned.
  cpu_set_t saved;
  ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &saved)) {
      CPU_SET(cpu, &one);
      break;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const auto n = torven::desktop::available_parallelism();
  sched_setaffinity(0, sizeof saved, &saved);
  ASSERT_TRUE(n.has_value());
  EXPECT_EQ(*n, 1u);
}

}  // namespace
