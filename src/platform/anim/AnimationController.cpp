/*
 * Runs a layered state machine over clips and blends the result into a pose. Advance first lets a
 * layer take at most one transition, then moves its clocks and its fade, and only after all layers
 * have moved hands the collected events to the handler. Evaluate changes none of this state: it
 * samples the current and outgoing states and lays the layers over the pose in index order. State
 * times are counted in passes of the clip, but fades run in seconds. The index -1 stands for the
 * empty state, and layers share one parameter set.
 */
#include "platform/anim/AnimationController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {

AnimationController::AnimationController() {
  AddLayer("Base Layer");
}

int AnimationController::AddLayer(std::string name, float weight) {
  Layer layer;
  layer.name = std::move(name);
  layer.weight = std::clamp(weight, 0.0f, 1.0f);
  layers.push_back(std::move(layer));
  return int(layers.size()) - 1;
}

// Null tells the caller to do nothing. This overload logs a bad index, while the const one used by
// the queries stays silent.
AnimationController::Layer* AnimationController::LayerAt(int layer) {
  if (layer < 0 || layer >= int(layers.size())) {
    Log::Line("animation: no layer " + std::to_string(layer));
    return nullptr;
  }
  return &layers[std::size_t(layer)];
}

const AnimationController::Layer* AnimationController::LayerAt(int layer) const {
  return layer >= 0 && layer < int(layers.size()) ? &layers[std::size_t(layer)] : nullptr;
}

void AnimationController::SetLayerWeight(int layer, float weight) {
  if (Layer* l = LayerAt(layer)) l->weight = std::clamp(weight, 0.0f, 1.0f);
}

void AnimationController::AddState(std::string name, AnimationClip clip, int layer, float speed) {
  Layer* l = LayerAt(layer);
  if (!l) return;
  // EventsBetween walks the events in stored order, so they must be sorted before the clip is
  // kept.
  clip.SortEvents();
  l->states.push_back({std::move(name), std::move(clip), speed});
  // The first state replaces the empty one at once, without waiting for Restart.
  if (l->states.size() == 1) l->current = 0;
}

int AnimationController::FindState(const Layer& layer, std::string_view name) const {
  for (std::size_t i = 0; i < layer.states.size(); ++i) {
    if (layer.states[i].name == name) return int(i);
  }
  return -1;
}

bool AnimationController::HasState(std::string_view name, int layer) const {
  const Layer* l = LayerAt(layer);
  return l && (name == kNullState || FindState(*l, name) >= 0);
}

void AnimationController::AddTransition(AnimatorTransition transition, int layer) {
  if (Layer* l = LayerAt(layer)) l->transitions.push_back(std::move(transition));
}

void AnimationController::Play(std::string_view state, int layer, float normalizedTime) {
  Layer* l = LayerAt(layer);
  if (!l) return;
  const int index = FindState(*l, state);
  // FindState gives -1 both for an unknown name and for the empty state, so the name itself
  // decides which it is.
  if (index < 0 && state != kNullState) {
    Log::Line("animation: no state \"" + std::string(state) + "\"");
    return;
  }
  l->current = index;
  l->time = normalizedTime;
  // Dropping the outgoing state and filling the fade cuts off any blend under way.
  l->previous = -1;
  l->fade = 1.0f;
}

void AnimationController::CrossFade(std::string_view state, float normalizedDuration, int layer,
                                    float normalizedTime) {
  Layer* l = LayerAt(layer);
  if (!l) return;
  const int index = FindState(*l, state);
  if (index < 0 && state != kNullState) {
    Log::Line("animation: no state \"" + std::string(state) + "\"");
    return;
  }
  // While a fade is still running this does not return, and the fade starts anew with the current
  // state as the outgoing one.
  if (index == l->current && l->fade >= 1.0f) return;  // already there
  StartFade(*l, index, normalizedDuration, normalizedTime);
}

void AnimationController::StartFade(Layer& l, int to, float normalizedDuration,
                                    float normalizedTime) {
  const int from = l.current;
  const float fromLength = from >= 0 ? l.states[std::size_t(from)].clip.length : 0.0f;
  const float toLength = to >= 0 ? l.states[std::size_t(to)].clip.length : 0.0f;
  // A share of a clip's length becomes seconds here: 0.25 of a 2-second clip gives 0.5 seconds.
  // The empty state has no length, so a fade out of it is measured by the new clip; between two
  // empty states it is 0.
  const float seconds = std::max(normalizedDuration, 0.0f) * (from >= 0 ? fromLength : toLength);
  // Only one outgoing state is kept. Starting a fade during another drops the older outgoing state
  // and fades from the one that was coming in.
  l.previous = from;
  l.previousTime = l.time;
  l.current = to;
  l.time = normalizedTime;
  l.fadeSeconds = seconds;
  // A fade of no length counts as finished, which also keeps Advance from dividing by zero.
  l.fade = seconds > 0.0f ? 0.0f : 1.0f;
  if (l.fade >= 1.0f) l.previous = -1;
}

void AnimationController::Restart() {
  for (Layer& l : layers) {
    l.current = l.states.empty() ? -1 : 0;
    l.time = 0.0;
    l.previous = -1;
    l.fade = 1.0f;
  }
}

