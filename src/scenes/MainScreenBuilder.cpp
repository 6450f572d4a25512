#include "menu/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TweenAnimation.h"
#include "platform/ui/UiImage.h"
#include "scenes/MenuLook.h"
#include "scenes/MenuScreens.h"
#include "scenes/MenuVideoOffers.h"

using namespace engine;
using namespace widgets;
using namespace menulook;

namespace {

// A round icon button with its caption below, its press named after `handler`.
void ActionButton(GameObject* panel, const char* name, float x, Color face, const char* icon,
                  const char* caption, std::string handler, std::function<void()> onClick) {
  OnPress(IconButton(panel, name, RectDef::At({0.5f, 0}, {84, 84}, {x, 86}), face, icon, nullptr),
          std::move(handler), std::move(onClick));
  ShadowedLabel(panel, std::string(name) + " Caption", RectDef::At({0.5f, 0}, {150, 30}, {x, 26}),
                caption, 22, kWhite, 2);
}

}  // namespace

void BuildMainScreen(GameObject* mainmenu, MainMenuController* menu) {
  GameObject* panel = CreateUiObject("MMPanel", mainmenu, RectDef::Stretch());
  OutlinedTitle(panel, "Logo", RectDef::At({0.5f, 1}, {1000, 150}, {0, -100}), "RIDGEFLIP", 128,
                kGold, Color::Hex(0x3a1d0f), 5);
  ShadowedLabel(panel, "Tagline", RectDef::At({0.5f, 1}, {1000, 44}, {0, -252}),
                "Ride the ridges. Land the flips.", 32);

  GameObject* pulse =
      CreateUiObject("Play", panel, RectDef::At({0.5f, 0.5f}, {400, 150}, {0, -40}));
  auto* beat = pulse->AddComponent<TweenAnimation>();
  beat->to = {1.06f, 1.06f, 1};
  beat->from = {1, 1, 1};
  beat->duration = 0.7f;
  beat->loops = -1;
  beat->loopType = LoopType::Yoyo;
  beat->ease = Ease::InOutQuad;
  Button* play = OnPress(PictureButton(pulse, "Play Button", RectDef::Stretch(), "button_green",
                                       "PLAY", 76, nullptr, 30),
                         "PlayButton", [menu] { menu->PlayButton(); });
  widgets::Image(play->gameObject(), "Icon", RectDef::At({0, 0.5f}, {64, 64}, {44, 4}), kWhite,
                 "play");

  ActionButton(panel, "Settings", -400, Color::Hex(0x3a7bd5), "settings", "SETTINGS",
               "ShowSettings", [menu] { menu->ShowSettings(); });
  ActionButton(panel, "Rate Us", -240, Color::Hex(0xf2a516), "star", "RATE US", "RateUsClicked",
               [menu] { menu->RateUsClicked(); });
  ActionButton(panel, "Share", -80, Color::Hex(0x2fb36d), "share", "SHARE", "ShareClicked",
               [menu] { menu->ShareClicked(); });
  ActionButton(panel, "More Games", 80, Color::Hex(0x8e44ad), "play", "MORE GAMES", "MoreApps",
               [menu] { menu->MoreApps(); });
  ActionButton(panel, "Privacy", 240, Color::Hex(0x5b6b82), "check", "PRIVACY", "PrivacyPolicy",
               [menu] { menu->PrivacyPolicy(); });
  ActionButton(panel, "Exit", 400, Color::Hex(0xe8412c), "close", "EXIT", "ExitApp",
               [menu] { menu->ExitApp(); });
  BuildCoinVideoButton(mainmenu, panel, menu);
  BuildDailyRewardButton(panel, menu);
  menu->MMPanel = panel;
}
