#include "engine/reader/bodies.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/base/unicode.hpp"
#include "engine/compute/engine.hpp"
#include "engine/index/text.hpp"
#include "engine/model/units.hpp"
#include "engine/reader/formula_reader.hpp"

namespace torven::reader {
namespace {

bool is_word(std::span<const Token> tokens, std::size_t k) {
  return k < tokens.size() && tokens[k].kind == TokenKind::word;
}

bool is_possessive(std::string_view folded) {
  return folded.size() > 2 && (folded.ends_with("'s") || folded.ends_with("s'"));
}

// The body word in the form both sides are compared in: "dog's" is "dog",
// "passengers" is "passenger", "water-skier" also "skier".
void add_body_word(WordSet& set, std::string_view folded) {
  // "express's" is "express".
  if (folded.size() > 2 && folded.ends_with("'s")) folded.remove_suffix(2);
  const std::string plain = without_apostrophes(folded);
  index::insert_word(set, index::normalize_word(plain));
  if (plain.find('-') != std::string::npos)
    for (const std::string& piece : hyphen_parts(plain)) index::insert_word(set, index::normalize_word(piece));
}

bool meets(const WordSet& a, const WordSet& b) {
  return std::any_of(a.begin(), a.end(), [&](const std::string& w) { return b.contains(w); });
}

// "Sound travels at 340 m/s. What is the wavelength of the note?": a wave's
// speed is the medium's, shared by every wave, note or pulse in it.
bool carries_waves(const WordSet& owner) {
  static const WordSet waves = [] {
    WordSet set;
    for (std::string_view w : {"sound", "light", "wave", "waves", "ripple", "ripples", "signal",
                               "pulse", "note", "tone", "radiation", "vibration", "vibrations"})
      add_body_word(set, w);
    return set;
  }();
  return meets(owner, waves);
}

WordSet word_set(std::initializer_list<std::string_view> words) {
  WordSet set;
  for (std::string_view w : words) add_body_word(set, w);
  return set;
}

// What a wave travels in: "waves on the string travel at 20 m/s", "sound in
// steel moves at 5000 m/s" state the medium's speed, which is the wave's.
bool is_medium(const WordSet& owner) {
  static const WordSet media = word_set(
      {"string", "rope", "wire", "cord", "slinky", "spring", "cable", "chain", "medium", "air",
       "water", "sea", "seawater", "ocean", "lake", "pond", "pool", "gas", "helium", "steel",
       "iron", "glass", "rail", "rod", "bar", "ground", "rock", "earth", "vacuum", "space",
       "fibre", "fiber", "tube", "pipe", "column", "liquid", "solid", "metal"});
  return meets(owner, media);
}

// What has the density a fluid formula wants: the fluid, or what holds it
// ("a tank of oil (800 kg/m^3)").
bool is_fluid(const WordSet& owner) {
  static const WordSet fluids = word_set(
      {"water", "seawater", "saltwater", "freshwater", "sea", "ocean", "lake", "pool", "pond",
       "river", "oil", "liquid", "fluid", "mercury", "alcohol", "ethanol", "methanol", "glycerine",
       "glycerin", "glycerol", "brine", "paraffin", "petrol", "gasoline", "kerosene", "diesel",
       "fuel", "milk", "honey", "juice", "syrup", "blood", "solution", "acid", "air", "gas",
       "atmosphere", "helium", "hydrogen", "nitrogen", "oxygen", "turpentine", "benzene",
       "acetone", "coolant", "wine", "tank", "container", "beaker", "vessel", "column",
       "reservoir", "dam", "jar", "bath", "saline", "plasma", "lava", "magma", "mud", "paint",
       "slurry", "vinegar", "soup", "coffee", "tea", "drink", "soda", "ink", "sap",
       "wax", "resin", "sewage", "cream"});
  return meets(owner, fluids);
}

bool sentence_end(const Token& t) {
  return t.kind == TokenKind::mark && t.text.size() == 1 &&
         std::string_view(".?!;").find(t.text) != std::string_view::npos;
}

constexpr std::array<std::string_view, 3> Articles = {"a", "an", "the"};
constexpr std::array<std::string_view, 13> Determiners = {
    "a", "an", "the", "one", "this", "that", "his", "her", "its", "their", "my", "your", "our"};

// Words that name no body of their own.
constexpr std::array<std::string_view, 9> NoBody = {"object", "body", "system", "thing", "itself",
                                                    "one",    "each", "either", "both"};

// Verbs by which one body takes another along: the noun before them is the
// one the value qualifies ("a 1500 kg car carries passengers").
constexpr std::array<std::string_view, 42> TakingVerbs = {
    "carries",   "carrying",  "carried",   "holds",     "holding",  "held",      "contains",
    "containing", "contained", "tows",     "towing",    "towed",    "pulls",     "pulling",
    "pulled",    "pushes",    "pushing",   "pushed",    "filled",   "full",      "chases",
    "chasing",   "walks",     "walking",   "overtakes", "overtaking", "passes",  "passing",
    "follows",   "following", "catches",   "catching",  "hits",     "hitting",   "drags",
    "dragging",  "lifts",     "lifting",   "operates",  "uses",     "rides",     "riding"};

// Verbs by which one body takes another along at its own speed.
constexpr std::array<std::string_view, 29> SharingVerbs = {
    "carries", "carrying", "carried", "tows",   "towing", "towed",   "pulls",  "pulling",
    "pulled",  "pushes",   "pushing", "pushed", "walks",  "walking", "drags",  "dragging",
    "holds",   "holding",  "leads",   "leading", "rides", "riding",  "rode",   "drives",
    "driving", "drove",    "sails",   "rows",   "steers"};

// Words between a body and a value written after it: "a woman of mass 60 kg",
// "the Moon (mass 7.35e22 kg)", "a car that travels at 20 m/s".
constexpr std::array<std::string_view, 87> LinkingWords = {
    "of",       "is",        "was",       "are",      "were",     "mass",      "masses",
    "density",  "densities",
    "speed",    "velocity",  "volume",    "a",        "an",       "with",      "has",
    "have",     "having",    "total",     "constant", "steady",   "uniform",   "average",
    "top",      "at",        "moving",    "travelling", "traveling", "rolling", "going",
    "running",  "driving",   "flying",    "walking",  "riding",   "cycling",   "swimming",
    "sailing",  "sliding",   "jogging",   "moves",    "travels",  "rolls",     "goes",
    "runs",     "drives",    "flies",     "walks",    "rides",    "cycles",    "swims",
    "sails",    "slides",    "jogs",      "moved",    "travelled", "traveled", "rolled",
    "went",     "ran",       "drove",     "flew",     "walked",   "rode",      "swam",
    "sailed",   "slid",      "weighing",  "weighs",   "weigh",    "weighed",   "which",
    "that",     "whose",     "below",     "above",    "ahead",    "behind",    "overhead",
    "nearly",   "about",     "doing",     "turning",  "spinning", "rotating",  "revolving",
    "who"};

// Words of a value's link that are no verb of motion.
constexpr std::array<std::string_view, 36> PlainLinks = {
    "of",    "is",      "was",      "are",    "were",   "mass",    "masses", "speed",  "velocity",
    "density", "densities",
    "volume", "a",      "an",       "with",   "has",    "have",    "having", "total",  "constant",
    "steady", "uniform", "average", "top",    "at",     "which",   "that",   "whose",  "below",
    "above", "ahead",   "behind",   "overhead", "nearly", "about", "who"};

// Words that open a clause whose subject follows: "while a car below drives
// at 25 m/s".
constexpr std::array<std::string_view, 9> Conjunctions = {"while", "when",    "as",   "and", "but",
                                                          "whereas", "then", "because", "so"};

constexpr std::array<std::string_view, 14> Pronouns = {
    "it", "its", "they", "them", "their", "he", "him", "his", "she", "her", "itself",
    "themselves", "himself", "herself"};

// "it's", "there's": a verb, not an owner.
constexpr std::array<std::string_view, 10> Contractions = {
    "it's", "that's", "what's", "there's", "here's", "he's", "she's", "who's", "where's", "let's"};

// Where a body is beside another: "a car behind it doing 25 m/s".
constexpr std::array<std::string_view, 5> BesideWords = {"behind", "ahead", "beside", "alongside",
                                                         "past"};

// Passive verbs of a body moved by another: "driven by a chauffeur at 20 m/s".
constexpr std::array<std::string_view, 7> Moved = {"driven", "ridden", "steered", "rowed",
                                                   "paddled", "flown", "moved"};

// Places a body moves through or past: "round a bend at 20 m/s" says the
// car's speed, not the bend's.
constexpr std::array<std::string_view, 22> Places = {
    "round",  "around", "along", "across", "past",   "towards", "toward", "beside",
    "behind", "onto",   "inside", "near",  "in",     "on",      "into",   "through",
    "over",   "under",  "from",   "down",  "up",     "off"};

// Verbs that launch a body: "kicked by a player at 20 m/s" gives the ball
// its speed, not the player.
constexpr std::array<std::string_view, 12> Launched = {
    "kicked", "thrown", "hit", "struck", "fired", "launched", "served", "bowled", "pitched",
    "shot",   "hurled", "flung"};

// Verbs of a body doing something to another: "What power does the crane
// develop?" asks about the crane through the load it lifts.
// So do instruments: "What does the scale read?" is the force on the person.
constexpr std::array<std::string_view, 27> AgentVerbs = {
    "develop", "do",    "exert",  "produce", "deliver", "supply",  "provide", "output",
    "use",     "need",  "require", "apply",  "give",    "generate", "transfer", "lift",
    "raise",   "pull",  "push",   "put",     "hold",    "carry",   "read",     "show",
    "indicate", "register", "measure"};

// "How much energy is needed to melt the ice?": what the verb changes.
constexpr std::array<std::string_view, 13> ChangingVerbs = {
    "melt", "boil", "heat", "warm", "cool", "freeze", "evaporate", "vaporise", "vaporize",
    "accelerate", "stop", "lift", "raise"};

bool one_word_label(const model::ModelPack& pack, std::string_view folded) {
  return pack.labels.find(std::string(folded)) != pack.labels.end() ||
         pack.labels.find(index::normalize_word(folded)) != pack.labels.end();
}

// "moment of inertia of the disc": "of" inside a quantity's name links no body.
bool inside_label(const model::ModelPack& pack, std::span<const Token> tokens, std::size_t link,
                  std::size_t next) {
  if (link == 0 || !is_word(tokens, link - 1) || !is_word(tokens, next)) return false;
  const std::string& before = tokens[link - 1].folded;
  const std::string& after = tokens[next].folded;
  for (const auto& [phrase, label] : pack.labels) {
    const WordList& w = remembered_phrase_words(phrase);
    for (std::size_t i = 1; i + 1 < w.size(); ++i) {
      if (w[i] != tokens[link].folded || w[i - 1] != before) continue;
      std::size_t j = i + 1;
      while (j + 1 < w.size() && in_table(Articles, w[j])) ++j;
      if (w[j] == after) return true;
    }
  }
  return false;
}

// Up to `most` body words from tokens[k]: content words, stopping at a word
// that takes another body along, and after a possessive ("a 60 kg woman's
// dog" is a woman of 60 kg).
WordSet noun_run(std::span<const Token> tokens, std::size_t k, std::size_t most, std::size_t* stop = nullptr) {
  WordSet run;
  std::size_t n = 0;
  for (; is_word(tokens, k) && n < most; ++k, ++n) {
    const std::string& w = tokens[k].folded;
    if (is_stop_form(w) || in_table(TakingVerbs, w)) break;
    add_body_word(run, w);
    if (is_possessive(w)) {
      ++k;
      break;
    }
  }
  if (stop != nullptr) *stop = k;
  return run;
}

std::optional<AskedBody> body_from_run(const model::ModelPack& pack, std::span<const Token> tokens,
                                       std::size_t k, std::size_t end, bool fresh, bool drop_verb) {
  std::vector<std::size_t> run;
  for (std::size_t j = k; j < end && is_word(tokens, j) && run.size() < 3; ++j) {
    if (is_stop_form(tokens[j].folded)) break;
    // "did the pan itself absorb": the pan.
    if (tokens[j].folded == "itself" || tokens[j].folded == "alone") continue;
    run.push_back(j);
    if (is_possessive(tokens[j].folded)) {
      // "the thief's car", "the dog's momentum": the owner named.
      AskedBody body{{}, fresh};
      add_body_word(body.words, tokens[j].folded);
      return body;
    }
  }
  bool agent = false;
  if (drop_verb) {
    // "does the water absorb": the last word is the verb, unless a stop word
    // is ("does the man do").
    const std::size_t after = run.empty() ? k : run.back() + 1;
    std::string verb;
    if (run.size() >= 2) {
      verb = tokens[run.back()].folded;
      run.pop_back();
    } else if (is_word(tokens, after)) {
      verb = tokens[after].folded;
    }
    agent = in_table(AgentVerbs, verb) || in_table(AgentVerbs, index::normalize_word(verb));
  }
  if (run.empty() || run.size() > 2) return std::nullopt;
  // "of a uniform 2 kg rod": a body named by its value is read elsewhere.
  if (const std::size_t after = run.back() + 1; after < tokens.size() && tokens[after].kind == TokenKind::number)
    return std::nullopt;
  AskedBody body{{}, fresh, agent};
  for (std::size_t j : run) {
    const std::string& w = tokens[j].folded;
    if (in_table(NoBody, w) || one_word_label(pack, w) || w.ends_with("ing")) return std::nullopt;
    add_body_word(body.words, w);
  }
  return body;
}

}  // namespace

std::optional<AskedBody> asked_body(const model::ModelPack& pack, std::span<const Token> tokens) {
  const auto [start, end] = request_position(tokens);
  if (!is_word(tokens, start) || !in_table(RequestWords, tokens[start].folded)) return std::nullopt;
  // "the dog's momentum"; a name ("Young's modulus", "the Earth's orbit") is
  // no body of the story.
  for (std::size_t i = start + 1; i < end && i < tokens.size(); ++i) {
    if (!is_word(tokens, i) || !is_possessive(tokens[i].folded)) continue;
    const char first = tokens[i].text.empty() ? 'a' : tokens[i].text[0];
    if (first >= 'A' && first <= 'Z') return std::nullopt;
    return body_from_run(pack, tokens, i, end, false, false);
  }
  // "the kinetic energy of the dog", "the force on the driver", "What net
  // force acts on the load?". Only a force is "on" a body: "on a roundabout"
  // is a place. "The force of the club on the ball" is on the ball.
  const auto acting_on = [&](std::size_t i) {
    static constexpr std::array<std::string_view, 8> acting = {
        "acts", "act", "acting", "exerted", "exerts", "exert", "force", "forces"};
    return is_word(tokens, i) && (tokens[i].folded == "on" || tokens[i].folded == "upon") && i > 0 &&
           is_word(tokens, i - 1) && in_table(acting, tokens[i - 1].folded);
  };
  for (std::size_t i = start + 1; i < end && i < tokens.size(); ++i) {
    if (!is_word(tokens, i)) continue;
    if (tokens[i].folded != "of" && !acting_on(i)) continue;
    // "the force of the club on the ball" is on the ball.
    if (tokens[i].folded == "of" && is_word(tokens, i - 1) &&
        (tokens[i - 1].folded == "force" || tokens[i - 1].folded == "forces"))
      for (std::size_t j = i + 1; j < end && j < i + 5; ++j)
        if (is_word(tokens, j) && tokens[j].folded == "on") {
          if (!is_word(tokens, j + 1) || !in_table(Articles, tokens[j + 1].folded)) return std::nullopt;
          i = j;
          break;
        }
    std::size_t k = i + 1;
    bool fresh = false;
    if (is_word(tokens, k) && (in_table(Articles, tokens[k].folded) || tokens[k].folded == "this" ||
                               tokens[k].folded == "that")) {
      fresh = tokens[k].folded == "a" || tokens[k].folded == "an";
      ++k;
    }
    if (!is_word(tokens, k) || is_stop_form(tokens[k].folded) || inside_label(pack, tokens, i, k)) continue;
    if (one_word_label(pack, tokens[k].folded)) continue;
    return body_from_run(pack, tokens, k, end, fresh, false);
  }
  // "How much heat does the water absorb?", "How far does the lorry travel?"
  for (std::size_t i = start + 1; i + 1 < end && i + 1 < tokens.size(); ++i) {
    if (!is_word(tokens, i)) continue;
    const std::string& w = tokens[i].folded;
    if (w != "does" && w != "do" && w != "did" && w != "will") continue;
    if (!is_word(tokens, i + 1) || !in_table(Articles, tokens[i + 1].folded)) return std::nullopt;
    return body_from_run(pack, tokens, i + 2, end, tokens[i + 1].folded != "the", true);
  }
  // "How much energy is needed to melt the ice?"
  for (std::size_t i = start + 1; i + 3 < end && i + 3 < tokens.size(); ++i) {
    if (!is_word(tokens, i) || tokens[i].folded != "to" || !is_word(tokens, i + 1) ||
        !in_table(ChangingVerbs, tokens[i + 1].folded))
      continue;
    std::size_t k = i + 2;
    if (is_word(tokens, k) && tokens[k].folded == "all") ++k;
    if (!is_word(tokens, k) || tokens[k].folded != "the") return std::nullopt;
    return body_from_run(pack, tokens, k + 1, end, false, false);
  }
  return std::nullopt;
}

WordSet value_owner(std::span<const Token> tokens, std::size_t at, std::size_t end) {
  if (at >= tokens.size()) return {};
  // "m = 2 kg", "M_Earth = 5.97e24 kg": a symbol, no body.
  if (at >= 1 && tokens[at - 1].kind == TokenKind::mark && tokens[at - 1].text == "=") return {};
  // "2 kg of water", "50 cm^3 of a liquid".
  if (is_word(tokens, end) && tokens[end].folded == "of") {
    std::size_t k = end + 1;
    while (is_word(tokens, k) && in_table(Articles, tokens[k].folded)) ++k;
    return noun_run(tokens, k, 2);
  }
  // "A 60 kg woman", "a parked 2000 kg van", "an empty 150 g flask".
  const bool opens = at == 0 || (tokens[at - 1].kind == TokenKind::mark && sentence_end(tokens[at - 1]));
  const bool determined =
      at >= 1 && is_word(tokens, at - 1) &&
      (in_table(Determiners, tokens[at - 1].folded) ||
       (!is_stop_form(tokens[at - 1].folded) && at >= 2 && is_word(tokens, at - 2) &&
        in_table(Articles, tokens[at - 2].folded)));
  if ((opens || determined) && is_word(tokens, end) && !is_stop_form(tokens[end].folded)) {
    std::size_t stop = end;
    WordSet run = noun_run(tokens, end, 3, &stop);
    // "a 500 g block of ice", "a 3 kg bag of shopping".
    if (is_word(tokens, stop) && tokens[stop].folded == "of") {
      std::size_t k = stop + 1;
      while (is_word(tokens, k) && in_table(Articles, tokens[k].folded)) ++k;
      for (const std::string& w : noun_run(tokens, k, 2)) index::insert_word(run, w);
    }
    return run;
  }
  // "a woman of mass 60 kg", "the Moon (mass 7.35e22 kg)", "A car at 20 m/s",
  // "a cyclist moving at 8 m/s": the noun before the linking words.
  std::size_t k = at;
  bool motion_verb = false;  // "a cyclist moving at 8 m/s"
  bool relative = false;     // "an owner who walks at 1.5 m/s": the clause's subject
  for (std::size_t seen = 0; seen < 8 && k-- > 0; ++seen) {
    const Token& t = tokens[k];
    if (t.kind == TokenKind::mark) {
      if (t.text == "(" || t.text == "," || t.text == "=" || t.text == ":") continue;
      return {};
    }
    if (t.kind != TokenKind::word) return {};
    // "a car behind it doing 25 m/s": where the body is, beside another.
    if ((t.folded == "it" || t.folded == "them") && k >= 1 && is_word(tokens, k - 1) &&
        in_table(BesideWords, tokens[k - 1].folded))
      continue;
    if (in_table(LinkingWords, t.folded)) {
      // "A car and a lorry have masses of 1000 kg and 2000 kg": values of
      // several bodies, not of the noun nearest.
      if (t.folded == "masses" || t.folded == "densities") return {};
      if (!in_table(PlainLinks, t.folded)) motion_verb = true;
      if (t.folded == "who" || t.folded == "which" || t.folded == "that" || t.folded == "whose")
        relative = true;
      continue;
    }
    break;
  }
  if (k >= at || !is_word(tokens, k) || in_table(LinkingWords, tokens[k].folded)) return {};
  const std::string& head = tokens[k].folded;
  // "Mia's stone leaves at 5 m/s and Leo's at 12 m/s": the owner named
  // (not "it's going at").
  if (is_possessive(head) && k + 1 < at && !is_stop_form(head) &&
      !in_table(Pronouns, without_apostrophes(head).substr(0, head.size() - 2)) &&
      !in_table(Contractions, head)) {
    WordSet owner;
    add_body_word(owner, head);
    return owner;
  }
  // "a 1000 kg car behind it doing 25 m/s": a body named with its value.
  const bool valued = k >= 3 && is_word(tokens, k - 1) && tokens[k - 2].kind == TokenKind::number &&
                      is_word(tokens, k - 3) && in_table(Determiners, tokens[k - 3].folded);
  // A noun: "a car", "the police car", "Water of mass 2 kg" at the start;
  // not "is thrown horizontally at 12 m/s" nor "1.25 m high at 3 m/s".
  const auto opens_phrase = [&](std::size_t j) {
    return j == 0 || (tokens[j - 1].kind == TokenKind::mark && sentence_end(tokens[j - 1])) ||
           (is_word(tokens, j - 1) && in_table(Determiners, tokens[j - 1].folded));
  };
  const bool noun = valued || opens_phrase(k) ||
                    (k >= 1 && is_word(tokens, k - 1) && !is_stop_form(tokens[k - 1].folded) &&
                     !in_table(LinkingWords, tokens[k - 1].folded) && opens_phrase(k - 1));
  if (!noun) return {};
  // A pronoun, a symbol ("m = 2 kg"), a unit ("50 m at 20 m/s").
  if (is_stop_form(head) || base::count_chars(without_apostrophes(head)) < 3 ||
      (k >= 1 && tokens[k - 1].kind == TokenKind::number))
    return {};
  // The first word of the noun's phrase, past a word before the noun.
  std::size_t before = valued ? k - 3 : opens_phrase(k) ? k : k - 1;
  while (before > 0 && is_word(tokens, before - 1) && in_table(Determiners, tokens[before - 1].folded))
    --before;
  // A noun a relative clause follows is that clause's subject, wherever the
  // noun stands ("sits beside an owner who walks at 1.5 m/s", "collides
  // with a car that has a mass of 1000 kg").
  if (before > 0 && is_word(tokens, before - 1) && !relative) {
    const std::string& link = tokens[before - 1].folded;
    // "round a bend at 20 m/s": a place, not the body moving.
    if (in_table(Places, link)) return {};
    // "pulling a plough at 2 m/s", "walks her dog at 2 m/s": the body that
    // takes another along moves at the same speed.
    if (in_table(SharingVerbs, link)) return {};
    // "kicked by a player at 20 m/s", "is pulled by a child at 2 m/s": the
    // speed of the body acted on.
    if (link == "by") {
      const std::string_view verb = before >= 2 ? word_at(tokens, before - 2) : std::string_view();
      if (in_table(Launched, verb) || in_table(SharingVerbs, verb) || in_table(Moved, verb)) return {};
    } else if (!in_table(Conjunctions, link) && !motion_verb) {
      // "overtakes a walker at 6 m/s": the speed may be the one who
      // overtakes; "overtakes a cyclist moving at 8 m/s" is the cyclist's.
      return {};
    }
  }
  WordSet owner;
  add_body_word(owner, head);
  // "a police car at 30 m/s": told apart from "a thief's car"; "Sam's ball
  // rolls at 2 m/s" is Sam's.
  if (!valued && k >= 1 && is_word(tokens, k - 1) && !is_stop_form(tokens[k - 1].folded) &&
      !in_table(LinkingWords, tokens[k - 1].folded) && !in_table(Contractions, tokens[k - 1].folded))
    add_body_word(owner, tokens[k - 1].folded);
  return owner;
}

bool said_of_opening_pronoun(std::span<const Token> tokens, std::size_t at) {
  // ("they" and "we" stand for more than one body.)
  constexpr std::array<std::string_view, 5> subjects = {"it", "he", "she", "you", "i"};
  // Words that bring in another body or place between the subject and the
  // value: "It is hit by a truck at 10 m/s", "He is behind the car at ...".
  constexpr std::array<std::string_view, 12> others = {"by",    "than",  "and",   "as",
                                                       "behind", "ahead", "below", "above",
                                                       "beside", "past",  "while", "or"};
  if (at > tokens.size()) return false;
  for (std::size_t k = at, seen = 0; k-- > 0 && seen < 8; ++seen) {
    if (!is_word(tokens, k)) return false;
    const std::string& w = tokens[k].folded;
    if (k == 0 || sentence_end(tokens[k - 1])) return in_table(subjects, w);
    if (in_table(others, w) || in_table(Pronouns, w)) return false;
    // "a speed of", "a steady speed of" name the value, "a wall" another body.
    if (in_table(Determiners, w)) {
      if ((w != "a" && w != "an") || !is_word(tokens, k + 1) ||
          !in_table(LinkingWords, tokens[k + 1].folded))
        return false;
    }
  }
  return false;
}

void mark_values_of_two_owners(std::span<const Token> tokens, std::vector<Reading>& readings) {
  if (readings.empty()) return;
  std::vector<std::string> ignored;
  const std::vector<StatedQuantity> stated = stated_quantities(tokens, ignored);
  // The body a possessive names a few words before each value ("the Moon's
  // radius is"), empty where none does; and whether the value ties bodies.
  std::vector<std::string> owner(stated.size());
  bool ties = false;
  for (std::size_t r = 0; r < stated.size(); ++r) {
    bool tie = false;
    for (std::size_t k = stated[r].at, seen = 0; k-- > 0 && seen < 5; ++seen) {
      if (!is_word(tokens, k)) break;
      const std::string& w = tokens[k].folded;
      if (w == "orbit" || w == "orbital" || w == "distance" || w == "from" || w == "between") tie = true;
      if (is_possessive(w)) {
        // Only bodies named by name ("the Moon's"): "a car's bumper" beside
        // "Earth's field" is a part of one body in the field of another.
        const char initial = tokens[k].text.empty() ? 'a' : tokens[k].text[0];
        if (initial >= 'A' && initial <= 'Z')
          owner[r] = without_apostrophes(w).substr(0, without_apostrophes(w).size() - 1);
        break;
      }
    }
    if (tie && !owner[r].empty()) ties = true;
  }
  if (ties) return;
  for (Reading& r : readings) {
    const auto two = [&]() -> std::optional<std::pair<std::string, std::string>> {
      std::string first;
      for (const auto& [name, value] : r.values) {
        const std::string* text = value.as_text();
        if (text == nullptr) continue;
        for (std::size_t q = 0; q < stated.size(); ++q) {
          if (stated[q].text != *text || owner[q].empty()) continue;
          if (first.empty()) first = owner[q];
          if (owner[q] != first) return std::pair{first, owner[q]};
        }
      }
      return std::nullopt;
    }();
    if (two) r.doubts.emplace_back("the values are told of two bodies, " + two->first + " and " + two->second);
  }
}

// A value stated of another body is left out of the form the reading opens:
// filled in, it would be computed for the wrong body at the next Compute.
void mark_other_body(const model::ModelPack& pack, std::span<const Token> tokens,
                     std::vector<Reading>& readings) {
  if (readings.empty()) return;
  const std::optional<AskedBody> body = asked_body(pack, tokens);
  if (!body || body->words.empty()) return;
  const auto [start, end] = request_position(tokens);
  bool named_elsewhere = false;
  for (std::size_t i = 0; i < tokens.size() && !named_elsewhere; ++i) {
    if ((i >= start && i < end) || !is_word(tokens, i)) continue;
    WordSet w;
    add_body_word(w, tokens[i].folded);
    named_elsewhere = meets(w, body->words);
  }
  std::vector<std::string> ignored;
  const std::vector<StatedQuantity> stated = stated_quantities(tokens, ignored);
  std::vector<std::optional<WordSet>> owners(stated.size());
  const auto owner_of = [&](std::size_t r) -> const WordSet& {
    if (!owners[r]) owners[r] = value_owner(tokens, stated[r].at, stated[r].end);
    return *owners[r];
  };
  // The model's containers ("a beaker", "a pan"): what one holds is another
  // body, though the question need not name it twice ("the liquid that fills
  // it"); the volume of a container is the volume of what fills it.
  const auto container = [&](const WordSet& owner) {
    const base::Json* list = pack.terms.find("context");
    if (list == nullptr || !list->is_array()) return false;
    for (const base::Json& rule : list->as_array()) {
      const base::Json* tag = rule.find("tag");
      const base::Json* phrase = rule.find("phrase");
      if (tag == nullptr || phrase == nullptr || !tag->is_string() || !phrase->is_string() ||
          tag->as_string() != "container")
        continue;
      if (owner.contains(index::normalize_word(phrase->as_string()))) return true;
    }
    return false;
  };
  // "a 70 kg passenger in a car moving at 20 m/s": a body in or on another
  // moves with it.
  const auto rides_in = [&](const WordSet& owner) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if (!is_word(tokens, i)) continue;
      WordSet w;
      add_body_word(w, tokens[i].folded);
      if (!meets(w, body->words)) continue;
      for (std::size_t j = i + 1; j < tokens.size() && j <= i + 3; ++j) {
        if (!is_word(tokens, j)) break;
        const std::string& link = tokens[j].folded;
        if (link != "in" && link != "on" && link != "inside" && link != "aboard") continue;
        for (std::size_t m = j + 1; m < tokens.size() && m <= j + 3 && is_word(tokens, m); ++m) {
          WordSet o;
          add_body_word(o, tokens[m].folded);
          if (meets(o, owner)) return true;
        }
      }
    }
    return false;
  };
  // "moves at 8 m/s around a curve ... the radius of the curve": a place the
  // body moves through is no body of its own, and has no speed of its own.
  bool place = false;
  for (std::size_t i = 0; i < tokens.size() && !place; ++i) {
    if ((i >= start && i < end) || !is_word(tokens, i)) continue;
    WordSet w;
    add_body_word(w, tokens[i].folded);
    if (!meets(w, body->words)) continue;
    std::size_t before = i;
    while (before > 0 && is_word(tokens, before - 1) && in_table(Determiners, tokens[before - 1].folded)) --before;
    if (before > 0 && is_word(tokens, before - 1) && in_table(Places, tokens[before - 1].folded)) place = true;
  }
  // "A 70 kg worker uses a crane to lift a beam. What power does the crane
  // develop?": the one who works a machine is not its load.
  const auto works_asked = [&](const StatedQuantity& q) {
    static constexpr std::array<std::string_view, 8> working = {
        "uses", "using", "operates", "operating", "works", "controls", "drives", "runs"};
    for (std::size_t k = q.end; k < tokens.size() && k < q.end + 4 && is_word(tokens, k); ++k) {
      if (!in_table(working, tokens[k].folded)) continue;
      std::size_t j = k + 1;
      while (is_word(tokens, j) && in_table(Determiners, tokens[j].folded)) ++j;
      if (!is_word(tokens, j)) return false;
      WordSet w;
      add_body_word(w, tokens[j].folded);
      return meets(w, body->words);
    }
    return false;
  };
  for (Reading& r : readings) {
    const model::Relation* formula = model::find_relation(pack.relations, r.capability);
    if (formula == nullptr) continue;
    // "What is the power of a pump that raises 600 kg of water?": a machine's
    // power is worked out from the load it moves.
    const bool agent = body->agent || std::any_of(formula->symbols.begin(), formula->symbols.end(), [&](const model::SymbolSpec& s) {
      return r.target && s.name == *r.target && s.kind == "power";
    });

    std::string dropped;
    for (const auto& [name, value] : r.values) {
      const std::string* text = value.as_text();
      const model::SymbolSpec* sym = compute::find_symbol(formula->symbols, name);
      if (text == nullptr || sym == nullptr || sym->role != "plain" ||
          (sym->kind != "mass" && sym->kind != "speed" && sym->kind != "volume"))
        continue;
      // The mass a body orbits or falls towards is another body's by design.
      const std::vector<std::string> desc = index::text_words(sym->desc);
      if (std::any_of(desc.begin(), desc.end(), [](const std::string& w) {
            return w == "central" || w == "planet" || w == "star";
          }))
        continue;
      // Two masses or two speeds: the formula is of two bodies.
      const auto same_kind = std::count_if(formula->symbols.begin(), formula->symbols.end(),
                                           [&](const model::SymbolSpec& s) { return s.kind == sym->kind; });
      if (same_kind != 1 || (place && sym->kind == "speed")) continue;
      bool seen = false, other = true;
      for (std::size_t q = 0; q < stated.size() && other; ++q) {
        if (stated[q].text != *text) continue;
        seen = true;
        if (agent) {
          other = sym->kind == "mass" && works_asked(stated[q]);
          continue;
        }
        const WordSet& owner = owner_of(q);
        if (owner.empty() || meets(owner, body->words)) {
          other = false;
          continue;
        }
        const bool holds = container(owner);
        if (sym->kind == "volume" && holds) other = false;
        else if (sym->kind == "mass" && holds) continue;
        else if (!named_elsewhere && !body->fresh) other = false;
        else if (sym->kind == "speed" && rides_in(owner)) other = false;
        else if (sym->kind == "speed" && carries_waves(owner)) other = false;
      }
      if (seen && other) {
        r.doubts.push_back("the " + sym->kind + " " + *text +
                           " is stated of another body than the one the question asks about");
        dropped = name;
        break;
      }
    }
    leave_out_input(r, dropped);
  }
}

