#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/AdNetworkB.h"
#include "platform/services/AdServer.h"
#include "platform/services/AdTestLoop.h"
#include "platform/services/AppOpenAd.h"
#include "platform/services/BannerView.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/RewardedAd.h"

namespace {

using namespace engine;

std::vector<std::string> gEvents;

class RecordingListener final : public AdNetworkAListener {
 public:
  void OnNetworkAAdsReady(const std::string& placement) override {
    gEvents.push_back("A ready " + placement);
  }
  void OnNetworkAAdsDidError(const std::string& message) override {
    gEvents.push_back("A error " + message);
  }
  void OnNetworkAAdsDidStart(const std::string& placement) override {
    gEvents.push_back("A started " + placement);
  }
  void OnNetworkAAdsDidFinish(const std::string& placement, ShowResult result) override {
    static const char* kNames[] = {"failed", "skipped", "finished"};
    gEvents.push_back("A finished " + placement + " " + kNames[int(result)]);
  }
};

template <class Ad>
void Record(Ad& ad, const std::string& name) {
  ad.onAdLoaded = [name] { gEvents.push_back(name + " loaded"); };
  ad.onAdFailedToLoad = [name](const std::string& m) { gEvents.push_back(name + " failed " + m); };
}

class AdNetworksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AdServer::AttachTo(world);
    Start(AdFillMode::Fill);
  }
  void TearDown() override { AdNetworkA::RemoveListener(&listener); }
  void Start(AdFillMode fill, double loadMin = 1, double loadMax = 1) {
    gEvents.clear();
    AdServer::Configure({fill, loadMin, loadMax, {{"video", false}, {"rewardedVideo", true}}, {}});
    AdNetworkA::AddListener(&listener);
  }
  void Run(double seconds) { RunFor(world, seconds); }

  World world;
  RecordingListener listener;
};

struct FillCase {
  AdFillMode fill;
  std::vector<std::string> events;
};

TEST_F(AdNetworksTest, LoadsEndAfterTheirDelayAsTheFillModeSays) {
  const FillCase cases[] = {
      {AdFillMode::Fill, {"A ready video", "A ready rewardedVideo", "B loaded"}},
      {AdFillMode::None,
       {"A error No fill for placement video", "A error No fill for placement rewardedVideo",
        "B failed No fill."}},
      {AdFillMode::FailB, {"A ready video", "A ready rewardedVideo", "B failed No fill."}},
  };
  for (const FillCase& c : cases) {
    Start(c.fill);
    AdNetworkA::Initialize("1234", false);
    RewardedAd rewarded("unit-1");
    Record(rewarded, "B");
    rewarded.Load();
    Run(59.0 / 60);
    EXPECT_TRUE(gEvents.empty()) << "a load takes its delay";
    Run(1.0 / 60);
    EXPECT_EQ(gEvents, c.events);
    EXPECT_EQ(AdNetworkA::IsReady("rewardedVideo"), c.fill != AdFillMode::None);
    EXPECT_EQ(rewarded.IsLoaded(), c.fill == AdFillMode::Fill);
  }
}

TEST_F(AdNetworksTest, LoadDelaysStayInTheirRangeAndRepeatFromRunToRun) {
  std::vector<int> frames[2];
  for (auto& run : frames) {
    Start(AdFillMode::Fill, 0.5, 1.5);
    std::vector<std::unique_ptr<InterstitialAd>> ads;
    for (int i = 0; i < 8; ++i) {
      ads.push_back(std::make_unique<InterstitialAd>("unit"));
      ads.back()->onAdLoaded = [&run] { run.push_back(int(Time::frameCount())); };
      ads.back()->Load();
    }
    const int64_t start = Time::frameCount();
    Run(1.6);
    ASSERT_EQ(run.size(), 8u);
    for (int& frame : run) {
      frame -= int(start);
      EXPECT_GE(frame, 30);
      EXPECT_LE(frame, 91);
    }
  }
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_NE(frames[0].front(), frames[0].back()) << "the delays vary within the range";
}

