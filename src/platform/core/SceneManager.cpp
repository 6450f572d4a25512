#include "platform/core/SceneManager.h"

#include <cassert>

#include "platform/core/FreedMemory.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
  for (Entry& e : entries_) {
    if (e.index == buildIndex) {
      e = {buildIndex, std::move(name), std::move(builder)};
      return;
    }
  }
  entries_.push_back({buildIndex, std::move(name), std::move(builder)});
}

bool SceneManager::IsRegistered(int buildIndex) const {
  return FindEntry(buildIndex) != nullptr;
}

const SceneManager::Entry* SceneManager::FindEntry(int index) const {
  for (const Entry& e : entries_) {
    if (e.index == index) return &e;
  }
  return nullptr;
}

const std::string& SceneManager::activeName() const {
  static const std::string none;
  const Entry* e = FindEntry(activeIndex_);
  return e ? e->name : none;
}

void SceneManager::LoadScene(int buildIndex) {
  if (!FindEntry(buildIndex)) {
    Log::Line("scene " + std::to_string(buildIndex) + " is not registered; load ignored");
    return;
  }
  pendingIndex_ = buildIndex;
}

std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  if (!FindEntry(buildIndex)) {
    Log::Line("scene " + std::to_string(buildIndex) + " is not registered; load ignored");
    op->isDone = true;
    return op;
  }
  async_ = op;
  asyncIndex_ = buildIndex;
  asyncFrames_ = 0;
  return op;
}

void SceneManager::ApplyPendingLoad() {
  if (async_) {
    ++asyncFrames_;
    async_->progress = 0.9f * float(asyncFrames_) / float(kAsyncFrames);
    if (asyncFrames_ >= kAsyncFrames) {
      auto op = std::move(async_);
      int index = asyncIndex_;
      async_.reset();
      if (pendingIndex_ < 0) LoadNow(index);
      op->progress = 1;
      op->isDone = true;
    }
  }
  if (pendingIndex_ >= 0) {
    int index = pendingIndex_;
    pendingIndex_ = -1;
    LoadNow(index);
  }
}

void SceneManager::LoadNow(int index) {
  const Entry* e = FindEntry(index);
  assert(e);
  world_.DestroySceneObjects();
  activeIndex_ = index;
  {
    World::BuildScope scope(world_);
    e->builder(world_);
  }
  ReturnFreedMemory();  // the old scene's pages, now free
  if (sceneLoaded) sceneLoaded(index);
}

}  // namespace engine
