#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/GlyphCache.h"
#include "platform/render/Image.h"
#include "platform/render/PictureShader.h"
#include "platform/render/Triangulate.h"

namespace engine {

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

namespace {

Uint8 Channel(float v) {
  return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Enough segments that a circle reads as round at its size on screen (the flat art allows a
// few corners), and no more: each triangle costs on a software rasteriser.
int CircleSegments(float radiusPixels) {
  return std::clamp(int(8 + radiusPixels * 0.25f), 8, 64);
}

// One draw call's worth of triangles, kept by a cache.
struct Batch {
  SDL_Texture* texture = nullptr;
  bool blended = false;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

bool SameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(SDL_Vertex)) == 0);
}

bool SameBatches(const std::vector<Batch>& a, const std::vector<Batch>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].texture != b[i].texture || a[i].blended != b[i].blended ||
        a[i].indices != b[i].indices || !SameVertices(a[i].vertices, b[i].vertices))
      return false;
  }
  return true;
}

// Layers drawn into a clear picture with the usual blending leave its colours multiplied by
// its alpha, so the picture goes over the screen as premultiplied colour.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The octagon of sides across, down and at 45° that holds every vertex of `batches`, a pixel
// wider all round and kept inside `box`, corners in order.
std::vector<Vec2> OctagonAround(const std::vector<Batch>& batches, const SDL_Rect& box) {
  float sumMin = INFINITY, sumMax = -INFINITY, diffMin = INFINITY, diffMax = -INFINITY;
  for (const Batch& b : batches) {
    for (const SDL_Vertex& v : b.vertices) {
      sumMin = std::min(sumMin, v.position.x + v.position.y);
      sumMax = std::max(sumMax, v.position.x + v.position.y);
      diffMin = std::min(diffMin, v.position.x - v.position.y);
      diffMax = std::max(diffMax, v.position.x - v.position.y);
    }
  }
  float x0 = float(box.x), y0 = float(box.y), x1 = float(box.x + box.w), y1 = float(box.y + box.h);
  sumMin -= 2, sumMax += 2, diffMin -= 2, diffMax += 2;  // a pixel out along each diagonal
  auto inBox = [&](float x, float y) { return Vec2{std::clamp(x, x0, x1), std::clamp(y, y0, y1)}; };
  return {inBox(sumMin - y0, y0),  inBox(diffMax + y0, y0), inBox(x1, x1 - diffMax),
          inBox(x1, sumMax - x1),  inBox(sumMax - y1, y1),  inBox(diffMin + y1, y1),
          inBox(x0, x0 - diffMin), inBox(x0, sumMin - x0)};
}

// Makes a texture that samples with `scale` from the start. Changing a texture's sampling
// afterwards binds it behind the back of SDL's OpenGL renderer, which still takes the texture it
// bound last for bound: its next draw with that one would sample the changed texture instead.
template <class Make>
SDL_Texture* WithScaleMode(SDL_ScaleMode scale, Make make) {
  const char* before = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
  std::string kept = before ? before : "";
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, scale == SDL_ScaleModeNearest ? "nearest" : "linear");
  SDL_Texture* texture = make();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, before ? kept.c_str() : nullptr);
  return texture;
}

}  // namespace

// Frames a group's draws must come the same before they are drawn into its picture: each
// drawing of it sets the frame aside for another target, which a group that changes every few
// frames (a gauge, a clock) would pay again and again.
constexpr int kStillFrames = 4;

struct Painter::Cache::State {
  std::vector<Batch> shown;  // the last draws recorded
  int sameFrames = 0;        // frames in a row that recorded `shown`
  bool drawn = false;        // the picture holds `shown`
  std::unique_ptr<Texture> picture;
  std::unique_ptr<Texture> settled;  // a plain copy of the picture, shown once it is made
  std::unique_ptr<Texture> spare;    // the last copy, refilled by the next settle of its size
  SDL_Rect place{};                  // where the picture's used part goes on screen
  // An octagon around everything drawn, on screen: the picture is shown through it, which
  // leaves out a round button's empty corners (a fifth of its square).
  std::vector<Vec2> outline;
};

Painter::Cache::Cache() : state_(std::make_shared<State>()) {}
Painter::Cache::~Cache() = default;

int Painter::Cache::pictures() const {
  return int(bool(state_->picture)) + int(bool(state_->settled)) + int(bool(state_->spare));
}

struct Painter::Impl {
  explicit Impl(SDL_Renderer* r) : renderer(r), glyphs(r) {}

