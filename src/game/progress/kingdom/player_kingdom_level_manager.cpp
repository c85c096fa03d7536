/*
 * Answers what the local player's kingdom level allows and costs, hands out a level's missions and
 * carries out the castle upgrade. The level lives in the player's data and is read from there when
 * needed. The caps are copied from the level configs once, in the constructor, while missions are
 * built on first request and kept. Completed missions have to be reported before UpgradeCastle
 * runs, because the reports carry the level and the day count that it changes.
 */
#include "game/progress/kingdom/player_kingdom_level_manager.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_kingdom_structure_upgrade_manager.h"
#include "game/progress/kingdom/kingdom_level_config.h"
#include "game/progress/kingdom/kingdom_level_mission.h"
#include "game/progress/progress_signals.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

constexpr char LOG_TAG[] = "KingdomLevelManager";

void LogNoMissions(int32_t level) {
  VortisanLogger::LogError(Format("KingdomLevelConfig for level {0} is null or has no missions!", level), LOG_TAG);
}

}  // namespace

// The configs are read here already, so levelsData has to be usable when the manager is built, and
// later changes to them do not reach the two cap tables. The loops regroup the caps from level
// first to type first. If two entries share a type and a level, the later one wins.
PlayerKingdomLevelManager::PlayerKingdomLevelManager() {
  for (const Ref<KingdomLevelConfig>& config : levelsData->AllKingdomLevelConfigs()) {
    for (const auto& cap : config->buildingUpgradeLevels) {
      buildingUpgradeLevels[cap.buildingType][config->level] = cap.maxBuildingUpgradeLevel;
    }
    for (const auto& cap : config->energyCaps) energyCapLevels[cap.energyType][config->level] = cap.energyCapIncrease;
  }
}

// Gives a writable reference into the player's own data, even from a const method, so what
// UpgradeCastle and the mission reports write lands there directly. A local player has to exist.
KingdomData& PlayerKingdomLevelManager::GetKingdomData() const {
  return localPlayerProvider->LocalPlayer()->Data().kingdomData;
}

int32_t PlayerKingdomLevelManager::KingdomLevel() const { return GetKingdomData().kingdomLevel; }

int32_t PlayerKingdomLevelManager::NextKingdomLevel() const {
  // At the top, the next level is the current one: with a highest level of 10, level 9 gives 10,
  // and level 10 gives min(10, 11) = 10.
  return std::min(HighestKingdomLevel(), KingdomLevel() + 1);
}

int32_t PlayerKingdomLevelManager::HighestKingdomLevel() const { return levelsData->HighestLevel(); }

bool PlayerKingdomLevelManager::IsMaxKingdomLevel() const { return KingdomLevel() == HighestKingdomLevel(); }

int32_t PlayerKingdomLevelManager::GetUpgradeCostForLevel(int32_t level) const {
  // A missing config yields 0 after the error is logged, so a result of 0 does not prove that the
  // upgrade is free.
  if (const auto config = levelsData->GetKingdomLevelConfig(level)) return config->upgradePriceGold;
  VortisanLogger::LogReportedError(Format("Failed to get KingdomLevelConfig for level {0}!", level), LOG_TAG);
  return 0;
}

Ref<KingdomLevelConfig> PlayerKingdomLevelManager::GetLevelConfig(int32_t level) const {
  const auto& configs = levelsData->AllKingdomLevelConfigs();
  // Matches on the level field rather than the position in the list, so the configs need be
  // neither sorted nor without gaps. Callers have to handle null.
  const auto found = std::ranges::find(configs, level, &KingdomLevelConfig::level);
  if (found != configs.end()) return *found;
  LogNoMissions(level);
  return nullptr;
}

const std::map<BuildingType, ValuesByKingdomLevel>& PlayerKingdomLevelManager::BuildingUpgradeLevels() const {
  return buildingUpgradeLevels;
}

const std::map<EnergyType, ValuesByKingdomLevel>& PlayerKingdomLevelManager::EnergyCapLevels() const {
  return energyCapLevels;
}

int32_t PlayerKingdomLevelManager::GetBuildingUpgradeLevel(BuildingType buildingType, int32_t kingdomLevel) const {
  const auto caps = buildingUpgradeLevels.find(buildingType);
  if (caps == buildingUpgradeLevels.end()) {
    VortisanLogger::LogReportedError(
        Format("Failed to get upgrade levels for building type {0}!", ToString(buildingType)), LOG_TAG);
    return 0;
  }
  // Takes the largest cap set at or below the given level, so levels that set none inherit an
  // earlier one. With caps of 2 at level 1, 5 at level 3 and 8 at level 6, kingdom level 4 gives
  // 5. Below the first listed level the result is 0.
  int32_t highest = 0;
  for (const auto& [level, cap] : caps->second) {
    if (level <= kingdomLevel) highest = std::max(highest, cap);
  }
  return highest;
}

