#include "menu/LOcalNotification.h"

#include "platform/core/Singleton.h"

LOcalNotification* LOcalNotification::instanceNotification = nullptr;

void LOcalNotification::Awake() {
  engine::ClaimKeptSingleton(instanceNotification, this);
}

void LOcalNotification::OnDestroy() {
  engine::ReleaseSingleton(instanceNotification, this);
}
