#include "vehicle/Motorcycle_Controller.h"

#include <SDL2/SDL_scancode.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RelativeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollow2D.h"
#include "platform/render/CameraRig.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Text.h"
#include "race/BodyTrigger.h"
#include "race/Checkpoint.h"
#include "race/GameManager.h"
#include "race/PlayerScript.h"
#include "race/UIController.h"
#include "rewards/ServicesManager.h"
#include "track/TrackGenerator.h"
#include "vehicle/AutoCharacterSetup.h"
#include "vehicle/BailoutRecord.h"
#include "vehicle/FlipCounter.h"
#include "vehicle/IK_Snap1.h"

using namespace engine;

bool Motorcycle_Controller::crash = false;
bool Motorcycle_Controller::crashed = false;
bool Motorcycle_Controller::isControllable = true;
int Motorcycle_Controller::score = 0;
bool Motorcycle_Controller::hasEnteredCheckpoint = false;

namespace {

constexpr float kGroundRayLength = 0.4f;  // metres below each wheel's centre
// A bail-out's record is written once the rider has gone no farther for this long (seconds),
// and at least this often while the rider still slides on.
constexpr double kBailoutSettleSeconds = 0.5;
constexpr double kBailoutKeepSeconds = 1;

CameraRig* VehicleCamera() {
  return GameManager::instance ? GameManager::instance->bikeVirtualCamAnimator : nullptr;
}

void SetLayerPairs(PhysicsWorld& physics, bool collide) {
  int motorcycle = LayerMask::NameToLayer("Motorcycle");
  int ragdoll = LayerMask::NameToLayer("Ragdoll");
  int environment = LayerMask::NameToLayer("Environment");
  physics.IgnoreLayerCollision(motorcycle, ragdoll, !collide);
  physics.IgnoreLayerCollision(motorcycle, environment, !collide);
  physics.IgnoreLayerCollision(ragdoll, environment, !collide);
}

Vec2 LerpVec(Vec2 a, Vec2 b, float t) {
  t = Clamp01(t);
  return a + (b - a) * t;
}

void SetBothFrozen(Rigidbody* a, Rigidbody* b, bool frozen) {
  a->freezeRotation = frozen;
  b->freezeRotation = frozen;
}

// A flip effect's copy takes the template's look.
void CopyParticleSettings(const ParticleSystem& from, ParticleSystem& to) {
  to.duration = from.duration;
  to.looping = from.looping;
  to.startLifetime = from.startLifetime;
  to.startSpeed = from.startSpeed;
  to.startSize = from.startSize;
  to.startRotation = from.startRotation;
  to.angularVelocity = from.angularVelocity;
  to.startColor = from.startColor;
  to.startColorB = from.startColorB;
  to.gravityModifier = from.gravityModifier;
  to.drag = from.drag;
  to.simulationSpace = from.simulationSpace;
  to.maxParticles = from.maxParticles;
  to.emissionEnabled = from.emissionEnabled;
  to.rateOverTime = from.rateOverTime;
  to.bursts = from.bursts;
  to.direction = from.direction;
  to.spread = from.spread;
  to.emitBox = from.emitBox;
  to.emitRadius = from.emitRadius;
  to.endTint = from.endTint;
  to.endSize = from.endSize;
  to.shape = from.shape;
  to.streakSeconds = from.streakSeconds;
  to.sortingLayer = from.sortingLayer;
  to.orderInLayer = from.orderInLayer;
}

}  // namespace

