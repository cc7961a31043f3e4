/*
 * Runs a self-test over the bundled models: worker threads claim models by index from a shared
 * atomic counter, check each capability under the model's catalogue topics through the
 * SelftestChecks callbacks, and add one report per model to a vector under a mutex. run_selftest
 * then sorts those reports back into model order, prints a table and failure lists, and asks every
 * example question to see whether it reads as its own capability. It then typesets the formulas
 * and condition trees inside one in_gui_frame call. It ends with a SUMMARY line whose PASS or FAIL
 * matches the return value 0 or 1.
 */
#include "desktop/src/selftest.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "desktop/src/app_main.hpp"
#include "desktop/src/threads.hpp"

namespace torven::desktop {

namespace {

using Clock = std::chrono::steady_clock;

// A negative duration reads as 0 ms, so a timing can never lower a total or a slowest value below
// zero.
double ms_since(Clock::time_point start) {
  const auto d = Clock::now() - start;
  if (d.count() < 0) return 0.0;
  return std::chrono::duration<double, std::milli>(d).count();
}

// printf-style fixed notation: fixed(12.345, 1) gives "12.3" and fixed(812.6, 0) gives "813".
std::string fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// A string already at or over `width` is kept whole, so a long value pushes the later columns
// right instead of being cut.
std::string pad_left(std::string s, std::size_t width) {
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}
std::string pad_right(std::string s, std::size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

// The table's columns are 26 (left-aligned name), 5, 7, 8, 8 and 9 characters wide
// (right-aligned), separated by single spaces.
std::string table_line(std::string_view a, std::string b, std::string c, std::string d,
                       std::string e, std::string f) {
  return pad_right(std::string(a), 26) + " " + pad_left(std::move(b), 5) + " " +
         pad_left(std::move(c), 7) + " " + pad_left(std::move(d), 8) + " " +
         pad_left(std::move(e), 8) + " " + pad_left(std::move(f), 9) + "\n";
}

// A zero denominator is treated as 1, so percent(0, 0) gives 0 rather than dividing by zero.
double percent(std::uint64_t count, std::uint64_t of) {
  return 100.0 * double(count) / double(of == 0 ? 1 : of);
}

// Linear scan returning the first entry with that id; null when the catalogue has none.
const IndexModel* find_entry(const std::vector<IndexModel>& catalogue, std::string_view id) {
  for (const auto& m : catalogue)
    if (m.id == id) return &m;
  return nullptr;
}

// Fills `report` for one model. A model absent from the catalogue only sets missing_from_catalogue
// and returns before any capability is counted or model_ms is set.
void check_one_model(const SelftestChecks& checks, const BundledModel& model,
                     SelftestReport& report) {
  const auto model_start = Clock::now();
  const IndexModel* entry = find_entry(checks.catalogue(), model.id);
  if (!entry) {
    report.missing_from_catalogue = true;
    return;
  }
  for (const auto& topic : entry->topics) {
    for (const auto& cap : topic.caps) {
      ++report.capabilities;
      std::string label = std::string(model.id) + "/" + cap.id;
      const auto start = Clock::now();
      CapabilityCheck found;
      // run_caught reports whether the check ran through. When it did not, `found` keeps its
      // default value and the label is only listed as crashed.
      const bool ran = run_caught([&] { found = checks.capability(model, cap.id); });
      const double ms = ms_since(start);
      // The slowest time is updated before the crash test, so a capability whose check crashed can
      // still be reported as the slowest.
      if (ms > report.slowest_ms) {
        report.slowest_ms = ms;
        report.slowest = label;
      }
      if (!ran) {
        report.crashed.push_back(std::move(label));
        continue;
      }
      // Exactly one of three results per capability that ran: missing from the model's data, not
      // solved (with the engine's outcome and message), or solved. Only solved capabilities can
      // count as explained.
      if (!found.in_model) {
        report.not_answered.push_back(label + ": not in the model's data");
      } else if (!found.solved) {
        report.not_answered.push_back(label + ": " + found.outcome + " " + found.message);
      } else {
        ++report.solved;
        if (found.explained) ++report.explained;
      }
      // Figures are counted for every capability that ran, solved or not; each figure reported as
      // not drawn is listed as "model/cap#slug".
      if (!found.figures.empty()) {
        ++report.caps_with_figures;
        report.figure_count += found.figures.size();
        for (const auto& [slug, drawn] : found.figures)
          if (!drawn) report.figures_not_drawn.push_back(label + "#" + slug);
      }
    }
  }
  report.model_ms = ms_since(model_start);
}

}  // namespace

// No requested parallelism gives 2 workers; a requested value is clamped to 1..8, so 0 gives 1 and
// 16 gives 8.
unsigned selftest_worker_count(std::optional<unsigned> parallelism) {
  if (!parallelism) return 2;
  return std::clamp(*parallelism, 1u, 8u);
}

// Sorting by the model index restores the order of checks.models, whatever order the workers
// finished in.
void sort_selftest_reports(std::vector<IndexedReport>& reports) {
  std::stable_sort(reports.begin(), reports.end(),
                   [](const IndexedReport& a, const IndexedReport& b) { return a.first < b.first; });
}

// Each fetch_add hands out a distinct index, so every model is checked by exactly one worker; a
// worker returns once the index passes the end. The report is built without the lock, which is
// held only for the push.
void selftest_worker(std::atomic<std::size_t>& counter, const SelftestChecks& checks,
                     std::mutex& lock, std::vector<IndexedReport>& results) {
  for (;;) {
    const std::size_t index = counter.fetch_add(1);
    if (index >= checks.models.size()) return;
    const BundledModel& model = checks.models[index];
    if (checks.verbose && checks.say) checks.say("start " + std::string(model.id) + "\n");
    SelftestReport report;
    check_one_model(checks, model, report);
    std::lock_guard guard(lock);
    results.emplace_back(index, std::move(report));
  }
}

int run_selftest(const SelftestChecks& checks, std::string& out) {
  const auto start = Clock::now();
  out += product_title() + " 1.2.0 self-test: " + std::to_string(checks.models.size()) +
         " models\n";

  // Unless verbose, the failure hook is silenced for the run and the previous hook is put back
  // afterwards, both on the normal path and before the throw.
  FailureHook previous = nullptr;
  if (!checks.verbose) previous = set_failure_hook(silent_failure_hook);
  const unsigned workers = selftest_worker_count(checks.parallelism);
  std::atomic<std::size_t> counter{0};
  std::mutex lock;
  std::vector<IndexedReport> results;
  {
    ThreadGroup group;
    for (unsigned i = 0; i < workers; ++i) {
      // The lambda captures locals by reference; they stay valid because the group is joined
      // inside this block. On a failed spawn the threads already started are joined before the
      // exception leaves.
      if (!group.spawn([&] { selftest_worker(counter, checks, lock, results); })) {
        group.join_all();
        if (previous) set_failure_hook(previous);
        throw std::runtime_error("a self-test thread starts");
      }
    }
    group.join_all();
  }
  if (previous) set_failure_hook(previous);
  sort_selftest_reports(results);

  out += table_line("model", "caps", "solved", "figures", "explain", "ms");
  // `run` accumulates the totals of every model's report, and its slowest entry is the slowest
  // capability across all models.
  SelftestReport run;
  std::vector<std::string> missing;
  for (const auto& [index, r] : results) {
    const std::string_view id = checks.models[index].id;
    out += table_line(id, std::to_string(r.capabilities), std::to_string(r.solved),
                      std::to_string(r.figure_count), std::to_string(r.explained),
                      fixed(r.model_ms, 0));
    run.capabilities += r.capabilities;
    run.solved += r.solved;
    run.figure_count += r.figure_count;
    run.caps_with_figures += r.caps_with_figures;
    run.explained += r.explained;
    run.not_answered.insert(run.not_answered.end(), r.not_answered.begin(), r.not_answered.end());
    run.crashed.insert(run.crashed.end(), r.crashed.begin(), r.crashed.end());
    run.figures_not_drawn.insert(run.figures_not_drawn.end(), r.figures_not_drawn.begin(),
                                 r.figures_not_drawn.end());
    if (r.slowest_ms > run.slowest_ms) {
      run.slowest_ms = r.slowest_ms;
      run.slowest = r.slowest;
    }
    if (r.missing_from_catalogue) missing.emplace_back(id);
  }
  // At most 40 unanswered capabilities and 40 undrawn figures are printed, while every crash is
  // printed; the SUMMARY counts always cover all of them.
  for (std::size_t i = 0; i < run.not_answered.size() && i < 40; ++i)
    out += "  not answered: " + run.not_answered[i] + "\n";
  for (const auto& c : run.crashed) out += "  crashed: " + c + "\n";
  for (std::size_t i = 0; i < run.figures_not_drawn.size() && i < 40; ++i)
    out += "  figure not drawn: " + run.figures_not_drawn[i] + "\n";
  for (const auto& id : missing) out += "  not in the catalogue: " + id + "\n";

  // ASK: every example question should read as its own capability.
  std::uint64_t questions = 0, own = 0, own_top6 = 0;
  // Models without a catalogue entry or display data are skipped, as are capabilities without an
  // example question. A question whose read comes back empty counts among the questions but as
  // neither own nor in the top six.
  for (const auto& model : checks.models) {
    const IndexModel* entry = find_entry(checks.catalogue(), model.id);
    const ModelData* data = checks.display(model.id);
    if (!entry || !data) continue;
    for (const auto& [key, cap] : data->caps) {
      if (cap.question.empty()) continue;
      ++questions;
      const auto read = checks.question(cap.question);
      if (!read) continue;
      const std::pair<std::string, std::string> mine{entry->id, key};
      // The reading's hit and alternatives are compared as (model id, key) pairs; entry->id equals
      // model.id because find_entry matched on it.
      const bool is_own = read->hit == mine;
      const bool in_top6 =
          is_own || std::find(read->alternatives.begin(), read->alternatives.end(), mine) !=
                        read->alternatives.end();
      own += is_own;
      own_top6 += in_top6;
    }
  }
  out += "ASK example_questions=" + std::to_string(questions) +
         " read_as_own_capability=" + std::to_string(own) + " (" +
         fixed(percent(own, questions), 1) + "%) own_in_top6=" + std::to_string(own_top6) + " (" +
         fixed(percent(own_top6, questions), 1) + "%)\n";

  // MATH: every equation and condition tree typesets.
  std::uint64_t formulas = 0, typeset = 0, conditions = 0, conditions_typeset = 0;
  std::vector<std::string> failures;
  // The whole typesetting loop runs as a single callback of in_gui_frame, so every formula is
  // typeset within that one call.
  checks.in_gui_frame([&] {
    for (const auto& model : checks.models) {
      const ModelData* data = checks.display(model.id);
      if (!data) continue;
      for (const auto& [key, cap] : data->caps) {
        const std::string where = std::string(model.id) + "/" + key;
        // A capability counts as a formula when it has equation text or a math tree, but only a
        // math tree can be typeset. shown_as_text (formulas - typeset) therefore includes
        // typesetting failures and equation-only capabilities.
        if (!cap.eq.empty() || cap.math) ++formulas;
        if (cap.math) {
          if (auto error = checks.typeset(*cap.math, 21.0f))
            failures.push_back(where + ": " + *error);
          else
            ++typeset;
        }
        // Every condition is counted, but null or missing condition trees are skipped, so
        // conditions_with_typeset_math can be lower than conditions without any failure.
        conditions += cap.conditions.size();
        for (const auto& tree : cap.cond_math) {
          if (!tree || tree->is_null()) continue;
          if (auto error = checks.typeset(*tree, 15.5f))
            failures.push_back(where + " (condition): " + *error);
          else
            ++conditions_typeset;
        }
      }
    }
  });
  // At most 20 typesetting failures are printed; the failed count in the MATH line covers all of
  // them.
  for (std::size_t i = 0; i < failures.size() && i < 20; ++i)
    out += "  formula not typeset: " + failures[i] + "\n";
  out += "MATH formulas=" + std::to_string(formulas) + " typeset=" + std::to_string(typeset) +
         " (" + fixed(percent(typeset, formulas), 2) + "%) shown_as_text=" +
         std::to_string(formulas - typeset) + " conditions=" + std::to_string(conditions) +
         " conditions_with_typeset_math=" + std::to_string(conditions_typeset) +
         " failed=" + std::to_string(failures.size()) + "\n";

  // The ASK percentages do not affect the verdict. Passing needs every capability solved, no
  // crash, every figure drawn, no typesetting failure and every model in the catalogue.
  const bool pass = run.solved == run.capabilities && run.crashed.empty() &&
                    run.figures_not_drawn.empty() && failures.empty() && missing.empty();
  const double total_s = ms_since(start) / 1000.0;
  out += "SUMMARY models=" + std::to_string(checks.models.size()) +
         " capabilities=" + std::to_string(run.capabilities) +
         " solved=" + std::to_string(run.solved) +
         " not_answered=" + std::to_string(run.not_answered.size()) +
         " crashed=" + std::to_string(run.crashed.size()) +
         " figures=" + std::to_string(run.figure_count) +
         " (capabilities with figures " + std::to_string(run.caps_with_figures) +
         ") figures_not_drawn=" + std::to_string(run.figures_not_drawn.size()) +
         " explained=" + std::to_string(run.explained) + " slowest=" + fixed(run.slowest_ms, 0) +
         "ms (" + run.slowest + ") total=" + fixed(total_s, 1) +
         "s threads=" + std::to_string(workers) + " => " + (pass ? "PASS" : "FAIL") + "\n";
  return pass ? 0 : 1;
}

// Any value of TORVEN_SELFTEST_VERBOSE, even an empty one, turns verbose on. Progress lines go
// straight to stderr, while the report is written to stdout only after the whole run and then
// flushed.
int run_selftest() {
  SelftestChecks checks = SelftestChecks::defaults();
  checks.verbose = std::getenv("TORVEN_SELFTEST_VERBOSE") != nullptr;
  checks.say = [](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
  };
  std::string out;
  const int status = run_selftest(checks, out);
  std::fputs(out.c_str(), stdout);
  std::fflush(stdout);
  return status;
}

}  // namespace torven::desktop
