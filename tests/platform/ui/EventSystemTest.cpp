/*
 * Drives EventSystem with made-up pointer and SDL events and checks how buttons, sliders, triggers
 * and scroll views answer. Buttons made by the fixture write their downs, ups and clicks into one
 * shared log, so a test compares the whole sequence and notices a missing, extra or misplaced
 * event. Pointer positions are screen pixels with y growing downwards, while anchors count y
 * upwards, so anchor {0, 0} is the bottom left corner of the screen. Pointer calls take effect at
 * once; time passes when a test runs world frames. The scroll tests extend the same fixture with a
 * masked list of twelve buttons.
 */
#include <SDL_events.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// A 1280x720 screen with canvas units equal to pixels: the centre is (640, 360).
class UiInputTest : public ::testing::Test {
 protected:
  // The screen size is static state of Canvas, so it is set again before each test instead of
  // relying on what an earlier one left.
  void SetUp() override { Canvas::SetScreenSize({1280, 720}); }

  // Members are initialised in this order: the world has to exist before the event system that
  // refers to it and before the canvas is created.
  World world;
  EventSystem events{world};
  GameObject* canvas = CreateCanvas();
  Log log;

  // Builds a button that reports to the log under its own name. The listeners copy the name,
  // because the caller may pass a temporary string that is gone when they run; they also hold the
  // fixture's address, so they are valid for the length of one test.
  Button* MakeButton(const std::string& name, GameObject* parent, RectDef def = {}) {
    GameObject* go = CreateUiObject(name, parent, def);
    go->AddComponent<UiImage>();
    auto* b = go->AddComponent<Button>();
    b->onDown.AddListener([this, name] { log.push_back(name + " down"); });
    b->onUp.AddListener([this, name] { log.push_back(name + " up"); });
    b->onClick.AddListener([this, name] { log.push_back(name + " click"); });
    return b;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame();
  }
};

constexpr Vec2 kCentre{640, 360};
constexpr Vec2 kAway{100, 100};

TEST_F(UiInputTest, ClickIsAnUpOverTheButtonThatGotTheDown) {
  // Centred, the button covers x 540..740 and y 310..410, so kCentre and (650, 370) are on it and
  // kAway is not.
  Button* b = MakeButton("hop", canvas, {.size = {200, 100}});
  struct Case {
    const char* name;
    std::vector<Vec2> moves;
    Vec2 up;
    Log expected;
  };
  const Case cases[] = {
      {"tap", {}, kCentre, {"hop down", "hop up", "hop click"}},
      {"slide off and back", {kAway, {650, 370}}, {650, 370}, {"hop down", "hop up", "hop click"}},
      {"let go elsewhere", {kAway}, kAway, {"hop down", "hop up"}},
  };
  for (const Case& c : cases) {
    log.clear();
    events.PointerDown(PointerEvent::kMousePointer, kCentre);
    // Frames without pointer input must not end the hold.
    Frames(3);
    EXPECT_TRUE(b->IsHeld()) << c.name << ": held across frames";
    for (Vec2 m : c.moves) {
      events.PointerMove(PointerEvent::kMousePointer, m);
      EXPECT_TRUE(b->IsHeld()) << c.name << ": a hold survives leaving the button";
    }
    // A click depends on which element is under the pointer at the up, not on where the down was:
    // (650, 370) still clicks after a press at (640, 360).
    events.PointerUp(PointerEvent::kMousePointer, c.up);
    EXPECT_FALSE(b->IsHeld());
    EXPECT_EQ(log, c.expected) << c.name;
  }
  // A press that starts off the button never reaches it.
  log.clear();
  // The up at the centre is over the button, but this pointer went down elsewhere, so not even an
  // up is logged.
  events.PointerDown(1, kAway);
  events.PointerUp(1, kCentre);
  EXPECT_TRUE(log.empty());
}

