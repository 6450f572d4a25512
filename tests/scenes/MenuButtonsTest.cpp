#include <map>
#include <optional>
#include <string>
#include <variant>

#include "menu/MenuSceneFixture.h"

namespace {

using engine::Button;
using engine::GameObject;

class MenuButtonsTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    catalogue.storeItems.emplace_back().Price_Diamonds = 5;  // a pack for the garage's strip
  }
  // Every button of the menu scene, shown or not, by its object's name.
  std::multimap<std::string, const Button*> Buttons() const {
    std::multimap<std::string, const Button*> buttons;
    for (GameObject* o : world.Objects()) {
      if (o->IsDestroyed()) continue;
      if (const Button* b = o->GetComponent<Button>()) buttons.emplace(o->name, b);
    }
    return buttons;
  }
};

// A play script presses a button by the name of the handler it calls: a button without one can't
// be pressed by a script, nor told apart in `buttons`.
TEST_F(MenuButtonsTest, EveryButtonIsNamedAfterItsHandler) {
  loading::splashShownOnce = true;
  LoadMenu();
  const auto buttons = Buttons();
  ASSERT_GT(buttons.size(), 60u) << "the menu's screens are built";
  for (const auto& [name, button] : buttons) {
    EXPECT_FALSE(button->handler.empty()) << name << " has no handler name";
  }
}

// The names (and arguments) are the controller's methods the buttons call, as scripts write them.
TEST_F(MenuButtonsTest, ButtonsCarryTheirHandlersAndArguments) {
  struct Case {
    const char* object;
    const char* handler;
    std::optional<int> arg;
  };
  const Case cases[] = {
      {"Play Button", "PlayButton", {}},
      {"Rider Selected", "equipCharacterItembuttonclicked", {}},
      {"Equip Vehicle", "EquipVehicleItemButtonClicked", {}},
      {"Vehicle Selected", "EquipVehicleItemButtonClicked", {}},
      {"Buy Vehicle Gems", "ShowBuyConfirmationVehicle", 2},
      {"Buy Rider Coins", "ShowBuyConfirmationCharacter", 1},
      {"Try Vehicle", "PlayTrial", {}},
      {"Try Rider", "PlayTrial", {}},
      {"Rider Button 2", "characterchange", 2},
      {"Store Pack 1", "PurchaseUsingGems", 1},
      {"SIMPLE", "SelectModeButton", 0},
      {"MULTIPLAYER", "SelectModeButton", 2},
      {"Level 30", "StartMission_FromLevelSelection", 30},
      {"Graphics HIGH", "SelectGraphicsSetting", 2},
      {"Btn_Yes", "Btn_Yes", {}},
      {"Btn_No", "Btn_No", {}},
      {"Cantbuypanelgems OK", "CantBuyPanelGemsOK", {}},
  };
  loading::splashShownOnce = true;
  LoadMenu();
  const auto buttons = Buttons();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    auto [from, to] = buttons.equal_range(c.object);
    ASSERT_NE(from, to) << "no such button";
    for (auto it = from; it != to; ++it) {
      EXPECT_EQ(it->second->handler, c.handler);
      if (c.arg) {
        ASSERT_TRUE(it->second->handlerArg.has_value());
        EXPECT_EQ(std::get<int>(*it->second->handlerArg), *c.arg);
      } else {
        EXPECT_FALSE(it->second->handlerArg.has_value());
      }
    }
  }
}

}  // namespace
