#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "data/SaveFixture.h"
#include "data/SettingsKeys.h"

namespace {

namespace fs = std::filesystem;
using engine::Settings;

// The freshly created file for two vehicles, two riders and one level per mode.
const char* const kFreshSave =
    "<root>\n"
    "  <ConfigVersion value=\"1\" />\n"
    "  <UserStats>\n"
    "    <Exp value=\"0\" />\n"
    "    <Level value=\"0\" />\n"
    "    <Coins value=\"0\" />\n"
    "    <Gems value=\"0\" />\n"
    "    <Stars value=\"0\" />\n"
    "    <CurrentCharacter value=\"0\" />\n"
    "    <CurrentVehicle value=\"0\" />\n"
    "  </UserStats>\n"
    "  <Characters>\n"
    "    <Character id=\"1\" unlocked=\"True\" equipped=\"True\" />\n"
    "    <Character id=\"2\" unlocked=\"False\" equipped=\"False\" />\n"
    "  </Characters>\n"
    "  <Vehicles>\n"
    "    <Vehicle id=\"1\" unlocked=\"True\" equipped=\"True\" />\n"
    "    <Vehicle id=\"2\" unlocked=\"False\" equipped=\"False\" />\n"
    "  </Vehicles>\n"
    "  <Levels>\n"
    "    <Level id=\"1\" completed=\"False\" highScore=\"0\" mostStars=\"0\" bestTime=\"0\" "
    "bailOutDistance=\"0\" />\n"
    "  </Levels>\n"
    "  <LevelsChallange>\n"
    "    <Level id=\"1\" completed=\"False\" highScore=\"0\" mostStars=\"0\" bestTime=\"0\" "
    "bailOutDistance=\"0\" />\n"
    "  </LevelsChallange>\n"
    "  <LevelsMultiplayer>\n"
    "    <Level id=\"1\" completed=\"False\" highScore=\"0\" mostStars=\"0\" bestTime=\"0\" "
    "bailOutDistance=\"0\" />\n"
    "  </LevelsMultiplayer>\n"
    "</root>\n";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using SaveFileTest = SaveFixture;

TEST_F(SaveFileTest, FirstRunWritesTheCompleteFileOnceThenTheSettings) {
  store.Load();
  EXPECT_EQ(SaveText(), kFreshSave);
  EXPECT_EQ(SaveWrites(), 1);
  EXPECT_FALSE(store.inLoading);
  EXPECT_EQ(Settings::Get(SettingsKeys::LevelsUnlocked), 1);
  EXPECT_EQ(Settings::GetInt(SettingsKeys::loadfirsttime.name, 0), 1);
  EXPECT_TRUE(eco.vehicles[0].Unlocked() && eco.vehicles[0].Equipped());
  EXPECT_TRUE(eco.characters[0].Unlocked() && eco.characters[0].Equipped());
  EXPECT_FALSE(eco.vehicles[1].Unlocked() || eco.characters[1].Equipped());
  EXPECT_EQ(EconomyManager::energyBar, 8);
  EXPECT_EQ(EconomyManager::previousEnergyRefillTime, 0);
}

// The settings store can outlive the save file: starting afresh must not reset what it holds.
TEST_F(SaveFileTest, StartingAfreshKeepsWhatTheSettingsStoreHolds) {
  for (const char* save : {"", "<root><UserStats><Coins value="}) {
    Settings::Set(SettingsKeys::LevelsUnlocked, 4);
    Settings::SetAll({{SettingsKeys::EnergyBar.name, 3},
                      {SettingsKeys::EnergyRefillMilliseconds.name, 5000},
                      {SettingsKeys::EnergyLastSaved.name, "2024-05-06 07:00:00"}});
    Settings::DeleteKey(SettingsKeys::loadfirsttime.name);
    fs::remove(SavePath());
    if (*save) WriteSave(save);
    eco = Catalogue(2, 2, 1);
    store.Load();
    EXPECT_EQ(SaveText(), kFreshSave) << save;
    EXPECT_EQ(Settings::Get(SettingsKeys::LevelsUnlocked), 4) << save;
    EXPECT_EQ(Settings::GetInt(SettingsKeys::loadfirsttime.name, 0), 1) << save;
    EXPECT_EQ(Settings::Get(SettingsKeys::EnergyBar), 3) << save;
    EXPECT_EQ(Settings::Get(SettingsKeys::EnergyLastSaved), "2024-05-06 07:00:00") << save;
    EXPECT_EQ(EconomyManager::energyBar, 3) << save;
    EXPECT_EQ(EconomyManager::previousEnergyRefillTime, 5) << save;
  }
  // Only the keys it lacks take their first-run values.
  Settings::DeleteKey(SettingsKeys::EnergyBar.name);
  fs::remove(SavePath());
  store.Load();
  EXPECT_EQ(Settings::Get(SettingsKeys::EnergyBar), 8);
  EXPECT_EQ(Settings::Get(SettingsKeys::EnergyRefillMilliseconds), 5000);
  EXPECT_EQ(Settings::Get(SettingsKeys::LevelsUnlocked), 4);
}

TEST_F(SaveFileTest, LoadReadsEntriesByIdInAnyOrderAndCaseWithoutRewriting) {
  const std::string text =
      "<root><ConfigVersion value='3'/>"
      "<UserStats><CurrentVehicle value='1'/><Coins value='25'/><Gems value='12'/>"
      "<Exp value='4'/><Level value='5'/><Stars value='6'/><CurrentCharacter value='1'/>"
      "<Unknown value='9'/></UserStats>"
      "<Characters><Character id='2' unlocked='true' equipped='TRUE'/>"
      "<Character id='1' unlocked='True' equipped='false'/></Characters>"
      "<Vehicles><Vehicle id='2' unlocked='tRuE' equipped='True'/>"
      "<Vehicle id='1' unlocked='True' equipped='False'/></Vehicles>"
      "<Extra/>"
      "<Levels><Level id='1' completed='true' highScore='7' mostStars='3' bestTime='42.5' "
      "bailOutDistance='12.25'/></Levels>"
      "<LevelsChallange><Level id='1' completed='False' highScore='0' mostStars='1' bestTime='0' "
      "bailOutDistance='0'/></LevelsChallange>"
      "<LevelsMultiplayer><Level id='1' completed='True' highScore='0' mostStars='2' "
      "bestTime='61' bailOutDistance='0'/></LevelsMultiplayer></root>";
  WriteSave(text);
  const auto modified = fs::last_write_time(SavePath());
  const int writes = SaveWrites();
  store.Load();

  EXPECT_EQ(SaveText(), text);
  EXPECT_EQ(SaveWrites(), writes);
  EXPECT_EQ(fs::last_write_time(SavePath()), modified);
  EXPECT_FALSE(store.inLoading);
  EXPECT_FALSE(Settings::HasKey(SettingsKeys::loadfirsttime.name));
  EXPECT_EQ(store.saveFileVersion, 3);
  const UserStats& stats = eco.userstats;
  EXPECT_EQ(stats.User_Coins(), 25);
  EXPECT_EQ(stats.User_Gems(), 12);
  EXPECT_EQ(stats.User_Expericence(), 4);
  EXPECT_EQ(stats.User_Level(), 5);
  EXPECT_EQ(stats.User_Stars(), 6);
  EXPECT_EQ(stats.User_Current_Vehicle(), 1);
  EXPECT_EQ(stats.User_Current_Character(), 1);
  EXPECT_TRUE(eco.characters[1].Unlocked() && eco.characters[1].Equipped());
  EXPECT_TRUE(eco.characters[0].Unlocked() && !eco.characters[0].Equipped());
  EXPECT_TRUE(eco.vehicles[1].Unlocked() && eco.vehicles[1].Equipped());
  EXPECT_FALSE(eco.vehicles[0].Equipped());
  const LevelDetails& level = eco.level_details[0];
  EXPECT_TRUE(level.Completed());
  EXPECT_EQ(level.Highscore(), 7);
  EXPECT_EQ(level.Most_Stars(), 3);
  EXPECT_FLOAT_EQ(level.Best_time(), 42.5f);
  EXPECT_FLOAT_EQ(level.BailoutDistance(), 12.25f);
  EXPECT_EQ(eco.level_detailsChallange[0].Most_Stars(), 1);
  EXPECT_TRUE(eco.level_detailsMultiplayer[0].Completed());
  EXPECT_FLOAT_EQ(eco.level_detailsMultiplayer[0].Best_time(), 61.0f);
}

TEST_F(SaveFileTest, EverySetterRewritesItsOneAttribute) {
  store.Load();
  struct Case {
    const char* what;
    void (*change)(GameEconomy&);
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"coins", [](GameEconomy& e) { e.userstats.SetUser_Coins(1500); }, "<Coins value=\"0\" />",
       "<Coins value=\"1500\" />"},
      {"gems", [](GameEconomy& e) { e.userstats.SetUser_Gems(-3); }, "<Gems value=\"0\" />",
       "<Gems value=\"-3\" />"},
      {"rider", [](GameEconomy& e) { e.characters[1].SetUnlocked(true); },
       "<Character id=\"2\" unlocked=\"False\"", "<Character id=\"2\" unlocked=\"True\""},
      {"vehicle", [](GameEconomy& e) { e.vehicles[0].SetEquipped(false); },
       "<Vehicle id=\"1\" unlocked=\"True\" equipped=\"True\"",
       "<Vehicle id=\"1\" unlocked=\"True\" equipped=\"False\""},
      {"best time", [](GameEconomy& e) { e.level_details[0].SetBest_time(42.5f); },
       "mostStars=\"0\" bestTime=\"0\"", "mostStars=\"0\" bestTime=\"42.5\""},
      {"bail-out",
       [](GameEconomy& e) { e.level_detailsChallange[0].SetBailoutDistance(3.14159265f); },
       "<LevelsChallange>\n    <Level id=\"1\" completed=\"False\" highScore=\"0\" mostStars=\"0\" "
       "bestTime=\"0\" bailOutDistance=\"0\"",
       "<LevelsChallange>\n    <Level id=\"1\" completed=\"False\" highScore=\"0\" mostStars=\"0\" "
       "bestTime=\"0\" bailOutDistance=\"3.141593\""},
  };
  for (const Case& c : cases) {
    const std::string expected = Replace(SaveText(), c.before, c.after);
    c.change(eco);
    EXPECT_EQ(SaveText(), expected) << c.what;
  }
}

