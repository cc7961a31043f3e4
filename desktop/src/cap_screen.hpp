#pragma once
// The capability page as the window shows it: the question echo and its
// readings, the header with the equation and conditions, the inputs with the
// Compute and Reset buttons, the answer, its explanation and the figures.
// Everything is rebuilt from App and the open page on every frame.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/src/cap_page.hpp"
#include "desktop/src/compute.hpp"
#include "desktop/src/palette.hpp"
#include "desktop/src/search.hpp"

namespace torven::desktop {

struct App;

// The page body of the central column: `margin` of space on the left, then
// the page in a column exactly `width` wide. Draws the "Not read" card of a
// question nothing read (on every page kind) and, on a capability page, its
// cards; applies their clicks after all of them are drawn.
void draw_capability_page(App& app, const Palette& palette, float margin, float width);

// ---------------------------------------------------------------------------
// Pieces of the page that do not need a frame, for the page and its tests.

// The note over an answer that "Find" has since been switched away from:
// which quantity the answer found and which one Compute will find; empty
// while the answer is for the quantity asked for (or busy, or unknown).
std::string earlier_request_note(const CapPage& page);
// Whether the page's answer is still the one it had when the last question
// was not read (no Compute since): it then does not answer the question in
// the "Not read" card above it.
bool answer_predates_miss(const App& app, const CapPage& page);
// The reading's message once the page has a solved answer: marked as what
// the first reading said, not as what is still wrong.
std::string solved_reading_note(std::string_view message);
// The answer card's title for an outcome code.
std::string_view answer_title(std::string_view outcome);
// The room of the unit editor beside a value editor (the editor is 12
// narrower): 96, or wide enough for the unit text (its width given) with
// its margins, up to half the column so the value keeps its room.
float unit_editor_room(float unit_text_width, float column);
// "{} ms" with two decimals below 1, one below 100, none from 100 on.
std::string elapsed_text(double ms);
// Columns of the input grid at an available width: floor(w / 330), 1 to 3.
std::size_t input_columns(float width);
// A value as the page shows it: beyond 1500 characters, the first 1500 and " …".
std::string shown_on_screen(std::string_view shown);
// What Copy puts on the clipboard: every digit, then a space and the unit.
std::string copy_text(const ValueLine& line);
// The fields the inputs card shows, by index: all but the target's.
std::vector<std::size_t> visible_fields(const CapForm& form);
// "{symbol} — {label}" of the target's field; the target alone when no
// field has it; empty without a target.
std::string target_preview(const CapForm& form);
// "Read from the question: m = 3 kg, n = 2."; empty when nothing was read.
// The inputs taken (by name) are left to taken_values_text.
std::string read_values_text(const std::vector<ReadInput>& inputs,
                             const std::vector<std::pair<std::string, std::string>>& taken = {});
// "Taken as known: u = 0 m/s (from rest), g = 9.80665 m/s^2 (standard
// gravity)." for the inputs taken from the wording or as standard, a whole
// number without its ".0"; empty when none was.
std::string taken_values_text(const std::vector<ReadInput>& inputs,
                              const std::vector<std::pair<std::string, std::string>>& taken);
// "Your question asks for its size: 1 m/s^2." where the question's answer is
// the computed result with its sign turned ("the magnitude of its
// deceleration" of a = -1 m/s^2); empty otherwise, and once the form's values
// give another result.
std::string size_asked_text(const AskReading& reading, const AnswerView& answer);
// "Your question asks for it in kJ: 300 kJ.": the reader's answer in the
// unit the question named, while the page still shows that answer (or its
// size); empty otherwise.
std::string unit_asked_text(const AskReading& reading, const AnswerView& answer);
// Back to the worked example: every value and unit, and the first target.
void reset_form(CapForm& form);

// A label in the bold family at 11.5 in the colour.
void section_heading(Rgba colour, std::string_view text);

}  // namespace torven::desktop
