// The self-test's report on synthetic checks: what each failing piece prints,
// the line caps, the number formats and the PASS/FAIL rule.
#include "desktop/src/selftest.hpp"

#include <regex>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using namespace torven::desktop;
using torven::base::Json;

// Throws if ever called; the checks below never load a pack, so a call would end the test with an
// exception.
const torven::model::ModelPack& no_pack() { throw std::logic_error("not used"); }
// The one bundled model's name matches the catalogue entry that add_caps creates, so its
// capabilities are found.
const BundledModel kModels[] = {{"classical_physics", no_pack, ""}};

// getline drops each newline, and a last line without one is still kept.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Time-dependent figures (ms column, slowest, total) replaced by "T".
std::string without_times(std::string line) {
  // Only the summary's slowest and total figures are masked here; the per-model ms column is
  // matched with \d+ in the test itself.
  line = std::regex_replace(line, std::regex(R"(slowest=\d+ms)"), "slowest=Tms");
  line = std::regex_replace(line, std::regex(R"(total=\d+\.\d+s)"), "total=Ts");
  return line;
}

// The defaults make a run where every capability is solved, every formula typesets (nullopt means
// no error) and four processors are reported; each test replaces fields before calling run.
struct Fixture {
  std::vector<IndexModel> catalogue;
  ModelData data;
  std::function<CapabilityCheck(std::string_view)> capability = [](std::string_view) {
    CapabilityCheck c;
    c.outcome = "SOLVED";
    c.solved = true;
    return c;
  };
  std::function<std::optional<std::string>(const Json&, float)> typeset =
      [](const Json&, float) -> std::optional<std::string> { return std::nullopt; };
  std::optional<unsigned> parallelism = 4;

  // The catalogue's single model is created on the first call. Each call then appends one topic in
  // which every key gives a capability holding the key twice and the text "formula".
  void add_caps(const std::string& topic, const std::vector<std::string>& keys) {
    if (catalogue.empty()) catalogue.push_back({"classical_physics", "Classical Physics", "", "", "", {}});
    IndexTopic t{topic, {}};
    for (const auto& k : keys) t.caps.push_back({k, k, "formula"});
    catalogue[0].topics.push_back(t);
  }

  // Each callback captures this, so the fixture must outlive the run; that holds because
  // run_selftest returns before run does. in_gui_frame runs its body directly on the calling
  // thread.
  std::pair<int, std::string> run() {
    SelftestChecks checks;
    checks.catalogue = [this]() -> const std::vector<IndexModel>& { return catalogue; };
    checks.display = [this](std::string_view) -> const ModelData* { return &data; };
    checks.capability = [this](const BundledModel&, std::string_view key) { return capability(key); };
    // The question stub does not read "miss", reads "other" as capability x and reads anything
    // else as a, always with a as the only alternative.
    checks.question = [](std::string_view q) -> std::optional<QuestionCheck> {
      if (q == "miss") return std::nullopt;
      QuestionCheck c;
      c.hit = {"classical_physics", q == "other" ? "x" : "a"};
      c.alternatives = {{"classical_physics", "a"}};
      return c;
    };
    checks.in_gui_frame = [](const std::function<void()>& body) { body(); };
    checks.typeset = typeset;
    checks.models = kModels;
    checks.parallelism = parallelism;
    std::string out;
    const int status = run_selftest(checks, out);
    return {status, out};
  }
};

// With no processor count the worker count is 2; a known count is used up to a cap of 8, so 1
// gives 1 and 16 gives 8.
TEST(SelftestReport, WorkerCountFollowsTheMachine) {
  EXPECT_EQ(selftest_worker_count(std::nullopt), 2u);
  EXPECT_EQ(selftest_worker_count(1u), 1u);
  EXPECT_EQ(selftest_worker_count(16u), 8u);
  EXPECT_EQ(selftest_worker_count(8u), 8u);
}

