/*
 * Checks the formula reader and the reader terms it relies on, against the shared fixture pack and
 * question index. Each formula test normalizes a question and hands read_formulas every fixture
 * entry at one equal rank, so any formula whose inputs fit can produce a reading. The helpers pick
 * a reading out by capability and flatten its values to one line of text, so a single assertion
 * can check both placement and order. The ReaderTerms tests cover three things: reading malformed
 * rule JSON without failing, matching phrases split into parts with "...", and finding candidate
 * rules through the first-word index.
 */
#include "engine/reader/formula_reader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/reader/reader_terms.hpp"
#include "reader_fixture.hpp"

namespace torven::reader {
namespace {

using testing::fixture_index;
using testing::fixture_pack;
using Texts = std::vector<std::string>;

// Every formula of the fixture, in index order, with one rank score.
std::vector<index::RankedEntry> every_entry(float score = 1.0f) {
  // Each entry's id is its position in the fixture's entries, so rank order here equals index
  // order.
  std::vector<index::RankedEntry> ranked;
  // Every entry gets the same score, so no formula is favoured. A reading's score comes out as
  // this value, which is 1.0 in the kinetic energy example.
  for (std::size_t i = 0; i < fixture_index().entries.size(); ++i) ranked.push_back({i, score});
  return ranked;
}

// The question goes through normalize_question first, the same word list every reader function in
// these tests consumes.
FormulaReadings read(std::string_view question) {
  return read_formulas(fixture_pack(), fixture_index(), index::normalize_question(question),
                       every_entry());
}

// Returns the first reading with this capability, or nullptr when the reader produced none;
// several tests assert on that null. The pointer points into r's readings, so after r is assigned
// a new result the tests call find again rather than keep an old pointer.
const Reading* find(const FormulaReadings& r, std::string_view key) {
  for (const Reading& reading : r.readings)
    if (reading.capability == key) return &reading;
  return nullptr;
}

// Walks the values in their stored order, which is the formula's input order in these tests.
std::string values_text(const Reading& r) {
  std::string out;
  for (const auto& [name, value] : r.values) {
    const std::string* text = value.as_text();
    // The separator goes only before the second and later pairs, and a value with no text form
    // prints as "?". For example, m=3 kg and v=4 m/s give "m=3 kg; v=4 m/s".
    out += (out.empty() ? "" : "; ") + name + "=" + (text ? *text : std::string("?"));
  }
  return out;
}

// A plain question fills both inputs and names the asked quantity, so the reading is complete. Its
// score is the rank score of 1.0 passed in by every_entry, while own_score stays 0.
TEST(FormulaReader, KineticEnergyExample) {
  const auto r = read("A 3 kg object moves at 4 m/s. What is its kinetic energy?");
  ASSERT_EQ(r.readings.size(), 1u);
  const Reading& k = r.readings[0];
  EXPECT_EQ(k.capability, "kinetic_energy");
  EXPECT_EQ(values_text(k), "m=3 kg; v=4 m/s");
  EXPECT_EQ(k.target, "K");
  EXPECT_TRUE(k.needs.empty());
  EXPECT_TRUE(k.doubts.empty());
  EXPECT_EQ(k.unread, 0u);
  EXPECT_EQ(k.score, 1.0f);
  EXPECT_EQ(k.own_score, 0.0f);
  EXPECT_TRUE(k.complete());
  EXPECT_TRUE(r.notes.empty());
}

// Each note for wording the reader does not read must appear both in the result's notes and in the
// doubts of the reading. A rule can match as a word prefix: 'decelerates' is reported as
// 'decelerat' and 'periodic' as 'period'. 'climbing' gives no note, and neither does 'totally'.
TEST(FormulaReader, WordingNotesReachEveryReading) {
  struct Case {
    const char* question;
    Texts notes;
  };
  const Case cases[] = {
      {"A 3 kg object moves at 4 m/s twice. What is its kinetic energy?",
       {"the wording 'twice' is not read by this reader"}},
      {"A 3 kg object moves totally at 4 m/s. What is its kinetic energy?", {}},
      {"A 3 kg object decelerates at 4 m/s. What is its kinetic energy?",
       {"the wording 'decelerat' is not read by this reader"}},
      {"A 3 kg object climbing at 4 m/s. What is its kinetic energy?", {}},
      {"A 3 kg object with periodic 4 m/s. What is its kinetic energy?",
       {"the wording 'period' is not read by this reader"}},
      {"A 3 kg object moves at 4 m/s and back twice. What is its kinetic energy?",
       {"the wording 'twice' is not read by this reader",
        "the wording 'and back' is not read by this reader"}},
  };
  // In the last case, 'and back' comes before 'twice' in the question, yet 'twice' is noted first.
  // So the notes are not ordered by where the words appear in the question.
  for (const Case& c : cases) {
    const auto r = read(c.question);
    EXPECT_EQ(r.notes, c.notes) << c.question;
    const Reading* k = find(r, "kinetic_energy");
    ASSERT_NE(k, nullptr) << c.question;
    EXPECT_EQ(k->doubts, c.notes) << c.question;
  }
}

// Three values come out of the text. "2 m/s^2" keeps its unit. "10^3" yields only "10", because
// the exponent is not a stated value. The list [1, 2] yields no values, only the note "a list of
// values". The bare 5 has the empty Dimension.
TEST(FormulaReader, StatedQuantities) {
  Texts notes;
  auto q =
      stated_quantities(index::normalize_question("a = 2 m/s^2, x = 10^3, [1, 2] and 5"), notes);
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0].text, "2 m/s^2");
  EXPECT_EQ(q[1].text, "10");
  EXPECT_EQ(q[2].text, "5");
  EXPECT_EQ(q[2].dims, model::Dimension{});
  EXPECT_EQ(notes, Texts{"a list of values"});
  // A list makes every formula reading incomplete.
  const auto r = read("A 3 kg object moves at 4 m/s [1, 2]. What is its kinetic energy?");
  ASSERT_NE(find(r, "kinetic_energy"), nullptr);
  EXPECT_EQ(find(r, "kinetic_energy")->doubts, Texts{"a list of values"});
}

