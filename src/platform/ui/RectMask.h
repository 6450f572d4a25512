#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

/// Clips the element's children to its rectangle, for drawing and for the pointer (a scroll
/// view's viewport).
class RectMask final : public Behaviour {};

}  // namespace engine
