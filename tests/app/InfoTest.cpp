#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "RunGame.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

class InfoTest : public ::testing::Test {
 protected:
  TestFolder folder;
  const fs::path dir = folder.Path();
};

TEST_F(InfoTest, FirstRunCreatesTheSaveFileAndPrintsOneObject) {
  GameRun run = RunGame("--info --seed 1 --data-dir '" + dir.string() + "'");
  ASSERT_EQ(run.status, 0);
  nlohmann::json info = nlohmann::json::parse(run.out);  // throws unless exactly one value
  EXPECT_EQ(info["persistentDataDir"], dir.string());
  EXPECT_EQ(info["saveFile"], (dir / "GameSave01.dat").string());
  EXPECT_TRUE(fs::exists(dir / "GameSave01.dat"));
  EXPECT_EQ(info["coins"], 0);
  EXPECT_EQ(info["currentVehicle"], 0);
  EXPECT_EQ(info["unlocked"]["LevelsUnlocked"], 1);
  EXPECT_EQ(info["unlocked"]["ChallangeUnlocked"], 1);
  EXPECT_EQ(info["settings"]["loadfirsttime"], 1);
  EXPECT_TRUE(fs::is_directory(info["contentDir"].get<std::string>()));
}

TEST_F(InfoTest, ADataFolderNamedInAnotherEncodingIsPrintedEscaped) {
  const fs::path data = dir / "J\xfcrgen";
  GameRun run = RunGame("--info --data-dir '" + data.string() + "'");
  ASSERT_EQ(run.status, 0);
  nlohmann::json info = nlohmann::json::parse(run.out);
  EXPECT_EQ(info["persistentDataDir"], dir.string() + "/J\\xfcrgen");
  EXPECT_TRUE(fs::exists(data / "GameSave01.dat"));
}

TEST_F(InfoTest, DamagedSaveFileIsKeptAsideAndANewOneMade) {
  fs::create_directories(dir);
  std::ofstream(dir / "GameSave01.dat") << "<root><UserStats><Coins value=";
  GameRun run = RunGame("--info --data-dir '" + dir.string() + "'");
  ASSERT_EQ(run.status, 0);
  int kept = 0;
  for (auto& e : fs::directory_iterator(dir)) {
    kept += e.path().filename().string().rfind("GameSave01.dat.bad-", 0) == 0;
  }
  EXPECT_EQ(kept, 1);
  std::ifstream fresh(dir / "GameSave01.dat");
  std::string text((std::istreambuf_iterator<char>(fresh)), {});
  EXPECT_NE(text.find("<Vehicle id=\"1\" unlocked=\"True\" equipped=\"True\" />"),
            std::string::npos);
}

TEST(CommandLineExit, BadOptionsExitWithStatusTwo) {
  EXPECT_EQ(RunGame("--no-such-option").status, 2);
  EXPECT_EQ(RunGame("--seed banana").status, 2);
  EXPECT_EQ(RunGame("--version").status, 0);
}

}  // namespace
