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
  float angle = 0;  // of the surface, degrees
};
std::optional<GroundPoint> GroundBelow(float x, float above);

/// The track ahead sampled every `step` metres, for planning the speed of the next jump.
struct Profile {
  float x0 = 0, step = 0.5f;
  std::vector<std::optional<GroundPoint>> points;
};
Profile SampleAhead(engine::Vec2 from, float metres);

/// What riding the profile at a speed comes to: the point leaves the ground where the ground
/// drops away faster than it can fall, and comes down where its arc meets the ground again.
enum class JumpOutcome { NoJump, Lands, Falls };
struct Jump {
  JumpOutcome outcome = JumpOutcome::NoJump;
  float takeOffX = 0;
  float landingX = 0;
  float landingSlopeChange = 0;  // landing surface angle minus the arc's angle there, degrees
  float landingImpact = 0;       // metres per second of the arc's speed into the landing surface
};
Jump RideProfile(const Profile& profile, engine::Vec2 start, float speed);

}  // namespace track_probe
