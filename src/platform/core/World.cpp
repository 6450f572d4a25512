#include "platform/core/World.h"

#include <algorithm>
#include <cassert>
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {
namespace {
World* gCurrent = nullptr;

// Visits `root` and every descendant, parents first.
template <class F>
void ForSubtree(GameObject& root, F&& f) {
  f(root);
  std::vector<Transform*> children = root.transform().children();
  for (Transform* child : children) ForSubtree(child->gameObject(), f);
}
}  // namespace

World::World(std::unique_ptr<Clock> clock) : clock_(std::move(clock)), previous_(gCurrent) {
  gCurrent = this;
  Time::Reset(clock_.get());
}

World::~World() {
  // Tear everything down with the usual calls, so components can let go of what they hold.
  std::vector<GameObject*> roots;
  for (auto& o : objects_) {
    if (!o->IsDestroyed() && !o->transform().parent()) roots.push_back(o.get());
  }
  for (GameObject* r : roots) Teardown(*r);
  sequences_.Clear();
  objects_.clear();
  if (gCurrent == this) gCurrent = previous_;
  Time::Reset(gCurrent ? &gCurrent->clock() : nullptr);
}

World* World::Current() {
  return gCurrent;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* go = objects_.back().get();
  if (parent) go->transform().SetParent(parent, false);
  return go;
}

GameObject* World::Instantiate(const Prefab& prefab, Vec3 position, Vec3 eulerAngles,
                               Transform* parent) {
  BuildScope scope(*this);
  GameObject* root = CreateObject(prefab.name, parent);
  if (prefab.build) prefab.build(*root);
  root->transform().SetPosition(position);
  root->transform().SetEulerAngles(eulerAngles);
  return root;
}

GameObject* World::Instantiate(const Prefab& prefab, Transform* parent) {
  BuildScope scope(*this);
  GameObject* root = CreateObject(prefab.name, parent);
  if (prefab.build) prefab.build(*root);
  return root;
}

World::BuildScope::BuildScope(World& world) : world_(world) {
  ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
  if (--world_.buildDepth_ == 0) world_.EndBuild();
}

void World::EndBuild() {
  // Awake may build more (a template instantiating another); those join the queue.
  ++buildDepth_;
  for (size_t i = 0; i < pendingAwake_.size(); ++i) {
    Component* c = pendingAwake_[i].Get();
    if (auto* b = c ? c->AsBehaviour() : nullptr) Activate(*b);
  }
  pendingAwake_.clear();
  --buildDepth_;
}

void World::OnComponentAdded(Component& component, std::uint8_t frameCalls) {
  auto* b = component.AsBehaviour();
  if (!b) return;
  behaviours_.push_back(b);
  unstarted_.push_back(b);
  startsDue_ = true;
  if (frameCalls & kFixedUpdateCall) fixedUpdaters_.push_back(b);
  if (frameCalls & kUpdateCall) updaters_.push_back(b);
  if (frameCalls & kLateUpdateCall) lateUpdaters_.push_back(b);
  if (buildDepth_ > 0) {
    pendingAwake_.emplace_back(&component);
  } else {
    Activate(*b);
  }
}

void World::Activate(Behaviour& b) {
  startsDue_ = true;
  if (b.IsDestroyed() || !b.gameObject()->activeInHierarchy()) return;
  if (!b.awoken_) {
    b.awoken_ = true;
    b.Awake();
  }
  if (b.enabled_ && !b.enableCalled_ && !b.IsDestroyed() && b.gameObject()->activeInHierarchy()) {
    b.enableCalled_ = true;
    b.OnEnable();
  }
}

void World::OnActiveChanged(GameObject& root, bool nowActive) {
  if (nowActive) startsDue_ = true;
  // Collect first: the calls below may change the hierarchy.
  std::vector<Handle<Behaviour>> affected;
  ForSubtree(root, [&](GameObject& g) {
    for (auto& c : g.components()) {
      if (auto* b = c->AsBehaviour(); b && !b->IsDestroyed())
        affected.emplace_back(b);
    }
  });
  for (auto& h : affected) {
    Behaviour* b = h.Get();
    if (!b) continue;
    if (nowActive) {
      if (buildDepth_ > 0 && !b->awoken_) continue;  // its Awake is queued
      Activate(*b);
    } else {
      sequences_.StopAll(b);
      if (b->enableCalled_) {
        b->enableCalled_ = false;
        b->OnDisable();
      }
    }
  }
}

void World::RefreshEnabled(Behaviour& b) {
  startsDue_ = true;
  if (b.IsDestroyed() || !b.awoken_ || !b.gameObject()->activeInHierarchy()) return;
  if (b.enabled_ && !b.enableCalled_) {
    b.enableCalled_ = true;
    b.OnEnable();
  } else if (!b.enabled_ && b.enableCalled_) {
    b.enableCalled_ = false;
    b.OnDisable();
  }
}

bool World::IsAliveAndActive(const Behaviour& b) {
  return !b.IsDestroyed() && b.gameObject()->activeInHierarchy();
}

void World::Destroy(GameObject* object, float delaySeconds) {
  if (!object || object->IsDestroyed()) return;
  if (delaySeconds > 0) {
    delayedDestroy_.push_back({object, Time::time() + delaySeconds});
  } else {
    pendingDestroy_.emplace_back(object);
  }
}

void World::Destroy(Component* component) {
  if (component && !component->IsDestroyed()) pendingComponentDestroy_.emplace_back(component);
}

void World::DestroyImmediate(GameObject* object) {
  if (!object || object->IsDestroyed()) return;
  Teardown(*object);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  object->transform().root().gameObject().kept_ = true;
}

void World::TeardownComponent(Component& c) {
  if (auto* b = c.AsBehaviour()) {
    sequences_.StopAll(b);
    if (b->enableCalled_) {
      b->enableCalled_ = false;
      b->OnDisable();
    }
    if (b->awoken_) b->OnDestroy();
    std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
  }
  c.token_->alive = false;
  lostComponents_.push_back(c.gameObject());
  freeDue_ = true;
}

void World::Teardown(GameObject& root) {
  std::vector<Handle<GameObject>> subtree;
  ForSubtree(root, [&](GameObject& g) { subtree.emplace_back(&g); });
  // Disable calls first, then destroy calls, as the objects go.
  for (auto& h : subtree) {
    GameObject* g = h.Get();
    if (!g) continue;
    for (auto& c : g->components()) {
      auto* b = c->AsBehaviour();
      if (b && !b->IsDestroyed() && b->enableCalled_) {
        b->enableCalled_ = false;
        sequences_.StopAll(b);
        b->OnDisable();
      }
    }
  }
  for (auto& h : subtree) {
    GameObject* g = h.Get();
    if (!g) continue;
    for (size_t i = 0; i < g->components().size(); ++i) {
      Component& c = *g->components()[i];
      if (!c.IsDestroyed()) TeardownComponent(c);
    }
    g->token_->alive = false;
    g->RefreshActiveInHierarchy();
    deadObjects_.push_back(g);
    freeDue_ = true;
  }
}

void World::FlushDestroyed() {
  for (auto& h : pendingComponentDestroy_) {
    if (Component* c = h.Get()) TeardownComponent(*c);
  }
  pendingComponentDestroy_.clear();
  // Destroying may mark more (OnDestroy destroying others); run until settled.
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& h : batch) {
      if (GameObject* g = h.Get()) Teardown(*g);
    }
  }
  if (!freeDue_) return;
  freeDue_ = false;
  // Free the memory of everything dead: first the lists that point at behaviours, then
  // components, then objects. The objects are still visited in creation order.
  const auto dead = [](const Behaviour* b) { return b->IsDestroyed(); };
  for (auto* list : {&unstarted_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
    std::erase_if(*list, dead);
  for (auto* list : {&deadObjects_, &lostComponents_}) {
    std::sort(list->begin(), list->end(), std::less<>());
    list->erase(std::unique(list->begin(), list->end()), list->end());
  }
  const auto in = [](const std::vector<const GameObject*>& list, const GameObject* o) {
    return std::binary_search(list.begin(), list.end(), o, std::less<>());
  };
  for (auto& o : objects_) {
    if (!in(lostComponents_, o.get())) continue;
    auto& comps = o->components_;
    comps.erase(
        std::remove_if(comps.begin(), comps.end(),
                       [](const std::unique_ptr<Component>& c) { return c->IsDestroyed(); }),
        comps.end());
  }
  for (auto& o : objects_) {
    if (in(deadObjects_, o.get())) o->transform().Detach();
  }
  for (auto& o : objects_) {
    if (!in(deadObjects_, o.get())) continue;
    // Children of a dead object are dead too (torn down with it), so detaching them is enough.
    for (Transform* child : std::vector<Transform*>(o->transform().children())) {
      child->Detach();
      OnParentChanged();
      child->gameObject().RefreshActiveInHierarchy();
      startsDue_ = true;
    }
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [&](const std::unique_ptr<GameObject>& o) {
                                  return in(deadObjects_, o.get());
                                }),
                 objects_.end());
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr),
                    behaviours_.end());
  deadObjects_.clear();
  lostComponents_.clear();
}

