#pragma once

namespace engine {
class GameObject;
}
class MainMenuController;
struct GameEconomy;

// The menu's screens, one builder each; every builder hangs its screen under `mainmenu` and
// wires it into the controller's fields.

/// The main screen: logo, Play, settings and the small actions; and the quit confirmation.
void BuildMainScreen(engine::GameObject* mainmenu, MainMenuController* menu);
/// Mode selection, its lock warning and the congratulation panel.
void BuildModeSelection(engine::GameObject* mainmenu, MainMenuController* menu);
/// The three level lists (the Simple one with its map pages) and the mission panel.
void BuildLevelLists(engine::GameObject* mainmenu, MainMenuController* menu);
/// The settings panel.
void BuildSettingsPanel(engine::GameObject* mainmenu, MainMenuController* menu);
/// The status bar (coins, gems, energy) and the energy messages.
void BuildStatusBar(engine::GameObject* mainmenu, MainMenuController* menu);
/// The daily reward's button on the main screen, with the component behind it.
void BuildDailyRewardButton(engine::GameObject* mainScreen, MainMenuController* menu);
/// The daily reward's panel, its "no video" message and coin celebration; after the button.
void BuildDailyRewardPanel(engine::GameObject* mainmenu, MainMenuController* menu,
                           const GameEconomy* catalogue);
