#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "data/GameEconomy.h"
#include "platform/device/FolderLock.h"

/// The folders, stores and catalogue a run needs, opened once at start-up.
struct GameFiles {
  /// The one catalogue of the run; the progress store writes into it.
  std::unique_ptr<GameEconomy> catalogue;
  /// The data folder is this run's alone: a second game on it would write over its progress.
  engine::FolderLock lock;
};

/// Sets the folders from the options, takes the data folder's lock, opens the log, the settings
/// store and the analytics file, and reads the catalogue. Returns an error text (naming the
/// folder or file and the fault) on failure; nothing is written in the data folder before the
/// lock is held.
std::string OpenGameFiles(const CommandLine& options, GameFiles& files);

/// Closes what `OpenGameFiles` opened.
void CloseGameFiles();
