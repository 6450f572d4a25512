#include "track/TrackGenerator.h"

#include <cmath>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Parallax.h"
#include "race/GameManager.h"
#include "race/UIController.h"
#include "track/GroundJoins.h"
#include "track/SegmentOrder.h"
#include "track/TrackSegment.h"

using engine::GameObject;
using engine::Prefab;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

namespace {

TrackSegment* SegmentOf(GameObject* g) {
  return g ? g->GetComponent<TrackSegment>() : nullptr;
}

float Draw(Vec2 range) {
  return engine::Random::Range(range.x, range.y);
}

// The direction of travel: a container's +x.
Vec3 Forward(const Transform& container) {
  return container.right();
}

// The template an order entry names, or null after logging why it can't.
const Prefab* Lookup(const std::vector<Prefab>& list, const std::vector<std::string>& entries,
                     size_t entry, bool zeroBased, const char* listName, const std::string& what) {
  std::optional<int> number = SegmentOrder::ParseEntry(entries[entry]);
  std::string where =
      "Track " + what + ", entry " + std::to_string(entry + 1) + " (\"" + entries[entry] + "\"): ";
  if (!number) {
    engine::Log::Line(where + "not a segment number");
    return nullptr;
  }
  int index = zeroBased ? *number : *number - 1;
  if (index < 0 || index >= int(list.size())) {
    engine::Log::Line(where + "no such segment among the " + std::to_string(list.size()) + " " +
                      listName);
    return nullptr;
  }
  return &list[size_t(index)];
}

// Reads a template's length by building it once under an inactive holder.
float TemplateLength(engine::World& world, const Prefab& prefab) {
  GameObject* holder = world.CreateObject("LengthProbe");
  holder->SetActive(false);
  GameObject* probe = world.Instantiate(prefab, &holder->transform());
  TrackSegment* segment = SegmentOf(probe);
  float length = segment ? segment->segmentLength : 0;
  world.DestroyImmediate(holder);
  return length;
}

}  // namespace

TrackGenerator::TrackGenerator() {
  DefineOperation("enabelecheck", [this] { enabelecheck(); });
}

bool TrackGenerator::GenerateTrackPredefinedAtRuntime(int levelNumber) {
  if (levelNumber < 1 || levelNumber > int(predefinedTrackOrders.size())) {
    engine::Log::Line("Track level " + std::to_string(levelNumber) + ": no segment order");
    return false;
  }
  Layout layout;
  layout.what = "level " + std::to_string(levelNumber);
  layout.order = predefinedTrackOrders[size_t(levelNumber - 1)];
  layout.middles = &trackSegments;
  layout.output = &generatedTrackObjects;
  layout.rootName = "Track - " + std::to_string(levelNumber);
  layout.sign = Sign::ToHud;
  return Build(layout);
}

bool TrackGenerator::GenerateBonusTrackPredefinedAtRuntime(int LevelNo) {
  if (LevelNo < 1 || LevelNo > int(predefinedBonusTrackOrders.size())) {
    engine::Log::Line("Track bonus " + std::to_string(LevelNo) + ": no segment order");
    return false;
  }
  Layout layout;
  layout.what = "bonus " + std::to_string(LevelNo);
  layout.order = predefinedBonusTrackOrders[size_t(LevelNo - 1)];
  layout.middles = &trackSegmentsBonus;
  layout.output = &generatedbonusTrackObjects;
  layout.rootName = "BonusTrack - " + std::to_string(LevelNo);
  layout.sign = Sign::Hide;
  return Build(layout);
}

bool TrackGenerator::GenerateTrackPredefined() {
  if (predefinedLevelLoad < 0 || predefinedLevelLoad >= int(predefinedTrackOrders.size())) {
    engine::Log::Line("Track order " + std::to_string(predefinedLevelLoad) + ": no such order");
    return false;
  }
  Layout layout;
  layout.what = "order " + std::to_string(predefinedLevelLoad);
  layout.order = predefinedTrackOrders[size_t(predefinedLevelLoad)];
  layout.middles = &trackSegments;
  layout.output = &generatedTrackObjects;
  layout.rootName = "Track";
  layout.ends = Pick::RandomMiddle;
  layout.middleZeroBased = true;
  return Build(layout);
}

