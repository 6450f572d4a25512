#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRender.h"

using namespace engine;

namespace {

// An offscreen software renderer, as the game has when headless.
struct Offscreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Offscreen() {
    textures.clear();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  std::vector<std::unique_ptr<Texture>> textures;
  const Texture* MakeTexture(int w, int h) {
    textures.push_back(std::make_unique<Texture>(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h), w,
        h));
    return textures.back().get();
  }
};

float Area(const std::vector<Vertex>& mesh) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
    area += std::fabs(Vec2::Cross(mesh[i + 1].position - mesh[i].position,
                                  mesh[i + 2].position - mesh[i].position)) /
            2;
  }
  return area;
}

class UiDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { Canvas::SetScreenSize({1280, 720}); }
  World world;
  Offscreen offscreen;
  GameObject* canvas = CreateCanvas();
};

TEST_F(UiDrawTest, FillShowsTheRightShareOfAnImage) {
  // 200x100 in the screen's centre: x 540..740.
  GameObject* go = CreateUiObject("gauge", canvas, {.size = {200, 100}});
  auto* image = go->AddComponent<UiImage>();
  struct Case {
    FillMethod method;
    float amount;
    int origin;
    float area;
    float minX, maxX, maxU;
  };
  const Case cases[] = {
      {FillMethod::None, 0.3f, 0, 20000, 540, 740, 1},
      {FillMethod::Horizontal, 0.25f, 0, 5000, 540, 590, 0.25f},
      {FillMethod::Horizontal, 0.25f, 1, 5000, 690, 740, 1},
      {FillMethod::Vertical, 0.5f, 0, 10000, 540, 740, 1},
      {FillMethod::Horizontal, 0, 0, 0, 0, 0, 0},
      {FillMethod::Radial360, 0.25f, 0, 5000, 540, 640, 0.5f},  // bottom to left, clockwise
      {FillMethod::Radial360, 0.5f, 0, 10000, 540, 640, 0.5f},
      {FillMethod::Radial360, 0.75f, 0, 15000, 540, 740, 1},
      {FillMethod::Radial360, 1, 0, 20000, 540, 740, 1},
  };
  auto placement = *Locate(*go);
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillAmount = c.amount;
    image->fillOrigin = c.origin;
    auto mesh = image->BuildMesh(placement, {});
    EXPECT_NEAR(Area(mesh), c.area, 1) << int(c.method) << " " << c.amount;
    if (mesh.empty()) continue;
    float minX = 1e9f, maxX = -1e9f, maxU = 0;
    for (const Vertex& v : mesh) {
      minX = std::min(minX, v.position.x);
      maxX = std::max(maxX, v.position.x);
      maxU = std::max(maxU, v.uv.x);
    }
    EXPECT_NEAR(minX, c.minX, 1e-3f) << int(c.method) << " " << c.amount;
    EXPECT_NEAR(maxX, c.maxX, 1e-3f) << int(c.method) << " " << c.amount;
    EXPECT_NEAR(maxU, c.maxU, 1e-3f) << "the picture is cut, not squashed";
  }

  image->fillMethod = FillMethod::None;
  image->cornerRadius = 20;
  float rounded = Area(image->BuildMesh(placement, {}));
  EXPECT_NEAR(rounded, 20000 - (4 - kPi) * 400, 20);

  image->texture = offscreen.MakeTexture(64, 64);
  image->preserveAspect = true;
  auto fitted = image->BuildMesh(placement, {});
  EXPECT_NEAR(Area(fitted), 10000, 1) << "a square picture in a 2:1 box";
  EXPECT_NEAR(fitted[0].position.x, 590, 1e-3f);
}

TEST_F(UiDrawTest, DrawingFollowsTheScreenAndTintsButtonsByState) {
  GameObject* panel = CreateUiObject("panel", canvas, RectDef::Stretch(20));
  panel->AddComponent<UiImage>()->color = Color::Hex(0x203040, 0.8f);
  GameObject* list = CreateUiObject("list", panel, {.size = {300, 100}});
  list->AddComponent<RectMask>();
  CreateUiObject("wide", list, {.size = {900, 80}})->AddComponent<UiImage>()->cornerRadius = 12;
  auto* label =
      CreateUiObject("label", panel, RectDef::At({0.5f, 1}, {400, 60}))->AddComponent<Text>();
  label->text = "01:15:46\nCheckpoint!";
  label->alignment = TextAnchor::MiddleCenter;
  CreateUiObject("shot", panel, RectDef::At({0, 0}, {160, 90}))->AddComponent<RawImage>()->texture =
      offscreen.MakeTexture(16, 9);
  GameObject* go = CreateUiObject("pause", panel, RectDef::At({1, 1}, {80, 80}));
  auto* image = go->AddComponent<UiImage>();
  auto* button = go->AddComponent<Button>();

  Painter painter(offscreen.renderer);
  EventSystem events(world);
  DrawUi(world, painter);
  EXPECT_EQ(Canvas::ScreenSize(), painter.size());
  EXPECT_EQ(image->stateTint, button->normalColor);

  events.PointerDown(1, {1200, 60});
  DrawUi(world, painter);
  EXPECT_EQ(image->stateTint, button->pressedColor);
  events.PointerUp(1, {1200, 60});

  panel->AddComponent<CanvasGroup>()->interactable = false;
  DrawUi(world, painter);
  EXPECT_EQ(image->stateTint, button->disabledColor);
}

// The columns of the surface holding any lit pixel: the first and one past the last.
std::pair<int, int> InkedColumns(SDL_Surface* surface) {
  int first = surface->w, last = -1;
  const auto* pixels = static_cast<const Uint32*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (pixels[y * (surface->pitch / 4) + x] & 0x00ffffff) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last + 1};
}

// A line too wide for its rectangle spills past its sides, unless it may shrink to fit.
TEST_F(UiDrawTest, AShrinkingTextKeepsItsLineInsideItsRectangle) {
  struct Case {
    const char* name;
    bool shrink;
    bool inside;
  };
  for (const Case c : {Case{"Shrinks", true, true}, Case{"Spills", false, false}}) {
    SCOPED_TRACE(c.name);
    World w;
    Offscreen screen;
    GameObject* root = CreateCanvas();
    auto* label =
        CreateUiObject("label", root, RectDef::At({0.5f, 0.5f}, {220, 40}))->AddComponent<Text>();
    label->text = "20000 coins + 1 rider + 1 vehicle";
    label->fontSize = 24;
    label->alignment = TextAnchor::MiddleCenter;
    label->shrinkToFit = c.shrink;
    Painter painter(screen.renderer);
    DrawUi(w, painter);
    SDL_RenderFlush(screen.renderer);
    const auto [first, end] = InkedColumns(screen.surface);
    ASSERT_LT(first, end) << "something is drawn";
    EXPECT_EQ(first >= 640 - 110 && end <= 640 + 110, c.inside) << first << " to " << end;
  }
}

}  // namespace
