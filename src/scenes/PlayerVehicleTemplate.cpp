#include "scenes/PlayerVehicleTemplate.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/Humanoid.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/RelativeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelJoint.h"
#include "platform/render/CameraFollow2D.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "race/BodyTrigger.h"
#include "race/FellOffTrack.h"
#include "race/PlayerScript.h"
#include "track/Explosion.h"
#include "vehicle/IK_Snap1.h"
#include "vehicle/Motorcycle_Controller.h"
#include "vehicle/Pedals.h"
#include "vehicle/RiderFigure.h"
#include "vehicle/VehicleSettings_Gameplay.h"

using namespace engine;

namespace {

// Drawing order: the vehicle over the track, the rider over the vehicle.
constexpr int kVehicleSorting = 20;
constexpr int kRiderSorting = 21;

GameObject* Child(GameObject& parent, std::string name, Vec2 local = {}, float angle = 0) {
  GameObject* o = parent.world().CreateObject(std::move(name), &parent.transform());
  o->transform().SetLocalPosition(Vec3(local));
  o->transform().SetLocalEulerAngles({0, 0, angle});
  o->layer = parent.layer;
  o->tag = parent.tag;
  return o;
}

void Polygon(GameObject& o, std::vector<Vec2> points, Color c, int order) {
  auto* r = o.AddComponent<ShapeRenderer>();
  r->SetPolygon(std::move(points));
  r->color = c;
  r->sortingLayer = kVehicleSorting;
  r->orderInLayer = order;
}

void Circle(GameObject& o, float radius, Color c, int order, Vec2 centre = {}) {
  auto* r = o.AddComponent<ShapeRenderer>();
  r->SetCircle(radius, centre);
  r->color = c;
  r->sortingLayer = kVehicleSorting;
  r->orderInLayer = order;
}

void Line(GameObject& o, std::vector<Vec2> points, float width, Color c, int order) {
  auto* r = o.AddComponent<ShapeRenderer>();
  r->SetLine(std::move(points), width);
  r->color = c;
  r->sortingLayer = kVehicleSorting;
  r->orderInLayer = order;
}

Rigidbody* Body(GameObject& o, float mass, float drag = 0, float angularDrag = 0.05f) {
  auto* rb = o.AddComponent<Rigidbody>();
  rb->mass = mass;
  rb->drag = drag;
  rb->angularDrag = angularDrag;
  return rb;
}

float AngleOf(Vec2 v) {
  return std::atan2(v.y, v.x) * kRad2Deg;
}

// A fork hangs from its pivot along its local -y to the axle.
float ForkAngle(Vec2 pivot, Vec2 axle) {
  return AngleOf(axle - pivot) + 90;
}

void WheelLook(GameObject& o, const WheelModel& w) {
  Circle(o, w.radius, w.tyreColor, 0);
  Circle(o, w.radius * 0.72f, w.rimColor, 1);
  Circle(o, w.radius * 0.6f, w.tyreColor.Scaled(1.6f), 2);
  for (float a : {0.0f, 60.0f, 120.0f}) {
    Vec2 d = Vec2{w.radius * 0.6f, 0}.Rotated(a);
    Line(o, {-d, d}, 0.025f, w.rimColor, 3);
  }
  Circle(o, w.radius * 0.15f, w.rimColor, 4);
}

// The suspension spring of one wheel: a share of the sprung mass at `frequency`.
void Spring(WheelJoint& j, const SuspensionModel& s, float sprungMass) {
  float omega = 2 * kPi * s.frequency;
  j.stiffness = sprungMass * omega * omega;
  j.damping = 2 * s.damping * sprungMass * omega;
  j.useLimits = true;
  j.lowerTranslation = -s.travel;
  j.upperTranslation = s.travel;
}

Prefab DustEffect(Color c) {
  return {"WheelParticle", [c](GameObject& root) {
            auto* ps = root.AddComponent<ParticleSystem>();
            ConfigureDust(*ps);
            ps->SetStartColor(c);
            ps->sortingLayer = kVehicleSorting;
            ps->orderInLayer = -1;
          }};
}

HumanoidSkeleton RiderSkeleton(const RiderModel& r) {
  using B = HumanBone;
  HumanoidSkeleton s = HumanoidSkeleton::Default();
  float torso = r.torso / (s[B::Hips].length + s[B::Spine].length + s[B::Chest].length);
  for (B b : {B::Hips, B::Spine, B::Chest}) s[b].length *= torso;
  s[B::Spine].offset = {s[B::Hips].length, 0};
  s[B::Chest].offset = {s[B::Spine].length, 0};
  s[B::Neck].offset = {s[B::Chest].length, 0};
  s[B::Head].length = r.headRadius * 2;
  for (auto [upper, lower, hand] : {std::tuple{B::LeftUpperArm, B::LeftLowerArm, B::LeftHand},
                                    std::tuple{B::RightUpperArm, B::RightLowerArm, B::RightHand}}) {
    s[upper].offset = {s[B::Chest].length * 0.9f, 0};
    s[upper].length = r.upperArm;
    s[lower].offset = {r.upperArm, 0};
    s[lower].length = r.forearm;
    s[hand].offset = {r.forearm, 0};
  }
  for (auto [upper, lower, foot] : {std::tuple{B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot},
                                    std::tuple{B::RightUpperLeg, B::RightLowerLeg, B::RightFoot}}) {
    s[upper].length = r.thigh;
    s[lower].offset = {r.thigh, 0};
    s[lower].length = r.shin;
    s[foot].offset = {r.shin, 0};
  }
  return s;
}

// The shoulder's place in the frame's space for a rider seated at `seat`, leaning forward.
Vec2 ShoulderFor(Vec2 seat) {
  return seat + Vec2{0.14f, 0.46f};
}

struct Parts {
  GameObject* frame;
  GameObject* frontFork;
  GameObject* rearFork;
  GameObject* frontWheel;
  GameObject* rearWheel;
};

VehicleSettings_Gameplay* BuildModel(GameObject& root, const Parts& parts, const VehicleModel& m,
                                     int index) {
  std::string n = std::to_string(index + 1);
  Vec2 at{0, kFrameHeight};
  GameObject* settingsObject = Child(root, "Vehicle " + n);
  auto* s = settingsObject->AddComponent<VehicleSettings_Gameplay>();
  const GameplayTuning& t = m.gameplay;
  s->speed = t.speed;
  s->groundedWeightFactor = t.groundedWeightFactor;
  s->groundedWeightFactorFrontWheel = t.groundedWeightFactorFrontWheel;
  s->inAirRotationSpeedBack = t.inAirRotationSpeedBack;
  s->inAirRotationSpeed = t.inAirRotationSpeed;
  s->wheelieStrength = t.wheelieStrength;
  s->hopVerticalMultiplier = t.hopVerticalMultiplier;
  s->hopHorizontalMultiplier = t.hopHorizontalMultiplier;
  s->engineSound = m.engineSound;
  s->startengineSound = m.startengineSound;
  s->enginePitch = m.enginePitch;
  s->frontForkReference = &Child(*settingsObject, "FrontForkRef", at + m.frontFork.pivot,
                                 ForkAngle(m.frontFork.pivot, m.frontWheel.position))
                               ->transform();
  s->rearForkReference = &Child(*settingsObject, "RearForkRef", at + m.rearFork.pivot,
                                ForkAngle(m.rearFork.pivot, m.rearWheel.position))
                              ->transform();
  s->frontWheelReference =
      &Child(*settingsObject, "FrontWheelRef", at + m.frontWheel.position)->transform();
  s->rearWheelReference =
      &Child(*settingsObject, "RearWheelRef", at + m.rearWheel.position)->transform();

  // The frame's look and shape, moving with the frame.
  GameObject* look = Child(*parts.frame, "Vehicle " + n + " Body");
  for (size_t i = 0; i < m.framePolygons.size(); ++i) {
    GameObject* piece = Child(*look, "Frame " + std::to_string(i + 1));
    auto* c = piece->AddComponent<PolygonCollider>();
    c->points = m.framePolygons[i];
    c->material.friction = m.frameFriction;
    Polygon(*piece, m.framePolygons[i], i == 0 ? m.frameColor : m.trimColor, 2 + int(i));
  }
  GameObject* engineBlock =
      Child(*look, "Engine", {m.rearFork.pivot.x + 0.2f, m.rearFork.pivot.y + 0.06f});
  Circle(*engineBlock, 0.16f, Color::Hex(0x3a3d44), 1);
  Line(*look, {m.exhaust, m.exhaust + Vec2{0.45f, 0.1f}}, 0.07f, Color::Hex(0x9aa1aa), 0);
  s->exhaustReference = &Child(*look, "ExhaustRef", m.exhaust)->transform();
  s->leftHandIK = &Child(*look, "LeftHandIK", m.leftHandIK)->transform();
  s->rightHandIK = &Child(*look, "RightHandIK", m.rightHandIK)->transform();
  s->leftFootIK = &Child(*look, "LeftFootIK", m.leftFootIK)->transform();
  s->rightFootIK = &Child(*look, "RightFootIK", m.rightFootIK)->transform();
  s->headLookAt = &Child(*look, "HeadLookAt", m.headLookAt)->transform();
  GameObject* bars = Child(*look, "Handlebar");
  Line(*bars, {m.frontFork.pivot, m.leftHandIK}, 0.05f, Color::Hex(0x2a2d34), 5);

  // Forks and wheels: shape and look under the shared bodies.
  auto fork = [&](GameObject& body, const ForkModel& f, Vec2 axle, const char* name) {
    float length = (axle - f.pivot).Length();
    GameObject* o = Child(body, "Vehicle " + n + " " + name);
    auto* c = o->AddComponent<CapsuleCollider>();
    c->radius = f.width * 0.5f;
    c->height = length;
    c->offset = {0, -length * 0.5f};
    Line(*o, {{0, 0}, {0, -length}}, f.width, f.color, 6);
    return o;
  };
  auto wheel = [&](GameObject& body, const WheelModel& w, const char* name) {
    GameObject* o = Child(body, "Vehicle " + n + " " + name);
    auto* c = o->AddComponent<CircleCollider>();
    c->radius = w.radius;
    c->material.friction = w.friction;
    WheelLook(*o, w);
    return o;
  };
  s->objects = {look, fork(*parts.frontFork, m.frontFork, m.frontWheel.position, "FrontFork"),
                fork(*parts.rearFork, m.rearFork, m.rearWheel.position, "RearFork"),
                wheel(*parts.frontWheel, m.frontWheel, "FrontWheel"),
                wheel(*parts.rearWheel, m.rearWheel, "RearWheel")};
  for (GameObject* o : s->objects) o->SetActive(false);
  settingsObject->SetActive(false);
  return s;
}

PlayerScript::Character BuildRider(GameObject& hips, const RiderModel& r, int index) {
  PlayerScript::Character c;
  GameObject* rider = Child(hips, "Rider " + std::to_string(index + 1), {}, -12);
  auto* anim = rider->AddComponent<Animator>();
  anim->SetHumanoid(RiderSkeleton(r));
  using K = AnimationParameters::Kind;
  anim->Parameters().Add("moveforw", K::Float);
  anim->Parameters().Add("mylean", K::Float);
  anim->Parameters().Add("fly", K::Bool);
  anim->Parameters().Add("InAir", K::Bool);
  anim->Parameters().Add("Celebrate1", K::Bool);
  anim->Parameters().Add("Celebrate2", K::Bool);
  for (const char* state : {"Ride", "Fire"}) {
    AnimationClip clip;
    clip.name = state;
    anim->AddState(state, clip);
  }
  auto* ik = rider->AddComponent<IK_Snap1>();
  ik->anim = anim;
  ik->Ragdoll_target = RagdollTemplate(r);
  anim->SetLimbTargetingPass([ik](LimbTargeting& t) { ik->OnAnimatorIK(t); });
  auto* figure = rider->AddComponent<RiderFigure>();
  figure->animator = anim;
  figure->limbWidth = r.limbWidth;
  figure->headRadius = r.headRadius;
  figure->skin = r.skin;
  figure->helmet = r.helmet;
  figure->visor = r.visor;
  figure->suit = r.suit;
  figure->suitTrim = r.suitTrim;
  figure->gloves = r.gloves;
  figure->boots = r.boots;
  figure->sortingLayer = kRiderSorting;
  c.characterIKSnap = ik;
  c.characterAnimator = anim;
  c.spine1 = &Child(*rider, "Spine1", {0, r.torso * 0.5f})->transform();
  c.crashCamTarget = &Child(*rider, "CrashCamTarget", {0, r.torso})->transform();
  c.objects = {rider};
  rider->SetActive(false);
  return c;
}

HingeJoint* Hinge(GameObject& on, Rigidbody* to, Vec2 anchor) {
  auto* j = on.AddComponent<HingeJoint>();
  j->connectedBody = to;
  j->anchor = anchor;
  return j;
}

void Build(GameObject& root, const VehicleContent& content) {
  const VehicleModel& first = content.vehicles.front();
  const RiderModel& firstRider = content.riders.front();
  root.name = "PlayerBike";
  root.layer = LayerMask::NameToLayer("Motorcycle");
  auto* mc = root.AddComponent<Motorcycle_Controller>();
  auto* ps = root.AddComponent<PlayerScript>();
  root.AddComponent<FellOffTrack>();
  auto* pedals = root.AddComponent<Pedals>();
  pedals->anim = root.AddComponent<Animator>();
  pedals->anim->Parameters().Add("moveforw", AnimationParameters::Kind::Float);
  pedals->anim->Parameters().Add("mylean", AnimationParameters::Kind::Float);
  mc->audioSource = root.AddComponent<AudioSource>();
  mc->audioSource->SetPlayOnAwake(false);

  Vec2 at{0, kFrameHeight};
  GameObject* frame = Child(root, "Frame", at);
  frame->tag = "Player";
  Rigidbody* body = Body(*frame, first.frameMass, first.linearDrag, first.angularDrag);
  body->centerOfMass = first.frameCenterOfMass;
  GameObject* frontFork = Child(root, "FrontFork", at + first.frontFork.pivot,
                                ForkAngle(first.frontFork.pivot, first.frontWheel.position));
  GameObject* rearFork = Child(root, "RearFork", at + first.rearFork.pivot,
                               ForkAngle(first.rearFork.pivot, first.rearWheel.position));
  GameObject* frontWheel = Child(root, "FrontWheel", at + first.frontWheel.position);
  GameObject* rearWheel = Child(root, "RearWheel", at + first.rearWheel.position);
  for (GameObject* o : {frontFork, rearFork, frontWheel, rearWheel}) o->tag = "Player";
  mc->body = body;
  mc->frontFork = Body(*frontFork, first.frontFork.mass);
  mc->rearFork = Body(*rearFork, first.rearFork.mass);
  mc->frontWheel = Body(*frontWheel, first.frontWheel.mass, 0, 2);
  mc->rearWheel = Body(*rearWheel, first.rearWheel.mass, 0, 2);

  // The front fork is fixed to the frame; the swing arm turns on its pivot within its limit. The
  // wheels ride on sprung joints along them.
  frontFork->AddComponent<FixedJoint>()->connectedBody = body;
  HingeJoint* swing = Hinge(*rearFork, body, {});
  swing->useLimits = true;
  swing->limits = {-first.suspension.swingLimit, first.suspension.swingLimit};
  float riderMass = firstRider.torsoMass + 4 * firstRider.limbMass;
  float sprungShare = (first.frameMass + riderMass) * 0.5f;
  auto* frontSpring = frontWheel->AddComponent<WheelJoint>();
  frontSpring->connectedBody = mc->frontFork;
  frontSpring->axis = (first.frontFork.pivot - first.frontWheel.position).Normalized();
  Spring(*frontSpring, first.suspension, sprungShare);
  auto* rearSpring = rearWheel->AddComponent<WheelJoint>();
  rearSpring->connectedBody = mc->rearFork;
  rearSpring->axis = {0, 1};
  Spring(*rearSpring, first.suspension, sprungShare);

  // The rider's body: hips on a pulling joint, arms and legs pinned to grips and pegs, so the
  // hips can swing forward and back between them.
  Vec2 seat = first.seat, shoulder = ShoulderFor(seat);
  GameObject* hips = Child(root, "Hips", at + seat);
  Body(*hips, firstRider.torsoMass, 0, 0.5f);
  auto* hipsShape = hips->AddComponent<CircleCollider>();
  hipsShape->radius = 0.14f;
  hipsShape->offset = {0.05f, 0.2f};
  auto* hold = hips->AddComponent<RelativeJoint>();
  hold->connectedBody = body;
  hold->maxForce = 900;
  hold->maxTorque = 40;
  mc->hips = hold;
  mc->leanBackwardTargetPosition = {-0.10f, -0.03f};
  mc->leanBackwardTargetPositionInAir = {-0.14f, 0.02f};
  mc->leanForwardTargetPosition = {0.14f, -0.02f};
  // A little forward as well as up: pulled straight up over the seat, the hips lift the nose and
  // a hop from standstill turns over backwards.
  mc->bunnyHopTargetPosition = {0.07f, 0.06f};
  // Side-on the left and right limbs coincide: only the near ones close the loop with the hips,
  // the far ones hang from their grip and peg (two identical loops would fight in the solver).
  auto limb = [&](const char* name, Vec2 from, Vec2 to, std::optional<Vec2> hipsAnchor) {
    GameObject* o = Child(root, name, at + from);
    Rigidbody* rb = Body(*o, firstRider.limbMass);
    auto* shape = o->AddComponent<CircleCollider>();
    shape->radius = 0.05f;
    shape->offset = (to - from) * 0.5f;
    if (hipsAnchor) Hinge(*hips, rb, *hipsAnchor);
    return Hinge(*o, body, to - from);
  };
  mc->leftHand = limb("ArmL", shoulder, first.leftHandIK, shoulder - seat);
  mc->rightHand = limb("ArmR", shoulder, first.rightHandIK, std::nullopt);
  mc->leftFoot = limb("LegL", seat, first.leftFootIK, Vec2{});
  mc->rightFoot = limb("LegR", seat, first.rightFootIK, std::nullopt);

  // Effects and camera targets on the frame.
  GameObject* dirt = Child(*frame, "Dirt", first.rearWheel.position);
  mc->dirt = dirt->AddComponent<ParticleSystem>();
  ConfigureDust(*mc->dirt);
  mc->dirt->playOnAwake = false;
  GameObject* fire = Child(*frame, "Fire", {0, 0.3f});
  mc->fireParticles = fire->AddComponent<ParticleSystem>();
  ConfigureFire(*mc->fireParticles);
  mc->fireParticles->playOnAwake = false;
  fire->SetActive(false);
  GameObject* cloud = Child(*frame, "Cloud", {0, -0.2f});
  mc->cloudParticle = cloud->AddComponent<ParticleSystem>();
  ConfigureDust(*mc->cloudParticle);
  mc->cloudParticle->SetStartColor(Color::Hex(0xf4f6f8, 0.8f));
  mc->cloudParticle->playOnAwake = false;
  mc->exhaust = Child(*frame, "Exhaust", first.exhaust);
  // The wreck's blast at the end of a crash.
  auto* blast = frame->AddComponent<Explosion>();
  blast->radius = 3;
  blast->power = 4;
  blast->explosionParticle = {"Blast", [](GameObject& o) {
                                auto* ps = o.AddComponent<ParticleSystem>();
                                ConfigureExplosion(*ps);
                                ps->sortingLayer = kRiderSorting + 1;
                              }};
  frame->AddComponent<AudioSource>()->SetPlayOnAwake(false);
  if (AudioSystem* audio = AudioSystem::Current())
    blast->explosionSound = audio->Sounds().Get("explosion");
  mc->cameraTarget = &Child(*frame, "CameraTarget", {1.5f, 0.6f})->transform();
  GameObject* camTarget2 = Child(*frame, "CameraTarget2", {1.5f, 0.6f});
  camTarget2->AddComponent<CameraFollow2D>()->smoothTime = 0.05f;
  mc->cameraTarget2 = &camTarget2->transform();
  mc->is2D = true;
  mc->use2dCam = true;

  struct Surface {
    const char* tag;
    uint32_t color;
  };
  for (Surface s :
       {Surface{"street", 0xb9b4ab}, Surface{"dirt", 0x9a7248}, Surface{"grass", 0x7a9a48},
        Surface{"wood", 0xb08a5a}, Surface{"metal", 0xd0d4da}}) {
    Motorcycle_Controller::HitGround g;
    g.tag = s.tag;
    g.brakeColor = Color::Hex(s.color);
    g.brakeParticlePrefab = DustEffect(g.brakeColor);
    mc->hitGround.push_back(std::move(g));
  }

  // The body volume: the player assembly moves it onto the chosen rider's spine.
  GameObject* trigger = Child(root, "BodyTrigger");
  auto* volume = trigger->AddComponent<CapsuleCollider>();
  volume->isTrigger = true;
  volume->radius = 0.17f;
  volume->height = firstRider.torso + firstRider.headRadius * 3;
  volume->offset = {0, firstRider.headRadius};
  auto* bt = trigger->AddComponent<BodyTrigger>();
  if (AudioSystem* audio = AudioSystem::Current()) {
    SoundBank& bank = audio->Sounds();
    bt->bonesCrackSound = {bank.Get("bone-crack"), bank.Get("bone-crack-2")};
    bt->hitSound = bank.Get("hit");
    bt->coinCollectSound = bank.Get("coin");
    bt->woohooSounds = {bank.Get("cheer"), bank.Get("cheer-2")};
    bt->fuelRefillSounds = bank.Get("fuel");
  }
  mc->bodyTrigger = bt;
  mc->playerScript = ps;

  ps->motorcycleController = mc;
  ps->FinshAnimation = {"Celebrate1", "Celebrate2"};
  Parts parts{frame, frontFork, rearFork, frontWheel, rearWheel};
  for (size_t i = 0; i < content.vehicles.size(); ++i) {
    ps->vehiclesSettings.push_back(BuildModel(root, parts, content.vehicles[i], int(i)));
  }
  for (size_t i = 0; i < content.riders.size(); ++i) {
    PlayerScript::Character c = BuildRider(*hips, content.riders[i], int(i));
    c.characterIKSnap->playerScript = ps;
    ps->characters.push_back(c);
  }
}

}  // namespace

Prefab PlayerVehicleTemplate(std::shared_ptr<const VehicleContent> content) {
  return {"PlayerBike", [content](GameObject& root) { Build(root, *content); }};
}
