#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsTestScene.h"
#include "platform/physics/RelativeJoint.h"
#include "platform/physics/WheelJoint.h"

using namespace engine;
using physics_test::Scene;

namespace {

struct Rig {
  Rigidbody* chassis;
  Rigidbody* wheels[2];
  WheelJoint* joints[2];
};

// A 20 kg chassis on two 1 kg wheels of 0.5 m, sprung at 4000 N/m each.
Rig BuildRig(Scene& s) {
  Rig rig;
  GameObject* chassis = s.Box("chassis", {0, 1.5f}, 0, {2, 0.4f});
  rig.chassis = chassis->GetComponent<Rigidbody>();
  rig.chassis->mass = 20;
  for (int i = 0; i < 2; ++i) {
    GameObject* w = s.world.CreateObject("wheel");
    w->transform().SetPosition({i == 0 ? -0.8f : 0.8f, 0.5f});
    rig.wheels[i] = w->AddComponent<Rigidbody>();
    w->AddComponent<CircleCollider>()->radius = 0.5f;
    auto* j = w->AddComponent<WheelJoint>();
    j->connectedBody = rig.chassis;
    j->axis = {0, 1};
    j->stiffness = 4000;
    j->damping = 300;
    rig.joints[i] = j;
  }
  return rig;
}

TEST(WheelJointTest, TheSpringHoldsTheChassisAtRestAboveTheGround) {
  Scene s;
  s.Ground();
  Rig rig = BuildRig(s);
  s.Steps(150);
  float sag = 20 * 9.81f / (2 * 4000);  // each spring carries half the chassis
  float wheelY = rig.wheels[0]->position().y;
  EXPECT_NEAR(rig.chassis->position().y - wheelY, 1 - sag, 0.001f);
  EXPECT_LT(rig.chassis->velocity().Length(), 0.01f) << "at rest";
  EXPECT_NEAR(rig.chassis->rotation(), 0, 0.1f);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(rig.joints[i]->translation(), sag, 0.003f);
    EXPECT_NEAR(rig.wheels[i]->position().y, 0.5f, 0.01f) << "the wheels stand on the ground";
  }
}

TEST(WheelJointTest, TheWheelsTurnFreelySoTheRigRollsOn) {
  Scene s;
  s.Ground();
  Rig rig = BuildRig(s);
  s.Steps(50);
  for (Rigidbody* rb : {rig.chassis, rig.wheels[0], rig.wheels[1]}) rb->SetVelocity({4, 0});
  s.Steps(50);
  EXPECT_GT(rig.chassis->velocity().x, 3.5f) << "rolling, not skidding to a stop";
  // Rolling without slipping: the spin is v / r, clockwise.
  float rolling = -rig.chassis->velocity().x / 0.5f * kRad2Deg;
  EXPECT_NEAR(rig.wheels[0]->angularVelocity(), rolling, std::fabs(rolling) * 0.05f);
  EXPECT_NEAR(rig.joints[1]->angularVelocity(), rolling, std::fabs(rolling) * 0.05f);
}

// A 2 m arm pinned at its left end to the world at the origin.
Rigidbody* Arm(Scene& s, HingeJoint*& hinge) {
  GameObject* arm = s.Box("arm", {1, 0}, 0, {2, 0.2f});
  hinge = arm->AddComponent<HingeJoint>();
  hinge->anchor = {-1, 0};
  return arm->GetComponent<Rigidbody>();
}

TEST(HingeJointTest, TheArmSwingsAboutTheAnchorWithinItsLimits) {
  Scene s;
  HingeJoint* hinge;
  Rigidbody* arm = Arm(s, hinge);
  hinge->useLimits = true;
  hinge->limits = {-30, 30};
  arm->angularDrag = 2;
  s.Steps(150);
  EXPECT_NEAR(hinge->angle(), -30, 1);
  EXPECT_NEAR(arm->transform().eulerAngles().z, 330, 1) << "the transform follows, wrapped";
  Vec2 pin = arm->position() + Vec2{-1, 0}.Rotated(arm->rotation());
  EXPECT_NEAR(pin.Length(), 0, 0.01f) << "the anchor stays on the world point";
}

TEST(HingeJointTest, AMotorDrivesTheTurnAndAFixedConnectedAnchorPullsTheBodyThere) {
  Scene s;
  HingeJoint* hinge;
  Rigidbody* arm = Arm(s, hinge);
  arm->useGravity = false;
  hinge->useMotor = true;
  hinge->motor = {90, 1000};
  s.Steps(20);
  EXPECT_NEAR(hinge->velocity(), 90, 0.5f);
  EXPECT_NEAR(arm->angularVelocity(), 90, 0.5f);

  GameObject* hung = s.Box("hung", {10, 0});  // clear of the turning arm
  auto* held = hung->AddComponent<HingeJoint>();
  held->SetAutoConfigureConnectedAnchor(false);
  held->connectedAnchor = {10, 2};  // a world point: no connected body
  held->anchor = {0, 0.5f};
  s.Steps(100);
  Vec2 top = hung->GetComponent<Rigidbody>()->position() + Vec2{0, 0.5f};
  EXPECT_NEAR(top.x, 10, 0.02f);
  EXPECT_NEAR(top.y, 2, 0.02f) << "pulled up to hang from the given point";
}

struct BreakCase {
  float breakForce;
  bool breaks;
};

std::string BreakCaseName(const BreakCase& c) {
  std::string force = std::isinf(c.breakForce) ? "Infinity" : std::to_string(int(c.breakForce));
  return "breakForce" + force + (c.breaks ? "Breaks" : "Holds");
}

