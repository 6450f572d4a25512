#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "data/SettingsKeys.h"
#include "menu/MainMenuController.h"
#include "menu/MenuSceneFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/LocalClock.h"
#include "platform/services/AdTestLoop.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAnimation.h"
#include "rewards/AdsTestScene.h"
#include "rewards/DailyRewared.h"
#include "rewards/RewardedAdsManager.h"

namespace {

using engine::LocalClock;
using engine::Settings;
using Pattern = DailyRewaredPattern;
using VideoType = RewardedAdsManager::RewardedVideoType;

constexpr double kDay = 86400;
const int kCoins[7] = {100, 200, 300, 500, 700, 1000, 2000};

// The menu scene with a week of gifts (the last one also pays 10 gems), on a local clock the
// test moves: it starts on 2027-01-03 at 10:00 and runs on only when told.
class DailyRewaredTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    for (int i = 0; i < 7; ++i) {
      catalogue.daily_Rewards.push_back(
          {"Day " + std::to_string(i + 1), kCoins[i], i == 6 ? 10 : 0});
    }
    LocalClock::SetOverride(*LocalClock::Parse("2027-01-03 10:00:00"));
    loading::splashShownOnce = true;
    engine::Log::ClearRecorded();
  }
  void TearDown() override {
    LocalClock::SetOverride(std::nullopt);
    MenuSceneFixture::TearDown();
  }

  // Enters the menu (again, as after a race) and lets the main screen open, its daily reward
  // following `pattern`.
  DailyRewared& EnterMenu(Pattern pattern = Pattern::System_3) {
    LoadMenu();
    DailyRewared& daily = Daily();
    daily._DailyRewardPAttern = pattern;
    Frames(3);
    daily.DailyGiftAvail();  // by the pattern under test, should the screen have opened first
    return daily;
  }
  DailyRewared& Daily() {
    engine::GameObject* button = Named("dailyrewardButton");
    EXPECT_NE(button, nullptr);
    return *button->GetComponent<DailyRewared>();
  }
  // The main screen's button opens the panel.
  void OpenPanel() {
    Tap("Daily Reward");
    Frames(1);
  }
  // The panel's claim button claims.
  void ClaimByButtons() {
    OpenPanel();
    Tap("Claim");
    Frames(1);
  }
  // A rewarded video for the daily reward watched to its end.
  static void VideoWatched() {
    ASSERT_NE(RewardedAdsManager::reward, nullptr);
    RewardedAdsManager::reward->rewardedVideoType = VideoType::DailyReward;
    RewardedAdsManager::reward->RewardGiven();
  }
  static void SetClock(double secondsAfterStart) {
    LocalClock::SetOverride(*LocalClock::Parse("2027-01-03 10:00:00"));
    LocalClock::Advance(secondsAfterStart);
  }
  int Coins() const { return catalogue.userstats.User_Coins(); }
  int Gems() const { return catalogue.userstats.User_Gems(); }
  static std::string Stored(engine::StringKey key) { return Settings::Get(key); }
  static int Stored(engine::IntKey key) { return Settings::Get(key); }
  static int LogLines(const std::string& part) {
    int n = 0;
    for (const std::string& line : engine::Log::Recorded())
      n += line.find(part) != std::string::npos;
    return n;
  }
  std::string Text(const char* name) const {
    engine::GameObject* o = Named(name);
    auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "";
  }
  // The day icons a press reaches.
  std::vector<int> PressableDays() {
    std::vector<int> days;
    for (size_t i = 0; i < Daily().scrollerIcons.size(); ++i)
      if (Daily().scrollerIcons[i]->interactable) days.push_back(int(i));
    return days;
  }
};

// --- A week of claims ---

struct WeekRow {
  const char* name;
  Pattern pattern;
  std::vector<int> claimDays;  // days after the first claim's, one claim on each
  std::vector<int> gifts;      // the gift (0-based) each claim pays
};

void PrintTo(const WeekRow& row, std::ostream* os) {
  *os << row.name;
}

class DailyRewaredWeek : public DailyRewaredTest, public ::testing::WithParamInterface<WeekRow> {};