TEST_F(SaveFileTest, SettingCoinsToTheSameValueStillRewrites) {
  store.Load();
  eco.userstats.SetUser_Coins(250);
  const std::string text = SaveText();
  const int writes = SaveWrites();
  eco.userstats.SetUser_Coins(250);
  EXPECT_EQ(SaveWrites(), writes + 1);
  EXPECT_EQ(SaveText(), text);
}

TEST_F(SaveFileTest, MultiplayerLevelThreeChangesOnlyItsElement) {
  eco = Catalogue(2, 2, 4);
  store.Load();
  const std::vector<std::string> before = Lines(SaveText());
  LevelDetailsMultiplayer& level = eco.level_detailsMultiplayer[2];
  level.SetCompleted(true);
  level.SetHighscore(0);
  level.SetMost_Stars(2);
  level.SetBest_time(75.25f);
  level.SetBailoutDistance(0);
  eco.userstats.SetUser_Coins(400);
  const std::vector<std::string> after = Lines(SaveText());
  ASSERT_EQ(after.size(), before.size());
  std::vector<std::string> changed;
  for (size_t i = 0; i < after.size(); ++i) {
    if (after[i] != before[i]) changed.push_back(after[i]);
  }
  const std::vector<std::string> expected = {
      "    <Coins value=\"400\" />",
      "    <Level id=\"3\" completed=\"True\" highScore=\"0\" mostStars=\"2\" bestTime=\"75.25\" "
      "bailOutDistance=\"0\" />",
  };
  EXPECT_EQ(changed, expected);
  const size_t line = size_t(std::find(after.begin(), after.end(), expected[1]) - after.begin());
  ASSERT_LT(line, after.size());
  EXPECT_EQ(std::count(after.begin() + line, after.end(), "  </LevelsMultiplayer>"), 1);
  EXPECT_EQ(std::count(after.begin() + line, after.end(), "  </LevelsChallange>"), 0);
}

