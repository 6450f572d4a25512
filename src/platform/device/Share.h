#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Image;

/// The desktop's share sheet: the card picture and its text are written to the user's Pictures
/// folder under `ridgeflip/` (numbered files), and the text is put on the clipboard. Returns the
/// picture's path for the notice that says where it went; empty (and a log line) on failure.
std::filesystem::path Share(const Image& card, const std::string& text);

/// The folder shares go to: $XDG_PICTURES_DIR/ridgeflip, else ~/Pictures/ridgeflip.
std::filesystem::path ShareFolder();

}  // namespace engine
