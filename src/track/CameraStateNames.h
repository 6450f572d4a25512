#pragma once

/// The race scene's state-driven virtual camera: camera-switch zones find its animation
/// controller by this object name.
inline constexpr const char* kVehicleCameraStateObjectName = "CM StateDrivenCamera";
