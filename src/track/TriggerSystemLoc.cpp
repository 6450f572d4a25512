#include "track/TriggerSystemLoc.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "track/TrackVehicle.h"

TriggerSystemLoc::TriggerSystemLoc() {
  DefineOperation("AictivateAikSathKam", [this] { AictivateAikSathKam(); });
  DefineOperation("SpeedDec", [this] { SpeedDec(); });
}

void TriggerSystemLoc::Raise(const engine::GameObject& other,
                             const engine::EventList& events) const {
  // A match by tag and by layer raises the list twice.
  if (other.tag == _InteractTag) events.Invoke();
  if (other.layer == _InteractLayer) events.Invoke();
}

void TriggerSystemLoc::OnTriggerEnter(engine::Collider& other) {
  Raise(*other.gameObject(), _triggerEnetrEvt);
}
void TriggerSystemLoc::OnTriggerStay(engine::Collider& other) {
  Raise(*other.gameObject(), _triggerStayEvt);
}
void TriggerSystemLoc::OnTriggerExit(engine::Collider& other) {
  Raise(*other.gameObject(), _triggerExitEvt);
}
void TriggerSystemLoc::OnCollisionEnter(const engine::Collision& collision) {
  Raise(*collision.gameObject(), _colliderEnterEvt);
}
void TriggerSystemLoc::OnCollisionStay(const engine::Collision& collision) {
  Raise(*collision.gameObject(), _colliderStayEvt);
}
void TriggerSystemLoc::OnCollisionExit(const engine::Collision& collision) {
  Raise(*collision.gameObject(), _colliderExitEvt);
}

void TriggerSystemLoc::AictivateAikSathKam() {
  StartCoroutine(act());
}

engine::Sequence TriggerSystemLoc::act() {
  for (size_t i = 0; i < aikSathKam.size(); ++i) {
    co_await engine::WaitForSeconds{delaycall};
    if (engine::GameObject* target = aikSathKam[i].Get()) target->SendMessage(methodCall);
  }
}

void TriggerSystemLoc::SpeedDec() {
  if (Motorcycle_Controller* bike = CurrentVehicle()) bike->SpeedDecerese();
}
