#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/device/LocalClock.h"

struct GameEconomy;
namespace pugi {
class xml_document;
}

/// The progress store: keeps the player's progress in the save file "GameSave01.dat" and
/// the energy counter. One store lives for the whole run, reached as `instance`; it keeps its
/// object across scene loads and a later duplicate destroys its own object at once.
class EconomyManager final : public engine::Behaviour {
 public:
  /// The single live store.
  static EconomyManager* instance;

  /// While one is open, the save-file writes gather in memory and reach the file as one
  /// durable write when the outermost closes: a level's completion changes several values in
  /// one frame, and one write keeps that frame short and the change whole.
  class WriteBatch {
   public:
    /// With a null store there is nothing to gather.
    explicit WriteBatch(EconomyManager* store);
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

   private:
    EconomyManager* store_;
  };

  EconomyManager();
  ~EconomyManager() override;

  /// Becomes the instance (or destroys a duplicate), loads the save file and restores energy.
  void Awake() override;
  /// Restores energy once a second of real time.
  void Update() override;
  void OnDestroy() override;

  GameEconomy* Game_Eco = nullptr;  ///< the catalogue that receives the loaded progress
  std::string saveFileName = "GameSave01.dat";
  int saveFileVersion = 1;  ///< written to and read from ConfigVersion
  bool inLoading = false;   ///< while set, nothing is written to the save file

  /// The full path of a file beside the save file (in the persistent-data folder).
  static std::string PathForDocumentsFile(const std::string& filename);

  /// Reads the save file into the catalogue. Without a file, or with a damaged one (kept aside;
  /// also one larger or deeper than a save file can be), applies the first-run defaults and
  /// writes the complete file once; the settings store keeps every value it holds. Of a section
  /// or entry found twice the first copy counts; a value outside its range is read clamped. Such
  /// repairs, and the entries an older file lacks (added with their defaults), take one write.
  void Load();
  /// Writes the whole file from the catalogue (nothing while loading; inside a write batch, when
  /// the batch ends).
  void Save();
  /// Applies the first-run defaults to the catalogue, in memory, and to the energy where the
  /// settings store holds none (the energy then reads what the store holds).
  void LoadDataFirstTime();
  /// Sets one attribute of the first `nodeTag` child of the first `parentNodeTag` element and
  /// rewrites the file.
  void SaveAttributeValue(std::string_view parentNodeTag, std::string_view nodeTag,
                          std::string_view attributeName, std::string_view attributeValue);
  /// The same for the `nodeTag` child whose "id" attribute is `id`.
  void SaveAttributeValueById(std::string_view parentNodeTag, std::string_view nodeTag, int id,
                              std::string_view attributeName, std::string_view attributeValue);

  // Energy: at most 8 points, one regained every 1200 seconds. Kept in the settings store.

  static constexpr int kEnergyCapacity = 8;
  static constexpr double kEnergyRefillSeconds = 1200;

  static int energyBar;                    ///< current points, 0 to 8
  static double previousEnergyRefillTime;  ///< seconds accumulated towards the next point
  static double timeAfterLastRun;          ///< seconds between lastSaved and the last restore
  static engine::LocalTime lastSaved;      ///< when the energy state was last stored

  /// True when the energy is above 7.
  static bool IsEnergyFull();
  /// Fills the energy to 8.
  static void RefillEnergy();
  /// True when there is at least one point.
  static bool EnoughEnergyForMission();
  /// Spends one point; spending from full restarts the refill count.
  static void UseEnergyBar();
  /// Adds one point, without cap.
  static void IncrementEnergyBar();
  /// Adds the points earned since lastSaved and stores the state.
  static void RestoreEnergy();
  /// Reads the energy state from the settings store.
  static void LoadEnergy();

 private:
  void WriteAttribute(std::string_view parentNodeTag, std::string_view nodeTag,
                      std::optional<int> id, std::string_view attributeName,
                      std::string_view attributeValue);
  // RestoreEnergy's arithmetic; the once-a-second restore logs only the points it adds.
  static void AdvanceEnergy(bool logDetails);

  void EndBatch();
  // Writes a document read from the file back to it. One that would grow past what a load
  // accepts (indentation and escapes multiply a file full of things no save holds) gives way to
  // the progress alone, written by Save; the file as it was is kept aside.
  void WriteBack(const pugi::xml_document& document);

  // A write failed, so the file lacks some change the catalogue holds.
  bool fileBehind = false;
  // Open write batches; the file as read at the batch's first write, with its changes since;
  // whether the batch ends with a whole-file write instead.
  int batchDepth = 0;
  std::unique_ptr<pugi::xml_document> batchDocument;
  bool batchSavesAll = false;
  // Real seconds since the last energy restore.
  double sinceRestore = 0;
};
