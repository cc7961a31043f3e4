/*
 * Checks how input_value_from_json sorts JSON values into integer, float, string or raw JSON
 * values, and how repr_input_value and input_text print each sort.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/compute/input_value.hpp"

namespace torven::compute {
namespace {

using base::Json;
using base::JsonArray;
using base::JsonObject;

// Integer texts within the signed 64-bit range become Int, "-0" included as 0. One past INT64_MAX,
// a fraction or an exponent gives a float. Texts that overflow a double, or are not numbers at
// all, give a NaN float.
TEST(InputValue, FromJsonByNumberText) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> as_int;
    double as_float;  // when not an Int; NaN expected when isnan
  };
  const Case cases[] = {
      {"5", 5, 0},
      {"-0", 0, 0},
      {"-9223372036854775808", INT64_MIN, 0},
      {"9223372036854775807", INT64_MAX, 0},
      {"9223372036854775808", std::nullopt, 9223372036854775808.0},
      {"5.0", std::nullopt, 5.0},
      {"1e3", std::nullopt, 1000.0},
      {"-2.5E-3", std::nullopt, -0.0025},
      {"1e400", std::nullopt, NAN},
      {"-1e400", std::nullopt, NAN},
      {"abc", std::nullopt, NAN},
  };
  for (const auto& c : cases) {
    InputValue v = input_value_from_json(Json::number_from_text(c.text));
    if (c.as_int) {
      ASSERT_TRUE(v.is_int()) << c.text;
      EXPECT_EQ(v.as_int(), *c.as_int) << c.text;
    } else {
      ASSERT_TRUE(v.is_float()) << c.text;
      if (std::isnan(c.as_float)) {
        EXPECT_TRUE(std::isnan(v.as_float())) << c.text;
      } else {
        EXPECT_EQ(v.as_float(), c.as_float) << c.text;
      }
    }
  }
}

// Only JSON strings become string values, the empty string included. Null, booleans, arrays and
// objects are kept whole as JSON and compare equal to what went in.
TEST(InputValue, FromJsonOtherTypes) {
  EXPECT_EQ(input_value_from_json(Json("6 ohm")), InputValue::str("6 ohm"));
  EXPECT_EQ(input_value_from_json(Json("")), InputValue::str(""));
  for (const Json& j : {Json(), Json(true), Json(false), Json(JsonArray{Json("a")}), Json::object()}) {
    InputValue v = input_value_from_json(j);
    ASSERT_TRUE(v.is_json());
    EXPECT_EQ(v.as_json(), j);
  }
}

// repr puts single quotes around strings while text leaves them bare. Null, booleans and nested
// containers print in Python spelling, and a whole float keeps its ".0".
TEST(InputValue, PythonStyleTexts) {
  JsonObject obj{{"a", Json(JsonArray{Json(1), Json::number_from_text("2.5"), Json("x"), Json(), Json(true)})}};
  struct Case {
    InputValue value;
    const char* repr;
    const char* text;
  };
  const Case cases[] = {
      {InputValue::integer(-42), "-42", "-42"},
      {InputValue::floating(1000.0), "1000.0", "1000.0"},
      {InputValue::floating(NAN), "nan", "nan"},
      {InputValue::str("both"), "'both'", "both"},
      {InputValue::str(" x "), "' x '", " x "},
      {InputValue::json(Json()), "None", "None"},
      {InputValue::json(Json(false)), "False", "False"},
      {InputValue::json(Json(obj)), "{'a': [1, 2.5, 'x', None, True]}", "{'a': [1, 2.5, 'x', None, True]}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(repr_input_value(c.value), c.repr);
    EXPECT_EQ(input_text(c.value), c.text);
  }
}

}  // namespace
}  // namespace torven::compute
