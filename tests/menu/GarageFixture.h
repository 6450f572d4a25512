#pragma once

#include <string>

#include "MenuSceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/device/DurableFile.h"
#include "platform/ui/Text.h"

// The menu scene over a garage of eight vehicles and eight riders (ten showcase slots each),
// the first of each owned and equipped, and two store packs.
class GarageFixture : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    SetVehicles(8);
    catalogue.characters.clear();
    const char* names[8] = {"Max", "Lena", "Rico", "Yuki", "Dario", "Nadia", "Bruno", "Zara"};
    for (int i = 0; i < 8; ++i) {
      Character& c = catalogue.characters.emplace_back();
      c.id = i + 1;
      c.Character_Name = names[i];
      c.Coins_To_Buy = i == 0 ? 0 : 1500 * i;
      c.Gems_To_Buy = i == 0 ? 0 : 15 * i;
      c.Characterimage = "portrait_rider" + std::to_string(i + 1);
    }
    catalogue.storeItems = {{"Rider Pack", 2000, 0, {4, 5}, {}, 120, 1},
                            {"Garage Pack", 0, 0, {}, {4, 5}, 200, 1}};
    AddToSave();
  }

  // `count` vehicles: the first free, the second 1500 coins or 15 gems, the third for gems
  // only, the rest 5000 coins or 50 gems; four stat bars each.
  void SetVehicles(int count) {
    catalogue.vehicles.clear();
    for (int i = 0; i < count; ++i) {
      Vehicles& v = catalogue.vehicles.emplace_back();
      v.id = i + 1;
      v.Coins_To_Buy = i == 0 ? 0 : i == 1 ? 1500 : i == 2 ? 0 : 5000;
      v.Gems_To_Buy = i == 0 ? 0 : i == 1 ? 15 : i == 2 ? 30 : 50;
      for (const char* stat : {"Speed", "Acceleration", "Handling", "Grip"}) {
        v.attributes.push_back({stat, 0.1f * float(i + 1)});
      }
    }
  }

  // The save file of an earlier run, holding every vehicle and rider of the catalogue.
  void AddToSave() {
    EconomyManager earlier;
    earlier.Game_Eco = &catalogue;
    earlier.Load();
  }

  // The menu entered again after the splash has run.
  void EnterMenu() {
    loading::splashShownOnce = true;
    LoadMenu();
    RunFor(0.5);
  }

  MainMenuController& Menu() { return *MainMenuController::instance; }

  // The vehicle screen as the transitions leave it: the equipped vehicle on show.
  void OpenVehicles() {
    MainMenuController& m = Menu();
    m.MMPanel->SetActive(false);
    m.currentItemId = catalogue.userstats.User_Current_Vehicle() + 1;
    m.itemsObjects[size_t(m.currentItemId - 1)]->SetActive(true);
    m.SetItemInfo(m.currentItemId - 1);
    m.itemsContainer->SetActive(true);
    m.VSPanel->SetActive(true);
    m.inVehicleSelection = true;
  }
  // The character screen likewise.
  void OpenCharacters() {
    MainMenuController& m = Menu();
    m.MMPanel->SetActive(false);
    m.CharactercurrentItemId = catalogue.userstats.User_Current_Character() + 1;
    m.characterobjects[size_t(m.CharactercurrentItemId - 1)]->SetActive(true);
    m.Setcharacetrinfo(m.CharactercurrentItemId - 1);
    m.CharacterSelectionContainer->SetActive(true);
    m.CSPanel->SetActive(true);
  }

  // Presses a carousel button `times` times, letting each change finish.
  void Browse(const char* button, int times) {
    for (int i = 0; i < times; ++i) {
      Tap(button);
      Frames(2);
    }
  }

  std::string TextOf(const engine::Text* text) const { return text ? text->text : "(none)"; }
  std::string CoinsShown() { return TextOf(Menu().softCurrencyText.at(0)); }
  std::string GemsShown() { return TextOf(Menu().hardCurrencyText.at(0)); }
  int SaveWrites() const {
    return engine::DurableFile::WriteCount(folder.Path() / "GameSave01.dat");
  }
  std::string SaveText() const {
    return engine::DurableFile::Read(folder.Path() / "GameSave01.dat").value_or("");
  }
};
