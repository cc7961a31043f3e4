#pragma once
// Unicode services on ICU: texts are UTF-8 and are processed as sequences of
// scalar values.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torven::base {

// Decodes UTF-8 to scalar values; every invalid byte sequence becomes one
// U+FFFD (maximal subpart rule) and nothing past the end is ever read.
std::u32string decode_utf8(std::string_view s);
// Decodes the character starting at byte i and moves i past it; an invalid
// sequence (its maximal subpart) gives U+FFFD. Requires i < s.size().
char32_t next_char(std::string_view s, std::size_t& i);
// Copies s with every invalid sequence replaced by U+FFFD.
std::string sanitize_utf8(std::string_view s);
// Encodes scalar values as UTF-8 (a surrogate or out-of-range value is
// written as U+FFFD).
std::string encode_utf8(std::u32string_view s);
void append_utf8(std::string& out, char32_t c);
// Whether s is well-formed UTF-8 (no surrogates, no overlongs).
bool is_valid_utf8(std::string_view s);
// Number of scalar values (each invalid sequence counts as one).
std::size_t count_chars(std::string_view s);

// Character properties.
bool is_white_space(char32_t c);  // Unicode White_Space
bool is_alphabetic(char32_t c);   // Alphabetic
bool is_uppercase(char32_t c);    // Uppercase
bool is_lowercase(char32_t c);    // Lowercase
bool is_numeric(char32_t c);      // general category Nd, Nl or No
bool is_alphanumeric(char32_t c); // is_alphabetic || is_numeric

// Full default case mappings (root locale): "İ" lowers to "i̇", final sigma
// lowers to "ς", "ß" uppers to "SS".
std::string to_lower(std::string_view s);
std::string to_upper(std::string_view s);
// Lower-case mapping of one character as text (may be several characters).
std::u32string lower_char(char32_t c);

// Removes leading and trailing White_Space characters.
std::string_view trim(std::string_view s);
std::string_view trim_start(std::string_view s);
std::string_view trim_end(std::string_view s);

}  // namespace torven::base
