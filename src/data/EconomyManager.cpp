#include "data/EconomyManager.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "data/GameEconomy.h"
#include "data/SaveDocument.h"
#include "data/SaveFileTags.h"
#include "data/SaveValueText.h"
#include "data/SettingsKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/core/Time.h"
#include "platform/device/DurableFile.h"
#include "platform/device/Paths.h"
#include "platform/device/Settings.h"

EconomyManager* EconomyManager::instance = nullptr;
int EconomyManager::energyBar = 0;
double EconomyManager::previousEnergyRefillTime = 0;
double EconomyManager::timeAfterLastRun = 0;
engine::LocalTime EconomyManager::lastSaved = engine::LocalClock::MinValue();

namespace {

namespace fs = std::filesystem;
using engine::Log;
using Tags = SaveFileTags;
using SaveDocument::FirstElement;
using SaveDocument::IdOf;
using SaveDocument::LocalName;

// Per-attribute and whole-file writes do nothing while a scope lives.
class LoadingScope {
 public:
  explicit LoadingScope(EconomyManager& store) : store(store), previous(store.inLoading) {
    store.inLoading = true;
  }
  ~LoadingScope() { store.inLoading = previous; }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  EconomyManager& store;
  bool previous;
};

void SetAttribute(pugi::xml_node element, const char* name, const std::string& text) {
  pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) attribute = element.append_attribute(name);
  attribute.set_value(text.c_str());
}

std::string Serialize(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return std::move(text).str();
}

std::string TooLarge(std::uintmax_t bytes) {
  return std::to_string(bytes) + " bytes, more than a save file's " +
         std::to_string(SaveDocument::kMaxBytes);
}

// Parses the file; false (with the reason) when it can't be read or isn't a save document.
// The size and depth checks come before anything that grows with them: writing a document back
// indents each element by its depth.
bool ParseFile(const fs::path& path, pugi::xml_document& document, std::string& fault) {
  std::error_code error;
  if (const std::uintmax_t bytes = fs::file_size(path, error);
      !error && bytes > SaveDocument::kMaxBytes) {
    fault = TooLarge(bytes);
    return false;
  }
  const std::optional<std::string> text = engine::DurableFile::Read(path);
  if (!text) {
    fault = "unreadable";
    return false;
  }
  if (text->size() > SaveDocument::kMaxBytes) {
    fault = TooLarge(text->size());
    return false;
  }
  const pugi::xml_parse_result result = document.load_buffer(text->data(), text->size());
  if (!result) {
    fault = std::string(result.description()) + " at byte " + std::to_string(result.offset);
    return false;
  }
  if (!document.document_element()) {
    fault = "no document element";
    return false;
  }
  if (const std::optional<std::string> deep = SaveDocument::TooDeep(document)) {
    fault = *deep + " lies deeper than any entry of a save file";
    return false;
  }
  return true;
}

// Renames a damaged save file out of the way; false when it is still in the way.
bool KeepDamagedAside(const fs::path& path, const std::string& fault) {
  const std::optional<fs::path> aside = engine::DurableFile::KeepAside(path);
  Log::Line("EconomyManager: " + path.string() + " is damaged (" + fault + "); " +
            (aside ? "kept as " + aside->string() : std::string("left where it is")));
  return aside.has_value();
}

// One load of the save file: the file's name for messages, and whether the document was changed
// to hold what the catalogue now holds (a value clamped into its range, a copy removed).
struct Reading {
  std::string file;
  bool changed = false;

  void Note(const std::string& text) const { Log::Line(file + ": " + text); }
};

void LogSkipped(const Reading& reading, const pugi::xml_node& element, const std::string& why) {
  reading.Note(SaveDocument::Where(element) + ": " + why + "; skipped");
}

// Reads one attribute with `parse`; logs and returns nullopt when it is missing or malformed.
template <typename Parse>
auto ReadAttribute(const Reading& reading, const pugi::xml_node& element, const char* name,
                   Parse parse) -> decltype(parse(std::string_view())) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) {
    LogSkipped(reading, element, std::string("no \"") + name + "\"");
    return std::nullopt;
  }
  auto value = parse(attribute.value());
  if (!value) {
    LogSkipped(reading, element, std::string("\"") + name + "\" is \"" + attribute.value() + "\"");
  }
  return value;
}

