// Trial rides started from the menu: the trial buttons of the garage and the level lists, the
// rewarded video they ask for, and what the menu keeps of a trial.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "CaseNames.h"
#include "data/SettingsKeys.h"
#include "menu/GarageFixture.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/AdServer.h"
#include "platform/services/AdTestLoop.h"
#include "platform/ui/Text.h"
#include "race/IngameTrials.h"
#include "rewards/AdsConfig.h"
#include "rewards/RewardedAdsManager.h"

namespace {

using engine::AdFillMode;
using engine::AdOverlay;
using engine::Button;
using engine::GameObject;
using engine::Settings;
using Type = RewardedAdsManager::RewardedVideoType;

// The garage's menu with the game's own ad networks, filling as `fill` says; the viewer watches
// every ad to its end unless told otherwise.
class MenuTrial : public GarageFixture {
 protected:
  void TearDown() override {
    AdOverlay::Reset();
    engine::AdServer::Configure({});
    GarageFixture::TearDown();
  }

  // The menu, past its app-open ad.
  void EnterWithAds(AdFillMode fill) {
    engine::AdServer::Configure(ReadAdsConfig(AdsConfigFilePath()).ServerSettings(fill));
    engine::AdServer::AttachTo(world);
    AdOverlay::SetAutoWatch(true);
    EnterMenu();
    Play(4);
    ASSERT_FALSE(AdOverlay::IsShowing());
  }
  // Game time as the app runs it: an ad on screen holds the frames.
  void Play(double seconds) { ::RunFor(world, seconds); }

  // The shown trial button: a level's (by its number) or the garage's.
  Button* TrialButton(std::optional<int> level = {}) const {
    for (GameObject* o : world.Objects()) {
      auto* b = o->IsDestroyed() ? nullptr : o->GetComponent<Button>();
      if (!b || b->handler != "PlayTrial" || !o->activeInHierarchy()) continue;
      using Arg = std::variant<int, bool>;
      if (level ? b->handlerArg == Arg(*level) : !b->handlerArg) return b;
    }
    return nullptr;
  }
  void PressTrial(std::optional<int> level = {}) {
    Button* button = TrialButton(level);
    ASSERT_NE(button, nullptr) << "no trial button shown";
    std::optional<engine::UiPlacement> at = engine::Locate(*button->gameObject());
    ASSERT_TRUE(at.has_value());
    const engine::Rect r = at->ScreenBounds();
    const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    events.PointerDown(engine::PointerEvent::kMousePointer, centre);
    events.PointerUp(engine::PointerEvent::kMousePointer, centre);
  }

  // Opens the Simple list as its mode button does.
  void OpenSimpleLevels() {
    Menu().MMPanel->SetActive(false);
    Menu().ModesPanel->SetActive(true);
    Tap("SIMPLE");
    Play(3);  // its interstitial, then the list
    ASSERT_TRUE(Menu().LSPanel->activeInHierarchy());
  }

