#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/CameraFollow2D.h"
#include "platform/render/CameraRig.h"
#include "platform/render/VirtualCamera.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  World world;
  Camera* MakeCamera(Vec3 at, float size) {
    GameObject* go = world.CreateObject("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition(at);
    auto* c = go->AddComponent<Camera>();
    c->orthographicSize = size;
    return c;
  }
};

}  // namespace

TEST_F(CameraTest, MapsWorldToScreenAndBack) {
  Camera* cam = MakeCamera({10, 2, -10}, 5);
  const Vec2 screen{1280, 720};
  EXPECT_FLOAT_EQ(cam->PixelsPerMetre(screen), 72);
  struct Case {
    Vec3 world;
    Vec2 pixels;
  } cases[] = {
      {{10, 2}, {640, 360}},            // the centre
      {{10, 7}, {640, 0}},              // orthographic size up: the top edge
      {{10, -3}, {640, 720}},           // and down: the bottom edge
      {{11, 3}, {640 + 72, 360 - 72}},  // y grows up the screen
  };
  for (const Case& c : cases) {
    Vec2 s = cam->WorldToScreen(c.world, screen);
    EXPECT_NEAR(s.x, c.pixels.x, 1e-3f);
    EXPECT_NEAR(s.y, c.pixels.y, 1e-3f);
    Vec3 back = cam->ScreenToWorld(s, screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
  }
  EXPECT_EQ(Camera::main(), cam);
  EXPECT_EQ(Camera::Drawing(world), cam);
}

TEST_F(CameraTest, TheDeepestEnabledCameraDraws) {
  Camera* a = MakeCamera({}, 5);
  Camera* b = MakeCamera({}, 5);
  b->gameObject()->tag = "Untagged";
  b->depth = 2;
  EXPECT_EQ(Camera::Drawing(world), b);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::Drawing(world), a);
}

TEST_F(CameraTest, FollowDoesNotDependOnTheFrameRate) {
  Camera* cam = MakeCamera({0, 0, -10}, 5);
  auto* follow = cam->gameObject()->AddComponent<CameraFollow2D>();
  GameObject* target = world.CreateObject("target");
  follow->target = &target->transform();
  follow->offset = {2, 1};
  follow->smoothTime = 0.3f;

  // A jump of the target: the same second of catching up at 30, 60 and 144 frames per second.
  float reached[3];
  const int rates[3] = {30, 60, 144};
  for (int k = 0; k < 3; ++k) {
    cam->transform().SetPosition({0, 0, -10});
    target->transform().SetPosition({10, 0, 0});
    for (int i = 0; i < rates[k]; ++i) follow->Follow(1.0f / float(rates[k]));
    reached[k] = cam->transform().position().x;
  }
  EXPECT_NEAR(reached[0], reached[1], 1e-3f);
  EXPECT_NEAR(reached[1], reached[2], 1e-3f);
  EXPECT_NEAR(reached[1], 12 * (1 - std::exp(-1 / 0.3f)), 1e-3f);
  EXPECT_FLOAT_EQ(cam->transform().position().z, -10) << "depth is kept";

  // A target moving at 8 m/s: the lag settles near speed × smooth time at any rate.
  for (int rate : rates) {
    cam->transform().SetPosition({2, 1, -10});
    for (int i = 0; i <= rate * 3; ++i) {
      target->transform().SetPosition({8.0f * float(i) / float(rate), 0, 0});
      follow->Follow(1.0f / float(rate));
    }
    float lag = target->transform().position().x + 2 - cam->transform().position().x;
    EXPECT_NEAR(lag, 8 * 0.3f, 8.0f / float(rate)) << rate << " fps";
  }
}

TEST_F(CameraTest, TheBrainFollowsTheLiveVirtualCameraAndBlends) {
  Camera* cam = MakeCamera({0, 0, -10}, 5);
  auto* brain = cam->gameObject()->AddComponent<CameraBrain>();
  brain->blendSeconds = 0.5f;
  auto makeVcam = [&](Vec3 at, int priority, float size) {
    GameObject* go = world.CreateObject("vcam");
    go->transform().SetPosition(at);
    auto* v = go->AddComponent<VirtualCamera>();
    v->priority = priority;
    v->orthographicSize = size;
    return v;
  };
  VirtualCamera* low = makeVcam({5, 0, 0}, 5, 4);
  VirtualCamera* high = makeVcam({20, 3, 0}, 15, 8);
  brain->Step(1.0f / 60);
  EXPECT_EQ(brain->liveCamera(), high) << "the highest priority is live";
  EXPECT_NEAR(cam->transform().position().x, 20, 1e-4f) << "the first live camera is taken at once";
  EXPECT_NEAR(cam->orthographicSize, 8, 1e-4f);

  high->SetEnabled(false);
  brain->Step(0.25f);
  EXPECT_EQ(brain->liveCamera(), low);
  brain->Step(0.25f);
  float halfway = cam->transform().position().x;
  EXPECT_GT(halfway, 5.5f) << "a switch blends";
  EXPECT_LT(halfway, 19.5f);
  brain->Step(0.3f);
  EXPECT_NEAR(cam->transform().position().x, 5, 1e-3f);
  EXPECT_NEAR(cam->orthographicSize, 4, 1e-3f);
  EXPECT_EQ(VirtualCamera::Live(world), low);
}

