/*
 * Looks up a layer's name in the fixed table.
 */
#include "platform/physics/LayerMask.h"

namespace engine {

std::string_view LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < int(kLayerNames.size()) ? kLayerNames[size_t(layer)] : "";
}

}  // namespace engine
