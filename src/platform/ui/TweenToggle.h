#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/ui/Tween.h"

namespace engine {

class CanvasGroup;

/// A panel's open/close tween. Opening activates the object and brings it from its closed
/// pose (smaller, moved aside and/or faded out) to its open pose, the pose it was built in;
/// closing plays back to the closed pose and then deactivates it. The open pose and whether the
/// panel is open are read when it is first used (an active panel is open). Runs on real time by
/// default, so pause panels open while the game stands still.
class TweenToggle final : public Behaviour {
 public:
  /// Animate the scale from `closedScale`.
  bool scale = true;
  Vec3 closedScale{0, 0, 1};
  /// Animate the position from the open one plus `closedOffset` (canvas units).
  bool move = false;
  Vec2 closedOffset{};
  /// Animate the alpha (of a canvas group, added if missing) from `closedAlpha`.
  bool fade = false;
  float closedAlpha = 0;
  /// Seconds each way.
  float duration = 0.25f;
  Ease openEase = Ease::OutBack;
  Ease closeEase = Ease::InQuad;
  bool realTime = true;
  /// Deactivates the object once closed.
  bool deactivateWhenClosed = true;

  void Open();
  void Close();
  /// Opens a closed panel, closes an open one.
  void Toggle();
  bool isOpen();
  /// Jumps to the open or closed pose without a tween.
  void Snap(bool open);

 private:
  void Init();
  void Play(bool open);
  void StopTweens();

  bool initialised_ = false;
  bool open_ = false;
  Vec3 openPosition_, openScale_;
  float openAlpha_ = 1;
  CanvasGroup* group_ = nullptr;
  std::vector<TweenHandle> tweens_;
};

}  // namespace engine
