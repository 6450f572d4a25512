#pragma once

#include "platform/core/Behaviour.h"

/// Button operations that queue an ad of the second ad controller on the main thread.
class AdsCall final : public engine::Behaviour {
 public:
  /// Names the operations "Addscall", "AddsBanner" and "BigBannerCall".
  void Awake() override;

  // The int is ignored: buttons pass one.
  /// Queues an interstitial.
  void Addscall(int);
  /// Queues a banner at the top edge.
  void AddsBanner(int);
  /// Queues a medium rectangle at the top right.
  void BigBannerCall(int);
};
