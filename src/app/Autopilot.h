#pragma once

#include "platform/core/Behaviour.h"

/// The demo driver: rides the current race through the same virtual buttons a player presses.
/// It keeps the throttle open, holds the frame at the angle of the ground it will land on, turns
/// the flips a challenge still asks for when the airtime allows (a flip risks the landing, so
/// only where it counts), and hops when stuck. It takes the free revive and the refuel video
/// when the HUD offers them.
/// Kept across scene loads; it drives whatever vehicle the race controller has.
class Autopilot final : public engine::Behaviour {
 public:
  void Update() override;
  void OnDisable() override;

 private:
  // One button held or let go, pressed only on a change so a player's own press is untouched.
  void Hold(const char* button, bool held);
  void ReleaseAll();
  // Leans towards `target` degrees of frame angle; `spin` in degrees per second.
  void Steer(float angle, float spin, float target, float tolerance);
  // The flips the challenge still asks for: -1 front, 1 back, 0 none.
  int WantedFlipDirection() const;

  bool accelerating = false, leaningBack = false, leaningForward = false, hopping = false;
  bool wasInAir = false;
  bool reviveTaken = false, refuelTaken = false;  // once per showing of the offer
  float landingAngle = 0;  // the flight's target frame angle, degrees (unwrapped)
  float stuckSeconds = 0;
  float spinRate = 300;  // the fastest turn seen in the air, degrees per second
};
