#pragma once
// The figure record that leaves the engine and its self-contained SVG
// document. The document's root, ids and stylesheet are read by the desktop
// (which recolours the greys for its dark theme), so their form is fixed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torven::figures {

// What a figure kind returns: plain title and description, and the SVG
// elements of the picture (which may hold the placeholder "CLIPID").
struct FigureDraft {
  std::string title;
  std::string body;
  std::string description;
};

struct Figure {
  std::string slug;
  std::string title;
  std::string svg;
  std::string caption;
};

inline constexpr std::size_t kMaxFigures = 4;

// The shared stylesheet of every figure document.
std::string_view figure_stylesheet();

// Finishes a draft into a figure and appends it; an absent draft, or a fifth
// figure, changes nothing. `key_slug` is the capability key with "_" replaced
// by "-"; `input_suffix` ends every caption.
void push_figure(std::string_view input_suffix, std::string_view key_slug,
                 std::vector<Figure>& figures, std::optional<FigureDraft> draft);

// The list as a JSON array of {"slug", "title", "svg", "caption"} objects.
std::string figures_json(const std::vector<Figure>& figures);

}  // namespace torven::figures
