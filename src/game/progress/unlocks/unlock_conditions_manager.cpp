/*
 * Tells whether a feature or place is open, what opens it, and what text to show while it is shut.
 * The constructor gathers two sources: a table of stage conditions from the game progress manager
 * and a map of kingdom levels from the level configs. When a feature is checked, a positive
 * kingdom level decides alone, and the stage condition is consulted only without one. The lists of
 * what a stage opens work the other way round, matching a stage id and difficulty against the
 * table and looking up separate places in the milestones.
 */
#include "game/progress/unlocks/unlock_conditions_manager.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/arena/arena_types.h"
#include "game/data/consts/unlock_consts.h"
#include "game/data/game_colors.h"
#include "game/data/stages/light_stage_data.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/kingdom/kingdom_level_config.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/save/quests/unlockable_progress_data.h"

namespace velmora {

namespace {

namespace Texts = GameConsts::UnlockValues;

// The first entry stands for the feature as a whole; an empty list gives an empty id.
template <class Entry>
std::string FirstUnlockStageId(const std::vector<Entry>& entries) {
  return entries.empty() ? "" : entries.front().unlockStageId;
}

// PillarsOfPower has no row, so only a kingdom level can open it. The three saga difficulties
// share one stage and differ in the difficulty at which it must be completed: Normal opens
// SagaDifficulty2, Hard opens SagaDifficulty3 and Brutal opens SagaDifficulty4.
std::vector<UnlockCondition> StageConditions(const IGameProgressManager& progress) {
  using enum UnlockItemType;
  return {
      {DedOvoArena, progress.DedOvoArenaUnlockStageId()},
      {Tournaments, progress.StageIdForTournamentUnlock(ArenaTypes::ForestArena)},
      {Campaigns, FirstUnlockStageId(progress.CampaignsUnlockStageIds())},
      {AscensionAltar, progress.AscensionAltarUnlockStageId()},
      {GoldMine, progress.StageIdForKingdomMineUnlock(KingdomStructureMineType::Forest)},
      {Ravezezo, progress.RavezezoUnlockStageId()},
      {GuildStory, progress.GuildStoryUnlockStageId()},
      {GuildCampaigns, progress.GuildCampaignUnlockStageId()},
      {Forge, FirstUnlockStageId(progress.BlacksmithUnlockStageIds())},
      {Expeditions, progress.StageIdForKingdomExpeditionUnlock(KingdomStructureExpeditionType::HauntedWoods)},
      {TrainingGrounds, progress.TrainingGroundsUnlockStageId()},
      {RankUpAltar, progress.RankUpAltarUnlockStageId(), SagaDifficulty::Normal, /*shouldShowPopup=*/false},
      {SagaDifficulty2, progress.SagaDifficultyUnlockStageId(), SagaDifficulty::Normal},
      {SagaDifficulty3, progress.SagaDifficultyUnlockStageId(), SagaDifficulty::Hard},
      {SagaDifficulty4, progress.SagaDifficultyUnlockStageId(), SagaDifficulty::Brutal},
  };
}

// Both parts must be equal: the SagaDifficulty3 row is met by its stage on Hard, but not by the
// same stage on Normal or Brutal.
bool IsMetBy(const UnlockCondition& condition, const std::string& stageId, SagaDifficulty difficulty) {
  return condition.stageId == stageId && condition.sagaDifficulty == difficulty;
}

// These features come as several places, each opened by a stage of its own.
bool HasSeveralPlaces(UnlockItemType feature) {
  using enum UnlockItemType;
  // The condition table has a single row for each of these, so UnlockedFeatureTypes passes over
  // that row and names the place that was opened instead.
  return feature == Tournaments || feature == Campaigns || feature == GoldMine || feature == Forge ||
         feature == Expeditions;
}

// `stageIds` is indexed by `Place`.
template <class Place>
void AddPlaceOpenedBy(const std::string& stageId, const std::vector<std::string>& stageIds, UnlockItemType feature,
                      std::vector<UnlockedFeature>& unlocked) {
  // The position found becomes the enum value: a stage at index 2 names the place whose value is
  // 2. The list must therefore keep the order of the enum. If a stage is listed twice, the first
  // position is the one reported.
  const auto found = std::ranges::find(stageIds, stageId);
  if (found == stageIds.end()) return;
  unlocked.push_back({feature, AddSpacesToCamelCase(ToString(static_cast<Place>(found - stageIds.begin())))});
}

std::string UnderTitle(const std::string& title, const std::string& text) {
  // Without a text there is nothing to put a title over, so a title never stands alone.
  if (title.empty() || text.empty()) return text;
  return "<color=#" + GameColors::CommonColorPalette::GOLD.ToHexRgba() + ">" + title + "</color>\n" + text;
}

bool IsGuild(const StageDescriptor& stage) { return stage.episodeType == EpisodeType::Guild; }

}  // namespace

// Building the table reads gameProgressManager, which works because that member is declared before
// unlockStageConditions and so is constructed first.
UnlockConditionsManager::UnlockConditionsManager() : unlockStageConditions(StageConditions(*gameProgressManager)) {
  for (const Ref<KingdomLevelConfig>& config : kingdomLevelsData->AllKingdomLevelConfigs()) {
    for (const auto& feature : config->unlockFeatures) {
      // A feature listed under several levels keeps the level of the config visited last.
      unlockableFeaturesByKingdomLevel[feature.unlockItemType] = config->level;
    }
  }
}

// The pointer leads into unlockStageConditions and stays valid because the list does not change
// after construction. It is null for a feature without a row.
const UnlockCondition* UnlockConditionsManager::FindCondition(UnlockItemType feature) const {
  const auto found = std::ranges::find(unlockStageConditions, feature, &UnlockCondition::feature);
  return found == unlockStageConditions.end() ? nullptr : &*found;
}

int32_t UnlockConditionsManager::UnlockKingdomLevel(UnlockItemType unlockItemType) const {
  // The -1 marks a feature that no kingdom level opens; IsUnlockedByCastle relies on it being no
  // more than zero.
  const auto found = unlockableFeaturesByKingdomLevel.find(unlockItemType);
  return found == unlockableFeaturesByKingdomLevel.end() ? -1 : found->second;
}

std::string UnlockConditionsManager::UnlockStageId(UnlockItemType unlockItemType) const {
  const UnlockCondition* condition = FindCondition(unlockItemType);
  return condition ? condition->stageId : "";
}

std::string UnlockConditionsManager::UnlockStageId(KingdomStructureMineType mineType) const {
  return gameProgressManager->StageIdForKingdomMineUnlock(mineType);
}

std::string UnlockConditionsManager::UnlockStageId(KingdomStructureExpeditionType expeditionType) const {
  return gameProgressManager->StageIdForKingdomExpeditionUnlock(expeditionType);
}

std::string UnlockConditionsManager::UnlockStageId(ArenaTypes tournamentType) const {
  return gameProgressManager->StageIdForTournamentUnlock(tournamentType);
}

std::string UnlockConditionsManager::UnlockStageId(CampaignType campaignType) const {
  const auto& campaigns = gameProgressManager->CampaignsUnlockStageIds();
  // Campaigns are matched by their mapId against the numeric value of the campaign type, not by
  // their position in the list.
  const auto found = std::ranges::find(campaigns, static_cast<int32_t>(campaignType), &CampaignUnlockableData::mapId);
  return found == campaigns.end() ? "" : found->unlockStageId;
}

std::string UnlockConditionsManager::UnlockStageId(UnlockableType unlockableType, int32_t unlockableItemId) const {
  // The cast picks the overload, so the same number means a different place for each type: 1 is a
  // mine under Mine and an arena under Battlegrounds. Types with no case here give an empty id.
  switch (unlockableType) {
    case UnlockableType::Mine:
      return UnlockStageId(static_cast<KingdomStructureMineType>(unlockableItemId));
    case UnlockableType::Expedition:
      return UnlockStageId(static_cast<KingdomStructureExpeditionType>(unlockableItemId));
    case UnlockableType::Campaign:
      return UnlockStageId(static_cast<CampaignType>(unlockableItemId));
    case UnlockableType::Battlegrounds:
      return UnlockStageId(static_cast<ArenaTypes>(unlockableItemId));
    default:
      return "";
  }
}

bool UnlockConditionsManager::IsUnlocked(UnlockItemType unlockItemType) const {
  // The test has to come first: a feature without a level yields -1, which any kingdom level from
  // zero up would satisfy.
  if (IsUnlockedByCastle(unlockItemType))
    return kingdomLevelManager->KingdomLevel() >= UnlockKingdomLevel(unlockItemType);
  const UnlockCondition* condition = FindCondition(unlockItemType);
  // The stage must be complete at the difficulty of the row. A feature with neither a level nor a
  // row counts as locked.
  return condition && gameProgressManager->IsComplete(condition->stageId, condition->sagaDifficulty);
}

bool UnlockConditionsManager::IsUnlocked(CampaignType campaignType) const {
  const std::string stageId = UnlockStageId(campaignType);
  // A campaign missing from the progress data is reported and treated as locked, and no completion
  // check is made with an empty id.
  if (stageId.empty()) {
    VortisanLogger::LogReportedError("No unlock stage id found for campaign type " + ToString(campaignType),
                                     "UnlockConditionsManager");
    return false;
  }
  return gameProgressManager->IsComplete(stageId);
}

bool UnlockConditionsManager::IsMineUnlocked(KingdomStructureMineType mineType) const {
  return gameProgressManager->IsComplete(UnlockStageId(mineType));
}

bool UnlockConditionsManager::IsTournamentUnlocked(ArenaTypes arenaType) const {
  // The feature as a whole must be open as well as the stage of this arena, so a completed arena
  // stage is not enough by itself.
  return IsUnlocked(UnlockItemType::Tournaments) && gameProgressManager->IsComplete(UnlockStageId(arenaType));
}

bool UnlockConditionsManager::IsBuildingUpgradeUnlocked(BuildingType buildingType, int32_t buildingUpgradeLevel) const {
  const auto& capsByBuilding = kingdomLevelManager->BuildingUpgradeLevels();
  const auto caps = capsByBuilding.find(buildingType);
  if (caps == capsByBuilding.end()) return false;
  // The caps are keyed by kingdom level, and the entry with the greatest key not above the current
  // level applies. With caps of 3 from level 1 and 6 from level 5, level 4 finds the key 5, steps
  // back to key 1 and gets 3, so upgrade levels 0 to 2 pass and 3 does not. Below the first key
  // the cap is 0. The check for begin() must precede std::prev, which cannot step back from there.
  const auto firstAbove = caps->second.upper_bound(kingdomLevelManager->KingdomLevel());
  return buildingUpgradeLevel < (firstAbove == caps->second.begin() ? 0 : std::prev(firstAbove)->second);
}

std::string UnlockConditionsManager::LockedTooltipText(const std::string& stageId,
                                                       const std::string& unlockingObjectName,
                                                       const std::string& formatString) const {
  const auto stage = episodeMaps->GetDescriptorByStageId(stageId);
  // A stage that the episode maps do not know gives an empty text, without the title.
  if (!stage) return "";
  const std::string& number = stage->lightStageData->stageNumber;
  // A custom format receives the episode number as its first argument and the stage number as its
  // second. Whether the stage belongs to a guild episode is passed on only to the standard text.
  return UnderTitle(unlockingObjectName, formatString.empty()
                                             ? Texts::LockedTooltipText(stage->episodeNumber, number, IsGuild(*stage))
                                             : Format(formatString, stage->episodeNumber, number));
}

std::string UnlockConditionsManager::LockedTooltipText(int32_t kingdomLevel,
                                                       const std::string& unlockingObjectName) const {
  return UnderTitle(unlockingObjectName, Texts::LockedTooltipText(kingdomLevel));
}

std::string UnlockConditionsManager::LockedKingdomStructureText(const std::string& stageId) const {
  const auto stage = episodeMaps->GetDescriptorByStageId(stageId);
  if (!stage) return "";
  return Texts::LockedKingdomStructureText(stage->episodeNumber, stage->lightStageData->stageNumber, IsGuild(*stage));
}

std::string UnlockConditionsManager::LockedKingdomStructureText(int32_t kingdomLevel) const {
  return Texts::LockedKingdomStructureText(kingdomLevel);
}

std::string UnlockConditionsManager::LockedFeatureTooltipText(UnlockItemType unlockItemType,
                                                              const std::string& featureName) const {
  // Follows the same choice as IsUnlocked, so the tooltip names the requirement that is really
  // checked. The number or string argument selects the matching overload.
  return IsUnlockedByCastle(unlockItemType) ? LockedTooltipText(UnlockKingdomLevel(unlockItemType), featureName)
                                            : LockedTooltipText(UnlockStageId(unlockItemType), featureName);
}

std::string UnlockConditionsManager::KingdomStructureUnlockRequirementText(UnlockItemType unlockItemType) const {
  if (IsUnlockedByCastle(unlockItemType)) return LockedKingdomStructureText(UnlockKingdomLevel(unlockItemType));
  // The stage wording comes from a different text function than in LockedKingdomStructureText, so
  // the two methods are not interchangeable for stages, though they share the wording for kingdom
  // levels.
  const auto stage = episodeMaps->GetDescriptorByStageId(UnlockStageId(unlockItemType));
  if (!stage) return "";
  return Texts::LockedKingdomStructureByStage(stage->episodeNumber, stage->lightStageData->stageNumber,
                                              IsGuild(*stage));
}

std::vector<UnlockItemType> UnlockConditionsManager::GetFeatureUnlockedPopupType(const std::string& stageId,
                                                                                 SagaDifficulty sagaDifficulty) const {
  std::vector<UnlockItemType> features;
  for (const UnlockCondition& condition : unlockStageConditions) {
    // Features opened by a kingdom level are left out even if they have a row, since completing
    // the stage does not open them. RankUpAltar is held back by its shouldShowPopup flag.
    if (condition.shouldShowPopup && IsMetBy(condition, stageId, sagaDifficulty) &&
        !IsUnlockedByCastle(condition.feature)) {
      features.push_back(condition.feature);
    }
  }
  return features;
}

std::vector<UnlockedFeature> UnlockConditionsManager::UnlockedFeatureTypes(const std::string& stageId,
                                                                           SagaDifficulty sagaDifficulty) const {
  using enum UnlockItemType;
  std::vector<UnlockedFeature> unlocked;
  for (const UnlockCondition& condition : unlockStageConditions) {
    // Neither the popup flag nor the kingdom level is considered here, so RankUpAltar, which gets
    // no popup, does appear in this list. Its place name stays empty because the feature has just
    // one.
    if (IsMetBy(condition, stageId, sagaDifficulty) && !HasSeveralPlaces(condition.feature)) {
      unlocked.push_back({condition.feature, ""});
    }
  }

  const GameProgressMilestonesDataObject& milestones = gameProgressManager->Milestones();
  // Each call can add an entry of its own, so one stage may report an arena, an expedition and a
  // mine together.
  AddPlaceOpenedBy<ArenaTypes>(stageId, milestones.tournamentUnlockStageIds, Tournaments, unlocked);
  AddPlaceOpenedBy<KingdomStructureExpeditionType>(stageId, milestones.expeditionUnlockStageIds, Expeditions, unlocked);
  AddPlaceOpenedBy<KingdomStructureMineType>(stageId, milestones.mineUnlockStageIds, GoldMine, unlocked);
  for (const BlacksmithUnlockableData& blacksmith : milestones.blacksmithUnlockStages) {
    // Entries whose id is zero or negative are not reported. The forge's place is named by its
    // number, so id 2 gives "2".
    if (blacksmith.unlockStageId == stageId && blacksmith.blacksmithId > 0) {
      unlocked.push_back({Forge, std::to_string(blacksmith.blacksmithId)});
    }
  }
  for (const CampaignUnlockableData& campaign : milestones.campaignUnlockStages) {
    // The area name is what tells one campaign from another in the result, so a campaign without
    // one is skipped.
    if (campaign.unlockStageId == stageId && !campaign.areaName.empty()) {
      unlocked.push_back({Campaigns, campaign.areaName});
    }
  }
  return unlocked;
}

}  // namespace velmora
