#pragma once
// The results of an answer as the figures see them, numbers read out of JSON
// values, short texts of values, and inputs with one value changed. All pure;
// absence is the only failure.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/compute/request.hpp"
#include "engine/figures/chart.hpp"
#include "engine/model/pack.hpp"

namespace torven::figures {

struct ResultValue {
  std::string name;
  std::string unit;
  std::string meaning;
  base::Json value;
};

// A whole result by name, or entry `entry` of a result whose value is a list.
struct ResultSelector {
  std::string name;
  std::optional<std::uint64_t> entry;

  friend bool operator==(const ResultSelector&, const ResultSelector&) = default;
};

enum class Place { whole, entry };

// A number written inside a text input: the whole text and the byte range of
// its digits.
struct TextSpan {
  std::string text;
  std::uint64_t start = 0;
  std::uint64_t end = 0;
};

// One numeric value of the request that a sweep or grid can vary.
struct SweepVariable {
  Place place = Place::whole;
  std::uint64_t index = 0;
  std::optional<double> min;
  std::optional<double> max;
  std::optional<double> step;
  bool cell_of_matrix = false;
  std::uint64_t columns = 0;
  std::string input;
  std::string typed_unit;
  std::string label;
  std::string unit;
  std::vector<double> values;
  std::vector<ResultSelector> series;
  std::optional<TextSpan> text_span;
  std::optional<std::string> text_result;
  std::optional<std::vector<double>> preset_samples;
  double value = 0.0;
  bool integer = false;
  // Only odd whole numbers can occur (a closed pipe's harmonics).
  bool odd = false;
  bool wide = false;
  bool log_scale = false;
  bool stepped = false;
};

// A JSON number whose text reads as a finite double.
std::optional<double> finite_number(const base::Json& value);

// The results the figures plot: a procedure's values in answer order, or a
// formula's solved quantity.
std::vector<ResultValue> answer_results(const model::ModelPack& pack, std::string_view key,
                                        const compute::Answer& answer);

// Every element a finite JSON number, else nothing.
std::optional<std::vector<double>> finite_numbers(const base::JsonArray& values);

// "yes"/"no" for a boolean, a string of 1 to 48 characters itself.
std::optional<std::string> value_text(const base::Json& value);

// "v = 3.5 m/s", "F = [1, 2, 3, 4, ...] N", "z = 1 + 2i", "ok = yes".
std::optional<std::string> result_summary(const ResultValue& result);

// An input value written the way the engine reads it.
std::optional<std::string> value_as_text(const compute::InputValue& value);

// "6 ohm" -> (6, "ohm"); "12" -> (12, "").
std::optional<std::pair<double, std::string>> read_number_and_unit(std::string_view text);

// The inputs with the variable's input set to x, as the text the engine reads.
compute::InputList sample_input_value(const compute::InputList& inputs, const SweepVariable& var,
                                      double x);

compute::InputList inputs_with_value(const compute::InputList& inputs, std::string_view name,
                                     std::string_view text);

// "Kinetic energy (J)", "Forces, entry 2 (N)".
std::string result_label(const std::vector<ResultValue>& results, const ResultSelector& selector);
// The same label in at most `room` characters, for an axis: a description
// too long keeps its head words ("Horizontal distance (m)" of "horizontal
// distance to the landing point"), never just the symbol while there is a
// description to read.
std::string short_result_label(const std::vector<ResultValue>& results,
                               const ResultSelector& selector, std::size_t room);

// The number a selector picks from the results.
std::optional<double> selector_value(const std::vector<ResultValue>& results,
                                     const ResultSelector& selector);

// The first result of that name, or nullptr.
const ResultValue* find_result(const std::vector<ResultValue>& results, std::string_view name);

// The meaning of the named result, else its name, else the name given.
std::string display_label(const std::vector<ResultValue>& results, std::string_view name);

std::optional<std::string> value_text_by_name(const std::vector<ResultValue>& results,
                                              const std::optional<std::string>& name);

std::optional<std::pair<double, double>> read_complex(const base::Json& value);
std::string complex_text(double re, double im);

// Rows of 1 to 40 equal-length rows of 1 to 40 finite numbers.
std::optional<std::vector<std::vector<double>>> matrix_value(const base::Json& value);

// A bar chart of one series, with an optional highlighted category.
std::string bar_chart_one(const std::vector<std::string>& categories, const BarSeries& series,
                          std::optional<std::uint64_t> highlight, std::string_view x_title,
                          std::string_view y_title, std::string_view note);

}  // namespace torven::figures
