#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "vehicle/VehicleFixture.h"

using namespace engine;

// How the first vehicle rides on the flat test ground, measured in game time. The figures are
// printed so tuning can be followed; the ranges are the feel the game is tuned for.
class VehicleFeel : public VehicleFixture {
 protected:
  void Report(const char* what, float value, const char* unit) {
    std::printf("[feel] %s: %.2f %s\n", what, double(value), unit);
    RecordProperty(what, std::to_string(value));
  }
  void Launch(Vec2 velocity) {
    for (Rigidbody* rb : mc->gameObject()->GetComponentsInChildren<Rigidbody>())
      rb->SetVelocity(velocity);
  }
  static constexpr float kFrame = 1.0f / 60;
};

TEST_F(VehicleFeel, TopSpeedAndAcceleration) {
  Build();
  Hold("Accelerate");
  float to15 = -1, top = 0;
  for (int i = 0; i < 60 * 20; ++i) {
    Frames(1);
    top = std::max(top, mc->body->velocity().x);
    if (to15 < 0 && mc->body->velocity().x >= 15) to15 = (i + 1) * kFrame;
  }
  Report("top speed", top, "m/s");
  Report("0 to 15 m/s", to15, "s");
  EXPECT_GE(top, 18);
  EXPECT_LE(top, 25);
  EXPECT_GE(to15, 2);
  EXPECT_LE(to15, 4);
  EXPECT_FALSE(Motorcycle_Controller::crash);
}

TEST_F(VehicleFeel, HeldLeanBackTurnsABackFlipInTheAir) {
  Build({.startHeight = 6}, 1);
  Launch({10, 9});
  Hold("Left");
  float flipped = -1;
  for (int i = 0; i < 240 && flipped < 0; ++i) {
    Frames(1);
    if (Motorcycle_Controller::score == 200) flipped = (i + 1) * kFrame;
  }
  Report("back flip in the air", flipped, "s");
  EXPECT_GE(flipped, 0.8f);
  EXPECT_LE(flipped, 1.5f);
}

TEST_F(VehicleFeel, LeaningBackAtSpeedLiftsAWheelie) {
  Build();
  Hold("Accelerate");
  Frames(120);
  Hold("Left");
  float lifted = 0;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    if (!mc->inAir && mc->inAirFrontWheel) lifted += kFrame;
    if (mc->inAir) break;  // past the balance point it goes over
  }
  Report("wheelie time in the first second of lean", lifted, "s");
  EXPECT_GE(lifted, 0.15f);
}

TEST_F(VehicleFeel, AHopAtRestLiftsTheWheels) {
  Build();
  float rest = mc->rearWheel->position().y;
  mc->Hop(0);
  float highest = rest;
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    highest =
        std::max(highest, std::min(mc->rearWheel->position().y, mc->frontWheel->position().y));
  }
  Report("hop height", highest - rest, "m");
  EXPECT_GE(highest - rest, 0.4f);
  EXPECT_LE(highest - rest, 1.0f);
}

TEST_F(VehicleFeel, ALevelLandingFromFiveMetresHolds) {
  Build({.startHeight = 5}, 1);
  Frames(180);
  EXPECT_FALSE(Motorcycle_Controller::crash) << "the suspension takes a 5 m drop";
  EXPECT_TRUE(mc->onGround);
}
