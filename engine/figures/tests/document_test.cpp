// The figure document: ids, slug, escaping, the clip placeholder, the caption
// and the limit of four figures.

#include <gtest/gtest.h>

#include "engine/base/json.hpp"
#include "engine/figures/document.hpp"

namespace torven::figures {
namespace {

// Builds a draft from a title, an SVG body and a description, with short defaults.
FigureDraft draft(std::string title = "T", std::string body = "", std::string desc = "D.") {
  return FigureDraft{std::move(title), std::move(body), std::move(desc)};
}

TEST(Document, StylesheetIsFixed) {
  // The stylesheet is a fixed 1230-character text with no spaces and no ";}".
  const std::string_view css = figure_stylesheet();
  EXPECT_EQ(css.size(), 1230u);
  EXPECT_TRUE(css.starts_with(".vqp-g{stroke:#8a879455;stroke-width:1}.vqp-f{"));
  EXPECT_TRUE(css.ends_with(".vqp-ht{fill:#7f7c8a;font-family:ui-monospace,Menlo,Consolas,monospace}"));
  EXPECT_EQ(css.find(";}"), std::string_view::npos);
  EXPECT_EQ(css.find(' '), std::string_view::npos);
}

TEST(Document, IdsSlugAndRoot) {
  std::vector<Figure> figures;
  // Each push numbers the figure by its position. The third gets slug "kinetic-energy-live-3" and
  // element ids starting "vqr-kinetic-energy-3". CLIPID in its body becomes that prefix plus "-k".
  push_figure("", "kinetic-energy", figures, draft());
  push_figure("", "kinetic-energy", figures, draft());
  push_figure(" Your inputs: m = 3.", "kinetic-energy", figures,
              draft("a < b & c", "<g clip-path=\"url(#CLIPID)\"/><clipPath id=\"CLIPID\"/>", "x \"y\"."));
  ASSERT_EQ(figures.size(), 3u);
  const Figure& f = figures[2];
  EXPECT_EQ(f.slug, "kinetic-energy-live-3");
  // The title is stored as given and escaped only inside the SVG. The caption is the description
  // followed by the inputs text.
  EXPECT_EQ(f.title, "a < b & c");
  EXPECT_EQ(f.caption, "x \"y\". Your inputs: m = 3.");
  const std::string head =
      "<svg class=\"vqp\" viewBox=\"0 0 520 340\" role=\"img\" "
      "aria-labelledby=\"vqr-kinetic-energy-3-t\" aria-describedby=\"vqr-kinetic-energy-3-d\" "
      "xmlns=\"http://www.w3.org/2000/svg\" font-family=\"system-ui, sans-serif\" "
      "font-size=\"12\" width=\"520\" height=\"340\"><style>";
  EXPECT_TRUE(f.svg.starts_with(head));
  EXPECT_NE(f.svg.find("</style><title id=\"vqr-kinetic-energy-3-t\">a &lt; b &amp; c</title>"
                       "<desc id=\"vqr-kinetic-energy-3-d\">x &quot;y&quot;. Your inputs: m = 3.</desc>"
                       "<g clip-path=\"url(#vqr-kinetic-energy-3-k)\"/>"
                       "<clipPath id=\"vqr-kinetic-energy-3-k\"/></svg>"),
            std::string::npos);
  EXPECT_EQ(f.svg.find("CLIPID"), std::string::npos);
  // No inputs: the caption is the description.
  EXPECT_EQ(figures[0].caption, "D.");
}

TEST(Document, AbsentAndFifthDraftsChangeNothing) {
  std::vector<Figure> figures;
  // A missing draft adds nothing, and of six drafts only the first four are kept; the fourth is
  // numbered 4.
  push_figure("", "k", figures, std::nullopt);
  EXPECT_TRUE(figures.empty());
  for (int i = 0; i < 6; ++i) push_figure("", "k", figures, draft(std::to_string(i)));
  ASSERT_EQ(figures.size(), 4u);
  EXPECT_EQ(figures[3].title, "3");
  EXPECT_EQ(figures[3].slug, "k-live-4");
}

TEST(Document, JsonList) {
  std::vector<Figure> figures;
  push_figure("", "k", figures, draft("t\"", "", "d"));
  // Each figure becomes a four-member object: slug first, then title, svg and description. An
  // empty list gives "[]".
  auto parsed = base::parse_json(figures_json(figures));
  ASSERT_TRUE(parsed);
  const auto& o = parsed->as_array().at(0).as_object();
  ASSERT_EQ(o.size(), 4u);
  EXPECT_EQ(o[0].first, "slug");
  EXPECT_EQ(o[1].second.as_string(), "t\"");
  EXPECT_EQ(o[2].first, "svg");
  EXPECT_EQ(o[3].second.as_string(), "d");
  EXPECT_EQ(figures_json({}), "[]");
}

}  // namespace
}  // namespace torven::figures
