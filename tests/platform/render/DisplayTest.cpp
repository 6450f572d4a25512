#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/render/Display.h"
#include "platform/render/GeneratedArt.h"
#include "platform/render/Pictures.h"

using namespace engine;

namespace {

// Sets or clears an environment variable for one test, then puts it back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST(Display, HeadlessDrawsOnlyWhenACaptureAsks) {
  DisplayOptions options;
  options.headless = true;
  options.width = 320;
  options.height = 180;
  std::string error;
  auto display = Display::Create(options, &error);
  ASSERT_TRUE(display) << error;
  EXPECT_EQ(display->size(), Vec2(320, 180));
  EXPECT_EQ(display->rendererName(), "software");
  EXPECT_FALSE(display->BeginFrame()) << "nobody looks: skip the drawing";
  display->EndFrame();

  int delivered = 0;
  display->RequestCapture([&](Image image) {
    ++delivered;
    EXPECT_EQ(image.width(), 320);
    EXPECT_EQ(image.height(), 180);
    Color c = image.PixelAt(5, 5);
    EXPECT_NEAR(c.r, 1, 0.01f);
    EXPECT_NEAR(c.b, 0, 0.01f);
  });
  display->RequestCapture(
      [&](Image image) {
        ++delivered;
        EXPECT_EQ(image.width(), 40);
      },
      {10, 10, 40, 20});
  ASSERT_TRUE(display->BeginFrame());
  display->painter().Clear({1, 0.5f, 0, 1});
  display->EndFrame();
  EXPECT_EQ(delivered, 2);
  EXPECT_FALSE(display->BeginFrame()) << "captures are one-off";
  display->EndFrame();
}

TEST(Display, GeneratesEveryPictureByName) {
  DisplayOptions options;
  options.headless = true;
  auto display = Display::Create(options);
  ASSERT_TRUE(display);
  AddGeneratedArt(display->pictures());
  for (const char* name :
       {"coin",       "gem",         "star",         "star_empty", "lock",      "fuel",
        "arrow_left", "arrow_right", "pause",        "play",       "restart",   "home",
        "settings",   "close",       "check",        "sound_on",   "sound_off", "video",
        "motorbike",  "quad",        "button_green", "banner",     "panel"}) {
    EXPECT_NE(Pictures::Get(name), nullptr) << name;
  }
  EXPECT_EQ(Pictures::Get("no such picture"), nullptr);
  // A picture is drawn, not blank: the coin is gold at its centre and clear in its corner.
  const Texture* coin = Pictures::Get("coin");
  Painter& p = display->painter();
  p.Clear({0, 0, 0, 1});
  p.DrawTexture(*coin, {0, 0, 128, 128});
  Image image = p.ReadPixels({0, 0, 128, 128});
  Color centre = image.PixelAt(64, 80), corner = image.PixelAt(2, 2);
  EXPECT_GT(centre.r, 0.8f);
  EXPECT_GT(centre.g, 0.5f);
  EXPECT_LT(centre.b, 0.5f);
  EXPECT_LT(corner.r + corner.g + corner.b, 0.05f);
}

TEST(Display, SaysWhenThereIsNoDisplay) {
  ScopedEnv driver("SDL_VIDEODRIVER", nullptr), x("DISPLAY", nullptr),
      wayland("WAYLAND_DISPLAY", nullptr);
  std::string error;
  EXPECT_EQ(Display::Create({}, &error), nullptr);
  EXPECT_NE(error.find("no display found"), std::string::npos) << error;
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

TEST(Display, WindowHandlesQuitFocusAndPassesEventsOn) {
  ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  DisplayOptions options;
  options.width = 320;
  options.height = 200;
  std::string error;
  auto display = Display::Create(options, &error);
  ASSERT_TRUE(display) << error;
  EXPECT_EQ(display->size(), Vec2(320, 200));
  int seen = 0;
  display->AddEventListener([&](const SDL_Event&) { ++seen; });
  std::vector<bool> focus;
  display->focusChanged = [&](bool f) { focus.push_back(f); };

  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&e);
  int before = seen;
  EXPECT_TRUE(display->PumpEvents());
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  EXPECT_GE(seen - before, 2) << "listeners see every event";
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&e);
  display->PumpEvents();
  EXPECT_TRUE(display->fullscreen()) << "F11 goes fullscreen";
  SDL_PushEvent(&e);
  display->PumpEvents();
  EXPECT_FALSE(display->fullscreen()) << "and back";
  EXPECT_TRUE(display->BeginFrame()) << "a window draws every frame";
  display->EndFrame();
  EXPECT_EQ(display->framesShown(), 1);

  // A frame's time leaves out the frame cap's sleep: these frames cost next to nothing.
  display->SetTargetFrameRate(10);
  for (int i = 0; i < 2; ++i) {
    display->BeginFrame();
    display->EndFrame();
  }
  display->BeginFrame();  // shows the last frame where drawing waits to be shown
  display->EndFrame();
  EXPECT_GE(display->framesShown(), 3);
  EXPECT_LT(display->lastFrameSeconds(), 0.09) << "the 100 ms cap is not counted";

  e = {};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  EXPECT_FALSE(display->PumpEvents());
  EXPECT_TRUE(display->quitRequested());
}
