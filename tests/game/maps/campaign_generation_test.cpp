/*
 * Generates campaign maps and stage maps from many seeds and checks that what comes out can be
 * played. StartLevel yields an area whose campaign holds the hex map; a test then adjusts the
 * start hex or the area's data, and GenerateStage turns them into a map with its stage data. Those
 * changes must come before GenerateStage, since the stage is built from them. The loops seed
 * GameRandom before StartLevel and put the seed in the trace, so a failure can be repeated from
 * its seed alone. The last test skips the campaign and feeds the map dresser small maps made by
 * hand.
 */
#include <set>

#include "core/random/game_random.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/campaigns/map/campaign_data_generation.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/generation/map_dresser.h"
#include "game/maps/generation/overworld_map_generator.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/save/places/player_vehicle_data.h"
#include "support/campaign_test.h"
#include "support/drawn_map.h"
#include "support/stage_robot.h"

namespace velmora {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Ground = OverworldTerrainBaseType;

// Indexed by seed % 3 in the loops below, so neighbouring seeds use different campaign types.
constexpr std::array TYPES = {CampaignType::HauntedWoods, CampaignType::PiratesCove, CampaignType::Deadlands};

using CampaignGenerationTest = CampaignTest;

TEST_F(CampaignGenerationTest, ALevelTakesItsRulesAndEnemiesFromTheConfigurationThatServesIt) {
  const RandomAreaData& area = *StaticData().randomAreas.front();
  const auto sixth = CampaignDataGeneration::GenerateSingleCampaignLevel(area, 6);
  EXPECT_EQ(sixth->campaignMapWidth, 9);
  EXPECT_THAT(Select(sixth->battleRules, &BattleRule::position), ElementsAre(1, 3));
  EXPECT_THAT(Select(sixth->enemiesData.enemiesToGenerate, &EnemiesPerMapLevel::characterId), ElementsAre(101, 102));

  // The same area at a lower level, so the missing rules and the missing enemy 102 come from the
  // level alone.
  const auto fourth = CampaignDataGeneration::GenerateSingleCampaignLevel(area, 4);
  EXPECT_THAT(fourth->battleRules, IsEmpty());
  EXPECT_THAT(Select(fourth->enemiesData.enemiesToGenerate, &EnemiesPerMapLevel::characterId), ElementsAre(101));
}

TEST_F(CampaignGenerationTest, EveryStageOfAHexMapOpensInTheOrderOfItsLevels) {
  for (int32_t seed = 0; seed < 90; ++seed) {
    SCOPED_TRACE(seed);
    GameRandom::Seed(seed);
    // Seeds cycle through levels 1 to 3; seed 4, for example, starts level 2.
    const Ref<Campaign> campaign = StartLevel(CampaignType::HauntedWoods, 1 + seed % 3)->GetCampaign();
    CampaignMapData& map = *campaign->HexMap();
    // At the outset the start hex and its direct neighbours are visible, and nothing else.
    EXPECT_EQ(Count(map.hexes, &CampaignMapHexData::isVisible), 1 + Count(map.GetNeighbors(map.start)));
    EXPECT_EQ(*campaign->GetHex(map.goal)->stageReward, *campaign->data->goalReward);

    // Blocked hexes carry no stage, so they are left out of the run of levels.
    auto stages = Where(map.hexes, [](const auto& hex) { return !hex->IsBlocked(); });
    // The walk below opens stages in this order. In another order a hex could be met before a
    // neighbour has unlocked it.
    SortBy(stages, [](const auto& hex) { return hex->level; });
    int32_t level = 0;
    for (const auto& hex : stages) {
      // Levels must run 1, 2, 3 and so on with no gap and no duplicate.
      ASSERT_EQ(hex->level, ++level);
      // Must be checked before this hex unlocks its neighbours: it shows that the stages with
      // lower levels were enough to open this one.
      ASSERT_EQ(hex->state, CampaignHexState::Available);
      // Levels 1 to 4 give diamonds and level 5 onwards an item. The goal is left out because it
      // carries the campaign's own reward, checked above.
      if (hex->location != map.goal)
        ASSERT_EQ(hex->stageReward->rewardType, level < 5 ? RewardType::diamond : RewardType::item);
      map.RevealAndUnlockNeighbors(*hex);
    }
    // Opening the way from the goal also finishes it; the loop calls nothing else that could
    // change its state.
    EXPECT_TRUE(campaign->GetHex(map.goal)->IsDone());
    EXPECT_TRUE(All(map.hexes, &CampaignMapHexData::isVisible)) << "nothing that is cut off is kept";
  }
}

TEST_F(CampaignGenerationTest, EverythingOnAStageCanBeReachedFromTheStart) {
  // A party already aboard, for path searches on maps that have a vehicle.
  const PlayerVehicleData ship = [] {
    PlayerVehicleData aboard;
    aboard.number = 1;
    aboard.isOn = true;
    return aboard;
  }();
  for (int32_t seed = 0; seed < 180; ++seed) {
    SCOPED_TRACE(seed);
    GameRandom::Seed(seed);
    // The last argument changes every three seeds, so in six seeds each campaign type is met with
    // both 0 and 1.
    const Ref<RandomArea> area = StartLevel(TYPES[seed % 3], 1, seed / 3 % 2);
    // The cast values run from -1 to 3, so five settings of the exit take turns.
    area->data->exitDirection = static_cast<Direction>(seed % 5 - 1);
    const auto hex = area->GetCampaign()->GetHex(area->GetCampaign()->HexMap()->start);
    // Every seventh seed uses level 50, the others 1 to 17: seed 7 gives 50 and seed 20 gives 1 +
    // 3 = 4.
    hex->level = seed % 7 == 0 ? 50 : 1 + seed % 17;
    const auto input = GenerateStage(area, hex);
    OverworldMap& map = *input->map;
    const OverworldLocation start = input->stageData->startLocation;
    ASSERT_FALSE(map.GetTile(start)->IsBlocked());

    const StageState& fights = *input->stageData->stageStates.front();
    ASSERT_FALSE(fights.victoryConditions.empty());
    // Characters are ignored, since an enemy standing in a corridor would otherwise close it. The
    // ship is passed only when the map has a vehicle; without one the party has to reach
    // everything on foot.
    const PathOptions options{.ignoreCharacters = true,
                              .playerVehicleData = map.MapData()->vehicles.empty() ? nullptr : &ship,
                              .allowVehicleChange = true};
    // Holds the start from the beginning, so a spawn on the start tile fails just like two spawns
    // on one tile.
    std::set<OverworldLocation> taken = {start};
    for (const auto& spawn : fights.spawnInfos) {
      ASSERT_TRUE(taken.insert(spawn->location).second);
      // The set includes the start, so the first 11 spawns have their path searched; later ones
      // are checked for a tile of their own only.
      if (Count(taken) <= 12)
        ASSERT_FALSE(map.GetPath(start, spawn->location, options).empty()) << spawn->location.ToString();
    }
  }
}

TEST_F(CampaignGenerationTest, AHeroWhoWaitsToBeRecruitedCutsNobodyOff) {
  for (int32_t seed = 0; seed < 240; ++seed) {
    SCOPED_TRACE(seed);
    GameRandom::Seed(seed);
    const Ref<RandomArea> area = StartLevel(TYPES[seed % 3], 1 + seed % 2);
    const auto hex = area->GetCampaign()->GetHex(area->GetCampaign()->HexMap()->start);
    hex->level = 1 + seed % 9;
    // Set before the stage is generated, as this reward is what places the waiting hero on the
    // map.
    hex->stageReward = PlayerReward::PlayerRewardHero(3, 1, 1);
    const auto input = GenerateStage(area, hex);
    const StageState& fights = *input->stageData->stageStates.front();
    const auto npc = Find(fights.spawnInfos, [](const auto& spawn) { return spawn->type == SpawnTileType::NPC; });
    // Stops here when no hero was placed, because his location is read below.
    ASSERT_TRUE(npc);

    PlayerVehicleData ship;
    ship.number = 1;
    ship.isOn = true;
    // Ignoring characters would let a path run straight through the hero, so his tile is closed
    // separately with keepOff.
    const PathOptions aroundTheHero{.ignoreCharacters = true,
                                    .playerVehicleData = input->map->MapData()->vehicles.empty() ? nullptr : &ship,
                                    .allowVehicleChange = true,
                                    .keepOff = npc->location};
    for (const auto& spawn : fights.spawnInfos) {
      // The hero himself is skipped, as his own tile is the one being kept off. A failed check
      // does not end the loop, so one run names all the spawns cut off for a seed.
      if (spawn != npc)
        EXPECT_FALSE(input->map->GetPath(input->stageData->startLocation, spawn->location, aroundTheHero).empty())
            << spawn->location.ToString() << " behind the hero at " << npc->location.ToString();
    }
  }
}

TEST_F(CampaignGenerationTest, TheExitLiesOnTheSideThatTheAreaNames) {
  const Ref<RandomArea> area = StartLevel(CampaignType::HauntedWoods, 1);
  // Changes the shared area and builds a fresh generator per call, so the maps differ in the side
  // asked for and in their random draws.
  const auto generate = [&](Direction side) {
    area->data->exitDirection = side;
    return OverworldMapGenerator(area, 9).GenerateMap();
  };
  const auto north = generate(Direction::North);
  // Twelve rows are numbered 0 to 11, which is why the south exit below is expected in row 11.
  EXPECT_EQ(north->Rows(), 12);
  EXPECT_EQ(north->MapData()->mapEntrance.row, 0);
  // The party enters on the tile just inside the map; for an exit in the top row that is the one
  // below it.
  EXPECT_EQ(north->FindEntryLinkToMap(), north->MapData()->mapEntrance.OneBelow());
  EXPECT_EQ(generate(Direction::East)->MapData()->mapEntrance.col, 11);
  EXPECT_EQ(generate(Direction::South)->MapData()->mapEntrance.row, 11);
  EXPECT_EQ(generate(Direction::West)->MapData()->mapEntrance.col, 0);
  EXPECT_THAT(generate(Direction::None)->MapData()->mapLinks, IsEmpty());
}

TEST_F(CampaignGenerationTest, MapsTooSmallForTheirRoomsAreStillMadeButEmptyOnesAreNot) {
  const Ref<RandomArea> area = StartLevel(CampaignType::HauntedWoods, 1);
  area->data->maxLimitForExploreMap = 0;
  area->data->roomSize = {3, 9};
  for (int32_t seed = 0; seed < 100; ++seed) {
    // Asks for sizes 1 to 9 while rooms may be up to 9 wide, so many maps have less space than
    // their rooms could want.
    area->data->exploreMapSizeLowestValue = 1 + seed % 9;
    OverworldMapGenerator generator(area, 1);
    ASSERT_GE(generator.GenerateMap()->Rows(), 5);
    int32_t offers = 0;
    // The callback counts how often a tile is offered and accepts each offer, so no offer is
    // repeated because of a refusal.
    generator.SprinkleObjects(50, [&](OverworldTile&) { return ++offers > 0; });
    // With n rooms joined by n - 1 corridors there are at most 2n - 1 offers; reaching 2n would
    // mean that the exit was offered too.
    ASSERT_LT(offers, 2 * Count(generator.Layout().rooms)) << "one for each room and corridor, but none for the exit";
  }
  // Size 0 is refused with no map and one error, whereas size 1 above is raised to at least 5
  // rows.
  area->data->exploreMapSizeLowestValue = 0;
  EXPECT_FALSE(OverworldMapGenerator(area, 1).GenerateMap());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("0 rows or cols")));
}

