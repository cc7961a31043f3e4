#pragma once
// A capability page: its input fields, how they are built from the model and
// the worked example, and how a page opens (also with the values a question
// was read as).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/src/compute.hpp"
#include "desktop/src/data.hpp"
#include "desktop/src/figures_view.hpp"

namespace torven::desktop {

struct App;

struct InputField {
  std::string symbol;
  std::string label;
  std::string kind_unit;  // SI unit of the kind; empty when unknown; "1" dimensionless
  std::string type;       // "number", or a procedure input's declared type
  std::vector<std::string> choices;
  std::string value;
  std::string unit;
  std::string example_value;
  std::string example_unit;
  bool required = true;
};

struct CapForm {
  std::string key;
  std::vector<InputField> inputs;
  std::optional<std::string> target;
  std::optional<std::string> initial_target;
  std::string_view model = "classical_physics";
  bool is_formula = true;
};

struct CapPage {
  std::string key;
  std::string title;
  std::string topic;
  CapForm form;
  std::vector<FigureView> figures;
  std::optional<AnswerView> answer;
  std::optional<std::string> request_text;
  const BundledModel* model = nullptr;
  const CapData* cap_data = nullptr;
  bool figures_dark = true;
  bool busy = false;
  // Which opening of a page this is: results computed for an earlier page are
  // never applied to a later one, even of the same capability.
  std::uint64_t serial = 0;
};

std::optional<CapForm> build_input_fields(std::string_view key);
std::string kind_unit_text(const model::ModelPack& pack, std::string_view kind);
std::vector<std::string> clone_string_list(const std::vector<std::string>& list);
void open_capability(App& app, std::string_view model, std::string_view key, bool auto_compute);
void select_capability(App& app, std::string_view model, std::string_view key);
// Opens a capability that the person chose in the window (a search result,
// the navigation, a link) rather than one a question was read as, and
// computes its worked example. The question box and a "Not read" card are
// about another question: left in place, they would sit above the worked
// example's answer as if it answered them, so both are cleared once the page
// has opened.
void open_chosen_capability(App& app, std::string_view model, std::string_view key);

}  // namespace torven::desktop
