#include "engine/base/json.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <tuple>
#include <nlohmann/json.hpp>
// SSE2 is part of every x86-64 processor: RapidJSON then skips white space
// and copies plain string runs sixteen bytes at a time.
#if defined(__SSE2__) && !defined(RAPIDJSON_SSE2)
#define RAPIDJSON_SSE2
#endif
#include <rapidjson/reader.h>
#include <unordered_set>

#include "engine/base/decimal.hpp"
#include "engine/base/unicode.hpp"

namespace torven::base {

// ---------------------------------------------------------------------------
// The value

namespace {

bool has_children(const Json& j) {
  if (j.is_array()) return !j.as_array().empty();
  if (j.is_object()) return !j.as_object().empty();
  return false;
}

// Moves the children that have children of their own onto `pending` and
// drops the rest, leaving j without children.
void detach_children(Json& j, std::vector<Json>& pending) {
  if (j.is_array()) {
    auto& a = j.as_array();
    for (auto& c : a)
      if (has_children(c)) pending.push_back(std::move(c));
    a.clear();
  } else if (j.is_object()) {
    auto& o = j.as_object();
    for (auto& m : o)
      if (has_children(m.second)) pending.push_back(std::move(m.second));
    o.clear();
  }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The JSON number grammar: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
bool is_json_number(std::string_view s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  if (i < n && s[i] == '-') ++i;
  if (i >= n) return false;
  if (s[i] == '0') {
    ++i;
  } else if (is_digit(s[i])) {
    while (i < n && is_digit(s[i])) ++i;
  } else {
    return false;
  }
  if (i < n && s[i] == '.') {
    ++i;
    if (i >= n || !is_digit(s[i])) return false;
    while (i < n && is_digit(s[i])) ++i;
  }
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    if (i >= n || !is_digit(s[i])) return false;
    while (i < n && is_digit(s[i])) ++i;
  }
  return i == n;
}

}  // namespace

// How many destroy_children calls are running on this thread.
thread_local int destroy_depth = 0;

namespace {

// Kept out of line, so that ~Json for the many values without children
// stays a few instructions.
[[gnu::noinline]] void destroy_children(Json& j) {
  // Shallow values are destroyed by plain recursion, which is fast; below a
  // fixed depth the rest of the tree is flattened onto a heap-allocated list,
  // so no document can overflow the stack.
  constexpr int recursion_limit = 64;
  if (destroy_depth < recursion_limit) {
    ++destroy_depth;
    if (j.is_array())
      j.as_array().clear();
    else
      j.as_object().clear();
    --destroy_depth;
    return;
  }
  std::vector<Json> pending;
  detach_children(j, pending);
  while (!pending.empty()) {
    Json next = std::move(pending.back());
    pending.pop_back();
    detach_children(next, pending);
  }
}

}  // namespace

Json::~Json() {
  if (has_children(*this)) destroy_children(*this);
}

Json::Json(std::int64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  v_ = JsonNumber{std::string(buf, r.ptr)};
}

Json::Json(double v) {
  if (std::isfinite(v)) v_ = JsonNumber{json_double_text(v)};
}

namespace {

// A plain decimal of at most fifteen digits, such as "-1.0", "0.25" or "42"
// (most numbers of a document), read without the general parser: its digits
// make an integer that a double holds exactly, a power of ten up to 10^15 is
// exact too, and one division rounds once, so the quotient is the correctly
// rounded value. nullopt for any other text.
std::optional<double> short_decimal(std::string_view t) {
  static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  constexpr int max_digits = 15;
  const std::size_t n = t.size();
  std::size_t i = 0;
  const bool negative = i < n && t[i] == '-';
  if (negative) ++i;
  std::uint64_t mantissa = 0;
  int digits = 0;
  int fraction = 0;
  const std::size_t int_start = i;
  for (; i < n && is_digit(t[i]) && digits <= max_digits; ++i, ++digits)
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(t[i] - '0');
  if (i == int_start) return std::nullopt;
  if (i < n && t[i] == '.') {
    const std::size_t frac_start = ++i;
    for (; i < n && is_digit(t[i]) && digits <= max_digits; ++i, ++digits, ++fraction)
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(t[i] - '0');
    if (i == frac_start) return std::nullopt;
  }
  if (i != n || digits > max_digits) return std::nullopt;
  const double v = static_cast<double>(mantissa) / powers[fraction];
  return negative ? -v : v;
}

}  // namespace

std::optional<double> json_number_value(std::string_view text) {
  if (std::optional<double> d = short_decimal(text)) return d;
  return parse_decimal(text);
}

std::optional<double> Json::to_double() const {
  if (!is_number()) return std::nullopt;
  return json_number_value(number_text());
}

std::optional<std::int64_t> Json::to_int64() const {
  if (!is_number()) return std::nullopt;
  const std::string& t = number_text();
  if (t.empty() || t.find_first_of(".eE") != std::string::npos) return std::nullopt;
  std::int64_t v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

const Json* Json::find(std::string_view key) const {
  if (!is_object()) return nullptr;
  for (const auto& m : as_object())
    if (m.first == key) return &m.second;
  return nullptr;
}

Json* Json::find(std::string_view key) {
  return const_cast<Json*>(static_cast<const Json&>(*this).find(key));
}

void Json::set(std::string key, Json value) {
  auto& o = as_object();
  for (auto& m : o) {
    if (m.first == key) {
      m.second = std::move(value);
      return;
    }
  }
  o.emplace_back(std::move(key), std::move(value));
}

// ---------------------------------------------------------------------------
// Double texts

std::string json_double_text(double v) {
  if (!std::isfinite(v)) return "null";
  // Shortest round-trip digits in scientific form, e.g. "-1.2345e+100".
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
  std::string out;
  if (sci.front() == '-') {
    out.push_back('-');
    sci.remove_prefix(1);
  }
  const std::size_t epos = sci.find('e');
  std::string digits;
  digits.push_back(sci[0]);
  if (epos > 1) digits.append(sci.substr(2, epos - 2));  // skip the point
  int e = 0;
  std::from_chars(sci.data() + epos + 1 + (sci[epos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), e);
  if (digits == "0") e = 0;
  const int len = static_cast<int>(digits.size());
  if (e >= -4 && e < 16) {
    if (e < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-e - 1), '0');
      out += digits;
    } else if (e + 1 < len) {
      out.append(digits, 0, static_cast<std::size_t>(e + 1));
      out.push_back('.');
      out.append(digits, static_cast<std::size_t>(e + 1));
    } else {
      out += digits;
      out.append(static_cast<std::size_t>(e + 1 - len), '0');
      out += ".0";
    }
  } else {
    out.push_back(digits[0]);
    if (len > 1) {
      out.push_back('.');
      out.append(digits, 1);
    }
    out.push_back('e');
    out.push_back(e < 0 ? '-' : '+');
    const int a = e < 0 ? -e : e;
    if (a < 10) out.push_back('0');
    out += std::to_string(a);
  }
  return out;
}

// ---------------------------------------------------------------------------
// Writer

namespace {

const char hex_digits[] = "0123456789abcdef";

void write_string(std::string_view s, std::string& out) {
  out.push_back('"');
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    // Copy the longest run that needs no escaping in one go.
    std::size_t j = i;
    while (j < n) {
      const auto c = static_cast<unsigned char>(s[j]);
      if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
      ++j;
    }
    out.append(s.data() + i, j - i);
    i = j;
    if (i >= n) break;
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      // Non-ASCII goes out as is; a broken sequence becomes U+FFFD so the
      // output always reads back.
      const std::size_t start = i;
      const char32_t cp = next_char(s, i);
      if (cp == 0xFFFD && !(i - start == 3 && s.substr(start, 3) == "\xEF\xBF\xBD"))
        out += "\xEF\xBF\xBD";
      else
        out.append(s.data() + start, i - start);
      continue;
    }
    ++i;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        out += "\\u00";
        out.push_back(hex_digits[c >> 4]);
        out.push_back(hex_digits[c & 15]);
    }
  }
  out.push_back('"');
}

