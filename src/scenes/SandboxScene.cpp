/*
 * Lays out a showcase scene from left to right along a strip of ground, with parallax layers
 * behind it and a camera that glides over it. The builder sets up the camera and the background
 * first, then the ground, whose surface gives nearly every prop its height, then the props
 * themselves. Small behaviours bring it to life: one pans the camera, one spins the coins, and two
 * run timed sequences for the lightning and the checkpoint. The builder fills in their fields
 * right after adding them.
 */
#include "scenes/SandboxScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/HillRow.h"
#include "platform/render/LightFlash.h"
#include "platform/render/Parallax.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Pictures.h"
#include "platform/render/PortraitArt.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/VehicleArt.h"
#include "scenes/Scenery.h"

using namespace engine;
using namespace scenery;

namespace {

// Sorting layers, back to front.
constexpr int kSky = -30, kFar = -20, kMid = -15, kNear = -10, kGround = 0, kProps = 10,
              kFront = 20;

// Glides the camera back and forth along the scene.
class SandboxCameraPan final : public Behaviour {
 public:
  float fromX = 0, toX = 0, periodSeconds = 40, y = 3;

  void LateUpdate() override {
    float t = float(Time::time()) / periodSeconds;
    // A cosine ease from 0 to 1 and back over one period, slowing to a stop at both ends. With a
    // period of 40 s the camera is at fromX at 0 s, at toX at 20 s and back at 40 s.
    float s = 0.5f - 0.5f * std::cos(t * 2 * kPi);
    Vec3 p = transform().position();
    // Keeps the camera's own z, so it stays in front of the scene.
    transform().SetPosition({Lerp(fromX, toX, s), y, p.z});
  }
};

// Turns its object about y (a coin's spin) at a steady rate.
class SandboxSpin final : public Behaviour {
 public:
  float degreesPerSecond = 180;

  void Update() override {
    Vec3 e = transform().localEulerAngles();
    // Wrapped so the angle stays small however long the scene runs. Adding to the present angle
    // also keeps whatever starting angle the object was given.
    e.y = WrapAngle360(e.y + degreesPerSecond * Time::deltaTime());
    transform().SetLocalEulerAngles(e);
  }
};

// Lightning every few seconds: the light shown and hidden twice, a tenth of a second each.
class SandboxThunder final : public Behaviour {
 public:
  GameObject* light = nullptr;
  float everySeconds = 4;

  void Start() override { StartCoroutine(Strikes()); }

  // Loops for as long as the coroutine lives. A full cycle lasts everySeconds plus 0.3 s, so 4.3 s
  // by default. The light must be set before the first wait ends, as it is used without a null
  // check.
  Sequence Strikes() {
    for (;;) {
      co_await WaitForSeconds{everySeconds};
      light->SetActive(true);
      co_await WaitForSeconds{0.1f};
      light->SetActive(false);
      co_await WaitForSeconds{0.1f};
      light->SetActive(true);
      co_await WaitForSeconds{0.1f};
      light->SetActive(false);
    }
  }
};

// A checkpoint gate that is "taken" after a while: its flag turns green.
class SandboxCheckpoint final : public Behaviour {
 public:
  // Both pointers must be set before takenAfterSeconds has passed; the sequence uses them
  // unchecked.
  ShapeRenderer* flag = nullptr;
  ParticleSystem* burst = nullptr;
  float takenAfterSeconds = 2;

  void Start() override { StartCoroutine(Take()); }

