/*
 * Judges quest conditions against the player's state and picks the next main quest of a tile.
 * DidCompleteCondition settles yes-or-no and counter-driven conditions itself and hands the rest
 * to Count, whose result AgainstTarget turns into a flag, a number to show and a target. Progress
 * is worked out afresh on each call and nothing is cached here. A missing count differs from a
 * count of 0: the first can never complete a condition, while the second meets a target of 0.
 */
#include "game/progress/quests/quest_manager.h"

#include <algorithm>

#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "game/arena/i_arena_manager.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/quest_data.h"
#include "game/progress/quests/quest_progress.h"
#include "game/progress/quests/side_quest.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"

namespace velmora {

namespace {

using Type = VictoryConditionType;

constexpr int32_t MAIN_HERO_SERIAL_ID = 1;

// Linear search by a projected key, which may be a data member or an accessor. The first match
// wins, and a null Ref means no match, so callers test it before reading.
template <class Record, class Key>
Ref<Record> FindBy(const std::vector<Ref<Record>>& records, int32_t value, Key key) {
  const auto found = std::ranges::find(records, value, key);
  return found == records.end() ? nullptr : *found;
}

// The sum stays in 64 bits until AgainstTarget has compared it. Each known hero's id has to exist
// in the character data.
int64_t DefeatedOfFaction(const PlayerData& data, int32_t faction) {
  int64_t defeated = 0;
  for (const Ref<KnownHeroData>& known : data.knownHeroes) {
    if (static_cast<int32_t>(DataLoader::GetCharactersBaseDataByID(known->id)->faction) == faction) {
      defeated += known->defeatedCount;
    }
  }
  return defeated;
}

int32_t LocalMineUpgrades(const Player& player) {
  int32_t upgrades = 0;
  for (const Ref<Mine>& mine : player.Mines()) {
    // Level 1 is where a mine starts, so local mines at levels 3 and 1 give 2 + 0 = 2 upgrades.
    if (!mine->IsOnlineMine()) upgrades += mine->Level() - 1;
  }
  return upgrades;
}

// An unknown kind is logged and counts as 0, so the condition stays open for any positive target.
int32_t RevealedInBook(const Player& player, int32_t kind) {
  if (kind == 0) return player.StatsKnownSkins();
  if (kind == 1) return player.StatsKnownArtifacts();
  VortisanLogger::LogWarning("Side quest BookReveal: unknown variable data 2 type " + std::to_string(kind));
  return 0;
}

// The count that a condition compares with its target; none when there is nothing to count it in.
std::optional<int64_t> Count(const QuestVictoryCondition& condition, Player& player) {
  const PlayerData& data = player.Data();
  // What this number means depends on the condition type: a faction, a hero, an area, a score
  // index or a part of the book.
  const int32_t key = condition.variableData2;
  const auto knownHero = [&] { return FindBy(data.knownHeroes, key, &KnownHeroData::id); };
  const auto area = [&](int32_t id) {
    return FindBy(data.infiniteMapsProgress, id, &PlayerRandomAreaProgress::baseMapId);
  };

  switch (condition.conditionType) {
    case Type::ArenaBattle:
    case Type::InviteFriends: {
      const auto* arena = ProjectServicesLocator::TryLocate<IArenaManager>();
      // Without an arena service there is no count at all, so the condition stays incomplete even
      // for a target of 0.
      if (!arena) return std::nullopt;
      return condition.conditionType == Type::ArenaBattle ? arena->GetLocalPlayerVictories() : arena->FriendsCount();
    }
    case Type::RandomMap:
      return area(key) ? area(key)->totalHexesCompleted : 0;
    case Type::RankUpCampaign: {
      // This type finds its area by the location's map, not by variableData2.
      const auto campaignArea = area(condition.location.mapID);
      // Map level 1 counts as no rank-up yet, so level 4 gives 3.
      return campaignArea ? campaignArea->campaignProgress->mapLevel - 1 : 0;
    }
    case Type::ArmySize:
      return std::ssize(player.AllCharacters());
    case Type::DefeatEnemies:
      return DefeatedOfFaction(data, key);
    case Type::UpgradeMine:
      return LocalMineUpgrades(player);
    case Type::CollectGold:
      return data.gold;
    case Type::CompleteMainQuests:
      // Quests that are Completed but not yet claimed are left out, whereas CompleteOtherQuest
      // accepts both states.
      return std::ranges::count(data.playerQuestsProgress, QuestStatus::Claimed, &QuestProgress::status);
    case Type::CompleteChallenges:
      if (!player.SavedData()) return std::nullopt;
      return std::ssize(player.SavedData()->completedChallengeIds);
    case Type::KnownHeroes:
      return player.StatsKnownHeroes();
    case Type::RescueAllies:
      return knownHero() ? knownHero()->rescuedCount : 0;
    case Type::DefeatSpecificEnemy:
      return knownHero() ? knownHero()->defeatedCount : 0;
    case Type::UpgradeExpedition:
      return player.GetExpeditionManager().AutoExploreLevelSum();
    case Type::OnlineScoreCollected:
      // The key indexes the score list directly, so both ends are checked; an index outside it
      // counts as 0.
      return key >= 0 && key < std::ssize(data.onlineScores) ? data.onlineScores[key] : 0;
    case Type::BookReveal:
      return RevealedInBook(player, key);
    case Type::LevelUpHero: {
      const auto hero = FindBy(player.AllCharacters(), condition.expectedPartyMember, &Character::BaseId);
      // A hero the player does not have yields no count rather than level 0.
      if (!hero) return std::nullopt;
      return hero->Level();
    }
    case Type::KingdomLevel:
      return data.kingdomData.kingdomLevel;

    // Maps and battles drive these through the quest's own progress.
    case Type::Visit:
    case Type::ClearTile:
    case Type::InternalDefeatFactionWithHero:
    case Type::DefeatFactionEnemies:
    case Type::DefeatSpecificEnemyCountFromZero:
      return std::nullopt;
    // Types handled in neither switch, such as Login or Evolution, end here and stay incomplete. A
    // new type needs a case in Count or in DidCompleteCondition.
    default:
      VortisanLogger::LogWarning("Unsupported victory condition:" + ToString(condition.conditionType));
      return std::nullopt;
  }
}

// Compares the full 64-bit count first and clamps it only for display. A count of 5,000,000,000
// against a target of 2,000,000,000 is complete and shows 2,147,483,647. A missing count shows 0
// and is incomplete.
ConditionProgress AgainstTarget(std::optional<int64_t> count, int32_t target) {
  return {count && *count >= target, SaturateToInt(count.value_or(0)), target};
}

// A level 1 hero does not count as trained, even with no upgrade left to take.
bool IsTrained(const Ref<Character>& hero) {
  return hero->Level() > 1 && hero->IsAlive() && !hero->HasAnyAvailableUpgrades();
}

bool OwnsOnlineMine(const Player& player, int32_t mineType) {
  return std::ranges::any_of(player.Mines(), [&](const Ref<Mine>& mine) {
    return mine->IsOnlineMine() && static_cast<int32_t>(mine->MineType()) == mineType && mine->IsPlayerOwned();
  });
}

}  // namespace

// Most yes-or-no conditions report a current value of 0 even when they are met, so callers must
// rely on didComplete and not compare current with target.
ConditionProgress QuestManager::DidCompleteCondition(const QuestVictoryCondition& condition, Player& player,
                                                     const IPlayerActionsCountManager& actionsCountManager,
                                                     const SideQuest* sideQuestToCheck,
                                                     const std::string& counterSubdivisionId) {
  // Not always an amount: it is a mine type for CaptureOnlineMine, an expedition id for
  // CompleteExpedition and a quest id for CompleteOtherQuest.
  const int32_t target = condition.variableData1;
  const Player::Characters& heroes = player.AllCharacters();
  switch (condition.conditionType) {
    case Type::PartyMember:
      return {player.HasCharacterInArmy(condition.expectedPartyMember), 0, target};
    case Type::PartyHealed:
      return {player.IsFullyHealed(), 0, target};
    case Type::PartyTrained:
      return {std::ranges::any_of(heroes, IsTrained), 0, target};
    case Type::HeroBoost:
      return {std::ranges::any_of(heroes, &Character::IsBoosted), 0, target};
    case Type::CaptureLocalMine:
      return {std::ranges::any_of(player.Mines(), &Mine::IsPlayerOwned), 0, 1};
    case Type::CaptureOnlineMine:
      return {OwnsOnlineMine(player, target), 0, 1};
    case Type::MainHeroRankUp: {
      const auto mainHero = FindBy(heroes, MAIN_HERO_SERIAL_ID, &Character::SerialId);
      // The check for a missing hero must come first, since the search can return null.
      return {mainHero && mainHero->Rank() >= target, 0, target};
    }
    case Type::CompleteExpedition: {
      const Ref<Expedition> expedition = player.GetExpeditionManager().GetExpedition(target);
      // The target holds an expedition id here, so the progress is given as 0 or 1 out of 1
      // instead.
      return AgainstTarget(expedition && expedition->DidCompleteExplore() ? 1 : 0, 1);
    }
    case Type::CompleteOtherQuest: {
      const bool didComplete = player.GetQuestProgress(target)->DidComplete();
      // For a finished quest 26 this gives true, 1 and 26: the last value is the quest's id, not
      // an amount to reach.
      return {didComplete, didComplete ? 1 : 0, target};
    }
    case Type::WinBattlesWithHero:
    case Type::InternalQuestProgress:
      // The side quest supplies the id and type under which the counter is read, so without one
      // there is nothing to look up.
      if (!sideQuestToCheck) return {false, 0, target};
      return AgainstTarget(actionsCountManager.GetActionCount(sideQuestToCheck->QuestID(), sideQuestToCheck->Type(),
                                                              counterSubdivisionId),
                           target);
    default:
      return AgainstTarget(Count(condition, player), target);
  }
}

// Follows the order of the tile's list. With 5 claimed, 6 completed and 7 not started it loads 7;
// with 5 in progress and 7 not started it gives none. A quest in progress further down the list
// does not hold back one before it.
Ref<QuestData> QuestManager::GetNextQuest(Player& player, const OverworldTile* tile) {
  if (!tile || !tile->DynamicData()) return nullptr;
  for (const int32_t questId : tile->DynamicData()->availableQuests) {
    const QuestStatus status = player.GetQuestProgress(questId)->status;
    if (status == QuestStatus::InProgress) break;
    if (status == QuestStatus::NotStarted) return DataLoader::LoadQuestData(questId);
  }
  return nullptr;
}

}  // namespace velmora
