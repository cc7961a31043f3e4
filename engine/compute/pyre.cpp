/*
 * Compiles Python-style regular expressions with PCRE2 and runs split and fullmatch with Python's
 * results. A pattern is first translated: flag letters are prepended and constructs whose meaning
 * differs are rewritten. It is then compiled into four programs (unanchored, start-anchored, fully
 * anchored and end-anchored), and their owning record is kept in a per-thread cache keyed by the
 * original text and flags. Compile and match contexts are also per thread; they fix the newline to
 * LF and bound backtracking.
 */
#include "engine/compute/pyre.hpp"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

#include "engine/base/siphash.hpp"

namespace torven::compute {

namespace {

PyError regex_error(std::string_view what) {
  std::string m = "re.error: ";
  m += what;
  return PyError{PyErrorKind::Regex, std::move(m)};
}

std::string engine_message(int code) {
  std::array<PCRE2_UCHAR, 256> buf{};
  // A negative length means the code has no message text, so the numeric code is reported instead.
  int n = pcre2_get_error_message(code, buf.data(), buf.size());
  if (n < 0) return "error " + std::to_string(code);
  return std::string(reinterpret_cast<const char*>(buf.data()), static_cast<std::size_t>(n));
}

bool ascii_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// m, "m,", "m,n" or ",n" with m and n runs of ASCII digits.
bool is_quantifier_body(std::string_view body) {
  // "3", "2,", "2,5" and ",5" pass; "", "," and "a,2" do not, and their braces become literals.
  auto comma = body.find(',');
  if (comma == std::string_view::npos) return ascii_digits(body);
  std::string_view lo = body.substr(0, comma), hi = body.substr(comma + 1);
  if (lo.empty()) return ascii_digits(hi);
  if (hi.empty()) return ascii_digits(lo);
  return ascii_digits(lo) && ascii_digits(hi);
}

// Every character the translation treats specially is ASCII, and UTF-8
// continuation bytes never equal an ASCII byte, so walking bytes visits the
// same decisions as walking code points.
std::expected<std::string, PyError> translate_body(std::string_view p, bool multiline) {
  std::string out;
  out.reserve(p.size() + 16);
  bool in_class = false;
  std::size_t i = 0;
  const std::size_t n = p.size();
  while (i < n) {
    char c = p[i];
    if (c == '\\') {
      if (i + 1 >= n) return std::unexpected(regex_error("bad escape (end of pattern)"));
      // Python's \Z is the absolute end, which PCRE2 spells \z. Inside a class the escape is
      // copied unchanged.
      if (!in_class && p[i + 1] == 'Z') {
        out += "\\z";
      } else {
        // Any other escape is copied as its two bytes, leaving its meaning to PCRE2.
        out.append(p.substr(i, 2));
      }
      i += 2;
      continue;
    }
    if (in_class) {
      // A '[' inside a class is a literal in Python; escaping it keeps PCRE2 from reading forms
      // like "[:alpha:]" as POSIX classes.
      if (c == '[') {
        out += "\\[";
      } else {
        out += c;
        if (c == ']') in_class = false;
      }
      ++i;
      continue;
    }
    switch (c) {
      case '$':
        // Without MULTILINE, '$' is written out as the end, or a lookahead for a final newline:
        // "a$" then matches "a" and "a\n" but not "a\nb".
        out += multiline ? "$" : "(?:\\z|(?=\\n\\z))";
        ++i;
        break;
      case '[':
        out += '[';
        ++i;
        in_class = true;
        if (i < n && p[i] == '^') {
          out += '^';
          ++i;
        }
        // A ']' straight after '[' or '[^' is a literal member, as in Python, and is escaped for
        // PCRE2: "[]a]" becomes "[\]a]".
        if (i < n && p[i] == ']') {
          out += "\\]";
          ++i;
        }
        break;
      case '{': {
        auto close = p.find('}', i + 1);
        if (close != std::string_view::npos) {
          std::string_view body = p.substr(i + 1, close - i - 1);
          if (is_quantifier_body(body)) {
            out += '{';
            // A missing lower bound is written as 0, so "a{,3}" becomes "a{0,3}". A brace that is
            // no quantifier, as in "a{x}", becomes "a\{x\}".
            if (body.front() == ',') out += '0';
            out.append(body);
            out += '}';
            i = close + 1;
            break;
          }
        }
        out += "\\{";
        ++i;
        break;
      }
      case '}':
        out += "\\}";
        ++i;
        break;
      default:
        out += c;
        ++i;
    }
  }
  return out;
}

constexpr std::int64_t kKnownFlags = RE_IGNORECASE | RE_MULTILINE | RE_DOTALL | RE_VERBOSE;

std::string flag_prefix(std::int64_t flags) {
  std::string letters;
  if (flags & RE_IGNORECASE) letters += 'i';
  if (flags & RE_MULTILINE) letters += 'm';
  if (flags & RE_DOTALL) letters += 's';
  if (flags & RE_VERBOSE) letters += 'x';
  // IGNORECASE|DOTALL gives "(?is)", and no flags give an empty prefix. pyre_compile relies on
  // this when it strips the prefix by its length.
  return letters.empty() ? std::string() : "(?" + letters + ")";
}

// The thread's compile context: a line ends at "\n" only, as in Python,
// whatever newline convention the library was built with.
pcre2_compile_context* compile_context() {
  struct Holder {
    pcre2_compile_context* ctx = nullptr;
    ~Holder() { pcre2_compile_context_free(ctx); }
  };
  // One context per thread, created on first use and freed at thread exit. A failed creation is
  // reported as bad_alloc.
  thread_local Holder holder;
  if (!holder.ctx) {
    holder.ctx = pcre2_compile_context_create(nullptr);
    if (!holder.ctx) throw std::bad_alloc();
    pcre2_set_newline(holder.ctx, PCRE2_NEWLINE_LF);
  }
  return holder.ctx;
}

// \C (one code unit) is refused: Python has no such escape, and a match
// ending inside a character would break the walk over the subject.
std::expected<pcre2_code*, PyError> compile_program(const std::string& text) {
  int code = 0;
  PCRE2_SIZE offset = 0;
  // PCRE2_UTF makes pattern and subject UTF-8 and validates them. PCRE2_UCP gives \w, \d, \b and
  // case folding their Unicode meanings, as in Python's text patterns.
  pcre2_code* re = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                                 PCRE2_UTF | PCRE2_UCP | PCRE2_NEVER_BACKSLASH_C, &code, &offset,
                                 compile_context());
  if (!re) return std::unexpected(regex_error(engine_message(code)));
  return re;
}

// The thread's match context, carrying the backtracking limits.
pcre2_match_context* match_context() {
  struct Holder {
    pcre2_match_context* ctx = nullptr;
    ~Holder() { pcre2_match_context_free(ctx); }
  };
  thread_local Holder holder;
  if (!holder.ctx) {
    holder.ctx = pcre2_match_context_create(nullptr);
    if (!holder.ctx) throw std::bad_alloc();
    // A runaway backtrack then ends with a library error, which split and fullmatch report as
    // re.error. The heap limit is counted in KiB, so 64 * 1024 is 64 MiB.
    pcre2_set_match_limit(holder.ctx, PYRE_MATCH_LIMIT);
    pcre2_set_depth_limit(holder.ctx, PYRE_DEPTH_LIMIT);
    pcre2_set_heap_limit(holder.ctx, 64 * 1024);  // KiB
  }
  return holder.ctx;
}

struct MatchData {
  // Match data is sized from the pattern, so the offset vector has room for the whole match and
  // every group.
  explicit MatchData(const pcre2_code* re) : md(pcre2_match_data_create_from_pattern(re, nullptr)) {
    if (!md) throw std::bad_alloc();
  }
  ~MatchData() { pcre2_match_data_free(md); }
  MatchData(const MatchData&) = delete;
  MatchData& operator=(const MatchData&) = delete;
  pcre2_match_data* md;
};

PCRE2_SPTR subject_ptr(std::string_view s) {
  // An empty string_view may carry a null data pointer. A static zero byte is passed instead, so
  // the library always gets a real address.
  static const char empty[1] = {0};
  return reinterpret_cast<PCRE2_SPTR>(s.data() ? s.data() : empty);
}

struct CacheKey {
  std::string pattern;
  std::int64_t flags;
};
struct CacheKeyView {
  std::string_view pattern;
  std::int64_t flags;
};

struct CacheKeyHash {
  using is_transparent = void;
  std::size_t operator()(const CacheKey& k) const { return (*this)(CacheKeyView{k.pattern, k.flags}); }
  // Keyed with the process's random key, so the cache's bucket layout cannot
  // be predicted from pattern texts.
  std::size_t operator()(const CacheKeyView& k) const {
    base::SipHasher13 h(base::process_sip_key());
    // The flags go into the hash too, so the same text under different flags is a different key.
    h.write_u64(static_cast<std::uint64_t>(k.flags));
    h.write(k.pattern);
    return static_cast<std::size_t>(h.finish());
  }
};
struct CacheKeyEq {
  using is_transparent = void;
  static CacheKeyView view(const CacheKey& k) { return {k.pattern, k.flags}; }
  static CacheKeyView view(const CacheKeyView& k) { return k; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    CacheKeyView x = view(a), y = view(b);
    return x.flags == y.flags && x.pattern == y.pattern;
  }
};

}  // namespace

