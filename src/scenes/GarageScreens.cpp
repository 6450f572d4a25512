#include "scenes/GarageScreens.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "data/GameEconomy.h"
#include "menu/DisableMe.h"
#include "menu/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/render/Pictures.h"
#include "platform/render/PortraitArt.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "race/IngameTrials.h"
#include "scenes/FlatGroundScene.h"
#include "scenes/MenuLook.h"
#include "scenes/MenuVideoOffers.h"
#include "scenes/WidgetBuilders.h"
#include "vehicle/ModelArt.h"

using namespace engine;
using namespace widgets;

namespace {

// Ours, not the engine's picture class.
using widgets::Image;

// Showcase slots per screen: the catalogue's items, then "coming soon".
constexpr int kSlots = 10;

constexpr Color kBoard = Color::Hex(0x14213d, 0.78f);
constexpr Color kBarBack = Color::Hex(0x05070d, 0.55f);

// Where the showcase stands on both screens, and its picture's size.
constexpr Vec2 kStage{30, 40};
constexpr Vec2 kVehiclePicture{440, 275};
constexpr float kPortrait = 300;

// --- Small pieces ---

Text* Shadowed(GameObject* parent, const std::string& name, const RectDef& def, std::string text,
               float size, Color color = kWhite, bool shrinkToFit = false) {
  RectDef drop = def;
  drop.position = def.position + Vec2{2, -3};
  Label(parent, name + " Shadow", drop, text, size, kShadow)->shrinkToFit = shrinkToFit;
  Text* label = Label(parent, name, def, std::move(text), size, color);
  label->shrinkToFit = shrinkToFit;
  return label;
}

// A raised picture button with a label, optionally an icon at its left; wired by OnPress.
Button* FaceButton(GameObject* parent, const std::string& name, const RectDef& def,
                   const char* face, std::string label, float fontSize,
                   const char* icon = nullptr) {
  UiImage* image = Stretched(parent, name, def, face);
  if (!Picture(face)) image->color = Color::Hex(0x2f9e58);
  const float iconSize = def.size.y * 0.62f;
  if (icon) {
    Image(image->gameObject(), "Icon", RectDef::At({0, 0.5f}, {iconSize, iconSize}, {18, 3}),
          kWhite, icon)
        ->raycastTarget = false;
  }
  // Beside an icon the label fills what the icon leaves, and shrinks rather than run under it.
  const float left = icon ? 18 + iconSize : 0, right = icon ? 10 : 0;
  Shadowed(image->gameObject(), "Label",
           {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-(left + right), 0}, {(left - right) / 2, 4}},
           std::move(label), fontSize, kWhite, icon != nullptr);
  return AddButton(image->gameObject(), image, nullptr);
}

// A price button: a currency icon and the price text, which the controller fills in.
Button* PriceButton(GameObject* parent, const std::string& name, const RectDef& def,
                    const char* face, const char* icon, Text** priceText) {
  Button* button = FaceButton(parent, name, def, face, "", 34, icon);
  *priceText = button->transform().Find("Label")->gameObject().GetComponent<Text>();
  return button;
}

// A dimmed screen with a centred panel; returns the dim layer, which shows and hides it.
GameObject* Dialog(GameObject* parent, const std::string& name, Vec2 size, GameObject** panelOut) {
  UiImage* dim = Image(parent, name, RectDef::Stretch(), Color::Hex(0x05070d, 0.6f));
  UiImage* rim = Image(dim->gameObject(), "Panel", RectDef::At({0.5f, 0.5f}, size),
                       Color::Hex(0x4a6fa5), nullptr, 34);
  Image(rim->gameObject(), "Face", RectDef::Stretch(8), Color::Hex(0x1d2b44), nullptr, 28);
  Image(rim->gameObject(), "Shine", {{0, 1}, {1, 1}, {0.5f, 1}, {-40, 70}, {0, -16}},
        Color::Hex(0xffffff, 0.06f), nullptr, 22);
  *panelOut = rim->gameObject();
  dim->gameObject()->SetActive(false);
  return dim->gameObject();
}