// Only an unspaced a/b with a nonzero, unsigned denominator and no unit becomes one number,
// written as the shortest text of the double: 5/3 gives 1.6666666666666667. The trailing period in
// "1/12." ends the sentence and is not part of the number.
TEST(FormulaReader, AFractionWrittenWithoutSpacesIsOneNumber) {
  struct Case {
    std::string_view text;
    Texts values;
  };
  const std::vector<Case> cases = {
      {"gamma = 5/3 and M = 4 g/mol", {"1.6666666666666667", "4 g/mol"}},
      {"k = 1/12.", {"0.08333333333333333"}},
      // spaced, a zero or signed denominator, a chain or a unit after it: not a fraction
      {"gamma = 5 / 3", {"5", "3"}},
      {"gamma = 5/0", {"5", "0"}},
      {"gamma = 5/-3", {"5", "3"}},
      {"gamma = 5/3/2", {"5", "3", "2"}},
      {"a 1/2 kg ball", {"1", "2 kg"}},
  };
  // In the non-fraction cases the parts come out as separate values. In "5/-3" the second part is
  // read as "3", and in "a 1/2 kg ball" the unit binds to the 2.
  for (const Case& c : cases) {
    Texts notes;
    Texts got;
    for (const StatedQuantity& q : stated_quantities(index::normalize_question(c.text), notes))
      got.push_back(q.text);
    EXPECT_EQ(got, c.values) << c.text;
  }
}

