/*
 * Overlays a pose's channels on a transform's local position, Euler angles and scale, writing a
 * vector back only when the pose sets at least one of its axes.
 */
#include "platform/anim/TransformChannels.h"

#include <string>

namespace engine {
namespace {

// Axes without a channel keep the value the caller loaded into v: (1, 0, 3) with only ".y" set to
// 2 becomes (1, 2, 3).
bool Channels(const Pose& pose, const std::string& prefix, Vec3& v) {
  bool any = false;
  float* parts[] = {&v.x, &v.y, &v.z};
  const char* axes[] = {".x", ".y", ".z"};
  for (int i = 0; i < 3; ++i) {
    const std::string name = prefix + axes[i];
    if (pose.Has(name)) {
      *parts[i] = pose.Get(name);
      any = true;
    }
  }
  return any;
}

}  // namespace

void ApplyTransformChannels(const Pose& pose, Transform& transform) {
  if (pose.Values().empty()) return;
  Vec3 position = transform.localPosition();
  if (Channels(pose, "localPosition", position)) transform.SetLocalPosition(position);
  Vec3 euler = transform.localEulerAngles();
  if (Channels(pose, "localEulerAngles", euler)) transform.SetLocalEulerAngles(euler);
  Vec3 scale = transform.localScale();
  if (Channels(pose, "localScale", scale)) transform.SetLocalScale(scale);
}

}  // namespace engine