// A value outside its field's range is read as the nearest value inside, and the file is
// rewritten with it, so the file holds what the game holds.
void StoreClamped(Reading& reading, const pugi::xml_node& element, const char* name,
                  const std::string& field, const std::string& range, const std::string& text) {
  reading.Note(field + " " + element.attribute(name).value() + " out of range " + range +
               ", read as " + text);
  element.attribute(name).set_value(text.c_str());
  reading.changed = true;
}

// An integer attribute held to least..most.
std::optional<int> ReadInt(Reading& reading, const pugi::xml_node& element, const char* name,
                           const std::string& field, int least, int most) {
  const std::optional<long long> value =
      ReadAttribute(reading, element, name, SaveValueText::ParseWideInt);
  if (!value) return std::nullopt;
  if (*value >= least && *value <= most) return int(*value);
  const int clamped = int(std::clamp<long long>(*value, least, most));
  StoreClamped(reading, element, name, field, std::to_string(least) + ".." + std::to_string(most),
               SaveValueText::Int(clamped));
  return clamped;
}

// A decimal attribute that can't be negative (times, distances); non-finite ones don't parse.
std::optional<float> ReadNonNegative(Reading& reading, const pugi::xml_node& element,
                                     const char* name, const std::string& field) {
  const std::optional<float> value =
      ReadAttribute(reading, element, name, SaveValueText::ParseDecimal);
  if (!value || *value >= 0) return value;
  StoreClamped(reading, element, name, field, "0 and above", SaveValueText::Decimal(0));
  return 0.0f;
}

// The record an element addresses, or nullptr (logged) when its id is unusable. Later copies of
// an id are gone already (SaveDocument::RemoveDuplicates).
template <typename Record>
Record* Addressed(const Reading& reading, const pugi::xml_node& element,
                  std::vector<Record>& records, std::vector<bool>& found) {
  const std::optional<int> id = ReadAttribute(reading, element, Tags::id, SaveValueText::ParseInt);
  if (!id) return nullptr;
  if (*id < 1 || size_t(*id) > records.size()) {
    LogSkipped(reading, element, "no catalogue entry with that id");
    return nullptr;
  }
  found[*id - 1] = true;
  Record& record = records[*id - 1];
  record.id = *id;
  return &record;
}

template <typename Record>
void ReadOwnership(const Reading& reading, const pugi::xml_node& section, std::string_view tag,
                   std::vector<Record>& records, std::vector<bool>& found) {
  for (pugi::xml_node element : section.children()) {
    if (element.type() != pugi::node_element || LocalName(element) != tag) continue;
    Record* record = Addressed(reading, element, records, found);
    if (!record) continue;
    if (auto v = ReadAttribute(reading, element, Tags::unlocked, SaveValueText::ParseBool)) {
      record->SetUnlocked(*v);
    }
    if (auto v = ReadAttribute(reading, element, Tags::equipped, SaveValueText::ParseBool)) {
      record->SetEquipped(*v);
    }
  }
}

template <typename Record>
void ReadLevels(Reading& reading, const pugi::xml_node& section, std::vector<Record>& records,
                std::vector<bool>& found) {
  constexpr int kMostStars = 3;
  for (pugi::xml_node element : section.children()) {
    if (element.type() != pugi::node_element || LocalName(element) != Tags::Level) continue;
    Record* level = Addressed(reading, element, records, found);
    if (!level) continue;
    const auto field = [&](const char* name) { return SaveDocument::Where(element) + " " + name; };
    if (auto v = ReadAttribute(reading, element, Tags::completed, SaveValueText::ParseBool)) {
      level->SetCompleted(*v);
    }
    if (auto v = ReadInt(reading, element, Tags::highScore, field(Tags::highScore), 0, INT_MAX)) {
      level->SetHighscore(*v);
    }
    if (auto v =
            ReadInt(reading, element, Tags::mostStars, field(Tags::mostStars), 0, kMostStars)) {
      level->SetMost_Stars(*v);
    }
    if (auto v = ReadNonNegative(reading, element, Tags::bestTime, field(Tags::bestTime))) {
      level->SetBest_time(*v);
    }
    if (auto v = ReadNonNegative(reading, element, Tags::bailOutDistance,
                                 field(Tags::bailOutDistance))) {
      level->SetBailoutDistance(*v);
    }
  }
}

struct StatField {
  const char* tag;
  int (UserStats::*get)() const;
  void (UserStats::*set)(int);
  int least;  // the lowest value read; a selection is checked against the catalogue instead
};

