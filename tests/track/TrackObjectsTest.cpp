#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrackScene.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationParameters.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/CameraRig.h"
#include "platform/render/ParticleSystem.h"
#include "track/ActiveSwitch.h"
#include "track/AddForceBike.h"
#include "track/Bullet.h"
#include "track/CameraStateNames.h"
#include "track/Explosion.h"
#include "track/Explosionbirdge.h"
#include "track/PlayAnimationByTrigger.h"
#include "track/PlayAnimationScript.h"
#include "track/TracksAnimations.h"
#include "track/TriggerSystemLoc.h"
#include "track/afterBurner.h"
#include "track/boxImpact.h"
#include "track/woodPlank.h"

using namespace engine;
using tracktest::TrackScene;

namespace {

/// Counts the calls of its operation "Hit".
class Counter final : public Behaviour {
 public:
  Counter() {
    DefineOperation("Hit", [this] { ++hits; });
  }
  int hits = 0;
};

AnimationClip Clip(std::string name, float length = 1) {
  AnimationClip clip;
  clip.name = std::move(name);
  clip.length = length;
  return clip;
}

class TrackObjectsTest : public ::testing::Test, public TrackScene {
 protected:
  void TearDown() override { Time::SetTimeScale(1); }
};

TEST_F(TrackObjectsTest, BoostPadBoostsOncePerPhysicsStepOfContact) {
  GameObject* pad = world.CreateObject("Pad");
  pad->transform().SetPosition({0, -0.5f});
  auto* padBox = pad->AddComponent<BoxCollider>();
  padBox->size = {200, 1};
  padBox->material.friction = 0;
  auto* boost = pad->AddComponent<AddForceBike>();
  boost->todo = AddForceBike::TriggerType::Force;
  boost->boostspeed = 1500;
  Move({0, 0.4f});
  bike->body->useGravity = true;
  bike->gameObject()->GetComponent<BoxCollider>()->material.friction = 0;
  Frames(10);  // settled on the pad
  // Each step of contact adds boostspeed × 0.02 s over 150 kg: 0.2 m/s.
  for (int steps : {10, 20, 40}) {
    float before = bike->body->velocity().x;
    Frames(steps);
    EXPECT_NEAR(bike->body->velocity().x - before, 0.2f * float(steps), 1e-3f) << steps;
  }
  bike->gameObject()->layer = 0;  // no longer the vehicle's layer
  Frames(1);                      // the last step's boost lands
  float before = bike->body->velocity().x;
  Frames(10);
  EXPECT_NEAR(bike->body->velocity().x, before, 1e-3f);
}

TEST_F(TrackObjectsTest, FirePadSetsOnlyTheVehicleOnFire) {
  GameObject* flames = world.CreateObject("Flames", &bike->transform());
  bike->fireParticles = flames->AddComponent<ParticleSystem>();
  bike->fireParticles->playOnAwake = false;
  flames->SetActive(false);
  TriggerBox("Fire Pad", {0, 0}, {3, 2})->AddComponent<AddForceBike>();
  GameObject* stranger = Part("Stranger", {-10, 0}, 0);
  stranger->transform().SetPosition({0, 0});
  Frames(2);
  EXPECT_FALSE(flames->activeSelf()) << "an untagged body does nothing";
  Move({0, 0});
  Frames(2);
  EXPECT_TRUE(flames->activeSelf());
  EXPECT_TRUE(bike->fireParticles->isPlaying());
}

TEST_F(TrackObjectsTest, ExplosiveTouchedByTheRagdollCrashesItsVehicleOnce) {
  GameObject* barrel = TriggerBox("Barrel", {0, 5}, {1, 1}, Layer("LevelTriggers"));
  auto* bomb = barrel->AddComponent<Explosion>();
  bomb->explosionParticle = {"Blast", [](GameObject&) {}};
  GameObject* ragdoll = Part("Hips", {-20, 3}, Layer("Ragdoll"), false, &bike->transform());
  GameObject* plain = Part("Stone", {0, 20}, 0);
  plain->transform().SetPosition({0, 5});
  Frames(2);
  EXPECT_FALSE(Motorcycle_Controller::crash) << "an object on another layer sets nothing off";
  plain->transform().SetPosition({0, 20});
  ragdoll->transform().SetPosition({0, 5});
  Part("Ragdoll arm", {0, 5.2f}, Layer("Ragdoll"), false, &bike->transform());  // the same step
  Frames(2);
  EXPECT_TRUE(Motorcycle_Controller::crash) << "the ragdoll's root carries the vehicle";
  EXPECT_FALSE(barrel->GetComponent<Collider>()->enabled());
  int blasts = 0;
  for (GameObject* g : world.Objects()) blasts += g->name == "Blast";
  EXPECT_EQ(blasts, 1);
}

TEST_F(TrackObjectsTest, BlastFallsOffWithDistanceAndFreesWhatItThrows) {
  GameObject* barrel = world.CreateObject("Barrel");
  auto* bomb = barrel->AddComponent<Explosion>();
  bomb->radius = 5;
  bomb->power = 100;
  GameObject* holder = world.CreateObject("Debris");
  struct Case {
    const char* name;
    Vec2 at;
    int layer;
  };
  const Case cases[] = {{"near", {1.5f, 0}, 0},
                        {"far", {3.5f, 0}, 0},
                        {"outside", {7, 0}, 0},
                        {"vehicle part", {-1.5f, 0}, Layer("Motorcycle")}};
  std::vector<GameObject*> parts;
  for (const Case& c : cases) {
    parts.push_back(Part(c.name, c.at, c.layer, false, &holder->transform(), true));
  }
  Frames(1);
  bomb->Explode();
  EXPECT_FALSE(Motorcycle_Controller::crash) << "Explode() asks for no crash";
  Frames(4);
  auto speed = [](GameObject* g) { return g->GetComponent<Rigidbody>()->velocity().x; };
  EXPECT_GT(speed(parts[0]), speed(parts[1]));
  EXPECT_GT(speed(parts[1]), 0);
  EXPECT_EQ(speed(parts[2]), 0);
  EXPECT_NEAR(-speed(parts[3]) / speed(parts[0]), 30, 3) << "vehicle bodies get 30 times";
  EXPECT_EQ(parts[0]->transform().parent(), nullptr) << "thrown debris is detached";
  EXPECT_FALSE(parts[0]->GetComponent<Rigidbody>()->isKinematic);
  EXPECT_EQ(parts[2]->transform().parent(), &holder->transform());
  EXPECT_TRUE(parts[2]->GetComponent<Rigidbody>()->isKinematic);
  EXPECT_EQ(parts[3]->transform().parent(), &holder->transform()) << "vehicle parts stay put";
}

// A plank: a kinematic deck with a trigger box above it.
GameObject* Plank(TrackScene& scene, Explosionbirdge::ExplosionType type, float delay = 0) {
  GameObject* plank = scene.world.CreateObject("Plank");
  plank->transform().SetPosition({0, -0.15f});
  auto* body = plank->AddComponent<Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  plank->AddComponent<BoxCollider>()->size = {2, 0.3f};
  auto* box = plank->AddComponent<BoxCollider>();
  box->size = {2, 2};
  box->offset = {0, 1.15f};
  box->isTrigger = true;
  auto* fall = plank->AddComponent<Explosionbirdge>();
  fall->esType = type;
  fall->delayCall = delay;
  fall->explosionParticle = {"Plank Burst", [](GameObject&) {}};
  return plank;
}

int Count(World& world, const std::string& name) {
  int n = 0;
  for (GameObject* g : world.Objects()) n += g->name == name;
  return n;
}

TEST_F(TrackObjectsTest, ExplodingPlankFallsOnceTheVehicleLeavesAndHopsASlowVehicle) {
  GameObject* plank = Plank(*this, Explosionbirdge::ExplosionType::bridge);
  Handle<GameObject> alive(plank);
  Move({0, 1});
  Frames(2);
  Move({5, 1});
  Frames(2);  // the exit, then 0.14 s
  EXPECT_TRUE(plank->GetComponent<Rigidbody>()->isKinematic);
  plank->GetComponent<Explosionbirdge>()->ActivateFall();  // a second call changes nothing
  Frames(6);
  EXPECT_FALSE(plank->GetComponent<Rigidbody>()->isKinematic);
  EXPECT_TRUE(plank->GetComponent<Rigidbody>()->useGravity);
  EXPECT_EQ(Count(world, "Plank Burst"), 1);
  Frames(1);
  EXPECT_NEAR(bike->body->velocity().y, 15.0f / 150, 1e-3f) << "a bridge hop: 15 N s up";
  Frames(50);
  EXPECT_EQ(plank->GetComponents<Collider>().size(), 1u) << "the deck goes after 1 s";
  Frames(50);
  EXPECT_FALSE(alive) << "the plank goes after 2 s";
}

TEST_F(TrackObjectsTest, FastVehicleGetsNoBridgeHop) {
  Plank(*this, Explosionbirdge::ExplosionType::bridge);
  Move({0, 1});
  Frames(2);
  bike->body->SetVelocity({12, 0});
  Frames(10);
  EXPECT_NEAR(bike->body->velocity().y, 0, 1e-4f);
}

TEST_F(TrackObjectsTest, QuietPlankDropsAfterItsDelay) {
  GameObject* plank = Plank(*this, Explosionbirdge::ExplosionType::bridgenoExplosion, 0.5f);
  Handle<GameObject> alive(plank);
  Move({0, 1});
  Frames(2);
  Move({5, 1});
  Frames(1 + 7 + 24);  // the exit, 0.14 s, most of the 0.5 s
  EXPECT_TRUE(plank->GetComponent<Rigidbody>()->isKinematic);
  Frames(2);
  EXPECT_FALSE(plank->GetComponent<Rigidbody>()->isKinematic);
  EXPECT_EQ(Count(world, "Plank Burst"), 0);
  Frames(148);
  EXPECT_TRUE(alive);
  Frames(4);
  EXPECT_FALSE(alive) << "gone 3 s after the drop";
}

TEST_F(TrackObjectsTest, BoxPileScattersItsOwnBoxesWithinOneMetre) {
  GameObject* zone = TriggerBox("Box Pile", {0, 0}, {2, 2}, Layer("LevelTriggers"));
  zone->AddComponent<boxImpact>();
  int boxes = Layer("LevelTriggers");
  GameObject* nearBox = Part("near box", {0.5f, 0.5f}, boxes, true, nullptr, true);
  GameObject* farBox = Part("far box", {2.5f, 0}, boxes, true, nullptr, true);
  GameObject* otherLayer = Part("stone", {-0.5f, 0.5f}, 0, true, nullptr, true);
  Frames(1);
  EXPECT_EQ(zone->GetComponent<boxImpact>()->radius, 1);
  Move({0, 0});
  Frames(2);
  EXPECT_FALSE(nearBox->GetComponent<Collider>()->isTrigger);
  EXPECT_FALSE(nearBox->GetComponent<Rigidbody>()->isKinematic);
  EXPECT_TRUE(farBox->GetComponent<Collider>()->isTrigger) << "beyond the 1 m radius";
  EXPECT_TRUE(farBox->GetComponent<Rigidbody>()->isKinematic);
  EXPECT_TRUE(otherLayer->GetComponent<Rigidbody>()->isKinematic) << "not one of the pile";
}

TEST_F(TrackObjectsTest, WoodPlankDropsOnlyOnce) {
  GameObject* trigger = TriggerBox("Drop Trigger", {0, 0}, {2, 4});
  auto* drop = trigger->AddComponent<woodPlank>();
  GameObject* plank = Part("Falling Plank", {10, 6}, Layer("Environment"), false, nullptr, true);
  drop->plankDrop = plank->GetComponent<Rigidbody>();
  GameObject* stranger = Part("Stranger", {0, 0}, 0);
  Frames(2);
  EXPECT_FALSE(drop->triggered) << "only its target tag sets it off";
  world.Destroy(stranger);
  Move({0, 0});
  Frames(2);
  EXPECT_TRUE(drop->triggered);
  EXPECT_FALSE(drop->plankDrop->isKinematic);
  EXPECT_TRUE(drop->plankDrop->useGravity);
  drop->plankDrop->isKinematic = true;
  Move({20, 0});
  Frames(2);
  Move({0, 0});
  Frames(2);
  EXPECT_TRUE(drop->plankDrop->isKinematic) << "a second entry does nothing";
}

TEST_F(TrackObjectsTest, WoodPlankCanStartAnAnimationInstead) {
  GameObject* trigger = TriggerBox("Drop Trigger", {0, 0}, {2, 4});
  auto* drop = trigger->AddComponent<woodPlank>();
  auto* animator = world.CreateObject("Trapdoor")->AddComponent<Animator>();
  animator->AddState("Open", Clip("Open"));
  animator->SetEnabled(false);
  drop->useAnimatorInstead = true;
  drop->animator = animator;
  Move({0, 0});
  Frames(2);
  EXPECT_TRUE(animator->enabled());
}

TEST_F(TrackObjectsTest, BulletLivesTwoSecondsOfRealTimeEvenWhileTheGameStandsStill) {
  GameObject* shell = world.CreateObject("Shell");
  shell->transform().SetPosition({3, 2});
  shell->AddComponent<Bullet>();
  Handle<GameObject> alive(shell);
  Time::SetTimeScale(0);
  Frames(99);  // 1.98 s of real time
  ASSERT_TRUE(alive);
  EXPECT_EQ(shell->transform().position(), (Vec3{3, 2, 0})) << "no game time, no motion";
  Frames(2);
  EXPECT_FALSE(alive);
}

TEST_F(TrackObjectsTest, BulletDriftsAlongItsOwnAxis) {
  GameObject* shell = world.CreateObject("Shell");
  shell->transform().SetEulerAngles({0, 0, 180});
  shell->AddComponent<Bullet>();
  Frames(51);  // its first frame starts it, then 1 s
  EXPECT_NEAR(shell->transform().position().x, -0.8f, 0.02f);
  EXPECT_NEAR(shell->transform().position().y, 0, 1e-3f);
}

TEST_F(TrackObjectsTest, TriggerSystemLocRaisesOncePerMatchOfTagAndLayer) {
  struct Case {
    const char* tag;
    int layer;
    int raised;
  } cases[] = {{"Player", 8, 2}, {"Player", 0, 1}, {"Untagged", 8, 1}, {"Untagged", 0, 0}};
  for (const Case& c : cases) {
    GameObject* target = world.CreateObject("Target");
    auto* counter = target->AddComponent<Counter>();
    GameObject* zone = TriggerBox("Zone", {100, 0}, {2, 2});
    auto* loc = zone->AddComponent<TriggerSystemLoc>();
    loc->_InteractTag = "Player";
    loc->_InteractLayer = 8;
    loc->_triggerEnetrEvt.Add(target, "Hit");
    GameObject* visitor = Part("Visitor", {100, 0}, c.layer);
    visitor->tag = c.tag;
    Frames(2);
    EXPECT_EQ(counter->hits, c.raised) << c.tag << " on layer " << c.layer;
    for (GameObject* g : {target, zone, visitor}) world.Destroy(g);
    Frames(1);
  }
}

TEST_F(TrackObjectsTest, TriggerSystemLocRaisesItsSixEventLists) {
  GameObject* target = world.CreateObject("Target");
  GameObject* zone = TriggerBox("Zone", {0, 0}, {2, 2});
  auto* loc = zone->AddComponent<TriggerSystemLoc>();
  loc->_InteractTag = "Player";
  std::vector<Counter*> counters;
  auto add = [&](EventList& list) {
    GameObject* g = world.CreateObject("Counter", &target->transform());
    counters.push_back(g->AddComponent<Counter>());
    list.Add(g, "Hit");
  };
  add(loc->_triggerEnetrEvt);
  add(loc->_triggerStayEvt);
  add(loc->_triggerExitEvt);
  Move({0, 0});
  Frames(4);
  Move({10, 0});
  Frames(2);
  EXPECT_EQ(counters[0]->hits, 1);
  EXPECT_GE(counters[1]->hits, 2) << "each step inside";
  EXPECT_EQ(counters[2]->hits, 1);

  zone->GetComponent<BoxCollider>()->isTrigger = false;
  add(loc->_colliderEnterEvt);
  add(loc->_colliderStayEvt);
  add(loc->_colliderExitEvt);
  Move({0, 1.35f});  // resting against the top
  bike->body->useGravity = true;
  Frames(5);
  Move({10, 5});
  Frames(3);
  EXPECT_EQ(counters[3]->hits, 1);
  EXPECT_GE(counters[4]->hits, 1);
  EXPECT_EQ(counters[5]->hits, 1);
}

TEST_F(TrackObjectsTest, AikSathKamMessagesEachObjectInTurn) {
  auto* loc = world.CreateObject("Cannon")->AddComponent<TriggerSystemLoc>();
  std::vector<Counter*> shells;
  for (int i = 0; i < 3; ++i) {
    GameObject* shell = world.CreateObject("Shell");
    shells.push_back(shell->AddComponent<Counter>());
    loc->aikSathKam.emplace_back(shell);
  }
  loc->methodCall = "Hit";
  loc->delaycall = 0.4f;
  Frames(1);
  loc->AictivateAikSathKam();
  auto hits = [&] { return std::vector<int>{shells[0]->hits, shells[1]->hits, shells[2]->hits}; };
  Frames(19);
  EXPECT_EQ(hits(), (std::vector<int>{0, 0, 0}));
  Frames(1);  // 0.4 s
  EXPECT_EQ(hits(), (std::vector<int>{1, 0, 0}));
  Frames(20);
  EXPECT_EQ(hits(), (std::vector<int>{1, 1, 0}));
  Frames(20);
  EXPECT_EQ(hits(), (std::vector<int>{1, 1, 1}));
}

TEST_F(TrackObjectsTest, ActiveSwitchShowsAnInactiveObjectFromAnEvent) {
  GameObject* shell = world.CreateObject("Shell");
  shell->AddComponent<ActiveSwitch>();
  shell->SetActive(false);
  EventList events;
  events.Add(shell, "SetActive");
  events.Invoke();
  EXPECT_TRUE(shell->activeSelf());
  events.calls.clear();
  events.Add(shell, "SetActive", false);
  events.Invoke();
  EXPECT_FALSE(shell->activeSelf());
}

TEST_F(TrackObjectsTest, ZoneHooksReachTheCurrentVehicle) {
  auto* hooks = world.CreateObject("Hooks")->AddComponent<AddForceBike>();
  Frames(1);
  hooks->ForceUP(3000);
  Frames(2);
  EXPECT_NEAR(bike->body->velocity().y, 3000 * 0.02f / 150, 1e-3f);
  hooks->Freezrotation(true);
  EXPECT_TRUE(bike->freezrotation);
  hooks->Freezrotation(false);
  EXPECT_FALSE(bike->freezrotation);
  bike->body->SetVelocity({10, 0});
  Frames(1);
  hooks->Speeddec();
  EXPECT_NEAR(bike->body->velocity().x, 10 * (1 - 3 * 0.02f), 1e-3f);
  gameManager->playerBike = nullptr;
  hooks->ForceUP(3000);  // no vehicle: nothing to push
}

TEST_F(TrackObjectsTest, DisablingAPadSwitchesItsColliderOff) {
  GameObject* pad = TriggerBox("Pad", {0, 0}, {1, 1});
  auto* boost = pad->AddComponent<AddForceBike>();
  boost->SetEnabled(false);
  EXPECT_FALSE(pad->GetComponent<BoxCollider>()->enabled());
}

TEST_F(TrackObjectsTest, CameraZoneSwitchesTheVehicleCamerasStatesAndParameters) {
  GameObject* camera = world.CreateObject(kVehicleCameraStateObjectName);
  auto* rig = camera->AddComponent<Animator>();
  using Kind = AnimationParameters::Kind;
  rig->Parameters().Add("Far1", Kind::Bool);
  rig->Parameters().Add("Shot", Kind::Int);
  rig->Parameters().Add("Zoom", Kind::Float);
  rig->Parameters().Add("Cut", Kind::Trigger);
  rig->AddState("Near", Clip("Near"));
  rig->AddState("Far", Clip("Far"));
  GameObject* zone = TriggerBox("Camera Zone", {0, 0}, {4, 4});
  auto* switcher = zone->AddComponent<PlayAnimationByTrigger>();
  auto& enter = switcher->triggerEnterEvent;
  enter.useThisTriggerEvent = true;
  enter.activatorTags = {"Player"};
  enter.stateNamesByLayer = {"Far"};
  enter.setBool = {{"Far1", true}};
  enter.setInt = {{"Shot", 3}};
  enter.setFloat = {{"Zoom", 1.5f}};
  enter.setTrigger = {{"Cut", true}};
  auto& exit = switcher->triggerExitEvent;
  exit.useThisTriggerEvent = true;
  exit.activatorTags = {"Player"};
  exit.stateNamesByLayer = {""};
  exit.setBool = {{"Far1", false}};
  exit.setTrigger = {{"Cut", false}};
  GameObject* stranger = Part("Stranger", {0, 0}, 0);
  Frames(2);
  EXPECT_FALSE(rig->GetBool("Far1")) << "not an activator tag";
  world.Destroy(stranger);
  Move({0, 0});
  Frames(2);
  EXPECT_TRUE(rig->GetBool("Far1"));
  EXPECT_EQ(rig->GetInteger("Shot"), 3);
  EXPECT_FLOAT_EQ(rig->GetFloat("Zoom"), 1.5f);
  EXPECT_EQ(rig->CurrentState(), "Far");
  Move({20, 0});
  Frames(2);
  EXPECT_FALSE(rig->GetBool("Far1"));
  EXPECT_EQ(rig->CurrentState(), AnimationController::kNullState);
}

TEST_F(TrackObjectsTest, CameraZoneDrivesTheRaceScenesCameraRig) {
  GameObject* camera = world.CreateObject(kVehicleCameraStateObjectName);
  auto* rig = camera->AddComponent<CameraRig>();
  rig->states = {{"Default", {6, {}}}, {"Far1", {9, {}}}, {"Wide", {12, {}}}};
  rig->parameterStates = {{"Far1", "Far1"}};
  GameObject* zone = TriggerBox("Camera Zone", {0, 0}, {4, 4});
  auto* switcher = zone->AddComponent<PlayAnimationByTrigger>();
  auto& enter = switcher->triggerEnterEvent;
  enter.useThisTriggerEvent = true;
  enter.activatorTags = {"Player"};
  enter.setBool = {{"Far1", true}};
  auto& exit = switcher->triggerExitEvent;
  exit.useThisTriggerEvent = true;
  exit.activatorTags = {"Player"};
  exit.stateNamesByLayer = {"Wide"};
  exit.setBool = {{"Far1", false}};
  Move({0, 0});
  Frames(2);
  EXPECT_TRUE(rig->GetBool("Far1"));
  EXPECT_EQ(rig->currentState(), "Far1");
  Move({20, 0});
  Frames(2);
  EXPECT_FALSE(rig->GetBool("Far1"));
  EXPECT_EQ(rig->currentState(), "Wide");
}

TEST_F(TrackObjectsTest, CameraZoneWithoutItsCameraDoesNothing) {
  GameObject* zone = TriggerBox("Camera Zone", {0, 0}, {4, 4});
  auto* switcher = zone->AddComponent<PlayAnimationByTrigger>();
  switcher->triggerEnterEvent.useThisTriggerEvent = true;
  switcher->triggerEnterEvent.activatorTags = {"Player"};
  switcher->triggerEnterEvent.setBool = {{"Far1", true}};
  Move({0, 0});
  Frames(2);
  EXPECT_FALSE(switcher->triggerEnterEvent.animator);
}

TEST_F(TrackObjectsTest, PlayAnimationScriptPlaysItsStateWhenEnabled) {
  Animator* animator = nullptr;
  {
    World::BuildScope building(world);  // fields first, as a template is built
    GameObject* withController = world.CreateObject("Windmill");
    animator = withController->AddComponent<Animator>();
    animator->AddState("Idle", Clip("Idle"));
    animator->AddState("Spin", Clip("Spin"));
    withController->AddComponent<PlayAnimationScript>()->stateName = "Spin";
  }
  EXPECT_EQ(animator->CurrentState(), "Spin");

  GameObject* withPlayer = world.CreateObject("Sails");
  auto* player = withPlayer->AddComponent<Animation>();
  player->playAutomatically = false;
  player->AddClip(Clip("Idle"));
  AnimationClip spin = Clip("Spin", 1);
  spin.events.push_back({0.5f, "PlayAnimationEndEvents", {}});
  player->AddClip(spin);
  auto* script = withPlayer->AddComponent<PlayAnimationScript>();
  script->stateName = "Spin";
  auto* counter = world.CreateObject("Listener")->AddComponent<Counter>();
  script->animationEndEvent.Add(counter->gameObject(), "Hit");
  withPlayer->SetActive(false);
  withPlayer->SetActive(true);
  EXPECT_EQ(player->CurrentClip(), "Spin");
  Frames(30);  // 0.6 s: past the clip's event
  EXPECT_EQ(counter->hits, 1);
}

TEST_F(TrackObjectsTest, TracksAnimationsTweensToItsEndPose) {
  GameObject* bridge = world.CreateObject("Drawbridge");
  bridge->transform().SetLocalEulerAngles({0, 0, 70});
  auto* tween = bridge->AddComponent<TracksAnimations>();
  tween->AnimationTime = 1;
  tween->_myStartPosition = {0, 0, 0};
  tween->_myEndPosition = {4, 2, 0};
  tween->from = {0, 0, 70};
  tween->to = {0, 0, 0};
  Frames(1);
  tween->MoveOrAnimate();
  Frames(25);
  EXPECT_NEAR(bridge->transform().localPosition().x, 2, 0.1f);
  EXPECT_NEAR(bridge->transform().localEulerAngles().z, 35, 2);
  Frames(30);
  EXPECT_EQ(bridge->transform().localPosition(), (Vec3{4, 2, 0}));
  EXPECT_EQ(bridge->transform().localEulerAngles(), (Vec3{0, 0, 0}));

  tween->SetStartingValues();
  EXPECT_EQ(bridge->transform().localEulerAngles(), (Vec3{0, 0, 70}));
  bridge->transform().SetLocalPosition({1, 1, 0});
  tween->GetEndValues();
  EXPECT_EQ(tween->_myEndPosition, (Vec3{1, 1, 0}));
  EXPECT_EQ(tween->to, (Vec3{0, 0, 70}));
}

TEST_F(TrackObjectsTest, AfterBurnerFollowsWhicheverVehicleIsCurrent) {
  GameObject* exhaust = world.CreateObject("Exhaust");
  auto* flame = exhaust->AddComponent<ParticleSystem>();
  flame->playOnAwake = false;
  exhaust->AddComponent<afterBurner>();
  gameManager->playerBike = nullptr;
  Frames(2);
  EXPECT_FALSE(flame->isPlaying()) << "no vehicle yet";
  gameManager->playerBike = bike;
  // The controller reads the throttle from the input each frame.
  engine::Input::Main().SetButtonDown("Accelerate");
  Frames(1);
  EXPECT_TRUE(flame->isPlaying());
  engine::Input::Main().SetButtonUp("Accelerate");
  Frames(1);
  EXPECT_FALSE(flame->isPlaying());
  Motorcycle_Controller* fresh = Vehicle({-40, 0});
  engine::Input::Main().SetButtonDown("Accelerate");
  world.Destroy(bike->gameObject());
  gameManager->playerBike = fresh;
  Frames(2);  // the fresh controller reads its input after the after-burner's first look
  EXPECT_TRUE(flame->isPlaying());
  engine::Input::Main().ReleaseAll();
}

}  // namespace
