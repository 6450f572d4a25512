#include "platform/device/Share.h"

#include <SDL2/SDL_clipboard.h>
#include <SDL2/SDL_error.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/device/DurableFile.h"
#include "platform/device/PathText.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Taken when on disk or still on its way there (writes may run in the background).
bool Taken(const fs::path& path) {
  return DurableFile::ReadFile(path).outcome != FileContents::Outcome::Absent;
}

}  // namespace

fs::path ShareFolder() {
  if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) {
    return fs::path(pictures) / "ridgeflip";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / "Pictures" / "ridgeflip";
}

ShareResult Share(const ShareContent& content) {
  std::string picture;
  if (!content.picture.empty()) {
    std::optional<std::string> bytes = DurableFile::Read(content.picture);
    if (!bytes) {
      Log::Line("cannot share: no picture at " + PathText(content.picture));
      return {};
    }
    picture = std::move(*bytes);
  }
  fs::path folder = ShareFolder();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    Log::Line("cannot share: no folder " + PathText(folder) + " (" + ec.message() + ")");
    return {};
  }
  // The next free number, so earlier shares are never overwritten.
  int n = 1;
  auto named = [&](const char* extension) {
    return folder / ("share-" + std::to_string(n) + extension);
  };
  while (Taken(named(".png")) || Taken(named(".txt"))) ++n;
  const fs::path note = named(".txt");
  const fs::path shared = content.picture.empty() ? note : named(".png");
  if (!content.picture.empty() && !DurableFile::Write(shared, picture)) {
    Log::Line("cannot share: " + DurableFile::Unsaved(folder));
    return {};
  }
  if (!DurableFile::Write(note, content.subject + "\n\n" + content.text + "\n")) {
    Log::Line("cannot write the share text " + PathText(note));
    if (content.picture.empty()) return {};
  }
  const bool onClipboard = SDL_SetClipboardText(content.text.c_str()) == 0;
  if (!onClipboard) {
    Log::Line(std::string("the share text is not on the clipboard: ") + SDL_GetError());
  }
  return {shared, onClipboard};
}

}  // namespace engine
