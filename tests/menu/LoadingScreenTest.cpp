#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "menu/AutoType.h"
#include "menu/PlayUIAnim.h"
#include "menu/RotateLoading.h"
#include "menu/hintLoading.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenToggle.h"

using namespace engine;

namespace {

class LoadingScreenTest : public ::testing::Test {
 protected:
  LoadingScreenTest() { world.emplace(); }
  // Starts again in a new world.
  void Fresh() {
    world.reset();
    world.emplace();
  }
  // A hint component over a text that reads "authored".
  hintLoading* MakeHints(std::vector<std::string> hints, bool linear) {
    GameObject* label = world->CreateObject("Hint Text");
    text = label->AddComponent<Text>();
    text->text = "authored";
    auto* h = world->CreateObject("Hints")->AddComponent<hintLoading>();
    h->hints = std::move(hints);
    h->hint_text = label;
    h->hintsIndex = 0;
    h->isLinear = linear;
    world->Frame();
    return h;
  }
  void RunFor(double seconds) {
    for (int i = 0; i < int(std::lround(seconds * 60)); ++i) world->Frame();
  }
  // The text after each of `passes` waits of 3 s; checks nothing changes in between.
  std::vector<std::string> Passes(int passes) {
    std::vector<std::string> seen;
    for (int i = 0; i < passes; ++i) {
      std::string before = text->text;
      RunFor(2.9);
      EXPECT_EQ(text->text, before) << "changed before 3 s in pass " << i;
      RunFor(0.1);
      seen.push_back(text->text);
    }
    return seen;
  }

  std::optional<World> world;
  Text* text = nullptr;
};

TEST_F(LoadingScreenTest, LinearHintsCycleEveryThreeSecondsOfGameOrRealTime) {
  // At time scale 0 (a paused race screen) the hints wait in real time.
  for (float scale : {1.0f, 0.0f}) {
    Fresh();
    Time::SetTimeScale(scale);
    hintLoading* hints = MakeHints({"A", "B", "C"}, true);
    hints->StartCoroutine(hints->ShowHints());
    EXPECT_EQ(Passes(6), (std::vector<std::string>{"B", "C", "C", "A", "B", "C"}))
        << "time scale " << scale;
    EXPECT_EQ(hints->hintsIndex, 2);
  }
}

// A hint text that types itself gets each new hint typed from its first letter, also paused.
TEST_F(LoadingScreenTest, ATypedHintTypesEachNewHintFromItsStart) {
  Time::SetTimeScale(0);
  hintLoading* hints = MakeHints({"First hint", "Second hint"}, true);
  auto* typist = hints->hint_text->AddComponent<AutoType>();
  typist->story = "First hint";
  hints->StartCoroutine(hints->ShowHints());
  RunFor(2.5);
  EXPECT_EQ(text->text, "First hint");
  RunFor(0.55);
  EXPECT_EQ(typist->story, "Second hint");
  EXPECT_LT(text->text.size(), 4u) << text->text;
  EXPECT_EQ(text->text, std::string("Second hint").substr(0, text->text.size()));
  RunFor(0.4);
  EXPECT_EQ(text->text, "Second hint");
  Time::SetTimeScale(1);
}

TEST_F(LoadingScreenTest, RandomHintsPickFromTheListAndAnEmptyListKeepsTheText) {
  Random::InitState(7);
  hintLoading* hints = MakeHints({"A", "B", "C"}, false);
  hints->StartCoroutine(hints->ShowHints());
  std::vector<std::string> seen = Passes(30);
  EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()),
            (std::set<std::string>{"A", "B", "C"}));

  Fresh();
  hintLoading* empty = MakeHints({}, false);
  empty->StartCoroutine(empty->ShowHints());
  EXPECT_EQ(Passes(2), (std::vector<std::string>{"authored", "authored"}));
  EXPECT_EQ(empty->hintsIndex, -1);
}

TEST_F(LoadingScreenTest, SpinnerTurnsBySpeedAtFullSpeedAndBySpeedOverAHundredOtherwise) {
  auto* spinner = world->CreateObject("Spinner")->AddComponent<RotateLoading>();
  spinner->speed = -270;
  world->Frame();
  struct Case {
    float timeScale;
    float degreesPerStep;
  };
  const Case cases[] = {{1, -270 * 0.02f}, {0.5f, -2.7f}};
  for (const Case& c : cases) {
    Time::SetTimeScale(c.timeScale);
    spinner->transform().SetLocalEulerAngles({});
    int64_t before = Time::fixedStepCount();
    RunFor(0.5);
    int64_t steps = Time::fixedStepCount() - before;
    ASSERT_GT(steps, 0);
    EXPECT_NEAR(spinner->transform().localEulerAngles().z,
                WrapAngle360(c.degreesPerStep * float(steps)), 0.01f)
        << "time scale " << c.timeScale;
  }
  // Paused, the world runs no physics steps; a step would still turn it by speed / 100.
  Time::SetTimeScale(0);
  spinner->transform().SetLocalEulerAngles({});
  int64_t before = Time::fixedStepCount();
  RunFor(0.5);
  EXPECT_EQ(Time::fixedStepCount(), before);
  spinner->FixedUpdate();
  EXPECT_NEAR(spinner->transform().localEulerAngles().z, WrapAngle360(-2.7f), 0.01f);
}

TEST_F(LoadingScreenTest, PlayAnimTogglesTheOpenCloseTween) {
  GameObject* panel = world->CreateObject("Panel");
  auto* toggle = panel->AddComponent<TweenToggle>();
  toggle->duration = 0.2f;
  auto* anim = panel->AddComponent<PlayUIAnim>();
  world->Frame();
  anim->PlayAnim();
  RunFor(0.5);
  EXPECT_FALSE(panel->activeSelf()) << "an open panel closes";
  anim->PlayAnim();
  EXPECT_TRUE(panel->activeSelf());
  RunFor(0.5);
  EXPECT_TRUE(toggle->isOpen());
  EXPECT_NEAR(panel->transform().localScale().x, 1, 1e-4);
}

}  // namespace
