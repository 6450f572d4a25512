#include <SDL2/SDL_surface.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "menu/ShareScreenShot.h"
#include "platform/render/ScreenCapture.h"
#include "race/HudFixture.h"

namespace {

// The result screen's share card pictures the race at the finish: its square is captured
// before the result panel opens over it, and the panel opens once the card is in.
class ResultShareCard : public HudFixture {
 protected:
  void TearDown() override {
    engine::ScreenCapture::SetHandler({});
    HudFixture::TearDown();
  }
};

TEST_F(ResultShareCard, TheSquareIsTakenBeforeThePanelOpens) {
  Open(kSimpleRaceScene, 3);
  // Each capture is of the frame it was asked in, handed over at that frame's end.
  std::vector<engine::ScreenCapture::Done> asked;
  engine::ScreenCapture::SetHandler(
      [&](engine::ScreenCapture::Done done, engine::Rect) { asked.push_back(std::move(done)); });
  std::vector<bool> panelShownAtCapture;
  race().completeCamera->SetActive(true);
  race().LevelComplete(0);
  for (int frame = 0; frame < 6; ++frame) {
    Frames(1);
    for (auto& done : std::exchange(asked, {})) {
      panelShownAtCapture.push_back(ui().levelCompletePanel->activeSelf());
      done(engine::Image(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888)));
    }
  }
  ASSERT_EQ(panelShownAtCapture.size(), 2u) << "the square, then the card";
  EXPECT_FALSE(panelShownAtCapture[0]);
  EXPECT_FALSE(panelShownAtCapture[1]);
  EXPECT_TRUE(ui().levelCompletePanel->activeSelf());
  ASSERT_NE(ShareScreenShot::instance, nullptr);
  EXPECT_TRUE(ShareScreenShot::instance->CardReady());
  EXPECT_FALSE(ShareScreenShot::instance->SSPanel->activeSelf());
}

}  // namespace
