#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

std::vector<std::string> gCalls;

class Recorder final : public Behaviour {
 public:
  std::string id = "r";
  void Awake() override { gCalls.push_back(id + ".Awake"); }
  void OnEnable() override { gCalls.push_back(id + ".OnEnable"); }
  void Start() override { gCalls.push_back(id + ".Start"); }
  void FixedUpdate() override { gCalls.push_back(id + ".FixedUpdate"); }
  void Update() override { gCalls.push_back(id + ".Update"); }
  void LateUpdate() override { gCalls.push_back(id + ".LateUpdate"); }
  void OnDisable() override { gCalls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(id + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
  World world;
};

TEST_F(LifecycleTest, OneFrameRunsEveryCallInOrder) {
  world.AddFrameHook(FramePhase::PhysicsStep, [] { gCalls.push_back("physics"); });
  world.AddFrameHook(FramePhase::Render, [] { gCalls.push_back("render"); });
  GameObject* go = world.CreateObject("a");
  go->AddComponent<Recorder>();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  gCalls.clear();
  // 1/60 s frames against a 0.02 s step: the first frame has no fixed step, the second one.
  world.Frame();
  world.Frame();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "render",
                                              "r.FixedUpdate", "physics", "r.Update",
                                              "r.LateUpdate", "render"}));
  gCalls.clear();
  world.Destroy(go);
  EXPECT_TRUE(gCalls.empty()) << "destruction waits for the frame's end";
  world.Frame();
  ASSERT_GE(gCalls.size(), 2u);
  EXPECT_EQ(gCalls[gCalls.size() - 2], "r.OnDisable");
  EXPECT_EQ(gCalls.back(), "r.OnDestroy");
  EXPECT_EQ(world.Find("a"), nullptr);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
  for (int i = 0; i < 60; ++i) world.Frame();
  EXPECT_EQ(Time::fixedStepCount(), 50);
  EXPECT_NEAR(Time::time(), 1.0, 1e-9);
  Time::SetTimeScale(0);
  for (int i = 0; i < 60; ++i) world.Frame();
  EXPECT_EQ(Time::fixedStepCount(), 50) << "no fixed steps while frozen";
  EXPECT_NEAR(Time::time(), 1.0, 1e-9);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0, 1e-9);
  EXPECT_EQ(Time::frameCount(), 120);
}

TEST_F(LifecycleTest, TemplateComponentsAwakeAfterTheBuilderWiredThem) {
  struct Wired final : public Behaviour {
    int* target = nullptr;
    int seen = -1;
    void Awake() override { seen = target ? *target : -2; }
  };
  int value = 7;
  Wired* w = nullptr;
  Prefab prefab{"thing", [&](GameObject& root) {
                  w = root.AddComponent<Wired>();
                  w->target = &value;
                }};
  GameObject* made = world.Instantiate(prefab, {3, 4, 0}, {0, 0, 90});
  EXPECT_EQ(w->seen, 7);
  EXPECT_EQ(made->transform().position(), (Vec3{3, 4, 0}));
  EXPECT_FLOAT_EQ(made->transform().eulerAngles().z, 90);
}

