#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"

namespace engine {
class Transform;
}

/// Finds bones by name in a rig, and copies a pose between two rigs with the same bone names.
class AutoCharacterSetup final : public engine::Behaviour {
 public:
  /// The first descendant of `searchNode` named `name`, depth first in child order; never
  /// `searchNode` itself; null when none.
  static engine::Transform* FindChild(std::string_view name, engine::Transform* searchNode);
  /// Gives every same-named transform under `targetObject` the local position and rotation of
  /// its match in `sourceObject`'s hierarchy (inactive parts included).
  static void AutoSetupTransforms(engine::Transform* sourceObject, engine::Transform* targetObject);

  // The authoring buttons; at run time they do nothing.
  void AutoSetupRig() {}
  void AutoSetupTransforms() {}
};
