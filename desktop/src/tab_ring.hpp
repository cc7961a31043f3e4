#pragma once
// Keyboard focus across the whole window. The GUI layer moves the focus with
// Tab only between the text boxes of one panel, so Tab in the question box
// or the search box could never leave it, and no button could be reached.
// Here the widgets that take part register themselves in drawing order each
// frame (the top bar, the side panel, then the page), and Tab or Shift+Tab,
// taken from the GUI layer, moves along that order from the widget that
// holds the focus: a text box starts editing with its text selected, a
// button or a drop-down gets the focus frame and is pressed by Enter or
// Space.

#include <cstddef>
#include <vector>

namespace torven::desktop {

// A text box; a button (pressed by Enter or Space); a drop-down, whose
// value Up and Down step through while it holds the focus (a list opened
// from the keyboard could not be left with it).
enum class StopKind { text, button, choice };

// Registers the last item drawn as the next stop of this frame's order.
// Disabled items are left out.
void tab_stop(StopKind kind);

// At the start of a frame, before any widget is drawn: moves the focus by
// `steps` stops (negative: backwards) over the order the previous frame
// registered, then starts this frame's order afresh.
void tab_ring_begin_frame(int steps);

// Whether a button or drop-down holds the keyboard focus (its focus frame
// shown). Enter and Space then press it.
bool tab_ring_button_focused();

// Presses the focused button in the next frame. False when none is focused
// (a drop-down is not pressed).
bool tab_ring_press_focused();

// For the drop-down just drawn, with its list closed: -1 or +1 when it holds
// the focus and Up or Down was pressed in this frame, else 0.
int tab_ring_choice_step();

// The focus order as the last frame registered it, for tests and the probe:
// the index of the stop that holds the focus, if any, and the number of
// stops.
struct TabRingState {
  std::size_t stops = 0;
  std::ptrdiff_t focused = -1;
};
TabRingState tab_ring_state();

// Pure: the index reached from `current` (-1: none) by `steps` over `count`
// stops, wrapping at both ends. With no current stop, forward starts at
// `first_forward` and backward at `first_backward`, each counted as one
// step. count 0 gives -1.
std::ptrdiff_t tab_ring_next(std::ptrdiff_t current, int steps, std::size_t count,
                             std::size_t first_forward, std::size_t first_backward);

}  // namespace torven::desktop