  // Makes room for `count` more vertices of one kind, drawing the queue first when its texture
  // or blending differ. Returns the index of the first new vertex, or -1 when clipped away.
  int Begin(SDL_Texture* tex, bool blend, size_t count) {
    if (hidden) return -1;
    if (!indices.empty() && (tex != texture || blend != blended)) Flush();
    texture = tex;
    blended = blend;
    vertices.reserve(vertices.size() + count);
    return int(vertices.size());
  }
  void Add(Vec2 p, SDL_Color c, Vec2 uv = {}) { vertices.push_back({{p.x, p.y}, c, {uv.x, uv.y}}); }
  void Quad(int base) {
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  void Flush() {
    if (indices.empty()) return;
    if (recording) {
      recorded.push_back({texture, blended, vertices, indices});
    } else {
      Send(texture, blended, vertices, indices);
    }
    vertices.clear();
    indices.clear();
  }
  void Send(SDL_Texture* tex, bool blend, const std::vector<SDL_Vertex>& v,
            const std::vector<int>& i) {
    if (!tex)
      SDL_SetRenderDrawBlendMode(renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, tex, v.data(), int(v.size()), i.data(), int(i.size()));
    ++drawCalls;
  }
  void ApplyClip() {
    hidden = false;
    if (clips.empty()) {
      SDL_RenderSetClipRect(renderer, nullptr);
      return;
    }
    const SDL_Rect& r = clips.back();
    hidden = r.w <= 0 || r.h <= 0;
    if (!hidden) SDL_RenderSetClipRect(renderer, &r);
  }

  SDL_Renderer* renderer;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  SDL_Texture* texture = nullptr;
  bool blended = false;
  std::vector<SDL_Rect> clips;
  std::vector<SDL_Rect> screenClips;  // kept aside while drawing into a target
  bool hidden = false;                // the clip rectangle is empty
  Texture* target = nullptr;
  GlyphCache glyphs;
  bool software = false;
  int drawCalls = 0, lastDrawCalls = 0;
  std::vector<SDL_Vertex> scratchVertices;
  std::vector<int> scratchIndices;
  Cache* recording = nullptr;  // the cached group being recorded
  std::vector<Batch> recorded;
  std::vector<std::weak_ptr<Cache::State>> unsettled;  // pictures drawn this frame
  std::unique_ptr<PictureShader> pictureShader;        // OpenGL only
};

Painter::Painter(SDL_Renderer* renderer)
    : renderer_(renderer), impl_(std::make_unique<Impl>(renderer)) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    impl_->software =
        (info.flags & SDL_RENDERER_SOFTWARE) || std::string_view(info.name) == "software";
    impl_->pictureShader = PictureShader::Create(renderer);
  }
}

Painter::~Painter() = default;