// Parts a body's load, push or power is shared among ("each wheel", "one
// of the four legs", "a single bulb"); events and places ("one flash", "one
// end", "each other") are none.
constexpr std::array<std::string_view, 27> ShareNouns = {
    "wheel",  "leg",    "foot",    "feet",   "tyre",  "tire",  "axle",   "element",
    "person", "people", "worker",  "cable",  "rope",  "string", "cord",  "chain",
    "spring", "bulb",   "lamp",    "engine", "motor", "support", "cell", "resistor", "passenger",
    "occupant", "heater"};

bool share_noun(std::string_view w) {
  if (in_table(ShareNouns, w)) return true;
  // "each passenger's momentum"
  if (is_possessive(w)) {
    const std::string bare = without_apostrophes(w);
    return share_noun(std::string_view(bare).substr(0, bare.size() - 1));
  }
  return w.size() > 3 && w.back() == 's' && in_table(ShareNouns, w.substr(0, w.size() - 1));
}

// Parts of a body, and who or what rides in it, with no value of their own
// when the question states the body's.
constexpr std::array<std::string_view, 35> PartNouns = {
    "driver", "passenger", "rider",   "pilot",  "engine",  "motor",      "wheel",    "door",
    "roof",   "bonnet",    "hood",    "boot",   "trunk",   "lid",        "core",     "shell",
    "cargo",  "luggage",   "baggage", "locomotive", "carriage", "fan",   "switch",   "handle",
    "seat",   "dog",       "cat",     "crew",   "occupant", "chassis",  "payload",  "fuel",
    "hull",   "trailer",   "astronaut"};

