#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLayout.h"

using namespace engine;

namespace {

void ExpectRect(Rect actual, Rect expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.w, expected.w, 1e-3f) << what;
  EXPECT_NEAR(actual.h, expected.h, 1e-3f) << what;
}

TEST(CanvasScalerTest, MatchesWidthHeightOrTheirLogAverage) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  const Case cases[] = {
      {{1280, 720}, 0, 1},           {{1280, 720}, 1, 1},           {{1920, 1080}, 0, 1.5f},
      {{1920, 1080}, 0.5f, 1.5f},    {{1920, 1080}, 1, 1.5f},       {{1024, 768}, 0, 0.8f},
      {{1024, 768}, 1, 768 / 720.f}, {{1024, 768}, 0.5f, 0.92376f}, {{2560, 720}, 0.5f, 1.41421f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(CanvasScaler::ScaleFactor(c.screen, {1280, 720}, c.match), c.scale, 1e-4f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

class CanvasLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { Canvas::SetScreenSize({1280, 720}); }
  World world;
  GameObject* canvas = CreateCanvas({.matchWidthOrHeight = 1});

  Rect ScreenRect(GameObject* go) { return Locate(*go)->ScreenBounds(); }
};

TEST_F(CanvasLayoutTest, AnchorsPivotAndPositionPlaceElementsOnScreen) {
  // Canvas units at 1280x720 are screen pixels; y is up in canvas space and down on screen.
  struct Case {
    const char* name;
    RectDef def;
    Rect screen;
  };
  const Case cases[] = {
      {"centred point", {.size = {100, 50}}, {590, 335, 100, 50}},
      {"moved up and right", {.size = {100, 50}, .position = {10, 20}}, {600, 315, 100, 50}},
      {"upper-right corner", RectDef::At({1, 1}, {200, 100}, {-20, -10}), {1060, 10, 200, 100}},
      {"lower-left corner", RectDef::At({0, 0}, {200, 100}), {0, 620, 200, 100}},
      {"stretched", RectDef::Stretch(), {0, 0, 1280, 720}},
      {"stretched with margin", RectDef::Stretch(40), {40, 40, 1200, 640}},
      {"top bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {}}, {0, 0, 1280, 80}},
      {"left half, pivot corner",
       {{0, 0}, {0.5f, 1}, {0, 0}, {-20, -20}, {10, 10}},
       {10, 10, 620, 700}},
  };
  for (const Case& c : cases) {
    GameObject* go = CreateUiObject(c.name, canvas, c.def);
    ExpectRect(ScreenRect(go), c.screen, c.name);
  }
}

TEST_F(CanvasLayoutTest, NestedElementsFollowTheirParentScaleAndTurn) {
  GameObject* panel = CreateUiObject("panel", canvas, {.size = {400, 200}, .position = {100, 0}});
  GameObject* child = CreateUiObject("child", panel, RectDef::At({1, 1}, {100, 50}));
  ExpectRect(ScreenRect(child), {840, 260, 100, 50}, "child in the panel's upper right");

  // Scaling the panel about its pivot (its centre, at 740, 360) halves the child's offset too.
  panel->transform().SetLocalScale({0.5f, 0.5f, 1});
  ExpectRect(ScreenRect(child), {790, 310, 50, 25}, "scaled with the parent");

  // A quarter turn counter-clockwise takes the upper-right corner to the upper left.
  panel->transform().SetLocalScale({1, 1, 1});
  panel->transform().SetLocalEulerAngles({0, 0, 90});
  ExpectRect(ScreenRect(child), {640, 160, 50, 100}, "turned with the parent");
  auto placed = Locate(*child);
  EXPECT_TRUE(placed->Contains({665, 170}));
  EXPECT_FALSE(placed->Contains({840, 280}));
}

TEST_F(CanvasLayoutTest, ScaledCanvasKeepsTheLayoutOfTheReferenceResolution) {
  GameObject* corner = CreateUiObject("corner", canvas, RectDef::At({1, 1}, {200, 100}));
  GameObject* bar = CreateUiObject("bar", canvas, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {}});
  Canvas::SetScreenSize({1920, 1080});
  ExpectRect(ScreenRect(corner), {1620, 0, 300, 150}, "1.5 times at 1920x1080");
  ExpectRect(ScreenRect(bar), {0, 930, 1920, 150}, "");
  // Matching height on a 4:3 screen: the canvas is 960 units wide, still 720 tall.
  Canvas::SetScreenSize({1024, 768});
  EXPECT_NEAR(canvas->GetComponent<Canvas>()->size().x, 960, 1e-3f);
  ExpectRect(ScreenRect(corner),
             {1024 - 200 * 768 / 720.f, 0, 200 * 768 / 720.f, 100 * 768 / 720.f},
             "4:3 matching height");
}

TEST_F(CanvasLayoutTest, CollectsActiveElementsInDrawOrderWithGroupsAndMasks) {
  CreateUiObject("back", canvas, RectDef::Stretch());
  GameObject* view = CreateUiObject("view", canvas, {.size = {200, 100}});
  view->AddComponent<RectMask>();
  auto* group = view->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  group->interactable = false;
  GameObject* item = CreateUiObject("item", view, {.size = {400, 50}});
  auto* inner = item->AddComponent<CanvasGroup>();
  inner->alpha = 0.5f;
  inner->blocksRaycasts = false;
  GameObject* hidden = CreateUiObject("hidden", canvas);
  hidden->SetActive(false);
  CreateUiObject("under hidden", hidden);
  GameObject* top = CreateUiObject("top", canvas);

  std::vector<UiNode> nodes = CollectUi(*canvas->GetComponent<Canvas>(), {1280, 720});
  std::vector<std::string> names;
  for (auto& n : nodes) names.push_back(n.object->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "back", "view", "item", "top"}));

  const UiNode& v = nodes[2];
  const UiNode& i = nodes[3];
  EXPECT_FLOAT_EQ(v.alpha, 0.5f);
  EXPECT_FALSE(v.clip.has_value()) << "a mask clips its children, not itself";
  EXPECT_FLOAT_EQ(i.alpha, 0.25f);
  EXPECT_FALSE(i.interactable);
  EXPECT_FALSE(i.blocksRaycasts);
  ASSERT_TRUE(i.clip.has_value());
  ExpectRect(*i.clip, {540, 310, 200, 100}, "clipped to the viewport");
  EXPECT_TRUE(nodes[4].interactable && nodes[4].blocksRaycasts) << "siblings are not affected";

  top->transform().SetAsFirstSibling();
  nodes = CollectUi(*canvas->GetComponent<Canvas>(), {1280, 720});
  EXPECT_EQ(nodes[1].object, top) << "sibling order is draw order";
}

