// Every jump a level can draw must be clearable. The model and its assumptions:
//
// - Speed: the rider arrives at a lip at 15 m/s on the flat (three quarters of the first
//   vehicle's 20 m/s top speed), less what climbing to the lip costs:
//   v² = 15² − 2g × (lip height − lowest ground in the 30 m before it). Boost pads and launch
//   zones are left out: they only add speed and air.
// - Flight: a point leaves the lip along the slope of the ground's last edge before it, under
//   9.81 m/s² of gravity, with no drag or lift.
// - A flight clears when it passes the far lip at least a wheel radius (0.35 m) above it, meets
//   ground (not the gap below) no steeper than 35°, falls at most 12 m from its apex, and passes
//   0.3 m over every explosive below it.
// - Worst cases: each junction of every authored order is flown at the four corners of the
//   preceding segment's gap and height ranges; jumps inside a segment are fixed.
// - A slow-down zone ends at least 45 m before the next lip, so the rider is back to speed.
// - A flip needs 1.1 s of air; a Challange level offers at least as many such jumps as flips it
//   requires, and its time limit allows a 4 m/s average plus 2 s a flip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/CatalogueFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "track/Explosion.h"
#include "track/Explosionbirdge.h"
#include "track/SegmentOrder.h"
#include "track/TrackContent.h"
#include "track/TrackSegment.h"
#include "track/TracksAnimations.h"
#include "track/TriggerSystemLoc.h"

using namespace engine;

namespace {

constexpr float kGravity = 9.81f;
constexpr float kApproachSpeed = 15;
constexpr float kRunUp = 30;
constexpr float kWheel = 0.35f;
constexpr float kMaxSlope = 35;
constexpr float kMaxFall = 12;
constexpr float kHazardClearance = 0.3f;
constexpr float kRecovery = 45;
constexpr float kFlipAir = 1.1f;
constexpr float kCrest = 15;  // degrees of slope a kicker's lip at least has

const std::filesystem::path kContent = std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content";

float SlopeDegrees(Vec2 a, Vec2 b) {
  return std::atan2(b.y - a.y, b.x - a.x) * kRad2Deg;
}

struct Hazard {
  float x0, x1, top;
};

// A segment as the rider meets it: surfaces to ride on (ground lines and plank tops), the
// explosives, the slow-down zones, in the segment's own metres.
struct Shape {
  std::string name;
  std::vector<std::vector<Vec2>> ground;    // the ground pieces, in order
  std::vector<std::vector<Vec2>> surfaces;  // ground and decks
  std::vector<Hazard> hazards;
  std::vector<float> slowZoneEnds;
  Vec2 end, gap, height;
  bool hazardous = false;

