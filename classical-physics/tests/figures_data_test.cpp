// The figures of every worked example of the compiled-in model: at most four,
// each a well-formed SVG document of 520 x 340 with a title and a caption.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "classical-physics/src/bundled_pack.hpp"
#include "engine/base/json.hpp"
#include "engine/compute/engine.hpp"
#include "engine/figures/figures.hpp"
#include "engine/figures/tests/svg_check.hpp"
#include "classical-physics/tests/worked_examples.hpp"

namespace torven::figures {
namespace {

using torven::testing::WorkedExample;
using torven::testing::worked_examples;

using torven::figures::testing::xml_fault;

// A "nan" or "inf" written as a number anywhere in a document, also in a
// label (not inside a word such as "resonant").
bool has_non_finite(const std::string& doc) {
  return torven::figures::testing::non_finite_attribute(doc);
}

TEST(FiguresData, XmlCheckerCatchesFaults) {
  EXPECT_TRUE(has_non_finite("<path d=\"M1.0,nan L2.0,3.0\"/>"));
  EXPECT_TRUE(has_non_finite("<text>-inf</text>"));
  EXPECT_FALSE(has_non_finite("<text>resonant frequency, infinite</text>"));
  EXPECT_EQ(xml_fault("<svg a=\"1\"><g/><text>a &amp; b</text></svg>"), "");
  EXPECT_NE(xml_fault("<svg><g></svg>"), "");
  EXPECT_NE(xml_fault("<svg><text>a & b</text></svg>"), "");
  EXPECT_NE(xml_fault("<svg a=1></svg>"), "");
  EXPECT_NE(xml_fault("<svg><text>a > b</text></svg>"), "");
}

// The labels of the x axis ticks (each follows its grid line) as (x, label).
std::vector<std::pair<double, std::string>> x_tick_labels(const std::string& svg) {
  std::vector<std::pair<double, std::string>> out;
  const std::string start = "y2=\"278\"/><text class=\"vqp-t\" x=\"";
  for (std::size_t at = svg.find(start); at != std::string::npos; at = svg.find(start, at + 1)) {
    const std::size_t x = at + start.size();
    const std::size_t open = svg.find('>', x);
    const std::size_t close = svg.find("</text>", open);
    if (open == std::string::npos || close == std::string::npos) break;
    out.emplace_back(std::stod(svg.substr(x, svg.find('"', x) - x)), svg.substr(open + 1, close - open - 1));
  }
  return out;
}

// Neighbouring x tick labels leave at least one character (0.6 em of the
// 14-unit face) between them.
std::string overlapping_ticks(const std::string& svg) {
  const auto labels = x_tick_labels(svg);
  auto width = [](const std::string& s) { return 8.4 * static_cast<double>(s.size()); };
  for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
    const double room = labels[i + 1].first - labels[i].first;
    if (room < (width(labels[i].second) + width(labels[i + 1].second)) / 2 + 8.4)
      return labels[i].second + " | " + labels[i + 1].second;
  }
  return "";
}

// Every bracket a title opens is closed: a cut never ends inside one.
bool brackets_closed(const std::string& text) {
  int depth = 0;
  for (char c : text) {
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
  }
  return depth == 0;
}

void expect_well_formed(const std::vector<Figure>& figures, const std::string& what) {
  EXPECT_LE(figures.size(), 4u) << what;
  for (const Figure& f : figures) {
    EXPECT_FALSE(f.title.empty()) << what;
    EXPECT_TRUE(brackets_closed(f.title)) << what << ": " << f.title;
    EXPECT_FALSE(f.caption.empty()) << what;
    EXPECT_EQ(xml_fault(f.svg), "") << what << " " << f.slug;
    EXPECT_TRUE(f.svg.starts_with("<svg class=\"vqp\" viewBox=\"0 0 520 340\"")) << what;
    EXPECT_NE(f.svg.find(" width=\"520\" height=\"340\">"), std::string::npos) << what;
    EXPECT_FALSE(has_non_finite(f.svg)) << what << " " << f.slug;
  }
}

TEST(FiguresData, OverlapCheckerCatchesCrowdedLabels) {
  // The axis the window showed: "0.0001" and "0.00012" ran together.
  const std::string g = "<line class=\"vqp-g\" x1=\"1\" y1=\"44\" x2=\"1\" y2=\"278\"/>";
  const std::string crowded = g + "<text class=\"vqp-t\" x=\"300.0\" y=\"298\">0.0001</text>" + g +
                              "<text class=\"vqp-t\" x=\"358.0\" y=\"298\">0.00012</text>";
  EXPECT_EQ(overlapping_ticks(crowded), "0.0001 | 0.00012");
  EXPECT_EQ(overlapping_ticks(g + "<text class=\"vqp-t\" x=\"300.0\" y=\"298\">0.0001</text>" + g +
                              "<text class=\"vqp-t\" x=\"370.0\" y=\"298\">0.00012</text>"),
            "");
}

TEST(FiguresData, EveryWorkedExampleGetsWellFormedFigures) {
  const model::ModelPack& pack = model::bundled_pack();
  int solved = 0, with_figures = 0, n = 0;
  for (const WorkedExample& ex : worked_examples()) {
    const compute::Answer answer = compute::compute(pack, ex.key, ex.inputs, ex.target);
    if (answer.outcome != "SOLVED") continue;
    ++solved;
    // Every other example starts from the cached answer, as the window does;
    // the others make their first evaluation themselves. The budget keeps
    // each call short.
    std::optional<CachedAnswer> cached;
    if (n++ % 2 == 0) cached = CachedAnswer{answer, 0};
    std::vector<Figure> figures;
    ASSERT_NO_THROW(figures = figures_for_answer(pack, ex.key, ex.inputs, ex.target, 150,
                                                 std::nullopt, std::move(cached)))
        << ex.key;
    expect_well_formed(figures, ex.key);
    for (const Figure& f : figures) EXPECT_EQ(overlapping_ticks(f.svg), "") << ex.key << " " << f.slug;
    with_figures += figures.empty() ? 0 : 1;
  }
  EXPECT_GT(solved, 100);
  // A solved capability always has at least its answer to show.
  EXPECT_EQ(with_figures, solved);
}

TEST(FiguresData, ExtremeValuesNeverBreakADocument) {
  const model::ModelPack& pack = model::bundled_pack();
  // Near the largest double the axes' padding overflows unless kept finite.
  const char* const values[] = {"0",       "-0",       "1e308",  "-1e308", "1e-320",
                                "-7",      "1.2e308",  "-1.7e308", "5.6e307", "-1e-307"};
  for (const WorkedExample& ex : worked_examples()) {
    for (std::size_t at = 0; at < ex.inputs.size(); ++at) {
      for (const char* v : values) {
        compute::InputList inputs = ex.inputs;
        inputs[at].second = compute::InputValue::str(v);
        std::vector<Figure> figures;
        ASSERT_NO_THROW(figures = figures_for_answer(pack, ex.key, inputs, ex.target, 40,
                                                     std::nullopt, std::nullopt))
            << ex.key << " " << v;
        expect_well_formed(figures, ex.key + " with " + inputs[at].first + "=" + v);
      }
    }
  }
}

TEST(FiguresData, ValuesNearTheLargestDoubleDrawFiniteDocuments) {
  const model::ModelPack& pack = model::bundled_pack();
  const char* const requests[] = {
      R"({"key":"rms_current","inputs":{"Irms":"1.2e308 A"}})",
      R"({"key":"first_law_thermodynamics","inputs":{"Q":"1.5 kJ","W":"1.7e308 J"},"target":"dU"})",
      R"({"key":"electrical_power","inputs":{"I":-1.0,"P":5.618683917329494e+307},"target":"V"})",
  };
  for (const char* request : requests) {
    const std::vector<Figure> figures = figures_for_request(pack, request);
    EXPECT_FALSE(figures.empty()) << request;
    expect_well_formed(figures, request);
  }
}

// What a sweep's caption says it plotted: "{} as {} runs from {} to {}{}, ...".
struct SweptRange {
  std::string name;
  double lo = 0, hi = 0;
  std::string unit;
};

std::optional<SweptRange> swept_range(const Figure& f) {
  static const std::regex re(R"( as (\S+) runs from (\S+) to (\S+?)(?: ([^,]+))?, every other input)");
  std::smatch m;
  if (!std::regex_search(f.caption, m, re)) return std::nullopt;
  return SweptRange{m[1], std::stod(m[2]), std::stod(m[3]), m[4]};
}

bool whole(double x) { return x == std::trunc(x); }

// A sweep never plots a value its symbol cannot take: an emissivity above 1,
// a refractive index below 1, an angle of incidence beyond 90 degrees, or a
// harmonic number between whole numbers.
TEST(FiguresData, SweepsStayWithinTheValuesASymbolCanTake) {
  const model::ModelPack& pack = model::bundled_pack();
  struct Case {
    const char* request;
    const char* symbol;
    double lo, hi;  // in the unit the value was typed in
    bool integer;
  };
  const Case cases[] = {
      {R"({"key":"stefan_boltzmann_radiation","inputs":{"epsilon":"0.8","A":"0.04 m^2","T":"327 degC"},"target":"P"})",
       "epsilon", 0, 1, false},
      {R"({"key":"stefan_boltzmann_radiation","inputs":{"epsilon":"80 %","A":"0.04 m^2","T":"327 degC"},"target":"P"})",
       "epsilon", 0, 100, false},
      {R"({"key":"snell_law","inputs":{"n1":"1.33","theta1":"70 deg","n2":"1.5"},"target":"theta2"})",
       "theta1", 0, 90, false},
      {R"({"key":"snell_law","inputs":{"n1":"1.1","theta1":"0.5","n2":"1.5"},"target":"theta2"})",
       "n1", 1, 1e300, false},
      {R"({"key":"string_harmonics","inputs":{"n":"3","T":"72 N","mu":"1.8 g/m","L":"50 cm"},"target":"f"})",
       "n", 1, 1e300, true},
      {R"({"key":"closed_pipe_harmonics","inputs":{"n":"3","L":"40 cm"},"target":"f"})",
       "n", 1, 1e300, true},
  };
  for (const Case& c : cases) {
    const std::vector<Figure> figures = figures_for_request(pack, c.request);
    bool seen = false;
    for (const Figure& f : figures) {
      const auto r = swept_range(f);
      if (!r || r->name != c.symbol) continue;
      seen = true;
      EXPECT_GE(r->lo, c.lo) << c.request << "\n" << f.caption;
      EXPECT_LE(r->hi, c.hi) << c.request << "\n" << f.caption;
      if (c.integer) {
        EXPECT_TRUE(whole(r->lo) && whole(r->hi)) << f.caption;
        // Whole numbers are drawn as points, not only as a line.
        EXPECT_NE(f.svg.find("<circle class=\"vqp-d"), std::string::npos) << f.caption;
      }
    }
    EXPECT_TRUE(seen) << c.request;
  }
  // And so for every worked example whose sweep is written in SI.
  for (const WorkedExample& ex : worked_examples()) {
    const model::Relation* rel = model::find_relation(pack.relations, ex.key);
    if (!rel) continue;
    const std::vector<Figure> figures =
        figures_for_answer(pack, ex.key, ex.inputs, ex.target, 150, std::nullopt, std::nullopt);
    for (const Figure& f : figures) {
      const auto r = swept_range(f);
      if (!r || !r->unit.empty()) continue;
      for (const model::SymbolSpec& s : rel->symbols) {
        if (s.name != r->name) continue;
        if (s.min) {
          EXPECT_GE(r->lo, *s.min) << ex.key << ": " << f.caption;
        }
        if (s.max) {
          EXPECT_LE(r->hi, *s.max) << ex.key << ": " << f.caption;
        }
        if (s.integer) {
          EXPECT_TRUE(whole(r->lo) && whole(r->hi)) << ex.key << ": " << f.caption;
        }
      }
    }
  }
}

}  // namespace
}  // namespace torven::figures
