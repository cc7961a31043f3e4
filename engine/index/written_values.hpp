#pragma once
// Values as questions write them: plain numbers, numbers with units, and
// lists of numbers ("[1, 2, 3]", "(1, 2)", loosely "[1, 2,]"); reading such
// lists, and deciding when two written values are the same.

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/base/json.hpp"
#include "engine/index/stated_value.hpp"

namespace torven::index {

// A written list has at most this many list levels and elements per list.
inline constexpr int max_list_levels = 3;
inline constexpr std::size_t max_list_items = 2000;

// Both finite and |a - b| <= 1e-9 * max(|a|, |b|, 1e-300).
bool numbers_close(double a, double b);

// Reads a written list of numbers: JSON, a tuple "(1, 2)", or the lenient
// form with "+", ".5" or a trailing comma. Absent for anything else (a bare
// number, strings in the list, a fourth level, more than 2000 elements).
std::optional<base::Json> parse_value_text(std::string_view text);

// The lenient list reader: a "[" at chars[position], comma-separated numbers
// and nested lists, a trailing comma allowed; depth 0 is the outermost list.
// Advances position past the closing "]" on success.
std::optional<base::Json> parse_value_items(std::u32string_view chars, std::size_t& position,
                                            int depth);

// Two read lists: equal shape and numbers_close leaf by leaf.
bool json_equal(const base::Json& a, const base::Json& b);

// Whether two documented values of one input agree. With si_mode both are
// objects compared by their "si" numbers; otherwise numbers, list texts and
// "number unit" texts are compared with a relative tolerance.
bool values_agree(const base::Json& a, const base::Json& b, bool si_mode);

// Whether {"si": x} agrees with a documented value in si_mode, without
// writing x as JSON (a finite x reads back from its JSON text unchanged).
bool si_value_agrees(double x, const base::Json& documented);

// A stated value as JSON; a non-finite number becomes null.
base::Json stated_value_json(const StatedValue& value);

// Structural equality: numbers by their text, objects regardless of key
// order.
bool stated_values_equal(const base::Json& a, const base::Json& b);

}  // namespace torven::index
