#include "scenes/RaceScenery.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ShapeRenderer.h"
#include "scenes/Scenery.h"

using namespace engine;
using namespace scenery;

namespace {

// Behind the track's own background row (sorting layer -1) and its ground.
constexpr int kSky = -30, kFarHills = -20;

// Where the camera starts, near the start line: the layers sit where built when it is there.
constexpr Vec2 kAnchor{4, 2};

}  // namespace

void BuildRaceScenery(World& world) {
  // Almost still: the sun and clouds keep their place on the screen over climbs and drops.
  GameObject* sky = ParallaxLayer(world, "Sky", 0.03f, kAnchor, 0.02f);
  Shape(world, "Sun Halo", {9, 5.2f, 0}, &sky->transform(), Color::Hex(0xfff6d8, 0.35f), kSky, 0)
      ->SetCircle(1.3f);
  Shape(world, "Sun", {9, 5.2f, 0}, &sky->transform(), Color::Hex(0xfff3c4), kSky, 1)
      ->SetCircle(0.85f);
  const Color white[3] = {Color::Hex(0xf4f9fc), Color::Hex(0xffffff), Color::Hex(0xdde9f2)};
  for (int i = 0; i < 14; ++i) {
    float x = -8 + 9.5f * float(i);
    float y = 4.2f + 0.9f * float((i * 7) % 3);
    Cloud(world, &sky->transform(), {x, y}, 0.55f + 0.15f * float((i * 5) % 4), white, kSky);
  }

  // A tenth of the camera's way: 300 m of hills pass behind a track of nearly 3 km.
  GameObject* far = ParallaxLayer(world, "Far Hills", 0.1f, kAnchor, 0.03f);
  Hills(world, &far->transform(), 5, {-40, 300, -2.5f, 2.5f, 5, 7, 12}, Color::Hex(0x8ea7cc),
        Color::Hex(0xc4d3ea), kFarHills, 10);
}
