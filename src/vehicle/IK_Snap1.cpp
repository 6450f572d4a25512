/*
 * Poses the rider from the controller's state. FixedUpdate passes speed and lean to the animator,
 * blends the fly stunt and, once the shared crash flag is up, swaps the rider for a ragdoll that
 * the controller picks up for ejection. FlyPose_Active and FlyPose_Deactive choose the goal of the
 * blend and chalo ends it after a second; OnAnimatorIK then applies the blended limb weights.
 */
#include "vehicle/IK_Snap1.h"

#include "platform/anim/Animator.h"
#include "platform/anim/Humanoid.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/RelativeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/CameraFollow2D.h"
#include "race/BodyTrigger.h"
#include "race/PlayerScript.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;

bool IK_Snap1::inStunt = false;

namespace {

Vec3 LerpVec(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}

// The ragdoll starts moving as the rider did, so it flies on instead of stopping in the air.
void CarryVelocity(GameObject& ragdoll, Vec2 velocity) {
  for (Rigidbody* rb : ragdoll.GetComponentsInChildren<Rigidbody>(true)) rb->SetVelocity(velocity);
}

}  // namespace

void IK_Snap1::Start() {
  if (!anim) anim = gameObject()->GetComponent<Animator>();
  mc = transform().root().gameObject().GetComponent<Motorcycle_Controller>();
  hipsFromVince = mc && mc->hips ? mc->hips->gameObject() : nullptr;
  characTempPos = transform().localPosition();
  targetPossss = characTempPos;
  bodytrig = gameObject()->GetComponentInChildren<BodyTrigger>(true);
  // Statics outlive a scene reload, so a stunt cut short by a reset would otherwise count as still
  // running.
  inStunt = false;
}

void IK_Snap1::FixedUpdate() {
  if (!mc) return;
  if (!mc->inAir && mc->body) {
    currentvelocity = mc->body->velocity().Length();
    if (anim) anim->SetFloat("moveforw", currentvelocity > 1 ? 1.0f : 0.0f);
  }
  // Left wins when both are held: the value is -1 for left, 1 for right and 0 for neither.
  if (anim) anim->SetFloat("mylean", mc->left ? -1.0f : (mc->right ? 1.0f : 0.0f));
  if (flyactive) {
    // Each step covers a tenth of what is left, so after 10 steps about 35% of the distance
    // remains. The limb weights below fade the same way at a twentieth per step.
    transform().SetLocalPosition(LerpVec(transform().localPosition(), targetPossss, 0.1f));
    float goal = inStunt ? 0.0f : 1.0f;
    for (float* w : {&rightlegIKWeight, &leftlegIKWeight, &righthandIKWeight, &lefthandIKWeight}) {
      *w = Lerp(*w, goal, 0.05f);
    }
  }
  if (Motorcycle_Controller::crash) {
    if (hipsFromVince) hipsFromVince->SetActive(false);
    gameObject()->SetActive(false);
    if (Ragdoll_target) {
      Transform& root = transform().root();
      GameObject* ragdoll = Instantiate(Ragdoll_target, &root);
      ragdoll->transform().SetPosition(transform().position());
      ragdoll->transform().SetEulerAngles(transform().eulerAngles());
      if (mc->body) CarryVelocity(*ragdoll, mc->body->velocity());
      if (Transform* camTarget = mc->cameraTarget2) {
        if (playerScript) camTarget->SetParent(&playerScript->transform());
        if (auto* follow = camTarget->gameObject().GetComponent<CameraFollow2D>()) {
          follow->target = ragdoll->transform().Find("mixamorig:Hips");
        }
      }
      // PlayerEjectCoroutine reads this handle to throw the ragdoll and to measure its flight.
      mc->onDestroyedRagdoll = ragdoll;
    }
    SetEnabled(false);
  }
  // Touching ground with either wheel while the stunt is still on is a crash.
  if (mc->onGround && inStunt) {
    if (bodytrig) {
      bodytrig->DeadPlayer();
    } else {
      Motorcycle_Controller::crash = true;
    }
  }
}

// Starts only in the air and not twice: inStunt blocks a second call until EndAnimationFlyPose
// clears it. FlyPose_Deactive starts the way back but leaves inStunt set.
void IK_Snap1::FlyPose_Active() {
  if (inStunt || !mc || !mc->inAir) return;
  if (anim) anim->SetBool("fly", true);
  flyactive = true;
  if (flypos) targetPossss = flypos->localPosition();
  StartCoroutine(chalo());
  inStunt = true;
}

void IK_Snap1::FlyPose_Deactive() {
  if (anim) anim->SetBool("fly", false);
  flyactive = true;
  targetPossss = characTempPos;
  StartCoroutine(chalo());
}

Sequence IK_Snap1::chalo() {
  co_await WaitForSeconds{1};
  flyactive = false;
}

void IK_Snap1::EndingCelebration(const std::string& cele) {
  leftHandIK = false;
  rightHandIK = false;
  if (anim) anim->SetBool(cele, true);
}

void IK_Snap1::ActiveFireAnimation() {
  if (anim) anim->CrossFade("Fire", 0.1f);
}

void IK_Snap1::OnAnimatorIK(LimbTargeting& ik) {
  if (!useIK) return;
  if (MoveSpine) ik.SetBoneLocalRotation(spnie, SpineRot);
  // A limb that is switched off or has no point gets no goal in this pass. Otherwise one weight
  // serves both position and rotation, and only the point's turn about z is used.
  auto pin = [&](bool on, LimbGoal goal, float weight, const Transform* point) {
    if (!on || !point) return;
    ik.SetIKPositionWeight(goal, weight);
    ik.SetIKRotationWeight(goal, weight);
    ik.SetIKPosition(goal, point->position().xy());
    ik.SetIKRotation(goal, point->eulerAngles().z);
  };
  pin(leftHandIK, LimbGoal::LeftHand, lefthandIKWeight, StratureLeftPoint);
  pin(LeftLeg, LimbGoal::LeftFoot, leftlegIKWeight, StratureLeftPoint_Leg);
  pin(RightLeg, LimbGoal::RightFoot, rightlegIKWeight, StratureRightPoint_Leg);
  pin(rightHandIK, LimbGoal::RightHand, righthandIKWeight, StratureRightPoint);
  if (lookat_transform) {
    ik.SetLookAtPosition(lookat_transform->position().xy());
    ik.SetLookAtWeight(0.35f);
  }
}