KingdomLevelQuestsRewardsScales PlayerKingdomLevelManager::CurrentLevelQuestRewardScales() const {
  // Level 1 takes the default scales without a lookup, and a level without a config falls back to
  // them too.
  const auto config = KingdomLevel() == 1 ? nullptr : levelsData->GetKingdomLevelConfig(KingdomLevel());
  return config ? config->questRewardScales : KingdomLevelQuestsRewardsScales::DEFAULT;
}

KingdomLevelMissions PlayerKingdomLevelManager::GetMissionsForLevel(int32_t level) {
  // An empty result is kept as well, so asking here again for a level without a config does not
  // log its error again. The returned list is a copy, but its entries refer to the same mission
  // objects on every call.
  if (!missionsByLevel.contains(level)) missionsByLevel[level] = CreateMissions(level);
  return missionsByLevel[level];
}

KingdomLevelMissions PlayerKingdomLevelManager::CreateMissions(int32_t level) const {
  const Ref<KingdomLevelConfig> config = GetLevelConfig(level);
  // GetLevelConfig has already logged the missing config, so only a config with an empty mission
  // list is logged below.
  if (!config) return {};
  if (config->missions.empty()) LogNoMissions(level);

  KingdomLevelMissions missions;
  for (const KingdomMissionDto& dto : config->missions) {
    // A mission that cannot be created is left out and the others still go in, so the list may be
    // shorter than the config's.
    if (const Ref<IKingdomLevelMission> mission = KingdomLevelMission::Create(dto, level)) {
      missions.push_back(mission);
    } else {
      VortisanLogger::LogError(
          Format("Failed to create mission for level {0} and mission type {1}!", level, ToString(dto.missionType)),
          LOG_TAG);
    }
  }
  return missions;
}

void PlayerKingdomLevelManager::ReportCompletedMissionsIfNeeded(const KingdomLevelMissions& missions) {
  // Filters a copy, because the full list is still needed for the total.
  KingdomLevelMissions completed = missions;
  std::erase_if(completed, [](const auto& mission) { return !mission->IsCompleted(); });
  const auto total = static_cast<int32_t>(missions.size());
  const auto done = static_cast<int32_t>(completed.size());

  KingdomData& kingdom = GetKingdomData();
  // The counts cover the whole list, not just what is new. With 5 missions, 3 of them completed
  // and 2 of those reported earlier, one report goes out with total 5, done 3 and false for all
  // done. Missions first reported in the same call share the same counts.
  for (const Ref<IKingdomLevelMission>& mission : completed) {
    const std::string id = mission->ReportedAnalyticsId();
    if (std::ranges::count(kingdom.reportedMissions, id) > 0) continue;
    analyticsManager->ReportKingdomLevelMissionComplete(kingdom.kingdomLevel, mission->Type(),
                                                        mission->GetDescription(), total, done, done == total,
                                                        kingdom.daysSinceLastKingdomUpgrade);
    // The stored id is what keeps later calls from reporting the mission again.
    kingdom.reportedMissions.push_back(id);
  }
}

void PlayerKingdomLevelManager::UpgradeCastle() {
  KingdomData& kingdom = GetKingdomData();
  // Neither the price nor the highest level is checked here, so both have to be settled before the
  // call. The level rises before the other steps, so signal listeners that read KingdomLevel() get
  // the new one.
  const int32_t level = ++kingdom.kingdomLevel;
  kingdom.daysSinceLastKingdomUpgrade = 0;
  actionCounters->ResetCounters(SideQuestType::KingdomLevel, "", /*resetAll=*/true);
  // Keeps the castle's level as a structure equal to the kingdom level.
  structureUpgradeManager->SetKingdomStructureLevel(KingdomStructureType::Castle, level);
  localPlayerProvider->LocalPlayer()->SideQuestManager().PlayerUpgradedKingdomLevel();
  signalBus->Fire(KingdomLevelUpgradedSignal());
  analyticsManager->ReportStructureUpgrade(KingdomStructureType::Castle, level);
  analyticsManager->UpdateCastleLevelSuperProperty(level);
}

}  // namespace velmora
