#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ShapeRenderer.h"
#include "scenes/PlayerVehicleTemplate.h"

using namespace engine;

namespace {

constexpr int kRagdollSorting = 21;

// One limb of the ragdoll: a capsule from its joint at the object's origin along `direction`.
GameObject* Bone(GameObject& parent, Rigidbody* parentBody, std::string name, Vec2 local,
                 Vec2 direction, float length, float width, float mass, Color color,
                 JointLimits limits) {
  GameObject* o = parent.world().CreateObject(std::move(name), &parent.transform());
  o->layer = parent.layer;
  o->transform().SetLocalPosition(Vec3(local));
  auto* rb = o->AddComponent<Rigidbody>();
  rb->mass = mass;
  rb->angularDrag = 0.5f;
  auto* c = o->AddComponent<CapsuleCollider>();
  c->radius = width * 0.5f;
  c->height = length + width;
  c->direction = std::abs(direction.x) > std::abs(direction.y)
                     ? CapsuleCollider::Direction::Horizontal
                     : CapsuleCollider::Direction::Vertical;
  c->offset = direction * (length * 0.5f);
  c->material.friction = 0.8f;
  auto* r = o->AddComponent<ShapeRenderer>();
  r->SetLine({{0, 0}, direction * length}, width);
  r->color = color;
  r->sortingLayer = kRagdollSorting;
  if (parentBody) {
    auto* j = o->AddComponent<HingeJoint>();
    j->connectedBody = parentBody;
    j->useLimits = true;
    j->limits = limits;
  }
  return o;
}

void BuildRagdoll(GameObject& root, const RiderModel& r) {
  root.name = "Ragdoll";
  root.layer = LayerMask::NameToLayer("Ragdoll");
  float w = r.limbWidth;
  // Hips at the origin, the torso up the local y axis, as the seated rider stands.
  GameObject* hips =
      Bone(root, nullptr, "mixamorig:Hips", {}, {0, 1}, r.torso, w * 2.4f, r.torsoMass, r.suit, {});
  auto* hipsBody = hips->GetComponent<Rigidbody>();
  GameObject* head = hips->world().CreateObject("mixamorig:Head", &hips->transform());
  head->layer = root.layer;
  head->transform().SetLocalPosition({0, r.torso + r.headRadius, 0});
  auto* headBody = head->AddComponent<Rigidbody>();
  headBody->mass = r.limbMass;
  auto* skull = head->AddComponent<CircleCollider>();
  skull->radius = r.headRadius * 1.1f;
  auto* helmet = head->AddComponent<ShapeRenderer>();
  helmet->SetCircle(r.headRadius * 1.15f);
  helmet->color = r.helmet;
  helmet->sortingLayer = kRagdollSorting;
  helmet->orderInLayer = 2;
  auto* neck = head->AddComponent<HingeJoint>();
  neck->connectedBody = hipsBody;
  neck->anchor = {0, -r.headRadius};
  neck->useLimits = true;
  neck->limits = {-40, 40};

  Vec2 shoulder{0, r.torso * 0.9f};
  for (const char* side : {"Left", "Right"}) {
    std::string s = side;
    Color suit = s == "Left" ? r.suit : r.suit.Scaled(0.75f);
    GameObject* upperArm = Bone(*hips, hipsBody, "mixamorig:" + s + "Arm", shoulder, {0, -1},
                                r.upperArm, w, r.limbMass, suit, {-150, 150});
    Bone(*upperArm, upperArm->GetComponent<Rigidbody>(), "mixamorig:" + s + "ForeArm",
         {0, -r.upperArm}, {0, -1}, r.forearm, w * 0.9f, r.limbMass, r.gloves, {0, 140});
    GameObject* thigh = Bone(*hips, hipsBody, "mixamorig:" + s + "UpLeg", {}, {0, -1}, r.thigh,
                             w * 1.2f, r.limbMass, suit, {-100, 40});
    Bone(*thigh, thigh->GetComponent<Rigidbody>(), "mixamorig:" + s + "Leg", {0, -r.thigh}, {0, -1},
         r.shin, w, r.limbMass, r.boots, {-140, 0});
  }
}

}  // namespace

Prefab RagdollTemplate(const RiderModel& rider) {
  return {"Ragdoll", [rider](GameObject& root) { BuildRagdoll(root, rider); }};
}
