// Screenshots: F12 saves numbered pictures into the pictures folder, and says where.
#include <SDL_events.h>
#include <SDL_surface.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "TestFolder.h"
#include "data/SettingsKeys.h"
#include "menu/CaptureScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Settings.h"
#include "platform/input/Input.h"
#include "platform/render/Image.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Text.h"
#include "scenes/CaptureScreenBuilder.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class CaptureScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    setenv("XDG_PICTURES_DIR", (folder / "Pictures").c_str(), 1);
    fs::create_directories(folder / "data");
    Settings::Open(folder / "data");
    InstallScreen();
  }
  // A stand-in screen: each capture is a small picture at once.
  void InstallScreen() {
    ScreenCapture::SetHandler([this](ScreenCapture::Done done, Rect) {
      ++captures;
      done(Image(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888)));
    });
  }
  void TearDown() override {
    world.reset();
    ScreenCapture::SetHandler({});
    Settings::Close();
    unsetenv("XDG_PICTURES_DIR");
    Input::Main().ReleaseAll();
    Log::SetQuiet(false);
  }
  // A run of the game: a new world with the tool, over the same settings and pictures.
  void NewRun() {
    world.reset();
    Settings::Close();
    Settings::Open(folder / "data");
    world.emplace();
    BuildCaptureScreen(*world);
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world->Frame();
      Input::Main().BeginFrame();
    }
  }
  void PressF12() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_F12;
    Input::Main().HandleEvent(e);
    Frames(1);
    e.type = SDL_KEYUP;
    Input::Main().HandleEvent(e);
    Frames(1);
  }
  fs::path Picture(int n) const {
    return folder / "Pictures" / "ridgeflip" / ("Screenshot" + std::to_string(n) + ".png");
  }

  TestFolder folder;
  std::optional<World> world;
  int captures = 0;
};

// The number goes on from run to run through the settings key "Screenshot".
TEST_F(CaptureScreenTest, NumbersGoOnAcrossRuns) {
  NewRun();
  EXPECT_EQ(CaptureScreen::instance->num, 1) << "a first run starts at 1";
  PressF12();
  PressF12();
  EXPECT_TRUE(fs::exists(Picture(1)));
  EXPECT_TRUE(fs::exists(Picture(2)));
  EXPECT_EQ(Settings::Get(SettingsKeys::Screenshot), 3);
  NewRun();
  EXPECT_EQ(Settings::Get(SettingsKeys::Screenshot), 3) << "stored";
  EXPECT_EQ(CaptureScreen::instance->num, 3);
  PressF12();
  EXPECT_TRUE(fs::exists(Picture(3)));
  EXPECT_EQ(Settings::Get(SettingsKeys::Screenshot), 4);
  EXPECT_EQ(captures, 3);
  EXPECT_EQ(Image::Load(Picture(3)).width(), 8) << "the frame as captured";
}

// The notice says where the picture went, and the next picture leaves it out.
TEST_F(CaptureScreenTest, TheNoticeSaysWhereThePictureWent) {
  NewRun();
  PressF12();
  CaptureScreen* tool = CaptureScreen::instance;
  ASSERT_TRUE(tool->noticePanel->activeInHierarchy());
  EXPECT_NE(tool->noticeText->text.find("Screenshot1.png"), std::string::npos)
      << tool->noticeText->text;
  bool noticeInShot = true;
  ScreenCapture::SetHandler([&](ScreenCapture::Done done, Rect) {
    noticeInShot = tool->noticePanel->activeSelf();
    done(Image(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888)));
  });
  PressF12();
  EXPECT_FALSE(noticeInShot);
  EXPECT_NE(tool->noticeText->text.find("Screenshot2.png"), std::string::npos);
  Frames(5 * 60);
  EXPECT_FALSE(tool->noticePanel->activeSelf()) << "it goes after a few seconds";
}

// A picture the player already has is never overwritten, whatever the stored number says.
TEST_F(CaptureScreenTest, APictureAlreadyThereIsKept) {
  fs::create_directories(Picture(1).parent_path());
  std::ofstream(Picture(2)) << "mine";
  Settings::Set(SettingsKeys::Screenshot, 2);
  NewRun();
  PressF12();
  EXPECT_TRUE(fs::exists(Picture(3)));
  std::ifstream kept(Picture(2));
  std::string text;
  kept >> text;
  EXPECT_EQ(text, "mine");
  EXPECT_EQ(Settings::Get(SettingsKeys::Screenshot), 4);
}

// Without a screen nothing is taken and the number stays; the developer's switch takes one a
// frame.
TEST_F(CaptureScreenTest, NoScreenNoNumberAndTheSwitchTakesOneAFrame) {
  NewRun();
  ScreenCapture::SetHandler({});
  PressF12();
  EXPECT_EQ(CaptureScreen::instance->num, 1);
  EXPECT_FALSE(Settings::HasKey(SettingsKeys::Screenshot.name));
  InstallScreen();
  CaptureScreen::instance->takeShots = true;
  Frames(3);
  CaptureScreen::instance->takeShots = false;
  Frames(2);
  EXPECT_EQ(captures, 3);
  EXPECT_TRUE(fs::exists(Picture(3)));
  EXPECT_FALSE(fs::exists(Picture(4)));
}

}  // namespace
