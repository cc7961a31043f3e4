// Questions and search from the window: the reading of the reader's outcome,
// the search rows, their order and the one-slot cache.

#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "desktop/src/search.hpp"
#include "engine/base/json.hpp"
#include "engine/base/unicode.hpp"

namespace {

using namespace torven::desktop;
using torven::base::Json;

// A parse failure is recorded without stopping the test, and an empty Json comes back so the
// remaining checks still run.
Json parse(std::string_view text) {
  auto j = torven::base::parse_json(text);
  EXPECT_TRUE(j.has_value()) << text;
  return j ? *j : Json();
}

TEST(ReadInput, ValueAndUnitSplit) {
  struct Case {
    const char* json;
    const char* value;
    const char* unit;
  };
  // Beyond the plain splits, a no-break space also separates. Numbers keep their written form
  // (12.50, 2.0), an empty text or null gives an empty value, and objects print compactly with
  // keys in their given order.
  const Case cases[] = {
      {R"("3 kg")", "3", "kg"},
      {R"("-4.5 m/s")", "-4.5", "m/s"},
      {R"("+2 N  ")", "+2", "N"},
      {R"("2e3 J")", "2e3", "J"},
      {R"("2E-3 J")", "2E-3", "J"},
      {R"("1.5\u00a0km")", "1.5", "km"},  // Unicode white space
      {R"("3kg")", "3kg", ""},             // no white space: one value
      {R"("2e kg")", "2e kg", ""},         // "e" without digits ends the number
      {R"("7   ")", "7   ", ""},           // only white space after the number
      {R"(". kg")", ". kg", ""},           // no digit: no number
      {R"("abc")", "abc", ""},
      {R"("")", "", ""},
      {"null", "", ""},
      {"true", "true", ""},
      {"false", "false", ""},
      {"12.50", "12.50", ""},
      {"[1, 2, 3]", "1, 2, 3", ""},
      {R"(["a", null, true, 2.0])", "a, null, true, 2.0", ""},
      {"[[1], 2]", "[[1],2]", ""},
      {R"({"re": 1, "im": 2})", R"({"re":1,"im":2})", ""},
  };
  for (const Case& c : cases) {
    const ReadInput r = read_input("x", parse(c.json));
    EXPECT_EQ(r.name, "x");
    EXPECT_EQ(r.value, c.value) << c.json;
    EXPECT_EQ(r.unit, c.unit) << c.json;
  }
}

TEST(ReadInput, InvalidUtf8NeverReadsPastTheText) {
  // The text is "5" followed by a lone lead byte with no continuation; the scan must stop at the
  // end and leave the whole text as the value.
  const ReadInput r = read_input("x", Json(std::string("5\xc3", 2)));
  EXPECT_EQ(r.value, std::string("5\xc3", 2));
  EXPECT_EQ(r.unit, "");
}

// Builds a hit with an empty model, so sorting falls to score and then key.
SearchHit hit(std::string key, float score) {
  SearchHit h;
  h.key = std::move(key);
  h.score = score;
  return h;
}

TEST(SearchHits, SortByScoreThenModelThenKeyWithNaNEqual) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Expected order: z (3), then a (2), then the score-1 rows by key: a, ab, b.
  std::vector<SearchHit> hits = {hit("b", 1), hit("a", 2), hit("ab", 1), hit("a", 1), hit("z", 3)};
  sort_search_hits(hits);
  std::string order;
  for (const auto& h : hits) order += h.key + " ";
  EXPECT_EQ(order, "z a a ab b ");

