#include "engine/model/pack.hpp"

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

const Json& null_json() {
  static const Json null;
  return null;
}

// The member's value, or null when absent (or when `value` is no object).
const Json& member(const Json& value, std::string_view key) {
  const Json* m = value.find(key);
  return m ? *m : null_json();
}

bool read_flag(const Json& value, std::string_view key, bool fallback) {
  const Json& m = member(value, key);
  return m.is_bool() ? m.as_bool() : fallback;
}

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
  std::string_view t = base::trim(text);
  if (t.empty()) return std::unexpected("cannot parse float from empty string");
  if (std::optional<double> v = base::parse_float_text(t)) return *v;
  return std::unexpected("invalid float literal");
}

std::expected<std::optional<SymbolDefault>, std::string> read_default(const Json& symbol,
                                                                      const std::string& relation_key) {
  const Json& d = member(symbol, "default");
  if (!d.is_object()) return std::optional<SymbolDefault>{};
  SymbolDefault out;
  const Json& value = member(d, "value");
  if (value.is_number()) {
    std::optional<double> v = value.to_double();
    out.value = v && std::isfinite(*v) ? *v : 0.0;
  } else if (value.is_string()) {
    std::expected<double, std::string> v = parse_default_text(value.as_string());
    if (!v) return std::unexpected(std::move(v.error()));
    out.value = *v;
  } else {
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
  auto def = read_default(symbol, relation_key);
  if (!def) return std::unexpected(std::move(def.error()));
  symbol_spec.default_ = std::move(*def);
  symbol_spec.role = read_string_field(symbol, "role");
  if (symbol_spec.role.empty()) symbol_spec.role = "plain";
  symbol_spec.sign = read_string_field(symbol, "sign");
  if (symbol_spec.sign.empty()) symbol_spec.sign = "any";
  symbol_spec.kind = read_string_field(symbol, "kind");
  symbol_spec.desc = read_string_field(symbol, "desc");
  return symbol_spec;
}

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
  for (const std::string& name : read_string_list(value, "order")) {
    const Json* entry = symbols.find(name);
    if (!entry) return std::unexpected(key + ": no symbol " + name);
    auto symbol_spec = read_symbol(name, *entry, key);
    if (!symbol_spec) return std::unexpected(std::move(symbol_spec.error()));
    rel.symbols.push_back(std::move(*symbol_spec));
  }

  const Json& forms = member(value, "forms");
  if (!forms.is_object()) return std::unexpected("no forms");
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

  rel.key = std::move(key);
  rel.name = read_string_field(value, "name");
  rel.equation = read_string_field(value, "equation");
  rel.lhs = read_string_field(value, "lhs");
  rel.assumptions = read_string_list(value, "assumptions");
  rel.requires_ = read_string_list(value, "requires");
  rel.excludes = read_string_list(value, "excludes");
  rel.dimensions_consistent = read_flag(value, "dimensions_consistent", false);
  auto residual = read_expr_list_field(member(value, "residual_terms"));
  if (!residual) return std::unexpected(std::move(residual.error()));
  rel.residual_terms = std::move(*residual);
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
  if (std::optional<std::int64_t> i = m.to_int64()) {
    return InputBound{static_cast<double>(*i), std::to_string(*i)};
  }
  std::optional<double> d = m.to_double();
  if (d && std::isfinite(*d)) return InputBound{*d, repr_float(*d)};
  return std::nullopt;
}

// A count written as a whole JSON number from 0 to 2^64 - 1.
std::optional<std::uint64_t> read_count(const Json& value, std::string_view key) {
  const Json& m = member(value, key);
  if (!m.is_number()) return std::nullopt;
  const std::string& text = m.number_text();
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (!is_digit(c)) return std::nullopt;
  }
  std::uint64_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

ProcedureInput read_input(const Json& value) {
  ProcedureInput in;
  in.symbol = read_string_field(value, "symbol");
  in.kind = read_string_field(value, "kind");
  in.meaning = read_string_field(value, "meaning");
  in.required = read_flag(value, "required", true);
  in.type = read_string_field(value, "type");
  in.choices = read_string_list(value, "choices");
  in.min = read_bound(value, "min");
  in.max = read_bound(value, "max");
  in.min_length = read_count(value, "min_length");
  in.max_length = read_count(value, "max_length");
  return in;
}

const JsonArray& list_member(const Json& value, std::string_view key) {
  static const JsonArray empty;
  const Json& m = member(value, key);
  return m.is_array() ? m.as_array() : empty;
}

