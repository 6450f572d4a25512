#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  World world;
  ParticleSystem* Make() {
    GameObject* go = world.CreateObject("effect");
    auto* p = go->AddComponent<ParticleSystem>();
    p->startLifetime = 100;  // nothing dies unless a case wants it
    p->maxParticles = 100000;
    return p;
  }
};

}  // namespace

TEST_F(ParticleSystemTest, EmitsRateTimesTime) {
  struct Case {
    float rate, seconds;
    int framesPerSecond, expected;
  } cases[] = {
      {10, 1, 60, 10}, {30, 0.5f, 60, 15}, {7, 3, 144, 21}, {250, 2, 30, 500}, {0.5f, 3, 60, 1}};
  for (const Case& c : cases) {
    ParticleSystem* p = Make();
    p->rateOverTime = c.rate;
    p->duration = 100;
    int frames = int(std::lround(c.seconds * float(c.framesPerSecond)));
    for (int i = 0; i < frames; ++i) p->Simulate(1.0f / float(c.framesPerSecond));
    EXPECT_EQ(p->particleCount(), c.expected) << c.rate << "/s for " << c.seconds << " s";
  }
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycle) {
  ParticleSystem* p = Make();
  p->rateOverTime = 0;
  p->duration = 1;
  p->looping = true;
  p->bursts = {{0, 5}, {0.5f, 3}};
  // Eighths of a second add up exactly, so the cycle's end falls on a frame.
  p->Simulate(0.125f);
  EXPECT_EQ(p->particleCount(), 5) << "a burst at 0 fires on the first frame";
  for (int i = 1; i < 8; ++i) p->Simulate(0.125f);
  EXPECT_EQ(p->particleCount(), 8);
  for (int i = 0; i < 8; ++i) p->Simulate(0.125f);
  EXPECT_EQ(p->particleCount(), 16) << "the second cycle fires both again";
  p->Simulate(2.25f);
  EXPECT_EQ(p->particleCount(), 16 + 8 + 8 + 5) << "a long frame misses no cycle's bursts";

  ParticleSystem* once = Make();
  once->rateOverTime = 0;
  once->looping = false;
  once->duration = 1;
  once->bursts = {{0, 4}};
  for (int i = 0; i < 180; ++i) once->Simulate(1.0f / 60);
  EXPECT_EQ(once->particleCount(), 4);
  EXPECT_FALSE(once->isPlaying()) << "a cycle that doesn't loop ends";
  EXPECT_TRUE(once->IsAlive()) << "while its particles live on";
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndParticlesDieOut) {
  ParticleSystem* p = Make();
  p->rateOverTime = 60;
  p->startLifetime = 0.5f;
  for (int i = 0; i < 30; ++i) p->Simulate(1.0f / 60);
  EXPECT_EQ(p->particleCount(), 30);
  p->Stop();
  EXPECT_FALSE(p->isPlaying());
  p->Simulate(1.0f / 60);
  EXPECT_LE(p->particleCount(), 30) << "nothing new";
  for (int i = 0; i < 31; ++i) p->Simulate(1.0f / 60);
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->IsAlive());

  p->Play();
  p->emissionEnabled = false;
  for (int i = 0; i < 60; ++i) p->Simulate(1.0f / 60);
  EXPECT_EQ(p->particleCount(), 0) << "emission off emits nothing while playing";
  EXPECT_TRUE(p->isPlaying());

  p->maxParticles = 12;
  p->emissionEnabled = true;
  p->Emit(50);
  EXPECT_EQ(p->particleCount(), 12) << "never more than the maximum";
  p->Stop(true);
  EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StandsStillAtTimeScaleZero) {
  ParticleSystem* p = Make();
  p->rateOverTime = 30;
  p->startSpeed = 5;
  p->gravityModifier = 1;
  for (int i = 0; i < 30; ++i) world.Frame();
  int count = p->particleCount();
  EXPECT_GT(count, 0);
  Time::SetTimeScale(0);
  float cycle = p->time();
  for (int i = 0; i < 120; ++i) world.Frame();
  EXPECT_EQ(p->particleCount(), count);
  EXPECT_EQ(p->time(), cycle);
  Time::SetTimeScale(1);
  for (int i = 0; i < 30; ++i) world.Frame();
  EXPECT_GT(p->particleCount(), count) << "and goes on when time does";
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomSequenceAlone) {
  // The game's draws (weather, rewards) must not change with how many effects are on screen.
  Random::InitState(42);
  float expected = Random::value();
  Random::InitState(42);
  ParticleSystem* p = Make();
  p->startSpeed = {1, 5};
  p->spread = 90;
  p->Emit(100);
  p->Simulate(0.5f);
  EXPECT_EQ(Random::value(), expected);
}
