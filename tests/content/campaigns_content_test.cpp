/*
 * Generates campaigns from the shipped data for a new player and checks that their goals can be
 * played and pay what they should. An area makes a local campaign from one generated level, the
 * areas manager then builds its hex map, and the goal hex of that map is what gets examined. One
 * test goes on to generate the goal's overworld map and stage, the other looks at the hero offered
 * as its reward. The dice are seeded before the new game starts, so that runs repeat.
 */
#include "core/random/game_random.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/map/campaign_data_generation.h"
#include "game/campaigns/stages/campaign_stage_data_generator.h"
#include "game/data/data_loader.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/maps/generation/overworld_map_generator.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/maps/spawning/enemy_spawn_probabilities.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "support/shipped_game.h"

namespace velmora {

namespace {

class CampaignsContentTest : public ShippedGame {
 protected:
  void CheckStage(Player& player, const Ref<RandomArea>& area, const Ref<CampaignMapHexData>& hex) {
    OverworldMapGenerator generator(area, hex->level);
    // The map comes first, since the stage is generated on it, with the same generator.
    const Ref<OverworldMap> map = generator.GenerateMap();
    const auto stage = CampaignStageDataGenerator(generator, *map, player, Get<IRewardDataContainer>()).Generate(hex);
    EXPECT_FALSE(hex->stageReward->IsEmpty());
    EXPECT_FALSE(stage->spawnProbabilities->enemyProbabilities.empty());
    EXPECT_FALSE(stage->stageStates.front()->victoryConditions.empty());
    // Every spawn of the opening state must be reachable from the start. Characters are ignored on
    // the way, so that only the terrain can block a path.
    for (const auto& spawn : stage->stageStates.front()->spawnInfos)
      EXPECT_FALSE(map->GetPath(stage->startLocation, spawn->location, {.ignoreCharacters = true}).empty());
  }
};

TEST_F(CampaignsContentTest, EveryLevelOfEveryAreaAndDifficultyCanBePlayed) {
  GameRandom::Seed(1);
  Player& player = StartNewGame();
  PlayerRandomAreasManager& manager = player.RandomAreasManager();
  ASSERT_EQ(manager.Areas().size(), 5u);
  for (const auto& [id, area] : manager.Areas()) {
    for (const CampaignDifficultyScales& scale : DataLoader::GetCampaignDifficultyScales().difficultyScales) {
      // Levels are numbered from 1, so the last one equals the size of the list.
      for (size_t level = 1; level <= area->data->CampaignMapLevels().size(); ++level) {
        SCOPED_TRACE(testing::Message() << area->data->areaName << ", " << scale.name << ", " << level);
        const auto campaign =
            area->InitLocalCampaign(CampaignDataGeneration::GenerateSingleCampaignLevel(*area->data, level, &scale));
        // The hex map has to be created before its goal can be looked up below.
        manager.CreateCampaignMap(*campaign, Get<IRewardDataContainer>());
        CheckStage(player, area, campaign->GetHex(campaign->HexMap()->goal));
      }
    }
  }
}

// The goal of an area's second level holds a hero of the area's own people, whom a new lord does not have yet: the goal
// recruits that hero.
TEST_F(CampaignsContentTest, TheSecondLevelsGoalHoldsAHeroOfTheArea) {
  GameRandom::Seed(1);
  Player& player = StartNewGame();
  PlayerRandomAreasManager& manager = player.RandomAreasManager();
  for (const auto& [id, area] : manager.Areas()) {
    SCOPED_TRACE(area->data->areaName);
    const auto campaign = area->InitLocalCampaign(CampaignDataGeneration::GenerateSingleCampaignLevel(*area->data, 2));
    manager.CreateCampaignMap(*campaign, Get<IRewardDataContainer>());
    const Ref<Character> hero = campaign->data->goalReward->GetCharacter();
    // Stops here when the reward holds no hero, since the next line reads the hero's faction.
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Faction(), area->data->faction);
    const Campaign::OrbsOrRecruits held = campaign->HasOrbsOrRecruits(campaign->HexMap()->goal);
    // A hero whom the player lacks shows as a recruit and not as orbs, so both flags are checked.
    EXPECT_TRUE(held.hasRecruits);
    EXPECT_FALSE(held.hasOrbs);
  }
}

}  // namespace

}  // namespace velmora
