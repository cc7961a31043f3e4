#pragma once

namespace torven::base {

// The program's own version, printed by --version.
inline constexpr const char* program_version = "1.2.0";
// Its title.
inline constexpr const char* program_title = "TORVEN";

// Anchors the library until it has other code; returns program_version.
const char* version();

}  // namespace torven::base
