/*
 * Keeps named float channels in an ordered map whose transparent comparator finds string_view keys
 * directly, so a std::string is built only for a new channel.
 */
#include "platform/anim/Pose.h"

namespace engine {

void Pose::Set(std::string_view channel, float value) {
  auto it = values.find(channel);
  if (it == values.end()) {
    values.emplace(std::string(channel), value);
  } else {
    it->second = value;
  }
}

float Pose::Get(std::string_view channel, float fallback) const {
  auto it = values.find(channel);
  return it == values.end() ? fallback : it->second;
}

}  // namespace engine
