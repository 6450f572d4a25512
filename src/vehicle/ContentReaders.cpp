/*
 * Each reader takes a value from a content node and reports a broken rule through that node's
 * Fail.
 */
#include "vehicle/ContentReaders.h"

using engine::ContentNode;

float ReadPositive(const ContentNode& node) {
  float v = node.Float();
  // The negated test also catches NaN, which v <= 0 would let through.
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
