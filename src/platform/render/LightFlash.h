#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {

class World;

/// A light that brightens the whole scene while its object is shown (lightning: the thunder
/// sequence shows and hides it). The render pass lights up quickly and fades out over a few
/// frames, drawn as one additive overlay.
class LightFlash final : public Behaviour {
 public:
  Color color{1, 1, 1, 1};
  /// Strength of the overlay at full flash, 0 to 1.
  float intensity = 0.45f;

  void OnEnable() override;
  void OnDisable() override;

  /// The lights shown in `world`.
  static std::vector<LightFlash*> InWorld(const World& world);
};

/// The flash the render pass draws: follows the shown lights with a quick rise and a slower
/// fade, on game time.
class FlashEnvelope {
 public:
  /// Seconds to rise and to fade (time constants).
  float attackSeconds = 0.02f, decaySeconds = 0.12f;

  /// Moves toward `target` (0 to 1) by `deltaSeconds`; returns the level.
  float Step(float target, float deltaSeconds);
  float level() const { return level_; }

 private:
  float level_ = 0;
};

}  // namespace engine
