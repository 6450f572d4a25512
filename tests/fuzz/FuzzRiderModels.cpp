// content/riders.json: the riders' bodies and portraits.
#include "FuzzInput.h"
#include "platform/device/ContentJson.h"
#include "vehicle/RiderModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  try {
    LoadRiderModels(folder.Put("riders.json", data, size));
  } catch (const engine::ContentError&) {
  }
  return 0;
}