// The children of UserStats, in file order.
constexpr StatField kStatFields[] = {
    {Tags::Exp, &UserStats::User_Expericence, &UserStats::SetUser_Expericence, 0},
    {Tags::Level, &UserStats::User_Level, &UserStats::SetUser_Level, 0},
    {Tags::SoftCurrency, &UserStats::User_Coins, &UserStats::SetUser_Coins, 0},
    {Tags::HardCurrency, &UserStats::User_Gems, &UserStats::SetUser_Gems, 0},
    {Tags::Stars, &UserStats::User_Stars, &UserStats::SetUser_Stars, 0},
    {Tags::CurrentCharacter, &UserStats::User_Current_Character,
     &UserStats::SetUser_Current_Character, INT_MIN},
    {Tags::CurrentVehicle, &UserStats::User_Current_Vehicle, &UserStats::SetUser_Current_Vehicle,
     INT_MIN},
};

// Which records the file holds, by list position.
struct Found {
  std::vector<bool> characters, vehicles, levels, levelsChallange, levelsMultiplayer;
};

Found ReadSections(Reading& reading, const pugi::xml_node& root, EconomyManager& store) {
  GameEconomy& eco = *store.Game_Eco;
  Found found{std::vector<bool>(eco.characters.size()), std::vector<bool>(eco.vehicles.size()),
              std::vector<bool>(eco.level_details.size()),
              std::vector<bool>(eco.level_detailsChallange.size()),
              std::vector<bool>(eco.level_detailsMultiplayer.size())};
  for (pugi::xml_node section : root.children()) {
    if (section.type() != pugi::node_element) continue;
    const std::string_view name = LocalName(section);
    if (name == Tags::xmlConfigVersion) {
      if (auto v = ReadAttribute(reading, section, Tags::value, SaveValueText::ParseInt)) {
        store.saveFileVersion = *v;
      }
    } else if (name == Tags::UserStatsRoot) {
      for (pugi::xml_node stat : section.children()) {
        for (const StatField& field : kStatFields) {
          if (stat.type() != pugi::node_element || LocalName(stat) != field.tag) continue;
          if (auto v = ReadInt(reading, stat, Tags::value, field.tag, field.least, INT_MAX)) {
            (eco.userstats.*field.set)(*v);
          }
        }
      }
    } else if (name == Tags::CharactersRoot) {
      ReadOwnership(reading, section, Tags::Character, eco.characters, found.characters);
    } else if (name == Tags::VehiclesRoot) {
      ReadOwnership(reading, section, Tags::Vehicle, eco.vehicles, found.vehicles);
    } else if (name == Tags::LevelsRoot) {
      ReadLevels(reading, section, eco.level_details, found.levels);
    } else if (name == Tags::LevelsRootChallange) {
      ReadLevels(reading, section, eco.level_detailsChallange, found.levelsChallange);
    } else if (name == Tags::LevelsRootMultiplayer) {
      ReadLevels(reading, section, eco.level_detailsMultiplayer, found.levelsMultiplayer);
    }
  }
  return found;
}

// A stored selection outside its list falls back to the first entry; true when it did.
bool FixSelection(const Reading& reading, int (UserStats::*get)() const,
                  void (UserStats::*set)(int), size_t count, UserStats& stats, const char* what) {
  const int position = (stats.*get)();
  if (position >= 0 && size_t(position) < count) return false;
  reading.Note(std::string(what) + " " + std::to_string(position) +
               " is not in the catalogue, read as 0");
  (stats.*set)(0);
  return true;
}

// Records the file lacks get the first-run values: the first owned, the selected one equipped.
template <typename Record>
void DefaultMissing(std::vector<Record>& records, const std::vector<bool>& found, int selected) {
  for (size_t i = 0; i < records.size(); ++i) {
    if (found[i]) continue;
    records[i].SetUnlocked(i == 0);
    records[i].SetEquipped(int(i) == selected);
  }
}

// Present records of a section, by valid id.
std::vector<bool> PresentIds(const pugi::xml_node& section, std::string_view tag, size_t count) {
  std::vector<bool> present(count);
  for (pugi::xml_node element : section.children()) {
    if (element.type() != pugi::node_element || LocalName(element) != tag) continue;
    const std::optional<int> id = IdOf(element);
    if (id && *id >= 1 && size_t(*id) <= count) present[*id - 1] = true;
  }
  return present;
}

