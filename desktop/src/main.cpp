#include <cstdio>
#include <cstring>

// The window program; for now it answers only --version and --help.
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-V") == 0) {
      std::puts("TORVEN Classical Physics 1.2.0 (model classical_physics)");
      return 0;
    }
  }
  std::puts("usage: torven-classical-physics [--open <model>/<capability>] [--theme dark|light] "
            "[--ask \"question\"] [--selftest] [--version]");
  return 0;
}