TEST(SelftestReport, EveryFailingPieceHasItsLineAndTheRunFails) {
  Fixture f;
  f.add_caps("T1", {"a", "b"});
  f.add_caps("T2", {"c", "d"});
  // Four outcomes: a is solved and explained with one of its two figures failing, b needs input, c
  // throws, and d is marked as not in the model.
  f.capability = [](std::string_view key) {
    CapabilityCheck c;
    if (key == "a") {
      c.outcome = "SOLVED";
      c.solved = true;
      c.explained = true;
      c.figures = {{"sweep-v", true}, {"bars", false}};
    } else if (key == "b") {
      c.outcome = "NEEDS_INPUT";  // empty message: the line ends in a blank
    } else if (key == "c") {
      throw std::runtime_error("boom");
    } else {
      c.in_model = false;
    }
    return c;
  };
  // a has one formula tree and two conditions, only the first with a tree; b has an equation but
  // no tree, so it counts as shown as text.
  CapData a;
  a.question = "a question";
  a.math = torven::base::parse_json(R"(["v","x"])").value();
  a.eq = {{}};
  a.conditions = {Json("x > 0"), Json("y > 0")};
  a.cond_math = {torven::base::parse_json(R"(["v","x"])").value(), std::nullopt};
  f.data.caps.emplace("a", a);
  CapData b;
  b.question = "other";
  b.eq = {{}};  // shown as text: no tree
  f.data.caps.emplace("b", b);
  // Only size 15.5 fails. In the expected report that failure falls on a's condition tree, while
  // a's own formula counts as typeset.
  f.typeset = [](const Json&, float size) -> std::optional<std::string> {
    if (size == 15.5f) return "the box is empty";
    return std::nullopt;
  };
  // 16 processors are capped to threads=8 in the summary.
  f.parallelism = 16;
  const auto [status, out] = f.run();
  EXPECT_EQ(status, 1);
  const auto lines = lines_of(out);
  ASSERT_GE(lines.size(), 11u) << out;
  // After the model row come the not-answered lines, then crashes, then undrawn figures, followed
  // by the ASK and MATH lines.
  EXPECT_EQ(lines[0], "TORVEN Classical Physics 1.2.0 self-test: 1 models");
  EXPECT_EQ(lines[1], "model                       caps  solved  figures  explain        ms");
  EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(classical_physics              4       1        2        1 +\d+)")))
      << lines[2];
  EXPECT_EQ(lines[3], "  not answered: classical_physics/b: NEEDS_INPUT ");
  EXPECT_EQ(lines[4], "  not answered: classical_physics/d: not in the model's data");
  EXPECT_EQ(lines[5], "  crashed: classical_physics/c");
  EXPECT_EQ(lines[6], "  figure not drawn: classical_physics/a#bars");
  // Two example questions: a's reads as a and b's reads as x with only a among the alternatives.
  // That gives 1 of 2 for both counts, printed as 50.0% with one decimal; MATH uses two decimals.
  EXPECT_EQ(lines[7], "ASK example_questions=2 read_as_own_capability=1 (50.0%) own_in_top6=1 (50.0%)");
  EXPECT_EQ(lines[8], "  formula not typeset: classical_physics/a (condition): the box is empty");
  EXPECT_EQ(lines[9],
            "MATH formulas=2 typeset=1 (50.00%) shown_as_text=1 conditions=2 "
            "conditions_with_typeset_math=0 failed=1");
  // slowest may name any of the four capabilities, since timing decides it.
  EXPECT_TRUE(std::regex_match(
      without_times(lines[10]),
      std::regex(R"(SUMMARY models=1 capabilities=4 solved=1 not_answered=2 crashed=1 figures=2 )"
                 R"(\(capabilities with figures 1\) figures_not_drawn=1 explained=1 )"
                 R"(slowest=Tms \(classical_physics/[abcd]\) total=Ts threads=8 => FAIL)")))
      << lines[10];
}