void World::DestroySceneObjects() {
  std::vector<GameObject*> roots;
  for (auto& o : objects_) {
    if (!o->IsDestroyed() && !o->transform().parent() && !o->kept_) roots.push_back(o.get());
  }
  for (GameObject* r : roots) Teardown(*r);
  delayedDestroy_.erase(std::remove_if(delayedDestroy_.begin(), delayedDestroy_.end(),
                                       [](const DelayedDestroy& d) { return !d.object; }),
                        delayedDestroy_.end());
  FlushDestroyed();
}

void World::ScheduleInvoke(Behaviour& behaviour, std::string name, float delaySeconds) {
  invokes_.push_back({&behaviour, std::move(name), Time::time() + std::max(delaySeconds, 0.0f)});
}

bool World::IsInvoking(const Behaviour& behaviour, std::string_view name) const {
  for (const PendingInvoke& p : invokes_) {
    if (p.target.Get() == &behaviour && (name.empty() || p.name == name)) return true;
  }
  return false;
}

void World::CancelInvoke(const Behaviour& behaviour, std::string_view name) {
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [&](const PendingInvoke& p) {
                                  return p.target.Get() == &behaviour &&
                                         (name.empty() || p.name == name);
                                }),
                 invokes_.end());
}

void World::RunInvokes() {
  double now = Time::time();
  std::vector<PendingInvoke> due;
  auto isDue = [&](const PendingInvoke& p) { return !p.target || p.dueAt <= now + kTimeEpsilon; };
  for (const PendingInvoke& p : invokes_) {
    if (isDue(p) && p.target) due.push_back(p);
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), isDue), invokes_.end());
  std::stable_sort(due.begin(), due.end(), [](const PendingInvoke& a, const PendingInvoke& b) {
    return a.dueAt < b.dueAt;
  });
  for (PendingInvoke& p : due) {
    Behaviour* b = p.target.Get();
    if (b && b->gameObject()->activeInHierarchy()) b->CallOperation(p.name);
  }
}

