#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/device/ContentJson.h"
#include "track/ContentReading.h"

// Small readers shared by the vehicle and rider content files (points and colours are read as
// the track content reads them).

/// A positive, finite number.
float ReadPositive(const engine::ContentNode& node);
/// A number from `min` to `max`.
float ReadInRange(const engine::ContentNode& node, float min, float max);
/// A non-empty string.
std::string ReadName(const engine::ContentNode& node);
