#pragma once

#include <string>
#include <variant>

namespace engine {

/// The argument of a named operation or an authored event: none, bool, int, float or text.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

/// Reads a value as a number (bools and ints convert; text and none give `fallback`).
inline float ValueAsFloat(const Value& v, float fallback = 0) {
  if (auto f = std::get_if<float>(&v)) return *f;
  if (auto i = std::get_if<int>(&v)) return float(*i);
  if (auto b = std::get_if<bool>(&v)) return *b ? 1.0f : 0.0f;
  return fallback;
}

inline int ValueAsInt(const Value& v, int fallback = 0) {
  if (auto i = std::get_if<int>(&v)) return *i;
  if (auto f = std::get_if<float>(&v)) return int(*f);
  if (auto b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return fallback;
}

}  // namespace engine
