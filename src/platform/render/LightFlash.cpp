#include "platform/render/LightFlash.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Smoothing.h"

namespace engine {
namespace {
std::vector<LightFlash*> gLights;
}

void LightFlash::OnEnable() {
  gLights.push_back(this);
}

void LightFlash::OnDisable() {
  gLights.erase(std::remove(gLights.begin(), gLights.end(), this), gLights.end());
}

std::vector<LightFlash*> LightFlash::InWorld(const World& world) {
  std::vector<LightFlash*> out;
  for (LightFlash* l : gLights) {
    if (&l->gameObject()->world() == &world) out.push_back(l);
  }
  return out;
}

float FlashEnvelope::Step(float target, float deltaSeconds) {
  float k = target > level_ ? attackSeconds : decaySeconds;
  level_ = SmoothTowards(level_, target, k, deltaSeconds);
  if (level_ < 0.002f && target == 0) level_ = 0;
  return level_;
}

}  // namespace engine
