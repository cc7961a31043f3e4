// Runs the harnesses over the files of their seed corpora once each, so that
// the test suite replays, with the ordinary compiler, every input the
// fuzzers were seeded with or once found. The harnesses are compiled into
// this one program under names of their own (see CMakeLists.txt).
//
//   fuzz_replay <harness> <file or directory>...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

using Harness = int (*)(const std::uint8_t*, std::size_t);

#define TORVEN_HARNESS(name) \
  extern "C" int torven_fuzz_##name(const std::uint8_t* data, std::size_t size);
TORVEN_HARNESS(json)
TORVEN_HARNESS(pack)
TORVEN_HARNESS(units)
TORVEN_HARNESS(expr)
TORVEN_HARNESS(compute)
TORVEN_HARNESS(ask)
TORVEN_HARNESS(search)
TORVEN_HARNESS(pyre)
TORVEN_HARNESS(coerce)
TORVEN_HARNESS(explain)
TORVEN_HARNESS(figures)
#undef TORVEN_HARNESS

namespace {

struct Entry {
  std::string_view name;
  Harness run;
};

constexpr Entry kHarnesses[] = {
    {"json", torven_fuzz_json},       {"pack", torven_fuzz_pack},
    {"units", torven_fuzz_units},     {"expr", torven_fuzz_expr},
    {"compute", torven_fuzz_compute}, {"ask", torven_fuzz_ask},
    {"search", torven_fuzz_search},   {"pyre", torven_fuzz_pyre},
    {"coerce", torven_fuzz_coerce},   {"explain", torven_fuzz_explain},
    {"figures", torven_fuzz_figures},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fuzz_replay <harness> <file or directory>...\n");
    return 2;
  }
  Harness run = nullptr;
  for (const Entry& e : kHarnesses)
    if (e.name == argv[1]) run = e.run;
  if (!run) {
    std::fprintf(stderr, "fuzz_replay: no harness '%s'\n", argv[1]);
    return 2;
  }
  std::vector<std::filesystem::path> files;
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path p(argv[i]);
    if (std::filesystem::is_directory(p)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(p))
        if (entry.is_regular_file()) files.push_back(entry.path());
    } else {
      files.push_back(p);
    }
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("%s: replayed %zu inputs\n", argv[1], files.size());
  return files.empty() ? 1 : 0;
}
