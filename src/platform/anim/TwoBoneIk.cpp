/*
 * Solves a two-bone limb analytically in the plane. The goal is first blended with the current end
 * point, then the triangle formed by both bone lengths and the distance to that target gives the
 * upper angle. The lower bone is aimed last, from the new middle joint to the point reached.
 */
#include "platform/anim/TwoBoneIk.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec2 Direction(float degrees) {
  return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
}

float AngleOf(Vec2 v) {
  return std::atan2(v.y, v.x) * kRad2Deg;
}

}  // namespace

Vec2 TwoBoneLimb::Middle() const {
  return root + Direction(upperAngle) * upperLength;
}

Vec2 TwoBoneLimb::End() const {
  return Middle() + Direction(lowerAngle) * lowerLength;
}

float LerpAngle(float from, float to, float t) {
  // From 350 to 10 the raw difference is -340, which becomes +20; the result is not wrapped, so t
  // = 1 gives 370.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return from + delta * t;
}

TwoBoneLimb SolveTwoBone(const TwoBoneLimb& limb, Vec2 goal, float weight, float bendSign) {
  const float w = Clamp01(std::isfinite(weight) ? weight : 0.0f);
  if (w <= 0.0f || limb.upperLength <= 0.0f || limb.lowerLength <= 0.0f) return limb;
  const Vec2 end = limb.End();
  const Vec2 target = end + (goal - end) * w;

  // Keep the bend of the pose we were given, so elbows and knees never flip.
  const float cross = Vec2::Cross(Direction(limb.upperAngle), Direction(limb.lowerAngle));
  const float sign =
      std::abs(cross) > 1e-4f ? (cross > 0 ? 1.0f : -1.0f) : (bendSign < 0 ? -1.0f : 1.0f);

  const float a = limb.upperLength, b = limb.lowerLength;
  Vec2 toTarget = target - limb.root;
  // A target on the root has no direction, so the limb keeps its present one.
  float base = toTarget.Length() > 1e-6f ? AngleOf(toTarget) : AngleOf(end - limb.root);
  // The small margin keeps reach above zero for equal bones, where the division below would
  // otherwise be by zero.
  const float reach = std::clamp(toTarget.Length(), std::abs(a - b) + 1e-5f, a + b);
  // Law of cosines: the angle between the upper bone and the line to the target.
  const float cosRoot = std::clamp((a * a + reach * reach - b * b) / (2 * a * reach), -1.0f, 1.0f);
  TwoBoneLimb out = limb;
  out.upperAngle = base - sign * std::acos(cosRoot) * kRad2Deg;
  const Vec2 reached = limb.root + Direction(base) * reach;
  // Middle() reads the upper angle set just above, so this must come after it.
  out.lowerAngle = AngleOf(reached - out.Middle());
  return out;
}

}  // namespace engine