  Shape Shifted(Vec2 by) const {
    Shape s = *this;
    for (auto& line : s.surfaces)
      for (Vec2& p : line) p += by;
    for (Hazard& h : s.hazards) h = {h.x0 + by.x, h.x1 + by.x, h.top + by.y};
    return s;
  }
};

// Builds a segment's template once and reads what it is made of, bridges in their end pose.
Shape ShapeOf(World& world, const Prefab& prefab, const SegmentDescription& d) {
  Shape s;
  s.name = d.name;
  s.end = d.EndPoint();
  s.gap = d.gap;
  s.height = d.height;
  for (const GroundDescription& g : d.ground) {
    if (g.collide) s.ground.push_back(g.points);
  }
  s.surfaces = s.ground;
  GameObject* built = world.Instantiate(prefab, {}, {});
  for (auto* tween : built->GetComponentsInChildren<TracksAnimations>(true)) tween->SetEndValues();
  auto topOf = [](BoxCollider& box) {
    Transform& t = box.transform();
    Vec2 half = box.size / 2;
    Vec2 a = t.TransformPoint(Vec3(box.offset + Vec2{-half.x, half.y})).xy();
    Vec2 b = t.TransformPoint(Vec3(box.offset + Vec2{half.x, half.y})).xy();
    return a.x < b.x ? std::vector<Vec2>{a, b} : std::vector<Vec2>{b, a};
  };
  auto solidBoxes = [&](GameObject& root) {
    for (auto* box : root.GetComponentsInChildren<BoxCollider>(true)) {
      if (!box->isTrigger) s.surfaces.push_back(topOf(*box));
    }
  };
  for (auto* plank : built->GetComponentsInChildren<Explosionbirdge>(true)) {
    solidBoxes(*plank->gameObject());
  }
  for (auto* tween : built->GetComponentsInChildren<TracksAnimations>(true)) {
    solidBoxes(*tween->gameObject());
  }
  for (auto* bomb : built->GetComponentsInChildren<Explosion>(true)) {
    for (auto* box : bomb->gameObject()->GetComponents<BoxCollider>()) {
      std::vector<Vec2> top = topOf(*box);
      s.hazards.push_back({top[0].x, top[1].x, top[0].y});
    }
  }
  for (auto* zone : built->GetComponentsInChildren<TriggerSystemLoc>(true)) {
    for (const EventCall& call : zone->_triggerStayEvt.calls) {
      if (call.operation == "SpeedDec" || call.operation == "Speeddec") {
        auto* box = zone->gameObject()->GetComponent<BoxCollider>();
        s.slowZoneEnds.push_back(topOf(*box)[1].x);
      }
    }
  }
  // Any scripted track object counts as something a tutorial must not have.
  std::function<bool(const ObjectDescription&)> scripted = [&](const ObjectDescription& o) {
    return !o.components.empty() || std::any_of(o.children.begin(), o.children.end(), scripted);
  };
  s.hazardous = std::any_of(d.objects.begin(), d.objects.end(), scripted);
  world.DestroyImmediate(built);
  return s;
}

std::optional<float> HeightAt(const std::vector<std::vector<Vec2>>& surfaces, float x) {
  std::optional<float> best;
  for (const auto& line : surfaces) {
    for (size_t i = 1; i < line.size(); ++i) {
      Vec2 a = line[i - 1], b = line[i];
      if (x < a.x - 1e-4f || x > b.x + 1e-4f || b.x <= a.x) continue;
      float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
      if (!best || y > *best) best = y;
    }
  }
  return best;
}

float SlopeAt(const std::vector<std::vector<Vec2>>& surfaces, float x) {
  for (const auto& line : surfaces) {
    for (size_t i = 1; i < line.size(); ++i) {
      if (x >= line[i - 1].x && x <= line[i].x) return SlopeDegrees(line[i - 1], line[i]);
    }
  }
  return 0;
}

float SpeedAt(const Shape& s, Vec2 lip) {
  float low = 0;
  for (const auto& line : s.ground) {
    for (Vec2 p : line) {
      if (p.x >= lip.x - kRunUp && p.x <= lip.x) low = std::min(low, p.y);
    }
  }
  float v2 = kApproachSpeed * kApproachSpeed - 2 * kGravity * (lip.y - low);
  return v2 > 0 ? std::sqrt(v2) : 0;
}

struct FlightResult {
  std::optional<std::string> fault;
  float air = 0;
};

// Flies from `lip` over `surfaces`; `overshootOk` for jumps whose landing may be the next segment.
FlightResult Fly(Vec2 lip, float degrees, float speed,
                 const std::vector<std::vector<Vec2>>& surfaces, const std::vector<Hazard>& hazards,
                 bool overshootOk) {
  float vx = speed * std::cos(degrees * kDeg2Rad), vy = speed * std::sin(degrees * kDeg2Rad);
  if (vx <= 0) return {"stalls on the lip", 0};
  float apex = lip.y + vy * vy / (2 * kGravity);
  bool overGround = true;
  for (float dx = 0.05f; dx < 80; dx += 0.05f) {
    float x = lip.x + dx, t = dx / vx, y = lip.y + vy * t - kGravity * t * t / 2;
    for (const Hazard& h : hazards) {
      if (x >= h.x0 && x <= h.x1 && y < h.top + kHazardClearance) {
        return {"hits an explosive at x " + std::to_string(x), t};
      }
    }
    std::optional<float> ground = HeightAt(surfaces, x);
    if (!ground) {
      overGround = false;
      if (y < lip.y - 30) return {"falls into the gap", t};
      continue;
    }
    if (!overGround && y < *ground + kWheel) {
      return {"misses the far lip at x " + std::to_string(x), t};
    }
    overGround = true;
    if (y <= *ground) {
      if (apex - *ground > kMaxFall) return {"falls " + std::to_string(apex - *ground) + " m", t};
      if (std::fabs(SlopeAt(surfaces, x)) > kMaxSlope) return {"lands on a steep slope", t};
      return {std::nullopt, t};
    }
  }
  return {overshootOk ? std::nullopt : std::optional<std::string>("never lands"), 0};
}

class Rideability : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Log::SetQuiet(true);
    content = new TrackContent(TrackContent::Load(kContent));
    World world;
    for (SegmentKind kind :
         {SegmentKind::Start, SegmentKind::Middle, SegmentKind::Bonus, SegmentKind::End}) {
      std::vector<Prefab> templates = content->Templates(kind);
      for (size_t i = 0; i < templates.size(); ++i) {
        shapes[kind].push_back(ShapeOf(world, templates[i], *content->Segments(kind)[i]));
      }
    }
    Log::SetQuiet(false);
  }
  static void TearDownTestSuite() {
    delete content;
    content = nullptr;
    shapes.clear();
  }

  // The segments of an order, in placement order.
  static std::vector<const Shape*> Track(const std::string& order, SegmentKind middles) {
    std::vector<std::string> entries = SegmentOrder::Split(order);
    std::vector<const Shape*> track;
    for (size_t e = 0; e < entries.size(); ++e) {
      SegmentKind kind =
          e == 0 ? SegmentKind::Start : (e + 1 == entries.size() ? SegmentKind::End : middles);
      track.push_back(&shapes[kind].at(size_t(*SegmentOrder::ParseEntry(entries[e]) - 1)));
    }
    return track;
  }
  struct Order {
    int scene;
    bool bonus;
    int level;
    std::string text;
  };
  static std::vector<Order> AllOrders() {
    std::vector<Order> out;
    for (int scene = 1; scene <= 3; ++scene) {
      const LevelOrders& orders = content->Orders(scene);
      for (size_t i = 0; i < orders.predefinedTrackOrders.size(); ++i) {
        out.push_back({scene, false, int(i + 1), orders.predefinedTrackOrders[i]});
      }
      for (size_t i = 0; i < orders.predefinedBonusTrackOrders.size(); ++i) {
        out.push_back({scene, true, int(i + 1), orders.predefinedBonusTrackOrders[i]});
      }
    }
    return out;
  }
  // Air times of the jumps a segment offers, and their faults.
  static std::vector<FlightResult> InnerJumps(const Shape& s) {
    std::vector<FlightResult> out;
    for (size_t piece = 0; piece < s.ground.size(); ++piece) {
      const auto& line = s.ground[piece];
      for (size_t i = 1; i < line.size(); ++i) {
        bool last = i + 1 == line.size();
        float in = SlopeDegrees(line[i - 1], line[i]);
        bool crest = in >= kCrest && (last || SlopeDegrees(line[i], line[i + 1]) <= in - kCrest);
        bool pieceEnd = last && piece + 1 < s.ground.size();
        bool continued = pieceEnd && HeightAt(s.surfaces, line[i].x + 0.06f).has_value() &&
                         std::fabs(*HeightAt(s.surfaces, line[i].x + 0.06f) - line[i].y) < 0.1f;
        if (last && piece + 1 == s.ground.size()) continue;  // the segment's end: a junction
        if ((!crest && !pieceEnd) || continued) continue;
        std::vector<std::vector<Vec2>> rest;
        for (const auto& surface : s.surfaces) {
          std::vector<Vec2> after;
          for (Vec2 p : surface) {
            if (p.x >= line[i].x - 1e-4f) after.push_back(p);
          }
          if (after.size() >= 2) rest.push_back(after);
        }
        out.push_back(Fly(line[i], in, SpeedAt(s, line[i]), rest, s.hazards, true));
      }
    }
    return out;
  }
  static float EndLipAir(const Shape& a, float height) {
    const auto& line = a.ground.back();
    float degrees = SlopeDegrees(line[line.size() - 2], line.back());
    float v = SpeedAt(a, a.end);
    float vy = v * std::sin(degrees * kDeg2Rad);
    return (vy + std::sqrt(std::max(0.0f, vy * vy + 2 * kGravity * -height))) / kGravity;
  }

  static TrackContent* content;
  static std::map<SegmentKind, std::vector<Shape>> shapes;
};
TrackContent* Rideability::content = nullptr;
std::map<SegmentKind, std::vector<Shape>> Rideability::shapes;

