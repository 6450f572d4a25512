#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "track/TrackContent.h"
#include "track/TrackGenerator.h"

// The shipped track content loaded once for a suite, and a track generator in a world of its
// own that tests build level after level with, clearing the track between levels.
class BuiltTracks : public ::testing::Test {
 protected:
  explicit BuiltTracks(uint32_t seed) : seed_(seed) {}

  static void SetUpTestSuite() {
    content = new TrackContent(
        TrackContent::Load(std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content"));
  }
  static void TearDownTestSuite() {
    delete content;
    content = nullptr;
  }
  void SetUp() override {
    engine::Random::InitState(seed_);
    engine::Log::SetQuiet(true);
    container = world.CreateObject("Container");
    generator = world.CreateObject("TrackGenerator")->AddComponent<TrackGenerator>();
    generator->trackContainers = {container};
  }
  void TearDown() override { engine::Log::SetQuiet(false); }

  // Destroys the built track.
  void Clear() {
    for (engine::Transform* child : generator->transform().children())
      world.Destroy(&child->gameObject());
    world.Frame();
  }

  inline static TrackContent* content = nullptr;
  engine::World world;
  engine::GameObject* container = nullptr;
  TrackGenerator* generator = nullptr;

 private:
  uint32_t seed_;
};
