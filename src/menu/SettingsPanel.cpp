// The settings panel: graphics quality, music and the inverted Y axis, each stored at once when
// saved and applied at every menu start.
#include "data/SettingsKeys.h"
#include "menu/MainMenuController.h"
#include "menu/MenuObjects.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "race/GameManager.h"

using namespace engine;

namespace {

// Render heights of the three graphics levels.
constexpr int kRenderHeights[3] = {576, 720, 900};

bool ReadMusic() {
  return Settings::Get(SettingsKeys::Music) != "False";
}

}  // namespace

void MainMenuController::LoadSettings() {
  graphicsQuality = Settings::GetInt(SettingsKeys::Graphics.name,
                                     SettingsKeys::GraphicsDefault(Device::SystemMemorySize()));
  music = ReadMusic();
  const int invert = Settings::Get(SettingsKeys::YAxisInvertMultiplier);
  if (invert == 1 || invert == -1) invertYAxis = invert == -1;
  SaveGraphicsSetting();
  SaveMusicSetting();
  SaveInvertYAxisSetting();
}

void MainMenuController::ShowSettings() {
  PlaySound(Button_Sound);
  SelectGraphicsSetting(graphicsQuality);
  ToggleMusicSetting(music);
  ToggleInvertYAxisSetting(invertYAxis);
  SetShown(settingsPanel, true);
  SetShown(statusBarPanel, false);
}

void MainMenuController::SaveSettings() {
  PlaySound(Button_Sound);
  SaveGraphicsSetting();
  SaveMusicSetting();
  SaveInvertYAxisSetting();
  SetShown(settingsPanel, false);
  SetShown(statusBarPanel, true);
}

void MainMenuController::DiscardSettings() {
  PlaySound(Button_Sound);
  graphicsQuality = Settings::Get(SettingsKeys::Graphics);
  music = ReadMusic();
  const int invert = Settings::Get(SettingsKeys::YAxisInvertMultiplier);
  if (invert == 1 || invert == -1) invertYAxis = invert == -1;
  SetShown(settingsPanel, false);
  SetShown(statusBarPanel, true);
}

void MainMenuController::SelectGraphicsSetting(int n) {
  if (n < 0 || n > 2) return;
  graphicsQuality = n;
  for (GameObject* marker : graphicsLevelButtons) SetShown(marker, false);
  if (n < int(graphicsLevelButtons.size())) SetShown(graphicsLevelButtons[size_t(n)], true);
}

void MainMenuController::ToggleMusicSetting(bool isOn) {
  music = isOn;
  SetShown(musicToggle, isOn);
}

void MainMenuController::ToggleMusicSetting() {
  ToggleMusicSetting(!music);
}

void MainMenuController::ToggleInvertYAxisSetting(bool isOn) {
  invertYAxis = isOn;
  SetShown(invertYAxisToggle, isOn);
}

void MainMenuController::ToggleInvertYAxisSetting() {
  ToggleInvertYAxisSetting(!invertYAxis);
}

void MainMenuController::SaveGraphicsSetting() {
  // A damaged store may hold any number: the nearest level is used and stored.
  graphicsQuality = graphicsQuality < 0 ? 0 : graphicsQuality > 2 ? 2 : graphicsQuality;
  Device::SetQualityLevel(graphicsQuality);
  GameManager::SetScreenResolution(kRenderHeights[graphicsQuality]);
  Settings::Set(SettingsKeys::Graphics, graphicsQuality);
}

void MainMenuController::SaveMusicSetting() {
  if (musicAudioSource) musicAudioSource->SetEnabled(music);
  Settings::Set(SettingsKeys::Music, music ? "True" : "False");
}

void MainMenuController::SaveInvertYAxisSetting() {
  Settings::Set(SettingsKeys::YAxisInvertMultiplier, invertYAxis ? -1 : 1);
}
