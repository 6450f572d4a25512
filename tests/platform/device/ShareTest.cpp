#include <SDL2/SDL_surface.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/device/Share.h"
#include "platform/render/Image.h"

namespace fs = std::filesystem;

TEST(ShareTest, WritesNumberedCardsAndTextsIntoThePicturesFolder) {
  char pattern[] = "/tmp/ridgeflip-share-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  fs::path dir = pattern;
  setenv("XDG_PICTURES_DIR", dir.c_str(), 1);
  engine::Image card(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888));
  fs::path first = engine::Share(card, "I flipped 3 times!");
  fs::path second = engine::Share(card, "again");
  unsetenv("XDG_PICTURES_DIR");
  EXPECT_EQ(first, dir / "ridgeflip" / "share-1.png");
  EXPECT_EQ(second, dir / "ridgeflip" / "share-2.png") << "an earlier share is never overwritten";
  EXPECT_TRUE(fs::exists(first));
  std::ifstream text(dir / "ridgeflip" / "share-1.txt");
  std::string line;
  std::getline(text, line);
  EXPECT_EQ(line, "I flipped 3 times!");
  fs::remove_all(dir);
}
