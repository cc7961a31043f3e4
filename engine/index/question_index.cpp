/*
 * Builds the search index of one model pack, which is not changed after it is returned. Each
 * relation and procedure becomes an entry whose weighted word fields come from index_field.
 * build_index then derives from all entries the tables that ranking reads: postings, document
 * frequencies and idf, title words, vocabulary shapes and input signatures. The name field is the
 * first field of every entry, which the title words rely on. Entry numbers in postings are
 * positions in the order relations first, then procedures.
 */
#include "engine/index/question_index.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/siphash.hpp"
#include "engine/base/unicode.hpp"

namespace torven::index {
namespace {

std::string underscores_as_spaces(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '_', ' ');
  return out;
}

// Six fields in the formula weight order, name first. An empty family or list still adds a field
// with no words, so the count and the weight order stay fixed.
IndexEntry formula_entry(const model::Relation& r) {
  IndexEntry e;
  e.key = r.key;
  e.name = r.name;
  e.topic = r.family.empty() ? std::string("formulas") : underscores_as_spaces(r.family);
  e.kind = "formula";
  index_field(e, {r.name}, formula_name_weight);
  index_field(e, {underscores_as_spaces(r.key)}, formula_key_weight);
  index_field(e, {underscores_as_spaces(r.family)}, formula_family_weight);
  std::vector<std::string> quantities;
  quantities.reserve(r.symbols.size());
  for (const model::SymbolSpec& s : r.symbols) quantities.push_back(s.desc + " " + underscores_as_spaces(s.kind));
  index_field(e, quantities, formula_quantity_weight);
  index_field(e, r.examples, formula_example_weight);
  index_field(e, r.assumptions, formula_assumption_weight);
  e.examples = r.examples;
  // The equation is offered after the relation's own examples and is also the fallback snippet
  // text.
  e.examples.push_back(r.equation);
  e.text = r.equation;
  return e;
}

IndexEntry procedure_entry(const model::Procedure& p) {
  IndexEntry e;
  e.key = p.key;
  e.name = p.name;
  e.topic = p.topic.empty() ? std::string("other") : underscores_as_spaces(p.topic);
  e.kind = "procedure";
  index_field(e, {p.name}, procedure_name_weight);
  index_field(e, {underscores_as_spaces(p.key)}, procedure_key_weight);
  index_field(e, p.keywords, procedure_keyword_weight);
  index_field(e, {underscores_as_spaces(p.topic)}, procedure_topic_weight);
  std::vector<std::string> meanings;
  meanings.reserve(p.inputs.size() + p.outputs.size());
  for (const model::ProcedureInput& in : p.inputs) meanings.push_back(in.meaning);
  for (const model::ProcedureOutput& out : p.outputs) meanings.push_back(out.meaning);
  index_field(e, meanings, procedure_meaning_weight);
  // Templates come before the documented questions, both in the question field and in the snippet
  // list, and the method closes the snippet list.
  std::vector<std::string> questions = p.templates;
  questions.insert(questions.end(), p.questions.begin(), p.questions.end());
  index_field(e, questions, procedure_question_weight);
  index_field(e, {p.method}, procedure_method_weight);
  e.examples = std::move(questions);
  e.examples.push_back(p.method);
  e.text = p.method;
  return e;
}

}  // namespace

std::size_t SignatureHash::operator()(const Signature& signature) const noexcept {
  base::SipHasher13 h(base::process_sip_key());
  for (const SignaturePair& pair : signature) {
    // A separator byte that UTF-8 never holds keeps ("ab", "c") apart from ("a", "bc").
    h.write(pair.first);
    h.write_u8(0xFF);
    h.write(pair.second);
    h.write_u8(0xFF);
  }
  return static_cast<std::size_t>(h.finish());
}

void index_field(IndexEntry& entry, const std::vector<std::string>& texts, float weight) {
  // The field is appended even when no text yields a word, so the position of each weight never
  // depends on the pack's content.
  IndexField field{weight, {}};
  for (const std::string& text : texts) extend_word_set(field.words, text_words(text));
  entry.fields.push_back(std::move(field));
}

void extend_word_set(WordSet& set, std::vector<std::string>&& words) {
  for (std::string& word : words) insert_word(set, std::move(word));
  // After the moves the list holds only moved-from strings; clearing hands the caller back an
  // empty list.
  words.clear();
}

void sort_signature_pairs(Signature& pairs) {
  // Both members are compared, so pairs that tie are identical and stability cannot change the
  // result.
  std::stable_sort(pairs.begin(), pairs.end(), [](const SignaturePair& a, const SignaturePair& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second < b.second;
  });
}

