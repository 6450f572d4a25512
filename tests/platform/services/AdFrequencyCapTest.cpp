#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/AdServer.h"
#include "platform/services/AdTestLoop.h"
#include "platform/services/AppOpenAd.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"

namespace {

using namespace engine;

// Which ad a request asks for.
enum class Ad { BInterstitial, AInterstitial, BRewarded, ARewarded, AppOpen };

// At `at` real seconds the ad is asked for; `shown` says whether it covers the screen then. An
// app-open ad is loaded at `at` and shown once loaded, a second later.
struct Request {
  double at;
  Ad ad;
  bool shown;
};

struct CapCase {
  const char* name;
  double capSeconds;
  double graceSeconds;
  std::vector<Request> requests;
};

void PrintTo(const CapCase& c, std::ostream* out) {
  *out << c.name;
}

constexpr double kCap = 180, kGrace = 120;

const CapCase kCases[] = {
    {"FillModeFillsEveryRequest",
     0,
     0,
     {{0, Ad::AppOpen, true},
      {10, Ad::BInterstitial, true},
      {20, Ad::AInterstitial, true},
      {30, Ad::BInterstitial, true}}},
    {"ASecondInterstitialWithinThreeMinutesIsANoFill",
     kCap,
     0,
     {{2, Ad::BInterstitial, true},
      {100, Ad::AInterstitial, false},
      {181.9, Ad::BInterstitial, false}}},
    {"AnInterstitialFillsAgainAfterThreeMinutes",
     kCap,
     0,
     {{2, Ad::AInterstitial, true},
      {182, Ad::BInterstitial, true},
      {200, Ad::AInterstitial, false},
      {362, Ad::AInterstitial, true}}},
    {"AnAppOpenAdCountsForTheCap",
     kCap,
     0,
     {{0, Ad::AppOpen, true}, {100, Ad::BInterstitial, false}, {181, Ad::BInterstitial, true}}},
    {"TheFirstRunsGraceHoldsBackTheAppOpenAdAndInterstitials",
     kCap,
     kGrace,
     {{0, Ad::AppOpen, false},
      {60, Ad::BInterstitial, false},
      {119.9, Ad::AInterstitial, false},
      {120, Ad::BInterstitial, true}}},
    {"ALaterRunHasNoGrace", kCap, 0, {{0, Ad::AppOpen, true}}},
    {"RewardedVideosAreNeverCappedAndDoNotCount",
     kCap,
     kGrace,
     {{2, Ad::BRewarded, true},
      {10, Ad::ARewarded, true},
      {20, Ad::BRewarded, true},
      {121, Ad::BInterstitial, true},
      {130, Ad::ARewarded, true},
      {140, Ad::BRewarded, true}}},
};

class AdFrequencyCapTest : public ::testing::TestWithParam<CapCase> {};

TEST_P(AdFrequencyCapTest, FullScreenAdsShowAsTheCapAllows) {
  const CapCase& c = GetParam();
  World world;
  AdServerSettings settings{
      AdFillMode::Fill, 1, 1, {{"video", false}, {"rewardedVideo", true}}, {}, c.capSeconds,
      c.graceSeconds};
  AdServer::Configure(settings);
  AdServer::AttachTo(world);
  AdNetworkA::Initialize("game", false);
  InterstitialAd interstitial("i");
  RewardedAd rewarded("r");
  std::unique_ptr<AppOpenAd> appOpen;
  interstitial.Load();
  rewarded.Load();
  for (const Request& r : c.requests) {
    RunFor(world, r.at - Time::realtimeSinceStartup());
    switch (r.ad) {
      case Ad::BInterstitial:
        interstitial.Show();
        break;
      case Ad::AInterstitial:
        AdNetworkA::Show("video");
        break;
      case Ad::BRewarded:
        rewarded.Show();
        break;
      case Ad::ARewarded:
        AdNetworkA::Show("rewardedVideo");
        break;
      case Ad::AppOpen:
        appOpen = std::make_unique<AppOpenAd>("o");
        appOpen->Load();
        RunFor(world, 1);
        appOpen->Show();
        break;
    }
    EXPECT_EQ(AdOverlay::IsShowing(), r.shown) << "the request at " << r.at << " s";
    AdOverlay::Close();
    RunFor(world, 1.0 / 60);
    // What was shown loads again; a capped ad keeps its own.
    interstitial.Load();
    rewarded.Load();
  }
  AdOverlay::Reset();
}

INSTANTIATE_TEST_SUITE_P(Cases, AdFrequencyCapTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class AdCapAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AdServer::Configure(
        {AdFillMode::Fill, 1, 1, {{"video", false}, {"rewardedVideo", true}}, {}, kCap, kGrace});
    AdServer::AttachTo(world);
  }
  World world;
};

TEST_F(AdCapAnswersTest, ACappedAdAnswersAsOneWithoutAnAdAndKeepsItsOwn) {
  AdNetworkA::Initialize("game", false);
  InterstitialAd interstitial("i");
  std::vector<std::string> events;
  interstitial.onAdFailedToLoad = [&](const std::string& m) { events.push_back("failed " + m); };
  interstitial.Load();
  RunFor(world, 2);
  EXPECT_TRUE(events.empty()) << "an interstitial loads in the grace; it only may not show";
  EXPECT_FALSE(interstitial.IsLoaded());
  EXPECT_FALSE(AdNetworkA::IsReady("video"));
  EXPECT_TRUE(AdNetworkA::IsReady("rewardedVideo"));
  RunFor(world, kGrace - 2);
  EXPECT_TRUE(interstitial.IsLoaded()) << "the same ad, without a new load";
  EXPECT_TRUE(AdNetworkA::IsReady("video"));
}

TEST_F(AdCapAnswersTest, AnAppOpenLoadInTheGraceIsANoFill) {
  AppOpenAd ad("o");
  std::vector<std::string> events;
  ad.onAdLoaded = [&] { events.push_back("loaded"); };
  ad.onAdFailedToLoad = [&](const std::string& m) { events.push_back("failed " + m); };
  ad.Load();
  RunFor(world, 1 + 1.0 / 60);
  EXPECT_EQ(events, std::vector<std::string>{"failed No fill."});
}

}  // namespace
