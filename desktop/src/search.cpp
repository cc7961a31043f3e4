#include "desktop/src/search.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/src/bundled_index.hpp"
#include "classical-physics/src/bundled_pack.hpp"
#include "desktop/src/data.hpp"
#include "engine/base/json.hpp"
#include "engine/base/unicode.hpp"

namespace torven::desktop {

using base::Json;

namespace {

constexpr std::string_view kModelId = "classical_physics";
constexpr std::size_t kMaxOthers = 6;

const std::string* string_member(const Json& object, std::string_view key) {
  const Json* v = object.find(key);
  return v && v->is_string() ? &v->as_string() : nullptr;
}

std::string string_or_empty(const Json& object, std::string_view key) {
  const std::string* s = string_member(object, key);
  return s ? *s : std::string();
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The length of the number a read value starts with: sign, digits and
// points holding at least one digit, then an exponent only when digits
// follow its "e". 0 when the text does not start with a number.
std::size_t leading_number(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digit = false;
  while (i < s.size() && (is_digit(s[i]) || s[i] == '.')) digit |= is_digit(s[i++]);
  if (!digit) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t digits = j;
    while (j < s.size() && is_digit(s[j])) ++j;
    if (j > digits) i = j;
  }
  return i;
}

bool is_scalar(const Json& v) { return v.is_null() || v.is_bool() || v.is_number() || v.is_string(); }

std::atomic<std::size_t> g_engine_runs{0};

}  // namespace

std::size_t search_engine_runs() { return g_engine_runs.load(); }

std::pair<std::string, std::string> split_read_value(const Json& v) {
  if (v.is_null()) return {};
  if (v.is_bool()) return {v.as_bool() ? "true" : "false", ""};
  if (v.is_string()) {
    const std::string& s = v.as_string();
    const std::size_t n = leading_number(s);
    if (n > 0) {
      const std::string_view rest(s.data() + n, s.size() - n);
      const std::string_view after = base::trim_start(rest);
      // White space must follow the number, and something must follow that.
      if (after.size() < rest.size() && !after.empty())
        return {s.substr(0, n), std::string(base::trim(after))};
    }
    return {s, ""};
  }
  if (v.is_array() && std::all_of(v.as_array().begin(), v.as_array().end(), is_scalar)) {
    std::string joined;
    bool first = true;
    for (const Json& e : v.as_array()) {
      if (!first) joined += ", ";
      first = false;
      joined += e.is_string() ? e.as_string() : base::write_json(e);
    }
    return {joined, ""};
  }
  return {base::write_json(v), ""};
}

namespace {

bool same_capability(const SearchHit& a, std::string_view model, std::string_view key) {
  return a.model == model && a.key == key;
}

// Hits for the outcome's "alternatives" whose "capability" is a string.
std::vector<SearchHit> alternative_hits(const Json& outcome) {
  std::vector<SearchHit> hits;
  const Json* alts = outcome.find("alternatives");
  if (!alts || !alts->is_array()) return hits;
  for (const Json& a : alts->as_array()) {
    const std::string* cap = string_member(a, "capability");
    if (!cap) continue;
    hits.push_back(make_search_hit(kModelId, *cap, string_or_empty(a, "name"), 0.0f, ""));
  }
  return hits;
}

// The search score of `key` among the first 20 results for the question.
float score_of(std::string_view question, std::string_view key) {
  const auto parsed = base::parse_json(index::search(question, 20));
  if (!parsed || !parsed->is_array()) return 0.0f;
  for (const Json& r : parsed->as_array()) {
    const std::string* k = string_member(r, "key");
    if (!k || *k != key) continue;
    const Json* score = r.find("score");
    const auto d = score ? score->to_double() : std::nullopt;
    return d ? static_cast<float>(*d) : 0.0f;
  }
  return 0.0f;
}

struct SearchCache {
  std::mutex mutex;
  bool filled = false;
  std::string query;
  std::size_t limit = 0;
  std::vector<SearchHit> hits;
};

SearchCache& search_cache() {
  static SearchCache cache;
  return cache;
}

}  // namespace

SearchHit make_search_hit(std::string_view model, std::string_view key, std::string_view name,
                          float score, std::string_view topic_fallback) {
  SearchHit hit;
  const auto& catalogue = catalogue_index();
  const IndexModel* entry = find_index_model(catalogue, model);
  const auto found = entry ? find_catalogue_cap(*entry, key) : std::nullopt;
  if (found) {
    hit.title = found->cap->title;
    hit.topic = found->topic->name;
  } else {
    hit.title = std::string(name.empty() ? key : name);
    hit.topic = std::string(topic_fallback);
  }
  hit.model_display = entry ? entry->display : std::string(model);
  hit.key = std::string(key);
  // Only the compiled-in model's id is ever acted on; keep its static text.
  hit.model = model == kModelId ? kModelId : std::string_view{};
  hit.score = score;
  return hit;
}

void sort_search_hits(std::vector<SearchHit>& hits) {
  // NaN counts as equal to every score, which makes the order intransitive;
  // a plain insertion sort stays in bounds and stable whatever the scores (the
  // lists are at most a few dozen rows).
  const auto before = [](const SearchHit& a, const SearchHit& b) {
    if (!std::isnan(a.score) && !std::isnan(b.score) && a.score != b.score)
      return a.score > b.score;
    if (a.model != b.model) return a.model < b.model;
    return a.key < b.key;
  };
  for (std::size_t i = 1; i < hits.size(); ++i) {
    SearchHit x = std::move(hits[i]);
    std::size_t j = i;
    for (; j > 0 && before(x, hits[j - 1]); --j) hits[j] = std::move(hits[j - 1]);
    hits[j] = std::move(x);
  }
}

std::vector<SearchHit> search_capabilities(std::string_view query, std::size_t limit) {
  const std::string_view trimmed = base::trim(query);
  if (trimmed.empty()) return {};
  SearchCache& cache = search_cache();
  {
    std::lock_guard lock(cache.mutex);
    if (cache.filled && cache.query == trimmed && cache.limit == limit) return cache.hits;
  }
  model::bundled_pack();
  ++g_engine_runs;
  std::vector<SearchHit> hits;
  const auto parsed = base::parse_json(index::search(trimmed, limit));
  if (parsed && parsed->is_array()) {
    for (const Json& r : parsed->as_array()) {
      const std::string* key = string_member(r, "key");
      if (!key) continue;
      float score = 0.0f;
      if (const Json* s = r.find("score"); s && s->is_number()) {
        const auto d = s->to_double();
        if (d && std::isfinite(*d)) score = static_cast<float>(*d);
      }
      hits.push_back(make_search_hit(kModelId, *key, string_or_empty(r, "name"), score,
                                     string_or_empty(r, "topic")));
    }
  }
  sort_search_hits(hits);
  if (hits.size() > limit) hits.resize(limit);
  {
    std::lock_guard lock(cache.mutex);
    cache.filled = true;
    cache.query = std::string(trimmed);
    cache.limit = limit;
    cache.hits = hits;
  }
  return hits;
}

AskResult ask_question(std::string_view question) {
  const std::string_view text = base::trim(question);
  if (text.empty()) return AskMiss{"Type a question, e.g. one of the worked examples.", {}};
  model::bundled_pack();
  const Json o = reader::ask_model(text);

  if (const std::string* cap = string_member(o, "capability")) {
    AskReading r;
    r.hit = make_search_hit(kModelId, *cap, string_or_empty(o, "name"), score_of(text, *cap), "");
    const Json* request = o.find("request");
    const Json* inputs = request ? request->find("inputs") : nullptr;
    if (!inputs || !inputs->is_object()) inputs = o.find("inputs");
    if (inputs && inputs->is_object()) {
      for (const auto& [name, value] : inputs->as_object()) {
        auto [v, u] = split_read_value(value);
        r.inputs.push_back({name, std::move(v), std::move(u)});
      }
    }
    if (request)
      if (const std::string* t = string_member(*request, "target")) r.target = *t;
    for (auto& alt : alternative_hits(o)) {
      if (same_capability(alt, r.hit.model, r.hit.key)) continue;
      const bool seen = std::any_of(r.alternatives.begin(), r.alternatives.end(),
                                    [&](const SearchHit& h) { return same_capability(h, alt.model, alt.key); });
      if (!seen) r.alternatives.push_back(std::move(alt));
    }
    if (r.alternatives.size() > kMaxOthers) r.alternatives.resize(kMaxOthers);
    r.outcome = string_or_empty(o, "outcome");
    const Json* answer = o.find("answer");
    r.answered = r.outcome != "AMBIGUOUS" && answer && !answer->is_null();
    r.message = string_or_empty(o, "message");
    if (const Json* needs = o.find("needs"); needs && needs->is_array())
      for (const Json& n : needs->as_array())
        if (n.is_string()) r.needs.push_back(n.as_string());
    return r;
  }

  AskMiss miss;
  miss.closest = alternative_hits(o);
  const std::string* outcome = string_member(o, "outcome");
  if (outcome && *outcome == "AMBIGUOUS") miss.message = string_or_empty(o, "message");
  if (miss.closest.empty()) miss.closest = search_capabilities(text, kMaxOthers);
  if (miss.closest.size() > kMaxOthers) miss.closest.resize(kMaxOthers);
  if (miss.message.empty())
    miss.message =
        "No model reads this question. Try other words, use a worked example's wording, or "
        "search on the left.";
  return miss;
}

}  // namespace torven::desktop
