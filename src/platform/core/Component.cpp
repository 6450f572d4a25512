#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}

}  // namespace engine
