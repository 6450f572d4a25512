#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Sequence.h"
#include "platform/render/Image.h"
#include "platform/render/Painter.h"

namespace engine {
class GameObject;
class Text;
class UiImage;
}  // namespace engine

/// Sharing the game, and the result card: a square picture of the race at the finish on a card
/// with the level, the time and the game's name, written as a PNG and shared with a text.
/// The latest one registers itself in `instance` before its first frame.
class ShareScreenShot final : public engine::Behaviour {
 public:
  static ShareScreenShot* instance;

  /// Shows the square capture on the card.
  engine::UiImage* ssImage = nullptr;
  /// The card, full screen: shown only for the frame it is captured in.
  engine::GameObject* SSPanel = nullptr;
  /// Shows the captured card afterwards (optional).
  engine::UiImage* TempRawImage = nullptr;
  /// The card's texts: the race time, the best time (optional) and the level.
  engine::Text* S_CurrentTime = nullptr;
  engine::Text* S_BestTime = nullptr;
  engine::Text* S_Level = nullptr;
  /// The game's store link, shared with both shares.
  std::string linkShare = "https://ridgeflip.example/store";
  /// Where the last card was written.
  std::filesystem::path filePath;
  /// The square capture and the whole card.
  engine::Image TempTexture, TempTexture2;
  /// Set once a card has been shared.
  bool SSTaken = false;
  /// Says where a share went, for a few seconds.
  engine::GameObject* noticePanel = nullptr;
  engine::Text* noticeText = nullptr;

  /// The card's file name in the temporary folder.
  static constexpr const char* kCardFileName = "shared img.png";

  void Start() override;
  void OnDestroy() override;

  /// The main screen's share: the game's link under "Download Now!".
  void ShareGame_Simple();
  /// Prepares the card `tme` seconds of real time from now (the result screen is frozen).
  void TakeScreenShot(float tme);
  /// Shares the prepared card; without one nothing is shared.
  void Share_screen_shot();
  /// True from `TakeScreenShot` until its captures are in (or could not be taken).
  bool Capturing() const { return capturing; }
  /// True once a card is captured.
  bool CardReady() const { return !TempTexture2.empty(); }

  /// The square of a `width` × `height` screen the card shows: as high as the screen, its left
  /// edge at width ÷ 3.5 − height ÷ 3.5, kept on the screen.
  static engine::Rect SquareCaptureRect(int width, int height);
  /// The card's text for the result screen's time (a dash or nothing where the race has no
  /// clock) and the store link.
  static std::string CardText(const std::string& finalTime, const std::string& link);

 private:
  engine::Sequence TakeScreenShotCoroutine(float tme);
  engine::Sequence HideNotice();
  void Notify(const std::string& message);
  // Puts a capture on screen in `image` under the picture name `name`.
  static void ShowCapture(engine::UiImage* image, const engine::Image& capture, const char* name);

  bool capturing = false;
  engine::SequenceHandle noticeRun{};
};