template <typename Record>
bool CompleteOwnership(pugi::xml_node section, const char* tag,
                       const std::vector<Record>& records) {
  const std::vector<bool> present = PresentIds(section, tag, records.size());
  bool changed = false;
  for (size_t i = 0; i < records.size(); ++i) {
    if (present[i]) continue;
    pugi::xml_node element = section.append_child(tag);
    SetAttribute(element, Tags::id, SaveValueText::Int(int(i) + 1));
    SetAttribute(element, Tags::unlocked, SaveValueText::Bool(records[i].Unlocked()));
    SetAttribute(element, Tags::equipped, SaveValueText::Bool(records[i].Equipped()));
    changed = true;
  }
  return changed;
}

template <typename Record>
bool CompleteLevels(pugi::xml_node section, const std::vector<Record>& records) {
  const std::vector<bool> present = PresentIds(section, Tags::Level, records.size());
  bool changed = false;
  for (size_t i = 0; i < records.size(); ++i) {
    if (present[i]) continue;
    const Record& level = records[i];
    pugi::xml_node element = section.append_child(Tags::Level);
    SetAttribute(element, Tags::id, SaveValueText::Int(int(i) + 1));
    SetAttribute(element, Tags::completed, SaveValueText::Bool(level.Completed()));
    SetAttribute(element, Tags::highScore, SaveValueText::Int(level.Highscore()));
    SetAttribute(element, Tags::mostStars, SaveValueText::Int(level.Most_Stars()));
    SetAttribute(element, Tags::bestTime, SaveValueText::Decimal(level.Best_time()));
    SetAttribute(element, Tags::bailOutDistance, SaveValueText::Decimal(level.BailoutDistance()));
    changed = true;
  }
  return changed;
}

// Adds, in file layout order, every section and element the document lacks, with the values
// the catalogue holds. On an empty root this builds the whole file. True when anything was added.
bool Complete(pugi::xml_node root, const EconomyManager& store) {
  const GameEconomy& eco = *store.Game_Eco;
  bool changed = false;
  pugi::xml_node previous;
  const auto section = [&](const char* tag) {
    pugi::xml_node node = FirstElement(root, tag);
    if (!node) {
      node = previous ? root.insert_child_after(tag, previous) : root.prepend_child(tag);
      changed = true;
    }
    previous = node;
    return node;
  };
  pugi::xml_node version = section(Tags::xmlConfigVersion);
  if (!version.attribute(Tags::value)) {
    SetAttribute(version, Tags::value, SaveValueText::Int(store.saveFileVersion));
    changed = true;
  }
  pugi::xml_node stats = section(Tags::UserStatsRoot);
  for (const StatField& field : kStatFields) {
    if (FirstElement(stats, field.tag)) continue;
    SetAttribute(stats.append_child(field.tag), Tags::value,
                 SaveValueText::Int((eco.userstats.*field.get)()));
    changed = true;
  }
  changed |= CompleteOwnership(section(Tags::CharactersRoot), Tags::Character, eco.characters);
  changed |= CompleteOwnership(section(Tags::VehiclesRoot), Tags::Vehicle, eco.vehicles);
  changed |= CompleteLevels(section(Tags::LevelsRoot), eco.level_details);
  changed |= CompleteLevels(section(Tags::LevelsRootChallange), eco.level_detailsChallange);
  changed |= CompleteLevels(section(Tags::LevelsRootMultiplayer), eco.level_detailsMultiplayer);
  return changed;
}

// Sets one attribute in the document the way the per-attribute writes address it: in the first
// section of that name and its first entry of that name (and id), the elements a load reads.
void SetInDocument(pugi::xml_document& document, std::string_view parentNodeTag,
                   std::string_view nodeTag, std::optional<int> id, std::string_view attributeName,
                   std::string_view attributeValue) {
  const pugi::xml_node parent = FirstElement(document.document_element(), parentNodeTag);
  for (pugi::xml_node child : parent.children()) {
    if (LocalName(child) != nodeTag || (id && IdOf(child) != id)) continue;
    SetAttribute(child, std::string(attributeName).c_str(), std::string(attributeValue));
    return;
  }
}

// Seconds of a span as [-][d.]hh:mm:ss.
std::string SpanText(double seconds) {
  const long long whole = std::llround(std::fabs(seconds));
  std::string text = seconds < 0 ? "-" : "";
  if (whole >= 86400) text += std::to_string(whole / 86400) + ".";
  char clock[32];
  std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", whole / 3600 % 24, whole / 60 % 60,
                whole % 60);
  return text + clock;
}

