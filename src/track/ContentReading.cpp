/*
 * Turns content nodes into engine values, checking the shape first and reporting a mismatch
 * through the node's Fail, which throws. The compound readers reuse the simple ones: ReadRange and
 * ReadPoints both go through ReadVec2, so a malformed point is reported at its own node.
 */
#include "track/ContentReading.h"

#include "platform/physics/LayerMask.h"

engine::Vec2 ReadVec2(const engine::ContentNode& node) {
  if (node.Size() != 2) node.Fail("expected [x, y]");
  return {node.At(size_t{0}).Float(), node.At(size_t{1}).Float()};
}

engine::Vec3 ReadVec3(const engine::ContentNode& node) {
  size_t n = node.Size();
  if (n != 2 && n != 3) node.Fail("expected [x, y] or [x, y, z]");
  // A missing third number means z is 0.
  return {node.At(size_t{0}).Float(), node.At(size_t{1}).Float(),
          n == 3 ? node.At(size_t{2}).Float() : 0.0f};
}

engine::Vec2 ReadRange(const engine::ContentNode& node) {
  engine::Vec2 range = ReadVec2(node);
  if (range.x > range.y) node.Fail("the minimum is above the maximum");
  return range;
}

engine::Color ReadColor(const engine::ContentNode& node) {
  std::string text = node.String();
  // The digit search starts at index 1 to skip the '#'. Because length and digits are checked
  // here, the conversions below always get two valid hex digits.
  bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
             text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!hex) node.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
  auto byte = [&](size_t at) { return float(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
  // For "#ff8000" this gives red 1, green 128/255 (about 0.5), blue 0 and, with no fourth pair,
  // alpha 1.
  return {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.0f};
}

std::vector<engine::Vec2> ReadPoints(const engine::ContentNode& node, size_t least) {
  if (node.Size() < least) node.Fail("expected at least " + std::to_string(least) + " points");
  std::vector<engine::Vec2> points;
  for (size_t i = 0; i < node.Size(); ++i) points.push_back(ReadVec2(node.At(i)));
  return points;
}

engine::Value ReadValue(const engine::ContentNode& node) {
  // The reader has no type query: try each kind in turn.
  try {
    return node.Bool();
  } catch (const engine::ContentError&) {
  }
  try {
    // Int comes before Float so that a whole number keeps its integer kind; swapping the two would
    // turn integers into floats.
    return node.Int();
  } catch (const engine::ContentError&) {
  }
  try {
    return node.Float();
  } catch (const engine::ContentError&) {
  }
  try {
    return node.String();
  } catch (const engine::ContentError&) {
  }
  node.Fail("expected true or false, a number or a text");
}

std::string StringOr(const engine::ContentNode& node, std::string_view key, std::string fallback) {
  auto member = node.Find(key);
  // The fallback covers only an absent key; a member that is present is still read as text and not
  // replaced by it.
  return member ? member->String() : fallback;
}

std::vector<std::string> ReadStrings(const engine::ContentNode& node) {
  std::vector<std::string> out;
  for (size_t i = 0; i < node.Size(); ++i) out.push_back(node.At(i).String());
  return out;
}

int ReadLayer(const engine::ContentNode& node) {
  std::string name = node.String();
  int layer = engine::LayerMask::NameToLayer(name);
  // NameToLayer reports an unknown name as a negative number, which must not get through as a
  // layer index.
  if (layer < 0) node.Fail("no layer named \"" + name + "\"");
  return layer;
}
