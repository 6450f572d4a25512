#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class b2Body;

namespace engine {

class PhysicsWorld;

/// How a push given to a rigid body is read.
enum class ForceMode {
  /// Newtons (newton metres for a torque), spread over the next step.
  Force,
  /// Metres per second² (degrees per second²) whatever the mass, spread over the next step.
  Acceleration,
  /// Newton seconds (newton metre seconds), all at once.
  Impulse,
  /// Metres per second (degrees per second) whatever the mass, all at once.
  VelocityChange,
};

/// Makes its object move under physics: the colliders on it and below it (up to another rigid
/// body) become one body. Settings are plain fields, taken before each physics step; pushes are
/// gathered and applied at the next step. The object's transform follows the body after each step;
/// moving the transform from a script moves the body there (a teleport, velocity kept). Disabled
/// or inactive, it has no body and its colliders are static.
class Rigidbody final : public Behaviour {
 public:
  /// Kilograms. The colliders' shapes spread it (centre of mass, resistance to turning).
  float mass = 1;
  /// Linear damping, per second.
  float drag = 0;
  /// Angular damping, per second.
  float angularDrag = 0.05f;
  /// Whether gravity pulls the body.
  bool useGravity = true;
  /// Moved only by script (`MovePosition`, `MoveRotation`, the transform); pushes others, feels
  /// nothing.
  bool isKinematic = false;
  /// Holds the body's rotation about z (it still moves).
  bool freezeRotation = false;
  /// The spin is clamped to this, degrees per second.
  float maxAngularVelocity = std::numeric_limits<float>::infinity();
  /// Centre of mass in the body's local axes, metres; empty: taken from the colliders.
  std::optional<Vec2> centerOfMass;
  /// Whether the body may fall asleep at rest (off: a resting vehicle answers every push at once).
  /// A kinematic body always may: it moves only when moved, and moving it wakes it.
  bool sleepingAllowed = false;

  /// Velocity, metres per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Spin about z, degrees per second, counter-clockwise positive.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// The body's position, world metres (the transform's, until the body exists).
  Vec2 position() const;
  /// The body's rotation about z, degrees, not wrapped.
  float rotation() const;
  /// The centre of mass, world metres.
  Vec2 worldCenterOfMass() const;
  /// The velocity of a world point moving with the body, metres per second.
  Vec2 GetPointVelocity(Vec2 worldPoint) const;
  /// Whether the body sleeps (only when `sleepingAllowed` or kinematic).
  bool IsSleeping() const;
  void WakeUp();

  /// Pushes the centre of mass along a world direction.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  /// Pushes the centre of mass along a direction in the body's own axes.
  void AddRelativeForce(Vec2 force, ForceMode mode = ForceMode::Force);
  /// Turns the body about z (counter-clockwise positive); see ForceMode for the units.
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);
  /// Pushes at a world point: the push plus the turn it gives about the centre of mass (a velocity
  /// change or acceleration is read as the impulse or force that gives it to the whole mass).
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
  /// A blast at `centre` (world metres): zero when the body is farther than `radius` (0: no
  /// limit), less in proportion to the distance from the centre to the body's nearest collider;
  /// along the line from the centre lowered by `upwardsModifier` metres to the centre of mass, so
  /// bodies are lifted as well as thrown.
  void AddExplosionForce(float force, Vec2 centre, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  /// Moves a kinematic body to a world position during the next step (pushing what is in the
  /// way); a dynamic one is placed there before the next step.
  void MovePosition(Vec2 position);
  /// The same for the rotation, degrees.
  void MoveRotation(float degrees);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider;
  friend class Joint;
  friend class PhysicsWorld;
  struct Applied {
    float mass = 0;
    std::optional<Vec2> centerOfMass;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
  };

  void SyncSettingsAndPose();
  void ApplyMassIfDirty();
  void ApplyPushes(float stepSeconds);
  void ClampSpin();
  void AfterStep();
  void CreateBody();
  void ReadPose();
  bool MaySleep() const;
  float CentralInertia() const;  // kg·m² about the centre of mass

  PhysicsWorld* physics_ = nullptr;
  b2Body* body_ = nullptr;
  Applied applied_;
  bool massDirty_ = true;
  Vec2 syncedPosition_;  // the transform's pose as last written or read
  float syncedAngle_ = 0;
  struct Stamp {
    uint64_t poses = 0, hierarchy = 0;
    bool operator==(const Stamp&) const = default;
  };
  Stamp PoseStamp() const;
  Stamp syncedStamp_{~uint64_t(0), 0};  // of the pose last written or read
  Vec2 startVelocity_;  // set before the body exists
  float startAngularVelocity_ = 0;
  // Gathered pushes: linear in N and N·s, angular in N·m and N·m·s, velocity changes in m/s and
  // rad/s, accelerations in m/s² and rad/s².
  Vec2 force_, impulse_, velocityChange_, acceleration_;
  float torque_ = 0, angularImpulse_ = 0, angularVelocityChange_ = 0, angularAcceleration_ = 0;
  std::optional<Vec2> movePosition_;
  std::optional<float> moveRotation_;
  bool kinematicMoving_ = false;
};

}  // namespace engine
