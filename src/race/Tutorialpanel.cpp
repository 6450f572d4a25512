#include "race/Tutorialpanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "race/GameManager.h"
#include "vehicle/Motorcycle_Controller.h"

const char* TutorialName(TutorialType type) {
  switch (type) {
    case TutorialType::race:
      return "race";
    case TutorialType::reverse:
      return "reverse";
    case TutorialType::brake:
      return "brake";
    case TutorialType::leftTilt:
      return "leftTilt";
    case TutorialType::rigtTile:
      return "RightTilt";
    case TutorialType::hop:
      return "hop";
  }
  return "";
}

namespace {

bool TaughtInputHeld(TutorialType type, const Motorcycle_Controller& bike) {
  switch (type) {
    case TutorialType::race:
      return bike.accelerate;
    case TutorialType::reverse:
      return bike.reverse;
    case TutorialType::brake:
      return bike.brake;
    case TutorialType::leftTilt:
      return bike.left;
    case TutorialType::rigtTile:
      return bike.right;
    case TutorialType::hop:
      return false;
  }
  return false;
}

}  // namespace

void Tutorialpanel::OnEnable() {
  shownFor = 0;
}

void Tutorialpanel::Update() {
  if (shown) return;
  GameManager* gm = GameManager::instance;
  Motorcycle_Controller* bike = gm ? gm->playerBike.Get() : nullptr;
  if (bike && TaughtInputHeld(GetTutorialType, *bike)) StartCoroutine(DisTutorialLater());
  if (Motorcycle_Controller::isControllable) shownFor += engine::Time::deltaTime();
  if (shownFor >= showSeconds) disTutorial();
}

engine::Sequence Tutorialpanel::DisTutorialLater() {
  co_await engine::WaitForSeconds{2};
  disTutorial();
}

void Tutorialpanel::disTutorial() {
  for (engine::GameObject* o : ActivatebuttonOnDisable) {
    if (o) o->SetActive(true);
  }
  shown = true;
  gameObject()->SetActive(false);
}
