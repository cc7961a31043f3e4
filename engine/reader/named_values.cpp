#include "engine/reader/named_values.hpp"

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

// Words between a quantity's name and its value ("a wavelength of 3 m").
constexpr std::array<std::string_view, 6> Linking = {"of", "is", "was", "=", "equal", "equals"};

bool plain_role(std::string_view role) { return role.empty() || role == "plain"; }


// The label written straight before the value at tokens[at] (the longest of
// up to three words), if any.
std::optional<std::pair<std::string, model::QuantityLabel>> label_before(const model::ModelPack& pack,
                                                                          std::span<const Token> tokens,
                                                                          std::size_t at) {
  std::size_t end = at;
  while (end > 0 && end + 2 > at && tokens[end - 1].kind == TokenKind::word &&
         std::find(Linking.begin(), Linking.end(), tokens[end - 1].folded) != Linking.end())
    --end;
  for (std::size_t n = 3; n >= 1; --n) {
    if (end < n) continue;
    std::string phrase;
    bool words = true;
    for (std::size_t k = end - n; k < end; ++k) {
      if (tokens[k].kind != TokenKind::word) words = false;
      if (!phrase.empty()) phrase += ' ';
      phrase += tokens[k].folded;
    }
    if (!words) continue;
    const auto found = pack.labels.find(phrase);
    if (found != pack.labels.end()) return std::make_pair(phrase, found->second);
  }
  return std::nullopt;
}

}  // namespace

void mark_misnamed_values(const model::ModelPack& pack, std::span<const Token> tokens,
                          std::vector<Reading>& readings) {
  std::vector<std::string> ignored;
  std::vector<StatedQuantity> stated;
  bool read = false;
  for (Reading& r : readings) {
    const model::Relation* formula = model::find_relation(pack.relations, r.capability);
    // A complete reading's roles are finer than the names a question uses
    // ("a cliff of height 45 m" is the height of the fall): only the form of
    // a reading already in doubt is cleared of such a value.
    if (formula == nullptr || r.complete()) continue;
    if (!read) {
      stated = stated_quantities(tokens, ignored);
      read = true;
    }
    std::vector<std::string> dropped;
    for (const auto& [name, value] : r.values) {
      const std::string* text = value.as_text();
      const model::SymbolSpec* sym = compute::find_symbol(formula->symbols, name);
      if (text == nullptr || sym == nullptr || plain_role(sym->role)) continue;
      for (const StatedQuantity& q : stated) {
        if (q.text != *text) continue;
        const auto label = label_before(pack, tokens, q.at);
        if (!label || plain_role(label->second.role) || label->second.kind != sym->kind ||
            label->second.role == sym->role)
          continue;
        // "refractive index" names "the refractive index of the second
        // medium" too: only a name of another thing contradicts it.
        if (contains_phrase(phrase_words(sym->desc), phrase_words(label->first))) continue;
        r.doubts.push_back("the " + label->first + " " + *text + " is not the " + sym->desc +
                           ", so it is left off the form");
        dropped.push_back(name);
        break;
      }
      // "the situation 'amplitude named' is not stated": the formula takes
      // this input only when the question names it, and it does not ("a
      // pendulum of length 2 m" read as an amplitude).
      if (std::find(dropped.begin(), dropped.end(), name) == dropped.end() &&
          std::find(r.doubts.begin(), r.doubts.end(),
                    "the situation '" + sym->role + " named' is not stated") != r.doubts.end()) {
        r.doubts.push_back("the question does not name the " + *text + " as the " + sym->desc +
                           ", so it is left off the form");
        dropped.push_back(name);
      }
    }
    for (const std::string& name : dropped) leave_out_input(r, name);
  }
}

}  // namespace torven::reader