// Values are placed by their dimension, so a unitless number or a mass cannot fill a length, time
// or speed input. When that leaves a formula unfillable, it produces no reading at all rather than
// an incomplete one.
TEST(FormulaReader, PlacementByDimension) {
  // No numbers: every input without a default is needed.
  auto r = read("What is the kinetic energy?");
  ASSERT_NE(find(r, "kinetic_energy"), nullptr);
  EXPECT_EQ(find(r, "kinetic_energy")->needs, (Texts{"m", "v"}));
  // A number without a unit fits no dimensioned input: no reading.
  r = read("A 3 object moves at 4 m/s. What is its kinetic energy?");
  EXPECT_EQ(find(r, "kinetic_energy"), nullptr);
  // A mass stated for a formula of lengths and times: no reading.
  r = read("A 3 kg car moves for 2 s. How far does it go?");
  EXPECT_EQ(find(r, "uniform_motion"), nullptr);
  // One value of a dimension only one input has is placed without matching words.
  r = read("Zork 7 s. How far does it go?");
  const Reading* d = find(r, "uniform_motion");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(values_text(*d), "t=7 s");
  EXPECT_EQ(d->needs, Texts{"v"});
  EXPECT_EQ(d->target, "d");
  // "how far" and the refine phrase "travel" is absent here.
  EXPECT_TRUE(d->doubts.empty());
}

// "from rest" implies u = 0.0 m/s, which fills the first input. A stated speed fills u before the
// implied value is considered, and the implied 0 is then dropped rather than moved to another
// input.
TEST(FormulaReader, ImpliedValuesAndDefaults) {
  auto r =
      read("A cart starts from rest and accelerates at 2 m/s^2 for 3 s. What is its final speed?");
  const Reading* v = find(r, "final_speed");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(values_text(*v), "u=0.0 m/s; a=2 m/s^2; t=3 s");
  EXPECT_TRUE(v->complete());
  // A stated initial speed takes the input first; the implied 0 goes nowhere.
  r = read("A cart at 2 m/s from rest speeds up at 1 m/s^2 for 3 s. What is its final speed?");
  v = find(r, "final_speed");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(values_text(*v), "u=2 m/s; a=1 m/s^2; t=3 s");
  // The gravity default covers g on Earth, not on the moon.
  r = read("A rock has a mass of 3 kg. What is its weight?");
  ASSERT_NE(find(r, "weight"), nullptr);
  EXPECT_TRUE(find(r, "weight")->needs.empty());
  r = read("A rock on the moon has a mass of 3 kg. What is its weight?");
  ASSERT_NE(find(r, "weight"), nullptr);
  EXPECT_EQ(find(r, "weight")->needs, Texts{"g"});
}

// incline_force still reads when its required situation is not stated, but with a doubt. The "on
// the moon" situation excludes it entirely.
TEST(FormulaReader, SituationsRequiredExcludedAndRoleDefaults) {
  auto r = read("A 2 kg box accelerates at 3 m/s^2. What is the net force?");
  const Reading* f = find(r, "incline_force");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->doubts, Texts{"the situation 'on incline' is not stated"});
  r = read("A 2 kg box on the moon accelerates at 3 m/s^2. What is the net force?");
  EXPECT_EQ(find(r, "incline_force"), nullptr);
  // Two role-default tags set: the note stands twice.
  r = read(
      "A 2 kg box on an incline pushed with 5 N accelerates at 3 m/s^2. What is the net force?");
  const Texts twice = {"the wording sets which state a stated quantity belongs to",
                       "the wording sets which state a stated quantity belongs to"};
  EXPECT_EQ(r.notes, twice);
}