TEST_P(DailyRewaredWeek, EachClaimPaysTheGiftOfThePattern) {
  const WeekRow& row = GetParam();
  ASSERT_EQ(row.claimDays.size(), row.gifts.size());
  for (size_t c = 0; c < row.claimDays.size(); ++c) {
    SCOPED_TRACE("claim on day " + std::to_string(row.claimDays[c]));
    SetClock(row.claimDays[c] * kDay + 60 * double(c));  // a minute later each day
    DailyRewared& daily = EnterMenu(row.pattern);
    const int gift = row.gifts[c];
    OpenPanel();
    EXPECT_TRUE(Shown("Claim"));
    EXPECT_EQ(Text("rewardTitle"), "Day " + std::to_string(gift + 1));
    EXPECT_EQ(Text("rewardGiven"), std::to_string(kCoins[gift]) + " COINS");
    EXPECT_EQ(PressableDays(), std::vector<int>{gift});
    const int before = Coins();
    ClaimByButtons();
    EXPECT_EQ(Coins() - before, kCoins[gift]);
    EXPECT_EQ(Stored(SettingsKeys::M_time), LocalClock::Format(LocalClock::Now()));
    EXPECT_FALSE(daily.GiftWaiting());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DailyRewaredWeek,
    ::testing::Values(
        // The cycle's end stores day 1, so the next cycle of System_1 and System_2 starts at
        // the second gift.
        WeekRow{"System_1 every day",
                Pattern::System_1,
                {0, 1, 2, 3, 4, 5, 6, 7, 8},
                {0, 1, 2, 3, 4, 5, 6, 1, 2}},
        WeekRow{"System_2 every day",
                Pattern::System_2,
                {0, 1, 2, 3, 4, 5, 6, 7, 8},
                {0, 1, 2, 3, 4, 5, 6, 1, 2}},
        WeekRow{"System_3 every day",
                Pattern::System_3,
                {0, 1, 2, 3, 4, 5, 6, 7, 8},
                {0, 1, 2, 3, 4, 5, 6, 0, 1}},
        WeekRow{"System_1 with missed days", Pattern::System_1, {0, 1, 4, 5, 9}, {0, 1, 2, 3, 4}},
        WeekRow{"System_2 with missed days", Pattern::System_2, {0, 1, 4, 5, 9}, {0, 1, 4, 5, 2}},
        WeekRow{"System_3 with missed days", Pattern::System_3, {0, 1, 4, 5, 9}, {0, 1, 2, 3, 4}}),
    RowName());

TEST_F(DailyRewaredTest, TheCycleEndsWithItsLastGift) {
  Settings::Set(SettingsKeys::M_time, "2027-01-02 09:00:00");
  Settings::Set(SettingsKeys::M_Day, 6);
  Settings::Set(SettingsKeys::kachifir, 6);
  EnterMenu(Pattern::System_3);
  EXPECT_EQ(Text("rewardTitle"), "Day 7");
  ClaimByButtons();
  EXPECT_EQ(Coins(), 2000);
  EXPECT_EQ(Gems(), 10);
  EXPECT_EQ(Stored(SettingsKeys::M_Day), 1);
  EXPECT_EQ(Stored(SettingsKeys::kachifir), 0);
}

// --- One gift a day ---

TEST_F(DailyRewaredTest, SystemOnesOfferStandsHoweverOftenTheMenuOpens) {
  EnterMenu(Pattern::System_1);
  ClaimByButtons();  // day 1
  SetClock(kDay + 60);
  for (int entry = 0; entry < 3; ++entry) {
    SCOPED_TRACE("entry " + std::to_string(entry));
    LocalClock::Advance(3600);
    EnterMenu(Pattern::System_1);
    EXPECT_EQ(Text("rewardTitle"), "Day 2");
    EXPECT_EQ(Stored(SettingsKeys::M_Day), 1) << "only a claim moves the day counter";
  }
  ClaimByButtons();
  EXPECT_EQ(Coins(), 100 + 200);
  EXPECT_EQ(Stored(SettingsKeys::M_Day), 2);
}

TEST_F(DailyRewaredTest, AClaimThenTheVideoThenAClaimPayOneGift) {
  DailyRewared& daily = EnterMenu();
  ClaimByButtons();
  EXPECT_EQ(Coins(), 100);
  // Counting down: neither claim route is offered.
  OpenPanel();
  EXPECT_TRUE(Shown("dailyRewardPanel"));
  EXPECT_FALSE(Shown("Claim"));
  EXPECT_FALSE(Shown("Double Reward"));
  EXPECT_TRUE(PressableDays() == std::vector<int>{1}) << "tomorrow's gift is marked";
  // Pressed anyway (a press queued before the panel changed, a script): nothing is paid.
  daily.ShowReward();
  EXPECT_EQ(RewardedAdsManager::reward->rewardedVideoType, VideoType::None) << "no video asked";
  VideoWatched();
  daily.ClaimDailyReward(false);
  daily.scrollerIcons[1]->onClick.Invoke();
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Stored(SettingsKeys::kachifir), 1);
  EXPECT_EQ(Stored(SettingsKeys::M_Day), 1);
}

