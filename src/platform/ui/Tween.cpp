#include "platform/ui/Tween.h"

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

namespace engine {

struct TweenState {
  const GameObject* target = nullptr;
  std::vector<std::shared_ptr<LifeToken>> tokens;  // the tween dies when any of these does
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;
  Vec3 from, to;
  bool hasFrom = false;
  double duration = 0;
  double delay = 0;
  double elapsed = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool started = false;
  bool dead = false;
  std::function<void()> onComplete;

  bool Alive() const {
    for (auto& t : tokens) {
      if (!t->alive) return false;
    }
    return !dead;
  }
  Vec3 At(double progress) const {
    float t = float(progress);
    return from + (to - from) * Evaluate(ease, t);
  }
  // The value at the end of the last loop.
  Vec3 End() const { return loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0 ? from : to; }
};

namespace {

constexpr double kSlack = 1e-5;  // frame deltas don't add up to a duration exactly

struct Runner {
  std::vector<std::shared_ptr<TweenState>> tweens;
  const World* world = nullptr;
  int64_t lastFrame = -1;
};

Runner& R() {
  static Runner* runner = new Runner;  // outlives every world, whatever the order of exit
  return *runner;
}

// Ends with the world it was installed in: the world drops its hooks, and this with them.
struct HookGuard {
  const World* world;
  ~HookGuard() {
    if (R().world == world) {
      R().world = nullptr;
      R().tweens.clear();
    }
  }
};

void Finish(TweenState& s) {
  if (s.dead) return;
  s.dead = true;
  if (!s.started) {
    s.started = true;
    if (!s.hasFrom) s.from = s.get();
  }
  s.set(s.End());
  if (s.onComplete) {
    auto done = std::move(s.onComplete);
    done();
  }
}

void Step(TweenState& s) {
  if (!s.Alive()) {
    s.dead = true;
    return;
  }
  double dt = s.realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (s.delay > 0) {
    s.delay -= dt;
    if (s.delay > kSlack) return;
    dt = -s.delay;  // the rest of the frame after the delay ran out
    s.delay = 0;
  }
  if (!s.started) {
    s.started = true;
    if (!s.hasFrom) s.from = s.get();
  }
  s.elapsed += dt;
  if (s.duration <= 0 || (s.loops >= 0 && s.elapsed + kSlack >= s.duration * s.loops)) {
    Finish(s);
    return;
  }
  double loop = std::floor(s.elapsed / s.duration);
  double progress = s.elapsed / s.duration - loop;
  if (s.loopType == LoopType::Yoyo && int64_t(loop) % 2 == 1) progress = 1 - progress;
  s.set(s.At(progress));
}

void StepAll() {
  Runner& r = R();
  if (r.lastFrame == Time::frameCount()) return;
  r.lastFrame = Time::frameCount();
  // Completions may start tweens (they step from the next frame) or kill others.
  for (size_t i = 0, n = r.tweens.size(); i < n; ++i) {
    std::shared_ptr<TweenState> s = r.tweens[i];
    if (!s->dead) Step(*s);
  }
  std::erase_if(r.tweens, [](const std::shared_ptr<TweenState>& s) { return s->dead; });
}

}  // namespace

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto s = state_.lock()) s->delay = std::max(seconds, 0.0f);
  return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto s = state_.lock()) s->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto s = state_.lock()) {
    s->loops = loops < 0 ? -1 : std::max(loops, 1);
    s->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool realTime) {
  if (auto s = state_.lock()) s->realTime = realTime;
  return *this;
}

TweenHandle& TweenHandle::From(Vec3 value) {
  if (auto s = state_.lock()) {
    s->from = value;
    s->hasFrom = true;
  }
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto s = state_.lock()) s->onComplete = std::move(callback);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  auto s = state_.lock();
  if (!s || !s->Alive()) return;
  if (complete) {
    Finish(*s);
  } else {
    s->dead = true;
  }
}

bool TweenHandle::IsActive() const {
  auto s = state_.lock();
  return s && s->Alive();
}

TweenHandle Tween::Start(const GameObject& target, std::vector<std::shared_ptr<LifeToken>> tokens,
                         std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                         float seconds) {
  Runner& r = R();
  World& world = target.world();
  if (r.world != &world) {
    r.tweens.clear();  // left over from a world that has gone
    auto guard = std::make_shared<HookGuard>(HookGuard{&world});
    world.AddFrameHook(FramePhase::AfterLateUpdate, [guard] { StepAll(); });
    r.world = &world;
    r.lastFrame = -1;
  }
  auto s = std::make_shared<TweenState>();
  s->target = &target;
  s->tokens = std::move(tokens);
  s->tokens.push_back(target.lifeToken());
  s->get = std::move(get);
  s->set = std::move(set);
  s->to = to;
  s->duration = std::max(seconds, 0.0f);
  r.tweens.push_back(s);
  return TweenHandle(s);
}

TweenHandle Tween::LocalMove(Transform& target, Vec3 to, float seconds) {
  Transform* t = &target;
  return Start(
      target.gameObject(), {}, [t] { return t->localPosition(); },
      [t](Vec3 v) { t->SetLocalPosition(v); }, to, seconds);
}

TweenHandle Tween::LocalRotate(Transform& target, Vec3 eulerTo, float seconds) {
  Transform* t = &target;
  return Start(
      target.gameObject(), {}, [t] { return t->localEulerAngles(); },
      [t](Vec3 v) { t->SetLocalEulerAngles(v); }, eulerTo, seconds);
}

TweenHandle Tween::Scale(Transform& target, Vec3 to, float seconds) {
  Transform* t = &target;
  return Start(
      target.gameObject(), {}, [t] { return t->localScale(); },
      [t](Vec3 v) { t->SetLocalScale(v); }, to, seconds);
}

TweenHandle Tween::Value(GameObject& owner, float from, float to, float seconds,
                         std::function<void(float)> setter) {
  TweenHandle h = Start(
      owner, {},
      [from] {
        return Vec3{from, 0, 0};
      },
      [setter = std::move(setter)](Vec3 v) { setter(v.x); }, {to, 0, 0}, seconds);
  return h.From(from);
}

TweenHandle Tween::SliderValue(Slider& slider, float to, float seconds) {
  Slider* s = &slider;
  return Start(
      *slider.gameObject(), {slider.lifeToken()},
      [s] {
        return Vec3{s->value(), 0, 0};
      },
      [s](Vec3 v) { s->SetValue(v.x); }, {to, 0, 0}, seconds);
}

TweenHandle Tween::Alpha(CanvasGroup& group, float to, float seconds) {
  CanvasGroup* g = &group;
  return Start(
      *group.gameObject(), {group.lifeToken()},
      [g] {
        return Vec3{g->alpha, 0, 0};
      },
      [g](Vec3 v) { g->alpha = v.x; }, {to, 0, 0}, seconds);
}

int Tween::Kill(const GameObject& target, bool complete) {
  // Over a copy: completions may start or kill tweens.
  auto snapshot = R().tweens;
  int killed = 0;
  for (auto& s : snapshot) {
    if (s->target != &target || !s->Alive()) continue;
    ++killed;
    if (complete) {
      Finish(*s);
    } else {
      s->dead = true;
    }
  }
  return killed;
}

}  // namespace engine
