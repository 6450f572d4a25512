#include "platform/services/MainThreadDispatcher.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Queue() {
  static std::vector<std::function<void()>> queue;
  return queue;
}

}  // namespace

void MainThreadDispatcher::Post(std::function<void()> call) {
  if (call) Queue().push_back(std::move(call));
}

void MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> batch = std::exchange(Queue(), {});
  for (auto& call : batch) call();
}

void MainThreadDispatcher::Clear() {
  Queue().clear();
}

}  // namespace engine