TEST_F(CampaignGenerationTest, AStageWithNoFreeTileStillGetsAnEnemy) {
  const Ref<RandomArea> area = StartLevel(CampaignType::HauntedWoods, 1);
  // Changes the entry that is last at this point, so it must run before the push_back below, after
  // which back() means the new entry.
  area->data->overlayData.back().noneChance = 0;
  // Copies the first entry to the end; the next line turns the copy into a corridor overlay and
  // leaves the original as it was.
  area->data->overlayData.push_back(area->data->overlayData.front());
  area->data->overlayData.back().type = RandomOverlayTypes::Corridor;
  const auto input = GenerateStage(area, area->GetCampaign()->GetHex(area->GetCampaign()->HexMap()->start));
  // at(0) throws when there is no victory condition, so a stage without an enemy to beat fails
  // here.
  const OverworldLocation enemy = input->stageData->stageStates.front()->victoryConditions.at(0).location;
  EXPECT_FALSE(input->map->GetPath(input->stageData->startLocation, enemy, {.ignoreCharacters = true}).empty());
}

TEST_F(CampaignGenerationTest, AGeneratedStageIsPlayedToItsLootOrItsHero) {
  // Characters 1 and 2 form the player's army below, and 3 is the hero offered as a reward.
  for (const int32_t id : {1, 2, 3}) Kind({Skill::SLASH}, {1000, 1001, 1}, id);
  // One point of health for character 101, so the robot's fights are decided quickly.
  Kind({Skill::SLASH}, {1000, 1001, 1}, 101).health = 1;
  for (int32_t seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    GameRandom::Seed(seed);
    // Odd seeds offer a hero and even seeds loot. Together with the three campaign types that
    // makes six pairings, each played twice in 12 seeds.
    const bool hasHero = seed % 2 == 1;
    const Ref<RandomArea> area = StartLevel(TYPES[seed % 3], 1);
    const auto hex = area->GetCampaign()->GetHex(area->GetCampaign()->HexMap()->start);
    hex->stageReward =
        hasHero ? PlayerReward::PlayerRewardHero(3, 1, 1) : MakeRef<PlayerReward>(RewardType::evoItem, 7, 2);
    const auto input = GenerateStage(area, hex);
    // The generated map is handed to the map service before the robot starts to play on it.
    Get<IMapService>().SetGeneratedMapData(input->map->MapData());
    input->player = MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(std::vector{1, 2}, 1, 1, 0), false);

    const auto& states = input->stageData->stageStates;
    ASSERT_THAT(Select(states, &StageState::label), ElementsAre("RandomEnemiesAndRewards", "FinalVictory", "Exit"));
    EXPECT_THAT(states[1]->shortDescription, HasSubstr(hasHero ? "Recruit the " : "Collect your loot"));
    // The stage must point to this very hex and not to a copy of it.
    EXPECT_EQ(input->stageData->CurrentTypedStageData().As<CampaignStageData>()->tile, hex);

    const auto output = MakeRef<StageRobot>(container, input)->Play();
    ASSERT_EQ(output->result, ExploreSceneResult::Victory);
    // The loot is compared by value, because the inventory may hold another object. A hero is not
    // looked for among the rewards.
    if (!hasHero)
      EXPECT_TRUE(Exists(output->progress->playerInventory.Rewards(),
                         [&](const auto& reward) { return *reward == *hex->stageReward; }));
  }
}

