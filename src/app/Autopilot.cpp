#include "app/Autopilot.h"

#include <cmath>
#include <optional>

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "race/FuelSystem.h"
#include "race/GameManager.h"
#include "race/UIController.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;

namespace {

constexpr float kLookAheadSeconds = 4;  // how far along its flight the landing is searched
constexpr float kSettleSeconds = 1.0f;  // airtime kept after a flip to line up the landing
constexpr int kMostFlips = 2;

// Degrees into (-180, 180].
float Wrap180(float degrees) {
  float a = WrapAngle360(degrees);
  return a > 180 ? a - 360 : a;
}

// The frame angle that sits flat on a surface of this normal, degrees.
float SurfaceAngle(Vec2 normal) {
  return std::atan2(-normal.x, normal.y) * 57.2957795f;
}

uint32_t GroundMask() {
  // Some track pieces sit on "Ignore Raycast" to keep them from the wheels' rays; the frame still
  // lands on them.
  return LayerMask::kAllLayers & ~LayerMask::GetMask("Motorcycle", "Ragdoll", "LevelTriggers");
}

struct Landing {
  bool found = false;  // ground not yet built ahead is not found
  float seconds = kLookAheadSeconds;
  float groundAngle = 0;
};

// Follows the frame's fall in short chords until one meets the ground.
Landing PredictLanding(Vec2 position, Vec2 velocity) {
  const float step = 0.1f;
  Vec2 g = Physics::gravity();
  Vec2 from = position;
  for (float t = step; t <= kLookAheadSeconds; t += step) {
    Vec2 to{position.x + velocity.x * t + 0.5f * g.x * t * t,
            position.y + velocity.y * t + 0.5f * g.y * t * t};
    Vec2 chord{to.x - from.x, to.y - from.y};
    float length = chord.Length();
    if (length > 0) {
      if (auto hit =
              Physics::Raycast(from, {chord.x / length, chord.y / length}, length, GroundMask())) {
        return {true, t - step + step * hit->distance / length, SurfaceAngle(hit->normal)};
      }
    }
    from = to;
  }
  return {};
}

}  // namespace

void Autopilot::Hold(const char* button, bool held) {
  bool* state = nullptr;
  std::string_view name(button);
  if (name == "Accelerate") state = &accelerating;
  if (name == "Left") state = &leaningBack;
  if (name == "Right") state = &leaningForward;
  if (name == "Hop") state = &hopping;
  if (!state || *state == held) return;
  *state = held;
  if (held) {
    Input::Main().SetButtonDown(name);
  } else {
    Input::Main().SetButtonUp(name);
  }
}

void Autopilot::ReleaseAll() {
  for (const char* b : {"Accelerate", "Left", "Right", "Hop"}) Hold(b, false);
}

void Autopilot::OnDisable() {
  ReleaseAll();
}

void Autopilot::Steer(float angle, float spin, float target, float tolerance) {
  // Leads the turn by a quarter second so the frame stops on the target instead of past it.
  float error = target - (angle + spin * 0.25f);
  Hold("Left", error > tolerance);
  Hold("Right", error < -tolerance);
}

int Autopilot::WantedFlipDirection() const {
  GameManager* gm = GameManager::instance;
  GameEconomy* eco = EconomyManager::instance ? EconomyManager::instance->Game_Eco : nullptr;
  UIController* ui = UIController::instance;
  if (!gm || !eco || !ui || gm->levelModes != LevelType::Challange || gm->currentLevel < 1 ||
      gm->currentLevel > int(eco->level_detailsChallange.size())) {
    return 0;
  }
  const LevelDetailsChallange& c = eco->level_detailsChallange[size_t(gm->currentLevel - 1)];
  if (ui->frontflipScore < c.requiredStuntsFront) return -1;
  if (ui->backflipScore < c.requiredStuntsBack) return 1;
  return 0;
}

void Autopilot::Update() {
  // The offers a player would take: the free revive and the refuel video.
  UIController* ui = UIController::instance;
  bool reviveShown = ui && ui->goToCheckpoint_RewardedVideoPanel &&
                     ui->goToCheckpoint_RewardedVideoPanel->activeInHierarchy();
  if (reviveShown && !reviveTaken) ui->ReviveClicked();
  reviveTaken = reviveShown;
  FuelSystem* fuel = ui && ui->fuelSlider ? ui->fuelSlider->GetComponent<FuelSystem>() : nullptr;
  bool refuelShown =
      fuel && fuel->PanelForRefillFuel && fuel->PanelForRefillFuel->activeInHierarchy();
  if (refuelShown && !refuelTaken) ui->Refuel_Showrewarded();
  refuelTaken = refuelShown;

  GameManager* gm = GameManager::instance;
  Motorcycle_Controller* bike = gm ? gm->playerBike.Get() : nullptr;
  if (!bike || !bike->body || !bike->frontWheel || Motorcycle_Controller::crashed || gm->ended ||
      !Motorcycle_Controller::isControllable) {
    ReleaseAll();
    wasInAir = false;
    return;
  }
  Hold("Hop", false);
  Hold("Accelerate", true);
  Rigidbody& body = *bike->body;
  float angle = body.rotation();
  float spin = body.angularVelocity();
  float dt = Time::deltaTime();

  if (!bike->onGround) {
    Landing landing = PredictLanding(body.position(), body.velocity());
    if (!wasInAir) {
      // Take-off: as many flips as the airtime allows at the fastest turn seen so far.
      int flips = 0;
      int direction = WantedFlipDirection();
      while (direction != 0 && landing.found && flips < kMostFlips &&
             float(flips + 1) * 360 / spinRate + kSettleSeconds < landing.seconds) {
        ++flips;
      }
      landingAngle = angle + Wrap180(landing.groundAngle - angle) + float(direction * 360 * flips);
    }
    wasInAir = true;
    // The ground ahead may tilt otherwise than it looked at take-off.
    landingAngle += Wrap180(landing.groundAngle - landingAngle);
    // A flip that can no longer be finished is given up for the nearest safe landing.
    float reach = spinRate * std::fmax(0, landing.seconds - 0.25f) + 30;
    if (std::fabs(landingAngle - angle) > reach) {
      landingAngle = angle + Wrap180(landing.groundAngle - angle);
    }
    if (leaningBack || leaningForward) spinRate = std::fmax(spinRate, std::fabs(spin));
    Steer(angle, spin, landingAngle, 8);
    stuckSeconds = 0;
    return;
  }
  wasInAir = false;
  // On the ground: keep the frame along the slope, no wheelie or nose-dive past 25 degrees.
  float groundAngle = angle;
  if (auto hit = Physics::Raycast(body.position(), {0, -1}, 3, GroundMask())) {
    groundAngle = SurfaceAngle(hit->normal);
  }
  Steer(angle, spin, angle + Wrap180(groundAngle - angle), 25);
  // Held up by an obstacle: hop over it.
  stuckSeconds = body.velocity().Length() < 0.5f ? stuckSeconds + dt : 0;
  if (stuckSeconds > 2) {
    Hold("Hop", true);
    stuckSeconds = 0;
  }
}
