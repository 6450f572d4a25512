#include "platform/render/GlyphCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/FontFiles.h"

namespace engine {
namespace {

constexpr int kPadding = 1;
constexpr size_t kMaxFaces = 24;

// The smallest box holding every pixel with some coverage of a 32-bit ARGB picture; empty when
// it is all clear.
SDL_Rect InkedBox(const SDL_Surface& s) {
  int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
  for (int y = 0; y < s.h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x) {
      if (row[x] >> 24 == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x);
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return uint8_t(text[k]); };
  uint8_t b0 = byte(i);
  int extra = b0 < 0x80           ? 0
              : (b0 >> 5) == 0x6  ? 1
              : (b0 >> 4) == 0xe  ? 2
              : (b0 >> 3) == 0x1e ? 3
                                  : -1;
  if (extra < 0 || i + size_t(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
    ++i;
    return extra == 0 ? b0 : U'\uFFFD';
  }
  char32_t cp = extra == 0 ? b0 : extra == 1 ? (b0 & 0x1f) : extra == 2 ? (b0 & 0x0f) : (b0 & 0x07);
  for (int k = 1; k <= extra; ++k) {
    uint8_t b = byte(i + size_t(k));
    if ((b >> 6) != 0x2) {
      i += size_t(k);
      return U'\uFFFD';
    }
    cp = (cp << 6) | (b & 0x3f);
  }
  i += size_t(extra) + 1;
  return cp;
}

bool GlyphAtlas::Place(int width, int height, const void* pixels, int pitch, SDL_Texture*& page,
                       SDL_Rect& where) {
  if (width + kPadding > kPageSize || height + kPadding > kPageSize) return false;
  if (shelfX_ + width + kPadding > kPageSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_ + kPadding;
    shelfHeight_ = 0;
  }
  if (pages_.empty() || shelfY_ + height + kPadding > kPageSize) {
    SDL_Texture* fresh = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!fresh) return false;
    std::vector<uint32_t> clear(size_t(kPageSize) * kPageSize, 0);
    SDL_UpdateTexture(fresh, nullptr, clear.data(), kPageSize * 4);
    SDL_SetTextureBlendMode(fresh, SDL_BLENDMODE_BLEND);
    pages_.push_back(fresh);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  where = {shelfX_, shelfY_, width, height};
  SDL_UpdateTexture(pages_.back(), &where, pixels, pitch);
  page = pages_.back();
  shelfX_ += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

void GlyphAtlas::Clear() {
  for (SDL_Texture* p : pages_) SDL_DestroyTexture(p);
  pages_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
}

FontFace::FontFace(GlyphAtlas& atlas, TTF_Font* font)
    : atlas_(atlas),
      font_(font),
      height_(TTF_FontHeight(font)),
      lineSkip_(TTF_FontLineSkip(font)) {}

FontFace::~FontFace() {
  TTF_CloseFont(font_);
}

const Glyph& FontFace::Find(char32_t codePoint) {
  if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) return it->second;
  if (codePoint > 0xffff || !TTF_GlyphIsProvided32(font_, Uint32(codePoint))) {
    if (codePoint != U'?') return glyphs_[codePoint] = Find(U'?');
  }
  return Render(codePoint);
}

int FontFace::Kerning(char32_t left, char32_t right) const {
  return TTF_GetFontKerningSizeGlyphs32(font_, Uint32(left), Uint32(right));
}

const Glyph& FontFace::Render(char32_t codePoint) {
  Glyph glyph;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(font_, Uint32(codePoint), &minx, &maxx, &miny, &maxy, &advance);
  glyph.advance = advance;
  glyph.offsetX = std::min(0, minx);
  SDL_Surface* s = nullptr;
  if (codePoint != U' ')
    s = TTF_RenderGlyph32_Blended(font_, Uint32(codePoint), {255, 255, 255, 255});
  // Only the glyph's inked box goes into the page: the rest of its line-high picture is clear,
  // and every clear pixel drawn still costs a blend.
  SDL_Rect ink{0, 0, 0, 0};
  if (s && s->format->format == SDL_PIXELFORMAT_ARGB8888) ink = InkedBox(*s);
  if (ink.w > 0 && ink.h > 0) {
    glyph.offsetX += ink.x;
    glyph.offsetY = ink.y;
    const auto* first = static_cast<const uint8_t*>(s->pixels) + ink.y * s->pitch + ink.x * 4;
    if (!atlas_.Place(ink.w, ink.h, first, s->pitch, glyph.page, glyph.source)) glyph.page = nullptr;
  }
  if (s) SDL_FreeSurface(s);
  return glyphs_[codePoint] = glyph;
}

GlyphCache::GlyphCache(SDL_Renderer* renderer) : atlas_(renderer) {
  TTF_Init();
}

GlyphCache::~GlyphCache() {
  faces_.clear();
  atlas_.Clear();
  TTF_Quit();
}

FontFace* GlyphCache::Face(int sizePixels, bool bold) {
  sizePixels = std::clamp(sizePixels, 4, 200);
  int key = sizePixels * 2 + (bold ? 1 : 0);
  if (auto it = faces_.find(key); it != faces_.end()) {
    it->second->lastUsedFrame = frame_;
    return it->second.get();
  }
  int weight = bold ? 1 : 0;
  if (!searched_[weight]) {
    searched_[weight] = true;
    std::string error;
    if (auto path = FindFontFile(bold ? kBoldFontFile : kRegularFontFile, &error)) {
      paths_[weight] = path->string();
    } else {
      Log::Line(error);
    }
  }
  if (paths_[weight].empty()) return nullptr;
  TTF_Font* font = TTF_OpenFont(paths_[weight].c_str(), sizePixels);
  if (!font) {
    Log::Line("cannot open font " + paths_[weight] + ": " + TTF_GetError());
    paths_[weight].clear();
    return nullptr;
  }
  auto face = std::make_unique<FontFace>(atlas_, font);
  face->lastUsedFrame = frame_;
  return (faces_[key] = std::move(face)).get();
}

void GlyphCache::EndFrame() {
  ++frame_;
  while (faces_.size() > kMaxFaces) {
    auto oldest = std::min_element(faces_.begin(), faces_.end(), [](auto& a, auto& b) {
      return a.second->lastUsedFrame < b.second->lastUsedFrame;
    });
    faces_.erase(oldest);
  }
  // Between frames no draw still holds a page: the glyphs of closed faces and texts no longer
  // shown are dropped by starting the atlas again.
  if (atlas_.pages() > kMaxAtlasPages) {
    atlas_.Clear();
    for (auto& [key, face] : faces_) face->Forget();
  }
}

}  // namespace engine
