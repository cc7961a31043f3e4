#pragma once
// Small helpers on byte strings that need no Unicode knowledge.

#include <string>
#include <string_view>
#include <vector>

namespace torven::base {

// The parts with `sep` between each two: join({"a", "b"}, ", ") is "a, b".
inline std::string join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

}  // namespace torven::base