void PrintTo(const BreakCase& c, std::ostream* os) {
  *os << BreakCaseName(c);
}

class FixedJointTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(FixedJointTest, ABoxHungFromTheWorldHoldsOrBreaks) {
  Scene s;
  GameObject* box = s.Box("box", {0, 5});
  box->GetComponent<Rigidbody>()->mass = 2;  // pulls with 19.6 N
  auto* weld = box->AddComponent<FixedJoint>();
  weld->breakForce = GetParam().breakForce;
  Handle<FixedJoint> handle(weld);
  s.Steps(50);
  float y = box->transform().position().y;
  if (GetParam().breaks) {
    EXPECT_FALSE(handle) << "a broken joint is destroyed";
    EXPECT_LT(y, 2);
  } else {
    ASSERT_TRUE(handle);
    EXPECT_NEAR(y, 5, 0.01f);
    EXPECT_NEAR(weld->reactionForce().y, 19.62f, 0.1f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedJointTest,
                         ::testing::Values(BreakCase{10, true}, BreakCase{30, false},
                                           BreakCase{INFINITY, false}),
                         [](const auto& info) { return BreakCaseName(info.param); });

TEST(JointTest, DisablingLetsGoAtOnceAndEnablingHoldsFromTheNewPose) {
  Scene s;
  GameObject* box = s.Box("box", {0, 5});
  auto* weld = box->AddComponent<FixedJoint>();
  s.Steps(10);
  EXPECT_NEAR(box->transform().position().y, 5, 0.01f);
  weld->SetEnabled(false);
  EXPECT_FALSE(weld->IsActive());
  s.Steps(20);
  float fallen = box->transform().position().y;
  EXPECT_LT(fallen, 4.5f);
  weld->SetEnabled(true);
  s.Steps(30);
  EXPECT_NEAR(box->transform().position().y, fallen, 0.2f) << "held where it was re-made";
  EXPECT_LT(box->GetComponent<Rigidbody>()->velocity().Length(), 0.05f);
}

TEST(JointTest, AJointWhoseConnectedBodyIsDestroyedStaysOff) {
  Scene s;
  GameObject* frame = s.Box("frame", {0, 5});
  frame->GetComponent<Rigidbody>()->isKinematic = true;
  GameObject* rider = s.Box("rider", {0, 6});
  auto* hold = rider->AddComponent<FixedJoint>();
  hold->connectedBody = frame->GetComponent<Rigidbody>();
  s.Steps(5);
  EXPECT_TRUE(hold->IsActive());
  DestroyImmediate(frame);
  EXPECT_FALSE(hold->IsActive());
  s.Steps(30);
  EXPECT_FALSE(hold->IsActive()) << "not re-made against the world";
  EXPECT_LT(rider->transform().position().y, 5);
}

// A fork on a kinematic frame, moved 1 m to the right by a script after its joint was made.
class ReanchorTest : public ::testing::TestWithParam<bool> {};

TEST_P(ReanchorTest, SwitchingAutomaticAnchorsBackOnHoldsMovedPartsWhereTheyAre) {
  bool reanchor = GetParam();
  Scene s;
  GameObject* frame = s.Box("frame", {0, 0});
  frame->GetComponent<Rigidbody>()->isKinematic = true;
  GameObject* fork = s.Box("fork", {0, 2}, 0, {0.2f, 1});
  fork->GetComponent<Rigidbody>()->useGravity = false;
  auto* hinge = fork->AddComponent<HingeJoint>();
  hinge->connectedBody = frame->GetComponent<Rigidbody>();
  hinge->anchor = {0, -0.5f};
  s.Steps(2);
  ASSERT_TRUE(hinge->IsActive());
  if (reanchor) hinge->SetAutoConfigureConnectedAnchor(false);
  fork->transform().SetPosition({1, 2});
  if (reanchor) hinge->SetAutoConfigureConnectedAnchor(true);
  s.Steps(30);
  Rigidbody* rb = fork->GetComponent<Rigidbody>();
  Vec2 pin = rb->position() + Vec2{0, -0.5f}.Rotated(rb->rotation());
  EXPECT_NEAR(pin.x, reanchor ? 1 : 0, 0.02f)
      << (reanchor ? "re-anchored where it was moved" : "pulled back to the old anchor");
  EXPECT_NEAR(pin.y, 1.5f, 0.02f);
  EXPECT_NEAR(hinge->connectedAnchor.x, reanchor ? 1 : 0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(MovedOrReanchored, ReanchorTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "reanchored" : "moved"; });

TEST(RelativeJointTest, PullsTheBodyToItsTargetInTheConnectedBodysAxes) {
  Scene s;
  GameObject* frame = s.Box("frame", {0, 0});
  frame->GetComponent<Rigidbody>()->isKinematic = true;
  frame->transform().SetEulerAngles({0, 0, 90});
  GameObject* hips = s.Box("hips", {0, 1}, 0, {0.3f, 0.3f});
  hips->GetComponent<Rigidbody>()->useGravity = false;
  auto* lean = hips->AddComponent<RelativeJoint>();
  lean->connectedBody = frame->GetComponent<Rigidbody>();
  lean->maxForce = 200;
  lean->maxTorque = 200;
  s.Steps(10);
  EXPECT_NEAR(hips->transform().position().x, 0, 1e-3) << "target zero: the made pose";
  EXPECT_NEAR(hips->transform().position().y, 1, 1e-3);
  lean->targetPosition = {0.3f, 0};  // the frame's x axis points up the world
  s.Steps(60);
  EXPECT_NEAR(hips->transform().position().x, 0, 0.01f);
  EXPECT_NEAR(hips->transform().position().y, 1.3f, 0.01f);
}

}  // namespace