// A message with a title and one OK button, its press named after `okHandler`.
GameObject* Message(GameObject* parent, const std::string& name, const char* icon,
                    std::string title, std::string text, std::string okHandler,
                    std::function<void()> onOk) {
  GameObject* panel = nullptr;
  GameObject* dialog = Dialog(parent, name, {820, 380}, &panel);
  if (icon) Image(panel, "Icon", RectDef::At({0.5f, 1}, {92, 92}, {0, -26}), kWhite, icon);
  Shadowed(panel, "Title", RectDef::At({0.5f, 1}, {760, 56}, {0, -140}), std::move(title), 44,
           kGold);
  Label(panel, "Text", RectDef::At({0.5f, 0.5f}, {760, 70}, {0, -30}), std::move(text), 28, kWhite,
        TextAnchor::MiddleCenter, false);
  OnPress(
      FaceButton(panel, name + " OK", RectDef::At({0.5f, 0}, {240, 90}, {0, 34}), "button_orange",
                 "OK", 38),
      std::move(okHandler), onOk ? std::move(onOk) : [dialog] { dialog->SetActive(false); });
  return dialog;
}

// A yes/no purchase question; returns its text (whose grandparent is the dialog).
Text* Confirmation(GameObject* parent, const std::string& name, std::string yesHandler,
                   std::function<void()> onYes, std::string noHandler, std::function<void()> onNo) {
  GameObject* panel = nullptr;
  Dialog(parent, name, {1180, 400}, &panel);
  Shadowed(panel, "Title", RectDef::At({0.5f, 1}, {1100, 56}, {0, -40}), "CONFIRM PURCHASE", 44,
           kGold);
  Text* text = Label(panel, "Text", RectDef::At({0.5f, 0.5f}, {1120, 110}, {0, 20}), "", 27, kWhite,
                     TextAnchor::MiddleCenter, false);
  OnPress(FaceButton(panel, name + " Yes", RectDef::At({0.5f, 0}, {250, 92}, {-150, 36}),
                     "button_green", "YES", 38),
          std::move(yesHandler), std::move(onYes));
  OnPress(FaceButton(panel, name + " No", RectDef::At({0.5f, 0}, {250, 92}, {150, 36}),
                     "button_red", "NO", 38),
          std::move(noHandler), std::move(onNo));
  return text;
}

// The screen's title and its back button, as every menu screen has them: back goes the way the
// back key does from here.
void TitleAndBack(GameObject* panel, MainMenuController* menu, std::string text) {
  menulook::TitleBanner(panel, "banner", std::move(text));
  menulook::BackButton(panel, "BackKeyPressed", [menu] { menu->BackKeyPressed(); });
}

// A soft light behind the showcase.
void Stage(GameObject* container) {
  Image(container, "Light", RectDef::At({0.5f, 0.5f}, {560, 560}, kStage + Vec2{0, 20}),
        Color::Hex(0xfff6d8, 0.16f), nullptr, 280)
      ->raycastTarget = false;
}

// A round arrow button in a holder `x` from the showcase, so that hiding the holder hides the
// button's shadow too.
GameObject* ArrowButton(GameObject* panel, const std::string& name, float x, const char* icon,
                        std::string handler, std::function<void()> onClick) {
  GameObject* holder =
      CreateUiObject(name, panel, RectDef::At({0.5f, 0.5f}, {84, 84}, {kStage.x + x, kStage.y}));
  OnPress(IconButton(holder, name + " Button", RectDef::At({0.5f, 0.5f}, {84, 84}),
                     Color::Hex(0x2f9ee8), icon, nullptr),
          std::move(handler), std::move(onClick));
  return holder;
}

// --- Pictures from the race's models ---

