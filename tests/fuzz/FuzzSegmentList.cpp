// content/tracks/segments.json, the lists of segment files, over a copy of the real content:
// what it names is read, and an order that names a missing segment is caught.
#include <filesystem>

#include "FuzzInput.h"
#include "platform/device/ContentJson.h"
#include "track/TrackContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  static const std::filesystem::path content = [] {
    std::filesystem::path copy = folder.Path() / "content";
    std::filesystem::copy(std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content", copy,
                          std::filesystem::copy_options::recursive);
    return copy;
  }();
  folder.Put("content/tracks/segments.json", data, size);
  try {
    TrackContent::Load(content);
  } catch (const engine::ContentError&) {
  }
  return 0;
}
