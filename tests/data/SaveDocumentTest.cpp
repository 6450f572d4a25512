/*
 * Feeds altered save files to the store and checks what the game reads, logs and writes back. Each
 * case starts from the file a first run creates, changes a piece of its text, loads it into a new
 * catalogue and compares values, log lines and file text. The cases cover files refused as a
 * whole, repeated or prefixed elements, and numbers outside their range, the last also for the
 * unlock counters in the settings. Most checks go through a second load, since a repair counts
 * only if the rewritten file then loads without complaint. The parameterised suites take their
 * cases from the tables beside them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <string>

#include "data/SaveDocument.h"
#include "data/SaveFixture.h"
#include "data/SettingsKeys.h"

namespace {

namespace fs = std::filesystem;
using engine::Settings;

// The search resumes one character after each hit, not after its end, so overlapping hits count
// too: "aa" is found twice in "aaa".
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A save document built from the freshly created file of the fixture's catalogue.
using Edit = std::function<std::string(const std::string& fresh)>;

// A fixture that first creates the fresh file, then loads the case's file into a new catalogue.
class SaveDocumentTest : public SaveFixture {
 protected:
  // The base set-up must run first, as it prepares the folder and store that the load uses. With
  // no save file there yet, the load writes the fresh one, and its text is kept as the starting
  // point of the cases.
  void SetUp() override {
    SaveFixture::SetUp();
    store.Load();
    fresh = SaveText();
  }
  void LoadFile(const std::string& text) {
    WriteSave(text);
    Reload();
  }
  // Acts as a restart of the game. The new catalogue drops the values held in memory, so what a
  // test reads afterwards came from the file, and clearing the log keeps messages of an earlier
  // load from satisfying a check on this one.
  void Reload() {
    engine::Log::ClearRecorded();
    eco = Catalogue(2, 2, 1);
    store.Load();
  }
  std::string fresh;
};

// Nested(2) gives two a elements, one inside the other, within the root. The text is well formed
// at every depth, so a refusal is due to the depth alone.
std::string Nested(int depth) {
  std::string text = "<root>";
  for (int i = 0; i < depth; ++i) text += "<a>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  return text + "</root>";
}

// --- A file of another shape than a save file's is damaged before it costs anything ---

struct ShapeCase {
  // Also becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores and needs each to be unique.
  const char* name;
  Edit make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShapeCase. Without it a failing case would be described by the raw bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

class DamagedShape : public SaveDocumentTest, public testing::WithParamInterface<ShapeCase> {};

// The refused file must survive byte for byte under a new name, while the game goes on with a
// fresh save in its place.
TEST_P(DamagedShape, IsKeptAsideAndTheGameStartsAfresh) {
  const std::string damaged = GetParam().make(fresh);
  LoadFile(damaged);
  EXPECT_TRUE(Logged("is damaged"));
  // The suffix is a time, 2024-05-06 07:08:09, so this check relies on the clock standing there
  // during the load.
  EXPECT_EQ(engine::DurableFile::Read(folder / "GameSave01.dat.bad-20240506-070809"), damaged);
  // Equality with the fresh text also shows that none of the oversized or nested content was
  // carried over; the message gives only the size, as the text itself could be huge.
  EXPECT_EQ(SaveText(), fresh) << "written back at its own size, " << SaveText().size() << " bytes";
  EXPECT_FALSE(store.inLoading);
}

const ShapeCase kShapes[] = {
    {"Nested3000Deep", [](const std::string&) { return Nested(3000); }},
    {"Nested100000Deep", [](const std::string&) { return Nested(100000); }},
    {"AnEntryWithAChild",
     [](const std::string& fresh) {
       // The file stays well-formed XML with a plausible value of 9. What refuses it is a child
       // inside an entry, one level deeper than entries go.
       return Replace(fresh, "<Coins value=\"0\" />",
                      "<Coins value=\"9\"><Coins value=\"9\" /></Coins>");
     }},
    {"OneByteOverTheBound",
     [](const std::string& fresh) {
       // Adds just enough blanks to reach kMaxBytes + 1. Blanks after the root element are legal
       // in XML, so only the size can make this file damaged.
       return fresh + std::string(SaveDocument::kMaxBytes + 1 - fresh.size(), ' ');
     }},
};

INSTANTIATE_TEST_SUITE_P(SaveFile, DamagedShape, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ShapeCase>& info) {
                           return std::string(info.param.name);
                         });

// The counterpart of the damaged shapes: the largest accepted size, with entries at their normal
// depth, must still load. Together with OneByteOverTheBound it pins the bound as inclusive.
TEST_F(SaveDocumentTest, AFileAtTheBoundAndAsDeepAsEntriesLoads) {
  const std::string text = Replace(fresh, "<Coins value=\"0\" />", "<Coins value=\"77\" />");
  // Pads to exactly kMaxBytes, counting from the edited text, since "77" is one character longer
  // than "0".
  LoadFile(text + std::string(SaveDocument::kMaxBytes - text.size(), ' '));
  EXPECT_FALSE(Logged("damaged"));
  EXPECT_EQ(eco.userstats.User_Coins(), 77);
}

// Indented, each of a million tiny unknown elements takes twice its bytes: written back whole,
// the file would pass the bound and be damaged at the next start.
TEST_F(SaveDocumentTest, AFileThatWouldGrowPastTheBoundIsWrittenAsTheProgressAlone) {
  const std::string coins = Replace(fresh, "<Coins value=\"0\" />", "<Coins value=\"77\" />");
  // The second text also holds gems of -1, which a load clamps and writes back. There the rewrite
  // is already due during the load, while with the first text it waits for the coin change below.
  for (const std::string& text :
       {coins, Replace(coins, "<Gems value=\"0\" />", "<Gems value=\"-1\" />")}) {
    std::string padded = text;
    // Each filler element is four characters, so the free space is divided by four; the integer
    // division leaves at most three bytes unused.
    const size_t room = (SaveDocument::kMaxBytes - text.size()) / 4;
    // All blanks go in at once and are then overwritten in place, which avoids shifting the rest
    // of the text for each of the many elements.
    padded.insert(padded.find("  <ConfigVersion"), std::string(room * 4, ' '));
    // The offset 6 is the length of "<root>". The first element replaces the line break and three
    // blanks, and each later one the next four blanks. With room 2, eight blanks fill positions 7
    // to 14, the elements take 6 to 13, and one blank is left over.
    for (size_t i = 0; i < room; ++i) padded.replace(6 + i * 4, 4, "<a/>");
    ASSERT_LE(padded.size(), SaveDocument::kMaxBytes);
    LoadFile(padded);
    EXPECT_EQ(eco.userstats.User_Coins(), 77);
    eco.userstats.SetUser_Coins(80);  // a change written through to the file as read
    // The unknown elements are gone, and what remains is the fresh file with the new coins; the
    // gems are 0 for both texts.
    EXPECT_EQ(SaveText(), Replace(fresh, "<Coins value=\"0\"", "<Coins value=\"80\""));
    EXPECT_TRUE(Logged("the progress is written alone"));
    const fs::path aside = folder / "GameSave01.dat.bad-20240506-070809";
    EXPECT_EQ(engine::DurableFile::Read(aside), padded);
    // The next round sets its file aside under this same name, so the old copy must go or it could
    // be mistaken for the new one.
    fs::remove(aside);
    Reload();
    // Proves the purpose of dropping the extra elements: the file just written is one that the
    // next start accepts.
    EXPECT_FALSE(Logged("damaged"));
    EXPECT_EQ(eco.userstats.User_Coins(), 80);
    EXPECT_EQ(eco.userstats.User_Gems(), 0);
  }
}

// --- Reading and writing find the same element: the first copy, by its name without prefix ---

struct Field {
  // Names the value in failure messages, as the two function pointers say nothing when printed.
  const char* what;
  // A plain function pointer is enough because the lambdas below capture nothing; they get the
  // catalogue as an argument, so they also work after Reload has replaced its contents.
  int (*read)(const GameEconomy&);
  void (*write)(GameEconomy&, int);
};

const Field kCoins{"coins", [](const GameEconomy& e) { return e.userstats.User_Coins(); },
                   [](GameEconomy& e, int v) { e.userstats.SetUser_Coins(v); }};
// Riders are numbered from 1 in the file and from 0 in the list, so id 2 is characters[1]. The
// bool is carried as 0 or 1 to fit the shared int signature.
const Field kRider2Owned{"rider 2 owned",
                         [](const GameEconomy& e) { return int(e.characters[1].Unlocked()); },
                         [](GameEconomy& e, int v) { e.characters[1].SetUnlocked(v != 0); }};
const Field kLevel1Stars{"level 1 stars",
                         [](const GameEconomy& e) { return e.level_details[0].Most_Stars(); },
                         [](GameEconomy& e, int v) { e.level_details[0].SetMost_Stars(v); }};

struct CopyCase {
  const char* name;
  Edit make;
  Field field;
  int read;            // what the load reads: the first copy's value
  int written;         // a later change, which the next load must read back
  const char* once;    // after the load the file holds this exactly once
  const char* logged;  // the line that says what was removed, or nullptr when nothing was
};

void PrintTo(const CopyCase& c, std::ostream* os) {
  *os << c.name;
}

class FirstCopy : public SaveDocumentTest, public testing::WithParamInterface<CopyCase> {};

// A read and a write that picked different copies would lose progress: the change would go to one
// element and the next load would read the other. The test therefore reads, writes, reloads and
// reads again.
TEST_P(FirstCopy, IsReadAndWrittenAndTheOthersRemoved) {
  const CopyCase& c = GetParam();
  LoadFile(c.make(fresh));
  EXPECT_EQ(c.field.read(eco), c.read) << c.field.what;
  // Cases without a log line hold no real duplicate, such as a lone prefixed section, and there
  // the load must not report one.
  if (c.logged) {
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
    EXPECT_TRUE(Logged("GameSave01.dat: ")) << "the line names the file";
  } else {
    EXPECT_FALSE(Logged("appears before"));
  }
  // Searching for the start of a tag counts elements whatever their value: "<Coins " with its
  // blank matches an opening tag but not a closing one.
  EXPECT_EQ(Count(SaveText(), c.once), 1) << SaveText();

  c.field.write(eco, c.written);
  Reload();
  EXPECT_EQ(c.field.read(eco), c.written) << "the change went to the element a load reads";
  EXPECT_FALSE(Logged("appears before")) << "the file was rewritten without the copies";
}

std::string WithCoins(const std::string& fresh, const std::string& coins) {
  return Replace(fresh, "<Coins value=\"0\" />", coins);
}

// Both tags must change together or the file would no longer be well formed. No declaration of the
// prefix n is added, so the load has to cope with an undeclared one.
std::string Prefixed(std::string text) {
  text = Replace(text, "<UserStats>", "<n:UserStats>");
  return Replace(text, "</UserStats>", "</n:UserStats>");
}

// Holds coins of 700 against 300 in the first section, so the value read tells which section was
// used.
const char* const kSecondUserStats = "  <UserStats>\n    <Coins value=\"700\" />\n  </UserStats>\n";

const CopyCase kCopies[] = {
    {"TwoCoinsEntries",
     [](const std::string& fresh) {
       return WithCoins(fresh, "<Coins value=\"300\" />\n    <Coins value=\"700\" />");
     },
     kCoins, 300, 310, "<Coins ", "GameSave01.dat: UserStats/Coins appears before"},
    {"TwoUserStatsSections",
     [](const std::string& fresh) {
       return Replace(WithCoins(fresh, "<Coins value=\"300\" />"), "  <Characters>",
                      kSecondUserStats + std::string("  <Characters>"));
     },
     kCoins, 300, 310, "<Coins ", "root/UserStats appears before"},
    {"PrefixedUserStats",
     [](const std::string& fresh) { return Prefixed(WithCoins(fresh, "<Coins value=\"300\" />")); },
     kCoins, 300, 310, "<Coins ", nullptr},
    {"PrefixedThenPlainUserStats",
     [](const std::string& fresh) {
       // The first section has the prefix and the second the plain name. Reading 300 shows that
       // position decides, not the closer match of the name.
       return Replace(Prefixed(WithCoins(fresh, "<Coins value=\"300\" />")), "  <Characters>",
                      kSecondUserStats + std::string("  <Characters>"));
     },
     kCoins, 300, 310, "<Coins ", "root/UserStats appears before"},
    {"TwoEntriesOfOneRider",
     [](const std::string& fresh) {
       // The first copy is owned but not equipped and the second the reverse, so the ownership
       // read as 1 can only be the first copy's, not a mix of both.
       return Replace(fresh, "<Character id=\"2\" unlocked=\"False\" equipped=\"False\" />",
                      "<Character id=\"2\" unlocked=\"True\" equipped=\"False\" />\n"
                      "    <Character id=\"2\" unlocked=\"False\" equipped=\"True\" />");
     },
     kRider2Owned, 1, 0, "<Character id=\"2\"",
     "Characters/Character id \"2\" appears before; the first is used and this copy removed: "
     "<Character id=\"2\" unlocked=\"False\" equipped=\"True\"/>"},
    {"TwoLevelsSections",
     [](const std::string& fresh) {
       // The original section gets 2 stars and the added one 1, so that neither equals the default
       // 0 and the two can be told apart.
       const std::string text = Replace(fresh, "mostStars=\"0\"", "mostStars=\"2\"");
       return Replace(
           text, "  <LevelsChallange>",
           "  <Levels>\n    <Level id=\"1\" completed=\"True\" highScore=\"0\" mostStars=\"1\" "
           "bestTime=\"0\" bailOutDistance=\"0\" />\n  </Levels>\n  <LevelsChallange>");
     },
     kLevel1Stars, 2, 3, "<Levels>", "root/Levels appears before"},
    {"ASectionNamedLevelsInsideCharacters",
     [](const std::string& fresh) {
       const std::string text = Replace(fresh, "mostStars=\"0\"", "mostStars=\"2\"");
       // A section counts only directly under the root, so the element inside Characters is no
       // copy and nothing is logged. It is written as an empty tag, which the search for
       // "<Levels>" does not count.
       return Replace(text, "<Characters>\n", "<Characters>\n    <Levels />\n");
     },
     kLevel1Stars, 2, 3, "<Levels>", nullptr},
};

INSTANTIATE_TEST_SUITE_P(SaveFile, FirstCopy, testing::ValuesIn(kCopies),
                         [](const testing::TestParamInfo<CopyCase>& info) {
                           return std::string(info.param.name);
                         });

// --- Values outside their field's range are logged and read clamped; the file is rewritten ---

struct RangeCase {
  const char* name;
  const char* from;  // in the fresh file
  const char* to;    // the stored value
  // Double holds each 32-bit int and each float exactly, so one signature serves counts, times and
  // distances, and the results can be compared with plain equality.
  double (*read)(const GameEconomy&);
  double expected;
  const char* logged;  // nullptr: inside the range, nothing is logged or rewritten
  const char* stored;  // what replaces `to` in the rewritten file
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.name;
}

class OutOfRange : public SaveDocumentTest, public testing::WithParamInterface<RangeCase> {};

// Covers both sides of a limit: a value beyond it is logged, clamped and stored clamped, while one
// on it must cause neither a message nor a write.
TEST_P(OutOfRange, IsLoggedAndReadClampedAndStoredSo) {
  const RangeCase& c = GetParam();
  const std::string text = Replace(fresh, c.from, c.to);
  WriteSave(text);
  // Counted after the test's own file is in place, so that the comparison covers the load alone.
  const int writes = SaveWrites();
  Reload();
  EXPECT_EQ(c.read(eco), c.expected);
  if (!c.logged) {
    EXPECT_FALSE(Logged("out of range"));
    EXPECT_EQ(SaveWrites(), writes);
    return;
  }
  EXPECT_TRUE(Logged(c.logged)) << c.logged;
  // Starts from the altered text, not the fresh one, so it shows that the repair changed this one
  // value and left the rest as it was.
  EXPECT_EQ(SaveText(), Replace(text, c.to, c.stored));
  Reload();
  EXPECT_EQ(c.read(eco), c.expected);
  EXPECT_FALSE(Logged("out of range")) << "the file holds the value read";
}

double Coins(const GameEconomy& e) {
  return e.userstats.User_Coins();
}
double Gems(const GameEconomy& e) {
  return e.userstats.User_Gems();
}

// Limits are tested from both sides: 2147483647 coins pass untouched, while 99999999999 becomes
// 2147483647 and three stars pass where four become three. Values too long even for 64 bits must
// clamp by their sign, not wrap round. The same attributes occur in several sections, so cases
// aimed at a later one spell out the text from that section's opening tag.
const RangeCase kRanges[] = {
    {"CoinsNegative", "<Coins value=\"0\"", "<Coins value=\"-5\"", Coins, 0,
     "GameSave01.dat: Coins -5 out of range 0..2147483647, read as 0", "<Coins value=\"0\""},
    {"CoinsLeastInt", "<Coins value=\"0\"", "<Coins value=\"-2147483648\"", Coins, 0,
     "Coins -2147483648 out of range", "<Coins value=\"0\""},
    {"CoinsBeyond32Bits", "<Coins value=\"0\"", "<Coins value=\"99999999999\"", Coins, INT_MAX,
     "Coins 99999999999 out of range 0..2147483647, read as 2147483647",
     "<Coins value=\"2147483647\""},
    {"CoinsBeyond64Bits", "<Coins value=\"0\"", "<Coins value=\"-99999999999999999999999\"", Coins,
     0, "read as 0", "<Coins value=\"0\""},
    {"CoinsMost", "<Coins value=\"0\"", "<Coins value=\"2147483647\"", Coins, INT_MAX, nullptr,
     nullptr},
    {"GemsNegative", "<Gems value=\"0\"", "<Gems value=\"-1\"", Gems, 0,
     "GameSave01.dat: Gems -1 out of range 0..2147483647, read as 0", "<Gems value=\"0\""},
    {"ExpNegative", "<Exp value=\"0\"", "<Exp value=\"-7\"",
     [](const GameEconomy& e) { return double(e.userstats.User_Expericence()); }, 0,
     "Exp -7 out of range", "<Exp value=\"0\""},
    {"StarTotalNegative", "<Stars value=\"0\"", "<Stars value=\"-7\"",
     [](const GameEconomy& e) { return double(e.userstats.User_Stars()); }, 0,
     "Stars -7 out of range", "<Stars value=\"0\""},
    {"MostStarsNegative", "mostStars=\"0\"", "mostStars=\"-5\"",
     [](const GameEconomy& e) { return double(e.level_details[0].Most_Stars()); }, 0,
     "GameSave01.dat: Levels/Level id \"1\" mostStars -5 out of range 0..3, read as 0",
     "mostStars=\"0\""},
    {"MostStarsFour",
     "<LevelsChallange>\n    <Level id=\"1\" completed=\"False\" highScore=\"0\" "
     "mostStars=\"0\"",
     "<LevelsChallange>\n    <Level id=\"1\" completed=\"False\" highScore=\"0\" mostStars=\"4\"",
     [](const GameEconomy& e) { return double(e.level_detailsChallange[0].Most_Stars()); }, 3,
     "LevelsChallange/Level id \"1\" mostStars 4 out of range 0..3, read as 3",
     "<LevelsChallange>\n    <Level id=\"1\" completed=\"False\" highScore=\"0\" mostStars=\"3\""},
    {"MostStarsThree", "mostStars=\"0\"", "mostStars=\"3\"",
     [](const GameEconomy& e) { return double(e.level_details[0].Most_Stars()); }, 3, nullptr,
     nullptr},
    {"HighScoreNegative", "highScore=\"0\"", "highScore=\"-1\"",
     [](const GameEconomy& e) { return double(e.level_details[0].Highscore()); }, 0,
     "highScore -1 out of range 0..2147483647", "highScore=\"0\""},
    {"BestTimeNegative", "bestTime=\"0\"", "bestTime=\"-42.5\"",
     [](const GameEconomy& e) { return double(e.level_details[0].Best_time()); }, 0,
     "Levels/Level id \"1\" bestTime -42.5 out of range 0 and above, read as 0", "bestTime=\"0\""},
    {"BailOutDistanceNegative",
     "<LevelsMultiplayer>\n    <Level id=\"1\" completed=\"False\" highScore=\"0\" "
     "mostStars=\"0\" bestTime=\"0\" bailOutDistance=\"0\"",
     "<LevelsMultiplayer>\n    <Level id=\"1\" completed=\"False\" highScore=\"0\" "
     "mostStars=\"0\" bestTime=\"0\" bailOutDistance=\"-0.5\"",
     [](const GameEconomy& e) { return double(e.level_detailsMultiplayer[0].BailoutDistance()); },
     0, "LevelsMultiplayer/Level id \"1\" bailOutDistance -0.5 out of range",
     "<LevelsMultiplayer>\n    <Level id=\"1\" completed=\"False\" highScore=\"0\" "
     "mostStars=\"0\" bestTime=\"0\" bailOutDistance=\"0\""},
    {"BestTimeZero", "bestTime=\"0\"", "bestTime=\"0\"",
     [](const GameEconomy& e) { return double(e.level_details[0].Best_time()); }, 0, nullptr,
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(SaveFile, OutOfRange, testing::ValuesIn(kRanges),
                         [](const testing::TestParamInfo<RangeCase>& info) {
                           return std::string(info.param.name);
                         });

// The counters live in the settings store, not in the save file, yet the load of the save checks
// them against the 30 levels of a mode. The save itself is the unchanged fresh file in each round,
// so only the counter can cause a message.
TEST_F(SaveDocumentTest, UnlockCountersOutsideALevelOfTheModeAreClamped) {
  struct Case {
    engine::IntKey key;
    int stored;
    int read;
  };
  // Both ends are included: 30 and 1 stay, 31 falls to 30 and 0 rises to 1. The three keys share
  // the one range.
  const Case cases[] = {
      {SettingsKeys::LevelsUnlocked, 45, 30},
      {SettingsKeys::LevelsUnlocked, 31, 30},
      {SettingsKeys::LevelsUnlocked, 30, 30},
      {SettingsKeys::LevelsUnlocked, 1, 1},
      {SettingsKeys::LevelsUnlocked, 0, 1},
      {SettingsKeys::ChallangeUnlocked, -3, 1},
      {SettingsKeys::MultiplayerUnlocked, INT_MAX, 30},
  };
  for (const Case& c : cases) {
    Settings::Set(c.key, c.stored);
    Reload();
    EXPECT_EQ(Settings::Get(c.key), c.read) << c.key.name << " " << c.stored;
    // Rebuilds the whole message, for example "LevelsUnlocked 45 out of range 1..30, read as 30",
    // with the settings file named as the source instead of the save.
    const std::string line = "settings.json: " + std::string(c.key.name) + " " +
                             std::to_string(c.stored) + " out of range 1..30, read as " +
                             std::to_string(c.read);
    // Works in both directions: the line must appear when the value was changed and must be absent
    // when it was already in range.
    EXPECT_EQ(Logged(line), c.stored != c.read) << line;
  }
}

}  // namespace
