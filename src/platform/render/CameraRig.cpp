/*
 * Picks a named framing from bool parameters or the last played state, smooths towards it and
 * writes the result to a virtual camera. Start adopts the initial framing outright, and each
 * LateUpdate then advances it through Step. The two set-up functions fill a rig with ready-made
 * states.
 */
#include "platform/render/CameraRig.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Smoothing.h"
#include "platform/render/VirtualCamera.h"

namespace engine {

void CameraRig::SetBool(std::string_view name, bool value) {
  for (auto& [n, v] : bools_) {
    if (n == name) {
      v = value;
      return;
    }
  }
  bools_.emplace_back(std::string(name), value);
}

// A parameter that was never set reads as false.
bool CameraRig::GetBool(std::string_view name) const {
  for (auto& [n, v] : bools_) {
    if (n == name) return v;
  }
  return false;
}

// The name is stored even while a true parameter overrides it, and takes effect once none is true.
bool CameraRig::SetState(std::string_view name) {
  if (!Find(name)) return false;
  played_ = std::string(name);
  return true;
}

// Returns a reference into the rig's own strings, so changing those fields or playing another
// state can alter or invalidate it.
const std::string& CameraRig::currentState() const {
  for (auto& [parameter, state] : parameterStates) {
    if (GetBool(parameter)) return state;
  }
  return played_.empty() ? defaultState : played_;
}

// The pointer leads into `states` and must not be kept across changes to that vector. With
// duplicate names the first wins.
const CameraFraming* CameraRig::Find(std::string_view state) const {
  for (const CameraRigState& s : states) {
    if (s.name == state) return &s.framing;
  }
  return nullptr;
}

VirtualCamera* CameraRig::Target() {
  if (VirtualCamera* v = virtualCamera.Get()) return v;
  return gameObject()->GetComponent<VirtualCamera>();
}

void CameraRig::Start() {
  // Taking the framing whole avoids a visible zoom from the default values when the rig starts.
  if (const CameraFraming* f = Find(currentState())) framing_ = *f;
  Step(0);
}

void CameraRig::LateUpdate() {
  Step(Time::deltaTime());
}

void CameraRig::Step(float deltaSeconds) {
  // An unknown state name leaves the framing where it is, but it is still written to the virtual
  // camera below.
  if (const CameraFraming* goal = Find(currentState())) {
    framing_.orthographicSize =
        SmoothTowards(framing_.orthographicSize, goal->orthographicSize, smoothTime, deltaSeconds);
    framing_.offset = SmoothTowards(framing_.offset, goal->offset, smoothTime, deltaSeconds);
  }
  if (VirtualCamera* v = Target()) {
    v->orthographicSize = framing_.orthographicSize;
    v->followOffset = framing_.offset;
  }
}

void SetUpVehicleCameraRig(CameraRig& rig) {
  rig.states = {
      {"Default", {6.5f, {3.0f, 1.2f}}}, {"InAir", {7.6f, {3.5f, 0.6f}}},
      {"Crash", {4.2f, {0.0f, 0.4f}}},   {"Finish", {5.5f, {4.5f, 1.0f}}},
      {"Far1", {9.5f, {4.5f, 2.0f}}},    {"Far2", {13.0f, {6.0f, 3.0f}}},
  };
  // Order is priority: with "Crash" and "InAir" both true, "Crash" is chosen because it is listed
  // first.
  rig.parameterStates = {{"Finish", "Finish"},
                         {"Crash", "Crash"},
                         {"Far2", "Far2"},
                         {"Far1", "Far1"},
                         {"InAir", "InAir"}};
  rig.defaultState = "Default";
}

void SetUpRecordingCameraRig(CameraRig& rig) {
  // Close to wide, centred, ahead, behind, low and high: each view is its own shot.
  static constexpr CameraFraming kShots[15] = {
      {3.0f, {0.0f, 0.3f}},   {3.5f, {1.5f, 0.5f}},  {3.5f, {-1.5f, 0.5f}}, {4.5f, {0.0f, 1.5f}},
      {4.5f, {2.5f, -0.5f}},  {5.5f, {-3.0f, 1.0f}}, {6.0f, {4.0f, 2.0f}},  {6.5f, {0.0f, -1.0f}},
      {7.5f, {5.0f, 1.0f}},   {8.0f, {-5.0f, 2.5f}}, {9.0f, {2.0f, 4.0f}},  {10.0f, {7.0f, 2.0f}},
      {11.0f, {-6.0f, 3.0f}}, {13.0f, {0.0f, 5.0f}}, {16.0f, {8.0f, 6.0f}},
  };
  rig.states.clear();
  for (int i = 0; i < 15; ++i) rig.states.push_back({"vid " + std::to_string(i), kShots[i]});
  // With no parameter mappings, the state depends only on SetState and the default.
  rig.parameterStates.clear();
  rig.defaultState = "vid 0";
}

}  // namespace engine
