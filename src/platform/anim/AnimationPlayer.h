#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Pose.h"

namespace engine {

/// The simple player for objects with a few single clips and no controller: play one clip,
/// stop, ask whether it plays and where it is.
class AnimationPlayer {
 public:
  /// Adds a clip; the first one added is the default.
  void AddClip(AnimationClip clip);
  bool HasClip(std::string_view name) const;
  int ClipCount() const { return int(clips.size()); }

  /// Plays the named clip (the default one when empty) from its start; false if none.
  bool Play(std::string_view name = {});
  /// Stops and rewinds.
  void Stop();
  /// True while a clip plays (a clip that does not loop stops at its end, holding its pose).
  bool IsPlaying() const { return playing; }
  /// Name of the clip playing or last played ("" before any).
  std::string_view CurrentClip() const;
  /// Seconds into the clip.
  float Time() const { return time; }
  void SetTime(float seconds) { time = seconds; }

  /// Moves the playing clip on by `seconds`, firing the events passed.
  void Advance(float seconds);
  /// Writes the current clip's channels onto `pose`.
  void Evaluate(Pose& pose) const;
  void SetEventHandler(std::function<void(const AnimationEvent&)> handler) {
    eventHandler = std::move(handler);
  }

 private:
  std::vector<AnimationClip> clips;
  int current = -1;
  float time = 0.0f;
  bool playing = false;
  std::function<void(const AnimationEvent&)> eventHandler;
};

}  // namespace engine