// Number words a share's count is written in ("one of the four legs").
constexpr std::array<std::string_view, 10> CountWords = {"two",   "three", "four",  "five", "six",
                                                         "seven", "eight", "nine",  "ten",  "both"};

// Counts of a set besides the number words: "a dozen eggs", "a pair of shoes".
constexpr std::array<std::string_view, 12> SetCounts = {"dozen",  "pair",   "eleven", "twelve",
                                                        "twenty", "thirty", "forty",  "fifty",
                                                        "hundred", "several", "many",  "dozens"};

std::string_view singular_of(std::string_view x) {
  return x.size() > 3 && x.back() == 's' ? x.substr(0, x.size() - 1) : x;
}

// The position of the plural noun a count of two or more names ("a bag of 10
// apples", "four passengers", "two identical resistors", "a dozen eggs", "a
// pair of shoes"), for each count in the question, in order.
std::vector<std::size_t> counted_nouns(std::span<const Token> tokens) {
  std::vector<std::size_t> out;
  for (std::size_t j = 0; j + 1 < tokens.size(); ++j) {
    const bool count = (tokens[j].kind == TokenKind::number && tokens[j].number >= 2 &&
                        tokens[j].number == std::trunc(tokens[j].number) && tokens[j].number < 1e6) ||
                       (is_word(tokens, j) &&
                        (in_table(CountWords, tokens[j].folded) || in_table(SetCounts, tokens[j].folded)));
    if (!count) continue;
    // A few describing words may stand between: "four identical aluminium blocks".
    for (std::size_t k = j + 1; k <= j + 3 && k < tokens.size(); ++k) {
      if (!is_word(tokens, k)) break;
      const std::string_view n = tokens[k].folded;
      // "dropped 3 times ... each time": repetitions, not a set of things.
      if (n == "times" || n == "others") break;
      if (n.size() > 3 && n.back() == 's' && !n.ends_with("ss")) {
        out.push_back(k);
        break;
      }
    }
  }
  return out;
}

// Whether the counted nouns at `sets` name the noun `w` (singular or
// plural); "each apple" then asks about one of them.
bool counted_noun(std::span<const Token> tokens, std::span<const std::size_t> sets, std::string_view w) {
  const std::string_view one = singular_of(w);
  for (const std::size_t k : sets)
    if (tokens[k].folded != one && singular_of(tokens[k].folded) == one) return true;
  return false;
}

void mark_share_asked(const model::ModelPack& pack, std::span<const Token> tokens,
                      std::vector<Reading>& readings) {
  if (readings.empty()) return;
  const auto [start, end] = request_position(tokens);
  // "each wheel", "one of the four legs", "each of its three elements", "a
  // single bulb", "its top half": the request asks about a share of a body.
  WordSet share;
  std::string written;
  bool part = false;  // a part or a passenger, which moves with the body
  bool counted = false;  // a share named only by the count of the set ("10 apples")
  const std::vector<std::size_t> sets = counted_nouns(tokens);
  for (std::size_t i = start; i < end && i < tokens.size() && share.empty(); ++i) {
    if (!is_word(tokens, i)) continue;
    const std::string& w = tokens[i].folded;
    const bool single = w == "single" && i > 0 && is_word(tokens, i - 1) && tokens[i - 1].folded == "a";
    // "the momentum per tyre", "per passenger": a share too. So is "an egg"
    // of a box of 24 eggs: one of a counted set.
    const bool article = w == "a" || w == "an";
    if (w != "each" && w != "one" && w != "either" && w != "per" && !single && !article) continue;
    std::size_t k = i + 1;
    if (is_word(tokens, k) && tokens[k].folded == "of") {
      ++k;
      while (is_word(tokens, k) && (in_table(Determiners, tokens[k].folded) || in_table(CountWords, tokens[k].folded)))
        ++k;
      while (k < tokens.size() && tokens[k].kind == TokenKind::number) ++k;
    }
    // "each driven wheel": the noun may follow one word.
    std::size_t noun = k;
    const auto shared = [&](std::size_t at) {
      return is_word(tokens, at) && (share_noun(tokens[at].folded) || counted_noun(tokens, sets, tokens[at].folded));
    };
    if (is_word(tokens, k + 1) && !shared(k) && shared(k + 1)) ++noun;
    // "the mass of each?", "on one of them": the set the question counts,
    // where it counts one.
    const bool alone = !article && w != "per" && (!is_word(tokens, i + 1) || word_at(tokens, k) == "them" ||
                                                  word_at(tokens, k) == "these" || word_at(tokens, k) == "those");
    if (alone) {
      if (sets.size() != 1) continue;
      counted = true;
      share = noun_run(tokens, sets[0], 1);
      written = tokens[i].text;
      for (std::size_t j = i + 1; j < k && j < tokens.size() && is_word(tokens, j); ++j) written += " " + tokens[j].text;
      if (k < tokens.size() && is_word(tokens, k)) written += " " + tokens[k].text;
      break;
    }
    if (!shared(noun) || (article && share_noun(tokens[noun].folded))) continue;
    if (article && !counted_noun(tokens, sets, tokens[noun].folded)) continue;
    counted = !share_noun(tokens[noun].folded);
    share = noun_run(tokens, noun, 1);
    written = tokens[i].text;
    for (std::size_t j = i + 1; j <= noun; ++j) written += " " + tokens[j].text;
  }
  // "the driver's momentum", "the weight of its engine", "its lid", "the dog
  // inside it": a part, a passenger or a load of the body, not the body.
  for (std::size_t i = start; i < end && i < tokens.size() && share.empty(); ++i) {
    if (!is_word(tokens, i)) continue;
    std::string w = tokens[i].folded;
    const bool owning = is_possessive(w);
    if (owning) w = without_apostrophes(w).substr(0, without_apostrophes(w).size() - 1);
    if (!in_table(PartNouns, w) && !(w.size() > 3 && w.back() == 's' && in_table(PartNouns, w.substr(0, w.size() - 1))))
      continue;
    const auto determined = [&](std::size_t j) {
      // "a motor that does 36 kJ" is a body of its own.
      return is_word(tokens, j) && tokens[j].folded != "a" && tokens[j].folded != "an" &&
             tokens[j].folded != "one" &&
             (in_table(Determiners, tokens[j].folded) || is_possessive(tokens[j].folded));
    };
    if (!owning && !(i > 0 && determined(i - 1)) && !(i > 1 && determined(i - 2))) continue;
    // "What force does the engine give?": the engine drives the body, its
    // push or power is the body's.
    if ((w == "engine" || w == "motor") && i > 1 && is_word(tokens, i - 2) &&
        (tokens[i - 2].folded == "does" || tokens[i - 2].folded == "do" || tokens[i - 2].folded == "did"))
      continue;
    // "the power output of the motor", "the motor's useful power": what the
    // engine gives is the work on the load, not a share of the load's mass.
    if (w == "engine" || w == "motor") {
      static constexpr std::array<std::string_view, 5> given = {"power", "output", "work", "force", "efficiency"};
      bool gives = false;
      for (std::size_t j = start; j < end && j < tokens.size(); ++j)
        if (is_word(tokens, j) && in_table(given, tokens[j].folded)) gives = true;
      if (gives) continue;
    }
    add_body_word(share, tokens[i].folded);
    written = tokens[i].text;
    part = true;
  }
  if (share.empty()) return;
  std::vector<std::string> ignored;
  const std::vector<StatedQuantity> stated = stated_quantities(tokens, ignored);
  // "Two identical bulbs draw 2 A total": a value said of them all together
  // is the whole set's, never a share's.
  // A word of `words` among the `before` tokens before the value or the two
  // after it, in the value's sentence.
  const auto near = [&](const StatedQuantity& q, std::size_t before, auto words) {
    for (std::size_t k = q.at, n = 0; k-- > 0 && n < before; ++n) {
      if (tokens[k].kind == TokenKind::mark && sentence_end(tokens[k])) break;
      if (is_word(tokens, k) && in_table(words, tokens[k].folded)) return true;
    }
    for (std::size_t k = q.at; k < q.end + 2 && k < tokens.size(); ++k) {
      if (k >= q.end && tokens[k].kind == TokenKind::mark && sentence_end(tokens[k])) break;
      if (is_word(tokens, k) && in_table(words, tokens[k].folded)) return true;
    }
    return false;
  };
  static constexpr std::array<std::string_view, 4> together = {"total", "together", "altogether",
                                                               "combined"};
  static constexpr std::array<std::string_view, 4> apiece = {"each", "every", "apiece", "individually"};
  // "A bag of 10 apples has a mass of 2 kg", "a crate of 12 bottles": an
  // amount stated beside the counted set, and not said of each nor written
  // before the noun ("ten 0.2 kg apples"), is the whole set's. A height, a
  // speed or a field ("lifted 1.5 m", "in a 0.5 T field") is each one's.
  static const std::array<model::Dimension, 8> amounts = [] {
    std::array<model::Dimension, 8> d{};
    const std::array<std::string_view, 8> units = {"kg", "J", "W", "N", "C", "m^3", "kg*m/s", "A"};
    for (std::size_t k = 0; k < units.size(); ++k) d[k] = model::parse_unit(units[k])->dims;
    return d;
  }();
  // In series the current (or the load, or the charge) is each one's as
  // well as the set's, and only the voltage, the power and the energy are
  // shared out; in parallel the voltage (or the stretch) is each one's.
  const auto said = [&](std::string_view w) {
    return std::any_of(tokens.begin(), tokens.end(),
                       [&](const Token& t) { return t.kind == TokenKind::word && t.folded == w; });
  };
  const bool series = said("series"), parallel = said("parallel");
  static const std::array<model::Dimension, 3> series_shares = [] {
    std::array<model::Dimension, 3> d{};
    const std::array<std::string_view, 3> units = {"V", "W", "J"};
    for (std::size_t k = 0; k < units.size(); ++k) d[k] = model::parse_unit(units[k])->dims;
    return d;
  }();
  const auto shared_out = [&](const model::Dimension& dims) {
    if (series && parallel) return false;
    if (series) return std::ranges::find(series_shares, dims) != series_shares.end();
    return std::ranges::find(amounts, dims) != amounts.end();
  };
  const auto said_of_all = [&](const StatedQuantity& q) {
    if (near(q, 3, together)) return true;
    return counted && !near(q, 8, apiece) && shared_out(q.dims) &&
           !(is_word(tokens, q.end) && meets(noun_run(tokens, q.end, 1), share));
  };
  // A share that has a value of its own ("each of its four 20 kg wheels",
  // "Each spring ... has a constant of 3.5 kN/m") is read as written, but
  // for the values said of them all.
  bool own = false;
  for (const StatedQuantity& q : stated) {
    // A bare count ("10 apples") is no value of the share.
    if (said_of_all(q) || q.unit.empty()) continue;
    if (meets(value_owner(tokens, q.at, q.end), share)) own = true;
    // "Three 4 Ω resistors in series": the value written before the noun.
    if (is_word(tokens, q.end) && meets(noun_run(tokens, q.end, 1), share)) own = true;
  }
  if (own && std::none_of(stated.begin(), stated.end(), said_of_all)) return;
  for (Reading& r : readings) {
    const model::Relation* formula = model::find_relation(pack.relations, r.capability);
    std::vector<std::string> dropped;
    for (const auto& [name, value] : r.values) {
      const std::string* text = value.as_text();
      if (text == nullptr) continue;
      // A part shares the body's speed, place and setting; only what the
      // body has as a whole is not the part's.
      const model::SymbolSpec* sym = formula == nullptr ? nullptr : compute::find_symbol(formula->symbols, name);
      if (part && (sym == nullptr || (sym->kind != "mass" && sym->kind != "power" && sym->kind != "current" &&
                                      sym->kind != "resistance")))
        continue;
      for (const StatedQuantity& q : stated) {
        if (q.text != *text || ((own || counted) && !said_of_all(q))) continue;
        const WordSet owner = value_owner(tokens, q.at, q.end);
        // "570 W of useful power" names a quantity, not a body.
        if (!said_of_all(q) && (owner.empty() || (is_word(tokens, q.end) && tokens[q.end].folded == "of"))) continue;
        dropped.push_back(name);
        r.doubts.push_back("the question asks about '" + written + "', a share or a part of the body the value " +
                           *text + " is stated of");
        break;
      }
    }
    for (const std::string& name : dropped) leave_out_input(r, name);
  }
}

