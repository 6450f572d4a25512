#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {

class VirtualCamera;

/// A zoom and a placement of the view relative to the followed target.
struct CameraFraming {
  /// Half the view's height, metres.
  float orthographicSize = 6;
  /// The view's centre relative to the target, metres.
  Vec2 offset{};
};

/// A named framing of a camera rig.
struct CameraRigState {
  /// The name it is played by ("Crash", "vid 3").
  std::string name;
  CameraFraming framing;
};

/// Drives a virtual camera's framing from named states, chosen by bool parameters (the vehicle
/// camera: "InAir", "Crash", "Finish", "Far1", "Far2") or played by name (the recording rig's
/// "vid 0" to "vid 14"). Changes of framing are smoothed.
class CameraRig final : public Behaviour {
 public:
  /// The virtual camera framed (one on this object when null).
  Handle<VirtualCamera> virtualCamera;
  /// The states the rig can take.
  std::vector<CameraRigState> states;
  /// Bool parameter → state it selects while true; the first true one wins. With none true,
  /// the rig is in the state last played (initially `defaultState`).
  std::vector<std::pair<std::string, std::string>> parameterStates;
  /// The state before any is played.
  std::string defaultState = "Default";
  /// Time constant of framing changes, seconds.
  float smoothTime = 0.45f;

  /// Sets a bool parameter (made on first use).
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// Plays a state by name; false (and nothing changes) if the rig has none of that name.
  bool SetState(std::string_view name);
  /// The state the rig is in now.
  const std::string& currentState() const;
  /// The framing of a state, or null.
  const CameraFraming* Find(std::string_view state) const;
  /// The framing now (between states while changing).
  CameraFraming framing() const { return framing_; }

  void Start() override;
  void LateUpdate() override;
  /// Moves the framing `deltaSeconds` towards the current state and applies it.
  void Step(float deltaSeconds);

 private:
  VirtualCamera* Target();
  std::vector<std::pair<std::string, bool>> bools_;
  std::string played_;
  CameraFraming framing_;
};

/// The vehicle camera: "Default" behind and ahead of the rider, "InAir" a little wider,
/// "Crash" close on the rider, "Finish" framing the finish ahead, "Far1" and "Far2" pulled back.
void SetUpVehicleCameraRig(CameraRig& rig);

/// The recording rig: fifteen side views "vid 0" … "vid 14", from close-ups to wide shots.
void SetUpRecordingCameraRig(CameraRig& rig);

}  // namespace engine
