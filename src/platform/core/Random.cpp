#include "platform/core/Random.h"

namespace engine {

std::mt19937& Random::Engine() {
  static std::mt19937 engine(1);
  return engine;
}

void Random::InitState(uint32_t seed) {
  Engine().seed(seed);
}

int Random::Range(int min, int max) {
  if (min >= max) return min;
  // Our own arithmetic rather than a standard distribution, so every build draws the same.
  uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  return int(int64_t(min) + int64_t(Engine()() % span));
}

float Random::Range(float min, float max) {
  if (min >= max) return min;
  return min + (max - min) * value();
}

float Random::value() {
  return float(Engine()() / double(std::mt19937::max()));
}

}  // namespace engine
