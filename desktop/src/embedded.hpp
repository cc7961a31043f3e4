#pragma once
// Files compiled into the program as exact bytes: the model's documents, the
// window icon and the six font faces.

#include <string_view>

namespace torven::embedded {
std::string_view classical_physics_display() noexcept;
std::string_view model_catalogue() noexcept;
std::string_view window_icon_png() noexcept;
std::string_view font_sans() noexcept;          // DejaVu Sans Book
std::string_view font_sans_bold() noexcept;     // DejaVu Sans Bold
std::string_view font_mono() noexcept;          // DejaVu Sans Mono Book
std::string_view font_serif() noexcept;         // DejaVu Serif Book
std::string_view font_serif_italic() noexcept;  // DejaVu Serif Italic
std::string_view font_serif_bold() noexcept;    // DejaVu Serif Bold
}  // namespace torven::embedded
