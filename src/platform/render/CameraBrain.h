#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {

class VirtualCamera;

/// Sits on the camera and puts it where the live virtual camera frames, blending over
/// `blendSeconds` when another one goes live. Frozen while the time scale is 0.
class CameraBrain final : public Behaviour {
 public:
  /// How long a change of live virtual camera takes, seconds.
  float blendSeconds = 0.6f;

  void LateUpdate() override;
  /// Advances the virtual cameras and the blend by `deltaSeconds`.
  void Step(float deltaSeconds);
  /// The virtual camera the brain follows, or null.
  VirtualCamera* liveCamera() const { return live_.Get(); }

 private:
  Handle<VirtualCamera> live_;
  Vec2 fromCentre_{};
  float fromSize_ = 0;
  float blend_ = 1;  // 0 at a switch, 1 once the blend is done
  bool hadLive_ = false;
};

}  // namespace engine
