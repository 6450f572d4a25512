/*
 * Gives a behaviour its enabled switch, timed sequences and named operations. Operations are kept
 * here as name and function pairs, while sequences and delayed invokes are handed to the object's
 * world with this behaviour as their owner. These calls go through the owning object, so the
 * behaviour must be attached first.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  // Setting the same value again must not trigger another refresh in the world.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  gameObject()->world().RefreshEnabled(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && gameObject()->activeInHierarchy();
}

SequenceHandle Behaviour::StartCoroutine(Sequence sequence) {
  // A destroyed or inactive owner gets an empty handle and the sequence never starts; the enabled
  // flag is not consulted.
  if (IsDestroyed() || !gameObject()->activeInHierarchy()) return {};
  return gameObject()->world().sequences().Start(this, std::move(sequence));
}

void Behaviour::StopCoroutine(SequenceHandle handle) {
  gameObject()->world().sequences().Stop(handle);
}

void Behaviour::StopAllCoroutines() {
  gameObject()->world().sequences().StopAll(this);
}

bool Behaviour::IsRunning(SequenceHandle handle) const {
  return gameObject()->world().sequences().IsRunning(handle);
}

void Behaviour::DefineOperation(std::string name, std::function<void(const Value&)> operation) {
  for (auto& [n, op] : operations_) {
    if (n == name) {
      // Replacing in place keeps names unique, which lets lookups stop at the first match.
      op = std::move(operation);
      return;
    }
  }
  operations_.emplace_back(std::move(name), std::move(operation));
}

void Behaviour::DefineOperation(std::string name, std::function<void()> operation) {
  // The wrapper drops the argument, so both kinds of operation share one list and one call path.
  DefineOperation(std::move(name), [op = std::move(operation)](const Value&) { op(); });
}

bool Behaviour::HasOperation(std::string_view name) const {
  for (auto& entry : operations_) {
    if (entry.first == name) return true;
  }
  return false;
}

bool Behaviour::CallOperation(std::string_view name, const Value& argument) {
  for (auto& [n, op] : operations_) {
    if (n == name) {
      auto call = op;  // the operation may redefine itself
      call(argument);
      return true;
    }
  }
  return false;
}

void Behaviour::Invoke(std::string name, float delaySeconds) {
  gameObject()->world().ScheduleInvoke(*this, std::move(name), delaySeconds);
}

bool Behaviour::IsInvoking(std::string_view name) const {
  return gameObject()->world().IsInvoking(*this, name);
}

void Behaviour::CancelInvoke(std::string_view name) {
  gameObject()->world().CancelInvoke(*this, name);
}

void Behaviour::CancelInvoke() {
  gameObject()->world().CancelInvoke(*this, {});
}

}  // namespace engine
