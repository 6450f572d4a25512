#include <SDL2/SDL_surface.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "CaseNames.h"
#include "FileText.h"
#include "TestFolder.h"
#include "menu/ShareScreenShot.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/device/Paths.h"
#include "platform/render/Display.h"
#include "platform/render/Pictures.h"
#include "platform/render/ScreenCapture.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fs = std::filesystem;
using engine::Image;
using engine::Rect;

namespace {

struct SquareCase {
  std::string name;
  int width, height;
  Rect square;
};

void PrintTo(const SquareCase& c, std::ostream* os) {
  *os << c.name;
}

class SquareCaptureTest : public ::testing::TestWithParam<SquareCase> {};

TEST_P(SquareCaptureTest, IsAsHighAsTheScreenAThirdAndABitIn) {
  EXPECT_EQ(ShareScreenShot::SquareCaptureRect(GetParam().width, GetParam().height),
            GetParam().square);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SquareCaptureTest,
    ::testing::Values(SquareCase{"1920x1080", 1920, 1080, {240, 0, 1080, 1080}},
                      SquareCase{"1280x720", 1280, 720, {160, 0, 720, 720}},
                      // Taller than wide: the square is as wide as the screen, kept on it.
                      SquareCase{"720x1280", 720, 1280, {0, 0, 720, 720}}),
    RowName());

TEST(ShareCardTextTest, NamesTheTimeOrReadsWellWithoutOne) {
  EXPECT_EQ(ShareScreenShot::CardText("01:23", "https://store/ridgeflip"),
            "I Just Beat This Level in 01:23.Check out how quick you are:\n"
            "https://store/ridgeflip");
  for (const char* none : {"\xe2\x80\x94", ""}) {
    EXPECT_EQ(ShareScreenShot::CardText(none, "L"),
              "I Just Beat This Level.Check out how quick you are:\nL")
        << none;
  }
}

Image Picture(int width, int height) {
  return Image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// A share component in a world of its own, its temporary and pictures folders fresh, and the
// screen's captures held back until the test hands them over (as a frame's end would).
class ShareScreenShotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetTemporaryPath(folder.Path());
    setenv("XDG_PICTURES_DIR", (folder / "pictures").c_str(), 1);
    engine::Analytics::ClearRecorded();
    engine::World::BuildScope build(world);
    share = world.CreateObject("Share")->AddComponent<ShareScreenShot>();
    share->SSPanel = world.CreateObject("Card");
    share->SSPanel->SetActive(false);
    share->S_Level = world.CreateObject("Level")->AddComponent<engine::Text>();
    share->linkShare = "https://store/ridgeflip";
  }
  void TearDown() override {
    engine::ScreenCapture::SetHandler({});
    engine::Screen::SetSize(1280, 720);
    unsetenv("XDG_PICTURES_DIR");
    engine::Paths::Reset();
  }
  void CaptureByHand() {
    engine::ScreenCapture::SetHandler([this](engine::ScreenCapture::Done done, Rect rect) {
      asked.push_back(rect);
      pending.push_back(std::move(done));
    });
  }
  // Hands over the capture asked for last, sized as asked (the whole screen when empty).
  void Deliver(int screenWidth, int screenHeight) {
    const Rect r = asked.back();
    auto done = std::move(pending.back());
    pending.pop_back();
    done(r.w > 0 ? Picture(int(r.w), int(r.h)) : Picture(screenWidth, screenHeight));
    world.Frame();
  }
  fs::path Card() const { return folder / ShareScreenShot::kCardFileName; }

  TestFolder folder;
  engine::World world;
  ShareScreenShot* share = nullptr;
  std::vector<Rect> asked;
  std::vector<engine::ScreenCapture::Done> pending;
};

