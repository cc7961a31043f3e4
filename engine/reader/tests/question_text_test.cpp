#include "engine/reader/question_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/units.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {
namespace {

// The number tokens of a question as the readers see them, each with the unit
// text that follows it ("" when none).
std::vector<std::pair<std::string, std::string>> values(std::string_view question) {
  const std::vector<Token> tokens = question_tokens(index::normalize_question(question));
  std::vector<std::pair<std::string, std::string>> out;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::number) continue;
    if (i > 0 && tokens[i - 1].text == "^") continue;
    const auto unit = index::read_unit_after_number(tokens, i);
    out.emplace_back(tokens[i].text, unit ? unit->text : "");
  }
  return out;
}

using Values = std::vector<std::pair<std::string, std::string>>;

TEST(QuestionText, UnitsWrittenInWordsReadAsTheUnitTheyName) {
  const std::vector<std::pair<std::string_view, Values>> cases = {
      {"thrown at 15 m/s at 40 degrees", {{"15", "m/s"}, {"40", "deg"}}},
      {"in 2 minutes", {{"2", "min"}}},
      {"for 2.5 hours", {{"2.5", "h"}}},
      {"3 revolutions per second", {{"3", "rev/s"}}},
      {"1.7e-5 per K", {{"1.7e-5", "1/K"}}},
      {"1.7e-8 ohm m", {{"1.7e-8", "ohm*m"}}},
      {"2 kg m^2", {{"2", "kg*m^2"}}},
      {"a torque of 40 N m", {{"40", "N*m"}}},
      {"4186 J/(kg K)", {{"4186", "J/(kg*K)"}}},
      {"9.8 metres per second squared", {{"9.8", "m/s^2"}}},
      {"20 kilometres per hour", {{"20", "km/h"}}},
      {"a 50 square metre roof", {{"50", "m^2"}}},
      {"20 degrees Celsius", {{"20", "degC"}}},
      {"400 joules per kilogram kelvin", {{"400", "J/kg/K"}}},
      {"5 percent", {{"5", "%"}}},
      {"3 kg of water", {{"3", "kg"}}},
      {"a 4 kilogramme ball, 250 grammes of sand", {{"4", "kg"}, {"250", "g"}}},
      // the calorie of food is a kilocalorie; the laboratory's stays small
      {"burns 300 calories in a workout", {{"300", "Cal"}}},
      {"a 500 calorie meal", {{"500", "Cal"}}},
      {"a 150 calorie drink's energy", {{"150", "Cal"}}},
      {"1000 calories of heat warm the water", {{"1000", "cal"}}},
      // a symbol set equal to the next value is no piece of this one's unit
      {"Q=5e-4C V=50V", {{"5e-4", "C"}, {"50", "V"}}},
      {"a torque of 40 N m", {{"40", "N*m"}}},
      {"10 m high", {{"10", "m"}}},
  };
  for (const auto& [question, expected] : cases) {
    EXPECT_EQ(values(question), expected) << question;
    for (const auto& [number, unit] : expected)
      if (!unit.empty()) {
        EXPECT_TRUE(model::parse_unit(unit).has_value()) << unit;
      }
  }
}

