/*
 * Takes an area from a chosen difficulty to a stage that can be explored. OpenLevel records the
 * choice and builds the campaign with its hex map; Generate then turns one hex of that map into a
 * tile map with stage data, and needs the campaign for the stage's name.
 */
#include "support/campaign_stages.h"

#include <algorithm>

#include "game/campaigns/campaign.h"
#include "game/campaigns/map/campaign_data_generation.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/stages/campaign_stage_data_generator.h"
#include "game/data/data_loader.h"
#include "game/data/stages/stage_data.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/generation/overworld_map_generator.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/player/player.h"
#include "game/save/places/player_campaign_progress.h"
#include "game/save/places/player_random_area_progress.h"

namespace velmora {

namespace CampaignStages {

void OpenLevel(Player& player, RandomArea& area, int32_t difficulty, IRewardDataContainer& rewards) {
  PlayerCampaignProgress& progress = *area.progress->campaignProgress;
  progress.didSelectDifficulty = true;
  progress.selectedDifficulty = difficulty;
  // The first pick of a fresh campaign opens its first map level.
  progress.mapLevel = std::max(progress.mapLevel, 1);
  // The difficulty is an index into the scales, and `at` throws when it is out of range.
  const auto& scale = DataLoader::GetCampaignDifficultyScales().difficultyScales.at(difficulty);
  // The map level must be settled by now, since the campaign is generated for it, and the hex map
  // is then made from this campaign.
  const Ref<Campaign> campaign = area.InitLocalCampaign(
      CampaignDataGeneration::GenerateSingleCampaignLevel(*area.data, progress.mapLevel, &scale));
  player.RandomAreasManager().CreateCampaignMap(*campaign, rewards);
}

Ref<ExploreSceneInputDto> Generate(const Ref<RandomArea>& area, const Ref<CampaignMapHexData>& hex, Player& player,
                                   IRewardDataContainer& rewards) {
  OverworldMapGenerator generator(area, hex->level);
  const auto input = MakeRef<ExploreSceneInputDto>();
  // The map comes first because the stage generator works on it, with the same generator that made
  // it.
  input->map = generator.GenerateMap();
  input->stageData = CampaignStageDataGenerator(generator, *input->map, player, rewards).Generate(hex);
  // The campaigns screen names the stage after its area, map level and tile, on the way in and in its reports.
  input->title = input->stageDisplayName = area->GetCampaign()->StageDisplayName(hex.Get());
  return input;
}

}  // namespace CampaignStages

}  // namespace velmora
