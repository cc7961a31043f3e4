// Questions in words against the compiled-in model: every example question of
// the display data reads as its own capability, completely, and gives the
// worked example's value; every documented question of the pack
// reads as its key (or is refused with its own outcome code).
//
// Questions that the current model data makes read wrongly are listed in the
// allow-lists below with what they read as. Such a question is reported but
// does not fail the test; a question outside the lists that reads wrongly
// fails it, and so does a listed one that now reads right (take it off the
// list). Set TORVEN_STRICT_QUESTIONS=1, or empty the lists, to make every
// wrong reading fail.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/src/bundled_index.hpp"
#include "classical-physics/src/bundled_pack.hpp"
#include "engine/base/json.hpp"
#include "engine/compute/engine.hpp"
#include "engine/reader/ask.hpp"
#include "engine/reader/formula_reader.hpp"

namespace torven::reader {
namespace {

// Example questions of the display data known to read wrongly, by
// capability, with the reason found in the model data.
const std::set<std::string> known_example_failures = {
};

// Documented questions of the pack known to read wrongly, by question text.
const std::set<std::string> known_documented_failures = {
};

bool strict() {
  const char* v = std::getenv("TORVEN_STRICT_QUESTIONS");
  return v != nullptr && std::string_view(v) == "1";
}

base::Json display_data() {
  std::ifstream in(std::string(TORVEN_SOURCE_DIR) +
                   "/classical-physics/data/classical_physics.display.json");
  std::stringstream text;
  text << in.rdbuf();
  auto json = base::parse_json(text.str());
  EXPECT_TRUE(json.has_value());
  return json ? std::move(*json) : base::Json::object();
}

std::string text(const base::Json& o, std::string_view key) {
  const base::Json* v = o.find(key);
  if (v == nullptr) return "(absent)";
  return v->is_string() ? v->as_string() : base::write_json(*v);
}

// The worked example computed directly from the display data's inputs.
std::optional<double> example_value(const std::string& key, const base::Json& cap) {
  compute::InputList inputs;
  if (const base::Json* example = cap.find("example"); example && example->is_object()) {
    for (const auto& [symbol, pair] : example->as_object()) {
      if (!pair.is_array() || pair.as_array().size() != 2) continue;
      const std::string value = pair.as_array()[0].as_string();
      const std::string unit = pair.as_array()[1].as_string();
      inputs.emplace_back(symbol, compute::InputValue::str(unit.empty() ? value : value + " " + unit));
    }
  }
  std::optional<std::string> target;
  if (const base::Json* t = cap.find("target"); t && t->is_string()) target = t->as_string();
  const compute::Answer a = compute::compute(model::bundled_pack(), key, inputs, target);
  if (a.outcome != "SOLVED") return std::nullopt;
  return a.value;
}

bool close(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max({std::fabs(a), std::fabs(b), 1e-300});
}

// How many example questions were computed and compared with the example.
std::size_t compared_values = 0;

// What went wrong with one question, or empty when it read right.
std::string example_problem(const std::string& key, const base::Json& cap) {
  const std::string question = text(cap, "question");
  const base::Json outcome = ask_model(question);
  const std::string read_as = text(outcome, "capability");
  if (read_as != key)
    return "read as " + read_as + " (" + text(outcome, "outcome") + ": " +
           text(outcome, "message") + ")";
  const base::Json* answer = outcome.find("answer");
  // Every example question reads completely and is computed.
  if (answer == nullptr)
    return "not computed: " + text(outcome, "outcome") + ": " + text(outcome, "message");
  if (text(outcome, "outcome") != "SOLVED") return "computed as " + text(outcome, "message");
  const auto expected = example_value(key, cap);
  const base::Json* value = answer->find("value");
  if (expected && value && value->is_number()) {
    ++compared_values;
    const double got = value->to_double().value_or(NAN);
    if (!close(got, *expected))
      return "value " + value->number_text() + ", the worked example gives " +
             base::json_double_text(*expected);
  }
  return {};
}

TEST(AskData, KineticEnergyQuestionComputes) {
  const base::Json o = ask_model("A 3 kg object moves at 4 m/s. What is its kinetic energy?");
  EXPECT_EQ(text(o, "capability"), "kinetic_energy");
  EXPECT_EQ(text(o, "outcome"), "SOLVED");
  EXPECT_EQ(text(o, "target"), "K");
  EXPECT_EQ(base::write_json(*o.find("inputs")), R"({"m":"3 kg","v":"4 m/s"})");
  ASSERT_NE(o.find("answer"), nullptr);
  EXPECT_EQ(o.find("answer")->find("value")->to_double(), 24.0);
  EXPECT_EQ(text(*o.find("answer"), "unit"), "J");
}

// The formula reader alone, past the documented question of the same text.
TEST(AskData, FormulaReaderReadsTheKineticEnergyExample) {
  const model::ModelPack& pack = model::bundled_pack();
  const auto shared = index::shared_index();
  const auto tokens =
      index::normalize_question("A 3 kg object moves at 4 m/s. What is its kinetic energy?");
  const auto [start, end] = index::strip_request_phrases(tokens);
  std::vector<std::vector<index::WordCandidate>> query;
  for (std::string& w : content_words(tokens, start, end)) query.push_back({{std::move(w), 1.0f}});
  const FormulaReadings r = read_formulas(pack, *shared, tokens, index::rank_entries(*shared, query));
  const Reading* k = nullptr;
  for (const Reading& reading : r.readings) {
    EXPECT_NE(reading.capability, "net_work_kinetic_energy");
    EXPECT_NE(reading.capability, "rotational_kinetic_energy");
    if (reading.capability == "kinetic_energy") k = &reading;
  }
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->values, (StatedValues{{"m", StatedValue::text("3 kg")}, {"v", StatedValue::text("4 m/s")}}));
  EXPECT_EQ(k->target, "K");
  EXPECT_TRUE(k->complete());
  const base::Json o = write_reading_outcome(pack, *k, "reader", {});
  EXPECT_EQ(o.find("answer")->find("value")->to_double(), 24.0);
}

TEST(AskData, EveryExampleQuestionReadsAsItsCapability) {
  const base::Json data = display_data();
  const base::Json* caps = data.find("caps");
  ASSERT_TRUE(caps != nullptr && caps->is_object());
  std::size_t asked = 0;
  std::vector<std::string> unexpected, listed, mended;
  for (const auto& [key, cap] : caps->as_object()) {
    if (text(cap, "question").empty() || !cap.find("question")->is_string()) continue;
    ++asked;
    const std::string problem = example_problem(key, cap);
    const bool known = known_example_failures.contains(key);
    const std::string line = key + ": \"" + text(cap, "question") + "\" " + problem;
    if (problem.empty()) {
      if (known) mended.push_back(key);
    } else if (known && !strict()) {
      listed.push_back(line);
    } else {
      unexpected.push_back(line);
    }
  }
  EXPECT_GT(asked, 0u);
  EXPECT_EQ(compared_values, asked);
  std::cout << asked << " example questions, " << compared_values << " computed as the example\n";
  for (const std::string& line : listed) std::cout << "[known] " << line << "\n";
  for (const std::string& line : unexpected) ADD_FAILURE() << line;
  for (const std::string& key : mended) ADD_FAILURE() << key << " reads right now: take it off the list";
}

TEST(AskData, EveryDocumentedQuestionReadsAsItsKey) {
  const model::ModelPack& pack = model::bundled_pack();
  std::vector<std::string> unexpected, listed, mended;
  EXPECT_GT(pack.forms.size(), 100u);
  for (const base::Json& item : pack.forms) {
    const std::string question = text(item, "q");
    if (!item.find("q") || !item.find("q")->is_string()) continue;
    const std::string key = text(item, "key");
    const std::string outcome_code = text(item, "outcome");
    const base::Json o = ask_model(question);
    std::string problem;
    if (outcome_code == "SOLVED") {
      if (text(o, "capability") != key)
        problem = "read as " + text(o, "capability") + " (" + text(o, "outcome") + ": " +
                  text(o, "message") + ")";
    } else if (text(o, "outcome") != outcome_code) {
      problem = "answered " + text(o, "outcome") + " instead of " + outcome_code;
    }
    const bool known = known_documented_failures.contains(question);
    const std::string line = "\"" + question + "\" (" + key + ") " + problem;
    if (problem.empty()) {
      if (known) mended.push_back(question);
    } else if (known && !strict()) {
      listed.push_back(line);
    } else {
      unexpected.push_back(line);
    }
  }
  for (const std::string& line : listed) std::cout << "[known] " << line << "\n";
  for (const std::string& line : unexpected) ADD_FAILURE() << line;
  for (const std::string& q : mended) ADD_FAILURE() << "\"" << q << "\" reads right now: take it off the list";
}

}  // namespace
}  // namespace torven::reader
