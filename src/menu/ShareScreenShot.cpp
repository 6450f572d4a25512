#include "menu/ShareScreenShot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/DurableFile.h"
#include "platform/device/PathText.h"
#include "platform/device/Paths.h"
#include "platform/device/Share.h"
#include "platform/render/Pictures.h"
#include "platform/render/ScreenCapture.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "race/GameManager.h"
#include "race/UIController.h"

using engine::Image;
using engine::Log;
using engine::Sequence;

ShareScreenShot* ShareScreenShot::instance = nullptr;

namespace {

constexpr float kNoticeSeconds = 4;

std::string FinalTimeText() {
  UIController* ui = UIController::instance;
  return ui && ui->finalTimeText ? ui->finalTimeText->text : std::string();
}

int CurrentLevel() {
  return GameManager::instance ? GameManager::instance->currentLevel : 0;
}

void SetText(engine::Text* t, std::string s) {
  if (t) t->text = std::move(s);
}

// A race without a clock shows a dash: then there is no time to boast of.
bool Timed(const std::string& finalTime) {
  return !finalTime.empty() && finalTime != "\xe2\x80\x94";
}

// Tells the player where a share went.
std::string Notice(const engine::ShareResult& shared, const std::string& what) {
  if (shared.where.empty()) return "Could not share. " + what + " was not saved.";
  return what + " is saved in\n" + engine::PathText(shared.where) +
         (shared.onClipboard ? "\nIts text is on the clipboard." : "");
}

// One capture on its way: kept apart from the sequence, which may stop before it arrives.
struct PendingCapture {
  Image image;
  bool arrived = false;
};

}  // namespace

void ShareScreenShot::Start() {
  instance = this;
}

void ShareScreenShot::OnDestroy() {
  if (instance == this) instance = nullptr;
  // The captures are the race's: the menu after it has no use for them.
  if (engine::Pictures* pictures = engine::Pictures::Current()) {
    for (const char* name : {"share_square", "share_card"}) pictures->Remove(name);
  }
}

engine::Rect ShareScreenShot::SquareCaptureRect(int width, int height) {
  const float side = float(std::min(width, height));
  const float left = std::round(float(width) / 3.5f - float(height) / 3.5f);
  return {std::clamp(left, 0.0f, float(width) - side), 0, side, side};
}

std::string ShareScreenShot::CardText(const std::string& finalTime, const std::string& link) {
  return std::string("I Just Beat This Level") + (Timed(finalTime) ? " in " + finalTime : "") +
         ".Check out how quick you are:" + "\n" + link;
}

void ShareScreenShot::ShareGame_Simple() {
  Notify(Notice(engine::Share({.subject = "Download Now!", .text = linkShare, .picture = {}}),
                "The game's link"));
}

void ShareScreenShot::TakeScreenShot(float tme) {
  capturing = true;
  StartCoroutine(TakeScreenShotCoroutine(tme));
}

Sequence ShareScreenShot::TakeScreenShotCoroutine(float tme) {
  if (tme > 0) co_await engine::WaitForSecondsRealtime{tme};
  auto square = std::make_shared<PendingCapture>();
  if (!engine::ScreenCapture::Request(
          [square](Image image) {
            square->image = std::move(image);
            square->arrived = true;
          },
          SquareCaptureRect(engine::Screen::width(), engine::Screen::height()))) {
    capturing = false;  // nothing draws here: no card
    co_return;
  }
  while (!square->arrived) co_await engine::NextFrame{};
  TempTexture = std::move(square->image);
  ShowCapture(ssImage, TempTexture, "share_square");
  const std::string time = FinalTimeText();
  SetText(S_CurrentTime, Timed(time) ? "TIME " + time : "FINISHED!");
  const bool bonus =
      GameManager::instance && GameManager::instance->levelModes == LevelType::BonusLevel;
  SetText(S_Level, bonus ? std::string("BONUS LEVEL") : "LEVEL " + std::to_string(CurrentLevel()));
  if (SSPanel) SSPanel->SetActive(true);

  auto card = std::make_shared<PendingCapture>();
  engine::ScreenCapture::Request([card](Image image) {
    card->image = std::move(image);
    card->arrived = true;
  });
  while (!card->arrived) co_await engine::NextFrame{};
  TempTexture2 = std::move(card->image);
  ShowCapture(TempRawImage, TempTexture2, "share_card");
  if (SSPanel) SSPanel->SetActive(false);
  capturing = false;
}

void ShareScreenShot::ShowCapture(engine::UiImage* image, const Image& capture, const char* name) {
  engine::Pictures* pictures = engine::Pictures::Current();
  if (!image || !pictures || capture.empty()) return;
  pictures->Add(name, pictures->painter().CreateTexture(capture));
  image->texture = pictures->Find(name);
}

void ShareScreenShot::Share_screen_shot() {
  engine::Analytics::LogEvent("LevelDesignEvents", "ShareScreenShot",
                              "Level" + std::to_string(CurrentLevel()));
  if (!CardReady()) {
    Log::Line("share: no card prepared, nothing shared");
    return;
  }
  std::string why;
  const std::string png = TempTexture2.EncodeRgbPng(&why);
  const std::filesystem::path path = engine::Paths::TemporaryPath() / kCardFileName;
  // A fresh file renamed into place: a link planted under the card's name is replaced, never
  // followed.
  if (png.empty() || !engine::DurableFile::Write(path, png)) {
    Log::Line("share: cannot write the card " + engine::PathText(path) + " " + why);
    Notify("Could not share the card.");
    return;
  }
  filePath = path;
  SSTaken = true;
  Notify(Notice(
      engine::Share(
          {.subject = "Beat Me!", .text = CardText(FinalTimeText(), linkShare), .picture = path}),
      "Your card"));
}

void ShareScreenShot::Notify(const std::string& message) {
  Log::Line("share: " + message);
  if (!noticePanel) return;
  SetText(noticeText, message);
  noticePanel->SetActive(true);
  StopCoroutine(noticeRun);
  noticeRun = StartCoroutine(HideNotice());
}

Sequence ShareScreenShot::HideNotice() {
  co_await engine::WaitForSecondsRealtime{kNoticeSeconds};
  if (noticePanel) noticePanel->SetActive(false);
}
