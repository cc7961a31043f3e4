/*
 * Builds a ModelPack from a JSON document: quantity kinds, relations with their symbols and solved
 * forms, procedures, labels and a few top-level texts. read_pack first tries TokenPackReader, a
 * single pass over a token list that builds relations directly and hands the small sections to the
 * tree readers. On any mismatch it gives up, and read_pack_reference parses a full tree and reads
 * it with read_pack_tree, so every error text comes from the tree path. The field helpers turn an
 * absent or mistyped field into an empty or default value. EmbeddedPack::read_once reads a bundled
 * document once across threads and keeps the result for the life of the process.
 */
#include "engine/model/pack.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/decimal.hpp"
#include "engine/base/unicode.hpp"
#include "engine/model/num.hpp"

namespace torven::model {

using base::Json;
using base::JsonArray;
using base::JsonObject;

namespace {

// A function-local static, so member can hand out a reference to null that outlives every call.
const Json& null_json() {
  static const Json null;
  return null;
}

// The member's value, or null when absent (or when `value` is no object).
const Json& member(const Json& value, std::string_view key) {
  const Json* m = value.find(key);
  return m ? *m : null_json();
}

// Anything but a JSON bool, including an absent key, gives the fallback. A string "true", for
// example, gives the fallback.
bool read_flag(const Json& value, std::string_view key, bool fallback) {
  const Json& m = member(value, key);
  return m.is_bool() ? m.as_bool() : fallback;
}

// An empty optional means absent or not a string, which differs from a present empty string.
std::optional<std::string> read_optional_text(const Json& value, std::string_view key) {
  const Json& m = member(value, key);
  if (m.is_string()) return m.as_string();
  return std::nullopt;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A default value written as text: trimmed, then a decimal number with an
// optional sign, or inf, infinity or nan in any letter case. No finiteness
// check.
std::expected<double, std::string> parse_default_text(std::string_view text) {
  // The text is trimmed first, so " 2.5 " reads as 2.5 and "   " takes the empty-string error.
  std::string_view t = base::trim(text);
  if (t.empty()) return std::unexpected("cannot parse float from empty string");
  if (std::optional<double> v = base::parse_float_text(t)) return *v;
  return std::unexpected("invalid float literal");
}

// The result has two layers: an error, or success holding an optional default. A "default" that is
// absent or not an object is success with no default, not an error.
std::expected<std::optional<SymbolDefault>, std::string> read_default(const Json& symbol,
                                                                      const std::string& relation_key) {
  const Json& d = member(symbol, "default");
  if (!d.is_object()) return std::optional<SymbolDefault>{};
  SymbolDefault out;
  const Json& value = member(d, "value");
  if (value.is_number()) {
    std::optional<double> v = value.to_double();
    // A number whose double does not convert, or converts to a non-finite value, is stored as 0.0
    // rather than rejected. A text default, by contrast, may be inf or nan.
    out.value = v && std::isfinite(*v) ? *v : 0.0;
  } else if (value.is_string()) {
    std::expected<double, std::string> v = parse_default_text(value.as_string());
    if (!v) return std::unexpected(std::move(v.error()));
    out.value = *v;
  } else {
    // A value that is absent (null), a bool, a list or an object is the only case named with the
    // relation's key. A bad text gets the parser's own message.
    return std::unexpected(relation_key + ": bad default");
  }
  out.unit = read_string_field(d, "unit");
  out.assumption = read_optional_text(d, "assumption");
  out.unless = read_string_list(d, "unless");
  return std::optional<SymbolDefault>(std::move(out));
}

std::expected<SymbolSpec, std::string> read_symbol(const std::string& name, const Json& symbol,
                                                   const std::string& relation_key) {
  SymbolSpec symbol_spec;
  symbol_spec.name = name;
  // The default is read first, so its error wins over anything wrong later in the symbol.
  auto def = read_default(symbol, relation_key);
  if (!def) return std::unexpected(std::move(def.error()));
  symbol_spec.default_ = std::move(*def);
  symbol_spec.role = read_string_field(symbol, "role");
  // An empty or absent role or sign falls back to "plain" or "any". The token reader applies the
  // same fallbacks, so both paths agree.
  if (symbol_spec.role.empty()) symbol_spec.role = "plain";
  symbol_spec.sign = read_string_field(symbol, "sign");
  if (symbol_spec.sign.empty()) symbol_spec.sign = "any";
  symbol_spec.kind = read_string_field(symbol, "kind");
  symbol_spec.desc = read_string_field(symbol, "desc");
  // Each pair couples a key with the field it fills. A bound that is not a number, or not finite,
  // leaves the field untouched instead of failing.
  for (auto [key, bound] : {std::pair{"min", &symbol_spec.min}, std::pair{"max", &symbol_spec.max}}) {
    const Json& b = member(symbol, key);
    if (!b.is_number()) continue;
    if (std::optional<double> v = b.to_double(); v && std::isfinite(*v)) *bound = *v;
  }
  if (const Json& f = member(symbol, "odd"); f.is_bool()) symbol_spec.odd = f.as_bool();
  if (const Json& f = member(symbol, "integer"); f.is_bool()) symbol_spec.integer = f.as_bool();
  // An odd symbol is forced to be an integer. Given odd true and integer false, for example,
  // integer ends up true.
  symbol_spec.integer = symbol_spec.integer || symbol_spec.odd;
  return symbol_spec;
}

// alt and variants are optional and read only when they have the right type. terms and
// bounded_terms must be lists: an absent one gives "expected a list".
std::expected<SolvedForm, std::string> read_solved_form(const Json& value) {
  std::optional<Expr> alt;
  if (const Json& a = member(value, "alt"); a.is_object()) {
    auto node = read_expr_node(a);
    if (!node) return std::unexpected(std::move(node.error()));
    alt = std::move(*node);
  }
  std::vector<Expr> variants;
  if (const Json& v = member(value, "variants"); v.is_array()) {
    auto list = read_expr_list(v.as_array());
    if (!list) return std::unexpected(std::move(list.error()));
    variants = std::move(*list);
  }
  // form is read from member's result, so an absent form reaches read_expr_node as null, and that
  // function decides the outcome.
  auto form = read_expr_node(member(value, "form"));
  if (!form) return std::unexpected(std::move(form.error()));
  auto terms = read_expr_list_field(member(value, "terms"));
  if (!terms) return std::unexpected(std::move(terms.error()));
  auto bounded = read_expr_list_field(member(value, "bounded_terms"));
  if (!bounded) return std::unexpected(std::move(bounded.error()));
  return SolvedForm{std::move(variants), std::move(*terms), std::move(*bounded), std::move(*form),
                    std::move(alt)};
}

std::expected<Relation, std::string> read_relation(const Json& value) {
  const Json& symbols = member(value, "symbols");
  if (!symbols.is_object()) return std::unexpected("no symbols");
  // The key names the relation in the default's errors, which come before
  // the key's own turn.
  std::string key = read_string_field(value, "key");

  Relation rel;
  // Only names listed in "order" become symbols, in that order. Symbols missing from the order are
  // ignored, and order entries that are not strings are dropped by read_string_list.
  for (const std::string& name : read_string_list(value, "order")) {
    const Json* entry = symbols.find(name);
    // Uses the key read above, so the message names the relation even though rel.key is set only
    // later.
    if (!entry) return std::unexpected(key + ": no symbol " + name);
    auto symbol_spec = read_symbol(name, *entry, key);
    if (!symbol_spec) return std::unexpected(std::move(symbol_spec.error()));
    rel.symbols.push_back(std::move(*symbol_spec));
  }

  const Json& forms = member(value, "forms");
  if (!forms.is_object()) return std::unexpected("no forms");
  // Each member of "forms" maps a symbol name to its list of solved forms. A single form that
  // fails to read aborts the whole relation.
  for (const auto& [symbol, list] : forms.as_object()) {
    if (!list.is_array()) return std::unexpected("bad forms");
    std::vector<SolvedForm> solved;
    solved.reserve(list.as_array().size());
    for (const Json& element : list.as_array()) {
      auto form = read_solved_form(element);
      if (!form) return std::unexpected(std::move(form.error()));
      solved.push_back(std::move(*form));
    }
    rel.forms.insert_or_assign(symbol, std::move(solved));
  }

  // Moved only now because every earlier error message needed a copy of the key.
  rel.key = std::move(key);
  rel.name = read_string_field(value, "name");
  rel.equation = read_string_field(value, "equation");
  rel.lhs = read_string_field(value, "lhs");
  rel.assumptions = read_string_list(value, "assumptions");
  rel.requires_ = read_string_list(value, "requires");
  rel.excludes = read_string_list(value, "excludes");
  // A missing or non-bool flag counts as not consistent.
  rel.dimensions_consistent = read_flag(value, "dimensions_consistent", false);
  auto residual = read_expr_list_field(member(value, "residual_terms"));
  if (!residual) return std::unexpected(std::move(residual.error()));
  rel.residual_terms = std::move(*residual);
  // Like residual_terms, this key is required: an absent one is an error.
  auto bounded = read_expr_list_field(member(value, "residual_bounded"));
  if (!bounded) return std::unexpected(std::move(bounded.error()));
  rel.residual_bounded = std::move(*bounded);
  rel.family = read_string_field(value, "family");
  rel.examples = read_string_list(value, "examples");
  return rel;
}

// A bound written as a JSON number: a whole number keeps its decimal text,
// any other finite number gets Python's text for it (1e3 gives "1000.0").
std::optional<InputBound> read_bound(const Json& value, std::string_view key) {
  const Json& m = member(value, key);
  if (!m.is_number()) return std::nullopt;
  // Integers are tried first so their text stays exact. For example, 5 gives {5.0, "5"} and 2.5
  // gives {2.5, "2.5"}.
  if (std::optional<std::int64_t> i = m.to_int64()) {
    return InputBound{static_cast<double>(*i), std::to_string(*i)};
  }
  std::optional<double> d = m.to_double();
  if (d && std::isfinite(*d)) return InputBound{*d, repr_float(*d)};
  // A number that does not convert to a finite double gives no bound rather than an error.
  return std::nullopt;
}

// A count written as a whole JSON number from 0 to 2^64 - 1.
std::optional<std::uint64_t> read_count(const Json& value, std::string_view key) {
  const Json& m = member(value, key);
  if (!m.is_number()) return std::nullopt;
  // The number's own text is checked character by character, so "-1", "3.0" and "1e2" all give no
  // count.
  const std::string& text = m.number_text();
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (!is_digit(c)) return std::nullopt;
  }
  std::uint64_t n = 0;
  // from_chars reports overflow. "18446744073709551616", for example, is one past the maximum and
  // gives no count.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

ProcedureInput read_input(const Json& value) {
  ProcedureInput in;
  in.symbol = read_string_field(value, "symbol");
  in.kind = read_string_field(value, "kind");
  in.meaning = read_string_field(value, "meaning");
  // An input counts as required unless it says otherwise.
  in.required = read_flag(value, "required", true);
  in.type = read_string_field(value, "type");
  in.choices = read_string_list(value, "choices");
  in.min = read_bound(value, "min");
  in.max = read_bound(value, "max");
  in.min_length = read_count(value, "min_length");
  in.max_length = read_count(value, "max_length");
  return in;
}

// Lets the readers loop over a list that is absent or mistyped without checking; the loop body
// then runs zero times.
const JsonArray& list_member(const Json& value, std::string_view key) {
  // A static, so the reference returned for the empty case stays valid after return.
  static const JsonArray empty;
  const Json& m = member(value, key);
  return m.is_array() ? m.as_array() : empty;
}

std::expected<Procedure, std::string> read_procedure(const Json& value) {
  Procedure proc;
  for (const Json& element : list_member(value, "inputs")) proc.inputs.push_back(read_input(element));

  for (const Json& element : list_member(value, "outputs")) {
    ProcedureOutput out;
    // The expression is optional: only a present, non-null expr is read, and it must then parse.
    if (const Json& e = member(element, "expr"); !e.is_null()) {
      auto node = read_expr_node(e);
      if (!node) return std::unexpected(std::move(node.error()));
      out.expr = std::move(*node);
    }
    out.symbol = read_string_field(element, "symbol");
    out.kind = read_string_field(element, "kind");
    out.meaning = read_string_field(element, "meaning");
    proc.outputs.push_back(std::move(out));
  }

  for (const Json& element : list_member(value, "conditions")) {
    std::string text = read_string_field(element, "text");
    // diff and both equation sides are read whatever they hold, so their presence is left to
    // read_expr_node to judge.
    auto diff = read_expr_node(member(element, "diff"));
    if (!diff) return std::unexpected(std::move(diff.error()));
    proc.conditions.push_back(
        ProcedureCondition{std::move(text), std::move(*diff), read_string_field(element, "op")});
  }

  for (const Json& element : list_member(value, "equations")) {
    auto lhs = read_expr_node(member(element, "lhs"));
    if (!lhs) return std::unexpected(std::move(lhs.error()));
    auto rhs = read_expr_node(member(element, "rhs"));
    if (!rhs) return std::unexpected(std::move(rhs.error()));
    proc.equations.push_back(ProcedureEquation{std::move(*lhs), std::move(*rhs)});
  }

  proc.key = read_string_field(value, "key");
  proc.name = read_string_field(value, "name");
  proc.method = read_string_field(value, "method");
  proc.primary = read_string_field(value, "primary");
  proc.assumptions = read_string_list(value, "assumptions");
  proc.structured_example = read_string_field(value, "structured_example");
  // native defaults to false when absent or not a bool.
  proc.native = read_flag(value, "native", false);
  proc.topic = read_string_field(value, "topic");
  proc.keywords = read_string_list(value, "keywords");
  proc.templates = read_string_list(value, "templates");
  proc.questions = read_string_list(value, "questions");
  return proc;
}

// Any non-string value reads as an empty string, so a missing field and "" cannot be told apart.
std::string text_or_empty(const Json& value) { return value.is_string() ? value.as_string() : std::string(); }

}  // namespace

std::string read_string_field(const Json& value, std::string_view key) {
  return text_or_empty(member(value, key));
}

// Non-string elements are dropped silently, not rejected. ["a", 1, "b"], for example, gives {"a",
// "b"}.
std::vector<std::string> read_string_list(const Json& value, std::string_view key) {
  std::vector<std::string> out;
  const Json& m = member(value, key);
  if (!m.is_array()) return out;
  for (const Json& element : m.as_array()) {
    if (element.is_string()) out.push_back(element.as_string());
  }
  return out;
}

// An absent value also fails here, because member hands in null, which is not an array.
std::expected<std::vector<Expr>, std::string> read_expr_list_field(const Json& value) {
  if (!value.is_array()) return std::unexpected("expected a list");
  return read_expr_list(value.as_array());
}

namespace {

// The tree reader and the token reader both use this function, so a bad dimension gives the same
// message on either path.
std::expected<void, std::string> read_kinds(const JsonObject& kinds, ModelPack& pack) {
  pack.kinds.reserve(kinds.size());
  for (const auto& [name, value] : kinds) {
    QuantityKind kind;
    kind.name = name;
    std::vector<std::string> dim = read_string_list(value, "dim");
    // Only the first eight dimension entries are read. Extras are ignored, and with fewer than
    // eight the remaining slots keep their initial value in QuantityKind.
    for (std::size_t i = 0; i < dim.size() && i < 8; ++i) {
      std::optional<Rational> r = parse_rational(dim[i]);
      if (!r) return std::unexpected("bad dimension of " + name);
      kind.dim[i] = *r;
    }
    kind.unit = read_string_field(value, "unit");
    kind.difference = read_flag(value, "difference", false);
    // A kind name that occurs again replaces the earlier entry instead of failing.
    pack.kinds.insert_or_assign(name, std::move(kind));
  }
  return {};
}

void read_labels(const JsonObject& labels, ModelPack& pack) {
  pack.labels.reserve(labels.size());
  for (const auto& [phrase, value] : labels) {
    // Entries that are not a two-element list are skipped. Within a pair, a non-string element
    // becomes "".
    if (!value.is_array() || value.as_array().size() != 2) continue;
    const JsonArray& pair = value.as_array();
    pack.labels.insert_or_assign(phrase, QuantityLabel{text_or_empty(pair[0]), text_or_empty(pair[1])});
  }
}

// One pass over a document's tokens straight into the pack's records: the
// relations, most of a pack, never become a JSON tree; the small sections
// are read from their own trees by the same readers as read_pack_reference.
// It reads only documents of the shape the generator writes: each field of
// the type its reader takes, no key twice in one record, expression nodes
// of one member or a call. For anything else, and for every fault, it gives
// up (false) and the tree reader runs instead, which gives the same pack or
// the error, so the texts of errors have one source.
class TokenPackReader {
 public:
  explicit TokenPackReader(const base::JsonTokens& tokens) : t_(tokens) {}

