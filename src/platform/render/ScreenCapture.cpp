#include "platform/render/ScreenCapture.h"

#include <utility>

namespace engine {
namespace {

std::function<void(ScreenCapture::Done, Rect)>& Handler() {
  static std::function<void(ScreenCapture::Done, Rect)> handler;
  return handler;
}

}  // namespace

bool ScreenCapture::Request(Done done, Rect rect) {
  if (!Handler()) return false;
  Handler()(std::move(done), rect);
  return true;
}

void ScreenCapture::SetHandler(std::function<void(Done, Rect)> handler) {
  Handler() = std::move(handler);
}

}  // namespace engine
