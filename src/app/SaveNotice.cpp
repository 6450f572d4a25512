#include "app/SaveNotice.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Time.h"
#include "platform/device/DurableFile.h"
#include "platform/device/Paths.h"
#include "platform/render/Painter.h"

namespace {

constexpr double kShownSeconds = 8;

struct Notice {
  std::string text;
  std::optional<double> since;  // when it first showed
};

Notice& Shown() {
  static Notice notice;
  return notice;
}

}  // namespace

void DrawSaveNotice(engine::Painter& painter) {
  using engine::Color;
  Notice& notice = Shown();
  const double now = engine::Time::unscaledTime();
  if (!notice.since) {
    static const std::filesystem::path data = engine::Paths::PersistentDataPath();
    const std::string unsaved = engine::DurableFile::Unsaved(data);
    if (unsaved.empty()) return;
    notice.text = "Progress can't be saved: " + unsaved;
    notice.since = now;
  }
  if (now - *notice.since >= kShownSeconds) return;
  const engine::Vec2 screen = painter.size();
  const float height = screen.y * 0.06f;
  float text = height * 0.5f;
  const float width = painter.MeasureText(notice.text, text).x;
  if (width > screen.x * 0.96f) text *= screen.x * 0.96f / width;
  painter.FillRect({0, 0, screen.x, height}, Color::Hex(0x8a1c1c).WithAlpha(0.92f));
  painter.DrawText(notice.text, {screen.x / 2, (height - text) / 2}, text, Color::Hex(0xffffff),
                   engine::TextAlign::Center);
}
