#pragma once
// What the panels of the window hold: the top bar, the side panel's search
// and navigation, the home page of a model, the About window's body.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/src/app.hpp"
#include "desktop/src/data.hpp"
#include "desktop/src/palette.hpp"

namespace torven::desktop {

// Top bar: the product mark (home), the question box with Ask, the theme
// switch and About.
void top_bar(Rgba accent, App& app);

// Side panel: the search box with its results, or the model's navigation
// when the box is empty.
void search_panel(App& app, const Palette& palette);

// Whether the search box holds the keyboard focus (after this frame).
bool search_box_active();

// About window body.
void about_window(Rgba weak_text, Rgba accent);

// The body of the home pages: the "Not read" card of a question nothing
// read, then the model's home page, in a column `width` wide after `margin`.
void home_page_body(App& app, const Palette& palette, std::string_view model, float margin,
                    float width);

// The home page of a model: its header card and the grid of topic cards.
// Draws nothing for a model the catalogue lacks.
void model_home(App& app, const Palette& palette, std::string_view model, float width);

// The card of a question that no capability reads: the question, the
// message and the closest capabilities; a click on one clears the miss and
// opens it.
void show_not_read(App& app, const Palette& palette, float width);

// The "Not read" card's line about the capability page left below it.
std::string earlier_page_note(std::string_view title);
// "{} capabilities in {} topics · version {}" of a catalogue entry.
std::string counts_line(const IndexModel& entry);
// Capability triples over all topics of an entry.
std::size_t capability_count(const IndexModel& entry);
// Columns of the topic grid for an available width: 1 to 3, one per 360.
int topic_columns(float available);

}  // namespace torven::desktop
