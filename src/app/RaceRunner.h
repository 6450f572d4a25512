#pragma once

#include "app/CommandLine.h"
#include "app/GameFiles.h"

/// Opens the race scene the options ask for (`--mode`, `--level`, `--bonus`, `--vehicle`,
/// `--character`) in a window, or headless for `--screenshot`, and runs it until the window
/// closes or the picture is written. Returns the exit status: 0; 1 for a content or display
/// fault; 2 for a vehicle or rider outside the garage.
int RunRace(const CommandLine& options, GameFiles& files);
