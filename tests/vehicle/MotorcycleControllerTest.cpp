#include <gtest/gtest.h>

#include <cmath>

#include "data/SaveFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/device/DurableFile.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RelativeJoint.h"
#include "platform/render/ParticleSystem.h"
#include "race/FellOffTrack.h"
#include "race/GameManager.h"
#include "race/PlayerScript.h"
#include "vehicle/BailoutRecord.h"
#include "vehicle/VehicleFixture.h"

using namespace engine;

namespace {

TEST_F(VehicleFixture, SettlesOnItsWheelsAndRegistersAsThePlayerBike) {
  Build();
  EXPECT_FALSE(mc->inAir);
  EXPECT_FALSE(mc->inAirFrontWheel);
  EXPECT_TRUE(mc->onGround);
  EXPECT_LT(Speed(), 0.2f);
  EXPECT_EQ(GameManager::instance->playerBike.Get(), mc);
  EXPECT_FALSE(Motorcycle_Controller::crash) << "standing still must not touch the rider down";
}

// Pressing a drive direction against the rolling direction gives no drive until the frame is
// slower than 1; then it drives the new way.
class DriveHandOver : public VehicleFixture {
 protected:
  void Run(const char* button, bool startInReverse, float rolling) {
    Build();
    mc->inReverse = startInReverse;
    Hold(button);
    mc->body->SetVelocity({rolling, 0});
    UntilNextStep();
    EXPECT_EQ(mc->inReverse, startInReverse) << "still too fast to change direction";
    mc->body->SetVelocity({rolling * 0.1f, 0});
    UntilNextStep();
    EXPECT_NE(mc->inReverse, startInReverse) << "slower than 1: the direction changes";
    Frames(60);
    float along = mc->body->velocity().x * (startInReverse ? 1.0f : -1.0f);
    EXPECT_GT(along, 1.0f) << "now it drives the new way";
  }
};

TEST_F(DriveHandOver, AccelerateWhileRollingBackwards) {
  Run("Accelerate", true, -4);
}
TEST_F(DriveHandOver, ReverseWhileRollingForwards) {
  Run("Reverse", false, 4);
}

TEST_F(VehicleFixture, BrakeLocksBothWheelsWhileHeld) {
  Build();
  Hold("Accelerate");
  Frames(90);
  float before = Speed();
  ASSERT_GT(before, 5);
  Release("Accelerate");
  Hold("Brake");
  Frames(30);
  EXPECT_TRUE(mc->frontWheel->freezeRotation);
  EXPECT_TRUE(mc->rearWheel->freezeRotation);
  EXPECT_LT(Speed(), before - 3) << "locked wheels slide to a stop";
  Release("Brake");
  Frames(2);
  EXPECT_FALSE(mc->rearWheel->freezeRotation);
}

TEST_F(VehicleFixture, LeanBackWinsOverLeanForwardButBothMoveTheHips) {
  Build();
  Vec2 start = mc->hips->targetPosition;
  Hold("Left");
  Hold("Right");
  Frames(1);
  float f = mc->leanSpeed * Time::deltaTime();
  Vec2 back = start + (mc->leanBackwardTargetPosition - start) * f;
  Vec2 both = back + (mc->leanForwardTargetPosition - back) * f;
  EXPECT_NEAR(mc->hips->targetPosition.x, both.x, 1e-5f);
  EXPECT_NEAR(mc->hips->targetPosition.y, both.y, 1e-5f);
  Frames(20);
  EXPECT_GT(mc->body->angularVelocity(), 0) << "only the lean-back (nose-up) torque acts";
}

TEST_F(VehicleFixture, HopLiftsOnlyFromNearRestAndLocksForOneAndAHalfSeconds) {
  Build();
  mc->Hop(0);
  EXPECT_TRUE(mc->jumpdelay);
  UntilNextStep();
  float lift = mc->body->velocity().y;
  EXPECT_GT(lift, 1.0f);
  Frames(40);
  mc->Hop(0);  // locked
  UntilNextStep();
  EXPECT_LT(mc->body->velocity().y, 1.0f) << "a locked hop does nothing";
  Frames(60);
  EXPECT_FALSE(mc->jumpdelay) << "the lock lifts 1.5 s after the hop";

  // At speed 5 or more the hop only sets the lock.
  Frames(60);
  mc->body->SetVelocity({6, 0});
  mc->Hop(0);
  EXPECT_TRUE(mc->jumpdelay);
  EXPECT_FALSE(mc->justHopped);
  UntilNextStep();
  EXPECT_LT(mc->body->velocity().y, 1.0f);
}

TEST_F(VehicleFixture, HopWithBothWheelsInTheAirOnlySetsTheLock) {
  Build();
  mc->inAir = mc->inAirFrontWheel = true;  // as the rays left them mid-air
  mc->Hop(0);
  EXPECT_TRUE(mc->jumpdelay);
  EXPECT_FALSE(mc->justHopped);
}

TEST_F(VehicleFixture, CloudShowsFromTheTwentiethAirborneStepAndStopsOnTouchDown) {
  Build({.startHeight = 12}, 2);
  int steps = 0;
  while (mc->inAirMeter < 19 && steps++ < 100) UntilNextStep();
  ASSERT_EQ(mc->inAirMeter, 19);
  EXPECT_FALSE(mc->cloudParticle->isPlaying());
  UntilNextStep();
  EXPECT_TRUE(mc->cloudParticle->isPlaying());
  while (mc->inAir && steps++ < 400) UntilNextStep();
  EXPECT_FALSE(mc->inAir);
  EXPECT_FALSE(mc->cloudParticle->isPlaying()) << "the first rear-wheel hit stops it";
}

TEST_F(VehicleFixture, BackFlipInTheAirScoresTwoHundred) {
  Build({.startHeight = 40}, 2);
  Hold("Left");
  int frames = 0;
  while (Motorcycle_Controller::score == 0 && frames++ < 240) Frames(1);
  EXPECT_EQ(Motorcycle_Controller::score, 200);
  EXPECT_EQ(UIController::instance ? UIController::instance->backflipScore : 200, 200);
}

TEST_F(VehicleFixture, ACrashRequestedDuringTheCountdownIsCarriedOutNextFrame) {
  Build();
  Motorcycle_Controller::isControllable = false;
  Motorcycle_Controller::crash = true;
  Frames(1);
  EXPECT_TRUE(Motorcycle_Controller::crashed);
  EXPECT_EQ(mc->hips, nullptr);
  EXPECT_EQ(mc->leftHand, nullptr);
  EXPECT_FALSE(Motorcycle_Controller::isControllable);
}

TEST_F(VehicleFixture, TheRagdollIsMadeOnceInTheFirstStepAfterTheCrashFlag) {
  Build();
  auto ragdolls = [&] {
    int n = 0;
    for (GameObject* o : world.Objects()) n += o->name == "Ragdoll";
    return n;
  };
  mc->PlayerEject();  // raises the crash flag now
  EXPECT_EQ(ragdolls(), 0);
  UntilNextStep();
  EXPECT_EQ(ragdolls(), 1);
  EXPECT_TRUE(mc->onDestroyedRagdoll);
  Frames(30);
  EXPECT_EQ(ragdolls(), 1);
}

TEST_F(VehicleFixture, TheThrownRidersLimbsPassThroughEachOtherButNotTheGround) {
  Build();
  mc->PlayerEject();
  Frames(30);
  PhysicsWorld& physics = PhysicsWorld::Of(world);
  int ragdoll = LayerMask::NameToLayer("Ragdoll");
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(ragdoll, ragdoll));
  for (const char* other : {"Default", "Environment", "Motorcycle"}) {
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(ragdoll, LayerMask::NameToLayer(other))) << other;
  }
}

