#include "platform/device/Settings.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/DurableFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct SettingsState {
  fs::path file;
  Settings::Map values;
  bool behind = false;  // the last write failed (logged once until one succeeds)
};

SettingsState& State() {
  static SettingsState state;
  return state;
}

void WriteStore() {
  SettingsState& s = State();
  if (s.file.empty()) return;
  json document = json::object();
  auto& keys = document.get_ref<json::object_t&>();
  for (const auto& [key, value] : s.values) {
    std::visit([&](const auto& v) { keys.emplace_hint(keys.end(), key, v); }, value);
  }
  const bool written = DurableFile::Write(
      s.file, document.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
  if (!written && !s.behind) {
    Log::Line("Settings: " + s.file.string() +
              " is not written; the changes are kept for this run");
  }
  s.behind = !written;
}

// At most this many wrong values are logged one by one; the rest are counted.
constexpr size_t kFaultsLogged = 20;

// A parse error's reason without the library's prefix and position ("syntax error while
// parsing value - invalid literal; last read: 'x'").
std::string ParseReason(const json::parse_error& error) {
  const std::string text = error.what();
  const size_t column = text.find("column ");
  const size_t colon = text.find(": ", column == std::string::npos ? 0 : column);
  return colon == std::string::npos ? text : text.substr(colon + 2);
}

// A value, for a message: "0.5 (a number with a fraction)".
std::string Describe(const json& value) {
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  if (value.is_number_integer()) return text + " (beyond the int range)";
  if (value.is_number_float()) return text + " (a number with a fraction)";
  return text + " (" + value.type_name() + ")";
}

struct ParsedStore {
  Settings::Map values;
  std::vector<std::string> wrongValues;  // "\"Volume\" is 0.5 (...)", in key order
};

// Reads the stored object. nullopt (with the byte position and reason) when the text is not a
// JSON object; a key whose value is neither an int nor a string is left out and named.
std::optional<ParsedStore> ParseStore(const std::string& text, std::string& fault) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::parse_error& error) {
    fault = "byte " + std::to_string(error.byte) + ": " + ParseReason(error);
    return std::nullopt;
  } catch (const json::exception&) {
    // The parser's other complaint: a number too large for any type.
    fault = "a number too large to hold";
    return std::nullopt;
  }
  if (!document.is_object()) {
    fault = std::string("the whole file is ") + document.type_name() + ", not an object of keys";
    return std::nullopt;
  }
  ParsedStore store;
  // The document's keys come sorted as the map sorts them: each goes in at the end.
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      store.values.emplace_hint(store.values.end(), key, value.get<std::string>());
    } else if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
               value <= std::numeric_limits<int>::max()) {
      store.values.emplace_hint(store.values.end(), key, value.get<int>());
    } else {
      store.wrongValues.push_back("\"" + key + "\" is " + Describe(value));
    }
  }
  return store;
}

// Names each wrong value, then keeps the file aside and writes back the good keys.
void SetAsideWrongValues(const fs::path& file, const std::vector<std::string>& wrongValues) {
  for (size_t i = 0; i < wrongValues.size() && i < kFaultsLogged; ++i) {
    Log::Line("Settings: " + file.string() + ": " + wrongValues[i] +
              ", not an int or a string; it reads as its default");
  }
  if (wrongValues.size() > kFaultsLogged) {
    Log::Line("Settings: " + file.string() + ": " +
              std::to_string(wrongValues.size() - kFaultsLogged) + " more keys like these");
  }
  const std::optional<fs::path> aside = DurableFile::KeepAside(file);
  if (!aside) return;
  Log::Line("Settings: " + file.string() + " is kept as " + aside->string() +
            "; the other keys keep their values");
  WriteStore();
}

}  // namespace

void Settings::Open(const fs::path& folder) {
  SettingsState& s = State();
  s.file = folder / "settings.json";
  s.values.clear();
  const FileContents read = DurableFile::ReadFile(s.file);
  if (read.outcome == FileContents::Outcome::Absent) return;
  if (read.outcome == FileContents::Outcome::Unreadable) {
    Log::Line("Settings: cannot read " + s.file.string() + " (" + read.fault +
              "); it is left as it is, and the settings start empty for this run");
    return;
  }
  std::string fault;
  std::optional<ParsedStore> store = ParseStore(read.contents, fault);
  if (store) {
    s.values = std::move(store->values);
    if (!store->wrongValues.empty()) SetAsideWrongValues(s.file, store->wrongValues);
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
