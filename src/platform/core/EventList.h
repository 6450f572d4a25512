#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Value.h"

namespace engine {

/// One authored call: an operation by name on an object, with its argument.
struct EventCall {
  Handle<GameObject> target;
  std::string operation;
  Value argument;
};

/// An authored list of calls (on a trigger, button or animation), made in order.
struct EventList {
  std::vector<EventCall> calls;

  void Add(GameObject* target, std::string operation, Value argument = {}) {
    calls.push_back({target, std::move(operation), std::move(argument)});
  }
  /// Calls each operation on every behaviour of its object that has it; gone objects are skipped.
  void Invoke() const {
    auto snapshot = calls;  // a call may change the list
    for (const EventCall& call : snapshot) {
      if (GameObject* g = call.target.Get()) g->SendMessage(call.operation, call.argument);
    }
  }
  bool empty() const { return calls.empty(); }
};

}  // namespace engine
