// The daily reward's widgets: its button on the main screen, its panel with the row of days,
// the "no video" message and the coin celebration after a claim.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/GameEconomy.h"
#include "menu/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAnimation.h"
#include "platform/ui/UiImage.h"
#include "rewards/DailyRewared.h"
#include "scenes/MenuLook.h"
#include "scenes/MenuScreens.h"

using namespace engine;
using namespace widgets;
using namespace menulook;

namespace {

constexpr Color kRibbon = Color::Hex(0xffc93c);
constexpr Color kBox = Color::Hex(0xe8412c);
constexpr Color kTile = Color::Hex(0x2a3d5e);

UiImage* Decor(GameObject* parent, std::string name, const RectDef& def, Color color,
               const char* picture = nullptr, float corner = 0) {
  UiImage* image = widgets::Image(parent, std::move(name), def, color, picture, corner);
  image->raycastTarget = false;
  return image;
}

// A wrapped present: box, lid, ribbon and bow, drawn in `def`.
GameObject* GiftBox(GameObject* parent, const RectDef& def) {
  GameObject* gift = CreateUiObject("Gift", parent, def);
  const float w = def.size.x, h = def.size.y;
  Decor(gift, "Bow Left", RectDef::At({0.5f, 1}, {w * 0.3f, h * 0.26f}, {-w * 0.13f, 0}), kRibbon,
        nullptr, w * 0.13f);
  Decor(gift, "Bow Right", RectDef::At({0.5f, 1}, {w * 0.3f, h * 0.26f}, {w * 0.13f, 0}), kRibbon,
        nullptr, w * 0.13f);
  Decor(gift, "Box", RectDef::At({0.5f, 0}, {w * 0.8f, h * 0.56f}), kBox, nullptr, w * 0.06f);
  Decor(gift, "Lid", RectDef::At({0.5f, 0}, {w * 0.92f, h * 0.2f}, {0, h * 0.54f}),
        kBox.Scaled(0.85f), nullptr, w * 0.05f);
  Decor(gift, "Ribbon", RectDef::At({0.5f, 0}, {w * 0.16f, h * 0.74f}), kRibbon);
  return gift;
}

// One day of the row: its title, what it pays, the rim of the day on offer and the tick of the
// days before it. A press on the day on offer claims it, as the claim button does.
void DayIcon(GameObject* row, DailyRewared* daily, const DailyReward& gift, float x, float width) {
  GameObject* holder =
      CreateUiObject(gift.rewardTilte, row, RectDef::At({0.5f, 0.5f}, {width, 186}, {x, 0}));
  GameObject* rim =
      Decor(holder, "Offered", RectDef::Stretch(-6), kGold, nullptr, 24)->gameObject();
  UiImage* face = widgets::Image(holder, "Day Face", RectDef::Stretch(), kTile, nullptr, 20);
  GameObject* f = face->gameObject();
  Label(f, "Title", RectDef::At({0.5f, 1}, {width, 36}, {0, -10}), gift.rewardTilte, 26, kGold);
  Decor(f, "Coin", RectDef::At({0.5f, 0.5f}, {62, 62}, {0, 12}), kWhite, "coin");
  Label(f, "Coins", RectDef::At({0.5f, 0}, {width, 34}, {0, gift.Gems > 0 ? 40.0f : 20.0f}),
        std::to_string(gift.Coins), 28, kWhite);
  if (gift.Gems > 0) {
    Decor(f, "Gem", RectDef::At({0.5f, 0}, {30, 30}, {-24, 10}), kWhite, "gem");
    Label(f, "Gems", RectDef::At({0.5f, 0}, {60, 30}, {18, 10}), std::to_string(gift.Gems), 24,
          Color::Hex(0x7fe3ff));
  }
  // Over the day's coin, once the day is behind.
  UiImage* tick = Decor(holder, "Claimed", RectDef::At({0.5f, 0.5f}, {66, 66}, {0, 12}),
                        Color::Hex(0x2fb36d), nullptr, 33);
  Decor(tick->gameObject(), "Check", RectDef::Stretch(12), kWhite, "check");
  Button* press = OnPress(AddButton(f, face, nullptr), "ClaimDailyReward", false,
                          [daily] { daily->ClaimDailyReward(false); });
  press->disabledColor = Color{0.6f, 0.6f, 0.65f, 0.55f};
  daily->scrollerIcons.push_back(press);
  daily->scrollerHighlights.push_back(rim);
  daily->scrollerTicks.push_back(tick->gameObject());
}

// The row of days, as wide as the panel allows.
void DayRow(GameObject* panel, DailyRewared* daily, const std::vector<DailyReward>& gifts) {
  GameObject* row =
      CreateUiObject("scrollerIcons", panel, RectDef::At({0.5f, 1}, {1060, 200}, {0, -96}));
  const float n = float(std::max<size_t>(gifts.size(), 1));
  const float step = std::min(148.0f, 1060 / n);
  for (size_t i = 0; i < gifts.size(); ++i) {
    DayIcon(row, daily, gifts[i], (float(i) - (n - 1) / 2) * step, step - 14);
  }
}

// Coins bursting from the middle of the screen, with what the claim paid; it lets presses
// through, and the daily reward hides it again.
void CoinCelebration(GameObject* mainmenu, DailyRewared* daily) {
  GameObject* shaska = CreateUiObject("CoinsShaska", mainmenu, RectDef::Stretch());
  GameObject* burst =
      CreateUiObject("Burst", shaska, RectDef::At({0.5f, 0.5f}, {600, 600}, {0, 30}));
  auto* pop = burst->AddComponent<TweenAnimation>();
  pop->from = {0.2f, 0.2f, 1};
  pop->to = {1, 1, 1};
  pop->duration = 0.5f;
  pop->ease = Ease::OutBack;
  pop->realTime = true;
  Decor(burst, "Glow", RectDef::At({0.5f, 0.5f}, {420, 420}), Color::Hex(0xffd27a, 0.28f), nullptr,
        210);
  for (int i = 0; i < 10; ++i) {
    const float a = float(i) * 2 * kPi / 10;
    const float size = i % 2 ? 58.0f : 74.0f;
    Decor(burst, "Coin",
          RectDef::At({0.5f, 0.5f}, {size, size}, {215 * std::cos(a), 215 * std::sin(a)}), kWhite,
          "coin");
  }
  Decor(burst, "Big Coin", RectDef::At({0.5f, 0.5f}, {170, 170}), kWhite, "coin");
  UiImage* pill = Decor(shaska, "Paid", RectDef::At({0.5f, 0.5f}, {620, 84}, {0, -250}),
                        Color::Hex(0x05070d, 0.7f), nullptr, 42);
  daily->CoinsShaskaText = Label(pill->gameObject(), "Text", RectDef::Stretch(), "", 44, kGold);
  shaska->SetActive(false);
  daily->CoinsShaska = shaska;
}

}  // namespace