void Motorcycle_Controller::Start() {
  if (ServicesManager::instance) ServicesManager::instance->HideAllBannerViews();
  if (!playerScript) playerScript = gameObject()->GetComponent<PlayerScript>();
  hasEjected = false;
  ejectionPosition = {};
  if (UIController* ui = UIController::instance) {
    if (ui->playerBailoutDistanceObject) ui->playerBailoutDistanceObject->SetActive(false);
    if (ui->bailoutDistanceNewRecordObject) ui->bailoutDistanceNewRecordObject->SetActive(false);
    if (ui->playerBailoutDistanceText) ui->playerBailoutDistanceText->text.clear();
    if (ui->checkpointButton) ui->checkpointButton->SetActive(false);
    if (ui->checkpointButtonGlow) ui->checkpointButtonGlow->SetActive(false);
    if (ui->inGameUIPanel) ui->inGameUIPanel->SetActive(true);
  }

  Input::Main().SetMultiTouchEnabled(true);
  crash = false;
  crashed = false;
  isControllable = true;
  if (GameManager* gm = GameManager::instance) {
    if (gm->backParticles)
      backflipParticle = gm->backParticles->GetComponentInChildren<ParticleSystem>(true);
    if (gm->frontParticles)
      frontflipParticle = gm->frontParticles->GetComponentInChildren<ParticleSystem>(true);
  }
  StartCoroutine(InitializeCamera());

  PhysicsWorld& physics = PhysicsWorld::Of(gameObject()->world());
  SetLayerPairs(physics, false);
  int motorcycle = LayerMask::NameToLayer("Motorcycle");
  physics.IgnoreLayerCollision(motorcycle, motorcycle, true);
  // Side on, the thrown rider's left and right limbs lie over each other: pushing each other
  // apart they would only jitter, and their contacts would cost more than the rest of the crash.
  int ragdoll = LayerMask::NameToLayer("Ragdoll");
  physics.IgnoreLayerCollision(ragdoll, ragdoll, true);
  if (CameraRig* cam = VehicleCamera()) {
    for (const char* p : {"Crash", "InAir", "Far1", "Far2"}) cam->SetBool(p, false);
  }
  if (!HasWheels()) return;
  for (Rigidbody* wheel : {frontWheel, rearWheel}) {
    for (Collider* w : wheel->gameObject()->GetComponentsInChildren<Collider>(true)) {
      for (Collider* f : FrameColliders()) physics.IgnoreCollision(*w, *f);
    }
  }

  if (Rigidbody* rider = hips ? hips->gameObject()->GetComponent<Rigidbody>() : nullptr) {
    hipsRest_ = (rider->position() - body->position()).Rotated(-body->rotation());
  }

  // The tuning's speed is radians per second; the engine's spin limit is degrees per second.
  frontWheel->maxAngularVelocity = speed * kRad2Deg;
  rearWheel->maxAngularVelocity = speed * kRad2Deg;
}

float Motorcycle_Controller::ClampPitch(float p) const {
  return std::clamp(p, engineAudioPitchMinMax.x, engineAudioPitchMinMax.y);
}

void Motorcycle_Controller::Update() {
  if (isControllable) {
    ReadInput();
    if (body) CountFlips();
    LeanPose();
    if (acceleratingAfterFinish) accelerate = true;
    float dt = Time::deltaTime();
    if (brakingAfterFinish) {
      accelerate = false;
      pitch = ClampPitch(pitch - 2 * dt);
    } else if (accelerate) {
      float spin = rearWheel ? rearWheel->angularVelocity() * kDeg2Rad : 0;
      spin *= spin;
      pitch = ClampPitch(1 + spin / speed * 2 * dt);
    } else {
      pitch = ClampPitch(pitch - 2 * dt);
    }
  }
  CrashStep();
  float dt = Time::deltaTime();
  pitch = ClampPitch(pitch - 2 * dt);
  if (audioSource) {
    if ((audioSource->clip() && accelerate) || (reverse && !crashed)) {
      audioSource->SetPitch(pitch);
      audioSource->SetVolume(Lerp(audioSource->volume(), 1, Clamp01(10 * dt)));
    } else if (!crashed) {
      audioSource->SetVolume(Lerp(audioSource->volume(), 0, Clamp01(10 * dt)));
    }
  }
  ResetKeysAndBailout();
}

