#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// What one step of a play script does.
enum class PlayVerb { Press, Key, Click, Shot, Texts, Buttons, Quit };

/// How a `key` step moves its key.
enum class KeyMove { Down, Up, Tap };

/// The script's window size: `click` positions and the rectangles `buttons` prints are pixels of
/// a window this size, whatever the real window's.
inline constexpr float kScriptWidth = 1280, kScriptHeight = 720;

/// One line of a play script: `SECONDS VERB ARGS`.
struct PlayStep {
  int line = 0;        // 1-based, in the file
  double seconds = 0;  // game time since start; the step runs on the first frame at or after it
  PlayVerb verb = PlayVerb::Quit;
  std::string handler;                         // press: the button's press handler
  std::optional<std::variant<int, bool>> arg;  // press: the handler's argument, if it takes one
  int scancode = 0;                            // key: the SDL scancode
  std::string keyName;                         // key: as written
  KeyMove keyMove = KeyMove::Tap;
  float x = 0, y = 0;  // click: pixels of the script's window
  std::string file;    // shot: the PNG written
};

/// A parsed play script, or what was wrong with it ("FILE:LINE: what").
struct PlayScriptResult {
  std::vector<PlayStep> steps;
  std::string error;  // empty when the script was good
};

/// Reads the script's text; `fileName` names it in errors. Blank lines and lines starting with
/// `#` are skipped; the steps' times may not go back.
PlayScriptResult ParsePlayScript(std::string_view text, const std::string& fileName);

/// Reads the script file at `path`.
PlayScriptResult LoadPlayScript(const std::string& path);

/// The step's verb as written in a script.
const char* PlayVerbName(PlayVerb verb);
