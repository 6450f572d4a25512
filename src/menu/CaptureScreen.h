#pragma once

#include <filesystem>

#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

/// Screenshots for the developer and the player, one tool for the whole run: F12 saves the
/// frame as drawn, "Screenshot" + number + ".png" in the pictures folder, and a notice says
/// where. The number comes from the settings key "Screenshot" and goes up with each picture.
class CaptureScreen final : public engine::Behaviour {
 public:
  static CaptureScreen* instance;

  /// The next file's number.
  int num = 1;
  /// Saves every frame while set (a developer's switch).
  bool takeShots = false;
  /// The notice of where a picture went, and its text.
  engine::GameObject* noticePanel = nullptr;
  engine::Text* noticeText = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  /// Asks for a picture of the frame being made; false when nothing can capture.
  bool TakeShot();
  /// Where picture number `number` goes.
  static std::filesystem::path FileFor(int number);

 private:
  void Save(const engine::Image& image, const std::filesystem::path& file);
  void Notify(std::string message);
  engine::Sequence HideNotice();
  engine::SequenceHandle hiding_;
};
