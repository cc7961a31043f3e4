#pragma once
// Where a swept value's samples lie and in which order they are evaluated,
// and how the swept value is named.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/figures/results.hpp"

namespace torven::figures {

// The range (lo, hi) the variable's samples are taken from.
std::pair<double, double> sweep_range(const SweepVariable& var);

// Whether the variable can take the value x at all: only odd values for an
// odd-numbered variable (bounds are the range's business).
bool admissible(const SweepVariable& var, double x);

// Ascending samples that always hold the variable's current value (or one
// within 1e-12 relative of it).
std::vector<double> sample_values(const SweepVariable& var, std::uint64_t n);

// At most `count` items evenly picked, the first and the last included.
std::vector<double> thin_evenly(const std::vector<double>& values, std::uint64_t count);

// 0, n - 1, then midpoints breadth first (for 5: 0, 4, 2, 1, 3).
std::vector<std::uint64_t> coarse_to_fine_order(std::uint64_t n);

// "Speed (km/h)": the label capitalised and cut, with the display unit.
std::string axis_title_with_unit(const SweepVariable& var);

// "v", "forces[2]", "m[2,3]", "the number in route".
std::string entry_name(const SweepVariable& var);

// A list input or result for the entries figure: name, unit and numbers.
struct NamedList {
  std::string name;
  std::string unit;
  std::vector<double> numbers;
};

// The candidates (in order, at most `limit`) that pair with the reference:
// same length and unit, equally whole-numbered, and related names.
std::vector<const NamedList*> matching_list_inputs(const std::vector<NamedList>& candidates,
                                                   const NamedList& reference, std::size_t limit);

// Stable ascending sort of samples.
void sort_samples(std::vector<double>& values);

}  // namespace torven::figures
