#include <gtest/gtest.h>

#include "data/SettingsKeys.h"
#include "race/HudFixture.h"
#include "race/IngameTrials.h"
#include "race/PlayerScript.h"

using namespace engine;

namespace {

class Trial : public HudFixture {};

TEST_F(Trial, ThePopupLeadsBackToTheMenuAndEndsTheTrial) {
  Settings::Set(SettingsKeys::TrialVehicle, 1);
  Settings::Set(SettingsKeys::TrialLevel, 3);
  Open(kSimpleRaceScene, 3);
  ui().EnableFreeTrialPopup();
  EXPECT_TRUE(ui().freeTrialPopup->activeSelf());
  ui().TrialOver();
  EXPECT_TRUE(ui().loading->activeSelf());
  EXPECT_FALSE(Settings::HasKey(SettingsKeys::TrialVehicle.name));
  EXPECT_FALSE(Settings::HasKey(SettingsKeys::TrialLevel.name));
  Seconds(1.9f);
  EXPECT_TRUE(loads.empty());
  Seconds(0.2f);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0], 0);
}

TEST_F(Trial, TheFinishOfATrialRideShowsThePopupAndEarnsNothing) {
  Settings::Set(SettingsKeys::TrialVehicle, 1);
  Open(kSimpleRaceScene, 3);
  const int coins = eco.userstats.User_Coins();
  race().playerBike.Get()->playerScript->OnFinishLineReached();
  EXPECT_TRUE(ui().freeTrialPopup->activeSelf());
  EXPECT_FALSE(race().ended);
  Seconds(4);
  EXPECT_FALSE(ui().levelCompletePanel->activeSelf());
  EXPECT_EQ(eco.userstats.User_Coins(), coins);
  EXPECT_FALSE(eco.level_details[2].Completed());
  EXPECT_EQ(Settings::Get(SettingsKeys::LevelsUnlocked), 1);
}

TEST_F(Trial, ARestartKeepsTheTrial) {
  Settings::Set(SettingsKeys::TrialVehicle, 1);
  Open(kSimpleRaceScene, 3);
  ui().RestartButton();
  Frames(5);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0], kSimpleRaceScene);
  EXPECT_EQ(Settings::Get(SettingsKeys::TrialVehicle), 1);
  EXPECT_EQ(race().currentVehicle, 1) << "the reloaded race rides the trial vehicle";
}

struct Clearing {
  ::Trial kind;
  bool character, vehicle, level;  // kept afterwards
};

const Clearing kClearings[] = {
    {::Trial::Character, false, true, true},
    {::Trial::Vehicle, true, false, true},
    {::Trial::Level, true, true, false},
    {::Trial::All, false, false, false},
};

TEST_F(Trial, EachKindClearsItsOwnKeys) {
  for (const Clearing& c : kClearings) {
    Settings::Set(SettingsKeys::TrialCharacter, 0);
    Settings::Set(SettingsKeys::TrialVehicle, 1);
    Settings::Set(SettingsKeys::TrialLevel, 4);
    World w;
    auto* trials = w.CreateObject("Trials")->AddComponent<IngameTrials>();
    trials->TrialType = c.kind;
    trials->DeleteTrialPref();
    EXPECT_EQ(Settings::HasKey(SettingsKeys::TrialCharacter.name), c.character) << int(c.kind);
    EXPECT_EQ(Settings::HasKey(SettingsKeys::TrialVehicle.name), c.vehicle) << int(c.kind);
    EXPECT_EQ(Settings::HasKey(SettingsKeys::TrialLevel.name), c.level) << int(c.kind);
  }
}

}  // namespace
