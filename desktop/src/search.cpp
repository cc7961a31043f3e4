// Questions and search from the window.

#include "desktop/src/search.hpp"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <mutex>

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/src/bundled_index.hpp"
#include "classical-physics/src/bundled_pack.hpp"
#include "desktop/src/app.hpp"
#include "desktop/src/data.hpp"
#include "engine/base/json.hpp"
#include "engine/base/unicode.hpp"
#include "engine/model/units.hpp"
#include "engine/reader/asked_unit.hpp"

namespace torven::desktop {

namespace {

// The model id given to every hit built in this file; make_search_hit then points the hit at the
// registry's own id text when the registry lists this id.
constexpr std::string_view kModelId = "classical_physics";

// Tallies calls of engine_search, from cache misses in search_capabilities and from the scoring
// search in read_outcome. Relaxed order suffices because it is only a count read by
// engine_search_count.
std::atomic<std::size_t> g_engine_searches{0};

// The engine's results for a query as parsed JSON; an unreadable text reads
// as no results.
base::JsonArray engine_search(std::string_view query, std::size_t limit) {
  // The count is taken before the engine runs, so a search whose text fails to parse still counts.
  g_engine_searches.fetch_add(1, std::memory_order_relaxed);
  model::pack_init();
  auto parsed = base::parse_json(index::search(query, limit));
  // Text that is not JSON, or JSON that is not an array, gives an empty array, so callers simply
  // loop over nothing.
  if (!parsed || !parsed->is_array()) return {};
  return std::move(parsed->as_array());
}

// The pointer points into `object`, so it is valid only while that Json lives; null when the
// member is absent or not a string.
const std::string* string_member(const base::Json& object, std::string_view name) {
  const base::Json* v = object.find(name);
  return v != nullptr && v->is_string() ? &v->as_string() : nullptr;
}

// A score as the window keeps it: finite, else 0; single precision.
float score_of(const base::Json* v) {
  if (v == nullptr || !v->is_number()) return 0.0f;
  const std::optional<double> d = v->to_double();
  if (!d || !std::isfinite(*d)) return 0.0f;
  return float(*d);
}

// The single-entry cache of search_capabilities: the last trimmed query and limit with their
// sorted, cut hits.
struct SearchSlot {
  std::string query;
  std::size_t limit = 0;
  std::vector<SearchHit> hits;
};
// Held only while the slot is read or written, never while the engine searches.
std::mutex g_cache_mutex;
std::optional<SearchSlot> g_cache;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The length of the number at the start of `s` (sign, digits and points
// with at least one digit, an optional exponent), 0 when none.
std::size_t number_length(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digit = false;
  while (i < s.size() && (is_digit(s[i]) || s[i] == '.')) {
    digit = digit || is_digit(s[i]);
    ++i;
  }
  if (!digit) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t digits_from = j;
    while (j < s.size() && is_digit(s[j])) ++j;
    // The exponent is taken only when at least one digit follows it, so "3e m" gives 1 and leaves
    // the "e" to the text after the number.
    if (j > digits_from) i = j;
  }
  return i;
}

// Items without a string "capability" are skipped; the rest keep the engine's order, get score 0
// and no topic fallback, so their topic comes only from the catalogue.
std::vector<SearchHit> hits_from_alternatives(const base::Json& outcome) {
  std::vector<SearchHit> hits;
  const base::Json* alternatives = outcome.find("alternatives");
  if (alternatives == nullptr || !alternatives->is_array()) return hits;
  for (const base::Json& item : alternatives->as_array()) {
    const std::string* key = string_member(item, "capability");
    if (key == nullptr) continue;
    const std::string* name = string_member(item, "name");
    hits.push_back(make_search_hit(kModelId, *key, name ? *name : std::string_view{}, 0.0f, {}));
  }
  return hits;
}

}  // namespace

std::size_t engine_search_count() { return g_engine_searches.load(std::memory_order_relaxed); }

namespace {

// Null gives an empty value and unit. A string "9.8 m/s^2" gives ("9.8", "m/s^2"), while "9.8m"
// and "9.8 " stay whole because white space must follow the number and text must remain after
// trimming.
std::pair<std::string, std::string> split_read_value(const base::Json& value) {
  struct {
    std::string value, unit;
  } input;
  switch (value.type()) {
    case base::Json::Type::Null:
      break;
    case base::Json::Type::Bool:
      input.value = value.as_bool() ? "true" : "false";
      break;
    case base::Json::Type::String: {
      const std::string& s = value.as_string();
      const std::size_t n = number_length(s);
      if (n > 0 && n < s.size()) {
        // White space must follow the number, and something after it.
        std::size_t at = n;
        // `at` starts at the end of the number, so this reads the code point right after it; only
        // that character is used, and the split itself uses n.
        const char32_t next = base::next_char(s, at);
        const std::string_view rest = base::trim(std::string_view(s).substr(n));
        if (base::is_white_space(next) && !rest.empty()) {
          input.value = s.substr(0, n);
          input.unit = std::string(rest);
          break;
        }
      }
      input.value = s;
      break;
    }
    case base::Json::Type::Array: {
      const auto& items = value.as_array();
      // all_of is true for an empty array, so [] gives an empty value rather than "[]".
      const bool scalars = std::all_of(items.begin(), items.end(), [](const base::Json& v) {
        return !v.is_array() && !v.is_object();
      });
      if (scalars) {
        for (std::size_t i = 0; i < items.size(); ++i) {
          if (i) input.value += ", ";
          // Strings are joined without quotes and other scalars as their JSON text: ["a", 2, true]
          // gives "a, 2, true".
          input.value += items[i].is_string() ? items[i].as_string() : base::write_json(items[i]);
        }
        break;
      }
      input.value = base::write_json(value);
      break;
    }
    // Every other type, including numbers and objects, is shown as its JSON text with no unit.
    default:
      input.value = base::write_json(value);
      break;
  }
  return {std::move(input.value), std::move(input.unit)};
}

}  // namespace

ReadInput read_input(std::string_view name, const base::Json& value) {
  auto [text, unit] = split_read_value(value);
  return ReadInput{std::string(name), std::move(text), std::move(unit)};
}

SearchHit make_search_hit(std::string_view model, std::string_view key, std::string_view name,
                          float score, std::string_view topic_fallback) {
  SearchHit hit;
  hit.key = std::string(key);
  // hit.model is a view. The registry loop below repoints it at the registry's id, but for an id
  // the registry lacks it keeps viewing the caller's text, which must then outlive the hit.
  hit.model = model;
  hit.score = score;
  const IndexModel* entry = find_index_model(catalogue_index(), model);
  const std::optional<CatalogueCap> where =
      entry ? find_catalogue_cap(*entry, key) : std::nullopt;
  // A key found in the model's catalogue entry takes its title and topic from there. Otherwise the
  // title is `name`, or `key` when the name is empty, and the topic is the fallback.
  if (where) {
    hit.title = where->cap->title;
    hit.topic = where->topic->name;
  } else {
    hit.title = std::string(name.empty() ? key : name);
    hit.topic = std::string(topic_fallback);
  }
  hit.model_display = entry ? entry->display : std::string(model);
  // A model id the registry knows is kept as its static text.
  for (const BundledModel& m : model_registry())
    if (m.id == model) hit.model = m.id;
  return hit;
}

// Higher scores come first; equal scores (and NaN, which compares neither way) fall back to model
// then key ascending. For example, b at 0.9, a at 0.9 and c at 0.5 sort as a, b, c.
void sort_search_hits(std::vector<SearchHit>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
    // Scores that are equal, or not numbers, leave the order to the names.
    if (a.score > b.score) return true;
    if (a.score < b.score) return false;
    if (a.model != b.model) return a.model < b.model;
    return a.key < b.key;
  });
}

