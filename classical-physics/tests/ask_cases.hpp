#pragma once
// What the question tests share: an outcome's fields, and tables of questions
// that must be answered (by a capability, with a value) or must not be
// answered at all (declined, or asked about).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "classical-physics/src/bundled_ask.hpp"
#include "engine/base/json.hpp"

namespace torven::reader::ask_cases {

// Standard gravity, the g a question takes when it states none.
inline constexpr double g0 = 9.80665;

// A string member of an outcome, empty when absent or not a string.
inline std::string text(const base::Json& o, std::string_view key) {
  const base::Json* v = o.find(key);
  return v != nullptr && v->is_string() ? v->as_string() : std::string();
}

// The answer's value, NaN when there is none.
inline double value_of(const base::Json& o) {
  const base::Json* answer = o.find("answer");
  if (answer == nullptr || answer->find("value") == nullptr) return NAN;
  return answer->find("value")->to_double().value_or(NAN);
}

struct Case {
  std::string_view question;
  std::string_view capability;
  double value;  // SI
};

// Each question answered by its capability with its value, to `relative` of it.
inline void expect_answered(const std::vector<Case>& cases, double relative = 1e-9) {
  for (const Case& c : cases) {
    const base::Json o = ask_model(c.question);
    EXPECT_EQ(text(o, "outcome"), "SOLVED") << c.question << "\n" << text(o, "message");
    EXPECT_EQ(text(o, "capability"), c.capability) << c.question;
    EXPECT_NEAR(value_of(o), c.value, relative * std::fabs(c.value)) << c.question;
  }
}

// No question answered with a number.
inline void expect_declined(const std::vector<std::string_view>& questions) {
  for (std::string_view q : questions) {
    const base::Json o = ask_model(q);
    EXPECT_NE(text(o, "outcome"), "SOLVED")
        << q << "\nread as " << text(o, "capability") << " = " << value_of(o);
  }
}

// The inputs an outcome fills, as "name=value" in the order written, joined
// by "; " (a number as JSON writes it).
inline std::string inputs_of(const base::Json& o) {
  std::string out;
  const base::Json* inputs = o.find("inputs");
  if (inputs == nullptr || !inputs->is_object()) return out;
  for (const auto& [name, value] : inputs->as_object()) {
    if (!out.empty()) out += "; ";
    out += name + "=" + (value.is_string() ? value.as_string() : base::write_json(value));
  }
  return out;
}

// A question read only in part: its form opens for the capability with
// exactly these inputs filled (none of them wrong), and nothing is answered.
struct FormCase {
  std::string_view question;
  std::string_view capability;
  std::string_view inputs;  // inputs_of the outcome
};

inline void expect_needs(const std::vector<FormCase>& cases) {
  for (const FormCase& c : cases) {
    const base::Json o = ask_model(c.question);
    EXPECT_NE(text(o, "outcome"), "SOLVED") << c.question << " = " << value_of(o);
    EXPECT_EQ(text(o, "capability"), c.capability) << c.question;
    EXPECT_EQ(inputs_of(o), c.inputs) << c.question;
  }
}

}  // namespace torven::reader::ask_cases