// The garage's pictures are drawn when their card is first shown and go with the menu: a race
// has no use for them.
class GaragePictures final : public Behaviour {
 public:
  ~GaragePictures() override {
    if (Pictures* pictures = Pictures::Current()) pictures->Release(this);
  }
};

// Looks its picture up when it is first shown, which draws a garage picture then.
class PictureWhenShown final : public Behaviour {
 public:
  UiImage* image = nullptr;
  std::string name;
  void OnEnable() override {
    if (!image->texture) image->texture = Picture(name.c_str());
  }
};

// A picture of the named garage picture on `parent`, looked up when first shown.
UiImage* ShownPicture(GameObject* parent, std::string objectName, const RectDef& def,
                      std::string picture) {
  UiImage* image = Image(parent, std::move(objectName), def, kWhite, nullptr);
  image->preserveAspect = true;
  auto* when = image->gameObject()->AddComponent<PictureWhenShown>();
  when->image = image;
  when->name = std::move(picture);
  return image;
}

// Draws `parts` centred in a picture `size` pixels, when it is first needed.
void ArtPicture(Pictures& pictures, const std::string& name, std::vector<ArtPart> parts, Vec2 size,
                const void* owner) {
  const Bounds b = ArtBounds(parts);
  const Vec2 extent = b.max - b.min;
  const float scale = std::min((size.x - 16) / extent.x, (size.y - 16) / extent.y);
  // Metres (y up) to pixels (y down), centred.
  const Affine2 map{scale,
                    0,
                    0,
                    -scale,
                    size.x * 0.5f - (b.min.x + extent.x * 0.5f) * scale,
                    size.y * 0.5f + (b.min.y + extent.y * 0.5f) * scale};
  pictures.MakeWhenNeeded(
      name, int(size.x), int(size.y),
      [parts = std::move(parts), map](Painter& p) { DrawArt(p, parts, map); }, owner);
}

// Something still to come: a motorbike in shadow.
std::vector<ArtPart> ComingSoonArt() {
  VehicleColors shadow;
  shadow.body = shadow.trim = shadow.dark = shadow.metal = Color::Hex(0x1b2233);
  return MotorbikeArt(shadow);
}

// The slots still to come share one picture.
std::string VehiclePictureName(const GameEconomy* catalogue, int slot) {
  if (!catalogue || slot >= int(catalogue->vehicles.size())) return "garage_vehicle_soon";
  return "garage_vehicle_" + std::to_string(slot + 1);
}

std::string RiderPictureName(const GameEconomy* catalogue, int slot) {
  if (!catalogue || slot >= int(catalogue->characters.size())) return "garage_rider_soon";
  const std::string& named = catalogue->characters[size_t(slot)].Characterimage;
  return named.empty() ? "garage_rider_" + std::to_string(slot + 1) : named;
}

void MakePictures(const GameEconomy* catalogue, const VehicleContent* models, const void* owner) {
  Pictures* pictures = Pictures::Current();
  if (!pictures) return;  // nothing is drawn
  const int vehicles = catalogue ? int(catalogue->vehicles.size()) : 0;
  const int riders = catalogue ? int(catalogue->characters.size()) : 0;
  for (int i = 0; i < kSlots; ++i) {
    const bool modelled = models && i < vehicles && i < int(models->vehicles.size());
    ArtPicture(*pictures, VehiclePictureName(catalogue, i),
               modelled ? VehicleModelArt(models->vehicles[size_t(i)]) : ComingSoonArt(),
               {512, 320}, owner);
    RiderLook look;
    if (models && i < riders && i < int(models->riders.size())) {
      look = RiderModelLook(models->riders[size_t(i)]);
    } else {
      look.skin = look.hair = look.helmet = look.accent = look.shirt = Color::Hex(0x1b2233);
    }
    look.background = Color::Hex(0, 0);
    constexpr int kSize = 256;
    pictures->MakeWhenNeeded(
        RiderPictureName(catalogue, i), kSize, kSize,
        [look](Painter& p) {
          DrawRiderPortrait(p, {0, 0, float(kSize), float(kSize)}, look);
        },
        owner);
  }
}

