#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/TrackProbe.h"
#include "platform/core/World.h"

using namespace engine;
using namespace track_probe;

namespace {

constexpr float kHardest = 15;  // metres per second into the surface a landing takes
const RideModel kAsRidden{20, 1, 0.9f};

// Tracks drawn as heights over x (empty: a gap), sampled as the driver samples the ground ahead.
class RideProfileTest : public ::testing::Test {
 protected:
  using Height = std::function<std::optional<float>(float)>;

  static Profile Track(const Height& height, float metres = 120) {
    Profile p;
    for (float x = 0; x <= metres; x += p.step) {
      std::optional<float> y = height(x);
      p.points.push_back(y ? std::optional<GroundPoint>(GroundPoint{*y, 0}) : std::nullopt);
      p.explosiveTops.emplace_back();
    }
    return p;
  }
  // A ledge at y = 0 up to x = 10, a gap, and lower ground from x = 20 on as far as `farEnd`,
  // with no ground past it.
  static Profile Gap(float farEnd = 1e9f) {
    return Track([farEnd](float x) -> std::optional<float> {
      if (x <= 10) return 0.0f;
      if (x >= 20 && x <= farEnd) return -3.0f;
      return std::nullopt;
    });
  }
  static Jump Ride(const Profile& p, float speed, RideModel model = kAsRidden) {
    return RideProfile(p, {0, 0}, speed, model, kHardest);
  }

  World world;  // gravity
};

TEST_F(RideProfileTest, FlatGroundIsNoJump) {
  Profile flat = Track([](float) { return 0.0f; });
  EXPECT_EQ(Ride(flat, 15).outcome, JumpOutcome::NoJump);
}

TEST_F(RideProfileTest, AGapWantsEnoughSpeedAndLandsFartherFaster) {
  Profile gap = Gap();
  EXPECT_EQ(Ride(gap, 8).outcome, JumpOutcome::Falls) << "short of the far side";
  Jump made = Ride(gap, 18), faster = Ride(gap, 24);
  EXPECT_EQ(made.outcome, JumpOutcome::Lands);
  EXPECT_NEAR(made.takeOffX, 10, 0.6f);
  EXPECT_GT(made.landingX, 21) << "the rear wheel is on the far side too";
  EXPECT_GT(faster.landingX, made.landingX);
}

TEST_F(RideProfileTest, ALandingThatRunsStraightIntoAGapWithNoFarSideIsLost) {
  EXPECT_EQ(Ride(Gap(), 18).outcome, JumpOutcome::Lands);
  EXPECT_EQ(Ride(Gap(40), 18).outcome, JumpOutcome::Falls);
}

TEST_F(RideProfileTest, AnExplosiveIsClearedOnlyHighEnough) {
  // Down a step onto ground with an explosive standing just past its foot.
  Profile p = Track([](float x) -> std::optional<float> {
    if (x <= 10) return 2.0f;
    if (x > 10.5f && x < 13) return std::nullopt;
    return 0.0f;
  });
  for (size_t i = 0; i < p.points.size(); ++i) {
    float x = float(i) * p.step;
    if (x > 10.5f && x < 13) p.explosiveTops[i] = 1.1f;
  }
  EXPECT_EQ(Ride(p, 5).outcome, JumpOutcome::Falls) << "the arc drops onto it";
  EXPECT_EQ(Ride(p, 20).outcome, JumpOutcome::Lands);
}

TEST_F(RideProfileTest, LaunchersThrowFartherAndBoostPadsSpeedUp) {
  Profile plain = Gap();
  Profile launched = plain, boosted = plain;
  for (size_t i = 0; i < plain.points.size(); ++i) {
    float x = float(i) * plain.step;
    if (x > 8 && x <= 10) launched.points[i]->underLauncher = true;
    if (x > 2 && x <= 5) boosted.points[i]->boostPad = true;
  }
  float plainLanding = Ride(plain, 15).landingX;
  EXPECT_GT(Ride(launched, 15).landingX, plainLanding + 5);
  EXPECT_GT(Ride(boosted, 15).landingX, plainLanding + 5);
}

TEST_F(RideProfileTest, ClimbingCostsSpeedUnlessTheEngineMakesItUp) {
  // A ramp up to 2 m, then a gap to ground at its foot's height.
  Profile ramp = Track([](float x) -> std::optional<float> {
    if (x <= 6) return 0.0f;
    if (x <= 10) return (x - 6) * 0.5f;
    if (x >= 20) return 0.0f;
    return std::nullopt;
  });
  float coasting = Ride(ramp, 15, {0, 1, 1}).landingX;
  EXPECT_GT(Ride(ramp, 15, kAsRidden).landingX, coasting);
}

}  // namespace
