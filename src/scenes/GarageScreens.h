#pragma once

struct GameEconomy;
struct VehicleContent;
class MainMenuController;

namespace engine {
class GameObject;
}

/// Builds the garage into the menu canvas `mainmenu` and sets `menu`'s garage fields: the
/// character screen (CSPanel) over its showcase (CharacterSelectionContainer), the vehicle
/// screen (VSPanel) over its showcase (itemsContainer), ten showcase slots each (the catalogue's
/// vehicles and riders drawn from the race's `models`, the rest "coming soon"; plain cards
/// without models), the buy, equip and carousel buttons, the confirmation and can't-buy dialogs,
/// the coming-soon and purchase-successful panels and the store packs strip. Everything starts
/// hidden.
void BuildGarageScreens(engine::GameObject* mainmenu, MainMenuController* menu,
                        GameEconomy* catalogue, const VehicleContent* models);