TEST(QuestionText, SmallCountsSpelledOutBeforeAUnitNameReadAsValues) {
  const std::vector<std::pair<std::string_view, Values>> cases = {
      {"in two hours", {{"2", "h"}}},
      {"for ten seconds", {{"10", "s"}}},
      {"in one and a half minutes", {{"1.5", "min"}}},
      {"in a quarter of an hour", {{"0.25", "h"}}},
      {"in three quarters of an hour", {{"0.75", "h"}}},
      {"for half an hour", {{"0.5", "h"}}},
      {"for an hour and a half", {{"1.5", "h"}}},
      {"at twenty metres per second", {{"20", "m/s"}}},
      {"at twenty-five volts", {{"25", "V"}}},
      {"for ninety-nine seconds", {{"99", "s"}}},
      {"for seventeen minutes", {{"17", "min"}}},
      // not a number: a digit's word before the tens, a tens word twice
      {"for five-twenty seconds", {}},
      {"for twenty-thirty seconds", {}},
      // counts of bodies, orders and a bare article are not values
      {"two resistors of 4 ohm", {{"4", "ohm"}}},
      {"the second ball moves at 3 m/s", {{"3", "m/s"}}},
      {"one of the two masses is 2 kg", {{"2", "kg"}}},
      {"an hour later", {}},
      {"for a second time", {}},
      {"a second ball", {}},
      // an article after "in" or "for" counts one of the time
      {"how far in an hour", {{"1", "h"}}},
      {"uses 3000 J in a minute.", {{"3000", "J"}, {"1", "min"}}},
      {"does 1800 J of work per minute", {{"1800", "J"}, {"1", "min"}}},
      // not when the sentence counts events, nor a unit's "per"
      {"ten cars pass in a minute", {}},
      {"5 lorries cross the 400 m bridge each minute", {{"5", ""}, {"400", "m"}}},
      {"gains 2 m/s every second", {{"2", "m/s"}}},
      {"2 one hour shifts", {{"2", ""}}},
      {"one revolution every 40 s", {{"40", "s"}}},
      {"a two hour journey", {{"2", "h"}}},
      {"three metre rods", {}},
      {"two kilogram masses", {}},
      {"two revolutions per second", {{"2", "rev/s"}}},
      // larger numbers with a scale word, read whole or not at all
      {"have two hundred and forty volts across them", {{"240", "V"}}},
      {"covers a thousand metres", {{"1000", "m"}}},
      {"for one hundred and twenty-five seconds", {{"125", "s"}}},
      {"three thousand five hundred joules", {{"3500", "J"}}},
      {"two million volts", {{"2e+06", "V"}}},
      {"twenty five hundred volts", {}},
      {"two hundred hundred volts", {}},
      {"two hundred volt batteries", {}},
      {"from a two hundred and forty volt supply", {{"240", "V"}}},
      {"an eight hundred watt heater", {{"800", "W"}}},
      {"lifts a two thousand kilogram load", {{"2000", "kg"}}},
      {"a hundred and ten", {}},
      {"pushed with 2 thousand newtons", {{"2000", "N"}}},
      {"releases 1.5 million joules", {{"1500000", "J"}}},
      {"2 hundred N", {{"200", "N"}}},
      // a unit named in full joined by a hyphen
      {"from a 4.5-volt battery", {{"4.5", "V"}}},
      {"a 60-watt bulb", {{"60", "W"}}},
      {"a 3-phase supply", {{"3", ""}}},
      {"a twelve-volt battery", {{"12", "V"}}},
      {"a forty-five-watt lamp", {{"45", "W"}}},
      {"a two-hundred-and-forty-volt supply", {{"240", "V"}}},
      {"two twelve-volt batteries", {}},
      {"a well-known battery", {}},
      // parts of numbers this does not read are no values at all
      {"a force of half a million newtons", {}},
      {"a quarter of a million newtons", {}},
      {"three quarters of a million newtons", {}},
      {"two point five newtons", {}},
      {"nought point five newtons", {}},
      {"at two point four metres per second", {}},
  };
  for (const auto& [question, expected] : cases) EXPECT_EQ(values(question), expected) << question;
}

TEST(QuestionText, ThousandsWrittenWithSpacesReadAsOneNumber) {
  const std::vector<std::pair<std::string_view, Values>> cases = {
      {"wound with 15 000 turns", {{"15000", ""}}},
      {"a radius of 42 000 km", {{"42000", "km"}}},
      {"a 1 200 000 kg train", {{"1200000", "kg"}}},
      {"a 2 000 kg car", {{"2000", "kg"}}},
      // one digit before a single group: a count and a value
      {"5 100 g masses", {{"5", ""}, {"100", "g"}}},
      {"a set of 5 100 g masses", {{"5", ""}, {"100", "g"}}},
      {"connected to 3 200 ohm resistors", {{"3", ""}, {"200", "ohm"}}},
      // unless it stands where a value does: after an article, a quantity's
      // name or a verb that states one
      {"a 1 500 kg car", {{"1500", "kg"}}},
      {"a car of mass 1 500 kg", {{"1500", "kg"}}},
      {"a mass of 2 500 kg", {{"2500", "kg"}}},
      {"the crate weighs 2 500 N", {{"2500", "N"}}},
      {"flies at 1 200 m", {{"1200", "m"}}},
      {"a load = 4 500 N", {{"4500", "N"}}},
      {"a resistance of 2 200 ohm", {{"2200", "ohm"}}},
      {"a combination of 3 200 ohm resistors", {{"3", ""}, {"200", "ohm"}}},
      // a list, and a group that another number follows
      {"values 5 100 200", {{"5", ""}, {"100", ""}, {"200", ""}}},
      {"12 000 500 m", {{"12", ""}, {"000", ""}, {"500", "m"}}},
  };
  for (const auto& [question, expected] : cases) EXPECT_EQ(values(question), expected) << question;
}

// The words after the request rewrites, as written.
std::vector<std::string> rewritten(std::string_view question) {
  std::vector<Token> tokens = index::normalize_question(question);
  phrasal_requests(tokens);
  std::vector<std::string> out;
  for (const Token& t : tokens) out.push_back(t.text);
  return out;
}