void BuildDailyRewardButton(GameObject* mainScreen, MainMenuController* menu) {
  GameObject* holder = CreateUiObject("dailyrewardButton", mainScreen,
                                      // Pivot in the middle: the pulse swells it about its centre.
                                      {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {236, 196}, {158, -30}});
  auto* pulse = holder->AddComponent<TweenAnimation>();
  pulse->from = {1, 1, 1};
  pulse->to = {1.09f, 1.09f, 1};
  pulse->duration = 0.55f;
  pulse->loops = -1;
  pulse->loopType = LoopType::Yoyo;
  pulse->ease = Ease::InOutQuad;
  pulse->playOnEnable = false;
  // The component lives on the main screen's button, so it looks at the clock each time the main
  // screen opens.
  auto* daily = holder->AddComponent<DailyRewared>();
  // The next unclaimed gift in order, whatever the days passed: a missed day loses nothing and
  // the row fills up day by day.
  daily->_DailyRewardPAttern = DailyRewaredPattern::System_3;
  daily->dailyrewardButton = holder;
  daily->dailyrewardButtonPulse = pulse;
  menu->dailyReward = daily;

  Decor(holder, "Shadow", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -7}}, Color::Hex(0x5a2673),
        nullptr, 34);
  UiImage* face =
      widgets::Image(holder, "Daily Reward", RectDef::Stretch(), Color::Hex(0x8e44ad), nullptr, 34);
  OnPress(AddButton(face->gameObject(), face, nullptr), "OpenDailyRewardPanel",
          [daily] { daily->OpenDailyRewardPanel(); });
  GameObject* f = face->gameObject();
  GiftBox(f, RectDef::At({0.5f, 1}, {90, 84}, {0, -14}));
  ShadowedLabel(f, "Caption", RectDef::At({0.5f, 0}, {220, 32}, {0, 64}), "DAILY GIFT", 26, kWhite,
                2);
  UiImage* pill = Decor(f, "Timer Back", RectDef::At({0.5f, 0}, {186, 44}, {0, 14}),
                        Color::Hex(0x05070d, 0.55f), nullptr, 22);
  daily->buttonTimerText =
      Label(pill->gameObject(), "buttonTimerText", RectDef::Stretch(), "CLAIM Now!", 26, kGold);
  // The highlight: a badge at the button's corner while a gift waits.
  UiImage* badge =
      Decor(daily->buttonTimerText->gameObject(), "Highlight",
            RectDef::At({1, 1}, {50, 50}, {30, 146}), Color::Hex(0xe8412c), nullptr, 25);
  Label(badge->gameObject(), "Mark", RectDef::Stretch(), "!", 34, kWhite);
  badge->gameObject()->SetActive(false);
}

