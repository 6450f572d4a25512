// The menu's short-lived notices and its loading panel's entrance.
#include <ostream>
#include <string>

#include "CaseNames.h"
#include "menu/AppExitScript.h"
#include "menu/MenuSceneFixture.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;

struct NoticeCase {
  const char* name;
  GameObject* MainMenuController::*panel;
};
void PrintTo(const NoticeCase& c, std::ostream* os) {
  *os << c.name;
}
const NoticeCase kNotices[] = {
    {"PurchaseSuccessful", &MainMenuController::purchaseSuccessfulCongrats},
    {"EnergyRefilled", &MainMenuController::EnergyRefilledPanel},
};

class MenuNoticesTest : public MenuSceneFixture,
                        public ::testing::WithParamInterface<NoticeCase> {};

// Good news goes by itself after 2.5 s of game time; the exit prompt over it holds it.
TEST_P(MenuNoticesTest, GoesByItselfAndWaitsWhileTheGameStandsStill) {
  loading::splashShownOnce = true;
  LoadMenu();
  Frames(2);
  GameObject* notice = MainMenuController::instance->*GetParam().panel;
  ASSERT_NE(notice, nullptr);
  notice->SetActive(true);
  RunFor(2.4);
  EXPECT_TRUE(notice->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(notice->activeSelf());

  notice->SetActive(true);
  RunFor(1);
  AppExitScript::instance->EscapePressed();
  RunFor(5);
  EXPECT_TRUE(notice->activeSelf()) << "the menu stands still under the prompt";
  AppExitScript::instance->Btn_No();
  RunFor(1.4);
  EXPECT_TRUE(notice->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(notice->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Notices, MenuNoticesTest, ::testing::ValuesIn(kNotices), RowName());

class MenuLoadingPanelTest : public MenuSceneFixture {};

// The tip comes in a moment after the loading panel, then types its hint a letter at a time.
TEST_F(MenuLoadingPanelTest, TheTipComesInThenTypesItsHint) {
  loading::splashShownOnce = true;
  LoadMenu();
  Frames(2);
  MainMenuController::instance->LoadLevel(1);
  RunFor(0.6);  // the fade's delay: the panel is up
  ASSERT_TRUE(Shown("Loading"));
  EXPECT_FALSE(Shown("Tip"));
  RunFor(0.5);
  EXPECT_FALSE(Shown("Tip"));
  RunFor(0.2);
  ASSERT_TRUE(Shown("Tip"));
  const std::string& typed = Named("Hint")->GetComponent<engine::Text>()->text;
  EXPECT_LT(typed.size(), 10u) << typed;
  RunFor(1.5);
  EXPECT_GT(typed.size(), 30u) << "the first hint is typed out";
}

}  // namespace
