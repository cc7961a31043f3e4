#include "engine/reader/scaled_values.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/compute/engine.hpp"
#include "engine/index/text.hpp"
#include "engine/reader/formula_reader.hpp"

namespace torven::reader {
namespace {

// "twice", "half the", "three times the": a multiple or a part of a value.
constexpr std::array<std::string_view, 8> Multipliers = {"twice",  "half",      "double", "triple",
                                                         "treble", "quadruple", "thrice", "times"};
// "if the mass were doubled", "its speed halves": the situation changed.
constexpr std::array<std::string_view, 15> Changes = {
    "doubled",   "doubles",  "doubling", "halved",  "halves",    "halving",    "tripled",    "triples",
    "tripling",  "trebled",  "trebles",  "trebling", "quadrupled", "quadruples", "quadrupling"};
// Words between a multiple and the quantity it names ("twice as heavy as",
// "half of its speed").
constexpr std::array<std::string_view, 12> Between = {"the", "its", "his",  "her", "their", "as",
                                                      "that", "this", "of", "a",   "an",    "our"};
// Words between a quantity and the verb that changes it ("the mass were doubled").
constexpr std::array<std::string_view, 14> Being = {"is",   "was",  "were", "are",  "be",     "been", "being",
                                                    "gets", "got",  "get",  "would", "could", "to",   "had"};
// A quantity named by its adjective ("twice as heavy as").
struct Adjective {
  std::string_view word;
  std::string_view kind;
};
constexpr std::array<Adjective, 6> Adjectives = {{{"heavy", "mass"},
                                                  {"heavier", "mass"},
                                                  {"massive", "mass"},
                                                  {"fast", "speed"},
                                                  {"faster", "speed"},
                                                  {"quickly", "speed"}}};

bool is_word(std::span<const Token> tokens, std::size_t k) {
  return k < tokens.size() && tokens[k].kind == TokenKind::word;
}

bool ends_sentence(const Token& t) {
  return t.kind == TokenKind::mark && std::string_view(".?!;").find(t.text) != std::string_view::npos;
}

// The quantity a label names at tokens[k] (two words, then one).
std::optional<model::QuantityLabel> label_at(const model::ModelPack& pack, std::span<const Token> tokens,
                                             std::size_t k) {
  if (!is_word(tokens, k)) return std::nullopt;
  if (is_word(tokens, k + 1)) {
    const auto two = pack.labels.find(tokens[k].folded + " " + tokens[k + 1].folded);
    if (two != pack.labels.end()) return two->second;
  }
  for (const std::string& w : {tokens[k].folded, index::normalize_word(tokens[k].folded)}) {
    const auto one = pack.labels.find(w);
    if (one != pack.labels.end()) return one->second;
  }
  for (const Adjective& a : Adjectives)
    if (tokens[k].folded == a.word) return model::QuantityLabel{std::string(a.kind), "plain"};
  return std::nullopt;
}

// A wording that scales or changes a value, where it stands in the question.
struct Site {
  std::size_t at = 0;
  bool change = false;                         // "doubled", not "twice the"
  std::optional<model::QuantityLabel> named;   // the quantity it scales or changes
  std::string words;                           // as written, for the doubt
};

std::vector<Site> scaling_sites(const model::ModelPack& pack, std::span<const Token> tokens) {
  std::vector<Site> sites;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!is_word(tokens, i)) continue;
    const std::string& w = tokens[i].folded;
    Site site;
    site.at = i;
    if (in_table(Multipliers, w)) {
      // "three times the": the count before "times" belongs to it.
      const std::size_t first = w == "times" && i > 0 && tokens[i - 1].kind != TokenKind::mark ? i - 1 : i;
      std::size_t k = i + 1;
      while (k < i + 4 && is_word(tokens, k) && in_table(Between, tokens[k].folded)) ++k;
      site.named = label_at(pack, tokens, k);
      // "dropped twice from 5 m" counts events; a multiple is written before
      // what it scales ("twice as", "half the", "three times heavier").
      if (k == i + 1 && !site.named) continue;
      const std::size_t last = std::min(k, tokens.size() - 1);
      for (std::size_t j = first; j <= last && j < i + 3; ++j) {
        if (!site.words.empty()) site.words += ' ';
        site.words += tokens[j].text;
      }
    } else if (in_table(Changes, w)) {
      site.change = true;
      // "the mass were doubled", "its speed doubles" ...
      std::size_t k = i;
      while (k > 0 && k + 5 > i && is_word(tokens, k - 1) && in_table(Being, tokens[k - 1].folded)) --k;
      for (std::size_t j = k; j > 0 && j + 3 > k && is_word(tokens, j - 1) && !site.named; --j)
        site.named = label_at(pack, tokens, j - 1);
      // ... or "doubling its speed", "doubles the voltage".
      if (!site.named) {
        std::size_t j = i + 1;
        while (j < i + 4 && is_word(tokens, j) && in_table(Between, tokens[j].folded)) ++j;
        site.named = label_at(pack, tokens, j);
      }
      site.words = tokens[i].text;
    } else {
      continue;
    }
    sites.push_back(std::move(site));
  }
  return sites;
}

