#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Content files are small; a larger one is refused before it is read.
inline constexpr std::uintmax_t kMaxContentFileBytes = 4 << 20;

/// A fault in authored content: the file, the JSON path inside it and what is wrong.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::filesystem::path file, std::string jsonPath, std::string fault);
  /// The content file.
  const std::filesystem::path& File() const { return file; }
  /// The JSON pointer of the faulty value ("/vehicles/3/Coins_To_Buy"; "" for the whole file).
  const std::string& JsonPath() const { return jsonPath; }
  /// What is wrong.
  const std::string& Fault() const { return fault; }

 private:
  std::filesystem::path file;
  std::string jsonPath;
  std::string fault;
};

class ContentDocument;

/// One value of a content document. Every read checks the type and range and throws
/// `ContentError` naming the file and this value's JSON path.
class ContentNode {
 public:
  /// The member `key` of this object; a fault when it is absent.
  ContentNode At(std::string_view key) const;
  /// The member `key` of this object, or nullopt when it is absent.
  std::optional<ContentNode> Find(std::string_view key) const;
  /// Element `index` of this array.
  ContentNode At(size_t index) const;
  /// The number of elements of this array.
  size_t Size() const;
  /// A fault when this object has a member not named in `known` (catches misspelt keys).
  void AllowOnly(std::initializer_list<std::string_view> known) const;

  /// This value as a 32-bit int.
  int Int() const;
  /// This value as a 32-bit float (ints are accepted).
  float Float() const;
  /// This value as a bool.
  bool Bool() const;
  /// This value as a string.
  std::string String() const;

  /// The member `key` read with `Int`, or `fallback` when absent.
  int IntOr(std::string_view key, int fallback) const;
  /// The member `key` read with `Float`, or `fallback` when absent.
  float FloatOr(std::string_view key, float fallback) const;
  /// The member `key` read with `Bool`, or `fallback` when absent.
  bool BoolOr(std::string_view key, bool fallback) const;

  /// This text as the name of a file inside `folder`, where a list's entries are: a relative
  /// path without "..", that leads to an existing file and stays inside `folder` when its links
  /// are followed. A fault at this entry otherwise.
  std::filesystem::path FileIn(const std::filesystem::path& folder) const;

  /// This value's JSON pointer.
  const std::string& Path() const { return path; }
  /// Throws a `ContentError` about this value.
  [[noreturn]] void Fail(const std::string& fault) const;
  /// `error`, a fault in the file this entry names, with this entry added to its fault.
  ContentError NamedHere(const ContentError& error) const;

 private:
  friend class ContentDocument;
  ContentNode(const ContentDocument& document, const nlohmann::json& value, std::string path);
  void Expect(bool (nlohmann::json::*test)() const noexcept, const char* kind) const;

  const ContentDocument* document;
  const nlohmann::json* value;
  std::string path;
};

/// A parsed content file (JSON).
class ContentDocument {
 public:
  /// Reads and parses the file; throws `ContentError` when it is missing, not a regular file,
  /// larger than `kMaxContentFileBytes` or not JSON.
  explicit ContentDocument(std::filesystem::path file);
  /// The document's top value.
  ContentNode Root() const { return ContentNode(*this, root, ""); }
  /// The file it was read from.
  const std::filesystem::path& File() const { return file; }

 private:
  std::filesystem::path file;
  nlohmann::json root;
};

}  // namespace engine
