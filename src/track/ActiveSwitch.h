#pragma once

#include "platform/core/Behaviour.h"

/// Lets authored events show or hide an object: its operation "SetActive" (true when called
/// without an argument) reaches it even while the object is inactive.
class ActiveSwitch final : public engine::Behaviour {
 public:
  ActiveSwitch();
};
