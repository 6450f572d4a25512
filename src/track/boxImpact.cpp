#include "track/boxImpact.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

boxImpact::boxImpact() {
  DefineOperation("Impact", [this] { Impact(); });
}

void boxImpact::Start() {
  radius = 1;
  power = 1;
}

void boxImpact::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject()->layer == engine::LayerMask::NameToLayer("Motorcycle")) Impact();
}

void boxImpact::Impact() {
  engine::Vec2 centre = transform().position().xy();
  int boxLayer = engine::LayerMask::NameToLayer("LevelTriggers");
  auto& physics = engine::PhysicsWorld::Of(gameObject()->world());
  for (engine::Collider* collider : physics.OverlapCircle(centre, radius)) {
    engine::Rigidbody* body = collider->attachedRigidbody();
    if (!body || collider->gameObject()->layer != boxLayer) continue;
    body->AddExplosionForce(power * 30, centre, radius, 3, engine::ForceMode::Force);
    collider->isTrigger = false;
    body->isKinematic = false;
  }
}
