/*
 * Tests for PyValue iteration and sharing. iter_items yields one item per code point for strings,
 * elements in order for lists, tuples and sets, and keys for dicts, and gives a Type error for the
 * scalar, pattern and match kinds tried. Copies and iterations share reference-counted records
 * instead of duplicating them. Iteration takes and releases a read on the record's guard, and a
 * read during a write aborts.
 */
#include <gtest/gtest.h>

#include "engine/compute/py.hpp"
#include "engine/compute/pyre.hpp"

namespace torven::compute {
namespace {

// Non-string items become a marker, so a wrong kind shows up as a readable EXPECT_EQ difference
// instead of a failed as_str call.
std::vector<std::string> texts(const std::vector<PyValue>& items) {
  std::vector<std::string> out;
  for (const auto& v : items) out.push_back(v.kind() == PyKind::Str ? v.as_str() : "<not a str>");
  return out;
}

TEST(PyValue, IterItemsOfTexts) {
  // An empty string gives an empty item list, not an error; the dereference relies on iter_items
  // succeeding.
  EXPECT_TRUE(iter_items(PyValue::str(""))->empty());
  // "aé€𝄞": one item per code point, whatever its length in bytes.
  auto items = iter_items(PyValue::str("a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E"));
  ASSERT_TRUE(items);
  EXPECT_EQ(texts(*items),
            (std::vector<std::string>{"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9D\x84\x9E"}));
}

TEST(PyValue, IterItemsOfContainers) {
  EXPECT_TRUE(iter_items(PyValue::list({}))->empty());
  auto l = iter_items(PyValue::list({PyValue::integer(1), PyValue::str("x"), PyValue::none()}));
  ASSERT_TRUE(l);
  ASSERT_EQ(l->size(), 3u);
  EXPECT_EQ((*l)[0].as_int(), 1);
  EXPECT_EQ((*l)[1].as_str(), "x");
  EXPECT_TRUE((*l)[2].is_none());

  auto t = iter_items(PyValue::tuple({PyValue::floating(2.5), PyValue::boolean(true)}));
  ASSERT_TRUE(t);
  EXPECT_EQ((*t)[0].as_float(), 2.5);
  EXPECT_TRUE((*t)[1].as_bool());

  auto s = iter_items(PyValue::set({PyValue::str("b"), PyValue::str("a")}));
  // Items come back in construction order ("b" before "a"), so this expectation relies on sets
  // keeping insertion order rather than sorting.
  EXPECT_EQ(texts(*s), (std::vector<std::string>{"b", "a"}));

  // A dict gives its keys in insertion order; values are not visited.
  auto d = iter_items(PyValue::dict({{PyValue::str("z"), PyValue::integer(1)},
                                     {PyValue::str("a"), PyValue::integer(2)},
                                     {PyValue::str("m"), PyValue::integer(3)}}));
  EXPECT_EQ(texts(*d), (std::vector<std::string>{"z", "a", "m"}));
}

TEST(PyValue, IterItemsOfOtherKindsIsATypeError) {
  // A real fullmatch builds a Match value, so the loop can check that matches are rejected just
  // like patterns and scalars.
  auto p = pyre_compile("(a)", 0);
  ASSERT_TRUE(p);
  auto text = Shared<std::string>::make("a");
  auto m = pyre_fullmatch(**p, text);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->kind(), PyKind::Match);
  // Every value in the list must fail with the same error kind and the same message.
  for (const PyValue& v : {PyValue::none(), PyValue::boolean(false), PyValue::integer(3), PyValue::floating(1.0),
                           PyValue::pattern(*p), *m}) {
    auto r = iter_items(v);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), (PyError{PyErrorKind::Type, "object is not iterable"}));
  }
}

TEST(PyValue, CopiesShareTheRecord) {
  PyValue a = PyValue::str("hello");
  // A fresh string is the only owner of its record.
  EXPECT_EQ(a.use_count(), 1u);
  {
    // clone_py_value shares a's record, which raises the count to 2 until b leaves scope at the
    // closing brace.
    PyValue b = clone_py_value(a);
    EXPECT_TRUE(b.str_record().same_record(a.str_record()));
    EXPECT_EQ(a.use_count(), 2u);
  }
  EXPECT_EQ(a.use_count(), 1u);
  EXPECT_EQ(a.as_str(), "hello");

  PyValue inner = PyValue::str("kept");
  PyValue list = PyValue::list({inner});
  // The list's element shares inner's record, so inner has two owners.
  EXPECT_EQ(inner.use_count(), 2u);
  {
    PyValue copy = clone_py_value(list);
    EXPECT_EQ(list.use_count(), 2u);
    auto items = iter_items(copy);
    EXPECT_EQ(inner.use_count(), 3u);  // the iteration shares the item too
  }
  // copy and its iteration are gone, so the list has one owner again.
  EXPECT_EQ(list.use_count(), 1u);
  list = PyValue::none();  // releasing the list releases its items
  EXPECT_EQ(inner.use_count(), 1u);
  // An integer holds no shared record, so use_count reports 0.
  EXPECT_EQ(PyValue::integer(4).use_count(), 0u);
}

TEST(PyValue, IterationEndsItsRead) {
  PyValue list = PyValue::list({PyValue::integer(1)});
  // iter_items must release its read before returning; if readers() stayed above 0, the
  // WriteAccess below would conflict.
  ASSERT_TRUE(iter_items(list));
  EXPECT_EQ(list.list_record()->guard.readers(), 0);
  WriteAccess w(list.list_record()->guard);
  EXPECT_TRUE(list.list_record()->guard.writing());
}

TEST(PyValueDeathTest, ReadingWhileWritingStops) {
  PyValue list = PyValue::list({PyValue::integer(1)});
  // Reading a list while this scope holds write access on its guard must abort with the guard's
  // message rather than read a record mid-change.
  EXPECT_DEATH(
      {
        WriteAccess w(list.list_record()->guard);
        (void)iter_items(list);
      },
      "value read while it is being changed");
}

}  // namespace
}  // namespace torven::compute