TEST_F(SaveFileTest, NothingIsWrittenWhileLoading) {
  store.Load();
  const int writes = SaveWrites();
  store.inLoading = true;
  eco.userstats.SetUser_Coins(99);
  eco.vehicles[1].SetUnlocked(true);
  store.Save();
  store.inLoading = false;
  EXPECT_EQ(SaveWrites(), writes);
  EXPECT_EQ(SaveText(), kFreshSave);
  EXPECT_EQ(eco.userstats.User_Coins(), 99);
}

TEST_F(SaveFileTest, AWriteToARecordWithoutAnElementChangesNothingOnDisk) {
  store.Load();
  const std::string text =
      Replace(SaveText(), "    <Vehicle id=\"2\" unlocked=\"False\" equipped=\"False\" />\n", "");
  WriteSave(text);
  eco.vehicles[1].SetUnlocked(true);
  EXPECT_TRUE(eco.vehicles[1].Unlocked());
  EXPECT_EQ(SaveText(), text);
}

TEST_F(SaveFileTest, AFailedWriteLeavesTheOldFileIntact) {
  store.Load();
  eco.userstats.SetUser_Coins(10);
  const std::string text = SaveText();
  engine::DurableFile::FailNextWriteAfter(40);
  eco.userstats.SetUser_Coins(20);
  EXPECT_EQ(SaveText(), text);
  eco.userstats.SetUser_Gems(5);  // the next change stores both
  EXPECT_EQ(SaveText(), Replace(Replace(text, "<Coins value=\"10\"", "<Coins value=\"20\""),
                                "<Gems value=\"0\"", "<Gems value=\"5\""));
}

