#pragma once

#include <filesystem>

/// The content folder for an executable at `executable`: `content/` beside it (the build tree),
/// else the installed `../share/ridgeflip/content`. Empty if neither exists.
std::filesystem::path FindContentDir(const std::filesystem::path& executable);

/// The running executable's path.
std::filesystem::path ExecutablePath();
