#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SequenceScheduler.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;

/// Places in the frame where the engine's other layers do their work.
enum class FramePhase {
  PollInput,        // before the fixed steps
  PhysicsStep,      // inside each fixed step, after FixedUpdate
  AfterLateUpdate,  // animation controllers, limb targeting, tweens
  Render,           // world, then UI
  FrameEnd,         // after end-of-frame sequences, before destruction and scene loads
};

/// Every scene object and the frame loop that drives them. One world is current at a time;
/// the static helpers (`Instantiate`, `Destroy`, `GameObject::Find`, `Time`) act on it.
class World {
 public:
  explicit World(std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>());
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The current world, or null.
  static World* Current();

  /// Creates an empty object, under `parent` if given.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  /// Builds a template at a world position and rotation (degrees), under `parent` if given.
  GameObject* Instantiate(const Prefab& prefab, Vec3 position, Vec3 eulerAngles,
                          Transform* parent = nullptr);
  /// Builds a template under `parent` at its local origin.
  GameObject* Instantiate(const Prefab& prefab, Transform* parent);
  /// Destroys at the end of this frame, or after `delaySeconds` of game time.
  void Destroy(GameObject* object, float delaySeconds = 0);
  /// Removes a component at the end of this frame.
  void Destroy(Component* component);
  /// Destroys now: disable and destroy calls run at once, the object is gone from every search
  /// and its handles are null; its memory goes at the end of the frame.
  void DestroyImmediate(GameObject* object);
  /// Keeps a root object (and all below it) across scene loads.
  void DontDestroyOnLoad(GameObject* object);

  /// Runs one frame in the documented order.
  void Frame();
  /// Adds work to a place of the frame.
  void AddFrameHook(FramePhase phase, std::function<void()> hook);

  /// Every live object, in creation order (roots and children alike).
  std::vector<GameObject*> Objects() const;
  /// The first live, active object of that name.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  /// Every live behaviour of type T on active objects, in creation order.
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Behaviour* b : behaviours_) {
      if (auto* t = dynamic_cast<T*>(b); t && IsAliveAndActive(*b)) out.push_back(t);
    }
    return out;
  }

  SequenceScheduler& sequences() { return sequences_; }
  SceneManager& scenes() { return scenes_; }
  Clock& clock() { return *clock_; }

  /// While a scope is open, new components wait for their Awake until the last scope closes,
  /// so a builder can wire its fields first.
  class BuildScope {
   public:
    explicit BuildScope(World& world);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };

  /// Changes whenever some object's parent changes (for caches of hierarchy lookups).
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

  // Used by Transform, GameObject and Behaviour.
  void OnParentChanged() { ++hierarchyVersion_; }
  void OnComponentAdded(Component& component, std::uint8_t frameCalls);
  void OnActiveChanged(GameObject& root, bool nowActive);
  void RefreshEnabled(Behaviour& behaviour);
  void ScheduleInvoke(Behaviour& behaviour, std::string name, float delaySeconds);
  bool IsInvoking(const Behaviour& behaviour, std::string_view name) const;
  void CancelInvoke(const Behaviour& behaviour, std::string_view name);

 private:
  friend class SceneManager;
  struct PendingInvoke {
    Handle<Behaviour> target;
    std::string name;
    double dueAt;
  };
  struct DelayedDestroy {
    Handle<GameObject> object;
    double dueAt;
  };

  static bool IsAliveAndActive(const Behaviour& b);
  void Activate(Behaviour& b);
  void EndBuild();
  void RunStarts();
  void CallEach(std::vector<Behaviour*>& callees, void (Behaviour::*call)());
  void RunInvokes();
  void RunHooks(FramePhase phase);
  void Teardown(GameObject& root);
  void TeardownComponent(Component& component);
  void FlushDestroyed();
  void DestroySceneObjects();  // every root not kept

  std::unique_ptr<Clock> clock_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;  // creation order; null once torn down
  // In creation order, kept until freed: those not started yet, and those with their own
  // FixedUpdate, Update or LateUpdate.
  std::vector<Behaviour*> unstarted_;
  std::vector<Behaviour*> fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<Handle<Component>> pendingAwake_;
  std::vector<Handle<GameObject>> pendingDestroy_;
  std::vector<Handle<Component>> pendingComponentDestroy_;
  std::vector<DelayedDestroy> delayedDestroy_;
  std::vector<PendingInvoke> invokes_;
  // A deque: a hook may add hooks while it runs without moving itself.
  std::deque<std::pair<FramePhase, std::function<void()>>> hooks_;
  SequenceScheduler sequences_;
  SceneManager scenes_{*this};
  int buildDepth_ = 0;
  bool freeDue_ = false;    // something died since the last free: the frame's end sweeps
  // Since the last free, the objects torn down and the objects that lost a component: the free
  // reads only them, not every object's memory.
  std::vector<const GameObject*> deadObjects_, lostComponents_;
  bool startsDue_ = false;  // a behaviour may have become ready for its Start
  std::uint64_t hierarchyVersion_ = 0;
  World* previous_ = nullptr;
};

/// Shorthands on the current world.
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vec3 position, Vec3 eulerAngles = {},
                        Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Transform* parent);
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
