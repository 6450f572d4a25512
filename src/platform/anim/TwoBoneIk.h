#pragma once

#include "platform/core/Math.h"

namespace engine {

/// A two-bone limb in the side plane (upper arm and forearm, thigh and shin). Angles are
/// world angles in degrees, counter-clockwise from +x; lengths in metres.
struct TwoBoneLimb {
  Vec2 root;
  float upperLength = 0.0f;
  float lowerLength = 0.0f;
  float upperAngle = 0.0f;
  float lowerAngle = 0.0f;

  /// Where the middle joint (elbow, knee) is.
  Vec2 Middle() const;
  /// Where the end of the lower bone (wrist, ankle) is.
  Vec2 End() const;
};

/// Turns the limb so its end reaches toward `goal`, blended by `weight` (0: the limb as it
/// is, 1: at the goal). The joint keeps bending the way it bent (`bendSign` +1 bends
/// counter-clockwise, -1 clockwise, for a straight limb). Out of reach the limb points straight
/// at the goal; too close it folds as far as it can.
TwoBoneLimb SolveTwoBone(const TwoBoneLimb& limb, Vec2 goal, float weight, float bendSign = 1.0f);

/// The shortest turn from `from` to `to` by `t` (0..1), degrees.
float LerpAngle(float from, float to, float t);

}  // namespace engine
