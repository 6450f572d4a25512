#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeFrame.h"

namespace engine {
namespace {

// A body without solid colliders turns like a disc of this radius, metres.
constexpr float kBareBodyRadius = 0.5f;

// The turn from `from` to the nearest angle equivalent to `to`, degrees in (-180, 180].
float DeltaAngle(float from, float to) {
  float d = WrapAngle360(to - from);
  return d > 180 ? d - 360 : d;
}

// Distance from a point to the nearest of the body's shapes, metres (0 inside one).
float DistanceToShapes(const b2Body& body, b2Vec2 point, float otherwise) {
  b2CircleShape dot;
  dot.m_p = point;
  dot.m_radius = 0;
  float best = otherwise;
  bool any = false;
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      b2DistanceInput in;
      in.proxyA.Set(&dot, 0);
      in.proxyB.Set(f->GetShape(), child);
      in.transformA.SetIdentity();
      in.transformB = body.GetTransform();
      in.useRadii = true;
      b2SimplexCache cache;
      cache.count = 0;
      b2DistanceOutput out;
      b2Distance(&out, &cache, &in);
      best = any ? std::min(best, out.distance) : out.distance;
      any = true;
    }
  }
  return best;
}

}  // namespace

void Rigidbody::OnEnable() {
  physics_ = &PhysicsWorld::Of(gameObject()->world());
  CreateBody();
  physics_->Add(*this);
}

void Rigidbody::OnDisable() {
  if (!physics_) return;
  physics_->Remove(*this);  // lets go of the colliders and destroys the body
  body_ = nullptr;
  physics_ = nullptr;
  force_ = impulse_ = velocityChange_ = acceleration_ = {};
  torque_ = angularImpulse_ = angularVelocityChange_ = angularAcceleration_ = 0;
  movePosition_.reset();
  moveRotation_.reset();
}

void Rigidbody::CreateBody() {
  const Transform& t = transform();
  b2BodyDef def;
  def.type = isKinematic ? b2_kinematicBody : b2_dynamicBody;
  def.position = ToB2(t.position().xy());
  def.angle = t.eulerAngles().z * kDeg2Rad;
  def.linearVelocity = ToB2(startVelocity_);
  def.angularVelocity = startAngularVelocity_ * kDeg2Rad;
  def.linearDamping = drag;
  def.angularDamping = angularDrag;
  def.fixedRotation = freezeRotation;
  def.gravityScale = useGravity ? 1.0f : 0.0f;
  def.allowSleep = MaySleep();
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics_->box2d().CreateBody(&def);
  startVelocity_ = {};
  startAngularVelocity_ = 0;
  applied_ = {mass, centerOfMass, useGravity, isKinematic, freezeRotation};
  massDirty_ = true;
  ReadPose();
}

bool Rigidbody::MaySleep() const {
  // A kinematic body goes only where it is moved: at rest it sleeps, costing nothing a step,
  // and moving it, or anything touching it, wakes it, so nothing it does changes.
  return sleepingAllowed || isKinematic;
}

void Rigidbody::ReadPose() {
  syncedPosition_ = transform().position().xy();
  syncedAngle_ = transform().eulerAngles().z;
  syncedStamp_ = PoseStamp();
}

Rigidbody::Stamp Rigidbody::PoseStamp() const {
  // Versions only grow, so their sum up the chain changes whenever any pose on the way does.
  uint64_t sum = 0;
  for (const Transform* t = &transform(); t; t = t->parent()) sum += t->poseVersion();
  return {sum, gameObject()->world().hierarchyVersion()};
}

Vec2 Rigidbody::velocity() const {
  return body_ ? FromB2(body_->GetLinearVelocity()) : startVelocity_;
}

void Rigidbody::SetVelocity(Vec2 v) {
  if (body_) {
    body_->SetLinearVelocity(ToB2(v));
  } else {
    startVelocity_ = v;
  }
}

float Rigidbody::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : startAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
  if (body_) {
    body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
  } else {
    startAngularVelocity_ = degreesPerSecond;
  }
}

Vec2 Rigidbody::position() const {
  return body_ ? FromB2(body_->GetPosition()) : transform().position().xy();
}

