#pragma once

#include "data/EconomyManager.h"
#include "platform/core/GameObject.h"

struct GameEconomy;

// Small reaches the menu's screens share: their objects may be missing from a scene (an authored
// value not set), and the catalogue lives in the progress store, which may not be there either.

/// Shows or hides `object`; nothing when it is missing.
inline void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

/// The run's catalogue, or null without a progress store.
inline GameEconomy* Catalogue() {
  return EconomyManager::instance ? EconomyManager::instance->Game_Eco : nullptr;
}
