/*
 * Reads the embedded catalogue and display data documents into typed records and hands them out to
 * every thread. Each document is parsed whole into a JSON tree, and small reader functions then
 * walk that tree through a Reader that keeps the path of positions it has stepped into. The
 * readers move strings and values out of the tree, so reading consumes it. On the first record
 * error, the saved path is replayed over the raw text to add a line and column. The catalogue is
 * filtered to registry ids and built once, and each model's display data is read into its own
 * ModelSlot on first request.
 */
#include "desktop/src/data.hpp"

#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

#include "classical-physics/src/bundled_pack.hpp"
#include "desktop/src/embedded.hpp"
#include "engine/base/siphash.hpp"

namespace torven::desktop {

using base::Json;
using base::JsonArray;
using base::JsonObject;

// The cast narrows SipHash-1-3's 64-bit result to size_t where that type is smaller; every map
// keyed by KeyedTextMap hashes through here.
std::size_t KeyedTextHash::operator()(std::string_view s) const noexcept {
  return static_cast<std::size_t>(base::siphash13(base::process_sip_key(), s));
}

namespace {

// ---------------------------------------------------------------------------
// Reading records from a parsed document
//
// A document is first parsed whole (syntax errors come in the JSON reader's
// own words); its records are then read from the tree. A record error keeps
// the path to the offending value, and only then is the path followed through
// the text to give the error its line and column.

struct Step {
  // For an object this is the member's position in the object's member order, not its key, because
  // locate finds members by counting them in the text.
  std::size_t index;  // element of an array, or member of an object
};

// Where in the offending value the error is placed.
enum class At {
  Start,   // its first character
  KeyEnd,  // the closing quote of its key (the last step is a member)
  Close,   // its closing bracket or brace
};

// The message carries no position; the path is copied when the fault is raised, and locate later
// turns it into a line and column.
struct Fault {
  std::string message;
  std::vector<Step> path;
  At at = At::Start;
};

// Only one fault is kept, and each fail overwrites it. Every reader returns false at once after a
// fail, so the first fault raised is the one reported.
class Reader {
 public:
  // Runs `read` with `index` appended to the path.
  template <class F>
  bool at(std::size_t index, F&& read) {
    // The step is popped after `read` whether it succeeded or not, so sibling items start from the
    // same path.
    path_.push_back({index});
    const bool ok = read();
    path_.pop_back();
    return ok;
  }

  bool fail(std::string message, At where = At::Start) {
    fault_ = Fault{std::move(message), path_, where};
    return false;
  }

  // Moves the fault out, so it is meant to be taken once per failed read.
  Fault take_fault() { return std::move(fault_); }

