/*
 * Advances the virtual cameras, then moves this object and its camera's zoom to the live one's
 * framing. A switch records the current view as the blend's start; later steps ease from there to
 * the live camera.
 */
#include "platform/render/CameraBrain.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"

namespace engine {

void CameraBrain::LateUpdate() {
  Step(Time::deltaTime());
}

void CameraBrain::Step(float deltaSeconds) {
  World& world = gameObject()->world();
  // Those not live are updated too, before the live one is chosen and read.
  for (VirtualCamera* v : VirtualCamera::InWorld(world)) v->UpdateState(deltaSeconds);
  VirtualCamera* live = VirtualCamera::Live(world);
  if (!live) return;
  Camera* camera = gameObject()->GetComponent<Camera>();
  Vec3 position = transform().position();
  if (live != live_.Get()) {
    // The first camera is taken at once; later switches blend from where the view is.
    live_ = live;
    fromCentre_ = position.xy();
    fromSize_ = camera ? camera->orthographicSize : live->size();
    blend_ = !hadLive_ || blendSeconds <= 0 ? 1 : 0;
    hadLive_ = true;
  } else if (blend_ < 1) {
    blend_ = std::min(1.0f, blend_ + deltaSeconds / blendSeconds);
  }
  // Smoothstep eases both ends: a blend of 0.25 gives t = 0.15625.
  float t = blend_ * blend_ * (3 - 2 * blend_);
  // The goal is read afresh each step, so a blend tracks a moving camera.
  Vec2 c = fromCentre_ + (live->centre() - fromCentre_) * t;
  transform().SetPosition({c.x, c.y, position.z});
  if (camera) camera->orthographicSize = Lerp(fromSize_, live->size(), t);
}

}  // namespace engine
