#include "platform/physics/LayerMask.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (size_t i = 0; i < kLayerNames.size(); ++i) {
    if (kLayerNames[i] == name) return int(i);
  }
  return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < int(kLayerNames.size()) ? kLayerNames[size_t(layer)] : "";
}

}  // namespace engine
