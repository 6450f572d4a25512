#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/anim/Pose.h"
#include "platform/core/Math.h"

namespace engine {

/// The bones of a side-on humanoid rider. Their names are the pose channels that turn them.
enum class HumanBone {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
};
inline constexpr int kHumanBoneCount = 17;

/// "Hips", "Spine", ..., "RightFoot".
std::string_view HumanBoneName(HumanBone bone);

/// Proportions of a rider: each bone starts at `offset` in its parent's frame (x along the
/// parent bone), runs `length` metres, and rests at `restAngle` degrees from its parent.
class HumanoidSkeleton {
 public:
  struct Bone {
    std::optional<HumanBone> parent;  // none for the hips
    Vec2 offset;
    float length = 0.0f;
    float restAngle = 0.0f;
  };

  /// A rider about 1.75 m tall, upright, arms down with elbows a little forward.
  static HumanoidSkeleton Default();
  const Bone& operator[](HumanBone bone) const { return bones[std::size_t(bone)]; }
  Bone& operator[](HumanBone bone) { return bones[std::size_t(bone)]; }

 private:
  std::array<Bone, kHumanBoneCount> bones{};
};

/// Where a bone is in the world.
struct BonePlacement {
  Vec2 start;
  Vec2 end;
  float angle = 0.0f;  // world, degrees
};

/// A humanoid's pose: the hips' world position and angle, and each bone's angle from its
/// parent, degrees.
struct HumanoidPose {
  Vec2 rootPosition;
  float rootAngle = 0.0f;
  std::array<float, kHumanBoneCount> angles{};

  /// Every bone at rest.
  static HumanoidPose Rest(const HumanoidSkeleton& skeleton);
  float& operator[](HumanBone bone) { return angles[std::size_t(bone)]; }
  float operator[](HumanBone bone) const { return angles[std::size_t(bone)]; }
  /// Takes each bone's angle from the pose channel of its name, where the pose has one.
  void Apply(const Pose& pose);
  /// World placement of every bone.
  std::array<BonePlacement, kHumanBoneCount> Place(const HumanoidSkeleton& skeleton) const;
};

/// The four limbs limb targeting can pin.
enum class LimbGoal { LeftHand, RightHand, LeftFoot, RightFoot };

/// What the rider's pose code asks of the solver each animation update: goals for hands and
/// feet with their weights, bones turned outright, and a point to look at. Positions in world
/// metres, rotations in world degrees, weights 0 (animation only) to 1 (fully pinned).
class LimbTargeting {
 public:
  void SetIKPosition(LimbGoal goal, Vec2 position) { Limb(goal).position = position; }
  void SetIKRotation(LimbGoal goal, float degrees) { Limb(goal).rotation = degrees; }
  void SetIKPositionWeight(LimbGoal goal, float weight) {
    Limb(goal).positionWeight = Clamp01(weight);
  }
  void SetIKRotationWeight(LimbGoal goal, float weight) {
    Limb(goal).rotationWeight = Clamp01(weight);
  }
  /// Gives `bone` this angle from its parent (degrees), before the limbs are solved.
  void SetBoneLocalRotation(HumanBone bone, float degrees) {
    boneAngles[std::size_t(bone)] = degrees;
  }
  void SetLookAtPosition(Vec2 position) { lookAt = position; }
  /// How far the head turns toward the look-at point, 0..1.
  void SetLookAtWeight(float weight) { lookAtWeight = Clamp01(weight); }
  /// Forgets everything (done before each pass).
  void Clear() { *this = LimbTargeting{}; }

  /// Turns the pose's bones to meet the goals.
  void Apply(const HumanoidSkeleton& skeleton, HumanoidPose& pose) const;

 private:
  struct Target {
    Vec2 position;
    float rotation = 0.0f;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };
  Target& Limb(LimbGoal goal) { return limbs[std::size_t(goal)]; }

  std::array<Target, 4> limbs{};
  std::array<std::optional<float>, kHumanBoneCount> boneAngles{};
  Vec2 lookAt;
  float lookAtWeight = 0.0f;
};

}  // namespace engine
