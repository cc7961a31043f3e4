#pragma once
// Question corpora: questions worded as people write them, each with its value
// worked out independently, and questions the program must decline. The
// report command and the data test read them the same way.

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.hpp"

namespace torven::corpus {

struct AnswerableItem {
  std::string topic;
  std::string question;
  std::string quantity;
  double value = 0.0;  // SI
  std::string unit;
  double relative_tolerance = 1e-3;
};

struct DeclineItem {
  std::string question;
  std::string why;
};

struct Corpus {
  std::vector<AnswerableItem> answerable;
  std::vector<DeclineItem> decline;
};

// Reads a corpus document; a message naming the first malformed item when it
// is not one.
std::expected<Corpus, std::string> read_corpus(std::string_view json_text);
std::expected<Corpus, std::string> read_corpus_file(const std::string& path);

// Whether a computed value agrees with a worked one.
bool within(double got, double expected, double relative_tolerance);

enum class Verdict { right, wrong, declined };

struct Judged {
  Verdict verdict = Verdict::declined;
  std::string outcome;               // the outcome code of the question
  std::string capability;            // what it was read as ("" when nothing)
  std::optional<double> value;       // the answer's value when solved
};

// Asks the question and judges the answer against the item: right when the
// outcome is SOLVED and the value lies within the item's relative tolerance.
Judged judge_answerable(const AnswerableItem& item);

// Whether a question that must be declined was declined or asked about
// (anything but SOLVED).
Judged judge_decline(const DeclineItem& item);

struct Figures {
  std::size_t answerable = 0, right = 0, wrong = 0, declined = 0;
  std::size_t decline = 0, declined_ok = 0;
};

}  // namespace torven::corpus