  // A NaN score compares equal to every score; the sort stays total and
  // never crashes, and the numbered hits keep their order around it.
  std::vector<SearchHit> with_nan = {hit("c", 1), hit("n", nan), hit("a", 3), hit("b", 2)};
  sort_search_hits(with_nan);
  ASSERT_EQ(with_nan.size(), 4u);
  std::vector<std::string> numbered;
  for (const auto& h : with_nan)
    if (!std::isnan(h.score)) numbered.push_back(h.key);
  EXPECT_EQ(numbered, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(SearchHits, TitlesAndTopicsFromTheCatalogue) {
  // A catalogue key takes its title and topic from the catalogue rather than from the passed name
  // and topic, and the model's display name is filled in.
  const SearchHit known = make_search_hit("classical_physics", "ohms_law", "engine name", 1.5f, "T");
  EXPECT_EQ(known.title, "Ohm's law");
  EXPECT_EQ(known.topic, "Current and resistance");
  EXPECT_EQ(known.model_display, "Classical Physics");
  EXPECT_EQ(known.model, "classical_physics");
  EXPECT_EQ(known.score, 1.5f);

  // For an unknown key the passed name and topic are used, and the key becomes the title when the
  // name is empty.
  const SearchHit unknown = make_search_hit("classical_physics", "no_such", "Its name", 0, "Topic");
  EXPECT_EQ(unknown.title, "Its name");
  EXPECT_EQ(unknown.topic, "Topic");
  EXPECT_EQ(make_search_hit("classical_physics", "no_such", "", 0, "").title, "no_such");

  // A model missing from the catalogue shows its own id as display name and the key as title.
  const SearchHit other = make_search_hit("other_model", "ohms_law", "", 0, "");
  EXPECT_EQ(other.model_display, "other_model");
  EXPECT_EQ(other.title, "ohms_law");
}

TEST(SearchCache, EngineRunsOncePerQueryAndLimit) {
  // Returns how many engine runs one search caused and checks that the row count never exceeds the
  // limit.
  const auto runs = [](std::string_view q, std::size_t limit) {
    const std::size_t before = engine_search_count();
    const auto hits = search_capabilities(q, limit);
    EXPECT_LE(hits.size(), limit);
    return engine_search_count() - before;
  };
  EXPECT_EQ(runs("pendulum period", 60), 1u);
  EXPECT_EQ(runs("pendulum period", 60), 0u);
  EXPECT_EQ(runs("  pendulum period \t", 60), 0u);  // trimmed: the same query
  // Blank queries return without touching the cached query, so the next identical search still
  // costs nothing.
  EXPECT_EQ(runs("", 60), 0u);                       // never reaches the engine
  EXPECT_EQ(runs("   ", 60), 0u);
  EXPECT_EQ(runs("pendulum period", 60), 0u);        // and leaves the slot alone
  // A new limit runs the engine again and replaces the slot, so going back to 60 runs it again. A
  // query one letter shorter is a different query, not a cached prefix.
  EXPECT_EQ(runs("pendulum period", 6), 1u);
  EXPECT_EQ(runs("pendulum period", 60), 1u);
  EXPECT_EQ(runs("pendulum perio", 60), 1u);
  EXPECT_EQ(search_capabilities("pendulum", 60).front().key, "pendulum_period");
}

TEST(Questions, OutcomeReadIntoAReading) {
  // The hit is kinetic_energy. Inputs come from request.inputs in the order m, v, n, with null as
  // an empty value, and the top-level inputs are ignored. needs keeps only texts. Alternatives
  // drop the hit's own key, repeats and entries without a capability, then stop at six, so c7 is
  // cut.
  const Json o = parse(R"({
    "capability": "kinetic_energy", "name": "Kinetic energy", "outcome": "SOLVED",
    "message": "done", "answer": {"value": 24},
    "request": {"inputs": {"m": "3 kg", "v": "4 m/s", "n": null}, "target": "KE"},
    "inputs": {"ignored": 1},
    "needs": ["a", 2, "b"],
    "alternatives": [
      {"capability": "kinetic_energy", "name": "same as the hit"},
      {"capability": "c1"}, {"capability": "c1", "name": "again"}, {"name": "no key"},
      {"capability": "c2"}, {"capability": "c3"}, {"capability": "c4"},
      {"capability": "c5"}, {"capability": "c6"}, {"capability": "c7"}]})");
  const AskResult result = read_outcome(o, "  A 3 kg object moves at 4 m/s. What is its kinetic energy? ");
  ASSERT_TRUE(std::holds_alternative<AskReading>(result));
  const AskReading& r = std::get<AskReading>(result);
  EXPECT_EQ(r.hit.key, "kinetic_energy");
  EXPECT_GT(r.hit.score, 0.0f);  // the capability ranks for its own question
  ASSERT_EQ(r.inputs.size(), 3u);
  EXPECT_EQ(r.inputs[0].value, "3");
  EXPECT_EQ(r.inputs[0].unit, "kg");
  EXPECT_EQ(r.inputs[1].unit, "m/s");
  EXPECT_EQ(r.inputs[2].value, "");
  EXPECT_EQ(r.target, "KE");
  EXPECT_EQ(r.needs, (std::vector<std::string>{"a", "b"}));
  std::vector<std::string> keys;
  for (const auto& h : r.alternatives) {
    keys.push_back(h.key);
    // Alternatives carry no score of their own.
    EXPECT_EQ(h.score, 0.0f);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"c1", "c2", "c3", "c4", "c5", "c6"}));
  EXPECT_TRUE(r.answered);
  EXPECT_EQ(r.outcome, "SOLVED");
  EXPECT_EQ(r.message, "done");

  // Returns every candidate except the passed key: the hit first, then the alternatives, here
  // seven minus c2.
  const auto others = other_readings(r, "classical_physics", "c2");
  ASSERT_EQ(others.size(), 6u);
  EXPECT_EQ(others[0]->key, "kinetic_energy");
  EXPECT_EQ(others[1]->key, "c1");
  EXPECT_EQ(others[2]->key, "c3");
}

