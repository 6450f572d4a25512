/*
 * Maps a call without an argument to true, and any other argument to whether its integer value is
 * non-zero.
 */
#include "track/ActiveSwitch.h"

#include <variant>

#include "platform/core/GameObject.h"

ActiveSwitch::ActiveSwitch() {
  DefineOperation("SetActive", [this](const engine::Value& v) {
    bool active = std::holds_alternative<std::monostate>(v) || engine::ValueAsInt(v) != 0;
    gameObject()->SetActive(active);
  });
}