// The settings store may have outlived the save file (a damaged one is started afresh): the
// first-run values go only where it holds nothing, so nothing it still holds is lost.
void SetWhereAbsent(engine::IntKey key, int value) {
  if (!engine::Settings::HasKey(key.name)) engine::Settings::Set(key, value);
}

void SetWhereAbsent(engine::StringKey key, std::string_view value) {
  if (!engine::Settings::HasKey(key.name)) engine::Settings::Set(key, value);
}

// An unlock counter names a level of its mode, 1 to 30; one outside is logged and stored clamped.
void KeepUnlockCountersInRange() {
  constexpr int kLevelsOfAMode = 30;
  const std::filesystem::path file = engine::Settings::FilePath();
  for (const engine::IntKey key : {SettingsKeys::LevelsUnlocked, SettingsKeys::ChallangeUnlocked,
                                   SettingsKeys::MultiplayerUnlocked}) {
    if (!engine::Settings::HasKey(key.name)) continue;
    const int stored = engine::Settings::Get(key);
    const int clamped = std::clamp(stored, 1, kLevelsOfAMode);
    if (clamped == stored) continue;
    Log::Line((file.empty() ? std::string("settings") : file.filename().string()) + ": " +
              std::string(key.name) + " " + std::to_string(stored) + " out of range 1.." +
              std::to_string(kLevelsOfAMode) + ", read as " + std::to_string(clamped));
    engine::Settings::Set(key, clamped);
  }
}

void StoreEnergy() {
  namespace Keys = SettingsKeys;
  const int milliseconds = int(std::lround(EconomyManager::previousEnergyRefillTime * 1000));
  engine::Settings::SetAll(
      {{Keys::EnergyBar.name, EconomyManager::energyBar},
       {Keys::EnergyRefillMilliseconds.name, milliseconds},
       {Keys::EnergyLastSaved.name, engine::LocalClock::Format(EconomyManager::lastSaved)}});
}

}  // namespace

void EconomyManager::Awake() {
  if (!engine::ClaimKeptSingleton(instance, this)) return;
  Load();
  LoadEnergy();
  RestoreEnergy();
}

void EconomyManager::Update() {
  sinceRestore += engine::Time::unscaledDeltaTime();
  if (sinceRestore + engine::kTimeEpsilon < 1) return;
  sinceRestore = 0;
  AdvanceEnergy(false);
}

void EconomyManager::OnDestroy() {
  engine::ReleaseSingleton(instance, this);
}

std::string EconomyManager::PathForDocumentsFile(const std::string& filename) {
  return (engine::Paths::PersistentDataPath() / filename).string();
}

void EconomyManager::Load() {
  assert(Game_Eco);
  KeepUnlockCountersInRange();
  const fs::path path = PathForDocumentsFile(saveFileName);
  const auto firstRun = [&](bool writeFile) {
    {
      LoadingScope scope(*this);
      LoadDataFirstTime();
    }
    if (writeFile) Save();
    SetWhereAbsent(SettingsKeys::LevelsUnlocked, 1);
    SetWhereAbsent(SettingsKeys::loadfirsttime, 1);
  };
  std::error_code error;
  if (!fs::exists(path, error)) {
    firstRun(true);
    return;
  }
  pugi::xml_document document;
  std::string fault;
  if (!ParseFile(path, document, fault)) {
    firstRun(KeepDamagedAside(path, fault));
    return;
  }
  const pugi::xml_node root = document.document_element();
  Reading reading{path.filename().string()};
  for (const std::string& removed : SaveDocument::RemoveDuplicates(root)) {
    reading.Note(removed);
    reading.changed = true;
  }
  {
    LoadingScope scope(*this);
    GameEconomy& eco = *Game_Eco;
    UserStats& stats = eco.userstats;
    const Found found = ReadSections(reading, root, *this);
    bool selectionFixed =
        FixSelection(reading, &UserStats::User_Current_Vehicle, &UserStats::SetUser_Current_Vehicle,
                     eco.vehicles.size(), stats, "CurrentVehicle");
    selectionFixed |= FixSelection(reading, &UserStats::User_Current_Character,
                                   &UserStats::SetUser_Current_Character, eco.characters.size(),
                                   stats, "CurrentCharacter");
    DefaultMissing(eco.characters, found.characters, stats.User_Current_Character());
    DefaultMissing(eco.vehicles, found.vehicles, stats.User_Current_Vehicle());
    if (selectionFixed) {
      SetInDocument(document, Tags::UserStatsRoot, Tags::CurrentVehicle, std::nullopt, Tags::value,
                    SaveValueText::Int(stats.User_Current_Vehicle()));
      SetInDocument(document, Tags::UserStatsRoot, Tags::CurrentCharacter, std::nullopt,
                    Tags::value, SaveValueText::Int(stats.User_Current_Character()));
      reading.changed = true;
    }
  }
  if (Complete(root, *this)) {
    reading.Note("added the entries it lacked");
    reading.changed = true;
  }
  if (reading.changed) WriteBack(document);
}

