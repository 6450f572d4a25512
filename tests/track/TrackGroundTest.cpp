/*
 * Checks the ground of the tracks built from the authored content: segments join end to start, the
 * line drawn in front is the line ridden, and touching pieces agree in colour. ForEveryTrack
 * builds a track, hands its segments to a check and clears it, all in one shared world. The checks
 * collect ground pieces from the segments, turn their local lines into world positions and compare
 * heights or colours there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BuiltTracks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/render/Renderer.h"
#include "platform/render/TerrainRenderer.h"
#include "track/TrackContent.h"
#include "track/TrackGenerator.h"
#include "track/TrackSegment.h"

using namespace engine;

namespace {

const std::filesystem::path kContent = std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content";

// The world x of a ground's local point (tracks are laid along world +x, unturned).
Vec2 World2(const Component& c, Vec2 local) {
  Vec3 p = c.transform().TransformPoint({local.x, local.y, 0});
  return {p.x, p.y};
}

// Height of a polyline (x increasing) at x, if it spans x.
std::optional<float> LineHeight(const std::vector<Vec2>& line, float x) {
  // No value is returned instead of 0, because 0 is a valid height and callers must be able to
  // tell a gap from level ground.
  if (line.size() < 2 || x < line.front().x || x > line.back().x) return std::nullopt;
  for (size_t i = 1; i < line.size(); ++i) {
    // The first point at or past x ends the stretch that holds it. Between (0, 0) and (4, 2), x =
    // 1 gives 0 + 2 * 1 / 4 = 0.5. Increasing x keeps the divisor above zero.
    if (x <= line[i].x) {
      Vec2 a = line[i - 1], b = line[i];
      return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
  }
  return line.back().y;
}

std::vector<Vec2> InWorld(const Component& c, const std::vector<Vec2>& local) {
  std::vector<Vec2> out;
  for (Vec2 p : local) out.push_back(World2(c, p));
  return out;
}

// Every level of every race scene, and every bonus track, built in turn in one world.
class TrackGround : public BuiltTracks {
 protected:
  TrackGround() : BuiltTracks(5) {}

  // Builds each track and hands over its segments in placement order.
  void ForEveryTrack(const std::function<void(const std::vector<GameObject*>&)>& check) {
    for (int scene = 1; scene <= 3; ++scene) {
      content->Configure(*generator, scene);
      for (int level = 1; level <= 30; ++level) {
        SCOPED_TRACE("scene " + std::to_string(scene) + " level " + std::to_string(level));
        // A failed build leaves this helper and skips the remaining tracks, since there would be
        // nothing whole to check.
        ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(level));
        // The segments are cleared right after the check, so a check must not keep the pointers. A
        // failed ASSERT inside it ends just that check, and the loop goes on.
        check(generator->generatedTrackObjects);
        Clear();
      }
    }
    // The bonus tracks are built with scene 3 still configured from the loop above.
    for (int track = 1; track <= 5; ++track) {
      SCOPED_TRACE("bonus track " + std::to_string(track));
      ASSERT_TRUE(generator->GenerateBonusTrackPredefinedAtRuntime(track));
      check(generator->generatedbonusTrackObjects);
      Clear();
    }
  }
  // The track's ground pieces in placement order.
  static std::vector<TerrainRenderer*> Pieces(const std::vector<GameObject*>& segments) {
    std::vector<TerrainRenderer*> pieces;
    for (GameObject* s : segments) {
      Transform* terrain = s->transform().Find(TrackSegment::kTerrainChildName);
      // A segment without a terrain child adds no pieces and is no error here.
      if (!terrain) continue;
      for (Transform* child : terrain->children()) {
        if (auto* t = child->gameObject().GetComponent<TerrainRenderer>()) pieces.push_back(t);
      }
    }
    return pieces;
  }
};

TEST_F(TrackGround, EachSegmentStartsWhereThePreviousEndsHeightIncluded) {
  ForEveryTrack([](const std::vector<GameObject*>& segments) {
    ASSERT_GE(segments.size(), 2u);
    for (size_t i = 1; i < segments.size(); ++i) {
      SCOPED_TRACE(segments[i]->name);
      TrackSegment* before = segments[i - 1]->GetComponent<TrackSegment>();
      Vec3 end = before->segmentEndPoint->position();
      // The gap is measured from the end point of the segment before, and it is that segment's
      // ranges that limit it.
      Vec3 at = segments[i]->transform().position();
      EXPECT_GE(at.x - end.x, before->nextSegmentDistanceMinMax.x - 1e-3f);
      EXPECT_LE(at.x - end.x, before->nextSegmentDistanceMinMax.y + 1e-3f);
      EXPECT_GE(at.y - end.y, before->nextSegmentHeightMinMax.x - 1e-3f);
      EXPECT_LE(at.y - end.y, before->nextSegmentHeightMinMax.y + 1e-3f);
      // Where no gap is drawn the ground runs on unbroken: the next ground starts at the very
      // point the last one ended.
      if (before->nextSegmentDistanceMinMax == Vec2{0, 0} &&
          before->nextSegmentHeightMinMax == Vec2{0, 0}) {
        EXPECT_NEAR(at.x, end.x, 1e-3f);
        EXPECT_NEAR(at.y, end.y, 1e-3f);
      }
    }
  });
}

TEST_F(TrackGround, TheGroundRiddenIsTheFrontMostGroundDrawn) {
  ForEveryTrack([&](const std::vector<GameObject*>& segments) {
    std::vector<Renderer*> drawn = Renderer::InWorld(world);
    // Sorting comes first because the checks below take a position in this list as depth: what is
    // drawn later covers what is drawn earlier.
    SortForDrawing(drawn);
    std::vector<TerrainRenderer*> track = Pieces(segments);
    // Draw positions of the track's ground and of the far ground (the background row).
    int lastFar = -1, firstTrack = int(drawn.size());
    for (int i = 0; i < int(drawn.size()); ++i) {
      auto* ground = dynamic_cast<TerrainRenderer*>(drawn[size_t(i)]);
      if (!ground) continue;
      // Parallax tells the far ground from the track's own. If there is none, lastFar stays at -1
      // and the comparison still holds.
      if (ground->parallax()) lastFar = std::max(lastFar, i);
      if (std::find(track.begin(), track.end(), ground) != track.end())
        firstTrack = std::min(firstTrack, i);
    }
    EXPECT_LT(lastFar, firstTrack) << "far ground is drawn behind the track's";

    std::vector<std::vector<Vec2>> colliders;
    for (TerrainRenderer* piece : track) {
      // The points are in the collider's local space and have to be turned into world positions
      // before lines of different pieces can be compared.
      if (auto* edge = piece->gameObject()->GetComponent<EdgeCollider>())
        colliders.push_back(InWorld(*edge, edge->points));
    }
    // The near ground's surface lines, in drawing order.
    std::vector<std::vector<Vec2>> near;
    for (Renderer* r : drawn) {
      auto* ground = dynamic_cast<TerrainRenderer*>(r);
      if (ground && !ground->parallax()) near.push_back(InWorld(*ground, ground->surface()));
    }
    float from = World2(*track.front(), track.front()->surface().front()).x;
    float to = World2(*track.back(), track.back()->surface().back()).x;
    for (float x = from; x <= to; x += 0.5f) {
      // The ground drawn last over x is in front of all others there.
      std::optional<float> front;
      for (const auto& line : near) {
        // Each hit replaces the one before, whatever its height, so the line drawn last wins.
        if (auto h = LineHeight(line, x)) front = h;
      }
      std::optional<float> ridden;
      for (const auto& line : colliders) {
        // Where colliders overlap, the highest counts, because that is the one a rider coming from
        // above meets: of 1.0 and 1.4 it is 1.4.
        if (auto h = LineHeight(line, x)) ridden = std::max(ridden.value_or(*h), *h);
      }
      // In a gap both have to be missing, since a collider there would hold the rider up on
      // nothing visible.
      if (!front) {
        EXPECT_FALSE(ridden) << "ground nobody sees at x " << x;
        continue;
      }
      // Both values are read below, so the check of this track stops here if there is no collider.
      ASSERT_TRUE(ridden) << "ground drawn that can't be ridden at x " << x;
      EXPECT_NEAR(*front, *ridden, 1e-3f)
          << "the front-most ground's line is not the line ridden at x " << x;
    }
  });
}

TEST_F(TrackGround, NeighbouringPiecesMeetInTheSameColours) {
  auto check = [](const std::vector<TerrainRenderer*>& pieces) {
    int joins = 0;
    for (size_t i = 1; i < pieces.size(); ++i) {
      const TerrainRenderer& a = *pieces[i - 1];
      const TerrainRenderer& b = *pieces[i];
      Vec2 end = World2(a, a.surface().back()), start = World2(b, b.surface().front());
      // Pieces with a gap or a step between them do not touch, so their colours may differ.
      if (std::abs(end.x - start.x) > 1e-3f || std::abs(end.y - start.y) > 1e-3f) continue;
      ++joins;
      for (int band = 0; band < a.layers + 2; ++band) {
        Color left = a.BandColorAt(band, a.surface().back().x);
        // The colour is asked for at each piece's own local x, the end of the left one and the
        // start of the right one; the world x serves just for the message.
        Color right = b.BandColorAt(band, b.surface().front().x);
        EXPECT_NEAR(left.r, right.r, 1e-3f) << "band " << band << " at x " << end.x;
        EXPECT_NEAR(left.g, right.g, 1e-3f) << "band " << band << " at x " << end.x;
        EXPECT_NEAR(left.b, right.b, 1e-3f) << "band " << band << " at x " << end.x;
      }
    }
    // Without this, a track on which no two pieces touch would pass with nothing compared.
    EXPECT_GT(joins, 0);
  };
  ForEveryTrack([&](const std::vector<GameObject*>& segments) { check(Pieces(segments)); });

  // A segment re-created on a return to a checkpoint meets its neighbours as the first one did.
  content->Configure(*generator, 1);
  ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(14));
  // The reset puts new segments at the same places in the list, so Pieces still returns them in
  // track order and new pieces are compared with the neighbours that stayed.
  generator->ResetGeneratedTrackSegments();
  world.Frame();
  check(Pieces(generator->generatedTrackObjects));
}

}  // namespace