  bool NoTrialKeys() const {
    return !Settings::HasKey(SettingsKeys::TrialCharacter.name) &&
           !Settings::HasKey(SettingsKeys::TrialVehicle.name) &&
           !Settings::HasKey(SettingsKeys::TrialLevel.name);
  }
  Type Pending() const { return RewardedAdsManager::reward->rewardedVideoType; }
};

struct TrialRow {
  const char* name;
  Trial kind;
  AdFillMode fill;
};

class MenuTrialRows : public MenuTrial, public ::testing::WithParamInterface<TrialRow> {};

// A locked vehicle, rider or level: its trial button plays a video, and once it has been
// watched the trial is stored and the menu moves on towards the race; with no video the
// not-available panel shows and nothing is stored or left pending.
TEST_P(MenuTrialRows, ATrialButtonPlaysAVideoThenStartsTheTrial) {
  const TrialRow& row = GetParam();
  EnterWithAds(row.fill);
  const bool filled = row.fill == AdFillMode::Fill;
  std::optional<int> level;
  if (row.kind == Trial::Vehicle) {
    OpenVehicles();
    Browse("Next Vehicle Button", 1);
    ASSERT_EQ(Menu().currentItemId, 2);
  } else if (row.kind == Trial::Character) {
    OpenCharacters();
    Browse("Next Rider Button", 2);
    ASSERT_EQ(Menu().CharactercurrentItemId, 3);
  } else {
    OpenSimpleLevels();
    level = 3;
  }
  PressTrial(level);
  EXPECT_EQ(AdOverlay::IsShowing(), filled);
  EXPECT_EQ(Menu().rewardedVideoNotAvailablePanel->activeSelf(), !filled);
  const Type asked = row.kind == Trial::Vehicle     ? Type::FreeRide
                     : row.kind == Trial::Character ? Type::FreeCharacter
                                                    : Type::FreeLevel;
  EXPECT_EQ(Pending(), filled ? asked : Type::None);
  if (filled && level) {
    EXPECT_EQ(RewardedAdsManager::reward->LevelNo, *level);
  }

  Play(5.5);  // the video, watched to its end
  EXPECT_EQ(Pending(), Type::None);
  if (!filled) {
    EXPECT_TRUE(NoTrialKeys());
    return;
  }
  if (row.kind == Trial::Vehicle) {
    Play(1);
    EXPECT_EQ(Settings::Get(SettingsKeys::TrialVehicle), 1);
    EXPECT_TRUE(catalogue.vehicles[1].freeTrial);
    EXPECT_TRUE(Menu().ModesPanel->activeInHierarchy()) << "the garage moved on to the modes";
    EXPECT_EQ(Menu().currentItemId, 2) << "the trial vehicle stays on show";
  } else if (row.kind == Trial::Character) {
    Play(3.5);  // the equip's interstitial, then the change of screen
    EXPECT_EQ(Settings::Get(SettingsKeys::TrialCharacter), 2);
    EXPECT_TRUE(catalogue.characters[2].freeTrial);
    EXPECT_TRUE(Menu().VSPanel->activeInHierarchy()) << "the garage moved on to the vehicles";
    EXPECT_EQ(Menu().CharactercurrentItemId, 3) << "the trial rider stays on show";
  } else {
    EXPECT_EQ(Settings::Get(SettingsKeys::TrialLevel), 3);
    EXPECT_EQ(Settings::Get(SettingsKeys::CurrentLevel), 3);
    Play(5);  // the fade and the loading panel
    EXPECT_NE(Named("Race 1"), nullptr) << "the Simple race scene loads";
  }
  // A trial unlocks nothing and equips nothing.
  EXPECT_FALSE(catalogue.vehicles[1].Unlocked());
  EXPECT_FALSE(catalogue.characters[2].Unlocked());
  EXPECT_EQ(catalogue.userstats.User_Current_Vehicle(), 0);
  EXPECT_EQ(catalogue.userstats.User_Current_Character(), 0);
  EXPECT_EQ(Settings::Get(SettingsKeys::LevelsUnlocked), 1);
}

const TrialRow kTrialRows[] = {
    {"locked vehicle with a video", Trial::Vehicle, AdFillMode::Fill},
    {"locked rider with a video", Trial::Character, AdFillMode::Fill},
    {"locked level with a video", Trial::Level, AdFillMode::Fill},
    {"locked vehicle without a video", Trial::Vehicle, AdFillMode::None},
    {"locked rider without a video", Trial::Character, AdFillMode::None},
    {"locked level without a video", Trial::Level, AdFillMode::None},
};
INSTANTIATE_TEST_SUITE_P(Rows, MenuTrialRows, ::testing::ValuesIn(kTrialRows), RowName());

TEST_F(MenuTrial, AVideoClosedBeforeItsEndStartsNoTrial) {
  EnterWithAds(AdFillMode::Fill);
  AdOverlay::SetAutoWatch(false);
  OpenVehicles();
  Browse("Next Vehicle Button", 1);
  PressTrial();
  ASSERT_TRUE(AdOverlay::IsShowing());
  Play(2);
  AdOverlay::Close();  // skipped
  Play(1);
  EXPECT_TRUE(NoTrialKeys());
  EXPECT_FALSE(catalogue.vehicles[1].freeTrial);
  EXPECT_TRUE(Menu().VSPanel->activeInHierarchy()) << "the garage stays where it was";
}

TEST_F(MenuTrial, ATrialOfKindAllAsksForNothing) {
  EnterWithAds(AdFillMode::Fill);
  auto* trials = Named("Mainmenu")->AddComponent<IngameTrials>();
  trials->TrialType = Trial::All;
  trials->PlayTrial();
  EXPECT_FALSE(AdOverlay::IsShowing());
  EXPECT_EQ(Pending(), Type::None);
  EXPECT_FALSE(Menu().rewardedVideoNotAvailablePanel->activeSelf());
}

TEST_F(MenuTrial, ALevelButtonWithoutItsNumberAsksForNothing) {
  EnterWithAds(AdFillMode::Fill);
  OpenSimpleLevels();
  Button* trial = TrialButton(3);
  ASSERT_NE(trial, nullptr);
  GameObject* levelButton = &trial->transform().parent()->parent()->gameObject();
  levelButton->transform()
      .Find("LevelButtonText")
      ->gameObject()
      .GetComponent<engine::Text>()
      ->text = "3rd";
  PressTrial(3);
  EXPECT_FALSE(AdOverlay::IsShowing());
  EXPECT_EQ(Pending(), Type::None);
}

// Every locked Simple and Challange level carries one trial button, for its own number; open
// levels and the Multiplayer list carry none, and opening a list again adds none.
TEST_F(MenuTrial, LockedSimpleAndChallangeLevelsCarryTheirOwnTrial) {
  Settings::Set(SettingsKeys::LevelsUnlocked, 30);
  Settings::Set(SettingsKeys::ChallangeUnlocked, 4);
  EnterWithAds(AdFillMode::None);
  for (int pass = 0; pass < 2; ++pass) {
    Menu().LevelsInstantSimple();
    Menu().LevelsInstantChallange();
    Menu().LevelsInstantMultiplayer();
  }
  const auto trialsOn = [](const Button* levelButton) {
    int n = 0;
    for (const engine::Transform* child : levelButton->transform().children()) {
      const engine::Transform* pill = child->Find("Try Level");
      const auto* trials = pill ? pill->gameObject().GetComponent<IngameTrials>() : nullptr;
      const auto* button = pill ? pill->gameObject().GetComponent<Button>() : nullptr;
      if (!trials || !button) continue;
      EXPECT_EQ(trials->TrialType, Trial::Level);
      using Arg = std::variant<int, bool>;
      EXPECT_EQ(button->handlerArg, Arg(trials->LevelOnButton()));
      n += 1;
    }
    return n;
  };
  for (int level = 1; level <= 30; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Button* simple = Menu().levels[size_t(level - 1)];
    const Button* challange = Menu().levelsChallangeMode[size_t(level - 1)];
    EXPECT_EQ(trialsOn(simple), 0);
    EXPECT_EQ(trialsOn(challange), level > 4 ? 1 : 0);
    EXPECT_EQ(trialsOn(Menu().levelsMultiplayerMode[size_t(level - 1)]), 0);
    if (level > 4) {
      const engine::Transform* pill = challange->transform().Find("Trial/Try Level");
      ASSERT_NE(pill, nullptr);
      EXPECT_EQ(pill->gameObject().GetComponent<IngameTrials>()->LevelOnButton(), level);
    }
  }
}

// A trial video that ends while the menu is changing screens can't start the race: the trial
// is not kept either, or the player's next race would ride it.
TEST_F(MenuTrial, ALevelTrialDuringAScreenChangeIsNotKept) {
  EnterWithAds(AdFillMode::Fill);
  OpenSimpleLevels();
  Menu().LevelSelection_To_Modeselection();
  ASSERT_TRUE(Menu().TransitionRunning());
  Named("MainMenuController")->GetComponent<IngameTrials>()->LevelTrial(3);
  EXPECT_TRUE(NoTrialKeys());
  Play(6);
  EXPECT_EQ(Named("Race 1"), nullptr);
  EXPECT_TRUE(Menu().ModesPanel->activeInHierarchy());
}

// Back in the menu (the trial ride over, or left by the pause menu), nothing of the trial
// remains: no keys, no trial flags, the player's own vehicle and rider on show.
TEST_F(MenuTrial, BackInTheMenuTheGarageShowsThePlayersOwnItems) {
  EnterWithAds(AdFillMode::Fill);
  OpenVehicles();
  Browse("Next Vehicle Button", 2);
  PressTrial();
  Play(7);
  ASSERT_EQ(Settings::Get(SettingsKeys::TrialVehicle), 2);
  ASSERT_TRUE(catalogue.vehicles[2].freeTrial);
  Settings::Set(SettingsKeys::TrialCharacter, 4);
  catalogue.characters[4].freeTrial = true;
  LoadMenu();
  Play(1);
  EXPECT_TRUE(NoTrialKeys());
  EXPECT_FALSE(catalogue.vehicles[2].freeTrial);
  EXPECT_FALSE(catalogue.characters[4].freeTrial);
  EXPECT_EQ(Menu().currentItemId, 1);
  EXPECT_EQ(Menu().CharactercurrentItemId, 1);
  OpenVehicles();
  Browse("Next Vehicle Button", 2);
  EXPECT_TRUE(Menu().BuyInfoPanel->activeSelf()) << "the trial vehicle is locked again";
  EXPECT_TRUE(Menu().lockimage->activeSelf());
}

// The menu's trial receivers go with the menu: a trial video completing in a race grants
// nothing there.
TEST_F(MenuTrial, ATrialVideoCompletingOutsideTheMenuGrantsNothing) {
  EnterWithAds(AdFillMode::Fill);
  world.scenes().LoadScene(1);
  Frames(2);
  RewardedAdsManager::reward->rewardedVideoType = Type::FreeLevel;
  RewardedAdsManager::reward->LevelNo = 5;
  RewardedAdsManager::reward->RewardGiven();
  EXPECT_TRUE(NoTrialKeys());
  EXPECT_EQ(Pending(), Type::None);
}

}  // namespace
