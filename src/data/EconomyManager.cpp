#include "data/EconomyManager.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "data/GameEconomy.h"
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

// The name without a namespace prefix.
std::string_view LocalName(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node FirstChild(const pugi::xml_node& parent, std::string_view localName) {
  for (pugi::xml_node child : parent.children()) {
    if (child.type() == pugi::node_element && LocalName(child) == localName) return child;
  }
  return {};
}

// The record id an element addresses: its "id" read as an integer.
std::optional<int> IdOf(const pugi::xml_node& element) {
  const pugi::xml_attribute id = element.attribute(Tags::id);
  return id ? SaveValueText::ParseInt(id.value()) : std::nullopt;
}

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

bool WriteDocument(const pugi::xml_document& document, const fs::path& path) {
  return engine::DurableFile::Write(path, Serialize(document));
}

// Parses the file; false (with the reason) when it can't be read or isn't a save document.
bool ParseFile(const fs::path& path, pugi::xml_document& document, std::string& fault) {
  const std::optional<std::string> text = engine::DurableFile::Read(path);
  if (!text) {
    fault = "unreadable";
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
  return true;
}

// Renames a damaged save file out of the way; false when it is still in the way.
bool KeepDamagedAside(const fs::path& path, const std::string& fault) {
  const std::optional<fs::path> aside = engine::DurableFile::KeepAside(path);
  Log::Line("EconomyManager: " + path.string() + " is damaged (" + fault + "); " +
            (aside ? "kept as " + aside->string() : std::string("left where it is")));
  return aside.has_value();
}

void LogSkipped(const pugi::xml_node& element, const std::string& why) {
  std::string where = std::string(element.parent().name()) + "/" + element.name();
  if (const pugi::xml_attribute id = element.attribute(Tags::id)) {
    where += " id \"" + std::string(id.value()) + "\"";
  }
  Log::Line("EconomyManager: save file: " + where + ": " + why + "; skipped");
}

// Reads one attribute with `parse`; logs and returns nullopt when it is missing or malformed.
template <typename Parse>
auto ReadAttribute(const pugi::xml_node& element, const char* name, Parse parse)
    -> decltype(parse(std::string_view())) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) {
    LogSkipped(element, std::string("no \"") + name + "\"");
    return std::nullopt;
  }
  auto value = parse(attribute.value());
  if (!value) {
    LogSkipped(element, std::string("\"") + name + "\" is \"" + attribute.value() + "\"");
  }
  return value;
}

// The record an element addresses, or nullptr (logged) when its id is unusable or seen before.
template <typename Record>
Record* Addressed(const pugi::xml_node& element, std::vector<Record>& records,
                  std::vector<bool>& found) {
  const std::optional<int> id = ReadAttribute(element, Tags::id, SaveValueText::ParseInt);
  if (!id) return nullptr;
  if (*id < 1 || size_t(*id) > records.size()) {
    LogSkipped(element, "no catalogue entry with that id");
    return nullptr;
  }
  if (found[*id - 1]) {
    LogSkipped(element, "the id appears before");
    return nullptr;
  }
  found[*id - 1] = true;
  Record& record = records[*id - 1];
  record.id = *id;
  return &record;
}

template <typename Record>
void ReadOwnership(const pugi::xml_node& section, std::string_view tag,
                   std::vector<Record>& records, std::vector<bool>& found) {
  for (pugi::xml_node element : section.children()) {
    if (element.type() != pugi::node_element || LocalName(element) != tag) continue;
    Record* record = Addressed(element, records, found);
    if (!record) continue;
    if (auto v = ReadAttribute(element, Tags::unlocked, SaveValueText::ParseBool)) {
      record->SetUnlocked(*v);
    }
    if (auto v = ReadAttribute(element, Tags::equipped, SaveValueText::ParseBool)) {
      record->SetEquipped(*v);
    }
  }
}

