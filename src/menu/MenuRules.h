#pragma once

#include <string_view>

// The menu's rules that need no scene: which modes are open, where a list glides to, and the
// bounds every stored number is held to before it picks a button or a showcase object.
namespace menurules {

/// Levels in each mode's list.
inline constexpr int kLevelsPerMode = 30;
/// Challange opens once this many Simple levels are unlocked; Multiplayer once this many
/// Challange levels are.
inline constexpr int kChallangeOpensAt = 30;
inline constexpr int kMultiplayerOpensAt = 15;

inline bool ChallangeOpen(int levelsUnlocked) {
  return levelsUnlocked >= kChallangeOpensAt;
}
inline bool MultiplayerOpen(int challangeUnlocked) {
  return challangeUnlocked >= kMultiplayerOpensAt;
}

/// An unlock counter as stored, held to 1…30; a value outside is logged with its key.
int ClampedCounter(int stored, std::string_view key);

/// The level a level button may start: 1…`unlocked`, unless a trial ride opens it (then 1…30).
/// A level outside is logged and clamped.
int PlayableLevel(int level, int unlocked, bool trialRide);

/// A 0-based index into a list of `count` entries, held inside it (0 for an empty list); an
/// index outside is logged naming `what`.
int ClampedIndex(int index, int count, std::string_view what);

/// Normalised scroll position that shows level `unlocked` of a list whose positions are counted
/// in steps of 1 / `steps`: (unlocked − 1) ÷ steps for the Simple and Challange lists.
float ScrollTarget(int unlocked, int steps);

/// One glide step of an auto-scroll: lerp(position, target, rate × frameTime), t held to 0…1.
float ScrollStep(float position, float target, float rate, float frameTime);

}  // namespace menurules
