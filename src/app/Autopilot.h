#pragma once

#include <string_view>
#include <vector>

#include "app/TrackProbe.h"
#include "platform/core/Behaviour.h"

class Motorcycle_Controller;

/// The demo driver: rides the current race through the same virtual buttons a player presses.
/// On the ground it keeps the frame along the slope and picks the speed that most surely clears
/// the next jump, and the jumps its landing runs into, however the take-off turns out: braking
/// when faster would overshoot, backing off for a longer run-up when the lip is too near to gain
/// the speed. It knows what launchers, boost pads and explosives ahead do. In the air it holds the
/// frame at the angle of the ground it will land on, and turns the flips a challenge still asks
/// for when the airtime allows (a flip risks the landing, so only where it counts). Held up, it
/// backs off and tries again; bogged down, or pushing loose objects at a crawl, it hops; falling
/// where no ground will come, or lying still on its back, it bails out. It takes the free revive
/// and the refuel video when the HUD offers them; out of fuel with no video to watch, it takes the
/// panel's restart. It comes back to a place it crashed at with another speed. Kept across scene
/// loads; it drives whatever vehicle the race controller has, a livelier engine than the first
/// vehicle's held to that one's pull and top speed, which its reckoning of jumps is made for.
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
  // Looks for the next jump: where it takes off, and the speed at which it most surely comes
  // down on ground.
  void Plan(Motorcycle_Controller& bike);
  // Too slow for the jump ahead, with no room left to gain the speed: backs off for a longer
  // run-up where the ground behind allows.
  void PlanRunUp(const track_probe::Profile& ahead, engine::Vec2 at, float speed, float takeOffX,
                 int most);
  // The speed cap for a new try before a place where an earlier one crashed.
  float RetrySpeed(float x) const;
  // Whether a lean at this speed would throw the vehicle about more than turn it.
  bool LeanThrowsAbout(const Motorcycle_Controller& bike) const;
  // One button held or let go, pressed only on a change so a player's own press is untouched.
  void Hold(Button button, bool held);
  void ReleaseAll();
  // A button's share of the frames: true on `share` of the calls, `due` carrying the rest.
  static bool Share(float& due, float share);
  // Leans towards `target` degrees of frame angle; `lead` seconds of the current spin ahead.
  void Steer(float angle, float spin, float target, float tolerance, float lead);
  // The flip the challenge still asks for that can be turned at this speed: -1 front, 1 back,
  // 0 none.
  int WantedFlipDirection(float speed) const;

  bool held[kButtons] = {};
  float throttleShare = 0;  // the throttle's due share of a frame
  bool wasInAir = false;
  // Once per showing of the panel.
  bool reviveTaken = false, refuelTaken = false, briefingTaken = false;
  bool restartTaken = false;   // the scene reloads at the frame's end
  double refuelAskedAt = 0;    // real seconds
  int refuelAsks = 0;          // for this showing of the out-of-fuel panel
  float landingAngle = 0;      // the flight's target frame angle, degrees (unwrapped)
  bool flipPlanned = false;    // this flight turns at least one flip
  float safeSpeed = 1e9f;      // metres per second, replanned every few frames on the ground
  float takeOffMetres = 1e9f;  // ahead to the next take-off
  bool onLauncher = false;     // in a launch zone's push
  int planCountdown = 0;
  float airSeconds = 0;
  float leanSlack = 0;
  std::vector<float> crashPlaces;  // x of every crash this race
  bool crashNoted = false;         // degrees added to every lean's tolerance
  float stuckSeconds = 0, reverseSeconds = 0, crawlSeconds = 0;
  float headwayX = -1e9f, boggedSeconds = 0;  // where and how long ago it last made headway
  int stuckTries = 0;
  // Too slow for the jump just ahead: backing off to this x for a longer run-up.
  float runUpX = -1e9f, runUpSeconds = 0;
  std::vector<float> runUpPlaces;  // take-off x of every run-up taken
};
