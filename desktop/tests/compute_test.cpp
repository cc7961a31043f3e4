// Computing a capability page from the window: the figure cache, the request
// text, the typed values, the answer read back, the explanation, and the one
// message every compute thread sends.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "desktop/src/compute.hpp"

namespace torven::desktop {
namespace {

CachedAnswer cached(std::string fingerprint, std::string outcome = "SOLVED") {
  CachedAnswer c;
  c.answer.outcome = std::move(outcome);
  c.fingerprint = std::move(fingerprint);
  return c;
}

TEST(FigureCache, GivesTheEntryOnlyForTheSameFingerprintOnTheSameThread) {
  clear_cached_answer();
  EXPECT_FALSE(take_cached_answer("[\"k\",{},null]"));
  store_cached_answer(cached("[\"k\",{},null]"));
  // A prefix or a longer text is another request.
  EXPECT_FALSE(take_cached_answer("[\"k\",{},nul"));
  EXPECT_FALSE(take_cached_answer("[\"k\",{},null] "));
  auto hit = take_cached_answer("[\"k\",{},null]");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->answer.outcome, "SOLVED");
  // Taking leaves the entry for the next figure request of the same answer.
  EXPECT_TRUE(take_cached_answer("[\"k\",{},null]"));

  bool seen_elsewhere = true;
  std::thread([&] { seen_elsewhere = take_cached_answer("[\"k\",{},null]").has_value(); }).join();
  EXPECT_FALSE(seen_elsewhere);

  store_cached_answer(cached("other"));
  EXPECT_FALSE(take_cached_answer("[\"k\",{},null]"));
  clear_cached_answer();
  EXPECT_FALSE(take_cached_answer("other"));
}

}  // namespace
}  // namespace torven::desktop
