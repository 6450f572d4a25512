#include <gtest/gtest.h>

#include "CaseNames.h"
#include "app/Campaign.h"

namespace {

struct MoveCase {
  const char* name;
  int mode, level;
  bool bonus, finished;
  int tries, levelAfterBonus;
  CampaignMove want;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}

class CampaignMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CampaignMoves, FollowTheGamesOrder) {
  const MoveCase& c = GetParam();
  CampaignMove got =
      NextCampaignMove(c.mode, c.level, c.bonus, c.finished, c.tries, c.levelAfterBonus);
  EXPECT_EQ(got.kind, c.want.kind);
  EXPECT_EQ(got.mode, c.want.mode);
  EXPECT_EQ(got.level, c.want.level);
}

constexpr auto kNext = CampaignMove::PressNext, kRestart = CampaignMove::Restart,
               kStart = CampaignMove::Start;

INSTANTIATE_TEST_SUITE_P(
    Cases, CampaignMoves,
    ::testing::Values(
        MoveCase{"finished level goes on through the result screen",
                 0,
                 4,
                 false,
                 true,
                 1,
                 0,
                 {kNext, 0, 5}},
        MoveCase{"finished on the second ride goes on too", 1, 4, false, true, 2, 0, {kNext, 1, 5}},
        MoveCase{"level 29 goes on to 30", 2, 29, false, true, 1, 0, {kNext, 2, 30}},
        MoveCase{
            "simple's last leads to challange's first", 0, 30, false, true, 1, 0, {kStart, 1, 1}},
        MoveCase{"challange's last leads to multiplayer's first",
                 1,
                 30,
                 false,
                 true,
                 1,
                 0,
                 {kStart, 2, 1}},
        MoveCase{
            "multiplayer's last goes round to simple", 2, 30, false, true, 1, 0, {kStart, 0, 1}},
        MoveCase{"first failure rides again", 0, 7, false, false, 1, 0, {kRestart, 0, 7}},
        MoveCase{
            "second failure skips to the next level", 0, 7, false, false, 2, 0, {kStart, 0, 8}},
        MoveCase{"second failure of a last level skips to the next mode",
                 1,
                 30,
                 false,
                 false,
                 2,
                 0,
                 {kStart, 2, 1}},
        MoveCase{"finished bonus leads to the mode's next level",
                 1,
                 6,
                 true,
                 true,
                 1,
                 6,
                 {kStart, 1, 6}},
        MoveCase{"multiplayer bonus leads to multiplayer's next level",
                 2,
                 11,
                 true,
                 true,
                 1,
                 11,
                 {kStart, 2, 11}},
        MoveCase{"failed bonus rides again", 0, 6, true, false, 1, 6, {kRestart, 0, 6}},
        MoveCase{"twice failed bonus skips to the mode's next level",
                 0,
                 6,
                 true,
                 false,
                 2,
                 6,
                 {kStart, 0, 6}}),
    [](const auto& info) { return CaseName(info.param.name); });

}  // namespace