TEST_F(ShareScreenShotTest, TheCardIsShownOnlyForTheFrameItIsCapturedIn) {
  engine::Screen::SetSize(1920, 1080);
  CaptureByHand();
  world.Frame();
  share->TakeScreenShot(0);
  EXPECT_TRUE(share->Capturing());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (Rect{240, 0, 1080, 1080}));
  EXPECT_FALSE(share->SSPanel->activeSelf()) << "the square is the race, without the card";

  Deliver(1920, 1080);
  EXPECT_EQ(share->TempTexture.width(), 1080);
  EXPECT_TRUE(share->SSPanel->activeSelf());
  EXPECT_EQ(share->S_Level->text, "LEVEL 0");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1], Rect{}) << "then the whole screen, card and all";

  Deliver(1920, 1080);
  EXPECT_FALSE(share->SSPanel->activeSelf());
  EXPECT_FALSE(share->Capturing());
  ASSERT_TRUE(share->CardReady());
  EXPECT_EQ(share->TempTexture2.width(), 1920);
}

TEST_F(ShareScreenShotTest, TheCapturesPicturesGoWithTheRace) {
  std::unique_ptr<engine::Display> display = engine::Display::Create({.headless = true});
  engine::Pictures& pictures = display->pictures();
  {
    engine::World::BuildScope build(world);
    share->ssImage = world.CreateObject("Square")->AddComponent<engine::UiImage>();
    share->TempRawImage = world.CreateObject("Raw")->AddComponent<engine::UiImage>();
  }
  CaptureByHand();
  world.Frame();
  share->TakeScreenShot(0);
  Deliver(1280, 720);
  Deliver(1280, 720);
  ASSERT_TRUE(pictures.Holds("share_square"));
  ASSERT_TRUE(pictures.Holds("share_card"));
  world.Destroy(share->gameObject());
  world.Frame();
  EXPECT_FALSE(pictures.Holds("share_square"));
  EXPECT_FALSE(pictures.Holds("share_card"));
}

TEST_F(ShareScreenShotTest, WhereNothingCanCaptureThereIsNoCardAndNothingIsShared) {
  world.Frame();
  share->TakeScreenShot(0);
  EXPECT_FALSE(share->Capturing());
  share->Share_screen_shot();
  EXPECT_FALSE(share->CardReady());
  EXPECT_FALSE(fs::exists(Card()));
  EXPECT_FALSE(fs::exists(folder / "pictures"));
  EXPECT_FALSE(share->SSTaken);
  ASSERT_EQ(engine::Analytics::Recorded().size(), 1u);
  EXPECT_EQ(engine::Analytics::Recorded()[0].parameter, "ShareScreenShot");
  EXPECT_EQ(engine::Analytics::Recorded()[0].value, "Level0");
}

TEST_F(ShareScreenShotTest, ALinkPlantedAtTheCardsPathIsReplacedNotFollowed) {
  const fs::path elsewhere = folder / "elsewhere.txt";
  std::ofstream(elsewhere) << "not the game's";
  fs::create_symlink(elsewhere, Card());
  share->TempTexture2 = Picture(64, 36);
  share->Share_screen_shot();
  EXPECT_EQ(FileText(elsewhere), "not the game's");
  EXPECT_EQ(fs::symlink_status(Card()).type(), fs::file_type::regular);
  EXPECT_EQ((fs::status(Card()).permissions() & fs::perms::all),
            fs::perms::owner_read | fs::perms::owner_write);
  const std::string png = FileText(Card());
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(png[25], 2) << "24-bit RGB, no alpha";
  EXPECT_EQ(share->filePath, Card());
  EXPECT_TRUE(share->SSTaken);
  EXPECT_EQ(FileText(folder / "pictures" / "ridgeflip" / "share-1.png"), png);
  EXPECT_EQ(FileText(folder / "pictures" / "ridgeflip" / "share-1.txt"),
            "Beat Me!\n\nI Just Beat This Level.Check out how quick you are:\n"
            "https://store/ridgeflip\n");
}

TEST_F(ShareScreenShotTest, TheGameIsSharedWithItsLink) {
  share->ShareGame_Simple();
  EXPECT_EQ(FileText(folder / "pictures" / "ridgeflip" / "share-1.txt"),
            "Download Now!\n\nhttps://store/ridgeflip\n");
}

}  // namespace
