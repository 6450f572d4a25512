#pragma once

#include <memory>

#include "platform/core/Handle.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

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
  /// This as a behaviour, or null. Asked of every component of an object on each contact and
  /// lifecycle pass, where a dynamic_cast would cost far more.
  virtual Behaviour* AsBehaviour() { return nullptr; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace engine
