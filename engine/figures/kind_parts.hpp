#pragma once
// Small parts shared by the figure kinds of other subjects: which inputs
// hold words, genotypes or texts, how node names and units are compared, and
// the equal-scale axes of the figures that place points themselves.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/compute/coerce.hpp"
#include "engine/figures/chart.hpp"
#include "engine/figures/context.hpp"

namespace torven::figures {

// An input's name and its value written as text.
struct NamedText {
  std::string name;
  std::string text;
};

// The stated inputs declared "text" whose value has a text form, in order.
std::vector<NamedText> text_inputs(const compute::InputList& inputs,
                                   const std::vector<DeclaredInput>& declared);

// Text inputs of 3 to 400 characters, each alphabetic or a space; at most
// `limit` of them, in order.
std::vector<NamedText> prefix_text_inputs(const compute::InputList& inputs,
                                          const std::vector<DeclaredInput>& declared,
                                          std::size_t limit);

// A quantity the plane figure plots: a result of the answer or an input.
struct PlottedQuantity {
  std::string name;
  bool from_answer = false;
};

// Whether the quantity's unit (empty when it is not found) is exactly `unit`.
bool same_unit(const std::vector<ResultValue>& results, const std::vector<DeclaredInput>& declared,
               std::string_view unit, const PlottedQuantity& quantity);

// The names of a text cut at ",", ";" and " ", each trimmed, empty ones dropped.
std::vector<std::string> split_names(std::string_view text);

// An input holding a genotype as letter pairs, one pair per gene ("AaBb").
struct GenotypeInput {
  std::string name;
  std::string text;
  std::vector<std::pair<char, char>> pairs;
};

// The stated inputs declared "text" that read as genotypes, in order.
std::vector<GenotypeInput> genotype_inputs(const compute::InputList& inputs,
                                           const std::vector<DeclaredInput>& declared);

// One lower-case letter per gene: "AaBb" gives "ab".
std::string gene_letters(const std::vector<std::pair<char, char>>& pairs);

// Dominant, mixed and recessive genotype of a gene written (a, b).
std::array<std::string, 3> genotype_text(char a, char b);

// The genotype text with gene `index` written as `replacement`.
std::string replace_gene(const std::vector<std::pair<char, char>>& pairs, std::size_t index,
                         std::string_view replacement);

// The input's value coerced by its declaration, when it is a procedure input.
std::optional<compute::CoercedValue> coerced_input(const DeclaredInput& declared,
                                                   const compute::InputValue& value);

// Axes of equal scale around the data (NaN ignored): x over 96..504, y over
// 278..44, the data filling at most 86% of the height. Nothing when the
// data are too far apart for finite axes.
std::optional<std::pair<Axis, Axis>> equal_scale_axes(const std::vector<double>& xs,
                                                      const std::vector<double>& ys);

}  // namespace torven::figures
