#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <vector>

#include "platform/core/Math.h"

namespace engine {

inline b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
  return {v.x, v.y};
}

/// Maps a collider's local metres (its object's axes, scaled) into its body's frame and turns the
/// shapes made there into fixtures.
class ShapeFrame {
 public:
  ShapeFrame(b2Body& body, const b2FixtureDef& def, b2Transform pose, Vec2 scale,
             std::vector<b2Fixture*>& out)
      : body_(body), def_(def), pose_(pose), scale_(scale), out_(out) {}

  /// A point in the collider's local metres, in the body's frame.
  b2Vec2 Point(Vec2 local) const {
    return b2Mul(pose_, b2Vec2(local.x * scale_.x, local.y * scale_.y));
  }
  /// The collider's rotation in the body's frame, radians.
  float Angle() const { return pose_.q.GetAngle(); }
  /// The object's scale along its own axes.
  Vec2 Scale() const { return scale_; }
  /// Makes a fixture of the shape.
  void Add(const b2Shape& shape) {
    b2FixtureDef def = def_;
    def.shape = &shape;
    out_.push_back(body_.CreateFixture(&def));
  }

 private:
  b2Body& body_;
  const b2FixtureDef& def_;
  b2Transform pose_;
  Vec2 scale_;
  std::vector<b2Fixture*>& out_;
};

}  // namespace engine
