/*
 * Builds the FigureContext that every figure kind of a call reads. make_context settles the
 * primary result first: a procedure's main output, replaced by `asked` when that names one of its
 * outputs, else the answer's solved_for. choose_plotted then picks the values the charts plot, a
 * scan finds the first result that has text, and choose_note writes the note. It reads the plotted
 * list, so it must run after choose_plotted. declared_inputs finally gathers the declared inputs
 * from the procedure or, failing that, the relation under the same key.
 */
#include "engine/figures/context.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/unicode.hpp"
#include "engine/figures/text.hpp"

namespace torven::figures {

namespace {

// Empty when the pack declares no such kind.
std::string kind_unit(const model::ModelPack& pack, const std::string& kind) {
  auto it = pack.kinds.find(kind);
  return it == pack.kinds.end() ? std::string() : it->second.unit;
}

// Numeric scalars win: the primary if it is one, else the first. Up to two more scalars of the
// same unit join it. Only when no scalar exists is a list of one to six finite numbers used, and
// then only its first four entries.
std::vector<ResultSelector> choose_plotted(const std::vector<ResultValue>& results,
                                           const std::string& primary) {
  std::vector<const ResultValue*> numeric;
  for (const ResultValue& r : results)
    if (finite_number(r.value)) numeric.push_back(&r);
  std::vector<ResultSelector> plotted;
  if (!numeric.empty()) {
    const ResultValue* main = numeric.front();
    for (const ResultValue* r : numeric)
      if (r->name == primary) {
        main = r;
        break;
      }
    plotted.push_back({main->name, std::nullopt});
    // An empty unit or "1" gives no shared axis, so the main value is plotted alone.
    if (!main->unit.empty() && main->unit != "1") {
      const double m = std::fabs(*finite_number(main->value));
      for (const ResultValue* r : numeric) {
        // plotted already holds the main value, so at most two companions are added.
        if (plotted.size() >= 3) break;
        if (r->name == main->name || r->unit != main->unit) continue;
        const double x = std::fabs(*finite_number(r->value));
        // Only values of a comparable size share one axis readably.
        if (m > 0 && x > 0 && std::max(m / x, x / m) <= 30) plotted.push_back({r->name, std::nullopt});
      }
    }
    return plotted;
  }
  auto short_list = [](const ResultValue& r) -> std::optional<std::size_t> {
    if (!r.value.is_array()) return std::nullopt;
    const auto& a = r.value.as_array();
    if (a.empty() || a.size() > 6 || !finite_numbers(a)) return std::nullopt;
    return a.size();
  };
  // Pass 0 looks only at the primary and pass 1 only at the others, so a primary list beats an
  // earlier one. The first match ends the search.
  for (int pass = 0; pass < 2; ++pass) {
    for (const ResultValue& r : results) {
      if ((r.name == primary) != (pass == 0)) continue;
      if (auto n = short_list(r)) {
        for (std::uint64_t i = 0; i < std::min<std::size_t>(*n, 4); ++i)
          plotted.push_back({r.name, i});
        return plotted;
      }
    }
  }
  return plotted;
}

// The subject is the primary when it has a summary, else the first plotted value if it names a
// whole result, else the first result. Results must not be empty. A subject without a summary
// starts from an empty text.
std::string choose_note(const std::vector<ResultValue>& results, const std::string& primary,
                        const std::vector<ResultSelector>& plotted) {
  const ResultValue* subject = nullptr;
  for (const ResultValue& r : results)
    if (r.name == primary && result_summary(r)) {
      subject = &r;
      break;
    }
  if (!subject && !plotted.empty() && !plotted.front().entry)
    subject = find_result(results, plotted.front().name);
  if (!subject) subject = &results.front();

  const std::string s1 = result_summary(*subject).value_or("");
  const std::size_t n1 = base::count_chars(s1);
  std::string note = s1;
  bool done = false;
  // Only the first other numeric result is tried. If it has no summary the loop still stops, and
  // the fallback below runs.
  if (finite_number(subject->value)) {
    for (const ResultValue& r : results) {
      if (r.name == subject->name || !finite_number(r.value)) continue;
      if (auto s2 = result_summary(r)) {
        // The shorter pair keeps the subject first. Example: 30 and 35 characters make 65, which
        // is not below 61, so the other summary leads.
        note = n1 + base::count_chars(*s2) < 61 ? s1 + ";  " + *s2 : *s2 + ";  " + s1;
        done = true;
      }
      break;
    }
  }
  // Fallback: a subject summary of at most 34 characters gets the first other summary, but only if
  // the two together stay within 55 characters. Otherwise it stands alone.
  if (!done && n1 <= 34) {
    for (const ResultValue& r : results) {
      if (r.name == subject->name) continue;
      if (auto s2 = result_summary(r)) {
        if (n1 + base::count_chars(*s2) <= 55) note = s1 + ";  " + *s2;
        break;
      }
    }
  }
  return shorten_text(note, 64);
}

}  // namespace

// A procedure takes precedence: it returns at its end even with no inputs, so a relation with the
// same key is then never read. input_spec points into the pack, which must outlive the result.
std::vector<DeclaredInput> declared_inputs(const model::ModelPack& pack, std::string_view key) {
  std::vector<DeclaredInput> out;
  if (const model::Procedure* proc = model::find_relation(pack.procedures, key)) {
    for (const model::ProcedureInput& in : proc->inputs) {
      DeclaredInput d;
      if (in.min) d.min = in.min->value;
      if (in.max) d.max = in.max->value;
      d.min_length = in.min_length;
      d.max_length = in.max_length;
      d.required = in.required;
      d.name = in.symbol;
      d.meaning = in.meaning;
      d.type = in.type.empty() ? "number" : in.type;
      // An input of kind "number" carries no unit; any other kind takes the pack's unit for that
      // kind, or empty if the kind is unknown.
      d.unit = in.kind == "number" ? std::string() : kind_unit(pack, in.kind);
      d.choices = d.type == "boolean" ? std::vector<std::string>{"true", "false"} : in.choices;
      d.input_spec = &in;
      out.push_back(std::move(d));
    }
    return out;
  }
  if (const model::Relation* rel = model::find_relation(pack.relations, key)) {
    for (const model::SymbolSpec& s : rel->symbols) {
      DeclaredInput d;
      if (s.sign == "positive" || s.sign == "nonnegative") d.min = 0.0;
      // Bounds the model states narrow the sign's: a sweep must not plot an
      // emissivity above 1 or a refractive index below 1.
      if (s.min) d.min = d.min ? std::max(*d.min, *s.min) : *s.min;
      d.max = s.max;
      d.odd = s.odd;
      d.name = s.name;
      d.meaning = s.desc;
      // A whole-numbered quantity (turns, harmonics) is swept in whole steps.
      d.type = s.integer ? "integer" : "number";
      d.unit = kind_unit(pack, s.kind);
      out.push_back(std::move(d));
    }
  }
  return out;
}

// The pointer refers into the vector and is valid only while it is unchanged.
const DeclaredInput* find_declared(const std::vector<DeclaredInput>& declared,
                                   std::string_view name) {
  for (const DeclaredInput& d : declared)
    if (d.name == name) return &d;
  return nullptr;
}

FigureContext make_context(const model::ModelPack& pack, std::string_view key,
                           const compute::Answer& first, std::vector<ResultValue> results,
                           const compute::InputList& inputs,
                           const std::optional<std::string>& asked) {
  FigureContext ctx;
  if (const model::Procedure* proc = model::find_relation(pack.procedures, key)) {
    ctx.primary = proc->primary;
    if (asked && std::any_of(proc->outputs.begin(), proc->outputs.end(),
                             [&](const model::ProcedureOutput& o) { return o.symbol == *asked; }))
      ctx.primary = *asked;
  } else {
    ctx.primary = first.solved_for.value_or("");
  }
  ctx.results = std::move(results);
  ctx.plotted = choose_plotted(ctx.results, ctx.primary);
  for (const ResultValue& r : ctx.results) {
    // Names ending in "_exact" or containing "form" never become the text result.
    if (r.name.ends_with("_exact") || r.name.find("form") != std::string::npos) continue;
    if (value_text(r.value)) {
      ctx.text_result = r.name;
      break;
    }
  }
  // choose_note reads results.front(), so it is skipped for empty results and the note stays
  // empty.
  if (!ctx.results.empty()) ctx.note = choose_note(ctx.results, ctx.primary, ctx.plotted);
  ctx.declared = declared_inputs(pack, key);
  ctx.inputs = inputs;
  return ctx;
}

}  // namespace torven::figures