TEST(Questions, TakenInputsReadWithTheirReasons) {
  struct Case {
    const char* json;
    std::vector<std::pair<std::string, std::string>> taken;
  };
  // Names in implied that are not text are skipped. A reason is taken only when implied_from maps
  // the name to text, and is otherwise empty. An implied that is not an array, or no implied at
  // all, gives nothing.
  const Case cases[] = {
      {R"({"capability": "c", "inputs": {"u": "0.0 m/s", "h": "45 m"}, "implied": ["u"],
          "implied_from": {"u": "dropped"}})",
       {{"u", "dropped"}}},
      // no reason given, a name that is no text, a reason that is no text
      {R"({"capability": "c", "implied": ["g", 3, "m"], "implied_from": {"m": 7}})",
       {{"g", ""}, {"m", ""}}},
      {R"({"capability": "c", "implied": "u", "implied_from": []})", {}},
      {R"({"capability": "c", "inputs": {"h": "45 m"}})", {}},
  };
  for (const Case& c : cases) {
    const AskResult result = read_outcome(parse(c.json), "q");
    ASSERT_TRUE(std::holds_alternative<AskReading>(result)) << c.json;
    EXPECT_EQ(std::get<AskReading>(result).taken, c.taken) << c.json;
  }
}

TEST(Questions, AnsweredOnlyWithAnAnswerAndNotAmbiguous) {
  struct Case {
    const char* json;
    bool answered;
  };
  // answered needs an answer that is present and not null, and an outcome other than AMBIGUOUS; an
  // outcome that is not text does not block it.
  const Case cases[] = {
      {R"({"capability": "ohms_law", "outcome": "SOLVED", "answer": 1})", true},
      {R"({"capability": "ohms_law", "outcome": "AMBIGUOUS", "answer": 1})", false},
      {R"({"capability": "ohms_law", "outcome": "SOLVED", "answer": null})", false},
      {R"({"capability": "ohms_law", "outcome": "NEEDS_INPUT"})", false},
      {R"({"capability": "ohms_law", "outcome": 5, "answer": {}})", true},
      // Top-level inputs count when the request has none.
      {R"({"capability": "ohms_law", "request": {"inputs": 3}, "inputs": {"V": "6 V"}})", false},
  };
  for (const Case& c : cases) {
    const AskResult result = read_outcome(parse(c.json), "q");
    ASSERT_TRUE(std::holds_alternative<AskReading>(result)) << c.json;
    EXPECT_EQ(std::get<AskReading>(result).answered, c.answered) << c.json;
  }
  // In the last case the one input read from the top level splits into 6 and V.
  const AskReading r = std::get<AskReading>(read_outcome(parse(cases[5].json), "q"));
  ASSERT_EQ(r.inputs.size(), 1u);
  EXPECT_EQ(r.inputs[0].unit, "V");
  EXPECT_EQ(r.hit.score, 0.0f);  // not among the results for "q"
}