bool TrackGenerator::GenerateBonusTrackPredefined() {
  if (BonusLevelPredefined < 0 || BonusLevelPredefined >= int(predefinedBonusTrackOrders.size())) {
    engine::Log::Line("Track bonus order " + std::to_string(BonusLevelPredefined) +
                      ": no such order");
    return false;
  }
  Layout layout;
  layout.what = "bonus order " + std::to_string(BonusLevelPredefined);
  layout.order = predefinedBonusTrackOrders[size_t(BonusLevelPredefined)];
  layout.middles = &trackSegmentsBonus;
  layout.output = &generatedbonusTrackObjects;
  layout.rootName = "TrackBonus";
  layout.ends = Pick::RandomMiddle;
  layout.middleZeroBased = true;
  return Build(layout);
}

GameObject* TrackGenerator::Place(const Prefab& prefab, GameObject& container, Transform* parent,
                                  Vec3 position, int& placement) {
  GameObject* placed = gameObject()->world().Instantiate(
      prefab, position, container.transform().eulerAngles(), parent);
  placed->name = std::to_string(++placement) + " - " + placed->name;
  return placed;
}

bool TrackGenerator::Build(const Layout& layout) {
  std::vector<std::string> entries = SegmentOrder::Split(layout.order);
  if (entries.front().empty()) {
    engine::Log::Line("Track " + layout.what + ": the segment order is empty");
    return false;
  }
  layout.output->clear();
  engine::World& world = gameObject()->world();
  GameObject* root = world.CreateObject(layout.rootName, &transform());
  int placement = 0;
  for (GameObject* container : trackContainers) {
    if (!container) continue;
    const Transform& frame = container->transform();
    Vec3 forward = Forward(frame);
    Vec3 next = frame.position();
    TrackSegment* previous = nullptr;
    TrackSegment* start = nullptr;
    GameObject* last = nullptr;

    // Places a template at `next`, raised by the preceding segment's height draw; false on a
    // template that isn't a segment.
    auto placeNext = [&](const Prefab& prefab, size_t entry) -> TrackSegment* {
      GameObject* placed = Place(prefab, *container, &root->transform(), next, placement);
      layout.output->push_back(placed);
      TrackSegment* segment = SegmentOf(placed);
      if (!segment || !segment->segmentEndPoint) {
        engine::Log::Line("Track " + layout.what + ", entry " + std::to_string(entry + 1) + ": \"" +
                          prefab.name + "\" has no segment end point");
        return nullptr;
      }
      if (previous) {
        Transform& t = placed->transform();
        t.SetPosition(t.position() + t.up() * Draw(previous->nextSegmentHeightMinMax));
      }
      last = placed;
      return segment;
    };
    auto advance = [&](TrackSegment& segment) {
      next =
          segment.segmentEndPoint->position() + forward * Draw(segment.nextSegmentDistanceMinMax);
      previous = &segment;
    };
    auto pickEnd = [&](const std::vector<Prefab>& list, size_t entry,
                       const char* listName) -> const Prefab* {
      if (layout.ends == Pick::ByEntry) {
        return Lookup(list, entries, entry, false, listName, layout.what);
      }
      if (layout.middles->empty()) return nullptr;
      return &(*layout.middles)[size_t(engine::Random::Range(0, int(layout.middles->size())))];
    };

    if (!startSegments.empty()) {
      const Prefab* prefab = pickEnd(startSegments, 0, "start segments");
      if (!prefab) return false;
      start = placeNext(*prefab, 0);
      if (!start) return false;
      currentStartSegment = start;
      if (GameObject* sign = start->startSegLevelNumberTextRef) {
        if (layout.sign == Sign::ToHud && UIController::instance) {
          UIController::instance->currentOpenedLevel = sign;
        } else if (layout.sign == Sign::Hide) {
          sign->SetActive(false);
        }
      }
      advance(*start);
    }

    int sinceCheckpoint = 0;
    for (size_t entry = 1; entry + 1 < entries.size(); ++entry) {
      const Prefab* prefab = Lookup(*layout.middles, entries, entry, layout.middleZeroBased,
                                    "middle segments", layout.what);
      if (!prefab) return false;
      TrackSegment* segment = placeNext(*prefab, entry);
      if (!segment) return false;
      if (++sinceCheckpoint >= segmentsbeforeEachCheckpoint) {
        segment->isCheckpointEnabled = true;
        if (segment->checkPointObject) segment->checkPointObject->SetActive(true);
        if (segment->coinsContainer) segment->coinsContainer->SetActive(true);
        sinceCheckpoint = 0;
      }
      advance(*segment);
    }

    if (!endSegments.empty()) {
      const Prefab* prefab = pickEnd(endSegments, entries.size() - 1, "end segments");
      if (!prefab) return false;
      TrackSegment* end = placeNext(*prefab, entries.size() - 1);
      if (!end) return false;
      currentEndSegment = end;
    }

    if (!backgroundSegments.empty() && last) {
      float rowY = start && start->startSegmentBGHeightReference
                       ? start->startSegmentBGHeightReference->position().y
                       : frame.position().y;
      LayBackground(*container, last->transform().position().x, rowY, placement);
    }
  }
  BlendGroundJoins(*layout.output);
  return true;
}