TEST_F(AdNetworksTest, FullScreenAdsCountTheirSecondsOnThePlatformClock) {
  struct TimingCase {
    const char* ad;
    double closeAfter;
    std::vector<std::string> events;  // after the close
  };
  const TimingCase cases[] = {
      {"A video", 2.0, {"A started video", "A finished video finished"}},
      {"A video", 1.5, {"A started video", "A finished video skipped"}},
      {"A rewardedVideo", 5.0, {"A started rewardedVideo", "A finished rewardedVideo finished"}},
      {"A rewardedVideo", 4.9, {"A started rewardedVideo", "A finished rewardedVideo skipped"}},
      {"B rewarded", 5.0, {"B opening", "B earned"}},
      {"B rewarded", 4.9, {"B opening"}},
      {"B interstitial", 2.0, {"B opening"}},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(std::string(c.ad) + " closed after " + std::to_string(c.closeAfter));
    Start(AdFillMode::Fill);
    AdNetworkA::Initialize("1234", false);
    RewardedAd rewarded("r");
    InterstitialAd interstitial("i");
    rewarded.onAdOpening = [] { gEvents.push_back("B opening"); };
    rewarded.onUserEarnedReward = [] { gEvents.push_back("B earned"); };
    interstitial.onAdOpening = [] { gEvents.push_back("B opening"); };
    rewarded.Load();
    interstitial.Load();
    Run(1);
    gEvents.clear();

    const std::string ad = c.ad;
    if (ad == "B rewarded") {
      rewarded.Show();
    } else if (ad == "B interstitial") {
      interstitial.Show();
    } else {
      AdNetworkA::Show(ad.substr(2));
    }
    ASSERT_TRUE(AdOverlay::IsShowing());
    Run(c.closeAfter);
    ASSERT_TRUE(AdOverlay::IsShowing());
    EXPECT_TRUE(gEvents.empty()) << "the game is covered: nothing reaches it";
    AdOverlay::Close();
    world.Frame();
    EXPECT_EQ(gEvents, c.events);
  }
}

TEST_F(AdNetworksTest, TheCloseButtonComesAfterTwoSecondsButAtOnceOnARewardedVideo) {
  const Vec2 screen{1280, 720};
  InterstitialAd interstitial("i");
  interstitial.Load();
  Run(1);
  interstitial.Show();
  const Rect button = AdOverlay::CloseButtonRect(screen);
  const Vec2 centre{button.x + button.w / 2, button.y + button.h / 2};
  Run(1.9);
  EXPECT_FALSE(AdOverlay::CanClose());
  EXPECT_FALSE(AdOverlay::Click(centre, screen));
  Run(0.1);
  EXPECT_FALSE(AdOverlay::Click({10, 10}, screen)) << "a click beside the button";
  EXPECT_TRUE(AdOverlay::Click(centre, screen));
  EXPECT_FALSE(AdOverlay::IsShowing());

  RewardedAd rewarded("r");
  rewarded.Load();
  Run(1);
  rewarded.Show();
  EXPECT_TRUE(AdOverlay::CanClose());
  EXPECT_DOUBLE_EQ(AdOverlay::SecondsLeft(), 5);
}

SDL_Event KeyDown(SDL_Scancode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event ClickOnCloseButton(Vec2 screen) {
  const Rect button = AdOverlay::CloseButtonRect(screen);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.x = int(button.x + button.w / 2);
  e.button.y = int(button.y + button.h / 2);
  return e;
}

SDL_Event PadDown(SDL_GameControllerButton button) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.button = uint8_t(button);
  return e;
}