  // Reads the top-level object. Each section key may appear once; unknown keys are skipped.
  bool pack(ModelPack& out) {
    // Each bit marks one top-level key as seen, so a duplicate key makes the reader give up.
    enum : std::uint32_t { Kinds = 1, Relations = 2, Procedures = 4, Labels = 8, Model = 16,
                           Distribution = 32, Version = 64, Terms = 128, Forms = 256 };
    std::uint32_t seen = 0;
    const bool ok = members([&](std::string_view key) {
      if (key == "kinds") return once(seen, Kinds) && kinds(out);
      if (key == "relations") return once(seen, Relations) && relations(out.relations);
      if (key == "procedures") return once(seen, Procedures) && procedures(out.procedures);
      if (key == "labels") return once(seen, Labels) && labels(out);
      if (key == "model") return once(seen, Model) && text(out.model);
      if (key == "distribution") return once(seen, Distribution) && text(out.distribution);
      if (key == "version") return once(seen, Version) && text(out.version);
      if (key == "terms") {
        if (!once(seen, Terms)) return false;
        // terms is stored as a JSON value of any type, as the tree reader does.
        out.terms = t_.value(i_);
        return true;
      }
      if (key == "forms") {
        // The tree reader ignores a forms member that is not a list. Giving up here sends such a
        // document to the tree reader, which then keeps no forms.
        if (!once(seen, Forms) || !at(Kind::Array)) return false;
        out.forms = std::move(t_.value(i_).as_array());
        return true;
      }
      skip();
      return true;
    });
    // Without kinds or relations the reader gives up, so the tree reader reports "no kinds" or "no
    // relations".
    return ok && (seen & Kinds) && (seen & Relations);
  }

