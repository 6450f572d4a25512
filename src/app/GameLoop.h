#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/FrameTimes.h"

#include "platform/device/MemoryTrace.h"
#include "platform/services/AdServer.h"

struct GameEconomy;
struct VehicleContent;

namespace engine {
class AudioSystem;
class Display;
class EventSystem;
class RenderPass;
class World;
}  // namespace engine

/// How a run is shown and when it ends.
struct GameLoopOptions {
  /// No window and no sound: a virtual clock, frames drawn only for a capture.
  bool headless = false;
  /// Writes the frame at `atSeconds` of game time to this PNG, then ends the run.
  std::string screenshot;
  double atSeconds = 0;
  /// Frames may be captured at any time (a script's shots): the pictures are made even headless.
  bool capturesFrames = false;
  /// Ends the run after this much game time; 0: only when asked to quit.
  double maxSeconds = 0;
  std::string title = "Ridgeflip";
  /// Nothing: the house ad networks as players meet them, filling with their frequency cap. A
  /// fill mode: that fill for every request, uncapped (tests and demos).
  std::optional<engine::AdFillMode> adFill;
  /// Full-screen ads close themselves once watched: nobody is there to click them away
  /// (headless runs, the demo driver).
  bool adsCloseThemselves = false;
  /// The run's catalogue: the house ads promote its items (with their pictures from the
  /// content's models). May be null (no ads).
  const GameEconomy* catalogue = nullptr;
  /// The vehicles and riders the run already read, for those pictures; null: read them here.
  std::shared_ptr<const VehicleContent> models;
};

/// One run of the game: the display (window or offscreen), sound, input, the UI's pointer
/// routing, the offline ad networks and the world, and the loop that drives them frame by frame.
class GameLoop {
 public:
  /// Opens everything; null with `error` set when the display or the ad configuration can't be
  /// had.
  static std::unique_ptr<GameLoop> Open(const GameLoopOptions& options, std::string* error);
  ~GameLoop();

  engine::World& world() { return *world_; }
  engine::Display& display() { return *display_; }
  /// The UI's pointer routing: scripted clicks go through it as the mouse's do.
  engine::EventSystem& ui() { return *ui_; }

  /// Runs frames until a quit, the screenshot, `maxSeconds` or `finished()`; returns the exit
  /// status (0, or 1 when the screenshot could not be written).
  int Run(const std::function<bool()>& finished = {});
  /// CPU milliseconds of the world frames run so far, with their input and sound (frames an ad
  /// suspends aside).
  const FrameTimes& frameCpuMs() const { return frameCpuMs_; }
  /// Wall milliseconds of the frames shown in the window, each from the one shown before it to
  /// it (the frame cap's wait left out).
  const FrameTimes& frameWallMs() const { return frameWallMs_; }

 private:
  explicit GameLoop(const GameLoopOptions& options);
  void SuspendedFrame();  // while a full-screen ad covers the game

  GameLoopOptions options_;
  std::unique_ptr<engine::Display> display_;
  std::unique_ptr<engine::AudioSystem> audio_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::EventSystem> ui_;
  std::unique_ptr<engine::RenderPass> pass_;
  FrameTimes frameCpuMs_;
  FrameTimes frameWallMs_;
  // With RIDGEFLIP_FRAME_TIMES=FILE, each shown frame's wall milliseconds, one a line.
  std::unique_ptr<std::ofstream> frameTimesFile_;
  std::unique_ptr<engine::MemoryTrace> memoryTrace_;
};
