#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

class GameObject;

/// Settings for a whole UI subtree: its alpha multiplies down the hierarchy, and it can make
/// every widget below non-interactable or let the pointer through to what lies underneath.
class CanvasGroup final : public Behaviour {
 public:
  /// 0 transparent to 1 opaque; multiplies with the groups above.
  float alpha = 1;
  /// False makes every widget below non-interactable (drawn in its disabled tint).
  bool interactable = true;
  /// False lets the pointer pass through this subtree to what lies beneath.
  bool blocksRaycasts = true;

  /// True unless an enabled group on the object or above it is non-interactable.
  static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
