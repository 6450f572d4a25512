#include "platform/device/Settings.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Log.h"
#include "platform/device/DurableFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct SettingsState {
  fs::path file;
  Settings::Map values;
};

SettingsState& State() {
  static SettingsState state;
  return state;
}

// Reads the stored object; nullopt (with the reason) when the text is not a valid store.
std::optional<Settings::Map> ParseStore(const std::string& text, std::string& fault) {
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    fault = "not a JSON object";
    return std::nullopt;
  }
  Settings::Map values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values.emplace(key, value.get<std::string>());
    } else if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
               value <= std::numeric_limits<int>::max()) {
      values.emplace(key, value.get<int>());
    } else {
      fault = "the value of \"" + key + "\" is neither an int nor a string";
      return std::nullopt;
    }
  }
  return values;
}

void WriteStore() {
  const SettingsState& s = State();
  if (s.file.empty()) return;
  json document = json::object();
  for (const auto& [key, value] : s.values) {
    std::visit([&](const auto& v) { document[key] = v; }, value);
  }
  if (!DurableFile::Write(s.file,
                          document.dump(2, ' ', false, json::error_handler_t::replace) + "\n")) {
    Log::Line("Settings: the change is kept for this run only");
  }
}

}  // namespace

void Settings::Open(const fs::path& folder) {
  SettingsState& s = State();
  s.file = folder / "settings.json";
  s.values.clear();
  if (!fs::exists(s.file)) return;
  std::string fault = "unreadable";
  const std::optional<std::string> text = DurableFile::Read(s.file);
  std::optional<Map> values = text ? ParseStore(*text, fault) : std::nullopt;
  if (values) {
    s.values = std::move(*values);
    return;
  }
  const std::optional<fs::path> aside = DurableFile::KeepAside(s.file);
  Log::Line("Settings: " + s.file.string() + " is damaged (" + fault + "); kept as " +
            (aside ? aside->string() : std::string("it was")) + ", starting with no settings");
}

void Settings::Close() {
  State() = SettingsState{};
}

fs::path Settings::FilePath() {
  return State().file;
}

int Settings::GetInt(std::string_view key, int defaultValue) {
  const Map& values = State().values;
  const auto it = values.find(key);
  if (it == values.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
  return std::get<int>(it->second);
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
  const Map& values = State().values;
  const auto it = values.find(key);
  if (it == values.end() || !std::holds_alternative<std::string>(it->second)) {
    return std::string(defaultValue);
  }
  return std::get<std::string>(it->second);
}

void Settings::SetInt(std::string_view key, int value) {
  SetAll({{key, value}});
}

void Settings::SetString(std::string_view key, std::string_view value) {
  SetAll({{key, std::string(value)}});
}

void Settings::SetAll(std::initializer_list<std::pair<std::string_view, Value>> values) {
  Map& stored = State().values;
  for (const auto& [key, value] : values) stored.insert_or_assign(std::string(key), value);
  WriteStore();
}

bool Settings::HasKey(std::string_view key) {
  return State().values.contains(key);
}

void Settings::DeleteKey(std::string_view key) {
  Map& stored = State().values;
  const auto it = stored.find(key);
  if (it == stored.end()) return;
  stored.erase(it);
  WriteStore();
}

const Settings::Map& Settings::Entries() {
  return State().values;
}

}  // namespace engine
