#include "track/SegmentOrder.h"

#include <charconv>
#include <cstdint>
#include <limits>

std::vector<std::string> SegmentOrder::Split(std::string_view text) {
  std::vector<std::string> entries;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    entries.emplace_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return entries;
}

std::optional<int> SegmentOrder::ParseEntry(std::string_view entry) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!entry.empty() && isSpace(entry.front())) entry.remove_prefix(1);
  while (!entry.empty() && isSpace(entry.back())) entry.remove_suffix(1);
  if (entry.size() > 1 && entry[0] == '+' && entry[1] >= '0' && entry[1] <= '9') {
    entry.remove_prefix(1);
  }
  int value = 0;
  auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
  if (entry.empty() || error != std::errc{} || end != entry.data() + entry.size()) {
    return std::nullopt;
  }
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  return value;
}
