#pragma once
// Unit texts ("m/s^2", "J/(mol*K)", "kWh", "°C") turned into an exact
// dimension vector, a factor to SI and an offset; exact rational exponents.

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace torven::model {

// An exact exponent p/q: always reduced, denominator > 0, zero is 0/1.
struct Rational {
  std::int64_t num = 0;
  std::int64_t den = 1;

  double to_double() const { return static_cast<double>(num) / static_cast<double>(den); }
  bool is_zero() const { return num == 0; }
  friend bool operator==(const Rational&, const Rational&) = default;
};

// Reduced num/den with the sign on the numerator; nullopt when den is 0 or the
// reduced value does not fit 64-bit fields.
std::optional<Rational> make_rational(std::int64_t num, std::int64_t den);
// Exact arithmetic; nullopt when the reduced result does not fit.
std::optional<Rational> rational_add(Rational a, Rational b);
std::optional<Rational> rational_sub(Rational a, Rational b);
std::optional<Rational> rational_mul(Rational a, Rational b);

// Positions in a dimension vector. Angle is a base dimension of its own, so
// rad/s is not a frequency.
inline constexpr std::size_t kDimMass = 0;
inline constexpr std::size_t kDimLength = 1;
inline constexpr std::size_t kDimTime = 2;
inline constexpr std::size_t kDimCurrent = 3;
inline constexpr std::size_t kDimTemperature = 4;
inline constexpr std::size_t kDimAmount = 5;
inline constexpr std::size_t kDimLuminous = 6;
inline constexpr std::size_t kDimAngle = 7;
inline constexpr std::size_t kDimensionCount = 8;

// Exponents of mass, length, time, current, temperature, amount of
// substance, luminous intensity and angle.
using Dimension = std::array<Rational, kDimensionCount>;

// A parsed unit: x in the unit stands for x * factor + offset in SI (callers
// leave out the offset for temperature differences).
struct UnitSpec {
  Dimension dims{};
  double factor = 1.0;
  double offset = 0.0;
};

struct BaseUnit {
  std::string_view symbol;
  double factor;
  std::array<int, kDimensionCount> exponents;
  bool takes_prefix;
};

std::expected<UnitSpec, std::string> parse_unit(std::string_view text);

// The dimensions of a mass and of a time, which the question reader checks
// values against often.
const Dimension& mass_dimension();
const Dimension& time_dimension();

// "3", " -2 ", "2/4", "1/-2", "0.25", ".5", "2."; nullopt for anything else
// ("1/0", "+", "1e3", overflow).
std::optional<Rational> parse_rational(std::string_view text);

// The replacement of one character before a unit text is split into tokens
// ("²" -> "^2", "·" -> "*", "−" -> "-"; anything else itself).
std::string fold_unit_text(char32_t c);

// The entry of an exact, case-sensitive symbol ("m", "kg", "Ω"); nullptr when
// the symbol is not a base unit.
const BaseUnit* base_unit(std::string_view symbol);

}  // namespace torven::model
