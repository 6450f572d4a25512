#pragma once

#include <memory>

#include "platform/core/Handle.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

/// A number for each component class, handed out on first use. A component's exact class is told
/// by comparing two of them, where comparing type_info objects may compare the class names.
int NextComponentClassNumber();
template <class T>
int ComponentClassNumber() {
  static const int number = NextComponentClassNumber();
  return number;
}

/// Something attached to a scene object. Behaviours add the lifecycle calls.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// The object this is attached to.
  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  /// True once destroyed.
  bool IsDestroyed() const { return !token_->alive; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
  /// The ComponentClassNumber of the class it was added as (its own class).
  int classNumber() const { return classNumber_; }
  /// This as a behaviour, or null. Asked of every component of an object on each contact and
  /// lifecycle pass, where a dynamic_cast would cost far more.
  virtual Behaviour* AsBehaviour() { return nullptr; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  int classNumber_ = 0;
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace engine
