#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FileText.h"
#include "RunGame.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

int Count(const std::string& text, const std::string& line) {
  int n = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
  return n;
}

class AdCapRunTest : public ::testing::Test {
 protected:
  // A 10 s headless run of the menu on the data folder; what it added to the folder's log.
  std::string Launch(const std::string& folder, const std::string& ads = "") {
    const fs::path log = dir / folder / "ridgeflip.log";
    const size_t before = FileText(log).size();
    const GameRun run =
        RunGame("--headless --seed 1 " + ads + " --data-dir '" + (dir / folder).string() + "'");
    EXPECT_EQ(run.status, 0);
    return FileText(log).substr(before);
  }
  TestFolder folder;
  const fs::path dir = folder.Path();
};

TEST_F(AdCapRunTest, TheFirstLaunchGoesStraightToTheMenuALaterOneOpensWithAnAd) {
  const std::string first = Launch("player");
  EXPECT_EQ(Count(first, "Displayed app open ad"), 0);
  EXPECT_EQ(Count(first, "Failed to load app open ad of id 2: No fill."), 1);

  const std::string later = Launch("player");
  EXPECT_EQ(Count(later, "Displayed app open ad of id 0"), 1);
}

TEST_F(AdCapRunTest, FillModeFillsEvenTheFirstLaunch) {
  EXPECT_EQ(Count(Launch("demo", "--ads fill"), "Displayed app open ad of id 0"), 1);
}

}  // namespace
