// Questions and search from the window, on the compiled-in model.
#include "desktop/src/search.hpp"

#include "engine/base/json.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using namespace torven::desktop;
using torven::base::parse_json;

// Each case parses a JSON literal and passes it to read_input under the name "x". A text splits
// only when a number is followed by white space and a non-blank rest, which loses its outer
// blanks, so "4kg", "3e kg" and "12   " stay whole with no unit. Null reads as empty and true and
// false as their words. Flat arrays join with ", ", and nested arrays or objects come back as
// compact JSON.
TEST(SearchFromWindow, ReadValuesSplitIntoNumberAndUnit) {
  const struct {
    const char* json;
    const char* value;
    const char* unit;
  } cases[] = {
      {R"("4 kg")", "4", "kg"},
      {R"("-2.5e3   m/s ")", "-2.5e3", "m/s"},
      {R"("1E-2 A")", "1E-2", "A"},
      {R"("4kg")", "4kg", ""},            // no white space after the number
      {R"("3e kg")", "3e kg", ""},        // "e" without digits ends the number before it
      {R"("12   ")", "12   ", ""},        // only white space follows
      {R"("kg 4")", "kg 4", ""},
      {R"("+.5 s")", "+.5", "s"},
      {R"(". s")", ". s", ""},
      {"null", "", ""},
      {"true", "true", ""},
      {"false", "false", ""},
      {"[1,2,3]", "1, 2, 3", ""},
      {R"(["a",null,true,2.50])", "a, null, true, 2.50", ""},
      {"[[1],2]", "[[1],2]", ""},
      {"7", "7", ""},
      {R"({"a":1})", R"({"a":1})", ""},
  };
  for (const auto& c : cases) {
    const auto v = parse_json(c.json);
    // ASSERT ends the test at the first literal that fails to parse, naming it, instead of
    // dereferencing an empty result.
    ASSERT_TRUE(v) << c.json;
    const ReadInput r = read_input("x", *v);
    EXPECT_EQ(r.name, "x");
    EXPECT_EQ(r.value, c.value) << c.json;
    EXPECT_EQ(r.unit, c.unit) << c.json;
  }
}

TEST(SearchFromWindow, HitsSortByScoreThenModelThenKeyWithNaNEqual) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Every model is left empty, so only score and key decide the order here.
  std::vector<SearchHit> hits(5);
  hits[0].key = "b", hits[0].score = 1;
  hits[1].key = "a", hits[1].score = 1;
  hits[2].key = "z", hits[2].score = 5;
  hits[3].key = "ab", hits[3].score = 1;
  // The NaN row is placed last in the input, so the expected result can pin down where it stays.
  hits[4].key = "c", hits[4].score = nan;
  sort_search_hits(hits);
  std::vector<std::string> keys;
  for (const auto& h : hits) keys.push_back(h.key);
  // Equal scores go by key (a prefix first); NaN equals every score, so it
  // keeps its place after the last row it does not sort before.
  EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "ab", "b", "c"}));
}

// engine_search_count is a running total, so each check uses the difference from the count taken
// here and holds whatever ran before. A blank query returns nothing without an engine run, and a
// query that is equal after trimming reuses the last result. A new limit reruns the engine, and
// going back to 60 reruns it too, so only the latest query and limit are kept.
TEST(SearchFromWindow, CacheRunsTheEngineOnlyWhenQueryOrLimitChange) {
  const std::size_t before = engine_search_count();
  EXPECT_TRUE(search_capabilities("   ", 60).empty());
  EXPECT_EQ(engine_search_count(), before);
  const auto first = search_capabilities("pendulum", 60);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(engine_search_count(), before + 1);
  const auto again = search_capabilities("  pendulum\t", 60);
  EXPECT_EQ(engine_search_count(), before + 1);
  ASSERT_EQ(again.size(), first.size());
  EXPECT_EQ(again[0].key, first[0].key);
  search_capabilities("pendulum", 6);
  EXPECT_EQ(engine_search_count(), before + 2);
  search_capabilities("pendulum", 60);
  EXPECT_EQ(engine_search_count(), before + 3);
  // The first run's rows are still held in first, so its top hit can be checked after the later
  // searches.
  EXPECT_EQ(first[0].key, "pendulum_period");
  EXPECT_EQ(first[0].model, "classical_physics");
  EXPECT_EQ(first[0].model_display, "Classical Physics");
  EXPECT_FALSE(first[0].topic.empty());
  // The limit caps how many rows come back.
  EXPECT_LE(search_capabilities("energy", 3).size(), 3u);
}