// Whether a doubt of the reading is a scaling wording's note ("the wording
// 'half the' is not read by this reader").
bool doubted_for_scaling(const Reading& r) {
  return std::any_of(r.doubts.begin(), r.doubts.end(), [](const std::string& d) {
    if (!d.starts_with("the wording '")) return false;
    const std::size_t close = d.find('\'', 13);
    if (close == std::string::npos) return false;
    const std::vector<std::string> words = index::text_words(d.substr(13, close - 13));
    return std::any_of(words.begin(), words.end(), [](const std::string& w) {
      return in_table(Multipliers, w) || in_table(Changes, w);
    });
  });
}

// The formula's symbol of that name; none without a formula.
const model::SymbolSpec* symbol_of(const model::Relation* formula, std::string_view name) {
  return formula == nullptr ? nullptr : compute::find_symbol(formula->symbols, name);
}

std::string kind_words(std::string_view kind) {
  std::string out(kind);
  std::replace(out.begin(), out.end(), '_', ' ');
  return out;
}

}  // namespace

void mark_scaled_values(const model::ModelPack& pack, std::span<const Token> tokens,
                        std::vector<Reading>& readings) {
  if (std::none_of(readings.begin(), readings.end(), doubted_for_scaling)) return;
  const std::vector<Site> sites = scaling_sites(pack, tokens);
  if (sites.empty()) return;
  std::vector<std::string> ignored;
  const std::vector<StatedQuantity> stated = stated_quantities(tokens, ignored);

  for (Reading& r : readings) {
    if (!doubted_for_scaling(r)) continue;
    const model::Relation* formula = model::find_relation(pack.relations, r.capability);
    // The input holding a stated value's text, if any.
    const auto input_with = [&](const std::string& text) -> const std::string* {
      for (const auto& [name, value] : r.values)
        if (const std::string* t = value.as_text(); t != nullptr && *t == text) return &name;
      return nullptr;
    };
    std::vector<std::string> dropped;
    const auto drop = [&](const std::string& name, const std::string& doubt) {
      if (std::find(dropped.begin(), dropped.end(), name) != dropped.end()) return;
      dropped.push_back(name);
      r.doubts.push_back(doubt);
    };
    for (const Site& site : sites) {
      bool placed = false;
      // "half the speed of a 10 m/s car": the value the part is taken of is
      // written after the multiple, in its sentence.
      if (!site.change) {
        for (std::size_t q = 0; q < stated.size() && !placed; ++q) {
          if (stated[q].at <= site.at) continue;
          bool same_sentence = true;
          for (std::size_t k = site.at; k < stated[q].at; ++k)
            if (ends_sentence(tokens[k])) same_sentence = false;
          if (!same_sentence) break;
          const std::string* name = input_with(stated[q].text);
          if (name == nullptr) continue;
          const model::SymbolSpec* sym = symbol_of(formula, *name);
          if (site.named && sym != nullptr && sym->kind != site.named->kind) continue;
          const std::string what = sym != nullptr ? "the " + kind_words(sym->kind) : std::string("the value");
          drop(*name,
               what + " " + stated[q].text + " is scaled by '" + site.words +
                   "' before the question uses it, so it is left off the form: enter the value the question means");
          placed = true;
        }
      }
      if (placed || !site.named || formula == nullptr) continue;
      // "If the mass were doubled", "with four times the mass": every input
      // of the quantity named (of its role, where the formula has one).
      const std::string& kind = site.named->kind;
      const bool role_held = std::any_of(formula->symbols.begin(), formula->symbols.end(),
                                         [&](const model::SymbolSpec& s) {
                                           return s.kind == kind && s.role == site.named->role;
                                         });
      std::vector<std::pair<std::string, std::string>> found;
      for (const auto& [name, value] : r.values) {
        const model::SymbolSpec* sym = symbol_of(formula, name);
        const std::string* text = value.as_text();
        if (sym == nullptr || text == nullptr || sym->kind != kind ||
            (role_held && sym->role != site.named->role))
          continue;
        found.emplace_back(name, *text);
      }
      for (const auto& [name, text] : found)
        drop(name,
             "the question " + std::string(site.change ? "changes" : "scales") + " the " + kind_words(kind) +
                 " ('" + site.words + "'), so the " + kind_words(kind) + " " + text +
                 " it states is left off the form: enter the " +
                 (site.change ? "changed " : "scaled ") + kind_words(kind));
    }
    for (const std::string& name : dropped) leave_out_input(r, name);
  }
}

}  // namespace torven::reader
