#pragma once

#include <functional>

namespace engine {

/// Work handed to the main loop: callbacks queued from anywhere run on the main thread at a fixed
/// point of the frame (the ad server's poll at PollInput), in the order queued.
class MainThreadDispatcher {
 public:
  /// Queues a call for the next drain.
  static void Post(std::function<void()> call);
  /// Runs every call queued before this drain began; calls they queue wait for the next one.
  static void Drain();
  /// Drops every waiting call.
  static void Clear();
};

}  // namespace engine
