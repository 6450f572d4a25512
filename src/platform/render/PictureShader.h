#pragma once

#include <memory>
#include <span>

#include "platform/core/Math.h"

struct SDL_Renderer;

namespace engine {

class Texture;

/// Draws a picture as it is, through our own OpenGL shader beside SDL's renderer. SDL's shaders
/// multiply every texture by the vertex colour, which keeps Mesa's software rasteriser off its
/// fast path for plain pictures; a shader that only samples the texture is several times faster
/// there and draws the same pixels.
class PictureShader {
 public:
  /// Null unless `renderer` is SDL's OpenGL one and the shader builds.
  static std::unique_ptr<PictureShader> Create(SDL_Renderer* renderer);
  ~PictureShader();
  PictureShader(const PictureShader&) = delete;
  PictureShader& operator=(const PictureShader&) = delete;

  /// Fills the convex polygon `corners` (screen pixels, in order) with `picture`, whose pixel
  /// (0, 0) sits at `origin`, blended as premultiplied colour. SDL's queued drawing is sent
  /// first; SDL's OpenGL state is left as it was. False (nothing drawn) when the picture cannot
  /// be drawn this way.
  bool Draw(const Texture& picture, Vec2 origin, std::span<const Vec2> corners);

 private:
  struct Gl;
  PictureShader(SDL_Renderer* renderer, std::unique_ptr<Gl> gl);
  SDL_Renderer* renderer_;
  std::unique_ptr<Gl> gl_;
};

}  // namespace engine