void Motorcycle_Controller::ReadInput() {
  const Input& in = Input::Main();
  if (forMobile) {
    accelerate = in.GetButton("Accelerate");
    brake = in.GetButton("Brake");
    reverse = in.GetButton("Reverse");
    left = in.GetButton("Left");
    right = in.GetButton("Right");
    leftORright = left || right;
  } else {
    float h = in.GetAxis("Horizontal"), v = in.GetAxis("Vertical");
    leftORright = h != 0;
    right = h > 0;
    left = h < 0;
    accelerate = v > 0 || in.GetJoystickButton(0, 2);
    brake = v < 0 || in.GetJoystickButton(0, 1);
  }
}

void Motorcycle_Controller::SpawnFlipEffect(ParticleSystem* effect) {
  if (effect) {
    Camera* camera = Camera::main();
    Transform* parent = camera ? &camera->transform() : nullptr;
    GameObject* copy =
        effect->gameObject()->world().CreateObject(effect->gameObject()->name, parent);
    copy->transform().SetLocalPosition(effect->transform().localPosition());
    copy->transform().SetLocalEulerAngles(effect->transform().localEulerAngles());
    auto* ps = copy->AddComponent<ParticleSystem>();
    CopyParticleSettings(*effect, *ps);
    ps->destroyWhenDone = true;
    ps->Play();
  }
  if (bodyTrigger) bodyTrigger->PlayWoohooSound();
}

void Motorcycle_Controller::CountFlips() {
  float angle = WrapAngle360(body->transform().eulerAngles().z);
  UIController* ui = UIController::instance;
  switch (CountFlip(angle, flip)) {
    case FlipKind::Back:
      if (ui) ui->backflipScore += 200;
      score += 200;
      SpawnFlipEffect(backflipParticle);
      break;
    case FlipKind::Front:
      if (ui) ui->frontflipScore += 200;
      score += 200;
      SpawnFlipEffect(frontflipParticle);
      break;
    case FlipKind::None:
      break;
  }
}

void Motorcycle_Controller::LeanPose() {
  if (!hips) return;
  float dt = Time::deltaTime();
  if (leftORright) {
    if (left) {
      Vec2 target = inAir ? leanBackwardTargetPositionInAir : leanBackwardTargetPosition;
      hips->targetPosition = LerpVec(hips->targetPosition, target, leanSpeed * dt);
    }
    if (right)
      hips->targetPosition =
          LerpVec(hips->targetPosition, leanForwardTargetPosition, leanSpeed * dt);
  }
  if (justHopped) {
    hips->targetPosition =
        LerpVec(hips->targetPosition, bunnyHopTargetPosition, leanSpeed * 10 * dt);
  }
}

void Motorcycle_Controller::CrashStep() {
  if (!crash || crashed) return;
  // Disabling lets go at once; the components go at the frame's end.
  for (Joint* j : std::initializer_list<Joint*>{leftHand, rightHand, leftFoot, rightFoot, hips}) {
    if (!j) continue;
    j->SetEnabled(false);
    Destroy(j);
  }
  leftHand = rightHand = leftFoot = rightFoot = nullptr;
  hips = nullptr;
  SetLayerPairs(PhysicsWorld::Of(gameObject()->world()), true);
  if (!is2D) {
    // The side-on world holds positions and tilts by itself; the turn lock is all that remains.
    for (Rigidbody* rb : {body, frontFork, frontWheel, rearFork, rearWheel}) {
      if (rb) rb->freezeRotation = false;
    }
  }
  isControllable = false;
  crashed = true;
  if (playerScript) playerScript->OnCrashed();
}