TEST_F(DailyRewaredTest, TheVideoDoublesTheCoinsNotTheGemsAndPaysOnce) {
  Settings::Set(SettingsKeys::M_time, "2027-01-02 09:00:00");
  Settings::Set(SettingsKeys::kachifir, 6);
  DailyRewared& daily = EnterMenu();
  VideoWatched();
  EXPECT_EQ(Coins(), 4000);
  EXPECT_EQ(Gems(), 10);
  EXPECT_FALSE(Shown("dailyRewardPanel"));
  EXPECT_TRUE(Shown("CoinsShaska"));
  EXPECT_EQ(daily.CoinsShaskaText->text, "+4000 COINS  +10 GEMS");
  VideoWatched();
  daily.ClaimDailyReward(false);
  EXPECT_EQ(Coins(), 4000);
  EXPECT_EQ(Gems(), 10);
}

TEST_F(DailyRewaredTest, WithoutAVideoTheNoVideoPanelShowsAndNothingIsPending) {
  EnterMenu();
  OpenPanel();
  Tap("Double Reward");
  Frames(1);
  EXPECT_TRUE(Shown("videoNotAvail"));
  EXPECT_EQ(RewardedAdsManager::reward->rewardedVideoType, VideoType::None);
  EXPECT_EQ(Events("MainMenuEvents", "ButtonClicked", "ClaimDailyReward"), 1);
  EXPECT_EQ(Coins(), 0);
  Tap("videoNotAvail OK");
  Frames(1);
  EXPECT_FALSE(Shown("videoNotAvail"));
  EXPECT_TRUE(Shown("Claim")) << "the gift still waits";
}

TEST_F(DailyRewaredTest, TheBackKeyClosesTheNoVideoMessageThenThePanelBeforeAskingToQuit) {
  EnterMenu();
  OpenPanel();
  Tap("Double Reward");
  Frames(1);
  ASSERT_TRUE(Shown("videoNotAvail"));
  PressBack();
  Frames(1);
  EXPECT_FALSE(Shown("videoNotAvail"));
  EXPECT_TRUE(Shown("dailyRewardPanel"));
  PressBack();
  Frames(1);
  EXPECT_FALSE(Shown("dailyRewardPanel"));
  EXPECT_FALSE(Shown("PanelBg")) << "the quit prompt waits for the next press";
  PressBack();
  Frames(1);
  EXPECT_TRUE(Shown("PanelBg"));
}

TEST_F(DailyRewaredTest, LeavingTheMainScreenTakesThePanelAlong) {
  Settings::DeleteKey(SettingsKeys::FirstDailyReward.name);
  EnterMenu();
  ASSERT_TRUE(Shown("dailyRewardPanel")) << "a first run opens it by itself";
  MainMenuController::instance->PlayButton();  // as a key press on the screen behind would
  RunFor(2);
  EXPECT_TRUE(Shown("CSPanel"));
  EXPECT_FALSE(Shown("dailyRewardPanel"));
  EXPECT_EQ(Coins(), 0);
}

