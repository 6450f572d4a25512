#pragma once

#include "platform/physics/Joint.h"

namespace engine {

/// Holds the two bodies in the pose they had when it was made.
class FixedJoint final : public Joint {
 protected:
  b2Joint* Create(b2World& world, const Ends& ends) override;
  void ApplySettings(b2Joint&) override {}
};

}  // namespace engine
