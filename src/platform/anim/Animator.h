#pragma once

#include <functional>
#include <optional>

#include "platform/anim/AnimationController.h"
#include "platform/anim/Humanoid.h"
#include "platform/core/Behaviour.h"

namespace engine {

/// An animation controller on a scene object. Each frame, after the behaviours' own work,
/// it moves on by the frame time, sends its events to the object's behaviours by name,
/// evaluates its pose onto `restPose`, moves the object's transform by the transform
/// channels, and, for a humanoid, runs the limb targeting pass and solves the limbs.
/// Enabling it starts every layer over.
class Animator final : public Behaviour, public AnimationController {
 public:
  /// The pose's starting values before the layers blend onto it.
  Pose restPose;
  /// Counts real time instead of game time (runs on while the game is paused).
  bool unscaledTime = false;

  /// Makes it a humanoid with these proportions.
  void SetHumanoid(HumanoidSkeleton skeleton);
  bool isHuman() const { return skeleton.has_value(); }
  const HumanoidSkeleton& humanoidSkeleton() const { return *skeleton; }
  /// Called each frame with a cleared record to fill (the rider pins hands and feet here).
  void SetLimbTargetingPass(std::function<void(LimbTargeting&)> pass) {
    limbPass = std::move(pass);
  }
  /// This frame's pose channels.
  const Pose& pose() const { return current; }
  /// This frame's humanoid pose after limb targeting (rest pose until the first frame).
  const HumanoidPose& humanPose() const { return human; }

  /// Moves on by `seconds` and evaluates (the frame calls it from LateUpdate).
  void Tick(float seconds);

  void Awake() override;
  void OnEnable() override { Restart(); }
  void LateUpdate() override;

 private:
  Pose current;
  std::optional<HumanoidSkeleton> skeleton;
  HumanoidPose human;
  LimbTargeting targeting;
  std::function<void(LimbTargeting&)> limbPass;
};

}  // namespace engine