std::vector<SearchHit> search_capabilities(std::string_view query, std::size_t limit) {
  const std::string_view trimmed = base::trim(query);
  // A blank query returns no hits without touching the cache or the engine.
  if (trimmed.empty()) return {};
  {
    std::lock_guard lock(g_cache_mutex);
    // The cache key is the trimmed text, so " ohm " and "ohm" share an entry; a hit returns a copy
    // of the stored vector.
    if (g_cache && g_cache->query == trimmed && g_cache->limit == limit) return g_cache->hits;
  }
  // The engine runs without the lock: another thread may search meanwhile.
  std::vector<SearchHit> hits;
  for (const base::Json& item : engine_search(trimmed, limit)) {
    const std::string* key = string_member(item, "key");
    if (key == nullptr) continue;
    const std::string* name = string_member(item, "name");
    const std::string* topic = string_member(item, "topic");
    hits.push_back(make_search_hit(kModelId, *key, name ? *name : std::string_view{},
                                   score_of(item.find("score")),
                                   topic ? *topic : std::string_view{}));
  }
  sort_search_hits(hits);
  // The engine's results are re-sorted and cut here, so a limit of 0 still runs the engine and
  // then keeps, and caches, no hits.
  if (hits.size() > limit) hits.resize(limit);
  {
    std::lock_guard lock(g_cache_mutex);
    // Whichever thread stores last wins. A concurrent search for another query can replace this
    // entry, which costs only a later cache miss.
    g_cache = SearchSlot{std::string(trimmed), limit, hits};
  }
  return hits;
}

