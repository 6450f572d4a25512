#pragma once

#include <memory>

namespace engine {

/// Shared by an object and the handles to it; cleared when the object dies.
struct LifeToken {
  bool alive = true;
};

/// A reference to a scene object or component that may die: `Get()` is null once it has.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  /// Builds a handle from anything with a `lifeToken()` (GameObject, Component).
  Handle(T* object) : object_(object), token_(object ? object->lifeToken() : nullptr) {}

  /// The object, or null when it was destroyed (or never set).
  T* Get() const { return token_ && token_->alive ? object_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
