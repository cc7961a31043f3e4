#include "engine/reader/changed_state.hpp"

#include <array>
#include <string_view>

#include "engine/index/documented.hpp"
#include "engine/model/units.hpp"

namespace torven::reader {
namespace {

bool ends_part(const Token& t) {
  return t.kind == TokenKind::mark && t.text.size() == 1 &&
         std::string_view(".?!;:,").find(t.text) != std::string_view::npos;
}

bool ends_sentence(const Token& t) {
  return t.kind == TokenKind::mark && t.text.size() == 1 &&
         std::string_view(".?!").find(t.text) != std::string_view::npos;
}

// Whether tokens[k] opens a telling of something that happened after the
// values: "then", "afterwards", "later" (not "2 s later": a time), "has
// since" (not "since", which may mean "because").
bool opens_later_part(std::span<const Token> tokens, std::size_t k) {
  const std::string_view w = word_at(tokens, k);
  if (w == "then" || w == "afterwards" || w == "afterward" || w == "subsequently") return true;
  if (w == "later") {
    for (std::size_t b = k; b > 0 && b + 2 > k;) {
      --b;
      if (tokens[b].kind == TokenKind::number) return false;
    }
    return true;
  }
  if (w == "since" && k > 0) {
    const std::string_view before = word_at(tokens, k - 1);
    return before == "has" || before == "have" || before == "had";
  }
  return false;
}

// Whether the words from tokens[from, to) ask of the present moment.
bool asks_of_now(std::span<const Token> tokens, std::size_t from, std::size_t to) {
  static constexpr std::array<std::string_view, 9> after_once = {
      "at", "it", "they", "outside", "inside", "out", "stopped", "there", "the"};
  for (std::size_t k = from; k < to && k < tokens.size(); ++k) {
    const std::string_view w = word_at(tokens, k);
    if (w == "now" || w == "anymore" || w == "still") return true;
    if (w == "any" && word_at(tokens, k + 1) == "more") return true;
    if (w == "once" && in_table(after_once, word_at(tokens, k + 1))) return true;
  }
  return false;
}

}  // namespace

bool state_changed_later(std::span<const Token> tokens) {
  const auto [request, request_end] = request_position(tokens);
  if (request == 0) return false;
  // The request's sentence: from the last sentence end before its request word.
  std::size_t sentence = request;
  while (sentence > 0 && !ends_sentence(tokens[sentence - 1])) --sentence;
  if (!asks_of_now(tokens, sentence, request_end)) return false;
  bool conditional = false;  // "if ..., then ...": no story of a change
  for (std::size_t k = 0; k < sentence; ++k) {
    if (ends_sentence(tokens[k])) conditional = false;
    if (word_at(tokens, k) == "if") conditional = true;
    if (conditional || !opens_later_part(tokens, k)) continue;
    bool valued = false;
    for (std::size_t e = k + 1; e < sentence && !ends_part(tokens[e]); ++e)
      if (tokens[e].kind == TokenKind::number || tokens[e].kind == TokenKind::group) valued = true;
    // "then it accelerated to 20 m/s": the change tells its own value.
    if (!valued) return true;
  }
  return false;
}

void mark_state_changed_later(std::span<const Token> tokens, std::vector<Reading>& readings) {
  if (!state_changed_later(tokens)) return;
  for (Reading& r : readings)
    r.doubts.emplace_back(
        "the values tell of the moment before a later change, and the question asks of the moment "
        "after it");
}

namespace {

// Whether the words from tokens[k] on tell of the motion's end: "before (it
// | the car | he ...) stops / stopping / comes to rest / lands / hits ...".
bool before_the_end(std::span<const Token> tokens, std::size_t k) {
  static constexpr std::array<std::string_view, 18> ends = {
      "stops",  "stopping", "stopped", "halts",  "halting", "comes",  "coming",  "lands", "landing",
      "hits",   "hitting",  "reaches", "strikes", "striking", "rest",  "impact", "stop",  "land"};
  if (word_at(tokens, k) != "before") return false;
  for (std::size_t e = k + 1; e < tokens.size() && e <= k + 4; ++e) {
    if (tokens[e].kind != TokenKind::word) return false;
    if (in_table(ends, tokens[e].folded)) return true;
  }
  return false;
}

}  // namespace

void mark_time_counted_back(std::span<const Token> tokens, std::vector<Reading>& readings) {
  const model::Dimension& time = model::time_dimension();
  const auto [request, request_end] = request_position(tokens);
  std::size_t sentence = request;
  while (sentence > 0 && !ends_sentence(tokens[sentence - 1])) --sentence;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::number) continue;
    const auto unit = index::read_unit_after_number(tokens, i);
    if (!unit || unit->unit.dims != time) continue;
    const std::size_t after = i + 1 + unit->token_count;
    if (!before_the_end(tokens, after)) continue;
    const bool in_request = (i >= sentence && i < request_end) || i >= last_sentence_start(tokens);
    const std::string_view previous = i > 0 ? word_at(tokens, i - 1) : std::string_view();
    if (!in_request && previous != "last" && previous != "final") continue;
    // "stays in the air for 3 s before landing", "takes 4 s before it
    // stops": the time from the start to the end.
    static constexpr std::array<std::string_view, 9> lasting = {
        "for", "takes", "take", "took", "lasts", "lasting", "spends", "spent", "after"};
    if (in_table(lasting, previous)) continue;
    for (Reading& r : readings)
      r.doubts.emplace_back("a time is counted back from the end of the motion");
    return;
  }
}

}  // namespace torven::reader
