#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/physics/EdgeCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsTestScene.h"
#include "platform/physics/WheelJoint.h"

using namespace engine;
using physics_test::Scene;

namespace {

// A 2 kg disc of 0.5 m at rest, gravity off: I = m r² / 2 = 0.25 kg·m².
Rigidbody* Disc(Scene& s, Vec2 at = {}, float angle = 0) {
  GameObject* g = s.world.CreateObject("disc");
  g->transform().SetPosition(at);
  g->transform().SetEulerAngles({0, 0, angle});
  auto* rb = g->AddComponent<Rigidbody>();
  rb->mass = 2;
  rb->useGravity = false;
  rb->angularDrag = 0;
  g->AddComponent<CircleCollider>()->radius = 0.5f;
  return rb;
}

struct PushCase {
  const char* name;
  void (*push)(Rigidbody&);
  Vec2 velocity;          // after one 0.02 s step, m/s
  float angularVelocity;  // degrees per second
  float angle = 0;        // the disc's turn when made, degrees
};

void PrintTo(const PushCase& c, std::ostream* os) {
  *os << c.name;
}

class PushTest : public ::testing::TestWithParam<PushCase> {};

TEST_P(PushTest, EachModeGivesItsChangeOfVelocityInOneStep) {
  Scene s;
  Rigidbody* rb = Disc(s, {}, GetParam().angle);
  GetParam().push(*rb);
  EXPECT_EQ(rb->velocity(), (Vec2{})) << "pushes wait for the step";
  s.Steps(1);
  EXPECT_NEAR(rb->velocity().x, GetParam().velocity.x, 1e-4);
  EXPECT_NEAR(rb->velocity().y, GetParam().velocity.y, 1e-4);
  EXPECT_NEAR(rb->angularVelocity(), GetParam().angularVelocity, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PushTest,
    ::testing::Values(
        PushCase{"force",
                 [](Rigidbody& r) {
                   r.AddForce({10, 0});
                 },
                 {0.1f, 0},
                 0},
        PushCase{"acceleration",
                 [](Rigidbody& r) {
                   r.AddForce({10, 0}, ForceMode::Acceleration);
                 },
                 {0.2f, 0},
                 0},
        PushCase{"impulse",
                 [](Rigidbody& r) {
                   r.AddForce({10, 0}, ForceMode::Impulse);
                 },
                 {5, 0},
                 0},
        PushCase{"velocityChange",
                 [](Rigidbody& r) {
                   r.AddForce({10, 0}, ForceMode::VelocityChange);
                 },
                 {10, 0},
                 0},
        PushCase{"torque", [](Rigidbody& r) { r.AddTorque(1); }, {}, 0.08f * kRad2Deg},
        PushCase{"angularAcceleration",
                 [](Rigidbody& r) { r.AddTorque(100, ForceMode::Acceleration); },
                 {},
                 2},
        PushCase{"angularImpulse",
                 [](Rigidbody& r) { r.AddTorque(-1, ForceMode::Impulse); },
                 {},
                 -4 * kRad2Deg},
        PushCase{
            "spinChange", [](Rigidbody& r) { r.AddTorque(90, ForceMode::VelocityChange); }, {}, 90},
        PushCase{"impulseAtTheRim",
                 [](Rigidbody& r) {
                   r.AddForceAtPosition({0, 10}, {0.5f, 0}, ForceMode::Impulse);
                 },
                 {0, 5},
                 20 * kRad2Deg},
        PushCase{"relativeOnATurnedBody",
                 [](Rigidbody& r) {
                   r.AddRelativeForce({10, 0}, ForceMode::Impulse);
                 },
                 {0, 5},
                 0,
                 90},
        PushCase{"summed",
                 [](Rigidbody& r) {
                   r.AddForce({10, 0}, ForceMode::Impulse);
                   r.AddForce({0, 4}, ForceMode::VelocityChange);
                   r.AddForce({-10, 0}, ForceMode::Impulse);
                 },
                 {0, 4},
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RigidbodyTest, TheTransformFollowsAndAScriptMoveTeleportsKeepingVelocity) {
  Scene s;
  Rigidbody* rb = Disc(s);
  rb->SetVelocity({1, 0});
  rb->SetAngularVelocity(-20);
  s.Steps(5);
  EXPECT_NEAR(rb->transform().position().x, 0.1f, 1e-5);
  EXPECT_NEAR(rb->transform().eulerAngles().z, 358, 1e-3) << "wrapped into [0, 360)";
  EXPECT_NEAR(rb->rotation(), -2, 1e-3) << "the body keeps counting";
  rb->transform().SetPosition({10, 5});
  rb->transform().SetEulerAngles({0, 0, 10});
  s.Steps(1);
  EXPECT_NEAR(rb->position().x, 10.02f, 1e-5);
  EXPECT_NEAR(rb->position().y, 5, 1e-5);
  EXPECT_NEAR(rb->rotation(), 9.6f, 1e-3) << "turned the short way from -2 to 10";
  EXPECT_NEAR(rb->velocity().x, 1, 1e-5);
}

TEST(RigidbodyTest, ANestedBodysTransformIsRightAfterItsParentMoved) {
  Scene s;
  GameObject* parent = s.Box("parent", {0, 0});
  GameObject* child = s.Box("child", {3, 0});
  child->transform().SetParent(&parent->transform());
  for (GameObject* g : {parent, child}) g->GetComponent<Rigidbody>()->useGravity = false;
  parent->GetComponent<Rigidbody>()->SetVelocity({0, 2});
  parent->GetComponent<Rigidbody>()->SetAngularVelocity(45);
  child->GetComponent<Rigidbody>()->SetVelocity({-1, 0});
  s.Steps(25);
  Vec2 body = child->GetComponent<Rigidbody>()->position();
  EXPECT_NEAR(body.x, 2.5f, 1e-4);
  EXPECT_NEAR(child->transform().position().x, body.x, 1e-4);
  EXPECT_NEAR(child->transform().position().y, body.y, 1e-4);
  EXPECT_NEAR(child->transform().eulerAngles().z, 0, 1e-3) << "its own turn, not its parent's";
}

TEST(RigidbodyTest, FrozenRotationHoldsUntilReleasedAndSpinIsCapped) {
  Scene s;
  Rigidbody* rb = Disc(s);
  rb->freezeRotation = true;
  rb->AddTorque(5, ForceMode::Impulse);
  s.Steps(3);
  EXPECT_EQ(rb->rotation(), 0);
  rb->freezeRotation = false;
  rb->maxAngularVelocity = 90;
  rb->AddTorque(5, ForceMode::Impulse);
  s.Steps(3);
  EXPECT_NEAR(rb->angularVelocity(), 90, 1e-3);
  EXPECT_GT(rb->rotation(), 0);
}

TEST(RigidbodyTest, ChildCollidersMakeOneBodyWhoseMassSitsAmongThem) {
  Scene s;
  GameObject* root = s.world.CreateObject("root");
  auto* rb = root->AddComponent<Rigidbody>();
  rb->mass = 3;
  rb->useGravity = false;
  rb->angularDrag = 0;
  for (float x : {2.0f, 4.0f}) {
    GameObject* part = s.world.CreateObject("part", &root->transform());
    part->transform().SetLocalPosition({x, 0});
    part->AddComponent<BoxCollider>();
  }
  EXPECT_NEAR(rb->worldCenterOfMass().x, 3, 1e-5);
  rb->AddForceAtPosition({0, 3}, {0, 0}, ForceMode::Impulse);  // 3 m left of the centre of mass
  s.Steps(1);
  EXPECT_NEAR(rb->velocity().y, 1, 1e-4);
  // I = 3 kg × (box own 1/6 m² + 1 m² offset) = 3.5 kg·m²; the turn is -9 N·m·s.
  EXPECT_NEAR(rb->angularVelocity(), -9 / 3.5f * kRad2Deg, 0.05f);
  rb->centerOfMass = Vec2{0, 0};
  s.Steps(1);
  EXPECT_NEAR(rb->worldCenterOfMass().x, rb->position().x, 1e-4);
}

// Moves its kinematic body 0.1 m right every step.
class Paddle final : public Behaviour {
 public:
  void FixedUpdate() override {
    auto* rb = gameObject()->GetComponent<Rigidbody>();
    rb->MovePosition(rb->position() + Vec2{0.1f, 0});
  }
};

TEST(RigidbodyTest, AKinematicBodyMovesExactlyWhereToldAndPushesWhatIsInTheWay) {
  Scene s;
  GameObject* paddle = s.Box("paddle", {0, 0});
  paddle->GetComponent<Rigidbody>()->isKinematic = true;
  paddle->AddComponent<Paddle>();
  Rigidbody* ball = Disc(s, {2, 0});
  s.Steps(40);
  EXPECT_NEAR(paddle->transform().position().x, 4, 1e-4);
  EXPECT_EQ(paddle->GetComponent<Rigidbody>()->velocity(), (Vec2{})) << "it only moves when told";
  EXPECT_GT(ball->position().x, 4.9f);
}

TEST(RigidbodyTest, BodiesStayAwakeAtRestUnlessAllowedToSleep) {
  Scene s;
  s.Ground();
  Rigidbody* awake = s.Box("awake", {-2, 0.5f})->GetComponent<Rigidbody>();
  Rigidbody* sleepy = s.Box("sleepy", {2, 0.5f})->GetComponent<Rigidbody>();
  sleepy->sleepingAllowed = true;
  s.Steps(100);
  EXPECT_FALSE(awake->IsSleeping());
  EXPECT_TRUE(sleepy->IsSleeping());
  sleepy->AddForce({0, 100}, ForceMode::Impulse);
  s.Steps(1);
  EXPECT_GT(sleepy->position().y, 0.6f) << "a push wakes it";
}

// A bumpy edge ground, a two-wheeled rig with a hinged rider, a heap of boxes.
std::vector<float> RunScene() {
  Scene s;
  GameObject* ground = s.world.CreateObject("ground");
  auto* edge = ground->AddComponent<EdgeCollider>();
  for (int i = -20; i <= 60; ++i) edge->points.push_back({float(i), 0.3f * std::sin(i * 0.7f)});
  GameObject* frame = s.Box("frame", {0, 2}, 0, {1.6f, 0.3f});
  frame->GetComponent<Rigidbody>()->mass = 30;
  std::vector<Rigidbody*> bodies{frame->GetComponent<Rigidbody>()};
  for (float x : {-0.8f, 0.8f}) {
    GameObject* w = s.world.CreateObject("wheel");
    w->transform().SetPosition({x, 1.4f});
    bodies.push_back(w->AddComponent<Rigidbody>());
    w->AddComponent<CircleCollider>()->radius = 0.35f;
    auto* j = w->AddComponent<WheelJoint>();
    j->connectedBody = bodies[0];
    j->stiffness = 3000;
    j->damping = 200;
    j->useMotor = true;
    j->motor = {-720, 80};
  }
  GameObject* rider = s.Box("rider", {0, 2.6f}, 0, {0.3f, 0.8f});
  bodies.push_back(rider->GetComponent<Rigidbody>());
  auto* hip = rider->AddComponent<HingeJoint>();
  hip->connectedBody = bodies[0];
  hip->anchor = {0, -0.4f};
  hip->useLimits = true;
  hip->limits = {-20, 20};
  for (int i = 0; i < 20; ++i) {
    bodies.push_back(s.Box("box", {8 + float(i % 4) * 1.01f, 0.8f + float(i / 4) * 1.01f})
                         ->GetComponent<Rigidbody>());
  }
  s.Steps(300);
  std::vector<float> out;
  for (Rigidbody* rb : bodies) {
    out.push_back(rb->position().x);
    out.push_back(rb->position().y);
    out.push_back(rb->rotation());
  }
  return out;
}

TEST(RigidbodyTest, TheSameRunTwiceEndsInTheSamePlaces) {
  std::vector<float> first = RunScene();
  std::vector<float> second = RunScene();
  EXPECT_EQ(first, second);
  EXPECT_GT(first[0], 5) << "the rig drove off";
}

}  // namespace