TEST_F(VehicleFixture, EjectWhileNotControllableDoesNothing) {
  Build();
  Motorcycle_Controller::isControllable = false;
  mc->PlayerEject();
  Frames(5);
  EXPECT_FALSE(Motorcycle_Controller::crash);
  EXPECT_FALSE(mc->hasEjected);
}

TEST_F(SaveFixture, BailoutDistanceIsMeasuredAndTheRecordOnlyGrowsWhenBeaten) {
  World world;
  Input::Main().ReleaseAll();
  Motorcycle_Controller::crash = Motorcycle_Controller::crashed = false;
  auto* mc = BuildFlatGround(
      world, LoadVehicleContent(std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content"), {});
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) world.Frame();
  };
  frames(60);
  mc->body->SetVelocity({8, 0});
  mc->PlayerEject();
  frames(3);
  ASSERT_TRUE(mc->hasEjected);
  float longest = 0;
  int farther = 0;
  int writesBefore = DurableFile::WriteCount(SavePath());
  for (int i = 0; i < 300; ++i) {
    frames(1);
    if (mc->playerBailoutDistanceTemp > longest) ++farther;
    longest = std::max(longest, mc->playerBailoutDistanceTemp);
  }
  EXPECT_GT(longest, 3) << "thrown forward and up at ten times the vehicle's speed";
  EXPECT_FLOAT_EQ(BailoutRecord(1), longest) << "the record is the longest distance reached";
  EXPECT_GT(farther, 20);
  EXPECT_LE(DurableFile::WriteCount(SavePath()) - writesBefore, 5)
      << "the record is written when the flight stops lengthening, not every frame";

  SetBailoutRecord(1, 1000);
  frames(10);
  EXPECT_FLOAT_EQ(BailoutRecord(1), 1000) << "a shorter flight leaves the record";
  EXPECT_EQ(BailoutText(12.34f), "12.3m");
}

