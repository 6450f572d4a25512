#pragma once

#include "platform/core/Behaviour.h"
#include "race/Tutorialpanel.h"

/// A hint trigger along a tutorial track: the player riding into it opens its hint, once.
class TutorialActive final : public engine::Behaviour {
 public:
  TutorialType GetTutorialType = TutorialType::race;

  void OnTriggerEnter(engine::Collider& other) override;
};