template <typename Record>
void ReadLevels(const pugi::xml_node& section, std::vector<Record>& records,
                std::vector<bool>& found) {
  for (pugi::xml_node element : section.children()) {
    if (element.type() != pugi::node_element || LocalName(element) != Tags::Level) continue;
    Record* level = Addressed(element, records, found);
    if (!level) continue;
    if (auto v = ReadAttribute(element, Tags::completed, SaveValueText::ParseBool)) {
      level->SetCompleted(*v);
    }
    if (auto v = ReadAttribute(element, Tags::highScore, SaveValueText::ParseInt)) {
      level->SetHighscore(*v);
    }
    if (auto v = ReadAttribute(element, Tags::mostStars, SaveValueText::ParseInt)) {
      level->SetMost_Stars(*v);
    }
    if (auto v = ReadAttribute(element, Tags::bestTime, SaveValueText::ParseDecimal)) {
      level->SetBest_time(*v);
    }
    if (auto v = ReadAttribute(element, Tags::bailOutDistance, SaveValueText::ParseDecimal)) {
      level->SetBailoutDistance(*v);
    }
  }
}

struct StatField {
  const char* tag;
  int (UserStats::*get)() const;
  void (UserStats::*set)(int);
};

// The children of UserStats, in file order.
constexpr StatField kStatFields[] = {
    {Tags::Exp, &UserStats::User_Expericence, &UserStats::SetUser_Expericence},
    {Tags::Level, &UserStats::User_Level, &UserStats::SetUser_Level},
    {Tags::SoftCurrency, &UserStats::User_Coins, &UserStats::SetUser_Coins},
    {Tags::HardCurrency, &UserStats::User_Gems, &UserStats::SetUser_Gems},
    {Tags::Stars, &UserStats::User_Stars, &UserStats::SetUser_Stars},
    {Tags::CurrentCharacter, &UserStats::User_Current_Character,
     &UserStats::SetUser_Current_Character},
    {Tags::CurrentVehicle, &UserStats::User_Current_Vehicle, &UserStats::SetUser_Current_Vehicle},
};

// Which records the file holds, by list position.
struct Found {
  std::vector<bool> characters, vehicles, levels, levelsChallange, levelsMultiplayer;
};

Found ReadSections(const pugi::xml_node& root, EconomyManager& store) {
  GameEconomy& eco = *store.Game_Eco;
  Found found{std::vector<bool>(eco.characters.size()), std::vector<bool>(eco.vehicles.size()),
              std::vector<bool>(eco.level_details.size()),
              std::vector<bool>(eco.level_detailsChallange.size()),
              std::vector<bool>(eco.level_detailsMultiplayer.size())};
  for (pugi::xml_node section : root.children()) {
    if (section.type() != pugi::node_element) continue;
    const std::string_view name = LocalName(section);
    if (name == Tags::xmlConfigVersion) {
      if (auto v = ReadAttribute(section, Tags::value, SaveValueText::ParseInt)) {
        store.saveFileVersion = *v;
      }
    } else if (name == Tags::UserStatsRoot) {
      for (pugi::xml_node stat : section.children()) {
        for (const StatField& field : kStatFields) {
          if (stat.type() != pugi::node_element || LocalName(stat) != field.tag) continue;
          if (auto v = ReadAttribute(stat, Tags::value, SaveValueText::ParseInt)) {
            (eco.userstats.*field.set)(*v);
          }
        }
      }
    } else if (name == Tags::CharactersRoot) {
      ReadOwnership(section, Tags::Character, eco.characters, found.characters);
    } else if (name == Tags::VehiclesRoot) {
      ReadOwnership(section, Tags::Vehicle, eco.vehicles, found.vehicles);
    } else if (name == Tags::LevelsRoot) {
      ReadLevels(section, eco.level_details, found.levels);
    } else if (name == Tags::LevelsRootChallange) {
      ReadLevels(section, eco.level_detailsChallange, found.levelsChallange);
    } else if (name == Tags::LevelsRootMultiplayer) {
      ReadLevels(section, eco.level_detailsMultiplayer, found.levelsMultiplayer);
    }
  }
  return found;
}

