#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "track/CameraStateNames.h"

namespace engine {
class Animator;
class CameraRig;
}  // namespace engine

/// A zone that switches animation states and parameters when something enters or leaves it;
/// by default it drives the vehicle camera's state machine. The race scene's vehicle camera is a
/// camera rig rather than an animation controller: a record found without a controller drives
/// the rig's states and bool parameters instead (it has no other kinds).
class PlayAnimationByTrigger final : public engine::Behaviour {
 public:
  struct BoolParameter {
    std::string name;
    bool value = false;
  };
  struct IntParameter {
    std::string name;
    int value = 0;
  };
  struct FloatParameter {
    std::string name;
    float value = 0;
  };
  struct TriggerParameter {
    std::string name;
    bool state = true;
  };
  /// What to do on entering or on leaving.
  struct AnimatorTriggerEvent {
    bool useThisTriggerEvent = false;
    engine::Handle<engine::Animator> animator;
    /// The camera rig it drives when there is no animation controller.
    engine::Handle<engine::CameraRig> cameraRig;
    /// Without an `animator`, take the one on the object named `animatorGOName`.
    bool getAnimatorByGOName = true;
    std::string animatorGOName = kVehicleCameraStateObjectName;
    /// Tags that set it off.
    std::vector<std::string> activatorTags;
    /// One state per animation layer; an empty name fades the layer out to "Null".
    std::vector<std::string> stateNamesByLayer;
    std::vector<BoolParameter> setBool;
    std::vector<IntParameter> setInt;
    std::vector<FloatParameter> setFloat;
    std::vector<TriggerParameter> setTrigger;
  };

  AnimatorTriggerEvent triggerEnterEvent;
  AnimatorTriggerEvent triggerExitEvent;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  static void Apply(const AnimatorTriggerEvent& record, const std::string& tag);
  static void ApplyToRig(const AnimatorTriggerEvent& record, engine::CameraRig& rig);
};