void World::RunStarts() {
  // Only a new, awoken, enabled or activated behaviour can be due.
  if (!startsDue_) return;
  startsDue_ = false;
  // Behaviours made by these Starts wait for the next pass.
  const size_t n = unstarted_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = unstarted_[i];
    if (!b->started_ && b->awoken_ && b->isActiveAndEnabled()) {
      b->started_ = true;
      b->Start();
    }
  }
  unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.begin() + std::ptrdiff_t(n),
                                  [](const Behaviour* b) { return b->started_; }),
                   unstarted_.begin() + std::ptrdiff_t(n));
}

void World::CallEach(std::vector<Behaviour*>& callees, void (Behaviour::*call)()) {
  // Behaviours added during the pass wait for the next one; torn-down ones are skipped.
  for (size_t i = 0, n = callees.size(); i < n; ++i) {
    Behaviour* b = callees[i];
    if (b->started_ && b->isActiveAndEnabled()) (b->*call)();
  }
}

void World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  hooks_.emplace_back(phase, std::move(hook));
}

void World::RunHooks(FramePhase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].first != phase) continue;
    // A hook may add hooks; the deque keeps this one in place meanwhile.
    hooks_[i].second();
  }
}

void World::Frame() {
  clock_->BeginFrame();
  Time::BeginFrame();
  RunHooks(FramePhase::PollInput);
  RunStarts();
  while (Time::TakeFixedStep()) {
    Time::BeginFixedStep();
    CallEach(fixedUpdaters_, &Behaviour::FixedUpdate);
    RunHooks(FramePhase::PhysicsStep);
    sequences_.ResumeFixed();
    Time::EndFixedStep();
  }
  RunStarts();
  CallEach(updaters_, &Behaviour::Update);
  sequences_.ResumeFrame(Time::time(), Time::realtimeSinceStartup());
  RunInvokes();
  CallEach(lateUpdaters_, &Behaviour::LateUpdate);
  RunHooks(FramePhase::AfterLateUpdate);
  RunHooks(FramePhase::Render);
  sequences_.ResumeEndOfFrame();
  RunHooks(FramePhase::FrameEnd);
  double now = Time::time();
  for (auto& d : delayedDestroy_) {
    if (d.object && d.dueAt <= now + kTimeEpsilon) pendingDestroy_.push_back(d.object);
  }
  delayedDestroy_.erase(std::remove_if(delayedDestroy_.begin(), delayedDestroy_.end(),
                                       [&](const DelayedDestroy& d) {
                                         return !d.object || d.dueAt <= now + kTimeEpsilon;
                                       }),
                        delayedDestroy_.end());
  FlushDestroyed();
  scenes_.ApplyPendingLoad();
}

std::vector<GameObject*> World::Objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_) {
    if (!o->IsDestroyed()) out.push_back(o.get());
  }
  return out;
}

GameObject* World::Find(std::string_view name) const {
  for (auto& o : objects_) {
    if (o->name == name && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_) {
    if (o->tag == tag && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

GameObject* CreateGameObject(std::string name, Transform* parent) {
  return World::Current()->CreateObject(std::move(name), parent);
}
GameObject* Instantiate(const Prefab& prefab, Vec3 position, Vec3 eulerAngles, Transform* parent) {
  return World::Current()->Instantiate(prefab, position, eulerAngles, parent);
}
GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return World::Current()->Instantiate(prefab, parent);
}
void Destroy(GameObject* object, float delaySeconds) {
  if (object) object->world().Destroy(object, delaySeconds);
}
void Destroy(Component* component) {
  if (component) component->gameObject()->world().Destroy(component);
}
void DestroyImmediate(GameObject* object) {
  if (object) object->world().DestroyImmediate(object);
}
void DontDestroyOnLoad(GameObject* object) {
  if (object) object->world().DontDestroyOnLoad(object);
}

}  // namespace engine