TEST_F(CampaignGenerationTest, FramesPaintRingsAndCliffsReshapeRocks) {
  RandomAreaData area;
  // The overlays are laid in this order. The last two numbers of a frame are its first and last
  // ring counted from the edge: water takes rings 0 and 1, sand ring 2.
  area.overlayData = {{RandomOverlayTypes::Initial, Ground::Grass, {}},
                      {RandomOverlayTypes::Frame, Ground::Water, {}, 0, false, 0, 1},
                      {RandomOverlayTypes::Frame, Ground::Sand, {}, 0, false, 2, 2},
                      {RandomOverlayTypes::Area, Ground::DesertTop, {}}};
  OverworldMap map(MakeRef<OverworldMapData>(6, 9, 9, Ground::None));
  // One room covers the whole 9 x 9 map and there are no corridors, so the rings follow the map's
  // edge.
  MapDresser(map, area).SetupMapInitialOverlay([] { return MapLayout{{{0, 0, 9, 9}}, {}}; });
  // Column 4 is read from the edge to the middle. Row 3 stays grass although the desert patch
  // could have reached it, because row 2 beyond it is sand.
  EXPECT_THAT(
      Select(std::array{0, 1, 2, 3, 4}, [&](int32_t row) { return map.TileAt(row, 4)->StaticData()->baseType; }),
      ElementsAre(Ground::Water, Ground::Water, Ground::Sand, Ground::Grass, Ground::DesertTop))
      << "a patch stops short of foreign ground";

  // The rocks fill the middle row. Column 0 has desert top above and desert bottom below them,
  // while column 1 has no desert top above.
  const auto cliffs =
      DrawMap("symbol 1 ground:DesertTop\nsymbol 2 ground:DesertBottom\nsymbol 9 Rock:9\ngrid\n1.\n99\n22");
  MapDresser(*cliffs, area).MapTerrainTweaks();
  const auto rocksAt = [&](int32_t col) {
    const auto isRock = [](const auto& overlay) { return overlay.type == OverworldTerrainOverlayType::Rock; };
    return Select(Where(cliffs->TileAt(1, col)->StaticData()->overlays, isRock), &OverworldTerrainOverlay::subType);
  };
  // Between the two desert grounds the rock is removed, yet the tile must stay blocked or the
  // cliff could be walked through.
  EXPECT_TRUE(cliffs->TileAt(1, 0)->IsBlocked());
  EXPECT_THAT(rocksAt(0), IsEmpty());
  // Without desert top above it, the rock stays and changes from sub-type 9 to 11.
  EXPECT_THAT(rocksAt(1), ElementsAre(11));
}

}  // namespace

}  // namespace velmora
