#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/EventList.h"
#include "platform/core/Handle.h"

namespace engine {
class GameObject;
}

/// A generic trigger: raises authored event lists when something with its tag or on its layer
/// enters, stays in or leaves its volume or touches it, and can message a row of objects one
/// after another.
class TriggerSystemLoc final : public engine::Behaviour {
 public:
  TriggerSystemLoc();

  /// Tag that raises the events.
  std::string _InteractTag;
  /// Layer number that raises the events (-1: none).
  int _InteractLayer = -1;
  engine::EventList _triggerEnetrEvt, _triggerExitEvt, _triggerStayEvt;
  engine::EventList _colliderEnterEvt, _colliderExitEvt, _colliderStayEvt;
  /// Objects messaged one after another by `AictivateAikSathKam`.
  std::vector<engine::Handle<engine::GameObject>> aikSathKam;
  /// The operation sent to them.
  std::string methodCall;
  /// Seconds between the messages.
  float delaycall = 0.4f;

  /// Sends `methodCall` to each object of `aikSathKam`, `delaycall` seconds apart.
  void AictivateAikSathKam();
  /// One step of strong braking on the vehicle.
  void SpeedDec();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 private:
  void Raise(const engine::GameObject& other, const engine::EventList& events) const;
  engine::Sequence act();
};
