#include "menu/RotateLoading.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void RotateLoading::FixedUpdate() {
  using engine::Time;
  const float turn = Time::timeScale() == 1 ? speed * Time::fixedDeltaTime() : speed / 100;
  engine::Vec3 e = transform().localEulerAngles();
  e.z = engine::WrapAngle360(e.z + turn);
  transform().SetLocalEulerAngles(e);
}
