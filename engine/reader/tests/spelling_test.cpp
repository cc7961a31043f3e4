#include "engine/reader/spelling.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torven::reader {
namespace {

TEST(Spelling, OneSlipReadsAsTheWordMeant) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"velocty", "velocity"},         // a letter left out
      {"energey", "energy"},           // a letter added
      {"accelaration", "acceleration"},  // a letter changed
      {"peroid", "period"},            // two neighbours swapped
      {"wavelenght", "wavelength"},
      {"resistence", "resistance"},
      {"capacitence", "capacitance"},
      {"degress", "degrees"},
      {"celcius", "celsius"},
      {"forse", "force"},
      // "vertical" plus a letter or "vertically" less one: the letter left out
      {"verticaly", "vertically"},
      {"horizontaly", "horizontally"},
  };
  for (const auto& [typed, meant] : cases) {
    const std::optional<std::string_view> read = meant_word(typed);
    ASSERT_TRUE(read.has_value()) << typed;
    EXPECT_EQ(*read, meant) << typed;
  }
}

TEST(Spelling, WordsMeantAsWrittenStay) {
  for (std::string_view word : {
           "velocity", "period",  // spelled right
           "forge", "powder", "eight", "string", "change", "angel",  // English words one slip away
           "mass", "powr",  // too short to tell
           "zzzzzz", "vel0city", "",
       })
    EXPECT_FALSE(meant_word(word).has_value()) << word;
}

TEST(Spelling, TheQuestionIsRewrittenWordByWord) {
  std::vector<index::Token> tokens = index::normalize_question("What is the Velocty of a 2 kg forge?");
  misspelt_words(tokens);
  std::string words;
  for (const index::Token& t : tokens)
    if (t.kind == index::TokenKind::word) words += t.folded + " ";
  EXPECT_EQ(words, "what is the velocity of a kg forge ");
}

}  // namespace
}  // namespace torven::reader
