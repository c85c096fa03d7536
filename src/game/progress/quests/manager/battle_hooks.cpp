/*
 * Turns battle results into quest progress. Most hooks build an activity or a plain count and hand
 * it to UpdateSideQuestProgress, which moves counters, quests and live events. Main quests take a
 * separate path, in which the first victory condition of each active quest is matched against the
 * battle and added to its saved progress. Quests tied to a hero are advanced directly, without an
 * activity.
 */
#include "game/progress/quests/player_side_quest_manager.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "game/battle/battle_info.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_class_data.h"
#include "game/events/live_events_score_utils.h"
#include "game/heroes/character.h"
#include "game/party/party_query.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/player/items/consumable_item_system.h"
#include "game/player/player.h"
#include "game/progress/quests/quest_data.h"
#include "game/progress/quests/quest_progress.h"
#include "game/progress/quests/side_quest.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

namespace {

// Events pay a battle that was fought by hand at their second rate.
QuestActivity::Part EnemiesDefeated(const BattleInfo& battle) {
  // Three losses give {3, 1} when the choice was Standard and {3, 0} otherwise.
  return {static_cast<int32_t>(battle.enemyPlayerLosses.size()),
          battle.playerBattleChoice == PlayerBattleChoice::Standard ? 1 : 0};
}

// One living copy of the hero is enough, and further copies add nothing.
bool HasLivingHero(const Player::Characters& heroes, int32_t baseId) {
  return std::ranges::any_of(heroes, [&](const auto& hero) { return hero->BaseId() == baseId && hero->IsAlive(); });
}

// Counts come from the enemy's party, not from its losses. The meaning of variableData2 depends on
// the condition: a faction in two cases, the value that CountCopies looks for in the third. Other
// condition types give 0 and so leave the progress as it was.
int32_t ProgressFromBattle(const QuestVictoryCondition& condition, const BattleInfo& battle) {
  const auto enemiesOfFaction = [&] {
    return PartyQuery::GetCharactersCount(battle.enemyPlayer->Party(),
                                          static_cast<CharacterFaction>(condition.variableData2));
  };
  switch (condition.conditionType) {
    case VictoryConditionType::InternalDefeatFactionWithHero:
      return HasLivingHero(battle.localPlayer->Party(), condition.expectedPartyMember) ? enemiesOfFaction() : 0;
    case VictoryConditionType::DefeatFactionEnemies:
      return enemiesOfFaction();
    case VictoryConditionType::DefeatSpecificEnemyCountFromZero:
      return PartyQuery::CountCopies(battle.enemyPlayer->Party(), condition.variableData2);
    default:
      return 0;
  }
}

void AdvanceMainQuests(Player& player, const BattleInfo& battle) {
  for (const Ref<QuestProgress>& progress : player.GetActiveQuests()) {
    const Ref<QuestData> quest = DataLoader::LoadQuestData(progress->questID);
    // Only the first victory condition counts; a quest without data or conditions is passed over.
    if (!quest || quest->victoryConditions.empty()) continue;
    progress->currProgress += ProgressFromBattle(quest->victoryConditions.front(), battle);
  }
}

}  // namespace

void PlayerSideQuestManager::PlayerWonBattle(const BattleInfo& battle, bool shouldReportSideQuest) {
  // An arena battle without a league is ignored altogether, main quests included.
  if (!player || (battle.battleType == BattleType::Arena && !battle.league)) return;
  if (shouldReportSideQuest) {
    UpdateSideQuestProgress({Quests::Battle, {EnemiesDefeated(battle)}, ToString(battle.battleType)});
    if (battle.battleType == BattleType::DedOvo && battle.result == BattleInfoResult::Victory) {
      Count(Quests::WinArenaFights);
    }
  }
  AdvanceMainQuests(*player, battle);
}

void PlayerSideQuestManager::PlayerWonBattles(const std::vector<Ref<BattleInfo>>& battles) {
  if (battles.empty()) return;
  // The whole batch carries the origin of its first battle.
  QuestActivity activity{Quests::Battle, {}, ToString(battles.front()->battleType)};
  for (const Ref<BattleInfo>& battle : battles) {
    // Main quests advance battle by battle, while the side quest report is held back and sent once
    // below. Each battle keeps its own part, so events can still pay it at its own rate.
    PlayerWonBattle(*battle, /*shouldReportSideQuest=*/false);
    activity.parts.push_back(EnemiesDefeated(*battle));
  }
  UpdateSideQuestProgress(activity);
}

void PlayerSideQuestManager::UpdateCharacterVictoriesQuest(const std::vector<Ref<Character>>& winningHeroes) {
  // The loop walks a copy of the day's list, so a reorder of that list meanwhile can't invalidate
  // it.
  for (const Ref<SideQuest>& quest : SideQuests(todaysSideQuests)) {
    if (!quest->IsCharacterSpecific() || quest->Status() != QuestStatus::InProgress) continue;
    if (!HasLivingHero(winningHeroes, quest->Data()->victoryCondition.expectedPartyMember)) continue;
    // The count is stored under the quest's own subdivision and type, and the empty list excludes
    // no counter type.
    actionCounters->UpdateActionCount(quest->QuestID(), 1, quest->Data()->subdivisionId, {}, quest->Type());
    quest->SetCurrProgress(quest->CurrProgress() + 1);
  }
}

void PlayerSideQuestManager::PlayerKilledArenaEnemies(const BattleInfo& battle) {
  for (const Ref<Character>& enemy : battle.enemyPlayerLosses) {
    // Each fallen enemy is a report of its own: two of one class and one of another make three
    // reports under two subdivisions.
    CountUnder(Quests::ArenaDefeatSpecificClass, ToString(enemy->ClassInfo().tomeClass));
  }
}

void PlayerSideQuestManager::PlayerWonDedovoBattle(TierType tierType) {
  // Events take their points from the tier through this provider, not from an amount and an
  // exchange rate.
  UpdateSideQuestProgress({.counter = Quests::Dedovo, .scoreToAddProvider = [tierType](const LiveEventData& event) {
                             return TruncateToInt(LiveEventsScoreUtils::GetEventScoreForType(event, tierType));
                           }});
  Count(Quests::MonthlyDedOvo);
}

void PlayerSideQuestManager::PlayerWonRavezezoBattle(TomeClass tomeClass,
                                                     const std::vector<Ref<PlayerReward>>& rewards) {
  if (!player) return;
  Count(Quests::DailyRavezezoBattle);
  // An undefined class stops here, since its number would lead to an unrelated quest id below. The
  // daily battle has been counted by then.
  if (!IsDefined(tomeClass)) return VortisanLogger::LogReportedError("Unhandled tome class: " + ToString(tomeClass));

  // Each class has its own counter, found by adding the class number to the id of GainTomesWisdom:
  // class 2 uses the id two above it. The quest ids must therefore follow the order of TomeClass
  // without gaps.
  QuestActivity tomes{static_cast<Quests>(ToQuestId(Quests::GainTomesWisdom) + static_cast<int32_t>(tomeClass)), {}};
  for (const Ref<PlayerReward>& reward : rewards) {
    for (const TomeType type : EnumValues<TomeType>()) {
      if (ConsumableItemSystem::IsRewardTome(*reward, type, tomeClass)) {
        // The tome type serves as the exchange rate index, so an event can pay each type
        // differently.
        tomes.parts.push_back({reward->amount, static_cast<int32_t>(type)});
      }
    }
  }
  // With no matching tome the activity has no parts, and the call returns without counting.
  UpdateSideQuestProgress(tomes);
}

}  // namespace velmora
