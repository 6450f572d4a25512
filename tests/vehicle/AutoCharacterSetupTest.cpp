#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "vehicle/AutoCharacterSetup.h"

using namespace engine;

TEST(AutoCharacterSetup, FindChildReturnsTheFirstDepthFirstMatchAndNeverTheNodeItself) {
  World world;
  GameObject* root = world.CreateObject("Hand");
  GameObject* a = world.CreateObject("a", &root->transform());
  GameObject* deep =
      world.CreateObject("Hand", &world.CreateObject("b", &a->transform())->transform());
  GameObject* shallow = world.CreateObject("Hand", &root->transform());  // a later sibling
  deep->SetActive(false);  // inactive parts are searched too

  EXPECT_EQ(AutoCharacterSetup::FindChild("Hand", &root->transform()), &deep->transform())
      << "depth first: a's subtree comes before the later sibling";
  EXPECT_EQ(AutoCharacterSetup::FindChild("Hand", &shallow->transform()), nullptr);
  EXPECT_EQ(AutoCharacterSetup::FindChild("none", &root->transform()), nullptr);
  EXPECT_EQ(AutoCharacterSetup::FindChild("Hand", nullptr), nullptr);
}

TEST(AutoCharacterSetup, AutoSetupTransformsCopiesLocalPoseByName) {
  World world;
  GameObject* source = world.CreateObject("src");
  GameObject* sHips = world.CreateObject("Hips", &source->transform());
  GameObject* sHead = world.CreateObject("Head", &sHips->transform());
  sHips->transform().SetLocalPosition({1, 2, 0});
  sHead->transform().SetLocalEulerAngles({0, 0, 30});
  world.CreateObject("Only in source", &source->transform());

  GameObject* target = world.CreateObject("dst");
  GameObject* tHips = world.CreateObject("Hips", &target->transform());
  GameObject* tHead = world.CreateObject("Head", &tHips->transform());

  AutoCharacterSetup::AutoSetupTransforms(&source->transform(), &target->transform());
  EXPECT_EQ(tHips->transform().localPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(tHead->transform().localEulerAngles(), (Vec3{0, 0, 30}));
}
