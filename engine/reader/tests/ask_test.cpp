/*
 * Tests the question reader end to end through ask_model on a shared fixture pack and index,
 * checking outcome codes, messages, readings, alternatives and answers in the returned JSON. It
 * also drives the decision steps directly: ordering readings, deciding among them, keeping formula
 * readings, ranking procedures, marking negation, debug listings and content words. Readings built
 * by hand go through order_readings before decide, as the reader's own path does. One test sets
 * the VQ_ASK_DEBUG environment variable for the whole process and unsets it at its end.
 */
#include "engine/reader/ask.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "reader_fixture.hpp"

namespace torven::reader {
namespace {

using testing::fixture_index;
using testing::fixture_pack;
using Texts = std::vector<std::string>;

// Every call uses the same fixture pack and index.
base::Json ask(std::string_view question) {
  return ask_model(fixture_pack(), fixture_index(), question);
}

// Returns "(absent)" for a missing key and a string value as written. Any other value is returned
// as compact JSON, so a null reads "null" and an empty array "[]".
std::string text(const base::Json& o, std::string_view key) {
  const base::Json* v = o.find(key);
  if (v == nullptr) return "(absent)";
  return v->is_string() ? v->as_string() : base::write_json(*v);
}

// A reading built by hand. An incomplete one gets the single need "x", which is enough for it to
// count as incomplete.
Reading reading(std::string key, float score, bool complete = true,
                std::optional<std::string> target = std::nullopt) {
  Reading r;
  r.capability = std::move(key);
  r.score = score;
  r.target = std::move(target);
  if (!complete) r.needs = {"x"};
  return r;
}

std::string repeat(std::string_view piece, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += piece;
  return out;
}

// The length limit counts characters, not bytes, and a separate limit counts tokens.
TEST(AskLimits, LengthAndTokens) {
  const std::string long_message = "The question is longer than 2000 characters.";
  EXPECT_NE(text(ask(repeat("a", 2000)), "message"), long_message);
  EXPECT_EQ(text(ask(repeat("a", 2001)), "outcome"), "INVALID_INPUT");
  EXPECT_EQ(text(ask(repeat("a", 2001)), "message"), long_message);
  EXPECT_EQ(text(ask(repeat("\u00e9", 2001)), "message"), long_message);  // 4002 bytes
  // 2000 two-byte characters (4000 bytes) stay within the limit, so bytes alone do not trip it.
  EXPECT_NE(text(ask(repeat("\u00e9", 2000)), "message"), long_message);
  // The token limit falls between 399 and 400 repetitions of "x ".
  EXPECT_EQ(text(ask(repeat("x ", 400)), "message"), "The question is too long to read.");
  EXPECT_NE(text(ask(repeat("x ", 399)), "message"), "The question is too long to read.");
  // Whitespace alone counts as an empty question.
  for (const char* empty : {"", "   \t\n "}) {
    const base::Json o = ask(empty);
    EXPECT_EQ(text(o, "outcome"), "UNRECOGNIZED_FORMAT");
    EXPECT_EQ(text(o, "message"), "Type a question, e.g. one of the documented examples.");
  }
  // Words that match no capability give a different message from an empty question.
  const base::Json stop = ask("What is the?");
  EXPECT_EQ(text(stop, "outcome"), "UNRECOGNIZED_FORMAT");
  EXPECT_EQ(text(stop, "message"),
            "No capability of this model matches these words. Search the capabilities or use one "
            "of the documented examples.");
}

// A documented question is answered from its stored form, with no alternatives.
TEST(AskDocumented, AnsweredFromTheTemplate) {
  const base::Json o = ask("A car drives at a constant 72 km/h for 3 h. How far does it go?");
  EXPECT_EQ(text(o, "capability"), "uniform_motion");
  EXPECT_EQ(text(o, "reading"), "form");
  EXPECT_EQ(text(o, "target"), "d");
  EXPECT_EQ(text(o, "outcome"), "SOLVED");
  // 72 km/h is 20 m/s and 3 h is 10800 s, so the distance is 20 x 10800 = 216000 m.
  EXPECT_EQ(o.find("answer")->find("value")->to_double(), 216000.0);
  EXPECT_EQ(o.find("alternatives"), nullptr);
  // Two equal documented questions answer once.
  const base::Json twice = ask("A cart rolls at 6 m/s for 2 s. How far does it go?");
  EXPECT_EQ(text(twice, "reading"), "form");
  EXPECT_EQ(text(twice, "outcome"), "SOLVED");
}

TEST(AskDocumented, RefusalsAndDisagreements) {
  base::Json o = ask("What is the speed of light in a vacuum?");
  // A refused documented question still names its reading, with a null capability and target and
  // no inputs.
  EXPECT_EQ(base::write_json(o),
            R"({"outcome":"OUT_OF_SCOPE","capability":null,"inputs":{},"target":null,)"
            R"("message":"This documented question is not answered by the package: see the )"
            R"(capability's guide for what it computes.","reading":"form"})");
  // Same text, different codes: ambiguous without alternatives.
  o = ask("What is the meaning of life?");
  EXPECT_EQ(text(o, "outcome"), "AMBIGUOUS");
  EXPECT_EQ(text(o, "alternatives"), "[]");
  EXPECT_EQ(text(o, "reading"), "form");
  // Same capability, different targets: that capability is the one alternative.
  o = ask("A sled slides at 6 m/s for 2 s. How far does it go?");
  EXPECT_EQ(text(o, "outcome"), "AMBIGUOUS");
  EXPECT_EQ(text(o, "message"),
            "This question matches documented questions of different capabilities, or reads its "
            "values differently: choose one.");
  // The same capability under two targets gives one alternative, not two.
  EXPECT_EQ(text(o, "alternatives"),
            R"([{"capability":"uniform_motion","name":"Motion at constant velocity"}])");
  // Only the first 17 hits count: the 18th, with another code, is never seen.
  o = ask("What is zorp?");
  EXPECT_EQ(text(o, "outcome"), "OUT_OF_SCOPE");
  EXPECT_EQ(text(o, "reading"), "form");
}

