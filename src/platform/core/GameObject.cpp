/*
 * Keeps a scene object's cached activity flag in step with its ancestors, and attaches and
 * messages its components. A change of activity is first spread through the subtree, then reported
 * to the world if this object's effective state differs.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name_)
    : name(std::move(name_)), world_(world), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool now =
      activeSelf_ && !IsDestroyed() && (!parent || parent->gameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // nothing below changes either
  // Stored before descending, because each child reads its parent's cached flag.
  activeInHierarchy_ = now;
  for (Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy();
}

bool GameObject::IsKept() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  // Only the root's flag counts, so a child shares the fate of its topmost ancestor.
  return t->gameObject().kept_;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_ || IsDestroyed()) return;
  // Read before the flag changes, so the two states can be compared afterwards. Activating a child
  // under an inactive parent gives false both times, and the world is not told.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  OnHierarchyActiveMaybeChanged(was);
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActive) {
  RefreshActiveInHierarchy();
  bool now = activeInHierarchy();
  if (now != wasActive) world_.OnActiveChanged(*this, now);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, std::uint8_t frameCalls,
                                 int classNumber) {
  component->owner_ = this;
  component->classNumber_ = classNumber;
  Component& c = *component;
  components_.push_back(std::move(component));
  // Announced last, once the owner and class number are set and the object holds the component.
  world_.OnComponentAdded(c, frameCalls);
}

bool GameObject::IsLive(const Component& c) {
  return !c.IsDestroyed();
}

bool GameObject::SendMessage(std::string_view name_, const Value& argument) {
  bool any = false;
  // Over a snapshot: an operation may add or remove components.
  std::vector<Handle<Behaviour>> targets;
  for (auto& c : components_) {
    if (auto* b = c->AsBehaviour(); b && !b->IsDestroyed())
      targets.emplace_back(b);
  }
  for (auto& h : targets) {
    // The handle yields null for a behaviour destroyed by an earlier call. A success does not end
    // the loop, so later behaviours still get the message.
    if (Behaviour* b = h.Get()) any |= b->CallOperation(name_, argument);
  }
  return any;
}

GameObject* GameObject::Find(std::string_view name_) {
  World* w = World::Current();
  return w ? w->Find(name_) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag_) {
  World* w = World::Current();
  return w ? w->FindWithTag(tag_) : nullptr;
}

}  // namespace engine
