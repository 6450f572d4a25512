#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeFrame.h"

namespace engine {

GameObject* Collision::gameObject() const {
  return collider ? collider->gameObject() : nullptr;
}

const std::string& Collider::tag() const {
  return gameObject()->tag;
}

void Collider::OnEnable() {
  physics_ = &PhysicsWorld::Of(gameObject()->world());
  found_ = false;
  physics_->Add(*this);
}

void Collider::OnDisable() {
  if (!physics_) return;
  physics_->Remove(*this);
  physics_ = nullptr;
}

void Collider::OnDestroy() {
  if (id_) PhysicsWorld::Of(gameObject()->world()).ForgetCollider(id_);
}

void Collider::PoseInBody(Rigidbody* body, Vec2& position, float& angle, Vec2& scale) {
  const Transform& t = transform();
  const Transform* top = body ? &body->transform() : nullptr;
  // The poses from here up to the body (or the root) decide the rest; they seldom change, and
  // working them out takes a turn per level.
  uint64_t stamp = 0;
  for (const Transform* at = &t; at && at != top; at = at->parent()) stamp += at->poseVersion();
  const uint64_t hierarchy = gameObject()->world().hierarchyVersion();
  if (!chain_.known || stamp != chain_.stamp || hierarchy != chain_.hierarchy ||
      top != chain_.top) {
    chain_ = {true, stamp, hierarchy, top, {}, 0, {}};
    if (!top) {
      chain_.position = t.position().xy();
      chain_.angle = t.eulerAngles().z;
      Vec3 s = t.lossyScale();
      chain_.scale = {s.x, s.y};
    } else {
      // Compose the local poses from here up to the body, so the result stays the same to the
      // last bit while the body moves.
      for (const Transform* at = &t; at != top; at = at->parent()) {
        Vec3 ls = at->localScale();
        chain_.position = at->localPosition().xy() + Vec2{chain_.position.x * ls.x,
                                                          chain_.position.y * ls.y}
                                                         .Rotated(at->localEulerAngles().z);
        chain_.angle += at->localEulerAngles().z;
      }
    }
  }
  angle = chain_.angle;
  if (!top) {
    position = chain_.position;
    scale = chain_.scale;
    return;
  }
  // The body's own pose is written every step, so its scale is read afresh.
  Vec3 s = t.lossyScale();
  scale = {s.x, s.y};
  Vec3 bodyScale = top->lossyScale();
  position = {chain_.position.x * bodyScale.x, chain_.position.y * bodyScale.y};
}

void Collider::Sync() {
  const uint64_t hierarchy = gameObject()->world().hierarchyVersion();
  if (!found_ || hierarchy != foundAtHierarchy_ || physics_->bodiesVersion() != foundAtBodies_) {
    foundBody_ = physics_->FindBody(*gameObject());
    foundAtHierarchy_ = hierarchy;
    foundAtBodies_ = physics_->bodiesVersion();
    found_ = true;
  }
  Rigidbody* want = foundBody_;
  if (needsBuild_ || want != body_) {
    Rebuild(want);
    return;
  }
  Vec2 position, scale;
  float angle;
  PoseInBody(want, position, angle, scale);
  bool moved = position != applied_.position || angle != applied_.angle;
  if (ShapeChanged() || offset != applied_.offset || scale != applied_.scale || (body_ && moved) ||
      isTrigger != applied_.isTrigger || material.friction != applied_.material.friction ||
      material.bounciness != applied_.material.bounciness) {
    Rebuild(want);
    return;
  }
  if (moved) {
    staticBody_->SetTransform(ToB2(position), angle * kDeg2Rad);
    WakeWhatOverlaps();
    applied_.position = position;
    applied_.angle = angle;
  }
  if (gameObject()->layer != applied_.layer) {
    applied_.layer = gameObject()->layer;
    Refilter();
  }
}

void Collider::Rebuild(Rigidbody* body) {
  DestroyFixtures();
  needsBuild_ = false;
  Vec2 position, scale;
  float angle;
  PoseInBody(body, position, angle, scale);
  KeepShape();
  applied_.offset = offset;
  applied_.scale = scale;
  applied_.position = position;
  applied_.angle = angle;
  applied_.isTrigger = isTrigger;
  applied_.material = material;
  applied_.layer = gameObject()->layer;

  b2Body* target;
  b2Transform pose;
  if (body) {
    body_ = body;
    body->massDirty_ = true;
    target = body->body_;
    target->SetAwake(true);  // a new shape meets what it overlaps at once
    pose.Set(ToB2(position), angle * kDeg2Rad);
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(position);
    def.angle = angle * kDeg2Rad;
    staticBody_ = physics_->box2d().CreateBody(&def);
    target = staticBody_;
    pose.SetIdentity();
  }
  b2FixtureDef def;
  def.friction = material.friction;
  def.restitution = material.bounciness;
  def.isSensor = isTrigger;
  def.density = isTrigger ? 0.0f : 1.0f;  // triggers don't weigh; the body's mass is spread later
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  ShapeFrame frame(*target, def, pose, scale, fixtures_);
  CreateShapes(frame);
}

void Collider::WakeWhatOverlaps() {
  // Box2D leaves two resting things apart, so a sleeping body this moved into would never feel it.
  struct Waker final : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      f->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  for (b2Fixture* f = staticBody_->GetFixtureList(); f; f = f->GetNext()) {
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      physics_->box2d().QueryAABB(&waker, f->GetAABB(child));
    }
  }
}

void Collider::DestroyFixtures() {
  if (body_) {
    for (b2Fixture* f : fixtures_) body_->body_->DestroyFixture(f);
    body_->massDirty_ = true;
  }
  if (staticBody_) physics_->box2d().DestroyBody(staticBody_);
  fixtures_.clear();
  staticBody_ = nullptr;
  body_ = nullptr;
}

void Collider::Refilter() {
  for (b2Fixture* f : fixtures_) f->Refilter();
}

}  // namespace engine