 private:
  using Kind = base::JsonTokens::Kind;

  const base::JsonTokens& t_;
  std::size_t i_ = 0;

  // Compares the kind of the token at the current position i_.
  bool at(Kind k) const { return t_[i_].kind == k; }
  void skip() { i_ = t_.skip(i_); }
  // Marks a key of a record as read; false the second time.
  static bool once(std::uint32_t& seen, std::uint32_t bit) {
    if (seen & bit) return false;
    seen |= bit;
    return true;
  }

  // Calls each(key) for every member of the object at i_, which reads the
  // member's value; false when the value is no object or each says so.
  template <class Each>
  bool members(Each&& each) {
    if (!at(Kind::Object)) return false;
    // An object token's size is its member count. After it, each member is a key token followed by
    // the value's tokens, and each must consume its value exactly.
    const std::uint32_t n = t_[i_++].size;
    for (std::uint32_t k = 0; k < n; ++k) {
      const std::string_view key = t_[i_++].view();
      if (!each(key)) return false;
    }
    return true;
  }

  bool text(std::string& out) {
    if (!at(Kind::String)) return false;
    // For a string token, text and size give the characters and their length.
    out.assign(t_[i_].text, t_[i_].size);
    ++i_;
    return true;
  }
  bool texts(std::vector<std::string>& out) {
    if (!at(Kind::Array)) return false;
    const std::uint32_t n = t_[i_++].size;
    out.reserve(n);
    for (std::uint32_t k = 0; k < n; ++k) {
      // A non-string element makes it give up. The tree reader would drop that element instead,
      // and it settles the result.
      if (!text(out.emplace_back())) return false;
    }
    return true;
  }
  bool flag(bool& out) {
    if (!at(Kind::True) && !at(Kind::False)) return false;
    out = at(Kind::True);
    ++i_;
    return true;
  }
  // Optional extras of a symbol: a value of another type is passed over, as
  // the tree reader does.
  bool optional_bound(std::optional<double>& out) {
    // A bound of any other type is skipped whole, matching the tree reader's continue.
    if (!at(Kind::Number)) {
      skip();
      return true;
    }
    const std::optional<double> d = base::json_number_value(t_[i_++].view());
    // A non-finite value leaves the bound unset, as the tree reader does.
    if (d && std::isfinite(*d)) out = *d;
    return true;
  }
  bool optional_flag(bool& out) {
    if (at(Kind::True) || at(Kind::False)) return flag(out);
    skip();
    return true;
  }

