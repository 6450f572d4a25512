#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"

class Motorcycle_Controller;

/// The demo driver: rides the current race through the same virtual buttons a player presses.
/// On the ground it keeps the frame along the slope and picks a speed that clears the next jump
/// (braking when the arc at full throttle would overshoot into a gap). In the air it holds the
/// frame at the angle of the ground it will land on, and turns the flips a challenge still asks
/// for when the airtime allows (a flip risks the landing, so only where it counts). Held up, it
/// backs off and tries again; falling where no ground will come, or lying still off its wheels,
/// it bails out. It takes the free revive and the refuel video when the HUD offers them, and
/// comes back to a place it crashed at with another speed.
/// Kept across scene loads; it drives whatever vehicle the race controller has.
class Autopilot final : public engine::Behaviour {
 public:
  void Update() override;
  void OnDisable() override;

 private:
  enum Button { kAccelerate, kBrake, kReverse, kLeft, kRight, kHop, kEject, kButtons };

  void TakeOffers();
  void Ride(Motorcycle_Controller& bike);
  void RideOnGround(Motorcycle_Controller& bike);
  void RideInAir(Motorcycle_Controller& bike);
  // Looks for the next jump: where it takes off, and the highest speed at which it still comes
  // down on ground.
  void Plan(Motorcycle_Controller& bike);
  // The speed cap for a new try before a place where an earlier one crashed.
  float RetrySpeed(float x) const;
  // Whether a lean at this speed would lift the vehicle more than a little.
  bool LeanLifts(Motorcycle_Controller& bike) const;
  // One button held or let go, pressed only on a change so a player's own press is untouched.
  void Hold(Button button, bool held);
  void ReleaseAll();
  // Leans towards `target` degrees of frame angle; `lead` seconds of the current spin ahead.
  void Steer(float angle, float spin, float target, float tolerance, float lead);
  // The flip the challenge still asks for that can be turned at this speed: -1 front, 1 back,
  // 0 none.
  int WantedFlipDirection(float speed) const;

  bool held[kButtons] = {};
  bool wasInAir = false;
  // Once per showing of the panel.
  bool reviveTaken = false, refuelTaken = false, briefingTaken = false;
  float landingAngle = 0;      // the flight's target frame angle, degrees (unwrapped)
  float safeSpeed = 1e9f;      // metres per second, replanned every few frames on the ground
  float takeOffMetres = 1e9f;  // ahead to the next take-off
  int planCountdown = 0;
  float airSeconds = 0;
  float leanSlack = 0;
  std::vector<float> crashPlaces;  // x of every crash this race
  bool crashNoted = false;         // degrees added to every lean's tolerance
  float stuckSeconds = 0, reverseSeconds = 0;
  int stuckTries = 0;
};