TEST(QuestionText, DottedAbbreviationsAndIsWrittenAsApostropheS) {
  using Texts = std::vector<std::string>;
  const std::vector<std::pair<std::string_view, Texts>> cases = {
      {"Find the p.d. across it.", {"Find", "the", "pd", "across", "it", "."}},
      {"Calculate the e.m.f.", {"Calculate", "the", "emf", "."}},
      {"the r.m.s. current?", {"the", "rms", "current", "?"}},
      {"an A.C. supply", {"an", "AC", "supply"}},
      // the point ends the sentence before a capital
      {"the p.d. Find it", {"the", "pd", ".", "Find", "it"}},
      // letters that name no abbreviation of the model stay as written
      {"i.e. the mass", {"i", ".", "e", ".", "the", "mass"}},
      {"How much energy's stored in it", {"How", "much", "energy", "is", "stored", "in", "it"}},
      // a possessive before a noun stays
      {"the coil's induced emf", {"the", "coil's", "induced", "emf"}},
  };
  for (const auto& [question, expected] : cases)
    EXPECT_EQ(rewritten(question), expected) << question;
}

// The words the readers see, numbers and unit texts included.
std::vector<std::string> texts(std::string_view question) {
  std::vector<std::string> out;
  for (const Token& t : question_tokens(index::normalize_question(question))) out.push_back(t.text);
  return out;
}

TEST(QuestionText, ASheetsRequestLabelAndAReferringRequestOpenTheRequest) {
  using Texts = std::vector<std::string>;
  const std::vector<std::pair<std::string_view, Texts>> cases = {
      {"Required: impedance.", {"find", "impedance", "."}},
      {"R = 4 ohm. Unknown: current", {"R", "=", "4", "ohm", ".", "find", "current"}},
      {"Energy of a 2 kg ball: find it.", {"find", "Energy", "of", "a", "2", "kg", "ball", "."}},
      {"A car moves. Its speed: compute this?", {"A", "car", "moves", ".", "find", "Its", "speed", "?"}},
      // a label inside a sentence, a colon before other words: as written
      {"the force required: 3 N", {"the", "force", "required", ":", "3", "N"}},
      {"Energy: find it and the speed.",
       {"Energy", ":", "find", "it", "and", "the", "speed", "."}},
  };
  for (const auto& [question, expected] : cases) EXPECT_EQ(texts(question), expected) << question;
}

TEST(QuestionText, PowersTypedAsTrailingDigitsReadAsPowers) {
  const std::vector<std::pair<std::string_view, Values>> cases = {
      {"accelerating at 2 m/s2", {{"2", "m/s^2"}}},
      {"in 0.05 m3 of gas", {{"0.05", "m^3"}}},
      {"plates 0.01 m2 in area", {{"0.01", "m^2"}}},
      {"an intensity of 1e-6 W/m2", {{"1e-6", "W/m^2"}}},
      {"a density of 1000 kg/m3", {{"1000", "kg/m^3"}}},
      // written with "^" or a superscript they read as before
      {"accelerating at 2 m/s^2", {{"2", "m/s^2"}}},
      // a digit after a space is another number, not a power
      {"5 m 2 s", {{"5", "m"}, {"2", "s"}}},
  };
  for (const auto& [question, expected] : cases) {
    EXPECT_EQ(values(question), expected) << question;
    for (const auto& [number, unit] : expected)
      if (!unit.empty()) {
        EXPECT_TRUE(model::parse_unit(unit).has_value()) << unit;
      }
  }
  // "m²" reads as some unit text of a square metre
  const Values squared = values("plates 0.01 m\u00b2 in area");
  ASSERT_EQ(squared.size(), 1u);
  const auto unit = model::parse_unit(squared[0].second);
  ASSERT_TRUE(unit.has_value()) << squared[0].second;
  EXPECT_EQ(unit->dims, model::parse_unit("m^2")->dims);
}

TEST(QuestionText, AWordAfterAUnitIsNotAProductUnlessItNamesOne) {
  // "second" after a unit is the ordinal; "at" and "bar" are sentence words.
  EXPECT_EQ(values("an 800 kg second car"), (Values{{"800", "kg"}}));
  EXPECT_EQ(values("10 N at 30 degrees"), (Values{{"10", "N"}, {"30", "deg"}}));
  EXPECT_EQ(values("a 0.5 m bar"), (Values{{"0.5", "m"}}));
}

TEST(QuestionText, AUnitThatCannotBeReadIsNeverLeftOff) {
  // A bare number can be placed on any pure input: a number whose unit
  // words are not understood must not become one.
  for (std::string_view q : {"3 furlongs", "5 degrees Fahrenheit", "12 inches", "2 per fortnight"}) {
    const Values v = values(q);
    ASSERT_FALSE(v.empty()) << q;
    EXPECT_EQ(v[0].second, std::string(unreadable_unit)) << q;
  }
  const auto unit = model::parse_unit(unreadable_unit);
  ASSERT_TRUE(unit.has_value());
  EXPECT_EQ(unit->dims[model::kDimLuminous], (model::Rational{7, 1}));
}