TEST_F(Rideability, GroundSlopesStayRideable) {
  for (auto& [kind, list] : shapes) {
    for (const Shape& s : list) {
      for (const auto& line : s.ground) {
        for (size_t i = 1; i < line.size(); ++i) {
          EXPECT_LE(std::fabs(SlopeDegrees(line[i - 1], line[i])), kMaxSlope)
              << s.name << " at x " << line[i - 1].x;
        }
      }
    }
  }
}

TEST_F(Rideability, JumpsInsideSegmentsClearAndEveryExplosiveIsJumped) {
  for (auto& [kind, list] : shapes) {
    for (const Shape& s : list) {
      for (const FlightResult& jump : InnerJumps(s))
        EXPECT_FALSE(jump.fault) << s.name << ": " << *jump.fault;
      for (const Hazard& h : s.hazards) {
        // Some jump of the segment passes over it: the rider is never made to drive into one.
        bool jumped = false;
        for (const auto& line : s.ground) {
          for (size_t i = 1; i + 1 < line.size() && !jumped; ++i) {
            float in = SlopeDegrees(line[i - 1], line[i]);
            if (in < kCrest || line[i].x > h.x0) continue;
            float v = SpeedAt(s, line[i]);
            float vx = v * std::cos(in * kDeg2Rad), vy = v * std::sin(in * kDeg2Rad);
            bool over = true;
            for (float x = h.x0; x <= h.x1; x += 0.05f) {
              float t = (x - line[i].x) / vx;
              over = over && line[i].y + vy * t - kGravity * t * t / 2 >= h.top + kHazardClearance;
            }
            jumped = over;
          }
        }
        EXPECT_TRUE(jumped) << s.name << ": the explosive at x " << h.x0 << " is never jumped";
      }
    }
  }
}

