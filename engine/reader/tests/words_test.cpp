/*
 * Tests the word helpers the reader uses to find what a question asks for and which words sit
 * around each stated value. Most cases tokenize with index::normalize_question. Question words
 * come out lower-case, singular and without apostrophes, while phrase_words keeps plurals. The
 * local helpers join word lists with spaces, sort word sets so that results compare the same every
 * time, and build procedure inputs from a symbol, a type and a meaning.
 */
#include "engine/reader/words.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace torven::reader {
namespace {

std::vector<Token> tok(std::string_view text) {
  return index::normalize_question(text);
}

// Words are joined with single spaces and no trailing space, so an empty list gives "".
std::string join(const WordList& words) {
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

std::string sorted(const WordSet& set) {
  WordList words(set.begin(), set.end());
  std::sort(words.begin(), words.end());
  return join(words);
}

// Takes the phrase over the whole question, from token 0 to the end.
std::string head(std::string_view text) {
  const auto t = tok(text);
  return join(quantity_phrase_words(t, 0, t.size()).head);
}

std::string complement(std::string_view text) {
  const auto t = tok(text);
  return join(quantity_phrase_words(t, 0, t.size()).complement);
}

model::ProcedureInput input(std::string symbol, std::string type, std::string meaning = "") {
  model::ProcedureInput in;
  in.symbol = std::move(symbol);
  in.type = std::move(type);
  in.meaning = std::move(meaning);
  return in;
}

TEST(Tables, SizesAndSpotChecks) {
  // Tables match exact strings, so a capital letter misses; is_list_noun knows only the singular
  // form.
  EXPECT_TRUE(in_table(RequestWords, "determine"));
  EXPECT_FALSE(in_table(RequestWords, "Determine"));
  EXPECT_TRUE(in_table(PhraseEnd, "through"));
  EXPECT_TRUE(is_list_noun("measurement"));
  EXPECT_FALSE(is_list_noun("measurements"));
}

TEST(RequestPosition, Cases) {
  // An empty token list gives (0, 0).
  EXPECT_EQ(request_position({}), std::make_pair(std::size_t{0}, std::size_t{0}));
  // The last request word wins; the end is the following sentence mark.
  const auto t = tok("How long does it take? How far does it go?");
  // The tokens are how 0, long 1, does 2, it 3, take 4, ? 5, how 6, far 7, does 8, it 9, go 10, ?
  // 11. The second "how" starts the request and the "?" at 11 ends it.
  EXPECT_EQ(request_position(t), std::make_pair(std::size_t{6}, std::size_t{11}));
  // No request word: start 0, and the first token is never the end.
  EXPECT_EQ(request_position(tok(". mass 3 kg")), std::make_pair(std::size_t{0}, std::size_t{4}));
  // speed 0, of 1, a 2, car 3: the full stop at index 4 is the end.
  EXPECT_EQ(request_position(tok("speed of a car. more")),
            std::make_pair(std::size_t{0}, std::size_t{4}));
  // A comma does not end the request.
  EXPECT_EQ(request_position(tok("find v, then stop")),
            std::make_pair(std::size_t{0}, std::size_t{5}));
  // A request verb after an auxiliary and its subject is the question's own
  // verb; a new sentence's is a new request.
  EXPECT_EQ(request_position(tok("How much heat does the water give out?")).first, std::size_t{0});
  // What 0, does 1, it 2, weigh 3, ? 4, Give 5: "Give" opens a new sentence, so it becomes the
  // request at 5.
  EXPECT_EQ(request_position(tok("What does it weigh? Give it in N.")).first, std::size_t{5});
}

TEST(QuantityPhrase, HeadAndComplement) {
  EXPECT_EQ(head("the kinetic energy of the ball"), "kinetic energy");
  EXPECT_EQ(complement("the kinetic energy of the ball"), "ball");
  EXPECT_EQ(head("the speed the"), "speed the");  // fillers only before the head
  EXPECT_EQ(head("3 % ' the speed"), "speed");    // numbers, "%" and "'" passed over
  EXPECT_EQ(head(", the speed"), "");             // a comma ends it before the head
  EXPECT_EQ(head("the speed, of it"), "speed");   // any mark ends it after the head
  EXPECT_EQ(complement("the speed, of it"), "");
  EXPECT_EQ(head("a b c d e f g h i j"), "b c d e f g h i");  // "a" is a filler; 8 words
  EXPECT_EQ(head("the time for the trip"), "time");
  EXPECT_EQ(complement("the time for the trip"), "trip");
  EXPECT_EQ(head("the time when it lands"), "time");
  EXPECT_EQ(complement("the time when it lands"), "");
  EXPECT_EQ(complement("x of a b c d e f g h"), "b c d e f g");  // "a" filler, at most 6
  EXPECT_EQ(complement("x of the car with wheels"), "car");
  EXPECT_EQ(head("the car's speed"), "cars speed");  // apostrophes removed
  // Nine head words: the ninth is the stop position, so "of" after it is ignored.
  EXPECT_EQ(complement("a1 a2 a3 a4 a5 a6 a7 a8 of ball"), "ball");
  EXPECT_EQ(complement("a1 a2 a3 a4 a5 a6 a7 a8 a9 of ball"), "");
}

// A bare phrase with no request word still yields its head. A question opening with "Is" yields
// nothing. The words after the last request word win over the earlier "Given the mass".
TEST(AskedPhrase, Cases) {
  EXPECT_EQ(join(asked_phrase(tok("Find the speed."))), "speed");
  EXPECT_EQ(join(asked_phrase(tok("Speed of a car that moves 3 m in 2 s"))), "speed");
  EXPECT_EQ(join(asked_phrase(tok("Is the energy conserved?"))), "");
  EXPECT_EQ(join(asked_phrase(tok("Given the mass, what is the weight?"))), "weight");
  EXPECT_EQ(join(asked_phrase(tok("3 kg"))), "");
  EXPECT_EQ(join(asked_phrase({})), "");
  EXPECT_EQ(join(asked_phrase(tok("What is the final velocity?"))), "final velocity");
}

TEST(ClauseWords, WeightsAndStops) {
  // The tokens are The 0, mass 1, is 2, 3 at 3, kg 4. Walking back, "is" is passed and "mass" gets
  // 1.0; no word after the unit is taken.
  const auto t = tok("The mass is 3 kg and the speed is 4 m/s.");
  // "3" at index 3, one unit token.
  EXPECT_EQ(clause_words(t, 3, 1), (std::vector<WeightedWord>{{"mass", 1.0f}}));
  // Stop words count towards the six backward tokens.
  const auto u = tok("alpha beta gamma the of delta is 5");
  // alpha 0 through is 6, with 5 at index 7. The six tokens back are indices 6 down to 1, so alpha
  // is out of reach. The nearest content word gets 1.0 and the ones further back get 0.8.
  EXPECT_EQ(clause_words(u, 7, 0),
            (std::vector<WeightedWord>{{"delta", 1.0f}, {"gamma", 0.8f}, {"beta", 0.8f}}));
  // Forward: 1.5, then 0.5; at most three tokens.
  const auto v = tok("5 kg heavy cars trucks boats");
  // After the value and its one unit, "heavy" gets 1.5 and the next two get 0.5, folded to the
  // singular. "boats" is the fourth token and is dropped.
  EXPECT_EQ(clause_words(v, 0, 1),
            (std::vector<WeightedWord>{{"heavy", 1.5f}, {"car", 0.5f}, {"truck", 0.5f}}));
  // Hyphenated token: one word per piece with the token's weight.
  const auto w = tok("long-range ( = 5");
  // The walk passes "=" and "(" back to "long-range", which splits into two words of weight 1.0.
  EXPECT_EQ(clause_words(w, 3, 0), (std::vector<WeightedWord>{{"long", 1.0f}, {"range", 1.0f}}));
  // Numbers and lists stop the walk; "," too.
  EXPECT_TRUE(clause_words(tok("4 5"), 1, 0).empty());
  EXPECT_TRUE(clause_words(tok("[1, 2] 5"), 1, 0).empty());
  EXPECT_TRUE(clause_words(tok("mass, 5"), 2, 0).empty());
  // A value index at the end reads only backwards.
  EXPECT_EQ(clause_words(tok("mass"), 1, 0), (std::vector<WeightedWord>{{"mass", 1.0f}}));
  // An empty token list yields no words.
  EXPECT_TRUE(clause_words({}, 0, 0).empty());
}

TEST(PhraseWords, MadeLikeQuestionWords) {
  EXPECT_EQ(join(phrase_words("Round-trip")), "round trip");
  EXPECT_EQ(join(phrase_words("non_earth tag")), "non earth tag");
  EXPECT_EQ(join(phrase_words("forces")), "forces");  // not folded
  // The number is dropped, the apostrophe removed and the unit word "m" kept.
  EXPECT_EQ(join(question_words(tok("Anti-clockwise it's 3 m"))), "anti clockwise its m");
  // The phrase must appear as adjacent words; an empty phrase or one longer than the list never
  // matches.
  EXPECT_TRUE(contains_phrase({"a", "b", "c"}, {"b", "c"}));
  EXPECT_FALSE(contains_phrase({"a", "b", "c"}, {"a", "c"}));
  EXPECT_FALSE(contains_phrase({"a"}, {}));
  EXPECT_FALSE(contains_phrase({"a"}, {"a", "a"}));
}

TEST(InputFilters, ByTypeWithoutValue) {
  const std::vector<model::ProcedureInput> inputs = {
      input("a", "number"), input("b", ""),       input("c", "integer"), input("d", "vector"),
      input("e", "choice"), input("f", "matrix"), input("g", "edges"),   input("h", "text"),
  };
  auto symbols = [](const std::vector<const model::ProcedureInput*>& v) {
    WordList out;
    for (auto* p : v) out.push_back(p->symbol);
    return join(out);
  };
  ValueMap given;
  // number_inputs takes the number and integer types and an empty type; "text" fits none of the
  // three filters.
  EXPECT_EQ(symbols(number_inputs(inputs, given)), "a b c");
  EXPECT_EQ(symbols(list_inputs(inputs, given)), "d f g");
  EXPECT_EQ(symbols(choice_inputs(inputs, given)), "e");
  // An input that is already given is left out of every filter, whatever its value.
  given.emplace("b", StatedValue::number(1));
  given.emplace("f", StatedValue::number(1));
  EXPECT_EQ(symbols(number_inputs(inputs, given)), "a c");
  EXPECT_EQ(symbols(list_inputs(inputs, given)), "d g");
}

TEST(WordSets, Helpers) {
  // The symbol is split on '_', and the meaning adds its words in the singular: r, total,
  // resistance.
  EXPECT_EQ(sorted(input_name_words(input("r_total", "number", "total resistances"))),
            "r resistance total");
  // Only "age", "men" and "ray" remain; the other words are dropped.
  EXPECT_EQ(sorted(list_meaning_words("a set of the ages and x-ray readings of men")),
            "age men ray");
  WordSet s;
  // The list noun and the stop word are not added, and "periods" goes in as "period".
  add_content_word(s, "measurements");
  add_content_word(s, "periods");
  add_content_word(s, "the");
  EXPECT_EQ(sorted(s), "period");
  EXPECT_EQ(join(hyphen_parts("x-rays")), "x ray");
  WordSet split;
  insert_split_words(split, "_speed_", '_');
  EXPECT_EQ(split, (WordSet{"", "speed"}));  // the empty piece is a word too
  // This is the first word after the list noun, past the filler "the". When that word is excluded,
  // the next one is taken; with no word after "set" the result is nullopt.
  EXPECT_EQ(list_noun_phrase({"a", "set", "the", "men", "boys"}, {}), "men");
  EXPECT_EQ(list_noun_phrase({"a", "set", "men", "boys"}, WordSet{"men"}), "boys");
  EXPECT_EQ(list_noun_phrase({"ab", "set"}, {}), std::nullopt);
  // Skips "how" and every word in the second set.
  WordList out = word_outside(WordSet{"how", "far", "fast"}, WordSet{"fast"});
  EXPECT_EQ(join(out), "far");
  out = word_outside(WordSet{"how", "far"}, {});
  EXPECT_EQ(join(out), "far");
  EXPECT_TRUE(word_outside(WordSet{"how"}, {}).empty());
  // Counts the words present in both sets.
  EXPECT_EQ(common_word_count(WordSet{"a", "b", "c"}, WordSet{"b", "c", "d"}), 2u);
  EXPECT_EQ(common_word_count(WordSet{}, WordSet{"b"}), 0u);
}

TEST(ResultWords, OnlyForANamedProcedureOutput) {
  model::Procedure p;
  p.key = "suvat";
  p.outputs = {{"v", "speed", "the final velocities of the car", std::nullopt},
               {"s", "length", "", std::nullopt}};
  std::vector<model::Procedure> procedures = {p};
  // The meaning is read up to "of", with fillers dropped and plurals folded: "final velocity".
  EXPECT_EQ(capability_result_words(procedures, "suvat", "v"), (WordList{"final", "velocity"}));
  EXPECT_EQ(capability_result_words(procedures, "suvat", std::nullopt), std::nullopt);
  EXPECT_EQ(capability_result_words(procedures, "suvat", "x"), std::nullopt);
  EXPECT_EQ(capability_result_words(procedures, "suvat", "s"), std::nullopt);  // no meaning
  EXPECT_EQ(capability_result_words(procedures, "kinetic_energy", "v"), std::nullopt);
}

TEST(EntryHasWord, AnyField) {
  std::vector<index::IndexEntry> entries(1);
  entries[0].fields.push_back({1.0f, WordSet{"speed"}});
  entries[0].fields.push_back({2.0f, WordSet{"time"}});
  // Looks through every field of the entry at the given index.
  EXPECT_TRUE(entry_has_word(entries, 0, "time"));
  EXPECT_FALSE(entry_has_word(entries, 0, "mass"));
}

}  // namespace
}  // namespace torven::reader