TEST_F(SaveFileTest, AWriteBatchWritesItsChangesOnceWhenTheOutermostEnds) {
  store.Load();
  const std::string before = SaveText();
  const int writes = SaveWrites();
  {
    EconomyManager::WriteBatch batch(&store);
    eco.level_details[0].SetCompleted(true);
    {
      EconomyManager::WriteBatch inner(&store);
      eco.level_details[0].SetBest_time(42.5f);
    }
    eco.userstats.SetUser_Coins(612);
    EXPECT_EQ(SaveWrites(), writes) << "nothing reaches the file before the batch ends";
  }
  EXPECT_EQ(SaveWrites(), writes + 1);
  EXPECT_EQ(SaveText(),
            Replace(Replace(before, "<Coins value=\"0\"", "<Coins value=\"612\""),
                    "<Level id=\"1\" completed=\"False\" highScore=\"0\" mostStars=\"0\" "
                    "bestTime=\"0\"",
                    "<Level id=\"1\" completed=\"True\" highScore=\"0\" mostStars=\"0\" "
                    "bestTime=\"42.5\""));

  // A batch's failed write leaves the file as it was; the next change writes everything.
  const std::string written = SaveText();
  {
    EconomyManager::WriteBatch batch(&store);
    eco.userstats.SetUser_Gems(5);
    engine::DurableFile::FailNextWriteAfter(40);
  }
  EXPECT_EQ(SaveText(), written);
  {
    EconomyManager::WriteBatch batch(&store);
    eco.userstats.SetUser_Coins(700);
  }
  EXPECT_EQ(SaveText(), Replace(Replace(written, "<Coins value=\"612\"", "<Coins value=\"700\""),
                                "<Gems value=\"0\"", "<Gems value=\"5\""));
  EconomyManager::WriteBatch noStore(nullptr);  // without a store there is nothing to gather
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsideAndTheGameStartsAfresh) {
  for (const char* damaged : {"", "<root>", "not xml at all", "<root><Coins></root>",
                              "<root><UserStats><Coins value=\"5\"/></UserStats>"}) {
    WriteSave(damaged);
    engine::Log::ClearRecorded();
    eco = Catalogue(2, 2, 1);
    store.Load();
    const fs::path aside = folder / "GameSave01.dat.bad-20240506-070809";
    EXPECT_EQ(engine::DurableFile::Read(aside), damaged);
    EXPECT_EQ(SaveText(), kFreshSave) << damaged;
    EXPECT_TRUE(Logged("damaged")) << damaged;
    EXPECT_FALSE(store.inLoading);
    EXPECT_EQ(Settings::Get(SettingsKeys::LevelsUnlocked), 1);
    fs::remove(aside);
  }
}

TEST_F(SaveFileTest, UnusableEntriesAreSkippedAndTheRestLoads) {
  struct Case {
    const char* element;  // replaces rider 2's element
    const char* logged;
  };
  const Case cases[] = {
      {"<Character id=\"0\" unlocked=\"True\" equipped=\"False\" />", "no catalogue entry"},
      {"<Character id=\"3\" unlocked=\"True\" equipped=\"False\" />", "no catalogue entry"},
      {"<Character id=\"two\" unlocked=\"True\" equipped=\"False\" />", "\"id\" is \"two\""},
      {"<Character unlocked=\"True\" equipped=\"False\" />", "no \"id\""},
      {"<Character id=\"1\" unlocked=\"False\" equipped=\"False\" />", "appears before"},
  };
  store.Load();
  const std::string fresh = SaveText();
  for (const Case& c : cases) {
    std::string text = Replace(fresh, "<Coins value=\"0\" />", "<Coins value=\"77\" />");
    text = Replace(text, "<Character id=\"2\" unlocked=\"False\" equipped=\"False\" />", c.element);
    WriteSave(text);
    engine::Log::ClearRecorded();
    eco = Catalogue(2, 2, 1);
    store.Load();
    EXPECT_TRUE(Logged(c.logged)) << c.element;
    EXPECT_FALSE(store.inLoading) << c.element;
    EXPECT_EQ(eco.userstats.User_Coins(), 77) << c.element;
    EXPECT_TRUE(eco.characters[0].Unlocked()) << c.element;
    EXPECT_FALSE(eco.characters[1].Unlocked()) << c.element;
    // Rider 2 had no usable element: one is added so its progress can be stored.
    EXPECT_NE(SaveText().find("<Character id=\"2\" unlocked=\"False\" equipped=\"False\" />"),
              std::string::npos)
        << c.element;
    eco.characters[1].SetUnlocked(true);
    EXPECT_NE(SaveText().find("<Character id=\"2\" unlocked=\"True\""), std::string::npos)
        << c.element;
  }
}