TEST_F(Rideability, EveryDrawnGapAndHeightOfEveryOrderClears) {
  std::set<std::pair<const Shape*, const Shape*>> flown;
  for (const Order& order : AllOrders()) {
    auto track = Track(order.text, order.bonus ? SegmentKind::Bonus : SegmentKind::Middle);
    for (size_t i = 0; i + 1 < track.size(); ++i) {
      const Shape& a = *track[i];
      const Shape& b = *track[i + 1];
      if (!flown.insert({&a, &b}).second) continue;
      if (a.gap == Vec2{} && a.height == Vec2{}) {
        // A flush joint: the next segment starts where this one ends, on flat ground.
        float slope = SlopeDegrees(a.ground.back()[a.ground.back().size() - 2], a.end);
        EXPECT_LT(std::fabs(slope), kCrest) << a.name << " ends on a lip with no gap to jump";
        continue;
      }
      const auto& line = a.ground.back();
      float degrees = SlopeDegrees(line[line.size() - 2], a.end);
      for (float gap : {a.gap.x, a.gap.y}) {
        for (float height : {a.height.x, a.height.y}) {
          Shape far = b.Shifted(a.end + Vec2{gap, height});
          FlightResult r = Fly(a.end, degrees, SpeedAt(a, a.end), far.surfaces, far.hazards, false);
          EXPECT_FALSE(r.fault) << "scene " << order.scene << (order.bonus ? " bonus " : " level ")
                                << order.level << ": " << a.name << " -> " << b.name << " gap "
                                << gap << " height " << height << ": " << *r.fault;
        }
      }
    }
  }
}

