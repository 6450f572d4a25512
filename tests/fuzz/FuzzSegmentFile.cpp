// One segment file (content/tracks/<kind>/*.json), read as each kind of list would read it.
#include <filesystem>

#include "FuzzInput.h"
#include "platform/device/ContentJson.h"
#include "track/SegmentFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  static const EffectDescriptions effects = ReadEffectsFile(
      std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content" / "tracks" / "effects.json");
  std::filesystem::path file = folder.Put("segment.json", data, size);
  for (SegmentKind kind : {SegmentKind::Start, SegmentKind::Middle, SegmentKind::Bonus,
                           SegmentKind::End, SegmentKind::Background}) {
    try {
      ReadSegmentFile(file, kind, effects);
    } catch (const engine::ContentError&) {
    }
  }
  try {
    ReadEffectsFile(file);
  } catch (const engine::ContentError&) {
  }
  return 0;
}
