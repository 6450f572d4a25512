#pragma once

#include "platform/core/Behaviour.h"

/// On the status bar: each time the bar is shown again it shows the balances and energy anew, so
/// switching it off and on refreshes it.
class StatusBarPanel final : public engine::Behaviour {
 public:
  void OnEnable() override;
};
