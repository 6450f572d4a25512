#include "platform/device/ContentJson.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/device/PathText.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// The longest name of one file or folder the file systems we run on allow.
constexpr size_t kMaxNameBytes = 255;

std::string ErrnoText() {
  return std::error_code(errno, std::generic_category()).message();
}

// Reads a content file into `text`; returns what is wrong, or "" when it was read. The file is
// opened without waiting (a FIFO would block), must be a regular file, and is read no further
// than the bound.
std::string ReadContentFile(const fs::path& file, std::string& text) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return "cannot be read (" + ErrnoText() + ")";
  std::string fault;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    fault = "cannot be read (" + ErrnoText() + ")";
  } else if (!S_ISREG(info.st_mode)) {
    fault = "is not a regular file";
  } else {
    char buffer[1 << 16];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fault = "cannot be read (" + ErrnoText() + ")";
      if (n <= 0) break;
      text.append(buffer, size_t(n));
      if (text.size() > kMaxContentFileBytes) {
        fault = "is larger than " + std::to_string(kMaxContentFileBytes) + " bytes";
        break;
      }
    }
  }
  ::close(fd);
  return fault;
}

// The parser's message without the text it last read: that would repeat the file's bytes.
std::string ParseFault(const nlohmann::json::parse_error& error) {
  std::string message = error.what();
  if (const size_t tag = message.find("] "); message.starts_with("[") && tag != std::string::npos) {
    message.erase(0, tag + 2);
  }
  const size_t read = message.find("; last read: '");
  if (read == std::string::npos) return message;
  const size_t expected = message.rfind("'; expected ");
  return message.substr(0, read) +
         (expected != std::string::npos && expected > read ? message.substr(expected + 1) : "");
}

// `path` is `folder` or inside it (both without links or "..").
bool IsInside(const fs::path& path, const fs::path& folder) {
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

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
    : std::runtime_error(PathText(file) + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " +
                         fault),
      file(std::move(file)),
      jsonPath(std::move(jsonPath)),
      fault(std::move(fault)) {}

ContentNode::ContentNode(const ContentDocument& document, const nlohmann::json& value,
                         std::string path)
    : document(&document), value(&value), path(std::move(path)) {}

void ContentNode::Fail(const std::string& fault) const {
  throw ContentError(document->File(), path, fault);
}

ContentError ContentNode::NamedHere(const ContentError& error) const {
  return ContentError(error.File(), error.JsonPath(),
                      error.Fault() + " (named at " + PathText(document->File()) + ": " +
                          (path.empty() ? "/" : path) + ")");
}

fs::path ContentNode::FileIn(const fs::path& folder) const {
  const std::string name = String();
  const fs::path relative(name);
  if (name.empty() || name.find('\0') != std::string::npos) Fail("expected a file name");
  const std::string quoted = nlohmann::json(name).dump();
  if (relative.has_root_path()) Fail(quoted + " is not a path inside " + PathText(folder));
  for (const fs::path& part : relative) {
    if (part == "..") Fail(quoted + ": a content path does not go up (\"..\")");
    if (part.native().size() > kMaxNameBytes) {
      Fail("a name of " + std::to_string(part.native().size()) + " bytes in the path, more than " +
           std::to_string(kMaxNameBytes));
    }
  }
  const fs::path file = folder / relative;
  std::error_code error;
  const fs::path real = fs::canonical(file, error);
  if (error == std::errc::no_such_file_or_directory) Fail("no such file " + PathText(file));
  if (error) Fail(PathText(file) + " cannot be read (" + error.message() + ")");
  const fs::path realFolder = fs::canonical(folder, error);
  if (error || !IsInside(real, realFolder)) {
    Fail(quoted + " leads out of " + PathText(folder) + " through a link");
  }
  return file;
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
  std::string text;
  if (std::string fault = ReadContentFile(file, text); !fault.empty()) {
    throw ContentError(file, "", fault);
  }
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    throw ContentError(file, "", "not valid JSON: " + ParseFault(error));
  } catch (const nlohmann::json::exception&) {
    // The parser's other complaint, a number too large for any type; its digits are left out.
    throw ContentError(file, "", "not valid JSON: a number too large to hold");
  }
}

}  // namespace engine