TEST_F(UiInputTest, DisablingAHeldButtonReleasesItOnlyWhenAskedTo) {
  // Each button sits flush in its corner: accelerate covers x 1180..1280 and brake x 0..100, both
  // y 620..720. The presses below land on their centres.
  Button* accelerate = MakeButton("accelerate", canvas, RectDef::At({1, 0}, {100, 100}));
  Button* brake = MakeButton("brake", canvas, RectDef::At({0, 0}, {100, 100}));
  // Brake keeps the default, so the two differ in this flag alone.
  accelerate->callButtonUpOnDisable = true;
  events.PointerDown(1, {1230, 670});
  events.PointerDown(2, {50, 670});
  EXPECT_TRUE(accelerate->IsHeld() && brake->IsHeld());

  accelerate->gameObject()->SetActive(false);
  brake->gameObject()->SetActive(false);
  // One up for two disabled buttons, and no click for either: a release by disabling does not
  // count as a tap.
  EXPECT_EQ(log, (Log{"accelerate down", "brake down", "accelerate up"}));
  EXPECT_FALSE(accelerate->IsHeld());
  EXPECT_FALSE(brake->IsHeld()) << "the hold is dropped, silently";

  // Shown again, the fingers lifting later change nothing.
  accelerate->gameObject()->SetActive(true);
  brake->gameObject()->SetActive(true);
  events.PointerUp(1, {1230, 670});
  events.PointerUp(2, {50, 670});
  EXPECT_EQ(log.size(), 3u);

  // Released from code (a new vehicle takes over the controls).
  events.PointerDown(1, {1230, 670});
  // Release raises the up itself and ends the hold, which leaves the finger's own up with nothing
  // to report.
  accelerate->Release();
  events.PointerUp(1, {1230, 670});
  EXPECT_EQ(log, (Log{"accelerate down", "brake down", "accelerate up", "accelerate down",
                      "accelerate up"}))
      << "no second up and no click after the release";
}

TEST_F(UiInputTest, NonInteractableButtonsCatchThePointerButIgnoreIt) {
  // Both buttons cover the centre. The smaller one is created later and so lies on top.
  MakeButton("below", canvas, {.size = {300, 300}});
  Button* locked = MakeButton("locked", canvas, {.size = {100, 100}});
  locked->interactable = false;
  events.PointerDown(1, kCentre);
  events.PointerUp(1, kCentre);
  EXPECT_TRUE(log.empty()) << "neither the locked button nor the one beneath";

  locked->interactable = true;
  // The button's own flag is on again, so from here the group on the same object is what decides.
  auto* group = locked->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  events.PointerDown(1, kCentre);
  events.PointerUp(1, kCentre);
  EXPECT_TRUE(log.empty()) << "a non-interactable group disables its buttons";

  // The button would now react if it were reached, but with blocksRaycasts off the search skips it
  // and finds the button beneath.
  group->interactable = true;
  group->blocksRaycasts = false;
  events.PointerDown(1, kCentre);
  events.PointerUp(1, kCentre);
  EXPECT_EQ(log, (Log{"below down", "below up", "below click"})) << "the pointer passes through";
}

TEST_F(UiInputTest, TheTopmostElementGetsThePress) {
  // Both cover x 540..740 and y 260..460; the later sibling is on top.
  MakeButton("first", canvas, {.size = {200, 200}});
  Button* second = MakeButton("second", canvas, {.size = {200, 200}});
  // A label and an icon on the button: the label lets the pointer through, the icon passes the
  // press up to its button.
  GameObject* icon = CreateUiObject("icon", second->gameObject(), {.size = {50, 50}});
  icon->AddComponent<UiImage>();
  // Created after the icon and stretched over the whole button, the label is topmost at the
  // centre, yet the raycast below still returns the icon.
  CreateUiObject("label", second->gameObject(), RectDef::Stretch())->AddComponent<Text>();
  EXPECT_EQ(events.Raycast(kCentre), icon);
  // The icon spans x 615..665 and y 335..385, so this point misses it and lands on the button
  // itself.
  EXPECT_EQ(events.Raycast({700, 300}), second->gameObject());
  events.PointerDown(1, kCentre);
  events.PointerUp(1, kCentre);
  EXPECT_EQ(log, (Log{"second down", "second up", "second click"}));

  log.clear();
  // A canvas with a higher sort order lies above the first canvas, whatever the sibling order
  // within that one.
  GameObject* popup = CreateCanvas({.name = "popup", .sortOrder = 1});
  MakeButton("popup", popup, {.size = {50, 50}});
  // Moving second to the front of the sibling list puts it at the bottom, which uncovers first.
  second->transform().SetAsFirstSibling();
  events.PointerDown(1, kCentre);
  events.PointerUp(1, kCentre);
  // Outside the 50x50 popup, so the press falls through to the lower canvas, where first is now on
  // top.
  events.PointerDown(1, {700, 300});
  events.PointerUp(1, {700, 300});
  EXPECT_EQ(
      log, (Log{"popup down", "popup up", "popup click", "first down", "first up", "first click"}));
}

