#include "platform/ui/Text.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/ui/UiLayout.h"

namespace engine {
namespace {

// The letter size at which the widest of `lines` fits `width`, from `pixels` down to half of it.
// Glyphs are made at whole pixel sizes, so a second look catches a size that still runs over.
float FittingSize(Painter& painter, const std::vector<std::string_view>& lines, float pixels,
                  float width, bool bold) {
  float size = pixels;
  for (int look = 0; look < 2; ++look) {
    float widest = 0;
    for (std::string_view line : lines) {
      widest = std::max(widest, painter.MeasureText(line, size, bold).x);
    }
    if (widest <= width || widest <= 0) break;
    size = std::max(size * width / widest, pixels * 0.5f);
  }
  return size;
}

}  // namespace

void Text::Draw(Painter& painter, const UiNode& node) const {
  Color c = DrawColor(node);
  float pixels = fontSize * node.placement.PixelScale();
  if (text.empty() || c.a <= 0 || pixels <= 0.5f) return;
  std::vector<std::string_view> lines;
  std::string_view rest = text;
  for (size_t cut; (cut = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(cut + 1)) {
    lines.push_back(rest.substr(0, cut));
  }
  lines.push_back(rest);
  // Text is drawn upright at the rectangle's place on screen; a turned label is not turned.
  Rect box = node.placement.ScreenBounds();
  if (shrinkToFit) pixels = FittingSize(painter, lines, pixels, box.w, bold);
  std::vector<float> heights;
  float total = 0;
  for (std::string_view line : lines) {
    float h = std::max(painter.MeasureText(line.empty() ? " " : line, pixels, bold).y, pixels);
    heights.push_back(h);
    total += h;
  }
  int column = int(alignment) % 3, row = int(alignment) / 3;
  float x = column == 0 ? box.x : column == 1 ? box.x + box.w / 2 : box.x + box.w;
  float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - total) / 2 : box.y + box.h - total;
  TextAlign align = column == 0   ? TextAlign::Left
                    : column == 1 ? TextAlign::Center
                                  : TextAlign::Right;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty()) painter.DrawText(lines[i], {x, y}, pixels, c, align, bold);
    y += heights[i];
  }
}

}  // namespace engine
