#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/device/ContentJson.h"

// Small readers shared by the vehicle and rider content files.

/// A point [x, y] in metres.
engine::Vec2 ReadPoint(const engine::ContentNode& node);
/// A colour "#rrggbb".
engine::Color ReadColor(const engine::ContentNode& node);
/// A positive, finite number.
float ReadPositive(const engine::ContentNode& node);
/// A number from `min` to `max`.
float ReadInRange(const engine::ContentNode& node, float min, float max);
/// A non-empty string.
std::string ReadName(const engine::ContentNode& node);
