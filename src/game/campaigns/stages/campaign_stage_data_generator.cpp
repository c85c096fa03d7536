/*
 * Builds the playable stage of one campaign hex: it fills a state controller with stage states,
 * then joins them with rewards, enemy odds and the campaign's typed data into a StageData that
 * GameProgressManager prepares. The states are built in a fixed order, because later steps look up
 * the enemies state by its label and hang events on it. The controller is a member that is not
 * emptied between runs, so one generator must serve one Generate call.
 */
#include "game/campaigns/stages/campaign_stage_data_generator.h"

#include "core/collections/list_functions.h"
#include "core/math/mathf.h"
#include "game/campaigns/stages/final_states.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/areas/detached_random_area_event_data.h"
#include "game/maps/areas/player_detached_random_areas_manager.h"
#include "game/maps/generation/overworld_map_generator.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/maps/spawning/enemy_spawn_probabilities.h"
#include "game/player/player.h"
#include "game/progress/saga/game_progress_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/stage_rewards.h"

namespace velmora {

// The campaign is read once from the map generator, which must hold it by now. All four arguments
// are kept as references and have to outlive this object.
CampaignStageDataGenerator::CampaignStageDataGenerator(OverworldMapGenerator& overworldMapGenerator, OverworldMap& map,
                                                       Player& player, IRewardDataContainer& rewardDataContainer)
    : overworldMapGenerator(overworldMapGenerator),
      map(map),
      player(player),
      rewardDataContainer(rewardDataContainer),
      campaign(overworldMapGenerator.GetCampaign()) {}

Ref<StageData> CampaignStageDataGenerator::Generate(const Ref<CampaignMapHexData>& tile) {
  // Must come before the StageData is built below, which takes its states from the controller. The
  // reward decides whether the stage ends with a hero or with loot.
  CreateStageStates(tile->level, tile->StageReward());

  const RandomAreaData& area = *campaign->areaData;
  const auto rewards = MakeRef<StageRewards>();
  rewards->chestFaction = area.chestRewardFaction;
  rewards->rewardScales = campaign->data->RewardScales();
  const auto typedData =
      MakeRef<CampaignStageData>(overworldMapGenerator.Area(), campaign, tile, GetCampaignEndTimeStamp());
  const OverworldLocation entry = map.FindEntryLinkToMap();
  const StageData stage(map.MapID(), typedData, rewards, GetEnemySpawnProbabilities(tile->level),
                        campaignStateController.StageStates(), campaign->data->battleRules, entry, entry,
                        area.stageBackgroundMusicRef, area.isShroudEnabled);

  const Ref<StageData> prepared =
      GameProgressManager::PrepareStageData(stage, rewardDataContainer, {.isExitSpecial = true}, *stageDataMutator);
  prepared->SetCurrentTypedStageData(typedData);
  return prepared;
}

Ref<EnemySpawnProbabilities> CampaignStageDataGenerator::GetEnemySpawnProbabilities(int32_t tileLevel) const {
  const EnemiesData& enemies = campaign->data->enemiesData;
  // Rounded once, after the base is added: with 0.4 per stage level, a base of 10 and a tile of
  // level 3, 0.4 * 3 + 10 = 11.2 gives level 11.
  const int32_t level = RoundToInt(enemies.enemyLevelPerStageLevel * static_cast<float>(tileLevel) +
                                   static_cast<float>(enemies.baseEnemyLevel));
  const auto odds = Select(enemies.enemiesToGenerate, [](const EnemiesPerMapLevel& enemy) {
    return SingleEnemyProbability{enemy.characterId, enemy.weight, enemy.maxInParty};
  });
  return MakeRef<EnemySpawnProbabilities>(enemies.enemiesRank, enemies.enemiesAscensionLevel, level, odds,
                                          enemies.minEnemyPartySize, enemies.maxEnemyPartySize);
}

// One's own campaign has its end in its progress, a guild's in the event data of the detached
// area. Zero comes back when that area has no id or the player has no event data for it.
int64_t CampaignStageDataGenerator::GetCampaignEndTimeStamp() const {
  if (!campaign->IsGuildCampaign()) return campaign->progress->campaignEndTime;
  const auto& areaId = overworldMapGenerator.Area()->detachedRandomAreaId;
  const auto eventData = areaId ? player.DetachedRandomAreasManager().GetRandomAreaEventData(*areaId) : nullptr;
  return eventData ? eventData->endTime : 0;
}

void CampaignStageDataGenerator::CreateStageStates(int32_t tileLevel, const Ref<PlayerReward>& finalStateReward) {
  // Lists the enemies state that the next two calls fetch by label. Before this,
  // AddRevealAfterEnemies would put its event on a fresh, unlisted state and the event would be
  // lost.
  AddEnemiesAndRewardsToStage(tileLevel);
  AddVictoryState(finalStateReward);
  AddRevealAfterEnemies();
  // The position in this list is the sort key: 0 for the enemies, 1 for the victory state.
  campaignStateController.SortStates({ENEMIES_AND_REWARDS_STATE_LABEL, FINAL_VICTORY_STATE_LABEL});
}

void CampaignStageDataGenerator::AddEnemiesAndRewardsToStage(int32_t tileLevel) {
  const Ref<StageState> state = campaignStateController.GetStateByLabel(ENEMIES_AND_REWARDS_STATE_LABEL);
  for (const auto& place :
       overworldMapGenerator.PlaceObjects(campaign->NumberOfEnemiesForTile(tileLevel), /*checkStructure=*/false)) {
    state->spawnInfos.push_back(MakeRef<OverworldTileSpawnInfo>(place, SpawnTileType::Enemy));
    state->victoryConditions.emplace_back(place, StageConditionType::DefeatEnemy);
  }
  for (const auto& place :
       overworldMapGenerator.PlaceObjects(campaign->NumberOfTreasuresForLevel(tileLevel), /*checkStructure=*/true)) {
    // Treasures add no victory condition, so the state can complete with some untaken: 5 enemy
    // places and 2 treasure places give 7 spawn infos but 5 conditions.
    state->spawnInfos.push_back(MakeRef<OverworldTileSpawnInfo>(place, SpawnTileType::Reward,
                                                                std::vector{campaign->data->exploreRewardBundle},
                                                                campaign->data->RewardScales()));
  }
  campaignStateController.AddState(state);
}

void CampaignStageDataGenerator::AddVictoryState(const Ref<PlayerReward>& finalStateReward) {
  // A missing reward and a reward without a hero both lead to the loot branch.
  if (const Ref<Character> hero = finalStateReward ? finalStateReward->GetCharacter() : nullptr) {
    RecruitState(overworldMapGenerator, map)
        .AppendTo(campaignStateController, {hero->Data()}, ENEMIES_AND_REWARDS_STATE_LABEL, FINAL_VICTORY_STATE_LABEL,
                  campaign->data->recruitThingsToSay);
  } else {
    CollectItemState(map).AppendTo(campaignStateController, ENEMIES_AND_REWARDS_STATE_LABEL, finalStateReward);
  }
}

void CampaignStageDataGenerator::AddRevealAfterEnemies() {
  campaignStateController.GetStateByLabel(ENEMIES_AND_REWARDS_STATE_LABEL)
      ->onCompletedStateEvents.push_back({MainEventType::AreaUpdate, AreaUpdateSubType::RevealMap, nullptr, ""});
}

}  // namespace velmora
