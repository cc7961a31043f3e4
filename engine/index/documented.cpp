// Reading a documented question: its tokens, the token that writes each
// input (a value slot), and the checks that prove every slot moves with its
// input. Unusable items and parts of items are dropped without a word.

#include "engine/index/documented.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/base/unicode.hpp"
#include "engine/index/written_values.hpp"

namespace torven::index {
namespace {

// Only this many checks of an item are looked at.
constexpr std::size_t max_checks = 32;

// One reading of a token as an input: the input's name, the token's index, and how the value is
// written there. `item` keeps apart candidates that sit on different elements of the same written
// list, so that they do not clash in `accepted`.
struct Candidate {
  std::string name;
  std::size_t position = 0;
  std::optional<std::size_t> item;  // the list index of a ListItem
  SlotForm form;
};

// The end is cut before the start because erasing the front first would shift the tokens and leave
// `end` pointing past the kept range.
std::vector<Token> stripped_tokens(std::string_view text) {
  std::vector<Token> tokens = normalize_question(text);
  const auto [start, end] = strip_request_phrases(tokens);
  tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(end), tokens.end());
  tokens.erase(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(start));
  return tokens;
}

// Refuses non-numbers, numbers that do not convert to a double, and infinities or NaN, so every
// value it returns can be compared with `numbers_close`.
std::optional<double> finite_number(const base::Json& value) {
  if (!value.is_number()) return std::nullopt;
  const auto x = value.to_double();
  if (!x || !std::isfinite(*x)) return std::nullopt;
  return x;
}

// The finite "si" number of a documented formula value.
std::optional<double> si_value(const base::Json& value) {
  const base::Json* si = value.find("si");
  if (si == nullptr) return std::nullopt;
  return finite_number(*si);
}

// Written as an integer that fits a signed or an unsigned 64-bit integer.
bool is_whole_text(const base::Json& number) {
  // Accepts anything that fits an int64. Otherwise only unsigned digit strings are accepted, and
  // from_chars must use up the whole text. So "18446744073709551615" is whole, while
  // "18446744073709551616" (overflow), "1.0" and "1e3" are not.
  if (number.to_int64()) return true;
  const std::string& text = number.number_text();
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  std::uint64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc() && end == text.data() + text.size();
}

// True when every exponent of the dimension is zero; an empty dimension also counts as
// dimensionless.
bool dimensionless(const model::Dimension& dims) {
  return std::all_of(dims.begin(), dims.end(),
                     [](const model::Rational& r) { return r.is_zero(); });
}

const model::SymbolSpec* symbol_named(const model::Relation& relation, std::string_view name) {
  for (const auto& s : relation.symbols) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// Null when the relation has no symbol of that name, or when the symbol's kind is missing from the
// pack.
const model::QuantityKind* kind_of(const model::ModelPack& pack, const model::Relation& relation,
                                   std::string_view name) {
  const model::SymbolSpec* symbol = symbol_named(relation, name);
  if (symbol == nullptr) return nullptr;
  const auto it = pack.kinds.find(symbol->kind);
  return it == pack.kinds.end() ? nullptr : &it->second;
}

// A number in the unit that follows it, in SI.
double in_si(double x, const UnitReading& u, const model::QuantityKind& kind) {
  // The offset is skipped for difference kinds. With factor 1 and offset 273.15, a written 20
  // becomes 293.15 for an absolute kind but stays 20 for a difference kind.
  return x * u.unit.factor + (kind.difference ? 0.0 : u.unit.offset);
}

// `unit` is the unit written after the number at p (read once per token,
// not once per input).
void formula_candidate(std::vector<Candidate>& out, std::span<const Token> tokens, std::size_t p,
                       const std::optional<UnitReading>& unit, const std::string& name,
                       const base::Json& v, const model::Relation& relation,
                       const model::ModelPack& pack) {
  const Token& t = tokens[p];
  // Only number tokens can write a formula input. Group tokens reach this call too and are dropped
  // here.
  if (t.kind != TokenKind::number) return;
  const model::QuantityKind* kind = kind_of(pack, relation, name);
  const auto s = si_value(v);
  if (kind == nullptr || !s) return;
  double expected = 0.0;
  std::string unit_text;
  // The unit after the number is used only when its dimension equals the input kind's. A
  // dimensionless kind takes the bare number. A dimensioned input without a matching unit gives no
  // candidate.
  if (unit && unit->unit.dims == kind->dim) {
    expected = in_si(t.number, *unit, *kind);
    unit_text = unit->text;
  } else if (dimensionless(kind->dim)) {
    expected = t.number;
  } else {
    return;
  }
  if (numbers_close(expected, *s)) {
    out.push_back({name, p, std::nullopt, SlotForm{SlotForm::Quantity{unit_text, false}}});
  } else if (numbers_close(-expected, *s)) {
    out.push_back({name, p, std::nullopt, SlotForm{SlotForm::Quantity{unit_text, true}}});
  }
}

void procedure_number_candidate(std::vector<Candidate>& out, std::span<const Token> tokens,
                                std::size_t p, const std::optional<UnitReading>& unit,
                                const std::string& name, const base::Json& v) {
  const Token& t = tokens[p];
  // Numeric values try three readings in order, and the first that fits wins: the plain number;
  // the number before "%" divided by 100 ("12 %" against 0.12); then the number converted through
  // the unit that follows it. The conversion always adds the offset, with no difference-kind
  // check.
  if (v.is_number()) {
    const auto x = finite_number(v);
    if (!x) return;
    if (numbers_close(*x, t.number)) {
      out.push_back({name, p, std::nullopt, SlotForm{SlotForm::Number{is_whole_text(v)}}});
      return;
    }
    if (p + 1 < tokens.size() && tokens[p + 1].text == "%" && numbers_close(*x, t.number / 100.0)) {
      out.push_back({name, p, std::nullopt, SlotForm{SlotForm::Percent{}}});
      return;
    }
    if (unit && numbers_close(*x, t.number * unit->unit.factor + unit->unit.offset)) {
      out.push_back({name, p, std::nullopt, SlotForm{SlotForm::NumberUnit{unit->text}}});
    }
    return;
  }
  // A string value must start with the same number as the token. The text left after that number
  // must equal the unit read after the token exactly. A string holding a bare number gives no
  // candidate.
  if (!v.is_string()) return;
  const std::vector<Token> written = normalize_question(v.as_string());
  if (written.empty() || written.front().kind != TokenKind::number ||
      !numbers_close(written.front().number, t.number)) {
    return;
  }
  // The number's characters come off the front of the trimmed text; folding
  // keeps the character count of a number, so counting characters is exact.
  std::string_view rest = base::trim(v.as_string());
  std::size_t chars = base::count_chars(written.front().text);
  std::size_t i = 0;
  while (chars > 0 && i < rest.size()) {
    (void)base::next_char(rest, i);
    --chars;
  }
  const std::string written_unit(base::trim(rest.substr(i)));
  if (written_unit.empty()) return;
  if (!unit || unit->text != written_unit) return;
  out.push_back({name, p, std::nullopt, SlotForm{SlotForm::Quantity{written_unit, false}}});
}

void procedure_group_candidates(std::vector<Candidate>& out, const Token& t, std::size_t p,
                                const std::string& name, const base::Json& v) {
  // The group token must parse as a value text. What it is compared with depends on whether the
  // documented value is a list, a string, or a number.
  const auto written = parse_value_text(t.text);
  if (!written) return;
  if (v.is_array()) {
    if (json_equal(*written, v)) out.push_back({name, p, std::nullopt, SlotForm{SlotForm::List{}}});
  } else if (v.is_string()) {
    const std::string w(base::trim(v.as_string()));
    const bool bracketed = w.starts_with("[");
    // A documented string without brackets is wrapped in them before parsing, so "1, 2" and "[1,
    // 2]" both compare against the written list. `bracketed` records which of the two forms the
    // documented text used.
    const auto documented = parse_value_text(bracketed ? w : "[" + w + "]");
    if (documented && json_equal(*written, *documented)) {
      out.push_back({name, p, std::nullopt, SlotForm{SlotForm::ListText{bracketed}}});
    }
  } else if (const auto x = finite_number(v)) {
    const bool whole = is_whole_text(v);
    const auto& elements = written->as_array();
    // Each numeric element equal to the value yields its own ListItem candidate. If two elements
    // equal the same input, there are two candidates with the same name, and `accepted` drops
    // both.
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const auto e = elements[i].is_number() ? elements[i].to_double() : std::nullopt;
      if (e && numbers_close(*e, *x))
        out.push_back({name, p, i, SlotForm{SlotForm::ListItem{i, whole}}});
    }
  }
}

// A number straight after "^" is an exponent, such as the 2 in "m ^ 2", and is never a value slot.
bool after_caret(std::span<const Token> tokens, std::size_t p) {
  return p > 0 && tokens[p - 1].text == "^";
}

// No other token (exponents aside) has the same kind and folded text.
bool token_is_unique(std::span<const Token> tokens, std::size_t p) {
  // If the same text appears at two positions, for example two separate 3s, neither of them is
  // unique. A slot must be identifiable by its token alone.
  for (std::size_t q = 0; q < tokens.size(); ++q) {
    if (q == p || after_caret(tokens, q)) continue;
    if (tokens[q].kind == tokens[p].kind && tokens[q].folded == tokens[p].folded) return false;
  }
  return true;
}

// A candidate stands only when three things hold: no other candidate shares its position (elements
// at different indices of one list do not clash), no other candidate has its name, and its token
// is unique. For example, inputs a=2 and b=2 against a single "2" give two candidates at one
// position, so neither is accepted.
bool accepted(const Candidate& c, const std::vector<Candidate>& all,
              std::span<const Token> tokens) {
  std::size_t at_position = 0;
  std::size_t with_name = 0;
  for (const Candidate& o : all) {
    if (o.position == c.position && (!o.item || !c.item || *o.item == *c.item)) ++at_position;
    if (o.name == c.name) ++with_name;
  }
  return at_position == 1 && with_name == 1 && token_is_unique(tokens, c.position);
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The inputs whose value differs between the item and the check, or that
// only one of them states.
std::vector<std::string> changed_inputs(const base::JsonObject& item, const base::JsonObject& check,
                                        bool formula) {
  std::vector<std::string> changed;
  // JsonObject is searched linearly by key, comparing each key in turn.
  const auto find = [](const base::JsonObject& o, const std::string& k) -> const base::Json* {
    for (const auto& [key, value] : o) {
      if (key == k) return &value;
    }
    return nullptr;
  };
  for (const auto& [name, value] : item) {
    const base::Json* other = find(check, name);
    if (other == nullptr || !values_agree(value, *other, formula)) changed.push_back(name);
  }
  for (const auto& [name, value] : check) {
    if (find(item, name) == nullptr) changed.push_back(name);
  }
  return changed;
}

}  // namespace

bool verify_documented_question(std::span<const SlotHit> hits, const CheckContext& context) {
  const bool formula = context.relation != nullptr;
  for (const SlotHit& hit : hits) {
    // A hit whose input the check leaves unchanged cannot be proven by that check.
    if (!contains(context.changed, hit.name)) return false;
    // The check read against itself with this one slot: the tokens are
    // borrowed, not copied, and no token is compared as written.
    static const std::vector<bool> none_fixed;
    const ValueSlot slot{hit.name, ValueSlot::Located{hit.form, hit.position}};
    // Because the check's tokens are read against themselves, every comparison outside the slot
    // passes. The call fails only if the slot's own form cannot read the token, and the last
    // returned value is this slot's value.
    const auto read = match_documented_tokens(context.tokens, none_fixed,
                                              std::span<const ValueSlot>(&slot, 1), context.tokens);
    if (!read || read->empty()) return false;
    const StatedValue& r = read->back().second;

    // Formula inputs are read from Quantity text: its first number is taken, converted to SI when
    // a unit follows it, and compared with the check's "si".
    if (formula) {
      const model::QuantityKind* kind = kind_of(context.pack, *context.relation, hit.name);
      const std::string* text = r.as_text();
      if (kind == nullptr || text == nullptr) return false;
      const std::vector<Token> written = normalize_question(*text);
      if (written.empty() || written.front().kind != TokenKind::number) return false;
      double x = written.front().number;
      if (const auto u = read_unit_after_number(written, 0)) x = in_si(x, *u, *kind);
      const base::Json* documented = context.inputs.find(hit.name);
      if (documented == nullptr || !si_value_agrees(x, *documented)) return false;
    } else {
      // Procedure inputs compare the read value, turned back into JSON, with the check's
      // documented value.
      const base::Json* documented = context.inputs.find(hit.name);
      if (documented == nullptr || !values_agree(stated_value_json(r), *documented, false))
        return false;
    }
  }
  return true;
}

std::optional<DocumentedQuestion> read_documented_question(const base::Json& item,
                                                           const model::ModelPack& pack) {
  const base::Json* q = item.find("q");
  if (q == nullptr || !q->is_string()) return std::nullopt;

  DocumentedQuestion out;
  out.tokens = stripped_tokens(q->as_string());
  const std::size_t n = out.tokens.size();
  out.fixed.assign(n, false);
  const base::Json* outcome = item.find("outcome");
  out.outcome = outcome != nullptr && outcome->is_string() ? outcome->as_string() : std::string();
  // An item that is not "SOLVED" still yields its tokens, with nothing marked fixed. It has no
  // slots, no key and no target.
  if (out.outcome != "SOLVED") return out;

  const base::Json* key = item.find("key");
  const std::string key_text =
      key != nullptr && key->is_string() ? key->as_string() : std::string();
  const base::Json* inputs_json = item.find("inputs");
  // A solved item without a non-empty key or an inputs object is refused as a whole.
  if (key_text.empty() || inputs_json == nullptr || !inputs_json->is_object()) return std::nullopt;
  const base::JsonObject& inputs = inputs_json->as_object();
  // Whether a relation of that key exists in the pack decides the reading. With one, inputs are
  // formula quantities compared in SI; without one, they are procedure values compared as
  // documented.
  const model::Relation* relation = model::find_relation(pack.relations, key_text);
  const bool formula = relation != nullptr;
  const std::span<const Token> tokens(out.tokens);

  // Every token that could write an input, with every input it could write.
  std::vector<Candidate> candidates;
  // The unit after each number is read once here and reused for every input. It is used again
  // below to mark unit tokens as fixed.
  std::vector<std::optional<UnitReading>> units(n);  // the unit after each candidate number
  for (std::size_t p = 0; p < n; ++p) {
    const Token& t = tokens[p];
    if (t.kind != TokenKind::number && t.kind != TokenKind::group) continue;
    if (after_caret(tokens, p)) continue;
    // Group tokens get no unit reading, so their entry in `units` stays empty.
    if (t.kind == TokenKind::number) units[p] = read_unit_after_number(tokens, p);
    const std::optional<UnitReading>& unit = units[p];
    for (const auto& [name, v] : inputs) {
      if (formula) {
        formula_candidate(candidates, tokens, p, unit, name, v, *relation, pack);
      } else if (t.kind == TokenKind::number) {
        procedure_number_candidate(candidates, tokens, p, unit, name, v);
      } else {
        procedure_group_candidates(candidates, t, p, name, v);
      }
    }
  }

  std::vector<SlotHit> slots;  // the slot map, by name
  for (const Candidate& c : candidates) {
    if (accepted(c, candidates, tokens)) slots.push_back({c.name, c.position, c.form});
  }

  // Without a "checks" array, the accepted slots are kept unproven. With one, every slot must be
  // confirmed by some check, so an empty or wholly unusable array turns every input into a fixed
  // slot.
  const base::Json* checks = item.find("checks");
  if (checks != nullptr && checks->is_array()) {
    std::vector<std::string> confirmed;
    std::vector<std::string> refuted;
    const auto& list = checks->as_array();
    for (std::size_t ci = 0; ci < list.size() && ci < max_checks; ++ci) {
      const base::Json& check = list[ci];
      const base::Json* check_q = check.find("q");
      const base::Json* check_inputs = check.find("inputs");
      if (check_q == nullptr || !check_q->is_string() || check_inputs == nullptr ||
          !check_inputs->is_object()) {
        continue;
      }
      const std::vector<Token> check_tokens = stripped_tokens(check_q->as_string());
      // Only a re-wording with the same token count, differing from the question at exactly one
      // token, can prove anything.
      if (check_tokens.size() != n) continue;
      std::optional<std::size_t> differs;
      bool several = false;
      for (std::size_t p = 0; p < n; ++p) {
        if (tokens[p].text == check_tokens[p].text) continue;
        // `several` is set once a second differing position turns up. After that, `differs` only
        // records the last such position.
        several = several || differs.has_value();
        differs = p;
      }
      if (!differs || several) continue;
      std::vector<SlotHit> hits;
      for (const SlotHit& s : slots) {
        if (s.position == *differs) hits.push_back(s);
      }
      if (hits.empty()) continue;
      const auto changed = changed_inputs(inputs, check_inputs->as_object(), formula);
      const CheckContext context{check_tokens, *check_inputs, changed, key_text, relation, pack};
      // The check proves its hits only when it changes exactly as many inputs as there are hits at
      // the differing token, and each hit reads back the check's value. Otherwise every hit there
      // is refuted.
      const bool proven =
          hits.size() == changed.size() && verify_documented_question(hits, context);
      for (const SlotHit& h : hits) (proven ? confirmed : refuted).push_back(h.name);
    }
    // A slot survives when at least one check confirmed its name and no check refuted it; a single
    // refutation outweighs any number of confirmations.
    std::erase_if(slots, [&](const SlotHit& s) {
      return !contains(confirmed, s.name) || contains(refuted, s.name);
    });
  }

  // Slots are emitted in the order of the item's inputs, one per input.
  for (const auto& [name, v] : inputs) {
    const auto slot =
        std::find_if(slots.begin(), slots.end(), [&](const SlotHit& s) { return s.name == name; });
    if (slot != slots.end()) {
      const SlotForm& form = slot->form;
      const std::string* unit = nullptr;
      if (const auto* f = std::get_if<SlotForm::Quantity>(&form.value)) unit = &f->unit;
      if (const auto* f = std::get_if<SlotForm::NumberUnit>(&form.value)) unit = &f->unit;
      // When a located value carries a unit, the tokens that spelled that unit are marked fixed. A
      // typed question must then write them as the documented text does, not merely with the same
      // folding.
      if (unit != nullptr && !unit->empty()) {
        if (const auto& u = units[slot->position]) {
          // The marking stops at the last token, even if the unit reading spanned further.
          for (std::size_t k = 1; k <= u->token_count && slot->position + k < n; ++k) {
            out.fixed[slot->position + k] = true;
          }
        }
      }
      out.slots.push_back({name, ValueSlot::Located{form, slot->position}});
    } else if (formula) {
      // A formula input that is not written in the text is stated through its SI value. If that
      // value is missing or not finite, the whole item is refused.
      const auto s = si_value(v);
      if (!s) return std::nullopt;
      out.slots.push_back({name, ValueSlot::Fixed{base::Json(*s)}});
    } else {
      out.slots.push_back({name, ValueSlot::Fixed{v}});
    }
  }

  // The key and target are set only here, so both stay empty for items that are not solved.
  out.key = key_text;
  const base::Json* target = item.find("target");
  if (target != nullptr && target->is_string()) out.target = target->as_string();
  return out;
}

}  // namespace torven::index