float Rigidbody::rotation() const {
  return body_ ? body_->GetAngle() * kRad2Deg : transform().eulerAngles().z;
}

Vec2 Rigidbody::worldCenterOfMass() const {
  if (physics_) physics_->FlushPending();  // colliders added since the last step place it
  return body_ ? FromB2(body_->GetWorldCenter()) : position();
}

Vec2 Rigidbody::GetPointVelocity(Vec2 worldPoint) const {
  return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : velocity();
}

bool Rigidbody::IsSleeping() const {
  return body_ && !body_->IsAwake();
}

void Rigidbody::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody::AddForce(Vec2 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      break;
    case ForceMode::Acceleration:
      acceleration_ += force;
      break;
    case ForceMode::Impulse:
      impulse_ += force;
      break;
    case ForceMode::VelocityChange:
      velocityChange_ += force;
      break;
  }
}

void Rigidbody::AddRelativeForce(Vec2 force, ForceMode mode) {
  AddForce(force.Rotated(rotation()), mode);
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      torque_ += torque;
      break;
    case ForceMode::Acceleration:
      angularAcceleration_ += torque * kDeg2Rad;
      break;
    case ForceMode::Impulse:
      angularImpulse_ += torque;
      break;
    case ForceMode::VelocityChange:
      angularVelocityChange_ += torque * kDeg2Rad;
      break;
  }
}

void Rigidbody::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    force *= mass;
    mode = mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse;
  }
  Vec2 arm = worldPoint - worldCenterOfMass();
  float turn = Vec2::Cross(arm, force);
  AddForce(force, mode);
  if (mode == ForceMode::Force) {
    torque_ += turn;
  } else {
    angularImpulse_ += turn;
  }
}

void Rigidbody::AddExplosionForce(float force, Vec2 centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  Vec2 com = worldCenterOfMass();
  float away = Vec2::Distance(com, centre);
  if (body_) away = DistanceToShapes(*body_, ToB2(centre), away);
  if (radius > 0 && away > radius) return;
  float share = radius > 0 ? 1 - away / radius : 1;
  Vec2 direction = (com - (centre - Vec2{0, upwardsModifier})).Normalized();
  AddForce(direction * (force * share), mode);
}

void Rigidbody::MovePosition(Vec2 p) {
  movePosition_ = p;
}

void Rigidbody::MoveRotation(float degrees) {
  moveRotation_ = degrees;
}

void Rigidbody::SyncSettingsAndPose() {
  if (isKinematic != applied_.isKinematic) {
    applied_.isKinematic = isKinematic;
    body_->SetType(isKinematic ? b2_kinematicBody : b2_dynamicBody);
    massDirty_ = true;
  }
  if (useGravity != applied_.useGravity) {
    applied_.useGravity = useGravity;
    body_->SetGravityScale(useGravity ? 1.0f : 0.0f);
    body_->SetAwake(true);  // a sleeping body would float on
  }
  body_->SetLinearDamping(drag);
  body_->SetAngularDamping(angularDrag);
  if (freezeRotation != applied_.freezeRotation) {
    applied_.freezeRotation = freezeRotation;
    body_->SetFixedRotation(freezeRotation);
    massDirty_ = true;
  }
  if (MaySleep() != body_->IsSleepingAllowed()) body_->SetSleepingAllowed(MaySleep());
  if (mass != applied_.mass || centerOfMass != applied_.centerOfMass) massDirty_ = true;

  // A script moved the transform: the body jumps there, keeping its velocity. The angle keeps
  // counting whole turns, so joint limits stay true.
  // Working the world pose out takes a turn per level: skipped while no pose on the way changed.
  Stamp stamp = PoseStamp();
  if (stamp == syncedStamp_) return;
  syncedStamp_ = stamp;
  Vec2 p = transform().position().xy();
  float a = transform().eulerAngles().z;
  if (p != syncedPosition_ || a != syncedAngle_) {
    float now = body_->GetAngle() * kRad2Deg;
    body_->SetTransform(ToB2(p), (now + DeltaAngle(now, a)) * kDeg2Rad);
    body_->SetAwake(true);
    syncedPosition_ = p;
    syncedAngle_ = a;
  }
}