// A question whose asked label is ambiguous, or absent as in a bare list of values, gives no
// readings at all and one note in the result.
TEST(FormulaReader, AskedLabelAndTarget) {
  // Two equally long labels of different quantities: nothing is read.
  auto r = read("A 2 kg box. What is the speed force?");
  EXPECT_TRUE(r.readings.empty());
  EXPECT_EQ(r.notes, Texts{"the asked quantity is not named"});
  r = read("3 kg and 4 m/s");
  EXPECT_TRUE(r.readings.empty());
  EXPECT_EQ(r.notes, Texts{"the asked quantity is not named"});
  // Several targets of the label's kind: the description decides.
  r = read("What is the final energy?");
  ASSERT_NE(find(r, "energy_balance"), nullptr);
  EXPECT_EQ(find(r, "energy_balance")->target, "E2");
  EXPECT_EQ(find(r, "energy_balance")->needs, (Texts{"E1", "W"}));
  r = read("What is the energy?");
  EXPECT_EQ(find(r, "energy_balance"), nullptr);
  // An asked word the target's description lacks.
  r = read("A car covers 10 m in 2 s. What is the average speed?");
  const Reading* v = find(r, "uniform_motion");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->target, "v");
  EXPECT_EQ(v->doubts, Texts{"the asked 'average' is not part of constant speed"});
}

// read_formulas looks only at the first 40 ranked entries. With 40 copies of another entry ahead
// of it, kinetic_energy is 41st and is skipped. After one copy is erased it is 40th and is read.
TEST(FormulaReader, OnlyTheFirst40RankedEntries) {
  const auto tokens = index::normalize_question("What is the kinetic energy?");
  std::size_t ke = 0;
  while (fixture_index().entries[ke].key != "kinetic_energy") ++ke;
  // Picks an entry other than kinetic_energy to fill the ranks ahead of it.
  std::size_t other = ke == 0 ? 1 : 0;
  std::vector<index::RankedEntry> ranked(40, {other, 2.0f});
  ranked.push_back({ke, 1.0f});
  auto r = read_formulas(fixture_pack(), fixture_index(), tokens, ranked);
  for (const Reading& reading : r.readings) EXPECT_NE(reading.capability, "kinetic_energy");
  ranked.erase(ranked.begin());
  r = read_formulas(fixture_pack(), fixture_index(), tokens, ranked);
  EXPECT_NE(find(r, "kinetic_energy"), nullptr);
}