  // Runs once: the gate is taken by time alone, and nothing has to touch it.
  Sequence Take() {
    co_await WaitForSeconds{takenAfterSeconds};
    flag->SetMaterialColor({0, 1, 0, 1});
    burst->Play();
  }
};

// Places a crate by its centre, so callers add half its size to the ground's height.
void Crate(World& w, Vec3 at, float size, float turn) {
  GameObject* go = Make(w, "Crate", at);
  go->transform().SetLocalEulerAngles({0, 0, turn});
  Shape(w, "Body", {}, &go->transform(), Color::Hex(0x9c5f2e), kProps, 0)
      ->SetRectangle({size, size});
  // Leaves a rim of 11% of the size on each side: a crate of 1.1 has a face of 0.858 and a rim of
  // 0.121. The brace runs from corner to corner of that face.
  float inner = size * 0.78f;
  Shape(w, "Face", {}, &go->transform(), Color::Hex(0xc98445), kProps, 1)
      ->SetRectangle({inner, inner});
  Shape(w, "Brace", {}, &go->transform(), Color::Hex(0x9c5f2e), kProps, 2)
      ->SetLine({{-inner * 0.5f, -inner * 0.5f}, {inner * 0.5f, inner * 0.5f}}, size * 0.13f);
}

// Three discs on one centre, drawn from the largest to the smallest so each leaves a ring of the
// one below. The position is the centre, so a tyre on the ground is lifted by its radius.
void Tyre(World& w, Vec3 at, float radius) {
  GameObject* go = Make(w, "Tyre", at);
  Shape(w, "Rubber", {}, &go->transform(), Color::Hex(0x2a2d34), kProps, 0)->SetCircle(radius);
  Shape(w, "Wall", {}, &go->transform(), Color::Hex(0x3d4149), kProps, 1)
      ->SetCircle(radius * 0.72f);
  Shape(w, "Hole", {}, &go->transform(), Color::Hex(0x1b1d22), kProps, 2)
      ->SetCircle(radius * 0.42f);
}

ParticleSystem* Effect(World& w, std::string name, Vec3 at, void (*configure)(ParticleSystem&),
                       int layer, Transform* parent = nullptr) {
  GameObject* go = Make(w, std::move(name), at, parent);
  auto* p = go->AddComponent<ParticleSystem>();
  // The preset goes first, so the layer given by the caller wins over any that it sets. Callers
  // adjust the returned system further in the same way.
  configure(*p);
  p->sortingLayer = layer;
  return p;
}

// The generated pictures on a board, to see them in the world.
void Gallery(World& w, Vec3 at) {
  GameObject* board = Make(w, "Gallery", at);
  Shape(w, "Post", {}, &board->transform(), Color::Hex(0x6b4a32), kProps, 0)
      ->SetRectangle({0.25f, 3.2f}, {-3.4f, -1.0f});
  Shape(w, "Post", {}, &board->transform(), Color::Hex(0x6b4a32), kProps, 0)
      ->SetRectangle({0.25f, 3.2f}, {3.4f, -1.0f});
  Shape(w, "Frame", {}, &board->transform(), Color::Hex(0x243447), kProps, 1)
      ->SetRectangle({7.6f, 3.9f}, {0, 1.6f});
  Shape(w, "Board", {}, &board->transform(), Color::Hex(0x31475e), kProps, 2)
      ->SetRectangle({7.3f, 3.6f}, {0, 1.6f});
  // The rider pictures are the ones SampleRiders adds, so the names here must match its numbering.
  const char* rows[3][7] = {
      {"coin", "gem", "star", "star_empty", "lock", "fuel", "flag"},
      {"rider_0", "rider_1", "rider_2", "rider_3", "motorbike", "quad", "clock"},
      {"pause", "play", "restart", "home", "settings", "sound_on", "video"},
  };
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 7; ++c) {
      // Columns run from x = -3 to 3 and rows sit at y = 2.75, 1.6 and 0.45, which centres the
      // grid on the board at {0, 1.6}.
      GameObject* go =
          Make(w, rows[r][c], {-3.0f + float(c), 2.75f - float(r) * 1.15f, 0}, &board->transform());
      auto* s = go->AddComponent<SpriteRenderer>();
      s->picture = rows[r][c];
      // Compared as std::string, since == on two char pointers would compare addresses and not the
      // text.
      bool wide = std::string(rows[r][c]) == "motorbike" || std::string(rows[r][c]) == "quad";
      s->size = wide ? Vec2{0.96f, 0.6f} : Vec2{0.85f, 0.85f};
      s->sortingLayer = kProps;
      s->orderInLayer = 3;
    }
  }
}

