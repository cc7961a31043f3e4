#include "engine/model/num.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace torven::model {

std::string repr_float(double x) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  // The JSON writer spells finite doubles exactly as Python's repr does.
  return base::json_double_text(x);
}

std::string repr_str(std::string_view s) {
  const bool has_apostrophe = s.find('\'') != std::string_view::npos;
  const bool has_quote = s.find('"') != std::string_view::npos;
  const char quote = has_apostrophe && !has_quote ? '"' : '\'';
  static const char hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(s.size() + 2);
  out.push_back(quote);
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      default:
        if (c == static_cast<unsigned char>(quote)) {
          out.push_back('\\');
          out.push_back(ch);
        } else if (c < 32 || c == 127) {
          out += "\\x";
          out.push_back(hex[c >> 4]);
          out.push_back(hex[c & 15]);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back(quote);
  return out;
}

namespace {

void repr_number(const base::Json& v, std::string& out) {
  if (auto i = v.to_int64()) {
    out += std::to_string(*i);
    return;
  }
  const auto d = v.to_double();
  out += d && std::isfinite(*d) ? repr_float(*d) : std::string("nan");
}

void repr_leaf(const base::Json& v, std::string& out) {
  using T = base::Json::Type;
  switch (v.type()) {
    case T::Null: out += "None"; break;
    case T::Bool: out += v.as_bool() ? "True" : "False"; break;
    case T::Number: repr_number(v, out); break;
    case T::String: out += repr_str(v.as_string()); break;
    case T::Array: out += "[]"; break;
    case T::Object: out += "{}"; break;
  }
}

// Python's repr: ", " between items and ": " after keys.
struct ReprWriter {
  static constexpr std::string_view item_separator = ", ";
  static constexpr std::string_view key_separator = ": ";
  static bool opens(const base::Json& v) { return v.is_array() || v.is_object(); }
  static bool leaf(const base::Json& v, std::string& out) {
    repr_leaf(v, out);
    return true;
  }
  static void key(std::string_view k, std::string& out) { out += repr_str(k); }
};

// The walk is iterative: a deep value sent by a user must not reach the
// call stack.
void repr_into(const base::Json& value, std::string& out) { base::walk_json_text(value, out, ReprWriter{}); }

}  // namespace

std::string repr_json(const base::Json& value) {
  std::string out;
  repr_into(value, out);
  return out;
}

std::vector<std::string> repr_json_items(const base::Json& object) {
  std::vector<std::string> items;
  if (!object.is_object()) return items;
  items.reserve(object.as_object().size());
  for (const auto& [key, value] : object.as_object()) {
    std::string item = repr_str(key);
    item += ": ";
    repr_into(value, item);
    items.push_back(std::move(item));
  }
  return items;
}

std::string format_significant(double x, int n) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  if (n < 1) n = 1;
  if (n > 65536) n = 65536;
  // to_chars in general format with a precision is C's %g in the C locale,
  // correctly rounded from the exact binary value (ties to even) and with
  // trailing zeros removed. A double has at most 767 significant digits and
  // a decimal exponent within +-324, so the text stays short whatever n is.
  char buf[1100];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, n);
  if (r.ec == std::errc()) return std::string(buf, r.ptr);
  // Not expected; room for every digit asked for.
  std::string big(static_cast<std::size_t>(n) + 400, '\0');
  const auto r2 = std::to_chars(big.data(), big.data() + big.size(), x, std::chars_format::general, n);
  big.resize(static_cast<std::size_t>(r2.ptr - big.data()));
  return big;
}

}  // namespace torven::model