// 45 capabilities each fail their one figure and 25 display entries each fail to typeset. The
// report prints only 40 and 20 of those lines, while the summary counts keep 45 and 25.
TEST(SelftestReport, LongListsAreCutButCountedInFull) {
  Fixture f;
  std::vector<std::string> keys;
  // Appended rather than "k" + std::to_string(i): GCC 12 warns falsely
  // (-Wrestrict) about that concatenation.
  for (int i = 0; i < 45; ++i) keys.push_back(std::string("k").append(std::to_string(i)));
  f.add_caps("T", keys);
  f.capability = [](std::string_view) {
    CapabilityCheck c;
    c.outcome = "SOLVED";
    c.solved = true;
    c.figures = {{"f", false}};
    return c;
  };
  // Keys m0 to m24 are absent from the catalogue, yet their formulas are counted, so the MATH
  // figures come from the display data alone.
  for (int i = 0; i < 25; ++i) {
    CapData c;
    c.math = torven::base::parse_json(R"(["v","x"])").value();
    f.data.caps.emplace(std::string("m").append(std::to_string(i)), c);
  }
  // Every typeset fails, so each formula also counts as shown as text.
  f.typeset = [](const Json&, float) -> std::optional<std::string> { return "bad"; };
  const auto [status, out] = f.run();
  EXPECT_EQ(status, 1);
  std::size_t drawn = 0, typeset = 0;
  for (const auto& line : lines_of(out)) {
    drawn += line.starts_with("  figure not drawn: ");
    typeset += line.starts_with("  formula not typeset: ");
  }
  EXPECT_EQ(drawn, 40u);
  EXPECT_EQ(typeset, 20u);
  EXPECT_NE(out.find("figures_not_drawn=45 "), std::string::npos);
  EXPECT_NE(out.find(" failed=25\n"), std::string::npos);
  EXPECT_NE(out.find("MATH formulas=25 typeset=0 (0.00%) shown_as_text=25 "), std::string::npos);
}

// With no display data and no questions every percentage divides by zero and must print as 0.0% or
// 0.00%. No processor count gives threads=2.
TEST(SelftestReport, AllSolvedPassesAndZeroDivisorsPrintZero) {
  Fixture f;
  f.add_caps("T", {"a", "b"});
  f.parallelism = std::nullopt;
  const auto [status, out] = f.run();
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("ASK example_questions=0 read_as_own_capability=0 (0.0%) own_in_top6=0 (0.0%)\n"),
            std::string::npos);
  EXPECT_NE(out.find("MATH formulas=0 typeset=0 (0.00%) shown_as_text=0 conditions=0 "
                     "conditions_with_typeset_math=0 failed=0\n"),
            std::string::npos);
  EXPECT_NE(out.find(" threads=2 => PASS\n"), std::string::npos);
  EXPECT_TRUE(out.ends_with("=> PASS\n"));
}

// A model the catalogue does not list would otherwise report zeros and pass.
TEST(SelftestReport, AModelMissingFromTheCatalogueFails) {
  // The catalogue lists only another model, so classical_physics gets a not-in-the-catalogue line
  // and zero counts, and the run still fails.
  Fixture f;
  f.catalogue = {{"another_model", "Other", "", "", "", {}}};
  const auto [status, out] = f.run();
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("  not in the catalogue: classical_physics\n"), std::string::npos);
  EXPECT_NE(out.find("capabilities=0 solved=0 "), std::string::npos);
  EXPECT_TRUE(out.ends_with("=> FAIL\n"));
}

TEST(SelftestReport, ReportsSortByModelIndexStably) {
  // Each entry pairs a model index with its report. Sorting uses the index only and keeps the
  // input order of the two index-0 entries.
  std::vector<IndexedReport> reports(4);
  reports[0].first = 2;
  reports[1].first = 0;
  reports[1].second.slowest = "first zero";
  reports[2].first = 1;
  reports[3].first = 0;
  reports[3].second.slowest = "second zero";
  sort_selftest_reports(reports);
  EXPECT_EQ(reports[0].second.slowest, "first zero");
  EXPECT_EQ(reports[1].second.slowest, "second zero");
  EXPECT_EQ(reports[2].first, 1u);
  EXPECT_EQ(reports[3].first, 2u);
}

}  // namespace