void BuildDailyRewardPanel(GameObject* mainmenu, MainMenuController* menu,
                           const GameEconomy* catalogue) {
  DailyRewared* daily = menu->dailyReward;
  if (!daily) return;
  GameObject* p = nullptr;
  GameObject* panel = Popup(mainmenu, "dailyRewardPanel", {1140, 570}, &p);
  daily->dailyRewardPanel = panel;
  ShadowedLabel(p, "Title", RectDef::At({0.5f, 1}, {800, 64}, {0, -24}), "DAILY REWARD", 54, kGold);
  daily->crossButton =
      OnPress(IconButton(p, "Close Daily Reward", RectDef::At({1, 1}, {78, 78}, {-22, -22}),
                         Color::Hex(0xe8412c), "close", nullptr),
              "CloseDailyRewardPanel", [daily] { daily->CloseDailyRewardPanel(); })
          ->gameObject();

  if (catalogue) DayRow(p, daily, catalogue->daily_Rewards);

  // The gift on offer.
  daily->rewardImage = GiftBox(p, RectDef::At({0.5f, 1}, {110, 100}, {-250, -310}));
  daily->rewardTitle =
      Label(p, "rewardTitle", RectDef::At({0.5f, 1}, {440, 50}, {70, -304}), "", 44, kWhite);
  daily->rewardGiven =
      Label(p, "rewardGiven", RectDef::At({0.5f, 1}, {440, 50}, {70, -358}), "", 42, kGold);
  // Counting down.
  daily->AfterClaimText = Label(p, "AfterClaimText", RectDef::At({0.5f, 1}, {800, 44}, {0, -306}),
                                "NEXT GIFT IN", 34, kWhite)
                              ->gameObject();
  daily->DailyReward_Timer =
      Label(p, "DailyReward_Timer", RectDef::At({0.5f, 1}, {800, 84}, {0, -352}), "", 76, kGold);

  daily->claimButton =
      OnPress(PictureButton(p, "Claim", RectDef::At({0.5f, 0}, {300, 96}, {-170, 30}),
                            "button_green", "CLAIM", 42, nullptr),
              "ClaimDailyReward", false, [daily] { daily->ClaimDailyReward(false); });
  Button* twice =
      OnPress(PictureButton(p, "Double Reward", RectDef::At({0.5f, 0}, {300, 96}, {170, 30}),
                            "button_orange", "x2 COINS", 38, nullptr, 34),
              "ShowReward", [daily] { daily->ShowReward(); });
  Decor(twice->gameObject(), "Video", RectDef::At({0, 0.5f}, {52, 52}, {18, 4}), kWhite, "video");
  daily->doubleRewardButton = twice->gameObject();
  panel->SetActive(false);

  daily->videoNotAvail =
      MessagePopup(mainmenu, "videoNotAvail", "NO VIDEO",
                   "No video is ready right now. Claim your gift, or try again in a moment.", "OK",
                   "CloseVideoNotAvail", [daily] { daily->CloseVideoNotAvail(); });
  CoinCelebration(mainmenu, daily);
}