TEST_F(SaveFileTest, BadValuesAreSkippedOneByOne) {
  store.Load();
  std::string text = Replace(SaveText(), "<Gems value=\"0\" />", "<Gems value=\"lots\" />");
  text = Replace(text, "<Exp value=\"0\" />", "<Exp />");
  text = Replace(
      text, "<Level id=\"1\" completed=\"False\" highScore=\"0\" mostStars=\"0\" bestTime=\"0\"",
      "<Level id=\"1\" completed=\"yes\" highScore=\"1.5\" mostStars=\"2\" "
      "bestTime=\"fast\"");
  text = Replace(text, "bailOutDistance=\"0\"", "bailOutDistance=\"nan\"");
  text = Replace(text, "<Coins value=\"0\" />", "<Coins value=\"31\" />");
  WriteSave(text);
  eco = Catalogue(2, 2, 1);
  store.Load();
  EXPECT_EQ(eco.userstats.User_Coins(), 31);
  EXPECT_EQ(eco.userstats.User_Gems(), 0);
  EXPECT_EQ(eco.level_details[0].Most_Stars(), 2);
  EXPECT_FALSE(eco.level_details[0].Completed());
  EXPECT_EQ(eco.level_details[0].Best_time(), 0);
  EXPECT_EQ(eco.level_details[0].BailoutDistance(), 0);
  for (const char* logged :
       {"\"value\" is \"lots\"", "UserStats/Exp: no \"value\"", "\"completed\" is \"yes\"",
        "\"highScore\" is \"1.5\"", "\"bestTime\" is \"fast\"", "\"bailOutDistance\" is \"nan\""}) {
    EXPECT_TRUE(Logged(logged)) << logged;
  }
  EXPECT_EQ(SaveText(), text);           // nothing to add: the file is left as it is
  eco.userstats.SetUser_Expericence(3);  // the missing attribute is created
  EXPECT_NE(SaveText().find("<Exp value=\"3\" />"), std::string::npos);
}

