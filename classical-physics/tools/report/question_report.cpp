// Prints how the compiled-in model reads the question corpora: of the
// answerable questions, how many are answered with the right value, with a
// wrong one, or declined (asked about); of the questions it must decline, how
// many it declined.
//
//   torven-question-report [--list] [corpus.json ...]
//   torven-question-report --ask "question"
//   torven-question-report --right corpus.json   the questions answered right,
//                                                one a line (the data test's list)
//
// Without corpus files it reads the two corpora of the repository.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/tools/report/question_corpus.hpp"

namespace {

using namespace torven;

double percent(std::size_t part, std::size_t whole) {
  return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

const char* verdict_name(corpus::Verdict v) {
  switch (v) {
    case corpus::Verdict::right: return "right";
    case corpus::Verdict::wrong: return "WRONG";
    case corpus::Verdict::declined: return "declined";
  }
  return "";
}

bool report(const std::string& path, bool list) {
  const auto c = corpus::read_corpus_file(path);
  if (!c) {
    std::fprintf(stderr, "%s\n", c.error().c_str());
    return false;
  }
  corpus::Figures f;
  for (const corpus::AnswerableItem& item : c->answerable) {
    const corpus::Judged j = corpus::judge_answerable(item);
    ++f.answerable;
    switch (j.verdict) {
      case corpus::Verdict::right: ++f.right; break;
      case corpus::Verdict::wrong: ++f.wrong; break;
      case corpus::Verdict::declined: ++f.declined; break;
    }
    if (list && j.verdict != corpus::Verdict::right)
      std::printf("  %-8s [%s] %s -> %s %s %s (expected %.6g %s)\n", verdict_name(j.verdict),
                  item.topic.c_str(), item.question.c_str(), j.outcome.c_str(),
                  j.capability.c_str(), j.value ? std::to_string(*j.value).c_str() : "",
                  item.value, item.unit.c_str());
  }
  for (const corpus::DeclineItem& item : c->decline) {
    const corpus::Judged j = corpus::judge_decline(item);
    ++f.decline;
    if (j.verdict == corpus::Verdict::declined) {
      ++f.declined_ok;
    } else if (list) {
      std::printf("  ANSWERED [%s] %s -> %s %g\n", item.why.c_str(), item.question.c_str(),
                  j.capability.c_str(), j.value.value_or(0.0));
    }
  }
  std::printf("%s\n", path.c_str());
  std::printf("  answerable %zu: right %zu (%.1f%%), wrong %zu, declined or asked %zu\n",
              f.answerable, f.right, percent(f.right, f.answerable), f.wrong, f.declined);
  std::printf("  must decline %zu: declined or asked %zu (%.1f%%)\n", f.decline, f.declined_ok,
              percent(f.declined_ok, f.decline));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> paths;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--ask" && i + 1 < argc) {
      std::printf("%s\n", base::write_json(reader::ask_model(argv[++i])).c_str());
      return 0;
    }
    if (arg == "--right" && i + 1 < argc) {
      const auto c = corpus::read_corpus_file(argv[++i]);
      if (!c) {
        std::fprintf(stderr, "%s\n", c.error().c_str());
        return 1;
      }
      // A question written over several lines cannot stand on one line of
      // the list: it is left out.
      for (const corpus::AnswerableItem& item : c->answerable)
        if (item.question.find_first_of("\r\n") == std::string::npos &&
            corpus::judge_answerable(item).verdict == corpus::Verdict::right)
          std::printf("%s\n", item.question.c_str());
      return 0;
    }
    if (arg == "--list") {
      list = true;
    } else {
      paths.emplace_back(arg);
    }
  }
  if (paths.empty()) {
    const std::string dir = std::string(TORVEN_SOURCE_DIR) + "/classical-physics/tests/questions/";
    paths = {dir + "tuning.json", dir + "drills.json", dir + "measured.json"};
  }
  bool ok = true;
  for (const std::string& path : paths) ok = report(path, list) && ok;
  return ok ? 0 : 1;
}
