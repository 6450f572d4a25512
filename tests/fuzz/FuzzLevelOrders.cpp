// content/levels/scene<N>.json: the segment orders of a race scene's levels.
#include "FuzzInput.h"
#include "platform/device/ContentJson.h"
#include "track/LevelOrders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  try {
    LevelOrders orders = ReadLevelOrders(folder.Put("scene1.json", data, size));
    (void)LevelOrdersText(orders);
  } catch (const engine::ContentError&) {
  }
  return 0;
}
