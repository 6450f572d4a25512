#pragma once

namespace engine {
class World;
}
class RaceSeries;

/// What a long session does once a race has ended.
struct CampaignMove {
  enum Kind {
    PressNext,  // the result screen's next level: the game goes on by itself
    Restart,    // the same race once more, through the HUD's restart
    Start,      // `level` of `mode`, as the level list starts it
  };
  Kind kind = Start;
  int mode = 0, level = 1;
  bool operator==(const CampaignMove&) const = default;
};

/// The move after a race of `mode` and `level` (a bonus level's `level` aside) that ended
/// `finished` or not on its `tries`-th ride in a row; `levelAfterBonus` is the level a bonus
/// leads on to. A mode's last level leads to the next mode's first, the last mode's to the first.
CampaignMove NextCampaignMove(int mode, int level, bool bonus, bool finished, int tries,
                              int levelAfterBonus);

/// The demo driver's long session: the game's own flow from race to result to the next level,
/// bonus levels included, through every level of a mode, then the next mode's first level (the
/// last mode's round goes back to the first). A failed race is ridden once more, then skipped.
/// It starts the first race itself and acts once a race has ended; the riding is the demo
/// driver's.
class Campaign {
 public:
  /// Game seconds a race may last before it counts as timed out.
  static constexpr double kRaceLimitSeconds = 300;
  /// Seconds of real time the result screen's next level may take to open for a press.
  static constexpr double kResultWaitSeconds = 15;

  /// Hooks into the world's frames; lives as long as the world runs frames.
  Campaign(engine::World& world, RaceSeries& series);

 private:
  void Frame();
  void RaceEnded(bool finished);
  bool PressNext();
  // Starts a level as the level list would: the mode, the level, and its race scene.
  void Start(int mode, int level);

  engine::World& world_;
  RaceSeries& series_;
  bool begun_ = false;
  int racesSeen_ = 0;
  // The race being ridden and how many times in a row it has been.
  int mode_ = 0, level_ = 0, tries_ = 0;
  bool bonus_ = false;
  // The level a bonus level leads on to.
  int levelAfterBonus_ = 1;
  double raceStart_ = 0, raceStartUnscaled_ = 0;
  bool acted_ = false, waitingForNext_ = false;
  double endedAt_ = 0;  // unscaled
};
