#pragma once

/// The game's version text, as `--version` prints it.
const char* GameVersion();