  bool kinds(ModelPack& out) {
    if (!at(Kind::Object)) return false;
    // Kinds are few, so they become a tree and go through read_kinds. A bad dimension then gives
    // up here, and the tree path reports it.
    const Json kinds = t_.value(i_);
    return read_kinds(kinds.as_object(), out).has_value();
  }
  // As read_labels: a phrase whose value is not a list of two is passed
  // over, and an element that is not a string reads as "".
  bool labels(ModelPack& out) {
    if (!at(Kind::Object)) return false;
    // The member count is read before members advances i_ past the object token.
    const std::uint32_t n = t_[i_].size;
    out.labels.reserve(n);
    return members([&](std::string_view phrase) {
      if (!at(Kind::Array) || t_[i_].size != 2) {
        skip();
        return true;
      }
      ++i_;
      QuantityLabel label;
      // Each of the two elements is skipped whole after an optional read. A nested list in a pair
      // is passed over entirely and leaves "".
      for (std::string* field : {&label.kind, &label.role}) {
        if (at(Kind::String)) field->assign(t_[i_].view());
        skip();
      }
      out.labels.insert_or_assign(std::string(phrase), std::move(label));
      return true;
    });
  }
  bool procedures(std::vector<Procedure>& out) {
    if (!at(Kind::Array)) return false;
    // Procedures become a tree and go through read_procedure. Any error gives up, so the tree path
    // produces the message.
    const Json list = t_.value(i_);
    for (const Json& element : list.as_array()) {
      auto proc = read_procedure(element);
      if (!proc) return false;
      out.push_back(std::move(*proc));
    }
    return true;
  }

