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

// A sound answer: a known outcome code other than the engine-defect one; a
// solved answer with a finite value, any other with a message.
void expect_sound(const Answer& a) {
  // The six outcome codes a caller may receive; any other string, including the engine-defect
  // code, fails the check.
  static const std::set<std::string> codes = {"SOLVED",       "NEEDS_INPUT", "INVALID_INPUT",
                                              "OUT_OF_SCOPE", "AMBIGUOUS",   "UNRECOGNIZED_FORMAT"};
  EXPECT_TRUE(codes.contains(a.outcome)) << a.outcome << ": " << a.message;
  if (a.outcome == "SOLVED") {
    ASSERT_TRUE(a.value.has_value());
    EXPECT_TRUE(std::isfinite(*a.value));
  } else {
    // Every answer that is not solved must explain itself with a non-empty message.
    EXPECT_FALSE(a.message.empty()) << a.outcome;
  }
  (void)write_answer(a);
}

// The fixture's two faulty relations (a kind the pack lacks, a relation whose
// sides disagree) answer with the engine-defect outcome by design.
bool faulty_by_design(const model::Relation& r) {
  // The sweeps below skip these relations, because their defect outcome is expected and is no
  // failure.
  return r.key == "unknown_kind" || r.key == "inconsistent";
}

// How an odd text must be taken.
enum class Reading {
  CannotRead,  // refused as it stands: "cannot read {name}=..."
  Number,      // read as a number (with a unit or not): its unit's dimension or the solver decides
};

// Texts a person might type, or should not.
const std::pair<const char*, Reading> kOddTexts[] = {
    {"", Reading::CannotRead},
    {" ", Reading::CannotRead},
    {"0", Reading::Number},
    {"-0", Reading::Number},
    {"1e308", Reading::Number},
    {"-1e308", Reading::Number},
    {"1e-320", Reading::Number},
    {"4.9e-324", Reading::Number},
    {"1e309", Reading::CannotRead},
    {"1e999 m/s", Reading::CannotRead},
    {"nan", Reading::CannotRead},
    {"inf", Reading::CannotRead},
    {"-inf", Reading::CannotRead},
    {"NaN m", Reading::CannotRead},
    {"1/0", Reading::CannotRead},
    {"3 m/s/s", Reading::Number},
    {"2 (m", Reading::CannotRead},
    {"5 degC", Reading::Number},
    {"5 °C", Reading::Number},
    {"-273.15 degC", Reading::Number},
    {"3 m^999999999999999999999", Reading::CannotRead},
    {"3 m^(1/0)", Reading::CannotRead},
    {"12 km/h", Reading::Number},
    {"1e5 kg", Reading::Number},
    {"\xff\xfe", Reading::CannotRead},
    {"3 \xe2\x80\x8b m", Reading::CannotRead},
    {"٣ m", Reading::CannotRead},
    {"3,5 m", Reading::CannotRead},
    {"0x10", Reading::CannotRead},
    {"1_000", Reading::CannotRead},
    {"+.5e-3 s", Reading::Number},
    {".", Reading::CannotRead},
    {"e5", Reading::CannotRead},
    {"--3", Reading::CannotRead},
    {"3 m m", Reading::CannotRead},
    {"1 1", Reading::Number},
    {"9999999999999999999999999999 m", Reading::Number},
    {"3 \xce\xbcs", Reading::Number},
    {"1e-300 m", Reading::Number},
    {"1e300 km", Reading::Number}};

// For each relation, each symbol and each odd text, the other symbols except the left-hand side
// get "2" and the symbol under test gets the odd text. Each request runs twice, once with no
// target and once targeting the left-hand side. CannotRead texts must be refused with
// INVALID_INPUT and a message naming that symbol. Number texts must never be refused that way,
// though they may fail for another reason.
TEST(RobustnessTest, OddTextsForEveryInputOfEveryRelation) {
  const model::ModelPack& pack = fixture_pack();
  for (const model::Relation& r : pack.relations) {
    if (faulty_by_design(r)) continue;
    for (const model::SymbolSpec& s : r.symbols) {
      for (const auto& [text, reading] : kOddTexts) {
        InputList inputs;
        // The left-hand side is left out so the relation has something to solve, and the symbol
        // under test is added last with its odd text.
        for (const model::SymbolSpec& o : r.symbols)
          if (o.name != s.name && o.name != r.lhs)
            inputs.emplace_back(o.name, InputValue::str("2"));
        inputs.emplace_back(s.name, InputValue::str(text));
        for (const std::optional<std::string>& target :
             {std::optional<std::string>(), std::optional<std::string>(r.lhs)}) {
          const Answer a = compute(pack, r.key, inputs, target);
          // Names the relation, symbol and text, so one failing case can be found among the many
          // combinations.
          SCOPED_TRACE(r.key + " " + s.name + "=" + text);
          expect_sound(a);
          // Only a refusal naming this very symbol counts; a refusal of another input does not
          // match the prefix.
          const bool cannot_read = a.message.starts_with("cannot read " + s.name + "=");
          if (reading == Reading::CannotRead) {
            EXPECT_EQ(a.outcome, "INVALID_INPUT");
            EXPECT_TRUE(cannot_read) << a.message;
          } else {
            EXPECT_FALSE(cannot_read) << a.message;
          }
        }
      }
    }
  }
}

