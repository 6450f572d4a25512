#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FileText.h"
#include "TestFolder.h"
#include "platform/device/Share.h"

namespace fs = std::filesystem;

namespace {

class ShareTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("XDG_PICTURES_DIR", dir.c_str(), 1); }
  void TearDown() override { unsetenv("XDG_PICTURES_DIR"); }
  TestFolder folder;
  const fs::path dir = folder.Path();
};

TEST_F(ShareTest, CopiesNumberedPicturesWithTheirTextsIntoThePicturesFolder) {
  const fs::path card = dir / "card.png";
  std::ofstream(card, std::ios::binary) << "picture bytes";
  engine::ShareResult first = engine::Share({"Beat Me!", "I flipped 3 times!", card});
  engine::ShareResult second = engine::Share({"Beat Me!", "again", card});
  EXPECT_EQ(first.where, dir / "ridgeflip" / "share-1.png");
  EXPECT_EQ(second.where, dir / "ridgeflip" / "share-2.png")
      << "an earlier share is never overwritten";
  EXPECT_EQ(FileText(first.where), "picture bytes");
  EXPECT_EQ(FileText(dir / "ridgeflip" / "share-1.txt"), "Beat Me!\n\nI flipped 3 times!\n");
}

TEST_F(ShareTest, TextAloneIsWrittenAsANoteAndTakesTheNextNumber) {
  engine::ShareResult shared = engine::Share({"Download Now!", "https://ridgeflip.example", {}});
  EXPECT_EQ(shared.where, dir / "ridgeflip" / "share-1.txt");
  EXPECT_EQ(FileText(shared.where), "Download Now!\n\nhttps://ridgeflip.example\n");
  EXPECT_FALSE(fs::exists(dir / "ridgeflip" / "share-1.png"));
  EXPECT_EQ(engine::Share({"Download Now!", "again", {}}).where, dir / "ridgeflip" / "share-2.txt");
}

TEST_F(ShareTest, AMissingPictureSharesNothing) {
  EXPECT_TRUE(engine::Share({"Beat Me!", "text", dir / "absent.png"}).where.empty());
  EXPECT_FALSE(fs::exists(dir / "ridgeflip" / "share-1.txt"));
}

}  // namespace
