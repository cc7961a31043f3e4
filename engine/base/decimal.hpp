#pragma once
// Correctly rounded decimal parsing.

#include <optional>
#include <string_view>

namespace torven::base {

// Reads the whole text as a decimal floating-point number ("12", "-0.5",
// "1e400", ".5", "5."); correctly rounded, overflow gives +-inf and underflow
// +-0. Leading "+" is accepted. No white space, no "inf"/"nan", no hex.
// nullopt when the text is not such a number.
std::optional<double> parse_decimal(std::string_view s);

}  // namespace torven::base
