#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// A path as text for messages, logs and JSON: always valid UTF-8 and never lossy. Valid UTF-8
/// is kept as it is; a byte that is not (a folder named in another encoding) and a control
/// character are written "\xNN", and a backslash "\\", so the text still names one path.
std::string PathText(const std::filesystem::path& path);

}  // namespace engine