void SampleRiders() {
  Pictures* pictures = Pictures::Current();
  // Does nothing without a picture store, or when the portraits are already there, so building the
  // scene again does not add them twice.
  if (!pictures || pictures->Has("rider_0")) return;
  const RiderLook looks[4] = {
      {},
      {Color::Hex(0x8d5524), Color::Hex(0x1b1b1b), Color::Hex(0x2f9ee8), Color::Hex(0xffd23f),
       Color::Hex(0x2a2d34), Color::Hex(0xffe1b3)},
      {Color::Hex(0xffdbac), Color::Hex(0xd9a441), Color::Hex(0x59c135), Color::Hex(0x2a2d34),
       Color::Hex(0xe8412c), Color::Hex(0xd6f0c4)},
      {Color::Hex(0xc68642), Color::Hex(0x6b3e26), Color::Hex(0xffc93c), Color::Hex(0xe8412c),
       Color::Hex(0x7b3fbf), Color::Hex(0xf0d7f7)},
  };
  for (int i = 0; i < 4; ++i) AddRiderPortrait(*pictures, "rider_" + std::to_string(i), looks[i]);
}

std::vector<Vec2> GroundSurface() {
  std::vector<Vec2> s;
  // Steps of 1.5 from -40 to 80 give 81 points, both ends included. The ground ends there, so
  // props need an x within that range.
  for (float x = -40; x <= 80; x += 1.5f) {
    float y = 0.35f * std::sin(x * 0.21f) + 0.2f * std::sin(x * 0.53f + 1.3f);
    // A kicker ramp near the middle.
    if (x >= 14 && x <= 18) y += (x - 14) * 0.45f;
    // The ramp climbs 0.45 per unit, then drops 1.2 per unit back to nothing at 19.5. At the
    // sampled points it adds 0 at x = 14, 0.675 at 15.5, 1.35 at 17, 1.2 at 18.5 and 0 at 20.
    if (x > 18 && x <= 19.5f) y += 1.8f - (x - 18) * 1.2f;
    s.push_back({x, y});
  }
  return s;
}

}  // namespace

