#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "vehicle/VehicleFixture.h"

using namespace engine;

namespace {

float Tilt(const Motorcycle_Controller& mc) {
  return std::remainder(mc.body->rotation(), 360.0f);
}

// The whole vehicle's momentum along the track: frame, forks, wheels and rider.
float MomentumAlong(const Motorcycle_Controller& mc) {
  float p = 0;
  for (Rigidbody* rb : mc.gameObject()->GetComponentsInChildren<Rigidbody>()) {
    p += rb->mass * rb->velocity().x;
  }
  return p;
}

std::string Spaceless(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// A hop from standstill, on every vehicle: the hop button's push (forward) and a hop straight
// up both lift the wheels and land on them, the rider kept on.
struct HopCase {
  int vehicle;
  float direction;
};

void PrintTo(const HopCase& c, std::ostream* os) {
  *os << "vehicle " << c.vehicle << ", direction " << c.direction;
}

class HopAtRest : public VehicleFixture, public ::testing::WithParamInterface<HopCase> {};

TEST_P(HopAtRest, LiftsBothWheelsAndLandsOnThem) {
  Build({.vehicle = GetParam().vehicle});
  ASSERT_TRUE(mc->onGround) << "standing on its wheels before the hop";
  float rest = std::min(mc->rearWheel->position().y, mc->frontWheel->position().y);
  mc->Hop(GetParam().direction);
  float lift = 0, steepest = 0;
  for (int i = 0; i < 3 * 60; ++i) {
    Frames(1);
    float lowerWheel = std::min(mc->rearWheel->position().y, mc->frontWheel->position().y);
    lift = std::max(lift, lowerWheel - rest);
    steepest = std::max(steepest, std::fabs(Tilt(*mc)));
  }
  EXPECT_GE(lift, 0.3f) << "both wheels leave the ground";
  EXPECT_LT(steepest, 45) << "the hop pitches the vehicle, it does not turn it over";
  EXPECT_FALSE(Motorcycle_Controller::crash) << "the rider stays on";
  EXPECT_FALSE(mc->inAir) << "back on the rear wheel";
  EXPECT_FALSE(mc->inAirFrontWheel) << "back on the front wheel";
  EXPECT_LT(std::fabs(Tilt(*mc)), 10) << "standing level again";
}

std::vector<HopCase> EveryVehicle() {
  std::vector<HopCase> cases;
  for (int v = 0; v < int(VehicleFixture::Content()->vehicles.size()); ++v) {
    cases.push_back({v, 1});
    cases.push_back({v, 0});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryVehicle, HopAtRest, ::testing::ValuesIn(EveryVehicle()),
                         [](const ::testing::TestParamInfo<HopCase>& info) {
                           const VehicleModel& m =
                               VehicleFixture::Content()->vehicles[size_t(info.param.vehicle)];
                           return Spaceless(m.name) +
                                  (info.param.direction > 0 ? "_HopButton" : "_StraightUp");
                         });

// The hop's sideways push goes the way it is asked to (the hop button asks forward, +x), on
// level ground and standing on a slope up or down, brakes held.
struct HopPushCase {
  const char* name;
  float slope;  // degrees, up to the right positive
  float direction;
};

void PrintTo(const HopPushCase& c, std::ostream* os) {
  *os << c.name;
}

class HopPush : public VehicleFixture, public ::testing::WithParamInterface<HopPushCase> {
 protected:
  // A ramp under the start, its top face through the vehicle's wheels.
  void Ramp(float degrees, Vec2 through) {
    GameObject* o = world.CreateObject("Ramp");
    o->tag = "street";
    Vec2 down = Vec2{0, -0.5f}.Rotated(degrees);
    o->transform().SetPosition(Vec3(through + down));
    o->transform().SetEulerAngles({0, 0, degrees});
    o->AddComponent<BoxCollider>()->size = {24, 1};
  }
};

TEST_P(HopPush, GoesTheWayAsked) {
  const HopPushCase& c = GetParam();
  Vec2 start{-3, 6};
  Ramp(c.slope, start);
  Hold("Brake");
  Build({.startX = start.x, .startHeight = start.y, .startAngle = c.slope}, 90);
  ASSERT_TRUE(mc->onGround);
  ASSERT_LT(Speed(), 0.5f) << "held still by the brakes";
  UntilNextStep();
  float before = MomentumAlong(*mc);
  mc->Hop(c.direction);
  UntilNextStep();
  float push = MomentumAlong(*mc) - before;
  float asked = mc->hopHorizontalMultiplier * c.direction;
  EXPECT_GT(push * c.direction, 0) << "pushed " << push << " N s along x, asked " << asked;
  EXPECT_NEAR(push, asked, 0.2f * mc->hopHorizontalMultiplier) << "the whole push, no more";
}

const HopPushCase kHopPushes[] = {
    {"ForwardOnTheLevel", 0, 1}, {"BackOnTheLevel", 0, -1},   {"ForwardUphill", 12, 1},
    {"BackUphill", 12, -1},      {"ForwardDownhill", -12, 1}, {"BackDownhill", -12, -1},
};

INSTANTIATE_TEST_SUITE_P(Slopes, HopPush, ::testing::ValuesIn(kHopPushes),
                         [](const ::testing::TestParamInfo<HopPushCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