TEST_F(AdNetworksTest, TheBackKeyClosesAnAdAsItsCloseButtonDoes) {
  struct BackCase {
    const char* name;
    SDL_Event event;
    bool closes;  // once the close button is there
  };
  const BackCase cases[] = {
      {"Escape", KeyDown(SDL_SCANCODE_ESCAPE), true},
      {"a phone's back key", KeyDown(SDL_SCANCODE_AC_BACK), true},
      {"a gamepad's B", PadDown(SDL_CONTROLLER_BUTTON_B), true},
      {"Escape held down", KeyDown(SDL_SCANCODE_ESCAPE, true), false},
      {"Enter", KeyDown(SDL_SCANCODE_RETURN), false},
      {"a gamepad's A", PadDown(SDL_CONTROLLER_BUTTON_A), false},
      {"a click on the close button", ClickOnCloseButton({1280, 720}), true},
  };
  const Vec2 screen{1280, 720};
  for (const BackCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start(AdFillMode::Fill);
    InterstitialAd interstitial("i");
    interstitial.Load();
    Run(1);
    interstitial.Show();
    Run(1.9);
    EXPECT_FALSE(AdOverlay::HandleEvent(c.event, screen)) << "no close button yet";
    EXPECT_TRUE(AdOverlay::IsShowing());
    Run(0.1);
    EXPECT_EQ(AdOverlay::HandleEvent(c.event, screen), c.closes);
    EXPECT_EQ(AdOverlay::IsShowing(), !c.closes);

    // A rewarded video shows its button at once: the back key skips it, as the button does.
    AdOverlay::Reset();
    RewardedAd rewarded("r");
    rewarded.onUserEarnedReward = [] { gEvents.push_back("earned"); };
    rewarded.Load();
    Run(1);
    gEvents.clear();
    rewarded.Show();
    EXPECT_EQ(AdOverlay::HandleEvent(c.event, screen), c.closes);
    Run(1.0 / 60);
    EXPECT_TRUE(gEvents.empty()) << "a skipped video earns nothing";
    AdOverlay::Reset();
  }
}

TEST_F(AdNetworksTest, AutoWatchClosesEachAdOnceWatched) {
  AdOverlay::SetAutoWatch(true);
  RewardedAd rewarded("r");
  rewarded.onUserEarnedReward = [] { gEvents.push_back("earned"); };
  rewarded.Load();
  Run(1);
  rewarded.Show();
  Run(4.9);
  EXPECT_TRUE(AdOverlay::IsShowing());
  Run(0.1);
  EXPECT_FALSE(AdOverlay::IsShowing());
  Run(1.0 / 60);
  EXPECT_EQ(gEvents, std::vector<std::string>{"earned"});

  InterstitialAd interstitial("i");
  interstitial.Load();
  Run(1);
  interstitial.Show();
  Run(2);
  EXPECT_FALSE(AdOverlay::IsShowing());
}

