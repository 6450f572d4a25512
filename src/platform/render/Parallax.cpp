/*
 * Enabling and disabling both raise one shared counter, so an off-on pair still shows.
 */
#include "platform/render/Parallax.h"

namespace engine {
namespace {
int gGeneration = 0;
}

void Parallax::OnEnable() {
  ++gGeneration;
}

void Parallax::OnDisable() {
  ++gGeneration;
}

int Parallax::generation() {
  return gGeneration;
}

}  // namespace engine
