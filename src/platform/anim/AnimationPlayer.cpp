/*
 * Plays one clip at a time from a list, with the position kept in seconds. Advance and Evaluate
 * divide by the clip's length to get the passes that the clip's own methods expect. After a clip
 * ends or is stopped it stays current, so Evaluate still gives a pose.
 */
#include "platform/anim/AnimationPlayer.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

void AnimationPlayer::AddClip(AnimationClip clip) {
  clip.SortEvents();
  clips.push_back(std::move(clip));
}

bool AnimationPlayer::HasClip(std::string_view name) const {
  return std::any_of(clips.begin(), clips.end(),
                     [&](const AnimationClip& c) { return c.name == name; });
}

bool AnimationPlayer::Play(std::string_view name) {
  int index = name.empty() && !clips.empty() ? 0 : -1;
  for (std::size_t i = 0; i < clips.size() && index < 0; ++i) {
    if (clips[i].name == name) index = int(i);
  }
  // An unknown name, or an empty list, leaves whatever was playing untouched.
  if (index < 0) {
    Log::Line("animation: no clip \"" + std::string(name) + "\"");
    return false;
  }
  current = index;
  time = 0.0f;
  playing = true;
  return true;
}

void AnimationPlayer::Stop() {
  playing = false;
  time = 0.0f;
}

std::string_view AnimationPlayer::CurrentClip() const {
  return current >= 0 ? std::string_view(clips[std::size_t(current)].name) : std::string_view();
}

void AnimationPlayer::Advance(float seconds) {
  if (!playing || current < 0 || !(seconds >= 0.0f)) return;
  const AnimationClip& clip = clips[std::size_t(current)];
  // Avoids dividing by zero: a looping clip goes on playing, another ends at once, and neither
  // fires events.
  if (clip.length <= 0.0f) {
    playing = clip.loop;
    return;
  }
  const double before = time / clip.length;
  time += seconds;
  double after = time / clip.length;
  if (!clip.loop && after >= 1.0) {
    // The span's end is exclusive, so it must lie just past 1. From 1.9 seconds, a step of 0.2 on
    // a 2-second clip reaches 1.05, which is cut back to this.
    after = 1.0 + 1e-9;  // the events at the very end still fire
    time = clip.length;
    playing = false;
  }
  // Position and play state are final and the events copied before handlers run, so a handler may
  // start another clip or add one.
  std::vector<AnimationEvent> fired;
  clip.EventsBetween(before, after, [&](const AnimationEvent& e) { fired.push_back(e); });
  if (eventHandler) {
    for (const AnimationEvent& e : fired) eventHandler(e);
  }
}

void AnimationPlayer::Evaluate(Pose& pose) const {
  if (current < 0) return;
  const AnimationClip& clip = clips[std::size_t(current)];
  static const AnimationParameters none;
  clip.Sample(clip.length > 0.0f ? time / clip.length : 0.0, none, pose);
}

}  // namespace engine
