#pragma once

#include <string>

#include "platform/device/Settings.h"

/// Every key of the settings store: its name, type (IntKey or StringKey), the default a read
/// gives when the key is absent, and its meaning. No key is spelled anywhere else.
namespace SettingsKeys {

using engine::IntKey;
using engine::StringKey;

// --- Progress and level choice ---

/// Highest open level of mode Simple, 1 to 30. Set to 1 by the first-run defaults; raised at a
/// Simple finish (finished level + 1 when it was at least the counter and the counter is below 30).
inline constexpr IntKey LevelsUnlocked{"LevelsUnlocked", 1};
/// Highest open level of mode Challange, 1 to 30; raised like LevelsUnlocked.
inline constexpr IntKey ChallangeUnlocked{"ChallangeUnlocked", 1};
/// Highest open level of mode Multiplayer, 1 to 30; raised like LevelsUnlocked.
inline constexpr IntKey MultiplayerUnlocked{"MultiplayerUnlocked", 1};
/// Number of the level the race scene builds (1-based); written by the level choice and the
/// result screen's next-level button (1 after level 30).
inline constexpr IntKey CurrentLevel{"CurrentLevel", 1};
/// 1 once the menu has shown the mode selection.
inline constexpr IntKey ShowModeSelection{"ShowModeSelection", 0};

// --- Trial rides: written after the rewarded video (an old value deleted first), read only after
// a presence test, deleted by the trial reset at menu start. The defaults are never used. ---

/// Level number of a free-level trial ride; wins over CurrentLevel at race start.
inline constexpr IntKey TrialLevel{"TrialLevel", 0};
/// 0-based vehicle of a free-ride trial; wins over the equipped vehicle. Deleted on equipping.
inline constexpr IntKey TrialVehicle{"TrialVehicle", 0};
/// 0-based rider of a free-character trial; wins over the equipped rider. Deleted on equipping.
inline constexpr IntKey TrialCharacter{"TrialCharacter", 0};

// --- Menu settings ---

/// Graphics quality 0, 1 or 2. The default 1 is the one read when the settings panel is
/// discarded; at menu start the default depends on the device (GraphicsDefault).
inline constexpr IntKey Graphics{"Graphics", 1};
/// The default "Graphics" at menu start: 1 with more than 1536 MB of system memory, else 0.
inline constexpr int GraphicsDefault(int systemMemoryMegabytes) {
  return systemMemoryMegabytes > 1536 ? 1 : 0;
}
/// "True" or "False": music on.
inline constexpr StringKey Music{"Music", "True"};
/// 1 normal, -1 inverted Y axis.
inline constexpr IntKey YAxisInvertMultiplier{"YAxisInvertMultiplier", 1};

// --- Timed rewards. Dates are local time as text, "YYYY-MM-DD HH:MM:SS"; an absent or unreadable
// date counts as long past. ---

/// The text of the reference date that makes a reward available at once.
inline constexpr const char* ReferenceDate = "2019-06-12 18:32:00";
/// 1 once the daily-reward panel has opened by itself.
inline constexpr IntKey FirstDailyReward{"FirstDailyReward", 0};
/// Time of the last daily-reward claim.
inline constexpr StringKey M_time{"M_time", ReferenceDate};
/// Day counter of the daily-reward pattern.
inline constexpr IntKey M_Day{"M_Day", 1};
/// Daily rewards claimed in the current cycle; 0 after the cycle's last reward.
inline constexpr IntKey kachifir{"kachifir", 0};
/// Time of the last coin-video reward of the menu.
inline constexpr StringKey DoubleAllCoinsTime{"DoubleAllCoinsTime", ReferenceDate};

// --- Consent dialog ---

/// 0: the consent dialog is still to be answered; 1: answered.
inline constexpr IntKey showConsent{"showConsent", 0};
/// 1: the player consented; 0: refused, declined or not asked.
inline constexpr IntKey setConsent{"setConsent", 0};
/// 1: skip the consent dialog once at the next start; the dialog resets it to 0.
inline constexpr IntKey Coming_From_OtherScene{"Coming_From_OtherScene", 0};

// --- Other keys ---

/// Number of the next screenshot file.
inline constexpr IntKey Screenshot{"Screenshot", 1};
/// 1: the first-run defaults have been applied. Read by nothing; no default of its own.
inline constexpr IntKey loadfirsttime{"loadfirsttime", 0};
/// 1: the player accepted to rate the game. Read by nothing; no default of its own.
inline constexpr IntKey RateUsClicked{"RateUsClicked", 0};
/// "Cars" + the showroom car's index in decimal ("Cars0", "Cars1", ...), int, default 0:
/// 1 once that car of the swipe showroom is unlocked.
inline std::string Cars(int index) {
  return "Cars" + std::to_string(index);
}
/// Default of the "Cars" keys.
inline constexpr int CarsDefault = 0;
/// The swipe showroom's coin balance.
inline constexpr IntKey GetCoins{"GetCoins", 0};
/// Lock flag the swipe showroom clears (0) 3 seconds after unlocking a car. Read by nothing.
inline constexpr IntKey locked{"locked", 0};

// --- Ours: keys this game adds ---

/// Energy points, 0 to 8 (9 only after an uncapped increment). Absent: full.
inline constexpr IntKey EnergyBar{"EnergyBar", 8};
/// Milliseconds accumulated towards the next energy point, 0 to below 1 200 000.
inline constexpr IntKey EnergyRefillMilliseconds{"EnergyRefillMilliseconds", 0};
/// Local time the energy was last stored; absent or unreadable: now (no points for the past).
inline constexpr StringKey EnergyLastSaved{"EnergyLastSaved", ""};
/// Share of ad requests our offline ad networks fill, in percent, 0 to 100.
inline constexpr IntKey AdFill{"AdFill", 100};
/// The internet reachability the device reports: 0 none, 1 carrier data, 2 local network.
inline constexpr IntKey Reachability{"Reachability", 2};
/// The player's key bindings as text, in the form the input layer defines; "" for the built-in map.
inline constexpr StringKey KeyMap{"KeyMap", ""};
/// Master volume in percent, 0 to 100.
inline constexpr IntKey MasterVolume{"MasterVolume", 100};
/// Music volume in percent, 0 to 100.
inline constexpr IntKey MusicVolume{"MusicVolume", 100};
/// Seconds of play after a full-screen promotion (interstitial or app-open) before our house ad
/// networks fill another, 0 to 3600.
inline constexpr IntKey AdCapSeconds{"AdCapSeconds", 180};
/// Seconds at the start of the first run on a fresh data folder in which our house ad networks
/// fill no full-screen promotion, 0 to 3600.
inline constexpr IntKey AdFirstRunGraceSeconds{"AdFirstRunGraceSeconds", 120};
/// 1 once a run has started on this data folder: every later run is not the first.
inline constexpr IntKey FirstRunStarted{"FirstRunStarted", 0};
/// The race's on-screen riding controls: "auto" shows them while touch is in use and folds them
/// into a strip of key hints once the keyboard or a gamepad rides; "on" and "off" force them.
inline constexpr StringKey OnScreenControls{"OnScreenControls", "auto"};

}  // namespace SettingsKeys