Signature symbol_signature(const std::vector<model::ProcedureInput>& inputs, bool required_only) {
  Signature pairs;
  // One spare slot for the ("*", "all") pair that build_index appends to the full signature.
  pairs.reserve(inputs.size() + 1);
  for (const model::ProcedureInput& in : inputs) {
    if (required_only && !in.required) continue;
    pairs.emplace_back(in.type.empty() ? std::string("number") : in.type, in.kind);
  }
  sort_signature_pairs(pairs);
  return pairs;
}

std::vector<std::string>& signature_entry(SignatureMap& signatures, const Signature& signature) {
  // operator[] inserts an empty key list for a signature not seen before.
  return signatures[signature];
}

QuestionIndex build_index(const model::ModelPack& pack) {
  QuestionIndex index;
  // Reserving exactly the final count keeps entries from reallocating. The string views used as
  // keys in stats below point into these entries' words.
  index.entries.reserve(pack.relations.size() + pack.procedures.size());
  for (const model::Relation& r : pack.relations) index.entries.push_back(formula_entry(r));
  for (const model::Procedure& p : pack.procedures) index.entries.push_back(procedure_entry(p));

  // Each word's fields in entry, then field order, and its document
  // frequency: a word counts once per entry, whichever fields hold it, so it
  // counts when its last field so far belongs to an earlier entry.
  struct WordStats {
    std::uint32_t df = 0;
    std::vector<Posting> postings;
  };
  std::unordered_map<std::string_view, WordStats> stats;
  for (std::size_t e = 0; e < index.entries.size(); ++e) {
    const auto entry = static_cast<std::uint32_t>(e);
    for (const IndexField& f : index.entries[e].fields) {
      for (const std::string& w : f.words) {
        WordStats& word = stats[w];
        // Postings arrive in entry order, so only a new entry raises df. For example, a word in
        // the name and key fields of entry 0 and in one field of entry 2 gets df 2 and three
        // postings.
        if (word.postings.empty() || word.postings.back().entry != entry) ++word.df;
        word.postings.push_back({entry, f.weight});
      }
    }
  }

  index.vocabulary.reserve(stats.size());
  for (const auto& [word, s] : stats) index.vocabulary.emplace_back(word);
  std::sort(index.vocabulary.begin(), index.vocabulary.end());

  // Every word in stats has df between 1 and n, so idf = log(n/df + 1) is always positive. With 10
  // entries, df 2 gives log 6 ≈ 1.79; a word in every entry gives log 2 ≈ 0.69.
  const float n = static_cast<float>(std::max<std::size_t>(index.entries.size(), 1));
  index.idf.reserve(stats.size());
  for (const auto& [word, s] : stats)
    index.idf.emplace(std::string(word), std::log(n / static_cast<float>(s.df) + 1.0f));

  index.title_words.reserve(index.entries.size());
  for (const IndexEntry& e : index.entries) {
    // The name field holds exactly the distinct words of the name.
    TitleWords title;
    title.words.assign(e.fields.front().words.begin(), e.fields.front().words.end());
    std::sort(title.words.begin(), title.words.end());
    for (const std::string& w : title.words) {
      // Every name word is in idf, so each lookup succeeds. An empty name leaves idf_sum at 0.
      auto it = index.idf.find(w);
      if (it != index.idf.end()) title.idf_sum += it->second;
    }
    index.title_words.push_back(std::move(title));
  }

  index.vocabulary_shapes.reserve(index.vocabulary.size());
  for (const std::string& w : index.vocabulary) index.vocabulary_shapes.push_back(word_shape(w));
  index.postings.reserve(stats.size());
  // The posting lists move out of stats under owned string keys, since stats is keyed by views.
  for (auto& [word, s] : stats) index.postings.emplace(std::string(word), std::move(s.postings));
  // Set only after the shapes and postings are complete. Ranking and candidate search use those
  // tables only when this flag is true.
  index.derived_tables = true;

  for (const base::Json& item : pack.forms) {
    // Forms that read_documented_question rejects are skipped; the rest keep pack order.
    if (auto question = read_documented_question(item, pack)) index.documented.push_back(std::move(*question));
  }

  for (const model::Relation& r : pack.relations)
    for (const model::SymbolSpec& s : r.symbols) index.symbol_names.insert(base::to_lower(s.name));
  for (const model::Procedure& p : pack.procedures)
    for (const model::ProcedureInput& in : p.inputs) index.symbol_names.insert(base::to_lower(in.symbol));

  for (const model::Procedure& p : pack.procedures) {
    // Each procedure is filed under two signatures: its required inputs, and all its inputs
    // followed by ("*", "all"). That pair is appended after sorting, so it stays last and keeps
    // the full signature apart from the required one even when every input is required.
    signature_entry(index.signatures, symbol_signature(p.inputs, true)).push_back(p.key);
    Signature all = symbol_signature(p.inputs, false);
    all.emplace_back("*", "all");
    signature_entry(index.signatures, all).push_back(p.key);
  }
  return index;
}

}  // namespace torven::index
