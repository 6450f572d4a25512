#include <gtest/gtest.h>

#include "SoftwareCanvas.h"
#include "platform/render/GeneratedArt.h"
#include "platform/render/Pictures.h"

using namespace engine;

namespace {

class PicturesTest : public ::testing::Test {
 protected:
  // Registers a red square that counts how often it is drawn.
  void RedSquare(const std::string& name, const void* owner) {
    pictures.MakeWhenNeeded(
        name, 8, 8,
        [this](Painter& p) {
          ++drawn;
          p.FillRect({0, 0, 8, 8}, Color::Hex(0xff0000));
        },
        owner);
  }

  SoftwareCanvas canvas{64, 64};
  Pictures pictures{canvas.painter()};
  int drawn = 0;
  const int menu = 0, race = 0;  // two owners
};

TEST_F(PicturesTest, APictureIsDrawnTheFirstTimeItIsLookedUpAndOnlyThen) {
  RedSquare("square", &menu);
  EXPECT_EQ(drawn, 0);
  EXPECT_FALSE(pictures.Holds("square"));
  const Texture* first = pictures.Find("square");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(pictures.Find("square"), first);
  EXPECT_EQ(drawn, 1);
}

TEST_F(PicturesTest, ReleaseForgetsOnlyTheOwnersPictures) {
  RedSquare("menu square", &menu);
  RedSquare("race square", &race);
  pictures.Find("menu square");
  pictures.Find("race square");
  pictures.Release(&menu);
  EXPECT_FALSE(pictures.Holds("menu square"));
  EXPECT_EQ(pictures.Find("menu square"), nullptr) << "nor drawn again";
  EXPECT_TRUE(pictures.Holds("race square"));
  // A name taken over by a newer owner stays with it.
  RedSquare("race square", &menu);
  pictures.Release(&race);
  EXPECT_NE(pictures.Find("race square"), nullptr);
}

TEST_F(PicturesTest, APictureLookedUpWhileAnotherIsDrawnLeavesThatOneDrawingOn) {
  RedSquare("square", &menu);
  Painter& p = canvas.painter();
  const Texture* outer = pictures.Make("outer", 16, 16, [&](Painter& painter) {
    pictures.Find("square");
    painter.FillRect({0, 0, 16, 16}, Color::Hex(0x0000ff));
  });
  ASSERT_NE(outer, nullptr);
  p.Clear({0, 0, 0, 1});
  p.DrawTexture(*outer, {0, 0, 16, 16});
  EXPECT_TRUE(Near(canvas.Read().PixelAt(4, 4), Color::Hex(0x0000ff)));
}

TEST(GeneratedArtTest, IsDrawnWhenFirstLookedUp) {
  SoftwareCanvas canvas;
  Pictures pictures(canvas.painter());
  AddGeneratedArt(pictures);
  EXPECT_EQ(pictures.count(), 0u);
  EXPECT_NE(pictures.Find("coin"), nullptr);
  EXPECT_EQ(pictures.count(), 1u);
}

}  // namespace
