#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Joint.h"
#include "race/BodyTrigger.h"
#include "race/PlayerScript.h"
#include "vehicle/IK_Snap1.h"
#include "vehicle/VehicleFixture.h"
#include "vehicle/VehicleSettings_Gameplay.h"

using namespace engine;

namespace {

TEST_F(VehicleFixture, TheChosenModelAndRiderAreShownTunedAndWired) {
  const int vehicle = 3, rider = 5;  // a quad, the sixth rider
  Build({.vehicle = vehicle, .character = rider}, 1);
  PlayerScript& ps = *mc->playerScript;
  const VehicleModel& model = Content()->vehicles[vehicle];
  EXPECT_EQ(mc->speed, model.gameplay.speed);
  EXPECT_EQ(mc->inAirRotationSpeedBack, model.gameplay.inAirRotationSpeedBack);
  EXPECT_EQ(mc->engineAudioPitchMinMax, model.enginePitch);
  for (int i = 0; i < int(ps.vehiclesSettings.size()); ++i) {
    for (GameObject* o : ps.vehiclesSettings[size_t(i)]->objects) {
      EXPECT_EQ(o->activeSelf(), i == vehicle) << o->name;
    }
  }
  for (int i = 0; i < int(ps.characters.size()); ++i) {
    EXPECT_EQ(ps.characters[size_t(i)].objects[0]->activeSelf(), i == rider);
  }
  const VehicleSettings_Gameplay& s = *ps.vehiclesSettings[vehicle];
  EXPECT_EQ(mc->characterIKSnap, ps.characters[rider].characterIKSnap);
  EXPECT_EQ(mc->characterIKSnap->StratureLeftPoint, s.leftHandIK);
  EXPECT_EQ(mc->characterIKSnap->lookat_transform, s.headLookAt);
  EXPECT_EQ(mc->bodyTrigger->transform().parent(), ps.characters[rider].spine1)
      << "the body volume rides on the chosen rider's spine";
  EXPECT_LT(Vec2::Distance(mc->rearWheel->transform().position().xy(),
                           s.rearWheelReference->position().xy()),
            0.1f)
      << "the wheels sit where the model wants them";
}

TEST_F(VehicleFixture, ACrashEitherBreaksTheVehicleApartOrLeavesItWhole) {
  int pulses = 0;
  PlayerScript::warningPulse = [&] { ++pulses; };
  int brokeApart = 0, whole = 0;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    World fresh;
    Random::InitState(seed);
    Motorcycle_Controller::crash = Motorcycle_Controller::crashed = false;
    auto* bike = BuildFlatGround(fresh, Content(), {});
    for (int i = 0; i < 30; ++i) fresh.Frame();
    bike->bodyTrigger->DeadPlayer();
    for (int i = 0; i < 120; ++i) fresh.Frame();  // the sequence's 1 s wait and the blast
    int joints = 0;
    for (Rigidbody* part : {bike->frontFork, bike->rearFork, bike->frontWheel, bike->rearWheel}) {
      joints += part->gameObject()->GetComponent<Joint>() != nullptr;
    }
    EXPECT_TRUE(joints == 0 || joints == 4) << "seed " << seed;
    (joints == 0 ? brokeApart : whole) += 1;
  }
  EXPECT_GT(brokeApart, 0);
  EXPECT_GT(whole, 0);
  EXPECT_EQ(pulses, 6) << "one warning pulse per crash";
  PlayerScript::warningPulse = nullptr;
}

}  // namespace