TEST_F(UiInputTest, FingersHoldButtonsIndependently) {
  // Left covers x 0..200 and right x 1080..1280, both y 520..720, so fingers 10 and 12 share left
  // while 11 has right to itself.
  Button* left = MakeButton("left", canvas, RectDef::At({0, 0}, {200, 200}));
  Button* right = MakeButton("right", canvas, RectDef::At({1, 0}, {200, 200}));
  events.PointerDown(10, {100, 620});
  events.PointerDown(11, {1180, 620});
  events.PointerDown(12, {150, 650});  // a second finger on the same button
  EXPECT_TRUE(left->IsHeld() && right->IsHeld());
  events.PointerUp(10, {100, 620});
  EXPECT_TRUE(left->IsHeld()) << "the other finger still holds it";
  events.PointerUp(11, {1180, 620});
  events.PointerUp(12, {150, 650});
  // Left reports one down for its first finger, and one up and click when its last finger lifts.
  // The second press and the first lift add nothing to the log.
  EXPECT_EQ(log,
            (Log{"left down", "right down", "right up", "right click", "left up", "left click"}));
}

TEST_F(UiInputTest, AButtonDestroyedWhileHeldIsForgotten) {
  Button* b = MakeButton("pause", canvas);
  events.PointerDown(1, kCentre);
  world.Destroy(b->gameObject());
  // A frame passes between the destruction and the pointer's next events, which then refer to a
  // press whose button is gone. The log may hold the down alone, and b must not be used from here
  // on.
  Frames(1);
  events.PointerMove(1, kAway);
  events.PointerUp(1, kCentre);
  EXPECT_EQ(log, (Log{"pause down"}));
}

TEST_F(UiInputTest, SliderFollowsThePointerWithinItsRange) {
  // Centred, the track covers x 440..840, so a pointer at x stands for the share (x - 440) / 400
  // of the range.
  GameObject* go = CreateUiObject("volume", canvas, {.size = {400, 40}});
  go->AddComponent<UiImage>();
  GameObject* fill = CreateUiObject("fill", go, RectDef::Stretch());
  auto* slider = go->AddComponent<Slider>();
  slider->fillRect = fill->GetComponent<RectTransform>();
  slider->SetRange(10, 20);
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
  slider->SetValue(15);
  EXPECT_TRUE(changes.empty()) << "code setting the value raises nothing";
  // The fill's right anchor carries the share of the range: (15 - 10) / (20 - 10) = 0.5.
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.5f);

  struct Step {
    float x;
    float value;
  };
  // At x 740 the share is 300 / 400 = 0.75, giving 10 + 0.75 * 10 = 17.5. At x 1000 the pointer is
  // past the track's end; the slider still follows it but stops at 20.
  const Step steps[] = {{440, 10}, {740, 17.5f}, {1000, 20}, {640, 15}};
  events.PointerDown(1, {steps[0].x, 360});
  EXPECT_FLOAT_EQ(slider->value(), steps[0].value) << "the press sets the value at once";
  for (const Step& s : steps) {
    events.PointerMove(1, {s.x, 370});
    EXPECT_FLOAT_EQ(slider->value(), s.value) << s.x;
  }
  events.PointerUp(1, {640, 370});
  // One press and four moves give four changes: the first move repeats the x of the press, and a
  // value that stays the same raises nothing.
  EXPECT_EQ(changes, (std::vector<float>{10, 17.5f, 20, 15}));
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.5f);

  slider->wholeNumbers = true;
  // (751 - 440) / 400 = 0.7775 gives 17.775, which rounds to 18.
  events.PointerDown(1, {751, 360});
  EXPECT_EQ(slider->value(), 18);
  events.PointerUp(1, {751, 360});

  slider->interactable = false;
  // The left end would set 10 if the slider listened.
  events.PointerDown(1, {440, 360});
  events.PointerUp(1, {440, 360});
  EXPECT_EQ(slider->value(), 18) << "a gauge ignores the pointer";
}