void mark_body_as_medium(const model::ModelPack& pack, std::span<const Token> tokens,
                         std::vector<Reading>& readings) {
  std::vector<std::string> ignored;
  std::vector<StatedQuantity> stated;
  bool read = false;
  for (Reading& r : readings) {
    const model::Relation* formula = model::find_relation(pack.relations, r.capability);
    if (formula == nullptr) continue;
    std::string dropped;
    for (const auto& [name, value] : r.values) {
      const std::string* text = value.as_text();
      const model::SymbolSpec* sym = compute::find_symbol(formula->symbols, name);
      if (text == nullptr || sym == nullptr) continue;
      bool (*fits)(const WordSet&) = nullptr;
      if (sym->kind == "density" && sym->role == "fluid") {
        fits = is_fluid;
      } else if (sym->kind == "speed") {
        const std::vector<std::string> desc = index::text_words(sym->desc);
        if (sym->role == "sound" || std::any_of(desc.begin(), desc.end(), [](const std::string& w) {
              return w == "wave" || w == "waves" || w == "sound";
            }))
          fits = [](const WordSet& owner) { return carries_waves(owner) || is_medium(owner); };
      }
      if (fits == nullptr) continue;
      if (!read) {
        stated = stated_quantities(tokens, ignored);
        read = true;
      }
      bool seen = false, other = true;
      for (std::size_t q = 0; q < stated.size() && other; ++q) {
        if (stated[q].text != *text) continue;
        seen = true;
        const WordSet owner = value_owner(tokens, stated[q].at, stated[q].end);
        if (owner.empty() || fits(owner)) other = false;
      }
      if (seen && other) {
        r.doubts.push_back("the " + sym->kind + " " + *text + " is stated of a body, not of the " +
                           (sym->kind == "density" ? "fluid" : "wave"));
        dropped = name;
        break;
      }
    }
    leave_out_input(r, dropped);
  }
}

}  // namespace torven::reader

namespace torven::reader {
namespace {

// Words that give one value to every body of a clause: "both travelling at
// 12 m/s", "each spun at 25 rad/s".
constexpr std::array<std::string_view, 4> SharingWords = {"both", "each", "all", "together"};

// Words that open a clause of its own: "while crane B lifts 500 kg".
constexpr std::array<std::string_view, 5> ClauseWords = {"while", "whilst", "whereas", "and", "but"};

// "moon A", "crane B": a body told from its like by a capital letter. The
// key holds both words ("moon b"), so "moon A" is not "moon B".
std::optional<std::string> designated(std::span<const Token> tokens, std::size_t k) {
  if (!is_word(tokens, k) || k + 1 >= tokens.size() || is_stop_form(tokens[k].folded) ||
      is_possessive(tokens[k].folded))
    return std::nullopt;
  const Token& d = tokens[k + 1];
  if (d.kind != TokenKind::word || d.text.size() != 1 || d.text[0] < 'A' || d.text[0] > 'Z' ||
      d.text == "I")
    return std::nullopt;
  // "... the cart A 2 kg mass": an article before a value.
  if (k + 2 < tokens.size() && tokens[k + 2].kind == TokenKind::number) return std::nullopt;
  const std::string plain = without_apostrophes(tokens[k].folded);
  if (base::count_chars(plain) < 3) return std::nullopt;
  return index::normalize_word(plain) + " " + d.folded;
}

// What a body is at tokens[k], named by a letter, as an owner of values
// ("Leo's", "Ben"), or by the words of the asked body; none otherwise.
struct Mention {
  WordSet words;
  std::size_t next = 0;  // the token after the mention
};

bool subset(const WordSet& a, const WordSet& b) {
  return std::all_of(a.begin(), a.end(), [&](const std::string& w) { return b.contains(w); });
}

// One body named twice: the words of one hold the other's ("the wheel", "the
// rear wheel"), not "the front wheel" and "the rear wheel".
bool same_body(const WordSet& a, const WordSet& b) { return subset(a, b) || subset(b, a); }

enum class Tie { asked, body, shared, none, unclear };

// Whether words that name a body name the asked one: all the asked body's
// words; a part of them ("the wheel" for "the rear wheel") only where no other
// body shares that part.
Tie match_asked(const WordSet& owner, const WordSet& asked, const std::vector<WordSet>& owners) {
  if (!meets(owner, asked)) return Tie::body;
  if (subset(asked, owner)) return Tie::asked;
  if (!subset(owner, asked)) return Tie::body;  // "the front wheel"
  for (const WordSet& o : owners)
    if (meets(o, owner) && !subset(asked, o) && !subset(o, asked)) return Tie::unclear;
  return Tie::asked;
}

std::optional<Mention> mention_at(std::span<const Token> tokens, std::size_t k, std::size_t limit,
                                  std::span<const StatedQuantity> stated, const WordSet& asked,
                                  const std::vector<WordSet>& owners) {
  if (!is_word(tokens, k) || is_stop_form(tokens[k].folded)) return std::nullopt;
  if (const std::optional<std::string> key = designated(tokens, k)) {
    Mention m;
    m.words.insert(*key);
    m.next = k + 2;
    return m;
  }
  Mention m;
  if (is_possessive(tokens[k].folded)) {
    // "Mia's stone": the stone is Mia's.
    add_body_word(m.words, tokens[k].folded);
    m.next = k + 1;
    if (is_word(tokens, k + 1) && !is_stop_form(tokens[k + 1].folded)) m.next = k + 2;
    return m;
  }
  // The words of one noun phrase: "an old bar heater whose", "the main
  // 330 uF capacitor is" (a value inside it passed over).
  const auto content = [&](std::size_t j) {
    return j < limit && is_word(tokens, j) && !is_stop_form(tokens[j].folded) &&
           !in_table(LinkingWords, tokens[j].folded) && !in_table(SharingWords, tokens[j].folded) &&
           !is_possessive(tokens[j].folded);
  };
  std::size_t j = k;
  for (std::size_t n = 0; n < 4 && j < limit;) {
    if (content(j)) {
      add_body_word(m.words, tokens[j].folded);
      ++j;
      ++n;
      continue;
    }
    const auto value = std::find_if(stated.begin(), stated.end(), [&](const StatedQuantity& q) { return q.at == j; });
    if (value == stated.end() || !content(value->end)) break;
    j = value->end;
  }
  m.next = std::max(j, k + 1);
  if (meets(m.words, asked)) return m;
  for (const WordSet& o : owners)
    if (meets(m.words, o)) return m;
  // A name: "and Ben (40 kg) sits 1.0 m from it".
  const Token& t = tokens[k];
  const bool opens = k == 0 || (tokens[k - 1].kind == TokenKind::mark && sentence_end(tokens[k - 1]));
  if (!opens && !t.text.empty() && t.text[0] >= 'A' && t.text[0] <= 'Z' &&
      base::count_chars(t.text) >= 3) {
    m.words.clear();
    add_body_word(m.words, t.folded);
    m.next = k + 1;
    return m;
  }
  return std::nullopt;
}

// Whose is the value at tokens[at]: the one body its clause names before it
// ("crane B lifts 500 kg", "moon A at an orbital radius of 4e8 m").
struct ValueTie {
  Tie tie = Tie::unclear;
  WordSet owner;
};

// "at an orbital radius of 4e8 m", "has a resistance of 460 ohm": the words
// found as an owner name a quantity, not a body.
bool names_quantity(const model::ModelPack& pack, const WordSet& owner) {
  if (std::none_of(owner.begin(), owner.end(), [&](const std::string& w) { return one_word_label(pack, w); }))
    return false;
  for (const auto& [phrase, label] : pack.labels) {
    WordSet words;
    for (const std::string& w : remembered_phrase_words(phrase)) index::insert_word(words, index::normalize_word(w));
    if (std::all_of(owner.begin(), owner.end(), [&](const std::string& w) { return words.contains(w); }))
      return true;
  }
  return false;
}

// "a grandfather clock with a 0.994 m pendulum": the value of a part is its
// body's; "crane A lifts an 800 kg pallet": the load is the machine's work.
WordSet part_owner(std::span<const Token> tokens, std::size_t at) {
  static constexpr std::array<std::string_view, 8> lifting = {
      "lifts", "lifted", "raises", "raised", "hoists", "hoisted", "lifting", "raising"};
  if (at < 4 || !is_word(tokens, at - 1) || (tokens[at - 1].folded != "a" && tokens[at - 1].folded != "an") ||
      !is_word(tokens, at - 2))
    return {};
  const std::string& link = tokens[at - 2].folded;
  if (link != "with" && !in_table(lifting, link)) return {};
  WordSet owner;
  if (const std::optional<std::string> key = designated(tokens, at - 4)) {
    owner.insert(*key);
    return owner;
  }
  const auto noun = [&](std::size_t k) {
    return is_word(tokens, k) && !is_stop_form(tokens[k].folded) && !in_table(LinkingWords, tokens[k].folded) &&
           tokens[k - 1].kind != TokenKind::number;
  };
  if (!noun(at - 3)) return {};
  add_body_word(owner, tokens[at - 3].folded);
  if (noun(at - 4)) add_body_word(owner, tokens[at - 4].folded);
  return owner;
}

// The first token of the clause of the value at tokens[at]. "and" joining
// two bodies ("A 2000 kg lorry and a 1000 kg car move apart at") opens none.
std::size_t clause_start(std::span<const Token> tokens, std::size_t at, std::span<const StatedQuantity> stated) {
  const auto boundary = [&](std::size_t k) {
    const Token& t = tokens[k];
    return (t.kind == TokenKind::mark && t.text.size() == 1 &&
            std::string_view(".?!;:,").find(t.text) != std::string_view::npos) ||
           (t.kind == TokenKind::word && in_table(ClauseWords, t.folded));
  };
  // Whether tokens[from, to) are a noun phrase alone: articles, values and
  // content words.
  const auto noun_phrase = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to;) {
      const auto value = std::find_if(stated.begin(), stated.end(), [&](const StatedQuantity& q) { return q.at == k; });
      if (value != stated.end()) {
        k = std::max(value->end, k + 1);
        continue;
      }
      if (!is_word(tokens, k) || (is_stop_form(tokens[k].folded) && !in_table(Articles, tokens[k].folded)))
        return false;
      ++k;
    }
    return true;
  };
  std::size_t start = at;
  for (std::size_t seen = 0; start > 0 && seen < 40; ++seen) {
    if (!boundary(start - 1)) {
      --start;
      continue;
    }
    if (word_at(tokens, start - 1) != "and") break;
    std::size_t before = start - 1;
    while (before > 0 && !boundary(before - 1)) --before;
    if (!noun_phrase(before, start - 1)) break;
    start = before;
  }
  return start;
}

