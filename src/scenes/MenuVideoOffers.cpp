#include "scenes/MenuVideoOffers.h"

#include <functional>

#include "menu/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "scenes/MenuLook.h"

using namespace engine;
using namespace widgets;
using namespace menulook;

namespace {

constexpr Color kCard = Color::Hex(0x14213d, 0.85f);
constexpr Color kWatch = Color::Hex(0x59c135);

// A green pill with the video picture and "WATCH", pressed as `handler`.
Button* WatchButton(GameObject* parent, const RectDef& def, const char* handler,
                    std::function<void()> onClick) {
  UiImage* pill = widgets::Image(parent, "Watch", def, kWatch, nullptr, def.size.y / 2);
  widgets::Image(pill->gameObject(), "Video", RectDef::At({0, 0.5f}, {40, 40}, {12, 0}), kWhite,
                 "video")
      ->raycastTarget = false;
  ShadowedLabel(pill->gameObject(), "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-56, 0}, {22, 2}},
                "WATCH", 26, kWhite, 2);
  return OnPress(AddButton(pill->gameObject(), pill, nullptr), handler, std::move(onClick));
}

}  // namespace

void BuildCoinVideoButton(GameObject* mainmenu, GameObject* panel, MainMenuController* menu) {
  // Right of Play, clear of the status bar above and the action buttons below.
  const auto show = [menu] { menu->ShowRewardedVideo_AllCoins2x(); };
  UiImage* card = widgets::Image(
      panel, "Btn_AllCoin2X", RectDef::At({1, 0.5f}, {236, 196}, {-40, -30}), kCard, nullptr, 26);
  GameObject* c = card->gameObject();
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

void BuildFreeCoinsCard(GameObject* strip, MainMenuController* menu, const RectDef& def) {
  UiImage* card = widgets::Image(strip, "Free Coins", def, kCard, nullptr, 20);
  Label(card->gameObject(), "Title", RectDef::At({0.5f, 1}, {def.size.x - 16, 30}, {0, -8}),
        "FREE COINS", 24, kGold);
  WatchButton(card->gameObject(), RectDef::At({0.5f, 0}, {def.size.x - 40, 48}, {0, 10}),
              "ShowRewardedVideo_FreeCoins", [menu] { menu->ShowRewardedVideo_FreeCoins(); });
}
