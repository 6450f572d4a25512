#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// What a share sends: a subject, a text and, optionally, a picture file.
struct ShareContent {
  std::string subject;
  std::string text;
  std::filesystem::path picture;  ///< a PNG to share; empty for the text alone
};

/// Where a share went.
struct ShareResult {
  std::filesystem::path
      where;                 ///< the picture, or the text file when there is none; empty on failure
  bool onClipboard = false;  ///< the text is on the clipboard too
};

/// The desktop's share sheet: the picture is copied to the user's Pictures folder under
/// `ridgeflip/` ("share-N.png", numbered), the subject and text are written beside it
/// ("share-N.txt"), and the text is put on the clipboard, for the notice that says where. A
/// failure leaves `where` empty and says why in the log.
ShareResult Share(const ShareContent& content);

/// The folder shares go to: $XDG_PICTURES_DIR/ridgeflip, else ~/Pictures/ridgeflip.
std::filesystem::path ShareFolder();

}  // namespace engine
