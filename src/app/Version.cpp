/*
 * Returns the RIDGEFLIP_VERSION text that is fixed when the program is built.
 */
#include "app/Version.h"

const char* GameVersion() {
  return RIDGEFLIP_VERSION;
}
