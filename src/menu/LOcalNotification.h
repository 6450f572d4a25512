#pragma once

#include <string>

#include "platform/core/Behaviour.h"

/// The text of the game's reminder notification, one for the whole run. The desktop has no
/// notifications to schedule: it only holds the text.
class LOcalNotification final : public engine::Behaviour {
 public:
  static LOcalNotification* instanceNotification;

  std::string title = "notification title";
  std::string content = "notification content";

  void Awake() override;
  void OnDestroy() override;
};
