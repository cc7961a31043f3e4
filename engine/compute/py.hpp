#pragma once
// Dynamic values in the manner of Python's, exchanged by the regular-expression
// module and input coercion. Values never leave the thread that made them, so
// reference counts and access counters are plain integers.

#include <cstdint>
#include <expected>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace torven::compute {

// Stops the program with a message: for programming errors only.
[[noreturn]] void py_fatal(const char* message);

// ---------------------------------------------------------------------------
// Shared records: one heap block with a non-atomic reference count. The block
// carries its own release routine, so a handle can be copied and dropped
// where the record's type is still incomplete.

struct SharedHeader {
  std::uint32_t count = 1;
  void (*destroy)(SharedHeader*) = nullptr;
};

template <class T>
struct SharedBox : SharedHeader {
  template <class... A>
  explicit SharedBox(A&&... args) : value(std::forward<A>(args)...) {}
  T value;
};

template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(const Shared& o) : h_(o.h_) { retain(); }
  Shared(Shared&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
  Shared& operator=(const Shared& o) {
    if (h_ != o.h_) {
      Shared tmp(o);
      std::swap(h_, tmp.h_);
    }
    return *this;
  }
  Shared& operator=(Shared&& o) noexcept {
    if (this != &o) {
      release();
      h_ = std::exchange(o.h_, nullptr);
    }
    return *this;
  }
  ~Shared() { release(); }

  template <class... A>
  static Shared make(A&&... args) {
    auto* box = new SharedBox<T>(std::forward<A>(args)...);
    box->destroy = [](SharedHeader* h) { delete static_cast<SharedBox<T>*>(h); };
    Shared s;
    s.h_ = box;
    return s;
  }

  explicit operator bool() const { return h_ != nullptr; }
  T& operator*() const { return static_cast<SharedBox<T>*>(h_)->value; }
  T* operator->() const { return &**this; }
  T* get() const { return h_ ? &**this : nullptr; }
  // Number of handles sharing the record (0 for an empty handle).
  std::uint32_t use_count() const { return h_ ? h_->count : 0; }
  bool same_record(const Shared& o) const { return h_ == o.h_; }

 private:
  void retain() {
    if (!h_) return;
    if (h_->count == UINT32_MAX) py_fatal("reference count overflow");
    ++h_->count;
  }
  void release() {
    if (h_ && --h_->count == 0) h_->destroy(h_);
    h_ = nullptr;
  }

  SharedHeader* h_ = nullptr;
};

// ---------------------------------------------------------------------------
// Single-threaded read-write guard of a mutable record: any number of readers
// or one writer. A conflicting access is a programming error.

class AccessGuard {
 public:
  void begin_read() const;
  void end_read() const { --state_; }
  void begin_write() const;
  void end_write() const { state_ = 0; }
  bool writing() const { return state_ < 0; }
  int readers() const { return state_ > 0 ? state_ : 0; }

 private:
  mutable int state_ = 0;  // > 0: readers, -1: a writer
};

class ReadAccess {
 public:
  explicit ReadAccess(const AccessGuard& g) : g_(g) { g_.begin_read(); }
  ~ReadAccess() { g_.end_read(); }
  ReadAccess(const ReadAccess&) = delete;
  ReadAccess& operator=(const ReadAccess&) = delete;

 private:
  const AccessGuard& g_;
};

class WriteAccess {
 public:
  explicit WriteAccess(const AccessGuard& g) : g_(g) { g_.begin_write(); }
  ~WriteAccess() { g_.end_write(); }
  WriteAccess(const WriteAccess&) = delete;
  WriteAccess& operator=(const WriteAccess&) = delete;

 private:
  const AccessGuard& g_;
};

// ---------------------------------------------------------------------------

struct CompiledPattern;  // the regular-expression module's
struct MatchObject;      // the regular-expression module's
class PyValue;

struct PyList;
struct PyTuple;
struct PyDict;
struct PySet;

enum class PyKind { None, Bool, Int, Float, Str, List, Tuple, Dict, Set, Pattern, Match };

// Copying a PyValue shares its record (see clone_py_value); destroying it
// releases the record.
class PyValue {
 public:
  PyValue() = default;  // None

  static PyValue none() { return PyValue(); }
  static PyValue boolean(bool b) { return PyValue(Rep(std::in_place_index<1>, b)); }
  static PyValue integer(std::int64_t v) { return PyValue(Rep(std::in_place_index<2>, v)); }
  static PyValue floating(double v) { return PyValue(Rep(std::in_place_index<3>, v)); }
  static PyValue str(std::string s);
  static PyValue str(Shared<std::string> s);
  static PyValue list(std::vector<PyValue> items);
  static PyValue tuple(std::vector<PyValue> items);
  static PyValue dict(std::vector<std::pair<PyValue, PyValue>> items);
  static PyValue set(std::vector<PyValue> items);
  static PyValue pattern(Shared<CompiledPattern> p);
  static PyValue match(Shared<MatchObject> m);

  PyKind kind() const { return static_cast<PyKind>(rep_.index()); }
  bool is_none() const { return kind() == PyKind::None; }

  // Accessors; one of the wrong kind is a programming error
  // (std::bad_variant_access).
  bool as_bool() const { return std::get<1>(rep_); }
  std::int64_t as_int() const { return std::get<2>(rep_); }
  double as_float() const { return std::get<3>(rep_); }
  const std::string& as_str() const { return *std::get<4>(rep_); }
  const Shared<std::string>& str_record() const { return std::get<4>(rep_); }
  const Shared<PyList>& list_record() const { return std::get<5>(rep_); }
  const Shared<PyTuple>& tuple_record() const { return std::get<6>(rep_); }
  const Shared<PyDict>& dict_record() const { return std::get<7>(rep_); }
  const Shared<PySet>& set_record() const { return std::get<8>(rep_); }
  const Shared<CompiledPattern>& pattern_record() const { return std::get<9>(rep_); }
  const Shared<MatchObject>& match_record() const { return std::get<10>(rep_); }

  // Handles sharing this value's record; 0 for inline kinds.
  std::uint32_t use_count() const;

 private:
  using Rep = std::variant<std::monostate, bool, std::int64_t, double, Shared<std::string>,
                           Shared<PyList>, Shared<PyTuple>, Shared<PyDict>, Shared<PySet>,
                           Shared<CompiledPattern>, Shared<MatchObject>>;
  explicit PyValue(Rep r) : rep_(std::move(r)) {}
  Rep rep_;
};

struct PyList {
  std::vector<PyValue> items;
  AccessGuard guard;
};
struct PyTuple {
  std::vector<PyValue> items;
};
struct PyDict {
  std::vector<std::pair<PyValue, PyValue>> items;  // insertion order
  AccessGuard guard;
};
struct PySet {
  std::vector<PyValue> items;
  AccessGuard guard;
};

// Inline kinds are copied; shared kinds share the record.
inline PyValue clone_py_value(const PyValue& v) { return v; }

enum class PyErrorKind { Type, Flag, Regex };

struct PyError {
  PyErrorKind kind;
  std::string message;
  friend bool operator==(const PyError&, const PyError&) = default;
};

// Python's iteration of a value, materialised: a text gives its characters,
// lists, tuples and sets their items, a dict its keys; any other kind is the
// type error "object is not iterable".
std::expected<std::vector<PyValue>, PyError> iter_items(const PyValue& v);

}  // namespace torven::compute
