/*
 * Moves a panel between two poses by tweening scale, position and alpha, each of which can be
 * switched off. The public calls run Init before anything else, so the open pose is captured
 * before a tween or Snap changes it. Open and Close flip open_ at once and leave the moving to
 * Play, so open_ tells where the panel is heading, not whether it has arrived.
 */
#include "platform/ui/TweenToggle.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

void TweenToggle::Init() {
  if (initialised_) return;
  initialised_ = true;
  open_ = gameObject()->activeSelf();
  Transform& t = transform();
  openPosition_ = t.localPosition();
  openScale_ = t.localScale();
  // Read once: a fade switched on after the first use finds no group and is skipped.
  if (fade) {
    group_ = gameObject()->GetComponent<CanvasGroup>();
    if (!group_) group_ = gameObject()->AddComponent<CanvasGroup>();
    openAlpha_ = group_->alpha;
  }
}

bool TweenToggle::isOpen() {
  Init();
  return open_;
}

void TweenToggle::Toggle() {
  if (isOpen()) {
    Close();
  } else {
    Open();
  }
}

void TweenToggle::Open() {
  Init();
  if (open_) return;
  bool wasShown = gameObject()->activeSelf();
  if (!wasShown) Snap(false);  // from the closed pose, not where it was left
  // Set after Snap, which has just written false to it.
  open_ = true;
  gameObject()->SetActive(true);
  Play(true);
}

void TweenToggle::Close() {
  Init();
  if (!open_) return;
  open_ = false;
  Play(false);
}

void TweenToggle::StopTweens() {
  for (TweenHandle& h : tweens_) h.Kill();
  tweens_.clear();
}

void TweenToggle::Snap(bool open) {
  Init();
  StopTweens();
  Transform& t = transform();
  if (scale) t.SetLocalScale(open ? openScale_ : closedScale);
  if (move) t.SetLocalPosition(open ? openPosition_ : openPosition_ + Vec3{closedOffset});
  if (fade && group_) group_->alpha = open ? openAlpha_ : closedAlpha;
  open_ = open;
  if (!open && deactivateWhenClosed) gameObject()->SetActive(false);
}

void TweenToggle::Play(bool open) {
  StopTweens();
  Transform& t = transform();
  Ease ease = open ? openEase : closeEase;
  if (scale) tweens_.push_back(Tween::Scale(t, open ? openScale_ : closedScale, duration));
  if (move) {
    Vec3 to = open ? openPosition_ : openPosition_ + Vec3{closedOffset};
    tweens_.push_back(Tween::LocalMove(t, to, duration));
  }
  if (fade && group_) {
    tweens_.push_back(Tween::Alpha(*group_, open ? openAlpha_ : closedAlpha, duration));
  }
  for (TweenHandle& h : tweens_) h.SetEase(ease).SetUpdate(realTime);
  if (open || !deactivateWhenClosed) return;
  // The panel may be gone or open again by the time the tween ends; hide checks for both.
  Handle<TweenToggle> self(this);
  auto hide = [self] {
    if (TweenToggle* me = self.Get(); me && !me->open_) me->gameObject()->SetActive(false);
  };
  // With no part animated nothing would complete, so the object is hidden at once.
  if (tweens_.empty()) {
    hide();
  } else {
    // One callback is enough, as the tweens share one duration.
    tweens_.front().OnComplete(hide);
  }
}

}  // namespace engine
