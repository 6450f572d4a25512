#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class Button;
}

/// Keeps a dismiss button unpressable for `delay` seconds of real time after its panel opens,
/// so a press meant for the screen before doesn't land on it (also on a paused screen).
class DelayEnableButton final : public engine::Behaviour {
 public:
  engine::Button* NotNowButton = nullptr;
  float delay = 0.5f;

  void OnEnable() override;

 private:
  engine::Sequence EnableLater();
  engine::SequenceHandle waiting_;
};
