#pragma once
// Regular expressions with Python's `re` meaning, on top of PCRE2: patterns
// and flags are translated into PCRE2 syntax, compiled once per thread and
// cached, and results come back as PyValues.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/compute/py.hpp"

struct pcre2_real_code_8;

namespace torven::compute {

// Python's flag values.
inline constexpr std::int64_t RE_IGNORECASE = 2;
inline constexpr std::int64_t RE_MULTILINE = 8;
inline constexpr std::int64_t RE_DOTALL = 16;
inline constexpr std::int64_t RE_VERBOSE = 64;

// Backtracking limits of every match: a pattern that would backtrack longer
// fails with an error instead of hanging.
inline constexpr std::uint32_t PYRE_MATCH_LIMIT = 1'000'000;
inline constexpr std::uint32_t PYRE_DEPTH_LIMIT = 100'000;

// A compiled pattern; never changed after compiling.
struct CompiledPattern {
  CompiledPattern() = default;
  CompiledPattern(const CompiledPattern&) = delete;
  CompiledPattern& operator=(const CompiledPattern&) = delete;
  ~CompiledPattern();

  pcre2_real_code_8* search = nullptr;          // unanchored
  pcre2_real_code_8* start_anchored = nullptr;  // \A(?:...)
  pcre2_real_code_8* fullmatch = nullptr;       // \A(?:...)\z
  pcre2_real_code_8* end_anchored = nullptr;    // (?:...)\z
  std::size_t groups = 0;                       // capture groups, the whole match not counted
  std::vector<std::pair<std::string, std::size_t>> group_names;  // in group order
  std::string pattern;  // as given
  std::int64_t flags = 0;
};

// Group spans as byte offsets into the subject; nullopt for a group that took
// no part. Index 0 is the whole match.
struct MatchObject {
  std::vector<std::optional<std::pair<std::size_t, std::size_t>>> spans;
  std::vector<std::pair<std::string, std::size_t>> group_names;
  Shared<std::string> subject;
};

// The pattern text handed to PCRE2 for the search program: Python's syntax
// rewritten where PCRE2 reads it differently. Errors as pyre_compile's.
std::expected<std::string, PyError> translate_pattern(std::string_view pattern, std::int64_t flags);

std::expected<Shared<CompiledPattern>, PyError> pyre_compile(std::string_view pattern, std::int64_t flags);

// Python's re.split without a limit: a List of Str (and None for groups that
// took no part).
std::expected<PyValue, PyError> pyre_split(const CompiledPattern& pattern, std::string_view text);

// Python's re.fullmatch: a Match, or None when the whole text does not match.
std::expected<PyValue, PyError> pyre_fullmatch(const CompiledPattern& pattern,
                                               const Shared<std::string>& text);

// Python's Match.groups(): a Tuple of Str, None for groups that took no part.
PyValue match_groups(const MatchObject& match);

// ---------------------------------------------------------------------------
// The per-thread cache of compiled patterns.

struct RegexCache;

// The calling thread's cache, made on first use and released at thread exit.
RegexCache& regex_cache_slot();
// The pattern cached under (pattern, flags), if any.
std::optional<Shared<CompiledPattern>> regex_cache_get(RegexCache& cache, std::string_view pattern,
                                                       std::int64_t flags);
// Stores a compiled pattern under (pattern, flags), replacing (and releasing)
// one already stored; returns the stored pattern.
Shared<CompiledPattern> regex_cache_lookup(RegexCache& cache, std::string pattern, std::int64_t flags,
                                           Shared<CompiledPattern> compiled);
// Releases a cache and every pattern it holds; using it afterwards stops the
// program. Runs at thread exit for the thread's own cache.
void regex_cache_destroy(RegexCache& cache);
// Number of patterns in the calling thread's cache.
std::size_t regex_cache_size();

}  // namespace torven::compute
