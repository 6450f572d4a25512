#include "track/TrackContent.h"

#include <optional>

#include "platform/device/ContentJson.h"
#include "track/SegmentBuilder.h"
#include "track/SegmentOrder.h"
#include "track/TrackGenerator.h"

namespace {

struct ListKey {
  SegmentKind kind;
  const char* key;
};
constexpr ListKey kLists[] = {{SegmentKind::Start, "startSegments"},
                              {SegmentKind::Middle, "trackSegments"},
                              {SegmentKind::Bonus, "trackSegmentsBonus"},
                              {SegmentKind::End, "endSegments"},
                              {SegmentKind::Background, "backgroundSegments"}};

const char* ListName(SegmentKind kind) {
  switch (kind) {
    case SegmentKind::Start:
      return "start segments";
    case SegmentKind::Middle:
      return "middle segments";
    case SegmentKind::Bonus:
      return "bonus middle segments";
    case SegmentKind::End:
      return "end segments";
    case SegmentKind::Background:
      return "background pieces";
  }
  return "";
}

// Reads the file a list entry names inside `folder`; a fault in that file also names the entry.
template <typename Read>
auto ReadNamedFile(const engine::ContentNode& entry, const std::filesystem::path& folder,
                   Read read) {
  const std::filesystem::path file = entry.FileIn(folder);
  try {
    return read(file);
  } catch (const engine::ContentError& error) {
    throw entry.NamedHere(error);
  }
}

}  // namespace

TrackContent TrackContent::Load(const std::filesystem::path& contentDir) {
  TrackContent content;
  std::filesystem::path tracks = contentDir / "tracks";
  engine::ContentDocument lists(tracks / "segments.json");
  engine::ContentNode root = lists.Root();
  root.AllowOnly({"startSegments", "trackSegments", "trackSegmentsBonus", "endSegments",
                  "backgroundSegments", "effects"});
  content.effects_ = std::make_shared<const EffectDescriptions>(
      ReadNamedFile(root.At("effects"), tracks, ReadEffectsFile));
  for (const ListKey& list : kLists) {
    engine::ContentNode entries = root.At(list.key);
    if (entries.Size() == 0) entries.Fail("the list is empty");
    for (size_t i = 0; i < entries.Size(); ++i) {
      content.segments_[size_t(list.kind)].push_back(std::make_shared<const SegmentDescription>(
          ReadNamedFile(entries.At(i), tracks, [&](const std::filesystem::path& file) {
            return ReadSegmentFile(file, list.kind, *content.effects_);
          })));
    }
  }
  // The row behind the track is laid with the first piece's length: none may be shorter.
  const auto& background = content.segments_[size_t(SegmentKind::Background)];
  float length = background.front()->EndPoint().x;
  for (size_t i = 1; i < background.size(); ++i) {
    if (background[i]->EndPoint().x < length) {
      root.At("backgroundSegments")
          .At(i)
          .Fail("a background piece is at least as long as the first one");
    }
  }
  for (int scene = kFirstRaceScene; scene <= kLastRaceScene; ++scene) {
    std::filesystem::path file = LevelOrdersFile(contentDir, scene);
    LevelOrders orders = ReadLevelOrders(file);
    content.CheckOrders(orders, scene, file);
    content.orders_[size_t(scene - kFirstRaceScene)] = std::move(orders);
  }
  return content;
}

void TrackContent::CheckOrders(const LevelOrders& orders, int scene,
                               const std::filesystem::path& file) const {
  auto fail = [&](const std::string& path, const std::string& fault) {
    throw engine::ContentError(file, path, fault);
  };
  if (orders.predefinedTrackOrders.size() != kLevelsPerScene) {
    fail("/predefinedTrackOrders", "a race scene has " + std::to_string(kLevelsPerScene) +
                                       " level orders, not " +
                                       std::to_string(orders.predefinedTrackOrders.size()));
  }
  size_t bonus = scene == kLastRaceScene ? kBonusTracks : 0;
  if (orders.predefinedBonusTrackOrders.size() != bonus) {
    fail("/predefinedBonusTrackOrders",
         "scene " + std::to_string(scene) + " has " + std::to_string(bonus) +
             " bonus orders, not " + std::to_string(orders.predefinedBonusTrackOrders.size()));
  }
  auto check = [&](const std::vector<std::string>& list, const char* key, SegmentKind middles,
                   const char* what) {
    for (size_t level = 0; level < list.size(); ++level) {
      std::string path = std::string("/") + key + "/" + std::to_string(level);
      std::string where = std::string(what) + " " + std::to_string(level + 1);
      std::vector<std::string> entries = SegmentOrder::Split(list[level]);
      if (entries.front().empty()) fail(path, where + ": the order is empty");
      for (size_t e = 0; e < entries.size(); ++e) {
        SegmentKind kind =
            e == 0 ? SegmentKind::Start : (e + 1 == entries.size() ? SegmentKind::End : middles);
        std::string entry =
            where + ", entry " + std::to_string(e + 1) + " (\"" + entries[e] + "\")";
        std::optional<int> number = SegmentOrder::ParseEntry(entries[e]);
        if (!number) fail(path, entry + ": not a segment number");
        size_t count = Segments(kind).size();
        if (*number < 1 || size_t(*number) > count) {
          fail(path, entry + ": no such segment among the " + std::to_string(count) + " " +
                         ListName(kind));
        }
        // A single entry is the start and the end segment at once.
        if (entries.size() == 1 && size_t(*number) > Segments(SegmentKind::End).size()) {
          fail(path, entry + ": no such segment among the end segments");
        }
      }
    }
  };
  check(orders.predefinedTrackOrders, "predefinedTrackOrders", SegmentKind::Middle, "level");
  check(orders.predefinedBonusTrackOrders, "predefinedBonusTrackOrders", SegmentKind::Bonus,
        "bonus track");
}

const LevelOrders& TrackContent::Orders(int scene) const {
  return orders_.at(size_t(scene - kFirstRaceScene));
}

const std::vector<std::shared_ptr<const SegmentDescription>>& TrackContent::Segments(
    SegmentKind kind) const {
  return segments_[size_t(kind)];
}

std::vector<engine::Prefab> TrackContent::Templates(SegmentKind kind) const {
  SegmentBuilder builder(effects_);
  std::vector<engine::Prefab> templates;
  const auto& list = Segments(kind);
  for (size_t i = 0; i < list.size(); ++i)
    templates.push_back(builder.Template(list[i], int(i + 1)));
  return templates;
}

void TrackContent::Configure(TrackGenerator& generator, int scene) const {
  const LevelOrders& orders = Orders(scene);
  generator.predefinedTrackOrders = orders.predefinedTrackOrders;
  generator.predefinedBonusTrackOrders = orders.predefinedBonusTrackOrders;
  generator.segmentsbeforeEachCheckpoint = orders.segmentsbeforeEachCheckpoint;
  generator.startSegments = Templates(SegmentKind::Start);
  generator.trackSegments = Templates(SegmentKind::Middle);
  generator.trackSegmentsBonus = Templates(SegmentKind::Bonus);
  generator.endSegments = Templates(SegmentKind::End);
  generator.backgroundSegments = Templates(SegmentKind::Background);
}
