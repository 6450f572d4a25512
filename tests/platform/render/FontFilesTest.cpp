#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "TestFolder.h"
#include "platform/render/FontFiles.h"

using namespace engine;

namespace {

class FontFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Keep("HOME");
    Keep("XDG_DATA_HOME");
    Keep("XDG_DATA_DIRS");
  }
  void TearDown() override {
    for (auto& [name, value] : saved) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  void Keep(const char* name) {
    const char* v = getenv(name);
    saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
  }
  TestFolder folder;
  const std::filesystem::path dir = folder.Path();
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

}  // namespace

TEST_F(FontFilesTest, FindsTheFontsInTheUsualFolders) {
  std::string error;
  auto regular = FindFontFile(kRegularFontFile, &error);
  ASSERT_TRUE(regular) << error;
  EXPECT_EQ(regular->filename(), kRegularFontFile);
  EXPECT_TRUE(FindFontFile(kBoldFontFile));
}

TEST_F(FontFilesTest, SearchesBelowTheUsersFontFolder) {
  std::filesystem::create_directories(dir / "data/fonts/some/deeper");
  std::ofstream(dir / "data/fonts/some/deeper/Ridge.ttf") << "x";
  setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
  auto found = FindFontFile("Ridge.ttf");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, dir / "data/fonts/some/deeper/Ridge.ttf");
}

TEST_F(FontFilesTest, NamesTheMissingFileAndWhereItLooked) {
  setenv("HOME", dir.c_str(), 1);
  setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
  std::string error;
  EXPECT_FALSE(FindFontFile("NoSuchFace.ttf", &error));
  EXPECT_NE(error.find("NoSuchFace.ttf"), std::string::npos) << error;
  EXPECT_NE(error.find((dir / "data/fonts").string()), std::string::npos) << error;
  EXPECT_NE(error.find("/usr/share/fonts"), std::string::npos) << error;
}
