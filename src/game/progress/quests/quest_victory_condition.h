#pragma once

#include <algorithm>
#include <cstdint>

#include "core/text/enum.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class Archive;

VELMORA_ENUM(VictoryConditionType, Visit = 0, ClearTile = 1, PartyMember = 2, PartyHealed = 3, PartyTrained = 4,
             ArenaBattle = 5, InviteFriends = 6, RandomMap = 7, CaptureLocalMine = 8, CaptureOnlineMine = 9,
             ArmySize = 10, Evolution = 11, DefeatEnemies = 12, UpgradeMine = 13, CollectGold = 14,
             CompleteMainQuests = 15, CompleteChallenges = 16, KnownHeroes = 17, MainHeroEvolved = 18,
             RescueAllies = 19, DefeatSpecificEnemy = 20, MainHeroRankUp = 21, WinBattlesWithHero = 22,
             InternalQuestProgress = 23, ClearArea = 24, CompleteExpedition = 25, UpgradeExpedition = 26,
             OnlineScoreCollected = 27, BookReveal = 28, HeroBoost = 29, LevelUpHero = 30,
             InternalDefeatFactionWithHero = 31, RankUpCampaign = 32, CompleteOtherQuest = 33, Login = 34,
             DefeatFactionEnemies = 36, DefeatSpecificEnemyCountFromZero = 37, KingdomLevel = 38);

// What a main or side quest asks the player to achieve.
struct QuestVictoryCondition {
  OverworldLocation location;
  VictoryConditionType conditionType = VictoryConditionType::Visit;
  int32_t expectedPartyMember = 0;  // A hero's base id, or 0.
  int32_t campaignID = 0;
  int32_t variableData1 = 0;  // The target, in most conditions.
  int32_t variableData2 = 0;  // A secondary key, such as a faction or a hero.

  // The targets play no part: they move with a quest's level.
  bool operator==(const QuestVictoryCondition& other) const {
    return location == other.location && conditionType == other.conditionType &&
           expectedPartyMember == other.expectedPartyMember;
  }

  void Fields(Archive& a);
};

}  // namespace velmora
