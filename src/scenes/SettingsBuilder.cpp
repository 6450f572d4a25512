#include <string>

#include "menu/DisableMe.h"
#include "menu/MainMenuController.h"
#include "menu/StatusBarPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "scenes/MenuLook.h"
#include "scenes/MenuScreens.h"

using namespace engine;
using namespace widgets;
using namespace menulook;

namespace {

// A square toggle box; its check mark is the toggle object, shown while the setting is on.
GameObject* ToggleBox(GameObject* row, const char* name, std::string handler,
                      std::function<void()> onClick) {
  UiImage* box = widgets::Image(row, name, RectDef::At({1, 0.5f}, {76, 76}, {-10, 0}),
                                Color::Hex(0x0b1020, 0.7f), nullptr, 16);
  widgets::Image(box->gameObject(), "Rim", RectDef::Stretch(4), Color::Hex(0x2a3d5e), nullptr, 13);
  UiImage* check = widgets::Image(box->gameObject(), "Check", RectDef::Stretch(10), kGold, "check");
  check->raycastTarget = false;
  OnPress(AddButton(box->gameObject(), box, nullptr), std::move(handler), std::move(onClick));
  return check->gameObject();
}

GameObject* SettingRow(GameObject* panel, const char* caption, float y) {
  GameObject* row = CreateUiObject(std::string(caption) + " Row", panel,
                                   RectDef::At({0.5f, 1}, {760, 90}, {0, y}));
  Label(row, "Caption", RectDef::At({0, 0.5f}, {290, 50}, {10, 0}), caption, 32, kWhite,
        TextAnchor::MiddleLeft);
  return row;
}

// One energy message with an OK that closes the three.
GameObject* EnergyMessage(GameObject* mainmenu, MainMenuController* menu, const char* name,
                          const char* title, const char* text) {
  return MessagePopup(mainmenu, name, title, text, "OK", "CloseEnergyPanels",
                      [menu] { menu->CloseEnergyPanels(); });
}

}  // namespace

void BuildSettingsPanel(GameObject* mainmenu, MainMenuController* menu) {
  GameObject* p = nullptr;
  GameObject* settings = Popup(mainmenu, "settingsPanel", {900, 560}, &p);
  ShadowedLabel(p, "Title", RectDef::At({0.5f, 1}, {800, 60}, {0, -50}), "SETTINGS", 50, kGold);

  GameObject* graphics = SettingRow(p, "GRAPHICS", -140);
  const char* const levels[3] = {"LOW", "MEDIUM", "HIGH"};
  for (int n = 0; n < 3; ++n) {
    const RectDef at = RectDef::At({1, 0.5f}, {140, 70}, {-10 - float(2 - n) * 150, 0});
    UiImage* face = widgets::Image(graphics, std::string("Graphics ") + levels[n], at,
                                   Color::Hex(0x2a3d5e), nullptr, 14);
    // The marker: a gold rim around the chosen level.
    UiImage* marker =
        widgets::Image(face->gameObject(), "Chosen", RectDef::Stretch(-5), kGold, nullptr, 18);
    marker->raycastTarget = false;
    marker->transform().SetAsFirstSibling();
    widgets::Image(face->gameObject(), "Face", RectDef::Stretch(), Color::Hex(0x2a3d5e), nullptr,
                   14)
        ->raycastTarget = false;
    Label(face->gameObject(), "Label", RectDef::Stretch(), levels[n], 26);
    OnPress(AddButton(face->gameObject(), face, nullptr), "SelectGraphicsSetting", n,
            [menu, n] { menu->SelectGraphicsSetting(n); });
    menu->graphicsLevelButtons.push_back(marker->gameObject());
  }
  menu->musicToggle = ToggleBox(SettingRow(p, "MUSIC", -250), "Music Toggle", "ToggleMusicSetting",
                                [menu] { menu->ToggleMusicSetting(); });
  menu->invertYAxisToggle =
      ToggleBox(SettingRow(p, "INVERT Y AXIS", -350), "Invert Y Toggle", "ToggleInvertYAxisSetting",
                [menu] { menu->ToggleInvertYAxisSetting(); });
  OnPress(PictureButton(p, "Save", RectDef::At({0.5f, 0}, {250, 92}, {140, 30}), "button_green",
                        "SAVE", 38, nullptr),
          "SaveSettings", [menu] { menu->SaveSettings(); });
  OnPress(PictureButton(p, "Cancel", RectDef::At({0.5f, 0}, {250, 92}, {-140, 30}), "button_grey",
                        "CANCEL", 38, nullptr),
          "DiscardSettings", [menu] { menu->DiscardSettings(); });
  settings->SetActive(false);
  menu->settingsPanel = settings;
}

