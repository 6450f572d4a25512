#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/core/Value.h"

namespace engine {

class Collider;
class Collision;

/// A component with the frame's lifecycle calls, in this order: Awake (once the object is
/// first active), OnEnable, Start (before its first step or frame), FixedUpdate, Update,
/// LateUpdate, OnDisable, OnDestroy. Physics calls come after each physics step.
class Behaviour : public Component {
 public:
  Behaviour* AsBehaviour() final { return this; }
  /// Whether the behaviour gets its calls; its sequences run on either way.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  /// Starts a timed sequence: it runs at once up to its first wait. It stops with this behaviour
  /// or when the object is deactivated.
  SequenceHandle StartCoroutine(Sequence sequence);
  void StopCoroutine(SequenceHandle handle);
  void StopAllCoroutines();
  bool IsRunning(SequenceHandle handle) const;

  /// Names an operation so it can be invoked later, sent to the object, or called by an
  /// authored event list.
  void DefineOperation(std::string name, std::function<void(const Value&)> operation);
  void DefineOperation(std::string name, std::function<void()> operation);
  bool HasOperation(std::string_view name) const;
  /// Calls a named operation now; false if this behaviour has none of that name.
  bool CallOperation(std::string_view name, const Value& argument = {});
  /// Calls the named operation after `delaySeconds` of game time.
  void Invoke(std::string name, float delaySeconds);
  bool IsInvoking(std::string_view name) const;
  void CancelInvoke(std::string_view name);
  void CancelInvoke();

 private:
  friend class World;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable hasn't since
  std::vector<std::pair<std::string, std::function<void(const Value&)>>> operations_;
};

}  // namespace engine
