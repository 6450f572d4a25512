#include "track/woodPlank.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void woodPlank::OnTriggerEnter(engine::Collider& other) {
  if (triggered || other.gameObject()->tag != targetTag) return;
  triggered = true;
  if (useAnimatorInstead) {
    if (animator) animator->SetEnabled(true);
    return;
  }
  if (!plankDrop) return;
  plankDrop->isKinematic = false;
  plankDrop->useGravity = true;
}