  bool relations(std::vector<Relation>& out) {
    if (!at(Kind::Array)) return false;
    const std::uint32_t n = t_[i_++].size;
    out.reserve(n);
    for (std::uint32_t k = 0; k < n; ++k) {
      if (!relation(out.emplace_back())) return false;
    }
    return true;
  }

  bool relation(Relation& rel) {
    enum : std::uint32_t { Key = 1, Name = 2, Equation = 4, Lhs = 8, Order = 16, Symbols = 32,
                           Forms = 64, Residual = 128, ResidualBounded = 256, Assumptions = 512,
                           Requires = 1024, Excludes = 2048, Consistent = 4096, Family = 8192,
                           Examples = 16384 };
    std::uint32_t seen = 0;
    std::vector<std::string> order;
    // The symbols are gathered in document order, because order may come before or after them.
    // They are rearranged once the object has been read.
    std::vector<SymbolSpec> symbols;  // in the document's order
    const bool ok = members([&](std::string_view key) {
      if (key == "key") return once(seen, Key) && text(rel.key);
      if (key == "name") return once(seen, Name) && text(rel.name);
      if (key == "equation") return once(seen, Equation) && text(rel.equation);
      if (key == "lhs") return once(seen, Lhs) && text(rel.lhs);
      if (key == "order") return once(seen, Order) && texts(order);
      if (key == "symbols") return once(seen, Symbols) && symbol_specs(symbols);
      if (key == "forms") return once(seen, Forms) && forms(rel.forms);
      if (key == "residual_terms") return once(seen, Residual) && read_expr_list(t_, i_, rel.residual_terms);
      if (key == "residual_bounded")
        return once(seen, ResidualBounded) && read_expr_list(t_, i_, rel.residual_bounded);
      if (key == "assumptions") return once(seen, Assumptions) && texts(rel.assumptions);
      if (key == "requires") return once(seen, Requires) && texts(rel.requires_);
      if (key == "excludes") return once(seen, Excludes) && texts(rel.excludes);
      if (key == "dimensions_consistent") return once(seen, Consistent) && flag(rel.dimensions_consistent);
      if (key == "family") return once(seen, Family) && text(rel.family);
      if (key == "examples") return once(seen, Examples) && texts(rel.examples);
      skip();
      return true;
    });
    // These keys are ones the tree reader cannot do without (it returns "no symbols", "no forms"
    // or "expected a list"), so a record lacking one is left to it.
    constexpr std::uint32_t needed = Symbols | Forms | Residual | ResidualBounded;
    if (!ok || (seen & needed) != needed) return false;
    // The symbols in the order's order, each named once.
    rel.symbols.reserve(order.size());
    std::vector<bool> taken(symbols.size());
    for (const std::string& name : order) {
      auto it = std::find_if(symbols.begin(), symbols.end(),
                             [&](const SymbolSpec& s) { return s.name == name; });
      // A name in order with no symbol gives up, and the tree reader reports "<key>: no symbol
      // <name>".
      if (it == symbols.end()) return false;
      const auto at = static_cast<std::size_t>(it - symbols.begin());
      // A name listed twice in order gives up. The tree reader then reads that symbol once for
      // each mention.
      if (taken[at]) return false;
      taken[at] = true;
      rel.symbols.push_back(std::move(*it));
    }
    return true;
  }