// --- The vehicle screen ---

GameObject* VehicleShowcase(GameObject* mainmenu, MainMenuController* menu,
                            const GameEconomy* catalogue, const VehicleContent* models) {
  GameObject* container = CreateUiObject("itemsContainer", mainmenu, RectDef::Stretch());
  Stage(container);
  // The vehicles' shadow on the floor, under the wheels.
  Image(container, "Shadow",
        RectDef::At({0.5f, 0.5f}, {kVehiclePicture.x * 0.9f, 22},
                    kStage - Vec2{0, kVehiclePicture.y * 0.47f}),
        Color::Hex(0x0b1020, 0.35f), nullptr, 11)
      ->raycastTarget = false;
  const int vehicles = catalogue ? int(catalogue->vehicles.size()) : 0;
  for (int i = 0; i < kSlots; ++i) {
    GameObject* slot = CreateUiObject("Vehicle " + std::to_string(i + 1), container,
                                      RectDef::At({0.5f, 0.5f}, kVehiclePicture, kStage));
    ShownPicture(slot, "Picture", RectDef::Stretch(), VehiclePictureName(catalogue, i))
        ->raycastTarget = false;
    const bool real = i < vehicles;
    std::string name = real ? "VEHICLE " + std::to_string(i + 1) : "COMING SOON";
    if (real && models && i < int(models->vehicles.size())) name = models->vehicles[size_t(i)].name;
    Shadowed(slot, "Name", RectDef::At({0.5f, 0}, {520, 50}, {0, -70}), name, 38,
             real ? kWhite : kGold);
    slot->SetActive(false);
    menu->itemsObjects.push_back(slot);
  }
  container->SetActive(false);
  return container;
}

void StatBars(GameObject* panel, MainMenuController* menu) {
  UiImage* board =
      Image(panel, "Stats", RectDef::At({0, 0.5f}, {300, 300}, {24, 40}), kBoard, nullptr, 26);
  for (int k = 0; k < 4; ++k) {
    const float top = -26 - float(k) * 68;
    VehicleStats stat;
    stat.stat_name =
        Label(board->gameObject(), "Stat Name", RectDef::At({0, 1}, {260, 30}, {20, top}), "", 24,
              kWhite, TextAnchor::MiddleLeft);
    Image(board->gameObject(), "Stat Back", RectDef::At({0, 1}, {260, 20}, {20, top - 34}),
          kBarBack, nullptr, 10);
    stat.stat_value = Image(board->gameObject(), "Stat Value",
                            RectDef::At({0, 1}, {260, 20}, {20, top - 34}), kGold, nullptr, 10);
    stat.stat_value->fillMethod = FillMethod::Horizontal;
    stat.stat_value->fillAmount = 0;
    menu->vehiclestats.push_back(stat);
  }
}

std::string PackContents(const InAppPack& pack) {
  std::string text;
  const auto add = [&text](std::string part) { text += (text.empty() ? "" : " + ") + part; };
  if (pack.Coins > 0) add(std::to_string(pack.Coins) + " coins");
  if (pack.Gems > 0) add(std::to_string(pack.Gems) + " gems");
  if (!pack.Characters.empty()) {
    add(std::to_string(pack.Characters.size()) +
        (pack.Characters.size() == 1 ? " rider" : " riders"));
  }
  if (!pack.Vehicles.empty()) {
    add(std::to_string(pack.Vehicles.size()) +
        (pack.Vehicles.size() == 1 ? " vehicle" : " vehicles"));
  }
  return text;
}

