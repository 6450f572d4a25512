#pragma once

#include "platform/core/Behaviour.h"

/// Two test switches for trying a scene by hand: a set switch writes one log line ("Function1"
/// before "Function2") and both go back off.
class EditorButton final : public engine::Behaviour {
 public:
  bool buttonDisplayName = false;
  bool buttonDisplayName2 = false;

  void Update() override;
};