  bool symbol_specs(std::vector<SymbolSpec>& out) {
    return members([&](std::string_view name) {
      for (const SymbolSpec& s : out) {
        // A symbol name repeated within one symbols object makes the reader give up.
        if (s.name == name) return false;
      }
      SymbolSpec& entry = out.emplace_back();
      entry.name = name;
      return symbol(entry);
    });
  }

  bool symbol(SymbolSpec& entry) {
    enum : std::uint32_t { Default = 1, Desc = 2, KindKey = 4, Role = 8, Sign = 16 };
    std::uint32_t seen = 0;
    const bool ok = members([&](std::string_view key) {
      if (key == "default") {
        if (!once(seen, Default)) return false;
        // A null default means no default. A default of any other non-object type makes
        // symbol_default fail, and the tree reader, which treats it as absent, decides.
        if (at(Kind::Null)) {
          ++i_;
          return true;
        }
        return symbol_default(entry.default_.emplace());
      }
      if (key == "desc") return once(seen, Desc) && text(entry.desc);
      if (key == "kind") return once(seen, KindKey) && text(entry.kind);
      if (key == "role") return once(seen, Role) && text(entry.role);
      if (key == "sign") return once(seen, Sign) && text(entry.sign);
      // min, max, integer and odd are not guarded by once, because a mistyped value must be passed
      // over rather than rejected.
      if (key == "min") return optional_bound(entry.min);
      if (key == "max") return optional_bound(entry.max);
      if (key == "integer") return optional_flag(entry.integer);
      if (key == "odd") return optional_flag(entry.odd);
      skip();
      return true;
    });
    if (!ok) return false;
    // Same rules as read_symbol: odd implies integer, and empty role or sign takes its fallback.
    entry.integer = entry.integer || entry.odd;
    if (entry.role.empty()) entry.role = "plain";
    if (entry.sign.empty()) entry.sign = "any";
    return true;
  }

