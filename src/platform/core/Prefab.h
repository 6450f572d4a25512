#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

/// A template: a builder that fills a fresh root object with its hierarchy and components.
/// Instantiating it builds anew each time; nothing is cloned.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;

  explicit operator bool() const { return bool(build); }
};

}  // namespace engine
