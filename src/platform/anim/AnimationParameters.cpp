/*
 * Keeps named values of four kinds in one map, with a double behind each. Setters and getters go
 * through Find, which demands both the name and the kind, so a mismatch turns a write into nothing
 * and a read into false or 0. Triggers are stored like bools, and reading one does not lower it.
 */
#include "platform/anim/AnimationParameters.h"

#include <cmath>
#include <set>

#include "platform/core/Log.h"

namespace engine {
namespace {

// An authoring slip repeats every frame; say so once per name.
void Complain(std::string_view name) {
  // Shared by all parameter sets in the process, so a name reported for one is not reported again
  // for another.
  static std::set<std::string, std::less<>> told;
  if (told.insert(std::string(name)).second) {
    Log::Line("animation: no parameter \"" + std::string(name) + "\" of that kind");
  }
}

}  // namespace

void AnimationParameters::Add(std::string name, Kind kind, float initial) {
  // Adding a name again replaces its kind as well as its value. For a bool or trigger any initial
  // value but 0 counts as set.
  values[std::move(name)] = {kind, initial};
}

AnimationParameters::Entry* AnimationParameters::Find(std::string_view name, Kind kind) {
  auto it = values.find(name);
  if (it == values.end() || it->second.kind != kind) {
    Complain(name);
    return nullptr;
  }
  return &it->second;
}

const AnimationParameters::Entry* AnimationParameters::Find(std::string_view name,
                                                            Kind kind) const {
  // The lookup itself modifies nothing in the map, so casting const away merely shares the code.
  return const_cast<AnimationParameters*>(this)->Find(name, kind);
}

void AnimationParameters::SetBool(std::string_view name, bool value) {
  if (Entry* e = Find(name, Kind::Bool)) e->value = value ? 1.0 : 0.0;
}

bool AnimationParameters::GetBool(std::string_view name) const {
  const Entry* e = Find(name, Kind::Bool);
  return e && e->value != 0.0;
}

void AnimationParameters::SetInteger(std::string_view name, int value) {
  if (Entry* e = Find(name, Kind::Int)) e->value = value;
}

int AnimationParameters::GetInteger(std::string_view name) const {
  const Entry* e = Find(name, Kind::Int);
  return e ? int(e->value) : 0;
}

void AnimationParameters::SetFloat(std::string_view name, float value) {
  // NaN and infinities are stored as 0, which keeps them from spreading through this setter into
  // conditions and poses.
  if (Entry* e = Find(name, Kind::Float)) e->value = std::isfinite(value) ? value : 0.0f;
}

float AnimationParameters::GetFloat(std::string_view name) const {
  const Entry* e = Find(name, Kind::Float);
  return e ? float(e->value) : 0.0f;
}

void AnimationParameters::SetTrigger(std::string_view name) {
  if (Entry* e = Find(name, Kind::Trigger)) e->value = 1.0;
}

void AnimationParameters::ResetTrigger(std::string_view name) {
  if (Entry* e = Find(name, Kind::Trigger)) e->value = 0.0;
}

bool AnimationParameters::GetTrigger(std::string_view name) const {
  const Entry* e = Find(name, Kind::Trigger);
  return e && e->value != 0.0;
}

}  // namespace engine
