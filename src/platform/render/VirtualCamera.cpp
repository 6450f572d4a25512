#include "platform/render/VirtualCamera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Smoothing.h"

namespace engine {
namespace {
std::vector<VirtualCamera*> gVirtualCameras;
uint64_t gEnableCount = 0;
}  // namespace

void VirtualCamera::OnEnable() {
  enabledOrder_ = ++gEnableCount;
  gVirtualCameras.push_back(this);
}

void VirtualCamera::OnDisable() {
  gVirtualCameras.erase(std::remove(gVirtualCameras.begin(), gVirtualCameras.end(), this),
                        gVirtualCameras.end());
}

Vec2 VirtualCamera::DesiredCentre() const {
  Transform* f = follow.Get();
  Transform* l = lookAt.Get();
  if (!f && !l) return transform().position().xy();
  Vec2 c = (f ? f : l)->position().xy() + followOffset;
  if (f && l && f != l) c = c + (l->position().xy() - c) * lookAtWeight;
  return c;
}

Transform* VirtualCamera::Framed() const {
  return follow ? follow.Get() : lookAt.Get();
}

void VirtualCamera::UpdateState(float deltaSeconds) {
  Transform* framed = Framed();
  if (!framed && (follow.lost() || lookAt.lost())) return;
  if (framed && framed != framed_.Get()) placed_ = false;
  framed_ = framed;
  Vec2 goal = DesiredCentre();
  if (!placed_) {
    centre_ = goal;
    size_ = orthographicSize;
    placed_ = true;
    return;
  }
  centre_ = SmoothTowards(centre_, goal, damping, deltaSeconds);
  size_ = SmoothTowards(size_, orthographicSize, damping, deltaSeconds);
}

std::vector<VirtualCamera*> VirtualCamera::InWorld(const World& world) {
  std::vector<VirtualCamera*> out;
  for (VirtualCamera* v : gVirtualCameras) {
    if (&v->gameObject()->world() == &world) out.push_back(v);
  }
  return out;
}

VirtualCamera* VirtualCamera::Live(const World& world) {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : gVirtualCameras) {
    if (&v->gameObject()->world() != &world) continue;
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->enabledOrder_ > best->enabledOrder_)) {
      best = v;
    }
  }
  return best;
}

}  // namespace engine
