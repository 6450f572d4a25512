#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace physics_test {

using namespace engine;

/// A world whose every frame is one 0.02 s fixed step.
inline std::unique_ptr<Clock> OneStepPerFrame() {
  auto clock = std::make_unique<VirtualClock>();
  clock->frameSeconds = 0.02;
  return clock;
}

struct Scene {
  World world{OneStepPerFrame()};

  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Frame();
  }
  /// A static slab 100 m wide whose top is at `top`.
  GameObject* Ground(float top = 0, int layer = 0) {
    GameObject* g = world.CreateObject("ground");
    g->layer = layer;
    g->transform().SetPosition({0, top - 0.5f});
    g->AddComponent<BoxCollider>()->size = {100, 1};
    return g;
  }
  /// A dynamic box of 1 kg centred at `at`.
  GameObject* Box(std::string name, Vec2 at, int layer = 0, Vec2 size = {1, 1}) {
    GameObject* b = world.CreateObject(std::move(name));
    b->layer = layer;
    b->transform().SetPosition(at);
    b->AddComponent<Rigidbody>();
    b->AddComponent<BoxCollider>()->size = size;
    return b;
  }
};

/// Writes every physics call it gets as "<object>.<call>:<other object>".
class Recorder final : public Behaviour {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void OnTriggerEnter(Collider& o) override { Write("TriggerEnter", o); }
  void OnTriggerStay(Collider& o) override { Write("TriggerStay", o); }
  void OnTriggerExit(Collider& o) override { Write("TriggerExit", o); }
  void OnCollisionEnter(const Collision& c) override {
    Write("CollisionEnter", *c.collider);
    lastEnter = c;
  }
  void OnCollisionStay(const Collision& c) override { Write("CollisionStay", *c.collider); }
  void OnCollisionExit(const Collision& c) override { Write("CollisionExit", *c.collider); }

  Collision lastEnter;

 private:
  void Write(const char* call, Collider& other) {
    log_.push_back(gameObject()->name + "." + call + ":" + other.gameObject()->name);
  }
  std::vector<std::string>& log_;
};

}  // namespace physics_test
