#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The named parameters of an animation controller. Each is declared with its kind; reading or
/// writing an undeclared name, or one of another kind, logs once per name and does nothing.
class AnimationParameters {
 public:
  enum class Kind { Bool, Int, Float, Trigger };

  /// Declares a parameter with its starting value.
  void Add(std::string name, Kind kind, float initial = 0.0f);
  bool Has(std::string_view name) const { return values.find(name) != values.end(); }

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  /// Raises a trigger; it stays raised until a transition uses it or `ResetTrigger`.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  /// Whether the trigger is raised.
  bool GetTrigger(std::string_view name) const;

 private:
  struct Entry {
    Kind kind;
    double value;  // wide enough for any int
  };
  Entry* Find(std::string_view name, Kind kind);
  const Entry* Find(std::string_view name, Kind kind) const;

  std::map<std::string, Entry, std::less<>> values;
};

}  // namespace engine
