#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

namespace engine {

Image::Image(SDL_Surface* surface) : surface_(surface) {
  if (surface_ && surface_->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface_);
    surface_ = converted;
  }
}

Image::~Image() {
  if (surface_) SDL_FreeSurface(surface_);
}

Image::Image(Image&& other) noexcept : surface_(std::exchange(other.surface_, nullptr)) {}

Image& Image::operator=(Image&& other) noexcept {
  if (this != &other) {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = std::exchange(other.surface_, nullptr);
  }
  return *this;
}

Image Image::Load(const std::filesystem::path& path, std::string* error) {
  SDL_Surface* s = IMG_Load(path.string().c_str());
  if (!s && error) *error = "cannot read " + path.string() + ": " + IMG_GetError();
  return Image(s);
}

int Image::width() const {
  return surface_ ? surface_->w : 0;
}

int Image::height() const {
  return surface_ ? surface_->h : 0;
}

Color Image::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  return {((p >> 16) & 0xff) / 255.0f, ((p >> 8) & 0xff) / 255.0f, (p & 0xff) / 255.0f,
          ((p >> 24) & 0xff) / 255.0f};
}

bool Image::SavePng(const std::filesystem::path& path, std::string* error) const {
  if (!surface_) {
    if (error) *error = "no image to write to " + path.string();
    return false;
  }
  if (IMG_SavePNG(surface_, path.string().c_str()) != 0) {
    if (error) *error = "cannot write " + path.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
