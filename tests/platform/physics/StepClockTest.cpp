#include <box2d/box2d.h>
#include <gtest/gtest.h>

namespace {

// Box2D's own step profile is never read, so the program leaves out its clock reads: every
// figure of it stays zero however long the steps take.
TEST(StepClockTest, BoxTwoDsStepProfileReadsNoClock) {
  b2World world(b2Vec2(0, -9.81f));
  b2BodyDef groundDef;
  b2PolygonShape groundShape;
  groundShape.SetAsBox(50, 1);
  world.CreateBody(&groundDef)->CreateFixture(&groundShape, 0);
  for (int i = 0; i < 20; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(float(i % 5) * 0.4f, 2.0f + float(i));
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    world.CreateBody(&def)->CreateFixture(&box, 1);
  }
  float profiled = 0;
  for (int i = 0; i < 200; ++i) {
    world.Step(0.005f, 8, 3);
    const b2Profile& p = world.GetProfile();
    profiled += p.step + p.collide + p.solve + p.solveInit + p.solveVelocity + p.solvePosition +
                p.broadphase + p.solveTOI;
  }
  EXPECT_EQ(profiled, 0);
}

}  // namespace
