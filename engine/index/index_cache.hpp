#pragma once
// The process-wide cache of question indexes: an index is built on first use
// of its pack and shared by every later search and question.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/index/question_index.hpp"
#include "engine/model/pack.hpp"

namespace torven::index {

// The cache keeps at most this many indexes; beyond it the oldest goes.
inline constexpr std::size_t max_cached_indexes = 64;

// The index of the pack, built on the first call for this pack (by address)
// and fingerprint, from the cache afterwards. Never fails; the build runs
// without the cache's lock held, so overlapping first calls may each build.
std::shared_ptr<const QuestionIndex> shared_index(const model::ModelPack& pack);

// SipHash-1-3 under the process's key over the pack's model, version, number
// of documented questions, relation keys, and procedure keys, names and
// numbers of templates and inputs: what decides whether a cached index still
// fits a pack at the same address.
std::uint64_t pack_fingerprint(const model::ModelPack& pack);

// The number of indexes in the cache (for tests and diagnostics).
std::size_t cached_index_count();

// Empties the cache; indexes that callers still hold stay valid. For tests.
void clear_index_cache();

}  // namespace torven::index