std::string_view AnimationController::CurrentState(int layer) const {
  const Layer* l = LayerAt(layer);
  if (!l || l->current < 0) return kNullState;
  return l->states[std::size_t(l->current)].name;
}

double AnimationController::NormalizedTime(int layer) const {
  const Layer* l = LayerAt(layer);
  return l ? l->time : 0.0;
}

bool AnimationController::IsInTransition(int layer) const {
  const Layer* l = LayerAt(layer);
  return l && l->fade < 1.0f;
}

void AnimationController::TakeTransitions(Layer& l) {
  if (l.fade < 1.0f) return;  // a fade runs to its end
  // The index comes from the layer's address, so l must be an element of layers and not a copy.
  const std::string_view current = CurrentState(int(&l - layers.data()));
  for (const AnimatorTransition& t : l.transitions) {
    // With no source named, only a move into the present state is skipped. A transition that names
    // its source may lead back into that same state.
    if (t.from.empty() ? t.to == current : t.from != current) continue;
    if (!t.trigger.empty() && !parameters.GetTrigger(t.trigger)) continue;
    if (t.condition && !t.condition(parameters)) continue;
    if (t.exitTime >= 0.0f) {
      const bool loops = l.current >= 0 && l.states[std::size_t(l.current)].clip.loop;
      // On a looping clip an exit time below 1 is tested in each pass: at time 2.8 the value is
      // 0.8, which passes 0.75. From 1 upward it is compared with the whole count, so 2 waits for
      // two full passes.
      const double at = loops && t.exitTime < 1.0f ? l.time - std::floor(l.time) : l.time;
      if (at < t.exitTime) continue;
    }
    const int to = FindState(l, t.to);
    if (to < 0 && t.to != kNullState) continue;
    // Lowered only after the other tests pass, so a blocked transition leaves its trigger raised
    // for later. Layers further on in the same Advance no longer see it.
    if (!t.trigger.empty()) parameters.ResetTrigger(t.trigger);
    // The first transition that fits, in the order added, wins.
    StartFade(l, to, t.duration, 0.0f);
    return;
  }
}

void AnimationController::Advance(float seconds) {
  // Written this way round so that NaN is refused along with negative time.
  if (!(seconds >= 0.0f)) return;
  // These point into the clips held by the states, so they last only until a handler can change
  // the states.
  std::vector<const AnimationEvent*> fired;
  for (Layer& l : layers) {
    TakeTransitions(l);
    auto advance = [&](int state, double& time) {
      if (state < 0) return 0.0;
      const State& s = l.states[std::size_t(state)];
      const double before = time;
      // Half a second at speed 2 on a 4-second clip adds 0.25 passes. A clip without length stays
      // where it is.
      if (s.clip.length > 0.0f) time += double(seconds) * s.speed / s.clip.length;
      return before;
    };
    // The outgoing state keeps moving while it fades, but its events are not collected.
    advance(l.previous, l.previousTime);
    const double before = advance(l.current, l.time);
    if (l.current >= 0) {
      l.states[std::size_t(l.current)].clip.EventsBetween(
          before, l.time, [&](const AnimationEvent& e) { fired.push_back(&e); });
    }
    if (l.fade < 1.0f) {
      l.fade = l.fadeSeconds > 0.0f ? std::min(1.0f, l.fade + seconds / l.fadeSeconds) : 1.0f;
      if (l.fade >= 1.0f) l.previous = -1;
    }
  }
  // Handlers may change states; copy each event before the call.
  if (!eventHandler) return;
  std::vector<AnimationEvent> events;
  for (const AnimationEvent* e : fired) events.push_back(*e);
  for (const AnimationEvent& e : events) eventHandler(e);
}

void AnimationController::SampleState(const Layer& l, int state, double time, Pose& out) const {
  if (state >= 0) l.states[std::size_t(state)].clip.Sample(time, parameters, out);
}

void AnimationController::Evaluate(Pose& pose) const {
  for (const Layer& l : layers) {
    if (l.weight <= 0.0f) continue;
    Pose in, out;
    SampleState(l, l.current, l.time, in);
    if (l.fade < 1.0f) SampleState(l, l.previous, l.previousTime, out);
    const float f = l.fade < 1.0f ? l.fade : 1.0f;
    // A channel only the outgoing state sets fades toward what lies below; one only the new
    // state sets fades in from it.
    for (const auto& [channel, value] : in.Values()) {
      // What earlier layers left in the channel. With 0 below, 10 outgoing, 20 incoming and f =
      // 0.25 the fade gives 12.5, and a layer weight of 0.5 brings that to 6.25.
      const float below = pose.Get(channel);
      const float from = out.Has(channel) ? out.Get(channel) : below;
      const float blended = from + (value - from) * f;
      pose.Set(channel, below + (blended - below) * l.weight);
    }
    for (const auto& [channel, value] : out.Values()) {
      // Shared channels were blended in the loop above; a second pass would count this layer
      // twice.
      if (in.Has(channel)) continue;
      const float below = pose.Get(channel);
      // Here the fade runs from the outgoing value to the one below: 8 over 0 at f = 0.25 gives 6.
      const float blended = value + (below - value) * f;
      pose.Set(channel, below + (blended - below) * l.weight);
    }
  }
}

}  // namespace engine
