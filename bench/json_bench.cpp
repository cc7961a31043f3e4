// Reading and writing a document the size and shape of the compiled-in model
// pack: kinds, relations with symbols, solved forms as expression trees,
// labels and documented questions.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/json.hpp"

namespace {

using torven::base::Json;
using torven::base::JsonArray;

// Each node is an array whose first element is a tag string; sym and num keep their argument as
// text, not as a number.
Json sym(const std::string& name) { return Json(JsonArray{Json("sym"), Json(name)}); }
Json num(const std::string& text) { return Json(JsonArray{Json("num"), Json(text)}); }
Json op(const char* tag, Json a, Json b) { return Json(JsonArray{Json(tag), std::move(a), std::move(b)}); }

// A small expression tree such as 0.5*m*v^2 / (g + h) with a function call.
Json expression(int seed, const std::string& a, const std::string& b, const std::string& c) {
  // The exponent is seed % 3 + 2, from 2 to 4 (seed 4 gives 3). The call is sqrt for odd seeds and
  // log for even ones, and the rational's second entry is seed % 7 + 2, from 2 to 8.
  Json power = op("^", sym(b), num(std::to_string(seed % 3 + 2)));
  Json product = op("*", op("*", sym(a), num("0.5")), std::move(power));
  Json call = Json(JsonArray{Json("fn"), Json(seed % 2 ? "sqrt" : "log"), sym(c)});
  Json sum = op("+", std::move(call), Json(JsonArray{Json("rat"), Json(1), Json(seed % 7 + 2)}));
  return op("/", std::move(product), std::move(sum));
}

// Builds the pack with fixed counts: 54 kinds, 134 relations of four symbols each, 428 labels, 183
// documented questions, 1090 context rules and 48 refine entries. Every value comes from a loop
// counter, so the text is the same on every run.
std::string model_pack_text() {
  Json pack = Json::object();
  pack.set("model", "classical_physics");
  pack.set("distribution", "classical-physics-torven");
  pack.set("version", "1.0.3");

  Json kinds = Json::object();
  // Only kind_17 is marked as a difference. Each of the eight dim entries is a string from "-2" to
  // "2", since (k + d) % 5 - 2 covers exactly that range.
  for (int k = 0; k < 54; ++k) {
    Json kind = Json::object();
    kind.set("difference", k == 17);
    Json dim = Json::array();
    for (int d = 0; d < 8; ++d) dim.push_back(Json(std::to_string((k + d) % 5 - 2)));
    kind.set("dim", std::move(dim));
    kind.set("unit", "kg*m^2/s^2");
    kinds.set("kind_" + std::to_string(k), std::move(kind));
  }
  pack.set("kinds", std::move(kinds));

  Json relations = Json::array();
  for (int r = 0; r < 134; ++r) {
    // The result symbol's name cycles through E_k0 to E_k8 with r % 9.
    const std::string names[4] = {"m", "v", "t", "E_k" + std::to_string(r % 9)};
    Json rel = Json::object();
    rel.set("key", "relation_number_" + std::to_string(r));
    rel.set("name", "Kinetic energy of a moving body " + std::to_string(r));
    rel.set("equation", "E_k = 1/2*m*v^2");
    rel.set("lhs", names[3]);
    rel.set("family", "energy and work");
    rel.set("assumptions", Json(JsonArray{Json("constant velocity"), Json("non-relativistic speed")}));
    rel.set("requires", Json::array());
    rel.set("excludes", Json(JsonArray{Json("accelerated")}));
    rel.set("dimensions_consistent", true);
    Json symbols = Json::object();
    Json order = Json::array();
    for (int s = 0; s < 4; ++s) {
      Json symbol = Json::object();
      // The index wraps at 54, so each symbol names one of the kinds built above.
      symbol.set("kind", "kind_" + std::to_string((r + s) % 54));
      symbol.set("role", s == 3 ? "result" : "input");
      symbol.set("sign", "positive");
      symbol.set("description", "the quantity " + names[s] + " of the moving body");
      // Only t, the third symbol, gets a default value.
      if (s == 2) symbol.set("default", Json(9.80665));
      symbols.set(names[s], std::move(symbol));
      order.push_back(Json(names[s]));
    }
    rel.set("symbols", std::move(symbols));
    rel.set("order", std::move(order));
    Json forms = Json::object();
    for (int s = 0; s < 4; ++s) {
      Json list = Json::array();
      // Symbols alternate between one and two solved forms: with r = 0, s = 0 gives one form and s
      // = 1 gives two.
      for (int f = 0; f < 1 + (s + r) % 2; ++f) {
        Json form = Json::object();
        // Each form's trees use only the other three symbols in rotation, so the symbol being
        // solved for never appears in its own expressions.
        form.set("expr", expression(r + s + f, names[(s + 1) % 4], names[(s + 2) % 4], names[(s + 3) % 4]));
        form.set("alt", expression(r * 3 + f, names[(s + 2) % 4], names[(s + 1) % 4], names[(s + 3) % 4]));
        form.set("branch", f == 0 ? "+" : "-");
        list.push_back(std::move(form));
      }
      forms.set(names[s], std::move(list));
    }
    rel.set("forms", std::move(forms));
    // The residual is a tree over m, v and t plus -1 times the result symbol, and the bounded
    // residual writes the factor as "-1.0e0".
    rel.set("residual_terms", Json(JsonArray{expression(r, names[0], names[1], names[2]),
                                             op("*", num("-1"), sym(names[3]))}));
    rel.set("residual_bounded", Json(JsonArray{expression(r + 1, names[0], names[1], names[2]),
                                               op("*", num("-1.0e0"), sym(names[3]))}));
    relations.push_back(std::move(rel));
  }
  pack.set("relations", std::move(relations));

  Json labels = Json::object();
  // Labels point at kinds in turn, with result for even l and input for odd l.
  for (int l = 0; l < 428; ++l)
    labels.set("phrase label " + std::to_string(l), Json(JsonArray{Json("kind_" + std::to_string(l % 54)),
                                                                    Json(l % 2 ? "input" : "result")}));
  pack.set("labels", std::move(labels));

  Json forms = Json::array();
  for (int q = 0; q < 183; ++q) {
    Json doc = Json::object();
    // With 183 questions over 134 relations, the keys of relations 0 to 48 appear twice.
    doc.set("key", "relation_number_" + std::to_string(q % 134));
    doc.set("question", "A 3 kg object moves at 4 m/s. What is its kinetic energy? (\u2248 case " +
                            std::to_string(q) + ")");
    Json checks = Json::array();
    for (int c = 0; c < 3; ++c) {
      Json check = Json::object();
      check.set("symbol", "m");
      // Values grow with q and c: q = 0 and c = 2 give 3.25e-3 * 1 * 3 = 9.75e-3.
      check.set("value", Json(3.25e-3 * (q + 1) * (c + 1)));
      check.set("unit", "kg");
      checks.push_back(std::move(check));
    }
    doc.set("checks", std::move(checks));
    forms.push_back(std::move(doc));
  }
  pack.set("forms", std::move(forms));

  // Reader rules: many short word lists (more rules than the real pack has,
  // so the document reaches the real size of about 630 KB).
  Json terms = Json::object();
  Json context = Json::array();
  for (int c = 0; c < 1090; ++c) {
    Json rule = Json::object();
    rule.set("tag", "situation_tag_" + std::to_string(c % 76));
    rule.set("words", Json(JsonArray{Json("thrown"), Json("upward"), Json("vertically"), Json("released"),
                                     Json("from rest"), Json("dropped"), Json("falls"), Json("launched"),
                                     Json("word" + std::to_string(c))}));
    rule.set("not", Json(JsonArray{Json("horizontal"), Json("sideways"), Json("inclined plane")}));
    // Weights cycle through 0.25, 1.25, 2.25 and 3.25.
    rule.set("weight", Json(0.25 + c % 4));
    context.push_back(std::move(rule));
  }
  terms.set("context", std::move(context));
  Json refine = Json::array();
  // Each entry links relation c to relation c + 1 with the same three words.
  for (int c = 0; c < 48; ++c)
    refine.push_back(Json(JsonArray{Json("relation_number_" + std::to_string(c)), Json("relation_number_" + std::to_string(c + 1)),
                                    Json(JsonArray{Json("height"), Json("depth"), Json("altitude")})}));
  terms.set("refine", std::move(refine));
  pack.set("terms", std::move(terms));
  return torven::base::write_json(pack);
}

// Built on the first call and kept for the process, so building the text is never part of a
// timing.
const std::string& document() {
  static const std::string text = model_pack_text();
  return text;
}

void BM_ParseModelPack(benchmark::State& state) {
  const std::string& text = document();
  for (auto _ : state) {
    auto v = torven::base::parse_json(text);
    if (!v) state.SkipWithError(v.error().c_str());
    benchmark::DoNotOptimize(v);
    // Freeing the value is not part of reading it (see BM_DestroyModelPack).
    state.PauseTiming();
    v = torven::base::Json();
    state.ResumeTiming();
  }
  // Each iteration counts the full text length, so the reported rate is the document size read per
  // second.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
  state.counters["kB"] = static_cast<double>(text.size()) / 1000.0;
}
BENCHMARK(BM_ParseModelPack)->Unit(benchmark::kMillisecond);

void BM_WriteModelPack(benchmark::State& state) {
  const std::string& text = document();
  const Json value = *torven::base::parse_json(text);
  for (auto _ : state) {
    std::string out = torven::base::write_json(value);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_WriteModelPack)->Unit(benchmark::kMillisecond);

// Parsing is outside the timing, so each iteration times only the assignment that frees the parsed
// tree.
void BM_DestroyModelPack(benchmark::State& state) {
  const std::string& text = document();
  for (auto _ : state) {
    state.PauseTiming();
    auto v = torven::base::parse_json(text);
    state.ResumeTiming();
    v = torven::base::Json();
  }
}
BENCHMARK(BM_DestroyModelPack)->Unit(benchmark::kMillisecond);

// Only validating the same text with nlohmann's lexer and parser, which
// parse_json drives: the floor under BM_ParseModelPack.
void BM_LexOnlyModelPack(benchmark::State& state) {
  const std::string& text = document();
  // accept checks that the text is valid JSON without building any value, so this time includes no
  // tree construction.
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::accept(text));
}
BENCHMARK(BM_LexOnlyModelPack)->Unit(benchmark::kMillisecond);

}  // namespace