// With the ad service of a test build whose networks fill every request, its ads loaded.
class DailyRewaredVideoTest : public DailyRewaredTest {
 protected:
  void SetUp() override {
    DailyRewaredTest::SetUp();
    const AdsConfig config = TestAdsConfig(AdNetworks::NetworkA);
    engine::AdServerSettings settings = config.ServerSettings(engine::AdFillMode::Fill);
    settings.loadSecondsMin = settings.loadSecondsMax = 1;
    settings.capSeconds = settings.graceSeconds = 0;
    engine::AdServer::Configure(settings);
    engine::AdServer::AttachTo(world);
    engine::World::BuildScope scope(world);
    world.CreateObject("ServicesManager")->AddComponent<ServicesManager>()->Configure(config);
  }
  void TearDown() override {
    engine::AdOverlay::Reset();
    DailyRewaredTest::TearDown();
  }
  // Into the menu, past the first loads and the app-open ad.
  DailyRewared& EnterMenuWithAds() {
    DailyRewared& daily = EnterMenu();
    ::RunFor(world, 1.2);
    engine::AdOverlay::Close();
    ::RunFor(world, 0.1);
    return daily;
  }
  // The showing video watched to its end, and what that brings delivered.
  void WatchVideo() {
    ASSERT_TRUE(engine::AdOverlay::IsShowing());
    ::RunFor(world, engine::AdOverlay::kRewardAfterSeconds + 0.1);
    engine::AdOverlay::Close();
    ::RunFor(world, 0.1);
  }
};

TEST_F(DailyRewaredVideoTest, TheDoublingVideoPaysTheDayOnceAndIsNotOfferedAgain) {
  DailyRewared& daily = EnterMenuWithAds();
  OpenPanel();
  Tap("Double Reward");
  Frames(1);
  WatchVideo();
  EXPECT_EQ(Coins(), 200) << "Day 1's 100 coins, doubled";
  EXPECT_EQ(Stored(SettingsKeys::kachifir), 1);
  EXPECT_FALSE(Shown("dailyRewardPanel"));
  // The same day neither a video nor the claim button pays again.
  daily.ShowReward();
  EXPECT_FALSE(engine::AdOverlay::IsShowing()) << "no video for a day already paid";
  EXPECT_FALSE(Shown("videoNotAvail"));
  daily.ClaimDailyReward(false);
  EXPECT_EQ(Coins(), 200);
  // The next day's video pays the next gift.
  LocalClock::Advance(kDay);
  EnterMenuWithAds();
  OpenPanel();
  Tap("Double Reward");
  Frames(1);
  WatchVideo();
  EXPECT_EQ(Coins(), 200 + 400);
}

