#pragma once

#include <SDL.h>

#include <memory>

#include "platform/render/Image.h"
#include "platform/render/Painter.h"

// A painter on SDL's software renderer over a plain surface: what headless runs draw on.
class SoftwareCanvas {
 public:
  SoftwareCanvas(int width = 200, int height = 100) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    painter_ = std::make_unique<engine::Painter>(renderer_);
  }
  ~SoftwareCanvas() {
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  engine::Painter& painter() { return *painter_; }
  engine::Image Read() { return painter_->ReadPixels(); }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::Painter> painter_;
};

// True when two colours match within a few steps of 255.
inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.02f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}
