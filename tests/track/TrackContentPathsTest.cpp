/*
 * Runs one test over a table of unusable file entries. Each case gets its own copy of the content,
 * puts one entry into the segment list and expects loading to throw a ContentError that points to
 * that entry.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "CaseNames.h"
#include "ContentCopy.h"
#include "platform/device/ContentJson.h"
#include "track/TrackContent.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// The segment list names files inside content/tracks; whatever else an entry names is a fault
// at that entry, and nothing of a file outside is read or repeated.
struct ListedCase {
  const char* name;
  const char* pointer;  // the entry in tracks/segments.json
  std::string entry;
  // Null when the entry needs nothing on disk.
  std::function<void(const fs::path& tracks)> plant;  // makes what the entry names
  // Only a part of the expected fault text; it is searched for, not compared whole.
  const char* fault;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// raw bytes.
void PrintTo(const ListedCase& c, std::ostream* os) {
  *os << c.name;
}

// What a file outside the content holds.
const char kForeignText[] = "root:x:0:0:root:/root:/bin/bash\n";

// In the first case only the last path component counts: 300 letters plus the 5 of ".json" make
// 305 bytes.
const ListedCase kListed[] = {
    {"name of 300 characters", "/trackSegments/0", "middle/" + std::string(300, 'a') + ".json",
     nullptr, "a name of 305 bytes"},
    {"absolute path", "/trackSegments/0", "/etc/passwd", nullptr, "is not a path inside"},
    {"device", "/trackSegments/0", "/dev/zero", nullptr, "is not a path inside"},
    {"parent path", "/trackSegments/0", "../../../../../../../../../etc/passwd", nullptr,
     "does not go up"},
    {"link out of the folder", "/trackSegments/0", "middle/outside.json",
     [](const fs::path& tracks) {
       // Two levels above tracks lies outside the content folder.
       std::ofstream(tracks / ".." / ".." / "outside.json") << kForeignText;
       fs::create_symlink(tracks / ".." / ".." / "outside.json", tracks / "middle/outside.json");
     },
     "leads out of"},
    {"fifo", "/trackSegments/0", "middle/pipe.json",
     [](const fs::path& tracks) { mkfifo((tracks / "middle/pipe.json").c_str(), 0600); },
     "is not a regular file"},
    {"not JSON", "/trackSegments/0", "middle/broken.json",
     [](const fs::path& tracks) { std::ofstream(tracks / "middle/broken.json") << kForeignText; },
     "not valid JSON"},
    {"effects outside", "/effects", "/etc/passwd", nullptr, "is not a path inside"},
};

class ListedFile : public ::testing::TestWithParam<ListedCase> {};

TEST_P(ListedFile, IsAContentFaultNamingTheEntry) {
  const ListedCase& c = GetParam();
  tracktest::ContentCopy copy;
  if (c.plant) c.plant(copy.File("tracks"));
  copy.Edit("tracks/segments.json", [&](Json& j) { j[Json::json_pointer(c.pointer)] = c.entry; });
  try {
    TrackContent::Load(copy.dir());
    // Reached only if loading succeeds; exceptions of another type are not caught here and fail
    // the test as well.
    FAIL() << "loaded";
  } catch (const engine::ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(e.Fault().find(c.fault), std::string::npos) << message;
    EXPECT_NE(message.find(copy.File("tracks/segments.json").string() + ": " + c.pointer),
              std::string::npos)
        << message;
    // The planted text starts with "root:", so finding it would mean the message quotes the
    // foreign file.
    EXPECT_EQ(message.find("root:"), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, ListedFile, ::testing::ValuesIn(kListed), RowName());

}  // namespace
