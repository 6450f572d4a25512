#pragma once

#include "platform/core/Behaviour.h"

class loading;

/// Lets a returning player (one who has answered the consent dialog before this run) end the
/// boot splash at once with any key, click, touch or gamepad button, once the splash's first
/// second has passed. A first launch's splash runs its full length.
class SplashSkip final : public engine::Behaviour {
 public:
  /// The splash it ends (its menu root is shown).
  loading* splash = nullptr;
  /// Presses before this many seconds of the splash are not taken.
  static constexpr double kUnskippableSeconds = 1;

  void Start() override;
  void Update() override;

 private:
  bool returning = false;
  double startedAt = 0;
};
