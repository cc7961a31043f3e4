#include "desktop/src/compute.hpp"

namespace torven::desktop {

namespace {

// One slot per thread: compute threads are short-lived, and the figures of a
// request are drawn on the thread that computed it.
thread_local std::optional<CachedAnswer> figure_cache;

}  // namespace

std::optional<CachedAnswer> take_cached_answer(std::string_view fingerprint) {
  if (!figure_cache || figure_cache->fingerprint != fingerprint) return std::nullopt;
  return figure_cache;
}

void store_cached_answer(CachedAnswer entry) { figure_cache = std::move(entry); }

void clear_cached_answer() { figure_cache.reset(); }

}  // namespace torven::desktop
