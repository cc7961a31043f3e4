/*
 * Checks the JSON text that search returns for a small model pack. The pack has eight relations
 * and one procedure and is built once. Each query's output is parsed back into key, score and
 * snippet records. The tests check ranking order, expected score sums, key and name bonuses,
 * limits, snippets, rounding and the text format. The results, keys and score_of helpers each run
 * a fresh search on the same pack. The idf helper reads the pack's shared index so that expected
 * scores can be rebuilt from its idf values. The last test clears the index cache and checks that
 * concurrent first searches return identical text.
 */
#include "engine/index/search.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/index/index_cache.hpp"

namespace torven::index {
namespace {

// Builds a SymbolSpec by moving in its three strings.
model::SymbolSpec symbol(std::string name, std::string kind, std::string desc) {
  model::SymbolSpec s;
  s.name = std::move(name);
  s.kind = std::move(kind);
  s.desc = std::move(desc);
  return s;
}

// Builds a Relation. Examples and assumptions default to empty, so relations without them can stop
// after the symbols.
model::Relation relation(std::string key, std::string name, std::string family, std::string equation,
                         std::vector<model::SymbolSpec> symbols, std::vector<std::string> examples = {},
                         std::vector<std::string> assumptions = {}) {
  model::Relation r;
  r.key = std::move(key);
  r.name = std::move(name);
  r.family = std::move(family);
  r.equation = std::move(equation);
  r.symbols = std::move(symbols);
  r.examples = std::move(examples);
  r.assumptions = std::move(assumptions);
  return r;
}

// The prefix is 24 characters, so 24 + 146 = 170. That is longer than the 160-character snippet
// limit, so Snippets expects the first 160 characters plus an ellipsis.
const std::string long_example = "An acceleration example " + std::string(146, 'x');  // 170 characters
// The prefix is 21 characters, so 21 + 139 = 160. That is exactly at the limit, so the snippet
// must come back whole, with no ellipsis.
const std::string exact_example = "A long speed example " + std::string(139, 'y');     // 160 characters

// A function-local static built by an immediately invoked lambda. It is initialized once,
// thread-safely under C++11 rules, and the same object is returned on every call, including from
// the threads in the last test.
const model::ModelPack& test_pack() {
  static const model::ModelPack pack = [] {
    model::ModelPack p;
    p.model = "search_test";
    p.version = "1";
    p.relations = {
        relation("uniform_motion", "Motion at constant velocity", "kinematics", "d = v*t",
                 {symbol("d", "length", "distance travelled"), symbol("v", "speed", "constant speed"),
                  symbol("t", "time", "elapsed time")},
                 {}, {"constant velocity"}),
        relation("kinetic_energy", "Kinetic energy", "energy_and_work", "E = m*v^2/2",
                 {symbol("E", "energy", "kinetic energy"), symbol("m", "mass", "mass of the body"),
                  symbol("v", "speed", "speed")},
                 {"A 3 kg mass moves at 4 m/s"}),
        relation("ideal_gas", "Ideal gas law", "thermodynamics", "p*V = n*R*T",
                 {symbol("p", "pressure", "pressure"), symbol("V", "volume", "volume"),
                  symbol("n", "amount", "amount of gas"), symbol("T", "temperature", "temperature")},
                 {}, {"isothermal change"}),
        relation("constant_acceleration", "Constant acceleration", "kinematics", "v = u + a*t",
                 {symbol("a", "acceleration", "acceleration")}, {long_example}),
        relation("speed_record", "Speed record", "", "s = s", {symbol("s", "speed", "top speed")},
                 {exact_example}),
        relation("beta_twin", "Twin thing", "", "b = 1", {}),
        relation("cradle", "Cradle", "", "c = 1", {}, {"c = 1 + 1", "Energies of NEWTON'S cradle", "σ of a cradle"}),
        relation("alpha_twin", "Twin thing", "", "a = 1", {}),
    };
    // The only procedure. Its topic, written with underscores, is expected in the output with
    // spaces, and its template text becomes its snippet.
    model::Procedure proc;
    proc.key = "two_resistors_series_parallel";
    proc.name = "Two resistors in series and in parallel";
    proc.topic = "current_and_resistance";
    proc.keywords = {"equivalent resistance"};
    proc.method = "Series resistances add; parallel ones add as reciprocals.";
    proc.templates = {"What are the series and parallel equivalents of {r1} and {r2} resistors?"};
    p.procedures = {proc};
    return p;
  }();
  return pack;
}

// One element of search's JSON array, holding only the fields these tests compare.
struct Result {
  std::string key;
  double score;
  std::string snippet;
};

// The default limit of 60 is larger than the pack's nine entries, so every match is returned. A
// parse failure is reported together with the raw text and gives an empty vector. Each element is
// assumed to have key, score and snippet.
std::vector<Result> results(std::string_view query, std::size_t limit = 60) {
  const std::string text = search(test_pack(), query, limit);
  auto json = base::parse_json(text);
  EXPECT_TRUE(json.has_value()) << text;
  std::vector<Result> out;
  if (!json) return out;
  for (const base::Json& r : json->as_array())
    out.push_back({r.find("key")->as_string(), *r.find("score")->to_double(), r.find("snippet")->as_string()});
  return out;
}

// Keys in output order, joined by single spaces. The result is an empty string when nothing
// matched, which several tests compare against directly.
std::string keys(std::string_view query, std::size_t limit = 60) {
  std::string out;
  for (const Result& r : results(query, limit)) out += (out.empty() ? "" : " ") + r.key;
  return out;
}

// Returns the first result with the given key. A missing key records a failure and returns 0.0, so
// the test continues but fails.
double score_of(std::string_view query, std::string_view key) {
  for (const Result& r : results(query))
    if (r.key == key) return r.score;
  ADD_FAILURE() << key << " not found for " << query;
  return 0.0;
}

// The index's idf for a word. at() throws if the word is not in the index, so only words from the
// pack can be passed.
float idf(std::string_view word) { return shared_index(test_pack())->idf.at(std::string(word)); }

// Each query has no usable word: it is empty, whitespace, punctuation, stop words, invalid UTF-8
// or an unknown word. Each must give exactly "[]".
TEST(Search, NothingToSearchGivesAnEmptyArray) {
  for (const char* query : {"", "   ", "?!, ...", "what is the ", "\xff\xfe", "zzzzqqq"})
    EXPECT_EQ(search(test_pack(), query, 60), "[]") << query;
}

// With limit 1, the expected score is 4·idf(kinetic) + 4·idf(energy) + 4 + 3·2/2 + 10. It goes
// through round_score and json_double_text, the same functions used to write the output, so the
// string comparison is exact.
TEST(Search, WritesCompactResultsWithTheirKeysInOrder) {
  const std::string text = search(test_pack(), "kinetic energy", 1);
  const float expected = (4.0f * idf("kinetic") + 4.0f * idf("energy")) + 4.0f  // exact title words
                         + 3.0f * 2.0f / 2.0f                                    // title bonus
                         + 10.0f;                                                // the query is the key
  EXPECT_EQ(text, R"([{"key":"kinetic_energy","name":"Kinetic energy","kind":"formula","topic":"energy and work",)"
                  R"("score":)" + base::json_double_text(round_score(expected)) +
                      R"(,"snippet":"E = m*v^2/2"}])");
  // The procedure's kind is written as "procedure", and its topic is written with spaces instead
  // of underscores.
  EXPECT_NE(search(test_pack(), "resistors", 1).find(R"("kind":"procedure","topic":"current and resistance")"),
            std::string::npos);
}

// Without trailing whitespace, "ma" is taken as a typed prefix and reaches "mass". With a trailing
// space it must match exactly, and no index word is "ma".
TEST(Search, LastWordIsAPrefixUnlessTheQueryEndsInWhiteSpace) {
  EXPECT_EQ(keys("ma"), "kinetic_energy");  // "mass"
  EXPECT_EQ(keys("ma "), "");               // only an exact "ma"
  // "is" is kept as the last word ("isothermal"); with a space both are stop words.
  EXPECT_EQ(keys("What is"), "ideal_gas");
  // With the trailing space, "is" is no longer a prefix, and both words are stop words, so nothing
  // is searched.
  EXPECT_EQ(keys("What is "), "");
  // A two-letter query gets no name bonus: prefix score and title bonus only.
  EXPECT_DOUBLE_EQ(score_of("ki", "kinetic_energy"),
                   round_score(4.0f * 0.85f * idf("kinetic") + 3.0f * 0.85f / 2.0f));
}

// Words after the twelfth are dropped before matching.
TEST(Search, OnlyTheFirstTwelveWordsCount) {
  // Eleven unknown words, "mas" twelfth, then two words that would match
  // uniform_motion.
  std::string query;
  for (int i = 0; i < 11; ++i) query += "qqqq ";
  query += "mas uniform motion";
  // "uniform" and "motion" are words 13 and 14, so uniform_motion must not appear even though it
  // would otherwise match.
  EXPECT_EQ(keys(query), "kinetic_energy");
  // The twelfth word is the last one: typed-prefix weight, not 0.7.
  // "mass" is at best a quantity word (1.5), and not a title word.
  EXPECT_DOUBLE_EQ(score_of(query, "kinetic_energy"), round_score(1.5f * 0.85f * idf("mass")));
}

// A doubled space keeps the same query words but breaks the whole-query comparison, so the
// difference between the two scores isolates the bonus. The 0.0015 tolerance allows for both
// scores being rounded to three decimals.
TEST(Search, KeyAndNameBonuses) {
  // Two spaces keep the same words but match neither the key nor the name.
  EXPECT_NEAR(score_of("Uniform motion", "uniform_motion") - score_of("Uniform  motion", "uniform_motion"), 10.0,
              0.0015);
  // For "constant velocity" the difference is 3.0, not 10.0.
  EXPECT_NEAR(score_of("constant velocity", "uniform_motion") - score_of("constant  velocity", "uniform_motion"),
              3.0, 0.0015);
  // Both compared in lower case.
  EXPECT_NEAR(score_of("KINETIC ENERGY", "kinetic_energy") - score_of("kinetic  energy", "kinetic_energy"), 10.0,
              0.0015);
  // Mixed case still earns the 3.0 bonus, so that comparison is case-insensitive.
  EXPECT_NEAR(score_of("CONSTANT Velocity", "uniform_motion") - score_of("constant  velocity", "uniform_motion"),
              3.0, 0.0015);
  // Bonuses only for ranked entries: one word matching nothing gives nothing.
  EXPECT_EQ(keys("uniform_motion"), "");
  // Only the first key is checked, because other entries may rank after uniform_motion.
  EXPECT_EQ(keys("uniform motion").substr(0, 14), "uniform_motion");
}

// "gass" and "acceleraton" are one edit from index words, and "kinetc" is one edit from "kinetic".
// "kinetic-energy" and "series-parallel" match through their hyphen-split pieces.
TEST(Search, FuzzyAndHyphenatedWords) {
  EXPECT_EQ(keys("gass").substr(0, 9), "ideal_gas");
  EXPECT_EQ(keys("acceleraton").substr(0, 21), "constant_acceleration");
  EXPECT_EQ(keys("kinetc energy").substr(0, 14), "kinetic_energy");
  EXPECT_EQ(keys("kinetic-energy").substr(0, 14), "kinetic_energy");
  EXPECT_EQ(keys("series-parallel resistor"), "two_resistors_series_parallel");
}

// alpha_twin and beta_twin share the name "Twin thing" and tie on score, so key order decides, and
// limit 1 keeps the first. A limit of 0 gives an empty array.
TEST(Search, EqualScoresByKeyAndLimits) {
  EXPECT_EQ(keys("twin"), "alpha_twin beta_twin");
  EXPECT_EQ(keys("twin", 1), "alpha_twin");
  EXPECT_EQ(search(test_pack(), "twin", 0), "[]");
  EXPECT_EQ(keys("speed", 60), "speed_record kinetic_energy uniform_motion");
}

// A snippet is the example containing a query word, otherwise the entry's own equation or
// template.
TEST(Search, Snippets) {
  // The example that holds a query word; otherwise the entry's text.
  EXPECT_EQ(results("kinetic mass", 1).at(0).snippet, "A 3 kg mass moves at 4 m/s");
  EXPECT_EQ(results("kinetic", 1).at(0).snippet, "E = m*v^2/2");
  EXPECT_EQ(results("resistors", 1).at(0).snippet,
            "What are the series and parallel equivalents of {r1} and {r2} resistors?");
  // Index words, not raw text: folded, singular, without apostrophes.
  for (const char* query : {"cradle energy", "cradle newton", "cradle newtons", "cradle ENERGIES"})
    EXPECT_EQ(results(query, 1).at(0).snippet, "Energies of NEWTON'S cradle") << query;
  // The query "sigma" reaches the example through σ, which is folded to "sigma" when the example
  // is indexed.
  EXPECT_EQ(results("sigma", 1).at(0).snippet, "σ of a cradle");
  EXPECT_EQ(results("cradle", 1).at(0).snippet, "Energies of NEWTON'S cradle");
  // Cut after 160 characters, and 160 stay whole.
  EXPECT_EQ(results("acceleration example", 1).at(0).snippet, long_example.substr(0, 160) + "\u2026");
  // The 160-character example is returned whole.
  EXPECT_EQ(results("speed record example", 1).at(0).snippet, exact_example);
}

// round_score rounds to three decimals, and json_double_text keeps one decimal for whole numbers,
// as in "13.0".
TEST(Search, ScoresAreWrittenToThreeDecimals) {
  EXPECT_EQ(round_score(12.3456f), 12.346);
  EXPECT_EQ(base::json_double_text(round_score(12.3456f)), "12.346");
  EXPECT_EQ(base::json_double_text(round_score(13.0f)), "13.0");
  EXPECT_EQ(round_score(0.0005f), 0.001);  // a half rounds away from zero
  // Every score search writes must already be a multiple of 0.001 as a double.
  for (const Result& r : results("speed"))
    EXPECT_EQ(r.score, std::round(r.score * 1000.0) / 1000.0) << r.key;
}

// The limit is 160 characters: a 160-character string is unchanged, and a 161-character string
// becomes 160 characters plus U+2026.
TEST(Search, CutSnippet) {
  EXPECT_EQ(cut_snippet(std::string(160, 'a')), std::string(160, 'a'));
  EXPECT_EQ(cut_snippet(std::string(161, 'a')), std::string(160, 'a') + "\u2026");
  // Characters, not bytes: 161 "é" keep 160 of them.
  std::string accents;
  for (int i = 0; i < 161; ++i) accents += "\u00e9";
  // Each é is two bytes, so keeping 160 characters means keeping 320 bytes.
  EXPECT_EQ(cut_snippet(accents), accents.substr(0, 320) + "\u2026");
}

TEST(Search, ThreadsSearchingWhileTheIndexIsFirstBuiltAgree) {
  // Clearing first makes this single-threaded search build the index, giving the reference text.
  clear_index_cache();
  const std::string expected = search(test_pack(), "kinetc energy", 60);
  // Clearing again makes the eight threads race to build the index for the same pack.
  clear_index_cache();
  std::vector<std::string> found(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < found.size(); ++i)
    threads.emplace_back([&, i] { found[i] = search(test_pack(), "kinetc energy", 60); });
  for (auto& t : threads) t.join();
  for (const std::string& f : found) EXPECT_EQ(f, expected);
  EXPECT_GE(cached_index_count(), 1u);
  // The test accepts anywhere from one cached index up to one per thread, and only requires that
  // all results match.
  EXPECT_LE(cached_index_count(), found.size());
}

}  // namespace
}  // namespace torven::index
