#include "track/TracksAnimations.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

TracksAnimations::TracksAnimations() {
  DefineOperation("MoveOrAnimate", [this] { MoveOrAnimate(); });
  DefineOperation("GetStartingValues", [this] { GetStartingValues(); });
  DefineOperation("GetEndValues", [this] { GetEndValues(); });
  DefineOperation("SetStartingValues", [this] { SetStartingValues(); });
  DefineOperation("SetEndValues", [this] { SetEndValues(); });
}

void TracksAnimations::MoveOrAnimate() {
  bool move = !(_myStartPosition == _myEndPosition);
  bool turn = !(to == from);
  engine::Transform& t = transform();
  if (move || turn) StartCoroutine(Tween(t.localPosition(), t.localEulerAngles(), move, turn));
  auto* source = gameObject()->GetComponent<engine::AudioSource>();
  if (source && !source->isPlaying()) source->Play();
}

engine::Sequence TracksAnimations::Tween(engine::Vec3 fromPosition, engine::Vec3 fromEuler,
                                         bool move, bool turn) {
  float elapsed = 0;
  while (true) {
    float k = AnimationTime > 0 ? engine::Clamp01(elapsed / AnimationTime) : 1;
    engine::Transform& t = transform();
    if (move) t.SetLocalPosition(fromPosition + (_myEndPosition - fromPosition) * k);
    if (turn) t.SetLocalEulerAngles(fromEuler + (to - fromEuler) * k);
    if (k >= 1) co_return;
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
  }
}

void TracksAnimations::GetStartingValues() {
  _myStartPosition = transform().localPosition();
  from = transform().localEulerAngles();
}

void TracksAnimations::GetEndValues() {
  _myEndPosition = transform().localPosition();
  to = transform().localEulerAngles();
}

void TracksAnimations::SetStartingValues() {
  transform().SetLocalPosition(_myStartPosition);
  transform().SetLocalEulerAngles(from);
}

void TracksAnimations::SetEndValues() {
  transform().SetLocalPosition(_myEndPosition);
  transform().SetLocalEulerAngles(to);
}
