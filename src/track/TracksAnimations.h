#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

/// Moves or turns its object from where it is to an authored end pose (a drawbridge lowering,
/// a gate swinging), when an event calls `MoveOrAnimate`.
class TracksAnimations final : public engine::Behaviour {
 public:
  TracksAnimations();

  /// Seconds the move takes.
  float AnimationTime = 1;
  /// Local start and end position, metres.
  engine::Vec3 _myStartPosition, _myEndPosition;
  /// Local start and end rotation, Euler degrees.
  engine::Vec3 from, to;

  /// Tweens to the end pose and plays the audio source if it is silent.
  void MoveOrAnimate();
  /// Record the current local pose as the start or end; apply the start or end pose.
  void GetStartingValues();
  void GetEndValues();
  void SetStartingValues();
  void SetEndValues();

 private:
  engine::Sequence Tween(engine::Vec3 fromPosition, engine::Vec3 fromEuler, bool move, bool turn);
};
