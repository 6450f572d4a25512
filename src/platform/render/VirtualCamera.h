#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/TransformTarget.h"

namespace engine {

class World;

/// One framing the camera brain can take: it follows a target (and looks at one), with its own
/// zoom. The enabled virtual camera with the highest priority is live.
class VirtualCamera final : public Behaviour {
 public:
  /// The target the framing moves with.
  TransformTarget follow;
  /// A target to keep in view; with `follow` set as well (and another object) the framing's
  /// centre goes `lookAtWeight` of the way towards it.
  TransformTarget lookAt;
  /// How far towards `lookAt` the centre goes, 0 to 1.
  float lookAtWeight = 0.5f;
  /// The live camera is the enabled one with the highest priority (the latest enabled on a tie).
  int priority = 10;
  /// Half the view's height, metres.
  float orthographicSize = 6;
  /// Where the view's centre sits relative to the target, metres.
  Vec2 followOffset{};
  /// Time constant of the follow, seconds.
  float damping = 0.2f;

  void OnEnable() override;
  void OnDisable() override;

  /// Where this framing wants the view's centre now, metres (its own position without targets).
  Vec2 DesiredCentre() const;
  /// Moves the framing `deltaSeconds` towards its targets. It jumps there the first time and
  /// whenever it is given another target to follow (a new shot: a sweep from the old target to
  /// the new one would cross whatever lies between, the ground included); while its targets are
  /// gone it holds still.
  void UpdateState(float deltaSeconds);
  /// The framing's current centre (metres) and half height.
  Vec2 centre() const { return centre_; }
  float size() const { return size_; }
  uint64_t enabledOrder() const { return enabledOrder_; }

  /// The live virtual camera of `world`, or null.
  static VirtualCamera* Live(const World& world);
  /// The enabled virtual cameras of `world`.
  static std::vector<VirtualCamera*> InWorld(const World& world);

 private:
  Transform* Framed() const;
  Vec2 centre_{};
  float size_ = 6;
  TransformTarget framed_;  // the target the framing last moved with
  bool placed_ = false;
  uint64_t enabledOrder_ = 0;
};

}  // namespace engine