void BuildSandboxScene(World& w) {
  World::BuildScope scope(w);
  // Done first, so the portraits exist by the time the gallery names them.
  SampleRiders();

  GameObject* cameraObject = Make(w, "Main Camera", {2, 3, -10});
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 6;
  camera->skyTop = Color::Hex(0x3b8ad9);
  camera->skyBottom = Color::Hex(0xd2ecf4);
  camera->skyHorizon = 0.45f;
  auto* pan = cameraObject->AddComponent<SandboxCameraPan>();
  pan->fromX = 2;
  pan->toX = 30;
  pan->y = 3;

  // The same point as the camera's start and the pan's fromX and y, so the layers sit where they
  // are built when the pan begins. Move them together.
  Vec2 anchor{2, 3};
  // Sun and clouds barely move; then mountains, hills and the near row with trees.
  GameObject* sky = ParallaxLayer(w, "Sky", 0.04f, anchor);
  Shape(w, "Sun Halo", {-3.5f, 6.4f, 0}, &sky->transform(), Color::Hex(0xfff6d8, 0.35f), kSky, 0)
      ->SetCircle(1.9f);
  Shape(w, "Sun", {-3.5f, 6.4f, 0}, &sky->transform(), Color::Hex(0xfff3c4), kSky, 1)
      ->SetCircle(1.25f);
  GameObject* clouds = ParallaxLayer(w, "Clouds", 0.12f, anchor);
  const Color white[3] = {Color::Hex(0xf4f9fc), Color::Hex(0xffffff), Color::Hex(0xdde9f2)};
  Cloud(w, &clouds->transform(), {4, 6.8f}, 0.9f, white, kSky);
  Cloud(w, &clouds->transform(), {13, 7.6f}, 0.7f, white, kSky);
  Cloud(w, &clouds->transform(), {-6, 8.0f}, 0.6f, white, kSky);
  Cloud(w, &clouds->transform(), {22, 6.5f}, 1.0f, white, kSky);

  // Factors grow from back to front, which gives the depth. Over the camera's 28 units of travel
  // the far hills pass by 5.6, the middle ones by about 11.8 and the near ones by about 19.
  GameObject* far = ParallaxLayer(w, "Far Hills", 0.2f, anchor);
  Hills(w, &far->transform(), 3, {-30, 50, -0.5f, 5, 9, 7, 12}, Color::Hex(0x8ea7cc),
        Color::Hex(0xc4d3ea), kFar, 0.8f);
  GameObject* mid = ParallaxLayer(w, "Mid Hills", 0.42f, anchor);
  Hills(w, &mid->transform(), 7, {-30, 60, -0.2f, 2.4f, 4.6f, 5, 9}, Color::Hex(0x5f9f86),
        Color::Hex(0x7dbb97), kMid, 0.8f);
  GameObject* near = ParallaxLayer(w, "Near Hills", 0.68f, anchor);
  TerrainRenderer* nearHills = Hills(w, &near->transform(), 11, {-30, 70, 0.3f, 1.2f, 2.6f, 4, 7},
                                     Color::Hex(0x4d8c4f), Color::Hex(0x67a957), kNear, 1.2f);
  for (float x = -12; x < 60; x += 4.7f) {
    // The trees take their height from the near hills and share their layer, so they move with
    // them. Each is sunk by 0.15 to keep its foot from floating on a slope.
    float h = nearHills->HeightAt(x);
    Tree(w, &near->transform(), {x, h - 0.15f}, 1.6f + 0.5f * std::sin(x * 1.7f), kNear);
  }

  // The ground the props stand on.
  GameObject* groundObject = Make(w, "Ground", {});
  auto* ground = groundObject->AddComponent<TerrainRenderer>();
  ground->color = Color::Hex(0xa06c45);
  ground->stripColor = Color::Hex(0x86c95a);
  ground->bottomColor = Color::Hex(0x5a3a28);
  ground->stripDepth = 0.45f;
  ground->layerDepth = 1.3f;
  ground->layers = 2;
  ground->sortingLayer = kGround;
  // Must come before the first call of groundY, which reads heights from this surface.
  ground->SetSurface(GroundSurface(), 8);
  auto groundY = [&](float x) { return ground->HeightAt(x); };

  ParkedVehicle(w, "Parked Motorbike", MotorbikeArt(), {4, groundY(4), 0}, kProps, 10);
  Effect(w, "Dust", {2.9f, groundY(2.9f) + 0.1f, 0}, ConfigureDust, kProps);
  Crate(w, {-2.5f, groundY(-2.5f) + 0.55f, 0}, 1.1f, 0);
  Crate(w, {-1.3f, groundY(-1.3f) + 0.45f, 0}, 0.9f, 8);
  // Rests on the first crate, so it takes the ground's height at that crate's x, -2.5, and not at
  // its own. The 1.55 is the lower crate's 1.1 plus half of its own 0.85, with a little room for
  // the tilt.
  Crate(w, {-2.1f, groundY(-2.5f) + 1.55f, 0}, 0.85f, -6);
  Tyre(w, {8.5f, groundY(8.5f) + 0.42f, 0}, 0.42f);
  Tyre(w, {9.4f, groundY(9.4f) + 0.42f, 0}, 0.42f);
  // Sits midway between the two tyres below. On level ground its centre is about 0.88 from each of
  // theirs, just over the 0.84 of two radii, so they do not overlap.
  Tyre(w, {8.95f, groundY(8.95f) + 1.18f, 0}, 0.42f);

  // A sign with world text.
  GameObject* sign = Make(w, "Sign", {11.5f, groundY(11.5f), 0});
  Shape(w, "Post", {}, &sign->transform(), Color::Hex(0x6b4a32), kProps, 0)
      ->SetRectangle({0.18f, 2.2f}, {0, 1.1f});
  Shape(w, "Board", {}, &sign->transform(), Color::Hex(0xffc93c), kProps, 1)
      ->SetRectangle({3.4f, 1.1f}, {0, 2.3f});
  Shape(w, "Edge", {}, &sign->transform(), Color::Hex(0xe89b1a), kProps, 2)
      ->SetRectangle({3.4f, 0.16f}, {0, 1.83f});
  GameObject* label = Make(w, "Label", {0, 2.33f, 0}, &sign->transform());
  auto* text = label->AddComponent<TextRenderer>();
  text->text = "RIDGEFLIP";
  text->size = 0.62f;
  text->color = Color::Hex(0x5a3a14);
  text->sortingLayer = kProps;
  text->orderInLayer = 3;

  // Coins over the ramp, spinning, with glints.
  for (int i = 0; i < 5; ++i) {
    float x = 14.5f + float(i) * 1.1f;
    GameObject* coin = Make(w, "Coin", {x, groundY(x) + 1.6f + 0.25f * float(i), 0});
    auto* sprite = coin->AddComponent<SpriteRenderer>();
    sprite->picture = "coin";
    sprite->size = {0.8f, 0.8f};
    sprite->sortingLayer = kProps;
    sprite->orderInLayer = 5;
    coin->AddComponent<SandboxSpin>()->degreesPerSecond = 160;
    // Each coin starts 25 degrees ahead of the one before. All turn at the same rate, so the row
    // keeps this ripple.
    coin->transform().SetLocalEulerAngles({0, float(i) * 25.0f, 0});
    Effect(w, "Sparkle", {}, ConfigureCoinSparkle, kProps, &coin->transform())->orderInLayer = 6;
  }

  // A burning barrel.
  GameObject* barrel = Make(w, "Barrel", {21.5f, groundY(21.5f), 0});
  Shape(w, "Drum", {}, &barrel->transform(), Color::Hex(0xc0392b), kProps, 0)
      ->SetRectangle({0.8f, 1.1f}, {0, 0.55f});
  Shape(w, "Band", {}, &barrel->transform(), Color::Hex(0x8e2a20), kProps, 1)
      ->SetRectangle({0.8f, 0.1f}, {0, 0.3f});
  Shape(w, "Band", {}, &barrel->transform(), Color::Hex(0x8e2a20), kProps, 1)
      ->SetRectangle({0.8f, 0.1f}, {0, 0.8f});
  // Starts just above the drum's top edge at 1.1.
  Effect(w, "Fire", {0, 1.15f, 0}, ConfigureFire, kProps, &barrel->transform())->orderInLayer = 4;

  // A checkpoint gate whose flag turns green once taken.
  GameObject* gate = Make(w, "Checkpoint", {25, groundY(25), 0});
  Shape(w, "Pole", {}, &gate->transform(), Color::Hex(0xe9edf2), kProps, 0)
      ->SetRectangle({0.14f, 3.2f}, {0, 1.6f});
  ShapeRenderer* flag = Shape(w, "Flag", {}, &gate->transform(), Color::Hex(0xf05545), kProps, 1);
  flag->SetPolygon({{0.07f, 3.15f}, {1.5f, 2.8f}, {0.07f, 2.35f}});
  auto* checkpoint = gate->AddComponent<SandboxCheckpoint>();
  checkpoint->flag = flag;
  checkpoint->burst =
      Effect(w, "Burst", {0.7f, 2.8f, 0}, ConfigureStarBurst, kFront, &gate->transform());
  // Keeps the burst quiet until the checkpoint's sequence plays it.
  checkpoint->burst->playOnAwake = false;

  // A dark cloud with rain under it, and lightning.
  const Color grey[3] = {Color::Hex(0x74849a), Color::Hex(0x8a9aae), Color::Hex(0x5d6b7d)};
  // No parent layer: the storm stands in the world, so the clouds stay above their rain as the
  // camera moves.
  Cloud(w, nullptr, {30, 6.6f}, 1.6f, grey, kFront);
  Cloud(w, nullptr, {33.5f, 6.9f}, 1.1f, grey, kFront);
  ParticleSystem* rain = Effect(w, "Rain", {31, 6.4f, 0}, ConfigureRain, kFront);
  rain->emitBox = {7.5f, 0.2f};
  rain->rateOverTime = 200;
  rain->startLifetime = {0.36f, 0.42f};  // down to the ground
  // Behind the clouds, whose shapes use orders 2 to 5 in the same sorting layer.
  rain->orderInLayer = -1;
  GameObject* light = Make(w, "Thunder Light", {});
  light->AddComponent<LightFlash>();
  // Hidden until the first strike. The sequence runs on a separate object, so switching the light
  // off leaves that object active.
  light->SetActive(false);
  auto* thunder = Make(w, "Thunder", {})->AddComponent<SandboxThunder>();
  thunder->light = light;

  Gallery(w, {36, groundY(36) + 1.4f, 0});
}
