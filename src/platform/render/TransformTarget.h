#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace engine {

/// A transform to follow or look at that may die with its object: `Get()` is null once it has.
/// Set it from a `Transform*` like a handle.
class TransformTarget {
 public:
  TransformTarget() = default;
  TransformTarget(std::nullptr_t) {}
  TransformTarget(Transform* transform)
      : transform_(transform), owner_(transform ? &transform->gameObject() : nullptr) {}

  Transform* Get() const { return owner_ ? transform_ : nullptr; }
  Transform* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  /// True once the transform it was set to has died with its object.
  bool lost() const { return transform_ && !owner_; }
  bool operator==(const Transform* other) const { return Get() == other; }

 private:
  Transform* transform_ = nullptr;
  Handle<GameObject> owner_;
};

}  // namespace engine
