#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

/// An int setting: its key and the value a read gives when the key is absent.
struct IntKey {
  std::string_view name;
  int defaultValue;
};

/// A string setting: its key and the value a read gives when the key is absent.
struct StringKey {
  std::string_view name;
  std::string_view defaultValue;
};

/// The persistent key-value store: ints and strings under string keys, kept in "settings.json"
/// of a folder. Every change is written through at once, durably. Without an open folder the
/// values live in memory only.
class Settings {
 public:
  using Value = std::variant<int, std::string>;
  using Map = std::map<std::string, Value, std::less<>>;

  /// Loads the store of this folder. A file that is not a JSON object is kept aside and the store
  /// starts empty; a key of another type is logged, left out (it reads as its default) and the
  /// file kept aside, the other keys written back. A file that can't be read is left as it is:
  /// the store starts empty and is not written over it.
  static void Open(const std::filesystem::path& folder);
  /// Forgets every value and stops writing (the file stays as it is).
  static void Close();
  /// The store's file, or an empty path when none is open.
  static std::filesystem::path FilePath();

  /// The int under `key`, or `defaultValue` when absent or a string.
  static int GetInt(std::string_view key, int defaultValue);
  /// The string under `key`, or `defaultValue` when absent or an int.
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  /// The int under the key, or the key's default.
  static int Get(IntKey key) { return GetInt(key.name, key.defaultValue); }
  /// The string under the key, or the key's default.
  static std::string Get(StringKey key) { return GetString(key.name, key.defaultValue); }

  /// Stores an int and writes the file.
  static void SetInt(std::string_view key, int value);
  /// Stores a string and writes the file.
  static void SetString(std::string_view key, std::string_view value);
  /// Stores an int under the key and writes the file.
  static void Set(IntKey key, int value) { SetInt(key.name, value); }
  /// Stores a string under the key and writes the file.
  static void Set(StringKey key, std::string_view value) { SetString(key.name, value); }
  /// Stores several values with one write of the file.
  static void SetAll(std::initializer_list<std::pair<std::string_view, Value>> values);

  /// True when a value is stored under `key`.
  static bool HasKey(std::string_view key);
  /// Removes the value under `key` and writes the file.
  static void DeleteKey(std::string_view key);
  /// Every stored key with its value, sorted by key.
  static const Map& Entries();
};

}  // namespace engine