// The store packs along the bottom, each bought with gems.
void StoreStrip(GameObject* panel, MainMenuController* menu, const GameEconomy* catalogue) {
  if (!catalogue || catalogue->storeItems.empty()) return;
  const int packs = int(catalogue->storeItems.size());
  const float width = std::min(236.0f, 1220.0f / float(packs) - 8);
  GameObject* strip =
      CreateUiObject("Store Packs", panel, RectDef::At({0.5f, 0}, {1240, 100}, {0, 14}));
  for (int p = 0; p < packs; ++p) {
    const InAppPack& pack = catalogue->storeItems[size_t(p)];
    const float x = (float(p) - float(packs - 1) / 2) * (width + 8);
    UiImage* card = Image(strip, "Store Pack " + std::to_string(p + 1),
                          RectDef::At({0.5f, 0.5f}, {width, 96}, {x, 0}), kBoard, nullptr, 20);
    Label(card->gameObject(), "Title", RectDef::At({0.5f, 1}, {width - 16, 30}, {0, -8}),
          pack.InappTilte, 24, kGold);
    Label(card->gameObject(), "Contents", RectDef::At({0.5f, 1}, {width - 16, 24}, {0, -38}),
          PackContents(pack), 15, kWhite, TextAnchor::MiddleCenter, false)
        ->shrinkToFit = true;
    Image(card->gameObject(), "Gem", RectDef::At({0.5f, 0}, {30, 30}, {-34, 10}), kWhite, "gem")
        ->raycastTarget = false;
    Label(card->gameObject(), "Price", RectDef::At({0.5f, 0}, {90, 30}, {20, 10}),
          std::to_string(pack.Price_Diamonds), 24, kWhite, TextAnchor::MiddleLeft);
    Button* button = OnPress(AddButton(card->gameObject(), card, nullptr), "PurchaseUsingGems",
                             p + 1, [menu, p] { menu->PurchaseUsingGems(p + 1); });
    button->pressedColor = {0.8f, 0.8f, 0.8f, 1};
  }
  BuildFreeCoinsCard(panel, menu);  // pack 1 for a video
}

// The buy card (two prices), the lock, and the equip and selected buttons, at the right.
struct ItemControls {
  GameObject* buyPanel;
  GameObject* coinsButton;
  GameObject* gemsButton;
  Text* coinsText;
  Text* gemsText;
  GameObject* lock;
  GameObject* equip;
  GameObject* selected;
};

// A locked item's trial: a video for one free ride with it. The button carries the trial
// component of its kind.
void TrialButton(GameObject* buyPanel, MainMenuController* menu, Trial kind) {
  Button* button = FaceButton(buyPanel, kind == Trial::Vehicle ? "Try Vehicle" : "Try Rider",
                              RectDef::At({0.5f, 0}, {224, 68}, {0, 16}), "button_green",
                              "FREE RIDE", 23, "video");
  auto* trials = button->gameObject()->AddComponent<IngameTrials>();
  trials->TrialType = kind;
  trials->MMController = menu->gameObject();
  OnPress(button, "PlayTrial", [trials] { trials->PlayTrial(); });
}

