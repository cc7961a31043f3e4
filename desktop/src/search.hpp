#pragma once
// Questions and search from the window: the engine's question outcome turned
// into a reading (or a miss), and the engine's search results turned into
// rows with titles and topics from the catalogue.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/json.hpp"

namespace torven::desktop {

struct App;

struct SearchHit {
  std::string key;
  std::string title;
  std::string topic;
  std::string model_display;
  std::string_view model = "classical_physics";
  float score = 0;
};

struct ReadInput {
  std::string name;
  std::string value;
  std::string unit;
};

struct AskReading {
  SearchHit hit;
  std::vector<ReadInput> inputs;
  // The inputs the reader took from the wording or as standard ("from rest"
  // gives u = 0, g is standard gravity), not from a stated value: (name, why),
  // the reason empty when the reader gave none.
  std::vector<std::pair<std::string, std::string>> taken;
  std::vector<SearchHit> alternatives;  // at most 6
  std::string outcome;
  std::string message;
  std::vector<std::string> needs;
  std::optional<std::string> target;
  bool answered = false;
  // The reader's answer to the question: where the question asks for a size
  // ("the magnitude of its deceleration") it is the computed result with its
  // sign turned, which the page then says beside the signed result.
  std::optional<double> answer_value;
  std::string answer_unit;
  std::string answer_symbol;
  // The unit the question asks its answer in ("What is its kinetic energy
  // in kJ?", "in kilojoules?") as the unit reader writes it ("kJ"); empty
  // when it names none or the answer's own.
  std::string asked_unit;
};

struct AskMiss {
  std::string message;
  // What stopped the reader, in its own words, as one plain line under the
  // message ("What stopped the reading: ..."); empty when it gave no reason.
  std::string detail;
  std::vector<SearchHit> closest;  // at most 6
};

using AskResult = std::variant<AskReading, AskMiss>;

AskResult ask_question(std::string_view question);
// The window's reading of the question reader's outcome object for the
// question (which also scores the capability and, for a miss, searches).
AskResult read_outcome(const base::Json& outcome, std::string_view question);
void ask_and_open(App& app);

// The question as the "Not read" card repeats it: white space runs (line
// breaks too) become one space, and a text longer than max_chars characters
// is cut at a word where it can be and ends with "…".
std::string question_echo(std::string_view question, std::size_t max_chars = 280);

std::vector<SearchHit> search_capabilities(std::string_view query, std::size_t limit);
SearchHit make_search_hit(std::string_view model, std::string_view key, std::string_view name,
                          float score, std::string_view topic_fallback);
void sort_search_hits(std::vector<SearchHit>& hits);

// The unit a question asks its answer in: the last "in <unit>" closed by a
// mark or the end ("in km/h?", "Calculate, in mJ, the energy", "in
// kilometres per hour?") whose unit is of the answer unit's kind and not that
// unit itself, in the unit reader's text; empty otherwise.
// Units with an offset (degrees Celsius) are left out: a difference and a
// temperature convert apart.
std::string asked_unit_of(std::string_view question, std::string_view answer_unit);

// One value the question reader read, as the page shows it: a text that is a
// number, white space and a unit splits into (number, unit); a list of plain
// values is joined with ", "; anything else is its JSON text.
ReadInput read_input(std::string_view name, const base::Json& value);

// The reading's own capability and then its alternatives, without the one
// shown (`model`, `key`).
std::vector<const SearchHit*> other_readings(const AskReading& reading, std::string_view model,
                                             std::string_view key);

// How many times the engine's search has run for the window (the search
// box's cache keeps it from running on every frame).
std::size_t engine_search_count();

}  // namespace torven::desktop
