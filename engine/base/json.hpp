#pragma once
// The program's own JSON value: objects keep their keys in insertion order and
// numbers keep their source text until someone converts them.

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace torven::base {

class Json;
using JsonArray = std::vector<Json>;
using JsonMember = std::pair<std::string, Json>;
using JsonObject = std::vector<JsonMember>;

// A JSON number as it was written ("2.50", "-0", "1e400", a 20-digit integer).
struct JsonNumber {
  std::string text;
};

class Json {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };

  Json() = default;  // null
  Json(std::nullptr_t) {}
  // Destroys nested values without recursion, so a deep document cannot
  // overflow the stack. Copying and comparing do recurse: their depth is
  // bounded by JsonParseOptions::max_depth for parsed documents.
  ~Json();
  Json(const Json&) = default;
  Json(Json&&) noexcept = default;
  Json& operator=(const Json&) = default;
  Json& operator=(Json&&) noexcept = default;
  Json(bool b) : v_(b) {}
  Json(int v) : Json(static_cast<std::int64_t>(v)) {}
  Json(std::int64_t v);
  // Shortest round-trip text that always has "." or an exponent; NaN and
  // infinities become null (JSON has no spelling for them).
  Json(double v);
  Json(JsonNumber n) : v_(std::move(n)) {}
  Json(std::string s) : v_(std::move(s)) {}
  Json(std::string_view s) : v_(std::in_place_type<std::string>, s) {}
  Json(const char* s) : v_(std::in_place_type<std::string>, s) {}
  Json(JsonArray a) : v_(std::move(a)) {}
  Json(JsonObject o) : v_(std::move(o)) {}

  static Json number_from_text(std::string text) { return Json(JsonNumber{std::move(text)}); }
  static Json array() { return Json(JsonArray{}); }
  static Json object() { return Json(JsonObject{}); }

  Type type() const { return static_cast<Type>(v_.index()); }
  bool is_null() const { return type() == Type::Null; }
  bool is_bool() const { return type() == Type::Bool; }
  bool is_number() const { return type() == Type::Number; }
  bool is_string() const { return type() == Type::String; }
  bool is_array() const { return type() == Type::Array; }
  bool is_object() const { return type() == Type::Object; }

  // Accessors; calling one of the wrong type is a programming error (throws
  // std::bad_variant_access).
  bool as_bool() const { return std::get<bool>(v_); }
  const std::string& number_text() const { return std::get<JsonNumber>(v_).text; }
  const std::string& as_string() const { return std::get<std::string>(v_); }
  const JsonArray& as_array() const { return std::get<JsonArray>(v_); }
  JsonArray& as_array() { return std::get<JsonArray>(v_); }
  const JsonObject& as_object() const { return std::get<JsonObject>(v_); }
  JsonObject& as_object() { return std::get<JsonObject>(v_); }

  // A number's text read as a double, correctly rounded (overflow gives
  // +-inf, underflow +-0); nullopt when this is not a number or the text
  // does not read.
  std::optional<double> to_double() const;
  // A number whose text is a whole number that fits a signed 64-bit integer
  // (no ".", "e" or "E"); nullopt otherwise.
  std::optional<std::int64_t> to_int64() const;

  // Object member lookup (first match); nullptr when absent or not an object.
  const Json* find(std::string_view key) const;
  Json* find(std::string_view key);
  // Sets a member of an object: replaces an existing key's value in place,
  // otherwise appends.
  void set(std::string key, Json value);
  // Appends to an array.
  void push_back(Json value) { as_array().push_back(std::move(value)); }

  friend bool operator==(const Json&, const Json&) = default;

 private:
  std::variant<std::monostate, bool, JsonNumber, std::string, JsonArray, JsonObject> v_;
};

inline bool operator==(const JsonNumber& a, const JsonNumber& b) { return a.text == b.text; }

struct JsonParseOptions {
  // Reject an object that names one key twice ("duplicate key ...").
  bool reject_duplicate_keys = false;
  // Deeper nesting is an error, never a stack overflow.
  std::size_t max_depth = 512;
};

