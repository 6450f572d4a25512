#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Image;

/// A rectangle in pixels: x, y is the top-left corner (screen space, y down).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// A picture the painter can draw: made by code (generated art) or captured from the screen.
class Texture {
 public:
  Texture(SDL_Texture* texture, int width, int height)
      : texture_(texture), width_(width), height_(height) {}
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Texture* sdl() const { return texture_; }

 private:
  SDL_Texture* texture_;
  int width_, height_;
};

enum class TextAlign { Left, Center, Right };

/// One coloured vertex of a triangle list (pixels).
struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;  // texture coordinates when drawing with a texture
};

/// Draws 2D shapes, pictures and text in screen pixels on one SDL renderer (a window's, or a
/// software renderer on an offscreen surface when headless). The world and UI layers both draw
/// through it.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  /// Output size in pixels.
  Vec2 size() const;
  SDL_Renderer* sdl() const { return renderer_; }

  void Clear(Color color);
  void FillRect(Rect rect, Color color);
  /// A filled simple polygon (convex or not), points in order.
  void FillPolygon(std::span<const Vec2> points, Color color);
  /// A batch of triangles (three vertices each), optionally textured.
  void FillTriangles(std::span<const Vertex> vertices, const Texture* texture = nullptr);
  void FillCircle(Vec2 centre, float radius, Color color);
  /// A line `width` pixels thick.
  void Line(Vec2 a, Vec2 b, float width, Color color);
  /// A picture stretched into `destination`, tinted, turned `angleDegrees` clockwise about its
  /// centre.
  void DrawTexture(const Texture& texture, Rect destination, Color tint = {},
                   float angleDegrees = 0);
  /// Text with the game's font at `sizePixels`, anchored at `position` by `align` (top edge).
  void DrawText(std::string_view text, Vec2 position, float sizePixels, Color color,
                TextAlign align = TextAlign::Left, bool bold = false);
  /// The size text would take.
  Vec2 MeasureText(std::string_view text, float sizePixels, bool bold = false);
  /// Limits drawing to a rectangle until the matching `PopClip`.
  void PushClip(Rect rect);
  void PopClip();

  /// Triangles sharing vertices: three indices into `vertices` per triangle, optionally
  /// textured.
  void FillIndexed(std::span<const Vertex> vertices, std::span<const int> indices,
                   const Texture* texture = nullptr);
  /// A filled rectangle with corners rounded by `radius` pixels.
  void FillRoundedRect(Rect rect, float radius, Color color);
  /// Adds light: an additive fill (a lightning flash), `color.a` its strength.
  void AddRect(Rect rect, Color color);

  /// What a group of draws showed, kept as a picture (see `BeginCached`).
  class Cache {
   public:
    Cache();
    ~Cache();
    Cache(const Cache&) = delete;
    Cache& operator=(const Cache&) = delete;
    /// Pictures it holds: one once its group has settled.
    int pictures() const;

   private:
    friend class Painter;
    struct State;
    std::shared_ptr<State> state_;  // the painter keeps a weak one while the picture settles
  };
  /// Records the draws that follow, until `EndCached`, instead of drawing them. False (nothing
  /// is recorded: draw as usual) on the software renderer, under a clip, into a picture or
  /// inside another cached group.
  bool BeginCached(Cache& cache);
  /// Shows what was recorded. Draws that have come the same for a few frames in a row are drawn
  /// once into the cache's picture, which from the next frame on is shown in their place, so a
  /// still group costs one textured octagon; draws that change are drawn as they are. Pictures
  /// drawn inside must keep their pixels.
  void EndCached();

  /// Starts a frame: pictures of cached groups drawn in the frame before are settled (see
  /// `Settled`). That frame is finished by now, so reading them back waits for nothing.
  void BeginFrame();

  /// Sends what is queued to the renderer. Shapes are queued and drawn in as few calls as the
  /// texture and blending changes allow; anything reading the output flushes first.
  void Flush();
  /// Ends a frame: flushes and lets go of fonts unused for a while.
  void EndFrame();
  /// Draw calls sent to the renderer in the last finished frame.
  int drawCallsLastFrame() const;
  /// True on SDL's software renderer (headless, or a window without acceleration).
  bool software() const;

  /// A new transparent picture `width` × `height` pixels that `SetTarget` can draw into.
  std::unique_ptr<Texture> CreateTarget(int width, int height);
  /// A picture that keeps what was drawn into `target`. Drawing from a picture that can still be
  /// drawn into makes OpenGL wait for the frame so far each time it is used; the copy is an
  /// ordinary picture, made in `reuse` when that one has the same size. Null when it cannot be
  /// made.
  std::unique_ptr<Texture> Settled(Texture& target, std::unique_ptr<Texture> reuse = nullptr);
  /// Draws into `target` from now on; null goes back to the screen.
  void SetTarget(Texture* target);
  /// The picture drawn into, or null for the screen.
  Texture* target() const;
  /// A picture made from an image (a screen capture for the share card).
  std::unique_ptr<Texture> CreateTexture(const Image& image);
  /// The pixels drawn so far in `rect` (the whole output for an empty rect).
  Image ReadPixels(Rect rect = {});

 private:
  struct Impl;
  // Draws a cache's recorded draws into its picture.
  void DrawPicture(Cache::State& cache);
  // `CreateTarget` and `CreateTexture` with the given sampling (an SDL_ScaleMode).
  std::unique_ptr<Texture> MakeTarget(int width, int height, int scale);
  std::unique_ptr<Texture> MakeTexture(const Image& image, int scale);
  SDL_Renderer* renderer_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
