/*
 * Finishes figure drafts into self-contained SVG documents and serialises the list as JSON.
 * push_figure numbers each figure by its place in the list and derives every id from the key slug
 * and that number. It puts the clip id in for the "CLIPID" placeholder, then wraps the body in the
 * fixed root element with the shared stylesheet, an escaped title and an escaped description. The
 * stylesheet is built once and reused by every figure.
 */
#include "engine/figures/document.hpp"

#include "engine/base/json.hpp"
#include "engine/figures/chart.hpp"

namespace torven::figures {

namespace {

constexpr std::string_view kMono = "font-family:ui-monospace,Menlo,Consolas,monospace";

// Rules are written as selector{declarations} with no whitespace, in array order. Order matters:
// the shared .vqp-c2,.vqp-c3,.vqp-c4 rule comes first, so the later .vqp-c4 rule's stroke-width
// 1.8 overrides its 2.4.
std::string build_stylesheet() {
  const std::pair<std::string_view, std::string> rules[] = {
      {".vqp-g", "stroke:#8a879455;stroke-width:1"},
      {".vqp-f", "fill:none;stroke:#8a8794"},
      {".vqp-t", "fill:#85828f;" + std::string(kMono) + ";font-size:14px"},
      {".vqp-l", "fill:#7f7c8a;font-size:15px;font-weight:600"},
      {".vqp-c",
       "fill:none;stroke:#e0306f;stroke-width:2.6;stroke-linejoin:round;stroke-linecap:round"},
      {".vqp-c2,.vqp-c3,.vqp-c4",
       "fill:none;stroke-width:2.4;stroke-linejoin:round;stroke-linecap:round"},
      {".vqp-c2", "stroke:#18a874"},
      {".vqp-c3", "stroke:#7a5cf0"},
      {".vqp-c4", "stroke:#8a8794;stroke-width:1.8"},
      {".vqp-m", "fill:#18a874;stroke:#8a8794;stroke-width:1"},
      {".vqp-mt", "fill:#18a874;" + std::string(kMono) + ";font-size:15px;font-weight:600"},
      {".vqp-d", "fill:#e0306f"},
      {".vqp-d2", "fill:#18a874"},
      {".vqp-d3", "fill:#7a5cf0"},
      {".vqp-d4", "fill:#8a8794"},
      {".vqp-b", "fill:#e0306f99"},
      {".vqp-b2", "fill:#18a87499"},
      {".vqp-b3", "fill:#7a5cf099"},
      {".vqp-b4", "fill:#8a879473"},
      {".vqp-s", "fill:#e0306f40"},
      {".vqp-s2", "fill:#18a87440"},
      {".vqp-s3", "fill:#7a5cf040"},
      {".vqp-s4", "fill:#8a879440"},
      {".vqp-bt", "fill:#7f7c8a;font-size:13px;font-weight:600"},
      {".vqp-lt", "fill:#7f7c8a;font-size:13px"},
      {".vqp-k", "fill:none;stroke:#8a8794;stroke-width:2"},
      {".vqp-vt", "fill:#18a874;" + std::string(kMono) + ";font-size:13px"},
      {".vqp-hp", "fill:#e0306f"},
      {".vqp-hn", "fill:#7a5cf0"},
      {".vqp-ht", "fill:#7f7c8a;" + std::string(kMono)},
  };
  std::string css;
  for (const auto& [selector, declarations] : rules) {
    css += selector;
    css += '{';
    css += declarations;
    css += '}';
  }
  return css;
}

// The search resumes after the inserted text, so a replacement that contains `what` is not scanned
// again.
void replace_all(std::string& text, std::string_view what, std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

// A function-local static is built on first use and lives for the program, so the returned view
// stays valid.
std::string_view figure_stylesheet() {
  static const std::string css = build_stylesheet();
  return css;
}

void push_figure(std::string_view input_suffix, std::string_view key_slug,
                 std::vector<Figure>& figures, std::optional<FigureDraft> draft) {
  if (!draft) return;
  std::string caption = draft->description + std::string(input_suffix);
  const std::size_t n = figures.size();
  // The caption is built before this check, but nothing is kept when the list already holds
  // kMaxFigures.
  if (n >= kMaxFigures) return;
  // Example: the third figure for slug "a-b" gets root "vqr-a-b-3", ids "vqr-a-b-3-t",
  // "vqr-a-b-3-d" and clip "vqr-a-b-3-k", and slug "a-b-live-3". Ids are unique only within one
  // list.
  const std::string number = std::to_string(n + 1);
  const std::string root = "vqr-" + std::string(key_slug) + "-" + number;
  const std::string title_id = root + "-t";
  const std::string desc_id = root + "-d";
  std::string body = std::move(draft->body);
  replace_all(body, "CLIPID", root + "-k");

  std::string svg;
  // Room for the wrapper and stylesheet; only a capacity hint.
  svg.reserve(body.size() + 1600);
  svg += "<svg class=\"vqp\" viewBox=\"0 0 520 340\" role=\"img\" aria-labelledby=\"" + title_id +
         "\" aria-describedby=\"" + desc_id +
         "\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"system-ui, sans-serif\" "
         "font-size=\"12\" width=\"520\" height=\"340\">";
  svg += "<style>";
  svg += figure_stylesheet();
  svg += "</style>";
  svg += "<title id=\"" + title_id + "\">" + xml_escape(draft->title) + "</title>";
  svg += "<desc id=\"" + desc_id + "\">" + xml_escape(caption) + "</desc>";
  // The body is inserted as it is; only the title and caption are escaped.
  svg += body;
  svg += "</svg>";

  figures.push_back(Figure{std::string(key_slug) + "-live-" + number, std::move(draft->title),
                           std::move(svg), std::move(caption)});
}

std::string figures_json(const std::vector<Figure>& figures) {
  base::JsonArray list;
  list.reserve(figures.size());
  for (const Figure& f : figures) {
    base::JsonObject o;
    // The keys are written in this fixed order for each figure.
    o.emplace_back("slug", base::Json(f.slug));
    o.emplace_back("title", base::Json(f.title));
    o.emplace_back("svg", base::Json(f.svg));
    o.emplace_back("caption", base::Json(f.caption));
    list.emplace_back(std::move(o));
  }
  return base::write_json(base::Json(std::move(list)));
}

}  // namespace torven::figures
