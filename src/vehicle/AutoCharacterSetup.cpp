/*
 * Copies a pose between two hierarchies by name: CopyPose walks the source tree and, for each
 * node, has FindChild search the whole target tree for the first transform of that name.
 */
#include "vehicle/AutoCharacterSetup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using engine::Transform;

Transform* AutoCharacterSetup::FindChild(std::string_view name, Transform* searchNode) {
  if (!searchNode) return nullptr;
  for (Transform* child : searchNode->children()) {
    if (child->gameObject().name == name) return child;
    if (Transform* found = FindChild(name, child)) return found;
  }
  return nullptr;
}

namespace {

// A source node without a namesake below targetRoot is skipped, but its children are still
// visited. Only local values are written, so the target keeps its own place in the world.
void CopyPose(Transform* source, Transform* targetRoot) {
  if (Transform* target = AutoCharacterSetup::FindChild(source->gameObject().name, targetRoot)) {
    target->SetLocalPosition(source->localPosition());
    target->SetLocalEulerAngles(source->localEulerAngles());
  }
  for (Transform* child : source->children()) CopyPose(child, targetRoot);
}

}  // namespace

void AutoCharacterSetup::AutoSetupTransforms(Transform* sourceObject, Transform* targetObject) {
  if (!sourceObject || !targetObject) return;
  CopyPose(sourceObject, targetObject);
}
