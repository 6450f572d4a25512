/*
 * Converts a race scene's level orders between their JSON file and `LevelOrders`. Reading goes
 * through content nodes, which can report a bad value, while writing puts the text together by
 * hand so that each order keeps its own line. Both directions spell out the same three keys, so a
 * new field has to go into the reader, its list of allowed keys and the writer.
 */
#include "track/LevelOrders.h"

#include <nlohmann/json.hpp>

#include "platform/device/ContentJson.h"
#include "track/ContentReading.h"

std::filesystem::path LevelOrdersFile(const std::filesystem::path& contentDir, int scene) {
  return contentDir / "levels" / ("scene" + std::to_string(scene) + ".json");
}

LevelOrders ReadLevelOrders(const std::filesystem::path& file) {
  engine::ContentDocument document(file);
  engine::ContentNode root = document.Root();
  root.AllowOnly(
      {"segmentsbeforeEachCheckpoint", "predefinedTrackOrders", "predefinedBonusTrackOrders"});
  LevelOrders orders;
  engine::ContentNode every = root.At("segmentsbeforeEachCheckpoint");
  orders.segmentsbeforeEachCheckpoint = every.Int();
  if (orders.segmentsbeforeEachCheckpoint < 1) every.Fail("must be 1 or more");
  orders.predefinedTrackOrders = ReadStrings(root.At("predefinedTrackOrders"));
  // This key may be absent: the list then stays empty, and `LevelOrdersText` writes it back as
  // `[]`.
  if (auto bonus = root.Find("predefinedBonusTrackOrders")) {
    orders.predefinedBonusTrackOrders = ReadStrings(*bonus);
  }
  return orders;
}

std::string LevelOrdersText(const LevelOrders& orders) {
  auto list = [](const std::vector<std::string>& texts) {
    if (texts.empty()) return std::string("[]");
    std::string out = "[\n";
    for (size_t i = 0; i < texts.size(); ++i) {
      // `dump` supplies the quotes and escapes; the last entry gets no comma, which JSON would
      // reject.
      out += "    " + nlohmann::json(texts[i]).dump() + (i + 1 < texts.size() ? ",\n" : "\n");
    }
    return out + "  ]";
  };
  return "{\n  \"segmentsbeforeEachCheckpoint\": " +
         std::to_string(orders.segmentsbeforeEachCheckpoint) +
         ",\n  \"predefinedTrackOrders\": " + list(orders.predefinedTrackOrders) +
         ",\n  \"predefinedBonusTrackOrders\": " + list(orders.predefinedBonusTrackOrders) +
         "\n}\n";
}
