#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Renderer;
class Transform;
}  // namespace engine

/// A checkpoint gate: the vehicle (or, after a bail-out, the flying ragdoll) passing it makes
/// it the return point of the next revive.
class Checkpoint final : public engine::Behaviour {
 public:
  /// A gate's transform observed through its object, so a gate gone with its scene counts as
  /// none.
  class PointHandle {
   public:
    PointHandle() = default;
    PointHandle(engine::Transform* t);
    engine::Transform* Get() const;
    engine::Transform* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

   private:
    engine::Handle<engine::GameObject> object_;
  };

  /// The last checkpoint taken; none once its gate is gone (after any scene load).
  static inline PointHandle lastPoint;
  /// The template respawned at `lastPoint`.
  static inline engine::Prefab moto;
  /// Stunt points and the HUD's flip scores when the last checkpoint was taken.
  static inline int scoreAtLastPoint = 0;
  static inline int frontScoreAtLastPoint = 0;
  static inline int backScoreAtLastPoint = 0;

  /// The gate at the start line: taking it does not count as a passed checkpoint.
  bool isStartLineCheckpoint = false;
  /// The player vehicle template, taken from the race controller before the first frame.
  engine::Prefab motorcyclePrefab;
  /// Layer names whose colliders may take the checkpoint.
  std::vector<std::string> layersToCheck = {"Motorcycle", "Ragdoll"};
  /// Colour of a taken checkpoint.
  engine::Color activatedColor{0, 1, 0, 1};
  /// Its material takes `activatedColor`.
  engine::Renderer* objectToChangeColor = nullptr;
  /// Enabled when the checkpoint is taken, so its animation starts.
  engine::Animator* objectToAnimate = nullptr;
  /// The gate's own, played when taken.
  engine::AudioSource* audioSource = nullptr;

  /// Spawns a fresh player vehicle at `lastPoint` with no rotation; null without one.
  static engine::GameObject* Reset();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