namespace {

// read_outcome tests messages for this prefix and then shows its own general text instead of the
// engine's.
constexpr std::string_view kNoMatchMessage = "No capability of this model matches these words";

// "No capability of this model reads this question (the wording 'halfway'
// is not read by this reader). Search ...": the bracketed notes as a line of
// their own; empty when the message holds none.
std::string reader_notes_line(std::string_view message) {
  constexpr std::string_view head = "No capability of this model reads this question (";
  constexpr std::string_view tail = "). Search the capabilities, or use a documented example.";
  if (!message.starts_with(head) || !message.ends_with(tail) ||
      message.size() <= head.size() + tail.size())
    return {};
  const std::string_view notes =
      base::trim(message.substr(head.size(), message.size() - head.size() - tail.size()));
  if (notes.empty()) return {};
  return "What stopped the reading: " + std::string(notes) + ".";
}

}  // namespace

// Control characters count as white space. Leading and trailing runs vanish because a space is
// written only before a following visible character. chars counts code points, including the
// inserted spaces.
std::string question_echo(std::string_view question, std::size_t max_chars) {
  std::string flat;
  bool space = false;
  std::size_t chars = 0, last_break = 0;
  bool cut = false;
  for (std::size_t i = 0; i < question.size();) {
    const char32_t c = base::next_char(question, i);
    if (base::is_white_space(c) || c < 0x20 || c == 0x7f) {
      space = !flat.empty();
      continue;
    }
    // The cut is only decided when another visible character arrives, so white space after the
    // last kept character never causes an ellipsis.
    if (chars >= max_chars) {
      cut = true;
      break;
    }
    if (space) {
      last_break = flat.size();
      flat += ' ';
      ++chars;
      space = false;
    }
    base::append_utf8(flat, c);  // invalid bytes become U+FFFD
    ++chars;
  }
  if (!cut) return flat;
  // Cut at the last space when it keeps most of the text.
  if (last_break * 4 > flat.size() * 3) flat.resize(last_break);
  return flat + "…";
}

std::string asked_unit_of(std::string_view question, std::string_view answer_unit) {
  const auto answer = model::parse_unit(answer_unit);
  // An empty, unreadable or offset answer unit rules out any asked unit.
  if (answer_unit.empty() || !answer || answer->offset != 0.0) return {};
  std::string found;
  for (const reader::AskedUnit& asked : reader::units_asked(question)) {
    // The negated test also rejects a NaN factor along with zero and negative ones.
    if (asked.unit.offset != 0.0 || asked.unit.dims != answer->dims || !(asked.unit.factor > 0.0))
      continue;
    // The last matching "in <unit>" wins, and a later mention of the answer's own factor (equal
    // within a relative 1e-12) clears an earlier different unit.
    found = std::fabs(asked.unit.factor - answer->factor) <= 1e-12 * answer->factor ? std::string()
                                                                                    : asked.text;
  }
  return found;
}

