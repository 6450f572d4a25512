#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "race/FuelSystem.h"
#include "race/GameManager.h"
#include "race/UIController.h"
#include "scenes/FlatGroundScene.h"
#include "scenes/RaceScene.h"
#include "track/TrackContent.h"
#include "track/TrackGenerator.h"
#include "track/TrackSegment.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;

namespace {

const std::filesystem::path kContent = std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content";

constexpr float kGentlest = 2, kSteepest = 35;  // degrees: what counts as a slope
constexpr float kSpacing = 3;                   // metres between the places let go at
constexpr float kCoastSeconds = 6;
// Let go at rest, and at a cruising speed. (Let go at 14 m/s just before a tabletop's lip, a
// vehicle noses over off the table's far edge: see docs/physics.md.)
constexpr float kLetGoSpeeds[] = {0, 12};  // metres per second along the slope

struct Place {
  float x, y, angle;
};

// Where the track's surface is under x, and how it slopes (degrees, up to the right positive).
std::optional<Place> GroundUnder(PhysicsWorld& physics, float x) {
  uint32_t mask =
      LayerMask::kAllLayers & ~LayerMask::GetMask("Motorcycle", "Ragdoll", "LevelTriggers");
  auto hit = physics.Raycast({x, 200}, {0, -1}, 400, mask);
  if (!hit || hit->normal.y < 0.5f) return std::nullopt;
  return Place{x, hit->point.y, std::atan2(-hit->normal.x, hit->normal.y) * kRad2Deg};
}

// No gap, wall or drop on the ground from x over `metres`: what a coast rolls over, not a jump.
bool UnbrokenAhead(PhysicsWorld& physics, float x, float metres) {
  for (float dx = 0; dx < metres; dx += 0.5f) {
    auto a = GroundUnder(physics, x + dx), b = GroundUnder(physics, x + dx + 0.5f);
    if (!a || !b || std::fabs(b->y - a->y) > 0.5f || std::fabs(a->angle) > kSteepest) return false;
  }
  return true;
}

// The places of the track on a slope with unbroken ground a vehicle's length either side.
std::vector<Place> SlopePlaces(PhysicsWorld& physics, float fromX, float toX) {
  std::vector<Place> places;
  float last = -1e9f;
  for (float x = fromX; x < toX; x += 0.5f) {
    auto here = GroundUnder(physics, x);
    if (!here || std::fabs(here->angle) < kGentlest || std::fabs(here->angle) > kSteepest) continue;
    bool unbroken = true;
    for (float dx = -3; dx <= 3 && unbroken; dx += 0.5f) {
      auto near = GroundUnder(physics, x + dx);
      unbroken =
          near && std::fabs(near->y - (here->y + dx * std::tan(here->angle * kDeg2Rad))) < 0.3f;
    }
    if (unbroken && x - last >= kSpacing) {
      places.push_back(*here);
      last = x;
    }
  }
  return places;
}

// Let go on any slope of the first levels, at rest or at a riding speed with the ground ahead
// unbroken, every vehicle rolls on over the hills and tabletops on its wheels: coasting never
// throws the rider.
struct CoastCase {
  int level;
  int vehicle;
};

void PrintTo(const CoastCase& c, std::ostream* os) {
  *os << "Simple " << c.level << ", vehicle " << c.vehicle;
}

class CoastingOnTheFirstLevels : public ::testing::TestWithParam<CoastCase> {};

TEST_P(CoastingOnTheFirstLevels, LettingGoOnEverySlopeKeepsTheRiderOn) {
  Input::Main().ReleaseAll();
  GameManager::runLevel = GetParam().level;
  RaceSceneContent content{LoadVehicleContent(kContent),
                           std::make_shared<TrackContent>(TrackContent::Load(kContent))};
  World world;
  BuildRaceScene(world, kSimpleRaceScene, content);
  GameManager::instance->currentVehicle = GetParam().vehicle;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      world.Frame();
      Input::Main().BeginFrame();
    }
  };
  frames(30 + 3 * 60);  // the start countdown
  GameManager* gm = GameManager::instance;
  ASSERT_TRUE(gm && gm->trackGenerator && gm->trackGenerator->currentEndSegment);
  PhysicsWorld& physics = PhysicsWorld::Of(world);
  float finishX = gm->trackGenerator->currentEndSegment->transform().position().x;
  std::vector<Place> places = SlopePlaces(physics, 0, finishX);
  UIController* hud = UIController::instance;
  FuelSystem* fuel = hud && hud->fuelSlider ? hud->fuelSlider->GetComponent<FuelSystem>() : nullptr;
  ASSERT_NE(fuel, nullptr);
  EXPECT_GE(places.size(), 3u) << "the level has slopes to coast down";
  for (float speed : kLetGoSpeeds) {
    for (const Place& p : places) {
      if (speed > 0 && !UnbrokenAhead(physics, p.x, speed * kCoastSeconds)) continue;
      fuel->SuccessRefill();  // a full tank for each coast: an empty one stops the race
      if (Motorcycle_Controller* old = gm->playerBike.Get()) world.Destroy(old->gameObject());
      GameObject* bike =
          world.Instantiate(gm->playerBikePrefab, {p.x, p.y + 0.02f, 0}, {0, 0, p.angle});
      auto* mc = bike->GetComponent<Motorcycle_Controller>();
      frames(2);
      gm->playerBike = mc;
      Vec2 along = Vec2{speed, 0}.Rotated(p.angle);
      for (Rigidbody* rb : bike->GetComponentsInChildren<Rigidbody>()) rb->SetVelocity(along);
      int crashedAt = -1;
      for (int i = 0; i < int(kCoastSeconds * 60) && crashedAt < 0 && !gm->ended; ++i) {
        ASSERT_EQ(Time::timeScale(), 1) << "the race stands still at x " << mc->body->position().x;
        frames(1);
        if (Motorcycle_Controller::crash) crashedAt = i;
      }
      EXPECT_LT(crashedAt, 0) << "let go at " << speed << " m/s at x " << p.x << " on a " << p.angle
                              << " degree slope, the rider was thrown after "
                              << float(crashedAt) / 60 << " s, at x " << mc->body->position().x;
    }
  }
  GameManager::runLevel = -1;
}

std::vector<CoastCase> FirstLevelsEveryVehicle() {
  std::vector<CoastCase> cases;
  for (int level = 1; level <= 5; ++level) {
    for (int vehicle = 0; vehicle < 8; ++vehicle) cases.push_back({level, vehicle});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Simple, CoastingOnTheFirstLevels,
                         ::testing::ValuesIn(FirstLevelsEveryVehicle()),
                         [](const ::testing::TestParamInfo<CoastCase>& info) {
                           return "Level" + std::to_string(info.param.level) + "Vehicle" +
                                  std::to_string(info.param.vehicle + 1);
                         });

}  // namespace
