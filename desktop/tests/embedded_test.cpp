/*
 * Checks that each embedded resource accessor returns exactly the bytes of its source file: the
 * system DejaVu fonts and the source tree's window icon.
 */
#include "desktop/src/embedded.hpp"

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace {

// Binary mode keeps the bytes untranslated; a file that cannot be opened reads as empty.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The assembler's copy must be the file byte for byte: a truncated or padded
// font would load with missing glyphs rather than fail.
TEST(Embedded, BinaryFilesAreTheirFilesExactly) {
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
  const struct {
    // Accessor for the embedded bytes, paired below with its file on disk.
    std::string_view (*bytes)() noexcept;
    std::string path;
  } cases[] = {
      {torven::embedded::font_sans, dejavu + "DejaVuSans.ttf"},
      {torven::embedded::font_sans_bold, dejavu + "DejaVuSans-Bold.ttf"},
      {torven::embedded::font_mono, dejavu + "DejaVuSansMono.ttf"},
      {torven::embedded::font_serif, dejavu + "DejaVuSerif.ttf"},
      {torven::embedded::font_serif_italic, dejavu + "DejaVuSerif-Italic.ttf"},
      {torven::embedded::font_serif_bold, dejavu + "DejaVuSerif-Bold.ttf"},
      {torven::embedded::window_icon_png,
       std::string(TORVEN_SOURCE_DIR) + "/classical-physics/data/icon.png"},
  };
  for (const auto& c : cases) {
    const std::string expected = read_file(c.path);
    // An empty read means the reference file is missing; stopping here keeps an empty embedded
    // copy from matching it and passing.
    ASSERT_FALSE(expected.empty()) << c.path;
    EXPECT_EQ(c.bytes(), expected) << c.path;
  }
}

}  // namespace