TEST_F(Rideability, RidersAreBackToSpeedAfterASlowDown) {
  for (const Order& order : AllOrders()) {
    auto track = Track(order.text, order.bonus ? SegmentKind::Bonus : SegmentKind::Middle);
    float x = 0;
    std::optional<float> slowEnd;
    for (const Shape* s : track) {
      for (float end : s->slowZoneEnds) slowEnd = x + end;
      // Jumps that need the speed: over a gap, or over an explosive.
      std::vector<float> lips;
      if (s->gap.y > 0) lips.push_back(s->end.x);
      for (size_t piece = 0; piece + 1 < s->ground.size(); ++piece) {
        lips.push_back(s->ground[piece].back().x);
      }
      for (const auto& line : s->ground) {
        for (size_t i = 1; i + 1 < line.size(); ++i) {
          bool beforeHazard = std::any_of(s->hazards.begin(), s->hazards.end(),
                                          [&](const Hazard& h) { return h.x0 > line[i].x; });
          if (beforeHazard && SlopeDegrees(line[i - 1], line[i]) >= kCrest)
            lips.push_back(line[i].x);
        }
      }
      for (float lip : lips) {
        if (slowEnd && x + lip > *slowEnd) {
          EXPECT_GE(x + lip - *slowEnd, kRecovery)
              << "scene " << order.scene << " level " << order.level << ": " << s->name;
        }
      }
      x += s->end.x + s->gap.x;
    }
  }
}

TEST_F(Rideability, TutorialLevelsAreFixedAndHarmless) {
  for (int level : {1, 2}) {
    for (const Shape* s :
         Track(content->Orders(1).predefinedTrackOrders[size_t(level - 1)], SegmentKind::Middle)) {
      EXPECT_EQ(s->gap, Vec2{}) << "level " << level << ": " << s->name;
      EXPECT_EQ(s->height, Vec2{}) << "level " << level << ": " << s->name;
      EXPECT_FALSE(s->hazardous) << "level " << level << ": " << s->name;
    }
  }
}

TEST_F(Rideability, ChallangeLevelsHaveRoomForTheirFlips) {
  GameEconomy catalogue = ReadCatalogue(kContent / "catalogue.json");
  const LevelOrders& orders = content->Orders(2);
  for (size_t level = 0; level < orders.predefinedTrackOrders.size(); ++level) {
    const LevelDetailsChallange& record = catalogue.level_detailsChallange.at(level);
    auto track = Track(orders.predefinedTrackOrders[level], SegmentKind::Middle);
    int jumps = 0;
    float distance = 0;
    for (size_t i = 0; i < track.size(); ++i) {
      const Shape& s = *track[i];
      for (const FlightResult& jump : InnerJumps(s)) jumps += jump.air >= kFlipAir;
      if (i + 1 < track.size() && s.gap.y > 0) jumps += EndLipAir(s, s.height.y) >= kFlipAir;
      distance += s.end.x + (s.gap.x + s.gap.y) / 2;
    }
    EXPECT_GE(jumps, record.requiredStunts) << "level " << level + 1;
    float limit = distance / 5 * float(record.TimeOffsetMultiplier) * 0.5f;
    EXPECT_GE(limit, distance / 4 + 2.0f * float(record.requiredStunts)) << "level " << level + 1;
  }
}

TEST_F(Rideability, LevelsGrowAndGetHarder) {
  for (int scene = 1; scene <= 3; ++scene) {
    const auto& list = content->Orders(scene).predefinedTrackOrders;
    int earlyHazards = 0, lateHazards = 0;
    for (size_t level = 0; level < list.size(); ++level) {
      auto track = Track(list[level], SegmentKind::Middle);
      EXPECT_GE(track.size(), 8u) << "scene " << scene << " level " << level + 1;
      EXPECT_LE(track.size(), 20u) << "scene " << scene << " level " << level + 1;
      int hazards = 0;
      for (const Shape* s : track) hazards += s->hazardous;
      if (level < 10) earlyHazards += hazards;
      if (level >= 20) lateHazards += hazards;
    }
    EXPECT_GT(lateHazards, earlyHazards) << "scene " << scene;
  }
}

}  // namespace
