#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "CaseNames.h"
#include "TestFolder.h"
#include "platform/device/ContentJson.h"

namespace fs = std::filesystem;
using engine::ContentDocument;
using engine::ContentError;

namespace {

// What a file not ours holds; no message may repeat it.
const char kForeignText[] = "root:x:0:0:root:/root:/bin/bash\n";

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

struct UnreadableCase {
  const char* name;
  std::function<fs::path(const TestFolder&)> make;  // the path to read
  const char* fault;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
  *os << c.name;
}

// Each would hang, run out of memory or read what is not content.
const UnreadableCase kUnreadable[] = {
    {"missing", [](const TestFolder& f) { return f / "absent.json"; }, "cannot be read"},
    {"fifo",
     [](const TestFolder& f) {
       mkfifo((f / "pipe.json").c_str(), 0600);
       return f / "pipe.json";
     },
     "is not a regular file"},
    {"folder",
     [](const TestFolder& f) {
       fs::create_directory(f / "folder.json");
       return f / "folder.json";
     },
     "is not a regular file"},
    {"device", [](const TestFolder&) { return fs::path("/dev/zero"); }, "is not a regular file"},
    {"link to a device",
     [](const TestFolder& f) {
       fs::create_symlink("/dev/zero", f / "zero.json");
       return f / "zero.json";
     },
     "is not a regular file"},
    {"oversized",
     [](const TestFolder& f) {
       Write(f / "huge.json", "[" + std::string(engine::kMaxContentFileBytes, ' ') + "]");
       return f / "huge.json";
     },
     "is larger than"},
};

class UnreadableContent : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableContent, IsAFaultNamingTheFile) {
  TestFolder folder;
  const fs::path file = GetParam().make(folder);
  try {
    ContentDocument document(file);
    FAIL() << "read";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), file);
    EXPECT_EQ(e.JsonPath(), "");
    EXPECT_NE(e.Fault().find(GetParam().fault), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableContent, ::testing::ValuesIn(kUnreadable), RowName());

TEST(ContentDocumentTest, ABrokenFileIsPlacedByLineAndColumnWithoutRepeatingItsText) {
  TestFolder folder;
  Write(folder / "a.json", "{\"password\": hunter2}");
  Write(folder / "b.json", kForeignText);
  for (const char* name : {"a.json", "b.json"}) {
    try {
      ContentDocument document(folder / name);
      ADD_FAILURE() << name << ": parsed";
    } catch (const ContentError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("not valid JSON"), std::string::npos) << message;
      EXPECT_NE(message.find("line 1, column "), std::string::npos) << message;
      for (const char* secret : {"password", "hunter", "root", "'r'"}) {
        EXPECT_EQ(message.find(secret), std::string::npos) << message;
      }
    }
  }
}

struct EntryCase {
  const char* name;
  std::string entry;  // the list's text
  const char* fault;  // empty: the entry names a file
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.name;
}

// A path twice as long as a path may be.
std::string DeepPath() {
  std::string deep = "sub/";
  for (int i = 0; i < 40; ++i) deep += std::string(200, 'd') + "/";
  return deep + "track.json";
}

// A list in list.json naming files in files/; outside.json is beside the folder, not in it.
const EntryCase kEntries[] = {
    {"a file", "sub/track.json", ""},
    {"a link that stays inside", "inner-link.json", ""},
    {"absolute", "/etc/passwd", "is not a path inside"},
    {"device", "/dev/zero", "is not a path inside"},
    {"parent", "../outside.json", "does not go up"},
    {"parent further in", "sub/../../outside.json", "does not go up"},
    {"link out", "outer-link.json", "leads out of"},
    {"missing", "sub/nowhere.json", "no such file"},
    {"name too long", std::string(300, 'a') + ".json", "a name of 305 bytes"},
    {"path too long", DeepPath(), "no such file"},
    {"empty", "", "expected a file name"},
};

class ListEntryFile : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ListEntryFile, NamesAFileInsideTheFolderOrIsAFaultAtTheEntry) {
  const EntryCase& c = GetParam();
  TestFolder folder;
  const fs::path files = folder / "files";
  Write(files / "sub" / "track.json", "{}");
  Write(folder / "outside.json", kForeignText);
  fs::create_symlink(files / "sub" / "track.json", files / "inner-link.json");
  fs::create_symlink(folder / "outside.json", files / "outer-link.json");
  Write(folder / "list.json", nlohmann::json{{"files", {c.entry}}}.dump());
  ContentDocument list(folder / "list.json");
  try {
    const fs::path file = list.Root().At("files").At(size_t{0}).FileIn(files);
    EXPECT_STREQ(c.fault, "") << "named " << file;
    EXPECT_EQ(file, files / c.entry);
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(c.fault), "") << e.what();
    EXPECT_EQ(e.File(), folder / "list.json");
    EXPECT_EQ(e.JsonPath(), "/files/0");
    EXPECT_NE(e.Fault().find(c.fault), std::string::npos) << e.what();
    EXPECT_EQ(std::string(e.what()).find("root:"), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, ListEntryFile, ::testing::ValuesIn(kEntries), RowName());

TEST(ContentNodeTest, AFaultInANamedFileAlsoNamesTheEntry) {
  TestFolder folder;
  Write(folder / "list.json", R"({"files": ["x.json"]})");
  ContentDocument list(folder / "list.json");
  const ContentError inner(folder / "x.json", "/kind", "unknown kind");
  const ContentError named = list.Root().At("files").At(size_t{0}).NamedHere(inner);
  EXPECT_EQ(named.File(), folder / "x.json");
  EXPECT_EQ(named.JsonPath(), "/kind");
  EXPECT_EQ(named.Fault(),
            "unknown kind (named at " + (folder / "list.json").string() + ": /files/0)");
}

}  // namespace
