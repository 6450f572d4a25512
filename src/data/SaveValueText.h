#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The three text forms of values in the save file.
namespace SaveValueText {

/// Decimal digits, "-" for negatives.
std::string Int(int value);
/// "True" or "False".
std::string Bool(bool value);
/// General notation, at most seven significant digits, "." as the point: "0", "42.5".
std::string Decimal(float value);

/// An integer as `Int` writes it; nullopt for anything else.
std::optional<int> ParseInt(std::string_view text);
/// An integer in the same form but of any length: one beyond 64 bits reads as the nearest
/// 64-bit value, so a range check can still clamp it. nullopt for anything else.
std::optional<long long> ParseWideInt(std::string_view text);
/// "true" or "false" in any case; nullopt for anything else.
std::optional<bool> ParseBool(std::string_view text);
/// A finite decimal number; nullopt for anything else.
std::optional<float> ParseDecimal(std::string_view text);

}  // namespace SaveValueText
