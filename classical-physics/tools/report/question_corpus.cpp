/*
 * Loads a question corpus from JSON and judges each question by asking the compiled-in model
 * through reader::ask_model. read_corpus_file reads the whole file and hands its text to
 * read_corpus, which requires both lists and stops at the first malformed item. judge_answerable
 * and judge_decline each send one question through ask and turn its outcome and value into a
 * Verdict, with within deciding whether a computed value agrees with the worked one.
 */
#include "classical-physics/tools/report/question_corpus.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

#include "classical-physics/src/bundled_ask.hpp"

namespace torven::corpus {
namespace {

std::string text_of(const base::Json& o, std::string_view key) {
  const base::Json* v = o.find(key);
  return v != nullptr && v->is_string() ? v->as_string() : std::string();
}

// Only a SOLVED outcome whose answer has a numeric "value" sets j.value. The verdict is left at
// its default of declined for the judging functions to set.
Judged ask(std::string_view question) {
  Judged j;
  const base::Json o = reader::ask_model(question);
  j.outcome = text_of(o, "outcome");
  j.capability = text_of(o, "capability");
  if (j.outcome == "SOLVED")
    if (const base::Json* answer = o.find("answer"))
      if (const base::Json* v = answer->find("value"); v && v->is_number()) j.value = v->to_double();
  return j;
}

}  // namespace

bool within(double got, double expected, double relative_tolerance) {
  // A worked value of 0 leaves no relative room: allow rounding noise only.
  const double room = expected == 0.0 ? 1e-12 : relative_tolerance * std::fabs(expected);
  // A NaN or infinite result fails before any comparison.
  return std::isfinite(got) && std::fabs(got - expected) <= room;
}

std::expected<Corpus, std::string> read_corpus(std::string_view json_text) {
  auto doc = base::parse_json(json_text);
  if (!doc) return std::unexpected(doc.error());
  if (!doc->is_object()) return std::unexpected(std::string("the corpus is not an object"));
  Corpus c;
  const base::Json* answerable = doc->find("answerable");
  const base::Json* decline = doc->find("decline");
  if (answerable == nullptr || !answerable->is_array() || decline == nullptr || !decline->is_array())
    return std::unexpected(std::string("the corpus needs the lists \"answerable\" and \"decline\""));
  for (std::size_t i = 0; i < answerable->as_array().size(); ++i) {
    const base::Json& item = answerable->as_array()[i];
    AnswerableItem a;
    a.topic = text_of(item, "topic");
    a.question = text_of(item, "question");
    a.quantity = text_of(item, "quantity");
    a.unit = text_of(item, "unit");
    const base::Json* value = item.find("value");
    const base::Json* tol = item.find("relative_tolerance");
    const double nan = std::nan("");
    const double v = value && value->is_number() ? value->to_double().value_or(nan) : nan;
    // A missing tolerance keeps AnswerableItem's default of 1e-3. A non-numeric tolerance, like a
    // non-numeric or missing value, becomes NaN so that the check below rejects the item.
    const double t = tol == nullptr ? a.relative_tolerance
                     : tol->is_number() ? tol->to_double().value_or(nan)
                                        : nan;
    // !(t >= 0.0) is true for NaN as well as for negative numbers, so both reject the item.
    if (a.question.empty() || !std::isfinite(v) || !(t >= 0.0))
      return std::unexpected("answerable item " + std::to_string(i) +
                             " needs a question, a finite value and a tolerance of at least 0");
    a.value = v;
    a.relative_tolerance = t;
    c.answerable.push_back(std::move(a));
  }
  for (std::size_t i = 0; i < decline->as_array().size(); ++i) {
    const base::Json& item = decline->as_array()[i];
    DeclineItem d{text_of(item, "question"), text_of(item, "why")};
    if (d.question.empty())
      return std::unexpected("decline item " + std::to_string(i) + " needs a question");
    c.decline.push_back(std::move(d));
  }
  return c;
}

std::expected<Corpus, std::string> read_corpus_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::unexpected("cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  auto c = read_corpus(text.str());
  if (!c) return std::unexpected(path + ": " + c.error());
  return c;
}

Judged judge_answerable(const AnswerableItem& item) {
  Judged j = ask(item.question);
  if (j.outcome != "SOLVED") {
    j.verdict = Verdict::declined;
  } else if (j.value && within(*j.value, item.value, item.relative_tolerance)) {
    j.verdict = Verdict::right;
  } else {
    j.verdict = Verdict::wrong;
  }
  return j;
}

Judged judge_decline(const DeclineItem& item) {
  Judged j = ask(item.question);
  j.verdict = j.outcome == "SOLVED" ? Verdict::wrong : Verdict::declined;
  return j;
}

}  // namespace torven::corpus
