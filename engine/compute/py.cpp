/*
 * Out-of-line parts of the dynamic values: the fatal stop for misuse, the counting read/write
 * guard, the factories that wrap each kind in its variant alternative, and materialised iteration.
 * Factories pick the alternative by index, and that index must match both the Rep order and
 * PyKind, because kind() casts the index. Iteration copies item handles while holding a read of
 * the container's guard, so a write begun during the copy stops the program.
 */
#include "engine/compute/py.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/base/unicode.hpp"
#include "engine/compute/pyre.hpp"

namespace torven::compute {

// Flushes before abort so the message reaches stderr even though no normal shutdown runs.
void py_fatal(const char* message) {
  std::fprintf(stderr, "TORVEN: %s\n", message);
  std::fflush(stderr);
  std::abort();
}

void AccessGuard::begin_read() const {
  // A negative state means a writer holds the record, so reading then is a programming error. The
  // INT32_MAX check keeps the reader count from wrapping around.
  if (state_ < 0) py_fatal("value read while it is being changed");
  if (state_ == INT32_MAX) py_fatal("too many readers of one value");
  ++state_;
}

void AccessGuard::begin_write() const {
  // Writing needs no readers and no writer: a positive count and -1 are both refused.
  if (state_ != 0) py_fatal("value changed while it is in use");
  state_ = -1;
}

PyValue PyValue::str(std::string s) {
  return PyValue(Rep(std::in_place_index<4>, Shared<std::string>::make(std::move(s))));
}
PyValue PyValue::str(Shared<std::string> s) { return PyValue(Rep(std::in_place_index<4>, std::move(s))); }
// New containers start with a default guard: no readers and no writer.
PyValue PyValue::list(std::vector<PyValue> items) {
  return PyValue(Rep(std::in_place_index<5>, Shared<PyList>::make(PyList{std::move(items), {}})));
}
PyValue PyValue::tuple(std::vector<PyValue> items) {
  return PyValue(Rep(std::in_place_index<6>, Shared<PyTuple>::make(PyTuple{std::move(items)})));
}
PyValue PyValue::dict(std::vector<std::pair<PyValue, PyValue>> items) {
  return PyValue(Rep(std::in_place_index<7>, Shared<PyDict>::make(PyDict{std::move(items), {}})));
}
PyValue PyValue::set(std::vector<PyValue> items) {
  return PyValue(Rep(std::in_place_index<8>, Shared<PySet>::make(PySet{std::move(items), {}})));
}
PyValue PyValue::pattern(Shared<CompiledPattern> p) { return PyValue(Rep(std::in_place_index<9>, std::move(p))); }
PyValue PyValue::match(Shared<MatchObject> m) { return PyValue(Rep(std::in_place_index<10>, std::move(m))); }

std::uint32_t PyValue::use_count() const {
  return std::visit(
      [](const auto& x) -> std::uint32_t {
        // Only the Shared alternatives have use_count. monostate, bool, int64 and double fall
        // through to 0.
        if constexpr (requires { x.use_count(); }) {
          return x.use_count();
        } else {
          return 0;
        }
      },
      rep_);
}

namespace {

std::vector<PyValue> copy_items(const std::vector<PyValue>& items, const AccessGuard* guard) {
  std::vector<PyValue> out;
  // Tuples pass no guard because PyTuple has none. Other containers are held for reading while
  // their handles are copied, and the copies share the item records.
  if (guard) {
    ReadAccess read(*guard);
    out.assign(items.begin(), items.end());
  } else {
    out.assign(items.begin(), items.end());
  }
  return out;
}

}  // namespace

std::expected<std::vector<PyValue>, PyError> iter_items(const PyValue& v) {
  switch (v.kind()) {
    case PyKind::Str: {
      std::vector<PyValue> out;
      // Each code point is re-encoded as its own one-character text, e.g. "é1" yields "é" and "1".
      for (char32_t c : base::decode_utf8(v.as_str())) {
        std::string one;
        base::append_utf8(one, c);
        out.push_back(PyValue::str(std::move(one)));
      }
      return out;
    }
    case PyKind::List: {
      const PyList& l = *v.list_record();
      return copy_items(l.items, &l.guard);
    }
    case PyKind::Set: {
      const PySet& s = *v.set_record();
      return copy_items(s.items, &s.guard);
    }
    case PyKind::Tuple:
      return copy_items(v.tuple_record()->items, nullptr);
    case PyKind::Dict: {
      const PyDict& d = *v.dict_record();
      ReadAccess read(d.guard);
      std::vector<PyValue> out;
      out.reserve(d.items.size());
      // Only the keys are taken, in the dict's insertion order.
      for (const auto& kv : d.items) out.push_back(kv.first);
      return out;
    }
    default:
      return std::unexpected(PyError{PyErrorKind::Type, "object is not iterable"});
  }
}

}  // namespace torven::compute
