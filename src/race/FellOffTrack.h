#pragma once

#include "platform/core/Behaviour.h"

class Motorcycle_Controller;

// A vehicle that falls far below where its wheels last touched ground has left the track for
// good (short of a gap, off an edge): that is a crash, so the race goes on to its revive offer
// or restart instead of falling forever.
class FellOffTrack final : public engine::Behaviour {
 public:
  // Metres below the last ground contact. A track's deepest drop is a few metres.
  static constexpr float kFallDepth = 30;

  void Start() override;
  void FixedUpdate() override;

 private:
  Motorcycle_Controller* vehicle_ = nullptr;  // on the same object, so it lives as long
  float groundHeight_ = 0;
};
