#include <SDL_events.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLayout.h"

using namespace engine;

namespace {

// A 1280x720 screen with canvas units equal to pixels; y up in the canvas, down on the screen.
class FocusNavigatorTest : public ::testing::Test {
 protected:
  void SetUp() override { Canvas::SetScreenSize({1280, 720}); }
  void TearDown() override { Input::Main().ReleaseAll(); }

  Button* MakeButton(const std::string& name, GameObject* parent, Vec2 at, Vec2 size = {120, 80}) {
    GameObject* go = CreateUiObject(name, parent, RectDef::At({0.5f, 0.5f}, size, at));
    go->AddComponent<UiImage>();
    auto* b = go->AddComponent<Button>();
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  void Send(SDL_Event e) {
    Input::Main().BeginFrame();
    Input::Main().HandleEvent(e);
    world.Frame();
  }
  void Key(SDL_Scancode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = key;
    Send(e);
    e.type = SDL_KEYUP;
    Send(e);
  }
  void Pad(SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = 3;
    e.cbutton.button = Uint8(button);
    Send(e);
    e.type = SDL_CONTROLLERBUTTONUP;
    Send(e);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame();
  }
  std::string Focused() const {
    Button* b = navigator->Focused();
    return b ? b->gameObject()->name : "";
  }
  std::vector<std::string> CandidateNames() const {
    std::vector<std::string> names;
    for (Button* b : FocusNavigator::Candidates(world)) names.push_back(b->gameObject()->name);
    std::sort(names.begin(), names.end());
    return names;
  }

  World world;
  GameObject* canvas = CreateCanvas();
  FocusNavigator* navigator = world.CreateObject("Focus")->AddComponent<FocusNavigator>();
  std::vector<std::string> clicks;
};

TEST_F(FocusNavigatorTest, OnlyButtonsAPointerCouldPressTakeTheFocus) {
  MakeButton("shown", canvas, {-400, 0});
  MakeButton("hidden", canvas, {-200, 0})->gameObject()->SetActive(false);
  MakeButton("switched off", canvas, {0, 0})->SetEnabled(false);
  MakeButton("not interactable", canvas, {200, 0})->interactable = false;
  GameObject* group = CreateUiObject("Group", canvas, RectDef::Stretch());
  group->AddComponent<CanvasGroup>()->interactable = false;
  MakeButton("in a locked group", group, {400, 0});
  MakeButton("covered", canvas, {0, 200});
  CreateUiObject("Cover", canvas, RectDef::At({0.5f, 0.5f}, {300, 200}, {0, 200}))
      ->AddComponent<UiImage>();
  MakeButton("cover lets presses through", canvas, {0, -200});
  auto* glass = CreateUiObject("Glass", canvas, RectDef::At({0.5f, 0.5f}, {300, 200}, {0, -200}))
                    ->AddComponent<UiImage>();
  glass->raycastTarget = false;
  Frames(1);
  EXPECT_EQ(CandidateNames(), (std::vector<std::string>{"cover lets presses through", "shown"}));
}

TEST_F(FocusNavigatorTest, ArrowsAndTheDPadMoveToTheNearestButtonThatWay) {
  // A row of three over a row of two.
  MakeButton("top left", canvas, {-300, 100});
  MakeButton("top middle", canvas, {0, 100});
  MakeButton("top right", canvas, {300, 100});
  MakeButton("bottom left", canvas, {-150, -100});
  MakeButton("bottom right", canvas, {150, -100});
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(Focused(), "top middle") << "the first key shows the focus nearest the middle";
  EXPECT_TRUE(navigator->FocusShown());
  struct Step {
    bool pad;
    SDL_Scancode key;
    SDL_GameControllerButton button;
    const char* focused;
  };
  const Step steps[] = {
      {false, SDL_SCANCODE_RIGHT, {}, "top right"},
      {false, SDL_SCANCODE_RIGHT, {}, "top right"},  // nothing further: it stays
      {false, SDL_SCANCODE_DOWN, {}, "bottom right"},
      {true, {}, SDL_CONTROLLER_BUTTON_DPAD_LEFT, "bottom left"},
      {true, {}, SDL_CONTROLLER_BUTTON_DPAD_UP, "top left"},
      {true, {}, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "top middle"},
      {false, SDL_SCANCODE_DOWN, {}, "bottom left"},
  };
  for (const Step& s : steps) {
    if (s.pad) {
      Pad(s.button);
    } else {
      Key(s.key);
    }
    EXPECT_EQ(Focused(), s.focused);
  }
  EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusNavigatorTest, EnterSpaceAndAPressTheFocusedButtonAsAClickWould) {
  MakeButton("go", canvas, {0, 0});
  Key(SDL_SCANCODE_RETURN);
  EXPECT_TRUE(clicks.empty()) << "the first key only shows the focus";
  Key(SDL_SCANCODE_RETURN);
  Key(SDL_SCANCODE_SPACE);
  Pad(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(clicks, (std::vector<std::string>{"go", "go", "go"}));
}

TEST_F(FocusNavigatorTest, TheFocusLeavesAButtonThatCannotBePressedAnyMore) {
  Button* near = MakeButton("near", canvas, {-100, 0});
  Button* far = MakeButton("far", canvas, {400, 0});
  Key(SDL_SCANCODE_LEFT);
  ASSERT_EQ(Focused(), "near");
  near->interactable = false;
  Key(SDL_SCANCODE_RETURN);
  EXPECT_EQ(Focused(), "far");
  EXPECT_EQ(clicks, std::vector<std::string>{"far"});
  far->gameObject()->SetActive(false);
  Frames(1);
  Key(SDL_SCANCODE_RETURN);
  EXPECT_EQ(Focused(), "");
  EXPECT_EQ(clicks, std::vector<std::string>{"far"}) << "nothing left to press";
}

TEST_F(FocusNavigatorTest, EscapeAndBGoBack) {
  int backs = 0;
  navigator->onBack.AddListener([&] { ++backs; });
  Key(SDL_SCANCODE_ESCAPE);
  Pad(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(backs, 2);
}

TEST_F(FocusNavigatorTest, ALongListScrollsToTheFocusedButton) {
  GameObject* view = CreateUiObject("View", canvas, RectDef::At({0.5f, 0.5f}, {400, 120}));
  view->AddComponent<UiImage>();
  view->AddComponent<RectMask>();
  GameObject* content = CreateUiObject("Content", view, {{0, 0}, {0, 1}, {0, 0.5f}, {1000, 0}, {}});
  for (int i = 0; i < 10; ++i) {
    GameObject* go =
        CreateUiObject("Item " + std::to_string(i), content,
                       {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {80, 80}, {50 + 100.0f * float(i), 0}});
    go->AddComponent<UiImage>();
    go->AddComponent<Button>();
  }
  auto* list = view->AddComponent<ScrollRect>();
  list->viewport = view->GetComponent<RectTransform>();
  list->content = content->GetComponent<RectTransform>();
  int moved = 0;
  list->onValueChanged.AddListener([&](Vec2) { ++moved; });
  Frames(1);
  EXPECT_EQ(FocusNavigator::Candidates(world).size(), 10u) << "scrolled out, still reachable";
  Key(SDL_SCANCODE_LEFT);
  const std::string first = Focused();
  for (int i = 0; i < 12; ++i) Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(Focused(), "Item 9") << "from " << first;
  EXPECT_FLOAT_EQ(list->horizontalNormalizedPosition(), 1);
  EXPECT_GT(moved, 0) << "the list reports the move, as a drag would";
  for (int i = 0; i < 12; ++i) Key(SDL_SCANCODE_LEFT);
  EXPECT_EQ(Focused(), "Item 0");
  EXPECT_FLOAT_EQ(list->horizontalNormalizedPosition(), 0);
}

TEST_F(FocusNavigatorTest, TheMarkerFramesTheFocusedButton) {
  GameObject* layer = world.CreateObject("Layer");
  layer->AddComponent<Canvas>()->sortOrder = 5;
  GameObject* ring = CreateUiObject("Ring", layer);
  navigator->marker = ring->GetComponent<RectTransform>();
  navigator->markerMargin = 10;
  MakeButton("go", canvas, {100, 50}, {200, 100});
  Frames(1);
  EXPECT_FALSE(ring->activeSelf()) << "hidden until a key shows the focus";
  Key(SDL_SCANCODE_DOWN);
  ASSERT_TRUE(ring->activeSelf());
  const Rect bounds = Locate(*ring)->ScreenBounds();
  // The button spans x 640..840 and y 260..360 on the screen.
  EXPECT_FLOAT_EQ(bounds.x, 630);
  EXPECT_FLOAT_EQ(bounds.y, 250);
  EXPECT_FLOAT_EQ(bounds.w, 220);
  EXPECT_FLOAT_EQ(bounds.h, 120);
}

}  // namespace
