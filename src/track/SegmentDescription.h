#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/Value.h"

namespace engine {
class Behaviour;
class GameObject;
class ParticleSystem;
}  // namespace engine

// A track segment as authored in content/tracks: what the segment builder turns into a template.
// Positions are local metres: the segment starts at (0, 0), where it attaches to the previous
// one, and its end point is the last point of its last ground piece.

/// Which generator list a segment belongs to.
enum class SegmentKind { Start, Middle, Bonus, End, Background };

/// A flat-coloured shape drawn on an object.
struct ShapeDescription {
  enum class Kind { Box, Circle, Polygon, Line };
  Kind kind = Kind::Box;
  engine::Vec2 size{1, 1};           // box
  float radius = 0.5f;               // circle
  std::vector<engine::Vec2> points;  // polygon, line
  float width = 0.1f;                // line
  engine::Vec2 offset;               // box and circle centre
  engine::Color color;
  int sortingLayer = 0;
  int order = 0;
};

/// A collider on an object.
struct ColliderDescription {
  enum class Kind { Box, Circle, Polygon, Edge };
  Kind kind = Kind::Box;
  engine::Vec2 size{1, 1};
  float radius = 0.5f;
  std::vector<engine::Vec2> points;
  engine::Vec2 offset;
  bool trigger = false;
  float friction = 0.6f;
  float bounciness = 0;
};

/// A rigid body on an object.
struct BodyDescription {
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool kinematic = false;
  bool gravity = true;
  bool freezeRotation = false;
};

/// A sound source on an object.
struct SoundDescription {
  std::string clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;
};

/// One authored call of an event list: an operation by name on a named object of the segment.
struct EventDescription {
  std::string target;
  std::string call;
  engine::Value argument;
  std::string path;  // JSON path, for faults
};

/// What the builder resolves by name while it wires a segment.
class SegmentLinks {
 public:
  virtual ~SegmentLinks() = default;
  /// The segment's object of that name (validated when the content loaded).
  virtual engine::GameObject* Object(const std::string& name) const = 0;
  /// The effect template of that name.
  virtual const engine::Prefab& Effect(const std::string& name) const = 0;
};

/// A named object a component refers to, checked when the content loads.
struct ReferenceDescription {
  enum class Need { Object, Body, Animator, Effect };
  std::string name;
  Need need = Need::Object;
  std::string path;
};

/// A component of a track object: read and checked when the content loads, attached when the
/// segment is built.
struct ComponentDescription {
  std::string type;
  std::string path;
  bool enabled = true;
  std::vector<EventDescription> events;
  std::vector<ReferenceDescription> references;
  /// Adds the component to `self` and fills its fields.
  std::function<engine::Behaviour*(engine::GameObject& self, const SegmentLinks& links)> attach;
};

/// An object of a segment (a track object or a prop) and what is below it.
struct ObjectDescription {
  std::string name;
  std::string path;
  engine::Vec2 at;
  float z = 0;
  float rotation = 0;  // degrees about z
  engine::Vec2 scale{1, 1};
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  std::optional<ShapeDescription> shape;
  std::optional<std::string> text;
  /// Sets up a particle effect on the object.
  std::function<void(engine::ParticleSystem&)> particles;
  /// An effect template built as a child.
  std::string effect;
  std::vector<ColliderDescription> colliders;
  std::optional<BodyDescription> body;
  std::optional<SoundDescription> sound;
  std::vector<ComponentDescription> components;
  std::vector<ObjectDescription> children;
};

/// A piece of ground: a surface line (x increasing) and the filled body under it.
struct GroundDescription {
  std::string surface;  // the ground's tag, read by the vehicle's ground rays
  std::vector<engine::Vec2> points;
  float depth = 12;  // below the lowest point, metres
  bool collide = true;
  /// Body, lit strip and bottom colours; the surface's own when unset.
  std::optional<engine::Color> color, stripColor, bottomColor;
};

/// The finish gate of an end segment.
struct FinishDescription {
  engine::Vec2 at;
  bool applyAutoAccel = false;
  bool applyAutoBrake = false;
  bool enableObjectRandom = false;
  std::vector<std::string> objectsToEnable;
};

struct SegmentDescription {
  std::filesystem::path file;
  SegmentKind kind = SegmentKind::Middle;
  std::string name;
  /// Gap to and height of the next segment, metres, drawn from [x, y].
  engine::Vec2 gap, height;
  bool resetOnCheckpoint = false;
  /// Depth and sorting layer of the whole segment (background pieces sit far back).
  float z = 0;
  int sortingLayer = 0;
  std::vector<GroundDescription> ground;
  std::optional<engine::Vec2> checkpoint;
  std::vector<engine::Vec2> coins;
  std::optional<engine::Vec2> fuel;
  std::optional<engine::Vec2> startLine;
  std::optional<engine::Vec2> spawn;
  std::optional<float> backgroundHeight;
  std::optional<engine::Vec2> levelSign;
  std::optional<FinishDescription> finish;
  std::vector<ObjectDescription> objects;

  /// Where the next segment attaches: the last point of the last ground piece.
  engine::Vec2 EndPoint() const { return ground.back().points.back(); }
};
