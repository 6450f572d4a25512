#include "vehicle/Pedals.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/IK_Snap1.h"
#include "vehicle/Motorcycle_Controller.h"

void Pedals::Start() {
  mc = gameObject()->GetComponent<Motorcycle_Controller>();
}

void Pedals::FixedUpdate() {
  if (IK_Snap1::inStunt || !mc || !mc->body || !anim) return;
  currentvelocity = mc->body->velocity().Length();
  if (!mc->inAir) anim->SetFloat("moveforw", currentvelocity > 1 ? 1.0f : 0.0f);
  anim->SetFloat("mylean", mc->left ? -1.0f : (mc->right ? 1.0f : 0.0f));
}