// A question no documented form matches is read by the reader itself.
TEST(AskReader, KineticEnergyIsComputed) {
  const base::Json o = ask("A 3 kg object moves at 4 m/s. What is its kinetic energy?");
  EXPECT_EQ(text(o, "capability"), "kinetic_energy");
  EXPECT_EQ(text(o, "reading"), "reader");
  EXPECT_EQ(text(o, "outcome"), "SOLVED");
  EXPECT_EQ(text(o, "message"), "Kinetic energy.");
  EXPECT_EQ(text(o, "inputs"), R"({"m":"3 kg","v":"4 m/s"})");
  // One half of 3 kg times (4 m/s) squared is 0.5 x 3 x 16 = 24 J.
  EXPECT_EQ(o.find("answer")->find("value")->to_double(), 24.0);
}

TEST(AskReader, NegationMakesEveryReadingIncomplete) {
  base::Json o =
      ask("A 3 kg object moves at 4 m/s. What is its kinetic energy, not never momentum?");
  EXPECT_EQ(text(o, "outcome"), "NEEDS_INPUT");
  // The message names 'not' but not 'never', though both appear.
  EXPECT_NE(text(o, "message").find("the word 'not' changes the meaning"), std::string::npos);
  EXPECT_EQ(text(o, "message").find("'never'"), std::string::npos);
  std::vector<Reading> readings = {reading("a", 1.0f)};
  // The doubt names 'clockwise' from "anti-clockwise".
  mark_negation(index::normalize_question("turn it anti-clockwise"), readings);
  EXPECT_EQ(readings[0].doubts,
            Texts{"the word 'clockwise' changes the meaning in a way this reader does not read"});
}

