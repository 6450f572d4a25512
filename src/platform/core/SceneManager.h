#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

/// The progress of a scene loading over several frames.
struct AsyncOperation {
  /// 0 to 0.9 while loading, 1 once the scene is active.
  float progress = 0;
  bool isDone = false;
};

/// Scenes by build index, made by registered builders. A load happens at the end of the frame:
/// every object not kept is destroyed, then the builder makes the new scene.
class SceneManager {
 public:
  using Builder = std::function<void(World&)>;

  explicit SceneManager(World& world) : world_(world) {}

  /// Registers the builder of a scene.
  void Register(int buildIndex, std::string name, Builder builder);
  bool IsRegistered(int buildIndex) const;
  /// Loads at the end of this frame; the last request of a frame wins.
  void LoadScene(int buildIndex);
  /// Loads over a few frames; the operation reports progress and completion.
  std::shared_ptr<const AsyncOperation> LoadSceneAsync(int buildIndex);
  /// Loads the active scene again.
  void ReloadActiveScene() { LoadScene(activeIndex_); }
  /// The active scene's build index, or -1 before any load.
  int activeBuildIndex() const { return activeIndex_; }
  const std::string& activeName() const;
  /// True from a load request until its scene is built.
  bool loading() const { return pendingIndex_ >= 0 || async_ != nullptr; }
  /// Called after each load with the new build index.
  std::function<void(int)> sceneLoaded;

  /// Applies a due load (the world's frame end).
  void ApplyPendingLoad();

  /// Frames an asynchronous load spends before its scene becomes active.
  static constexpr int kAsyncFrames = 6;

 private:
  struct Entry {
    int index;
    std::string name;
    Builder builder;
  };
  const Entry* FindEntry(int index) const;
  void LoadNow(int index);

  World& world_;
  std::vector<Entry> entries_;
  int activeIndex_ = -1;
  int pendingIndex_ = -1;
  std::shared_ptr<AsyncOperation> async_;
  int asyncIndex_ = -1;
  int asyncFrames_ = 0;
};

}  // namespace engine