// Parses exactly one JSON value followed only by white space. Errors read
// "{description} at line {L} column {C}" (lines and columns from 1, columns
// counting characters). Invalid UTF-8 and lone surrogates are errors.
std::expected<Json, std::string> parse_json(std::string_view text, JsonParseOptions options = {});
// The same reader without its fast path for valid documents; both give the
// same result for every text (the tests hold them to it).
std::expected<Json, std::string> parse_json_reference(std::string_view text, JsonParseOptions options = {});

// A document that reads, as the flat list of its values and member keys in
// document order, for readers that walk a document once into their own
// records: they skip the tree and its many small allocations. A container's
// token holds how many members or elements follow it (each member a Key
// token, then its value); containers have no closing token.
class JsonTokens {
 public:
  enum class Kind : std::uint8_t { Null, False, True, Number, String, Key, Object, Array };
  struct Token {
    const char* text;    // Number, String, Key: the text (strings decoded)
    std::uint32_t size;  // of the text; of an Object or Array, its count
    Kind kind;
    std::string_view view() const { return {text, size}; }
  };

  // nullopt when the text does not read, or is one the fast reader leaves to
  // the reference reader (parse_json then gives the value or the error), or
  // when it nests deeper than max_depth or max_recursion_depth.
  static std::optional<JsonTokens> read(std::string_view text, std::size_t max_depth = JsonParseOptions{}.max_depth);
  static constexpr std::size_t max_recursion_depth = 1024;

  std::size_t size() const { return tokens_.size(); }
  const Token& operator[](std::size_t i) const { return tokens_[i]; }
  // The index just past the value that starts at token i.
  std::size_t skip(std::size_t i) const;
  // The value that starts at token i, as parse_json reads it; i moves past it.
  Json value(std::size_t& i) const;

 private:
  // Token texts point into the buffer, which stays put when this moves.
  std::unique_ptr<char[]> buffer_;
  std::vector<Token> tokens_;
};

// The double of a JSON number's text, as Json::to_double reads it.
std::optional<double> json_number_value(std::string_view text);

// Compact text: standard escapes, non-ASCII as is, numbers from their text.
std::string write_json(const Json& value);
void write_json(const Json& value, std::string& out);

// The walk behind the program's writers of a value as text (JSON, Python's
// repr, explanations): brackets, separators and the order of items are the
// walk's; how values and keys are spelt is the writer's. The walk keeps its
// own stack, so the depth of a value never reaches the call stack.
//   w.opens(v)       whether v is written as a list or object of items
//   w.leaf(v, out)   writes any other value; false ends the walk
//   w.key(k, out)    writes an object member's key
//   w.item_separator, w.key_separator
// Returns false when a leaf ended the walk (out then holds a partial text).
template <class Writer>
bool walk_json_text(const Json& value, std::string& out, const Writer& w) {
  // One character goes in by push_back: appending a view of one costs the
  // compact writer a tenth of its speed.
  const auto put = [&out](std::string_view sep) {
    if (sep.size() == 1)
      out.push_back(sep.front());
    else
      out += sep;
  };
  struct Frame {
    const Json* node;
    std::size_t next;
  };
  std::vector<Frame> stack;
  const Json* cur = &value;
  for (;;) {
    if (w.opens(*cur)) {
      out.push_back(cur->is_array() ? '[' : '{');
      stack.push_back({cur, 0});
    } else if (!w.leaf(*cur, out)) {
      return false;
    }
    cur = nullptr;
    while (!stack.empty()) {
      Frame& f = stack.back();
      if (f.node->is_array()) {
        const auto& a = f.node->as_array();
        if (f.next < a.size()) {
          if (f.next > 0) put(w.item_separator);
          cur = &a[f.next++];
          break;
        }
        out.push_back(']');
      } else {
        const auto& o = f.node->as_object();
        if (f.next < o.size()) {
          if (f.next > 0) put(w.item_separator);
          w.key(o[f.next].first, out);
          put(w.key_separator);
          cur = &o[f.next++].second;
          break;
        }
        out.push_back('}');
      }
      stack.pop_back();
    }
    if (!cur) return true;
  }
}

// The text of a double as the writer puts it: "12.0", "1e-07", "5.97e+24";
// "null" when not finite.
std::string json_double_text(double v);

}  // namespace torven::base
