#include "scenes/MenuMusic.h"

#include "menu/MainMenuController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

using namespace engine;

void MenuMusic::Update() {
  AudioSystem* audio = AudioSystem::Current();
  if (audio && audio->Opening()) return;
  menu->menuSound = AudioSystem::Clip("music-2");
  menu->characterSelectionSound = AudioSystem::Clip("music-1");
  menu->mainAudioSC->SetClip(menu->menuSound);
  menu->mainAudioSC->Play();
  SetEnabled(false);
}
