#pragma once

#include <string>
#include <vector>

#include "app/PlayScript.h"
#include "platform/render/Painter.h"

class GameLoop;
namespace engine {
class Button;
class World;
}  // namespace engine

/// A button on screen: active, and not clipped away or faded out.
struct ShownButton {
  engine::Button* button = nullptr;
  engine::Rect bounds;  // pixels of the script's 1280x720 window, y down
  bool interactable = false;
};

/// The buttons on screen, in draw order (the topmost last).
std::vector<ShownButton> ShownButtons(const engine::World& world);

/// Presses `button` as a click on it would: down, up and click, on a pointer of its own.
void PressButton(const ShownButton& shown);

/// Exit status of a run whose script asked for a step that could not be done.
inline constexpr int kPlayStepFailed = 3;

/// Plays a script's steps on the frames they fall on: presses buttons as a click would, moves
/// keys, clicks, writes shots, prints the visible texts and buttons, and quits.
class PlayRunner {
 public:
  /// Hooks into the loop's frames; lives as long as the loop runs frames.
  PlayRunner(std::vector<PlayStep> steps, std::string fileName, GameLoop& loop);

  /// A `quit`, or a step that could not be done.
  bool ended() const { return ended_; }
  /// Every step has run.
  bool done() const { return next_ >= steps_.size(); }
  /// 0, `kPlayStepFailed`, or 1 when a shot could not be written.
  int status() const { return status_; }

 private:
  void Frame();
  void Run(const PlayStep& step);
  void Press(const PlayStep& step);
  void Fail(const PlayStep& step, const std::string& why);

  std::vector<PlayStep> steps_;
  std::string fileName_;
  GameLoop& loop_;
  size_t next_ = 0;
  std::vector<int> tappedKeys_;  // let go on the next frame
  bool ended_ = false;
  int status_ = 0;
};
