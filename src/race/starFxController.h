#pragma once

#include <array>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Sequence.h"

namespace engine {
struct AudioClip;
class GameObject;
}  // namespace engine

/// The result screen's star burst: shows one burst per star earned, `delay` apart, each with
/// its sound. The down-arrow key replays it.
class starFxController final : public engine::Behaviour {
 public:
  /// The most recently created effect.
  static starFxController* myStarFxController;

  /// One burst per star.
  std::array<engine::GameObject*, 3> starFX{};
  /// Stars to burst.
  int ea = 0;
  int currentEa = 0;
  /// Pause between bursts, counted down by 0.05 a frame.
  float delay = 1;
  float currentDelay = 1;
  bool isEnd = false;
  std::shared_ptr<const engine::AudioClip> StarSound;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Hides every burst and starts again.
  void Reset();

 private:
  engine::Sequence PlayStarSound(float seconds);
};
