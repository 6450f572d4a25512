#include <iostream>
#include <string>
#include <vector>

#include "app/ContentLocation.h"
#include "track/LevelGenTool.h"

// Fills level orders and Challange records: see track/LevelGenTool.h.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return RunLevelGen(args, FindContentDir(ExecutablePath()), std::cout, std::cerr);
}