void TrackGenerator::LayBackground(GameObject& container, float lastX, float rowY, int& placement) {
  engine::World& world = gameObject()->world();
  float length = TemplateLength(world, backgroundSegments.front());
  if (length <= 0) {
    engine::Log::Line("Track background: the first piece has no length");
    return;
  }
  const Transform& frame = container.transform();
  Vec3 forward = Forward(frame);
  int count = int(std::ceil((lastX - frame.position().x) / length)) + 2;
  GameObject* row = world.CreateObject("BGs", &transform());
  Vec3 next = Vec3{frame.position().x, rowY, frame.position().z} - forward * length;
  TrackSegment* previous = nullptr;
  for (int i = 0; i < count; ++i) {
    const Prefab& prefab =
        backgroundSegments[size_t(engine::Random::Range(0, int(backgroundSegments.size())))];
    GameObject* piece = Place(prefab, container, &row->transform(), next, placement);
    TrackSegment* segment = SegmentOf(piece);
    if (!segment || !segment->segmentEndPoint) {
      engine::Log::Line("Track background: \"" + prefab.name + "\" has no segment end point");
      return;
    }
    if (previous) {
      Transform& t = piece->transform();
      t.SetPosition(t.position() + t.up() * Draw(previous->nextSegmentHeightMinMax));
    }
    next =
        segment->segmentEndPoint->position() + forward * Draw(segment->nextSegmentDistanceMinMax);
    previous = segment;
  }
  ShowFarBehind(*row, Vec3{frame.position().x, rowY, frame.position().z});
}

void TrackGenerator::ShowFarBehind(GameObject& row, Vec3 origin) {
  // Far behind the track, the row looks smaller and passes slower, by the same share; it
  // follows far less of the climbs and drops, so it stays on the horizon, its foot about level
  // with the ground under the rider.
  constexpr float kShare = 0.3f;
  constexpr float kVerticalShare = 0.04f;
  constexpr float kFootBelowCamera = 3;
  auto* parallax = row.AddComponent<engine::Parallax>();
  parallax->factor = kShare;
  parallax->verticalFactor = kVerticalShare;
  parallax->scale = kShare;
  // Shrunk about the anchor, the foot ends up `kShare` of the anchor's height below it.
  parallax->anchor = {origin.x, origin.y + kFootBelowCamera / kShare};
}

