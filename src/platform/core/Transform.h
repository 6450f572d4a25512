#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

/// Position, rotation and scale of a scene object within its parent, and the hierarchy.
///
/// Rotation is Euler angles in degrees. The side-on world turns about z; a y turn (a coin's spin)
/// is drawn as the horizontal squash of the turn. World angles add up along the hierarchy, which
/// is exact for z and what the drawing needs for x and y.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  /// The object this transform belongs to.
  GameObject& gameObject() const { return owner_; }

  /// The parent, or null for a root.
  Transform* parent() const { return parent_; }
  /// Re-parents; with `worldPositionStays` the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  /// The children in sibling order (drawn first to last).
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(size_t(index)); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// A direct child by name, or a path of names separated by "/"; null if none.
  Transform* Find(std::string_view path) const;
  /// The topmost ancestor (itself for a root).
  Transform& root();
  /// True if this is `other` or below it.
  bool IsChildOf(const Transform& other) const;

  /// Local position in the parent's space, metres.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    ++poseVersion_;
  }
  /// Local Euler angles, degrees.
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    ++poseVersion_;
  }
  /// Local scale.
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    ++poseVersion_;
  }
  /// Counts the writes to the local pose (position, angles or scale): what is worked out from
  /// the poses along a chain of transforms stays true while the sum over the chain stays put.
  std::uint64_t poseVersion() const { return poseVersion_; }

  /// World position, metres.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  /// World Euler angles, degrees.
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 e);
  /// World scale (product of the scales along the hierarchy).
  Vec3 lossyScale() const;

  /// Maps a local point to world space.
  Vec3 TransformPoint(Vec3 local) const;
  /// Maps a world point to local space.
  Vec3 InverseTransformPoint(Vec3 world) const;
  /// Maps a local direction (rotation only) to world space.
  Vec3 TransformDirection(Vec3 local) const;
  /// The local +x axis in world space.
  Vec3 right() const { return TransformDirection({1, 0, 0}); }
  /// The local +y axis in world space.
  Vec3 up() const { return TransformDirection({0, 1, 0}); }

 private:
  friend class World;
  void Detach();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  std::uint64_t poseVersion_ = 0;
};

}  // namespace engine
