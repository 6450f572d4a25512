#pragma once

#include <optional>

#include "app/CommandLine.h"
#include "app/GameFiles.h"

/// Opens the sandbox scene (none of the game's scenes): exercises the engine layer by hand.
int RunSandbox(const CommandLine& options, GameFiles& files);

/// Opens the race scene `--mode`, `--level` and `--bonus` ask for, ridden with `--vehicle` and
/// `--character` for this run only. A scripted race (`--autopilot`, `--report`) ends after that
/// race with its report; otherwise it is a player's shortcut into the game, which goes on from
/// the race as from one started in the menu (try again, next level, the menu). Exit status 2
/// for a vehicle or rider outside the garage.
int RunRace(const CommandLine& options, GameFiles& files);

/// Plays the game from scene 0, the menu; with `--play`, by the script (exit status 2 for a bad
/// script, 3 for a step that could not be done), the races it starts reported with `--report`.
int RunGame(const CommandLine& options, GameFiles& files);

/// The demo driver's long session (`--autopilot --campaign`) until `--seconds` (default 600),
/// every race reported with `--report`.
int RunCampaign(const CommandLine& options, GameFiles& files);

/// Whether a race run ends with its first race: the demo driver rides it, or a report is asked
/// for.
bool EndsAfterOneRace(const CommandLine& options);

/// Game seconds after which a race run ends whatever happens: `--seconds`, else the default for
/// a scripted or headless run; none for a player's shortcut in a window.
std::optional<double> RaceRunSeconds(const CommandLine& options);