AskResult ask_question(std::string_view question) {
  const std::string_view text = base::trim(question);
  // A blank question gets a prompt without calling the reader.
  if (text.empty()) return AskMiss{"Type a question, e.g. one of the worked examples.", {}, {}};
  model::pack_init();
  return read_outcome(reader::ask_model(text), text);
}

AskResult read_outcome(const base::Json& o, std::string_view question) {
  // Trimmed again because read_outcome is also called directly with untrimmed text.
  const std::string_view text = base::trim(question);
  const std::string* capability = o.is_object() ? string_member(o, "capability") : nullptr;

  if (capability == nullptr) {
    AskMiss miss;
    // The engine's alternatives come first; the six-hit search below runs only when it gave none.
    miss.closest = hits_from_alternatives(o);
    const std::string* outcome = string_member(o, "outcome");
    const std::string* message = string_member(o, "message");
    if (outcome != nullptr && message != nullptr) {
      if (*outcome == "AMBIGUOUS") {
        miss.message = *message;
      } else if (*outcome == "OUT_OF_SCOPE") {
        // The reader's notes, in brackets in its message, are what a user can
        // act on: they name the word or value that stopped the reading.
        miss.detail = reader_notes_line(*message);
      } else if (*outcome == "INVALID_INPUT" || *outcome == "UNRECOGNIZED_FORMAT") {
        // A refusal of the whole question (too long, no text) says what to
        // change; only the engine's "no capability matches" is the general
        // text below in other words.
        if (!message->starts_with(kNoMatchMessage)) miss.message = *message;
        // The character count uses the trimmed text, the same text the reader was given.
        if (message->starts_with("The question is longer than"))
          miss.detail = "Your question has " + std::to_string(base::count_chars(text)) +
                        " characters. Keep the values and what is asked, and leave out the rest.";
        else if (message->starts_with("The question is too long"))
          miss.detail = "Keep the values and what is asked, and leave out the rest.";
      }
    }
    if (miss.closest.empty()) miss.closest = search_capabilities(text, 6);
    // The alternatives from the engine are not limited, so the list is cut here to six.
    if (miss.closest.size() > 6) miss.closest.resize(6);
    // The general text covers OUT_OF_SCOPE (whose message gives only the detail line), no-match
    // refusals, unknown outcomes and a missing outcome or message.
    if (miss.message.empty())
      miss.message =
          "No model reads this question. Try other words, use a worked example's wording, or "
          "search on the left.";
    return miss;
  }

  AskReading reading;
  float score = 0.0f;
  // A separate uncached search of up to 20 results finds the read capability's score; it stays 0
  // when the capability is not among them.
  for (const base::Json& item : engine_search(text, 20)) {
    const std::string* key = string_member(item, "key");
    if (key != nullptr && *key == *capability) {
      score = score_of(item.find("score"));
      break;
    }
  }
  const std::string* name = string_member(o, "name");
  reading.hit = make_search_hit(kModelId, *capability, name ? *name : std::string_view{}, score, {});

  const base::Json* request = o.find("request");
  const base::Json* inputs = request != nullptr ? request->find("inputs") : nullptr;
  // Inputs come from the request's "inputs" object, falling back to a top-level "inputs".
  if (inputs == nullptr || !inputs->is_object()) inputs = o.find("inputs");
  if (inputs != nullptr && inputs->is_object())
    for (const auto& [member, value] : inputs->as_object())
      reading.inputs.push_back(read_input(member, value));
  if (const base::Json* implied = o.find("implied"); implied != nullptr && implied->is_array()) {
    const base::Json* from = o.find("implied_from");
    // Non-string names are skipped; each reason is looked up by name in "implied_from" and left
    // empty when absent.
    for (const base::Json& name : implied->as_array()) {
      if (!name.is_string()) continue;
      const std::string* why =
          from != nullptr && from->is_object() ? string_member(*from, name.as_string()) : nullptr;
      reading.taken.emplace_back(name.as_string(), why != nullptr ? *why : std::string());
    }
  }
  if (request != nullptr)
    if (const std::string* target = string_member(*request, "target")) reading.target = *target;
  // A procedure's request has no target, but the result the question asks
  // for is named beside it.
  if (!reading.target)
    if (const std::string* target = string_member(o, "target")) reading.target = *target;

  // Alternatives equal to the read hit, or to one already kept, are dropped before the list is cut
  // to six.
  for (SearchHit& hit : hits_from_alternatives(o)) {
    const auto same = [&](const SearchHit& other) {
      return other.model == hit.model && other.key == hit.key;
    };
    if (same(reading.hit) ||
        std::any_of(reading.alternatives.begin(), reading.alternatives.end(), same))
      continue;
    reading.alternatives.push_back(std::move(hit));
  }
  if (reading.alternatives.size() > 6) reading.alternatives.resize(6);

  if (const std::string* outcome = string_member(o, "outcome")) reading.outcome = *outcome;
  const base::Json* answer = o.find("answer");
  // An AMBIGUOUS outcome never counts as answered, even with an answer present; a missing or null
  // answer does not count either.
  reading.answered = reading.outcome != "AMBIGUOUS" && answer != nullptr && !answer->is_null();
  if (reading.answered && answer->is_object()) {
    // A numeric value that to_double cannot give leaves answer_value empty while the unit and
    // symbol are still read.
    if (const base::Json* value = answer->find("value"); value != nullptr && value->is_number())
      reading.answer_value = value->to_double();
    if (const std::string* unit = string_member(*answer, "unit")) reading.answer_unit = *unit;
    if (const std::string* symbol = string_member(*answer, "solved_for")) reading.answer_symbol = *symbol;
    reading.asked_unit = asked_unit_of(question, reading.answer_unit);
  }
  if (const std::string* message = string_member(o, "message")) reading.message = *message;
  if (const base::Json* needs = o.find("needs"); needs != nullptr && needs->is_array())
    for (const base::Json& need : needs->as_array())
      if (need.is_string()) reading.needs.push_back(need.as_string());
  return reading;
}