// Wrong-typed items are either dropped or read as empty text, and reading the rules never fails.
TEST(ReaderTerms, MalformedEntriesAreTolerated) {
  const auto terms = read_reader_terms(base::parse_json(R"({
    "unsupported": ["twice", 3, null], "sign": "nope", "refine": {},
    "context": [{"phrase": 1, "tag": "x"}, {"tag": 2, "phrase": "moon"}, 7],
    "kind_tags": {"force": 5, "mass": "heavy"},
    "role_default_tags": ["a", false],
    "implied": [{"phrase": "from rest"}, {"value": "1", "role": 3}],
    "negative": [{"phrase": "diverging", "kind": "length"}, 4, {"role": "focal"}],
    "incidental": [{"word": 5, "kind": "length", "tag": "lens"}],
    "unaffected": [{"kind": "mass"}, {"kind": "mass", "only": ["weight", 3], "at_most": "x",
                    "unless": ["then", null]}, 2]})")
                                           .value());
  // Only string items of "unsupported" survive. A non-array "sign" and an empty "refine" object
  // both give empty lists.
  ASSERT_EQ(terms.unsupported.size(), 1u);
  EXPECT_EQ(terms.unsupported[0].text, "twice");
  EXPECT_TRUE(terms.sign.empty());
  EXPECT_TRUE(terms.refine.empty());
  // All three context items are kept, the bare 7 included. A field of the wrong type reads as
  // empty text.
  ASSERT_EQ(terms.context.size(), 3u);
  EXPECT_EQ(terms.context[0].phrase.text, "");
  EXPECT_EQ(terms.context[1].tag, "");
  // Tag pairs keep the order in which they were listed, and a non-string tag becomes empty text.
  ASSERT_EQ(terms.kind_tags.size(), 2u);
  EXPECT_EQ(terms.kind_tags[0].second, "");
  EXPECT_EQ(terms.kind_tags[1].second, "heavy");
  EXPECT_EQ(terms.role_default_tags, (Texts{"a", ""}));
  // A missing or non-numeric value reads as NaN; the string "1" is not taken as a number. A
  // missing or wrong-typed role defaults to "plain".
  ASSERT_EQ(terms.implied.size(), 2u);
  EXPECT_EQ(terms.implied[0].role, "plain");
  EXPECT_TRUE(std::isnan(terms.implied[0].value));
  EXPECT_EQ(terms.implied[1].role, "plain");
  EXPECT_TRUE(std::isnan(terms.implied[1].value));
  // The bare 4 is still kept as a rule, with an empty phrase.
  ASSERT_EQ(terms.negative.size(), 3u);
  EXPECT_EQ(terms.negative[0].role, "plain");
  EXPECT_EQ(terms.negative[1].phrase.text, "");
  EXPECT_EQ(terms.negative[2].kind, "");
  ASSERT_EQ(terms.incidental.size(), 1u);
  EXPECT_EQ(terms.incidental[0].word, "");
  EXPECT_EQ(terms.incidental[0].tag, "lens");
  // A rule naming no formula is dropped; bad items of a good one are skipped.
  ASSERT_EQ(terms.unaffected.size(), 1u);
  EXPECT_EQ(terms.unaffected[0].only, Texts{"weight"});
  EXPECT_FALSE(terms.unaffected[0].at_most.has_value());
  EXPECT_EQ(terms.unaffected[0].unless, Texts{"then"});
  EXPECT_EQ(terms.unaffected[0].phrase, "");
  // A null Json gives empty rules rather than an error.
  EXPECT_TRUE(read_reader_terms(base::Json()).context.empty());
  // An empty phrase never matches; a short one-word phrase has no prefix rule.
  EXPECT_FALSE(phrase_matches({"a"}, ""));
  EXPECT_FALSE(phrase_matches_prefix({"climbing"}, "climb"));
  EXPECT_TRUE(phrase_matches_prefix({"periodic"}, "period"));
}

TEST(ReaderTerms, APhraseInPartsMatchesThePartsInOrder) {
  const WordList words = {"a", "rod", "2", "m", "long", "turns", "about", "its", "centre"};
  // "rod" matches the second word, and "about its centre" matches the last three words in a row.
  EXPECT_TRUE(phrase_matches(words, "rod ... about its centre"));
  EXPECT_TRUE(phrase_matches(words, "a ... long ... centre"));
  EXPECT_TRUE(phrase_matches(words, "rod ... long"));
  // in order, each part whole, none overlapping the one before it
  EXPECT_FALSE(phrase_matches(words, "about its centre ... rod"));
  EXPECT_FALSE(phrase_matches(words, "rod ... about one end"));
  // There is only one "rod", and the second part cannot reuse the word the first part used. In the
  // same way, "turns" matched by "long turns" cannot serve the second part.
  EXPECT_FALSE(phrase_matches(words, "rod ... rod"));
  EXPECT_FALSE(phrase_matches(words, "long turns ... turns"));
  // an empty part never matches
  EXPECT_FALSE(phrase_matches(words, "rod ... "));
  EXPECT_FALSE(phrase_matches(words, " ... rod"));
  EXPECT_FALSE(phrase_matches(words, "rod ...  ... centre"));
}