TEST(AskReader, ComplementedFormulaWinsOverProcedure) {
  // final_speed and the procedure suvat both read this completely.
  const base::Json o = ask("u = 4 m/s, a = 2 m/s^2, t = 5 s. What is the final velocity?");
  EXPECT_EQ(text(o, "capability"), "final_speed");
  EXPECT_EQ(text(o, "outcome"), "SOLVED");
  // v = u + a t = 4 + 2 x 5 = 14 m/s.
  EXPECT_EQ(o.find("answer")->find("value")->to_double(), 14.0);
}

// Two quantity words with no asked quantity named leave nothing read. The answer still offers
// alternatives, at most four.
TEST(AskReader, NothingReadsTheQuestion) {
  const base::Json o = ask("What is the speed force of 3 kg?");
  EXPECT_EQ(text(o, "outcome"), "OUT_OF_SCOPE");
  EXPECT_EQ(text(o, "capability"), "null");
  EXPECT_EQ(text(o, "message"),
            "No capability of this model reads this question (the asked quantity is not named). "
            "Search the capabilities, or use a documented example.");
  EXPECT_NE(o.find("alternatives"), nullptr);
  EXPECT_LE(o.find("alternatives")->as_array().size(), 4u);
}

TEST(AskDecision, NearAndLead) {
  const model::ModelPack& pack = fixture_pack();
  auto decide_on = [&](std::vector<Reading> readings) {
    order_readings(readings);
    return decide(pack, readings, {}, {});
  };
  // 8.4 x 1.2 >= 10: the two compete.
  base::Json o = decide_on({reading("weight", 10.0f), reading("kinetic_energy", 8.4f)});
  // The higher reading is named as the capability even when the outcome is ambiguous.
  EXPECT_EQ(text(o, "outcome"), "AMBIGUOUS");
  EXPECT_EQ(text(o, "capability"), "weight");
  EXPECT_EQ(
      text(o, "message"),
      "This question can be read by several capabilities (weight, kinetic_energy): choose one.");
  // An ambiguous outcome carries no answer.
  EXPECT_EQ(o.find("answer"), nullptr);
  EXPECT_EQ(text(o, "alternatives"),
            R"([{"capability":"kinetic_energy","name":"Kinetic energy"}])");
  // 8.2 does not, unless both ask for the same target (then 5 and up compete).
  o = decide_on({reading("weight", 10.0f), reading("kinetic_energy", 8.2f)});
  EXPECT_EQ(text(o, "capability"), "weight");
  EXPECT_NE(text(o, "outcome"), "AMBIGUOUS");
  o = decide_on({reading("weight", 10.0f, true, "m"), reading("kinetic_energy", 5.0f, true, "m")});
  EXPECT_EQ(text(o, "outcome"), "AMBIGUOUS");
  o = decide_on({reading("weight", 10.0f, true, "m"), reading("kinetic_energy", 4.9f, true, "m")});
  EXPECT_NE(text(o, "outcome"), "AMBIGUOUS");
  // A clearly better incomplete reading.
  o = decide_on({reading("weight", 16.0f, false), reading("kinetic_energy", 10.0f)});
  // The incomplete 16 stays ahead of the complete 10, but both are offered.
  EXPECT_EQ(text(o, "outcome"), "AMBIGUOUS");
  EXPECT_EQ(text(o, "capability"), "weight");
  EXPECT_EQ(text(o, "message"), "This could be Weight or Kinetic energy: choose one.");
  EXPECT_EQ(text(o, "alternatives"),
            R"([{"capability":"kinetic_energy","name":"Kinetic energy"}])");
  // Raising the complete reading from 10 to 11 is enough for it to be chosen over the incomplete
  // 16.
  o = decide_on({reading("weight", 16.0f, false), reading("kinetic_energy", 11.0f)});
  EXPECT_EQ(text(o, "capability"), "kinetic_energy");
  // Only incomplete readings: the first, with up to four other keys.
  o = decide_on({reading("weight", 9.0f, false), reading("weight", 8.0f, false),
                 reading("a", 7.0f, false), reading("b", 6.0f, false), reading("c", 5.0f, false),
                 reading("d", 4.0f, false), reading("e", 3.0f, false)});
  EXPECT_EQ(text(o, "outcome"), "NEEDS_INPUT");
  // The other keys a to e are five; only four are kept. The second "weight" is not another key.
  EXPECT_EQ(o.find("alternatives")->as_array().size(), 4u);
  // A NaN score never stops the program.
  o = decide_on({reading("weight", std::nanf(""), false), reading("kinetic_energy", 1.0f)});
  // The result need only be an object; its outcome is not fixed.
  EXPECT_TRUE(o.is_object());
}

