#include <gtest/gtest.h>

#include "platform/physics/CircleCollider.h"
#include "race/CoinScript.h"
#include "track/TrackScene.h"

using namespace engine;
using tracktest::TrackScene;

namespace {

class CoinTest : public ::testing::Test, public TrackScene {
 protected:
  CoinScript* Coin(Vec2 at) {
    GameObject* coin = world.CreateObject("Coin 1");
    coin->tag = "Coin";
    coin->layer = Layer("LevelTriggers");
    coin->transform().SetPosition(at);
    auto* trigger = coin->AddComponent<CircleCollider>();
    trigger->radius = 0.45f;
    trigger->isTrigger = true;
    world.CreateObject("coin", &coin->transform());
    return coin->AddComponent<CoinScript>();
  }
};

TEST_F(CoinTest, ACoinIsCollectedOnceAndGoesASecondLater) {
  CoinScript* coin = Coin({0, 1});
  Handle<GameObject> alive(coin->gameObject());
  Frames(1);
  Move({0, 1});
  Frames(2);
  EXPECT_EQ(gameManager->gameplayCoinsCollected, 1);
  EXPECT_FALSE(coin->coinCollider->enabled());
  Move({10, 1});
  Frames(2);
  Move({0, 1});
  Part("Second wheel", {0, 1}, Layer("Motorcycle"));
  Frames(2);
  EXPECT_EQ(gameManager->gameplayCoinsCollected, 1) << "its trigger is off";
  Frames(44);
  EXPECT_TRUE(alive);
  EXPECT_NEAR(coin->coinChild->localPosition().y, 3, 1e-3f) << "the face has risen 3 m";
  Frames(4);
  EXPECT_FALSE(alive);
}

TEST_F(CoinTest, TwoWheelsInOneStepCollectItOnce) {
  Coin({0, 1});
  Frames(1);
  Part("Front wheel", {0, 1}, Layer("Motorcycle"));
  Part("Rear wheel", {0, 1.2f}, Layer("Motorcycle"));
  Frames(2);
  EXPECT_EQ(gameManager->gameplayCoinsCollected, 1);
}

TEST_F(CoinTest, WhoCollects) {
  struct Case {
    const char* who;
    const char* layer;
    bool crashed;
    bool ejected;
    bool vehicle;
    int collected;
  } cases[] = {
      {"the vehicle", "Motorcycle", false, false, true, 1},
      {"the vehicle after a plain crash", "Motorcycle", true, false, true, 0},
      {"the ragdoll after a bail-out", "Ragdoll", true, true, true, 1},
      {"the ragdoll without a bail-out", "Ragdoll", true, false, true, 0},
      {"anything else", "Default", false, false, true, 0},
      {"with no vehicle registered", "Motorcycle", false, false, false, 0},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    x += 20;
    gameManager->gameplayCoinsCollected = 0;
    Motorcycle_Controller::crashed = c.crashed;
    bike->hasEjected = c.ejected;
    gameManager->playerBike = c.vehicle ? bike : nullptr;
    Coin({x, 1});
    Part("Visitor", {x, 1}, Layer(c.layer));
    Frames(2);
    EXPECT_EQ(gameManager->gameplayCoinsCollected, c.collected);
  }
}

}  // namespace