void Motorcycle_Controller::ResetKeysAndBailout() {
  const Input& in = Input::Main();
  // The keys do what the HUD's buttons do, so they too stand still after the finish.
  if (in.GetKeyDown(SDL_SCANCODE_R) || in.GetButtonDown("ResetLevel")) ResetLevel();
  if (in.GetKeyDown(SDL_SCANCODE_C) || in.GetButtonDown("ResetToCheckpoint")) ResetToCheckpoint();
  if (!hasEjected) return;
  Transform* hipsT = onDestroyedRagdollHips ? &onDestroyedRagdollHips->transform() : nullptr;
  if (!hipsT) return;
  playerBailoutDistanceTemp = Vec2::Distance(ejectionPosition, hipsT->position().xy());
  UIController* ui = UIController::instance;
  if (ui && ui->playerBailoutDistanceText) {
    ui->playerBailoutDistanceText->text = BailoutText(playerBailoutDistanceTemp);
  }
  int level = GameManager::instance ? GameManager::instance->currentLevel : 1;
  float record = BailoutRecord(level);
  if (unsavedBailoutLevel_ == level) record = std::max(record, unsavedBailout_);
  if (playerBailoutDistanceTemp > record) {
    if (unsavedBailoutLevel_ != level) KeepBailoutRecord();
    unsavedBailout_ = record = playerBailoutDistanceTemp;
    unsavedBailoutLevel_ = level;
    farthestAt_ = Time::unscaledTime();
    if (ui && ui->bailoutDistanceNewRecordObject)
      ui->bailoutDistanceNewRecordObject->SetActive(true);
  }
  // Due once the flight has gone no farther for a while, and each second of a long slide.
  double now = Time::unscaledTime();
  if (now - farthestAt_ >= kBailoutSettleSeconds || now - keptAt_ >= kBailoutKeepSeconds) {
    KeepBailoutRecord();
  }
  if (ui && ui->playerBailoutMaxtDistanceText) {
    ui->playerBailoutMaxtDistanceText->text = BailoutText(record);
  }
}

void Motorcycle_Controller::KeepBailoutRecord() {
  if (unsavedBailoutLevel_ == 0) return;
  keptAt_ = Time::unscaledTime();
  if (unsavedBailout_ > BailoutRecord(unsavedBailoutLevel_)) {
    SetBailoutRecord(unsavedBailoutLevel_, unsavedBailout_);
  }
  unsavedBailout_ = 0;
  unsavedBailoutLevel_ = 0;
}

void Motorcycle_Controller::OnDestroy() {
  KeepBailoutRecord();
}

void Motorcycle_Controller::FixedUpdate() {
  float dt = Time::fixedDeltaTime();
  EndSlowDown();
  CancelHipsPullTurn();
  if (isControllable && HasWheels()) {
    float frameSpeed = body->velocity().Length();
    if (accelerate && !brake) {
      if (inReverse) {
        SetBothFrozen(frontWheel, rearWheel, true);
        if (frameSpeed < 1) inReverse = false;
      } else {
        rearWheel->freezeRotation = false;
        rearWheel->AddTorque(-speed * dt, ForceMode::Impulse);
        frontWheel->freezeRotation = false;
        frontWheel->AddTorque(-speed * dt, ForceMode::Impulse);
        DirtRule();
      }
    } else {
      if (dirt) dirt->Stop();
      SetBothFrozen(frontWheel, rearWheel, false);
    }
    if (reverse && !brake) {
      if (inReverse) {
        rearWheel->freezeRotation = false;
        rearWheel->AddTorque(speed * dt, ForceMode::Impulse);
        frontWheel->freezeRotation = false;
        frontWheel->AddTorque(speed * dt, ForceMode::Impulse);
        DirtRule();
      } else {
        SetBothFrozen(frontWheel, rearWheel, true);
        if (frameSpeed < 1) inReverse = true;
      }
    } else {
      if (dirt) dirt->Stop();
      SetBothFrozen(frontWheel, rearWheel, false);
    }
    SetBothFrozen(frontWheel, rearWheel, brake);

    UIController* ui = UIController::instance;
    Rigidbody* liftWheel = nullptr;
    if (left && !(ui && ui->leftfalse)) {
      body->AddTorque(100 * dt * (inAir ? inAirRotationSpeedBack : groundedWeightFactor));
      liftWheel = frontWheel;
    } else if (right && !(ui && ui->rightfalse)) {
      body->AddTorque(-100 * dt *
                      (inAirFrontWheel ? inAirRotationSpeed : groundedWeightFactorFrontWheel));
      liftWheel = rearWheel;
    }
    if (liftWheel) {
      float sq = body->velocity().SqrLength();
      Vec2 at = liftWheel->position();
      // The lift grows with the square of the speed; past the frame's own weight it would carry
      // a boosted vehicle off into the sky, ever faster, so it stops growing there.
      float lift = std::min(wheelieStrength * sq / 100, body->mass * Physics::gravity().Length());
      body->AddForceAtPosition(body->transform().up().xy() * lift, {at.x, at.y - 0.5f});
    }
    GroundRays();
  } else if (dirt) {
    dirt->Stop();
  }
  AfterFinishBraking();
  RotationLock();
}