// The rules' phrases are made into words when the rules are read: matching
// them must agree with matching the same text written in the code.
TEST(ReaderTerms, PhrasesReadWithTheRulesMatchAsWritten) {
  const WordList words = {"a", "step", "up", "rod", "2", "m", "long", "turns", "about", "its",
                          "centre", "and", "decelerates"};
  struct Case {
    std::string phrase;
    bool matches;
    bool matches_prefix;
  };
  // The table shows how matching works. "Step-Up" matches the words step and up, so rule phrases
  // are normalized like questions. A phrase with parts matches whole but never as a prefix. "rod
  // ... " fails whole yet matches as a prefix, and "decelerat" matches only as a prefix.
  const std::vector<Case> cases = {
      {"Step-Up", true, true},
      {"rod ... about its centre", true, false},
      {"about its centre ... rod", false, false},
      {"rod ... ", false, true},
      {"decelerat", false, true},
      {"long turns", true, true},
      {"", false, false},
  };
  // Each phrase is written both as a context rule object and as a bare sign string, so both shapes
  // of rule are read and compared.
  base::Json context = base::Json::array(), sign = base::Json::array();
  for (const Case& c : cases) {
    base::Json rule = base::Json::object();
    rule.set("phrase", c.phrase);
    rule.set("tag", "t");
    context.push_back(std::move(rule));
    sign.push_back(c.phrase);
  }
  base::Json rules = base::Json::object();
  rules.set("context", std::move(context));
  rules.set("sign", std::move(sign));
  const ReaderTerms terms = read_reader_terms(rules);
  ASSERT_EQ(terms.context.size(), cases.size());
  ASSERT_EQ(terms.sign.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // The phrase text is kept exactly as written, capitals and hyphen included.
    EXPECT_EQ(terms.context[i].phrase.text, c.phrase);
    EXPECT_EQ(phrase_matches(words, terms.context[i].phrase), c.matches) << c.phrase;
    EXPECT_EQ(phrase_matches(words, c.phrase), c.matches) << c.phrase;
    EXPECT_EQ(phrase_matches_prefix(words, terms.sign[i]), c.matches_prefix) << c.phrase;
    EXPECT_EQ(phrase_matches_prefix(words, c.phrase), c.matches_prefix) << c.phrase;
  }
  // A phrase with one "..." is stored as two parts, while a phrase without "..." stores no parts.
  EXPECT_EQ(terms.context[1].phrase.parts.size(), 2u);
  EXPECT_TRUE(terms.context[0].phrase.parts.empty());
}

// Rules found by their first word: every rule that matches is among the
// candidates, once each and in the list's order.
TEST(ReaderTerms, RulesByFirstWordHoldEveryMatch) {
  // The list includes an empty phrase and one with an empty first part; neither can ever match.
  const std::vector<std::string> phrases = {"turns about", "rod ... centre", "", " ... rod",
                                            "long turns",  "turns",          "rod", "spring"};
  std::vector<RulePhrase> rules;
  FirstWordIndex index;
  for (const std::string& p : phrases) {
    rules.emplace_back(p);
    // Each rule is indexed under its position in rules, and that position is what candidates
    // returns.
    index.add(rules.size() - 1, rules.back());
  }
  const std::vector<WordList> questions = {
      {"a", "rod", "long", "turns", "about", "its", "centre", "rod"},
      {"turns", "turns"},
      {},
      {"spring", "rod"},
  };
  for (const WordList& words : questions) {
    std::vector<std::size_t> matching;
    for (std::size_t i = 0; i < rules.size(); ++i)
      if (phrase_matches(words, rules[i])) matching.push_back(i);
    // The candidates are sorted, unique and a superset of the true matches, and the empty phrase
    // is never among them.
    const std::vector<std::size_t> candidates = index.candidates(words);
    EXPECT_TRUE(std::ranges::is_sorted(candidates));
    EXPECT_EQ(std::ranges::adjacent_find(candidates), candidates.end());
    EXPECT_TRUE(std::ranges::includes(candidates, matching)) << words.size();
    for (std::size_t c : candidates) EXPECT_NE(phrases[c], "");
  }
  // For "turns rod", rules 0 and 5 start with "turns" and rules 1 and 6 with "rod", so all four
  // are candidates even though 0 and 1 do not match. Rule 4 starts with "long", and rule 3 has an
  // empty first part, so neither is a candidate.
  EXPECT_EQ(index.candidates({"turns", "rod"}), (std::vector<std::size_t>{0, 1, 5, 6}));
}

}  // namespace
}  // namespace torven::reader
