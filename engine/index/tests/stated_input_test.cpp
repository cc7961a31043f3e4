/*
 * Checks that to_input_value and from_input_value map each StatedValue variant to the matching
 * InputValue: text to str, integer to integer, number to floating, and json to json. Each pair is
 * tested in both directions, including edge values such as the minimum int64, negative zero, an
 * empty string and a default-constructed Json.
 */
#include "engine/index/stated_input.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace torven::index {
namespace {

using compute::InputValue;

TEST(StatedInput, EachVariantConvertsOneToOne) {
  const std::vector<std::pair<StatedValue, InputValue>> pairs = {
      {StatedValue::text("6 ohm"), InputValue::str("6 ohm")},
      {StatedValue::text(""), InputValue::str("")},
      {StatedValue::integer(-5), InputValue::integer(-5)},
      {StatedValue::integer(std::numeric_limits<std::int64_t>::min()),
       InputValue::integer(std::numeric_limits<std::int64_t>::min())},
      {StatedValue::number(0.5), InputValue::floating(0.5)},
      {StatedValue::number(-0.0), InputValue::floating(-0.0)},
      {StatedValue::json(base::Json(base::JsonArray{base::Json(1), base::Json(2)})),
       InputValue::json(base::Json(base::JsonArray{base::Json(1), base::Json(2)}))},
      {StatedValue::json(base::Json()), InputValue::json(base::Json())},
  };
  // Both directions are checked for each pair, so each listed value survives a round trip
  // unchanged.
  for (const auto& [stated, input] : pairs) {
    EXPECT_EQ(to_input_value(stated), input);
    EXPECT_EQ(from_input_value(input), stated);
  }
  // A number stays a number whatever its value, NaN included.
  const InputValue nan = to_input_value(StatedValue::number(std::nan("")));
  // NaN is checked here instead of in the table because NaN never compares equal, so an EXPECT_EQ
  // pair would always fail.
  ASSERT_TRUE(nan.is_float());
  EXPECT_TRUE(std::isnan(nan.as_float()));
  EXPECT_TRUE(from_input_value(InputValue::floating(3.0)).is_number());
}

}  // namespace
}  // namespace torven::index