TEST_F(SaveFileTest, MissingSectionsAndNewRecordsAreAddedWithDefaultsInOneWrite) {
  WriteSave(
      "<root>\n"
      "  <UserStats>\n"
      "    <Coins value=\"900\" />\n"
      "  </UserStats>\n"
      "  <Vehicles>\n"
      "    <Vehicle id=\"1\" unlocked=\"True\" equipped=\"False\" />\n"
      "    <Vehicle id=\"2\" unlocked=\"True\" equipped=\"True\" />\n"
      "  </Vehicles>\n"
      "  <Levels>\n"
      "    <Level id=\"1\" completed=\"True\" highScore=\"0\" mostStars=\"3\" bestTime=\"50.5\" "
      "bailOutDistance=\"0\" />\n"
      "  </Levels>\n"
      "</root>\n");
  eco = Catalogue(3, 2, 2);  // the catalogue grew by a vehicle and a level per mode
  const int writes = SaveWrites();
  store.Load();
  EXPECT_EQ(SaveWrites(), writes + 1);
  EXPECT_TRUE(Logged("added the entries it lacked"));
  const char* const level2 =
      "    <Level id=\"2\" completed=\"False\" highScore=\"0\" mostStars=\"0\" bestTime=\"0\" "
      "bailOutDistance=\"0\" />\n";
  const std::string levels =
      "    <Level id=\"1\" completed=\"False\" highScore=\"0\" mostStars=\"0\" bestTime=\"0\" "
      "bailOutDistance=\"0\" />\n" +
      std::string(level2);
  EXPECT_EQ(SaveText(),
            "<root>\n"
            "  <ConfigVersion value=\"1\" />\n"
            "  <UserStats>\n"
            "    <Coins value=\"900\" />\n"
            "    <Exp value=\"0\" />\n"
            "    <Level value=\"0\" />\n"
            "    <Gems value=\"0\" />\n"
            "    <Stars value=\"0\" />\n"
            "    <CurrentCharacter value=\"0\" />\n"
            "    <CurrentVehicle value=\"0\" />\n"
            "  </UserStats>\n"
            "  <Characters>\n"
            "    <Character id=\"1\" unlocked=\"True\" equipped=\"True\" />\n"
            "    <Character id=\"2\" unlocked=\"False\" equipped=\"False\" />\n"
            "  </Characters>\n"
            "  <Vehicles>\n"
            "    <Vehicle id=\"1\" unlocked=\"True\" equipped=\"False\" />\n"
            "    <Vehicle id=\"2\" unlocked=\"True\" equipped=\"True\" />\n"
            "    <Vehicle id=\"3\" unlocked=\"False\" equipped=\"False\" />\n"
            "  </Vehicles>\n"
            "  <Levels>\n"
            "    <Level id=\"1\" completed=\"True\" highScore=\"0\" mostStars=\"3\" "
            "bestTime=\"50.5\" bailOutDistance=\"0\" />\n" +
                std::string(level2) +
                "  </Levels>\n"
                "  <LevelsChallange>\n" +
                levels +
                "  </LevelsChallange>\n"
                "  <LevelsMultiplayer>\n" +
                levels +
                "  </LevelsMultiplayer>\n"
                "</root>\n");
  EXPECT_EQ(eco.userstats.User_Coins(), 900);
  EXPECT_TRUE(eco.characters[0].Unlocked());
  // The added elements take the progress of the new records.
  eco.level_detailsChallange[1].SetCompleted(true);
  eco.vehicles[2].SetUnlocked(true);
  EXPECT_NE(SaveText().find("<Vehicle id=\"3\" unlocked=\"True\""), std::string::npos);
  EXPECT_NE(SaveText().find("<LevelsChallange>\n" + levels.substr(0, levels.find('\n') + 1) +
                            "    <Level id=\"2\" completed=\"True\""),
            std::string::npos);
  // A second load finds nothing missing.
  const int afterRepair = SaveWrites();
  eco = Catalogue(3, 2, 2);
  store.Load();
  EXPECT_EQ(SaveWrites(), afterRepair);
  EXPECT_TRUE(eco.vehicles[2].Unlocked());
}

TEST_F(SaveFileTest, ASelectionOutsideItsListFallsBackToTheFirst) {
  store.Load();
  std::string text =
      Replace(SaveText(), "<CurrentVehicle value=\"0\"", "<CurrentVehicle value=\"5\"");
  text = Replace(text, "<CurrentCharacter value=\"0\"", "<CurrentCharacter value=\"-1\"");
  WriteSave(text);
  eco = Catalogue(2, 2, 1);
  store.Load();
  EXPECT_EQ(eco.userstats.User_Current_Vehicle(), 0);
  EXPECT_EQ(eco.userstats.User_Current_Character(), 0);
  EXPECT_TRUE(Logged("CurrentVehicle 5 is not in the catalogue"));
  EXPECT_TRUE(Logged("CurrentCharacter -1 is not in the catalogue"));
  EXPECT_EQ(SaveText(), kFreshSave);
}

TEST_F(SaveFileTest, AFileLostDuringTheRunIsWrittenAnewFromMemory) {
  store.Load();
  eco.userstats.SetUser_Coins(10);
  fs::remove(SavePath());
  eco.userstats.SetUser_Gems(4);
  EXPECT_EQ(SaveText(), Replace(Replace(kFreshSave, "<Coins value=\"0\"", "<Coins value=\"10\""),
                                "<Gems value=\"0\"", "<Gems value=\"4\""));
  WriteSave("<root><broken");
  eco.userstats.SetUser_Gems(5);
  EXPECT_EQ(engine::DurableFile::Read(folder / "GameSave01.dat.bad-20240506-070809"),
            "<root><broken");
  EXPECT_NE(SaveText().find("<Gems value=\"5\" />"), std::string::npos);
}

TEST_F(SaveFileTest, TheSaveFileLivesInThePersistentDataFolder) {
  EXPECT_EQ(EconomyManager::PathForDocumentsFile("GameSave01.dat"), SavePath().string());
}

}  // namespace
