#include "platform/ui/TweenAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace engine {

void TweenAnimation::OnEnable() {
  if (playOnEnable) PlayForward();
}

Vec3 TweenAnimation::Current() const {
  Transform& t = transform();
  switch (property) {
    case Property::LocalPosition:
      return t.localPosition();
    case Property::LocalRotation:
      return t.localEulerAngles();
    case Property::Scale:
      return t.localScale();
    case Property::Alpha:
      if (auto* g = gameObject()->GetComponent<CanvasGroup>()) return {g->alpha, 0, 0};
      if (auto* g = gameObject()->GetComponent<Graphic>()) return {g->color.a, 0, 0};
      return {1, 0, 0};
  }
  return {};
}

void TweenAnimation::PlayForward() {
  Play(fromCurrent ? Current() : from, to);
}

void TweenAnimation::PlayBackward() {
  Play(fromCurrent ? Current() : to, from);
}

void TweenAnimation::Play(Vec3 start, Vec3 end) {
  tween_.Kill();
  Transform& t = transform();
  switch (property) {
    case Property::LocalPosition:
      tween_ = Tween::LocalMove(t, end, duration);
      break;
    case Property::LocalRotation:
      tween_ = Tween::LocalRotate(t, end, duration);
      break;
    case Property::Scale:
      tween_ = Tween::Scale(t, end, duration);
      break;
    case Property::Alpha:
      if (auto* group = gameObject()->GetComponent<CanvasGroup>()) {
        tween_ = Tween::Alpha(*group, end.x, duration);
      } else if (Graphic* g = gameObject()->GetComponent<Graphic>()) {
        Handle<Graphic> graphic(g);
        tween_ = Tween::Value(*gameObject(), start.x, end.x, duration, [graphic](float a) {
          if (Graphic* live = graphic.Get()) live->color.a = a;
        });
      } else {
        return;
      }
      break;
  }
  tween_.From(start).SetDelay(delay).SetEase(ease).SetLoops(loops, loopType).SetUpdate(realTime);
  Handle<TweenAnimation> self(this);
  tween_.OnComplete([self] {
    if (TweenAnimation* a = self.Get()) a->onComplete.Invoke();
  });
}

}  // namespace engine
