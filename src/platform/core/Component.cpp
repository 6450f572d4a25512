/*
 * Hands out component class numbers from 1, leaving 0 for unattached components.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace engine {

int NextComponentClassNumber() {
  static int last = 0;
  return ++last;
}

Transform& Component::transform() const {
  return owner_->transform();
}

}  // namespace engine
