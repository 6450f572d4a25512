#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"

/// One rider of the garage as the physics and the drawing see it (content/riders.json), in
/// catalogue order. Lengths are metres.
struct RiderModel {
  std::string name;
  float torso = 0.55f;  // hips to shoulders
  float headRadius = 0.13f;
  float upperArm = 0.3f, forearm = 0.3f;
  float thigh = 0.42f, shin = 0.42f;
  float limbWidth = 0.1f;
  float torsoMass = 4, limbMass = 0.6f;  // kg; the head counts with the torso
  engine::Color skin, hair, helmet, visor, suit, suitTrim, gloves, boots;
  /// The garage portrait in words: skin, hair, helmet and suit.
  std::string portraitSkin, portraitHair, portraitHelmet, portraitSuit;
};

/// Reads and checks every rider; throws `engine::ContentError` on the first fault.
std::vector<RiderModel> LoadRiderModels(const std::filesystem::path& file);
