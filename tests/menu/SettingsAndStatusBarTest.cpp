#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "MenuSceneFixture.h"
#include "data/SettingsKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

using namespace engine;
namespace Keys = SettingsKeys;

namespace {

class SettingsAndStatusBarTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    Screen::SetSize(1280, 720);
    Screen::SetResolutionHandler([this](int, int height) { renderHeights.push_back(height); });
  }
  void TearDown() override {
    Screen::SetResolutionHandler(nullptr);
    MenuSceneFixture::TearDown();
  }
  void EnterMenu() {
    loading::splashShownOnce = true;
    LoadMenu();
    RunFor(0.5);
  }
  // The process ends and starts again: the settings store is read back from its file.
  void Restart() {
    Settings::Close();
    Settings::Open(folder.Path());
    renderHeights.clear();
    EnterMenu();
  }
  MainMenuController& Menu() { return *MainMenuController::instance; }

  std::vector<int> renderHeights;
};

TEST_F(SettingsAndStatusBarTest, SavedSettingsSurviveARestartAndDiscardedOnesDont) {
  struct Case {
    const char* name;
    std::vector<const char*> taps;  // in the open settings panel
    int graphics, renderHeight;
    bool music, invertY;
    const char* storedMusic;
    int storedInvert;
  };
  const Case cases[] = {
      {"high graphics, saved", {"Graphics HIGH", "Save"}, 2, 900, true, false, "True", 1},
      {"low graphics, saved", {"Graphics LOW", "Save"}, 0, 576, true, false, "True", 1},
      {"music off, saved", {"Music Toggle", "Save"}, 1, 720, false, false, "False", 1},
      {"inverted Y axis, saved", {"Invert Y Toggle", "Save"}, 1, 720, true, true, "True", -1},
      {"everything changed, discarded",
       {"Graphics HIGH", "Music Toggle", "Invert Y Toggle", "Cancel"},
       1,
       720,
       true,
       false,
       "True",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings::Set(Keys::Graphics, 1);
    Settings::Set(Keys::Music, "True");
    Settings::Set(Keys::YAxisInvertMultiplier, 1);
    EnterMenu();
    Tap("Settings");
    ASSERT_TRUE(Shown("settingsPanel"));
    EXPECT_FALSE(Shown("statusBarPanel"));
    for (const char* tap : c.taps) Tap(tap);
    EXPECT_FALSE(Shown("settingsPanel"));
    EXPECT_TRUE(Shown("statusBarPanel"));
    EXPECT_EQ(Settings::Get(Keys::Graphics), c.graphics);
    EXPECT_EQ(Settings::Get(Keys::Music), c.storedMusic);
    EXPECT_EQ(Settings::Get(Keys::YAxisInvertMultiplier), c.storedInvert);

    Restart();
    EXPECT_EQ(Menu().graphicsQuality, c.graphics);
    EXPECT_EQ(Device::QualityLevel(), c.graphics);
    ASSERT_FALSE(renderHeights.empty());
    EXPECT_EQ(renderHeights.back(), c.renderHeight);
    EXPECT_EQ(Menu().music, c.music);
    EXPECT_EQ(Menu().musicAudioSource->enabled(), c.music);
    EXPECT_EQ(Menu().invertYAxis, c.invertY);
    // The panel opens showing what is in force.
    Tap("Settings");
    for (int n = 0; n < 3; ++n) {
      EXPECT_EQ(Menu().graphicsLevelButtons[size_t(n)]->activeSelf(), n == c.graphics) << n;
    }
    EXPECT_EQ(Menu().musicToggle->activeSelf(), c.music);
    EXPECT_EQ(Menu().invertYAxisToggle->activeSelf(), c.invertY);
  }
}

TEST_F(SettingsAndStatusBarTest, AFirstStartStoresItsSettings) {
  EnterMenu();
  EXPECT_EQ(Settings::Get(Keys::Graphics), Keys::GraphicsDefault(Device::SystemMemorySize()));
  EXPECT_EQ(Settings::Get(Keys::Music), "True");
  EXPECT_EQ(Settings::Get(Keys::YAxisInvertMultiplier), 1);
}

TEST_F(SettingsAndStatusBarTest, TheStatusBarShowsBalancesAndEnergy) {
  struct Case {
    int energy;
    float fill;
    bool countdown;
  };
  for (const Case& c : {Case{7, 0.875f, true}, Case{8, 1, false}, Case{0, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.energy) + " energy");
    EnterMenu();
    catalogue.userstats.SetUser_Coins(1234);
    catalogue.userstats.SetUser_Gems(56);
    EconomyManager::energyBar = c.energy;
    EconomyManager::previousEnergyRefillTime = 65.5;
    // Shown again, the bar shows the balances anew.
    Tap("Settings");
    Tap("Cancel");
    Frames(2);
    EXPECT_EQ(Menu().softCurrencyText.front()->text, "1234");
    EXPECT_EQ(Menu().hardCurrencyText.front()->text, "56");
    EXPECT_FLOAT_EQ(Menu().energybarFill->fillAmount, c.fill);
    const std::string countdown = Menu().energyRefillTimeLeftText->text;
    if (c.countdown) {
      EXPECT_TRUE(std::regex_match(countdown, std::regex("1[89]:[0-5][0-9]"))) << countdown;
    } else {
      EXPECT_EQ(countdown, "");
    }
  }
}

TEST_F(SettingsAndStatusBarTest, OneGemRefillsTheEnergy) {
  struct Case {
    const char* name;
    int gems, energy;
    int gemsAfter, energyAfter;
    const char* panel;
  };
  const Case cases[] = {
      {"no gems, energy low", 0, 3, 0, 3, "insufficientDiamondsPanel"},
      {"no gems, energy full", 0, 8, 0, 8, "insufficientDiamondsPanel"},
      {"gems, energy full", 4, 8, 4, 8, ""},
      {"gems, energy low", 4, 2, 3, 8, "EnergyRefilledPanel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterMenu();
    catalogue.userstats.SetUser_Gems(c.gems);
    EconomyManager::energyBar = c.energy;
    Tap("Refill Energy");
    EXPECT_EQ(catalogue.userstats.User_Gems(), c.gemsAfter);
    EXPECT_EQ(EconomyManager::energyBar, c.energyAfter);
    for (const char* panel : {"insufficientDiamondsPanel", "EnergyRefilledPanel"}) {
      EXPECT_EQ(Shown(panel), std::string(panel) == c.panel) << panel;
    }
    if (*c.panel) {
      Tap(std::string(c.panel) + " OK");
      EXPECT_FALSE(Shown(c.panel));
    }
    if (c.energyAfter == 8 && c.energy < 8) {
      EXPECT_FLOAT_EQ(Menu().energybarFill->fillAmount, 1) << "the bar shows it at once";
    }
  }
}

}  // namespace
