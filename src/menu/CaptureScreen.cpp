#include "menu/CaptureScreen.h"

#include <SDL_scancode.h>

#include <string>
#include <system_error>
#include <utility>

#include "data/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/device/PathText.h"
#include "platform/device/Settings.h"
#include "platform/device/Share.h"
#include "platform/input/Input.h"
#include "platform/render/Image.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Text.h"

namespace fs = std::filesystem;

CaptureScreen* CaptureScreen::instance = nullptr;

namespace {

// Seconds of real time the notice stays (the game may be paused).
constexpr float kNoticeSeconds = 4;

}  // namespace

void CaptureScreen::Awake() {
  engine::ClaimKeptSingleton(instance, this);
}

void CaptureScreen::OnDestroy() {
  engine::ReleaseSingleton(instance, this);
}

void CaptureScreen::Start() {
  num = engine::Settings::Get(SettingsKeys::Screenshot);
}

void CaptureScreen::Update() {
  // F12 rather than a letter: every letter may be bound to riding in the key map.
  if (engine::Input::Main().PanelKeyDown(SDL_SCANCODE_F12) || takeShots) TakeShot();
}

fs::path CaptureScreen::FileFor(int number) {
  return engine::ShareFolder() / ("Screenshot" + std::to_string(number) + ".png");
}

bool CaptureScreen::TakeShot() {
  // A number read from a damaged store, or files left by an earlier install, never overwrite a
  // picture the player has.
  if (num < 1) num = 1;
  std::error_code ec;
  while (fs::exists(FileFor(num), ec)) ++num;
  const fs::path file = FileFor(num);
  // The notice of the last picture is not in this one.
  if (noticePanel) noticePanel->SetActive(false);
  engine::Handle<CaptureScreen> self(this);
  const bool asked = engine::ScreenCapture::Request([self, file](engine::Image image) {
    if (CaptureScreen* tool = self.Get()) tool->Save(image, file);
  });
  if (!asked) {
    engine::Log::Line("screenshot: no screen to capture");
    return false;
  }
  ++num;
  engine::Settings::Set(SettingsKeys::Screenshot, num);
  return true;
}

void CaptureScreen::Save(const engine::Image& image, const fs::path& file) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::string why = ec ? ec.message() : "";
  if (!ec && image.SavePng(file, &why)) {
    engine::Log::Line("screenshot: " + engine::PathText(file));
    Notify("Screenshot saved in\n" + engine::PathText(file));
  } else {
    engine::Log::Line("screenshot: cannot write " + engine::PathText(file) + ": " + why);
    Notify("The screenshot could not be saved.");
  }
}

void CaptureScreen::Notify(std::string message) {
  if (!noticePanel) return;
  if (noticeText) noticeText->text = std::move(message);
  noticePanel->SetActive(true);
  StopCoroutine(hiding_);
  hiding_ = StartCoroutine(HideNotice());
}

engine::Sequence CaptureScreen::HideNotice() {
  co_await engine::WaitForSecondsRealtime{kNoticeSeconds};
  if (noticePanel) noticePanel->SetActive(false);
}