  bool symbol_default(SymbolDefault& out) {
    enum : std::uint32_t { Value = 1, Unit = 2, Assumption = 4, Unless = 8 };
    std::uint32_t seen = 0;
    const bool ok = members([&](std::string_view key) {
      if (key == "value") {
        if (!once(seen, Value)) return false;
        // The token is consumed before its kind is checked; that is harmless, because every
        // failure below gives up the whole pass.
        const base::JsonTokens::Token& v = t_[i_++];
        if (v.kind == Kind::Number) {
          std::optional<double> d = base::json_number_value(v.view());
          out.value = d && std::isfinite(*d) ? *d : 0.0;
          return true;
        }
        // A value that is neither a number nor a string gives up, leaving the "bad default"
        // message to the tree reader.
        if (v.kind != Kind::String) return false;
        std::expected<double, std::string> d = parse_default_text(v.view());
        // A bad text also gives up, so the parser's own message comes from the tree reader.
        if (!d) return false;
        out.value = *d;
        return true;
      }
      if (key == "unit") return once(seen, Unit) && text(out.unit);
      if (key == "assumption") {
        if (!once(seen, Assumption)) return false;
        // A null assumption leaves out.assumption empty, as read_optional_text would.
        if (at(Kind::Null)) {
          ++i_;
          return true;
        }
        return text(out.assumption.emplace());
      }
      if (key == "unless") return once(seen, Unless) && texts(out.unless);
      skip();
      return true;
    });
    // A default without a value gives up. In the tree reader, an absent value reads as null and
    // gives "bad default".
    return ok && (seen & Value);
  }

  bool forms(TextMap<std::vector<SolvedForm>>& out) {
    return members([&](std::string_view symbol) {
      // A non-list value under a symbol gives up, matching the tree reader's "bad forms".
      if (!at(Kind::Array)) return false;
      const std::uint32_t n = t_[i_++].size;
      std::vector<SolvedForm> solved;
      solved.reserve(n);
      for (std::uint32_t k = 0; k < n; ++k) {
        if (!solved_form(solved.emplace_back())) return false;
      }
      // As the tree reader inserts, so that the map holds the same order.
      out.insert_or_assign(std::string(symbol), std::move(solved));
      return true;
    });
  }

