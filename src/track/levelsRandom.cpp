#include "track/levelsRandom.h"

#include "data/GameEconomy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "track/TrackGenerator.h"

namespace {
constexpr int kFlipPoints = 200;
}

void levelsRandom::GenerateLevel() {
  levelsGanerate.clear();
  auto* generator = gameObject()->GetComponent<TrackGenerator>();
  if (!generator) return;
  for (int i = startinglevels; i < endingLevels; ++i) {
    levelsGanerate = "1,";
    int count = randomGenerate ? engine::Random::Range(0, int(generator->trackSegments.size()))
                               : totalNumbersToGenerate;
    for (int k = 0; k < count; ++k) {
      int number = engine::Random::Range(min, max);
      levelsGanerate += std::to_string(number) + ",";
      engine::Log::Line("Level " + std::to_string(i + 1) + ", middle " + std::to_string(k + 1) +
                        ": segment " + std::to_string(number) + " (order text " +
                        std::to_string(levelsGanerate.size()) + " characters)");
    }
    levelsGanerate += "1";
    auto& orders = generator->predefinedTrackOrders;
    if (int(orders.size()) <= i) orders.resize(size_t(i + 1));
    orders[size_t(i)] = levelsGanerate;
  }
}

void levelsRandom::SetEconomy() {
  if (!Game_Eco) return;
  auto& records = Game_Eco->level_detailsChallange;
  for (int i = startinglevels; i < endingLevels && i < int(records.size()); ++i) {
    if (i < 0) continue;
    LevelDetailsChallange& record = records[size_t(i)];
    record.requiredStuntsFront = frontFlipSet;
    record.requiredStuntsBack = backFlipSet;
    // The HUD's flip count follows the points, or the record contradicts itself.
    record.requiredStunts = (frontFlipSet + backFlipSet) / kFlipPoints;
    record.TimeOffsetMultiplier = timeOffsetMultiplier;
  }
}
