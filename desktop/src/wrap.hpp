#pragma once
// Line breaking for the page's wrapped texts. Lines break only at spaces, so
// a number such as 251.646 or 1.2e-05 stays whole, and a number keeps the
// unit after it on its line when the two fit on one line. A single word wider
// than the line is cut between characters, as nothing else can show it.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace torven::desktop {

// The width of a piece of text in the font in use.
using MeasureText = std::function<float(std::string_view)>;

// Where the line that starts at the beginning of `text` ends: the byte count
// it takes (at least one character when `text` is not empty and `line_start`
// is set). Returns 0 when nothing fits and the text may move to a new line
// (`line_start` false). A newline ends the line. The spaces at the break are
// not included; the caller skips them.
std::size_t wrap_cut(std::string_view text, float width, bool line_start, const MeasureText& measure);

// The text with every break turned into a newline (the spaces at a break
// dropped), wrapped at `width`.
std::string wrap_text(std::string_view text, float width, const MeasureText& measure);

// The text when it fits in `width`, else its longest start that fits with
// "…" after it (blanks before the "…" dropped); "…" alone at the least.
std::string ellipsize(std::string_view text, float width, const MeasureText& measure);

}  // namespace torven::desktop
