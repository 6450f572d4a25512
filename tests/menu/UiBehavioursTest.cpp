// The small behaviours designers put on panels and widgets.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "CaseNames.h"
#include "menu/ActivateOnEnable.h"
#include "menu/AnimationScript.h"
#include "menu/AutoType.h"
#include "menu/CustomSceneEvent.h"
#include "menu/DelayEnableButton.h"
#include "menu/DisableMe.h"
#include "menu/EditorButton.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenToggle.h"

using namespace engine;

namespace {

class UiBehavioursTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::SetTimeScale(1); }
  void TearDown() override {
    Time::SetTimeScale(1);
    Log::SetQuiet(false);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame();
  }
  // Frames for this many seconds of the virtual clock's real time.
  void RunFor(double seconds) { Frames(int(std::lround(seconds * 60))); }

  World world;
};

struct ScaleCase {
  const char* name;
  float timeScale;
};
void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.name;
}
const ScaleCase kScales[] = {{"Running", 1}, {"Paused", 0}};

class AutoTypeTest : public UiBehavioursTest, public ::testing::WithParamInterface<ScaleCase> {
 protected:
  AutoType* Typist(std::string story) {
    GameObject* o = world.CreateObject("Typed");
    text = o->AddComponent<Text>();
    text->text = "authored";
    auto* typist = o->AddComponent<AutoType>();
    typist->story = std::move(story);
    return typist;
  }
  Text* text = nullptr;
};

// Ten characters, 0.03 s of real time apart: done in about 0.3 s, also on a paused screen.
TEST_P(AutoTypeTest, TypesTenCharactersInAboutThreeTenthsOfASecond) {
  Time::SetTimeScale(GetParam().timeScale);
  Typist("RIDE ON!!!");
  EXPECT_EQ(text->text, "") << "the authored text goes at once";
  Frames(1);
  EXPECT_EQ(text->text, "R");
  RunFor(0.15);
  EXPECT_GT(text->text.size(), 3u);
  EXPECT_LT(text->text.size(), 8u);
  RunFor(0.15);
  EXPECT_EQ(text->text, "RIDE ON!!!");
  RunFor(1);
  EXPECT_EQ(text->text, "RIDE ON!!!") << "nothing is added after the last character";
}

// Switched off halfway the text goes blank; switched on again it types from the start.
TEST_P(AutoTypeTest, DisablingClearsAndEnablingStartsAgain) {
  Time::SetTimeScale(GetParam().timeScale);
  AutoType* typist = Typist("ABCDEFGHIJ");
  RunFor(0.12);
  ASSERT_GT(text->text.size(), 1u);
  ASSERT_LT(text->text.size(), 10u);
  typist->gameObject()->SetActive(false);
  EXPECT_EQ(text->text, "");
  RunFor(0.5);
  EXPECT_EQ(text->text, "") << "a stopped typing adds nothing";
  typist->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(text->text, "A");
  RunFor(0.4);
  EXPECT_EQ(text->text, "ABCDEFGHIJ");
  // The behaviour alone switched off and on: the same.
  typist->SetEnabled(false);
  EXPECT_EQ(text->text, "");
  typist->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(text->text, "A");
}

INSTANTIATE_TEST_SUITE_P(Scales, AutoTypeTest, ::testing::ValuesIn(kScales), RowName());

TEST_F(UiBehavioursTest, AutoTypeNeverSplitsALetterAndWaitsForItsPanel) {
  GameObject* panel = world.CreateObject("Panel");
  panel->SetActive(false);
  GameObject* label = world.CreateObject("Label", &panel->transform());
  Text* text = label->AddComponent<Text>();
  auto* typist = label->AddComponent<AutoType>();
  typist->txt = text;
  typist->story = "\xc3\xa9t\xc3\xa9";  // "été"
  RunFor(0.2);
  EXPECT_EQ(text->text, "") << "nothing is typed into a hidden panel";
  panel->SetActive(true);
  Frames(1);
  EXPECT_EQ(text->text, "\xc3\xa9");
  RunFor(0.04);
  EXPECT_EQ(text->text, "\xc3\xa9t");
  RunFor(0.04);
  EXPECT_EQ(text->text, "\xc3\xa9t\xc3\xa9");
}

