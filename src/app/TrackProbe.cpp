#include "app/TrackProbe.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "track/AddForceBike.h"
#include "track/Explosion.h"
#include "track/TriggerSystemLoc.h"

using namespace engine;

namespace track_probe {

namespace {

constexpr float kRad2Degrees = 57.2957795f;
constexpr float kContactMargin = 0.08f;  // metres past the tyre still counted as touching
constexpr float kProbeDepth = 80;        // metres a ground probe looks down

float Gravity() {
  return -Physics::gravity().y;
}

}  // namespace

uint32_t GroundMask() {
  return LayerMask::kAllLayers & ~LayerMask::GetMask("Motorcycle", "Ragdoll", "LevelTriggers");
}

float SurfaceAngle(Vec2 normal) {
  return std::atan2(-normal.x, normal.y) * kRad2Degrees;
}

float Wrap180(float degrees) {
  float a = WrapAngle360(degrees);
  return a > 180 ? a - 360 : a;
}

bool WheelTouches(const Rigidbody& wheel) {
  const auto* tyre = wheel.gameObject()->GetComponent<CircleCollider>();
  float radius = tyre ? tyre->radius : 0.4f;
  for (Collider* c : Physics::OverlapCircle(wheel.position(), radius + kContactMargin, GroundMask(),
                                            QueryTriggers::Ignore)) {
    if (c->attachedRigidbody() != &wheel) return true;
  }
  return false;
}

bool LooseObjectsAhead(Vec2 from, float metres) {
  // Loose objects sit on the trigger layer with a body of their own; the track's triggers have
  // none.
  float radius = metres / 2;
  for (Collider* c : Physics::OverlapCircle({from.x + radius, from.y}, radius,
                                            LayerMask::GetMask("LevelTriggers"))) {
    if (c->attachedRigidbody()) return true;
  }
  return false;
}

Landing PredictLanding(Vec2 position, Vec2 velocity, float seconds) {
  const float step = 0.1f;
  Vec2 g = Physics::gravity();
  Vec2 from = position;
  for (float t = step; t <= seconds + 1e-4f; t += step) {
    Vec2 to{position.x + velocity.x * t + 0.5f * g.x * t * t,
            position.y + velocity.y * t + 0.5f * g.y * t * t};
    Vec2 chord = to - from;
    float length = chord.Length();
    if (length > 0) {
      if (auto hit = Physics::Raycast(from, chord * (1 / length), length, GroundMask())) {
        return {true, t - step + step * hit->distance / length, hit->point,
                SurfaceAngle(hit->normal)};
      }
    }
    from = to;
  }
  return {false, seconds, from, 0};
}

std::optional<GroundPoint> GroundBelow(float x, float above) {
  auto hit = Physics::Raycast({x, above}, {0, -1}, kProbeDepth, GroundMask());
  if (!hit || hit->normal.y < 0.2f) return std::nullopt;  // a wall or an underside is no ground
  return GroundPoint{hit->point.y, SurfaceAngle(hit->normal)};
}

namespace {

// The top of an explosive standing on the ground below x: touching it ends the ride.
std::optional<float> ExplosiveBelow(float x, float above) {
  auto hit = Physics::Raycast({x, above}, {0, -1}, kProbeDepth, LayerMask::GetMask("LevelTriggers"),
                              QueryTriggers::Collide);
  if (!hit || !hit->collider->gameObject()->GetComponent<Explosion>()) return std::nullopt;
  return hit->point.y;
}

// Whether a boost pad lies at a point of the ground.
bool BoostPadAt(Vec2 point) {
  for (Collider* c : Physics::OverlapCircle(point, 0.1f, GroundMask())) {
    auto* pad = c->gameObject()->GetComponent<AddForceBike>();
    if (pad && pad->todo == AddForceBike::TriggerType::Force && pad->boostspeed > 0) return true;
  }
  return false;
}

// Whether a launch zone, a trigger that pushes the vehicle up while it is inside, covers a point.
bool LauncherAt(Vec2 point) {
  for (Collider* c : Physics::OverlapCircle(point, 0.3f, LayerMask::GetMask("LevelTriggers"),
                                            QueryTriggers::Collide)) {
    auto* trigger = c->gameObject()->GetComponent<TriggerSystemLoc>();
    if (!trigger) continue;
    for (const engine::EventCall& call : trigger->_triggerStayEvt.calls) {
      if (call.operation == "ForceUP") return true;
    }
  }
  return false;
}

}  // namespace

bool GroundAllAlong(float fromX, float toX, float above) {
  float step = fromX < toX ? 0.5f : -0.5f;
  for (float x = fromX; (toX - x) * step > 0; x += step) {
    if (!GroundBelow(x, above) || ExplosiveBelow(x, above)) return false;
  }
  return true;
}

Profile SampleAhead(Vec2 from, float metres) {
  // An explosive is planned for as a gap: it is to be jumped, never landed on.
  Profile p;
  p.x0 = from.x;
  for (float dx = 0; dx <= metres; dx += p.step) {
    float x = from.x + dx;
    std::optional<GroundPoint> ground;
    std::optional<float> explosive = ExplosiveBelow(x, from.y + 20);
    if (!explosive) ground = GroundBelow(x, from.y + 20);
    p.explosiveTops.push_back(explosive);
    if (ground) {
      ground->underLauncher = LauncherAt({x, ground->y + 1});
      ground->boostPad = BoostPadAt({x, ground->y});
    }
    p.points.push_back(ground);
  }
  return p;
}

namespace {

constexpr float kEdgeMetres = 1;  // a landing nearer a gap's far edge drops the rear wheel in
constexpr float kLandingRoomMetres = 2;      // ground a landing wants ahead of it before a drop
constexpr float kExplosiveClearance = 0.4f;  // metres the wheels' arc keeps above an explosive
constexpr int kMostJumpsFollowed = 3;
// A launcher throws the vehicle up at about this speed, however fast it comes: a slower vehicle
// stays longer in its push.
constexpr float kLaunchRiseSpeed = 11.6f;  // metres per second
constexpr float kLauncherReach = 4;        // metres before a take-off a launcher still pushes
// A boost pad adds about this much speed, up to about the fastest it throws a vehicle.
constexpr float kBoostGain = 13, kBoostedTop = 42;  // metres per second
// After a landing the rider may also hold back for the next jump by this much, twice.
constexpr float kHoldBackSpeed = 3;  // metres per second

// Along the ground from point `i` to where it drops away: the take-off point (or none), with the
// speed and slope (dy/dx) there. Under throttle the speed grows towards the top speed.
struct GroundRun {
  std::optional<size_t> takeOff;
  float speed = 0;
  float slope = 0;
};
GroundRun RideGround(const Profile& profile, size_t i, float speed, float slope, float engineSpeed,
                     bool throttle) {
  const float g = Gravity();
  const float dx = profile.step;
  const auto& pts = profile.points;
  float v = speed;
  for (; i + 1 < pts.size(); ++i) {
    const auto& here = pts[i];
    const auto& next = pts[i + 1];
    float vx = v / std::sqrt(1 + slope * slope);
    float arcNext = here->y + slope * dx - g * dx * dx / (2 * vx * vx);
    if (!next || next->y < arcNext - 0.05f) return {i, v, slope};  // the ground falls away
    float rise = next->y - here->y;
    slope = rise / dx;
    float coasting = std::sqrt(std::fmax(v * v - 2 * g * rise, 4));
    v = std::fmax(coasting, std::fmin(v, engineSpeed));
    if (next->boostPad && !here->boostPad) v = std::fmax(v, std::fmin(v + kBoostGain, kBoostedTop));
    if (throttle && v < kTopSpeed) {
      v = std::fmin(kTopSpeed, std::sqrt(v * v + 2 * kThrottleAcceleration * dx));
    }
  }
  return {std::nullopt, v, slope};
}

// The flight from point `i`: where it comes down, how hard, and the speed it rides on with.
struct Flight {
  JumpOutcome outcome = JumpOutcome::Lands;
  size_t landing = 0;  // the profile's end when still flying there
  float slopeChange = 0, impact = 0, speedAlong = 0;
};
Flight Fly(const Profile& profile, size_t i, float vx, float vy, float lowest) {
  const float g = Gravity();
  const float dx = profile.step;
  const auto& pts = profile.points;
  const auto edgePoints = size_t(kEdgeMetres / dx), roomPoints = size_t(kLandingRoomMetres / dx);
  float y0 = pts[i]->y;
  float previousY = y0;
  for (size_t k = i + 1; k < pts.size(); ++k) {
    float t = float(k - i) * dx / vx;
    float y = y0 + vy * t - 0.5f * g * t * t;
    float fall = previousY - y;
    previousY = y;
    if (k < profile.explosiveTops.size()) {
      const auto& explosive = profile.explosiveTops[k];
      if (explosive && y < *explosive + kExplosiveClearance) return {JumpOutcome::Falls, k};
    }
    if (pts[k] && y <= pts[k]->y) {
      Flight f;
      // Deeper below the surface than one step's fall: the arc met the far side's face.
      bool onTop = y > pts[k]->y - std::fmax(fall, 0) - 0.3f;
      bool nearEdge = false;
      for (size_t b = 1; b <= edgePoints && k - b > i; ++b) nearEdge = nearEdge || !pts[k - b];
      for (size_t b = 1; b <= roomPoints && k + b < pts.size(); ++b)
        nearEdge = nearEdge || !pts[k + b];
      f.outcome = onTop && !nearEdge ? JumpOutcome::Lands : JumpOutcome::Falls;
      f.landing = k;
      float arcAngle = std::atan2(vy - g * t, vx) * kRad2Degrees;
      f.slopeChange = pts[k]->angle - arcAngle;
      float arcSpeed = std::hypot(vx, vy - g * t);
      f.impact = arcSpeed * std::sin(f.slopeChange / kRad2Degrees);
      f.speedAlong = std::fmax(arcSpeed * std::cos(f.slopeChange / kRad2Degrees), 1);
      return f;
    }
    if (y < lowest - 10) return {JumpOutcome::Falls, k};  // below every ground: no far side
  }
  // Still flying where the sampling ends: the far side is out of sight.
  return {JumpOutcome::Lands, pts.size()};
}

bool Launched(const Profile& profile, size_t takeOff) {
  auto reach = size_t(kLauncherReach / profile.step);
  for (size_t k = takeOff > reach ? takeOff - reach : 0; k <= takeOff; ++k) {
    if (profile.points[k] && profile.points[k]->underLauncher) return true;
  }
  return false;
}

Flight FlyFrom(const Profile& profile, const GroundRun& run, float speed, const RideModel& model,
               float lowest) {
  float vx = speed / std::sqrt(1 + run.slope * run.slope) * model.takeOffScale;
  float vy = vx * run.slope;
  if (Launched(profile, *run.takeOff)) vy = std::fmax(vy, kLaunchRiseSpeed * model.takeOffScale);
  return Fly(profile, *run.takeOff, vx, vy, lowest);
}

bool Survives(const Flight& flight, float hardestLanding) {
  return flight.outcome == JumpOutcome::Lands && flight.impact <= hardestLanding;
}

// The speed a landing rides on with.
float SpeedAfter(const Flight& flight, const RideModel& model) {
  return flight.speedAlong * model.landingKeeps;
}

// Whether the ride on from a landing makes the jumps that follow: at full throttle, or held back
// a little for a jump that wants less.
bool RidesOn(const Profile& profile, size_t landing, float speed, const RideModel& model,
             float lowest, float hardestLanding, int jumpsLeft) {
  const auto& pts = profile.points;
  if (jumpsLeft == 0 || landing >= pts.size()) return true;
  float slope = std::tan(pts[landing]->angle / kRad2Degrees);
  GroundRun run = RideGround(profile, landing, speed, slope, model.engineSpeed, true);
  if (!run.takeOff) return true;
  for (int held = 0; held < 3; ++held) {
    float v = run.speed - kHoldBackSpeed * float(held);
    if (v < kHoldBackSpeed) break;
    Flight flight = FlyFrom(profile, run, v, model, lowest);
    if (Survives(flight, hardestLanding) &&
        RidesOn(profile, flight.landing, SpeedAfter(flight, model), model, lowest, hardestLanding,
                jumpsLeft - 1)) {
      return true;
    }
  }
  return false;
}

}  // namespace

Jump RideProfile(const Profile& profile, Vec2 start, float speed, RideModel model,
                 float hardestLanding) {
  const float dx = profile.step;
  const auto& pts = profile.points;
  if (pts.size() < 3 || !pts[0]) return {};
  float lowest = start.y;
  for (const auto& p : pts) {
    if (p) lowest = std::fmin(lowest, p->y);
  }
  GroundRun run = RideGround(profile, 0, speed, 0, model.engineSpeed, false);
  if (!run.takeOff) return {};
  Flight flight = FlyFrom(profile, run, run.speed, model, lowest);
  Jump jump;
  jump.takeOffX = profile.x0 + float(*run.takeOff) * dx;
  jump.landingX = profile.x0 + float(flight.landing) * dx;
  jump.landingSlopeChange = flight.slopeChange;
  jump.landingImpact = flight.impact;
  bool made = Survives(flight, hardestLanding) &&
              RidesOn(profile, flight.landing, SpeedAfter(flight, model), model, lowest,
                      hardestLanding, kMostJumpsFollowed - 1);
  jump.outcome = made ? JumpOutcome::Lands : JumpOutcome::Falls;
  return jump;
}

}  // namespace track_probe
