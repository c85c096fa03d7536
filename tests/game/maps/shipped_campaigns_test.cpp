#include <set>

#include "core/collections/list_functions.h"
#include "core/random/game_random.h"
#include "game/campaigns/map/campaign_data_generation.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "game/campaigns/records/campaign_map_level.h"
#include "game/campaigns/stages/campaign_stage_data_generator.h"
#include "game/data/data_loader.h"
#include "game/data/stages/stage_data.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/maps/generation/overworld_map_generator.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/player/player.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/save/places/player_vehicle_data.h"
#include "support/shipped_game.h"

namespace velmora {

namespace {

// The campaigns as they ship: every area, every difficulty and every size of map, over many seeds.
class ShippedCampaignsTest : public ShippedGame {
 protected:
  // Every place that a state of the stage asks the party to reach, and the way out, lie on the party's way.
  void ExpectEverythingReachable(Player& player, const Ref<RandomArea>& area, const Ref<CampaignMapHexData>& hex) {
    OverworldMapGenerator generator(area, hex->level);
    const Ref<OverworldMap> map = generator.GenerateMap();
    const auto stage = CampaignStageDataGenerator(generator, *map, player, Get<IRewardDataContainer>()).Generate(hex);
    const OverworldLocation start = stage->startLocation;
    ASSERT_FALSE(map->GetTile(start)->IsBlocked());

    PlayerVehicleData ship;
    ship.number = 1;
    ship.isOn = true;
    // A hero who waits to be recruited stands in the way until the fights are over.
    const StageState& fights = *stage->stageStates.front();
    const auto waiting = Find(fights.spawnInfos, [](const auto& spawn) { return spawn->type == SpawnTileType::NPC; });
    const PathOptions options{.ignoreCharacters = true,
                              .playerVehicleData = map->MapData()->vehicles.empty() ? nullptr : &ship,
                              .allowVehicleChange = true,
                              .keepOff = waiting ? std::optional(waiting->location) : std::nullopt};
    // The loot's place is only known once the last enemy falls; until then its condition names the map alone.
    const OverworldLocation lootToCome(map->MapID());
    std::set<OverworldLocation> goals = {stage->exitLocation};
    for (const auto& state : stage->stageStates) {
      for (const auto& spawn : state->spawnInfos) goals.insert(spawn->location);
      for (const auto& condition : state->victoryConditions)
        if (condition.location != lootToCome) goals.insert(condition.location);
    }
    ASSERT_GT(goals.size(), 1u);
    for (const OverworldLocation& goal : goals)
      if (goal != start) EXPECT_FALSE(map->GetPath(start, goal, options).empty()) << goal.ToString();
  }
};

TEST_F(ShippedCampaignsTest, EveryGoalAndTheWayOutCanBeReachedOnEveryAreaDifficultyAndSize) {
  Player& player = StartNewGame();
  PlayerRandomAreasManager& manager = player.RandomAreasManager();
  ASSERT_EQ(manager.Areas().size(), 5u);
  const auto& scales = DataLoader::GetCampaignDifficultyScales().difficultyScales;
  ASSERT_FALSE(scales.empty());
  for (int32_t seed = 0; seed < 3; ++seed) {
    for (const auto& [id, area] : manager.Areas()) {
      for (const CampaignDifficultyScales& scale : scales) {
        for (size_t level = 1; level <= area->data->CampaignMapLevels().size(); ++level) {
          SCOPED_TRACE(testing::Message()
                       << area->data->areaName << ", " << scale.name << ", level " << level << ", seed " << seed);
          GameRandom::Seed(seed * 1000 + static_cast<int32_t>(level));
          const auto campaign =
              area->InitLocalCampaign(CampaignDataGeneration::GenerateSingleCampaignLevel(*area->data, level, &scale));
          manager.CreateCampaignMap(*campaign, Get<IRewardDataContainer>());
          const CampaignMapData& hexMap = *campaign->HexMap();
          // The first stage, the last, and one between them.
          const auto open = Where(hexMap.hexes, [](const auto& each) { return !each->IsBlocked(); });
          ASSERT_FALSE(open.empty());
          for (const auto& hex : {campaign->GetHex(hexMap.start), campaign->GetHex(hexMap.goal),
                                  open.at(static_cast<size_t>(seed) * 7 % open.size())}) {
            ASSERT_NO_FATAL_FAILURE(ExpectEverythingReachable(player, area, hex));
          }
        }
      }
    }
  }
}

}  // namespace

}  // namespace velmora
