#include "platform/device/ContentJson.h"

#include <cmath>
#include <limits>

#include "platform/device/DurableFile.h"

namespace engine {
namespace {

// A member name as it appears in a JSON pointer.
std::string Escape(std::string_view key) {
  std::string escaped;
  for (const char c : key) {
    if (c == '~') {
      escaped += "~0";
    } else if (c == '/') {
      escaped += "~1";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace

ContentError::ContentError(std::filesystem::path file, std::string jsonPath, std::string fault)
    : std::runtime_error(file.string() + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + fault),
      file(std::move(file)),
      jsonPath(std::move(jsonPath)),
      fault(std::move(fault)) {}

ContentNode::ContentNode(const ContentDocument& document, const nlohmann::json& value,
                         std::string path)
    : document(&document), value(&value), path(std::move(path)) {}

void ContentNode::Fail(const std::string& fault) const {
  throw ContentError(document->File(), path, fault);
}

void ContentNode::Expect(bool (nlohmann::json::*test)() const noexcept, const char* kind) const {
  if (!(value->*test)()) Fail(std::string("expected ") + kind + ", found " + value->type_name());
}

ContentNode ContentNode::At(std::string_view key) const {
  std::optional<ContentNode> member = Find(key);
  if (!member) Fail("missing \"" + std::string(key) + "\"");
  return *member;
}

std::optional<ContentNode> ContentNode::Find(std::string_view key) const {
  Expect(&nlohmann::json::is_object, "an object");
  const auto it = value->find(key);
  if (it == value->end()) return std::nullopt;
  return ContentNode(*document, *it, path + "/" + Escape(key));
}

ContentNode ContentNode::At(size_t index) const {
  Expect(&nlohmann::json::is_array, "an array");
  if (index >= value->size()) Fail("no element " + std::to_string(index));
  return ContentNode(*document, (*value)[index], path + "/" + std::to_string(index));
}

size_t ContentNode::Size() const {
  Expect(&nlohmann::json::is_array, "an array");
  return value->size();
}

void ContentNode::AllowOnly(std::initializer_list<std::string_view> known) const {
  Expect(&nlohmann::json::is_object, "an object");
  for (const auto& item : value->items()) {
    bool found = false;
    for (const std::string_view name : known) found = found || name == item.key();
    if (!found) Fail("unknown key \"" + item.key() + "\"");
  }
}

int ContentNode::Int() const {
  Expect(&nlohmann::json::is_number_integer, "an integer");
  if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
    Fail("integer out of the 32-bit range");
  }
  return value->get<int>();
}

float ContentNode::Float() const {
  Expect(&nlohmann::json::is_number, "a number");
  const double number = value->get<double>();
  if (!std::isfinite(float(number))) Fail("number out of the 32-bit float range");
  return float(number);
}

bool ContentNode::Bool() const {
  Expect(&nlohmann::json::is_boolean, "true or false");
  return value->get<bool>();
}

std::string ContentNode::String() const {
  Expect(&nlohmann::json::is_string, "a string");
  return value->get<std::string>();
}

int ContentNode::IntOr(std::string_view key, int fallback) const {
  const std::optional<ContentNode> member = Find(key);
  return member ? member->Int() : fallback;
}

float ContentNode::FloatOr(std::string_view key, float fallback) const {
  const std::optional<ContentNode> member = Find(key);
  return member ? member->Float() : fallback;
}

bool ContentNode::BoolOr(std::string_view key, bool fallback) const {
  const std::optional<ContentNode> member = Find(key);
  return member ? member->Bool() : fallback;
}

ContentDocument::ContentDocument(std::filesystem::path path) : file(std::move(path)) {
  const std::optional<std::string> text = DurableFile::Read(file);
  if (!text) throw ContentError(file, "", "cannot be read");
  try {
    root = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& error) {  // also a number too large to hold
    throw ContentError(file, "", std::string("not valid JSON: ") + error.what());
  }
}

}  // namespace engine