Vec2 Painter::size() const {
  if (impl_->target) return {float(impl_->target->width()), float(impl_->target->height())};
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(renderer_, &w, &h);
  if (w == 0 || h == 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {float(w), float(h)};
}

void Painter::Clear(Color color) {
  impl_->Flush();
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
  ++impl_->drawCalls;
}

void Painter::FillRect(Rect rect, Color color) {
  if (rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
  if (impl_->software) {
    // The software renderer fills rectangles with a plain memory fill: far faster than two
    // triangles tested pixel by pixel.
    if (impl_->hidden) return;
    impl_->Flush();
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    float x0 = std::round(rect.x), y0 = std::round(rect.y);
    SDL_FRect r{x0, y0, std::round(rect.x + rect.w) - x0, std::round(rect.y + rect.h) - y0};
    SDL_RenderFillRectF(renderer_, &r);
    ++impl_->drawCalls;
    return;
  }
  int base = impl_->Begin(nullptr, color.a < 1, 4);
  if (base < 0) return;
  SDL_Color c = ToSdl(color);
  impl_->Add({rect.x, rect.y}, c);
  impl_->Add({rect.x + rect.w, rect.y}, c);
  impl_->Add({rect.x + rect.w, rect.y + rect.h}, c);
  impl_->Add({rect.x, rect.y + rect.h}, c);
  impl_->Quad(base);
}

void Painter::FillPolygon(std::span<const Vec2> points, Color color) {
  size_t n = points.size();
  if (n < 3 || color.a <= 0) return;
  int base = impl_->Begin(nullptr, color.a < 1, n);
  if (base < 0) return;
  SDL_Color c = ToSdl(color);
  for (Vec2 p : points) impl_->Add(p, c);
  if (IsConvex(points)) {
    for (int i = 1; i + 1 < int(n); ++i)
      impl_->indices.insert(impl_->indices.end(), {base, base + i, base + i + 1});
  } else {
    for (int i : Triangulate(points)) impl_->indices.push_back(base + i);
  }
}

void Painter::FillTriangles(std::span<const Vertex> vertices, const Texture* texture) {
  auto& idx = impl_->scratchIndices;
  idx.resize(vertices.size() - vertices.size() % 3);
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = int(i);
  FillIndexed(vertices, idx, texture);
}

void Painter::FillIndexed(std::span<const Vertex> vertices, std::span<const int> indices,
                          const Texture* texture) {
  if (vertices.empty() || indices.size() < 3) return;
  bool blend = texture != nullptr;
  for (size_t i = 0; i < vertices.size() && !blend; ++i) blend = vertices[i].color.a < 1;
  int base = impl_->Begin(texture ? texture->sdl() : nullptr, blend, vertices.size());
  if (base < 0) return;
  for (const Vertex& v : vertices) impl_->Add(v.position, ToSdl(v.color), v.uv);
  size_t count = indices.size() - indices.size() % 3;
  for (size_t i = 0; i < count; ++i) impl_->indices.push_back(base + indices[i]);
}

void Painter::FillCircle(Vec2 centre, float radius, Color color) {
  if (radius <= 0 || color.a <= 0) return;
  int n = CircleSegments(radius);
  int base = impl_->Begin(nullptr, color.a < 1, size_t(n) + 1);
  if (base < 0) return;
  SDL_Color c = ToSdl(color);
  impl_->Add(centre, c);
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * float(i) / float(n);
    impl_->Add({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, c);
  }
  for (int i = 0; i < n; ++i) {
    impl_->indices.insert(impl_->indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
  }
}

void Painter::Line(Vec2 a, Vec2 b, float width, Color color) {
  Vec2 d = b - a;
  float len = d.Length();
  if (len < 1e-4f || width <= 0 || color.a <= 0) return;
  Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f / len);
  int base = impl_->Begin(nullptr, color.a < 1, 4);
  if (base < 0) return;
  SDL_Color c = ToSdl(color);
  impl_->Add(a + n, c);
  impl_->Add(b + n, c);
  impl_->Add(b - n, c);
  impl_->Add(a - n, c);
  impl_->Quad(base);
}

void Painter::FillRoundedRect(Rect rect, float radius, Color color) {
  if (rect.w <= 0 || rect.h <= 0) return;
  radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
  if (radius < 0.5f) return FillRect(rect, color);
  int perCorner = std::clamp(int(2 + radius * 0.35f), 3, 24);
  std::vector<Vec2> points;
  points.reserve(size_t(perCorner + 1) * 4);
  const Vec2 centres[4] = {{rect.x + rect.w - radius, rect.y + rect.h - radius},
                           {rect.x + radius, rect.y + rect.h - radius},
                           {rect.x + radius, rect.y + radius},
                           {rect.x + rect.w - radius, rect.y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= perCorner; ++i) {
      float a = kPi * 0.5f * (float(corner) + float(i) / float(perCorner));
      points.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * radius);
    }
  }
  FillPolygon(points, color);
}

void Painter::AddRect(Rect rect, Color color) {
  if (rect.w <= 0 || rect.h <= 0 || color.a <= 0 || impl_->hidden) return;
  impl_->Flush();
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(renderer_, &r);
  ++impl_->drawCalls;
}

void Painter::DrawTexture(const Texture& texture, Rect destination, Color tint,
                          float angleDegrees) {
  if (destination.w <= 0 || destination.h <= 0 || tint.a <= 0) return;
  SDL_Color c = ToSdl(tint);
  if (impl_->software) {
    // Software blits are quick; textured triangles there are interpolated pixel by pixel.
    if (impl_->hidden) return;
    impl_->Flush();
    SDL_SetTextureColorMod(texture.sdl(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture.sdl(), c.a);
    SDL_FRect dst{destination.x, destination.y, destination.w, destination.h};
    SDL_RenderCopyExF(renderer_, texture.sdl(), nullptr, &dst, angleDegrees, nullptr,
                      SDL_FLIP_NONE);
    SDL_SetTextureColorMod(texture.sdl(), 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.sdl(), 255);
    ++impl_->drawCalls;
    return;
  }
  int base = impl_->Begin(texture.sdl(), true, 4);
  if (base < 0) return;
  Vec2 centre{destination.x + destination.w * 0.5f, destination.y + destination.h * 0.5f};
  Vec2 hx{destination.w * 0.5f, 0}, hy{0, destination.h * 0.5f};
  if (angleDegrees != 0) {
    // Clockwise on screen: y points down.
    hx = hx.Rotated(angleDegrees);
    hy = hy.Rotated(angleDegrees);
  }
  impl_->Add(centre - hx - hy, c, {0, 0});
  impl_->Add(centre + hx - hy, c, {1, 0});
  impl_->Add(centre + hx + hy, c, {1, 1});
  impl_->Add(centre - hx + hy, c, {0, 1});
  impl_->Quad(base);
}

namespace {

// Width in pixels of one line of text.
int LineWidth(FontFace& face, std::string_view line) {
  int width = 0;
  char32_t previous = 0;
  for (size_t i = 0; i < line.size();) {
    char32_t cp = NextCodePoint(line, i);
    if (previous) width += face.Kerning(previous, cp);
    width += face.Find(cp).advance;
    previous = cp;
  }
  return width;
}

template <class F>
void ForEachLine(std::string_view text, F&& f) {
  size_t start = 0;
  for (int line = 0;; ++line) {
    size_t end = text.find('\n', start);
    f(line,
      text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

}  // namespace

void Painter::DrawText(std::string_view text, Vec2 position, float sizePixels, Color color,
                       TextAlign align, bool bold) {
  if (text.empty() || color.a <= 0 || impl_->hidden) return;
  FontFace* face = impl_->glyphs.Face(int(std::lround(sizePixels)), bold);
  if (!face) return;
  SDL_Color c = ToSdl(color);
  ForEachLine(text, [&](int lineIndex, std::string_view line) {
    float x = position.x;
    if (align != TextAlign::Left) {
      float w = float(LineWidth(*face, line));
      x -= align == TextAlign::Center ? w * 0.5f : w;
    }
    int penX = int(std::lround(x));
    int top = int(std::lround(position.y)) + lineIndex * face->lineSkip();
    char32_t previous = 0;
    for (size_t i = 0; i < line.size();) {
      char32_t cp = NextCodePoint(line, i);
      if (previous) penX += face->Kerning(previous, cp);
      previous = cp;
      const Glyph& g = face->Find(cp);
      if (g.page) {
        SDL_FRect dst{float(penX + g.offsetX), float(top + g.offsetY), float(g.source.w),
                      float(g.source.h)};
        if (impl_->software) {
          impl_->Flush();
          SDL_SetTextureColorMod(g.page, c.r, c.g, c.b);
          SDL_SetTextureAlphaMod(g.page, c.a);
          SDL_RenderCopyF(renderer_, g.page, &g.source, &dst);
          ++impl_->drawCalls;
        } else {
          int base = impl_->Begin(g.page, true, 4);
          constexpr float kInvPage = 1.0f / 512.0f;
          float u0 = float(g.source.x) * kInvPage, v0 = float(g.source.y) * kInvPage;
          float u1 = float(g.source.x + g.source.w) * kInvPage;
          float v1 = float(g.source.y + g.source.h) * kInvPage;
          impl_->Add({dst.x, dst.y}, c, {u0, v0});
          impl_->Add({dst.x + dst.w, dst.y}, c, {u1, v0});
          impl_->Add({dst.x + dst.w, dst.y + dst.h}, c, {u1, v1});
          impl_->Add({dst.x, dst.y + dst.h}, c, {u0, v1});
          impl_->Quad(base);
        }
      }
      penX += g.advance;
    }
  });
}

Vec2 Painter::MeasureText(std::string_view text, float sizePixels, bool bold) {
  FontFace* face = impl_->glyphs.Face(int(std::lround(sizePixels)), bold);
  if (!face) return {};
  int width = 0, lines = 0;
  ForEachLine(text, [&](int, std::string_view line) {
    width = std::max(width, LineWidth(*face, line));
    ++lines;
  });
  return {float(width), float(face->height() + (lines - 1) * face->lineSkip())};
}

void Painter::PushClip(Rect rect) {
  impl_->Flush();
  int x0 = int(std::floor(rect.x)), y0 = int(std::floor(rect.y));
  int x1 = int(std::ceil(rect.x + rect.w)), y1 = int(std::ceil(rect.y + rect.h));
  if (!impl_->clips.empty()) {
    const SDL_Rect& top = impl_->clips.back();
    x0 = std::max(x0, top.x), y0 = std::max(y0, top.y);
    x1 = std::min(x1, top.x + top.w), y1 = std::min(y1, top.y + top.h);
  }
  impl_->clips.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
  impl_->ApplyClip();
}

void Painter::PopClip() {
  if (impl_->clips.empty()) return;
  impl_->Flush();
  impl_->clips.pop_back();
  impl_->ApplyClip();
}

void Painter::Flush() {
  impl_->Flush();
}

bool Painter::BeginCached(Cache& cache) {
  if (impl_->software || impl_->target || !impl_->clips.empty() || impl_->recording) return false;
  impl_->Flush();
  impl_->recording = &cache;
  impl_->recorded.clear();
  return true;
}

void Painter::EndCached() {
  if (!impl_->recording) return;
  impl_->Flush();
  std::shared_ptr<Cache::State> state = impl_->recording->state_;
  Cache::State& cache = *state;
  impl_->recording = nullptr;
  if (!SameBatches(impl_->recorded, cache.shown)) {
    // Changed since the last frame: drawn as it is until it holds still.
    cache.shown = std::move(impl_->recorded);
    cache.sameFrames = 0;
    cache.drawn = false;
    if (cache.settled) cache.spare = std::move(cache.settled);
  } else if (++cache.sameFrames >= kStillFrames && !cache.drawn) {
    DrawPicture(cache);
    if (cache.drawn) impl_->unsettled.push_back(state);
  }
  if (!cache.settled) {
    // Shown as drawn until its picture is settled: drawing from the picture itself would make
    // OpenGL finish the frame so far first.
    for (const Batch& b : cache.shown) impl_->Send(b.texture, b.blended, b.vertices, b.indices);
  } else {
    const SDL_Rect& r = cache.place;
    const Texture& picture = *cache.settled;
    Vec2 origin{float(r.x), float(r.y)};
    impl_->Flush();
    if (!impl_->pictureShader || !impl_->pictureShader->Draw(picture, origin, cache.outline)) {
      Vec2 toUv{1 / float(picture.width()), 1 / float(picture.height())};
      int base = impl_->Begin(picture.sdl(), true, cache.outline.size());
      SDL_Color white{255, 255, 255, 255};
      for (Vec2 p : cache.outline) {
        impl_->Add(p, white, {(p.x - origin.x) * toUv.x, (p.y - origin.y) * toUv.y});
      }
      for (int i = 2; i < int(cache.outline.size()); ++i) {
        impl_->indices.insert(impl_->indices.end(), {base, base + i - 1, base + i});
      }
    }
  }
  impl_->recorded.clear();
}

void Painter::DrawPicture(Cache::State& cache) {
  // Whole pixels around what the draws cover, on the screen.
  Vec2 screen = size();
  float x0 = screen.x, y0 = screen.y, x1 = 0, y1 = 0;
  for (const Batch& b : cache.shown) {
    for (const SDL_Vertex& v : b.vertices) {
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
  }
  SDL_Rect r{int(std::floor(std::max(x0, 0.0f))), int(std::floor(std::max(y0, 0.0f))), 0, 0};
  r.w = int(std::ceil(std::min(x1, screen.x))) - r.x;
  r.h = int(std::ceil(std::min(y1, screen.y))) - r.y;
  if (r.w <= 0 || r.h <= 0) return;
  cache.outline = OctagonAround(cache.shown, r);
  if (!cache.picture || cache.picture->width() < r.w || cache.picture->height() < r.h) {
    // Drawn pixel for pixel.
    cache.picture = MakeTarget(r.w, r.h, SDL_ScaleModeNearest);
    if (!cache.picture) return;
    SDL_SetTextureBlendMode(cache.picture->sdl(), PremultipliedBlend());
  }
  SetTarget(cache.picture.get());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Moved by whole pixels, the triangles cover the same pixels as on the screen.
  for (const Batch& b : cache.shown) {
    std::vector<SDL_Vertex>& moved = impl_->scratchVertices;
    moved = b.vertices;
    for (SDL_Vertex& v : moved) {
      v.position.x -= float(r.x);
      v.position.y -= float(r.y);
    }
    impl_->Send(b.texture, b.blended, moved, b.indices);
  }
  SetTarget(nullptr);
  cache.place = r;
  cache.drawn = true;
}

void Painter::BeginFrame() {
  for (const std::weak_ptr<Cache::State>& weak : impl_->unsettled) {
    std::shared_ptr<Cache::State> cache = weak.lock();
    if (!cache || !cache->drawn || !cache->picture) continue;
    cache->settled = Settled(*cache->picture, std::move(cache->spare));
    // Once copied, the picture drawn into is only needed again for a change: a still group
    // keeps one picture, not two.
    if (cache->settled) cache->picture.reset();
  }
  impl_->unsettled.clear();
}

void Painter::EndFrame() {
  impl_->Flush();
  impl_->lastDrawCalls = impl_->drawCalls;
  impl_->drawCalls = 0;
  impl_->glyphs.EndFrame();
}

int Painter::drawCallsLastFrame() const {
  return impl_->lastDrawCalls;
}

bool Painter::software() const {
  return impl_->software;
}

std::unique_ptr<Texture> Painter::CreateTarget(int width, int height) {
  return MakeTarget(width, height, SDL_ScaleModeLinear);
}

std::unique_ptr<Texture> Painter::MakeTarget(int width, int height, int scale) {
  SDL_Texture* t = WithScaleMode(SDL_ScaleMode(scale), [&] {
    return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                             std::max(width, 1), std::max(height, 1));
  });
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  auto texture = std::make_unique<Texture>(t, std::max(width, 1), std::max(height, 1));
  Texture* previous = impl_->target;
  SetTarget(texture.get());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SetTarget(previous);
  return texture;
}

std::unique_ptr<Texture> Painter::Settled(Texture& target, std::unique_ptr<Texture> reuse) {
  Texture* previous = impl_->target;
  SetTarget(&target);
  Image pixels = ReadPixels({0, 0, float(target.width()), float(target.height())});
  SetTarget(previous);
  if (pixels.empty()) return nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_ScaleMode scale = SDL_ScaleModeLinear, reuseScale = SDL_ScaleModeLinear;
  SDL_GetTextureBlendMode(target.sdl(), &blend);
  SDL_GetTextureScaleMode(target.sdl(), &scale);
  std::unique_ptr<Texture> settled;
  Uint32 format = 0;
  if (reuse) {
    SDL_QueryTexture(reuse->sdl(), &format, nullptr, nullptr, nullptr);
    SDL_GetTextureScaleMode(reuse->sdl(), &reuseScale);
  }
  if (reuse && reuse->width() == pixels.width() && reuse->height() == pixels.height() &&
      format == pixels.sdl()->format->format && reuseScale == scale &&
      SDL_UpdateTexture(reuse->sdl(), nullptr, pixels.sdl()->pixels, pixels.sdl()->pitch) == 0) {
    settled = std::move(reuse);
  } else {
    settled = MakeTexture(pixels, scale);
  }
  if (!settled) return nullptr;
  SDL_SetTextureBlendMode(settled->sdl(), blend);
  return settled;
}

Texture* Painter::target() const {
  return impl_->target;
}

void Painter::SetTarget(Texture* target) {
  if (target == impl_->target) return;
  impl_->Flush();
  // Clipping belongs to the screen: it is set aside while drawing into a picture.
  if (!impl_->target) impl_->screenClips = std::exchange(impl_->clips, {});
  SDL_SetRenderTarget(renderer_, target ? target->sdl() : nullptr);
  impl_->target = target;
  if (!target)
    impl_->clips = std::exchange(impl_->screenClips, {});
  else
    impl_->clips.clear();
  impl_->ApplyClip();
}

std::unique_ptr<Texture> Painter::CreateTexture(const Image& image) {
  return MakeTexture(image, SDL_ScaleModeLinear);
}

std::unique_ptr<Texture> Painter::MakeTexture(const Image& image, int scale) {
  if (image.empty()) return nullptr;
  SDL_Texture* t = WithScaleMode(
      SDL_ScaleMode(scale), [&] { return SDL_CreateTextureFromSurface(renderer_, image.sdl()); });
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return std::make_unique<Texture>(t, image.width(), image.height());
}

Image Painter::ReadPixels(Rect rect) {
  impl_->Flush();
  Vec2 full = size();
  if (rect.w <= 0 || rect.h <= 0) rect = {0, 0, full.x, full.y};
  SDL_Rect r{int(rect.x), int(rect.y), int(rect.w), int(rect.h)};
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return Image();
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return Image();
  }
  return Image(s);
}

}  // namespace engine