TEST_F(CanvasLayoutTest, RootCanvasesDrawBySortOrderNestedOnesWithTheirParent) {
  GameObject* overlay = CreateCanvas({.name = "overlay", .sortOrder = 5});
  CreateCanvas({.name = "hud", .sortOrder = -1});
  GameObject* nested = CreateUiObject("nested", overlay);
  nested->AddComponent<Canvas>()->sortOrder = -10;
  GameObject* off = CreateCanvas({.name = "off", .sortOrder = 100});
  off->SetActive(false);
  std::vector<std::string> order;
  for (Canvas* c : Canvas::InDrawOrder(world)) order.push_back(c->gameObject()->name);
  EXPECT_EQ(order, (std::vector<std::string>{"hud", "Canvas", "overlay"}));
}

TEST_F(CanvasLayoutTest, AnchoredPositionIsTheLocalPosition) {
  GameObject* go = CreateUiObject("a", canvas, {.position = {5, 6}});
  auto* rt = go->GetComponent<RectTransform>();
  EXPECT_EQ(go->transform().localPosition(), (Vec3{5, 6, 0}));
  go->transform().SetLocalPosition({7, 280, 0});  // what game code does to a UI child
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{7, 280}));
  ExpectRect(ScreenRect(go), {597, 30, 100, 100}, "moved by its local position");
}

}  // namespace