TEST(QuestionText, ThousandsSeparatorsJoinTheNumber) {
  EXPECT_EQ(values("a radius of 42,000 km"), (Values{{"42000", "km"}}));
  EXPECT_EQ(values("1,250,000.5 J"), (Values{{"1250000.5", "J"}}));
  // A list written without spaces is not one number, nor is a spaced one.
  EXPECT_EQ(values("3,4,5"), (Values{{"3", ""}, {"4", ""}, {"5", ""}}));
  EXPECT_EQ(values("1, 200"), (Values{{"1", ""}, {"200", ""}}));
  // A number that opens a phrase after a comma keeps its own separators.
  EXPECT_EQ(values("at the Moon's distance, 384,000 km from"), (Values{{"384000", "km"}}));
  EXPECT_EQ(values("masses 2, 1,500 kg"), (Values{{"2", ""}, {"1500", "kg"}}));
  EXPECT_EQ(values("1234,567 m"), (Values{{"1234", ""}, {"567", "m"}}));
}

TEST(QuestionText, ARangeWrittenWithOneUnitSharesIt) {
  EXPECT_EQ(values("from 0 to 100 km/h"), (Values{{"0", "km/h"}, {"100", "km/h"}}));
  EXPECT_EQ(values("between 20 and 30 degC"), (Values{{"20", "degC"}, {"30", "degC"}}));
  EXPECT_EQ(values("falls from 0.45 Wb to zero"), (Values{{"0.45", "Wb"}, {"0", "Wb"}}));
  // Not a range: each value keeps what it has.
  EXPECT_EQ(values("2 kg and 3"), (Values{{"2", "kg"}, {"3", ""}}));
}

TEST(QuestionText, AUnitIsOneTokenThatHoldsNoWord) {
  const std::vector<Token> tokens = question_tokens(index::normalize_question("4 m/s then 2 s"));
  ASSERT_EQ(tokens.size(), 5u);
  EXPECT_EQ(tokens[1].text, "m/s");
  EXPECT_TRUE(tokens[1].folded.empty());
  EXPECT_EQ(tokens[4].text, "s");
  EXPECT_EQ(question_words(tokens), (WordList{"then"}));
}

TEST(QuestionText, HostileTextsReadWithoutFailing) {
  for (std::string_view q : {"", "per", "3 per", "1,", ",000", "5 square", "2 cubic per", "7 (kg",
                             "1e308 J/(kg K", "\xff\xfe 3 kg", "3 ^ 2 m", "3 x 10^", "10^(",
                             "3 \u00d7 10\u207b", "x10", "3 x10", "\u00b0", "5 \u00b0", "5 /",
                             "5 / \u00b0", "5 ms^-", "5 m s-", "1 h and", "1 h and 2",
                             "3 x 10^99999999999 m", "10^-999 s", "2 min 30", "per \u00b0C",
                             "5 kg m\u207b\u207b\u00b9", "4 cm tall"})
    (void)question_tokens(index::normalize_question(q));
}

// The numbers a question holds once scientific notation is joined, as
// written texts and values.
std::vector<std::pair<std::string, double>> numbers(std::string_view question) {
  std::vector<std::pair<std::string, double>> out;
  for (const Token& t : scientific_numbers(index::normalize_question(question)))
    if (t.kind == TokenKind::number) out.emplace_back(t.text, t.number);
  return out;
}

TEST(QuestionText, ScientificNotationAsPrintedIsOneNumberOfTheSameValue) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"a charge of 3 \u00d7 10^-6 C", "3e-6"},
      {"a charge of 3 x 10^-6 C", "3e-6"},
      {"a charge of 3 X 10^-6 C", "3e-6"},
      {"a charge of 3\u00d710\u207b\u2076 C", "3e-6"},
      {"a mass of 5.97 \u00d7 10^24 kg", "5.97e24"},
      {"alpha = 1.2 \u00d7 10^-5 per K", "1.2e-5"},
      {"G = 6.67 \u00d7 10\u221211 in SI units", "6.67e-11"},  // superscript lost in copying
      {"at 10^5 Pa", "1e5"},
      {"at 10\u2075 Pa", "1e5"},
      {"c = 3*10^8 m/s", "3e8"},
      {"c = 3x10^8 m/s", "3e8"},
      {"c = 3 \u00b7 10^8 m/s", "3e8"},
      {"a charge of 2.5 \u00d7 10^(-9) C", "2.5e-9"},
      {"a charge of -4 x 10^-6 C", "-4e-6"},
      {"n = 8.5 \u00d7 10^+28 per cubic metre", "8.5e+28"},
      {"a charge of 3 \u00d7 10 ^ -6 C", "3e-6"},
      {"a charge of 3 x 10 ^ - 6 C", "3e-6"},
  };
  for (const auto& [question, text] : cases) {
    const auto found = numbers(question);
    ASSERT_EQ(found.size(), 1u) << question;
    EXPECT_EQ(found[0].first, text) << question;
    // Bit for bit the value of the "e" form typed directly.
    const double typed = index::normalize_question(text)[0].number;
    EXPECT_EQ(found[0].second, typed) << question;
  }
  // "3.0E8" was one number already, and stays so.
  EXPECT_EQ(numbers("c = 3.0E8 m/s"), (std::vector<std::pair<std::string, double>>{{"3.0E8", 3e8}}));
}

