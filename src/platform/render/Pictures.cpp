#include "platform/render/Pictures.h"

#include <set>

#include "platform/core/Log.h"

namespace engine {
namespace {
Pictures* gCurrent = nullptr;
}

Pictures::Pictures(Painter& painter) : painter_(painter), previous_(gCurrent) {
  gCurrent = this;
}

Pictures::~Pictures() {
  if (gCurrent == this) gCurrent = previous_;
}

Pictures* Pictures::Current() {
  return gCurrent;
}

const Texture* Pictures::Get(std::string_view name) {
  const Texture* t = gCurrent ? gCurrent->Find(name) : nullptr;
  if (!t && !(gCurrent && gCurrent->leftUnmade_)) {
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second)
      Log::Line("no picture named " + std::string(name));
  }
  return t;
}

void Pictures::Add(std::string name, std::unique_ptr<Texture> texture) {
  if (!texture) return;
  textures_[std::move(name)] = std::move(texture);
}

const Texture* Pictures::Make(std::string name, int width, int height,
                              const std::function<void(Painter&)>& draw) {
  std::unique_ptr<Texture> texture = painter_.CreateTarget(width, height);
  if (!texture) {
    Log::Line("cannot make picture " + name);
    return nullptr;
  }
  painter_.SetTarget(texture.get());
  draw(painter_);
  painter_.SetTarget(nullptr);
  if (std::unique_ptr<Texture> settled = painter_.Settled(*texture)) texture = std::move(settled);
  const Texture* raw = texture.get();
  Add(std::move(name), std::move(texture));
  return raw;
}

const Texture* Pictures::Find(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.get();
}

}  // namespace engine
