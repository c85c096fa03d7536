/*
 * Counts what is left on a campaign map, decides from that whether the map is completed, and
 * applies two kinds of change to a campaign: a stage won by the player and a tile state sent by
 * the server. The counting is static and works on an overworld map, while the lookups read
 * `areas`, which starts empty and is left to the derived managers to fill. Winning a stage changes
 * the hex map first, and the area's progress and the side quests follow from there.
 */
#include "game/maps/areas/player_base_random_areas_manager.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/wire/campaign_map_dynamic_dto.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_data.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/quest_progress.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

// Only the first available quest is looked at. Without a local player there is no progress to ask,
// so the quest doesn't count as new.
bool OffersNewQuest(const OverworldDynamicTileData& content) {
  if (!content.OffersQuests()) return false;
  const Ref<Player> player = FindLocalPlayer();
  return player && !player->GetQuestProgress(content.availableQuests.front())->DidAccept();
}

}  // namespace

CampaignCollectiblesAndEnemiesCount PlayerBaseRandomAreasManager::GetCollectiblesAndEnemiesCount(
    const OverworldMap& map) {
  // A default count is also the answer for other maps, so an empty result alone doesn't show that
  // a campaign map was cleared.
  CampaignCollectiblesAndEnemiesCount count;
  if (!map.IsCampaignMap()) return count;
  for (const Ref<OverworldTile>& tile : map.AllTiles()) {
    const Ref<OverworldDynamicTileData> content = tile->DynamicData();
    if (!content) continue;
    count.enemies += content->HasEnemies();
    count.rescues += content->HasRescues();
    // The bool adds 0 or 1, so a tile with several quests still counts once.
    count.quests += OffersNewQuest(*content);
    count.hasRecruits |=
        Exists(content->characters, [](const auto& hero) { return hero->intent == CharacterIntent::Recruit; });
    // Everything that doesn't depend on a reward has to be counted above this line, since tiles
    // without one stop here.
    if (!content->reward) continue;
    count.treasures += content->reward->IsTreasure();
    count.hasOrbs |= content->reward->rewardType == RewardType::evoItem;
  }
  return count;
}

bool PlayerBaseRandomAreasManager::IsRandomMapCompleted(const OverworldMap& map) {
  CampaignCollectiblesAndEnemiesCount left = GetCollectiblesAndEnemiesCount(map);
  left.treasures = 0;
  // The campaign check is needed because any other map yields an empty count and would otherwise
  // pass as completed.
  return map.IsCampaignMap() && left.IsEmpty();
}

bool PlayerBaseRandomAreasManager::IsGoalTile(const Campaign& campaign, const CampaignMapHexData& tile) {
  using enum CampaignVictoryConditionType;
  // Reaching a certain hex matters only when the campaign is won by finding a hero or an item;
  // under other conditions no tile is the goal.
  return IsContainedIn(campaign.data->victoryCondition, FindHero, FindItem) && tile.location == campaign.HexMap()->goal;
}

Ref<RandomArea> PlayerBaseRandomAreasManager::FindArea(int32_t baseMapId) const {
  return areas.contains(baseMapId) ? areas.at(baseMapId) : nullptr;
}

int32_t PlayerBaseRandomAreasManager::CountUnlockedCampaigns() const {
  // Relies on each entry holding a real area, as the pointer isn't tested.
  return Count(areas, [](const auto& entry) { return entry.second->GetCampaign()->AllowSelection(); });
}

void PlayerBaseRandomAreasManager::PlayerCompletedCampaignStage(RandomArea& area, Campaign& campaign,
                                                                CampaignMapHexData& tile) {
  // The quests may refresh the day's maps, which replaces every area and can free this one: hold what is needed.
  const Ref<PlayerRandomAreaProgress> progress = area.progress;
  const int32_t areaId = area.Id();
  const CampaignType campaignType = area.data->campaignType;
  campaign.HexMap()->RevealAndUnlockNeighbors(tile);
  if (IsGoalTile(campaign, tile)) {
    campaign.progress->isComplete = true;
    // Only a win at the highest open difficulty opens the next one. With a maximum of 3, finishing
    // the final level on 3 raises it to 4, while replaying it on 2 leaves it at 3.
    if (campaign.IsFinalLevel() && progress->maxUnlockedDifficulty == campaign.SelectedDifficulty())
      ++progress->maxUnlockedDifficulty;
    // Reported for the goal alone, whereas the similarly named call at the end runs for every
    // stage won.
    player.SideQuestManager().PlayerCompleteRandomMapLevel(areaId, campaignType);
  }
  ++progress->totalHexesCompleted;
  player.SideQuestManager().PlayerCompletedRandomMap(
      areaId, DataLoader::GetCampaignDifficultyScales().GetSagaDifficultyForCampaignDifficultyScaleIndex(
                  campaign.SelectedDifficulty()));
}

void PlayerBaseRandomAreasManager::UpdateTileDataFromDynamicDto(Campaign& campaign,
                                                                const CampaignMapDynamicDto& dynamicDto) {
  const OffsetCoord location{dynamicDto.x, dynamicDto.y};
  const Ref<CampaignMapHexData> hex = campaign.GetHex(location);
  // Tested first because the last branch reads the hex's timestamp.
  if (!hex) {
    VortisanLogger::LogError(Format("Unable to find hex to update ({0})", location.ToString()));
  } else if (!dynamicDto.HasKnownState()) {
    VortisanLogger::LogReportedError("Unmatched server tile state " + ToString(dynamicDto.state));
  } else if (dynamicDto.timestamp >= hex->timestamp) {
    hex->UpdateFromDynamicDto(&dynamicDto);
  }
}

}  // namespace velmora
