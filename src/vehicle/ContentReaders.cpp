#include "vehicle/ContentReaders.h"

#include <cctype>

using engine::ContentNode;

engine::Vec2 ReadPoint(const ContentNode& node) {
  if (node.Size() != 2) node.Fail("expected a point [x, y]");
  return {node.At(size_t(0)).Float(), node.At(size_t(1)).Float()};
}

engine::Color ReadColor(const ContentNode& node) {
  std::string text = node.String();
  bool ok = text.size() == 7 && text[0] == '#';
  for (size_t i = 1; ok && i < text.size(); ++i)
    ok = std::isxdigit(static_cast<unsigned char>(text[i]));
  if (!ok) node.Fail("expected a colour \"#rrggbb\", found \"" + text + "\"");
  return engine::Color::Hex(uint32_t(std::stoul(text.substr(1), nullptr, 16)));
}

float ReadPositive(const ContentNode& node) {
  float v = node.Float();
  if (!(v > 0)) node.Fail("must be greater than 0");
  return v;
}

float ReadInRange(const ContentNode& node, float min, float max) {
  float v = node.Float();
  if (v < min || v > max) {
    node.Fail("must lie from " + std::to_string(min) + " to " + std::to_string(max));
  }
  return v;
}

std::string ReadName(const ContentNode& node) {
  std::string s = node.String();
  if (s.empty()) node.Fail("must not be empty");
  return s;
}
