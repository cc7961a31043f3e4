/*
 * Checks that units_asked picks out the unit a question asks its answer in, from a symbol or from
 * words spelled out. A value after "in", a place after "in", and an empty question give no unit.
 */
#include "engine/reader/asked_unit.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torven::reader {
namespace {

// Only the text of each asked unit is compared.
std::vector<std::string> texts(std::string_view question) {
  std::vector<std::string> out;
  for (const AskedUnit& a : units_asked(question)) out.push_back(a.text);
  return out;
}

TEST(UnitsAsked, ReadsTheUnitAskedInSymbolsOrWords) {
  struct Row {
    std::string_view question;
    std::vector<std::string> units;
  };
  // Unit words spelled out come back as their symbols, such as "kilometres per hour" as "km/h".
  const std::vector<Row> rows = {
      {"What is its kinetic energy in kJ?", {"kJ"}},
      {"What is its average speed in metres per second?", {"m/s"}},
      {"How fast is it going in kilometres per hour?", {"km/h"}},
      {"Calculate, in mJ, the energy stored.", {"mJ"}},
      {"How much does a 5 kg object weigh in kilograms?", {"kg"}},
      // values and other words are no units asked
      {"How far does it go in 5 s?", {}},
      {"What does the scale read in the lift?", {}},
      {"What is the speed of sound in water?", {}},
      {"Within 2 s, what speed does it reach?", {}},
      {"", {}},
  };
  for (const Row& r : rows) EXPECT_EQ(texts(r.question), r.units) << r.question;
}

}  // namespace
}  // namespace torven::reader
