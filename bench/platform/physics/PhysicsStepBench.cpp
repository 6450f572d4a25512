/*
 * Builds a jointed vehicle and rider over bumpy ground and measures two things with it: the time
 * of a frame holding one physics step, and how far the rider's hinges are pulled apart by a
 * landing. Rig's constructor assembles the scene from small helpers, and Hinge records the joints
 * it makes so that WorstJointGap can go through them after a frame. The benchmarks then advance
 * the world frame by frame, with the physics sub-step count as an argument.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RelativeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelJoint.h"

using namespace engine;

namespace {

// A frame lasts 0.02 s, the same as a fixed step, so frames and steps stay one to one.
std::unique_ptr<Clock> OneStepPerFrame() {
  auto clock = std::make_unique<VirtualClock>();
  clock->frameSeconds = 0.02;
  return clock;
}

// A motorbike-like rig on a long bumpy edge ground with 50 boxes stacked ahead of it.
struct Rig {
  World world{OneStepPerFrame()};
  // Filled by Hinge. The wheel joints and the hips' RelativeJoint are made without it, so they are
  // not measured.
  std::vector<HingeJoint*> hinges;
  Rigidbody* frame = nullptr;

  Rigidbody* Body(const char* name, Vec2 at, float mass, int layer) {
    GameObject* g = world.CreateObject(name);
    g->layer = layer;
    g->transform().SetPosition(at);
    auto* rb = g->AddComponent<Rigidbody>();
    rb->mass = mass;
    return rb;
  }
  // The anchor is in the local space of `on`, the body that carries the joint.
  HingeJoint* Hinge(Rigidbody* on, Rigidbody* to, Vec2 anchor, float min, float max) {
    auto* h = on->gameObject()->AddComponent<HingeJoint>();
    h->connectedBody = to;
    h->anchor = anchor;
    h->useLimits = true;
    h->limits = {min, max};
    hinges.push_back(h);
    return h;
  }
  // Makes a capsule whose round ends are centred on `top` and `bottom`, with the body midway and
  // its local y axis pointing from bottom to top. Hinge anchors on limbs are therefore distances
  // along the limb, positive towards `top`.
  Rigidbody* Limb(const char* name, Vec2 top, Vec2 bottom, float radius, float mass, int layer) {
    Vec2 mid = (top + bottom) / 2;
    Rigidbody* rb = Body(name, mid, mass, layer);
    Vec2 d = top - bottom;
    // atan2 measures from the x axis but an unrotated capsule stands upright, hence the 90 taken
    // off: a vertical limb gets 90 - 90 = 0.
    rb->transform().SetEulerAngles({0, 0, std::atan2(d.y, d.x) * kRad2Deg - 90});
    auto* c = rb->gameObject()->AddComponent<CapsuleCollider>();
    c->radius = radius;
    // The height includes both round ends: the torso's points are 0.52 m apart, and its radius of
    // 0.16 makes it 0.84.
    c->height = d.Length() + 2 * radius;
    return rb;
  }

  explicit Rig(int subSteps, bool boxesSleep) {
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    physics.SetSubSteps(subSteps);
    int moto = LayerMask::NameToLayer("Motorcycle");
    int ragdoll = LayerMask::NameToLayer("Ragdoll");
    // The parts of the rig are placed overlapping, so contacts between them would fight the
    // joints. Ground and boxes are on neither layer and still collide with the rig.
    physics.IgnoreLayerCollision(moto, moto);
    physics.IgnoreLayerCollision(moto, ragdoll);
    physics.IgnoreLayerCollision(ragdoll, ragdoll);

    GameObject* ground = world.CreateObject("ground");
    auto* edge = ground->AddComponent<EdgeCollider>();
    for (int i = -10; i <= 4000; ++i) {
      float x = float(i);
      // One point a metre; the two sines together keep the ground within 0.35 m of zero.
      edge->points.push_back({x, 0.25f * std::sin(x * 0.35f) + 0.1f * std::sin(x * 1.3f)});
    }
    for (int i = 0; i < 50; ++i) {
      GameObject* box = world.CreateObject("box");
      // Ten rows of five, with 0.02 m between neighbours: box 7 is in column 2, row 1, at x 15.24
      // and y 1.82.
      box->transform().SetPosition({14 + float(i % 5) * 0.62f, 1.2f + float(i / 5) * 0.62f});
      auto* rb = box->AddComponent<Rigidbody>();
      rb->mass = 5;
      rb->sleepingAllowed = boxesSleep;
      box->AddComponent<BoxCollider>()->size = {0.6f, 0.6f};
    }

    // Made before the rest of the rig, since wheels, hips, hands and feet are all joined to it.
    frame = Body("frame", {0, 1.3f}, 90, moto);
    frame->gameObject()->AddComponent<BoxCollider>()->size = {1.5f, 0.35f};
    for (float x : {-0.75f, 0.75f}) {
      Rigidbody* wheel = Body("wheel", {x, 0.75f}, 12, moto);
      wheel->gameObject()->AddComponent<CircleCollider>()->radius = 0.33f;
      auto* j = wheel->gameObject()->AddComponent<WheelJoint>();
      j->connectedBody = frame;
      j->axis = {0, 1};
      j->stiffness = 25000;
      j->damping = 1800;
      j->useLimits = true;
      j->lowerTranslation = -0.15f;
      j->upperTranslation = 0.15f;
      j->useMotor = true;
      // The negative speed turns the wheel clockwise, which drives the rig towards positive x,
      // where the boxes stand.
      j->motor = {-900, 250};
    }

    // The rider: eleven bodies held on the frame by the hips and by hands and feet.
    Rigidbody* hips = Body("hips", {-0.1f, 1.75f}, 12, ragdoll);
    hips->gameObject()->AddComponent<BoxCollider>()->size = {0.35f, 0.25f};
    auto* lean = hips->gameObject()->AddComponent<RelativeJoint>();
    lean->connectedBody = frame;
    // The capped force and torque let the hips give way under a hard hit instead of being locked
    // to the frame.
    lean->maxForce = 3000;
    lean->maxTorque = 600;
    Rigidbody* torso = Limb("torso", {0.05f, 2.35f}, {-0.1f, 1.85f}, 0.16f, 25, ragdoll);
    Hinge(torso, hips, {0, -0.3f}, -40, 40);
    auto* head = Body("head", {0.1f, 2.6f}, 5, ragdoll);
    head->gameObject()->AddComponent<CircleCollider>()->radius = 0.12f;
    Hinge(head, torso, {0, -0.12f}, -30, 30);
    // Arms and legs each close a loop, from torso or hips through two limbs to the frame. With six
    // hinges a side, plus torso and head, 14 are measured.
    for (int side = 0; side < 2; ++side) {
      float z = side ? 0.02f : -0.02f;  // the two sides overlap in the side view
      Rigidbody* upper = Limb("upperArm", {0.05f, 2.25f}, {0.3f + z, 1.95f}, 0.05f, 2.5f, ragdoll);
      Hinge(upper, torso, {0, 0.2f}, -90, 90);
      Rigidbody* fore = Limb("foreArm", {0.3f + z, 1.95f}, {0.6f, 1.75f}, 0.045f, 1.8f, ragdoll);
      Hinge(fore, upper, {0, 0.18f}, -10, 140);
      Hinge(fore, frame, {0, -0.18f}, -180, 180);  // the hand on the bar
      Rigidbody* thigh = Limb("thigh", {-0.1f, 1.7f}, {0.25f + z, 1.45f}, 0.07f, 7, ragdoll);
      Hinge(thigh, hips, {0, 0.21f}, -120, 30);
      Rigidbody* shin = Limb("shin", {0.25f + z, 1.45f}, {0.1f, 1.05f}, 0.06f, 4, ragdoll);
      Hinge(shin, thigh, {0, 0.21f}, -140, 0);
      Hinge(shin, frame, {0, -0.21f}, -180, 180);  // the foot on the peg
    }
  }

  /// The worst gap between the two ends of any rider hinge, metres.
  float WorstJointGap() const {
    float worst = 0;
    for (const HingeJoint* h : hinges) {
      // The two anchors are local to different bodies, so both are brought to world space first; a
      // hinge that holds perfectly gives 0.
      Vec2 a = h->transform().TransformPoint(Vec3(h->anchor)).xy();
      Vec2 b = h->connectedBody->transform().TransformPoint(Vec3(h->connectedAnchor)).xy();
      worst = std::max(worst, Vec2::Distance(a, b));
    }
    return worst;
  }
};

// The cost of one fixed step (with its frame) while the rig drives into the pile of boxes and
// keeps pushing.
void BM_VehicleAndBoxesStep(benchmark::State& state) {
  Rig rig(int(state.range(0)), state.range(1) != 0);
  // The motors already run during these 2 s (100 frames of 0.02 s), so the timing starts with the
  // rig under way.
  for (int i = 0; i < 100; ++i) rig.world.Frame();  // settle
  for (auto _ : state) rig.world.Frame();
  // Depends on the iteration count as well as the arguments, since every timed frame moves the
  // same world on.
  state.counters["rigX"] = rig.frame->position().x;
}
BENCHMARK(BM_VehicleAndBoxesStep)
    ->ArgNames({"subSteps", "boxesSleep"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({4, 0})
    ->Unit(benchmark::kMicrosecond);

// Not a timing: how far the rider's joints open when the rig lands from 2 to 5 m (the worst
// gap of each drop, averaged, and the worst of all, in millimetres).
void BM_RiderJointGapOnLanding(benchmark::State& state) {
  float sum = 0, worst = 0;
  int drops = 0;
  for (auto _ : state) {
    for (float height : {2.0f, 3.0f, 4.0f, 5.0f}) {
      // A new rig for each height, so no drop starts from the joints or motion the last one left.
      Rig rig(int(state.range(0)), false);
      rig.frame->transform().SetPosition({0, 1.3f + height});  // the rest follow by their joints
      float drop = 0;
      for (int i = 0; i < 150; ++i) {
        rig.world.Frame();
        // Checked after every frame, because a joint can open on impact and close again before the
        // 3 s are over.
        drop = std::max(drop, rig.WorstJointGap());
      }
      sum += drop;
      worst = std::max(worst, drop);
      ++drops;
    }
  }
  // One iteration makes four drops, so this is the mean of four peaks; a gap of 0.012 m shows as
  // 12.
  state.counters["meanGapMm"] = sum / float(drops) * 1000;
  state.counters["worstGapMm"] = worst * 1000;
}
BENCHMARK(BM_RiderJointGapOnLanding)
    ->ArgName("subSteps")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