TEST(QuestionText, APowerOfTenGluedToItsUnitReadsWithTheUnit) {
  const std::vector<std::pair<std::string_view, std::vector<std::pair<std::string, std::string>>>> cases = {
      {"a mass of 5.97e24kg", {{"5.97e24", "kg"}}},
      {"travels at 3e8m/s", {{"3e8", "m/s"}}},
      {"a frequency of 1e6Hz", {{"1e6", "Hz"}}},
      {"a charge of 3.2e-19C", {{"3.2e-19", "C"}}},
      {"a charge of 3.2E-19C and 2 V", {{"3.2e-19", "C"}, {"2", "V"}}},
  };
  for (const auto& [question, expected] : cases) EXPECT_EQ(values(question), expected) << question;
}

TEST(QuestionText, ProductsAndPowersThatAreNotScientificNotationStayAsWritten) {
  using Texts = std::vector<std::string>;
  const std::vector<std::pair<std::string_view, Texts>> cases = {
      {"a 3 x 4 m rectangle", {"3", "4"}},
      {"a 3 x 10 m floor", {"3", "10"}},
      {"3 \u00d7 10 = 30", {"3", "10", "30"}},
      {"an area of 4 m^2", {"4", "2"}},
      {"x = 10 m and y = 2 m", {"10", "2"}},
      {"x 10^3", {"1e3"}},  // "x" with no number before it is a word
      {"2^10 bytes", {"2", "10"}},
      {"10-11 May", {"10", "11"}},  // no "x" before it: not a flattened power
      {"42,000 x 10^3", {"42", "000", "1e3"}},
      {"3 x 10^", {"3", "10"}},
      {"3 x 10^-", {"3", "10"}},
      {"3 x 10^(-6", {"3", "10", "-6"}},
  };
  for (const auto& [question, expected] : cases) {
    Texts found;
    for (const auto& [text, value] : numbers(question)) found.push_back(text);
    EXPECT_EQ(found, expected) << question;
  }
  // An exponent past what a double holds reads like the same number typed.
  for (const auto& [q, typed] : std::vector<std::pair<std::string_view, std::string_view>>{
           {"3 x 10^999 J", "3e999"}, {"3 x 10^1234 J", "3e1234"}, {"3 x 10^-99999 J", "3e-99999"}}) {
    const auto huge = numbers(q);
    ASSERT_EQ(huge.size(), 1u) << q;
    EXPECT_EQ(huge[0].first, typed) << q;
  }
}

TEST(QuestionText, CelsiusInACompoundUnitIsAStepOfTemperature) {
  const std::vector<std::pair<std::string_view, Values>> cases = {
      {"c = 900 J/(kg \u00b0C)", {{"900", "J/(kg*K)"}}},
      {"c = 900 J/(kg\u00b0C)", {{"900", "J/(kg*K)"}}},
      {"c = 900 J/kg\u00b0C", {{"900", "J/kg/K"}}},
      {"c = 900 J/kg \u00b0C", {{"900", "J/kg/K"}}},
      {"c = 900 J/(kg degC)", {{"900", "J/(kg*K)"}}},
      {"alpha = 12e-6 /\u00b0C", {{"12e-6", "1/K"}}},
      {"alpha = 12e-6 per \u00b0C", {{"12e-6", "1/K"}}},
      {"alpha = 12e-6 per degC", {{"12e-6", "1/K"}}},
      {"alpha = 12e-6 per deg C", {{"12e-6", "1/K"}}},
      {"k = 0.8 W/m K", {{"0.8", "W/m/K"}}},
      {"c = 900 J kg^-1 K^-1", {{"900", "J*kg^-1*K^-1"}}},
      {"c = 4200 J kg^-1 \u00b0C^-1", {{"4200", "J*kg^-1*K^-1"}}},
      {"c = 4200 J kg\u207b\u00b9 \u00b0C\u207b\u00b9", {{"4200", "J*kg^-1*K^-1"}}},
      {"c = 4200 J kg-1 \u00b0C-1", {{"4200", "J*kg^-1*K^-1"}}},
      {"c = 4200 J kg^-1 degC^-1", {{"4200", "J*kg^-1*K^-1"}}},
      // a temperature alone keeps its offset
      {"at 20 \u00b0C", {{"20", "\u00b0C"}}},
      {"at 20 degC", {{"20", "degC"}}},
      // "°C" spaced after a unit with no divisor is not read with it, and
      // the unit is not cut short either
      {"2 kg \u00b0C", {{"2", std::string(unreadable_unit)}}},
  };
  for (const auto& [question, expected] : cases) {
    EXPECT_EQ(values(question), expected) << question;
    for (const auto& [number, unit] : expected) {
      EXPECT_TRUE(model::parse_unit(unit).has_value()) << unit;
    }
  }
  const auto step = model::parse_unit(values("c = 900 J/(kg \u00b0C)")[0].second);
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->offset, 0.0);
  EXPECT_EQ(step->dims, model::parse_unit("J/(kg*K)")->dims);
}

