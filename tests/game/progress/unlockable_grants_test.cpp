/*
 * Checks how UnlockableGrants turns an unlockable into something the player holds: a mine at a
 * place, a claimed quest, or an entry in the saved progress. The fixture first registers mine data
 * for two places, then each test calls the static functions with the player, the signal bus and a
 * place, and reads the result back from the player or the progress manager. Repeated grants,
 * missing arguments and mines already open are covered as well as the plain case.
 */
#include "game/progress/unlocks/unlockable_grants.h"

#include "core/signals/signal_bus.h"
#include "game/data/economy/mines_static_data.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/player_test.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/quest_progress.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/save/quests/unlockable_progress_data.h"

namespace velmora {
namespace {

class UnlockableGrantsTest : public PlayerTest {
 protected:
  // Mines of the map may stand at these places.
  void SetUp() override {
    PlayerTest::SetUp();
    for (const OverworldLocation& place : {OverworldLocation(12, 7, 3), OverworldLocation(2, 3, 3)}) {
      StaticData().minesStaticData->datas.push_back(
          MakeRef<MineStaticData>(MineStaticData{place, 1, OverworldObject::MineGold}));
    }
  }

  IProjectContextSignalBus& Signals() { return Get<IProjectContextSignalBus>(); }
  IGameProgressManager& Progress() { return Get<IGameProgressManager>(); }
};

TEST_F(UnlockableGrantsTest, AMineIsThePlayersAndTheBattlegroundsQuestIsClaimedAgainAndAgainAlike) {
  const OverworldLocation place(12, 7, 3);
  const Ref<QuestProgress> quest = Me().Data().playerQuestsProgress.emplace_back(MakeRef<QuestProgress>(12));
  const Ref<QuestProgress> other = Me().Data().playerQuestsProgress.emplace_back(MakeRef<QuestProgress>(7));
  // The second pass repeats both grants on a player who already has them, and must end in the same
  // state.
  for (int granted = 0; granted < 2; ++granted) {
    UnlockableGrants::Grant(&Me(), Signals(), UnlockableType::Mine, place);
    UnlockableGrants::Grant(&Me(), Signals(), UnlockableType::Battlegrounds, place);
  }
  ASSERT_TRUE(Me().TryGetMine(place));
  EXPECT_EQ(Me().TryGetMine(place)->Location(), place);
  EXPECT_EQ(quest->status, QuestStatus::Claimed);
  // The quest made with 12, the first number of the place, is claimed. The one made with 7, the
  // second number, stays untouched, so a mix-up of the two would show here.
  EXPECT_EQ(other->status, QuestStatus::NotStarted);

  // Without a player or a place nothing is granted.
  const OverworldLocation elsewhere(1, 1, 3);
  UnlockableGrants::Grant(nullptr, Signals(), UnlockableType::Mine, elsewhere);
  UnlockableGrants::Grant(&Me(), Signals(), UnlockableType::Mine, std::nullopt);
  EXPECT_FALSE(Me().TryGetMine(elsewhere));
}

TEST_F(UnlockableGrantsTest, ANewUnlockableIsSavedEvenWhenItsIdNamesNoPlace) {
  // The count is taken first because new entries are expected at the end of the list: the mine at
  // index saved, the campaign at saved + 1.
  const size_t saved = Progress().UnlockablesProgressData().size();
  UnlockableGrants::Unlock(Progress(), &Me(), Signals(), UnlockableType::Mine, "2,3:3", OverworldLocation(2, 3, 3));
  // This id has a semicolon where the other has a comma, and no place comes with it. The entry
  // must be saved all the same.
  UnlockableGrants::Unlock(Progress(), &Me(), Signals(), UnlockableType::Campaign, "2;3:3", std::nullopt);
  const std::vector<UnlockableProgressData> now = Progress().UnlockablesProgressData();
  ASSERT_EQ(now.size(), saved + 2);
  EXPECT_EQ(now[saved].unlockableId, "2,3:3");
  EXPECT_EQ(now[saved + 1].unlockableType, UnlockableType::Campaign);
  EXPECT_TRUE(Me().TryGetMine(OverworldLocation(2, 3, 3)));
}

TEST_F(UnlockableGrantsTest, AShutMineShownUnlockedIsOpenedForThePlayerOnce) {
  Me().userId = "owner";
  const Ref<Mine> mine = Me().GetOrCreatePlayerMine(OverworldLocation(12, 7, 3));
  // The mine is shut by hand, so that OpenMine has a status to change.
  mine->SetStatus(MineStatus::Locked);
  UnlockableGrants::OpenMine(*mine, &Me());
  EXPECT_EQ(mine->Status(), MineStatus::NotWorking);
  EXPECT_EQ(mine->MineData()->ownerUserId, Me().userId);

  // Open already: neither its owner nor its work changes.
  mine->SetStatus(MineStatus::Working);
  // With no player passed, a second opening would have no owner to give, so the owner check below
  // shows that an open mine is left alone.
  UnlockableGrants::OpenMine(*mine, nullptr);
  EXPECT_EQ(mine->Status(), MineStatus::Working);
  EXPECT_EQ(mine->MineData()->ownerUserId, Me().userId);
}

}  // namespace
}  // namespace velmora
