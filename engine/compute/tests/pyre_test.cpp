/*
 * Tests for the Python-style regex layer. translate_pattern rewrites Python re syntax and flags
 * into PCRE2 text. pyre_compile reports group counts and names, and Flag or Regex errors.
 * pyre_split and pyre_fullmatch must give Python's results. Each thread keeps its own pattern
 * cache, which hands back the same shared record for a repeated pattern and flags and drops its
 * references when the thread exits. Runaway backtracking and subjects that are not valid UTF-8
 * come back as Regex errors.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/compute/pyre.hpp"

namespace torven::compute {
namespace {

// Pairs a Python-syntax pattern with the exact PCRE2 text translate_pattern must produce.
struct Translation {
  const char* python;
  const char* engine;
};

TEST(PyreTranslate, PythonSyntaxBecomesPcre2Syntax) {
  // A ']' just after '[' or '[^', and a '[' inside a class, are escaped. x{,5} gets an explicit 0.
  // Braces that do not form a Python repeat (empty, non-digit, three numbers, a space, unmatched)
  // are escaped so PCRE2 also reads them literally. \Z becomes \z, and a '$' outside a class
  // becomes an end-or-before-final-newline group.
  const Translation cases[] = {
      {R"(a\Z)", R"(a\z)"},
      {"[]a]", R"([\]a])"},
      {"[^]a]", R"([^\]a])"},
      {"[a[b]", R"([a\[b])"},
      {"x{2} and x{2,} and x{2,5}", "x{2} and x{2,} and x{2,5}"},
      {"x{,5}", "x{0,5}"},
      {"x{}", R"(x\{\})"},
      {"x{,}", R"(x\{,\})"},
      {"x{a}", R"(x\{a\})"},
      {"x{1,2,3}", R"(x\{1,2,3\})"},
      {"x{ 2}", R"(x\{ 2\})"},
      {"a}", R"(a\})"},
      {"[{]", "[{]"},
      {"x{", R"(x\{)"},
      // Escaped brackets and braces never act as such.
      {R"(\[a\]{2})", R"(\[a\]{2})"},
      {R"(\{2\})", R"(\{2\})"},
      {R"([\]$])", R"([\]$])"},
      {R"([a\Z])", R"([a\Z])"},
      {"a$", R"(a(?:\z|(?=\n\z)))"},
      {R"(a\$)", R"(a\$)"},
      {"\\\\", "\\\\"},
      {"caf\xC3\xA9{2}", "caf\xC3\xA9{2}"},
  };
  // Streaming the input pattern into each assertion makes a failure name the case.
  for (const auto& c : cases) {
    auto t = translate_pattern(c.python, 0);
    ASSERT_TRUE(t) << c.python;
    EXPECT_EQ(*t, c.engine) << c.python;
  }
}

TEST(PyreTranslate, Flags) {
  // Flags become one inline group at the front, with letters in the order i, m, s, x, however the
  // flags were combined.
  EXPECT_EQ(*translate_pattern("a", RE_IGNORECASE), "(?i)a");
  EXPECT_EQ(*translate_pattern("a$", RE_IGNORECASE | RE_MULTILINE), "(?im)a$");
  EXPECT_EQ(*translate_pattern("a", RE_VERBOSE | RE_DOTALL | RE_MULTILINE | RE_IGNORECASE), "(?imsx)a");
  // "a" is a valid pattern, so only the flag value causes each failure, and the message carries
  // the raw number.
  for (std::int64_t bad : {4, 32, 1, 128, 2 | 4}) {
    auto r = pyre_compile("a", bad);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), (PyError{PyErrorKind::Flag, "re flags " + std::to_string(bad)}));
  }
}

TEST(PyreCompile, Errors) {
  // A lone trailing backslash has its own Python-style message; a doubled one is a literal
  // backslash and compiles.
  auto trailing = pyre_compile("ab\\", 0);
  ASSERT_FALSE(trailing);
  EXPECT_EQ(trailing.error(), (PyError{PyErrorKind::Regex, "re.error: bad escape (end of pattern)"}));
  EXPECT_TRUE(pyre_compile("ab\\\\", 0));

  // "re.error: " is 10 characters, so the size check requires some detail after the prefix.
  for (const char* bad : {"(", "a)", "*a", "(?<=a+)b", "\xFF", "a\\C"}) {
    auto r = pyre_compile(bad, 0);
    ASSERT_FALSE(r) << bad;
    EXPECT_EQ(r.error().kind, PyErrorKind::Regex);
    EXPECT_TRUE(r.error().message.starts_with("re.error: ")) << r.error().message;
    EXPECT_GT(r.error().message.size(), 10u);
  }
  // Failures are not cached.
  std::size_t before = regex_cache_size();
  // Failures are not cached, so retrying a bad pattern compiles it again each time.
  EXPECT_FALSE(pyre_compile("(", 0));
  EXPECT_EQ(regex_cache_size(), before);
}

TEST(PyreCompile, GroupsAndNames) {
  auto p = pyre_compile(R"((?P<first>\w+)-(\d)?(?:x)(?P<last>z)?)", 0);
  ASSERT_TRUE(p);
  // Only capturing groups count: first, the unnamed \d group and last make 3, and (?:x) is not
  // counted.
  EXPECT_EQ((*p)->groups, 3u);
  using Names = std::vector<std::pair<std::string, std::size_t>>;
  // Only named groups appear, with their 1-based numbers in pattern order; the source text and
  // flags are kept verbatim.
  EXPECT_EQ((*p)->group_names, (Names{{"first", 1}, {"last", 3}}));
  EXPECT_EQ((*p)->pattern, R"((?P<first>\w+)-(\d)?(?:x)(?P<last>z)?)");
  EXPECT_EQ((*p)->flags, 0);
}

// On a compile or split failure it records a gtest failure and returns an empty vector, so the
// caller's comparison fails too.
std::vector<std::string> split_texts(std::string_view pattern, std::string_view text, std::int64_t flags = 0) {
  auto p = pyre_compile(pattern, flags);
  EXPECT_TRUE(p) << pattern;
  if (!p) return {};
  auto r = pyre_split(**p, text);
  EXPECT_TRUE(r);
  if (!r) return {};
  std::vector<std::string> out;
  auto items = iter_items(*r);
  for (const auto& v : *items) out.push_back(v.is_none() ? "<None>" : v.as_str());
  return out;
}

using Texts = std::vector<std::string>;

TEST(PyreSplit, PythonSplitResults) {
  EXPECT_EQ(split_texts(R"([;,]\s*)", "a, b;c"), (Texts{"a", "b", "c"}));
  // An empty text yields one empty piece, not an empty list.
  EXPECT_EQ(split_texts(R"([;,]\s*)", ""), (Texts{""}));
  EXPECT_EQ(split_texts(R"([;,]\s*)", "abc"), (Texts{"abc"}));
  // The two adjacent separators ";;" leave an empty piece between them.
  EXPECT_EQ(split_texts(R"([;,]\s*)", "A-B;;B-C"), (Texts{"A-B", "", "B-C"}));
  // Groups are inserted between the pieces, None where a group took no part.
  EXPECT_EQ(split_texts("(,)|(;)", "a,b;c"), (Texts{"a", ",", "<None>", "b", "<None>", ";", "c"}));
  // Empty matches split as in Python 3.7 and later.
  EXPECT_EQ(split_texts("x*", "axbc"), (Texts{"", "a", "", "b", "c", ""}));
  // \b matches at offsets 0, 2, 3 and 5 of "ab cd", which cuts it into "", "ab", " ", "cd", "".
  EXPECT_EQ(split_texts(R"(\b)", "ab cd"), (Texts{"", "ab", " ", "cd", ""}));
  // Non-ASCII text splits at character boundaries.
  EXPECT_EQ(split_texts("", "\xC3\xA9\xE2\x82\xAC"), (Texts{"", "\xC3\xA9", "\xE2\x82\xAC", ""}));
}

TEST(PyreSplit, DollarMeansEndOrBeforeAFinalNewline) {
  // In "a\n", $ matches before the final newline, so "a" is the separator, leaving "" and "\n".
  EXPECT_EQ(split_texts("a$", "a\n"), (Texts{"", "\n"}));
  // Here the 'a' is followed neither by the end nor by a single final newline, so nothing splits.
  EXPECT_EQ(split_texts("a$", "a\n\n"), (Texts{"a\n\n"}));
  // With RE_MULTILINE, $ stays plain and matches before each newline, so both 'a's split.
  EXPECT_EQ(split_texts("a$", "a\na\n", RE_MULTILINE), (Texts{"", "\n", "\n"}));
  auto p = pyre_compile("a$", 0);
  ASSERT_TRUE(p);
  // The translated $ group must still let fullmatch's own end anchor succeed.
  auto m = pyre_fullmatch(**p, Shared<std::string>::make("a"));
  ASSERT_TRUE(m);
  EXPECT_EQ(m->kind(), PyKind::Match);
}

TEST(PyreSplit, Flags) {
  EXPECT_EQ(split_texts("x", "aXbxc", RE_IGNORECASE), (Texts{"a", "b", "c"}));
  EXPECT_EQ(split_texts("a.b", "1a\nb2", RE_DOTALL), (Texts{"1", "2"}));
  // RE_VERBOSE drops the spaces, so "a . b" acts as "a.b".
  EXPECT_EQ(split_texts("a . b", "1a-b2", RE_VERBOSE), (Texts{"1", "2"}));
}

TEST(PyreFullmatch, WholeTextOnly) {
  auto p = pyre_compile(R"((\w+)-(\w+)(?:\s+(\d+))?)", 0);
  ASSERT_TRUE(p);
  // A prefix-only match is a successful result holding None, not an error.
  auto prefix_only = pyre_fullmatch(**p, Shared<std::string>::make("A-B!"));
  ASSERT_TRUE(prefix_only);
  EXPECT_TRUE(prefix_only->is_none());

  auto text = Shared<std::string>::make("A-B");
  auto m = pyre_fullmatch(**p, text);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->kind(), PyKind::Match);
  const MatchObject& mo = *m->match_record();
  EXPECT_TRUE(mo.subject.same_record(text));  // shared, not copied
  // There is one span for the whole match plus one per group; span 3 is empty because the optional
  // group took no part.
  ASSERT_EQ(mo.spans.size(), 4u);
  EXPECT_EQ(mo.spans[0], std::make_pair(std::size_t{0}, std::size_t{3}));
  EXPECT_FALSE(mo.spans[3]);

  // The tuple holds groups 1..n, with None for groups that did not take part.
  auto groups = match_groups(mo);
  ASSERT_EQ(groups.kind(), PyKind::Tuple);
  auto items = *iter_items(groups);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].as_str(), "A");
  EXPECT_EQ(items[1].as_str(), "B");
  EXPECT_TRUE(items[2].is_none());

  // Alternation stays inside the anchors.
  auto alt = pyre_compile("a|ab", 0);
  ASSERT_TRUE(alt);
  // Fullmatch needs the "ab" branch here, which works only if the anchors wrap the whole
  // alternation.
  EXPECT_EQ(pyre_fullmatch(**alt, Shared<std::string>::make("ab"))->kind(), PyKind::Match);

  auto none = pyre_compile("abc", 0);
  EXPECT_TRUE(iter_items(match_groups(*pyre_fullmatch(**none, Shared<std::string>::make("abc"))->match_record()))
                  ->empty());
}

TEST(PyreCache, SameThreadSharesOtherThreadsDoNot) {
  // a and b are the same record, but c differs, so flags are part of the cache key.
  auto a = pyre_compile("cache-test-[0-9]+", 0);
  auto b = pyre_compile("cache-test-[0-9]+", 0);
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->same_record(*b));
  auto c = pyre_compile("cache-test-[0-9]+", RE_IGNORECASE);
  ASSERT_TRUE(c);
  EXPECT_FALSE(a->same_record(*c));

  const CompiledPattern* here = a->get();
  const CompiledPattern* there = nullptr;
  bool there_shared = false;
  std::size_t there_size = 99;
  // Another thread gets its own record, yet it shares that record between its own lookups, and its
  // cache holds just this one entry.
  std::thread t([&] {
    auto x = pyre_compile("cache-test-[0-9]+", 0);
    auto y = pyre_compile("cache-test-[0-9]+", 0);
    there = x->get();
    there_shared = x->same_record(*y);
    there_size = regex_cache_size();
  });
  t.join();
  EXPECT_NE(here, there);
  EXPECT_TRUE(there_shared);
  EXPECT_EQ(there_size, 1u);
}

TEST(PyreCache, PatternOutlivesItsThreadsCache) {
  Shared<CompiledPattern> kept;
  // After the thread exits, kept is the only owner and the pattern still matches.
  std::thread t([&] { kept = *pyre_compile("(k)(e)", 0); });
  t.join();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept.use_count(), 1u);  // the cache let go at thread exit
  auto m = pyre_fullmatch(*kept, Shared<std::string>::make("ke"));
  ASSERT_TRUE(m);
  EXPECT_EQ(m->kind(), PyKind::Match);
}

TEST(PyreCache, LookupReplacesTheStoredPattern) {
  RegexCache& cache = regex_cache_slot();
  auto first = *pyre_compile("replace-me", 0);
  auto other = *pyre_compile("other", 0);
  // first has two owners: this local and the cache.
  EXPECT_EQ(first.use_count(), 2u);
  // Storing other under the existing key makes the cache drop its reference to first and return
  // the stored pattern.
  auto stored = regex_cache_lookup(cache, "replace-me", 0, other);
  EXPECT_TRUE(stored.same_record(other));
  EXPECT_EQ(first.use_count(), 1u);
  EXPECT_TRUE(regex_cache_get(cache, "replace-me", 0)->same_record(other));
}

TEST(PyreCacheDeathTest, UseAfterReleaseStops) {
  EXPECT_DEATH(
      {
        std::thread t([] {
          (void)pyre_compile("a", 0);
          // Compiling after regex_cache_destroy on the same thread must abort with the release
          // message.
          regex_cache_destroy(regex_cache_slot());
          (void)pyre_compile("a", 0);
        });
        t.join();
      },
      "pattern cache was used after its release");
}

// Runaway backtracking ends in an error, never a hang.
TEST(PyreLimits, CatastrophicBacktrackingIsAnError) {
  // Nested quantifiers against 64 'a's and a final 'b' backtrack exponentially; split must stop
  // with a Regex error.
  auto p = pyre_compile("(a+)+$", 0);
  ASSERT_TRUE(p);
  std::string text(64, 'a');
  text += 'b';
  auto r = pyre_split(**p, text);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, PyErrorKind::Regex);
  EXPECT_TRUE(r.error().message.starts_with("re.error: ")) << r.error().message;

  auto full = pyre_compile("(x+x+)+y", 0);
  ASSERT_TRUE(full);
  // With no 'y' in 5000 'x's, fullmatch hits the match limit and reports this exact message.
  auto f = pyre_fullmatch(**full, Shared<std::string>::make(std::string(5000, 'x')));
  ASSERT_FALSE(f);
  EXPECT_EQ(f.error().kind, PyErrorKind::Regex);
  EXPECT_EQ(f.error().message, "re.error: match limit exceeded");
}

TEST(PyreLimits, InvalidUtf8SubjectIsAnError) {
  auto p = pyre_compile(R"([;,]\s*)", 0);
  ASSERT_TRUE(p);
  // Each subject has bytes that are not valid UTF-8: at the end, alone, in the middle, or after an
  // embedded NUL kept by the explicit length 6.
  for (std::string bad : {std::string("a,\xFF"), std::string("\xC3"), std::string("a\xED\xA0\x80;b"),
                          std::string("x\0y,\xC0\xAF", 6)}) {
    auto r = pyre_split(**p, bad);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, PyErrorKind::Regex);
    auto m = pyre_fullmatch(**p, Shared<std::string>::make(bad));
    ASSERT_FALSE(m);
    EXPECT_EQ(m.error().kind, PyErrorKind::Regex);
  }
  // An embedded NUL is an ordinary character.
  EXPECT_EQ(split_texts(",", std::string("a\0,b", 4)), (Texts{std::string("a\0", 2), "b"}));
}

}  // namespace
}  // namespace torven::compute