float Rigidbody::CentralInertia() const {
  b2Vec2 c = body_->GetLocalCenter();
  return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

void Rigidbody::ApplyMassIfDirty() {
  if (!massDirty_) return;
  massDirty_ = false;
  applied_.mass = mass;
  applied_.centerOfMass = centerOfMass;
  if (body_->GetType() != b2_dynamicBody) return;
  // The solid fixtures weigh their area: keep how that spreads and scale it to the set mass.
  float area = 0, areaInertia = 0;  // inertia about the body's origin
  b2Vec2 centre = b2Vec2_zero;
  for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    if (f->GetDensity() <= 0) continue;
    b2MassData part;
    f->GetMassData(&part);
    area += part.mass;
    centre += part.mass * part.center;
    areaInertia += part.I;
  }
  float m = std::max(mass, b2_epsilon);
  b2MassData data;
  data.mass = m;
  float central = m * kBareBodyRadius * kBareBodyRadius / 2;
  if (area > 0) {
    centre *= 1 / area;
    central = (areaInertia - area * b2Dot(centre, centre)) * m / area;
  }
  data.center = centerOfMass ? ToB2(*centerOfMass) : centre;
  data.I = central + m * b2Dot(data.center, data.center);
  body_->SetMassData(&data);
}

void Rigidbody::ApplyPushes(float stepSeconds) {
  if (movePosition_ || moveRotation_) {
    Vec2 to = movePosition_.value_or(position());
    float now = rotation();
    float turn = moveRotation_ ? DeltaAngle(now, *moveRotation_) : 0;
    if (body_->GetType() == b2_kinematicBody) {
      // Moving by velocity over the step pushes what it meets on the way.
      body_->SetLinearVelocity(ToB2((to - position()) / stepSeconds));
      body_->SetAngularVelocity(turn * kDeg2Rad / stepSeconds);
      kinematicMoving_ = true;
    } else {
      body_->SetTransform(ToB2(to), (now + turn) * kDeg2Rad);
      body_->SetAwake(true);
    }
    movePosition_.reset();
    moveRotation_.reset();
  }
  if (body_->GetType() == b2_dynamicBody) {
    float m = body_->GetMass();
    float inertia = CentralInertia();
    Vec2 dv = velocityChange_ + (m > 0 ? impulse_ / m : Vec2{});
    if (dv != Vec2{}) body_->SetLinearVelocity(body_->GetLinearVelocity() + ToB2(dv));
    Vec2 f = force_ + acceleration_ * m;
    if (f != Vec2{}) body_->ApplyForceToCenter(ToB2(f), true);
    if (!freezeRotation) {
      float dw = angularVelocityChange_ + (inertia > 0 ? angularImpulse_ / inertia : 0);
      if (dw != 0) body_->SetAngularVelocity(body_->GetAngularVelocity() + dw);
      float torque = torque_ + angularAcceleration_ * inertia;
      if (torque != 0) body_->ApplyTorque(torque, true);
    }
  }
  force_ = impulse_ = velocityChange_ = acceleration_ = {};
  torque_ = angularImpulse_ = angularVelocityChange_ = angularAcceleration_ = 0;
}

void Rigidbody::ClampSpin() {
  if (!std::isfinite(maxAngularVelocity)) return;
  float limit = std::max(maxAngularVelocity, 0.0f) * kDeg2Rad;
  float w = body_->GetAngularVelocity();
  if (std::fabs(w) > limit) body_->SetAngularVelocity(std::copysign(limit, w));
}

void Rigidbody::AfterStep() {
  if (kinematicMoving_) {
    body_->SetLinearVelocity(b2Vec2_zero);
    body_->SetAngularVelocity(0);
    kinematicMoving_ = false;
  }
  if (!body_->IsAwake()) return;  // asleep: it stood still
  Transform& t = transform();
  b2Vec2 p = body_->GetPosition();
  t.SetPosition({p.x, p.y, t.position().z});
  Vec3 e = t.eulerAngles();
  t.SetEulerAngles({e.x, e.y, WrapAngle360(body_->GetAngle() * kRad2Deg)});
  ReadPose();
}

}  // namespace engine
