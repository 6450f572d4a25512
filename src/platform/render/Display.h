#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/Painter.h"
#include "platform/render/Pictures.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Surface;

namespace engine {

/// How to open the display.
struct DisplayOptions {
  /// No window: frames are drawn on an offscreen surface, and only when a capture asks for one.
  bool headless = false;
  /// Window (or offscreen surface) size, pixels.
  int width = 1280, height = 720;
  std::string title = "Ridgeflip";
  /// Frames per second a window is held to by sleeping; 0 for no cap.
  int targetFrameRate = 60;
  /// Waits for the screen's refresh when presenting.
  bool vsync = true;
  /// Uses SDL's software renderer in the window too.
  bool software = false;
  /// Headless: draws every frame even without a capture (benchmarks).
  bool drawEveryFrame = false;
};

/// Where frames go: an SDL window with its renderer (accelerated where possible), or headless an
/// offscreen software surface. Owns the painter and the picture registry for that renderer.
///
/// Each frame: `PumpEvents()`, then the world's frame, whose render pass calls `BeginFrame()`
/// (drawing only if it returns true) and `EndFrame()`.
class Display {
 public:
  /// Opens a display; null and `error` when it can't ("no display found; try --headless").
  static std::unique_ptr<Display> Create(const DisplayOptions& options,
                                         std::string* error = nullptr);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  bool headless() const { return options_.headless; }
  Painter& painter() { return *painter_; }
  Pictures& pictures() { return *pictures_; }
  /// Drawing size in pixels (follows the window when it is resized).
  Vec2 size() const { return painter_->size(); }
  /// The SDL renderer's name ("opengl", "software", ...).
  std::string rendererName() const;

  /// Reads every pending event: quit, resize, focus and F11 (fullscreen) are handled here, then
  /// every event goes to the listeners. Returns false once a quit was asked for.
  bool PumpEvents();
  /// Receives every event `PumpEvents` reads (the input layer).
  void AddEventListener(std::function<void(const SDL_Event&)> listener);
  bool quitRequested() const { return quit_; }
  void RequestQuit() { quit_ = true; }
  /// False while the window has lost the keyboard focus. The game keeps its own time scale.
  bool hasFocus() const { return focus_; }
  /// Called with the new focus state when the window loses or regains focus.
  std::function<void(bool)> focusChanged;

  /// Draws at this resolution, scaled to the window (SDL maps pointer events back); 0, 0 draws at
  /// the window's own size. Headless surfaces keep their size.
  void SetRenderResolution(int width, int height);

  bool fullscreen() const { return fullscreen_; }
  /// Switches between the window and fullscreen on the desktop's resolution.
  void SetFullscreen(bool fullscreen);
  int targetFrameRate() const { return options_.targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { options_.targetFrameRate = framesPerSecond; }
  /// Whether showing a frame waits for the screen's refresh.
  void SetVSync(bool vsync);

  /// Asks for a copy of `rect` (all of the frame when empty) of the next drawn frame; `done`
  /// receives it at the frame's end, before the frame is shown.
  void RequestCapture(std::function<void(Image)> done, Rect rect = {});
  bool capturePending() const { return !captures_.empty(); }

  /// Starts a frame; true when it is to be drawn (always in a window; headless only for a
  /// capture or with `drawEveryFrame`). On OpenGL, the frame drawn before is shown now.
  bool BeginFrame();
  /// Ends the frame: delivers captures, sends a drawn frame to the window, then sleeps out the
  /// frame cap. On OpenGL the frame is shown when the next one begins: in between, the
  /// rasteriser draws it while the game works out the next frame, as a graphics card would.
  void EndFrame();
  /// Frames shown in the window so far.
  int framesShown() const { return framesShown_; }
  /// How long the last frame shown took: from the frame shown before it to it on screen, the
  /// frame cap's sleep left out.
  double lastFrameSeconds() const { return lastFrameSeconds_; }

 private:
  struct Capture {
    std::function<void(Image)> done;
    Rect rect;
  };
  explicit Display(const DisplayOptions& options) : options_(options) {}
  bool Open(std::string* error);
  void UpdateLogicalSize();
  // Puts the frame sent last on screen.
  void Show();

  DisplayOptions options_;
  uint32_t subsystems_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<Pictures> pictures_;
  std::vector<std::function<void(const SDL_Event&)>> listeners_;
  std::vector<Capture> captures_;
  bool quit_ = false, focus_ = true, fullscreen_ = false, drawing_ = false;
  double nextFrameAt_ = 0;  // seconds on the steady clock
  void (*glFlush_)() = nullptr;  // starts OpenGL drawing what was sent, without waiting
  bool sent_ = false;            // a frame was sent and is not shown yet
  int framesShown_ = 0;
  double shownAt_ = 0, sleptSinceShown_ = 0, lastFrameSeconds_ = 0;
  int resolutionWidth_ = 0, resolutionHeight_ = 0;
};

}  // namespace engine
