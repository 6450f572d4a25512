#pragma once

#include "platform/core/Behaviour.h"

/// Plays its object's open/close tween (a fade overlay covering and uncovering the screen).
class PlayUIAnim final : public engine::Behaviour {
 public:
  /// Opens the object's tween if it is closed, closes it if it is open.
  void PlayAnim();
};
