#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Painter.h"

namespace engine {

/// The game's pictures by name ("coin", "star", "rider_2"), made by code at start-up into
/// textures. Game and UI code name a picture instead of holding it. One registry is current:
/// the display's.
class Pictures {
 public:
  explicit Pictures(Painter& painter);
  ~Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  /// The current registry's picture of that name, or null (said once in the log).
  static const Texture* Get(std::string_view name);
  /// The current registry, or null when there is no display.
  static Pictures* Current();

  /// Registers a picture under `name`, replacing one of the same name.
  void Add(std::string name, std::unique_ptr<Texture> texture);
  /// Draws a picture `width` × `height` pixels with `draw` and registers it; returns it.
  const Texture* Make(std::string name, int width, int height,
                      const std::function<void(Painter&)>& draw);
  /// Registers how to draw a picture `width` × `height` pixels: it is drawn the first time it
  /// is looked up, so a picture nobody shows costs nothing. `owner` marks it for `Release`.
  void MakeWhenNeeded(std::string name, int width, int height, std::function<void(Painter&)> draw,
                      const void* owner);
  /// Forgets the picture of that name (and how to draw it).
  void Remove(std::string_view name);
  /// Forgets the pictures `owner` registered with `MakeWhenNeeded`, drawn or not, unless
  /// another owner has registered one of the same name since.
  void Release(const void* owner);
  /// The picture of that name in this registry (drawn now if it was waiting), or null.
  const Texture* Find(std::string_view name);
  bool Has(std::string_view name) { return Find(name) != nullptr; }
  /// True when a picture of that name is drawn and held (a waiting one is not drawn by this).
  bool Holds(std::string_view name) const { return textures_.find(name) != textures_.end(); }
  /// Pictures drawn and held.
  size_t count() const { return textures_.size(); }
  Painter& painter() { return painter_; }
  /// The game's pictures are not made (a headless run that draws nothing): a lookup that finds
  /// none is expected and goes unreported.
  void SetLeftUnmade() { leftUnmade_ = true; }

 private:
  Painter& painter_;
  struct Recipe {
    int width, height;
    std::function<void(Painter&)> draw;
    const void* owner;
  };
  std::map<std::string, std::unique_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, Recipe, std::less<>> recipes_;  // pictures drawn when first looked up
  Pictures* previous_;
  bool leftUnmade_ = false;
};

}  // namespace engine
