#pragma once

namespace engine {
class GameObject;
struct RectDef;
}  // namespace engine
class MainMenuController;

// The menu's rewarded-video offers.

/// The daily coin video's button on the main screen `panel`, its countdown, and the
/// congratulation popup over `mainmenu`.
void BuildCoinVideoButton(engine::GameObject* mainmenu, engine::GameObject* panel,
                          MainMenuController* menu);
/// The store's free-coins card at `def` in the strip of store packs.
void BuildFreeCoinsCard(engine::GameObject* strip, MainMenuController* menu,
                        const engine::RectDef& def);