 private:
  std::vector<Step> path_;
  Fault fault_;
};

// How a value is named in an "invalid type" error.
std::string unexpected(const Json& v) {
  // A number counts as an integer only when to_int64 yields a value, so an integer outside int64
  // range is described as floating point. A string is quoted in JSON form with its escapes.
  switch (v.type()) {
    case Json::Type::Null:
      return "null";
    case Json::Type::Bool:
      return v.as_bool() ? "boolean `true`" : "boolean `false`";
    case Json::Type::Number:
      if (v.to_int64()) return "integer `" + v.number_text() + "`";
      return "floating point `" + v.number_text() + "`";
    case Json::Type::String:
      return "string " + base::write_json(v);
    case Json::Type::Array:
      return "sequence";
    case Json::Type::Object:
      return "map";
  }
  // Reached only for a type value outside the enumerators listed above.
  return "value";
}

bool invalid_type(Reader& r, const Json& v, std::string_view expected) {
  return r.fail("invalid type: " + unexpected(v) + ", expected " + std::string(expected));
}

bool read_string(Reader& r, Json& v, std::string& out) {
  if (!v.is_string()) return invalid_type(r, v, "a string");
  // Moves the text out of the tree, leaving the tree's string moved-from.
  out = std::move(v.as_string());
  return true;
}

bool read_optional_string(Reader& r, Json& v, std::optional<std::string>& out) {
  if (v.is_null()) {
    out.reset();
    return true;
  }
  std::string s;
  if (!read_string(r, v, s)) return false;
  out = std::move(s);
  return true;
}

// Any value; null is none.
void read_optional_value(Json& v, std::optional<Json>& out) {
  if (v.is_null())
    out.reset();
  else
    out = std::move(v);
}

// A value that to_int64 rejects is a type error. An integer out of range, such as 256 or -1, is a
// value error that quotes the number as written.
bool read_u8(Reader& r, Json& v, std::uint8_t& out) {
  const auto n = v.to_int64();
  if (!n) return invalid_type(r, v, "u8");
  if (*n < 0 || *n > 255)
    return r.fail("invalid value: integer `" + v.number_text() + "`, expected u8");
  out = static_cast<std::uint8_t>(*n);
  return true;
}

template <class F>
bool read_list(Reader& r, Json& v, F&& read_item) {
  // Stops at the first failing item. The callers emplace an element before reading it, so a partly
  // read element stays in their list, but read_document discards the whole result on failure.
  if (!v.is_array()) return invalid_type(r, v, "a sequence");
  JsonArray& a = v.as_array();
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!r.at(i, [&] { return read_item(a[i]); })) return false;
  return true;
}

// An object from key to value; a key given twice keeps the later value.
template <class T, class F>
bool read_map(Reader& r, Json& v, KeyedTextMap<T>& out, F&& read_value) {
  if (!v.is_object()) return invalid_type(r, v, "a map");
  JsonObject& o = v.as_object();
  out.reserve(o.size());
  for (std::size_t i = 0; i < o.size(); ++i) {
    // Each member starts from a fresh value, so a repeated key replaces the earlier entry outright
    // instead of merging into it.
    T value{};
    if (!r.at(i, [&] { return read_value(o[i].second, value); })) return false;
    out.insert_or_assign(std::move(o[i].first), std::move(value));
  }
  return true;
}

// A fixed-size array: exactly n items, read by `read_item(i, item)`.
template <class F>
bool read_tuple(Reader& r, Json& v, std::size_t n, F&& read_item) {
  // Items are read before the length is checked, so a bad item in a short tuple is reported ahead
  // of the length. For example, `["a"]` read as a pair reads "a" and then fails with "invalid
  // length 1, expected a tuple of size 2" at the `]`.
  const std::string expected = "a tuple of size " + std::to_string(n);
  if (!v.is_array()) return invalid_type(r, v, expected);
  JsonArray& a = v.as_array();
  for (std::size_t i = 0; i < n && i < a.size(); ++i)
    if (!r.at(i, [&] { return read_item(i, a[i]); })) return false;
  if (a.size() < n)
    return r.fail("invalid length " + std::to_string(a.size()) + ", expected " + expected,
                  At::Close);
  // The error is placed at the first extra item.
  if (a.size() > n) return r.at(n, [&] { return r.fail("trailing characters"); });
  return true;
}

struct Field {
  std::string_view name;
  bool required;
};

// A record written as an object (fields by key, in any order; unknown keys
// skipped; a field's key given twice fails; required fields must be there)
// or as an array of its field values in declared order (missing values at
// the end take their defaults unless required; extra values fail).
// `read_field(i, value)` reads field i into the record.
template <class F>
bool read_record(Reader& r, Json& v, std::string_view name, std::span<const Field> fields,
                 F&& read_field) {
  if (v.is_object()) {
    JsonObject& o = v.as_object();
    // Flags are indexed by field position, so any fields list passed here must hold at most 16
    // entries.
    std::array<bool, 16> seen{};  // records have at most 11 fields
    for (std::size_t m = 0; m < o.size(); ++m) {
      std::size_t f = 0;
      while (f < fields.size() && fields[f].name != o[m].first) ++f;
      if (f == fields.size()) continue;
      // The path step is the member's position m. A duplicate is reported at the closing quote of
      // its second key.
      const bool ok = r.at(m, [&] {
        if (seen[f]) return r.fail("duplicate field `" + o[m].first + "`", At::KeyEnd);
        seen[f] = true;
        return read_field(f, o[m].second);
      });
      if (!ok) return false;
    }
    // Missing fields are checked only after all members have been read, and the error is placed at
    // the object's closing brace.
    for (std::size_t f = 0; f < fields.size(); ++f)
      if (fields[f].required && !seen[f])
        return r.fail("missing field `" + std::string(fields[f].name) + "`", At::Close);
    return true;
  }
  if (v.is_array()) {
    JsonArray& a = v.as_array();
    // The array form is positional. A short array skips trailing optional fields but still fails
    // on any later required one. For example, a three-element ModelData array skips "version" and
    // then fails on "caps" with "invalid length 3, expected struct ModelData with 6 elements".
    for (std::size_t f = 0; f < fields.size(); ++f) {
      if (f >= a.size()) {
        if (!fields[f].required) continue;
        return r.fail("invalid length " + std::to_string(a.size()) + ", expected struct " +
                          std::string(name) + " with " + std::to_string(fields.size()) +
                          " elements",
                      At::Close);
      }
      if (!r.at(f, [&] { return read_field(f, a[f]); })) return false;
    }
    if (a.size() > fields.size())
      return r.at(fields.size(), [&] { return r.fail("trailing characters"); });
    return true;
  }
  // Any other value, including null, is a type error naming the struct.
  return invalid_type(r, v, "struct " + std::string(name));
}

// ---------------------------------------------------------------------------
// Placing an error in the text

// The helpers below walk text that has already parsed as JSON; they still
// never step past its end.

std::size_t skip_ws(std::string_view t, std::size_t i) {
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
  return i;
}

// From an opening quote to just after the closing one.
std::size_t skip_string(std::string_view t, std::size_t i) {
  // A backslash skips the character after it, so `\"` does not end the string. Unterminated text
  // returns t.size().
  ++i;
  while (i < t.size() && t[i] != '"') i += t[i] == '\\' ? 2 : 1;
  return i < t.size() ? i + 1 : t.size();
}

// From the first character of a value to just after it.
std::size_t skip_value(std::string_view t, std::size_t i) {
  if (i >= t.size()) return t.size();
  if (t[i] == '"') return skip_string(t, i);
  if (t[i] == '[' || t[i] == '{') {
    // One depth counter serves both bracket kinds, relying on the text having parsed. Strings are
    // skipped whole, so brackets inside them are not counted.
    std::size_t depth = 0;
    while (i < t.size()) {
      const char c = t[i];
      if (c == '"') {
        i = skip_string(t, i);
        continue;
      }
      ++i;
      if (c == '[' || c == '{') {
        ++depth;
      } else if (c == ']' || c == '}') {
        if (--depth == 0) return i;
      }
    }
    return t.size();
  }
  // A number or a literal: up to the next separator.
  while (i < t.size() && t[i] != ',' && t[i] != ']' && t[i] != '}' && t[i] != ' ' && t[i] != '\t' &&
         t[i] != '\n' && t[i] != '\r')
    ++i;
  return i;
}

// Past the separator after an item (or to the closing bracket).
std::size_t next_item(std::string_view t, std::size_t i) {
  // Leaves i at the next item, or at the closing bracket when the skipped item was the last.
  i = skip_ws(t, i);
  if (i < t.size() && t[i] == ',') ++i;
  return skip_ws(t, i);
}

// Each step starts at a container's opening character and enters it, then skips `index` items; for
// an object it also skips each key and colon. Traced for `{"x": [1, true]}` with path [0, 1]: the
// key `"x"` ends at 4, the value `[` is at 6, skipping `1` and the comma lands on `true` at offset
// 10.
std::size_t locate(std::string_view t, const std::vector<Step>& path, At where) {
  std::size_t i = skip_ws(t, 0);
  for (std::size_t s = 0; s < path.size() && i < t.size(); ++s) {
    const bool object = t[i] == '{';
    i = skip_ws(t, i + 1);
    for (std::size_t k = 0; k < path[s].index && i < t.size(); ++k) {
      if (object) {
        i = skip_ws(t, skip_string(t, i));
        i = skip_ws(t, i + 1);  // the colon
      }
      i = next_item(t, skip_value(t, i));
    }
    if (object) {
      const std::size_t key_end = skip_string(t, i);
      // KeyEnd returns the key's closing quote, one before key_end, but only on the last step.
      if (s + 1 == path.size() && where == At::KeyEnd) return key_end - 1;
      // Moves past the key, its colon and the whitespace to the member's value.
      i = skip_ws(t, skip_ws(t, key_end) + 1);
    }
  }
  if (where == At::Close) {
    const std::size_t end = skip_value(t, i);
    // Close points at the last character of the value, which is its closing bracket or brace.
    return end > 0 ? end - 1 : 0;
  }
  return i;
}

std::string position_text(std::string_view t, std::size_t offset) {
  if (offset > t.size()) offset = t.size();
  // Lines are counted by newlines before the offset; the offset is first clamped to the text's
  // end.
  std::size_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (t[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  // Columns count characters from 1, like the JSON reader's.
  std::size_t column = 1;
  for (std::size_t i = line_start; i < offset; ++i)
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) ++column;
  return " at line " + std::to_string(line) + " column " + std::to_string(column);
}

// Parses the document and reads its root with `read_root`.
template <class T, class F>
std::expected<T, std::string> read_document(std::string_view document, F&& read_root) {
  // Syntax errors pass through in the parser's own words with no position added. The parsed tree
  // is mutable so the readers can move values out of it.
  auto parsed = base::parse_json(document);
  if (!parsed) return std::unexpected(std::move(parsed.error()));
  Reader r;
  // A partly filled record is dropped when reading fails; only the message leaves.
  T out{};
  if (!read_root(r, *parsed, out)) {
    Fault f = r.take_fault();
    return std::unexpected(f.message + position_text(document, locate(document, f.path, f.at)));
  }
  return out;
}

// ---------------------------------------------------------------------------
// Catalogue records

constexpr std::array<Field, 2> topic_fields{{{"name", true}, {"caps", true}}};

// Every catalogue entry field is required. Positions here must match the cases of
// read_index_model, because the array form and the switch both go by position.
constexpr std::array<Field, 6> model_fields{{{"id", true},
                                             {"display", true},
                                             {"field", true},
                                             {"summary", true},
                                             {"version", true},
                                             {"topics", true}}};

// Tuple order is id, title, kind.
bool read_triple(Reader& r, Json& v, CapTriple& out) {
  return read_tuple(r, v, 3, [&](std::size_t i, Json& item) {
    return read_string(r, item, i == 0 ? out.id : i == 1 ? out.title : out.kind);
  });
}

bool read_topic(Reader& r, Json& v, IndexTopic& out) {
  return read_record(r, v, "IndexTopic", topic_fields, [&](std::size_t f, Json& x) {
    if (f == 0) return read_string(r, x, out.name);
    // The list is rebuilt from empty each time this field is read.
    out.caps.clear();
    return read_list(r, x,
                     [&](Json& item) { return read_triple(r, item, out.caps.emplace_back()); });
  });
}

bool read_index_model(Reader& r, Json& v, IndexModel& out) {
  return read_record(r, v, "IndexModel", model_fields, [&](std::size_t f, Json& x) {
    switch (f) {
      case 0:
        return read_string(r, x, out.id);
      case 1:
        return read_string(r, x, out.display);
      case 2:
        return read_string(r, x, out.field);
      case 3:
        return read_string(r, x, out.summary);
      case 4:
        return read_string(r, x, out.version);
      default:
        out.topics.clear();
        return read_list(
            r, x, [&](Json& item) { return read_topic(r, item, out.topics.emplace_back()); });
    }
  });
}

// ---------------------------------------------------------------------------
// Display data records

constexpr std::array<Field, 3> output_fields{
    {{"symbol", false}, {"meaning", false}, {"unit", false}}};

constexpr std::array<Field, 2> explain_fields{{{"short", false}, {"standard", false}}};

// Only "name" is required. The order here must match read_cap's switch, since both the array form
// and the case numbers use these positions.
constexpr std::array<Field, 11> cap_fields{{{"name", true},
                                            {"kind", false},
                                            {"purpose", false},
                                            {"eq", false},
                                            {"math", false},
                                            {"conditions", false},
                                            {"cond_math", false},
                                            {"outputs", false},
                                            {"question", false},
                                            {"target", false},
                                            {"example", false}}};

// Positions must match read_model_record's switch cases; "id", "display" and "caps" are required.
constexpr std::array<Field, 6> model_data_fields{{{"id", true},
                                                  {"dist", false},
                                                  {"display", true},
                                                  {"version", false},
                                                  {"caps", true},
                                                  {"explain", false}}};

bool read_output(Reader& r, Json& v, Output& out) {
  return read_record(r, v, "Output", output_fields, [&](std::size_t f, Json& x) {
    // Each of the three fields is a plain string; null is a type error here.
    return read_string(r, x, f == 0 ? out.symbol : f == 1 ? out.meaning : out.unit);
  });
}

bool read_explain(Reader& r, Json& v, Explain& out) {
  return read_record(r, v, "Explain", explain_fields, [&](std::size_t f, Json& x) {
    // Both fields take null as none.
    return read_optional_string(r, x, f == 0 ? out.short_ : out.standard);
  });
}

bool read_piece(Reader& r, Json& v, EqPiece& out) {
  return read_tuple(r, v, 2, [&](std::size_t i, Json& item) {
    // A piece is written as `[text, style]` with the style in 0..255.
    return i == 0 ? read_string(r, item, out.text) : read_u8(r, item, out.style);
  });
}

bool read_example_value(Reader& r, Json& v, ExampleValue& out) {
  return read_tuple(r, v, 2, [&](std::size_t i, Json& item) {
    return read_string(r, item, i == 0 ? out.value : out.unit);
  });
}

bool read_cap(Reader& r, Json& v, CapData& out) {
  return read_record(r, v, "CapData", cap_fields, [&](std::size_t f, Json& x) {
    switch (f) {
      case 0:
        return read_string(r, x, out.name);
      case 1:
        return read_string(r, x, out.kind);
      case 2:
        return read_string(r, x, out.purpose);
      case 3:
        return read_list(r, x,
                         [&](Json& item) { return read_piece(r, item, out.eq.emplace_back()); });
      case 4:
        // Any value is kept unchecked; only null is treated as none.
        read_optional_value(x, out.math);
        return true;
      case 5:
        return read_list(r, x, [&](Json& item) {
          // Conditions are kept as raw JSON values, null included, with no check on their shape.
          out.conditions.push_back(std::move(item));
          return true;
        });
      case 6:
        return read_list(r, x, [&](Json& item) {
          // One entry is added per item, null ones included, so positions stay parallel to
          // conditions.
          read_optional_value(item, out.cond_math.emplace_back());
          return true;
        });
      case 7:
        return read_list(
            r, x, [&](Json& item) { return read_output(r, item, out.outputs.emplace_back()); });
      case 8:
        return read_string(r, x, out.question);
      case 9:
        return read_optional_string(r, x, out.target);
      default:
        // Each example entry maps an input name to `[value, unit]`.
        return read_map(r, x, out.example, [&](Json& item, ExampleValue& e) {
          return read_example_value(r, item, e);
        });
    }
  });
}

bool read_model_record(Reader& r, Json& v, ModelData& out) {
  return read_record(r, v, "ModelData", model_data_fields, [&](std::size_t f, Json& x) {
    switch (f) {
      case 0:
        return read_string(r, x, out.id);
      case 1:
        return read_string(r, x, out.dist);
      case 2:
        return read_string(r, x, out.display);
      case 3:
        return read_string(r, x, out.version);
      case 4:
        return read_map(r, x, out.caps,
                        [&](Json& item, CapData& c) { return read_cap(r, item, c); });
      default:
        return read_map(r, x, out.explain,
                        [&](Json& item, Explain& e) { return read_explain(r, item, e); });
    }
  });
}

}  // namespace

// ---------------------------------------------------------------------------
// Registry

std::span<const BundledModel> model_registry() {
  // A function-local static array, built once. Its positions are the indices that model_data uses
  // to pick a slot.
  static const std::array<BundledModel, 1> registry{
      {{"classical_physics", &model::bundled_pack, embedded::classical_physics_display()}}};
  return registry;
}

// ---------------------------------------------------------------------------
// Catalogue

std::expected<std::vector<IndexModel>, std::string> read_catalogue(std::string_view document) {
  return read_document<std::vector<IndexModel>>(
      document, [](Reader& r, Json& root, std::vector<IndexModel>& out) {
        return read_list(r, root,
                         [&](Json& item) { return read_index_model(r, item, out.emplace_back()); });
      });
}

std::vector<IndexModel> load_catalogue_index(std::string_view document) {
  // Catalogue entries are matched to registry ids by nested linear scans. Two entries with the
  // same compiled-in id are both kept, and find_index_model later returns the first.
  auto all = read_catalogue(document);
  if (!all) throw std::logic_error("the bundled index is valid: " + all.error());
  const auto registry = model_registry();
  std::vector<IndexModel> kept;
  for (IndexModel& m : *all) {
    for (const BundledModel& b : registry) {
      if (m.id == b.id) {
        kept.push_back(std::move(m));
        break;
      }
    }
  }
  return kept;
}

std::vector<IndexModel> load_catalogue_index() {
  return load_catalogue_index(embedded::model_catalogue());
}

// A function-local static is initialised once even under concurrent first calls, which is what
// makes callers that arrive meanwhile wait.
const std::vector<IndexModel>& catalogue_index() {
  // A failed build throws and leaves the static unset; the failure stops the
  // program anyway. Never destroyed: detached workers may still read it
  // while the process exits.
  static const std::vector<IndexModel>* const list =
      new std::vector<IndexModel>(load_catalogue_index());
  return *list;
}

// Linear scan in list order; returns a pointer into `list`.
const IndexModel* find_index_model(std::span<const IndexModel> list, std::string_view id) {
  for (const IndexModel& m : list)
    if (m.id == id) return &m;
  return nullptr;
}

// Topics and then their caps are scanned in catalogue order. The returned pointers point into
// `model` and are valid only while it lives.
std::optional<CatalogueCap> find_catalogue_cap(const IndexModel& model, std::string_view cap_id) {
  for (const IndexTopic& t : model.topics)
    for (const CapTriple& c : t.caps)
      if (c.id == cap_id) return CatalogueCap{&t, &c};
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// Display data

const Json* CapData::condition_math(std::size_t i) const {
  // A null entry and an index past the end of cond_math both give nullptr.
  if (i >= cond_math.size() || !cond_math[i]) return nullptr;
  return &*cond_math[i];
}

const CapData* ModelData::find_cap(std::string_view cap_id) const {
  // The transparent hash and std::equal_to<> let the string_view be looked up without building a
  // std::string.
  const auto it = caps.find(cap_id);
  return it == caps.end() ? nullptr : &it->second;
}

const Explain* ModelData::find_explain(std::string_view cap_id) const {
  const auto it = explain.find(cap_id);
  return it == explain.end() ? nullptr : &it->second;
}

std::expected<ModelData, std::string> read_model_data(std::string_view document) {
  return read_document<ModelData>(document, [](Reader& r, Json& root, ModelData& out) {
    return read_model_record(r, root, out);
  });
}

ModelData load_model_data(std::string_view document) {
  auto data = read_model_data(document);
  // Callers cannot tell a document that failed to read from one that read as an empty record.
  if (!data) return ModelData{};
  return std::move(*data);
}

const ModelData& ModelSlot::fill(std::string_view document) {
  // The state moves empty → running → done. A thread that sees done returns the record, one that
  // sees running waits, and one that sees empty tries to claim the read.
  for (;;) {
    int state = state_.load(std::memory_order_acquire);
    if (state == done) return *data_.load(std::memory_order_acquire);
    if (state == running) {
      // wait returns once the state is no longer running; the loop rechecks, because the reader
      // may have reset the state to empty after a throw.
      state_.wait(running, std::memory_order_acquire);
      continue;
    }
    // A thread that loses the exchange has `state` updated to the current value and simply loops
    // again.
    if (state_.compare_exchange_strong(state, running, std::memory_order_acq_rel)) break;
  }
  // This thread reads; the others wait until it has finished.
  readings_.fetch_add(1, std::memory_order_relaxed);
  std::unique_ptr<ModelData> data;
  try {
    data = std::make_unique<ModelData>(load_model_data(document));
  } catch (...) {
    // Out of memory: let a later caller try again.
    state_.store(empty, std::memory_order_release);
    state_.notify_all();
    throw;
  }
  // Never freed: references handed out stay valid until the process ends.
  const ModelData* d = data.release();
  // data_ is published before the state becomes done, so any thread whose get() sees a non-null
  // pointer sees a fully built record.
  data_.store(d, std::memory_order_release);
  state_.store(done, std::memory_order_release);
  state_.notify_all();
  return *d;
}

std::vector<ModelSlot> make_model_slots() {
  // ModelSlot can be neither copied nor moved, so the slots are built in place by count, not
  // pushed one by one.
  return std::vector<ModelSlot>(model_registry().size());
}

// The registry position i of the matching id picks the slot. An unknown id returns before the slot
// vector is created.
const ModelData* model_data(std::string_view model_id) {
  const auto registry = model_registry();
  for (std::size_t i = 0; i < registry.size(); ++i) {
    if (registry[i].id != model_id) continue;
    // Never destroyed: detached workers may still read it while the
    // process exits.
    static std::vector<ModelSlot>* const slots = new std::vector<ModelSlot>(make_model_slots());
    // The returned address stays valid until the process ends, because neither the slot vector nor
    // the record is ever freed.
    return &(*slots)[i].get(registry[i].display_json);
  }
  return nullptr;
}

}  // namespace torven::desktop