void write_number(const std::string& text, std::string& out) {
  if (is_json_number(text)) {
    out += text;
    return;
  }
  // A text set by hand that JSON cannot spell ("+5", ".5", "inf"): write the
  // number it reads as, or null.
  const auto d = parse_decimal(text);
  out += d ? json_double_text(*d) : std::string("null");
}

// Writes a value that is not a non-empty container.
void write_leaf(const Json& v, std::string& out) {
  switch (v.type()) {
    case Json::Type::Null: out += "null"; break;
    case Json::Type::Bool: out += v.as_bool() ? "true" : "false"; break;
    case Json::Type::Number: write_number(v.number_text(), out); break;
    case Json::Type::String: write_string(v.as_string(), out); break;
    case Json::Type::Array: out += "[]"; break;
    case Json::Type::Object: out += "{}"; break;
  }
}

// Compact JSON: no white space between items.
struct CompactWriter {
  static constexpr std::string_view item_separator = ",";
  static constexpr std::string_view key_separator = ":";
  static bool opens(const Json& v) { return has_children(v); }
  static bool leaf(const Json& v, std::string& out) {
    write_leaf(v, out);
    return true;
  }
  static void key(std::string_view k, std::string& out) { write_string(k, out); }
};

}  // namespace

void write_json(const Json& value, std::string& out) { walk_json_text(value, out, CompactWriter{}); }

