#include "platform/device/Device.h"

#include <SDL2/SDL_cpuinfo.h>

#include <algorithm>
#include <fstream>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct DeviceState {
  int quality = 1;
  int frameRate = 60;
  int width = 1280, height = 720;
  std::function<void(int, int)> resolutionHandler;
};

DeviceState& S() {
  static DeviceState state;
  return state;
}

}  // namespace

std::string Device::ModelName() {
  std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
  std::string name;
  std::getline(in, name);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
  return name.empty() ? "Desktop" : name;
}

int Device::SystemMemorySize() {
  return SDL_GetSystemRAM();
}

int Device::QualityLevel() {
  return S().quality;
}
void Device::SetQualityLevel(int level) {
  S().quality = std::clamp(level, 0, 2);
}

int Device::TargetFrameRate() {
  return S().frameRate;
}
void Device::SetTargetFrameRate(int framesPerSecond) {
  S().frameRate = std::max(framesPerSecond, 0);
}

int Screen::width() {
  return S().width;
}
int Screen::height() {
  return S().height;
}

void Screen::SetResolution(int width, int height, bool /*fullScreen*/) {
  if (width <= 0 || height <= 0) {
    Log::Line("ignoring a screen resolution of " + std::to_string(width) + "x" +
              std::to_string(height));
    return;
  }
  if (S().resolutionHandler) S().resolutionHandler(width, height);
}

void Screen::SetSize(int width, int height) {
  S().width = width;
  S().height = height;
}

void Screen::SetResolutionHandler(std::function<void(int, int)> handler) {
  S().resolutionHandler = std::move(handler);
}

}  // namespace engine
