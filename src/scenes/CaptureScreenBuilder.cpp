#include "scenes/CaptureScreenBuilder.h"

#include "menu/CaptureScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "scenes/WidgetBuilders.h"

using namespace engine;
using namespace widgets;

namespace {

// Above the exit prompt (15): a picture taken over it says where it went on top.
constexpr int kNoticeSortOrder = 16;

}  // namespace

void BuildCaptureScreen(World& world) {
  World::BuildScope scope(world);
  GameObject* root = CreateCanvas({.name = "CaptureScreen", .sortOrder = kNoticeSortOrder});
  auto* tool = root->AddComponent<CaptureScreen>();
  const Notice notice =
      NoticeStrip(root, "ScreenshotNotice", RectDef::At({0.5f, 1}, {900, 86}, {0, -24}),
                  Color::Hex(0x05070d, 0.8f), 20, 10, 24);
  tool->noticePanel = notice.panel;
  tool->noticeText = notice.text;
}
