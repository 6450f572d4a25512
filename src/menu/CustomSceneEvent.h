#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/UiEvent.h"

/// Lets an animation event or a button's authored list (by the name "CallEvent") fire an event
/// bound where the scene is made.
class CustomSceneEvent final : public engine::Behaviour {
 public:
  CustomSceneEvent();

  engine::UiEvent<> customEvent;

  void CallEvent();
};
