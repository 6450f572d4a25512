/*
 * Samples keyframed motion and finds the timed events a span of playback crosses. Callers count
 * time in passes, so 2.25 means a quarter into the third; sampling folds that into one pass, while
 * event search works on the unfolded count.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float KeyframeTrack::Sample(float t) const {
  if (keys.empty()) return 0.0f;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The two returns above keep t strictly inside the keys, so both neighbours exist. With keys 0
  // at 0.0 and 10 at 0.5, t = 0.25 gives f = 0.5 and the value 5.
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float time, const Keyframe& k) { return time < k.time; });
  auto prev = next - 1;
  const float span = next->time - prev->time;
  const float f = span > 0.0f ? (t - prev->time) / span : 1.0f;
  return prev->value + (next->value - prev->value) * f;
}

void AnimationClip::SortEvents() {
  std::stable_sort(
      events.begin(), events.end(),
      [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

float AnimationClip::PassTime(double normalizedTime) const {
  if (loop) return float(normalizedTime - std::floor(normalizedTime));
  return float(std::clamp(normalizedTime, 0.0, 1.0));
}

void AnimationClip::Sample(double normalizedTime, const AnimationParameters& parameters,
                           Pose& out) const {
  const float t = PassTime(normalizedTime);
  for (const KeyframeTrack& track : tracks) out.Set(track.channel, track.Sample(t));
  if (pose) pose(t, parameters, out);
}

void AnimationClip::EventsBetween(double from, double to,
                                  const std::function<void(const AnimationEvent&)>& fire) const {
  // An unmoved, backward or NaN span fires nothing.
  if (events.empty() || !(to > from)) return;
  const double firstPass = loop ? std::floor(from) : 0.0;
  const double lastPass = loop ? std::floor(to) : 0.0;
  for (double pass = firstPass; pass <= lastPass; ++pass) {
    for (const AnimationEvent& e : events) {
      const double at = pass + e.time;
      // The end is left out so that adjoining spans do not fire an event twice. Looping from 0.9
      // to 1.2 visits passes 0 and 1, and an event at 0.1 fires at 1.1.
      if (at >= from && at < to) fire(e);
    }
  }
}

}  // namespace engine
