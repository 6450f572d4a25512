#include "scenes/ExitPromptBuilder.h"

#include <functional>

#include "menu/AppExitScript.h"
#include "menu/DelayEnableButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/MenuLook.h"

using namespace engine;
using namespace widgets;
using namespace menulook;

namespace {

// Over the race HUD (5) and the splash (10), under the menu's focus frame (20), which marks
// the prompt's buttons too.
constexpr int kPromptSortOrder = 15;
// Seconds of real time before "Yes" can be pressed: a double click or Enter on the menu's exit
// button lands on the prompt, and must not quit.
constexpr float kYesDelaySeconds = 0.6f;

}  // namespace

void BuildExitPrompt(World& world) {
  World::BuildScope scope(world);
  GameObject* root = CreateCanvas({.name = "AppExitScript", .sortOrder = kPromptSortOrder});
  auto* prompt = root->AddComponent<AppExitScript>();
  auto* speaker = root->AddComponent<AudioSource>();
  speaker->SetPlayOnAwake(false);
  // Each answer clicks, as the menu's buttons do.
  auto answer = [speaker, click = AudioSystem::Clip("button")](std::function<void()> then) {
    return [speaker, click, then] {
      speaker->PlayOneShot(click);
      then();
    };
  };
  GameObject* p = nullptr;
  GameObject* panel = Popup(root, "PanelBg", {860, 360}, &p);
  ShadowedLabel(p, "Title", RectDef::At({0.5f, 1}, {800, 60}, {0, -60}), "QUIT RIDGEFLIP?", 48,
                kGold);
  Label(p, "Text", RectDef::At({0.5f, 0.5f}, {800, 50}, {0, 10}),
        "Your progress is saved. See you on the ridge!", 28, kWhite, TextAnchor::MiddleCenter,
        false);
  Button* yes = OnPress(PictureButton(p, "Btn_Yes", RectDef::At({0.5f, 0}, {250, 96}, {-150, 36}),
                                      "button_red", "QUIT (Y)", 38, nullptr),
                        "Btn_Yes", answer([prompt] { prompt->Btn_Yes(); }));
  OnPress(PictureButton(p, "Btn_No", RectDef::At({0.5f, 0}, {250, 96}, {150, 36}), "button_green",
                        "STAY (Esc)", 38, nullptr),
          "Btn_No", answer([prompt] { prompt->Btn_No(); }));
  auto* wait = panel->AddComponent<DelayEnableButton>();
  wait->NotNowButton = yes;
  wait->delay = kYesDelaySeconds;
  panel->SetActive(false);
  prompt->PanelBg = panel;
  prompt->yesButton = yes;
}
