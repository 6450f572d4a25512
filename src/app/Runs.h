#pragma once

#include "app/CommandLine.h"
#include "app/GameFiles.h"

/// Opens the sandbox scene (none of the game's scenes): exercises the engine layer by hand.
int RunSandbox(const CommandLine& options, GameFiles& files);

/// Opens the race scene `--mode`, `--level` and `--bonus` ask for, ridden with `--vehicle` and
/// `--character` for this run only. Exit status 2 for a vehicle or rider outside the garage.
int RunRace(const CommandLine& options, GameFiles& files);

/// Plays the game from scene 0, the menu.
int RunGame(const CommandLine& options, GameFiles& files);
