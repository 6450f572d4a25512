#include "scenes/MenuVideoOffers.h"

#include <functional>

#include "menu/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "scenes/MenuLook.h"

using namespace engine;
using namespace widgets;
using namespace menulook;

namespace {

constexpr Color kCard = Color::Hex(0x14213d, 0.85f);
constexpr Color kWatch = Color::Hex(0x59c135);

// A green pill with the video picture and "WATCH", pressed as `handler`; both sized by the
// pill's height.
Button* WatchButton(GameObject* parent, const RectDef& def, const char* handler,
                    std::function<void()> onClick) {
  const float h = def.size.y;
  UiImage* pill = widgets::Image(parent, "Watch", def, kWatch, nullptr, h / 2);
  widgets::Image(pill->gameObject(), "Video",
                 RectDef::At({0, 0.5f}, {0.7f * h, 0.7f * h}, {0.25f * h, 0}), kWhite, "video")
      ->raycastTarget = false;
  // The label fills what the picture leaves.
  const float left = 1.05f * h;
  ShadowedLabel(pill->gameObject(), "Label",
                {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-left - 0.2f * h, 0}, {left / 2 - 0.1f * h, 2}},
                "WATCH", 0.45f * h, kWhite, 2);
  return OnPress(AddButton(pill->gameObject(), pill, nullptr), handler, std::move(onClick));
}

}  // namespace

void BuildCoinVideoButton(GameObject* mainmenu, GameObject* panel, MainMenuController* menu) {
  // Right of Play, clear of the status bar above and the action buttons below.
  const auto show = [menu] { menu->ShowRewardedVideo_AllCoins2x(); };
  UiImage* card = widgets::Image(
      panel, "Btn_AllCoin2X", RectDef::At({1, 0.5f}, {236, 196}, {-40, -30}), kCard, nullptr, 26);
  GameObject* c = card->gameObject();
  c->AddComponent<CanvasGroup>();
  Label(c, "Caption", RectDef::At({0.5f, 1}, {220, 30}, {0, -14}), "FREE COINS", 22, kWhite);
  widgets::Image(c, "Coin", RectDef::At({0.5f, 1}, {56, 56}, {-58, -50}), kWhite, "coin")
      ->raycastTarget = false;
  Label(c, "Amount", RectDef::At({0.5f, 1}, {120, 56}, {28, -50}), "2000", 44, kGold);
  menu->Btn_AllCoin2X = OnPress(AddButton(c, card, nullptr), "ShowRewardedVideo_AllCoins2x", show);
  menu->btn_internalImage = WatchButton(c, RectDef::At({0.5f, 0}, {196, 58}, {0, 16}),
                                        "ShowRewardedVideo_AllCoins2x", show);
  menu->_txtTimeRemainAllCoin2x =
      Label(panel, "_txtTimeRemainAllCoin2x", RectDef::At({1, 0.5f}, {236, 40}, {-40, -152}), "",
            30, kGold);
  menu->_txtTimeRemainAllCoin2x->gameObject()->SetActive(false);

  menu->allCoins2xCongrats = MessagePopup(mainmenu, "allCoins2xCongrats", "2000 COINS!",
                                          "Thanks for watching. Come back tomorrow for more.", "OK",
                                          "CloseAllCoins2xCongrats");
}

void BuildFreeCoinsCard(GameObject* panel, MainMenuController* menu) {
  // Under the stat bars, clear of the strip of packs along the bottom.
  const RectDef def = RectDef::At({0, 0}, {236, 96}, {24, 124});
  UiImage* card = widgets::Image(panel, "Free Coins", def, kCard, nullptr, 20);
  Label(card->gameObject(), "Title", RectDef::At({0.5f, 1}, {def.size.x - 16, 30}, {0, -8}),
        "FREE COINS", 24, kGold);
  WatchButton(card->gameObject(), RectDef::At({0.5f, 0}, {def.size.x - 40, 48}, {0, 10}),
              "ShowRewardedVideo_FreeCoins", [menu] { menu->ShowRewardedVideo_FreeCoins(); });
}