// Over 3000 rounds the test cycles through the relations and gives each symbol one of six
// treatments. The symbol is either left out, given a random float, given a random 64-bit integer,
// or given a string of random bytes. Otherwise it is passed as a number under a name built from
// kind and role, or as "1" under its description or an unknown name. A third of the rounds also
// pick a target. Only soundness is checked, not particular outcomes.
TEST(RobustnessTest, RandomValuesAndNames) {
  const model::ModelPack& pack = fixture_pack();
  // A fixed seed makes every failing round repeatable.
  std::mt19937_64 rng(12345);
  // Exponents from -330 to 330 reach past the double range at both ends, so a value can overflow
  // to infinity or underflow to zero.
  std::uniform_int_distribution<int> exp10(-330, 330);
  std::uniform_real_distribution<double> mant(-10, 10);
  // The range starts at 1, so no NUL byte enters the junk strings.
  std::uniform_int_distribution<int> byte(1, 255);
  for (int round = 0; round < 3000; ++round) {
    const model::Relation& r =
        pack.relations[static_cast<std::size_t>(round) % pack.relations.size()];
    if (faulty_by_design(r)) continue;
    InputList inputs;
    for (const model::SymbolSpec& s : r.symbols) {
      switch (rng() % 6) {
        case 0:
          continue;  // leave it out
        case 1:
          inputs.emplace_back(s.name, InputValue::floating(mant(rng) * std::pow(10.0, exp10(rng))));
          break;
        case 2:
          // The unsigned draw is cast to signed, so negative integers occur as well.
          inputs.emplace_back(s.name, InputValue::integer(static_cast<std::int64_t>(rng())));
          break;
        case 3: {
          std::string junk;
          // Draws zero to eleven bytes, so the empty string is among the cases.
          for (int i = static_cast<int>(rng() % 12); i > 0; --i)
            junk.push_back(static_cast<char>(byte(rng)));
          inputs.emplace_back(s.name, InputValue::str(junk));
          break;
        }
        case 4:
          // A name built from kind and role need not match any symbol name, and the value is
          // written with 17 significant digits.
          inputs.emplace_back(s.kind + "/" + s.role,
                              InputValue::str(model::format_significant(
                                  mant(rng) * std::pow(10.0, exp10(rng)), 17)));
          break;
        default:
          // Half the time the symbol's description is used as the name; otherwise a fixed unknown
          // name is used.
          inputs.emplace_back(rng() % 2 ? s.desc : "no such input", InputValue::str("1"));
      }
    }
    std::optional<std::string> target;
    // The target may be any symbol, not only the left-hand side.
    if (rng() % 3 == 0) target = r.symbols[rng() % r.symbols.size()].name;
    expect_sound(compute(pack, r.key, inputs, target));
  }
}

TEST(RobustnessTest, EmptyAndOddRequests) {
  const model::ModelPack& pack = fixture_pack();
  // Text that is not JSON, including JSON followed by trailing text, gives UNRECOGNIZED_FORMAT.
  // JSON with no usable key gives INVALID_INPUT, and a known key without inputs gives NEEDS_INPUT.
  // 1e999 is refused as input, while an integer literal too large for 64 bits still solves.
  const std::pair<const char*, const char*> requests[] = {
      {"", "UNRECOGNIZED_FORMAT"},
      {"{}", "INVALID_INPUT"},
      {"[]", "INVALID_INPUT"},
      {"null", "INVALID_INPUT"},
      {"{\"key\":\"uniform_motion\"}", "NEEDS_INPUT"},
      {"{\"key\":\"uniform_motion\",\"inputs\":[]}", "NEEDS_INPUT"},
      {"{\"key\":\"uniform_motion\",\"inputs\":[[],[null,null],[\"v\"],[\"t\",{\"a\":[1,2]}]]}",
       "INVALID_INPUT"},
      {"{\"key\":\"uniform_motion\",\"inputs\":{\"v\":1e999,\"t\":-1e999}}", "INVALID_INPUT"},
      {"{\"key\":\"uniform_motion\",\"inputs\":{\"v\":123456789012345678901234567890,\"t\":1}}",
       "SOLVED"},
      {"{\"key\":\"uniform_motion\",\"inputs\":{\"\":1},\"target\":\"\"}", "INVALID_INPUT"},
      {"{\"key\":\"uniform_motion\",\"target\":\"d\",\"inputs\":{\"v\":\"1\",\"t\":\"1\"}} x",
       "UNRECOGNIZED_FORMAT"},
      {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
       "UNRECOGNIZED_FORMAT"},
  };
  for (const auto& [text, code] : requests) {
    const Answer a = compute_request_text(pack, text);
    expect_sound(a);
    EXPECT_EQ(a.outcome, code) << text;
  }
  // A hundred thousand nested brackets must be rejected as unrecognized rather than crash the
  // call.
  std::string deep(100000, '[');
  const Answer a = compute_request_text(pack, deep);
  expect_sound(a);
  EXPECT_EQ(a.outcome, "UNRECOGNIZED_FORMAT");
}

}  // namespace
}  // namespace torven::compute