CompiledPattern::~CompiledPattern() {
  pcre2_code_free(search);
  pcre2_code_free(start_anchored);
  pcre2_code_free(fullmatch);
  pcre2_code_free(end_anchored);
}

std::expected<std::string, PyError> translate_pattern(std::string_view pattern, std::int64_t flags) {
  if (flags & ~kKnownFlags) return std::unexpected(PyError{PyErrorKind::Flag, "re flags " + std::to_string(flags)});
  auto body = translate_body(pattern, (flags & RE_MULTILINE) != 0);
  if (!body) return std::unexpected(body.error());
  return flag_prefix(flags) + *body;
}

// ---------------------------------------------------------------------------
// Cache

struct RegexCache {
  AccessGuard guard;
  std::unordered_map<CacheKey, Shared<CompiledPattern>, CacheKeyHash, CacheKeyEq> map;
  bool destroyed = false;
};

namespace {

// Lives in thread storage. At thread exit the cache is destroyed if still live and then freed.
// After that, gone makes any later regex_cache_slot call on this thread fatal instead of quietly
// making a new cache.
struct CacheSlot {
  RegexCache* cache = nullptr;
  bool gone = false;
  ~CacheSlot() {
    if (cache) {
      if (!cache->destroyed) regex_cache_destroy(*cache);
      delete cache;
      cache = nullptr;
    }
    gone = true;
  }
};

thread_local CacheSlot t_cache_slot;

void check_live(const RegexCache& cache) {
  if (cache.destroyed) py_fatal("the pattern cache was used after its release");
}

}  // namespace