TEST(QuestionText, PrefixedUnitNamesReadAsTheirSymbols) {
  const std::vector<std::pair<std::string_view, Values>> cases = {
      {"a 2 kilohm resistor", {{"2", "kohm"}}},
      {"through 2 kilohms", {{"2", "kohm"}}},
      {"a 1 megohm resistor", {{"1", "Mohm"}}},
      {"100 microfarads", {{"100", "uF"}}},
      {"20 millihenry", {{"20", "mH"}}},
      {"20 millihenrys", {{"20", "mH"}}},
      {"600 nanometres", {{"600", "nm"}}},
      {"600 nanometers", {{"600", "nm"}}},
      {"200 kilopascals", {{"200", "kPa"}}},
      {"2 kilonewtons", {{"2", "kN"}}},
      {"3.6 megajoules", {{"3.6", "MJ"}}},
      {"a power of 2.5 dioptres", {{"2.5", "1/m"}}},
      {"a power of -2.5 D", {{"-2.5", "1/m"}}},
      // a dioptre is no factor of a product
      {"2 kg D", {{"2", "kg"}}},
  };
  for (const auto& [question, expected] : cases) EXPECT_EQ(values(question), expected) << question;
}

TEST(QuestionText, NegativePowersAsPrintedOrCopiedReadWithTheirUnit) {
  const std::vector<std::pair<std::string_view, Values>> cases = {
      {"at 3 m s\u207b\u00b9", {{"3", "m*s^-1"}}},
      {"at 2 m s\u207b\u00b2", {{"2", "m*s^-2"}}},
      {"8000 kg m\u207b\u00b3", {{"8000", "kg*m^-3"}}},
      {"c = 4200 J kg\u207b\u00b9 K\u207b\u00b9", {{"4200", "J*kg^-1*K^-1"}}},
      {"k = 200 N m\u207b\u00b9", {{"200", "N*m^-1"}}},
      // superscripts flattened in copying
      {"k = 200 N m-1", {{"200", "N*m^-1"}}},
      {"c = 4200 J kg-1 K-1.", {{"4200", "J*kg^-1*K^-1"}}},
      {"at 3 m s-1, then", {{"3", "m*s^-1"}}},
      // a symbol spaced from the unit before it, with its power glued
      {"at 72 km h\u207b\u00b9", {{"72", "km*h^-1"}}},
      {"at 72 km h-1", {{"72", "km*h^-1"}}},
      // metres per second run together: never a rate per millisecond
      {"at 3 ms\u207b\u00b9", {{"3", "m*s^-1"}}},
      {"at 3 ms^-1", {{"3", "m*s^-1"}}},
      {"at 2 ms-2", {{"2", "m*s^-2"}}},
      {"4 kg ms\u207b\u00b9", {{"4", "kg*m*s^-1"}}},
      {"a pulse of 3 ms", {{"3", "ms"}}},
  };
  for (const auto& [question, expected] : cases) {
    EXPECT_EQ(values(question), expected) << question;
    for (const auto& [number, unit] : expected) {
      EXPECT_TRUE(model::parse_unit(unit).has_value()) << unit;
    }
  }
  // A power that cannot be read never leaves the unit read before it: "200
  // N m" is an energy, and a stiffness must not become one.
  for (std::string_view q : {"k = 200 N m-12", "k = 200 N m^x", "k = 200 N m\u207b",
                             "c = 4200 J kg^-1 \u00b0F^-1", "c = 4200 J/kg \u00b0F"}) {
    const Values v = values(q);
    ASSERT_FALSE(v.empty()) << q;
    EXPECT_EQ(v[0].second, std::string(unreadable_unit)) << q;
  }
}

