/*
 * Tests how a reader result is turned into a JSON outcome against the fixture pack.
 * write_reading_outcome writes the keys in a fixed order. A reading with nothing missing is
 * computed and ends with an answer key, while gaps give NEEDS_INPUT and a message that joins the
 * reasons. failure_outcome, alternatives_list with take_answer, display names and
 * clone_stated_values are checked as well. The local helpers read keys and strings from a
 * base::Json object and build a kinetic_energy Reading.
 */
#include "engine/reader/reading.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "reader_fixture.hpp"

namespace torven::reader {
namespace {

using testing::fixture_pack;

// Lists keys in the order the object yields them, which the tests compare against fixed sequences.
std::vector<std::string> keys(const base::Json& o) {
  std::vector<std::string> out;
  for (const auto& [k, v] : o.as_object()) out.push_back(k);
  return out;
}

// A missing key and a non-string value both read as "<absent>", so a missing field fails an
// equality check instead of dereferencing null.
std::string text(const base::Json& o, std::string_view key) {
  const base::Json* v = o.find(key);
  return v != nullptr && v->is_string() ? v->as_string() : std::string("<absent>");
}

// Builds a kinetic_energy reading for K from the given values; tests then add needs, unread counts
// or doubts.
Reading kinetic(StatedValues values) {
  Reading r;
  r.capability = "kinetic_energy";
  r.values = std::move(values);
  r.target = "K";
  return r;
}

// A failure has a null capability and target and an empty inputs object.
TEST(FailureOutcome, Shape) {
  const base::Json o = failure_outcome("OUT_OF_SCOPE", "No.");
  EXPECT_EQ(base::write_json(o),
            R"({"outcome":"OUT_OF_SCOPE","capability":null,"inputs":{},"target":null,"message":"No."})");
}

// needs keep their given order, v then m. The message joins the needs, the count of unplaced
// values and each doubt with "; ".
TEST(ReadingOutcome, IncompleteReadingGivesReasonsInOrder) {
  Reading r = kinetic({});
  r.needs = {"v", "m"};
  r.unread = 1;
  r.doubts = {"the wording 'twice' is not read by this reader"};
  const base::Json o = write_reading_outcome(fixture_pack(), r, "reader", {});
  EXPECT_EQ(keys(o), (std::vector<std::string>{"capability", "name", "kind", "inputs", "target",
                                               "request", "reading", "outcome", "needs", "message"}));
  EXPECT_EQ(text(o, "outcome"), "NEEDS_INPUT");
  EXPECT_EQ(base::write_json(*o.find("needs")), R"(["v","m"])");
  EXPECT_EQ(text(o, "message"),
            "This looks like Kinetic energy, but the question could not be read completely (it "
            "needs: v, m; 1 stated value(s) could not be placed; the wording 'twice' is not read "
            "by this reader). Check the inputs and solve it from the form.");

  // With only a doubt, needs is an empty array and the parentheses hold the doubt alone.
  Reading only_doubt = kinetic({{"m", StatedValue::text("3 kg")}});
  only_doubt.doubts = {"a list of values"};
  const base::Json d = write_reading_outcome(fixture_pack(), only_doubt, "reader", {});
  EXPECT_EQ(base::write_json(*d.find("needs")), "[]");
  EXPECT_NE(text(d, "message").find("completely (a list of values)."), std::string::npos);
}

TEST(ReadingOutcome, CompleteFormulaReadingIsComputed) {
  const Reading r =
      kinetic({{"m", StatedValue::text("3 kg")}, {"v", StatedValue::text("4 m/s")}});
  const base::Json o = write_reading_outcome(fixture_pack(), r, "reader", {});
  EXPECT_EQ(text(o, "outcome"), "SOLVED");
  EXPECT_EQ(text(o, "message"), "Kinetic energy.");
  EXPECT_EQ(keys(o).back(), "answer");
  const base::Json& answer = *o.find("answer");
  // 0.5 * 3 kg * (4 m/s)^2 = 24 J, from the relation's form for K.
  EXPECT_EQ(answer.find("value")->to_double(), 24.0);
  EXPECT_EQ(text(answer, "unit"), "J");
  // Only the top level uses the relation's name as its message; the answer keeps its own message.
  EXPECT_NE(text(answer, "message"), "Kinetic energy.");
  EXPECT_EQ(base::write_json(*o.find("request")),
            R"({"key":"kinetic_energy","inputs":{"m":"3 kg","v":"4 m/s"},"target":"K"})");
  EXPECT_EQ(base::write_json(*o.find("inputs")), R"({"m":"3 kg","v":"4 m/s"})");
}

// A mass given in seconds cannot be used, so the computation fails. The failed answer is kept, its
// message becomes the top-level message, and the reading label "form" is echoed.
TEST(ReadingOutcome, FailedComputationKeepsTheAnswer) {
  const Reading r =
      kinetic({{"m", StatedValue::text("3 s")}, {"v", StatedValue::text("4 m/s")}});
  const base::Json o = write_reading_outcome(fixture_pack(), r, "form", {});
  EXPECT_NE(text(o, "outcome"), "SOLVED");
  ASSERT_NE(o.find("answer"), nullptr);
  EXPECT_EQ(text(o, "message"), text(*o.find("answer"), "message"));
  EXPECT_EQ(text(o, "reading"), "form");
}

TEST(ReadingOutcome, ProcedureTargetOnlyAtTheTopLevel) {
  Reading r;
  r.capability = "suvat";
  r.values = {{"u", StatedValue::text("4 m/s")},
              {"a", StatedValue::text("2 m/s^2")},
              {"t", StatedValue::text("5 s")}};
  r.target = "v";
  const base::Json o = write_reading_outcome(fixture_pack(), r, "reader", {});
  EXPECT_EQ(text(o, "kind"), "procedure");
  EXPECT_EQ(text(o, "target"), "v");
  // The request sent to a procedure has a null target, even though the top level names v.
  EXPECT_TRUE(o.find("request")->find("target")->is_null());
  EXPECT_EQ(text(o, "outcome"), "SOLVED");
}

TEST(ReadingOutcome, RepeatedNameKeepsFirstPositionAndLaterValue) {
  Reading r = kinetic({{"m", StatedValue::text("3 kg")},
                       {"v", StatedValue::text("4 m/s")},
                       {"m", StatedValue::integer(5)}});
  r.needs = {"x"};
  const base::Json o = write_reading_outcome(fixture_pack(), r, "reader", {});
  // m keeps the place of its first mention but takes the later value, the integer 5.
  EXPECT_EQ(base::write_json(*o.find("inputs")), R"({"m":5,"v":"4 m/s"})");
}

TEST(ReadingOutcome, AlternativesAndUnknownKeys) {
  // Repeated keys are not merged, and an unknown key gets an empty name.
  const auto alternatives = alternatives_list(fixture_pack(), {"weight", "weight", "nope"});
  ASSERT_EQ(alternatives.size(), 3u);
  EXPECT_EQ(alternatives[0], alternatives[1]);
  EXPECT_EQ(base::write_json(alternatives[2]), R"({"capability":"nope","name":""})");
  Reading r;
  r.capability = "nope";
  r.target = "x";
  base::Json o = write_reading_outcome(fixture_pack(), r, "reader", alternatives);
  EXPECT_EQ(text(o, "name"), "");
  EXPECT_EQ(text(o, "kind"), "");
  EXPECT_TRUE(o.find("request")->find("target")->is_null());
  EXPECT_EQ(o.find("alternatives")->as_array().size(), 3u);
  EXPECT_NE(text(o, "outcome"), "SOLVED");
  // take_answer removes the last key and leaves the others in place.
  const auto before = keys(o);
  const base::Json answer = take_answer(o);
  EXPECT_TRUE(answer.is_object());
  EXPECT_EQ(keys(o), std::vector<std::string>(before.begin(), before.end() - 1));
  EXPECT_TRUE(take_answer(o).is_null());
}

TEST(ReadingOutcome, DisplayNames) {
  EXPECT_EQ(capability_display_name(fixture_pack(), "weight"),
            std::make_pair(std::string("Weight"), std::string("formula")));
  EXPECT_EQ(capability_display_name(fixture_pack(), "resistor_pair").second, "procedure");
  // An empty key gives neither a name nor a kind.
  EXPECT_EQ(capability_display_name(fixture_pack(), ""), std::make_pair(std::string(), std::string()));
}

TEST(StatedValues, CloneKeepsVariantsAndBits) {
  const StatedValues values = {{"a", StatedValue::text("6 ohm")},
                               {"b", StatedValue::integer(-3)},
                               {"c", StatedValue::number(-0.0)},
                               {"d", StatedValue::json(base::parse_json("[1.50, {\"k\": 2}]").value())}};
  const StatedValues copy = clone_stated_values(values);
  EXPECT_EQ(copy, values);
  // -0.0 == 0.0 is true, so the sign bit is checked on its own to show the clone kept it.
  EXPECT_TRUE(std::signbit(std::get<StatedValue::Number>(copy[2].second.value).value));
}

}  // namespace
}  // namespace torven::reader
