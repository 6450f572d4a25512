#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
}

/// Rotating tips on a loading panel: every 3 seconds the text changes to the next hint (in
/// order, or at random).
class hintLoading final : public engine::Behaviour {
 public:
  std::vector<std::string> hints;
  /// The object whose UI text shows the hint (typed out when it has an `AutoType`).
  engine::GameObject* hint_text = nullptr;
  /// The hint last shown; -1 after stepping past the last one.
  int hintsIndex = 0;
  /// Steps through the hints in order instead of at random.
  bool isLinear = true;

  /// Changes the hint every 3 seconds until the panel's scene goes: in game time, or in real
  /// time while the game is paused (race screens show their loading panel paused).
  engine::Sequence ShowHints();

 private:
  void ShowHint(const std::string& hint);
};
