#include "engine/reader/asked_unit.hpp"

#include <cctype>

#include "engine/base/unicode.hpp"
#include "engine/index/text.hpp"
#include "engine/reader/question_text.hpp"

namespace torven::reader {
namespace {

// The compact text of a unit written alone, in symbols ("km/h") or in words
// ("kilometres per hour"); empty when it is not a unit.
std::string unit_text(std::string_view written) {
  if (model::parse_unit(written)) return std::string(written);
  // The written-unit reader reads a unit after a number: give it one.
  const std::vector<index::Token> tokens = index::normalize_question("1 " + std::string(written));
  if (tokens.size() < 2) return {};
  const auto read = read_written_unit(tokens, 0);
  if (!read || read->token_count + 1 != tokens.size() || !model::parse_unit(read->text)) return {};
  return read->text;
}

}  // namespace

std::vector<AskedUnit> units_asked(std::string_view question) {
  std::vector<AskedUnit> found;
  constexpr std::string_view closers = "?.,;:!)";
  // "in" as a word of its own, "In" opening a sentence too.
  std::string lower(question);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::size_t at = lower.find("in "); at != std::string::npos; at = lower.find("in ", at + 1)) {
    if (at > 0 && question[at - 1] != ' ' && question[at - 1] != '(' && question[at - 1] != ',')
      continue;
    std::size_t from = at + 3;
    while (from < question.size() && question[from] == ' ') ++from;
    std::size_t to = from;
    while (to < question.size() && closers.find(question[to]) == std::string_view::npos) ++to;
    const std::string_view written = base::trim(question.substr(from, to - from));
    // A unit opened by a letter or a sign of its own ("°", "µ"), not a value.
    if (written.empty() || std::isdigit(static_cast<unsigned char>(written.front())) ||
        written.front() == '-' || written.front() == '.' || written.size() > 40)
      continue;
    std::string text = unit_text(written);
    if (text.empty()) continue;
    const auto unit = model::parse_unit(text);
    if (!unit) continue;
    found.push_back(AskedUnit{std::string(written), std::move(text), *unit});
  }
  return found;
}

}  // namespace torven::reader
