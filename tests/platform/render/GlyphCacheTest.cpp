#include "platform/render/GlyphCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

using engine::FontFace;
using engine::GlyphCache;

class GlyphCacheTest : public ::testing::Test {
 protected:
  GlyphCacheTest() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~GlyphCacheTest() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // Renders the digits and letters of one face; false when the font is missing.
  static bool RenderAll(GlyphCache& cache, int size, bool bold) {
    FontFace* face = cache.Face(size, bold);
    if (!face) return false;
    for (char32_t c = U'0'; c <= U'z'; ++c) {
      if (!face->Find(c).page) return false;
    }
    return true;
  }

  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

TEST_F(GlyphCacheTest, FontSizesShareAtlasPages) {
  GlyphCache cache(renderer);
  for (int size : {12, 16, 20, 24}) ASSERT_TRUE(RenderAll(cache, size, false)) << size;
  EXPECT_EQ(cache.atlasPages(), 1u) << "four small faces fit one page";
}

TEST_F(GlyphCacheTest, TheAtlasStaysBoundedAcrossFramesOfManySizes) {
  GlyphCache cache(renderer);
  for (int frame = 0; frame < 3; ++frame) {
    for (int size = 10; size <= 90; size += 4) {
      ASSERT_TRUE(RenderAll(cache, size, size % 8 == 2)) << size;
      cache.EndFrame();
      EXPECT_LE(cache.atlasPages(), GlyphCache::kMaxAtlasPages) << "size " << size;
    }
  }
  // After the atlas started afresh, a face still draws every glyph.
  EXPECT_TRUE(RenderAll(cache, 90, false));
}

}  // namespace
