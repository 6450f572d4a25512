#include "platform/audio/SoundBank.h"

#include <optional>

#include "platform/audio/Music.h"
#include "platform/audio/SoundEffects.h"
#include "platform/audio/Synth.h"

namespace engine {

SoundBank::SoundBank(bool silent) : silent(silent) {
  using namespace synth;
  using Recipe = std::function<std::shared_ptr<const AudioClip>()>;
  const std::pair<const char*, Recipe> recipes[] = {
      {"engine", EngineLoop},
      {"ignition", Ignition},
      {"coin", Coin},
      {"checkpoint", Checkpoint},
      {"fuel", FuelRefill},
      {"hit", CrashHit},
      {"bone-crack", [] { return BoneCrack(0); }},
      {"bone-crack-2", [] { return BoneCrack(1); }},
      {"fire", FireLoop},
      {"thunder", [] { return Thunder(0); }},
      {"thunder-2", [] { return Thunder(1); }},
      {"rain", RainLoop},
      {"cheer", [] { return Cheer(0); }},
      {"cheer-2", [] { return Cheer(1); }},
      {"star", Star},
      {"tick", Tick},
      {"button", Button},
      {"clap", Clap},
      {"explosion", Explosion},
      {"plank", Plank},
      {"music-1", [] { return Music(0); }},
      {"music-2", [] { return Music(1); }},
      {"ambience", Ambience},
  };
  for (const auto& [name, recipe] : recipes) entries.emplace(name, Entry{recipe, nullptr});
}

void SoundBank::SynthesiseAll() {
  for (const auto& [name, entry] : entries) Get(name);
}

std::shared_ptr<const AudioClip> SoundBank::Get(std::string_view name) {
  auto it = entries.find(name);
  if (it == entries.end()) return nullptr;
  if (!it->second.clip) {
    std::optional<synth::SilentScope> quiet;
    if (silent) quiet.emplace();
    it->second.clip = it->second.recipe();
  }
  return it->second.clip;
}

std::vector<std::string> SoundBank::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries) names.push_back(name);
  return names;
}

}  // namespace engine