ValueTie clause_tie(std::span<const Token> tokens, std::size_t at, std::span<const StatedQuantity> stated,
                    const WordSet& asked, const std::vector<WordSet>& owners, bool motion) {
  std::size_t start = clause_start(tokens, at, stated);
  // "an old bar heater whose element has a resistance of 40 ohm": the
  // value of a relative clause is the noun's it follows.
  for (std::size_t k = at; k-- > start;) {
    if (!is_word(tokens, k) || (tokens[k].folded != "whose" && tokens[k].folded != "which" &&
                                tokens[k].folded != "who" && tokens[k].folded != "that"))
      continue;
    std::size_t np = k;
    while (np > start) {
      const std::size_t j = np - 1;
      const auto value = std::find_if(stated.begin(), stated.end(), [&](const StatedQuantity& q) { return q.end == j + 1 && q.at <= j; });
      if (value != stated.end()) {
        np = value->at;
        continue;
      }
      if (!is_word(tokens, j) || (is_stop_form(tokens[j].folded) && !in_table(Articles, tokens[j].folded))) break;
      np = j;
    }
    if (np < k) start = np;
    break;
  }
  std::vector<WordSet> found;
  bool pronoun = false, shared = false, generic = false;
  for (std::size_t k = start; k < at;) {
    if (is_word(tokens, k) && in_table(SharingWords, tokens[k].folded)) shared = true;
    if (is_word(tokens, k) && in_table(Pronouns, tokens[k].folded)) pronoun = true;
    if (const std::optional<Mention> m = mention_at(tokens, k, at, stated, asked, owners)) {
      // "Two girls roll balls along a 30 m corridor": the bodies together.
      static const WordSet group = word_set({"two", "three", "both", "each", "all"});
      if (meets(m->words, group)) {
        shared = true;
        k = m->next;
        continue;
      }
      // "the ball" of two balls, one asked about: either (unless both).
      if (match_asked(m->words, asked, owners) == Tie::unclear) generic = true;
      // "a tiny 10 nF trigger capacitor sits at": words of one owner name
      // one body.
      WordSet identity = m->words;
      if (match_asked(m->words, asked, owners) == Tie::body)
        for (const WordSet& o : owners)
          if (meets(o, m->words) && !meets(o, asked)) {
            identity = o;
            break;
          }
      // "a travel clock": one body, named by its fullest words.
      const auto same = std::find_if(found.begin(), found.end(), [&](const WordSet& f) { return same_body(f, identity); });
      if (same == found.end()) found.push_back(identity);
      else if (subset(*same, identity)) *same = identity;
      k = m->next;
      continue;
    }
    ++k;
  }
  if (shared) return {Tie::shared, {}};
  if (generic) return {Tie::unclear, {}};
  // "A 75 kg climber carries a 15 kg backpack up a 200 m high cliff": a body
  // taken along by another shares its way (not the force that takes it).
  if (motion && found.size() == 2 && (match_asked(found[0], asked, owners) == Tie::asked) !=
                               (match_asked(found[1], asked, owners) == Tie::asked))
    for (std::size_t k = start; k < at; ++k)
      if (is_word(tokens, k) && in_table(SharingVerbs, tokens[k].folded)) return {Tie::shared, {}};
  if (found.size() == 1) return {match_asked(found[0], asked, owners), found[0]};
  if (found.empty() && !pronoun) return {Tie::none, {}};
  return {Tie::unclear, {}};
}

// Whether stated[r] is listed straight after stated[r - 1] ("1000 kg and
// 2000 kg", "3 m, 5 m").
bool listed_after(std::span<const Token> tokens, std::span<const StatedQuantity> stated, std::size_t r) {
  bool listed = true;
  for (std::size_t k = stated[r - 1].end; k < stated[r].at && listed; ++k)
    listed = (is_word(tokens, k) && (tokens[k].folded == "and" || tokens[k].folded == "or")) ||
             (tokens[k].kind == TokenKind::mark && tokens[k].text == ",");
  return listed;
}

// "A car and a lorry have masses of 1000 kg and 2000 kg and move at 20 m/s
// and 15 m/s respectively": each pair of values listed in one sentence with
// "respectively" goes to the two bodies listed before them, in order. Per
// stated value, its body's words; empty when the wording is not so.
std::vector<WordSet> respective_owners(std::span<const Token> tokens, std::span<const StatedQuantity> stated) {
  std::optional<std::size_t> said;
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (is_word(tokens, k) && tokens[k].folded == "respectively") said = k;
  if (!said) return {};
  // The pairs of values listed in the sentence of "respectively".
  std::vector<std::size_t> firsts;
  std::optional<std::size_t> sentence;
  for (std::size_t r = 1; r < stated.size(); ++r) {
    if (!listed_after(tokens, stated, r)) continue;
    if (r >= 2 && listed_after(tokens, stated, r - 1)) return {};  // three or more
    if (stated[r].at > *said || (sentence && *sentence != stated[r].sentence)) return {};
    sentence = stated[r].sentence;
    firsts.push_back(r - 1);
  }
  if (firsts.empty()) return {};
  // Every value of that sentence is in a pair.
  for (std::size_t r = 0; r < stated.size(); ++r)
    if (stated[r].sentence == *sentence &&
        std::none_of(firsts.begin(), firsts.end(), [&](std::size_t f) { return r == f || r == f + 1; }))
      return {};
  // The two bodies: "a car and a lorry" before the first value.
  const auto content = [&](std::size_t k) {
    return is_word(tokens, k) && !is_stop_form(tokens[k].folded) && !in_table(LinkingWords, tokens[k].folded);
  };
  std::size_t open = stated[firsts[0]].at;
  while (open > 0 && !(tokens[open - 1].kind == TokenKind::mark && sentence_end(tokens[open - 1]))) --open;
  for (std::size_t k = open + 1; k < stated[firsts[0]].at; ++k) {
    if (word_at(tokens, k) != "and") continue;
    WordSet one, two;
    std::size_t j = k;
    while (j > open && content(j - 1) && k - j < 2) add_body_word(one, tokens[--j].folded);
    if (one.empty() || (j > open && !in_table(Determiners, word_at(tokens, j - 1)))) continue;
    std::size_t m = k + 1;
    if (in_table(Determiners, word_at(tokens, m))) ++m;
    for (std::size_t n = 0; n < 2 && content(m); ++n, ++m) add_body_word(two, tokens[m].folded);
    if (two.empty() || meets(one, two)) return {};
    std::vector<WordSet> owners(stated.size());
    for (std::size_t f : firsts) {
      owners[f] = one;
      owners[f + 1] = two;
    }
    return owners;
  }
  return {};
}

// A value of the way a body goes (its speed, distance, height, acceleration,
// time), which a body taken along shares.
bool of_motion(const model::ModelPack& pack, const StatedQuantity& q) {
  for (std::string_view kind : {"speed", "length", "acceleration", "time"}) {
    const auto it = pack.kinds.find(std::string(kind));
    if (it != pack.kinds.end() && it->second.dim == q.dims) return true;
  }
  return false;
}

