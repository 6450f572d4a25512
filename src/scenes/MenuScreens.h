#pragma once

namespace engine {
class GameObject;
}
class MainMenuController;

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