TEST(Questions, Misses) {
  const std::string fixed =
      "No model reads this question. Try other words, use a worked example's wording, or search "
      "on the left.";
  // Alternatives are kept with their repeats and cut to 6.
  const AskMiss ambiguous = std::get<AskMiss>(read_outcome(
      parse(R"({"outcome": "AMBIGUOUS", "message": "Which one?", "alternatives": [
        {"capability": "ohms_law"}, {"capability": "ohms_law"}, {"capability": "a"},
        {"capability": "b"}, {"capability": "c"}, {"capability": "d"}, {"capability": "e"}]})"),
      "q"));
  // Without a capability an AMBIGUOUS outcome is a miss that shows the reader's own message.
  EXPECT_EQ(ambiguous.message, "Which one?");
  ASSERT_EQ(ambiguous.closest.size(), 6u);
  EXPECT_EQ(ambiguous.closest[1].key, "ohms_law");

  // A refusal without the reader's notes keeps the general text; the search
  // fills the closest.
  const AskMiss refused = std::get<AskMiss>(read_outcome(
      parse(R"({"capability": null, "outcome": "OUT_OF_SCOPE", "message": "no"})"),
      "pendulum period"));
  // The closest rows come from searching the asked question, so pendulum_period leads.
  EXPECT_EQ(refused.message, fixed);
  EXPECT_EQ(refused.detail, "");
  ASSERT_FALSE(refused.closest.empty());
  EXPECT_LE(refused.closest.size(), 6u);
  EXPECT_EQ(refused.closest.front().key, "pendulum_period");

  // The reader's notes and the engine's refusals of the whole question reach
  // the user; anything else keeps the general text.
  struct Shown {
    const char* outcome;
    std::string message;
    std::string shown;
    std::string detail;
  };
  // The reader's text is no_reading, then an optional note in parentheses, then search. A present,
  // non-empty note becomes the detail with its inner parentheses kept; no note, an empty note or a
  // note cut short gives no detail.
  const std::string no_reading = "No capability of this model reads this question";
  const std::string search = ". Search the capabilities, or use a documented example.";
  const Shown shown[] = {
      {"OUT_OF_SCOPE", no_reading + " (the wording 'halfway' is not read by this reader)" + search,
       fixed, "What stopped the reading: the wording 'halfway' is not read by this reader."},
      {"OUT_OF_SCOPE",
       no_reading + " (the asked quantity is not named; the mass 10 kg may belong to another "
                    "body (the parachute))" + search,
       fixed,
       "What stopped the reading: the asked quantity is not named; the mass 10 kg may belong to "
       "another body (the parachute)."},
      {"OUT_OF_SCOPE", no_reading + search, fixed, ""},
      {"OUT_OF_SCOPE", no_reading + " ()" + search, fixed, ""},
      {"OUT_OF_SCOPE", no_reading + " (cut short", fixed, ""},
      {"INVALID_INPUT", "The question is longer than 2000 characters.",
       "The question is longer than 2000 characters.",
       "Your question has 5 characters. Keep the values and what is asked, and leave out the rest."},
      {"INVALID_INPUT", "The question is too long to read.", "The question is too long to read.",
       "Keep the values and what is asked, and leave out the rest."},
      {"UNRECOGNIZED_FORMAT", "Type a question, e.g. one of the documented examples.",
       "Type a question, e.g. one of the documented examples.", ""},
      {"UNRECOGNIZED_FORMAT",
       "No capability of this model matches these words. Search the capabilities or use one of "
       "the documented examples.",
       fixed, ""},
      {"NEEDS_INPUT", "Give the speed.", fixed, ""},
  };
  // Each case sends an outcome with no capability for the question " hello ", so the reported
  // length is 5 characters, counted after trimming. The other UNRECOGNIZED_FORMAT text and
  // NEEDS_INPUT fall back to the fixed message.
  for (const Shown& c : shown) {
    Json o = Json::object();
    o.set("outcome", c.outcome);
    o.set("capability", Json());
    o.set("message", c.message);
    const AskMiss miss = std::get<AskMiss>(read_outcome(o, " hello "));
    EXPECT_EQ(miss.message, c.shown) << c.message;
    EXPECT_EQ(miss.detail, c.detail) << c.message;
  }

  // An outcome that is not an object is a miss, and nothing matches "zzzzqqqq", so closest stays
  // empty.
  const AskMiss nothing = std::get<AskMiss>(read_outcome(parse("[]"), "zzzzqqqq"));
  EXPECT_EQ(nothing.message, fixed);
  EXPECT_TRUE(nothing.closest.empty());

  // The blank-question prompt names worked examples, unlike the documented-examples text read from
  // the reader above.
  const AskMiss empty = std::get<AskMiss>(ask_question(" \t "));
  EXPECT_EQ(empty.message, "Type a question, e.g. one of the worked examples.");
  EXPECT_TRUE(empty.closest.empty());
}

