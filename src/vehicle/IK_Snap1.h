#pragma once

#include "platform/anim/Humanoid.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"

namespace engine {
class Animator;
class LimbTargeting;
class GameObject;
class Transform;
}  // namespace engine
class BodyTrigger;
class Motorcycle_Controller;
class PlayerScript;

/// The rider's pose: drives the rider's animation from the vehicle, pins hands and feet to the
/// vehicle, plays the fly stunt and the fire reaction, and swaps in the ragdoll at a crash.
class IK_Snap1 final : public engine::Behaviour {
 public:
  /// The fly stunt is in progress (shared with `Pedals`).
  static bool inStunt;

  void Start() override;
  void FixedUpdate() override;

  void FlyPose_Active();
  void FlyPose_Deactive();
  void EndAnimationFlyPose() { inStunt = false; }
  /// Releases both hands and raises the celebration parameter `cele`.
  void EndingCelebration(const std::string& cele);
  void ActiveFireAnimation();
  /// The limb-targeting pass, once per animation update.
  void OnAnimatorIK(engine::LimbTargeting& ik);

  PlayerScript* playerScript = nullptr;
  bool useIK = true;
  bool leftHandIK = true, rightHandIK = true, LeftLeg = true, RightLeg = true;
  bool MoveSpine = false;
  engine::HumanBone spnie = engine::HumanBone::Spine;
  float SpineRot = 0;  // degrees from its parent
  engine::Transform* StratureLeftPoint = nullptr;
  engine::Transform* StratureRightPoint = nullptr;
  engine::Transform* StratureLeftPoint_Leg = nullptr;
  engine::Transform* StratureRightPoint_Leg = nullptr;
  engine::Transform* lookat_transform = nullptr;
  float lefthandIKWeight = 1, righthandIKWeight = 1, leftlegIKWeight = 1, rightlegIKWeight = 1;
  engine::Animator* anim = nullptr;
  /// The crash ragdoll: a direct child "mixamorig:Hips" and a descendant "mixamorig:Head".
  engine::Prefab Ragdoll_target;
  engine::Transform* flypos = nullptr;
  engine::Vec3 targetPossss;
  float currentvelocity = 0;

 private:
  engine::Sequence chalo();

  Motorcycle_Controller* mc = nullptr;
  engine::GameObject* hipsFromVince = nullptr;
  engine::Vec3 characTempPos;
  BodyTrigger* bodytrig = nullptr;
  bool flyactive = false;
};
