#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Where one rendered glyph sits in an atlas page, and how to place it.
struct Glyph {
  SDL_Texture* page = nullptr;
  SDL_Rect source{};
  int offsetX = 0;  // from the pen position to the picture's left edge, pixels
  int offsetY = 0;  // from the line's top to the picture's top edge, pixels
  int advance = 0;  // pen movement, pixels
};

/// The pages every face's glyphs are packed into, shelf by shelf: one font size uses a small
/// share of a page, so sharing them keeps the text's memory to a few pages.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~GlyphAtlas() { Clear(); }
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  /// Copies a picture of `width` x `height` pixels (32-bit ARGB rows `pitch` bytes apart) into a
  /// page; false when it is larger than a page or no page can be made.
  bool Place(int width, int height, const void* pixels, int pitch, SDL_Texture*& page,
             SDL_Rect& where);
  /// Destroys every page.
  void Clear();
  /// Pages made so far.
  size_t pages() const { return pages_.size(); }

  static constexpr int kPageSize = 512;

 private:
  SDL_Renderer* renderer_;
  std::vector<SDL_Texture*> pages_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

/// One font at one pixel size; glyphs are rendered (white, alpha coverage) on first use into
/// the shared atlas, so text that changes every frame costs only quads.
class FontFace {
 public:
  FontFace(GlyphAtlas& atlas, TTF_Font* font);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  /// The glyph of a code point ('?' for one the font lacks).
  const Glyph& Find(char32_t codePoint);
  /// Extra pen movement between two code points, pixels.
  int Kerning(char32_t left, char32_t right) const;
  /// Forgets every rendered glyph (the atlas is starting afresh).
  void Forget() { glyphs_.clear(); }
  /// Height of one line and the distance between lines, pixels.
  int height() const { return height_; }
  int lineSkip() const { return lineSkip_; }

  uint64_t lastUsedFrame = 0;

 private:
  const Glyph& Render(char32_t codePoint);

  GlyphAtlas& atlas_;
  TTF_Font* font_;
  int height_, lineSkip_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

/// Font faces by size and weight, opened on demand from the game's font files.
class GlyphCache {
 public:
  explicit GlyphCache(SDL_Renderer* renderer);
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  /// The face at a pixel size, or null when the font file is missing (said once in the log).
  FontFace* Face(int sizePixels, bool bold);
  /// Closes the least recently used faces beyond a handful; when the atlas has grown past its
  /// bound, starts it afresh (glyphs are rendered again as they are drawn).
  void EndFrame();
  /// Pages the atlas holds.
  size_t atlasPages() const { return atlas_.pages(); }

  /// Pages the atlas may keep from one frame to the next.
  static constexpr size_t kMaxAtlasPages = 4;

 private:
  GlyphAtlas atlas_;
  std::string paths_[2];
  bool searched_[2] = {false, false};
  uint64_t frame_ = 0;
  std::unordered_map<int, std::unique_ptr<FontFace>> faces_;  // key: size * 2 + bold
};

/// Decodes the next code point of UTF-8 text, moving `i` past it (U+FFFD for a bad byte).
char32_t NextCodePoint(std::string_view text, size_t& i);

}  // namespace engine
