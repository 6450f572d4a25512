#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
}

/// The stars on a level button: as many shown as the level's best result.
class LevelsStars final : public engine::Behaviour {
 public:
  /// The star objects, hidden until a result fills them.
  std::vector<engine::GameObject*> stars;

  /// Shows the best stars of Simple level `levelnum` (0-based).
  void ApplyStars(int levelnum);
  /// The same for a Challange level.
  void ApplyStarsChallange(int levelnum);
  /// The same for a Multiplayer level.
  void ApplyStarsMultiplayer(int levelnum);

 private:
  void Show(int earned);
};
