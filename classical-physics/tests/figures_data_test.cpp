// The figures of every worked example of the compiled-in model: at most four,
// each a well-formed SVG document of 520 x 340 with a title and a caption.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "classical-physics/src/bundled_pack.hpp"
#include "engine/base/json.hpp"
#include "engine/compute/engine.hpp"
#include "engine/figures/figures.hpp"
#include "classical-physics/tests/worked_examples.hpp"

namespace torven::figures {
namespace {

using torven::testing::WorkedExample;
using torven::testing::worked_examples;

// A small well-formedness check: every tag closes in order, attribute values
// are quoted, and text holds no raw "<" and only known entities.
std::string xml_fault(const std::string& doc) {
  std::vector<std::string> open;
  std::size_t i = 0;
  while (i < doc.size()) {
    if (doc[i] == '&') {
      bool known = false;
      for (const char* e : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"})
        known = known || doc.compare(i, std::char_traits<char>::length(e), e) == 0;
      if (!known) return "bad entity at " + std::to_string(i);
      ++i;
      continue;
    }
    if (doc[i] != '<') {
      if (doc[i] == '>') return "raw > at " + std::to_string(i);
      ++i;
      continue;
    }
    const std::size_t end = doc.find('>', i);
    if (end == std::string::npos) return "unclosed tag at " + std::to_string(i);
    std::string tag = doc.substr(i + 1, end - i - 1);
    i = end + 1;
    if (!tag.empty() && tag[0] == '/') {
      const std::string name = tag.substr(1);
      if (open.empty() || open.back() != name) return "mismatched </" + name + ">";
      open.pop_back();
      continue;
    }
    const bool self_closing = !tag.empty() && tag.back() == '/';
    if (self_closing) tag.pop_back();
    const std::size_t sp = tag.find(' ');
    const std::string name = tag.substr(0, sp);
    if (name.empty()) return "empty tag name";
    // Attributes: name="value" pairs separated by single blanks.
    std::size_t k = sp;
    while (k != std::string::npos && k < tag.size()) {
      if (tag[k] != ' ') return "attribute spacing in <" + name + ">";
      const std::size_t eq = tag.find("=\"", k);
      if (eq == std::string::npos) return "unquoted attribute in <" + name + ">";
      const std::size_t close = tag.find('"', eq + 2);
      if (close == std::string::npos) return "unterminated attribute in <" + name + ">";
      if (tag.substr(eq + 2, close - eq - 2).find('<') != std::string::npos)
        return "< in attribute of <" + name + ">";
      k = close + 1 == tag.size() ? std::string::npos : close + 1;
    }
    if (!self_closing) open.push_back(name);
  }
  if (!open.empty()) return "unclosed <" + open.back() + ">";
  return "";
}

// A "nan" or "inf" written as a number (not inside a word such as "resonant").
bool has_non_finite(const std::string& doc) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (const char* word : {"nan", "inf"}) {
    for (std::size_t at = doc.find(word); at != std::string::npos; at = doc.find(word, at + 1)) {
      const bool before = at > 0 && letter(doc[at - 1]) && doc[at - 1] != 'M' && doc[at - 1] != 'L';
      const bool after = at + 3 < doc.size() && letter(doc[at + 3]);
      if (!before && !after) return true;
    }
  }
  return false;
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

void expect_well_formed(const std::vector<Figure>& figures, const std::string& what) {
  EXPECT_LE(figures.size(), 4u) << what;
  for (const Figure& f : figures) {
    EXPECT_FALSE(f.title.empty()) << what;
    EXPECT_FALSE(f.caption.empty()) << what;
    EXPECT_EQ(xml_fault(f.svg), "") << what << " " << f.slug;
    EXPECT_TRUE(f.svg.starts_with("<svg class=\"vqp\" viewBox=\"0 0 520 340\"")) << what;
    EXPECT_NE(f.svg.find(" width=\"520\" height=\"340\">"), std::string::npos) << what;
    EXPECT_FALSE(has_non_finite(f.svg)) << what << " " << f.slug;
  }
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

}  // namespace
}  // namespace torven::figures
