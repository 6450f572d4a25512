#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A level's segment order text ("1,4,4,2,7,1"): the first number picks the start segment, the
/// last the end segment, the ones between the middle segments; numbers are 1-based.
class SegmentOrder {
 public:
  /// The entries between the commas, as written (an empty text gives one empty entry).
  static std::vector<std::string> Split(std::string_view text);
  /// An entry read as a 16-bit signed integer with surrounding spaces allowed; nullopt when it
  /// is not one.
  static std::optional<int> ParseEntry(std::string_view entry);
};
