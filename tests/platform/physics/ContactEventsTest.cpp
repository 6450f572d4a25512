#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics/PhysicsTestScene.h"

using namespace engine;
using physics_test::Recorder;
using physics_test::Scene;

namespace {

class ContactEventsTest : public ::testing::Test {
 protected:
  Recorder* Record(GameObject* g) { return g->AddComponent<Recorder>(log); }
  size_t Count(const std::string& line) const {
    return size_t(std::count(log.begin(), log.end(), line));
  }

  Scene s;
  std::vector<std::string> log;
};

TEST_F(ContactEventsTest, TriggerEntersOnceStaysEachStepAndExitsOnce) {
  GameObject* zone = s.world.CreateObject("zone");
  zone->transform().SetPosition({5, 0});
  auto* volume = zone->AddComponent<BoxCollider>();
  volume->size = {2, 2};
  volume->isTrigger = true;
  Record(zone);
  GameObject* mover = s.world.CreateObject("mover");
  auto* rb = mover->AddComponent<Rigidbody>();
  rb->useGravity = false;
  rb->SetVelocity({5, 0});  // 0.1 m a step
  mover->AddComponent<CircleCollider>()->radius = 0.25f;
  Record(mover);

  s.Steps(100);
  // Inside from x = 3.75 to 6.25: about 25 steps.
  ASSERT_GE(log.size(), 4u);
  size_t stays = (log.size() - 4) / 2;
  EXPECT_NEAR(double(stays), 25, 2);
  std::vector<std::string> expected = {"zone.TriggerEnter:mover", "mover.TriggerEnter:zone"};
  for (size_t i = 0; i < stays; ++i) {
    expected.push_back("zone.TriggerStay:mover");
    expected.push_back("mover.TriggerStay:zone");
  }
  expected.push_back("zone.TriggerExit:mover");
  expected.push_back("mover.TriggerExit:zone");
  EXPECT_EQ(log, expected);
  EXPECT_NEAR(rb->velocity().x, 5, 1e-4) << "a trigger never pushes";
}

TEST_F(ContactEventsTest, ContactCallsReachBothSidesAndTheBodysObject) {
  GameObject* ground = s.Ground();
  Recorder* groundRecorder = Record(ground);
  GameObject* bike = s.world.CreateObject("bike");
  bike->transform().SetPosition({0, 2});
  Rigidbody* body = bike->AddComponent<Rigidbody>();
  Record(bike);
  GameObject* wheel = s.world.CreateObject("wheel", &bike->transform());
  auto* wheelCollider = wheel->AddComponent<CircleCollider>();
  Recorder* wheelRecorder = Record(wheel);

  s.Steps(60);
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
            (std::vector<std::string>{"ground.CollisionEnter:wheel", "wheel.CollisionEnter:ground",
                                      "bike.CollisionEnter:ground"}));
  EXPECT_EQ(Count("bike.CollisionEnter:ground"), 1u);

  const Collision& onWheel = wheelRecorder->lastEnter;
  EXPECT_EQ(onWheel.thisCollider, wheelCollider);
  EXPECT_EQ(onWheel.collider, ground->GetComponent<Collider>());
  EXPECT_EQ(onWheel.rigidbody, nullptr) << "the ground is static";
  ASSERT_FALSE(onWheel.contacts.empty());
  EXPECT_NEAR(onWheel.contacts[0].normal.y, 1, 1e-3) << "points from the ground to the wheel";
  EXPECT_NEAR(onWheel.contacts[0].point.y, 0, 0.05);
  // Fell 1.5 m: about 5.4 m/s; the ground comes up at the wheel that fast.
  EXPECT_GT(onWheel.relativeVelocity.y, 4.5f);
  const Collision& onGround = groundRecorder->lastEnter;
  EXPECT_EQ(onGround.rigidbody, body);
  EXPECT_NEAR(onGround.contacts[0].normal.y, -1, 1e-3);
  EXPECT_LT(onGround.relativeVelocity.y, -4.5f);

  log.clear();
  s.Steps(10);
  std::vector<std::string> stays;
  for (int i = 0; i < 10; ++i) {
    stays.insert(stays.end(), {"ground.CollisionStay:wheel", "wheel.CollisionStay:ground",
                               "bike.CollisionStay:ground"});
  }
  EXPECT_EQ(log, stays) << "one stay per side per step while resting";

  log.clear();
  ground->GetComponent<Collider>()->SetEnabled(false);
  s.Steps(5);
  EXPECT_EQ(log,
            (std::vector<std::string>{"ground.CollisionExit:wheel", "wheel.CollisionExit:ground",
                                      "bike.CollisionExit:ground"}));
}