TEST_F(SaveFixture, ABailoutStillInFlightIsWrittenWhenTheVehicleGoes) {
  World world;
  Input::Main().ReleaseAll();
  Motorcycle_Controller::crash = Motorcycle_Controller::crashed = false;
  auto* mc = BuildFlatGround(
      world, LoadVehicleContent(std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content"), {});
  for (int i = 0; i < 60; ++i) world.Frame();
  mc->body->SetVelocity({8, 0});
  mc->PlayerEject();
  for (int i = 0; i < 20; ++i) world.Frame();
  ASSERT_GT(mc->playerBailoutDistanceTemp, 1);
  float flown = mc->playerBailoutDistanceTemp;
  world.DestroyImmediate(mc->gameObject());
  EXPECT_GE(BailoutRecord(1), flown) << "leaving mid-flight keeps the distance flown so far";
}

}  // namespace

namespace {

TEST_F(VehicleFixture, TheFlyStuntStartsOnlyInTheAirAndLandingInItCrashes) {
  Build();
  IK_Snap1* ik = mc->characterIKSnap;
  ASSERT_NE(ik, nullptr);
  ik->FlyPose_Active();
  EXPECT_FALSE(IK_Snap1::inStunt) << "with the rear wheel on the ground nothing happens";
  EXPECT_FALSE(ik->anim->GetBool("fly"));

  mc->Hop(0);
  while (!mc->inAir) Frames(1);
  ik->FlyPose_Active();
  EXPECT_TRUE(IK_Snap1::inStunt);
  EXPECT_TRUE(ik->anim->GetBool("fly"));
  ik->FlyPose_Deactive();
  EXPECT_TRUE(IK_Snap1::inStunt) << "the stunt lasts until its animation ends it";
  int frames = 0;
  while (!Motorcycle_Controller::crash && frames++ < 120) Frames(1);
  EXPECT_TRUE(Motorcycle_Controller::crash) << "touching down during the stunt is a crash";
}

}  // namespace

TEST_F(VehicleFixture, FallingFarBelowTheLastGroundIsACrash) {
  // Off the ground's left end there is nothing to land on.
  Build({.startX = -80, .startHeight = 2}, 1);
  float start = mc->body->position().y;
  int frames = 0;
  while (!Motorcycle_Controller::crash && frames++ < 600) Frames(1);
  EXPECT_TRUE(Motorcycle_Controller::crash);
  float fallen = start - mc->body->position().y;
  EXPECT_GE(fallen, FellOffTrack::kFallDepth);
  EXPECT_LT(fallen, FellOffTrack::kFallDepth + 2) << "as soon as it is that deep";
  Frames(5);
  EXPECT_TRUE(Motorcycle_Controller::crashed) << "the crash step runs";
}

// The rider's hips stay in the lean pose once a lean in the air is let go; that shifts weight,
// but must not go on turning the vehicle: only the frame's own drag slows the turn it was given.
class LeanLetGoInTheAir : public VehicleFixture {
 protected:
  void Run(const char* lean) {
    Build({.startHeight = 30}, 1);
    for (Rigidbody* rb : mc->gameObject()->GetComponentsInChildren<Rigidbody>())
      rb->SetVelocity({10, 10});
    Hold(lean);
    Frames(30);
    Release(lean);
    Frames(1);
    float letGo = mc->body->angularVelocity();
    ASSERT_GT(std::fabs(letGo), 100) << "the lean turned it";
    Frames(60);
    ASSERT_TRUE(mc->inAir && mc->inAirFrontWheel);
    float kept = mc->body->angularVelocity() / letGo;
    EXPECT_GT(kept, 0.4f) << "the turn goes on the same way";
    EXPECT_LT(kept, 1.0f) << "nothing speeds it up";
  }
};

TEST_F(LeanLetGoInTheAir, Back) {
  Run("Left");
}
TEST_F(LeanLetGoInTheAir, Forward) {
  Run("Right");
}

TEST_F(VehicleFixture, LeaningAtABoostedSpeedInTheAirNeverLiftsTheVehicleOff) {
  // Flung along at three times its top speed, high above the ground, held level (as a
  // rotation-lock zone or a rider's careful leaning does) while leaning back throughout.
  Build({.startHeight = 20}, 1);
  for (Rigidbody* rb : world.FindObjectsOfType<Rigidbody>()) rb->SetVelocity({60, 0});
  mc->rotationFreez(true);
  Hold("Left");
  for (int i = 0; i < 50; ++i) UntilNextStep();
  ASSERT_TRUE(mc->inAir);
  EXPECT_LT(mc->body->velocity().y, -2) << "it falls: the lift never outweighs it";
}

TEST_F(VehicleFixture, ASlowDownHoldsTheWheelsOnlyWhileItIsApplied) {
  Build();
  float own = mc->rearWheel->angularDrag;
  Hold("Accelerate");
  Frames(60);
  Release("Accelerate");
  for (int i = 0; i < 5; ++i) {
    mc->SpeedDecerese();  // as a slow-down zone does, each step
    UntilNextStep();
  }
  EXPECT_FLOAT_EQ(mc->rearWheel->angularDrag, 10) << "held while applied";
  UntilNextStep();
  EXPECT_FLOAT_EQ(mc->rearWheel->angularDrag, own) << "free again once it is not";
  EXPECT_FLOAT_EQ(mc->frontWheel->angularDrag, own);

  mc->brakingAfterFinish = true;
  mc->SpeedDecerese();
  UntilNextStep();
  UntilNextStep();
  EXPECT_FLOAT_EQ(mc->rearWheel->angularDrag, 10) << "the braking after the finish holds on";
}
