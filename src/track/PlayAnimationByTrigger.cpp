/*
 * Passes trigger enter and exit events on to an animation controller or a camera rig. `Start`
 * fills in the targets that were not set directly, then each event hands its own record and the
 * other object's tag to `Apply`, which checks both before it changes anything.
 */
#include "track/PlayAnimationByTrigger.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/CameraRig.h"

void PlayAnimationByTrigger::Start() {
  for (AnimatorTriggerEvent* record : {&triggerEnterEvent, &triggerExitEvent}) {
    // A target that is already set wins over the lookup by name.
    if (record->animator || record->cameraRig || !record->getAnimatorByGOName) continue;
    // A missing object leaves the record without a controller.
    if (engine::GameObject* holder = engine::GameObject::Find(record->animatorGOName)) {
      record->animator = holder->GetComponent<engine::Animator>();
      // The rig is looked up only when the object has no `Animator`, matching the order of
      // preference in `Apply`.
      if (!record->animator) record->cameraRig = holder->GetComponent<engine::CameraRig>();
    }
  }
}

void PlayAnimationByTrigger::OnTriggerEnter(engine::Collider& other) {
  Apply(triggerEnterEvent, other.gameObject()->tag);
}

void PlayAnimationByTrigger::OnTriggerExit(engine::Collider& other) {
  Apply(triggerExitEvent, other.gameObject()->tag);
}

void PlayAnimationByTrigger::Apply(const AnimatorTriggerEvent& record, const std::string& tag) {
  if (!record.useThisTriggerEvent) return;
  const auto& tags = record.activatorTags;
  if (std::find(tags.begin(), tags.end(), tag) == tags.end()) return;
  engine::Animator* animator = record.animator.Get();
  if (!animator) {
    if (engine::CameraRig* rig = record.cameraRig.Get()) ApplyToRig(record, *rig);
    return;
  }
  // The index is the layer number: {"Open", ""} plays "Open" on layer 0 and fades layer 1 out over
  // 0.1.
  for (size_t layer = 0; layer < record.stateNamesByLayer.size(); ++layer) {
    const std::string& state = record.stateNamesByLayer[layer];
    if (state.empty()) {
      animator->CrossFade(engine::AnimationController::kNullState, 0.1f, int(layer));
    } else {
      animator->Play(state, int(layer));
    }
  }
  for (const auto& p : record.setBool) animator->SetBool(p.name, p.value);
  for (const auto& p : record.setInt) animator->SetInteger(p.name, p.value);
  for (const auto& p : record.setFloat) animator->SetFloat(p.name, p.value);
  for (const auto& p : record.setTrigger) {
    if (p.state) {
      animator->SetTrigger(p.name);
    } else {
      animator->ResetTrigger(p.name);
    }
  }
}

void PlayAnimationByTrigger::ApplyToRig(const AnimatorTriggerEvent& record,
                                        engine::CameraRig& rig) {
  // Only the first entry counts for a rig. An empty list keeps the current state, while an empty
  // first name goes back to the default one.
  if (!record.stateNamesByLayer.empty()) {
    const std::string& state = record.stateNamesByLayer.front();
    rig.SetState(state.empty() ? rig.defaultState : state);
  }
  for (const auto& p : record.setBool) rig.SetBool(p.name, p.value);
}
