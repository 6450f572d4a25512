#pragma once

#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "race/BodyTrigger.h"
#include "race/GameManager.h"
#include "race/UIController.h"
#include "vehicle/Motorcycle_Controller.h"

namespace tracktest {

/// A race-scene stand-in: every frame is one 0.02 s physics step, a race controller and HUD,
/// and a small vehicle (a 150 kg box tagged "Player" on the vehicle layer, with a rider body
/// volume) registered as the current one.
struct TrackScene {
  static std::unique_ptr<engine::Clock> OneStepPerFrame() {
    auto clock = std::make_unique<engine::VirtualClock>();
    clock->frameSeconds = 0.02;
    return clock;
  }

  TrackScene() {
    Motorcycle_Controller::crash = false;
    Motorcycle_Controller::crashed = false;
    Motorcycle_Controller::hasEnteredCheckpoint = false;
    Motorcycle_Controller::score = 0;
    gameManager = world.CreateObject("GameManager")->AddComponent<GameManager>();
    hud = world.CreateObject("HUD")->AddComponent<UIController>();
    bike = Vehicle({-20, 0});
    gameManager->playerBike = bike;
  }

  static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

  /// A vehicle at `at`, floating (no gravity) unless told otherwise.
  Motorcycle_Controller* Vehicle(engine::Vec2 at, bool gravity = false) {
    engine::GameObject* root = world.CreateObject("Bike");
    root->tag = "Player";
    root->layer = Layer("Motorcycle");
    root->transform().SetPosition(at);
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->mass = 150;
    body->useGravity = gravity;
    body->freezeRotation = true;
    root->AddComponent<engine::BoxCollider>()->size = {1.6f, 0.8f};
    auto* controller = root->AddComponent<Motorcycle_Controller>();
    controller->body = body;
    engine::GameObject* rider = world.CreateObject("Rider Body", &root->transform());
    controller->bodyTrigger = rider->AddComponent<BodyTrigger>();
    return controller;
  }

  /// A static trigger box centred at `at`.
  engine::GameObject* TriggerBox(std::string name, engine::Vec2 at, engine::Vec2 size,
                                 int layer = 0) {
    engine::GameObject* g = world.CreateObject(std::move(name));
    g->layer = layer;
    g->transform().SetPosition(at);
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return g;
  }

  /// A 1 m box body of 10 kg at `at` (a ragdoll part, a crate), floating; kinematic bodies meet
  /// only dynamic ones.
  engine::GameObject* Part(std::string name, engine::Vec2 at, int layer, bool trigger = false,
                           engine::Transform* parent = nullptr, bool kinematic = false) {
    engine::GameObject* g = world.CreateObject(std::move(name), parent);
    g->layer = layer;
    g->transform().SetPosition(at);
    auto* body = g->AddComponent<engine::Rigidbody>();
    body->isKinematic = kinematic;
    body->useGravity = false;
    body->mass = 10;
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->isTrigger = trigger;
    return g;
  }

  /// Puts the vehicle at `at` (a teleport: its velocity stays).
  void Move(engine::Vec2 at) { bike->transform().SetPosition(at); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame();
  }

  engine::World world{OneStepPerFrame()};
  GameManager* gameManager = nullptr;
  UIController* hud = nullptr;
  Motorcycle_Controller* bike = nullptr;
};

}  // namespace tracktest