TEST_F(LifecycleTest, InactiveObjectsAwakeWhenFirstActivated) {
  GameObject* parent = world.CreateObject("parent");
  parent->SetActive(false);
  GameObject* child = world.CreateObject("child", &parent->transform());
  child->AddComponent<Recorder>();
  EXPECT_TRUE(gCalls.empty());
  EXPECT_EQ(world.Find("child"), nullptr) << "search skips inactive objects";
  parent->SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  gCalls.clear();
  parent->SetActive(false);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdatesButKeepsItsPlace) {
  GameObject* go = world.CreateObject("a");
  auto* r = go->AddComponent<Recorder>();
  world.Frame();
  gCalls.clear();
  r->SetEnabled(false);
  world.Frame();
  world.Frame();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnDisable"}));
  gCalls.clear();
  r->SetEnabled(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyImmediateIsGoneAtOnceButMemoryLastsTheFrame) {
  GameObject* go = world.CreateObject("a");
  auto* r = go->AddComponent<Recorder>();
  Handle<GameObject> handle(go);
  Handle<Recorder> component(r);
  world.DestroyImmediate(go);
  EXPECT_EQ(gCalls.back(), "r.OnDestroy");
  EXPECT_FALSE(handle);
  EXPECT_FALSE(component);
  EXPECT_EQ(world.Find("a"), nullptr);
  EXPECT_EQ(go->name, "a") << "still readable until the frame ends";
  world.Frame();
  EXPECT_TRUE(world.Objects().empty());
}

TEST_F(LifecycleTest, DelayedDestroyUsesGameTime) {
  GameObject* go = world.CreateObject("a");
  world.Destroy(go, 0.5f);
  for (int i = 0; i < 29; ++i) world.Frame();
  EXPECT_NE(world.Find("a"), nullptr);
  world.Frame();
  EXPECT_EQ(world.Find("a"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildren) {
  GameObject* parent = world.CreateObject("parent");
  GameObject* child = world.CreateObject("child", &parent->transform());
  auto* r = child->AddComponent<Recorder>();
  r->id = "child";
  Handle<GameObject> c(child);
  world.Destroy(parent);
  world.Frame();
  EXPECT_FALSE(c);
  EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "child.OnDestroy"), gCalls.end());
  EXPECT_TRUE(world.Objects().empty());
}

TEST_F(LifecycleTest, OperationsByNameDelayAndMessage) {
  struct Ops final : public Behaviour {
    std::vector<std::string> log;
    void Awake() override {
      DefineOperation("Ping", [this] { log.push_back("ping"); });
      DefineOperation("Add",
                      [this](const Value& v) { log.push_back(std::to_string(ValueAsInt(v))); });
    }
  };
  GameObject* go = world.CreateObject("a");
  auto* a = go->AddComponent<Ops>();
  auto* b = go->AddComponent<Ops>();
  EXPECT_TRUE(go->SendMessage("Add", 5));
  EXPECT_FALSE(go->SendMessage("Missing"));
  EXPECT_EQ(a->log, (std::vector<std::string>{"5"}));
  EXPECT_EQ(b->log, (std::vector<std::string>{"5"}));
  a->Invoke("Ping", 0.1f);
  EXPECT_TRUE(a->IsInvoking("Ping"));
  for (int i = 0; i < 5; ++i) world.Frame();
  EXPECT_EQ(a->log.size(), 1u);
  world.Frame();
  EXPECT_EQ(a->log.back(), "ping");
  EXPECT_FALSE(a->IsInvoking("Ping"));
  a->Invoke("Ping", 0.1f);
  a->CancelInvoke("Ping");
  for (int i = 0; i < 10; ++i) world.Frame();
  EXPECT_EQ(a->log.size(), 2u);
}

// Only Update of its own: the frame's other passes leave it out, its order among the rest stays.
class UpdateOnly final : public Behaviour {
 public:
  void Update() override { gCalls.push_back("u.Update"); }
};

TEST_F(LifecycleTest, EachPassCallsItsBehavioursInCreationOrder) {
  world.CreateObject("a")->AddComponent<Recorder>()->id = "a";
  world.CreateObject("u")->AddComponent<UpdateOnly>();
  world.CreateObject("b")->AddComponent<Recorder>()->id = "b";
  gCalls.clear();
  world.Frame();
  world.Frame();
  EXPECT_EQ(gCalls, (std::vector<std::string>{
                        "a.Start", "b.Start", "a.Update", "u.Update", "b.Update", "a.LateUpdate",
                        "b.LateUpdate", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "u.Update",
                        "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivityInTheHierarchyFollowsParentsMovesAndDestruction) {
  GameObject* root = world.CreateObject("root");
  GameObject* child = world.CreateObject("child", &root->transform());
  GameObject* leaf = world.CreateObject("leaf", &child->transform());
  GameObject* off = world.CreateObject("off");
  off->SetActive(false);
  struct Step {
    const char* what;
    void (*act)(GameObject* root, GameObject* child, GameObject* leaf, GameObject* off);
    bool childActive, leafActive;
  };
  const Step steps[] = {
      {"as made", [](GameObject*, GameObject*, GameObject*, GameObject*) {}, true, true},
      {"root off",
       [](GameObject* r, GameObject*, GameObject*, GameObject*) { r->SetActive(false); }, false,
       false},
      {"leaf off under an inactive root",
       [](GameObject*, GameObject*, GameObject* l, GameObject*) { l->SetActive(false); }, false,
       false},
      {"root on", [](GameObject* r, GameObject*, GameObject*, GameObject*) { r->SetActive(true); },
       true, false},
      {"leaf on", [](GameObject*, GameObject*, GameObject* l, GameObject*) { l->SetActive(true); },
       true, true},
      {"child under an inactive object",
       [](GameObject*, GameObject* c, GameObject*, GameObject* o) {
         c->transform().SetParent(&o->transform());
       },
       false, false},
      {"child back under root",
       [](GameObject* r, GameObject* c, GameObject*, GameObject*) {
         c->transform().SetParent(&r->transform());
       },
       true, true},
      {"root destroyed now",
       [](GameObject* r, GameObject*, GameObject*, GameObject*) { r->world().DestroyImmediate(r); },
       false, false},
  };
  for (const Step& s : steps) {
    s.act(root, child, leaf, off);
    EXPECT_EQ(child->activeInHierarchy(), s.childActive) << s.what;
    EXPECT_EQ(leaf->activeInHierarchy(), s.leafActive) << s.what;
  }
  EXPECT_FALSE(root->activeInHierarchy());
  EXPECT_TRUE(root->activeSelf()) << "destruction leaves the own flag";
}

TEST_F(LifecycleTest, AHookMayAddHooksWhileItRuns) {
  // A layer made on first use installs its hooks from inside whatever phase first needs it.
  int added = 0;
  world.AddFrameHook(FramePhase::Render, [&] {
    std::string who = "installer";  // read after the additions below
    for (int i = 0; i < 64; ++i) world.AddFrameHook(FramePhase::FrameEnd, [&] { ++added; });
    gCalls.push_back(who);
  });
  world.Frame();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"installer"}));
  EXPECT_EQ(added, 64);
}

}  // namespace
