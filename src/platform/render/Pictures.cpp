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
  // Looked up while another picture is drawn, this one is drawn in between.
  Texture* previous = painter_.target();
  painter_.SetTarget(texture.get());
  draw(painter_);
  painter_.SetTarget(previous);
  if (std::unique_ptr<Texture> settled = painter_.Settled(*texture)) texture = std::move(settled);
  const Texture* raw = texture.get();
  Add(std::move(name), std::move(texture));
  return raw;
}

void Pictures::MakeWhenNeeded(std::string name, int width, int height,
                              std::function<void(Painter&)> draw, const void* owner) {
  if (leftUnmade_) return;
  textures_.erase(name);  // drawn afresh for its new owner
  recipes_[std::move(name)] = {width, height, std::move(draw), owner};
}

void Pictures::Remove(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) textures_.erase(it);
  if (auto it = recipes_.find(name); it != recipes_.end()) recipes_.erase(it);
}

void Pictures::Release(const void* owner) {
  for (auto it = recipes_.begin(); it != recipes_.end();) {
    if (it->second.owner != owner) {
      ++it;
      continue;
    }
    textures_.erase(it->first);
    it = recipes_.erase(it);
  }
}

const Texture* Pictures::Find(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
  auto recipe = recipes_.find(name);
  if (recipe == recipes_.end()) return nullptr;
  return Make(recipe->first, recipe->second.width, recipe->second.height, recipe->second.draw);
}

}  // namespace engine