TEST_F(AdNetworksTest, ARewardedVideoSaysWhenItClosesAfterItsRewardIfEarned) {
  struct Case {
    const char* name;
    double shownSeconds;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"watched to the end", 5, {"earned", "closed"}},
      {"closed early", 4.9, {"closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardedAd rewarded("r");
    rewarded.onUserEarnedReward = [] { gEvents.push_back("earned"); };
    rewarded.onAdClosed = [] { gEvents.push_back("closed"); };
    rewarded.Load();
    Run(1);
    gEvents.clear();
    rewarded.Show();
    Run(c.shownSeconds);
    AdOverlay::Close();
    Run(1.0 / 60);
    EXPECT_EQ(gEvents, c.events);
  }
}

TEST_F(AdNetworksTest, AnAdThatGoesTakesItsCallbacksWithIt) {
  auto gone = std::make_unique<InterstitialAd>("i");
  Record(*gone, "gone");
  gone->Load();
  Run(1.0 / 60);
  gone.reset();  // mid-load
  auto shown = std::make_unique<RewardedAd>("r");
  shown->Load();
  Run(1);
  shown->onUserEarnedReward = [] { gEvents.push_back("earned"); };
  shown->Show();
  Run(5);
  AdOverlay::Close();
  shown.reset();  // closed, its reward not yet delivered
  Run(1);
  EXPECT_TRUE(gEvents.empty());

  // A callback may destroy the object it came from.
  auto self = std::make_unique<InterstitialAd>("i");
  self->onAdLoaded = [&self] {
    self.reset();
    gEvents.push_back("destroyed itself");
  };
  self->Load();
  Run(1);
  EXPECT_EQ(gEvents, std::vector<std::string>{"destroyed itself"});
}

TEST_F(AdNetworksTest, NetworkAReloadsAfterEachShowAndFailsAShowThatIsNotReady) {
  AdNetworkA::Initialize("1234", true);
  AdNetworkA::Show("video");
  EXPECT_FALSE(AdOverlay::IsShowing());
  Run(1);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"A finished video failed", "A ready video",
                                               "A ready rewardedVideo"}));
  gEvents.clear();
  AdNetworkA::Show("video");
  ASSERT_TRUE(AdOverlay::IsShowing());
  EXPECT_TRUE(AdOverlay::Showing()->test);
  EXPECT_EQ(AdOverlay::Showing()->network, "Network A");
  EXPECT_FALSE(AdNetworkA::IsReady("video")) << "an ad shows once";
  Run(2);
  AdOverlay::Close();
  Run(1);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"A started video", "A finished video finished",
                                               "A ready video"}));
}

TEST_F(AdNetworksTest, AnAppOpenAdReportsItsShowAndShowsOnce) {
  AppOpenAd ad("o");
  ad.onAdPresented = [] { gEvents.push_back("presented"); };
  ad.onAdImpression = [] { gEvents.push_back("impression"); };
  ad.onAdPaid = [](const std::string& currency, int64_t value) {
    gEvents.push_back("paid " + currency + " " + std::to_string(value));
  };
  ad.onAdDismissed = [] { gEvents.push_back("dismissed"); };
  ad.onAdFailedToPresent = [](const std::string& m) { gEvents.push_back("failed " + m); };
  ad.Load();
  Run(1);
  ad.Show();
  EXPECT_EQ(AdOverlay::Showing()->format, AdFormat::AppOpen);
  Run(2);
  AdOverlay::Close();
  ad.Show();
  Run(1.0 / 60);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"presented", "impression", "paid USD 0", "dismissed",
                                               "failed The ad is not loaded."}));
}

TEST_F(AdNetworksTest, ABannerIsDrawnOnceLoadedUnlessHidden) {
  BannerView strip("b", AdSize::Banner, AdPosition::Top);
  BannerView box("m", AdSize::MediumRectangle, AdPosition::TopRight);
  strip.Hide();
  strip.Load();
  box.Load();
  EXPECT_TRUE(BannerView::Visible().empty());
  Run(1);
  EXPECT_EQ(BannerView::Visible(), std::vector<const BannerView*>{&box});
  strip.Show();
  EXPECT_EQ(BannerView::Visible(), (std::vector<const BannerView*>{&strip, &box}));

  const Vec2 screen{1280, 720};
  EXPECT_EQ(strip.RectOn(screen), (Rect{320, 0, 640, 100})) << "a strip centred at the top";
  EXPECT_EQ(box.RectOn(screen), (Rect{680, 0, 600, 500})) << "a box in the top right corner";
}

TEST(MainThreadDispatcherTest, CallsQueuedWhileDrainingWaitForTheNextDrain) {
  MainThreadDispatcher::Clear();
  std::vector<int> order;
  MainThreadDispatcher::Post([&] {
    order.push_back(1);
    MainThreadDispatcher::Post([&] { order.push_back(3); });
  });
  MainThreadDispatcher::Post([&] { order.push_back(2); });
  MainThreadDispatcher::Drain();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  MainThreadDispatcher::Drain();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
