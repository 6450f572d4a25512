#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/device/ContentJson.h"
#include "track/SegmentDescription.h"

/// The effect templates segments name ("explosion", "fire"), from content/tracks/effects.json.
using EffectDescriptions = std::map<std::string, ObjectDescription, std::less<>>;

/// Reads content/tracks/effects.json. Throws `engine::ContentError` with file, JSON path and
/// fault.
EffectDescriptions ReadEffectsFile(const std::filesystem::path& file);

/// Reads and checks one segment file against the list it is in: its kind, ground, gates and
/// pickups, and every name its track objects refer to. Throws `engine::ContentError`.
SegmentDescription ReadSegmentFile(const std::filesystem::path& file, SegmentKind expected,
                                   const EffectDescriptions& effects);

/// Reads one object of a segment or an effect.
ObjectDescription ReadObject(const engine::ContentNode& node);

/// The JSON name of a segment kind ("start", "middle", ...).
const char* SegmentKindName(SegmentKind kind);
