#include "engine/compute/explain.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/decimal.hpp"
#include "engine/model/num.hpp"

namespace torven::compute {

namespace {

using base::Json;
using base::JsonObject;

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_char(char c) { return is_ascii_letter(c) || is_ascii_digit(c) || c == '_'; }

const Json* find_member(const JsonObject& object, std::string_view key) {
  for (const auto& [k, v] : object) {
    if (k == key) return &v;
  }
  return nullptr;
}

// A record member that is absent or not an object reads as empty.
const JsonObject& object_member(const Json& record, std::string_view key) {
  static const JsonObject empty;
  const Json* m = record.find(key);
  return m != nullptr && m->is_object() ? m->as_object() : empty;
}

// The unit of an entry; "1" means dimensionless and is shown as nothing.
std::string unit_text(const Json& entry) {
  const Json* u = entry.find("unit");
  std::string text;
  if (u == nullptr || u->is_null()) {
    return text;
  } else if (u->is_string()) {
    text = u->as_string();
  } else {
    text = base::write_json(*u);
  }
  if (text == "1") text.clear();
  return text;
}

std::string format_number(const Json& number) {
  const std::string& text = number.number_text();
  if (text.find_first_of(".eE") == std::string::npos) {
    return text == "-0" ? std::string("0") : text;
  }
  std::optional<double> d = number.to_double();
  return d ? model::format_significant(*d, 6) : std::string("nan");
}

std::optional<std::string> format_complex(const Json& re, const Json& im) {
  if (!re.is_number() || !im.is_number()) return std::nullopt;
  std::optional<double> r = re.to_double();
  std::optional<double> i = im.to_double();
  if (!r || !i) return std::nullopt;
  std::string out = model::format_significant(*r, 6);
  out += std::signbit(*i) ? " - " : " + ";
  out += model::format_significant(std::fabs(*i), 6);
  out += 'i';
  return out;
}

void set_entry(JsonObject& members, std::string name, Json value, std::string unit) {
  Json entry(JsonObject{{"value", std::move(value)}, {"unit", Json(std::move(unit))}});
  for (auto& [k, v] : members) {
    if (k == name) {
      v = std::move(entry);
      return;
    }
  }
  members.emplace_back(std::move(name), std::move(entry));
}

}  // namespace

std::optional<Placeholder> parse_placeholder(std::string_view text) {
  // The kinds hold no ":", so "the text before the first colon is a kind" is
  // the same as "the text starts with kind and colon".
  static constexpr std::pair<std::string_view, PlaceholderKind> kinds[] = {
      {"in:", PlaceholderKind::In},
      {"out:", PlaceholderKind::Out},
      {"val:", PlaceholderKind::Val},
      {"unit:", PlaceholderKind::Unit},
  };
  for (const auto& [prefix, kind] : kinds) {
    if (!text.starts_with(prefix)) continue;
    // The name runs to the first "}"; any other character before it spoils
    // the name, so scanning name characters finds the same "}" without
    // searching the rest of the template (a long run of "{" stays linear).
    std::size_t start = prefix.size();
    std::size_t end = start;
    while (end < text.size() && is_name_char(text[end])) ++end;
    if (end == start || end == text.size() || text[end] != '}') return std::nullopt;
    if (is_ascii_digit(text[start])) return std::nullopt;
    return Placeholder{kind, text.substr(start, end - start), end + 1};
  }
  return std::nullopt;
}

namespace {

// Values as explanations show them: yes/no, numbers at 6 significant
// digits, texts and keys bare, {"re", "im"} pairs as complex numbers; null
// has no text.
struct ExplanationWriter {
  static constexpr std::string_view item_separator = ", ";
  static constexpr std::string_view key_separator = ": ";

  static const Json* complex_part(const Json& v, std::string_view part) {
    return v.is_object() && v.as_object().size() == 2 ? find_member(v.as_object(), part) : nullptr;
  }
  static bool is_complex(const Json& v) { return complex_part(v, "re") && complex_part(v, "im"); }

