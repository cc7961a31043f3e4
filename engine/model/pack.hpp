#pragma once
// The model pack: the engine's whole knowledge of one model, read once from its
// JSON document into plain read-only records.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/model/coerced_value.hpp"
#include "engine/model/expr.hpp"
#include "engine/model/procedure_input.hpp"
#include "engine/model/units.hpp"

namespace torven::model {

// Hash maps keyed by text that can be searched with a string_view.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

struct QuantityKind {
  std::string name;
  std::string unit;  // the kind's SI unit text, "1" when dimensionless
  Dimension dim;
  // A difference of two values: converted to SI without the unit's offset.
  bool difference = false;
};

struct SymbolDefault {
  double value = 0.0;  // in `unit`
  std::string unit;
  std::optional<std::string> assumption;
  std::vector<std::string> unless;  // situation tags that cancel the default
};

struct SymbolSpec {
  std::string name;
  std::string kind;
  std::string role;  // "plain" when the pack gives none
  std::string sign;  // "positive", "nonnegative" or "any"
  std::string desc;
  std::optional<SymbolDefault> default_;  // `default` is a keyword
  // The values the quantity can take beyond its sign (SI bounds, whole or odd
  // numbers), where the model states them; read by the figures' sweeps.
  std::optional<double> min;
  std::optional<double> max;
  bool integer = false;
  bool odd = false;
};

struct SolvedForm {
  std::vector<Expr> variants;
  std::vector<Expr> terms;
  std::vector<Expr> bounded_terms;
  Expr form;
  std::optional<Expr> alt;
};

struct Relation {
  std::string key;
  std::string name;
  std::string equation;
  std::string lhs;
  std::vector<SymbolSpec> symbols;
  std::vector<std::string> assumptions;
  std::vector<std::string> requires_;  // `requires` is a keyword
  std::vector<std::string> excludes;
  std::vector<Expr> residual_terms;
  std::vector<Expr> residual_bounded;
  std::string family;
  std::vector<std::string> examples;
  TextMap<std::vector<SolvedForm>> forms;
  bool dimensions_consistent = false;
};

struct ProcedureOutput {
  std::string symbol;
  std::string kind;
  std::string meaning;
  std::optional<Expr> expr;
};

// Holds when `diff` `op` 0.
struct ProcedureCondition {
  std::string text;
  Expr diff;
  std::string op;
};

struct ProcedureEquation {
  Expr lhs;
  Expr rhs;
};

struct Procedure {
  std::string key;
  std::string name;
  std::string method;
  std::string primary;
  std::vector<ProcedureInput> inputs;
  std::vector<ProcedureOutput> outputs;
  std::vector<ProcedureCondition> conditions;
  std::vector<ProcedureEquation> equations;
  std::vector<std::string> assumptions;
  std::string structured_example;
  std::string topic;
  std::vector<std::string> keywords;
  std::vector<std::string> templates;
  std::vector<std::string> questions;
  bool native = false;
};

struct QuantityLabel {
  std::string kind;
  std::string role;
};

// What a native procedure handler answers: output values with a residual, a
// message for the user, or a failure of the handler itself.
struct NativeValues {
  std::vector<std::pair<std::string, base::Json>> values;
  double residual = 0.0;
};
struct NativeFailure {
  std::string message;
};
struct NativeInternalFailure {
  std::string detail;
};
using NativeResult = std::variant<NativeValues, NativeFailure, NativeInternalFailure>;
// The accepted inputs of a procedure run, by symbol, in input order.
using NativeInputs = std::vector<std::pair<std::string, CoercedValue>>;
using NativeHandler = std::function<NativeResult(std::string_view key, const NativeInputs& inputs)>;

struct ModelPack {
  std::string model;
  std::string distribution;
  std::string version;
  std::vector<Relation> relations;
  std::vector<Procedure> procedures;
  std::vector<base::Json> forms;  // documented questions, raw
  base::Json terms;               // reader rules, raw
  TextMap<QuantityKind> kinds;
  TextMap<QuantityLabel> labels;
  // Computes procedures marked native; empty for every pack read from a document.
  NativeHandler native_handler;
};

// Reads a model pack document. The first fault ends the reading; its text is
// the error.
std::expected<ModelPack, std::string> read_pack(std::string_view document);
// The same reader by way of the document's JSON tree, which read_pack falls
// back on; both give the same pack or the same error (the tests hold them
// to it).
std::expected<ModelPack, std::string> read_pack_reference(std::string_view document);
// read_pack's fast path alone: the pack of a document of the shape the
// generator writes, read in one pass over its tokens without a JSON tree;
// nullopt for any other document (the reference reader then reads it).
std::optional<ModelPack> read_pack_in_one_pass(std::string_view document);

// The first record of the list (relations or procedures) whose key equals
// `key` byte for byte; nullptr when none has it.
template <class Record>
const Record* find_relation(const std::vector<Record>& records, std::string_view key) {
  for (const Record& r : records) {
    if (r.key == key) return &r;
  }
  return nullptr;
}

// Field readers. A value that is not an object has no keys.
// The string's text; empty when absent or not a string.
std::string read_string_field(const base::Json& value, std::string_view key);
// The string elements of a list, others skipped; empty when absent or not a list.
std::vector<std::string> read_string_list(const base::Json& value, std::string_view key);
// A list of expression nodes; anything but a list is "expected a list".
std::expected<std::vector<Expr>, std::string> read_expr_list_field(const base::Json& value);

// The text of a failure as a quoted string literal with its special
// characters escaped: no kinds -> "no kinds".
std::string quoted_literal(std::string_view text);

// A model pack read from an embedded document on first use, once per
// process, by whichever thread comes first; the others wait for it. The pack
// is never freed, so references to it stay valid until the process ends. A
// document that does not read is a fault of the program: the thread that
// tried throws std::logic_error("the bundled model data is valid: \"...\"")
// and the next caller tries again.
class EmbeddedPack {
 public:
  using Source = std::string_view (*)() noexcept;

  constexpr explicit EmbeddedPack(Source document) : document_(document) {}
  EmbeddedPack(const EmbeddedPack&) = delete;
  EmbeddedPack& operator=(const EmbeddedPack&) = delete;

  // Makes sure the pack has been read; costs one atomic load once it has.
  void init() { (void)get(); }
  const ModelPack& get() {
    if (const ModelPack* p = pack_.load(std::memory_order_acquire)) return *p;
    return read_once();
  }
  // How many times the document has been read (a failed reading counts).
  std::size_t readings() const { return readings_.load(std::memory_order_relaxed); }

 private:
  const ModelPack& read_once();

  enum State : int { empty = 0, running = 1, done = 2 };

  Source document_;
  std::atomic<const ModelPack*> pack_{nullptr};
  std::atomic<int> state_{empty};
  std::atomic<std::size_t> readings_{0};
};

}  // namespace torven::model
