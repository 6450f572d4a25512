/*
 * Starts one named state or clip each time the object is enabled and exposes
 * `PlayAnimationEndEvents` by name as an operation.
 */
#include "track/PlayAnimationScript.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

PlayAnimationScript::PlayAnimationScript() {
  DefineOperation("PlayAnimationEndEvents", [this] { PlayAnimationEndEvents(); });
}

void PlayAnimationScript::OnEnable() {
  animator = gameObject()->GetComponent<engine::Animator>();
  // The `Animator` wins when both are present; with neither, enabling plays nothing.
  animation = animator ? nullptr : gameObject()->GetComponent<engine::Animation>();
  if (animator) {
    animator->Play(stateName);
  } else if (animation) {
    animation->Play(stateName);
  }
}

void PlayAnimationScript::PlayAnimationEndEvents() {
  animationEndEvent.Invoke();
}