void TrackGenerator::GenerateTrack() {
  if (trackSegments.empty()) return;
  auto randomMiddle = [&]() -> const Prefab& {
    return trackSegments[size_t(engine::Random::Range(0, int(trackSegments.size())))];
  };
  int placement = 0;
  for (GameObject* container : trackContainers) {
    if (!container) continue;
    Transform& frame = container->transform();
    Vec3 next = frame.position();
    TrackSegment* previous = nullptr;
    auto placeNext = [&](const Prefab& prefab) -> bool {
      GameObject* placed = Place(prefab, *container, &frame, next, placement);
      TrackSegment* segment = SegmentOf(placed);
      if (!segment || !segment->segmentEndPoint) return false;
      if (previous) {
        Transform& t = placed->transform();
        t.SetPosition(t.position() + t.up() * Draw(previous->nextSegmentHeightMinMax));
      }
      next = segment->segmentEndPoint->position() +
             Forward(frame) * Draw(segment->nextSegmentDistanceMinMax);
      previous = segment;
      return true;
    };
    if (!startSegments.empty() && !placeNext(randomMiddle())) return;
    for (int i = 0; i < numberOfSegments; ++i) {
      if (!placeNext(randomMiddle())) return;
    }
    if (!endSegments.empty() && !placeNext(randomMiddle())) return;
  }
}

void TrackGenerator::CheckIfHasCheckPoint() {
  for (GameObject* g : generatedTrackObjects) {
    TrackSegment* segment = SegmentOf(g);
    if (!segment) continue;
    if (segment->checkPointObject) segment->checkPointObject->SetActive(false);
    if (segment->fuelContainer) segment->fuelContainer->SetActive(false);
  }
  int index = int(std::ceil((double(generatedTrackObjects.size()) - 2) * 0.5));
  if (index >= 0 && index < int(generatedTrackObjects.size())) {
    TrackSegment* middle = SegmentOf(generatedTrackObjects[size_t(index)]);
    if (middle && middle->checkPointObject) middle->checkPointObject->SetActive(true);
  }
  Invoke("enabelecheck", 0.5f);
}

void TrackGenerator::enabelecheck() {
  if (GameManager::instance) GameManager::instance->enableCheckpoint();
}

void TrackGenerator::ResetGeneratedTrackSegments() {
  engine::World& world = gameObject()->world();
  for (size_t i = generatedTrackObjects.size(); i-- > 0;) {
    GameObject* old = generatedTrackObjects[i];
    TrackSegment* segment = SegmentOf(old);
    if (!segment || !segment->resetOnCheckpoint) continue;
    if (segment->segmentID < 1 || segment->segmentID > int(trackSegments.size())) {
      engine::Log::Line("Track reset: \"" + old->name + "\" has no template (segment " +
                        std::to_string(segment->segmentID) + ")");
      continue;
    }
    Transform& t = old->transform();
    GameObject* copy = world.Instantiate(trackSegments[size_t(segment->segmentID - 1)],
                                         t.position(), t.eulerAngles(), t.parent());
    copy->name = old->name;
    copy->transform().SetSiblingIndex(t.GetSiblingIndex());
    TrackSegment* fresh = SegmentOf(copy);
    // The one checkpoint left shown comes back too, or the track would lose its return point.
    bool shown = segment->checkPointObject && segment->checkPointObject->activeSelf();
    if (fresh) {
      if (segment->isCheckpointEnabled) fresh->isCheckpointEnabled = true;
      if ((segment->isCheckpointEnabled || shown) && fresh->checkPointObject) {
        fresh->checkPointObject->SetActive(true);
      }
    }
    world.Destroy(old);
    generatedTrackObjects[i] = copy;
  }
  BlendGroundJoins(generatedTrackObjects);
}
