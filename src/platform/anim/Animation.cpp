/*
 * Runs one clip from the frame loop: time moves it on, its events become messages to the owner,
 * and its pose goes to the transform.
 */
#include "platform/anim/Animation.h"

#include "platform/anim/TransformChannels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {

void Animation::Awake() {
  SetEventHandler([this](const AnimationEvent& e) {
    if (GameObject* owner = gameObject()) owner->SendMessage(e.function, e.argument);
  });
}

void Animation::OnEnable() {
  if (playAutomatically && ClipCount() > 0) Play();
}

void Animation::LateUpdate() {
  // Tested before Advance, so the frame in which a clip ends still evaluates its last pose.
  if (!IsPlaying()) return;
  Advance(Time::deltaTime());
  if (IsDestroyed()) return;
  current.Clear();
  Evaluate(current);
  ApplyTransformChannels(current, transform());
}

}  // namespace engine
