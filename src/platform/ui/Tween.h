#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/TweenEase.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Slider;
class Transform;
struct TweenState;

enum class LoopType {
  Restart,  // each loop starts again from the start
  Yoyo,     // every other loop plays back the way it came
};

/// A started tween, to set it up further or stop it. Set-up calls take effect before the
/// tween's first step; calls on an empty or finished handle do nothing.
class TweenHandle {
 public:
  TweenHandle() = default;

  /// Waits this long before starting, seconds.
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetEase(Ease ease);
  /// Plays `loops` times, or for ever with -1.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// True runs on real time, so the tween plays while the game is paused; false (the default)
  /// on game time, which stands still at time scale 0.
  TweenHandle& SetUpdate(bool realTime);
  /// Starts from `value` instead of the target's value at the start.
  TweenHandle& From(Vec3 value);
  TweenHandle& From(float value) { return From(Vec3{value, 0, 0}); }
  /// Called once when the tween reaches its end, or is killed with completion.
  TweenHandle& OnComplete(std::function<void()> callback);
  /// Stops the tween; with `complete` it first jumps to its end and calls its completion (an
  /// endless tween ends at its end value).
  void Kill(bool complete = false);
  /// True until it has finished, been killed or its target has died.
  bool IsActive() const;

 private:
  friend class Tween;
  explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
  std::weak_ptr<TweenState> state_;
};

/// Starts tweens of positions, turns, scales and values. Tweens step once a frame after
/// LateUpdate of the current world (`FramePhase::AfterLateUpdate`), on game or real time; a
/// tween reads its start value when it starts (after its delay), so it changes nothing in the
/// frame it is made, and it dies with its target. A UI element's local position is its
/// anchored position, so `LocalMove` moves UI too.
class Tween {
 public:
  /// Local position, metres (canvas units for UI).
  static TweenHandle LocalMove(Transform& target, Vec3 to, float seconds);
  /// Local Euler angles, degrees; the angles are blended as numbers, so a turn by -360 spins.
  static TweenHandle LocalRotate(Transform& target, Vec3 eulerTo, float seconds);
  /// Local scale.
  static TweenHandle Scale(Transform& target, Vec3 to, float seconds);
  /// Any number: `setter` gets the value each step. Dies with `owner`.
  static TweenHandle Value(GameObject& owner, float from, float to, float seconds,
                           std::function<void(float)> setter);
  /// A slider's value, from its current one.
  static TweenHandle SliderValue(Slider& slider, float to, float seconds);
  /// A canvas group's alpha, from its current one.
  static TweenHandle Alpha(CanvasGroup& group, float to, float seconds);
  /// Stops every tween of the object (of its transform and of its components); with `complete`
  /// they jump to their ends first. Returns how many.
  static int Kill(const GameObject& target, bool complete = false);

 private:
  static TweenHandle Start(const GameObject& target, std::vector<std::shared_ptr<LifeToken>> tokens,
                           std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                           float seconds);
};

}  // namespace engine
