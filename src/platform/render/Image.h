#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Math.h"

struct SDL_Surface;

namespace engine {

/// Pixels in memory (a screen capture, or a picture read from a file), 32-bit ARGB.
class Image {
 public:
  Image() = default;
  /// Takes ownership of `surface` (converted to ARGB if it is another format).
  explicit Image(SDL_Surface* surface);
  ~Image();
  Image(Image&& other) noexcept;
  Image& operator=(Image&& other) noexcept;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  /// Reads a PNG (or any format SDL_image knows); an empty image and `error` on failure.
  static Image Load(const std::filesystem::path& path, std::string* error = nullptr);

  bool empty() const { return surface_ == nullptr; }
  int width() const;
  int height() const;
  /// The colour of one pixel (0, 0 is the top-left); transparent black outside.
  Color PixelAt(int x, int y) const;
  /// Writes the image as PNG; false and `error` on failure.
  bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;
  /// The image as the bytes of a 24-bit RGB PNG (no alpha), for a caller that writes them
  /// itself; empty and `error` on failure.
  std::string EncodeRgbPng(std::string* error = nullptr) const;
  SDL_Surface* sdl() const { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace engine