void Motorcycle_Controller::CancelHipsPullTurn() {
  // The hips' pull acts on the frame at the lean target and on the hips where they are. The limbs
  // keep the hips from reaching a lean target, so the two points stay apart and the pair of
  // forces turns the whole vehicle: long after a lean was let go, a vehicle in the air would go
  // on pitching by itself. Once let go, the frame gives that turn back. While a lean or a hop
  // pose is held, the turn is part of the lean the vehicle is tuned for.
  if (left || right || justHopped) return;
  Rigidbody* rider = hips ? hips->gameObject()->GetComponent<Rigidbody>() : nullptr;
  Rigidbody* frame = hips ? hips->connectedBody.Get() : nullptr;
  if (!rider || !frame || !hips->IsActive()) return;
  Vec2 target = frame->position() + (hipsRest_ + hips->targetPosition).Rotated(frame->rotation());
  frame->AddTorque(-Vec2::Cross(rider->position() - target, hips->reactionForce()));
}

void Motorcycle_Controller::DirtRule() {
  if (!dirt) return;
  if (!onGround) {
    dirt->Stop();
    return;
  }
  if (!dirt->isPlaying()) dirt->Play();
  bool rearGrounded = !inAir, frontGrounded = !inAirFrontWheel;
  if (rearGrounded) {
    dirt->transform().SetPosition(Vec3(rearWheel->position()));
  } else if (frontGrounded) {
    dirt->transform().SetPosition(Vec3(frontWheel->position()));
  }
}

void Motorcycle_Controller::GroundRays() {
  PhysicsWorld& physics = PhysicsWorld::Of(gameObject()->world());
  // The vehicle's own parts are no ground: upside down, the rays would find the frame and rider.
  uint32_t mask = LayerMask::kDefaultRaycastLayers & ~LayerMask::GetMask("Motorcycle");
  if (auto rearHit = physics.Raycast(rearWheel->position(), {0, -1}, kGroundRayLength, mask)) {
    hit = rearHit->collider;
    inAir = false;
    inAirMeter = 0;
    GroundParticle();
    cloudActive(0);
  } else {
    inAir = true;
    inAirMeter += 1;
    cloudActive(inAirMeter >= 20 ? 1 : 0);
    if (GameObject* p = Particle.Get()) {
      if (auto* ps = p->GetComponent<ParticleSystem>()) ps->emissionEnabled = false;
      if (auto* src = p->GetComponent<AudioSource>()) src->Stop();
    }
  }
  inAirFrontWheel = !physics.Raycast(frontWheel->position(), {0, -1}, kGroundRayLength, mask);
  onGround = !inAir || !inAirFrontWheel;
  if (CameraRig* cam = VehicleCamera()) cam->SetBool("InAir", !onGround);
  if (characterIKSnap && characterIKSnap->anim) characterIKSnap->anim->SetBool("InAir", !onGround);
}

