#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Image.h"
#include "platform/render/Painter.h"
#include "platform/ui/CachedGroup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRender.h"

using namespace engine;

namespace {

// Mesa keeps a few allocations for the life of the process, and the leak checker cannot tell
// them apart once the driver is unloaded: what the driver allocates is left out of the check.
// The checker's end-of-process look stops every thread, and the driver's worker threads can
// crash it as they go (seen on a loaded machine), so the process is checked once here, before the
// driver starts, and not again at its end.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
  DriverAllocations() {
    __lsan_do_leak_check();
    __lsan_disable();
  }
  ~DriverAllocations() {
    __lsan_enable();
  }
#endif
};

// A window's accelerated renderer with no screen to show it on: SDL's offscreen video driver
// (over the tests' own dummy one, which has no renderer).
struct HiddenWindow {
  HiddenWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    started = true;
    window = SDL_CreateWindow("cache", 0, 0, 640, 360, SDL_WINDOW_HIDDEN);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer) painter = std::make_unique<Painter>(renderer);
  }
  ~HiddenWindow() {
    painter.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  DriverAllocations unchecked;  // first in, last out
  bool started = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Painter> painter;
};

// The largest difference of any channel over the two pictures, in steps of 255.
int LargestDifference(const Image& a, const Image& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
      float d = std::max({std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b)});
      largest = std::max(largest, int(std::lround(d * 255)));
    }
  }
  return largest;
}

class CachedGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.painter || gl.painter->software()) GTEST_SKIP() << "no accelerated renderer here";
    // A button of translucent layers and a label, then a sibling drawn after it.
    button = CreateUiObject("button", canvas, RectDef::At({0.5f, 0.5f}, {300, 160}, {-90, 0}));
    auto* face = button->AddComponent<UiImage>();
    face->color = Color::Hex(0x2f9ee8, 0.85f);
    face->cornerRadius = 40;
    auto* rim = CreateUiObject("rim", button, RectDef::Stretch(20))->AddComponent<UiImage>();
    rim->color = Color::Hex(0x05070d, 0.5f);
    rim->cornerRadius = 24;
    label = CreateUiObject("label", button, RectDef::Stretch())->AddComponent<Text>();
    label->text = "GAS";
    label->fontSize = 60;
    label->alignment = TextAnchor::MiddleCenter;
    auto* after = CreateUiObject("after", canvas, RectDef::At({0.5f, 0.5f}, {120, 120}, {150, 0}))
                      ->AddComponent<UiImage>();
    after->color = Color::Hex(0xf28a1e, 0.6f);
    group = button->AddComponent<CachedGroup>();
  }

  // One frame over a striped background, as the screen shows it.
  Image Frame() {
    Painter& painter = *gl.painter;
    painter.BeginFrame();
    painter.Clear(Color::Hex(0x87c5ea));
    for (int i = 0; i < 16; ++i) {
      painter.FillRect({float(i) * 40, 0, 20, 360}, Color::Hex(0x59c135));
    }
    // A sign in the world, drawn before the interface from the same glyph pages.
    if (textBefore) painter.DrawText("START", {20, 300}, 40, Color::Hex(0xffffff));
    DrawUi(world, painter);
    Image shot = painter.ReadPixels();
    painter.EndFrame();
    return shot;
  }

  Image Uncached() {
    group->SetEnabled(false);
    Image shot = Frame();
    group->SetEnabled(true);
    return shot;
  }

  bool textBefore = false;
  HiddenWindow gl;
  World world;
  GameObject* canvas = CreateCanvas();
  GameObject* button = nullptr;
  Text* label = nullptr;
  CachedGroup* group = nullptr;
};

TEST_F(CachedGroupTest, AStillGroupLooksTheSameFromItsPictureAndAChangeShowsAtOnce) {
  Image plain = Uncached();
  int plainCalls = gl.painter->drawCallsLastFrame();
  for (int frame = 0; frame < 8; ++frame) {
    // The first frames draw the group as it is; once it has held still it is drawn into its
    // picture, which the frames after show.
    Image cached = Frame();
    EXPECT_LE(LargestDifference(plain, cached), 2) << "frame " << frame;
  }
  EXPECT_LT(gl.painter->drawCallsLastFrame(), plainCalls);

  label->text = "GO";
  Image changed = Frame();
  EXPECT_LE(LargestDifference(Uncached(), changed), 2);
  EXPECT_GT(LargestDifference(plain, changed), 100);
}

TEST_F(CachedGroupTest, AStillGroupKeepsOnePictureAndDrawsAChangeIntoAFreshOne) {
  for (int frame = 0; frame < 8; ++frame) Frame();
  EXPECT_EQ(group->cache.pictures(), 1) << "the copy shown, not the picture drawn into";
  label->text = "GO";
  for (int frame = 0; frame < 8; ++frame) Frame();
  EXPECT_EQ(group->cache.pictures(), 1);
  Image settled = Frame();
  const int settledCalls = gl.painter->drawCallsLastFrame();
  EXPECT_LE(LargestDifference(Uncached(), settled), 2) << "the change settled as it looks";
  EXPECT_LT(settledCalls, gl.painter->drawCallsLastFrame()) << "shown from its picture";
}

// The picture is made while SDL's OpenGL renderer still has the glyph page bound from the text
// before: a picture that changed its sampling after being made left SDL drawing the letters
// from the picture itself, as blank boxes.
TEST_F(CachedGroupTest, AGroupsPictureKeepsItsLettersAfterTextDrawnBeforeIt) {
  textBefore = true;
  Image plain = Uncached();
  for (int frame = 0; frame < 8; ++frame) {
    Image cached = Frame();
    EXPECT_LE(LargestDifference(plain, cached), 2) << "frame " << frame;
  }
}

}  // namespace