RegexCache& regex_cache_slot() {
  if (t_cache_slot.gone) py_fatal("the pattern cache was used after its release");
  if (!t_cache_slot.cache) t_cache_slot.cache = new RegexCache();
  return *t_cache_slot.cache;
}

std::optional<Shared<CompiledPattern>> regex_cache_get(RegexCache& cache, std::string_view pattern,
                                                       std::int64_t flags) {
  check_live(cache);
  ReadAccess read(cache.guard);
  auto it = cache.map.find(CacheKeyView{pattern, flags});
  if (it == cache.map.end()) return std::nullopt;
  return it->second;
}

Shared<CompiledPattern> regex_cache_lookup(RegexCache& cache, std::string pattern, std::int64_t flags,
                                           Shared<CompiledPattern> compiled) {
  check_live(cache);
  // Declared before the WriteAccess, so it is destroyed after the write ends: a replaced record is
  // released outside the guard.
  Shared<CompiledPattern> replaced;  // released after the write ends
  WriteAccess write(cache.guard);
  // An existing entry for the same text and flags is overwritten. The returned handle is the one
  // passed in either way.
  auto [it, inserted] = cache.map.try_emplace(CacheKey{std::move(pattern), flags}, compiled);
  if (!inserted) {
    replaced = std::move(it->second);
    it->second = compiled;
  }
  return compiled;
}

