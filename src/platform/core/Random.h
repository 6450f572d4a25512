#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The game's one seedable random generator.
class Random {
 public:
  /// Restarts the sequence from a seed.
  static void InitState(uint32_t seed);
  /// An integer in [min, max); min >= max gives min.
  static int Range(int min, int max);
  /// A float in [min, max]; min >= max gives min.
  static float Range(float min, float max);
  /// A float in [0, 1].
  static float value();

 private:
  static std::mt19937& Engine();
};

}  // namespace engine