// `buyHandler` and `equipHandler` name the presses, after the controller's methods they call.
ItemControls Controls(GameObject* panel, MainMenuController* menu, const std::string& what,
                      Trial trial, const std::string& buyHandler, std::function<void(int)> buy,
                      const std::string& equipHandler, std::function<void()> equip) {
  ItemControls c{};
  // The buy card reaches down over the equip button's place: the two never show together.
  UiImage* card = Image(panel, what + " Buy Info", RectDef::At({1, 0.5f}, {250, 350}, {-24, 10}),
                        kBoard, nullptr, 26);
  c.buyPanel = card->gameObject();
  Shadowed(c.buyPanel, "Title", RectDef::At({0.5f, 1}, {250, 44}, {0, -10}), "BUY", 34, kGold);
  c.coinsButton = OnPress(PriceButton(c.buyPanel, "Buy " + what + " Coins",
                                      RectDef::At({0.5f, 1}, {224, 84}, {0, -62}), "button_orange",
                                      "coin", &c.coinsText),
                          buyHandler, 1, [buy] { buy(1); })
                      ->gameObject();
  c.gemsButton = OnPress(PriceButton(c.buyPanel, "Buy " + what + " Gems",
                                     RectDef::At({0.5f, 1}, {224, 84}, {0, -154}), "button_blue",
                                     "gem", &c.gemsText),
                         buyHandler, 2, [buy] { buy(2); })
                     ->gameObject();
  TrialButton(c.buyPanel, menu, trial);
  c.equip =
      OnPress(FaceButton(panel, "Equip " + what, RectDef::At({1, 0.5f}, {250, 100}, {-24, -140}),
                         "button_green", "EQUIP", 40),
              equipHandler, equip)
          ->gameObject();
  c.selected =
      OnPress(FaceButton(panel, what + " Selected", RectDef::At({1, 0.5f}, {250, 100}, {-24, -140}),
                         "button_green", "CONTINUE", 30, "check"),
              equipHandler, equip)
          ->gameObject();
  UiImage* lock =
      Image(panel, what + " Lock", RectDef::At({0.5f, 0.5f}, {120, 120}, kStage), kWhite, "lock");
  lock->raycastTarget = false;
  c.lock = lock->gameObject();
  return c;
}

GameObject* VehicleScreen(GameObject* mainmenu, MainMenuController* menu,
                          const GameEconomy* catalogue) {
  GameObject* panel = CreateUiObject("VSPanel", mainmenu, RectDef::Stretch());
  TitleAndBack(panel, menu, "SELECT VEHICLE");
  StatBars(panel, menu);
  menu->PreviousVehicleButton = ArrowButton(panel, "Previous Vehicle", -280, "arrow_left",
                                            "PreviousItem", [menu] { menu->PreviousItem(); });
  menu->NextVehicleButton = ArrowButton(panel, "Next Vehicle", 280, "arrow_right", "NextItem",
                                        [menu] { menu->NextItem(); });
  const ItemControls c = Controls(
      panel, menu, "Vehicle", Trial::Vehicle, "ShowBuyConfirmationVehicle",
      [menu](int bt) { menu->ShowBuyConfirmationVehicle(bt); }, "EquipVehicleItemButtonClicked",
      [menu] { menu->EquipVehicleItemButtonClicked(); });
  menu->BuyInfoPanel = c.buyPanel;
  menu->vehicleBuyCoinsButton = c.coinsButton;
  menu->vehicleBuyGemsButton = c.gemsButton;
  menu->Vehicle_CoinsToBuy = c.coinsText;
  menu->Vehicle_GemsTOBuy = c.gemsText;
  menu->lockimage = c.lock;
  menu->selectimage = c.equip;
  menu->Vehicle_selected_button = c.selected;
  StoreStrip(panel, menu, catalogue);
  panel->SetActive(false);
  return panel;
}

// --- The character screen ---