TEST(QuestionText, ATimeWrittenInTwoPartsIsOneTime) {
  const std::vector<std::pair<std::string_view, Values>> cases = {
      {"in 2 minutes 30 seconds", {{"150", "s"}}},
      {"in 2 min 30 s", {{"150", "s"}}},
      {"in 1 hour and 15 minutes", {{"4500", "s"}}},
      {"for 1 h 20 min", {{"4800", "s"}}},
      {"in 1 min 0.5 s", {{"60.5", "s"}}},
      // not one time: the smaller unit first, a part of a unit or more, a
      // fraction of the larger one, another unit, words between
      {"in 30 s 2 min", {{"30", "s"}, {"2", "min"}}},
      {"in 2 min 90 s", {{"2", "min"}, {"90", "s"}}},
      {"in 1.5 h 10 min", {{"1.5", "h"}, {"10", "min"}}},
      {"in 2 min 30 m", {{"2", "min"}, {"30", "m"}}},
      {"for 2 min, then 30 s", {{"2", "min"}, {"30", "s"}}},
  };
  for (const auto& [question, expected] : cases) EXPECT_EQ(values(question), expected) << question;
}

TEST(StopForms, AStopWordIsFoundAsWrittenAndFolded) {
  EXPECT_TRUE(is_stop_form("does"));
  EXPECT_TRUE(is_stop_form(index::normalize_word("does")));  // "doe"
  EXPECT_TRUE(is_stop_form("the"));
  EXPECT_FALSE(is_stop_form("force"));
  EXPECT_FALSE(is_stop_form("stretch"));
}

}  // namespace
}  // namespace torven::reader

namespace torven::reader {
namespace {

// Each value as it reads, and whether a minus was left that cannot be read.
struct SignCase {
  std::string_view question;
  Values expected;
  bool unclear;
};

void expect_signs(const std::vector<SignCase>& cases) {
  for (const auto& c : cases) {
    const std::string question = close_list_items(c.question);
    const std::vector<Token> tokens = question_tokens(index::normalize_question(question));
    EXPECT_EQ(values(question), c.expected) << c.question;
    EXPECT_EQ(unclear_sign(tokens), c.unclear) << c.question;
  }
}

TEST(QuestionTextSigns, AMinusWrittenAsAWordASpacedDashOrAnyDashIsTheSign) {
  expect_signs({
      {"a velocity of minus 5 m/s", {{"-5", "m/s"}}, false},
      {"a velocity of negative 5 m/s", {{"-5", "m/s"}}, false},
      {"a velocity of - 5 m/s", {{"-5", "m/s"}}, false},
      {"a velocity of \u2212 5 m/s", {{"-5", "m/s"}}, false},
      {"a velocity of \u2013 5 m/s", {{"-5", "m/s"}}, false},
      {"a velocity of \u20125 m/s", {{"-5", "m/s"}}, false},
      {"a velocity of \uFE635 m/s", {{"-5", "m/s"}}, false},
      {"a velocity of \uFF0D5 m/s", {{"-5", "m/s"}}, false},
      {"a velocity of \u2010 5 m/s", {{"-5", "m/s"}}, false},
      {"v = - 5 m/s, p = ?", {{"-5", "m/s"}}, false},
      {"Given: a = minus 4 m/s^2, t = 3 s.", {{"-4", "m/s^2"}, {"3", "s"}}, false},
      {"a gas at minus twenty degrees Celsius", {{"-20", "degC"}}, false},
      {"0.3 m from a \u2212 2 uC charge", {{"0.3", "m"}, {"-2", "uC"}}, false},
      {"a charge of - 2 x 10^-6 C", {{"-2e-6", "C"}}, false},
      {"moving with velocity (- 2 m/s)", {{"-2", "m/s"}}, false},
      {"Minus 5 degC is the temperature", {{"-5", "degC"}}, false},
  });
}

TEST(QuestionTextSigns, BelowZeroInDegreesCelsiusIsBelowZero) {
  expect_signs({
      {"a gas at 20 \u00B0C below zero", {{"-20", "\u00B0C"}}, false},
      {"cooled to 20 degC below freezing", {{"-20", "degC"}}, false},
      {"20 \u00B0C above zero", {{"20", "\u00B0C"}}, false},
      {"20 degrees below zero", {{"20", "deg"}}, true},
      {"20 K below zero", {{"20", "K"}}, true},
      {"5 degC below the freezing point", {{"5", "degC"}}, true},
      {"a diver 10 m below the surface", {{"10", "m"}}, false},
  });
}

TEST(QuestionTextSigns, DashesThatMayBeSomethingElseAreNoSign) {
  expect_signs({
      // Ranges, differences and words joined by a hyphen.
      {"between 3 - 5 m", {{"3", ""}, {"5", "m"}}, false},
      {"a 2-stroke engine of 50 kW", {{"2", ""}, {"50", "kW"}}, false},
      {"a 10-kg mass moving at 3 m/s", {{"10", "kg"}, {"3", "m/s"}}, false},
      {"twenty-five metres", {{"25", "m"}}, false},
      {"y = 0.02 sin(4x - 60t)", {{"0.02", ""}, {"4", ""}, {"60", "t"}}, false},
      // Exponents.
      {"a charge of 3 x 10^-6 C", {{"3e-6", "C"}}, false},
      {"a charge of 3 x 10-6 C", {{"3e-6", "C"}}, false},
      // A list's dash opens its item on a line of its own.
      {"Data:\n- 2 kg\n- 3 m/s", {{"2", "kg"}, {"3", "m/s"}}, false},
      {"A lamp:\n  \u2013 12 V across it\n  \u2013 2 A through it", {{"12", "V"}, {"2", "A"}},
       false},
  });
}

TEST(QuestionTextSigns, AMinusThatMayBeOtherwiseIsLeftUnclear) {
  expect_signs({
      {"a bullet - 5 g - is fired", {{"5", "g"}}, true},
      {"a charge of 3 x 10 - 6 C", {{"3", ""}, {"10", ""}, {"6", "C"}}, true},
      {"3 times 10 to the minus 6 C", {{"3", ""}, {"10", ""}, {"6", "C"}}, true},
      {"20 minus 5 m/s", {{"20", ""}, {"5", "m/s"}}, true},
      {"the value x - 5 m", {{"5", "m"}}, true},
      {"speeds: - 5 m/s", {{"5", "m/s"}}, true},
      {"- 5 degC is the temperature", {{"5", "degC"}}, true},
      {"It is cold. - 5 degC outside.", {{"5", "degC"}}, true},
      {"Data: - 2 kg; - 3 m/s", {{"2", "kg"}, {"3", "m/s"}}, true},
      {"2 kg, - 5 m/s", {{"2", "kg"}, {"5", "m/s"}}, true},
      {"minus - 5 m/s", {{"5", "m/s"}}, true},
      {"its velocity is negative: 5 m/s", {{"5", "m/s"}}, true},
      // A dash after a short label may part label and value.
      {"Mass - 2 kg, velocity - 3 m/s", {{"2", "kg"}, {"3", "m/s"}}, true},
      {"Data: focal length \u2013 20 cm", {{"20", "cm"}}, true},
  });
}

}  // namespace
}  // namespace torven::reader

