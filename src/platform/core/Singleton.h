#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

/// The kept-singleton rule: the first live instance keeps its object across scene loads; a
/// later one destroys its own object at once. Returns whether `self` is the instance.
template <class T>
bool ClaimKeptSingleton(T*& instance, T* self) {
  if (instance && instance != self && !instance->IsDestroyed()) {
    DestroyImmediate(self->gameObject());
    return false;
  }
  instance = self;
  DontDestroyOnLoad(self->gameObject());
  return true;
}

/// Clears the instance pointer when its owner goes.
template <class T>
void ReleaseSingleton(T*& instance, const T* self) {
  if (instance == self) instance = nullptr;
}

}  // namespace engine
