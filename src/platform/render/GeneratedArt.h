#pragma once

namespace engine {

class Pictures;

/// Draws the game's pictures into `pictures` at start-up: "coin", "gem", "star", "star_empty",
/// "lock", "fuel", "flag", "clock", "arrow_left", "arrow_right", "pause", "play", "restart",
/// "home", "settings", "close", "check", "sound_on", "sound_off", "video", "share",
/// "motorbike", "quad", "button_green", "button_orange", "button_blue", "button_red",
/// "button_grey", "banner", "banner_blue", "panel". Rider portraits come from their looks
/// (`AddRiderPortrait`).
void AddGeneratedArt(Pictures& pictures);

}  // namespace engine