namespace torven::reader {
namespace {

TEST(QuestionTextFractions, HalvesQuartersAndSlashFractionsReadAsDecimals) {
  struct Case {
    std::string_view question, want;
  };
  const Case cases[] = {
      {"a \u00BD kg ball", "a 0.5 kg ball"},
      {"a 2\u00BD kg ball", "a 2.5 kg ball"},
      {"a 2 \u00BD kg ball", "a 2.5 kg ball"},
      {"in 1\u00BC hours", "in 1.25 hours"},
      {"\u00BE of a metre", "0.75 of a metre"},
      {"a mass of 1/2 kg", "a mass of 0.5 kg"},
      {"a 3/4 kg ball", "a 0.75 kg ball"},
      {"3/10 s", "0.3 s"},
      // thirds have no exact decimal; a slash that is no fraction of a value
      {"a 2/3 kg ball", "a 2/3 kg ball"},
      {"1/2/3 m", "1/2/3 m"},
      {"0.5/2 m", "0.5/2 m"},
      {"5 1/s", "5 1/s"},
      {"1/2 mv^2", "0.5 mv^2"},
      {"ratio 1/2.", "ratio 1/2."},
      {"2.5\u00BD", "2.5\u00BD"},
      {"\u00BD5", "\u00BD5"},
  };
  for (const Case& c : cases) EXPECT_EQ(plain_fractions(c.question), c.want) << c.question;
}

TEST(QuestionText, ListsOfNamedValuesAreWrittenAsEntries) {
  struct Case {
    std::string_view question;
    std::string_view want;
  };
  const std::vector<Case> cases = {
      // a unit in the name moves after its bare number
      {"speed (m/s): 25", "speed: 25 m/s"},
      {"Mass [kg] = 2; time (in s) = 4.5e-3.", "Mass = 2 kg; time = 4.5e-3 s."},
      {"energy (J): ?", "energy (J): ?"},           // nothing to move
      {"mass (kg): 2 kg", "mass (kg): 2 kg"},       // the value has its own unit
      {"a ball (see figure): 2 apples", "a ball (see figure): 2 apples"},
      {"The mass (kg) is 1.5.", "The mass (kg) is 1.5."},
      // entries split by " / " or " | ", and lines of named values
      {"I: 2 A / R: 4 ohm / V: ?", "I: 2 A; R: 4 ohm; V: ?"},
      {"peak current 4 A / rms current?", "peak current 4 A; rms current?"},
      {"I = 2 A\nV = ?", "I = 2 A;\nV = ?"},
      {"R | 4 ohm | I | 2 A", "R | 4 ohm | I | 2 A"},  // no entry names a value
      {"It moves at 3 m / s for 10 s. How far?", "It moves at 3 m / s for 10 s. How far?"},
  };
  for (const Case& c : cases) EXPECT_EQ(close_list_items(c.question), c.want) << c.question;
}

}  // namespace
}  // namespace torven::reader