  bool solved_form(SolvedForm& out) {
    enum : std::uint32_t { Alt = 1, Variants = 2, Form = 4, Terms = 8, Bounded = 16 };
    std::uint32_t seen = 0;
    const bool ok = members([&](std::string_view key) {
      if (key == "alt") {
        if (!once(seen, Alt)) return false;
        if (at(Kind::Null)) {
          ++i_;
          return true;
        }
        return read_expr_node(t_, i_, out.alt.emplace());
      }
      if (key == "variants") return once(seen, Variants) && read_expr_list(t_, i_, out.variants);
      if (key == "form") return once(seen, Form) && read_expr_node(t_, i_, out.form);
      if (key == "terms") return once(seen, Terms) && read_expr_list(t_, i_, out.terms);
      if (key == "bounded_terms") return once(seen, Bounded) && read_expr_list(t_, i_, out.bounded_terms);
      skip();
      return true;
    });
    // form, terms and bounded_terms are required; alt and variants may be absent.
    constexpr std::uint32_t needed = Form | Terms | Bounded;
    return ok && (seen & needed) == needed;
  }
};

// The document is taken non-const so terms and forms can be moved out of it.
std::expected<ModelPack, std::string> read_pack_tree(Json& doc) {
  ModelPack pack;

  const Json& kinds = member(doc, "kinds");
  if (!kinds.is_object()) return std::unexpected("no kinds");
  // Kinds come before relations, so a bad kind is reported even when the relations are also bad.
  if (auto read = read_kinds(kinds.as_object(), pack); !read) return std::unexpected(std::move(read.error()));

  const Json& relations = member(doc, "relations");
  if (!relations.is_array()) return std::unexpected("no relations");
  // The first relation that fails stops the read, and its message is returned as is.
  pack.relations.reserve(relations.as_array().size());
  for (const Json& value : relations.as_array()) {
    auto rel = read_relation(value);
    if (!rel) return std::unexpected(std::move(rel.error()));
    pack.relations.push_back(std::move(*rel));
  }

  // procedures is optional: an absent key or a non-list yields none.
  for (const Json& value : list_member(doc, "procedures")) {
    auto proc = read_procedure(value);
    if (!proc) return std::unexpected(std::move(proc.error()));
    pack.procedures.push_back(std::move(*proc));
  }

  // labels is optional, and only an object is read.
  if (const Json& labels = member(doc, "labels"); labels.is_object()) read_labels(labels.as_object(), pack);

  pack.model = read_string_field(doc, "model");
  pack.distribution = read_string_field(doc, "distribution");
  pack.version = read_string_field(doc, "version");

  // The document is ours: its reader rules and documented questions move
  // into the pack instead of being copied.
  if (Json* terms = doc.find("terms")) pack.terms = std::move(*terms);
  // forms is taken only when it is a list; otherwise the pack keeps its empty default.
  if (Json* forms = doc.find("forms"); forms && forms->is_array()) pack.forms = std::move(forms->as_array());
  return pack;
}

}  // namespace

std::expected<ModelPack, std::string> read_pack(std::string_view document) {
  // The fast reader returns nothing on any doubt; only then is the document parsed again as a
  // tree.
  if (std::optional<ModelPack> pack = read_pack_in_one_pass(document)) return std::move(*pack);
  return read_pack_reference(document);
}

std::optional<ModelPack> read_pack_in_one_pass(std::string_view document) {
  // A tokenizer failure falls back too, so the tree parser supplies the message for malformed
  // JSON.
  std::optional<base::JsonTokens> tokens = base::JsonTokens::read(document);
  if (!tokens) return std::nullopt;
  ModelPack pack;
  if (!TokenPackReader(*tokens).pack(pack)) return std::nullopt;
  return pack;
}

std::expected<ModelPack, std::string> read_pack_reference(std::string_view document) {
  std::expected<Json, std::string> parsed = base::parse_json(document);
  if (!parsed) return std::unexpected(std::move(parsed.error()));
  return read_pack_tree(*parsed);
}

std::string quoted_literal(std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          out += "\\u{";
          if (c >= 0x10) out += hex[c >> 4];
          out += hex[c & 0xf];
          out += '}';
        } else {
          out += ch;
        }
    }
  }
  out += '"';
  return out;
}

// state_ moves from empty to running to done. A failed read puts it back to empty, so a later call
// tries again.
const ModelPack& EmbeddedPack::read_once() {
  for (;;) {
    int state = state_.load(std::memory_order_acquire);
    // The acquire on state_ pairs with the release stores below, so seeing done means pack_
    // already holds the pointer.
    if (state == done) return *pack_.load(std::memory_order_acquire);
    if (state == running) {
      // Blocks until state_ leaves running, then rechecks from the top, because the reader may
      // have failed and reset to empty.
      state_.wait(running, std::memory_order_acquire);
      continue;
    }
    // Only one thread wins the switch to running. A loser loops, and then either waits or returns
    // the finished pack.
    if (!state_.compare_exchange_strong(state, running, std::memory_order_acq_rel)) continue;
    break;
  }
  // This thread reads; the others wait until it has finished, well or not.
  readings_.fetch_add(1, std::memory_order_relaxed);
  std::expected<ModelPack, std::string> pack;
  try {
    // The document's text comes from document_, called only by the thread that won.
    pack = read_pack(document_());
  } catch (...) {
    // On an exception, the state is reset and the waiters are woken before the rethrow; otherwise
    // they would wait on running forever.
    state_.store(empty, std::memory_order_release);
    state_.notify_all();
    throw;
  }
  if (!pack) {
    state_.store(empty, std::memory_order_release);
    state_.notify_all();
    // The pack's error text is quoted with quoted_literal, so control characters in it appear
    // escaped in the message.
    throw std::logic_error("the bundled model data is valid: " + quoted_literal(pack.error()));
  }
  // Never freed: every reference handed out stays valid until the process ends.
  const ModelPack* p = new ModelPack(std::move(*pack));
  // pack_ is stored before state_ becomes done, so any thread that sees done finds the pointer
  // set.
  pack_.store(p, std::memory_order_release);
  state_.store(done, std::memory_order_release);
  // Wakes every thread blocked in the wait above so it can return the pack.
  state_.notify_all();
  return *p;
}

}  // namespace torven::model
