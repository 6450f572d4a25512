#include "app/TrackProbe.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "track/Explosion.h"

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

// Whether an explosive stands on the ground below x: touching it ends the ride.
bool ExplosiveBelow(float x, float above) {
  auto hit = Physics::Raycast({x, above}, {0, -1}, kProbeDepth, LayerMask::GetMask("LevelTriggers"),
                              QueryTriggers::Collide);
  return hit && hit->collider->gameObject()->GetComponent<Explosion>();
}

}  // namespace

Profile SampleAhead(Vec2 from, float metres) {
  // An explosive is planned for as a gap: it is to be jumped, never landed on.
  Profile p;
  p.x0 = from.x;
  for (float dx = 0; dx <= metres; dx += p.step) {
    float x = from.x + dx;
    bool explosive = ExplosiveBelow(x, from.y + 20);
    p.points.push_back(explosive ? std::nullopt : GroundBelow(x, from.y + 20));
  }
  return p;
}

Jump RideProfile(const Profile& profile, Vec2 start, float speed) {
  const float g = Gravity();
  const float dx = profile.step;
  const auto& pts = profile.points;
  if (pts.size() < 3 || !pts[0]) return {};
  float lowest = start.y;
  for (const auto& p : pts) {
    if (p) lowest = std::fmin(lowest, p->y);
  }
  // On the ground: the point keeps its speed but for what climbing takes.
  float v = speed;
  size_t i = 0;
  float slope = 0;  // dy/dx of the last ground stretch
  for (; i + 1 < pts.size(); ++i) {
    const auto& here = pts[i];
    const auto& next = pts[i + 1];
    float vx = v / std::sqrt(1 + slope * slope);
    float arcNext = here->y + slope * dx - g * dx * dx / (2 * vx * vx);
    if (!next || next->y < arcNext - 0.05f) break;  // the ground falls away: take-off
    float rise = next->y - here->y;
    slope = rise / dx;
    v = std::sqrt(std::fmax(v * v - 2 * g * rise, 4));
  }
  if (i + 1 >= pts.size()) return {};
  Jump jump;
  jump.takeOffX = profile.x0 + float(i) * dx;
  float vx = v / std::sqrt(1 + slope * slope), vy = vx * slope;
  float x0 = jump.takeOffX, y0 = pts[i]->y;
  float previousY = y0;
  for (size_t k = i + 1; k < pts.size(); ++k) {
    float t = (profile.x0 + float(k) * dx - x0) / vx;
    float y = y0 + vy * t - 0.5f * g * t * t;
    float fall = previousY - y;
    previousY = y;
    if (pts[k] && y <= pts[k]->y) {
      // Deeper below the surface than one step's fall: the arc met the far side's face.
      jump.outcome =
          y > pts[k]->y - std::fmax(fall, 0) - 0.3f ? JumpOutcome::Lands : JumpOutcome::Falls;
      jump.landingX = profile.x0 + float(k) * dx;
      float arcAngle = std::atan2(vy - g * t, vx) * kRad2Degrees;
      jump.landingSlopeChange = pts[k]->angle - arcAngle;
      jump.landingImpact =
          std::hypot(vx, vy - g * t) * std::sin(jump.landingSlopeChange / kRad2Degrees);
      return jump;
    }
    if (y < lowest - 10) {
      jump.outcome = JumpOutcome::Falls;  // below every ground ahead: a gap without a far side
      return jump;
    }
  }
  // Still flying where the sampling ends: the far side is out of sight.
  jump.outcome = JumpOutcome::Lands;
  jump.landingX = profile.x0 + float(pts.size()) * dx;
  return jump;
}

}  // namespace track_probe
