#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/EventList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Singleton.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

class Keeper final : public Behaviour {
 public:
  static inline Keeper* instance = nullptr;
  static inline int loads = 0;
  void Awake() override {
    if (!ClaimKeptSingleton(instance, this)) return;
    ++loads;
  }
  void OnDestroy() override { ReleaseSingleton(instance, this); }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Keeper::instance = nullptr;
    Keeper::loads = 0;
    for (int i = 0; i < 2; ++i) {
      world.scenes().Register(i, "scene" + std::to_string(i), [i](World& w) {
        w.CreateObject("keeper")->AddComponent<Keeper>();
        w.CreateObject("only in " + std::to_string(i));
      });
    }
  }
  World world;
};

TEST_F(SceneTest, LoadAtFrameEndKeepsKeptObjectsAndTheFirstSingletonWins) {
  world.scenes().LoadScene(0);
  EXPECT_EQ(world.scenes().activeBuildIndex(), -1) << "the load waits for the frame's end";
  world.Frame();
  ASSERT_NE(Keeper::instance, nullptr);
  Keeper* first = Keeper::instance;
  EXPECT_NE(world.Find("only in 0"), nullptr);

  world.scenes().LoadScene(1);
  world.Frame();
  EXPECT_EQ(world.scenes().activeBuildIndex(), 1);
  EXPECT_EQ(world.Find("only in 0"), nullptr);
  EXPECT_NE(world.Find("only in 1"), nullptr);
  EXPECT_EQ(Keeper::instance, first);
  EXPECT_EQ(Keeper::loads, 1) << "the duplicate destroyed itself before doing anything";
  world.Frame();
  int keepers = 0;
  for (GameObject* g : world.Objects()) keepers += g->name == "keeper";
  EXPECT_EQ(keepers, 1);
}

TEST_F(SceneTest, AsyncLoadReportsProgressOverFrames) {
  auto op = world.scenes().LoadSceneAsync(1);
  float last = -1;
  int frames = 0;
  while (!op->isDone && frames < 100) {
    world.Frame();
    EXPECT_GT(op->progress, last);
    last = op->progress;
    ++frames;
  }
  EXPECT_EQ(frames, SceneManager::kAsyncFrames);
  EXPECT_EQ(world.scenes().activeBuildIndex(), 1);
  EXPECT_FLOAT_EQ(op->progress, 1);
}

TEST_F(SceneTest, ReloadRebuildsTheActiveScene) {
  world.scenes().LoadScene(0);
  world.Frame();
  GameObject* before = world.Find("only in 0");
  Handle<GameObject> h(before);
  world.scenes().ReloadActiveScene();
  world.Frame();
  EXPECT_FALSE(h);
  EXPECT_NE(world.Find("only in 0"), nullptr);
}

TEST(EventListTest, CallsInOrderAndSkipsGoneObjects) {
  World world;
  struct Target final : public Behaviour {
    std::vector<std::string>* log = nullptr;
    void Awake() override {
      DefineOperation("Say", [this](const Value& v) { log->push_back(std::get<std::string>(v)); });
    }
  };
  std::vector<std::string> log;
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b");
  a->AddComponent<Target>()->log = &log;
  b->AddComponent<Target>()->log = &log;
  EventList events;
  events.Add(b, "Say", std::string("first"));
  events.Add(a, "Say", std::string("second"));
  events.Add(a, "Unknown");
  events.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  world.DestroyImmediate(b);
  events.Invoke();
  EXPECT_EQ(log.back(), "second");
  EXPECT_EQ(log.size(), 3u);
}

TEST(RandomTest, RangesAndDegenerateBounds) {
  Random::InitState(42);
  for (int i = 0; i < 1000; ++i) {
    int n = Random::Range(3, 7);
    EXPECT_GE(n, 3);
    EXPECT_LT(n, 7);
    float f = Random::Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(9, 2), 9);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
  Random::InitState(7);
  int a = Random::Range(0, 1000000);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000000), a) << "same seed, same draws";
}

TEST(TransformTest, WorldPoseComposesAlongTheHierarchy) {
  World world;
  GameObject* parent = world.CreateObject("p");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  GameObject* child = world.CreateObject("c", &parent->transform());
  child->transform().SetLocalPosition({2, 0, 0});
  Vec3 p = child->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-5);

  // Re-parenting keeps the world pose by default.
  child->transform().SetParent(nullptr);
  EXPECT_NEAR(child->transform().position().y, 2, 1e-5);
  EXPECT_NEAR(child->transform().localEulerAngles().z, 90, 1e-5);

  Vec3 back =
      parent->transform().InverseTransformPoint(parent->transform().TransformPoint({1, 2, 3}));
  EXPECT_NEAR(back.x, 1, 1e-5);
  EXPECT_NEAR(back.y, 2, 1e-5);
  EXPECT_NEAR(back.z, 3, 1e-5);
}

TEST(TransformTest, SiblingOrderAndPathFind) {
  World world;
  GameObject* root = world.CreateObject("root");
  GameObject* a = world.CreateObject("a", &root->transform());
  GameObject* b = world.CreateObject("b", &root->transform());
  world.CreateObject("deep", &b->transform());
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
  b->transform().SetAsFirstSibling();
  EXPECT_EQ(root->transform().GetChild(0), &b->transform());
  a->transform().SetSiblingIndex(0);
  EXPECT_EQ(root->transform().GetChild(0), &a->transform());
  EXPECT_NE(root->transform().Find("b/deep"), nullptr);
  EXPECT_EQ(root->transform().Find("a/deep"), nullptr);
}

}  // namespace
