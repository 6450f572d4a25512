#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/device/ContentJson.h"
#include "track/SegmentDescription.h"

/// Reads a track object's component ({"type": "Explosion", "radius": 4, ...}), checking its
/// fields; event lists and names of other objects are checked once the whole segment is read.
ComponentDescription ReadComponent(const engine::ContentNode& node);

/// The operations authored events may call on a component of that type.
const std::vector<std::string>& OperationsOf(std::string_view type);

/// Whether the game has a sound clip of that name.
bool IsSoundClip(const std::string& name);
