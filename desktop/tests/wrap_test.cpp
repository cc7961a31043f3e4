#include "desktop/src/wrap.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/unicode.hpp"

namespace torven::desktop {
namespace {

// One unit per character, as a monospaced font would measure.
float chars(std::string_view s) { return static_cast<float>(base::count_chars(s)); }

TEST(WrapText, BreaksOnlyAtSpacesAndKeepsNumbersWithUnits) {
  struct Case {
    const char* text;
    float width;
    const char* want;
  };
  const Case cases[] = {
      // The GUI layer broke these after "." : "251." / "646 Hz".
      {"The circuit resonates at 251.646 Hz.", 30, "The circuit resonates at\n251.646 Hz."},
      {"Your inputs: C = 0.0001 F, V = 20 V.", 20, "Your inputs:\nC = 0.0001 F,\nV = 20 V."},
      {"every input as you entered it (41 solutions). Marked: your V = 20 V gives", 55,
       "every input as you entered it (41 solutions). Marked:\nyour V = 20 V gives"},
      {"resonates at 251.646 Hz", 21, "resonates at\n251.646 Hz"},
      {"x = 1.2e-05 K^-1 here", 13, "x =\n1.2e-05 K^-1\nhere"},
      // Number and unit fit on the first line: no reason to move them.
      {"a 3 kg b", 6, "a 3 kg\nb"},
      // The pair is wider than a line: it is parted at its space.
      {"12345 kg", 5, "12345\nkg"},
      // Fits whole; newlines are kept; runs of spaces at a break vanish.
      {"short", 10, "short"},
      {"one\ntwo three", 5, "one\ntwo\nthree"},
      {"aa    bb", 3, "aa\nbb"},
      // A word wider than the line is cut between characters, never lost.
      {"abcdefgh", 3, "abc\ndef\ngh"},
      {"µµµµ", 2, "µµ\nµµ"},
      {"", 10, ""},
      {"x", 0, "x"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wrap_text(c.text, c.width, chars), c.want) << c.text << " at " << c.width;
}

TEST(WrapText, CutInsideALineThatContinues) {
  // Mid-line (not at a line start) a word that does not fit moves down.
  EXPECT_EQ(wrap_cut("abcdef", 3, false, chars), 0u);
  EXPECT_EQ(wrap_cut("abcdef", 3, true, chars), 3u);
  EXPECT_EQ(wrap_cut("ab cd", 3, false, chars), 2u);
  // A number that would be parted from its unit moves down with it.
  EXPECT_EQ(wrap_cut("0.5 Hz", 4, false, chars), 0u);
  // Invalid UTF-8 is cut without reading past the end.
  EXPECT_GT(wrap_cut("\xff\xfe\xfd", 1, true, chars), 0u);
}

TEST(WrapText, EllipsisEndsTextsTooLongForTheirRoom) {
  struct Case {
    const char* text;
    float width;
    const char* want;
  };
  const Case cases[] = {
      {"Harmonic frequencies", 30, "Harmonic frequencies"},
      {"Harmonic frequencies", 12, "Harmonic fr\u2026"},
      {"Harmonic frequencies", 10, "Harmonic\u2026"},  // no blank before the dots
      {"Harmonic", 1, "\u2026"},
      {"Harmonic", 0, "\u2026"},
      {"Ωmega", 3, "Ωm\u2026"},
      {"", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ellipsize(c.text, c.width, chars), c.want) << c.text << " " << c.width;
}

}  // namespace
}  // namespace torven::desktop