// A horizontal list: a 400x100 viewport in the screen's centre (x 440..840) over content 1200
// wide, anchored at the viewport's left, holding buttons 100 wide side by side.
class ScrollViewTest : public UiInputTest {
 protected:
  // The base set-up runs first so that the screen size is in place before the list is built.
  void SetUp() override {
    UiInputTest::SetUp();
    GameObject* view = CreateUiObject("viewport", canvas, {.size = {400, 100}});
    view->AddComponent<UiImage>();
    view->AddComponent<RectMask>();
    scroll = view->AddComponent<ScrollRect>();
    // Content stretches to the viewport's height through its anchors, hence the size of 0 in y.
    // Its pivot on the left edge makes anchoredPosition.x equal the scroll offset: 0 at the start,
    // negative once scrolled.
    GameObject* content = CreateUiObject(
        "content", view,
        {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .size = {1200, 0}});
    scroll->content = content->GetComponent<RectTransform>();
    for (int i = 0; i < 12; ++i) {
      MakeButton("level" + std::to_string(i + 1), content,
                 {.anchorMin = {0, 0.5f},
                  .anchorMax = {0, 0.5f},
                  .pivot = {0, 0.5f},
                  .size = {100, 100},
                  .position = {100.0f * float(i), 0}});
    }
    // Keeps the horizontal part alone, as the list does not scroll vertically.
    scroll->onValueChanged.AddListener([this](Vec2 p) { moves.push_back(p.x); });
  }
  ScrollRect* scroll = nullptr;
  std::vector<float> moves;
};

TEST_F(ScrollViewTest, NormalisedPositionMapsTheContentAcrossTheViewport) {
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
  // The content can travel 1200 - 400 = 800 units, so position p puts it at x = -800 * p: 0.5
  // gives -400. Values outside 0..1 stop at the nearer end.
  const struct {
    float set, position, contentX;
  } cases[] = {{0.5f, 0.5f, -400},
               {1, 1, -800},
               {11.0f / 30, 11.0f / 30, -800 * 11.0f / 30},
               {1.5f, 1, -800},
               {-1, 0, 0}};
  for (const auto& c : cases) {
    scroll->SetHorizontalNormalizedPosition(c.set);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.position, 1e-5f) << c.set;
    EXPECT_NEAR(scroll->content->anchoredPosition().x, c.contentX, 1e-3f) << c.set;
  }
  EXPECT_TRUE(moves.empty()) << "only the player's moves raise the event";

  // What the mask hides does not catch the pointer: level 1 sits left of the viewport now.
  scroll->SetHorizontalNormalizedPosition(0.5f);
  // With the content moved by -400, level5 (content x 400..500) shows at screen x 440..540.
  EXPECT_EQ(events.Raycast({450, 360})->name, "level5");
  // Level4 reaches x 340..440 and would be hit here, but the viewport's mask starts at 440.
  EXPECT_EQ(events.Raycast({430, 360}), nullptr);
}

