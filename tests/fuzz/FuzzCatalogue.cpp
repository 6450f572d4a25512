// content/catalogue.json: prices, level tables and rewards, checked at load.
#include "FuzzInput.h"
#include "data/CatalogueFile.h"
#include "platform/device/ContentJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  try {
    ReadCatalogue(folder.Put("catalogue.json", data, size));
  } catch (const engine::ContentError&) {
    // A clear content error is the answer to a bad file.
  }
  return 0;
}
