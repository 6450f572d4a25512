#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/AnimationParameters.h"
#include "platform/anim/Pose.h"
#include "platform/core/Value.h"

namespace engine {

/// A value at a normalised time (0 = start of the clip, 1 = its end).
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
};

/// One channel over the clip, straight lines between keys, held before the first and after
/// the last.
struct KeyframeTrack {
  std::string channel;
  std::vector<Keyframe> keys;  // by time
  float Sample(float normalizedTime) const;
};

/// A call at a normalised time of a clip: the operation `function` of the animated object's
/// behaviours, with `argument`. Fires once per pass.
struct AnimationEvent {
  float time = 0.0f;
  std::string function;
  Value argument;
};

/// A motion: keyframed channels and/or a pose function reading the controller's parameters,
/// plus timed events.
struct AnimationClip {
  std::string name;
  /// Seconds of one pass.
  float length = 1.0f;
  /// Repeats; otherwise holds its last pose once played through.
  bool loop = true;
  std::vector<KeyframeTrack> tracks;
  /// Procedural pose, run after the tracks: (time in the pass 0..1, parameters, pose).
  std::function<void(float, const AnimationParameters&, Pose&)> pose;
  std::vector<AnimationEvent> events;

  /// Puts the events in time order (the controller and the player do it when given a clip).
  void SortEvents();
  /// Writes the clip's channels at `normalizedTime` (counted over all passes).
  void Sample(double normalizedTime, const AnimationParameters& parameters, Pose& out) const;
  /// Calls `fire` for each event whose time falls in [from, to) of the unwrapped normalised
  /// time, pass by pass, in time order.
  void EventsBetween(double from, double to,
                     const std::function<void(const AnimationEvent&)>& fire) const;
  /// Normalised time within the current pass.
  float PassTime(double normalizedTime) const;
};

}  // namespace engine
