#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "track/TrackSegment.h"

namespace tracktest {

/// The shape of a bare segment template: end point at (length, rise), a checkpoint, coins and a
/// fuel can, the given gap and height ranges.
struct SegmentShape {
  std::string name;
  float length = 10;
  float rise = 0;
  engine::Vec2 gap{0, 0};
  engine::Vec2 height{0, 0};
  bool checkpoint = true;
  bool reset = false;
  int id = 0;
  float bgHeight = 0;
  bool sign = false;
};

inline engine::Prefab MakeSegment(SegmentShape shape) {
  return {shape.name, [shape](engine::GameObject& root) {
            engine::World& world = root.world();
            auto* segment = root.AddComponent<TrackSegment>();
            segment->segmentID = shape.id;
            segment->segmentLength = shape.length;
            segment->nextSegmentDistanceMinMax = shape.gap;
            segment->nextSegmentHeightMinMax = shape.height;
            segment->resetOnCheckpoint = shape.reset;
            segment->coinsNameRef = "Coins";
            segment->checkPointNameRef = "CheckPoint";
            segment->endpointNameRef = "EndPoint";
            world.CreateObject("EndPoint", &root.transform())
                ->transform()
                .SetLocalPosition({shape.length, shape.rise, 0});
            world.CreateObject("Terrain", &root.transform());
            if (shape.checkpoint) {
              world.CreateObject("CheckPoint", &root.transform())
                  ->transform()
                  .SetLocalPosition({shape.length / 2, 0, 0});
              world.CreateObject("Coins", &root.transform());
            }
            segment->fuelContainer = world.CreateObject("FuelCan", &root.transform());
            auto* bg = world.CreateObject("BGHeight", &root.transform());
            bg->transform().SetLocalPosition({0, shape.bgHeight, 0});
            segment->startSegmentBGHeightReference = &bg->transform();
            if (shape.sign) {
              segment->startSegLevelNumberTextRef = world.CreateObject("Sign", &root.transform());
            }
            segment->getRef();
          }};
}

}  // namespace tracktest
