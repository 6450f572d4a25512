// Runs the sandbox scene: sandbox [--headless] [--screenshot FILE --at SECONDS] [--seconds S]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "scenes/SandboxRunner.h"

int main(int argc, char** argv) {
  SandboxOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == "--headless") {
      options.headless = true;
    } else if (a == "--screenshot" && hasValue) {
      options.screenshot = argv[++i];
    } else if (a == "--at" && hasValue) {
      options.atSeconds = std::atof(argv[++i]);
    } else if (a == "--seconds" && hasValue) {
      options.maxSeconds = std::atof(argv[++i]);
    } else {
      std::fprintf(stderr,
                   "usage: sandbox [--headless] [--screenshot FILE --at SECONDS] [--seconds S]\n");
      return 2;
    }
  }
  return RunSandbox(options);
}
