#include "platform/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) {
    assert(!"a transform cannot become its own descendant");
    return;
  }
  Vec3 worldPos = position();
  Vec3 worldEuler = eulerAngles();
  Vec3 worldScale = lossyScale();
  bool wasActive = owner_.activeInHierarchy();
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  owner_.world().OnParentChanged();
  if (worldPositionStays) {
    Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                   div(worldScale.z, parentScale.z)};
    ++poseVersion_;
    SetPosition(worldPos);
    SetEulerAngles(worldEuler);
  }
  owner_.OnHierarchyActiveMaybeChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  index = std::clamp(index, 0, int(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(int(parent_->children_.size()));
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : node->children_) {
      if (child->owner_.name == name && !child->owner_.IsDestroyed()) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return node == this ? nullptr : const_cast<Transform*>(node);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

Vec3 Transform::TransformDirection(Vec3 local) const {
  Vec2 d = local.xy().Rotated(eulerAngles().z);
  return {d.x, d.y, local.z};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 scaled = Vec3::Scale(local, localScale_);
  Vec2 r = scaled.xy().Rotated(localEuler_.z);
  Vec3 inParent{localPosition_.x + r.x, localPosition_.y + r.y, localPosition_.z + scaled.z};
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 d = inParent - localPosition_;
  Vec2 r = d.xy().Rotated(-localEuler_.z);
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(d.z, localScale_.z)};
}

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  ++poseVersion_;
}

Vec3 Transform::eulerAngles() const {
  return parent_ ? parent_->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::SetEulerAngles(Vec3 e) {
  localEuler_ = parent_ ? e - parent_->eulerAngles() : e;
  ++poseVersion_;
}

Vec3 Transform::lossyScale() const {
  return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

}  // namespace engine
