#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Named float channels an animation produces: joint angles in degrees, offsets in metres
/// (humanoid bones use their bone names, see `HumanoidSkeleton`).
class Pose {
 public:
  void Set(std::string_view channel, float value);
  /// The channel's value, or `fallback` when the pose does not set it.
  float Get(std::string_view channel, float fallback = 0.0f) const;
  bool Has(std::string_view channel) const { return values.find(channel) != values.end(); }
  void Clear() { values.clear(); }
  const std::map<std::string, float, std::less<>>& Values() const { return values; }

 private:
  std::map<std::string, float, std::less<>> values;
};

}  // namespace engine
