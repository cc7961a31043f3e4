#pragma once
// Random byte edits of a document for differential tests: each edit replaces,
// inserts or erases one byte at a random place, the new bytes drawn from
// `alphabet`.

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace torven::base::testing {

inline std::string random_edits(std::string text, std::mt19937& rng, std::string_view alphabet,
                                int most_edits) {
  const int edits = 1 + static_cast<int>(rng() % static_cast<unsigned>(most_edits));
  for (int e = 0; e < edits && !text.empty(); ++e) {
    const std::size_t at = rng() % text.size();
    const char c = alphabet[rng() % alphabet.size()];
    switch (rng() % 3) {
      case 0: text[at] = c; break;
      case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
      default: text.erase(at, 1); break;
    }
  }
  return text;
}

}  // namespace torven::base::testing
