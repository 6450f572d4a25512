#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/EventList.h"

namespace engine {

/// An event a widget raises: the authored calls (object, operation, argument) run first, then
/// the listeners code added.
template <class... Args>
class UiEvent {
 public:
  /// Authored calls, each with its own argument.
  EventList calls;

  void AddListener(std::function<void(Args...)> listener) {
    listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  void Invoke(Args... args) const {
    calls.Invoke();
    auto snapshot = listeners_;  // a listener may add or remove listeners
    for (auto& listener : snapshot) listener(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace engine
