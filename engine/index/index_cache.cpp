#include "engine/index/index_cache.hpp"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/base/siphash.hpp"

namespace torven::index {
namespace {

struct CacheEntry {
  const model::ModelPack* pack;
  std::uint64_t fingerprint;
  std::shared_ptr<const QuestionIndex> index;
};

struct Cache {
  std::mutex mutex;
  std::vector<CacheEntry> entries;  // oldest first
  // Set when a thread failed while holding the lock: the list may be half
  // changed, so nobody looks at it again and every caller builds its own.
  bool unusable = false;
};

// Never destroyed: detached threads may still search while the process ends.
Cache& cache() {
  static Cache* instance = new Cache;
  return *instance;
}

// Marks the cache unusable when the scope it guards is left by an exception.
class FailureGuard {
 public:
  explicit FailureGuard(Cache& c) : cache_(c), exceptions_(std::uncaught_exceptions()) {}
  ~FailureGuard() {
    if (std::uncaught_exceptions() > exceptions_) cache_.unusable = true;
  }
  FailureGuard(const FailureGuard&) = delete;
  FailureGuard& operator=(const FailureGuard&) = delete;

 private:
  Cache& cache_;
  int exceptions_;
};

void write_text(base::SipHasher13& h, std::string_view text) {
  h.write(text);
  h.write_u8(0xFF);
}

}  // namespace

std::uint64_t pack_fingerprint(const model::ModelPack& pack) {
  base::SipHasher13 h(base::process_sip_key());
  write_text(h, pack.model);
  write_text(h, pack.version);
  h.write_u64(pack.forms.size());
  for (const model::Relation& r : pack.relations) write_text(h, r.key);
  for (const model::Procedure& p : pack.procedures) {
    write_text(h, p.key);
    write_text(h, p.name);
    h.write_u64(p.templates.size());
    h.write_u64(p.inputs.size());
  }
  return h.finish();
}

std::shared_ptr<const QuestionIndex> shared_index(const model::ModelPack& pack) {
  const std::uint64_t fingerprint = pack_fingerprint(pack);
  Cache& c = cache();
  {
    std::lock_guard lock(c.mutex);
    if (!c.unusable) {
      FailureGuard guard(c);
      for (const CacheEntry& e : c.entries)
        if (e.pack == &pack && e.fingerprint == fingerprint) return e.index;
    }
  }

  auto index = std::make_shared<const QuestionIndex>(build_index(pack));

  // Declared before the lock: an evicted index nobody else holds is freed
  // after the lock is released.
  std::shared_ptr<const QuestionIndex> evicted;
  std::lock_guard lock(c.mutex);
  if (c.unusable) return index;
  FailureGuard guard(c);
  if (c.entries.size() >= max_cached_indexes) {
    evicted = std::move(c.entries.front().index);
    c.entries.erase(c.entries.begin());
  }
  c.entries.push_back({&pack, fingerprint, index});
  return index;
}

std::size_t cached_index_count() {
  Cache& c = cache();
  std::lock_guard lock(c.mutex);
  return c.entries.size();
}

void clear_index_cache() {
  Cache& c = cache();
  std::vector<CacheEntry> dropped;
  {
    std::lock_guard lock(c.mutex);
    dropped.swap(c.entries);
    c.unusable = false;
  }
}

}  // namespace torven::index
