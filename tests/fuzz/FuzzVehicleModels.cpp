// content/vehicles.json: the vehicle models and their tuning.
#include "FuzzInput.h"
#include "platform/device/ContentJson.h"
#include "vehicle/VehicleModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  try {
    LoadVehicleModels(folder.Put("vehicles.json", data, size));
  } catch (const engine::ContentError&) {
  }
  return 0;
}
