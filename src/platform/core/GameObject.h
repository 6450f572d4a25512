#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/core/Value.h"

namespace engine {

class Behaviour;
class World;

/// The per-frame calls a behaviour type has its own code for (bits of `FrameCallsOf`); the frame
/// calls a behaviour only for those, since the others do nothing.
enum FrameCall : std::uint8_t { kFixedUpdateCall = 1, kUpdateCall = 2, kLateUpdateCall = 4 };

template <class T>
constexpr std::uint8_t FrameCallsOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    // Without its own override the member found is the base's, of the base's member type.
    using Inherited = void (Behaviour::*)();
    return std::uint8_t(
        (std::is_same_v<decltype(&T::FixedUpdate), Inherited> ? 0 : kFixedUpdateCall) |
        (std::is_same_v<decltype(&T::Update), Inherited> ? 0 : kUpdateCall) |
        (std::is_same_v<decltype(&T::LateUpdate), Inherited> ? 0 : kLateUpdateCall));
  }
}

/// A scene object: a name, tag and layer, an active flag, a transform and its components.
/// Created by the world (`World::CreateObject`, `Instantiate`), never by `new`.
class GameObject {
 public:
  GameObject(World& world, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  /// The tag ("Untagged" unless set); ground rays read it as the surface.
  std::string tag = "Untagged";
  /// The physics layer, 0 to 31.
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }

  /// The object's own active flag.
  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every ancestor active, and not destroyed.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activates or deactivates; behaviours below get their enable and disable calls, and the
  /// timed sequences of behaviours that become inactive stop.
  void SetActive(bool active);
  /// True once destroyed (immediately or at the end of the frame that destroyed it).
  bool IsDestroyed() const { return !token_->alive; }
  /// Kept across scene loads.
  bool IsKept() const;

  /// Adds a component; its `Awake` runs now, or at the end of the template or scene being built.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned), FrameCallsOf<T>(), ComponentClassNumber<T>());
    return raw;
  }
  /// The first live component of type T, or null.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (auto* t = As<T>(*c); t && IsLive(*c)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    CollectOwn<T>(out);
    return out;
  }
  /// The first component of type T on this object or below it (depth first, sibling order).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  /// The first component of type T on this object or an ancestor.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls the operation `name` on every live behaviour of this object that has it.
  /// Returns whether any had it.
  bool SendMessage(std::string_view name, const Value& argument = {});

  /// Finds an active object by name (the first created wins), or null.
  static GameObject* Find(std::string_view name);
  /// Finds an active object by tag, or null.
  static GameObject* FindWithTag(std::string_view tag);

  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

  /// Called by the transform when re-parenting may change this subtree's activity.
  void OnHierarchyActiveMaybeChanged(bool wasActive);

 private:
  friend class World;
  void AttachComponent(std::unique_ptr<Component> component, std::uint8_t frameCalls,
                       int classNumber);
  static bool IsLive(const Component& c);
  // Recomputes the kept activity flag here and below, as far as it changes.
  void RefreshActiveInHierarchy();
  // The component as a T, or null. A final class is matched by its class number alone, far
  // cheaper than a dynamic_cast's walk of the class tree (lookups run every frame).
  template <class T>
  static T* As(Component& c) {
    if constexpr (std::is_final_v<T>) {
      return c.classNumber() == ComponentClassNumber<T>() ? static_cast<T*>(&c) : nullptr;
    } else {
      return dynamic_cast<T*>(&c);
    }
  }
  template <class T>
  void CollectOwn(std::vector<T*>& out) const {
    for (auto& c : components_) {
      if (auto* t = As<T>(*c); t && IsLive(*c)) out.push_back(t);
    }
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    CollectOwn<T>(out);
    for (Transform* child : transform_.children()) {
      child->gameObject().CollectInChildren<T>(out, includeInactive);
    }
  }

  World& world_;
  Transform transform_;
  bool activeSelf_ = true;
  // activeSelf_, alive and the parent's flag: read on every lifecycle call, so kept up to date
  // on SetActive, SetParent and destruction rather than walked up each time.
  bool activeInHierarchy_ = true;
  bool kept_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace engine
