#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace engine {
class Rigidbody;
}

/// What the demo driver sees of the track: queries of the physics world around the vehicle,
/// the ground it stands on, the ground ahead and where a flight comes down.
namespace track_probe {

/// How fast the first vehicle gains speed at full throttle, and about its top speed on the flat.
inline constexpr float kThrottleAcceleration = 5;  // metres per second squared
inline constexpr float kTopSpeed = 20;             // metres per second

/// Everything a wheel or the frame can touch: the vehicle, the rider's ragdoll and the scripted
/// triggers aside. Some track pieces sit on "Ignore Raycast" to keep them from the wheels' own
/// rays; the vehicle still rides and lands on them.
uint32_t GroundMask();

/// The frame angle (degrees) that sits flat on a surface of this normal.
float SurfaceAngle(engine::Vec2 normal);

/// Degrees into (-180, 180].
float Wrap180(float degrees);

/// Whether this wheel touches the ground, read from the contact itself rather than a ray.
bool WheelTouches(const engine::Rigidbody& wheel);

/// Whether loose objects lie within `metres` ahead: a box pile, or the solid boxes it scatters
/// into once the vehicle rides into it.
bool LooseObjectsAhead(engine::Vec2 from, float metres);

/// Where a ballistic flight meets the ground.
struct Landing {
  bool found = false;  // false: nothing below within the look-ahead (a gap, or no track built yet)
  float seconds = 0;   // from now
  engine::Vec2 point;
  float groundAngle = 0;  // of the surface met, degrees
};

/// Follows a fall from `position` with `velocity` in short chords for up to `seconds`.
Landing PredictLanding(engine::Vec2 position, engine::Vec2 velocity, float seconds);

/// The ground's height straight below x, searched from `above` down; empty over a gap.
struct GroundPoint {
  float y = 0;
  float angle = 0;             // of the surface, degrees
  bool underLauncher = false;  // a launch zone over it throws the vehicle up
  bool boostPad = false;       // it speeds up a vehicle riding over it
};
std::optional<GroundPoint> GroundBelow(float x, float above);

/// Whether there is ground, and no explosive, all the way between two x, searched from `above`
/// down.
bool GroundAllAlong(float fromX, float toX, float above);

/// The track ahead sampled every `step` metres, for planning the speed of the next jump.
/// An explosive is planned for as a gap, and its top as the least height to clear it by.
struct Profile {
  float x0 = 0, step = 0.5f;
  std::vector<std::optional<GroundPoint>> points;
  std::vector<std::optional<float>> explosiveTops;  // beside each point
};
Profile SampleAhead(engine::Vec2 from, float metres);

/// How a ride over the profile is reckoned: the speed up to which the engine makes up what a
/// climb costs (0: it makes up nothing), how much livelier than the ramp alone the take-off is
/// (springs and launchers throw a vehicle farther than its speed alone would), and the share of
/// its speed along the surface a landing keeps (a hard one may cost much of it).
struct RideModel {
  float engineSpeed = 0;  // metres per second
  float takeOffScale = 1;
  float landingKeeps = 1;
};

/// What riding the profile at a speed comes to: the point leaves the ground where the ground
/// drops away faster than it can fall, comes down where its arc meets the ground again and rides
/// on at its speed along the surface. The jump is lost (`Falls`) where the arc drops into a gap,
/// meets the far side's face, or lands harder than `hardestLanding` (metres per second into the
/// surface), and where the ride on from its landing can make none of the next jumps, whether at
/// full throttle or held back.
enum class JumpOutcome { NoJump, Lands, Falls };
struct Jump {
  JumpOutcome outcome = JumpOutcome::NoJump;
  float takeOffX = 0;
  float landingX = 0;
  float landingSlopeChange = 0;  // landing surface angle minus the arc's angle there, degrees
  float landingImpact = 0;       // metres per second of the arc's speed into the landing surface
};
Jump RideProfile(const Profile& profile, engine::Vec2 start, float speed, RideModel model,
                 float hardestLanding);

}  // namespace track_probe
