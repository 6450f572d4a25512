#include "platform/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

}  // namespace

std::unique_ptr<Display> Display::Create(const DisplayOptions& options, std::string* error) {
  std::unique_ptr<Display> display(new Display(options));
  std::string why;
  if (!display->Open(&why)) {
    if (error) *error = why;
    return nullptr;
  }
  return display;
}

bool Display::Open(std::string* error) {
  if (!options_.headless) {
#if defined(__linux__)
    if (!Set("SDL_VIDEODRIVER") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
      *error = "no display found (DISPLAY and WAYLAND_DISPLAY are unset); try --headless";
      return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      *error = std::string("no display found (") + SDL_GetError() + "); try --headless";
      return false;
    }
    subsystems_ = SDL_INIT_VIDEO;
    // The drawing is flat and ordered: it never tests depth or stencil, and without those
    // buffers a software OpenGL skips their work on every pixel of every frame.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options_.width, options_.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      *error = std::string("cannot open a window (") + SDL_GetError() + "); try --headless";
      return false;
    }
    if (!options_.software) {
      Uint32 flags = SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
      renderer_ = SDL_CreateRenderer(window_, -1, flags);
    }
    if (!renderer_) {
      if (!options_.software)
        Log::Line(std::string("no accelerated renderer (") + SDL_GetError() +
                  "); drawing in software");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
      *error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
      return false;
    }
    Log::Line("drawing with the " + rendererName() + " renderer");
    if (rendererName().rfind("opengl", 0) == 0)
      glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  } else {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
      *error = std::string("cannot start SDL (") + SDL_GetError() + ")";
      return false;
    }
    subsystems_ = SDL_INIT_EVENTS;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32,
                                              SDL_PIXELFORMAT_RGB888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      *error = std::string("cannot make the offscreen surface (") + SDL_GetError() + ")";
      return false;
    }
  }
  IMG_Init(IMG_INIT_PNG);
  painter_ = std::make_unique<Painter>(renderer_);
  pictures_ = std::make_unique<Pictures>(*painter_);
  UpdateLogicalSize();
  nextFrameAt_ = shownAt_ = SteadySeconds();
  return true;
}

Display::~Display() {
  pictures_.reset();
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

std::string Display::rendererName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return "unknown";
  return info.name;
}

void Display::UpdateLogicalSize() {
  if (!window_) return;
  // Draw in window coordinates (what pointer events use), whatever the pixel density.
  int w = resolutionWidth_, h = resolutionHeight_;
  if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
  if (w > 0 && h > 0) SDL_RenderSetLogicalSize(renderer_, w, h);
}

void Display::SetRenderResolution(int width, int height) {
  resolutionWidth_ = width;
  resolutionHeight_ = height;
  UpdateLogicalSize();
}

void Display::SetVSync(bool vsync) {
  options_.vsync = vsync;
  if (window_) SDL_RenderSetVSync(renderer_, vsync ? 1 : 0);
}

bool Display::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) SetFullscreen(!fullscreen_);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateLogicalSize();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
            e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          bool now = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          if (now != focus_) {
            focus_ = now;
            if (focusChanged) focusChanged(now);
          }
        }
        break;
      default:
        break;
    }
    for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i](e);
  }
  return !quit_;
}

void Display::AddEventListener(std::function<void(const SDL_Event&)> listener) {
  listeners_.push_back(std::move(listener));
}

void Display::SetFullscreen(bool fullscreen) {
  if (!window_ || fullscreen == fullscreen_) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
    fullscreen_ = fullscreen;
    UpdateLogicalSize();
  }
}

void Display::RequestCapture(std::function<void(Image)> done, Rect rect) {
  captures_.push_back({std::move(done), rect});
}

bool Display::BeginFrame() {
  if (sent_) Show();
  drawing_ = !options_.headless || options_.drawEveryFrame || !captures_.empty();
  if (drawing_) painter_->BeginFrame();
  return drawing_;
}

void Display::Show() {
  SDL_RenderPresent(renderer_);
  sent_ = false;
  double now = SteadySeconds();
  lastFrameSeconds_ = now - shownAt_ - sleptSinceShown_;
  shownAt_ = now;
  sleptSinceShown_ = 0;
  ++framesShown_;
}

void Display::EndFrame() {
  if (drawing_) {
    painter_->EndFrame();
    // Read before presenting: a window's back buffer is undefined afterwards.
    std::vector<Capture> due = std::move(captures_);
    captures_.clear();
    for (Capture& c : due) c.done(painter_->ReadPixels(c.rect));
    if (window_) {
      sent_ = true;
      // The first frame goes on screen at once: nothing is drawn behind it yet to overlap.
      if (glFlush_ && framesShown_ > 0) {
        SDL_RenderFlush(renderer_);
        glFlush_();
      } else {
        Show();
      }
    }
    drawing_ = false;
  }
  if (window_ && options_.targetFrameRate > 0) {
    double now = SteadySeconds();
    double period = 1.0 / options_.targetFrameRate;
    nextFrameAt_ += period;
    if (nextFrameAt_ > now) {
      std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - now));
      sleptSinceShown_ += SteadySeconds() - now;
    } else if (now - nextFrameAt_ > period) {
      nextFrameAt_ = now;  // far behind (a stall): don't rush to catch up
    }
  }
}

}  // namespace engine