// A stored selection outside its list falls back to the first entry; true when it did.
bool FixSelection(int (UserStats::*get)() const, void (UserStats::*set)(int), size_t count,
                  UserStats& stats, const char* what) {
  const int position = (stats.*get)();
  if (position >= 0 && size_t(position) < count) return false;
  Log::Line("EconomyManager: save file: " + std::string(what) + " " + std::to_string(position) +
            " is not in the catalogue; using 0");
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
    pugi::xml_node node = FirstChild(root, tag);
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
    if (FirstChild(stats, field.tag)) continue;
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

// Sets one attribute in the document the way the per-attribute writes address it.
void SetInDocument(pugi::xml_document& document, std::string_view parentNodeTag,
                   std::string_view nodeTag, std::optional<int> id, std::string_view attributeName,
                   std::string_view attributeValue) {
  const pugi::xml_node parent = document.document_element().find_node(
      [&](const pugi::xml_node& node) { return node.name() == parentNodeTag; });
  if (!parent) return;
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
  const fs::path path = PathForDocumentsFile(saveFileName);
  const auto firstRun = [&](bool writeFile) {
    {
      LoadingScope scope(*this);
      LoadDataFirstTime();
    }
    if (writeFile) Save();
    engine::Settings::Set(SettingsKeys::LevelsUnlocked, 1);
    engine::Settings::Set(SettingsKeys::loadfirsttime, 1);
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
  bool repaired = false;
  {
    LoadingScope scope(*this);
    GameEconomy& eco = *Game_Eco;
    UserStats& stats = eco.userstats;
    const Found found = ReadSections(document.document_element(), *this);
    repaired |= FixSelection(&UserStats::User_Current_Vehicle, &UserStats::SetUser_Current_Vehicle,
                             eco.vehicles.size(), stats, "CurrentVehicle");
    repaired |=
        FixSelection(&UserStats::User_Current_Character, &UserStats::SetUser_Current_Character,
                     eco.characters.size(), stats, "CurrentCharacter");
    DefaultMissing(eco.characters, found.characters, stats.User_Current_Character());
    DefaultMissing(eco.vehicles, found.vehicles, stats.User_Current_Vehicle());
  }
  if (repaired) {
    SetInDocument(document, Tags::UserStatsRoot, Tags::CurrentVehicle, std::nullopt, Tags::value,
                  SaveValueText::Int(Game_Eco->userstats.User_Current_Vehicle()));
    SetInDocument(document, Tags::UserStatsRoot, Tags::CurrentCharacter, std::nullopt, Tags::value,
                  SaveValueText::Int(Game_Eco->userstats.User_Current_Character()));
  }
  if (Complete(document.document_element(), *this)) {
    Log::Line("EconomyManager: save file: added the entries it lacked");
    repaired = true;
  }
  if (repaired) fileBehind = !WriteDocument(document, path);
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
  } else if (document && document->document_element().first_child() &&
             !WriteDocument(*document, PathForDocumentsFile(saveFileName))) {
    fileBehind = true;
  }
}

void EconomyManager::Save() {
  if (inLoading) return;
  if (batchDepth > 0) {
    batchSavesAll = true;
    return;
  }
  pugi::xml_document document;
  Complete(document.append_child("root"), *this);
  fileBehind = !WriteDocument(document, PathForDocumentsFile(saveFileName));
  if (fileBehind) Log::Line("EconomyManager: the progress could not be saved");
}

void EconomyManager::LoadDataFirstTime() {
  energyBar = kEnergyCapacity;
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
  previousEnergyRefillTime = 0;
  lastSaved = engine::LocalClock::Now();
  StoreEnergy();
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
  } else if (document->document_element().first_child() && !WriteDocument(*document, path)) {
    fileBehind = true;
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
