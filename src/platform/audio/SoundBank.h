#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

/// Every clip of the game, by name: "engine", "ignition", "coin", "checkpoint", "fuel", "hit",
/// "bone-crack", "bone-crack-2", "fire", "thunder", "thunder-2", "rain", "cheer", "cheer-2",
/// "star", "tick", "button", "clap", "explosion", "plank", "music-1", "music-2", "ambience".
/// All are synthesised, each the first time it is asked for (or all at once by
/// `SynthesiseAll`); "engine", "fire", "rain", the music and "ambience" loop seamlessly.
/// Main thread only.
class SoundBank {
 public:
  /// A silent bank's clips have their lengths and channels but hold silence, built in no time:
  /// for an output nobody hears, where only how long a sound plays matters.
  explicit SoundBank(bool silent = false);

  /// Builds every clip now (about half a second), so none is built during play.
  void SynthesiseAll();
  /// The clip of that name, or null.
  std::shared_ptr<const AudioClip> Get(std::string_view name);
  /// All clip names, sorted.
  std::vector<std::string> Names() const;

 private:
  struct Entry {
    std::function<std::shared_ptr<const AudioClip>()> recipe;
    std::shared_ptr<const AudioClip> clip;
  };
  std::map<std::string, Entry, std::less<>> entries;
  bool silent;
};

}  // namespace engine
