#include <cstdio>

#include "app/Version.h"

int main() {
  std::printf("ridgeflip %s\n", GameVersion());
  return 0;
}
