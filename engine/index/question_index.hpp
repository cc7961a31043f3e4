#pragma once
// The word index of one model pack: weighted word fields per capability, the
// vocabulary, inverse document frequencies, title words, the documented
// questions in read form, quantity names and procedure input signatures.
// Built in one pass and never changed afterwards.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/index/documented.hpp"
#include "engine/index/rank.hpp"
#include "engine/index/text.hpp"
#include "engine/model/pack.hpp"
#include "engine/model/procedure_input.hpp"

namespace torven::reader {
struct ReaderTerms;
struct ReaderLabels;
}

namespace torven::index {

// The question reader's rules of the index's pack, and the pack's labels as
// the reader matches them, read on the pack's first question and kept with
// the index from then on. A copy of an index starts without them.
struct ReaderTermsSlot {
  ReaderTermsSlot() = default;
  ReaderTermsSlot(const ReaderTermsSlot&) {}
  ReaderTermsSlot& operator=(const ReaderTermsSlot&) {
    const std::lock_guard lock(mutex);
    pack = nullptr;
    terms.reset();
    labels.reset();
    return *this;
  }

  std::mutex mutex;
  const model::ModelPack* pack = nullptr;  // the pack they were read from
  std::shared_ptr<const reader::ReaderTerms> terms;
  std::shared_ptr<const reader::ReaderLabels> labels;
};

struct IndexField {
  float weight;
  WordSet words;
};

struct IndexEntry {
  std::string key;
  std::string name;
  std::string topic;
  std::vector<IndexField> fields;     // six for a formula, seven for a procedure
  std::vector<std::string> examples;  // snippet texts, in the order offered
  std::string text;                   // snippet when no example fits
  std::string_view kind;              // "formula" or "procedure"
};

struct TitleWords {
  std::vector<std::string> words;  // text words of the name, sorted, unique
  float idf_sum = 0.0f;
};

// The (type, kind) pairs of a procedure's inputs, sorted.
using SignaturePair = std::pair<std::string, std::string>;
using Signature = std::vector<SignaturePair>;

// Hashes a signature by its pairs in order, with the process's random key.
struct SignatureHash {
  std::size_t operator()(const Signature& signature) const noexcept;
};

using SignatureMap = std::unordered_map<Signature, std::vector<std::string>, SignatureHash>;

// Field weights of formula entries, in field order.
inline constexpr float formula_name_weight = 4.0f;
inline constexpr float formula_key_weight = 3.5f;
inline constexpr float formula_family_weight = 2.0f;
inline constexpr float formula_quantity_weight = 1.5f;
inline constexpr float formula_example_weight = 1.0f;
inline constexpr float formula_assumption_weight = 0.7f;
// Field weights of procedure entries, in field order.
inline constexpr float procedure_name_weight = 4.0f;
inline constexpr float procedure_key_weight = 3.5f;
inline constexpr float procedure_keyword_weight = 3.0f;
inline constexpr float procedure_topic_weight = 2.0f;
inline constexpr float procedure_meaning_weight = 1.5f;
inline constexpr float procedure_question_weight = 1.0f;
inline constexpr float procedure_method_weight = 0.7f;

// One field of an entry that holds a word: the entry's position and the
// field's weight.
struct Posting {
  std::uint32_t entry;
  float weight;
};

// What the near-miss test needs of a word, taken once: its first
// max_distance_chars characters counted, whether it is plain ASCII, and the
// set of those characters folded into 64 bits (bit c % 64 for character c).
struct WordShape {
  std::uint32_t chars = 0;
  bool ascii = true;
  std::uint64_t char_bits = 0;
};

WordShape word_shape(std::string_view word);

struct QuestionIndex {
  std::vector<IndexEntry> entries;  // relations in pack order, then procedures
  std::vector<std::string> vocabulary;  // every field word, sorted by bytes, unique
  // Tables derived from the above by build_index, so that ranking and
  // search need not walk every field and word; an index made by hand
  // without them is ranked the long way.
  std::vector<WordShape> vocabulary_shapes;  // parallel to vocabulary
  std::unordered_map<std::string, std::vector<Posting>> postings;  // entry, then field order
  bool derived_tables = false;
  std::vector<DocumentedQuestion> documented;
  std::vector<TitleWords> title_words;  // parallel to entries
  std::unordered_map<std::string, float> idf;
  std::unordered_set<std::string> symbol_names;  // lower case
  SignatureMap signatures;  // signature -> procedure keys in pack order
  mutable ReaderTermsSlot reader_terms;
};

// Builds the whole index of one pack. Never fails.
QuestionIndex build_index(const model::ModelPack& pack);

// Appends one field to the entry: the text words of every text, and the weight.
void index_field(IndexEntry& entry, const std::vector<std::string>& texts, float weight);

// Inserts every word into the set, consuming the list.
void extend_word_set(WordSet& set, std::vector<std::string>&& words);

// The sorted (type, kind) pairs of the inputs (only the required ones when
// required_only); an empty type counts as "number".
Signature symbol_signature(const std::vector<model::ProcedureInput>& inputs, bool required_only);

// The key list stored under the signature, made empty when new.
std::vector<std::string>& signature_entry(SignatureMap& signatures, const Signature& signature);

// Stable: by type, then by kind, each by bytes.
void sort_signature_pairs(Signature& pairs);

}  // namespace torven::index