TEST(AskDecision, Ordering) {
  std::vector<Reading> small = {reading("b", 1.0f), reading("a", 1.0f), reading("c", 2.0f),
                                reading("ab", 1.0f), reading("a", 1.0f, false)};
  order_readings(small);
  Texts keys;
  for (const Reading& r : small) keys.push_back(r.capability + (r.complete() ? "" : "?"));
  // Higher score first, then key in ascending order. The complete "a" stays ahead of the
  // incomplete "a" it preceded.
  EXPECT_EQ(keys, (Texts{"c", "a", "a?", "ab", "b"}));
  // More than 20 readings: the same order by the merge sort.
  std::vector<Reading> large;
  // Thirty readings with keys cycling a to g and scores cycling 0, 1, 2, so many share both key
  // and score.
  for (int i = 0; i < 30; ++i)
    large.push_back(reading(std::string(1, char('a' + i % 7)), float(i % 3)));
  std::vector<Reading> by_insertion = large;
  order_readings(large);
  // The expected order comes from an insertion sort that moves a reading only when it scores
  // higher, or scores the same with a smaller key. Equal readings therefore keep their input
  // order.
  for (std::size_t i = 1; i < by_insertion.size(); ++i)
    for (std::size_t j = i;
         j > 0 && (by_insertion[j].score > by_insertion[j - 1].score ||
                   (by_insertion[j].score == by_insertion[j - 1].score &&
                    by_insertion[j].capability < by_insertion[j - 1].capability));
         --j)
      std::swap(by_insertion[j], by_insertion[j - 1]);
  for (std::size_t i = 0; i < large.size(); ++i) {
    EXPECT_EQ(large[i].capability, by_insertion[i].capability);
    EXPECT_EQ(large[i].score, by_insertion[i].score);
  }
}

// Only "weight" survives: "suvat" and "nope" are both dropped.
TEST(AskDecision, FormulaReadingsOnly) {
  std::vector<Reading> readings = {reading("suvat", 3.0f), reading("weight", 2.0f),
                                   reading("nope", 1.0f)};
  keep_formula_readings(fixture_pack(), readings);
  ASSERT_EQ(readings.size(), 1u);
  EXPECT_EQ(readings[0].capability, "weight");
}

TEST(AskProcedures, RankAndCutOff) {
  const auto& index = fixture_index();
  std::size_t suvat = 0, weight = 0;
  // A key missing from the index would leave its position at 0.
  for (std::size_t i = 0; i < index.entries.size(); ++i) {
    if (index.entries[i].key == "suvat") suvat = i;
    if (index.entries[i].key == "weight") weight = i;
  }
  const auto tokens = index::normalize_question("u = 4 m/s, a = 2 m/s^2, t = 5 s. What is v?");
  const Texts notes = {"the wording 'twice' is not read by this reader", "a list of values"};
  // Eleven weight entries at 10 put suvat twelfth, the last place still read.
  std::vector<index::RankedEntry> ranked(11, {weight, 10.0f});
  ranked.push_back({suvat, 3.0f});
  auto readings = read_procedures(fixture_pack(), index, tokens, ranked, notes);
  ASSERT_EQ(readings.size(), 1u);
  // A procedure's score is its rank score plus its own score.
  EXPECT_EQ(readings[0].score, 3.0f + readings[0].own_score);
  // The last doubt added is the first note, the wording that is not read.
  EXPECT_EQ(readings[0].doubts.back(), notes[0]);
  ranked.insert(ranked.begin(), {weight, 10.0f});  // now 13th
  EXPECT_TRUE(read_procedures(fixture_pack(), index, tokens, ranked, notes).empty());
  ranked = {{weight, 10.0f}, {suvat, 2.9f}};  // below 0.3 x 10
  EXPECT_TRUE(read_procedures(fixture_pack(), index, tokens, ranked, notes).empty());
  ranked = {{weight, 10.0f}, {weight, std::nanf("")}, {suvat, 3.0f}};  // NaN does not stop
  EXPECT_EQ(read_procedures(fixture_pack(), index, tokens, ranked, notes).size(), 1u);
}