EconomyManager::EconomyManager() = default;
EconomyManager::~EconomyManager() = default;

EconomyManager::WriteBatch::WriteBatch(EconomyManager* store) : store_(store) {
  if (store_) ++store_->batchDepth;
}

EconomyManager::WriteBatch::~WriteBatch() {
  if (store_ && --store_->batchDepth == 0) store_->EndBatch();
}

void EconomyManager::EndBatch() {
  std::unique_ptr<pugi::xml_document> document = std::move(batchDocument);
  if (std::exchange(batchSavesAll, false)) {
    Save();
  } else if (document && document->document_element().first_child()) {
    WriteBack(*document);
  }
}

void EconomyManager::WriteBack(const pugi::xml_document& document) {
  const std::string text = Serialize(document);
  if (text.size() > SaveDocument::kMaxBytes) {
    KeepDamagedAside(PathForDocumentsFile(saveFileName),
                     "written back it would take " + std::to_string(text.size()) +
                         " bytes, more than a load accepts; the progress is written alone");
    Save();
    return;
  }
  if (!engine::DurableFile::Write(PathForDocumentsFile(saveFileName), text)) fileBehind = true;
}

void EconomyManager::Save() {
  if (inLoading) return;
  if (batchDepth > 0) {
    batchSavesAll = true;
    return;
  }
  pugi::xml_document document;
  Complete(document.append_child("root"), *this);
  fileBehind = !engine::DurableFile::Write(PathForDocumentsFile(saveFileName), Serialize(document));
  if (fileBehind) Log::Line("EconomyManager: the progress could not be saved");
}

void EconomyManager::LoadDataFirstTime() {
  GameEconomy& eco = *Game_Eco;
  UserStats& stats = eco.userstats;
  stats.SetUser_Coins(0);
  stats.SetUser_Gems(0);
  stats.SetUser_Current_Vehicle(0);
  stats.SetUser_Current_Character(0);
  stats.SetUser_Expericence(0);
  stats.SetUser_Level(0);
  stats.SetUser_Stars(0);
  for (size_t i = 0; i < eco.characters.size(); ++i) {
    eco.characters[i].SetUnlocked(i == 0);
    eco.characters[i].SetEquipped(i == 0);
  }
  for (size_t i = 0; i < eco.vehicles.size(); ++i) {
    eco.vehicles[i].SetUnlocked(i == 0);
    eco.vehicles[i].SetEquipped(i == 0);
  }
  const auto clear = [](LevelProgress& level) {
    level.SetCompleted(false);
    level.SetHighscore(0);
    level.SetMost_Stars(0);
    level.SetBest_time(0);
    level.SetBailoutDistance(0);
  };
  for (LevelProgress& level : eco.level_details) clear(level);
  for (LevelProgress& level : eco.level_detailsChallange) clear(level);
  for (LevelProgress& level : eco.level_detailsMultiplayer) clear(level);
  namespace Keys = SettingsKeys;
  SetWhereAbsent(Keys::EnergyBar, kEnergyCapacity);
  SetWhereAbsent(Keys::EnergyRefillMilliseconds, 0);
  SetWhereAbsent(Keys::EnergyLastSaved, engine::LocalClock::Format(engine::LocalClock::Now()));
  LoadEnergy();
}

void EconomyManager::SaveAttributeValue(std::string_view parentNodeTag, std::string_view nodeTag,
                                        std::string_view attributeName,
                                        std::string_view attributeValue) {
  WriteAttribute(parentNodeTag, nodeTag, std::nullopt, attributeName, attributeValue);
}

