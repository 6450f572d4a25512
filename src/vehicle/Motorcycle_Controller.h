#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"

namespace engine {
class AudioSource;
class Animator;
class Collider;
class GameObject;
class HingeJoint;
class RelativeJoint;
class ParticleSystem;
class Rigidbody;
class Transform;
struct AudioClip;
}  // namespace engine
class BodyTrigger;
class IK_Snap1;
class PlayerScript;

/// The controller on the root of every vehicle template: input to forces, lean, hop, flips,
/// ground contact, engine sound and surface effects; the crash, the bail-out, the resets and the
/// camera set-up. One controlled vehicle exists in a race at a time.
class Motorcycle_Controller final : public engine::Behaviour {
 public:
  /// A surface the rear wheel can roll on, by the tag of its collider.
  struct HitGround {
    std::string tag = "street";
    bool grounded = false;
    engine::Prefab brakeParticlePrefab;
    std::shared_ptr<const engine::AudioClip> groundSound;
    engine::Color brakeColor;
  };

  // Shared by every vehicle of the process.
  /// A crash has been requested (by `BodyTrigger::DeadPlayer`).
  static bool crash;
  /// The controller has carried the crash out.
  static bool crashed;
  /// Input and drive are active.
  static bool isControllable;
  /// Stunt points: 200 per counted flip.
  static int score;
  /// A checkpoint other than the start line has been passed.
  static bool hasEnteredCheckpoint;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  /// Bunny hop, `direction` scaling the sideways push.
  void Hop(float direction);
  /// A small forced hop (collapsing bridges).
  void BridgeHop(float direction);
  /// Surface effect update after a rear-wheel ground hit.
  void GroundParticle();
  /// 1 plays the cloud effect, anything else stops it.
  void cloudActive(int i);
  /// One physics step of strong braking.
  void SpeedDecerese();
  /// Impulse along the rider's forward.
  void SpeedBoost(float boost);
  /// Impulse along `direction`.
  void ForceupandForward(float force, engine::Vec3 direction);
  /// Holds the vehicle level while set.
  void rotationFreez(bool freez);
  /// Sets the vehicle and rider on fire.
  void ActiveFireParticles();
  /// Throws the rider off (the bail-out).
  void PlayerEject();
  void SetOnDestroyRagdoll(engine::GameObject* g) { onDestroyedRagdoll = g; }
  /// Reloads the race scene (not after the finish).
  void ResetLevel();
  /// Respawns at the last checkpoint (not after the finish, and only with a checkpoint).
  void ResetToCheckpoint();

  // Authored.
  bool forMobile = true;
  engine::Rigidbody* body = nullptr;
  engine::Rigidbody* frontFork = nullptr;
  engine::Rigidbody* rearFork = nullptr;
  engine::Rigidbody* frontWheel = nullptr;
  engine::Rigidbody* rearWheel = nullptr;
  BodyTrigger* bodyTrigger = nullptr;
  engine::GameObject* exhaust = nullptr;
  float speed = 60;
  float groundedWeightFactor = 20;
  float groundedWeightFactorFrontWheel = 40;
  float inAirRotationSpeedBack = 10;
  float inAirRotationSpeed = 10;
  float wheelieStrength = 15;
  float hopVerticalMultiplier = 50;
  float hopHorizontalMultiplier = 30;
  bool inReverse = false;
  engine::RelativeJoint* hips = nullptr;
  engine::Vec2 leanBackwardTargetPosition;
  engine::Vec2 leanBackwardTargetPositionInAir;
  engine::Vec2 leanForwardTargetPosition;
  float leanSpeed = 2;
  engine::Vec2 bunnyHopTargetPosition;
  engine::ParticleSystem* dirt = nullptr;
  engine::ParticleSystem* backflipParticle = nullptr;
  engine::ParticleSystem* frontflipParticle = nullptr;
  engine::ParticleSystem* fireParticles = nullptr;
  engine::ParticleSystem* cloudParticle = nullptr;
  std::vector<HitGround> hitGround;
  engine::AudioSource* audioSource = nullptr;
  engine::Vec2 engineAudioPitchMinMax{0.5f, 1.8f};
  std::shared_ptr<const engine::AudioClip> ignitionSound;
  IK_Snap1* characterIKSnap = nullptr;
  engine::Animator* characterAnimator = nullptr;
  PlayerScript* playerScript = nullptr;
  engine::Transform* crashCamTarget = nullptr;

  bool is2D = true;
  bool use2dCam = true;
  engine::Transform* cameraTarget = nullptr;
  engine::Transform* cameraTarget2 = nullptr;
  engine::HingeJoint* leftHand = nullptr;
  engine::HingeJoint* rightHand = nullptr;
  engine::HingeJoint* leftFoot = nullptr;
  engine::HingeJoint* rightFoot = nullptr;

  // Run-time state.
  bool accelerate = false, brake = false, reverse = false;
  bool left = false, right = false, leftORright = false;
  bool onGround = false, inAir = false, inAirFrontWheel = false;
  int inAirMeter = 0;  // physics steps since the rear wheel last touched ground
  float pitch = 0;
  bool flip = false;
  bool justHopped = false;
  bool jumpdelay = false;
  engine::Collider* hit = nullptr;              // the last ground-ray hit
  engine::Handle<engine::GameObject> Particle;  // "WheelParticle"
  bool acceleratingAfterFinish = false;
  bool brakingAfterFinish = false;
  bool brakingAfterFinishDone = false;
  bool freezrotation = false;
  engine::Handle<engine::GameObject> onDestroyedRagdoll;
  engine::Handle<engine::GameObject> onDestroyedRagdollHips;
  bool hasEjected = false;
  engine::Vec2 ejectionPosition;
  float playerBailoutDistanceTemp = 0;  // metres

 private:
  void ReadInput();
  void CountFlips();
  void LeanPose();
  void CrashStep();
  void ResetKeysAndBailout();
  void OnDestroy() override;
  void DirtRule();
  void GroundRays();
  void AfterFinishBraking();
  void RotationLock();
  void CancelHipsPullTurn();
  float ClampPitch(float p) const;
  engine::Sequence InitializeCamera();
  engine::Sequence PlayerEjectCoroutine();
  engine::Sequence jumpfalse();
  engine::Sequence JustHoppedBool();
  void SpawnFlipEffect(engine::ParticleSystem* effect);
  std::vector<engine::Collider*> FrameColliders() const;
  void SetWheelDrag(float drag);
  void EndSlowDown();
  // A template missing its frame or wheels (a fault) rides nothing instead of failing.
  bool HasWheels() const { return body && frontWheel && rearWheel; }

  // The wheels' own drag while a slow-down holds them; a slow-down lasts only as long as it is
  // applied, each step.
  std::optional<float> wheelDragBeforeSlowDown_;
  bool slowedSinceLastStep_ = false;
  // Where the hips sit on the frame with no lean, in the frame's axes: the pose the hips joint
  // was made in.
  engine::Vec2 hipsRest_;
  // A flight's new longest bail-out is held here while the rider still flies farther, then
  // written once: a write for every frame of the flight would be dozens.
  float unsavedBailout_ = 0;
  int unsavedBailoutLevel_ = 0;
  double farthestAt_ = 0;  // unscaled seconds when the flight last went farther
  double keptAt_ = 0;      // and when its record was last written
  void KeepBailoutRecord();
};
