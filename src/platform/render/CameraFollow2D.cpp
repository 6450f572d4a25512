/*
 * Moves this object towards the target's position plus an offset, smoothed each late update or at
 * once through Snap.
 */
#include "platform/render/CameraFollow2D.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Smoothing.h"

namespace engine {

void CameraFollow2D::LateUpdate() {
  Follow(Time::deltaTime());
}

void CameraFollow2D::Follow(float deltaSeconds) {
  Transform* t = target.Get();
  if (!t) return;
  Vec3 p = transform().position();
  Vec2 goal = t->position().xy() + offset;
  // Only x and y are smoothed; z is kept, so the object stays at its own depth.
  transform().SetPosition(Vec3(SmoothTowards(p.xy(), goal, smoothTime, deltaSeconds), p.z));
}

void CameraFollow2D::Snap() {
  if (Transform* t = target.Get()) {
    transform().SetPosition(Vec3(t->position().xy() + offset, transform().position().z));
  }
}

}  // namespace engine
