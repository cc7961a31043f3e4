#pragma once
// The window's look: the dark and light visual settings mapped onto the GUI
// layer's style, the spacing of the text styles, and the desktop's light or
// dark preference.

#include <imgui.h>

namespace torven::desktop {

// Sets the style of the current GUI context to the dark or light theme with
// the program's colours, then the text styles and spacing.
void apply_theme(bool dark);

// Spacing of the text styles (the same in both themes): item spacing, button
// margins and the height of interactive widgets.
void apply_text_styles(ImGuiStyle& style);

// The theme the current style shows (set by apply_theme).
bool theme_is_dark();

// The desktop's colour-scheme preference through the settings portal on the
// session bus, asked with a short timeout and only when a session bus is
// there. True (dark) when nothing says "light".
bool system_prefers_dark();

// The selection fill: the accent with all four channels scaled and rounded
// half up (0.45 of the dark accent, 0.25 of the light one).
ImU32 scaled_colour(unsigned rgb, float factor);

}  // namespace torven::desktop
