/*
 * Poses a flat, 17-bone figure and bends it toward targets. Angles are in degrees and stored
 * relative to the parent bone, while Place walks the hierarchy to turn them into world positions
 * and angles. Rest gives the starting angles, the pose's Apply overlays animated channels, and the
 * targeting's Apply comes last because it corrects the finished pose. Targeting works in world
 * angles, so it places the skeleton, solves, and converts the answer back to relative angles.
 */
#include "platform/anim/Humanoid.h"

#include <cmath>

#include "platform/anim/TwoBoneIk.h"

namespace engine {
namespace {

// Indexed by the bone's enum value, so the order must match HumanBone. These are also the channel
// names that HumanoidPose::Apply looks up, so renaming one disconnects the clips that use it.
constexpr const char* kNames[kHumanBoneCount] = {
    "Hips",         "Spine",    "Chest",         "Neck",          "Head",      "LeftUpperArm",
    "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand", "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot"};

// A head turns at most this far from the neck to look at something.
constexpr float kMaxHeadTurn = 60.0f;

struct LimbBones {
  HumanBone upper, lower, end;
};

LimbBones BonesOf(LimbGoal goal) {
  switch (goal) {
    case LimbGoal::LeftHand:
      return {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand};
    case LimbGoal::RightHand:
      return {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand};
    case LimbGoal::LeftFoot:
      return {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot};
    case LimbGoal::RightFoot:
      return {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot};
  }
  // Reached only by a value outside the four goals.
  return {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand};
}

float ParentAngle(const HumanoidSkeleton& skeleton,
                  const std::array<BonePlacement, kHumanBoneCount>& placed, HumanBone bone,
                  float rootAngle) {
  const auto parent = skeleton[bone].parent;
  // A bone without a parent hangs from the root, so the root's angle takes the parent's place.
  return parent ? placed[std::size_t(*parent)].angle : rootAngle;
}

}  // namespace

std::string_view HumanBoneName(HumanBone bone) {
  return kNames[std::size_t(bone)];
}

HumanoidSkeleton HumanoidSkeleton::Default() {
  using B = HumanBone;
  HumanoidSkeleton s;
  // The hips bone points up from the pelvis; the spine stacks on it.
  s[B::Hips] = {std::nullopt, {0, 0}, 0.12f, 90.0f};
  // Offsets are measured from the parent's start along its direction, so 0.12, the length of the
  // hips, puts the spine at their tip. Changing a length here means changing the offsets of the
  // bones stacked on it.
  s[B::Spine] = {B::Hips, {0.12f, 0}, 0.18f, 0.0f};
  s[B::Chest] = {B::Spine, {0.18f, 0}, 0.20f, 0.0f};
  s[B::Neck] = {B::Chest, {0.20f, 0}, 0.10f, 0.0f};
  s[B::Head] = {B::Neck, {0.10f, 0}, 0.22f, 0.0f};
  // Arms hang from the top of the chest, elbows bent a little forward.
  for (auto [upper, lower, hand] : {BonesOf(LimbGoal::LeftHand), BonesOf(LimbGoal::RightHand)}) {
    // The chest points up at 90 degrees when the root is not turned, so -180 brings the arm to
    // -90, straight down.
    s[upper] = {B::Chest, {0.18f, 0}, 0.28f, -180.0f};
    s[lower] = {upper, {0.28f, 0}, 0.26f, 20.0f};
    s[hand] = {lower, {0.26f, 0}, 0.08f, 0.0f};
  }
  // Legs from the pelvis, knees a little bent, feet forward.
  for (auto [upper, lower, foot] : {BonesOf(LimbGoal::LeftFoot), BonesOf(LimbGoal::RightFoot)}) {
    s[upper] = {B::Hips, {0, 0}, 0.42f, -180.0f};
    s[lower] = {upper, {0.42f, 0}, 0.42f, -20.0f};
    // The thigh stands at -90 and the shin at -110, so 110 brings the foot to 0, level and
    // pointing forward.
    s[foot] = {lower, {0.42f, 0}, 0.20f, 110.0f};
  }
  return s;
}

HumanoidPose HumanoidPose::Rest(const HumanoidSkeleton& skeleton) {
  HumanoidPose pose;
  for (int i = 0; i < kHumanBoneCount; ++i)
    pose.angles[std::size_t(i)] = skeleton[HumanBone(i)].restAngle;
  return pose;
}

void HumanoidPose::Apply(const Pose& pose) {
  for (int i = 0; i < kHumanBoneCount; ++i) {
    const std::string_view name = kNames[i];
    // Bones without a channel keep the angle they had, which is the rest angle when Rest was
    // called first.
    if (pose.Has(name)) angles[std::size_t(i)] = pose.Get(name);
  }
}

std::array<BonePlacement, kHumanBoneCount> HumanoidPose::Place(
    const HumanoidSkeleton& skeleton) const {
  // Parents come before their children in the bone order.
  std::array<BonePlacement, kHumanBoneCount> placed{};
  for (int i = 0; i < kHumanBoneCount; ++i) {
    const HumanoidSkeleton::Bone& bone = skeleton[HumanBone(i)];
    Vec2 origin = rootPosition;
    float parentAngle = rootAngle;
    if (bone.parent) {
      const BonePlacement& p = placed[std::size_t(*bone.parent)];
      // The child is placed from the parent's start and not its end, which lets arms branch off
      // below the chest's tip. With hips at the origin pointing up, an offset of 0.12 along x
      // lands at height 0.12.
      origin = p.start;
      parentAngle = p.angle;
    }
    BonePlacement& b = placed[std::size_t(i)];
    b.start = origin + bone.offset.Rotated(parentAngle);
    b.angle = parentAngle + angles[std::size_t(i)];
    b.end = b.start + Vec2(bone.length, 0).Rotated(b.angle);
  }
  return placed;
}

void LimbTargeting::Apply(const HumanoidSkeleton& skeleton, HumanoidPose& pose) const {
  // Fixed bone angles go in first, so the limb and head steps below solve from them and may
  // overwrite them.
  for (int i = 0; i < kHumanBoneCount; ++i) {
    if (boneAngles[std::size_t(i)]) pose.angles[std::size_t(i)] = *boneAngles[std::size_t(i)];
  }
  for (int g = 0; g < 4; ++g) {
    const Target& target = limbs[std::size_t(g)];
    if (target.positionWeight <= 0.0f && target.rotationWeight <= 0.0f) continue;
    const LimbBones bones = BonesOf(LimbGoal(g));
    // Placed afresh for each active goal, so the solver sees the angles written by the steps
    // before it.
    const auto placed = pose.Place(skeleton);
    const BonePlacement& upper = placed[std::size_t(bones.upper)];
    const BonePlacement& lower = placed[std::size_t(bones.lower)];
    const BonePlacement& end = placed[std::size_t(bones.end)];
    TwoBoneLimb limb{upper.start, skeleton[bones.upper].length, skeleton[bones.lower].length,
                     upper.angle, lower.angle};
    const TwoBoneLimb solved = SolveTwoBone(limb, target.position, target.positionWeight);
    const float parent = ParentAngle(skeleton, placed, bones.upper, pose.rootAngle);
    // The solved angles are in world terms and must be made relative again. With the chest at 90,
    // a solved upper arm at -60 is stored as -150, and a forearm at -30 as 30.
    pose[bones.upper] = solved.upperAngle - parent;
    pose[bones.lower] = solved.lowerAngle - solved.upperAngle;
    // The hand or foot keeps its world angle unless a rotation goal pulls it.
    const float endAngle = LerpAngle(end.angle, target.rotation, target.rotationWeight);
    // Measured from the solved lower bone, since the old relative angle would swing the hand or
    // foot along with the limb.
    pose[bones.end] = endAngle - solved.lowerAngle;
  }
  if (lookAtWeight > 0.0f) {
    // Bone angles and limbs may have changed since the last placement, so the head is looked up
    // again.
    const auto placed = pose.Place(skeleton);
    const BonePlacement& neck = placed[std::size_t(HumanBone::Neck)];
    const BonePlacement& head = placed[std::size_t(HumanBone::Head)];
    // The face looks along the head bone turned a quarter clockwise.
    const Vec2 toTarget = lookAt - head.start;
    // A target on top of the head gives no usable direction, so the head stays as posed.
    if (toTarget.Length() > 1e-4f) {
      // A target level and ahead has direction 0, giving a head bone at 90, which is upright. With
      // the neck also at 90 the turn is 0.
      const float facing = std::atan2(toTarget.y, toTarget.x) * kRad2Deg + 90.0f;
      float turn = LerpAngle(0.0f, facing - neck.angle, 1.0f);
      // The limit is relative to the neck: a target straight overhead would ask an upright neck
      // for 90 and gets 60.
      turn = std::fmax(-kMaxHeadTurn, std::fmin(kMaxHeadTurn, turn));
      // Blends from the head's present angle to the neck, so a small weight only nudges the
      // animated pose.
      pose[HumanBone::Head] = LerpAngle(head.angle - neck.angle, turn, lookAtWeight);
    }
  }
}

}  // namespace engine