// The value in SI of a stated quantity; none when its unit does not read.
std::optional<double> si_value(const StatedQuantity& q) {
  const auto unit = model::parse_unit(q.unit.empty() ? "1" : q.unit);
  if (!unit) return std::nullopt;
  const double v = q.number * unit->factor + unit->offset;
  return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// The request's comparison of two bodies of one name ("the shorter pipe",
// "the heavier trolley"): the kind it compares and whether it picks the
// larger value.
struct Comparison {
  std::string_view kind;
  bool larger = false;
  std::size_t at = 0;
};

std::optional<Comparison> comparison_asked(std::span<const Token> tokens, std::size_t start, std::size_t end) {
  struct Word {
    std::string_view word, kind;
    bool larger;
  };
  static constexpr std::array<Word, 12> words = {{
      {"shorter", "length", false}, {"shortest", "length", false}, {"longer", "length", true},
      {"longest", "length", true},  {"lighter", "mass", false},    {"lightest", "mass", false},
      {"heavier", "mass", true},    {"heaviest", "mass", true},    {"slower", "speed", false},
      {"slowest", "speed", false},  {"faster", "speed", true},     {"fastest", "speed", true},
  }};
  for (std::size_t k = start; k + 1 < end && k + 1 < tokens.size(); ++k) {
    if (!is_word(tokens, k) || word_at(tokens, k - 1) != "the" || !is_word(tokens, k + 1) ||
        is_stop_form(tokens[k + 1].folded))
      continue;
    for (const Word& w : words)
      if (tokens[k].folded == w.word) return Comparison{w.kind, w.larger, k};
  }
  return std::nullopt;
}

// Left out: the value of the two the comparison does not pick; every other
// value must be of neither body in particular.
std::optional<std::vector<bool>> compared_values(const model::ModelPack& pack, std::span<const Token> tokens,
                                                 std::span<const StatedQuantity> stated,
                                                 const std::vector<ValueTie>& ties, const WordSet& asked) {
  const auto [start, end] = request_position(tokens);
  const std::optional<Comparison> c = comparison_asked(tokens, start, end);
  if (!c) return std::nullopt;
  const auto kind = pack.kinds.find(std::string(c->kind));
  if (kind == pack.kinds.end()) return std::nullopt;
  std::vector<std::size_t> pair;
  for (std::size_t r = 0; r < stated.size(); ++r)
    if (stated[r].dims == kind->second.dim) pair.push_back(r);
  if (pair.size() != 2) return std::nullopt;
  const std::optional<double> a = si_value(stated[pair[0]]), b = si_value(stated[pair[1]]);
  if (!a || !b || *a == *b || stated[pair[0]].sentence != stated[pair[1]].sentence) return std::nullopt;
  // The two values are of the bodies compared, named together ("Two organ
  // pipes ... are 0.85 m and 1.70 m long"): not tied to one of them.
  static const WordSet together = word_set({"two", "both"});
  for (std::size_t r : pair)
    if ((ties[r].tie == Tie::asked || ties[r].tie == Tie::body) && !meets(ties[r].owner, together))
      return std::nullopt;
  // The compared bodies are the story's: the noun after the comparison is
  // named before the request ("pipes").
  WordSet noun;
  add_body_word(noun, tokens[c->at + 1].folded);
  bool named = false;
  for (std::size_t k = 0; k < start && !named; ++k) {
    if (!is_word(tokens, k)) continue;
    WordSet w;
    add_body_word(w, tokens[k].folded);
    named = meets(w, noun);
  }
  if (!named) return std::nullopt;
  std::vector<bool> left_out(stated.size(), false);
  for (std::size_t r = 0; r < stated.size(); ++r) {
    if (r == pair[0] || r == pair[1]) continue;
    // "the heavier trolley moves at 3 m/s" is of the asked one; "a trolley
    // moves at 3 m/s", of either.
    if (ties[r].tie == Tie::asked && subset(asked, ties[r].owner)) continue;
    if (ties[r].tie == Tie::unclear || ties[r].tie == Tie::asked ||
        (ties[r].tie == Tie::body && meets(ties[r].owner, asked)))
      return std::nullopt;
  }
  const bool first = (*a > *b) == c->larger;
  left_out[first ? pair[1] : pair[0]] = true;
  return left_out;
}

// The body the request asks about when it is told by a letter ("the orbital
// speed of moon B") or by a name ("does Leo's stone land").
std::optional<WordSet> asked_story_body(const model::ModelPack& pack, std::span<const Token> tokens) {
  const auto [start, end] = request_position(tokens);
  if (!is_word(tokens, start) || !in_table(RequestWords, tokens[start].folded)) return std::nullopt;
  // "the field at charge B due to charge A" names two: neither is asked alone.
  std::optional<std::string> lettered;
  // "the field at charge B": a place, not the body whose value is asked.
  static constexpr std::array<std::string_view, 11> asking = {
      "of", "on", "does", "do", "did", "through", "across", "in", "by", "for", "is"};
  for (std::size_t k = start + 1; k < end && k < tokens.size(); ++k)
    if (const std::optional<std::string> key = designated(tokens, k)) {
      if ((lettered && *lettered != *key) || !in_table(asking, word_at(tokens, k - 1))) return std::nullopt;
      lettered = key;
    }
  if (lettered) return WordSet{*lettered};
  // "the longer pipe"
  if (const std::optional<Comparison> c = comparison_asked(tokens, start, end)) {
    WordSet body;
    add_body_word(body, tokens[c->at].folded);
    add_body_word(body, tokens[c->at + 1].folded);
    return body;
  }
  if (std::optional<AskedBody> body = asked_body(pack, tokens)) {
    if (body->words.empty() || body->fresh || body->agent) return std::nullopt;
    // "the small clock's pendulum": the word before tells it from its like.
    for (std::size_t k = start + 2; k < end && k < tokens.size(); ++k) {
      if (!is_word(tokens, k)) continue;
      WordSet w;
      add_body_word(w, tokens[k].folded);
      if (!meets(w, body->words)) continue;
      const std::string& before = tokens[k - 1].folded;
      if (is_word(tokens, k - 1) && !is_stop_form(before) && !one_word_label(pack, before) &&
          !in_table(RequestWords, before) && !meets(w, WordSet{index::normalize_word(before)}))
        add_body_word(body->words, before);
      break;
    }
    return body->words;
  }
  // "What current flows through the bar heater?", "the energy stored in the
  // main capacitor", "the voltage across lamp B" (told by a letter, above).
  for (std::size_t k = start + 1; k + 2 < end && k + 2 < tokens.size(); ++k) {
    const std::string_view w = word_at(tokens, k);
    if (!(w == "through" || w == "across" || (w == "in" && word_at(tokens, k - 1) == "stored")) ||
        word_at(tokens, k + 1) != "the")
      continue;
    WordSet body;
    for (std::size_t j = k + 2; j < end && j < k + 4 && is_word(tokens, j) && !is_stop_form(tokens[j].folded); ++j) {
      if (one_word_label(pack, tokens[j].folded) || is_possessive(tokens[j].folded)) return std::nullopt;
      add_body_word(body, tokens[j].folded);
    }
    if (body.empty()) return std::nullopt;
    return body;
  }
  // A name of the story, written again outside the request ("Leo's at 12
  // m/s"); not "Young's modulus", nor a world ("the Earth's field").
  static const WordSet worlds = word_set({"earth", "moon", "sun", "mars", "jupiter", "venus",
                                          "mercury", "saturn", "neptune", "uranus", "pluto"});
  for (std::size_t k = start + 1; k < end && k < tokens.size(); ++k) {
    if (!is_word(tokens, k) || !is_possessive(tokens[k].folded)) continue;
    WordSet name;
    add_body_word(name, tokens[k].folded);
    if (meets(name, worlds)) return std::nullopt;
    for (std::size_t j = 0; j < tokens.size(); ++j) {
      if ((j >= start && j < end) || !is_word(tokens, j)) continue;
      WordSet w;
      add_body_word(w, tokens[j].folded);
      if (meets(w, name)) return name;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<WordSet> asked_of_bodies(const model::ModelPack& pack, std::span<const Token> tokens) {
  std::optional<WordSet> asked = asked_story_body(pack, tokens);
  if (!asked) return std::nullopt;
  const auto [start, end] = request_position(tokens);
  bool named_elsewhere = false;
  for (std::size_t k = 0; k < tokens.size() && !named_elsewhere; ++k) {
    if (k >= start && k < end) continue;
    if (const std::optional<std::string> key = designated(tokens, k)) {
      named_elsewhere = asked->contains(*key);
      continue;
    }
    if (!is_word(tokens, k)) continue;
    WordSet w;
    add_body_word(w, tokens[k].folded);
    named_elsewhere = meets(w, *asked);
  }
  if (!named_elsewhere) return std::nullopt;
  // Bodies that meet ("hits a 180 g block and they stick") share what
  // happens after: no longer two stories.
  static constexpr std::array<std::string_view, 24> meeting = {
      "hit",      "hits",     "collide",  "collides", "collided",  "collision", "stick",  "sticks",
      "stuck",    "strikes",  "struck",   "explodes", "explosion", "recoil",    "recoils", "rebounds",
      "bounces",  "catches",  "caught",   "coupled",  "couples",   "joined",    "embeds", "lands"};
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (is_word(tokens, k) && in_table(meeting, tokens[k].folded)) return std::nullopt;
  // "the net force on the car and its load", "their total energy": the
  // request asks about more than one body.
  static constexpr std::array<std::string_view, 10> joined = {
      "and", "both", "together", "total", "combined", "system", "each", "they", "them", "their"};
  for (std::size_t k = start; k < end && k < tokens.size(); ++k)
    if (is_word(tokens, k) && in_table(joined, tokens[k].folded)) return std::nullopt;
  return asked;
}

bool respective_bodies(const model::ModelPack& pack, std::span<const Token> tokens,
                       std::span<const StatedQuantity> stated) {
  return !respective_owners(tokens, stated).empty() && asked_of_bodies(pack, tokens).has_value();
}

std::vector<bool> other_body_values(const model::ModelPack& pack, std::span<const Token> tokens,
                                    std::span<const StatedQuantity> stated) {
  if (stated.size() < 2) return {};
  const std::optional<WordSet> asked = asked_of_bodies(pack, tokens);
  if (!asked) return {};
  const auto [start, end] = request_position(tokens);

  // First the owners the wording ties a value to ("a 2000 kg lorry", "a car
  // of mass 900 kg"); a quantity's name is no owner ("an orbital radius of").
  std::vector<ValueTie> ties(stated.size());
  std::vector<WordSet> owners;
  const std::vector<WordSet> respective = respective_owners(tokens, stated);
  // The names of bodies told by a letter ("ball" of "ball A").
  WordSet lettered;
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (designated(tokens, k)) add_body_word(lettered, tokens[k].folded);
  for (std::size_t r = 0; r < stated.size(); ++r) {
    const std::size_t at = stated[r].at;
    WordSet owner = respective.empty() ? WordSet{} : respective[r];
    if (owner.empty()) owner = part_owner(tokens, at);
    if (owner.empty()) {
      owner = value_owner(tokens, at, stated[r].end);
      // "the main 330 uF capacitor": the word before the value is the body's.
      if (!owner.empty() && at >= 2 && is_word(tokens, at - 1) && !is_stop_form(tokens[at - 1].folded) &&
          !in_table(Determiners, tokens[at - 1].folded) && is_word(tokens, at - 2) &&
          in_table(Articles, tokens[at - 2].folded))
        add_body_word(owner, tokens[at - 1].folded);
    }
    // "Ball A of mass 2 kg": the body is ball A, told by its letter below.
    if (subset(owner, lettered)) owner.clear();
    if (owner.empty() || names_quantity(pack, owner)) continue;
    ties[r].owner = owner;
    owners.push_back(std::move(owner));
  }
  std::vector<bool> by_clause(stated.size(), false);
  for (std::size_t r = 0; r < stated.size(); ++r) by_clause[r] = ties[r].owner.empty();
  // Then the rest by their clause; a second time with the bodies the clauses
  // named ("The upper disc has ...; the disc turns at 40 rad/s": either disc).
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1)
      for (std::size_t r = 0; r < stated.size(); ++r)
        if (by_clause[r] && !ties[r].owner.empty()) owners.push_back(ties[r].owner);
    for (std::size_t r = 0; r < stated.size(); ++r)
      if (!by_clause[r]) ties[r].tie = match_asked(ties[r].owner, *asked, owners);
  for (std::size_t r = 0; r < stated.size(); ++r) {
    if (!by_clause[r]) continue;
    ties[r] = clause_tie(tokens, stated[r].at, stated, *asked, owners, of_motion(pack, stated[r]));
    if (ties[r].tie != Tie::none || (stated[r].at >= start && stated[r].at < end)) continue;
    // A value of no body in a story of two is a field's, or the speed of
    // the sound or light both meet ("Taking the speed of sound as 340 m/s");
    // any other ("the current is 0.5 A") may be either body's.
    const auto of_kind = [&](std::string_view kind) {
      const auto it = pack.kinds.find(std::string(kind));
      return it != pack.kinds.end() && it->second.dim == stated[r].dims;
    };
    WordSet clause;
    for (std::size_t k = clause_start(tokens, stated[r].at, stated); k < stated[r].at; ++k)
      if (is_word(tokens, k)) add_body_word(clause, tokens[k].folded);
    // So is the mass of what both orbit ("Two moons orbit a gas giant of
    // mass 8e25 kg").
    static const WordSet orbiting = word_set({"orbit", "orbits", "orbiting", "circle", "circles", "circling"});
    if (!of_kind("electric_field") && !of_kind("magnetic_field") && !(of_kind("speed") && carries_waves(clause)) &&
        !(of_kind("mass") && meets(clause, orbiting)))
      ties[r].tie = Tie::unclear;
  }
  }

  // "moon B of mass 2e20 kg at 6e8 m": the mass of a body that orbits is
  // never the mass it orbits, which a formula of its orbit takes.
  {
    static const WordSet orbiting = word_set({"orbit", "orbits", "orbiting", "circle", "circles",
                                              "circling", "revolves", "revolving", "satellite",
                                              "satellites", "moon", "moons", "planet", "planets"});
    const auto kind = pack.kinds.find("mass");
    WordSet story;
    for (std::size_t k = 0; k < tokens.size(); ++k)
      if (is_word(tokens, k)) add_body_word(story, tokens[k].folded);
    if (kind != pack.kinds.end() && meets(story, orbiting))
      for (std::size_t r = 0; r < stated.size(); ++r)
        if (stated[r].dims == kind->second.dim && ties[r].tie == Tie::asked) return {};
  }
  // "Two organ pipes are 0.85 m and 1.70 m long ... the shorter pipe": of
  // the only two values of a kind, the one the request's comparison picks.
  if (std::optional<std::vector<bool>> picked = compared_values(pack, tokens, stated, ties, *asked))
    return *picked;
  // The other body: whose value of a kind stands beside the asked body's.
  std::vector<WordSet> others;
  for (std::size_t r = 0; r < stated.size(); ++r) {
    if (ties[r].tie != Tie::asked) continue;
    for (std::size_t j = 0; j < stated.size(); ++j) {
      if (j == r || stated[j].dims != stated[r].dims) continue;
      if (ties[j].tie == Tie::body) {
        if (std::none_of(others.begin(), others.end(), [&](const WordSet& o) { return same_body(o, ties[j].owner); }))
          others.push_back(ties[j].owner);
      } else if (ties[j].tie != Tie::asked) {
        return {};  // a value of that kind whose body is not told
      }
    }
  }
  // "a new 1.5 kW fan heater and an old bar heater ... through the bar
  // heater": a body of the asked one's name told apart by its own words is
  // the other body too.
  for (std::size_t r = 0; r < stated.size(); ++r)
      if (ties[r].tie == Tie::body && meets(ties[r].owner, *asked) &&
          std::none_of(others.begin(), others.end(), [&](const WordSet& o) { return same_body(o, ties[r].owner); }))
        others.push_back(ties[r].owner);
  if (others.empty()) return {};
  // "the momentum of the girl and skateboard": the request names the other
  // body too.
  for (std::size_t k = start; k < end && k < tokens.size(); ++k) {
    if (!is_word(tokens, k)) continue;
    // "does Zoe's ball land": the ball named is Zoe's; "of ball B", ball B.
    if (k > start && is_word(tokens, k - 1) && is_possessive(tokens[k - 1].folded)) continue;
    if (const std::optional<std::string> key = designated(tokens, k)) {
      if (!asked->contains(*key)) return {};
      continue;
    }
    WordSet w;
    add_body_word(w, tokens[k].folded);
    if (!meets(w, *asked) && std::any_of(others.begin(), others.end(), [&](const WordSet& o) { return meets(o, w); }))
      return {};
  }
  // "have masses of 1000 kg and 2000 kg", "respectively": values listed
  // together are tied by their order, which this does not read.
  // "car B moves 5 m/s faster": a value stated against the other body's.
  static constexpr std::array<std::string_view, 16> against = {
      "faster", "slower", "more",  "less",  "longer", "shorter", "heavier", "lighter",
      "higher", "lower",  "deeper", "bigger", "smaller", "than", "greater", "further"};
  for (const StatedQuantity& q : stated)
    if (in_table(against, q.next_word)) return {};
  // (Read by "respectively" after two bodies listed as well: "A car and a
  // lorry have masses of 1000 kg and 2000 kg respectively".)
  for (std::size_t r = 1; r < stated.size(); ++r) {
    if (!respective.empty() && !respective[r].empty() && !respective[r - 1].empty()) continue;
    if (listed_after(tokens, stated, r) || stated[r].listed) return {};
  }
  if (respective.empty())
    for (std::size_t k = 0; k < tokens.size(); ++k)
      if (is_word(tokens, k) && tokens[k].folded == "respectively") return {};
  std::vector<bool> left_out(stated.size(), false);
  for (std::size_t r = 0; r < stated.size(); ++r) {
    if (ties[r].tie == Tie::unclear) return {};
    if (ties[r].tie != Tie::body) continue;
    left_out[r] = std::any_of(others.begin(), others.end(), [&](const WordSet& o) { return same_body(o, ties[r].owner); });
    // What is kept is of a third body (the cliff, the supply), named by no
    // word of either body ("the disc turns at 40 rad/s": which disc?).
    if (!left_out[r] && (meets(ties[r].owner, *asked) ||
                         std::any_of(others.begin(), others.end(), [&](const WordSet& o) { return meets(o, ties[r].owner); })))
      return {};
    // ... and stated in no clause of the other body ("Lamp A draws 2 A from
    // a 12 V battery": the battery is lamp A's).
    if (!left_out[r]) {
      const ValueTie clause = clause_tie(tokens, stated[r].at, stated, *asked, owners, of_motion(pack, stated[r]));
      if (clause.tie == Tie::unclear ||
          (clause.tie == Tie::body &&
           std::any_of(others.begin(), others.end(), [&](const WordSet& o) { return same_body(o, clause.owner); })))
        return {};
    }
  }
  return left_out;
}

namespace {

// Comparatives by which a story sets one body beside another.
constexpr std::array<std::string_view, 30> Comparatives = {
    "heavier", "lighter", "faster", "slower",   "longer",  "shorter", "stiffer", "larger",
    "smaller", "bigger",  "higher", "lower",    "hotter",  "colder",  "warmer",  "cooler",
    "stronger", "weaker", "denser", "greater",  "wider",   "narrower", "thicker", "thinner",
    "louder",  "brighter", "deeper", "taller",  "more",    "less"};

// Words after "the first", "a second" that count or time, not bodies.
constexpr std::array<std::string_view, 28> NotOrdinalBody = {
    "second", "seconds", "minute", "minutes", "hour",    "hours",   "law",   "half",
    "harmonic", "overtone", "order", "minimum", "maximum", "dark",  "bright", "fringe",
    "time",   "stage",   "part",    "day",     "drop",    "leg",     "lap",   "step",
    "phase",  "interval", "loop",   "hill"};

// People a story's body is lifted, pulled or carried by.
constexpr std::array<std::string_view, 18> Relatives = {
    "brother", "sister", "father", "mother", "friend", "son",   "daughter", "dad",     "mum",
    "mom",     "partner", "husband", "wife",  "uncle",  "aunt", "cousin",   "teammate", "coach"};

// Words after "the other" that name a place on one body, not a second body.
constexpr std::array<std::string_view, 10> OtherPlace = {
    "side", "end", "ends", "at", "way", "hand", "direction", "face", "surface", "half"};

// The first token of the sentence k is in.
std::size_t sentence_start(std::span<const Token> tokens, std::size_t k) {
  while (k > 0 && !sentence_end(tokens[k - 1])) --k;
  return k;
}

// The first token of the sentence after k (or the end).
std::size_t sentence_after(std::span<const Token> tokens, std::size_t k) {
  while (k < tokens.size() && !sentence_end(tokens[k])) ++k;
  return k;
}

// People who may act on a story's body, or own it.
constexpr std::array<std::string_view, 14> People = {
    "worker", "man",    "woman",   "boy",   "girl",  "person", "student",
    "child",  "athlete", "farmer", "teacher", "mover", "adult", "pupil"};

// Verbs by which a person moves another body.
constexpr std::array<std::string_view, 16> MovesAnother = {
    "pushes", "pulls", "lifts", "carries", "drags", "tows",  "throws", "kicks",
    "push",   "pull",  "lift",  "carry",   "drag",  "tow",   "throw",  "kick"};

// A value of a body the person only relates to: "Tom's dog has a mass of
// 20 kg. Tom runs at 3 m/s", "her brother, who has a mass of 60 kg", "his
// 15 kg bike", "pulled by a 70 kg worker".
bool related_body_values(std::span<const Token> tokens, std::size_t request) {
  const std::size_t n = tokens.size();
  const auto in_request = [&](std::string_view word) {
    for (std::size_t j = request; j < n; ++j)
      if (word_at(tokens, j) == word) return true;
    return false;
  };
  // "What is Tom's kinetic energy?": the request asks about a person.
  bool asks_owner = false;
  for (std::size_t j = request; j < n; ++j)
    if (is_possessive(word_at(tokens, j)) || in_table(People, word_at(tokens, j))) asks_owner = true;
  const auto sentence_has_number = [&](std::size_t k) {
    for (std::size_t j = sentence_start(tokens, k); j < n && !sentence_end(tokens[j]); ++j)
      if (tokens[j].kind == TokenKind::number) return true;
    return false;
  };
  for (std::size_t k = 0; k < n; ++k) {
    const std::string_view w = word_at(tokens, k);
    if (w.empty()) continue;
    // "Tom's dog ... Tom runs": the owner is a body of its own as well.
    if (is_possessive(w) && k + 1 < n && k < request) {
      const std::string_view noun = word_at(tokens, k + 1);
      std::string who(w.substr(0, w.size() - 2));
      if (w.ends_with("s'")) who = std::string(w.substr(0, w.size() - 1));
      // Only a belonging that a value is stated of: not "Earth's mass is",
      // "a car's engine provides".
      static constexpr std::array<std::string_view, 6> States = {"has", "weighs", "is", "runs", "moves", "travels"};
      static constexpr std::array<std::string_view, 12> Quantities = {
          "mass", "weight", "radius", "resistivity", "expansivity", "speed",
          "velocity", "temperature", "density", "charge", "length", "height"};
      if (!noun.empty() && !index::is_stop_word(noun) && !in_table(Quantities, noun) &&
          in_table(States, word_at(tokens, k + 2)))
        for (std::size_t j = 0; j < n; ++j) {
          if (j == k) continue;
          const std::string_view other = word_at(tokens, j);
          const bool same_owner = other == who || (is_possessive(other) && other == w);
          if (same_owner && word_at(tokens, j + 1) != noun) return true;
        }
    }
    // "her brother has a mass of 60 kg", "Ana's father lifts her 2 m": a
    // relative in a sentence with a value, not asked about.
    if (in_table(Relatives, w) && k > 0 && k < request &&
        (is_possessive(word_at(tokens, k - 1)) ||
         in_table(std::array<std::string_view, 3>{"her", "his", "their"}, word_at(tokens, k - 1))) &&
        !in_request(w) && sentence_has_number(k))
      return true;
    // "his 15 kg bike ... Tom's kinetic energy": the value is the bike's.
    if ((w == "her" || w == "his" || w == "their") && k + 3 < n && k < request && asks_owner &&
        tokens[k + 1].kind == TokenKind::number && !word_at(tokens, k + 3).empty() &&
        !in_request(word_at(tokens, k + 3)))
      return true;
    // "rides his bike ... The bike has a mass of 15 kg": the belonging is a
    // body of its own.
    if ((w == "his" || w == "their") && k < request && asks_owner) {
      const std::string_view noun = word_at(tokens, k + 1);
      if (!noun.empty() && !index::is_stop_word(noun) && !in_request(noun))
        for (std::size_t j = k + 2; j < request; ++j)
          if (word_at(tokens, j) == noun) return true;
    }
    // "pulled by a 70 kg worker", "A 70 kg worker pushes a crate": the
    // person's value is not the pushed body's.
    if (in_table(People, w) && k >= 3 && k < request && tokens[k - 2].kind == TokenKind::number) {
      if (word_at(tokens, k - 4) == "by" || word_at(tokens, k - 3) == "by") return true;
      if (in_table(MovesAnother, word_at(tokens, k + 1)) &&
          in_table(std::array<std::string_view, 3>{"a", "an", "the"}, word_at(tokens, k + 2)))
        return true;
    }
  }
  return false;
}

// Sorts of bodies a pronoun may stand for alike: "A van of 1500 kg moves at
// 10 m/s. A car passes it. What is its kinetic energy?" may ask the car's.
constexpr std::array<std::array<std::string_view, 28>, 4> BodySorts = {{
    {"car", "van", "lorry", "truck", "bus", "coach", "train", "tram", "taxi", "bike", "bicycle",
     "motorbike", "motorcycle", "scooter", "tractor", "jeep", "boat", "ship", "plane", "aeroplane",
     "airplane", "jet", "helicopter", "trolley", "cart", "wagon", "skateboard", "ambulance"},
    {"man", "woman", "boy", "girl", "person", "child", "runner", "cyclist", "skater", "skier",
     "swimmer", "student", "athlete", "driver", "passenger", "sprinter", "jogger", "walker", "diver",
     "rider", "player", "climber", "worker", "hiker", "pupil", "adult", "teacher", "friend"},
    {"ball", "stone", "rock", "pebble", "marble", "puck", "bullet", "arrow", "dart", "brick",
     "block", "box", "crate", "parcel", "package", "sack", "bag", "barrel", "can", "coin", "book",
     "sphere", "cube", "ingot", "shell", "rocket", "satellite", "probe"},
    {"dog", "cat", "horse", "bird", "cow", "sheep", "pig", "goat", "fox", "rabbit", "deer", "lion",
     "tiger", "bear", "elephant", "mouse", "rat", "duck", "goose", "fish", "dolphin", "whale",
     "shark", "seal", "monkey", "squirrel", "cheetah", "zebra"},
}};

// The sort of a body noun (singular or plain plural), or none.
std::optional<std::size_t> body_sort(std::string_view w) {
  if (w.ends_with('s') && w.size() > 3 && !w.ends_with("ss") && w != "bus") w.remove_suffix(1);
  for (std::size_t s = 0; s < BodySorts.size(); ++s)
    if (in_table(BodySorts[s], w)) return s;
  return std::nullopt;
}

// "A van of 1500 kg moves at 10 m/s. A car passes it. What is its kinetic
// energy?": a sentence with no value brings in a second body of the sort of
// one stated with values, and the request asks by a pronoun, which may mean
// either. ("A 2 kg ball hits a wall at 3 m/s": the wall is no such body.)
bool pronoun_of_two_bodies(std::span<const Token> tokens, std::size_t request) {
  const std::size_t n = tokens.size();
  static constexpr std::array<std::string_view, 7> pronouns = {"it", "its", "he", "his", "she", "her", "him"};
  bool asks_by_pronoun = false;
  for (std::size_t k = request; k < n; ++k)
    if (in_table(pronouns, word_at(tokens, k))) asks_by_pronoun = true;
  if (!asks_by_pronoun) return false;
  std::vector<bool> valued_sorts(BodySorts.size(), false);
  for (std::size_t s = 0; s < n;) {
    const std::size_t e = sentence_after(tokens, s);
    const std::size_t stop = std::min(e, n);
    bool has_number = false;
    for (std::size_t k = s; k < stop; ++k) has_number = has_number || tokens[k].kind == TokenKind::number;
    if (has_number) {
      for (std::size_t k = s; k < stop; ++k)
        if (const auto sort = body_sort(word_at(tokens, k))) valued_sorts[*sort] = true;
    } else {
      // A body brought in: "a car", "another red car", "a second lorry", in
      // the request too ("as a car passes it").
      for (std::size_t k = s; k < stop; ++k) {
        const std::string_view w = word_at(tokens, k);
        if (w != "a" && w != "an" && w != "another") continue;
        for (std::size_t j = k + 1; j < stop && j < k + 4; ++j) {
          const std::string_view noun = word_at(tokens, j);
          if (noun.empty()) break;
          if (const auto sort = body_sort(noun)) {
            if (valued_sorts[*sort]) return true;
            break;
          }
        }
      }
    }
    s = e + 1;
  }
  return false;
}

// Sorts of things a question may hold two of, told apart only by their
// names: sports gear and weapons, materials, gases, devices, circuit parts,
// particles, bodies of the sky, media light passes through, sources of sound
// and optical parts.
constexpr std::array<std::array<std::string_view, 16>, 10> ThingSorts = {{
    {"bat", "racket", "club", "stick", "bow", "gun", "rifle", "cannon", "javelin", "", "", "", "", "", "", ""},
    {"iron", "steel", "copper", "aluminium", "aluminum", "brass", "wooden", "gold", "silver", "zinc", "tin",
     "", "", "", "", ""},
    {"helium", "neon", "oxygen", "nitrogen", "argon", "hydrogen", "", "", "", "", "", "", "", "", "", ""},
    {"lamp", "bulb", "heater", "kettle", "toaster", "motor", "fan", "oven", "microwave", "fridge",
     "television", "tv", "radio", "charger", "hairdryer", "drill"},
    {"resistor", "capacitor", "inductor", "solenoid", "toroid", "battery", "cell", "transformer",
     "generator", "dynamo", "fuse", "diode", "", "", "", ""},
    {"proton", "electron", "neutron", "alpha", "ion", "nucleus", "deuteron", "positron", "muon", "",
     "", "", "", "", "", ""},
    {"earth", "moon", "sun", "mars", "jupiter", "venus", "saturn", "neptune", "uranus", "pluto",
     "phobos", "deimos", "io", "europa", "titan", "ganymede"},
    {"glass", "water", "diamond", "oil", "perspex", "acrylic", "quartz", "ethanol", "benzene", "",
     "", "", "", "", "", ""},
    {"whistle", "horn", "siren", "bell", "fork", "speaker", "loudspeaker", "guitar", "violin", "flute",
     "drum", "", "", "", "", ""},
    {"lens", "mirror", "eyepiece", "objective", "prism", "", "", "", "", "", "", "", "", "", "", ""},
}};

// The sort of a body or thing noun (singular or plain plural), or none;
// things after the people's sorts.
std::optional<std::size_t> thing_sort(std::string_view w) {
  if (const auto sort = body_sort(w)) return sort;
  if (w.empty()) return std::nullopt;
  for (std::size_t s = 0; s < ThingSorts.size(); ++s)
    if (in_table(ThingSorts[s], w)) return BodySorts.size() + s;
  if (w.ends_with('s') && w.size() > 3 && !w.ends_with("ss")) {
    w.remove_suffix(1);
    for (std::size_t s = 0; s < ThingSorts.size(); ++s)
      if (in_table(ThingSorts[s], w)) return BodySorts.size() + s;
  }
  return std::nullopt;
}

// "A car of mass 1200 kg moves at 20 m/s. What is the kinetic energy of the
// truck?", "Glass has n = 1.50. What is the speed of light in water?": the
// request asks about a body the story never names, while the story names
// another of its sort. The values are the other body's.
bool asked_body_not_in_story(std::span<const Token> tokens, std::size_t request) {
  static constexpr std::array<std::string_view, 12> links = {"of", "on", "through", "across", "from", "in",
                                                             "by", "for", "to", "does", "do", "did"};
  static constexpr std::array<std::string_view, 6> fillers = {"the", "a", "an", "its", "this", "that"};
  const std::size_t n = tokens.size();
  const auto singular = [](std::string_view w) {
    return w.ends_with('s') && w.size() > 3 && !w.ends_with("ss") ? w.substr(0, w.size() - 1) : w;
  };
  const auto named_in_story = [&](std::string_view noun) {
    for (std::size_t k = 0; k < request && k < n; ++k)
      if (singular(word_at(tokens, k)) == singular(noun)) return true;
    return false;
  };
  const auto story_has_sort = [&](std::size_t sort) {
    for (std::size_t k = 0; k < request && k < n; ++k)
      if (thing_sort(word_at(tokens, k)) == sort) return true;
    return false;
  };
  // "What would its period be on the Moon, where g = 1.62 m/s^2?": the
  // request gives the asked body its own value.
  for (std::size_t k = request; k < n; ++k)
    if (tokens[k].kind == TokenKind::number) return false;
  for (std::size_t k = request; k < n; ++k) {
    std::vector<std::string_view> asked;
    if (in_table(links, word_at(tokens, k))) {
      std::size_t m = k + 1;
      while (m < n && in_table(fillers, word_at(tokens, m))) ++m;
      // "the alpha particle", "the blue car": the noun or the word before it.
      for (std::size_t j = m; j < n && j < m + 2 && !word_at(tokens, j).empty(); ++j) asked.push_back(word_at(tokens, j));
    } else if (is_possessive(word_at(tokens, k))) {
      std::string_view w = word_at(tokens, k);
      asked.push_back(w.substr(0, w.find('\'')));
    }
    for (std::string_view noun : asked) {
      const auto sort = thing_sort(noun);
      if (sort && !named_in_story(noun) && story_has_sort(*sort)) return true;
    }
    // "A 1200 kg car moves at 20 m/s. What is the kinetic energy of the
    // second car?", "... of car B?": the story tells of one body of that
    // noun, with no label; the one asked is another.
    std::string_view noun;
    const bool ordinal = word_at(tokens, k) == "second" || word_at(tokens, k) == "third";
    char letter = 0;
    if (ordinal || word_at(tokens, k) == "other") {
      noun = word_at(tokens, k + 1);
    } else if (k + 1 < n && tokens[k + 1].kind == TokenKind::word && tokens[k + 1].text.size() == 1 &&
               tokens[k + 1].text[0] >= 'A' && tokens[k + 1].text[0] <= 'Z' && !word_at(tokens, k).empty()) {
      noun = word_at(tokens, k);
      letter = tokens[k + 1].text[0];
    }
    // (not "its second harmonic", "the second law")
    if (noun.empty() || index::is_stop_word(noun) || in_table(NotOrdinalBody, noun)) continue;
    // "... 0.2 m from point P. What is the field at point Q?": a letter the
    // story never writes labels a body it never tells of.
    if (letter != 0) {
      bool written = false;
      for (std::size_t j = 0; j < request && j < n; ++j)
        if (tokens[j].kind == TokenKind::word && tokens[j].text.size() == 1 && tokens[j].text[0] == letter)
          written = true;
      if (written) continue;
      if (letter != 'A' && named_in_story(noun)) return true;
    }
    if (letter == 'A') continue;
    std::size_t told = 0;
    bool labelled = false;
    for (std::size_t j = 0; j < request && j < n; ++j) {
      // ("the second is 150 ohm": the story labels its bodies too.)
      if (word_at(tokens, j) == "second" || word_at(tokens, j) == "other") labelled = true;
      if (singular(word_at(tokens, j)) != singular(noun)) continue;
      // ("Two resistors": more than one body of the noun.)
      told += word_at(tokens, j) == singular(noun) ? 1 : 2;
      const std::string_view before = j > 0 ? word_at(tokens, j - 1) : std::string_view();
      if (before == "first" || before == "second" || before == "other" || before == "another" ||
          (j + 1 < n && tokens[j + 1].kind == TokenKind::word && tokens[j + 1].text.size() == 1 &&
           tokens[j + 1].text[0] >= 'A' && tokens[j + 1].text[0] <= 'Z'))
        labelled = true;
    }
    // (Not told at all, only a body of a known sort: "the second bounce" is
    // no body.)
    if ((told == 1 && !labelled) || (told == 0 && ordinal && thing_sort(noun))) return true;
  }
  return false;
}

}  // namespace

void mark_ordinal_values(const model::ModelPack& pack, std::span<const Token> tokens,
                         std::vector<Reading>& readings) {
  // The bodies' labels: "the first block", "a second ball", "The first ball".
  std::vector<std::pair<std::size_t, int>> labels;  // position, 1 or 2
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    const std::string_view w = word_at(tokens, k);
    if (w != "first" && w != "second") continue;
    // (not "per second", "the second law", "the first harmonic")
    const std::string_view next = word_at(tokens, k + 1);
    if (next.empty() || next == "of" || in_table(NotOrdinalBody, next) || (k > 0 && word_at(tokens, k - 1) == "per"))
      continue;
    labels.emplace_back(k, w == "first" ? 1 : 2);
  }
  if (std::ranges::none_of(labels, [](const auto& l) { return l.second == 1; }) ||
      std::ranges::none_of(labels, [](const auto& l) { return l.second == 2; }))
    return;
  std::vector<std::string> ignored;
  const std::vector<StatedQuantity> stated = stated_quantities(tokens, ignored);
  for (Reading& r : readings) {
    const model::Relation* formula = model::find_relation(pack.relations, r.capability);
    if (formula == nullptr) continue;
    // A result of one body ("the final velocity of the second ball" read by
    // the first body's formula) puts the body asked first: its values are
    // placed so on purpose.
    const auto target = std::ranges::find_if(formula->symbols, [&](const model::SymbolSpec& s) {
      return r.target && s.name == *r.target;
    });
    if (target != formula->symbols.end() &&
        (target->desc.find("first body") != std::string::npos || target->desc.find("second body") != std::string::npos))
      continue;
    bool misplaced = false;
    for (const auto& [name, value] : r.values) {
      const std::string* text = value.as_text();
      if (text == nullptr) continue;
      const auto symbol = std::ranges::find_if(formula->symbols, [&](const model::SymbolSpec& s) { return s.name == name; });
      if (symbol == formula->symbols.end() || (symbol->role != "first" && symbol->role != "second")) continue;
      const int own = symbol->role == "first" ? 1 : 2;
      const auto q = std::ranges::find_if(stated, [&](const StatedQuantity& s) { return s.text == *text; });
      if (q == stated.end()) continue;
      // The label before the value, or one straight after it ("a 300 g
      // first ball").
      int owner = 0;
      for (const auto& [at, ordinal] : labels)
        if (at < q->at) owner = ordinal;
      for (const auto& [at, ordinal] : labels)
        if (at == q->at + 1 || at == q->at + 2) owner = ordinal;
      if (owner != 0 && owner != own) misplaced = true;
    }
    if (misplaced) r.doubts.emplace_back("the values of the first and the second body are not placed on their own inputs");
  }
}

bool unclear_body_values(std::span<const Token> tokens) {
  const std::size_t n = tokens.size();
  // The request is the last sentence.
  std::size_t request = 0;
  for (std::size_t k = 0; k + 1 < n; ++k)
    if (sentence_end(tokens[k])) request = k + 1;
  struct Lettered {
    char letter;
    std::vector<std::string> units;  // of the values stated after it in the story
    bool asked = false;
    bool in_story = false;
  };
  std::vector<Lettered> letters;
  bool story_values = false;
  std::size_t owner = SIZE_MAX;  // the lettered body whose values follow
  std::vector<std::size_t> unowned_values, letter_at;  // story tokens
  std::vector<std::string> introduced_bare, introduced_valued;
  std::vector<std::pair<std::string, std::string>> owned;  // possessor, noun
  for (std::size_t k = 0; k < n; ++k) {
    const std::string_view w = word_at(tokens, k);
    if (sentence_end(tokens[k])) owner = SIZE_MAX;
    // "heavier than Jo, who weighs 40 kg", "Jo (50 kg) is heavier than Mia",
    // "more resistance than a second resistor": a value in the sentence of
    // a comparison may be the compared body's.
    if (w == "than" && k > 0 &&
        (in_table(Comparatives, word_at(tokens, k - 1)) || (k > 1 && in_table(Comparatives, word_at(tokens, k - 2))))) {
      const std::size_t stop = sentence_after(tokens, k);
      // Before "than" only for a body's own mass ("Jo (50 kg) is heavier
      // than Mia"); not "12 °C warmer than", a difference.
      const bool by_mass = in_table(std::array<std::string_view, 4>{"heavier", "lighter", "more", "less"},
                                    word_at(tokens, k - 1));
      for (std::size_t j = by_mass ? sentence_start(tokens, k) : k + 1; j < stop; ++j)
        if (tokens[j].kind == TokenKind::number && (j > k || j + 3 < k)) return true;
    }
    // "Mia is lighter and runs at 4 m/s": lighter than a body named before.
    if ((w == "lighter" || w == "heavier") && k < request &&
        in_table(std::array<std::string_view, 4>{"is", "are", "was", "were"}, word_at(tokens, k - 1))) {
      bool than = false;
      for (std::size_t j = k + 1; j < n && !sentence_end(tokens[j]); ++j)
        if (word_at(tokens, j) == "than") than = true;
      if (!than) return true;
    }
    // "The former has a mass of 3 kg": which body is meant is not read.
    if (w == "former" || w == "latter") return true;
    // "A 3 kg block rests on another block": a second body of one noun.
    if (w == "another" && k + 1 < n) {
      const std::string_view noun = word_at(tokens, k + 1);
      for (std::size_t j = 0; j < k && !noun.empty(); ++j)
        if (word_at(tokens, j) == noun) return true;
    }
    // "Sam's ball is heavier.": a comparison with the other body's values.
    if (in_table(Comparatives, w) && k > 0 &&
        in_table(std::array<std::string_view, 4>{"is", "are", "was", "were"}, word_at(tokens, k - 1)) &&
        (k + 1 >= n || sentence_end(tokens[k + 1])))
      return true;
    // "Unlike the 3 kg ball, ...", not "two unlike charges".
    if (w == "unlike" && sentence_start(tokens, k) == k) return true;
    // "another lamp", "the other moves at 20 m/s"; not "on another planet",
    // "another +5 µC charge", "the other of 30 ohm", "the other end".
    if (w == "another" && !word_at(tokens, k + 1).empty() &&
        !in_table(std::array<std::string_view, 5>{"on", "to", "at", "from", "in"}, word_at(tokens, k >= 1 ? k - 1 : n)))
      return true;
    if (w == "other" && k > 0 && word_at(tokens, k - 1) == "the" && word_at(tokens, k + 1) != "of" &&
        !(k + 1 < n && tokens[k + 1].kind == TokenKind::number) &&
        !in_table(OtherPlace, word_at(tokens, k + 1)) &&
        !(k + 1 < n && sentence_end(tokens[k + 1])) &&
        !in_table(std::array<std::string_view, 5>{"on", "to", "at", "from", "each"}, word_at(tokens, k >= 2 ? k - 2 : n)))
      return true;
    // "her 60 kg brother": a value of a body the story only relates to.
    if ((w == "her" || w == "his" || w == "their") && k + 1 < n && tokens[k + 1].kind == TokenKind::number &&
        in_table(Relatives, word_at(tokens, k + 3)))
      return true;
    // "A lamp is in parallel with a 10 ohm resistor": the value is the
    // resistor's, not the lamp's.
    if ((w == "parallel" || w == "series") && word_at(tokens, k + 1) == "with" &&
        in_table(Articles, word_at(tokens, k + 2)) && k + 3 < n && tokens[k + 3].kind == TokenKind::number &&
        word_at(tokens, k + 5) == "resistor") {
      for (std::size_t j = sentence_start(tokens, k); j < k; ++j) {
        // "A 4 ohm resistor is in series with ...": the value and its unit
        // stand before the body's noun.
        if (tokens[j].kind == TokenKind::number) {
          ++j;
          continue;
        }
        const std::string_view body = word_at(tokens, j);
        if (in_table(Articles, body) || body.empty()) continue;
        if (body != "resistor" && body != "capacitor" && body != "inductor" && body != "battery" &&
            body != "cell" && body != "circuit")
          return true;
        break;
      }
    }
    // "Jo's ball ... Sam's ball": two owners of one noun.
    if (is_possessive(w) && !tokens[k].text.empty() && tokens[k].text[0] >= 'A' && tokens[k].text[0] <= 'Z')
      owned.emplace_back(std::string(w), k < request ? std::string(word_at(tokens, k + 1)) : std::string("?"));
    // "A trolley collides with a 3 kg trolley": one noun brought in twice,
    // once with a value and once without.
    if ((w == "a" || w == "an") && k < request) {
      std::size_t j = k + 1;
      const bool valued = j < n && tokens[j].kind == TokenKind::number;
      if (valued) j += 2;
      // "a longer pendulum" is another pendulum than "a 1 m pendulum".
      else if (in_table(Comparatives, word_at(tokens, j))) ++j;
      const std::string noun(word_at(tokens, j));
      if (noun.size() >= 3 && noun != "point" && !index::is_stop_word(noun) && word_at(tokens, j + 1) != "of") {
        auto& same = valued ? introduced_valued : introduced_bare;
        auto& other = valued ? introduced_bare : introduced_valued;
        if (std::find(other.begin(), other.end(), noun) != other.end()) return true;
        same.push_back(noun);
      }
    }
    // "Block A", "charge B", "the second spring": bodies told apart by a
    // letter or an ordinal; a value belongs to the label before it.
    char label = 0;
    if (tokens[k].kind == TokenKind::word && tokens[k].text.size() == 1 && tokens[k].text[0] >= 'A' &&
        tokens[k].text[0] <= 'Z' && k > 0 && tokens[k - 1].kind == TokenKind::word &&
        !index::is_stop_word(tokens[k - 1].folded))
      label = tokens[k].text[0];
    if ((w == "first" || w == "second" || w == "third") && k > 0 &&
        in_table(std::array<std::string_view, 3>{"a", "the", "an"}, word_at(tokens, k - 1)) &&
        !in_table(NotOrdinalBody, word_at(tokens, k + 1)) && word_at(tokens, k + 1) != "of")
      label = static_cast<char>('1' + (w == "second") + 2 * (w == "third"));
    if (label != 0) {
      auto it = std::find_if(letters.begin(), letters.end(), [&](const Lettered& l) { return l.letter == label; });
      if (it == letters.end()) {
        letters.push_back({label, {}, false, false});
        it = letters.end() - 1;
      }
      // "What is the second charge?" asks the body's own value.
      const bool own_value = label >= '1' && label <= '3' &&
                             in_table(std::array<std::string_view, 4>{"is", "was", "find", "are"}, word_at(tokens, k - 2));
      if (k < request) it->in_story = true;
      else if (!own_value) it->asked = true;
      if (label >= 'A' && label <= 'Z' && k < request) letter_at.push_back(k);
      owner = k < request ? static_cast<std::size_t>(it - letters.begin()) : SIZE_MAX;
      continue;
    }
    if (k < request && tokens[k].kind == TokenKind::number) {
      story_values = true;
      if (owner == SIZE_MAX) unowned_values.push_back(k);
    }
    if (owner != SIZE_MAX && tokens[k].kind == TokenKind::number) {
      // The unit as written: a compact unit token carries no folded form.
      letters[owner].units.emplace_back(k + 1 < n && tokens[k + 1].kind == TokenKind::word ? tokens[k + 1].text : "");
    }
  }
  if (related_body_values(tokens, request)) return true;
  if (pronoun_of_two_bodies(tokens, request)) return true;
  if (request > 0 && asked_body_not_in_story(tokens, request)) return true;
  // "A force of 12 N acts on block A" beside block B: a value before the
  // letter of its sentence is not tied to a lettered body.
  std::size_t lettered = 0;
  for (const Lettered& l : letters) lettered += l.letter >= 'A' && l.letter <= 'Z';
  if (lettered >= 2)
    for (const std::size_t v : unowned_values)
      for (const std::size_t l : letter_at)
        if (l > v && sentence_start(tokens, l) == sentence_start(tokens, v) &&
            in_table(std::array<std::string_view, 2>{"on", "to"}, word_at(tokens, l - 2)))
          return true;
  // "Ali's resistor ... Ben's resistor": one noun of two owners.
  for (const auto& [who, noun] : owned)
    for (const auto& [who2, noun2] : owned)
      if (noun != "?" && noun == noun2 && who != who2) return true;
  // The request asks about Sam's ball; the story gives Jo's ball and only
  // names Sam: the values are Jo's.
  for (const auto& [who, noun] : owned) {
    if (noun != "?") continue;
    bool in_story = false, other = false;
    for (const auto& [who2, noun2] : owned) {
      if (noun2 == "?") continue;
      if (who2 == who) in_story = true;
      else other = true;
    }
    if (other && !in_story) return true;
  }
  // A body asked by its letter lacks a kind of value another lettered body
  // has: that value is not the asked body's. An ordinal the story never names ("the second ball" after "a 2 kg ball
  // ... a stationary 1 kg ball") is read by the other rules.
  for (const Lettered& asked : letters) {
    if (!asked.asked) continue;
    if (!asked.in_story && asked.letter >= '1' && asked.letter <= '3') {
      // "The first pendulum is 1 m long ... the second pendulum": the only
      // values are another ordinal body's.
      for (const Lettered& other : letters)
        if (&other != &asked && other.in_story && other.letter >= '1' && other.letter <= '3' && !other.units.empty())
          return true;
      continue;
    }
    // "a 2 kg trolley moves at 3 m/s towards a second trolley": the story
    // gives the asked body no value of its own.
    if (asked.in_story && asked.units.empty() && story_values) return true;
    for (const Lettered& other : letters) {
      if (other.asked) continue;
      for (const std::string& unit : other.units)
        if (std::find(asked.units.begin(), asked.units.end(), unit) == asked.units.end()) return true;
    }
  }
  return false;
}

void owner_before_asked(const model::ModelPack& pack, std::vector<Token>& tokens) {
  // Bodies a data sheet names without other words: the sorts a pronoun
  // may stand for, and the parts and bodies of machines, skies and beams.
  static constexpr std::array<std::string_view, 34> more = {
      "rotor",  "wheel",    "flywheel", "disc",     "disk",    "star",    "planet",
      "moon",   "pallet",   "belt",     "conveyor", "particle", "ion",    "electron",
      "proton", "droplet",  "pendulum", "bob",      "liquid",  "gas",     "train",
      "lift",   "elevator", "motor",    "engine",   "pump",    "turbine", "heater",
      "kettle", "lamp",     "bulb",     "track",    "load",    "trailer"};
  const auto body_name = [&](std::string_view w) { return body_sort(w) || in_table(more, w); };
  const auto [start, end] = request_position(tokens);
  std::size_t k = 0;
  const bool request = is_word(tokens, start) && in_table(RequestWords, tokens[start].folded);
  if (request) {
    k = start + 1;
    while (k < end && is_word(tokens, k) &&
           (tokens[k].folded == "is" || tokens[k].folded == "was" || tokens[k].folded == "the"))
      ++k;
  } else {
    k = last_sentence_start(tokens);
    if (is_word(tokens, k) && tokens[k].folded == "the") ++k;
  }
  if (!is_word(tokens, k) || !is_word(tokens, k + 1) || is_possessive(tokens[k].folded)) return;
  const std::string noun = tokens[k].folded;
  if (!body_name(noun)) return;
  // Without a request the body asked about is not told from the others
  // ("A 3 kg ball hits a block at 4 m/s. Block kinetic energy?"): only a
  // question of one body is read so.
  if (!request) {
    WordSet asked;
    add_body_word(asked, noun);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if (i == k || !is_word(tokens, i)) continue;
      std::string w = without_apostrophes(tokens[i].folded);
      if (!body_name(w)) continue;
      WordSet other;
      add_body_word(other, w);
      if (!meets(other, asked)) return;
    }
  }
  // "gas constant", "spring constant": a body's name that is a word of a
  // quantity's name is read with it.
  const std::string& next = tokens[k + 1].folded;
  bool opens_label = false;
  for (const auto& [phrase, label] : pack.labels) {
    const WordList& w = remembered_phrase_words(phrase);
    if (std::ranges::find(w, noun) != w.end() ||
        std::ranges::find(w, index::normalize_word(noun)) != w.end())
      return;
    if (!w.empty() && (w[0] == next || w[0] == index::normalize_word(next))) opens_label = true;
  }
  if (!opens_label) return;
  // "the gas' pressure": the word itself stays whole without the apostrophe.
  // Written in lower case: a capital opening the sentence is no name's
  // ("Block's" would read as a name, as "Earth's" does).
  const std::string_view mark = noun.ends_with('s') ? "'" : "'s";
  tokens[k].text = noun + std::string(mark);
  tokens[k].folded = tokens[k].text;
}

}  // namespace torven::reader