void ask_and_open(App& app) {
  const std::string_view text = base::trim(app.question);
  if (text.empty()) return;
  AskResult result = ask_question(text);
  if (auto* miss = std::get_if<AskMiss>(&result)) {
    // On a miss, the page serial and request counter current at the miss are recorded alongside
    // it.
    app.reading.reset();
    app.ask_miss = std::move(*miss);
    // The "Not read" card is drawn at the top of the page: a page scrolled
    // down to its figures would show only the earlier answer under the new
    // question.
    app.scroll_to_top = true;
    app.miss_page_serial = app.page_serial;
    app.miss_request = app.request_counter;
    return;
  }
  AskReading& reading = std::get<AskReading>(result);
  // `model` views kModelId or the registry's text, not the reading, so it survives the move below.
  // `key` is copied because moving the reading takes its string.
  const std::string_view model = reading.hit.model;
  const std::string key = reading.hit.key;
  app.ask_miss.reset();
  app.reading = std::move(reading);
  select_capability(app, model, key);
}

// The pointers point into `reading` and are valid only while it is unchanged; every entry matching
// the shown model and key is left out, duplicates included.
std::vector<const SearchHit*> other_readings(const AskReading& reading, std::string_view model,
                                             std::string_view key) {
  std::vector<const SearchHit*> others;
  const auto take = [&](const SearchHit& hit) {
    if (!(hit.model == model && hit.key == key)) others.push_back(&hit);
  };
  take(reading.hit);
  for (const SearchHit& hit : reading.alternatives) take(hit);
  return others;
}

}  // namespace torven::desktop