void BuildStatusBar(GameObject* mainmenu, MainMenuController* menu) {
  GameObject* bar =
      CreateUiObject("statusBarPanel", mainmenu, RectDef::At({1, 1}, {568, 60}, {-24, -28}));
  // Energy: a gauge of eight points, the countdown to the next, and the refill button.
  UiImage* energy = widgets::Image(bar, "Energy", RectDef::At({0, 0.5f}, {224, 54}),
                                   Color::Hex(0x14213d, 0.78f), nullptr, 27);
  UiImage* well =
      widgets::Image(energy->gameObject(), "Gauge", RectDef::At({0, 0.5f}, {130, 22}, {16, 6}),
                     Color::Hex(0x05070d, 0.6f), nullptr, 11);
  UiImage* fill = widgets::Image(well->gameObject(), "Fill", RectDef::Stretch(2),
                                 Color::Hex(0x59c135), nullptr, 9);
  fill->fillMethod = FillMethod::Horizontal;
  menu->energybarFill = fill;
  menu->energyRefillTimeLeftText =
      Label(energy->gameObject(), "Countdown", RectDef::At({0, 0.5f}, {130, 22}, {16, -14}), "", 18,
            kWhite, TextAnchor::MiddleCenter, false);
  Label(energy->gameObject(), "Caption", RectDef::At({0, 0.5f}, {130, 22}, {16, 6}), "ENERGY", 16,
        kWhite);
  OnPress(
      IconButton(energy->gameObject(), "Refill Energy", RectDef::At({1, 0.5f}, {50, 50}, {-30, 0}),
                 Color::Hex(0x59c135), "gem", nullptr),
      "BuyEnergyUsingHardCurrency", [menu] { menu->BuyEnergyUsingHardCurrency(); });

  const char* icons[2] = {"coin", "gem"};
  for (int i = 0; i < 2; ++i) {
    RectDef pill = RectDef::At({0, 0.5f}, {160, 54}, {float(240 + i * 168), 0});
    UiImage* back = widgets::Image(bar, i == 0 ? "Coins" : "Gems", pill,
                                   Color::Hex(0x14213d, 0.78f), nullptr, 27);
    widgets::Image(back->gameObject(), "Icon", RectDef::At({0, 0.5f}, {60, 60}, {-10, 0}), kWhite,
                   icons[i]);
    Text* amount = Label(back->gameObject(), "Amount", RectDef::At({1, 0.5f}, {100, 46}, {-16, 0}),
                         "0", 30, kWhite, TextAnchor::MiddleRight);
    (i == 0 ? menu->softCurrencyText : menu->hardCurrencyText).push_back(amount);
  }
  bar->AddComponent<StatusBarPanel>();
  menu->statusBarPanel = bar;

  menu->insufficientDiamondsPanel =
      EnergyMessage(mainmenu, menu, "insufficientDiamondsPanel", "NOT ENOUGH GEMS",
                    "A full energy refill costs 1 gem.");
  menu->insufficientEnergyPanel =
      EnergyMessage(mainmenu, menu, "insufficientEnergyPanel", "OUT OF ENERGY",
                    "Refill for 1 gem, or wait: a point comes back every 20 minutes.");
  menu->EnergyRefilledPanel = EnergyMessage(mainmenu, menu, "EnergyRefilledPanel", "ENERGY FULL",
                                            "Your energy is full again. Ride on!");
  menu->EnergyRefilledPanel->AddComponent<DisableMe>()->time = menulook::kNoticeSeconds;
  menu->rewardedVideoNotAvailablePanel =
      MessagePopup(mainmenu, "rewardedVideoNotAvailablePanel", "NO VIDEO",
                   "No video is ready right now. Try again in a moment.", "OK",
                   "CloseRewardedVideoNotAvailablePanel");
}
