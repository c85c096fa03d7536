/*
 * Checks rules that apply around a fight rather than in its blows: when a battle is settled
 * without one, how it is left early, when a mine battle is called off, which status is explained
 * next and what health a retry restores. Each test builds players, heroes or save data, sets the
 * few fields its rule reads and asks for the answer. No order is carried out, so the outcomes
 * follow from that state alone.
 */
#include "core/time/timestamps.h"
#include "game/battle/armies/party_health_at_start.h"
#include "game/battle/battle_info.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/effects/unknown_statuses.h"
#include "game/battle/flow/mine_battle_interruption.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/save/collection/known_status_data.h"
#include "game/save/places/player_mine_data.h"
#include "game/save/player_data.h"
#include "support/battle_test.h"

namespace velmora {
namespace {

TEST_F(BattleTest, ABattleIsDecidedBeforeItsFirstBlowOnlyWhereASideHasNoHeroStandingOrItsResultIsSaid) {
  struct Case {
    bool localStands;
    bool enemyStands;
    BattleInfoResult said;
    BattleInfoResult decided;
  };
  // With nothing said, a fallen local side loses, even if the enemy has fallen too. A stated
  // Victory or Defeat outranks who is standing: with the enemy down but Defeat said, the answer is
  // Defeat. A stated Retreat settles nothing and leaves NotSet.
  const Case cases[] = {
      {true, true, BattleInfoResult::NotSet, BattleInfoResult::NotSet},
      {false, true, BattleInfoResult::NotSet, BattleInfoResult::Defeat},
      {true, false, BattleInfoResult::NotSet, BattleInfoResult::Victory},
      {false, false, BattleInfoResult::NotSet, BattleInfoResult::Defeat},
      {true, true, BattleInfoResult::Victory, BattleInfoResult::Victory},
      {true, false, BattleInfoResult::Defeat, BattleInfoResult::Defeat},
      {true, true, BattleInfoResult::Retreat, BattleInfoResult::NotSet},
  };
  for (const Case& c : cases) {
    const Ref<Player> local = Army({IMP, IMP});
    const Ref<Player> enemy = Army({IMP});
    // One hero down is not a side down.
    local->Party().front()->SetCurrHealth(0);
    // The front hero is already down in each case, so felling the back one empties the local side.
    // The enemy has a single hero, which makes one enough there.
    if (!c.localStands) local->Party().back()->SetCurrHealth(0);
    if (!c.enemyStands) enemy->Party().front()->SetCurrHealth(0);
    BattleInfo info(local, enemy);
    info.result = c.said;
    EXPECT_EQ(info.DecidedResult(), c.decided)
        << c.localStands << c.enemyStands << " said " << static_cast<int>(c.said);
  }
}

TEST_F(BattleTest, ABattleLeftEarlyKeepsHowItWasLeftAndTakesThePlayerFromTheEventsPlace) {
  BattleInfo info(Army({IMP}), Army({IMP}));
  // Set to a real place first, so that finding Zero afterwards can only come from LeaveEarly.
  info.localPlayer->Data().currentEventLocation = OverworldLocation(4, 2, 7);
  info.LeaveEarly(BattleInfoResult::TimedOut);
  EXPECT_EQ(info.result, BattleInfoResult::TimedOut);
  EXPECT_EQ(info.localPlayer->Data().currentEventLocation, OverworldLocation::Zero);
}

TEST_F(BattleTest, AMineBattleIsTakenAwayWhenTheMineChangesHandsOrAnotherLocksIt) {
  const int64_t now = ToTimestamp(TimeProvider().Now());
  struct Case {
    std::string owner;
    std::string lockedBy;
    int64_t lockEnds;
    MineBattleInterruption expected;
  };
  // A change of owner is looked at before the lock, so a thief who also holds the lock still gives
  // Captured. Locked needs three things together: an unchanged owner, a lock held by somebody
  // other than the player, and an end still ahead. Being the holder, an end already passed or an
  // empty holder each give None.
  const Case cases[] = {
      {"enemy", "", 0, MineBattleInterruption::None},
      {"thief", "", 0, MineBattleInterruption::Captured},
      {"thief", "thief", now + 60'000, MineBattleInterruption::Captured},
      {"enemy", "other", now + 60'000, MineBattleInterruption::Locked},
      {"enemy", "me", now + 60'000, MineBattleInterruption::None},
      {"enemy", "other", now - 1'000, MineBattleInterruption::None},
      {"enemy", "", now + 60'000, MineBattleInterruption::None},
  };
  for (const Case& c : cases) {
    const auto data = MakeRef<PlayerMineData>();
    data->ownerUserId = c.owner;
    data->lockedByUserId = c.lockedBy;
    // The mine keeps the end of its lock in the same field as the end of its shield.
    data->shieldEndTime = c.lockEnds;
    EXPECT_EQ(InterruptionOfMineBattle(Mine(data), "enemy", "me"), c.expected) << c.owner << " " << c.lockedBy;
  }
}

TEST_F(BattleTest, TheStatusExplainedNextIsTheFirstOnTheBoardThatThePlayerHasNotMet) {
  const std::vector<Ref<Character>> heroes = Army({IMP, IMP, IMP})->Party();
  Player me;
  EXPECT_FALSE(FirstStatusUnknownTo(me, heroes)) << "no status on the board";

  // Heroes are searched in list order, and each hero's statuses in turn. The second hero's
  // POISONED is already known, so the answer is its STUNNED, ahead of the third hero's BLIGHTED.
  Afflict(*heroes[1], Affliction::POISONED);
  Afflict(*heroes[1], Affliction::STUNNED);
  Afflict(*heroes[2], Affliction::BLIGHTED);
  me.Data().knownStatuses.push_back(MakeRef<KnownStatusData>(Affliction::POISONED, true));
  const auto first = FirstStatusUnknownTo(me, heroes);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->hero, heroes[1]);
  EXPECT_EQ(first->status->Id(), Affliction::STUNNED) << "the one met already is passed over";
}

TEST_F(BattleTest, ARetryGivesThePartyBackTheHealthItBeganWithPlaceByPlace) {
  const std::vector<Ref<Character>> party = Army({IMP, IMP, IMP})->Party();
  for (const Ref<Character>& hero : party) hero->SetCurrHealthLabel("Story");
  // One hero starts wounded and one whole, so that giving back full health to everybody, or the
  // same value to each, would not pass.
  party[0]->SetCurrHealth(15);
  const int32_t whole = party[1]->CurrHealth();
  PartyHealthAtStart atStart;
  // Health is kept in party order and handed back by place, so the calls to Keep must follow the
  // party's order. The third hero is left out on purpose: its place has nothing stored, and it
  // stays at the 5 set below.
  atStart.Keep(*party[0]);
  atStart.Keep(*party[1]);
  for (const Ref<Character>& hero : party) hero->SetCurrHealth(5);
  atStart.GiveBack(party);
  EXPECT_EQ(party[0]->CurrHealth(), 15);
  EXPECT_EQ(party[1]->CurrHealth(), whole);
  EXPECT_EQ(party[2]->CurrHealth(), 5) << "a hero whose health was not kept keeps its own";
}

}  // namespace
}  // namespace velmora