// The key is padded to a column, the score has three decimals, and strings are escaped with
// quotes. A target is written as Some("...") and an absent one as None.
TEST(AskDebug, ListingFormat) {
  Reading r = reading("kinetic_energy", 12.5f, false, "K");
  r.doubts = {"say \"hi\"\\", "tab\there"};
  r.unread = 2;
  EXPECT_EQ(debug_line(r),
            "kinetic_energy                           score  12.500 complete false needs [\"x\"] "
            "unread 2 doubt [\"say \\\"hi\\\"\\\\\", \"tab\\there\"] target Some(\"K\")\n");
  EXPECT_EQ(debug_option(std::nullopt), "None");
  EXPECT_EQ(debug_list({}), "[]");
  std::vector<Reading> ten(10, reading("a", 1.0f));
  const std::string listing = debug_listing(ten);
  // Ten readings give eight newline characters.
  EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 8);
}

// Debug lines go to standard error only when the variable is exactly "1"; "true" and "0" write
// nothing.
TEST(AskDebug, WrittenOnlyForExactlyOne) {
  const char* question = "A 3 kg object moves at 4 m/s. What is its kinetic energy?";
  for (const auto& [value, expect_lines] :
       {std::pair<const char*, bool>{"1", true}, {"true", false}, {"0", false}}) {
    ::setenv("VQ_ASK_DEBUG", value, 1);
    ::testing::internal::CaptureStderr();
    ask(question);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(!err.empty(), expect_lines) << value;
    if (expect_lines) {
      // The first line starts with the key of the reading, followed by a space.
      EXPECT_EQ(err.rfind("kinetic_energy ", 0), 0u) << err;
    }
  }
  ::unsetenv("VQ_ASK_DEBUG");
}

TEST(AskWords, ContentWords) {
  const auto tokens = index::normalize_question("the Masses' mass and energies of it");
  // Stop words are dropped, "Masses'" folds to "masse", and "energies" to "energy".
  EXPECT_EQ(content_words(tokens, 0, tokens.size()), (Texts{"masse", "mass", "energy"}));
  std::string many;
  for (int i = 0; i < 70; ++i) many.append("w").append(std::to_string(i)).append(" ");
  const auto t = index::normalize_question(many);
  // Seventy distinct words keep only sixty.
  EXPECT_EQ(content_words(t, 0, t.size()).size(), 60u);
}


// The reader's tables of a pack are kept with the index: the same index asked
// with another pack reads that pack's labels, the first pack reads as before
// afterwards, and a copy of the index reads alike.
TEST(AskTables, FollowThePackAskedWith) {
  const char* question = "A 3 kg object moves at 4 m/s. What is its kinetic energy?";
  const std::string first = base::write_json(ask(question));
  ASSERT_EQ(text(ask(question), "reading"), "reader") << first;
  // A copy of the pack with its labels removed is read differently from the pack.
  model::ModelPack unlabelled = fixture_pack();
  unlabelled.labels.clear();
  const std::string other = base::write_json(ask_model(unlabelled, fixture_index(), question));
  EXPECT_NE(other, first);
  // Asking with the first pack again gives the first answer, so the other pack's tables do not
  // stay with the index.
  EXPECT_EQ(base::write_json(ask(question)), first);
  const index::QuestionIndex copy = fixture_index();
  // A copied index reads each pack as the original does.
  EXPECT_EQ(base::write_json(ask_model(fixture_pack(), copy, question)), first);
  EXPECT_EQ(base::write_json(ask_model(unlabelled, copy, question)), other);
}

}  // namespace
}  // namespace torven::reader
