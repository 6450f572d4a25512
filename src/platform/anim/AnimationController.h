#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationParameters.h"
#include "platform/anim/Pose.h"

namespace engine {

/// A move from one state to another when its condition holds.
struct AnimatorTransition {
  /// State it leaves; empty: any state (but never into itself).
  std::string from;
  std::string to;
  /// Must hold, when given.
  std::function<bool(const AnimationParameters&)> condition;
  /// Must be raised, when given; taking the transition lowers it.
  std::string trigger;
  /// Normalised time of `from` from which it may go; negative: at any time.
  float exitTime = -1.0f;
  /// Cross-fade length, normalised to `from`'s length.
  float duration = 0.1f;
};

/// Our animation controller: parameters, layers of named states (each plays a clip), the
/// transitions between them, cross-fades, and timed events. Every layer also has the empty
/// state "Null". `Advance` moves time on; `Evaluate` blends the layers into a pose.
class AnimationController {
 public:
  /// The empty state every layer has.
  static constexpr std::string_view kNullState = "Null";

  /// Starts with one layer, "Base Layer".
  AnimationController();

  AnimationParameters& Parameters() { return parameters; }
  const AnimationParameters& Parameters() const { return parameters; }
  void SetBool(std::string_view name, bool value) { parameters.SetBool(name, value); }
  bool GetBool(std::string_view name) const { return parameters.GetBool(name); }
  void SetInteger(std::string_view name, int value) { parameters.SetInteger(name, value); }
  int GetInteger(std::string_view name) const { return parameters.GetInteger(name); }
  void SetFloat(std::string_view name, float value) { parameters.SetFloat(name, value); }
  float GetFloat(std::string_view name) const { return parameters.GetFloat(name); }
  void SetTrigger(std::string_view name) { parameters.SetTrigger(name); }
  void ResetTrigger(std::string_view name) { parameters.ResetTrigger(name); }

  /// Adds a layer drawn over the ones before it with `weight` 0..1; returns its index.
  int AddLayer(std::string name, float weight = 1.0f);
  int LayerCount() const { return int(layers.size()); }
  void SetLayerWeight(int layer, float weight);
  /// A state playing `clip` at `speed` times its own pace; a layer's first state is the one it
  /// starts in.
  void AddState(std::string name, AnimationClip clip, int layer = 0, float speed = 1.0f);
  bool HasState(std::string_view name, int layer = 0) const;
  void AddTransition(AnimatorTransition transition, int layer = 0);

  /// Switches at once to `state` at `normalizedTime`. Unknown states are logged and ignored.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
  /// Blends from the current state into `state` over `normalizedDuration` of the current
  /// state's length (of the new state's, from "Null").
  void CrossFade(std::string_view state, float normalizedDuration, int layer = 0,
                 float normalizedTime = 0.0f);
  /// Back to every layer's first state at time 0, nothing fading (as when enabled).
  void Restart();

  /// The state playing (or being faded into) on the layer.
  std::string_view CurrentState(int layer = 0) const;
  /// Time in the current state counted in passes: 2.25 is a quarter into the third pass.
  double NormalizedTime(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;

  /// Takes transitions, moves every layer on by `seconds`, then fires the events passed.
  void Advance(float seconds);
  /// Blends every layer onto `pose` (which holds the rest values on entry).
  void Evaluate(Pose& pose) const;
  /// Receives the events as they fire.
  void SetEventHandler(std::function<void(const AnimationEvent&)> handler) {
    eventHandler = std::move(handler);
  }

 private:
  struct State {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
  };
  struct Layer {
    std::string name;
    float weight = 1.0f;
    std::vector<State> states;
    std::vector<AnimatorTransition> transitions;
    int current = -1;  // -1: "Null"
    double time = 0.0;
    int previous = -1;  // the state fading out
    double previousTime = 0.0;
    float fade = 1.0f;  // 0..1 into the current state
    float fadeSeconds = 0.0f;
  };

  Layer* LayerAt(int layer);
  const Layer* LayerAt(int layer) const;
  int FindState(const Layer& layer, std::string_view name) const;
  void TakeTransitions(Layer& layer);
  void StartFade(Layer& layer, int to, float normalizedDuration, float normalizedTime);
  void SampleState(const Layer& layer, int state, double time, Pose& out) const;

  AnimationParameters parameters;
  std::vector<Layer> layers;
  std::function<void(const AnimationEvent&)> eventHandler;
};

}  // namespace engine