TEST(Questions, TheEngineSaysWhyAQuestionIsNotRead) {
  // 2500 characters exceed the limit named in the message, and the detail reports the actual
  // length.
  const std::string long_question(2500, 'a');
  const AskMiss too_long = std::get<AskMiss>(ask_question(long_question));
  EXPECT_EQ(too_long.message, "The question is longer than 2000 characters.");
  EXPECT_NE(too_long.detail.find("2500 characters"), std::string::npos) << too_long.detail;
  // The detail quotes the wording that stopped the reading.
  const AskMiss halfway = std::get<AskMiss>(
      ask_question("A 1 kg stone is dropped from a height of 20 m. What is its speed halfway down?"));
  EXPECT_NE(halfway.detail.find("'halfway'"), std::string::npos) << halfway.detail;
}

TEST(Questions, TheEchoedQuestionIsShort) {
  struct Case {
    std::string question;
    std::size_t max;
    std::string echo;
  };
  // question_echo trims and turns each run of white space into one space. It cuts at max
  // characters with an ellipsis, at the last word break when that keeps most of the text and
  // mid-word otherwise. With max 10 the break after "ab" would keep only two letters, so the cut
  // is hard. Each invalid byte becomes one U+FFFD and counts as a character: é, two replacements,
  // ü and one x make five.
  const Case cases[] = {
      {"A 2 kg ball moves at 3 m/s.", 280, "A 2 kg ball moves at 3 m/s."},
      {"  two\n\tlines\r\n here ", 280, "two lines here"},
      {"one two three four five six", 20, "one two three four…"},
      {"abcdefghijklmnopqrstuvwxyz", 10, "abcdefghij…"},
      {"ab cdefghijklmnopqrstuvwxyz", 10, "ab cdefghi…"},  // no word break that keeps most
      {"é\xff\xfeü" + std::string(50, 'x'), 5, "é\xef\xbf\xbd\xef\xbf\xbdüx…"},
      {"", 10, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(question_echo(c.question, c.max), c.echo) << c.question;
  // With the default max a long paste echoes at most 281 characters, the ellipsis included.
  const std::string pasted = std::string(18000, 'w') + " end";
  EXPECT_LE(torven::base::count_chars(question_echo(pasted)), 281u);
}

TEST(Questions, AskedOfTheEngine) {
  // For 3 kg at 4 m/s, ½·3·4² = 24, with symbol K.
  const AskResult result = ask_question("A 3 kg object moves at 4 m/s. What is its kinetic energy?");
  ASSERT_TRUE(std::holds_alternative<AskReading>(result));
  const AskReading& r = std::get<AskReading>(result);
  EXPECT_EQ(r.hit.key, "kinetic_energy");
  EXPECT_TRUE(r.answered);
  EXPECT_FALSE(r.inputs.empty());
  ASSERT_TRUE(r.answer_value.has_value());
  EXPECT_DOUBLE_EQ(*r.answer_value, 24.0);
  EXPECT_EQ(r.answer_symbol, "K");
  // The size asked of a signed result is the reader's answer.
  const AskResult size = ask_question(
      "A train slows uniformly from 30 m/s to 10 m/s over 400 m. What is the magnitude of its "
      "deceleration?");
  // From 30 to 10 m/s over 400 m, a = (10² − 30²)/(2·400) = −1 m/s², and the magnitude asked is
  // 1.0.
  ASSERT_TRUE(std::holds_alternative<AskReading>(size));
  ASSERT_TRUE(std::get<AskReading>(size).answer_value.has_value());
  EXPECT_DOUBLE_EQ(*std::get<AskReading>(size).answer_value, 1.0);
  // Hostile questions read as misses or readings, never a failure.
  for (const std::string& q : {std::string(10000, 'a'), std::string("\xff\xfe( \xed\xa0\x80"),
                               std::string("?!.,;:-()[]{}"),
                               std::string(3000, '(') + "x" + std::string(3000, ')')})
    (void)ask_question(q);
}

}  // namespace
