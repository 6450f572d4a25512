#pragma once

#include <string>

/// The progress every level record carries, whatever its mode. Each setter writes its value to
/// the record's element under its mode's section of the save file.
class LevelProgress {
 public:
  int id = 0;  ///< 1-based position = level number

  /// Finished at least once.
  bool Completed() const { return completed; }
  void SetCompleted(bool value);
  int Highscore() const { return highscore; }
  void SetHighscore(int value);
  /// Best finishing time in seconds of race time.
  float Best_time() const { return best_time; }
  void SetBest_time(float value);
  /// Longest distance in metres the rider was thrown from the vehicle.
  float BailoutDistance() const { return bailoutDistance; }
  void SetBailoutDistance(float value);
  /// Best star result, 0 to 3.
  int Most_Stars() const { return most_Stars; }
  void SetMost_Stars(int value);

 protected:
  /// `section` names the save-file element holding this mode's levels.
  explicit LevelProgress(const char* section) : section(section) {}

 private:
  void WriteThrough(const char* attribute, const std::string& text) const;

  const char* section;
  bool completed = false;
  int highscore = 0;
  float best_time = 0;
  float bailoutDistance = 0;
  int most_Stars = 0;
};
