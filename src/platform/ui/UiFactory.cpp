/*
 * Builds UI objects in code by creating a game object, adding the layout components and copying a
 * plain definition into them.
 */
#include "platform/ui/UiFactory.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace engine {

GameObject* CreateCanvas(const CanvasDef& def) {
  GameObject* go = CreateGameObject(def.name);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->sortOrder = def.sortOrder;
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->referenceResolution = def.referenceResolution;
  scaler->matchWidthOrHeight = def.matchWidthOrHeight;
  return go;
}

GameObject* CreateUiObject(std::string name, GameObject* parent, const RectDef& def) {
  // A null parent makes a root object, with no canvas above it to place it.
  GameObject* go = CreateGameObject(std::move(name), parent ? &parent->transform() : nullptr);
  // Without this component PlaceChild would stretch the object over its whole parent.
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = def.anchorMin;
  rt->anchorMax = def.anchorMax;
  rt->pivot = def.pivot;
  rt->sizeDelta = def.size;
  rt->SetAnchoredPosition(def.position);
  return go;
}

}  // namespace engine