GameObject* CharacterShowcase(GameObject* mainmenu, MainMenuController* menu,
                              const GameEconomy* catalogue) {
  GameObject* container =
      CreateUiObject("CharacterSelectionContainer", mainmenu, RectDef::Stretch());
  Stage(container);
  const int riders = catalogue ? int(catalogue->characters.size()) : 0;
  for (int i = 0; i < kSlots; ++i) {
    GameObject* slot = CreateUiObject("Rider " + std::to_string(i + 1), container,
                                      RectDef::At({0.5f, 0.5f}, {kPortrait, kPortrait}, kStage));
    const std::string picture = RiderPictureName(catalogue, i);
    const std::string name =
        i < riders ? catalogue->characters[size_t(i)].Character_Name : "COMING SOON";
    // First child: the rider browsed; second: the rider equipped, ringed in gold.
    GameObject* browsing = CreateUiObject("Browsing", slot, RectDef::Stretch());
    Image(browsing, "Frame", RectDef::Stretch(-10), Color::Hex(0x4a6fa5), nullptr,
          kPortrait / 2 + 10);
    Image(browsing, "Portrait", RectDef::Stretch(), Color::Hex(0xbfe3f5), nullptr, kPortrait / 2);
    ShownPicture(browsing, "Face", RectDef::Stretch(), picture);
    GameObject* equipped = CreateUiObject("Equipped", slot, RectDef::Stretch());
    Image(equipped, "Frame", RectDef::Stretch(-14), kGold, nullptr, kPortrait / 2 + 14);
    Image(equipped, "Portrait", RectDef::Stretch(), Color::Hex(0xbfe3f5), nullptr, kPortrait / 2);
    ShownPicture(equipped, "Face", RectDef::Stretch(), picture);
    UiImage* ribbon =
        Image(equipped, "Ribbon", RectDef::At({0.5f, 0}, {220, 44}, {0, -6}), kGold, nullptr, 22);
    Label(ribbon->gameObject(), "Text", RectDef::Stretch(), "EQUIPPED", 26, kInk);
    equipped->SetActive(false);
    if (i >= riders) {
      Shadowed(slot, "Soon", RectDef::At({0.5f, 0}, {420, 50}, {0, -70}), name, 38, kGold);
    }
    slot->SetActive(false);
    menu->characterobjects.push_back(slot);
  }
  container->SetActive(false);
  return container;
}

// A row of the riders' faces along the bottom, to pick one directly.
void RiderRow(GameObject* panel, MainMenuController* menu, const GameEconomy* catalogue) {
  const int riders = catalogue ? std::min(int(catalogue->characters.size()), kSlots) : 0;
  GameObject* row = CreateUiObject("Riders", panel, RectDef::At({0.5f, 0}, {1200, 100}, {0, 16}));
  for (int i = 0; i < riders; ++i) {
    const float x = (float(i) - float(riders - 1) / 2) * 112;
    UiImage* chip =
        Image(row, "Rider Button " + std::to_string(i + 1),
              RectDef::At({0.5f, 0.5f}, {96, 96}, {x, 0}), Color::Hex(0xbfe3f5), nullptr, 48);
    ShownPicture(chip->gameObject(), "Face", RectDef::Stretch(4), RiderPictureName(catalogue, i))
        ->raycastTarget = false;
    OnPress(AddButton(chip->gameObject(), chip, nullptr), "characterchange", i + 1,
            [menu, i] { menu->characterchange(i + 1); });
  }
}

GameObject* CharacterScreen(GameObject* mainmenu, MainMenuController* menu,
                            const GameEconomy* catalogue) {
  GameObject* panel = CreateUiObject("CSPanel", mainmenu, RectDef::Stretch());
  TitleAndBack(panel, menu, "SELECT RIDER");
  menu->PreviousCharacterButton =
      ArrowButton(panel, "Previous Rider", -280, "arrow_left", "PreviousItemorCharacters",
                  [menu] { menu->PreviousItemorCharacters(); });
  menu->NextCharacterButton =
      ArrowButton(panel, "Next Rider", 280, "arrow_right", "NextItemForCharacters",
                  [menu] { menu->NextItemForCharacters(); });
  UiImage* nameCard =
      Image(panel, "Rider Name", RectDef::At({0, 0.5f}, {300, 130}, {24, 40}), kBoard, nullptr, 26);
  UiImage* face = Image(nameCard->gameObject(), "Portrait",
                        RectDef::At({0, 0.5f}, {100, 100}, {16, 0}), kWhite, nullptr, 50);
  face->preserveAspect = true;
  menu->Current_Character_image = face;
  menu->Current_Character_name =
      Label(nameCard->gameObject(), "Name", RectDef::At({0, 0.5f}, {160, 60}, {128, 0}), "", 36,
            kWhite, TextAnchor::MiddleLeft);
  const ItemControls c = Controls(
      panel, menu, "Rider", Trial::Character, "ShowBuyConfirmationCharacter",
      [menu](int bt) { menu->ShowBuyConfirmationCharacter(bt); }, "equipCharacterItembuttonclicked",
      [menu] { menu->equipCharacterItembuttonclicked(); });
  menu->character_BuyInfoPanel = c.buyPanel;
  menu->characterBuyCoinsButton = c.coinsButton;
  menu->characterBuyGemsButton = c.gemsButton;
  menu->Character_CoinsToBuy = c.coinsText;
  menu->Character_GemsTOBuy = c.gemsText;
  menu->character_lockimage = c.lock;
  menu->character_selectimage = c.equip;
  menu->Character_selected_button = c.selected;
  RiderRow(panel, menu, catalogue);
  panel->SetActive(false);
  return panel;
}

}  // namespace

