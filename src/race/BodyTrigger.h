#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"

namespace engine {
class AudioSource;
class Collider;
struct AudioClip;
}  // namespace engine

/// The rider's body volume: decides from what it touches between finishing, ignoring and
/// crashing, and plays the rider's sounds.
class BodyTrigger final : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  /// The rider touched the finish; cleared before the first frame.
  static bool finish;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Requests the crash: the controller carries it out in its next frame.
  void DeadPlayer();
  void PlayCoinSound();
  void PlayRefuelSound();
  void PlayWoohooSound();
  void PlayFireSound();

  std::vector<Clip> bonesCrackSound;
  Clip hitSound;
  Clip coinCollectSound;
  std::vector<Clip> woohooSounds;
  Clip fuelRefillSounds;

 private:
  engine::AudioSource* bonesCrackSource = nullptr;
  engine::AudioSource* hitSource = nullptr;
  engine::AudioSource* coinSource = nullptr;
  engine::AudioSource* woohooSource = nullptr;
  engine::AudioSource* fuelSource = nullptr;
};
