#pragma once

#include "platform/core/Behaviour.h"

class MainMenuController;

/// Hands the menu its songs and starts the menu's once the sound is settled: with a sound card
/// the songs (tens of milliseconds each to synthesise) are made on the audio worker, never
/// before the first frame; without one they are silent and cost nothing.
class MenuMusic : public engine::Behaviour {
 public:
  MainMenuController* menu = nullptr;
  void Update() override;
};
