#pragma once

namespace engine {
class World;
}

/// Builds the exit prompt (`AppExitScript` with its panel, hidden) on its own canvas above every
/// scene's screens.
void BuildExitPrompt(engine::World& world);
