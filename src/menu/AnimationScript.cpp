#include "menu/AnimationScript.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

AnimationScript::AnimationScript() {
  DefineOperation("selectanimationplay", [this] { selectanimationplay(); });
}

void AnimationScript::OnEnable() {
  animator = gameObject()->GetComponent<engine::Animator>();
  animation = animator ? nullptr : gameObject()->GetComponent<engine::Animation>();
  PlayState(stateName);
}

void AnimationScript::selectanimationplay() {
  PlayState(selectedstatename);
}

void AnimationScript::PlayState(const std::string& state) {
  if (animator) {
    animator->Play(state);
  } else if (animation) {
    animation->Play(state);
  }
}
