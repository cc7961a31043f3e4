#pragma once
// The window's model data: the registry of compiled-in models, the catalogue
// of model packs (kept only for the compiled-in ones) and each model's display
// data (titles, equations, conditions, worked examples, explanations). Both
// documents are embedded and read once per process on first use; afterwards
// they are shared read-only by every thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/model/pack.hpp"

namespace torven::desktop {

// Hash of text keys under the process's random key: the bucket layout (and so
// the iteration order) of these maps is not predictable from their keys.
struct KeyedTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept;
};
template <class T>
using KeyedTextMap = std::unordered_map<std::string, T, KeyedTextHash, std::equal_to<>>;

// ---------------------------------------------------------------------------
// Registry of compiled-in models

struct BundledModel {
  std::string_view id;
  // The model's engine pack, read on its first call.
  const model::ModelPack& (*pack)();
  // The model's display data document, byte for byte as generated.
  std::string_view display_json;
};

// Exactly one entry, "classical_physics"; an entry's position is the model's
// index.
std::span<const BundledModel> model_registry();

// ---------------------------------------------------------------------------
// Catalogue

// One capability of a topic.
struct CapTriple {
  std::string id;
  std::string title;
  std::string kind;  // "formula" or "procedure" in the data; any text reads
};

struct IndexTopic {
  std::string name;
  std::vector<CapTriple> caps;
};

struct IndexModel {
  std::string id;
  std::string display;
  std::string field;
  std::string summary;
  std::string version;
  std::vector<IndexTopic> topics;
};

// Reads a whole catalogue document, every entry, nothing filtered. Errors read
// "{description} at line {L} column {C}".
std::expected<std::vector<IndexModel>, std::string> read_catalogue(std::string_view document);

// Reads the document and keeps, in document order, the entries whose id is a
// compiled-in model's. A document that does not read stops the program:
// throws std::logic_error("the bundled index is valid: {error}").
std::vector<IndexModel> load_catalogue_index(std::string_view document);
// The same over the embedded catalogue.
std::vector<IndexModel> load_catalogue_index();

// The kept list, built by the first call from any thread; callers arriving
// meanwhile wait, later calls only read.
const std::vector<IndexModel>& catalogue_index();

// The first entry with this id; nullptr when none has it.
const IndexModel* find_index_model(std::span<const IndexModel> list, std::string_view id);

// Where a capability stands in an entry: the first topic (in catalogue order)
// whose list holds it, and its triple there.
struct CatalogueCap {
  const IndexTopic* topic = nullptr;
  const CapTriple* cap = nullptr;
};
std::optional<CatalogueCap> find_catalogue_cap(const IndexModel& model, std::string_view cap_id);

// ---------------------------------------------------------------------------
// Display data

// One piece of the one-line equation. Style 0 plain, 1 superscript,
// 2 subscript; any other value is shown as plain text.
struct EqPiece {
  std::string text;
  std::uint8_t style = 0;
};

struct Output {
  std::string symbol;
  std::string meaning;
  std::string unit;
};

// Explanation templates ({in:x}, {out:x}, {val:x}, {unit:x}). `short` is a
// keyword, hence the underscore.
struct Explain {
  std::optional<std::string> short_;
  std::optional<std::string> standard;
};

// One given value of the worked example: a number written as text and a unit
// text (possibly empty).
struct ExampleValue {
  std::string value;
  std::string unit;
};

struct CapData {
  std::string name;
  std::string kind;
  std::string purpose;
  std::vector<EqPiece> eq;
  std::optional<base::Json> math;  // display-math tree, validated only when shown
  std::vector<base::Json> conditions;
  std::vector<std::optional<base::Json>> cond_math;  // parallel to conditions
  std::vector<Output> outputs;
  std::string question;
  std::optional<std::string> target;
  KeyedTextMap<ExampleValue> example;

  // The tree of condition i; nullptr when it has none (also beyond the end of
  // cond_math, which may be shorter than conditions).
  const base::Json* condition_math(std::size_t i) const;
};

struct ModelData {
  std::string id;
  std::string dist;
  std::string display;
  std::string version;
  KeyedTextMap<CapData> caps;
  KeyedTextMap<Explain> explain;

  // nullptr when the capability has no display data / no explanation.
  const CapData* find_cap(std::string_view cap_id) const;
  const Explain* find_explain(std::string_view cap_id) const;
};

// Reads a display data document. Errors read "{description} at line {L}
// column {C}".
std::expected<ModelData, std::string> read_model_data(std::string_view document);

// The record of a document, or the empty record when it does not read; the
// error is dropped without a trace.
ModelData load_model_data(std::string_view document);

// A once-filled cell for one model's record. The first caller reads the
// document; callers arriving meanwhile wait; afterwards get() is one atomic
// load. The record lives until the process ends.
class ModelSlot {
 public:
  ModelSlot() = default;
  ModelSlot(const ModelSlot&) = delete;
  ModelSlot& operator=(const ModelSlot&) = delete;

  const ModelData& get(std::string_view document) {
    if (const ModelData* d = data_.load(std::memory_order_acquire)) return *d;
    return fill(document);
  }
  // How many times a document has been read into this slot.
  std::size_t readings() const { return readings_.load(std::memory_order_relaxed); }

 private:
  const ModelData& fill(std::string_view document);

  enum State : int { empty = 0, running = 1, done = 2 };
  std::atomic<const ModelData*> data_{nullptr};
  std::atomic<int> state_{empty};
  std::atomic<std::size_t> readings_{0};
};

// One empty slot per registry entry, at the same positions.
std::vector<ModelSlot> make_model_slots();

// The display data of the compiled-in model with this id, read on the first
// call for it; nullptr for an id the registry does not have.
const ModelData* model_data(std::string_view model_id);

}  // namespace torven::desktop
