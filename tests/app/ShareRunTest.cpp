#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "FileText.h"
#include "RunGame.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

// A big-endian 32-bit number of a PNG header.
int HeaderNumber(const std::string& png, size_t at) {
  int n = 0;
  for (size_t i = at; i < at + 4; ++i) n = n * 256 + static_cast<unsigned char>(png[i]);
  return n;
}

// A fresh player's first level, ridden by the demo driver: on its result screen the timed
// reward offers the level's coins twice over, and the share button shares the card.
TEST(ShareRunTest, TheResultScreensShareWritesTheCardAndItsText) {
  TestFolder folder;
  const fs::path temporary = folder / "tmp", pictures = folder / "pictures";
  fs::create_directories(temporary);
  setenv("XDG_CACHE_HOME", temporary.c_str(), 1);
  setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
  std::ofstream(folder / "share.play") << "6.5 press PlayButton\n"
                                          "7.5 press equipCharacterItembuttonclicked\n"
                                          "8.5 press EquipVehicleItemButtonClicked\n"
                                          "11 press SelectModeButton 0\n"
                                          "13 press StartMission_FromLevelSelection 1\n"
                                          "54.5 texts\n"
                                          "55 press Share_screen_shot\n"
                                          "55.5 quit\n";
  GameRun run = RunGame("--headless --seed 1 --data-dir '" + (folder / "data").string() +
                        "' --play '" + (folder / "share.play").string() + "' --autopilot");
  unsetenv("XDG_CACHE_HOME");
  unsetenv("XDG_PICTURES_DIR");
  ASSERT_EQ(run.status, 0) << run.out;

  std::string offer;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    nlohmann::json text = nlohmann::json::parse(line);
    if (text["object"] == "HUDCanvas/RewardPopup/Multiplier/Text") offer = text["text"];
  }
  EXPECT_EQ(offer, "X2") << run.out;

  const std::string card = FileText(temporary / "ridgeflip" / "shared img.png");
  ASSERT_GT(card.size(), 24u);
  EXPECT_EQ(card.substr(1, 3), "PNG");
  EXPECT_EQ(HeaderNumber(card, 16), 1280);
  EXPECT_EQ(HeaderNumber(card, 20), 720);
  EXPECT_EQ(FileText(pictures / "ridgeflip" / "share-1.png"), card);
  // Level 1 runs no clock: the text goes without a time.
  EXPECT_EQ(FileText(pictures / "ridgeflip" / "share-1.txt"),
            "Beat Me!\n\nI Just Beat This Level.Check out how quick you are:\n"
            "https://ridgeflip.example/store\n");
  EXPECT_NE(FileText(folder / "data" / "analytics.jsonl")
                .find(R"("parameter":"ShareScreenShot","value":"Level1")"),
            std::string::npos);
}

}  // namespace
