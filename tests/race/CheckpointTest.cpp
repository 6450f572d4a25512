#include <gtest/gtest.h>

#include <string>

#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "race/Checkpoint.h"
#include "track/TrackScene.h"

using namespace engine;
using tracktest::TrackScene;

namespace {

class CheckpointTest : public ::testing::Test, public TrackScene {
 protected:
  void SetUp() override {
    Checkpoint::lastPoint = {};
    gameManager->playerBikePrefab = {"Player Bike", [](GameObject& root) { root.tag = "Player"; }};
  }
  void TearDown() override {
    Checkpoint::lastPoint = {};
    Checkpoint::moto = {};
  }

  // A gate with a banner to colour, a flag animation and a burst, like the segment builder's.
  Checkpoint* Gate(Vec2 at, bool startLine = false) {
    GameObject* gate = TriggerBox("CheckPoint", at, {1.2f, 4.5f}, Layer("LevelTriggers"));
    gate->tag = "Checkpoint";
    auto* banner =
        world.CreateObject("Gate Banner", &gate->transform())->AddComponent<ShapeRenderer>();
    banner->color = Color::Hex(0xd83b2f);
    auto* flag = world.CreateObject("Gate Flag", &gate->transform())->AddComponent<Animator>();
    flag->SetEnabled(false);
    auto* burst =
        world.CreateObject("Gate Sparkle", &gate->transform())->AddComponent<ParticleSystem>();
    burst->playOnAwake = false;
    auto* checkpoint = gate->AddComponent<Checkpoint>();
    checkpoint->isStartLineCheckpoint = startLine;
    checkpoint->objectToChangeColor = banner;
    checkpoint->objectToAnimate = flag;
    return checkpoint;
  }
  bool Taken(Checkpoint* c) { return Checkpoint::lastPoint.Get() == &c->transform(); }
};

TEST_F(CheckpointTest, WhoMayTakeIt) {
  struct Case {
    const char* who;
    const char* layer;
    bool crashed;
    bool ejected;
    bool startLine;
    bool taken;
    bool entered;
  } cases[] = {
      {"the vehicle", "Motorcycle", false, false, false, true, true},
      {"the vehicle at the start line", "Motorcycle", false, false, true, true, false},
      {"the crashed vehicle", "Motorcycle", true, false, false, false, false},
      {"the vehicle abandoned in a bail-out", "Motorcycle", true, true, false, false, false},
      {"the ragdoll after a bail-out", "Ragdoll", true, true, false, true, true},
      {"the ragdoll of a plain crash", "Ragdoll", true, false, false, false, false},
      {"anything else", "Default", false, false, false, false, false},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    x += 50;
    Checkpoint::lastPoint = {};
    Motorcycle_Controller::hasEnteredCheckpoint = false;
    Motorcycle_Controller::crashed = c.crashed;
    bike->hasEjected = c.ejected;
    Checkpoint* gate = Gate({x, 0}, c.startLine);
    Part("Visitor", {x, 1}, Layer(c.layer));
    Frames(2);
    EXPECT_EQ(Taken(gate), c.taken);
    EXPECT_EQ(Motorcycle_Controller::hasEnteredCheckpoint, c.entered);
  }
}

TEST_F(CheckpointTest, TakingItMarksTheGateAndRemembersTheScores) {
  Checkpoint* gate = Gate({0, 0});
  Frames(1);
  EXPECT_FALSE(gate->objectToAnimate->enabled());
  Motorcycle_Controller::score = 600;
  hud->frontflipScore = 400;
  hud->backflipScore = 200;
  Move({0, 1});
  Frames(2);
  ASSERT_TRUE(Taken(gate));
  EXPECT_EQ(gate->objectToChangeColor->materialColor(), (Color{0, 1, 0, 1}));
  EXPECT_TRUE(gate->objectToAnimate->enabled());
  EXPECT_TRUE(gate->gameObject()->GetComponentInChildren<ParticleSystem>()->isPlaying());
  EXPECT_EQ(Checkpoint::scoreAtLastPoint, 600);
  EXPECT_EQ(Checkpoint::frontScoreAtLastPoint, 400);
  EXPECT_EQ(Checkpoint::backScoreAtLastPoint, 200);
  // Passing it again changes nothing.
  Motorcycle_Controller::score = 1000;
  Move({20, 1});
  Frames(2);
  Move({0, 1});
  Frames(2);
  EXPECT_EQ(Checkpoint::scoreAtLastPoint, 600);
}

TEST_F(CheckpointTest, ResetSpawnsTheVehicleTemplateAtTheLastPointUpright) {
  EXPECT_EQ(Checkpoint::Reset(), nullptr) << "no return point yet";
  Checkpoint* gate = Gate({30, 2});
  gate->transform().SetEulerAngles({0, 0, 15});
  Frames(1);
  Move({30, 3});
  Frames(2);
  GameObject* fresh = Checkpoint::Reset();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->name, "Player Bike");
  EXPECT_EQ(fresh->transform().position(), (Vec3{30, 2, 0}));
  EXPECT_EQ(fresh->transform().eulerAngles(), (Vec3{}));
}

TEST_F(CheckpointTest, TheLastPointLapsesWhenItsGateGoes) {
  world.scenes().Register(1, "Race", [](World& w) { w.CreateObject("Fresh scene"); });
  Checkpoint* gate = Gate({0, 0});
  Move({0, 1});
  Frames(2);
  ASSERT_TRUE(Checkpoint::lastPoint);
  world.scenes().LoadScene(1);
  Frames(1);
  EXPECT_FALSE(Checkpoint::lastPoint);
  EXPECT_EQ(Checkpoint::Reset(), nullptr);
  (void)gate;
}

}  // namespace