// A framing follows its target smoothly; given another target (a vehicle spawned at a
// checkpoint far away) it cuts to it instead of sweeping across what lies between, and while
// its target is gone (the old vehicle destroyed, the new one not yet handed over) it holds.
TEST_F(CameraTest, AFramingCutsToANewTargetAndHoldsWhileItHasNone) {
  GameObject* go = world.CreateObject("vcam");
  go->transform().SetPosition({-500, -500, 0});  // where it would go without a target
  auto* vcam = go->AddComponent<VirtualCamera>();
  vcam->followOffset = {2, 1};
  vcam->damping = 0.2f;
  GameObject* crashed = world.CreateObject("crashed vehicle");
  crashed->transform().SetPosition({300, 10, 0});
  vcam->follow = &crashed->transform();
  vcam->UpdateState(1.0f / 60);
  EXPECT_NEAR(vcam->centre().x, 302, 1e-4f) << "the first target is taken at once";

  crashed->transform().SetPosition({310, 10, 0});
  vcam->UpdateState(1.0f / 60);
  EXPECT_GT(vcam->centre().x, 302);
  EXPECT_LT(vcam->centre().x, 305) << "the same target moving is followed smoothly";

  world.DestroyImmediate(crashed);
  Vec2 held = vcam->centre();
  for (int i = 0; i < 5; ++i) vcam->UpdateState(1.0f / 60);
  EXPECT_NEAR(vcam->centre().x, held.x, 1e-4f) << "no target: the framing holds";
  EXPECT_NEAR(vcam->centre().y, held.y, 1e-4f);

  GameObject* fresh = world.CreateObject("fresh vehicle");
  fresh->transform().SetPosition({100, -4, 0});
  vcam->follow = &fresh->transform();
  vcam->UpdateState(1.0f / 60);
  EXPECT_NEAR(vcam->centre().x, 102, 1e-4f) << "another target: a cut, no sweep";
  EXPECT_NEAR(vcam->centre().y, -3, 1e-4f);
}

TEST_F(CameraTest, VehicleRigPicksItsStateFromTheParameters) {
  GameObject* go = world.CreateObject("rig");
  auto* vcam = go->AddComponent<VirtualCamera>();
  auto* rig = go->AddComponent<CameraRig>();
  SetUpVehicleCameraRig(*rig);
  struct Case {
    std::vector<const char*> on;
    const char* state;
  } cases[] = {
      {{}, "Default"},
      {{"InAir"}, "InAir"},
      {{"InAir", "Far1"}, "Far1"},
      {{"Far1", "Far2"}, "Far2"},
      {{"InAir", "Crash"}, "Crash"},
      {{"Crash", "Finish", "Far2"}, "Finish"},
  };
  for (const Case& c : cases) {
    for (const char* p : {"Finish", "Crash", "InAir", "Far1", "Far2"}) rig->SetBool(p, false);
    for (const char* p : c.on) rig->SetBool(p, true);
    EXPECT_EQ(rig->currentState(), c.state);
  }
  // Each state frames differently: the zoom changes smoothly and settles on the state's.
  for (const char* p : {"Finish", "Crash", "InAir", "Far1", "Far2"}) rig->SetBool(p, false);
  world.Frame();
  EXPECT_NEAR(vcam->orthographicSize, rig->Find("Default")->orthographicSize, 1e-4f);
  rig->SetBool("Far2", true);
  rig->Step(1.0f / 60);
  float step = vcam->orthographicSize;
  EXPECT_GT(step, rig->Find("Default")->orthographicSize);
  EXPECT_LT(step, rig->Find("Far2")->orthographicSize) << "no jump";
  for (int i = 0; i < 600; ++i) rig->Step(1.0f / 60);
  EXPECT_NEAR(vcam->orthographicSize, rig->Find("Far2")->orthographicSize, 1e-3f);
  EXPECT_NEAR(vcam->followOffset.x, rig->Find("Far2")->offset.x, 1e-3f);
}

TEST_F(CameraTest, RecordingRigHasFifteenDistinctShots) {
  GameObject* go = world.CreateObject("recording");
  go->AddComponent<VirtualCamera>();
  auto* rig = go->AddComponent<CameraRig>();
  SetUpRecordingCameraRig(*rig);
  for (int i = 0; i < 15; ++i) {
    std::string name = "vid " + std::to_string(i);
    ASSERT_TRUE(rig->SetState(name)) << name;
    EXPECT_EQ(rig->currentState(), name);
    for (int j = 0; j < i; ++j) {
      const CameraFraming* a = rig->Find(name);
      const CameraFraming* b = rig->Find("vid " + std::to_string(j));
      bool same = a->orthographicSize == b->orthographicSize && a->offset == b->offset;
      EXPECT_FALSE(same) << name << " and vid " << j;
    }
  }
  EXPECT_FALSE(rig->SetState("vid 15"));
  EXPECT_FALSE(rig->SetState("vid -1"));
  EXPECT_EQ(rig->currentState(), "vid 14") << "an unknown state changes nothing";
}