void Motorcycle_Controller::GroundParticle() {
  const std::string& surface = hit ? hit->gameObject()->tag : std::string();
  for (HitGround& g : hitGround) {
    if (surface != g.tag) {
      g.grounded = false;
      continue;
    }
    g.grounded = true;
    if (!Particle && g.brakeParticlePrefab) {
      Vec2 at = rearWheel->position();
      GameObject* effect = Instantiate(g.brakeParticlePrefab, {at.x, at.y - 0.15f, 0}, {});
      effect->name = "WheelParticle";
      effect->transform().SetParent(&body->transform());
      auto* src = effect->AddComponent<AudioSource>();
      src->SetPlayOnAwake(false);
      Particle = effect;
    }
    GameObject* p = Particle.Get();
    if (!p) continue;
    auto* ps = p->GetComponent<ParticleSystem>();
    auto* src = p->GetComponent<AudioSource>();
    if (ps) ps->SetStartColor(g.brakeColor);
    if (src && g.groundSound && src->clip() != g.groundSound && !src->isPlaying())
      src->SetClip(g.groundSound);
    bool emit = body->velocity().Length() > 0.5f && !crash && onGround && !inAir;
    if (ps) ps->emissionEnabled = emit;
    if (src) {
      if (emit && !src->isPlaying()) src->Play();
      if (!emit && src->isPlaying()) src->Stop();
    }
  }
}

void Motorcycle_Controller::cloudActive(int i) {
  if (!cloudParticle) return;
  if (i == 1) {
    if (!cloudParticle->isPlaying()) cloudParticle->Play();
  } else if (cloudParticle->isPlaying()) {
    cloudParticle->Stop();
  }
}

void Motorcycle_Controller::AfterFinishBraking() {
  if (brakingAfterFinish && onGround && !brakingAfterFinishDone) SpeedDecerese();
}

void Motorcycle_Controller::SpeedDecerese() {
  if (!body) return;
  float dt = Time::fixedDeltaTime();
  if (!wheelDragBeforeSlowDown_ && frontWheel) wheelDragBeforeSlowDown_ = frontWheel->angularDrag;
  slowedSinceLastStep_ = true;
  SetWheelDrag(10);
  body->SetVelocity(LerpVec(body->velocity(), {}, 3 * dt));
  if (body->velocity().Length() < 0.2f) {
    brakingAfterFinishDone = true;
    SetWheelDrag(2);
  }
}

void Motorcycle_Controller::EndSlowDown() {
  // Past a slow-down zone or a tutorial's one step of braking, the wheels turn freely again;
  // the braking after the finish holds them to the end.
  if (wheelDragBeforeSlowDown_ && !slowedSinceLastStep_ && !brakingAfterFinish) {
    SetWheelDrag(*wheelDragBeforeSlowDown_);
    wheelDragBeforeSlowDown_.reset();
  }
  slowedSinceLastStep_ = false;
}

void Motorcycle_Controller::SetWheelDrag(float drag) {
  for (Rigidbody* wheel : {frontWheel, rearWheel}) {
    if (wheel) wheel->angularDrag = drag;
  }
}

void Motorcycle_Controller::RotationLock() {
  if (!freezrotation || !body) return;
  float angle = body->rotation();
  // Spherical interpolation toward no rotation about z is a lerp of the shortest angle.
  float shortest = std::remainder(angle, 360.0f);
  body->MoveRotation(angle - shortest * Clamp01(Time::fixedDeltaTime()));
  body->SetAngularVelocity(0);
}

void Motorcycle_Controller::rotationFreez(bool freez) {
  freezrotation = freez;
  // Side-on, the depth and the tilts are always held: only the turn about z is the choice.
  body->freezeRotation = freez;
}

void Motorcycle_Controller::Hop(float direction) {
  if (jumpdelay) return;
  jumpdelay = true;
  StartCoroutine(jumpfalse());
  if (inAir && inAirFrontWheel) return;
  if (body->velocity().Length() < 5) {
    body->AddForce({hopHorizontalMultiplier * direction, hopVerticalMultiplier},
                   ForceMode::Impulse);
    StartCoroutine(JustHoppedBool());
  }
}

Sequence Motorcycle_Controller::jumpfalse() {
  co_await WaitForSeconds{1.5f};
  jumpdelay = false;
}

Sequence Motorcycle_Controller::JustHoppedBool() {
  justHopped = true;
  co_await WaitForSeconds{1.5f};
  justHopped = false;
}

void Motorcycle_Controller::BridgeHop(float direction) {
  if (inAir && inAirFrontWheel) return;
  if (body->velocity().Length() < 10) body->AddForce({10 * direction, 15}, ForceMode::Impulse);
}

