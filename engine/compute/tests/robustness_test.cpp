// Bad input never crashes, hangs or throws: every call ends in an answer
// with a known outcome code.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/compute/engine.hpp"
#include "engine/model/num.hpp"
#include "fixture_pack.hpp"

namespace torven::compute {
namespace {

using testing::fixture_pack;

void expect_sound(const Answer& a) {
  static const std::set<std::string> codes = {
      "SOLVED",    "NEEDS_INPUT",    "INVALID_INPUT",      "OUT_OF_SCOPE",
      "AMBIGUOUS", "INTERNAL_ERROR", "UNRECOGNIZED_FORMAT"};
  EXPECT_TRUE(codes.contains(a.outcome)) << a.outcome;
  if (a.outcome == "SOLVED") {
    ASSERT_TRUE(a.value.has_value());
    EXPECT_TRUE(std::isfinite(*a.value));
  } else {
    EXPECT_FALSE(a.message.empty() && a.outcome != "INTERNAL_ERROR") << a.outcome;
  }
  (void)write_answer(a);
}

// Texts a person might type, or should not.
const char* const kOddTexts[] = {"",
                                 " ",
                                 "0",
                                 "-0",
                                 "1e308",
                                 "-1e308",
                                 "1e-320",
                                 "4.9e-324",
                                 "1e309",
                                 "1e999 m/s",
                                 "nan",
                                 "inf",
                                 "-inf",
                                 "NaN m",
                                 "1/0",
                                 "3 m/s/s",
                                 "2 (m",
                                 "5 degC",
                                 "5 °C",
                                 "-273.15 degC",
                                 "3 m^999999999999999999999",
                                 "3 m^(1/0)",
                                 "12 km/h",
                                 "1e5 kg",
                                 "\xff\xfe",
                                 "3 \xe2\x80\x8b m",
                                 "٣ m",
                                 "3,5 m",
                                 "0x10",
                                 "1_000",
                                 "+.5e-3 s",
                                 ".",
                                 "e5",
                                 "--3",
                                 "3 m m",
                                 "1 1",
                                 "9999999999999999999999999999 m",
                                 "3 \xce\xbcs",
                                 "1e-300 m",
                                 "1e300 km"};

TEST(RobustnessTest, OddTextsForEveryInputOfEveryRelation) {
  const model::ModelPack& pack = fixture_pack();
  for (const model::Relation& r : pack.relations) {
    for (const model::SymbolSpec& s : r.symbols) {
      for (const char* text : kOddTexts) {
        InputList inputs;
        for (const model::SymbolSpec& o : r.symbols)
          if (o.name != s.name && o.name != r.lhs)
            inputs.emplace_back(o.name, InputValue::str("2"));
        inputs.emplace_back(s.name, InputValue::str(text));
        expect_sound(compute(pack, r.key, inputs, std::nullopt));
        expect_sound(compute(pack, r.key, inputs, r.lhs));
      }
    }
  }
}

TEST(RobustnessTest, RandomValuesAndNames) {
  const model::ModelPack& pack = fixture_pack();
  std::mt19937_64 rng(12345);
  std::uniform_int_distribution<int> exp10(-330, 330);
  std::uniform_real_distribution<double> mant(-10, 10);
  std::uniform_int_distribution<int> byte(1, 255);
  for (int round = 0; round < 3000; ++round) {
    const model::Relation& r =
        pack.relations[static_cast<std::size_t>(round) % pack.relations.size()];
    InputList inputs;
    for (const model::SymbolSpec& s : r.symbols) {
      switch (rng() % 6) {
        case 0:
          continue;  // leave it out
        case 1:
          inputs.emplace_back(s.name, InputValue::floating(mant(rng) * std::pow(10.0, exp10(rng))));
          break;
        case 2:
          inputs.emplace_back(s.name, InputValue::integer(static_cast<std::int64_t>(rng())));
          break;
        case 3: {
          std::string junk;
          for (int i = static_cast<int>(rng() % 12); i > 0; --i)
            junk.push_back(static_cast<char>(byte(rng)));
          inputs.emplace_back(s.name, InputValue::str(junk));
          break;
        }
        case 4:
          inputs.emplace_back(s.kind + "/" + s.role,
                              InputValue::str(model::format_significant(
                                  mant(rng) * std::pow(10.0, exp10(rng)), 17)));
          break;
        default:
          inputs.emplace_back(rng() % 2 ? s.desc : "no such input", InputValue::str("1"));
      }
    }
    std::optional<std::string> target;
    if (rng() % 3 == 0) target = r.symbols[rng() % r.symbols.size()].name;
    expect_sound(compute(pack, r.key, inputs, target));
  }
}

TEST(RobustnessTest, EmptyAndOddRequests) {
  const model::ModelPack& pack = fixture_pack();
  const char* const requests[] = {
      "",
      "{}",
      "[]",
      "null",
      "{\"key\":\"uniform_motion\"}",
      "{\"key\":\"uniform_motion\",\"inputs\":[]}",
      "{\"key\":\"uniform_motion\",\"inputs\":[[],[null,null],[\"v\"],[\"t\",{\"a\":[1,2]}]]}",
      "{\"key\":\"uniform_motion\",\"inputs\":{\"v\":1e999,\"t\":-1e999}}",
      "{\"key\":\"uniform_motion\",\"inputs\":{\"v\":123456789012345678901234567890,\"t\":1}}",
      "{\"key\":\"uniform_motion\",\"inputs\":{\"\":1},\"target\":\"\"}",
      "{\"key\":\"uniform_motion\",\"target\":\"d\",\"inputs\":{\"v\":\"1\",\"t\":\"1\"}} x",
      "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
  };
  for (const char* text : requests) expect_sound(compute_request_text(pack, text));
  std::string deep(100000, '[');
  expect_sound(compute_request_text(pack, deep));
}

}  // namespace
}  // namespace torven::compute
