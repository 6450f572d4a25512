#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Value.h"
#include "platform/device/ContentJson.h"

// Reads of the shapes track content is written in; each throws `engine::ContentError` naming
// the file and the value's JSON path.

/// [x, y].
engine::Vec2 ReadVec2(const engine::ContentNode& node);
/// [x, y] or [x, y, z].
engine::Vec3 ReadVec3(const engine::ContentNode& node);
/// [min, max] with min <= max.
engine::Vec2 ReadRange(const engine::ContentNode& node);
/// "#rrggbb" or "#rrggbbaa".
engine::Color ReadColor(const engine::ContentNode& node);
/// [[x, y], ...] with at least `least` points.
std::vector<engine::Vec2> ReadPoints(const engine::ContentNode& node, size_t least);
/// true, an integer, a number or a text.
engine::Value ReadValue(const engine::ContentNode& node);
/// Member `key` read as text, or `fallback` when absent.
std::string StringOr(const engine::ContentNode& node, std::string_view key, std::string fallback);
/// A list of texts.
std::vector<std::string> ReadStrings(const engine::ContentNode& node);
/// A layer name ("Default", "LevelTriggers") as its number.
int ReadLayer(const engine::ContentNode& node);
