#include "menu/CustomSceneEvent.h"

CustomSceneEvent::CustomSceneEvent() {
  DefineOperation("CallEvent", [this] { CallEvent(); });
}

void CustomSceneEvent::CallEvent() {
  customEvent.Invoke();
}
