#pragma once

namespace engine {
class GameObject;
}  // namespace engine
class MainMenuController;

// The menu's rewarded-video offers.

/// The daily coin video's button on the main screen `panel`, its countdown, and the
/// congratulation popup over `mainmenu`.
void BuildCoinVideoButton(engine::GameObject* mainmenu, engine::GameObject* panel,
                          MainMenuController* menu);
/// The store's free-coins card on the vehicle screen `panel`, above the store packs at the left.
void BuildFreeCoinsCard(engine::GameObject* panel, MainMenuController* menu);
