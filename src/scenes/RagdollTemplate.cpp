/*
 * Turns a rider's measurements into a jointed figure of physics bodies, each with a collider and a
 * drawn shape. The prefab's builder makes the hips first, then hangs the head, arms and legs on
 * them. One helper builds every limb and returns its object, so that its body can serve as the
 * parent of the next limb out. Limbs are placed in the root's space and held together by hinges,
 * not by nesting their transforms; only the head is a child of the hips.
 */
#include <cmath>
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

// One limb of the ragdoll: a capsule from its joint at `start` (in the ragdoll's space) along
// `direction`, joined to `parentBody` there.
GameObject* Bone(GameObject& root, Rigidbody* parentBody, std::string name, Vec2 start,
                 Vec2 direction, float length, float width, float mass, Color color,
                 JointLimits limits) {
  GameObject* o = root.world().CreateObject(std::move(name), &root.transform());
  o->layer = root.layer;
  o->transform().SetLocalPosition(Vec3(start));
  // A bone runs along its own y axis, hence the 90 degrees taken off: direction {0, 1} gives 90 -
  // 90 = 0 and {1, 0} gives -90.
  o->transform().SetLocalEulerAngles({0, 0, std::atan2(direction.y, direction.x) * kRad2Deg - 90});
  auto* rb = o->AddComponent<Rigidbody>();
  rb->mass = mass;
  rb->angularDrag = 0.5f;
  auto* c = o->AddComponent<CapsuleCollider>();
  c->radius = width * 0.5f;
  // The height takes in both round ends. With length 0.4 and width 0.1 the capsule is 0.5 high and
  // centred at 0.2, so it spans -0.05 to 0.45 and its end centres fall on the two joints.
  c->height = length + width;
  c->offset = {0, length * 0.5f};
  c->material.friction = 0.8f;
  auto* r = o->AddComponent<ShapeRenderer>();
  r->SetLine({{0, 0}, {0, length}}, width);
  r->color = color;
  r->sortingLayer = kRagdollSorting;
  // The hips pass no parent and so get no hinge; their limits go unused.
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
  // Set before the first bone is made, since each bone copies the root's layer.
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
  // Puts the hinge at the top of the torso: the head's centre is one head radius above it.
  neck->anchor = {0, -r.headRadius};
  neck->useLimits = true;
  neck->limits = {-40, 40};

  // Seated as the rider sat: thighs forward, shins down, arms reaching for the bars, so the
  // ragdoll starts clear of the vehicle it replaces the rider on.
  Vec2 shoulder{0, r.torso * 0.9f};
  Vec2 thighDir = Vec2{1, -0.25f}.Normalized(), shinDir = Vec2{0.15f, -1}.Normalized();
  Vec2 upperArmDir = Vec2{0.7f, -0.55f}.Normalized(), forearmDir = Vec2{1, 0.1f}.Normalized();
  for (const char* side : {"Left", "Right"}) {
    std::string s = side;
    Color suit = s == "Left" ? r.suit : r.suit.Scaled(0.75f);
    GameObject* upperArm = Bone(root, hipsBody, "mixamorig:" + s + "Arm", shoulder, upperArmDir,
                                r.upperArm, w, r.limbMass, suit, {-150, 150});
    // The elbow, worked out in the root's space, must match the far end of the upper arm.
    Bone(root, upperArm->GetComponent<Rigidbody>(), "mixamorig:" + s + "ForeArm",
         shoulder + upperArmDir * r.upperArm, forearmDir, r.forearm, w * 0.9f, r.limbMass, r.gloves,
         {-10, 140});
    GameObject* thigh = Bone(root, hipsBody, "mixamorig:" + s + "UpLeg", {}, thighDir, r.thigh,
                             w * 1.2f, r.limbMass, suit, {-60, 100});
    // Knee limits mirror the elbow's, as the two fold in opposite senses.
    Bone(root, thigh->GetComponent<Rigidbody>(), "mixamorig:" + s + "Leg", thighDir * r.thigh,
         shinDir, r.shin, w, r.limbMass, r.boots, {-140, 10});
  }
}

}  // namespace

Prefab RagdollTemplate(const RiderModel& rider) {
  // Captured by copy, so the builder does not depend on the caller's reference staying alive.
  return {"Ragdoll", [rider](GameObject& root) { BuildRagdoll(root, rider); }};
}
