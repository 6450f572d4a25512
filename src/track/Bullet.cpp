/*
 * Moves by game time but ages by real time, so a zero time step stops its motion without
 * prolonging its life.
 */
#include "track/Bullet.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

void Bullet::Start() {
  spawnTime = engine::Time::realtimeSinceStartup();
}

void Bullet::Update() {
  // The epsilon lets a frame that falls short of two seconds only by rounding count as expired.
  if (engine::Time::realtimeSinceStartup() - spawnTime >= kLifetime - engine::kTimeEpsilon) {
    gameObject()->world().Destroy(gameObject());
    return;
  }
  engine::Transform& t = transform();
  t.SetPosition(t.position() + t.right() * (kSpeed * engine::Time::deltaTime()));
}
