#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The game's two faces: DejaVu Sans and its bold.
inline constexpr std::string_view kRegularFontFile = "DejaVuSans.ttf";
inline constexpr std::string_view kBoldFontFile = "DejaVuSans-Bold.ttf";

/// Looks for a font file in the usual font folders (the user's, then $XDG_DATA_DIRS/fonts,
/// /usr/local/share/fonts and /usr/share/fonts, each searched below). On failure `error`
/// names the file, the folders searched and the package that has it.
std::optional<std::filesystem::path> FindFontFile(std::string_view fileName,
                                                  std::string* error = nullptr);

}  // namespace engine
