#include "scenes/RaceScene.h"

#include "menu/AppExitScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/CameraRig.h"
#include "platform/render/LightFlash.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VirtualCamera.h"
#include "race/UIController.h"
#include "scenes/RaceHud.h"
#include "scenes/RaceScenery.h"
#include "track/CameraStateNames.h"
#include "track/SegmentBuilder.h"
#include "track/TrackContent.h"
#include "track/TrackGenerator.h"
#include "track/TrackSegment.h"
#include "vehicle/AutoCharacterSetup.h"

using namespace engine;

namespace {

// Puts the player vehicle on the start segment's spawn point, once the race controller has had
// the track built (it starts first).
class PlayerSpawn final : public Behaviour {
 public:
  TrackGenerator* generator = nullptr;
  Transform* vehicle = nullptr;

  void Start() override {
    GameObject* start = generator && generator->currentStartSegment
                            ? generator->currentStartSegment->gameObject()
                            : nullptr;
    Transform* spawn =
        start ? AutoCharacterSetup::FindChild(SegmentBuilder::kSpawnPointName, &start->transform())
              : nullptr;
    if (spawn && vehicle) vehicle->SetPosition(spawn->position());
  }
};

GameObject* CameraRigObject(World& world) {
  GameObject* o = world.CreateObject(kVehicleCameraStateObjectName);
  auto* vcam = o->AddComponent<VirtualCamera>();
  vcam->orthographicSize = 5.5f;
  vcam->followOffset = {2.5f, 1};
  vcam->damping = 0.15f;
  auto* rig = o->AddComponent<CameraRig>();
  rig->virtualCamera = vcam;
  auto state = [](const char* name, float size, Vec2 offset) {
    return CameraRigState{name, CameraFraming{size, offset}};
  };
  rig->states = {state("Default", 5.5f, {2.5f, 1}), state("InAir", 7, {3, 0}),
                 state("Crash", 4.5f, {0, 0.5f}),   state("Finish", 4.5f, {1, 1}),
                 state("Far1", 9, {4, 1.5f}),       state("Far2", 12, {5, 2})};
  rig->parameterStates = {{"Finish", "Finish"},
                          {"Crash", "Crash"},
                          {"Far2", "Far2"},
                          {"Far1", "Far1"},
                          {"InAir", "InAir"}};
  return o;
}

// A sound source the race flow plays; hidden ones are shown with their weather.
AudioSource* Speaker(World& world, const char* name, float volume, bool shown = true) {
  GameObject* o = world.CreateObject(name);
  auto* source = o->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetVolume(volume);
  o->SetActive(shown);
  return source;
}

GameObject* Effect(World& world, const char* name, Transform* parent,
                   void (*configure)(ParticleSystem&)) {
  GameObject* o = world.CreateObject(name, parent);
  auto* ps = o->AddComponent<ParticleSystem>();
  configure(*ps);
  ps->playOnAwake = false;
  ps->sortingLayer = 40;
  return o;
}

// A rider expects the back key to pause first: while the race could be paused it pauses, and
// over the pause panel (or any other panel, or a race that can't pause) the exit prompt opens.
// Behind the loading panel the race is already on its way out: the press is dropped.
bool RaceBackPressed() {
  UIController* ui = UIController::instance;
  if (!ui) return false;
  auto shown = [](const GameObject* o) { return o && o->activeInHierarchy(); };
  if (shown(ui->loading)) return true;
  if (shown(ui->pausePanel) || Input::Main().PanelHasFocus() ||
      (ui->inGameUIPanel && !ui->inGameUIPanel->activeSelf())) {
    return false;
  }
  ui->PauseButton();
  return shown(ui->pausePanel);
}

}  // namespace

void BuildRaceScene(World& world, int scene, const RaceSceneContent& content, LevelType mode) {
  World::BuildScope scope(world);
  PhysicsWorld::Of(world).SetSubSteps(kVehicleSubSteps);

  GameObject* cameraObject = world.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetPosition({0, 2, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 5.5f;
  cameraObject->AddComponent<CameraBrain>();
  GameObject* rig = CameraRigObject(world);
  BuildRaceScenery(world);

  GameObject* hud = world.CreateObject("UIController");
  hud->AddComponent<UIController>();

  GameObject* race = world.CreateObject("GameManager");
  auto* gm = race->AddComponent<GameManager>();
  gm->levelModes = scene == kSimpleRaceScene  ? LevelType::Simple
                   : scene == kBonusRaceScene ? LevelType::BonusLevel
                                              : mode;
  gm->bikeVirtualCamAnimator = rig->GetComponent<CameraRig>();
  gm->playerBikePrefab = PlayerVehicleTemplate(content.vehicles);
  gm->backParticles = Effect(world, "BackFlipParticles", nullptr, ConfigureFlipBurst);
  gm->frontParticles = Effect(world, "FrontFlipParticles", nullptr, ConfigureFlipBurst);
  for (GameObject* flip : {gm->backParticles, gm->frontParticles}) {
    flip->transform().SetLocalPosition({0, 2, 10});
    flip->SetActive(false);  // templates: the vehicle copies them under the camera
  }
  gm->completeCamera = world.CreateObject("CompleteCamera");
  gm->completeCamera->SetActive(false);

  GameObject* generatorObject = world.CreateObject("TrackGenerator");
  auto* generator = generatorObject->AddComponent<TrackGenerator>();
  content.tracks->Configure(*generator, scene);
  generator->trackContainers = {
      world.CreateObject("TrackContainer", &generatorObject->transform())};
  gm->trackGenerator = generator;

  // Weather: shown and driven by the race flow.
  GameObject* rain = Effect(world, "Rain", &cameraObject->transform(), ConfigureRain);
  rain->transform().SetLocalPosition({0, 9, 10});
  rain->SetActive(false);
  gm->rainParticles = {rain};
  GameObject* thunder = world.CreateObject("ThunderLight");
  thunder->AddComponent<LightFlash>();
  thunder->SetActive(false);
  gm->thunderLight = thunder;

  // Music, ambience, rain and thunder: the race flow draws the clips and plays them.
  gm->BGMAudioSource = Speaker(world, "BGMAudioSource", 0.45f);
  gm->BGMAudioClips = {"music-1", "music-2"};
  gm->AmbianceAudioSource = Speaker(world, "AmbianceAudioSource", 0.35f);
  gm->AmbianceAudioClips = {"ambience"};
  gm->rainAudioSource = Speaker(world, "RainAudioSource", 0.5f, false);
  gm->rainAudioSource->SetClip(AudioSystem::Clip("rain"));
  gm->thunderAudioSource = Speaker(world, "ThunderAudioSource", 0.9f, false);
  gm->thunderAudios = {"thunder", "thunder-2"};

  GameObject* bike = world.Instantiate(gm->playerBikePrefab, {0, 0, 0}, {});
  auto* spawn = world.CreateObject("PlayerSpawn")->AddComponent<PlayerSpawn>();
  spawn->generator = generator;
  spawn->vehicle = &bike->transform();

  BuildRaceHud(world, *hud->GetComponent<UIController>(), *gm);
  AppExitScript::sceneBack = RaceBackPressed;
}

void RegisterRaceScenes(World& world, const RaceSceneContent& content, LevelType mode) {
  for (int scene : {kSimpleRaceScene, kChallengeRaceScene, kBonusRaceScene}) {
    world.scenes().Register(
        scene, "Race " + std::to_string(scene),
        [scene, content, mode](World& w) { BuildRaceScene(w, scene, content, mode); });
  }
}
