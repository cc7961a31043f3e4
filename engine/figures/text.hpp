#pragma once
// Small text helpers of the figures: cutting, capitalising and cleaning
// labels. Characters are Unicode scalar values throughout.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torven::figures {

// A text of more than n characters becomes its first n - 3 characters, with
// trailing white space removed, followed by "..."; shorter texts stay.
std::string shorten_text(std::string_view text, std::size_t n);

// shorten_text for a phrase that goes into a title: a cut must not leave a
// bracket open ("energy (its increase..." reads as broken). The phrase then
// ends at the whole word before the opening bracket; when nothing stands
// before it, the open brackets are closed after the "...".
std::string shorten_phrase(std::string_view text, std::size_t n);

// The first character replaced by its full upper-case mapping.
std::string capitalize_first(std::string_view text);

// The first character lower-cased: ASCII rule below U+00C0, full Unicode
// mapping above; the rest unchanged.
std::string lowercase_first(char32_t first, std::string_view rest);

// An ordinary capitalised first word ("Kinetic", "Über") is lower-cased so
// the label reads inside a sentence; "DC voltage", "pH" and "X" stay.
std::string clean_label(std::string_view text);

// "Kinetic energy (J)" -> "Kinetic energy": cut before the last " (" when the
// text ends with ")".
std::string strip_unit_suffix(std::string_view text);

// A title for a computed label: "{}, as computed" or "The computed {}".
std::string computed_caption(std::string_view label);

// 4 significant digits each.
std::vector<std::string> number_texts(const std::vector<double>& values);

// "{label}: {value}" or "{label}: no answer", by position.
std::vector<std::string> label_pairs(const std::vector<std::string>& labels,
                                     const std::vector<std::optional<double>>& values);

// Ascending positions in 1..a spread evenly, both ends included.
std::vector<std::uint64_t> even_positions(std::uint64_t a, std::uint64_t count);

// Prefix labels: the prefix of each length, tail-cut to 6 characters.
std::vector<std::string> heat_row_labels(const std::vector<std::uint64_t>& lengths,
                                         const std::u32string& text);
std::vector<std::string> heat_column_labels(const std::vector<std::uint64_t>& lengths,
                                            const std::u32string& text);

std::string join(const std::vector<std::string>& parts, std::string_view sep);

// Saturating conversions of a product computed in f64: negative or NaN to 0,
// at or above 2^64 to the largest u64.
std::uint64_t to_u64(double v);

}  // namespace torven::figures
