#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiEvent.h"

namespace engine {

/// An authored tween of its own object: a pulse, a spin, a slide or a fade, played when the
/// component is enabled (if `playOnEnable`) or on request, and stopped when it is disabled.
class TweenAnimation final : public Behaviour {
 public:
  enum class Property {
    LocalPosition,  // metres, or canvas units for UI
    LocalRotation,  // Euler angles, degrees
    Scale,
    Alpha,  // x: the canvas group's alpha, else the graphic's colour alpha
  };

  Property property = Property::Scale;
  Vec3 from{};
  Vec3 to{1, 1, 1};
  /// Starts from the object's current value instead of `from`.
  bool fromCurrent = false;
  /// Seconds.
  float duration = 1;
  /// Seconds before it starts.
  float delay = 0;
  Ease ease = Ease::OutQuad;
  /// How many times it plays; -1 for ever.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  /// Plays on real time, also while the game is paused.
  bool realTime = false;
  bool playOnEnable = true;
  /// Raised when a play reaches its end.
  UiEvent<> onComplete;

  /// Plays from the start value to `to`.
  void PlayForward();
  /// Plays from `to` (or the current value) back to `from`.
  void PlayBackward();
  /// Stops where it is.
  void Stop() { tween_.Kill(); }
  bool IsPlaying() const { return tween_.IsActive(); }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void Play(Vec3 start, Vec3 end);
  Vec3 Current() const;

  TweenHandle tween_;
};

}  // namespace engine
