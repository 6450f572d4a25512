#include "menu/EditorButton.h"

#include "platform/core/Log.h"

void EditorButton::Update() {
  if (buttonDisplayName) {
    engine::Log::Line("Function1");
  } else if (buttonDisplayName2) {
    engine::Log::Line("Function2");
  }
  buttonDisplayName = false;
  buttonDisplayName2 = false;
}