std::expected<Procedure, std::string> read_procedure(const Json& value) {
  Procedure proc;
  for (const Json& element : list_member(value, "inputs")) proc.inputs.push_back(read_input(element));

  for (const Json& element : list_member(value, "outputs")) {
    ProcedureOutput out;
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
  proc.native = read_flag(value, "native", false);
  proc.topic = read_string_field(value, "topic");
  proc.keywords = read_string_list(value, "keywords");
  proc.templates = read_string_list(value, "templates");
  proc.questions = read_string_list(value, "questions");
  return proc;
}

std::string text_or_empty(const Json& value) { return value.is_string() ? value.as_string() : std::string(); }

}  // namespace

std::string read_string_field(const Json& value, std::string_view key) {
  return text_or_empty(member(value, key));
}

std::vector<std::string> read_string_list(const Json& value, std::string_view key) {
  std::vector<std::string> out;
  const Json& m = member(value, key);
  if (!m.is_array()) return out;
  for (const Json& element : m.as_array()) {
    if (element.is_string()) out.push_back(element.as_string());
  }
  return out;
}

std::expected<std::vector<Expr>, std::string> read_expr_list_field(const Json& value) {
  if (!value.is_array()) return std::unexpected("expected a list");
  return read_expr_list(value.as_array());
}

std::expected<ModelPack, std::string> read_pack(std::string_view document) {
  std::expected<Json, std::string> parsed = base::parse_json(document);
  if (!parsed) return std::unexpected(std::move(parsed.error()));
  Json& doc = *parsed;
  ModelPack pack;

  const Json& kinds = member(doc, "kinds");
  if (!kinds.is_object()) return std::unexpected("no kinds");
  pack.kinds.reserve(kinds.as_object().size());
  for (const auto& [name, value] : kinds.as_object()) {
    QuantityKind kind;
    kind.name = name;
    std::vector<std::string> dim = read_string_list(value, "dim");
    for (std::size_t i = 0; i < dim.size() && i < 8; ++i) {
      std::optional<Rational> r = parse_rational(dim[i]);
      if (!r) return std::unexpected("bad dimension of " + name);
      kind.dim[i] = *r;
    }
    kind.unit = read_string_field(value, "unit");
    kind.difference = read_flag(value, "difference", false);
    pack.kinds.insert_or_assign(name, std::move(kind));
  }

  const Json& relations = member(doc, "relations");
  if (!relations.is_array()) return std::unexpected("no relations");
  pack.relations.reserve(relations.as_array().size());
  for (const Json& value : relations.as_array()) {
    auto rel = read_relation(value);
    if (!rel) return std::unexpected(std::move(rel.error()));
    pack.relations.push_back(std::move(*rel));
  }

  for (const Json& value : list_member(doc, "procedures")) {
    auto proc = read_procedure(value);
    if (!proc) return std::unexpected(std::move(proc.error()));
    pack.procedures.push_back(std::move(*proc));
  }

  if (const Json& labels = member(doc, "labels"); labels.is_object()) {
    pack.labels.reserve(labels.as_object().size());
    for (const auto& [phrase, value] : labels.as_object()) {
      if (!value.is_array() || value.as_array().size() != 2) continue;
      const JsonArray& pair = value.as_array();
      pack.labels.insert_or_assign(phrase, QuantityLabel{text_or_empty(pair[0]), text_or_empty(pair[1])});
    }
  }

  pack.model = read_string_field(doc, "model");
  pack.distribution = read_string_field(doc, "distribution");
  pack.version = read_string_field(doc, "version");

  // The document is ours: its reader rules and documented questions move
  // into the pack instead of being copied.
  if (Json* terms = doc.find("terms")) pack.terms = std::move(*terms);
  if (Json* forms = doc.find("forms"); forms && forms->is_array()) pack.forms = std::move(forms->as_array());
  return pack;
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

const ModelPack& EmbeddedPack::read_once() {
  for (;;) {
    int state = state_.load(std::memory_order_acquire);
    if (state == done) return *pack_.load(std::memory_order_acquire);
    if (state == running) {
      state_.wait(running, std::memory_order_acquire);
      continue;
    }
    if (!state_.compare_exchange_strong(state, running, std::memory_order_acq_rel)) continue;
    break;
  }
  // This thread reads; the others wait until it has finished, well or not.
  readings_.fetch_add(1, std::memory_order_relaxed);
  std::expected<ModelPack, std::string> pack;
  try {
    pack = read_pack(document_());
  } catch (...) {
    state_.store(empty, std::memory_order_release);
    state_.notify_all();
    throw;
  }
  if (!pack) {
    state_.store(empty, std::memory_order_release);
    state_.notify_all();
    throw std::logic_error("the bundled model data is valid: " + quoted_literal(pack.error()));
  }
  // Never freed: every reference handed out stays valid until the process ends.
  const ModelPack* p = new ModelPack(std::move(*pack));
  pack_.store(p, std::memory_order_release);
  state_.store(done, std::memory_order_release);
  state_.notify_all();
  return *p;
}

}  // namespace torven::model
