#include "platform/device/Share.h"

#include <SDL2/SDL_clipboard.h>
#include <SDL2/SDL_error.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/device/DurableFile.h"
#include "platform/render/Image.h"

namespace fs = std::filesystem;

namespace engine {

fs::path ShareFolder() {
  if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) {
    return fs::path(pictures) / "ridgeflip";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / "Pictures" / "ridgeflip";
}

fs::path Share(const Image& card, const std::string& text) {
  fs::path folder = ShareFolder();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    Log::Line("cannot share: no folder " + folder.string() + " (" + ec.message() + ")");
    return {};
  }
  // The next free number, so earlier shares are never overwritten.
  int n = 1;
  while (fs::exists(folder / ("share-" + std::to_string(n) + ".png"), ec)) ++n;
  fs::path picture = folder / ("share-" + std::to_string(n) + ".png");
  std::string why;
  if (!card.SavePng(picture.string(), &why)) {
    Log::Line("cannot share: " + why);
    return {};
  }
  fs::path note = picture;
  note.replace_extension(".txt");
  if (!DurableFile::Write(note, text)) Log::Line("cannot write the share text " + note.string());
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Line(std::string("the share text is not on the clipboard: ") + SDL_GetError());
  }
  return picture;
}

}  // namespace engine
