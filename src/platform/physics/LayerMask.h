#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

/// The project's physics layers by number: the one place they are named. Numbers without a name
/// are free. A scene object's `layer` holds the number.
inline constexpr std::array<std::string_view, 32> kLayerNames = {
    "Default",  // 0
    "TransparentFX",
    "Ignore Raycast",
    "",
    "Water",  // 4
    "UI",
    "",
    "",
    "Motorcycle",  // 8: the vehicle's colliders
    "Ragdoll",     // the rider's ragdoll after a crash
    "Environment",
    "LevelTriggers",  // 11: scripted track triggers the rider may pass through
};

/// Layer names, numbers and masks (bit n set = layer n).
class LayerMask {
 public:
  static constexpr uint32_t kAllLayers = ~uint32_t{0};
  static constexpr int kIgnoreRaycastLayer = 2;
  /// Every layer but "Ignore Raycast": what rays test unless told otherwise.
  static constexpr uint32_t kDefaultRaycastLayers = ~(uint32_t{1} << kIgnoreRaycastLayer);

  /// The number of a named layer, or -1 if no layer has that name. Inline and constexpr, so a
  /// mask of literal names costs nothing where it is asked for (rays ask every step).
  static constexpr int NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (size_t i = 0; i < kLayerNames.size(); ++i) {
      if (kLayerNames[i] == name) return int(i);
    }
    return -1;
  }
  /// The name of a layer, or "" for an unnamed or out-of-range number.
  static std::string_view LayerToName(int layer);
  /// The mask of one layer number (0 for an out-of-range one).
  static constexpr uint32_t Bit(int layer) {
    return layer >= 0 && layer < 32 ? uint32_t{1} << layer : 0;
  }
  /// The mask of the named layers; unknown names add nothing.
  template <class... Names>
  static constexpr uint32_t GetMask(const Names&... names) {
    return (uint32_t{0} | ... | Bit(NameToLayer(std::string_view(names))));
  }
};

}  // namespace engine