class DelayEnableButtonTest : public UiBehavioursTest,
                              public ::testing::WithParamInterface<ScaleCase> {};

// Real time: the button comes back on a paused screen as on a running one.
TEST_P(DelayEnableButtonTest, TheButtonWaitsItsDelayInRealTime) {
  Time::SetTimeScale(GetParam().timeScale);
  GameObject* panel = world.CreateObject("Panel");
  panel->SetActive(false);
  auto* button = world.CreateObject("No", &panel->transform())->AddComponent<Button>();
  auto* delay = panel->AddComponent<DelayEnableButton>();
  delay->NotNowButton = button;
  delay->delay = 0.5f;
  for (int opening = 0; opening < 2; ++opening) {
    panel->SetActive(true);
    EXPECT_FALSE(button->interactable) << "opening " << opening;
    RunFor(0.45);
    EXPECT_FALSE(button->interactable) << "opening " << opening;
    RunFor(0.1);
    EXPECT_TRUE(button->interactable) << "opening " << opening;
    panel->SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, DelayEnableButtonTest, ::testing::ValuesIn(kScales), RowName());

struct DisableCase {
  const char* name;
  bool destroy;
  float timeScale;
  bool goneAfterTwoSeconds;
};
void PrintTo(const DisableCase& c, std::ostream* os) {
  *os << c.name;
}
const DisableCase kDisableCases[] = {
    {"SwitchesOff", false, 1, true},
    {"Destroys", true, 1, true},
    {"StaysOnWhilePaused", false, 0, false},
    {"StaysWhilePausedEvenToBeDestroyed", true, 0, false},
};

class DisableMeTest : public UiBehavioursTest, public ::testing::WithParamInterface<DisableCase> {};

// Game time: the notice goes after its time, and waits while the game is paused.
TEST_P(DisableMeTest, GoesAfterItsTimeOfGameTime) {
  const DisableCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  GameObject* notice = world.CreateObject("Notice");
  auto* me = notice->AddComponent<DisableMe>();
  me->destroy = c.destroy;
  me->time = 1.5f;
  RunFor(1.4);
  EXPECT_FALSE(notice->IsDestroyed());
  EXPECT_TRUE(notice->activeSelf());
  RunFor(0.6);
  const bool gone = c.destroy ? world.Find("Notice") == nullptr : !notice->activeSelf();
  EXPECT_EQ(gone, c.goneAfterTwoSeconds);
  if (!c.destroy && gone) {
    // Shown again, it waits its whole time again.
    notice->SetActive(true);
    RunFor(1.4);
    EXPECT_TRUE(notice->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(notice->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DisableMeTest, ::testing::ValuesIn(kDisableCases), RowName());

TEST_F(UiBehavioursTest, ActivateOnEnableOpensItsTweenAndObjectThenPlaysItsSound) {
  GameObject* panel = world.CreateObject("Panel");
  auto* tween = panel->AddComponent<TweenToggle>();
  tween->deactivateWhenClosed = false;
  GameObject* extra = world.CreateObject("Extra");
  extra->SetActive(false);
  auto* entrance = panel->AddComponent<ActivateOnEnable>();
  entrance->delaySec = 0.5f;
  entrance->PanelTweenStart = tween;
  entrance->objActibve = extra;
  const bool wasOpen = tween->isOpen();
  Frames(1);
  RunFor(0.4);
  EXPECT_EQ(tween->isOpen(), wasOpen);
  EXPECT_FALSE(extra->activeSelf());
  RunFor(0.2);
  EXPECT_NE(tween->isOpen(), wasOpen);
  EXPECT_TRUE(extra->activeSelf());
  // Game time: a paused screen holds the entrance.
  GameObject* later = world.CreateObject("Later");
  GameObject* target = world.CreateObject("Target");
  target->SetActive(false);
  auto* held = later->AddComponent<ActivateOnEnable>();
  held->delaySec = 0.2f;
  held->objActibve = target;
  Time::SetTimeScale(0);
  RunFor(1);
  EXPECT_FALSE(target->activeSelf());
  Time::SetTimeScale(1);
  RunFor(0.3);
  EXPECT_TRUE(target->activeSelf());
}

AnimationClip Clip(std::string name) {
  AnimationClip clip;
  clip.name = std::move(name);
  return clip;
}

TEST_F(UiBehavioursTest, AnimationScriptPlaysItsStatesOnTheControllerOrTheLegacyAnimation) {
  Animator* animator = nullptr;
  AnimationScript* withController = nullptr;
  {
    World::BuildScope building(world);
    GameObject* o = world.CreateObject("Badge");
    animator = o->AddComponent<Animator>();
    animator->AddState("Idle", Clip("Idle"));
    animator->AddState("Pulse", Clip("Pulse"));
    animator->AddState("Picked", Clip("Picked"));
    withController = o->AddComponent<AnimationScript>();
    withController->stateName = "Pulse";
    withController->selectedstatename = "Picked";
  }
  EXPECT_EQ(animator->CurrentState(), "Pulse");
  withController->selectanimationplay();
  EXPECT_EQ(animator->CurrentState(), "Picked");

  GameObject* o = world.CreateObject("Ribbon");
  o->SetActive(false);
  auto* player = o->AddComponent<Animation>();
  player->playAutomatically = false;
  player->AddClip(Clip("Idle"));
  player->AddClip(Clip("Wave"));
  player->AddClip(Clip("Shine"));
  auto* legacy = o->AddComponent<AnimationScript>();
  legacy->stateName = "Wave";
  legacy->selectedstatename = "Shine";
  o->SetActive(true);
  EXPECT_EQ(player->CurrentClip(), "Wave");
  o->SendMessage("selectanimationplay", {});
  EXPECT_EQ(player->CurrentClip(), "Shine");
}

TEST_F(UiBehavioursTest, CustomSceneEventFiresItsBoundEventByNameToo) {
  auto* event = world.CreateObject("Trigger")->AddComponent<CustomSceneEvent>();
  int fired = 0;
  event->customEvent.AddListener([&fired] { ++fired; });
  event->CallEvent();
  event->gameObject()->SendMessage("CallEvent", {});
  EXPECT_EQ(fired, 2);
}

struct EditorCase {
  const char* name;
  bool first, second;
  const char* line;  // "" for none
};
void PrintTo(const EditorCase& c, std::ostream* os) {
  *os << c.name;
}
const EditorCase kEditorCases[] = {{"Neither", false, false, ""},
                                   {"First", true, false, "Function1"},
                                   {"Second", false, true, "Function2"},
                                   {"BothWritesTheFirstOnly", true, true, "Function1"}};

class EditorButtonTest : public UiBehavioursTest,
                         public ::testing::WithParamInterface<EditorCase> {};

TEST_P(EditorButtonTest, WritesOneLineAndClearsBothSwitches) {
  const EditorCase& c = GetParam();
  Log::SetQuiet(true);
  auto* editor = world.CreateObject("Editor")->AddComponent<EditorButton>();
  Frames(1);
  Log::ClearRecorded();
  editor->buttonDisplayName = c.first;
  editor->buttonDisplayName2 = c.second;
  Frames(2);
  std::vector<std::string> expected;
  if (*c.line) expected.push_back(c.line);
  EXPECT_EQ(Log::Recorded(), expected);
  EXPECT_FALSE(editor->buttonDisplayName);
  EXPECT_FALSE(editor->buttonDisplayName2);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorButtonTest, ::testing::ValuesIn(kEditorCases), RowName());

}  // namespace