void EconomyManager::SaveAttributeValueById(std::string_view parentNodeTag,
                                            std::string_view nodeTag, int id,
                                            std::string_view attributeName,
                                            std::string_view attributeValue) {
  WriteAttribute(parentNodeTag, nodeTag, id, attributeName, attributeValue);
}

void EconomyManager::WriteAttribute(std::string_view parentNodeTag, std::string_view nodeTag,
                                    std::optional<int> id, std::string_view attributeName,
                                    std::string_view attributeValue) {
  if (inLoading) return;
  // After a failed write the catalogue holds changes the file lacks: write it all.
  if (fileBehind || batchSavesAll) {
    Save();
    return;
  }
  if (batchDocument) {
    SetInDocument(*batchDocument, parentNodeTag, nodeTag, id, attributeName, attributeValue);
    return;
  }
  const fs::path path = PathForDocumentsFile(saveFileName);
  auto document = std::make_unique<pugi::xml_document>();
  std::string fault;
  if (!ParseFile(path, *document, fault)) {
    // The catalogue holds the whole progress, this change included: write it all anew.
    std::error_code error;
    if (!fs::exists(path, error) || KeepDamagedAside(path, fault)) Save();
    return;
  }
  SetInDocument(*document, parentNodeTag, nodeTag, id, attributeName, attributeValue);
  if (batchDepth > 0) {
    batchDocument = std::move(document);
  } else if (document->document_element().first_child()) {
    WriteBack(*document);
  }
}

bool EconomyManager::IsEnergyFull() {
  return energyBar > kEnergyCapacity - 1;
}

void EconomyManager::RefillEnergy() {
  energyBar = kEnergyCapacity;
  StoreEnergy();
}

bool EconomyManager::EnoughEnergyForMission() {
  return energyBar > 0;
}

void EconomyManager::UseEnergyBar() {
  if (energyBar <= 0) return;
  if (energyBar == kEnergyCapacity) previousEnergyRefillTime = 0;
  --energyBar;
  StoreEnergy();
}

void EconomyManager::IncrementEnergyBar() {
  ++energyBar;
  StoreEnergy();
}

void EconomyManager::RestoreEnergy() {
  AdvanceEnergy(true);
}

void EconomyManager::AdvanceEnergy(bool logDetails) {
  const engine::LocalTime now = engine::LocalClock::Now();
  timeAfterLastRun = engine::LocalClock::SecondsBetween(lastSaved, now);
  if (logDetails) {
    Log::Line("Energy: now " + engine::LocalClock::Format(now) + ", last saved " +
              engine::LocalClock::Format(lastSaved) + ", " + SpanText(timeAfterLastRun) + " (" +
              std::to_string(timeAfterLastRun) + " s) since, refill time carried " +
              std::to_string(previousEnergyRefillTime) + " s");
  }
  // A clock set back earns nothing and takes nothing.
  const double t = std::max(timeAfterLastRun, 0.0) + previousEnergyRefillTime;
  const int points = int(std::min(std::trunc(t / kEnergyRefillSeconds), double(kEnergyCapacity)));
  const int before = energyBar;
  energyBar += points;
  if (logDetails || points > 0) Log::Line("Energy: +" + std::to_string(points));
  previousEnergyRefillTime = std::fmod(t, kEnergyRefillSeconds);
  if (energyBar >= kEnergyCapacity) energyBar = kEnergyCapacity;
  if (logDetails) Log::Line("Energy refill time: " + std::to_string(previousEnergyRefillTime));
  lastSaved = now;
  // While the count stays and the clock runs forward, the stored moment and seconds still add up
  // to this state at any later time, so the once-a-second tick writes only on a change.
  if (logDetails || energyBar != before || timeAfterLastRun < 0) StoreEnergy();
}

void EconomyManager::LoadEnergy() {
  namespace Keys = SettingsKeys;
  energyBar = std::max(engine::Settings::Get(Keys::EnergyBar), 0);
  const double seconds = engine::Settings::Get(Keys::EnergyRefillMilliseconds) / 1000.0;
  previousEnergyRefillTime = (seconds >= 0 && seconds < kEnergyRefillSeconds) ? seconds : 0;
  const std::string text = engine::Settings::Get(Keys::EnergyLastSaved);
  const std::optional<engine::LocalTime> saved = engine::LocalClock::Parse(text);
  if (!saved && !text.empty()) Log::Line("Energy: unreadable time \"" + text + "\"; using now");
  lastSaved = saved ? *saved : engine::LocalClock::Now();
}
