#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "data/GameEconomy.h"

/// The folders, stores and catalogue a run needs, opened once at start-up.
struct GameFiles {
  /// The one catalogue of the run; the progress store writes into it.
  std::unique_ptr<GameEconomy> catalogue;
};

/// Sets the folders from the options, opens the log, the settings store and the analytics file,
/// and reads the catalogue. Returns an error text (naming the file and fault) on failure.
std::string OpenGameFiles(const CommandLine& options, GameFiles& files);

/// Closes what `OpenGameFiles` opened.
void CloseGameFiles();
