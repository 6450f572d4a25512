#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Settings.h"
#include "rewards/ConsentScript.h"

namespace {

using engine::Log;
using engine::Settings;
using engine::Time;
namespace Keys = SettingsKeys;

class ConsentScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::Close();
    Log::ClearRecorded();
  }
  void TearDown() override { Settings::Close(); }
  // The dialog's scene, its first frame run.
  ConsentScript* Open() {
    dialog->SetActive(false);
    consent = world.CreateObject("Consent")->AddComponent<ConsentScript>();
    consent->consentDialog = dialog;
    consent->privacyPolicyAddress = "https://example.org/privacy";
    consent->openAddress = [this](const std::string& address) { opened.push_back(address); };
    world.Frame();
    return consent;
  }

  engine::World world;
  engine::GameObject* dialog = world.CreateObject("ConsentDialog");
  ConsentScript* consent = nullptr;
  std::vector<std::string> opened;
};

TEST_F(ConsentScriptTest, TheDialogShowsAndHoldsTheGameUntilAnswered) {
  struct Case {
    int showConsent, setConsent, comingFromOtherScene;
    bool dialogShown;
    float timeScale;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {0, 0, 0, true, 0, {"Initailizing start called..."}},
      {1, 1, 0, false, 1, {"Consent Given as True", "Initailizing start called..."}},
      {1, 0, 0, false, 1, {"Consent Given as False", "Initailizing start called..."}},
      // Skipped once: the game must not stand still behind a dialog that isn't there.
      {0, 0, 1, false, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.showConsent * 100 + c.setConsent * 10 + c.comingFromOtherScene);
    Settings::Close();
    Log::ClearRecorded();
    Settings::SetAll({{Keys::showConsent.name, c.showConsent},
                      {Keys::setConsent.name, c.setConsent},
                      {Keys::Coming_From_OtherScene.name, c.comingFromOtherScene}});
    Open();
    EXPECT_EQ(dialog->activeSelf(), c.dialogShown);
    EXPECT_EQ(Time::timeScale(), c.timeScale);
    EXPECT_EQ(Log::Recorded(), c.log);
    EXPECT_EQ(Settings::Get(Keys::Coming_From_OtherScene), 0);
    world.Destroy(consent->gameObject());
    world.Frame();
  }
}

TEST_F(ConsentScriptTest, EachButtonStoresItsAnswer) {
  struct Case {
    const char* button;
    int showConsent, setConsent;
    const char* log;
  };
  const Case cases[] = {
      {"Yes", 1, 1, "Consent: Yes pressed Consent Given 1"},
      {"No", 1, 0, "Consent: No pressed Consent Given 0"},
      {"Decline", 0, 0, "Consent: Decline pressed Consent Given 0"},
  };
  for (const Case& c : cases) {
    Settings::Close();
    Settings::Set(Keys::setConsent, 1);  // an earlier yes that the dialog asks again
    Open();
    ASSERT_TRUE(dialog->activeSelf());
    Log::ClearRecorded();
    consent->gameObject()->SendMessage(c.button);
    EXPECT_FALSE(dialog->activeSelf()) << c.button;
    EXPECT_EQ(Time::timeScale(), 1) << c.button;
    EXPECT_EQ(Settings::Get(Keys::showConsent), c.showConsent) << c.button;
    EXPECT_EQ(Settings::Get(Keys::setConsent), c.setConsent) << c.button;
    EXPECT_EQ(consent->getuserconsent(), c.setConsent == 1) << c.button;
    EXPECT_EQ(Log::Recorded(), std::vector<std::string>{c.log});
    world.Destroy(consent->gameObject());
    world.Frame();
  }

  Settings::Close();
  Open()->PrivacyPolicy();
  EXPECT_EQ(Settings::Get(Keys::showConsent), 1);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
}

}  // namespace
