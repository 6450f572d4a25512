#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>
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

namespace {

// An SDL stream that appends what is written to a string.
struct StringSink {
  std::string bytes;
  size_t at = 0;
};

Sint64 SinkSize(SDL_RWops* rw) {
  return Sint64(static_cast<StringSink*>(rw->hidden.unknown.data1)->bytes.size());
}

Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* sink = static_cast<StringSink*>(rw->hidden.unknown.data1);
  const Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? Sint64(sink->at)
                                              : Sint64(sink->bytes.size());
  if (base + offset < 0) return -1;
  sink->at = size_t(base + offset);
  return Sint64(sink->at);
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}

size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* sink = static_cast<StringSink*>(rw->hidden.unknown.data1);
  const size_t n = size * count;
  if (sink->bytes.size() < sink->at + n) sink->bytes.resize(sink->at + n);
  sink->bytes.replace(sink->at, n, static_cast<const char*>(data), n);
  sink->at += n;
  return count;
}

int SinkClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

std::string Image::EncodeRgbPng(std::string* error) const {
  if (!surface_) {
    if (error) *error = "no image to encode";
    return {};
  }
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
  SDL_RWops* rw = rgb ? SDL_AllocRW() : nullptr;
  if (!rw) {
    if (error) *error = std::string("cannot encode the image: ") + SDL_GetError();
    if (rgb) SDL_FreeSurface(rgb);
    return {};
  }
  StringSink sink;
  rw->hidden.unknown.data1 = &sink;
  rw->size = SinkSize;
  rw->seek = SinkSeek;
  rw->read = SinkRead;
  rw->write = SinkWrite;
  rw->close = SinkClose;
  const bool encoded = IMG_SavePNG_RW(rgb, rw, 1) == 0;
  SDL_FreeSurface(rgb);
  if (!encoded) {
    if (error) *error = std::string("cannot encode the image: ") + IMG_GetError();
    return {};
  }
  return std::move(sink.bytes);
}

}  // namespace engine