namespace {

// The length of the compact text when nothing needs escaping; reserving it
// up front saves the repeated growth of a large output, which costs more
// than this walk.
std::size_t estimated_size(const Json& value) {
  std::size_t size = 0;
  std::vector<const Json*> pending{&value};
  while (!pending.empty()) {
    const Json* v = pending.back();
    pending.pop_back();
    switch (v->type()) {
      case Json::Type::Null: size += 4; break;
      case Json::Type::Bool: size += 5; break;
      case Json::Type::Number: size += v->number_text().size(); break;
      case Json::Type::String: size += v->as_string().size() + 2; break;
      case Json::Type::Array:
        size += 1 + v->as_array().size();
        for (const auto& c : v->as_array()) pending.push_back(&c);
        break;
      case Json::Type::Object:
        size += 1 + v->as_object().size();
        for (const auto& m : v->as_object()) {
          size += m.first.size() + 3;
          pending.push_back(&m.second);
        }
        break;
    }
  }
  return size;
}

}  // namespace

std::string write_json(const Json& value) {
  std::string out;
  if (has_children(value)) out.reserve(estimated_size(value));
  write_json(value, out);
  return out;
}

// ---------------------------------------------------------------------------
// Parser

namespace {

using NJson = nlohmann::json;

// An iterator over the text that records how far the lexer has read. The
// SAX callbacks carry no position, so the parser runs with it only when it
// needs one: to place its own errors and to take number texts from the
// original after out-of-range numbers were replaced (it costs about 15%).
struct TrackingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* p = nullptr;
  const char** cursor = nullptr;

  reference operator*() const { return *p; }
  TrackingIterator& operator++() {
    ++p;
    *cursor = p;
    return *this;
  }
  TrackingIterator operator++(int) {
    TrackingIterator t = *this;
    ++*this;
    return t;
  }
  bool operator==(const TrackingIterator& o) const { return p == o.p; }
};

