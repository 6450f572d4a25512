/*
 * Joins the controller to a scene object, with an optional humanoid on top. In Tick the layers
 * give a pose, the transform takes its channels, and the humanoid is rebuilt from that pose before
 * limb targets bend it.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/TransformChannels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {

void Animator::Awake() {
  SetEventHandler([this](const AnimationEvent& e) {
    if (GameObject* owner = gameObject()) owner->SendMessage(e.function, e.argument);
  });
}

void Animator::SetHumanoid(HumanoidSkeleton s) {
  skeleton = std::move(s);
  human = HumanoidPose::Rest(*skeleton);
}

void Animator::LateUpdate() {
  Tick(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Tick(float seconds) {
  Advance(seconds);
  if (IsDestroyed()) return;  // an event may have destroyed us
  // Starting again from the rest values keeps last frame's result from feeding into the blend.
  current = restPose;
  Evaluate(current);
  ApplyTransformChannels(current, transform());
  if (!skeleton) return;
  human = HumanoidPose::Rest(*skeleton);
  human.Apply(current);
  // Read after the channels have moved the transform, and before the limb pass, which needs the
  // root's place in the world.
  const Vec3 position = transform().position();
  human.rootPosition = {position.x, position.y};
  human.rootAngle = transform().eulerAngles().z;
  targeting.Clear();
  if (limbPass) limbPass(targeting);
  targeting.Apply(*skeleton, human);
}

}  // namespace engine
