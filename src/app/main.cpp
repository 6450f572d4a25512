#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Version.h"

int main(int argc, char** argv) {
  CommandLineResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "ridgeflip: %s\n", parsed.error.c_str());
    return 2;
  }
  const CommandLine& options = parsed.options;
  if (options.help) {
    std::fputs(CommandLineHelp().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("ridgeflip %s\n", GameVersion());
    return 0;
  }
  std::fprintf(stderr, "ridgeflip: nothing to run yet\n");
  return 1;
}