  static bool opens(const Json& v) { return v.is_array() || (v.is_object() && !is_complex(v)); }
  static bool leaf(const Json& v, std::string& out) {
    switch (v.type()) {
      case Json::Type::Bool:
        out += v.as_bool() ? "yes" : "no";
        return true;
      case Json::Type::Number:
        out += format_number(v);
        return true;
      case Json::Type::String:
        out += v.as_string();
        return true;
      case Json::Type::Object: {
        std::optional<std::string> text = format_complex(*complex_part(v, "re"), *complex_part(v, "im"));
        if (!text) return false;
        out += *text;
        return true;
      }
      case Json::Type::Null:
      case Json::Type::Array:
        break;
    }
    return false;
  }
  static void key(std::string_view k, std::string& out) { out += k; }
};

}  // namespace

std::optional<std::string> format_value(const Json& value) {
  std::string out;
  if (!base::walk_json_text(value, out, ExplanationWriter{})) return std::nullopt;
  return out;
}

std::optional<std::string> fill_template(std::string_view template_text, const Json& record) {
  const JsonObject& inputs = object_member(record, "inputs");
  const JsonObject& outputs = object_member(record, "outputs");
  std::string out;
  out.reserve(template_text.size() + 32);
  bool ok = true;

  std::size_t pos = 0;
  while (true) {
    std::size_t brace = template_text.find('{', pos);
    if (brace == std::string_view::npos) {
      out.append(template_text.substr(pos));
      break;
    }
    out.append(template_text.substr(pos, brace - pos));
    std::optional<Placeholder> ph = parse_placeholder(template_text.substr(brace + 1));
    if (!ph) {
      // Not a placeholder: the "{" is text, and the scan goes on right after
      // it, so "{{in:x}" still fills the placeholder.
      out += '{';
      pos = brace + 1;
      continue;
    }
    pos = brace + 1 + ph->length;

    const Json* entry = nullptr;
    switch (ph->kind) {
      case PlaceholderKind::In:
        entry = find_member(inputs, ph->name);
        break;
      case PlaceholderKind::Out:
        entry = find_member(outputs, ph->name);
        break;
      case PlaceholderKind::Val:
      case PlaceholderKind::Unit:
        entry = find_member(outputs, ph->name);
        if (entry == nullptr) entry = find_member(inputs, ph->name);
        break;
    }
    // A placeholder that cannot be filled spoils the whole text; the scan
    // still runs to the end.
    if (entry == nullptr || !entry->is_object()) {
      ok = false;
      continue;
    }
    std::string unit = unit_text(*entry);
    if (ph->kind == PlaceholderKind::Unit) {
      if (unit.empty()) ok = false;
      out += unit;
      continue;
    }
    const Json* value = entry->find("value");
    std::optional<std::string> text = value != nullptr ? format_value(*value) : std::nullopt;
    if (!text) {
      ok = false;
      continue;
    }
    out += *text;
    if (!unit.empty()) {
      out += ' ';
      out += unit;
    }
  }

  if (!ok) return std::nullopt;
  return out;
}

void ExplainRecord::set_input(std::string symbol, Json value, std::string unit) {
  set_entry(inputs, std::move(symbol), std::move(value), std::move(unit));
}

void ExplainRecord::set_output(std::string name, Json value, std::string unit) {
  set_entry(outputs, std::move(name), std::move(value), std::move(unit));
}

Json ExplainRecord::to_json() const {
  return Json(JsonObject{{"inputs", Json(inputs)}, {"outputs", Json(outputs)}});
}

Json explain_input_value(std::string_view value_text, bool boolean_field) {
  if (boolean_field && (value_text.size() == 4 || value_text.size() == 5)) {
    std::string lower(value_text);
    for (char& c : lower) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (lower == "true") return Json(true);
    if (lower == "false") return Json(false);
  }

  std::string_view body = value_text;
  bool negative = false;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  if (body.empty()) return Json(value_text);

  // A whole number keeps its digits, however many, so nothing is rounded.
  bool all_digits = true;
  for (char c : body) all_digits = all_digits && is_ascii_digit(c);
  if (all_digits) {
    std::size_t first = body.find_first_not_of('0');
    std::string digits(first == std::string_view::npos ? std::string_view("0") : body.substr(first));
    return Json::number_from_text(negative ? "-" + digits : digits);
  }

  bool number_chars = is_ascii_digit(body.front()) || body.front() == '.';
  for (char c : body) {
    number_chars = number_chars && (is_ascii_digit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E');
  }
  if (number_chars) {
    std::optional<double> d = base::parse_decimal(value_text);
    if (d && std::isfinite(*d)) return Json(*d);
  }
  return Json(value_text);
}

}  // namespace torven::compute
