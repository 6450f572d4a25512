#pragma once

#include "platform/anim/Pose.h"
#include "platform/core/Transform.h"

namespace engine {

/// Moves a transform by the pose channels named after its local values: "localPosition.x",
/// ".y", ".z" (metres), "localEulerAngles.x", ".y", ".z" (degrees), "localScale.x", ".y",
/// ".z". Values the pose does not set stay as they are.
void ApplyTransformChannels(const Pose& pose, Transform& transform);

}  // namespace engine
