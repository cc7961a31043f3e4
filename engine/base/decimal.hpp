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

// A number as Python's float() spells it, without white space or
// underscores: an optional sign, then "inf", "infinity" or "nan" in any
// letter case, or a decimal number as parse_decimal reads it (no second
// sign). The sign applies to infinities and NaN too. nullopt for anything
// else.
std::optional<double> parse_float_text(std::string_view s);

}  // namespace torven::base