void Motorcycle_Controller::SpeedBoost(float boost) {
  Vec3 forward = characterIKSnap ? characterIKSnap->transform().right() : body->transform().right();
  body->AddForce(forward.xy() * (boost * Time::fixedDeltaTime()), ForceMode::Impulse);
}

void Motorcycle_Controller::ForceupandForward(float force, Vec3 direction) {
  body->AddForce(direction.xy() * (force * Time::fixedDeltaTime()), ForceMode::Impulse);
}

void Motorcycle_Controller::ActiveFireParticles() {
  if (!fireParticles) return;
  fireParticles->gameObject()->SetActive(true);
  if (characterIKSnap) characterIKSnap->ActiveFireAnimation();
  if (bodyTrigger) bodyTrigger->PlayFireSound();
  if (!fireParticles->isPlaying()) fireParticles->Play();
}

void Motorcycle_Controller::PlayerEject() {
  if (!isControllable) return;
  if (bodyTrigger) {
    bodyTrigger->DeadPlayer();
  } else {
    crash = true;
  }
  StartCoroutine(PlayerEjectCoroutine());
}

Sequence Motorcycle_Controller::PlayerEjectCoroutine() {
  co_await WaitForEndOfFrame{};
  co_await WaitForEndOfFrame{};
  GameObject* ragdoll = onDestroyedRagdoll.Get();
  if (!ragdoll) co_return;
  Vec2 v = body->velocity();
  if (Transform* head = AutoCharacterSetup::FindChild("mixamorig:Head", &ragdoll->transform())) {
    if (auto* rb = head->gameObject().GetComponent<Rigidbody>()) {
      rb->AddForce(Vec2{v.x, std::fabs(v.y)} * 10, ForceMode::VelocityChange);
    }
  }
  hasEjected = true;
  Transform* ragdollHips = ragdoll->transform().Find("mixamorig:Hips");
  onDestroyedRagdollHips = ragdollHips ? &ragdollHips->gameObject() : nullptr;
  if (ragdollHips) ejectionPosition = ragdollHips->position().xy();
  if (UIController* ui = UIController::instance; ui && ui->playerBailoutDistanceObject) {
    ui->playerBailoutDistanceObject->SetActive(true);
  }
}

void Motorcycle_Controller::ResetLevel() {
  if (GameManager::instance && GameManager::instance->ended) return;
  score = 0;
  SceneManager& scenes = gameObject()->world().scenes();
  scenes.LoadScene(scenes.activeBuildIndex());
}

void Motorcycle_Controller::ResetToCheckpoint() {
  GameManager* gm = GameManager::instance;
  if (gm && gm->ended) return;
  if (!Checkpoint::lastPoint) return;
  Checkpoint::Reset();
  if (gm && gm->trackGenerator) gm->trackGenerator->ResetGeneratedTrackSegments();
  // The clock only runs where the race start would run it: not on tutorials or bonus levels.
  if (gm) gm->timerEnabled = gm->RaceClockRuns();
  Destroy(gameObject());
}

Sequence Motorcycle_Controller::InitializeCamera() {
  co_await WaitForEndOfFrame{};
  Transform* target = use2dCam ? cameraTarget2 : cameraTarget;
  Camera* camera = Camera::main();
  CameraFollow2D* follow = camera ? camera->gameObject()->GetComponent<CameraFollow2D>() : nullptr;
  if (is2D && follow && follow->enabled()) {
    follow->target = &body->transform();
  } else if (VirtualCamera* vcam = VirtualCamera::Live(gameObject()->world())) {
    vcam->follow = target;
    vcam->lookAt = target;
  }
  if (GameManager::instance) GameManager::instance->playerBike = this;
}

std::vector<Collider*> Motorcycle_Controller::FrameColliders() const {
  std::vector<Collider*> out;
  for (Collider* c : body->gameObject()->GetComponentsInChildren<Collider>(true)) {
    if (c->gameObject()->GetComponentInParent<Rigidbody>() == body) out.push_back(c);
  }
  return out;
}