TEST_F(ContactEventsTest, CallsFollowTheCollidersCreationOrderNotTheirPlace) {
  Record(s.Ground());
  GameObject* first = s.Box("first", {3, 0.49f});
  GameObject* second = s.Box("second", {-3, 0.49f});
  Record(first);
  Record(second);
  s.Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "ground.CollisionEnter:first", "first.CollisionEnter:ground",
                     "ground.CollisionEnter:second", "second.CollisionEnter:ground"}));
}

TEST_F(ContactEventsTest, ADeactivatedBodyEndsItsContactsForTheOtherSide) {
  Record(s.Ground());
  GameObject* box = s.Box("box", {0, 0.49f});
  Record(box);
  s.Steps(3);
  log.clear();
  box->SetActive(false);
  s.Steps(3);
  EXPECT_EQ(log, (std::vector<std::string>{"ground.CollisionExit:box"}));
  log.clear();
  box->SetActive(true);
  s.Steps(1);
  EXPECT_EQ(log,
            (std::vector<std::string>{"ground.CollisionEnter:box", "box.CollisionEnter:ground"}));
}

TEST_F(ContactEventsTest, ATriggerTurnedSolidEndsTheOverlapAndStartsAContact) {
  GameObject* zone = s.world.CreateObject("zone");
  auto* volume = zone->AddComponent<BoxCollider>();
  volume->size = {2, 2};
  volume->isTrigger = true;
  Record(zone);
  GameObject* box = s.Box("box", {0, 0.2f}, 0, {0.5f, 0.5f});
  box->GetComponent<Rigidbody>()->useGravity = false;
  s.Steps(2);
  EXPECT_EQ(log, (std::vector<std::string>{"zone.TriggerEnter:box", "zone.TriggerStay:box"}));
  log.clear();
  volume->isTrigger = false;
  s.Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zone.TriggerExit:box", "zone.CollisionEnter:box"}));
}

// On its first contact, destroys every object named in `victims` at once.
class Destroyer final : public Behaviour {
 public:
  std::vector<GameObject*> victims;
  bool deferred = false;
  void OnCollisionEnter(const Collision&) override {
    for (GameObject* g : victims) {
      if (deferred) {
        Destroy(g);
      } else {
        DestroyImmediate(g);
      }
    }
    victims.clear();
  }
};

TEST_F(ContactEventsTest, ObjectsDestroyedByACallbackGetNoMoreCallsAndNoneAboutThem) {
  for (bool deferred : {false, true}) {
    SCOPED_TRACE(deferred ? "Destroy" : "DestroyImmediate");
    Scene scene;
    log.clear();
    GameObject* ground = scene.Ground();
    auto* destroyer = ground->AddComponent<Destroyer>();
    Record(ground);
    GameObject* a = scene.Box("a", {-2, 0.49f});
    GameObject* b = scene.Box("b", {2, 0.49f});
    Record(a);
    Record(b);
    destroyer->victims = {a, b};
    destroyer->deferred = deferred;
    scene.Steps(1);
    if (deferred) {
      // Still alive until the frame ends: this step's calls all arrive.
      EXPECT_EQ(log.size(), 4u);
    } else {
      EXPECT_TRUE(log.empty()) << log.front();
    }
    log.clear();
    scene.Steps(3);
    EXPECT_TRUE(log.empty()) << "no exit about a dead collider: " << log.front();
    EXPECT_EQ(scene.world.Objects().size(), 1u);
  }
}

// Switches its own collider off in its first contact call.
class SwitchOff final : public Behaviour {
 public:
  void OnCollisionEnter(const Collision& c) override { c.thisCollider->SetEnabled(false); }
};

TEST_F(ContactEventsTest, AColliderSwitchedOffInItsCallbackExitsAfterTheNextStep) {
  Record(s.Ground());
  GameObject* box = s.Box("box", {0, 0.49f});
  box->AddComponent<SwitchOff>();
  Record(box);
  s.Steps(1);
  EXPECT_EQ(log,
            (std::vector<std::string>{"ground.CollisionEnter:box", "box.CollisionEnter:ground"}));
  log.clear();
  s.Steps(30);
  EXPECT_EQ(log,
            (std::vector<std::string>{"ground.CollisionExit:box", "box.CollisionExit:ground"}));
  EXPECT_LT(box->transform().position().y, 0) << "falls through with its collider off";
}

}  // namespace