TEST_F(ScrollViewTest, DraggingScrollsAndCancelsTheButtonPress) {
  events.PointerDown(1, {490, 360});  // on level 1
  events.PointerMove(1, {485, 360});  // within the threshold: still a press
  EXPECT_EQ(log, (Log{"level1 down"}));
  events.PointerMove(1, {390, 360});
  EXPECT_EQ(log, (Log{"level1 down", "level1 up"})) << "the drag takes the pointer over";
  // The scroll counts from the point of the press, not from where the threshold was crossed: 490 -
  // 390 = 100 of 800 units.
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 100.0f / 800, 1e-4f);
  // This is 1490 pixels left of the press, far more than the 800 the content can travel.
  events.PointerMove(1, {-1000, 360});
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1) << "kept within the edge";
  events.PointerUp(1, {-1000, 360});
  EXPECT_EQ(log.size(), 2u) << "no click after a drag";
  ASSERT_FALSE(moves.empty());
  EXPECT_FLOAT_EQ(moves.back(), 1);

  // A tap on a button inside the list is an ordinary click.
  log.clear();
  // The list is still at its end, so level12 (content x 1100..1200) shows at x 740..840. The two
  // pixels of drift before the up stay within the drag threshold.
  events.PointerDown(1, {790, 360});
  events.PointerUp(1, {792, 360});
  EXPECT_EQ(log, (Log{"level12 down", "level12 up", "level12 click"}));
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndSlowsToAStop) {
  scroll->SetHorizontalNormalizedPosition(0.5f);
  events.PointerDown(1, {640, 360});
  // Eight pixels per frame to the left. Frames have to run between the moves, as a speed needs
  // elapsed time.
  for (int i = 1; i <= 5; ++i) {
    events.PointerMove(1, {640.0f - 8 * float(i), 360});
    Frames(1);
  }
  events.PointerUp(1, {600, 360});
  float released = scroll->horizontalNormalizedPosition();
  // Emptied so that what is found afterwards can come from the glide alone.
  moves.clear();
  Frames(10);
  float gliding = scroll->horizontalNormalizedPosition();
  EXPECT_GT(gliding, released) << "keeps moving the way it was flicked";
  EXPECT_FALSE(moves.empty()) << "a glide is the player's move too";
  // Frames are 1/60 s, so this is ten seconds. The ten frames after it must not change the
  // position by even a rounding step, which needs a velocity of exactly zero and not just a small
  // one.
  Frames(600);
  float settled = scroll->horizontalNormalizedPosition();
  Frames(10);
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), settled);
  EXPECT_EQ(scroll->velocity(), Vec2{});
  EXPECT_LE(settled, 1);
}

TEST_F(ScrollViewTest, ATriggerForPressesLeavesTheDraggingToTheView) {
  // The trigger sits on the same object as the ScrollRect and listens for presses. If it took the
  // drag as well, the list would not move.
  auto* trigger = scroll->gameObject()->AddComponent<EventTrigger>();
  trigger->On(PointerEventType::Down).AddListener([this] { log.push_back("viewport down"); });
  // Low buttons leave the viewport's upper strip (screen y 310..335) free.
  for (Transform* b : scroll->content->transform().children()) {
    // Centred on y 360, a button 50 high covers y 335..385, so the press at y 320 reaches the
    // viewport itself.
    b->gameObject().GetComponent<RectTransform>()->sizeDelta.y = 50;
  }
  events.PointerDown(1, {640, 320});
  events.PointerMove(1, {540, 320});
  events.PointerUp(1, {540, 320});
  EXPECT_EQ(log, (Log{"viewport down"}));
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 100.0f / 800, 1e-4f);
}

TEST_F(UiInputTest, SdlEventsAreMappedFromTheWindowOntoTheScreen) {
  MakeButton("centre", canvas);
  // Mouse positions arrive in window units and are scaled by 1280 / 640 = 2: (320, 180) becomes
  // the centre (640, 360).
  events.SetWindowSize({640, 360});  // a window half the size of its drawing (high density)

  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 320;
  e.button.y = 180;
  events.HandleEvent(e);
  // The same event is reused with a new type, so the button and the position of the down carry
  // over to the up.
  e.type = SDL_MOUSEBUTTONUP;
  events.HandleEvent(e);
  EXPECT_EQ(log, (Log{"centre down", "centre up", "centre click"}));

  log.clear();
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;
  events.HandleEvent(e);
  e.type = SDL_MOUSEBUTTONDOWN;
  // Back to the left button, so that the touch id is the one reason left to ignore this event.
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = SDL_TOUCH_MOUSEID;  // made up from a touch, which comes on its own
  events.HandleEvent(e);
  EXPECT_TRUE(log.empty());

  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 3;
  // SDL gives finger positions as fractions of the window, so 0.5 is the middle whatever the
  // window's size. The finger's id serves as the pointer id.
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.5f;
  events.HandleEvent(f);
  EXPECT_TRUE(events.IsPointerDown(3));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  events.HandleEvent(focus);
  EXPECT_FALSE(events.IsPointerDown(3));
  // The real lift comes after the pointer was already let go and must not add a second up.
  f.type = SDL_FINGERUP;
  events.HandleEvent(f);
  EXPECT_EQ(log, (Log{"centre down", "centre up"})) << "losing focus lets go without a click";
}

}  // namespace