void regex_cache_destroy(RegexCache& cache) {
  check_live(cache);
  // The map is moved into a local under the write and cleared afterward, so the compiled records
  // are released with the guard free. The destroyed flag makes every later use fatal through
  // check_live.
  decltype(cache.map) doomed;
  {
    WriteAccess write(cache.guard);
    doomed.swap(cache.map);
    cache.destroyed = true;
  }
  doomed.clear();
}

std::size_t regex_cache_size() {
  RegexCache& cache = regex_cache_slot();
  ReadAccess read(cache.guard);
  return cache.map.size();
}

// ---------------------------------------------------------------------------

std::expected<Shared<CompiledPattern>, PyError> pyre_compile(std::string_view pattern, std::int64_t flags) {
  RegexCache& cache = regex_cache_slot();
  // The cache key is the untranslated text and flags, so a hit skips both translation and
  // compilation.
  if (auto hit = regex_cache_get(cache, pattern, flags)) return std::move(*hit);

  auto translated = translate_pattern(pattern, flags);
  if (!translated) return std::unexpected(translated.error());
  const std::string prefix = flag_prefix(flags);
  // translate_pattern returns the prefix followed by the body. Dropping the prefix's length
  // recovers the body, so each program can put its anchors around the body, after the flags.
  const std::string body = translated->substr(prefix.size());

  auto compiled = Shared<CompiledPattern>::make();
  CompiledPattern& cp = *compiled;
  cp.pattern = std::string(pattern);
  cp.flags = flags;
  // The body sits in a non-capturing group so an alternation stays inside the anchors: "a|b" fully
  // anchored is "\A(?:a|b)\z", not "\Aa|b\z". The added group captures nothing, so group numbers
  // match across all four programs.
  const std::array<std::pair<pcre2_code**, std::string>, 4> programs{{
      {&cp.search, prefix + body},
      {&cp.start_anchored, prefix + "\\A(?:" + body + ")"},
      {&cp.fullmatch, prefix + "\\A(?:" + body + ")\\z"},
      {&cp.end_anchored, prefix + "(?:" + body + ")\\z"},
  }};
  for (const auto& [slot, text] : programs) {
    auto re = compile_program(text);
    // If a later program fails, the handle is dropped and the record's destructor frees the
    // programs already built; pcre2_code_free does nothing for the null slots.
    if (!re) return std::unexpected(re.error());
    *slot = *re;
  }

  std::uint32_t capture_count = 0;
  pcre2_pattern_info(cp.search, PCRE2_INFO_CAPTURECOUNT, &capture_count);
  cp.groups = capture_count;

  std::uint32_t name_count = 0, entry_size = 0;
  PCRE2_SPTR table = nullptr;
  pcre2_pattern_info(cp.search, PCRE2_INFO_NAMECOUNT, &name_count);
  if (name_count > 0) {
    pcre2_pattern_info(cp.search, PCRE2_INFO_NAMEENTRYSIZE, &entry_size);
    pcre2_pattern_info(cp.search, PCRE2_INFO_NAMETABLE, &table);
    for (std::uint32_t k = 0; k < name_count; ++k) {
      PCRE2_SPTR entry = table + static_cast<std::size_t>(k) * entry_size;
      // Each name-table entry begins with the group number in two bytes, most significant first,
      // followed by the zero-terminated name.
      std::size_t number = (static_cast<std::size_t>(entry[0]) << 8) | entry[1];
      cp.group_names.emplace_back(std::string(reinterpret_cast<const char*>(entry + 2)), number);
    }
    // PCRE2 orders the table by name; the stable sort by number lists the names in group order.
    std::stable_sort(cp.group_names.begin(), cp.group_names.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
  }

  return regex_cache_lookup(cache, std::string(pattern), flags, std::move(compiled));
}

std::expected<PyValue, PyError> pyre_split(const CompiledPattern& pattern, std::string_view text) {
  MatchData data(pattern.search);
  PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.md);
  PCRE2_SPTR subject = subject_ptr(text);
  const std::size_t len = text.size();

  std::vector<PyValue> out;
  std::size_t offset = 0, prev_end = 0;
  std::uint32_t options = 0;
  bool checked = false;
  for (;;) {
    // The first call validates the subject's UTF-8. Once a match has succeeded, the same subject
    // is passed with the check turned off.
    int rc = pcre2_match(pattern.search, subject, len, offset, options | (checked ? PCRE2_NO_UTF_CHECK : 0),
                         data.md, match_context());
    if (rc == PCRE2_ERROR_NOMATCH) break;
    if (rc < 0) return std::unexpected(regex_error(engine_message(rc)));
    checked = true;
    const std::size_t start = ov[0], end = ov[1];
    // A span that is reversed, starts before the search offset or ends past the text is refused
    // rather than sliced.
    if (start > end || start < offset || end > len) return std::unexpected(regex_error("match outside the text"));
    // The text between the previous match and this one comes first, then one entry per group.
    // Splitting "a,,b" on "," gives "a" and "" here, and "b" after the loop.
    out.push_back(PyValue::str(std::string(text.substr(prev_end, start - prev_end))));
    for (std::size_t g = 1; g <= pattern.groups; ++g) {
      const std::size_t a = ov[2 * g], b = ov[2 * g + 1];
      // rc is one more than the highest group that took part, so groups at or above it, and unset
      // ones, become None.
      if (static_cast<int>(g) >= rc || a == PCRE2_UNSET || b == PCRE2_UNSET || a > b) {
        out.push_back(PyValue::none());
      } else {
        out.push_back(PyValue::str(std::string(text.substr(a, b - a))));
      }
    }
    prev_end = end;
    offset = end;
    // After an empty match, the next one may not be empty at the same place;
    // that keeps the walk moving forward, as Python's does.
    options = start == end ? PCRE2_NOTEMPTY_ATSTART : 0;
  }
  // The remainder after the last match is always appended, so a text with no match gives a
  // one-item list.
  out.push_back(PyValue::str(std::string(text.substr(prev_end))));
  return PyValue::list(std::move(out));
}

