#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

/// A wheel of a vehicle model: where it sits on the frame, its size, mass and grip.
struct WheelModel {
  engine::Vec2 position;  // metres, in the frame's space
  float radius = 0.35f;   // metres
  float mass = 1;         // kg
  float friction = 0.5f;
  engine::Color tyreColor;
  engine::Color rimColor;
};

/// A fork or swing arm: a bar from `pivot` (on the frame) to the wheel axle.
struct ForkModel {
  engine::Vec2 pivot;   // metres, in the frame's space
  float width = 0.08f;  // metres
  float mass = 0.5f;    // kg
  engine::Color color;
};

/// How the forks give: a spring along the front fork and at the swing arm's pivot.
struct SuspensionModel {
  float frequency = 4;    // Hz
  float damping = 0.7f;   // damping ratio
  float travel = 0.15f;   // metres the front fork may slide either way
  float swingLimit = 20;  // degrees the swing arm may turn either way
};

/// The tuning `VehicleSettings_Gameplay` carries for a model.
struct GameplayTuning {
  float speed = 55;
  float groundedWeightFactor = 100;
  float groundedWeightFactorFrontWheel = 150;
  float inAirRotationSpeedBack = 8;
  float inAirRotationSpeed = 5;
  float wheelieStrength = 50;
  float hopVerticalMultiplier = 70;
  float hopHorizontalMultiplier = 50;
};

/// One vehicle of the garage as the physics and the drawing see it (content/vehicles.json),
/// in catalogue order. Positions are metres in the frame's space, x forward, y up.
struct VehicleModel {
  std::string name;
  bool quad = false;  // a quad drawn side-on; otherwise a motorbike
  std::vector<std::vector<engine::Vec2>> framePolygons;  // convex, 3 to 8 points each
  float frameMass = 10;                                  // kg
  /// Where the engine and tank put the weight (frame space, metres); empty: the shapes' centre.
  std::optional<engine::Vec2> frameCenterOfMass;
  float linearDrag = 0;   // 1/s
  float angularDrag = 0;  // 1/s
  float frameFriction = 0.3f;
  engine::Color frameColor;
  engine::Color trimColor;
  ForkModel frontFork, rearFork;
  WheelModel frontWheel, rearWheel;
  SuspensionModel suspension;
  GameplayTuning gameplay;
  engine::Vec2 seat;  // where the rider's hips sit
  engine::Vec2 leftHandIK, rightHandIK, leftFootIK, rightFootIK, headLookAt, exhaust;
  std::string engineSound = "engine";
  std::string startengineSound = "ignition";
  engine::Vec2 enginePitch{0.5f, 1.8f};  // lowest and highest engine pitch
};

/// Reads and checks every vehicle model; throws `engine::ContentError` on the first fault.
std::vector<VehicleModel> LoadVehicleModels(const std::filesystem::path& file);