TEST(SearchFromWindow, HitsTakeTitleAndTopicFromTheCatalogue) {
  // A key in the catalogue takes its title and topic from there, ignoring the name and topic
  // passed; the score passes through unchanged.
  const SearchHit known = make_search_hit("classical_physics", "uniform_motion", "ignored", 2.5f, "x");
  EXPECT_EQ(known.title, "Motion at constant velocity");
  EXPECT_EQ(known.topic, "Kinematics");
  EXPECT_EQ(known.score, 2.5f);
  // An unknown key falls back to the passed topic, and to the key as title when the name is empty;
  // a non-empty name becomes the title, as the next check shows.
  const SearchHit unknown = make_search_hit("classical_physics", "no_such_key", "", 0, "Fallback");
  EXPECT_EQ(unknown.title, "no_such_key");
  EXPECT_EQ(unknown.topic, "Fallback");
  EXPECT_EQ(make_search_hit("classical_physics", "no_such_key", "Named", 0, "").title, "Named");
}

TEST(QuestionsFromWindow, AQuestionReadsAsItsCapabilityWithItsValues) {
  // The question goes through the compiled-in engine; blanks around it do not stop the reading,
  // and the inputs come back split into value and unit, m first and then v.
  const AskResult r = ask_question("  A 3 kg object moves at 4 m/s. What is its kinetic energy? ");
  const auto* reading = std::get_if<AskReading>(&r);
  ASSERT_NE(reading, nullptr);
  EXPECT_EQ(reading->hit.key, "kinetic_energy");
  EXPECT_EQ(reading->outcome, "SOLVED");
  EXPECT_TRUE(reading->answered);
  EXPECT_GT(reading->hit.score, 0.0f);
  ASSERT_EQ(reading->inputs.size(), 2u);
  EXPECT_EQ(reading->inputs[0].name, "m");
  EXPECT_EQ(reading->inputs[0].value, "3");
  EXPECT_EQ(reading->inputs[0].unit, "kg");
  EXPECT_EQ(reading->inputs[1].value, "4");
  EXPECT_EQ(reading->inputs[1].unit, "m/s");
  ASSERT_TRUE(reading->target.has_value());
  EXPECT_EQ(*reading->target, "K");
  // Alternatives are capped at six and never repeat the hit's key.
  EXPECT_LE(reading->alternatives.size(), 6u);
  for (const auto& a : reading->alternatives) EXPECT_NE(a.key, "kinetic_energy");
}

TEST(QuestionsFromWindow, NothingReadGivesTheMissWithClosestCapabilities) {
  // A blank question gets the worked-examples prompt and no closest capabilities.
  const AskResult blank = ask_question(" \t ");
  ASSERT_TRUE(std::holds_alternative<AskMiss>(blank));
  EXPECT_EQ(std::get<AskMiss>(blank).message, "Type a question, e.g. one of the worked examples.");
  EXPECT_TRUE(std::get<AskMiss>(blank).closest.empty());

  // This wording may read or miss, so only a miss is checked, for a message and at most six
  // closest rows.
  const AskResult miss = ask_question("pendulum banana");
  if (const auto* m = std::get_if<AskMiss>(&miss)) {
    EXPECT_FALSE(m->message.empty());
    EXPECT_LE(m->closest.size(), 6u);
  }
  // Text with no words gets the fixed message for a question no model reads.
  const AskResult nonsense = ask_question("((((((((((!!!!))))))))))");
  ASSERT_TRUE(std::holds_alternative<AskMiss>(nonsense));
  EXPECT_EQ(std::get<AskMiss>(nonsense).message,
            "No model reads this question. Try other words, use a worked example's wording, or "
            "search on the left.");
}

}  // namespace