void BuildGarageScreens(GameObject* mainmenu, MainMenuController* menu, GameEconomy* catalogue,
                        const VehicleContent* models) {
  // A character equip moves on to vehicle selection by name, a moment later.
  menu->DefineOperation("CharacterSelection_To_Vehicleselection",
                        [menu] { menu->CharacterSelection_To_Vehicleselection(); });
  MakePictures(catalogue, models, mainmenu->AddComponent<GaragePictures>());
  // Each showcase is drawn under its screen's widgets, and only with its screen: the menu shows
  // the showcases on other screens too (where a scene would stand them in the background), and a
  // picture in the middle of the screen would cover the main screen's and the modes' buttons.
  menu->CSPanel = CharacterScreen(mainmenu, menu, catalogue);
  menu->CharacterSelectionContainer = CharacterShowcase(menu->CSPanel, menu, catalogue);
  menu->CharacterSelectionContainer->transform().SetAsFirstSibling();
  menu->VSPanel = VehicleScreen(mainmenu, menu, catalogue);
  menu->itemsContainer = VehicleShowcase(menu->VSPanel, menu, catalogue, models);
  menu->itemsContainer->transform().SetAsFirstSibling();

  menu->buyConfirmationVehicle = Confirmation(
      mainmenu, "buyConfirmationVehicle", "VehicleBuyConfirmationOK",
      [menu] { menu->VehicleBuyConfirmationOK(); }, "VehicleBuyConfirmationCancel",
      [menu] { menu->VehicleBuyConfirmationCancel(); });
  menu->buyConfirmationCharacter = Confirmation(
      mainmenu, "buyConfirmationCharacter", "CharacterbuyConfirmationOK",
      [menu] { menu->CharacterbuyConfirmationOK(); }, "CharacterBuyConfirmationCancel",
      [menu] { menu->CharacterBuyConfirmationCancel(); });
  menu->Cantbuypanelcoins = Message(mainmenu, "Cantbuypanelcoins", "coin", "NOT ENOUGH COINS",
                                    "Finish levels and collect coins to earn more.",
                                    "CantBuyPanelCoinsOK", [menu] { menu->CantBuyPanelCoinsOK(); });
  menu->Cantbuypanelgems = Message(mainmenu, "Cantbuypanelgems", "gem", "NOT ENOUGH GEMS",
                                   "You need more gems for this.", "CantBuyPanelGemsOK",
                                   [menu] { menu->CantBuyPanelGemsOK(); });
  menu->comingSoonItemsPanel =
      Message(mainmenu, "comingSoonItemsPanel", "lock", "COMING SOON",
              "New vehicles and riders are on their way.", "CloseComingSoonItemsPanel", nullptr);
  menu->purchaseSuccessfulCongrats =
      Message(mainmenu, "purchaseSuccessfulCongrats", "star", "PURCHASE SUCCESSFUL",
              "Your pack is in the garage.", "ClosePurchaseSuccessfulCongrats", nullptr);
  menu->purchaseSuccessfulCongrats->AddComponent<DisableMe>()->time = menulook::kNoticeSeconds;
}