std::string position_text(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  std::size_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  // Columns count characters (lead bytes), starting at 1.
  std::size_t column = 1;
  for (std::size_t i = line_start; i < offset; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
  return " at line " + std::to_string(line) + " column " + std::to_string(column);
}

std::string integer_text(std::int64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string integer_text(std::uint64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

class Builder {
 public:
  // `lexed_begin` is the start of the text the lexer reads (the original or
  // a same-length copy with out-of-range numbers replaced); `tracking` says
  // whether the lexer reports its position through cursor_slot().
  Builder(std::string_view original, const char* lexed_begin, bool tracking, const JsonParseOptions& options)
      : original_(original), lexed_begin_(lexed_begin), cursor_(lexed_begin), tracking_(tracking),
        options_(options) {}

  const char** cursor_slot() { return &cursor_; }
  // Says that the texts handed to key() lie in `buffer` and stay there until
  // the parse ends, so keys need not be copied before their member is built.
  void keep_key_views(const char* buffer) { stable_base_ = buffer; }

  bool null() { return add(nullptr); }
  bool boolean(bool b) { return add(b); }
  // JSON integers are written canonically, so reprinting the value gives the
  // source text; the one exception, "-0", is the only text nlohmann reports
  // as a negative integer of value 0.
  bool number_integer(NJson::number_integer_t v) {
    if (tracking_) return add_number_from_source();
    return add(JsonNumber{v == 0 ? std::string("-0") : integer_text(static_cast<std::int64_t>(v))});
  }
  bool number_unsigned(NJson::number_unsigned_t v) {
    if (tracking_) return add_number_from_source();
    return add(JsonNumber{integer_text(static_cast<std::uint64_t>(v))});
  }
  // nlohmann hands over the token as written, except that it spells the
  // point as the C locale's decimal point (for its strtod).
  bool number_float(NJson::number_float_t, const NJson::string_t& text) {
    if (tracking_) return add_number_from_source();
    JsonNumber n{text};
    for (char& c : n.text)
      if (!is_digit(c) && c != 'e' && c != 'E' && c != '+' && c != '-') c = '.';
    return add(std::move(n));
  }
  // Copied, not moved: the lexer keeps its buffer's capacity for the next
  // token instead of growing a fresh one byte by byte.
  bool string(std::string_view s) { return add(s); }
  // A number token as written (the fast reader hands over its text).
  bool raw_number(std::string_view text) { return add(NumberText{text}); }
  bool binary(NJson::binary_t&) { return false; }  // not produced by JSON text

  bool start_object(std::size_t) {
    if (!enter()) return false;
    frames_.push_back(Frame{0, 0, open_objects_.size(), true, ++objects_});
    open_objects_.emplace_back();
    return true;
  }
  bool key(std::string_view k) {
    Frame& f = frames_.back();
    if (options_.reject_duplicate_keys && is_duplicate(f, k)) return refuse_duplicate(k);
    if (stable_base_) {
      f.key_at = static_cast<std::size_t>(k.data() - stable_base_);
    } else {
      f.key_at = key_text_.size();
      key_text_.append(k);
    }
    f.key_size = k.size();
    return true;
  }
  bool end_object() {
    const std::size_t depth = frames_.size();
    frames_.pop_back();
    if (depth <= object_sizes_.size())
      object_sizes_[depth - 1] = static_cast<std::uint32_t>(open_objects_.back().size());
    const bool ok = add(Taken<JsonObject>{open_objects_.back()});
    open_objects_.pop_back();
    return ok;
  }
  bool start_array(std::size_t) {
    if (!enter()) return false;
    frames_.push_back(Frame{0, 0, arrays_.size(), false, 0});
    arrays_.emplace_back();
    return true;
  }
  bool end_array() {
    frames_.pop_back();
    const bool ok = add(Taken<JsonArray>{arrays_.back()});
    arrays_.pop_back();
    return ok;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
    if (ex.id == 406) {
      // nlohmann refuses numbers beyond the double range; they are valid
      // JSON and keep their text here, so the caller retries.
      overflow_ = true;
      return false;
    }
    // nlohmann counts the offending byte as read.
    error_ = describe(ex.what()) + position_text(original_, position > 0 ? position - 1 : 0);
    return false;
  }

  // The run stopped on an error of this builder's own that needs a position
  // the untracked run does not have.
  bool needs_position() const { return needs_position_; }
  bool overflow() const { return overflow_; }
  const std::string& error() const { return error_; }
  Json take_root() { return std::move(root_); }

 private:
  // An open container, built in place on arrays_ or open_objects_, so
  // that no value moves again once it is read. The first value of an array
  // makes room for four: most arrays are short. An object makes room for
  // as many members as the last object closed at its depth had (at most
  // sixteen before the vector grows by itself): objects at one depth of a
  // document tend to be alike, so most are allocated once at their size.
  struct Frame {
    // The key of the member being read: its text lies at key_at from
    // key_base().
    std::size_t key_at;
    std::size_t key_size;
    std::size_t slot;  // of its container on arrays_ or open_objects_
    bool object;
    std::uint64_t id;  // of an object, counting from 1
  };

  // Values handed to add() that turn into what a Json is made of only where
  // the Json is built, so that no temporary is moved again on the way: a
  // closed container taken from its stack, a number's text.
  template <class C>
  struct Taken {
    C& from;
    operator C() const { return std::move(from); }
  };
  struct NumberText {
    std::string_view text;
    operator JsonNumber() const { return JsonNumber{std::string(text)}; }
  };

  // The fast reader's texts stay in its buffer until the end; nlohmann
  // reuses its token buffer, so its keys are copied onto key_text_ until
  // their member is built.
  const char* key_base() const { return stable_base_ ? stable_base_ : key_text_.data(); }

  std::size_t offset() const { return static_cast<std::size_t>(cursor_ - lexed_begin_); }

  void fail_here(std::string description, std::size_t at) {
    if (!tracking_) {
      needs_position_ = true;
      return;
    }
    error_ = std::move(description) + position_text(original_, at);
  }

  static std::string describe(const char* what) {
    // "[json.exception.parse_error.101] parse error at line 1, column 2: <description>"
    std::string_view w(what);
    if (auto b = w.find("] "); b != std::string_view::npos) w.remove_prefix(b + 2);
    if (w.starts_with("parse error")) {
      if (auto c = w.find(": "); c != std::string_view::npos) w.remove_prefix(c + 2);
    }
    // The "last read" part may hold the invalid bytes themselves.
    return sanitize_utf8(w);
  }

  bool enter() { return frames_.size() < options_.max_depth || refuse_depth(); }

  // The failures are kept out of line: the callbacks they would otherwise
  // sit in run for every value.
  [[gnu::noinline]] bool refuse_depth() {
    fail_here("nesting deeper than " + std::to_string(options_.max_depth) + " levels",
              tracking_ && offset() > 0 ? offset() - 1 : 0);
    return false;
  }
  [[gnu::noinline]] bool refuse_duplicate(std::string_view k) {
    std::string quoted;
    write_string(k, quoted);
    fail_here("duplicate key " + quoted, tracking_ ? key_start() : 0);
    return false;
  }

  // Builds the finished value in place where it belongs.
  template <class T>
  bool add(T&& x) {
    if (frames_.empty()) {
      root_ = Json(std::forward<T>(x));
    } else {
      Frame& f = frames_.back();
      if (f.object) {
        JsonObject& o = open_objects_[f.slot];
        if (o.empty()) {
          const std::size_t depth = frames_.size();
          const std::uint32_t last = depth <= object_sizes_.size() ? object_sizes_[depth - 1] : 1;
          o.reserve(std::clamp<std::uint32_t>(last, 1, 16));
        }
        o.emplace_back(std::piecewise_construct,
                       std::forward_as_tuple(key_base() + f.key_at, f.key_size),
                       std::forward_as_tuple(std::forward<T>(x)));
        // The key was the last one kept.
        if (!stable_base_) key_text_.resize(f.key_at);
      } else {
        JsonArray& a = arrays_[f.slot];
        if (a.empty()) a.reserve(4);
        a.emplace_back(std::forward<T>(x));
      }
    }
    return true;
  }

  // The number just lexed, as written in the original. The lexer has read
  // one character past it unless the text ended; a number always ends in a
  // digit and the character after it never is one.
  bool add_number_from_source() {
    std::size_t end = offset();
    if (end > 0 && !is_digit(original_[end - 1])) --end;
    std::size_t start = end;
    while (start > 0) {
      const char c = original_[start - 1];
      if (is_digit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E')
        --start;
      else
        break;
    }
    return add(JsonNumber{std::string(original_.substr(start, end - start))});
  }

  // Offset of the opening quote of the key just lexed (the lexer stopped
  // right after its closing quote).
  std::size_t key_start() const {
    std::size_t close = offset() - 1;
    std::size_t i = close;
    while (i > 0) {
      --i;
      if (original_[i] != '"') continue;
      std::size_t backslashes = 0;
      while (backslashes < i && original_[i - 1 - backslashes] == '\\') ++backslashes;
      if (backslashes % 2 == 0) return i;
    }
    return 0;
  }

  [[gnu::noinline]] bool is_duplicate(const Frame& f, std::string_view k) {
    constexpr std::size_t linear_limit = 16;
    const JsonObject& o = open_objects_.back();
    if (o.size() < linear_limit) {
      for (const JsonMember& m : o)
        if (m.first == k) return true;
      return false;
    }
    // Large object: a set of its keys (one per depth, taken over by the
    // next large object there), so the check stays linear overall. It holds
    // every earlier key of the object once it is built.
    const std::size_t depth = frames_.size();
    if (key_sets_.size() < depth) key_sets_.resize(depth);
    KeySet& set = key_sets_[depth - 1];
    if (set.owner != f.id) {
      set.owner = f.id;
      set.keys.clear();
      for (const JsonMember& m : o) set.keys.insert(m.first);
    }
    return !set.keys.insert(std::string(k)).second;
  }

  std::string_view original_;
  const char* lexed_begin_;
  const char* cursor_;
  bool tracking_;
  const JsonParseOptions& options_;
  struct KeySet {
    std::uint64_t owner = 0;
    std::unordered_set<std::string> keys;
  };
  std::vector<Frame> frames_;
  std::string key_text_;
  const char* stable_base_ = nullptr;
  std::vector<KeySet> key_sets_;
  std::vector<JsonArray> arrays_;
  std::vector<JsonObject> open_objects_;
  // The size of the object closed last at each depth, down to a depth that
  // covers every ordinary document.
  std::array<std::uint32_t, 64> object_sizes_{};
  Json root_;
  std::string error_;
  std::uint64_t objects_ = 0;
  bool overflow_ = false;
  bool needs_position_ = false;
};

// Replaces every number token that overflows a double by a zero of the same
// length ("0e000"), so nlohmann accepts it; the builder reads the number's
// text from the original at the same offsets.
std::string neutralise_overflowing_numbers(std::string_view text) {
  std::string out(text);
  std::size_t i = 0;
  const std::size_t n = out.size();
  bool in_string = false;
  while (i < n) {
    const char c = out[i];
    if (in_string) {
      if (c == '\\')
        i += 2;
      else {
        if (c == '"') in_string = false;
        ++i;
      }
      continue;
    }
    if (c == '"') {
      in_string = true;
      ++i;
      continue;
    }
    if (c == '-' || is_digit(c)) {
      std::size_t j = i;
      while (j < n && (is_digit(out[j]) || out[j] == '-' || out[j] == '+' || out[j] == '.' ||
                       out[j] == 'e' || out[j] == 'E'))
        ++j;
      const std::string_view token(out.data() + i, j - i);
      if (token.size() >= 3 && is_json_number(token)) {
        const auto d = parse_decimal(token);
        if (d && std::isinf(*d)) {
          out[i] = '0';
          out[i + 1] = 'e';
          for (std::size_t k = i + 2; k < j; ++k) out[k] = '0';
        }
      }
      i = j;
      continue;
    }
    ++i;
  }
  return out;
}

// A terminated copy of a text for the fast reader to decode in place. Its
// SIMD scanning loads sixteen aligned bytes at a time and may look past the
// final NUL within that block: zeros after it keep every load inside the
// buffer (a plain copy was read past its end).
std::unique_ptr<char[]> padded_copy(std::string_view text) {
  constexpr std::size_t padding = 16;
  auto buffer = std::make_unique_for_overwrite<char[]>(text.size() + 1 + padding);
  std::copy(text.begin(), text.end(), buffer.get());
  std::fill_n(buffer.get() + text.size(), 1 + padding, '\0');
  return buffer;
}

// A text decoded from an escape may hold a lone surrogate ("\udc00"), which
// RapidJSON writes out as UTF-8 bytes ED A0..BF instead of refusing it.
bool holds_surrogate(std::string_view s) {
  for (std::size_t i = s.find('\xED'); i != std::string_view::npos; i = s.find('\xED', i + 1))
    if (i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xE0) == 0xA0) return true;
  return false;
}

// RapidJSON's SAX reader hands numbers over as their text and lexes several
// times faster than nlohmann's. It carries documents that read; on any error,
// or anything it might read differently, nlohmann's reader runs instead, so
// every error text and position is that one reader's.
struct FastHandler {
  Builder& b;
  bool escapes;  // the text has \u escapes, which may decode to surrogates
  using SizeType = rapidjson::SizeType;
  bool Null() { return b.null(); }
  bool Bool(bool v) { return b.boolean(v); }
  // Never called while numbers come as text.
  bool Int(int) { return false; }
  bool Uint(unsigned) { return false; }
  bool Int64(std::int64_t) { return false; }
  bool Uint64(std::uint64_t) { return false; }
  bool Double(double) { return false; }
  bool RawNumber(const char* s, SizeType n, bool) { return b.raw_number({s, n}); }
  bool String(const char* s, SizeType n, bool) {
    const std::string_view v(s, n);
    return !(escapes && holds_surrogate(v)) && b.string(v);
  }
  bool Key(const char* s, SizeType n, bool) {
    const std::string_view v(s, n);
    return !(escapes && holds_surrogate(v)) && b.key(v);
  }
  bool StartObject() { return b.start_object(0); }
  bool EndObject(SizeType) { return b.end_object(); }
  bool StartArray() { return b.start_array(0); }
  bool EndArray(SizeType) { return b.end_array(); }
};

std::optional<Json> parse_fast(std::string_view text, const JsonParseOptions& options) {
  // The fast reader stops at a NUL and skips a byte-order mark, and it takes
  // text as valid UTF-8 unless asked to check every character (slowly): leave
  // all three to the reference reader.
  if (text.find('\0') != std::string_view::npos || text.starts_with("\xEF\xBB\xBF") ||
      !is_valid_utf8(text))
    return std::nullopt;
  // It decodes strings in place, in a terminated copy (which its SIMD
  // scanning needs too), instead of through a scratch stack.
  const std::unique_ptr<char[]> buffer = padded_copy(text);
  Builder builder(text, text.data(), false, options);
  builder.keep_key_views(buffer.get());
  FastHandler handler{builder, text.find("\\u") != std::string_view::npos};
  rapidjson::InsituStringStream stream(buffer.get());
  rapidjson::Reader reader;
  constexpr unsigned flags = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
  // The recursive reader is the faster one; the builder refuses to go deeper
  // than the depth limit, so it recurses at most that deep, and a deeper
  // limit than the stack can take is read by the iterative one.
  const bool iterative = options.max_depth > 1024;
  const bool failed =
      iterative ? reader.Parse<flags | rapidjson::kParseIterativeFlag>(stream, handler).IsError()
                : reader.Parse<flags>(stream, handler).IsError();
  if (failed) return std::nullopt;
  return builder.take_root();
}

// Hands the fast reader's events over as tokens. Texts stay in the reader's
// buffer; a container's count is filled in when it closes.
struct TokenHandler {
  using Token = JsonTokens::Token;
  using Kind = JsonTokens::Kind;
  using SizeType = rapidjson::SizeType;
  std::vector<Token>& tokens;
  std::vector<std::uint32_t> open;  // indices of the open containers' tokens
  std::size_t max_depth;
  bool escapes;  // as FastHandler's

  bool put(Kind kind, const char* text = nullptr, SizeType size = 0) {
    tokens.push_back(Token{text, size, kind});
    return true;
  }
  bool Null() { return put(Kind::Null); }
  bool Bool(bool v) { return put(v ? Kind::True : Kind::False); }
  bool Int(int) { return false; }
  bool Uint(unsigned) { return false; }
  bool Int64(std::int64_t) { return false; }
  bool Uint64(std::uint64_t) { return false; }
  bool Double(double) { return false; }
  bool RawNumber(const char* s, SizeType n, bool) { return put(Kind::Number, s, n); }
  bool String(const char* s, SizeType n, bool) {
    return !(escapes && holds_surrogate({s, n})) && put(Kind::String, s, n);
  }
  bool Key(const char* s, SizeType n, bool) {
    return !(escapes && holds_surrogate({s, n})) && put(Kind::Key, s, n);
  }
  bool begin(Kind kind) {
    // The tree builder's limit: a container opens only below max_depth.
    if (open.size() >= max_depth || tokens.size() > UINT32_MAX) return false;
    open.push_back(static_cast<std::uint32_t>(tokens.size()));
    return put(kind);
  }
  bool end(SizeType count) {
    tokens[open.back()].size = count;
    open.pop_back();
    return true;
  }
  bool StartObject() { return begin(Kind::Object); }
  bool EndObject(SizeType n) { return end(n); }
  bool StartArray() { return begin(Kind::Array); }
  bool EndArray(SizeType n) { return end(n); }
};

}  // namespace

std::optional<JsonTokens> JsonTokens::read(std::string_view text, std::size_t max_depth) {
  // The same texts as parse_fast leaves to the reference reader.
  if (text.find('\0') != std::string_view::npos || text.starts_with("\xEF\xBB\xBF") ||
      !is_valid_utf8(text))
    return std::nullopt;
  JsonTokens out;
  out.buffer_ = padded_copy(text);
  // Room for a token per four bytes, more than documents of short keys and
  // values need (a model pack has one per six or seven), so that the list
  // is seldom moved as it grows; a huge text grows it as it goes.
  constexpr std::size_t most_reserved = std::size_t{1} << 20;
  out.tokens_.reserve(std::min(text.size() / 4 + 16, most_reserved));
  // The recursive reader, and value() below, recurse once per level: deeper
  // documents are left to parse_json, whose reader keeps its own stack.
  TokenHandler handler{out.tokens_, {}, std::min<std::size_t>(max_depth, max_recursion_depth),
                       text.find("\\u") != std::string_view::npos};
  rapidjson::InsituStringStream stream(out.buffer_.get());
  rapidjson::Reader reader;
  constexpr unsigned flags = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
  if (reader.Parse<flags>(stream, handler).IsError()) return std::nullopt;
  return out;
}

std::size_t JsonTokens::skip(std::size_t i) const {
  // Values still to pass; a member counts its key and its value.
  std::size_t pending = 1;
  while (pending > 0) {
    const Token& t = tokens_[i++];
    --pending;
    if (t.kind == Kind::Object)
      pending += 2 * static_cast<std::size_t>(t.size);
    else if (t.kind == Kind::Array)
      pending += t.size;
  }
  return i;
}

Json JsonTokens::value(std::size_t& i) const {
  // Recursion is bounded by the depth limit the tokens were read with.
  const Token& t = tokens_[i++];
  switch (t.kind) {
    case Kind::Null: return Json();
    case Kind::False: return Json(false);
    case Kind::True: return Json(true);
    case Kind::Number: return Json(JsonNumber{std::string(t.view())});
    case Kind::String:
    case Kind::Key: return Json(t.view());
    case Kind::Array: {
      JsonArray a;
      a.reserve(t.size);
      for (std::uint32_t k = 0; k < t.size; ++k) a.push_back(value(i));
      return Json(std::move(a));
    }
    case Kind::Object: {
      JsonObject o;
      o.reserve(t.size);
      for (std::uint32_t k = 0; k < t.size; ++k) {
        const Token& key = tokens_[i++];
        o.emplace_back(std::piecewise_construct, std::forward_as_tuple(key.text, key.size),
                       std::forward_as_tuple(value(i)));
      }
      return Json(std::move(o));
    }
  }
  return Json();
}

std::expected<Json, std::string> parse_json(std::string_view text, JsonParseOptions options) {
  if (auto fast = parse_fast(text, options)) return std::move(*fast);
  return parse_json_reference(text, options);
}

std::expected<Json, std::string> parse_json_reference(std::string_view text, JsonParseOptions options) {
  // First a plain run. It is repeated with position tracking only when it
  // stopped on an error it cannot place, or on an out-of-range number (then
  // on a copy where such numbers are zeros of the same length).
  std::string patched;
  std::string_view lexed = text;
  bool tracking = false;
  for (int attempt = 0; attempt < 3; ++attempt) {
    Builder builder(text, lexed.data(), tracking, options);
    bool ok;
    if (tracking) {
      TrackingIterator first{lexed.data(), builder.cursor_slot()};
      TrackingIterator last{lexed.data() + lexed.size(), builder.cursor_slot()};
      ok = NJson::sax_parse(first, last, &builder);
    } else {
      ok = NJson::sax_parse(lexed.data(), lexed.data() + lexed.size(), &builder);
    }
    if (ok) {
      // nlohmann ends the input at a NUL byte. A NUL cannot stand inside a
      // string of a valid document, so any NUL is content after the value.
      if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        return std::unexpected("syntax error while parsing value - unexpected NUL byte; expected end of input" +
                               position_text(text, nul));
      return builder.take_root();
    }
    if (!builder.error().empty()) return std::unexpected(builder.error());
    if (builder.overflow() && patched.empty()) {
      patched = neutralise_overflowing_numbers(text);
      lexed = patched;
      tracking = true;
      continue;
    }
    if (builder.needs_position() && !tracking) {
      tracking = true;
      continue;
    }
    break;
  }
  return std::unexpected("invalid JSON" + position_text(text, 0));
}

}  // namespace torven::base