std::expected<PyValue, PyError> pyre_fullmatch(const CompiledPattern& pattern, const Shared<std::string>& text) {
  static const std::string kEmpty;
  // A null handle is matched as the empty string.
  const std::string& s = text ? *text : kEmpty;
  MatchData data(pattern.fullmatch);
  int rc = pcre2_match(pattern.fullmatch, subject_ptr(s), s.size(), 0, 0, data.md, match_context());
  if (rc == PCRE2_ERROR_NOMATCH) return PyValue::none();
  if (rc < 0) return std::unexpected(regex_error(engine_message(rc)));
  PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.md);
  auto m = Shared<MatchObject>::make();
  m->spans.reserve(pattern.groups + 1);
  for (std::size_t g = 0; g <= pattern.groups; ++g) {
    const std::size_t a = ov[2 * g], b = ov[2 * g + 1];
    // Entry 0 is the whole match, then one entry per group. An unset or out-of-range span becomes
    // nullopt.
    if (static_cast<int>(g) >= rc || a == PCRE2_UNSET || b == PCRE2_UNSET || a > b || b > s.size()) {
      m->spans.emplace_back(std::nullopt);
    } else {
      m->spans.emplace_back(std::make_pair(a, b));
    }
  }
  m->group_names = pattern.group_names;
  // The match object shares the subject record rather than copying the text. A null handle is
  // replaced by a fresh empty record.
  m->subject = text ? text : Shared<std::string>::make();
  return PyValue::match(std::move(m));
}

PyValue match_groups(const MatchObject& match) {
  std::vector<PyValue> items;
  const std::string* s = match.subject.get();
  // Starting at 1 leaves out the whole match. An unmatched group, or any group when there is no
  // subject, gives None.
  for (std::size_t g = 1; g < match.spans.size(); ++g) {
    const auto& span = match.spans[g];
    if (span && s) {
      items.push_back(PyValue::str(s->substr(span->first, span->second - span->first)));
    } else {
      items.push_back(PyValue::none());
    }
  }
  return PyValue::tuple(std::move(items));
}

}  // namespace torven::compute