TEST_F(DailyRewaredVideoTest, ASkippedVideoPaysNothing) {
  EnterMenuWithAds();
  OpenPanel();
  Tap("Double Reward");
  Frames(1);
  ASSERT_TRUE(engine::AdOverlay::IsShowing());
  ::RunFor(world, 2);
  engine::AdOverlay::Close();
  ::RunFor(world, 0.1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(Shown("Claim")) << "the gift still waits";
}

// --- Times from the future or unreadable ---

TEST_F(DailyRewaredTest, AClockMovedBackADayWaitsADayFromThen) {
  EnterMenu();
  ClaimByButtons();
  SetClock(-kDay);
  DailyRewared& daily = EnterMenu();
  OpenPanel();
  EXPECT_FALSE(Shown("Claim"));
  EXPECT_EQ(Text("DailyReward_Timer"), "24:00:00");
  EXPECT_EQ(Text("buttonTimerText"), "24:00:00");
  EXPECT_EQ(Stored(SettingsKeys::M_time), "2027-01-02 10:00:00") << "the claim counts as now";
  EXPECT_EQ(LogLines("is later than now"), 1);
  daily.ClaimDailyReward(false);
  EXPECT_EQ(Coins(), 100);
  LocalClock::Advance(kDay - 1);
  EnterMenu();
  EXPECT_EQ(Text("DailyReward_Timer"), "00:00:01");
  LocalClock::Advance(1);
  EnterMenu();
  OpenPanel();
  EXPECT_TRUE(Shown("Claim")) << "a day after the clock went back";
  EXPECT_EQ(Text("rewardTitle"), "Day 2");
}

TEST_F(DailyRewaredTest, AnUnreadableClaimTimeCountsAsLongAgo) {
  Settings::Set(SettingsKeys::M_time, "12/06/2019 18:32");
  Settings::Set(SettingsKeys::M_Day, 3);
  Settings::Set(SettingsKeys::kachifir, 2);
  EnterMenu();
  OpenPanel();
  EXPECT_TRUE(Shown("Claim"));
  EXPECT_EQ(Text("rewardTitle"), "Day 3");
  EXPECT_GE(LogLines("settings.json: \"M_time\" is not a date and time ('12/06/2019 18:32')"), 1);
  ClaimByButtons();
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(Stored(SettingsKeys::M_time), "2027-01-03 10:00:00");
}

// --- The panel and the button ---

TEST_F(DailyRewaredTest, TheFirstMenuOpensThePanelOnceOfferingTheFirstGift) {
  Settings::DeleteKey(SettingsKeys::FirstDailyReward.name);
  EnterMenu();
  EXPECT_TRUE(Shown("dailyRewardPanel"));
  EXPECT_EQ(Stored(SettingsKeys::FirstDailyReward), 1);
  EXPECT_EQ(Text("rewardTitle"), "Day 1");
  EXPECT_EQ(LogLines("Pehla Gift"), 2);  // the scene's start and the test's own look
  Tap("Claim");
  Frames(1);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Stored(SettingsKeys::M_time), "2027-01-03 10:00:00");
  EXPECT_EQ(Stored(SettingsKeys::kachifir), 1);
  EXPECT_EQ(Stored(SettingsKeys::M_Day), 1);
  EXPECT_FALSE(Shown("dailyRewardPanel"));
  EXPECT_EQ(Text("buttonTimerText"), "24:00:00");
  EXPECT_TRUE(Shown("CoinsShaska"));
  RunFor(3);
  EXPECT_FALSE(Shown("CoinsShaska")) << "the celebration ends";
  EnterMenu();
  EXPECT_FALSE(Shown("dailyRewardPanel")) << "by itself the first time only";
}

TEST_F(DailyRewaredTest, TheButtonPulsesWhileAGiftWaits) {
  DailyRewared& daily = EnterMenu();
  ASSERT_NE(daily.dailyrewardButtonPulse, nullptr);
  EXPECT_TRUE(daily.dailyrewardButtonPulse->IsPlaying());
  EXPECT_TRUE(Shown("Highlight"));
  EXPECT_EQ(Text("buttonTimerText"), "CLAIM Now!");
  RunFor(0.3);
  ClaimByButtons();
  EXPECT_FALSE(daily.dailyrewardButtonPulse->IsPlaying());
  EXPECT_EQ(daily.dailyrewardButton->transform().localScale().x, 1);
  EXPECT_FALSE(Shown("Highlight"));
  // The claim's applause is the clap.
  EXPECT_EQ(MainMenuController::instance->ClapSound, engine::AudioSystem::Clip("clap"));
}

TEST_F(DailyRewaredTest, WhenTheDayRunsOutWithThePanelOpenTheGiftIsOffered) {
  EnterMenu();
  ClaimByButtons();
  OpenPanel();
  LocalClock::Advance(kDay - 3);
  RunFor(1.1);
  EXPECT_EQ(Text("DailyReward_Timer"), "00:00:03");
  EXPECT_FALSE(Shown("Claim"));
  LocalClock::Advance(3);
  RunFor(1.1);
  EXPECT_TRUE(Shown("Claim"));
  EXPECT_TRUE(Shown("Double Reward"));
  EXPECT_FALSE(Shown("DailyReward_Timer"));
  EXPECT_FALSE(Shown("AfterClaimText"));
  EXPECT_EQ(Text("buttonTimerText"), "CLAIM Now!");
  EXPECT_EQ(Text("rewardTitle"), "Day 2");
  EXPECT_EQ(LogLines("IF-travelTimeAllCoins2X"), 1);
  Tap("Claim");
  Frames(1);
  EXPECT_EQ(Coins(), 100 + 200);
}

}  // namespace
