/*
 * Checks the story's data against the game's own systems: paths on the real maps, plays by a
 * robot, rewards, hero stages, milestones and quests. Most tests walk the stages of Episodes() and
 * compare what they name with the map or the static data. The two tests that play stages build
 * their input with Prepare, hand its map to IMapService and only then make a StageRobot. An EXPECT
 * lets a loop go on and report further stages, while an ASSERT stands mostly where later lines
 * would use the missing value.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "core/collections/list_functions.h"
#include "core/random/game_random.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/scripted/scripted_battles.h"
#include "game/data/content/content_store.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/hero_stages_config_object.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/stage_state.h"
#include "game/heroes/character.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/player/player.h"
#include "game/progress/quests/quest_data.h"
#include "game/progress/quests/quests_data.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/progress/story/saga_difficulty_extensions.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "support/shipped_game.h"
#include "support/stage_robot.h"

namespace velmora {

namespace {

using testing::Contains;

class StoryContentTest : public ShippedGame {
 protected:
  // A structure is met from a tile beside it.
  static bool Reaches(const OverworldMap& map, OverworldLocation from, OverworldLocation to) {
    // Characters in the way are ignored, vehicles may be changed and hidden tiles count, so the
    // answer is whether the map has a way at all, not whether it is open when the stage begins.
    const PathOptions options{.ignoreCharacters = true, .allowVehicleChange = true, .includeHiddenTiles = true};
    // The target must lie on the map, because its tile is used without a check. Without a
    // structure on it, an empty path means that there is no way.
    if (!map.GetTile(to)->HasStructure()) return !map.GetPath(from, to, options).empty();
    // For a structure at row 4, column 1 the tiles tried are (5,1), (3,1), (4,2) and (4,0).
    // Neighbours off the map are skipped, and one that can be reached is enough.
    for (const auto [rows, cols] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const OverworldLocation beside{to.row + rows, to.col + cols, to.mapID};
      if (map.GetTile(beside) && !map.GetPath(from, beside, options).empty()) return true;
    }
    return false;
  }

  static const AllEpisodesData& Episodes() { return *DataLoader::GamesStaticData().allEpisodesData; }

  // Builds what a stage's scene takes as input for one play. The input, the map object and the
  // player are made anew on each call, so plays of the same stage on several difficulties do not
  // share a party.
  Ref<ExploreSceneInputDto> Prepare(const LightStageData& node, SagaDifficulty difficulty, std::vector<int32_t> party,
                                    int32_t level, int32_t rank) {
    // The cast is needed because GetStageObject cannot be called on a const node. Releasing the
    // stage object is left to the callers, which do so after their last play of the node.
    const Ref<StageData> stored = const_cast<LightStageData&>(node).GetStageObject()->stageData;
    auto input = MakeRef<ExploreSceneInputDto>();
    input->stageData = Get<IGameProgressManager>().PrepareStageData(*stored, Get<IRewardDataContainer>(), difficulty,
                                                                    Get<IStageDataMutator>());
    input->map = MakeRef<OverworldMap>(Get<IMapService>().LoadMapData(stored->mapId));
    input->player = MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(party, level, rank, 6), false);
    // The start is read from the prepared stage, the same data that the robot plays, and not from
    // the stored one.
    input->player->SetOverworldLocation(input->stageData->startLocation);
    input->stageDisplayName = stored->title;
    input->difficulty = input->playerViewingContextDifficulty = difficulty;
    return input;
  }
};

// Every place a stage names lies on its map, and the party can walk (or sail) from the start to each of them.
TEST_F(StoryContentTest, EveryGoalOfEveryStageLiesOnItsMapWithinReach) {
  StartNewGame();
  for (const Ref<LightStageData>& node : Episodes().AllStages()) {
    SCOPED_TRACE(node->DefinitionName());
    const Ref<StageData> stage = node->GetStageObject()->stageData;
    const Ref<OverworldMap> map = MakeRef<OverworldMap>(Get<IMapService>().LoadMapData(stage->mapId));
    // This comes before any path is sought, since Reaches counts ways that change vehicle.
    map->ResetMapVehicles(nullptr);
    ASSERT_TRUE(map->GetTile(stage->startLocation)) << "the start lies off the map";
    EXPECT_EQ(stage->startLocation.mapID, stage->mapId);
    std::set<std::string> labels;
    for (const Ref<StageState>& state : stage->stageStates) {
      // insert gives false in second for a label already seen. The set is made anew for each
      // stage, so two stages may use the same label but two states of one stage may not.
      EXPECT_TRUE(labels.insert(state->label).second) << "the label " << state->label << " is used twice";
      EXPECT_NE(state->label, "Exit");
      for (const OverworldVictoryCondition& condition : state->victoryConditions) {
        // This has to end the test on a missing tile, because Reaches uses the target's tile
        // straight away.
        ASSERT_TRUE(map->GetTile(condition.location)) << condition.location.ToString() << " lies off the map";
        EXPECT_TRUE(Reaches(*map, stage->startLocation, condition.location))
            << "no way to " << condition.location.ToString();
      }
    }
    node->ReleaseStageObject();
  }
}

// A strong party plays every stage from its first state to its exit, on every difficulty, as a player would.
TEST_F(StoryContentTest, EveryStageCanBePlayedToTheEndOnEveryDifficulty) {
  StartNewGame();
  // The fixed seed lets a failure be repeated. It is set once for the whole loop, so a stage or
  // difficulty added in the middle changes the random draws of the plays after it.
  GameRandom::Seed(3);
  for (const Ref<LightStageData>& node : Episodes().AllStages()) {
    for (const SagaDifficulty difficulty :
         {SagaDifficulty::Normal, SagaDifficulty::Hard, SagaDifficulty::Brutal, SagaDifficulty::Nightmare}) {
      SCOPED_TRACE(testing::Message() << node->DefinitionName() << " " << EnumName(difficulty));
      // These are the five champions of the intro party in another order. Level 210 and rank 6
      // stay the same for each stage and difficulty, so plays differ by the stage and not by the
      // party's growth.
      const auto input = Prepare(*node, difficulty, {131, 166, 105, 111, 109}, 210, 6);
      // The service must hold the input's own map data before the robot plays, so that code asking
      // the service for the map works on the same one as the robot.
      Get<IMapService>().SetGeneratedMapData(input->map->MapData());
      Ref<ExploreSceneOutputDto> output;
      try {
        output = MakeRef<StageRobot>(container, input)->Play();
      } catch (const std::runtime_error& error) {
        // A robot that gives up with a runtime_error is noted as a failure and the next difficulty
        // is tried, so one run can list several broken stages. Exceptions of other types are not
        // caught here and end the test.
        ADD_FAILURE() << error.what();
        continue;
      }
      ASSERT_TRUE(output);
      EXPECT_EQ(output->result, ExploreSceneResult::Victory);
    }
    node->ReleaseStageObject();
  }
}

// Each blacksmith stands within reach on the stage that opens his forge, carrying the reward that brings him there: a
// party that goes to him, off the stage's goals, and then wins the stage lights the forge.
TEST_F(StoryContentTest, EachBlacksmithWaitsOnTheStageThatOpensHisForgeAndComesWithItsVictory) {
  // The player is kept because the forge data read at the end of each turn belongs to this one
  // player, whose progress adds up over the smiths.
  Player& player = StartNewGame();
  GameRandom::Seed(3);
  const auto& smiths = DataLoader::GamesStaticData().milestones.blacksmithUnlockStages;
  ASSERT_EQ(smiths.size(), 3u);
  std::vector<int32_t> lit;
  for (const auto& smith : smiths) {
    // The list is held in a local because node is an iterator into it and is used until the end of
    // the loop body.
    const auto stages = Episodes().AllStages();
    const auto node = std::ranges::find(stages, smith.unlockStageId, &LightStageData::StageId);
    ASSERT_NE(node, stages.end()) << smith.unlockStageId;
    SCOPED_TRACE((*node)->DefinitionName());
    const auto input = Prepare(**node, SagaDifficulty::Normal, {131, 166, 105, 111, 109}, 210, 6);
    Get<IMapService>().SetGeneratedMapData(input->map->MapData());
    std::optional<OverworldLocation> where;
    // The prepared stage is searched, as that is what the robot will play. A spawn counts as the
    // smith only if he is the first of its characters. Should several states spawn him, each spawn
    // is checked and the last one's location is kept.
    for (const Ref<StageState>& state : input->stageData->stageStates) {
      for (const auto& spawn : state->spawnInfos) {
        const bool isHim = spawn->dynamicTileData && !spawn->dynamicTileData->characters.empty() &&
                           spawn->dynamicTileData->characters.front()->baseId == smith.blacksmithId;
        if (!isHim) continue;
        where = spawn->location;
        // The next two lines read through both pointers, so a missing reward must end the test
        // here.
        ASSERT_TRUE(spawn->fixedReward && spawn->fixedReward->playerReward);
        EXPECT_EQ(spawn->fixedReward->playerReward->rewardType, RewardType::npc);
        EXPECT_EQ(spawn->fixedReward->playerReward->itemId, smith.blacksmithId);
        // Only the goals of the state that spawns him are compared with his location.
        for (const OverworldVictoryCondition& condition : state->victoryConditions)
          EXPECT_NE(condition.location, spawn->location) << "he is found, not a goal";
      }
    }
    ASSERT_TRUE(where) << "no blacksmith " << smith.blacksmithId;
    EXPECT_TRUE(Reaches(*input->map, input->stageData->startLocation, *where));

    const auto robot = MakeRef<StageRobot>(container, input);
    robot->Start();
    // Steps through the stage until the smith's tile holds rewards, which it does only once he has
    // been spawned. The loop also ends when the robot has left or no state is current, so a smith
    // who never appears cannot hang the test.
    while (!robot->hasLeft && !input->map->GetTile(*where)->HasRewards(true) && robot->States().CurrentState())
      robot->Step();
    // One visit may not be enough to take the reward, so visits repeat until it is gone. The limit
    // of 50 keeps a reward that is never taken from looping for ever; the forge check below then
    // has to tell.
    for (int steps = 0; steps < 50 && input->map->GetTile(*where)->HasRewards(true); ++steps) robot->Visit(*where);
    // Play takes over a stage already under way here, whereas the test before this one calls it on
    // a robot that was not started.
    const Ref<ExploreSceneOutputDto> output = robot->Play();
    ASSERT_TRUE(output);
    ASSERT_EQ(output->result, ExploreSceneResult::Victory);
    // The test reports the victory itself, with the progress that the robot's play returned. The
    // pointers passed are borrowed from output and input, which both outlive the call.
    Get<IGameProgressManager>().CompleteStage({.stageID = input->stageData->stageID,
                                               .starsFlags = StarsFlags::StageCompleted,
                                               .exploreProgress = output->progress.Get(),
                                               .stageData = input->stageData.Get()});
    // The ids pile up in the order of the unlock stages, so after the second smith the forge must
    // hold exactly the first two, in that order.
    lit.push_back(smith.blacksmithId);
    EXPECT_EQ(player.Data().forgeData->blacksmithIds, lit);
    (*node)->ReleaseStageObject();
  }
}

// The intro is played by the old king's champions, in the two scripted battles that the battle engine knows.
TEST_F(StoryContentTest, TheIntroStageHasItsMapItsPartyAndItsScriptedBattles) {
  const ContentStore& store = Get<ContentStore>();
  const Ref<StageData> intro = store.Load<StageData>("data/stages/intro");
  // The order of the party counts as well, since two vectors are compared.
  EXPECT_EQ(store.Load<CustomEnemyDefinition>("data/intro_party")->characterIds,
            (std::vector<int32_t>{166, 111, 131, 109, 105}));
  const Ref<OverworldMap> map = MakeRef<OverworldMap>(Get<IMapService>().LoadMapData(intro->mapId));
  EXPECT_EQ(map->GetBattleScenery(), BattleScenery::Ice);
  std::vector<std::string> battles;
  for (const Ref<StageState>& state : intro->stageStates) {
    for (const auto& spawn : state->spawnInfos) {
      // The battle of each spawn is gathered without a filter, so the last check also proves that
      // the intro has exactly two spawns and that they come in this order.
      battles.push_back(spawn->scriptedBattle);
      EXPECT_TRUE(ScriptedBattleObject::Find(spawn->scriptedBattle)) << spawn->scriptedBattle;
      EXPECT_TRUE(Reaches(*map, intro->startLocation, spawn->location));
    }
  }
  EXPECT_THAT(battles, testing::ElementsAre("IntroScriptedBattle", "IntroFinalScriptedBattle"));
}

// A stage's completion rewards are emptied each time its rewards are made ready for a play, and filled only by what
// the play itself finds, so whatever a stage's file put there would be shown nowhere and never paid.
TEST_F(StoryContentTest, NoStageFileHoldsCompletionRewardsThatAPlayWouldEmpty) {
  // The intro is loaded by its address and put before the stages of the episodes, so that one loop
  // checks both.
  std::vector<Ref<StageData>> stages{Get<ContentStore>().Load<StageData>("data/stages/intro")};
  for (const Ref<LightStageData>& node : Episodes().AllStages()) stages.push_back(node->GetStageObject()->stageData);
  for (const Ref<StageData>& stage : stages)
    EXPECT_THAT(stage->stageRewards->completion, testing::IsEmpty()) << stage->title;
}

// The Pyjama King sleeps in the inn of one late side stage, whose resident complains of him, and wakes to fight.
TEST_F(StoryContentTest, TheLoudNeighbourStageHoldsWhatThePyjamaKingsRouteNeeds) {
  const auto& episodes = Episodes().storyEpisodes;
  std::vector<std::pair<size_t, Ref<StageData>>> holders;
  // The index is needed besides the stage, because the episode's place in the story is checked
  // below.
  for (size_t index = 0; index < episodes.size(); ++index) {
    for (const Ref<LightStageData>& node : episodes[index]->stages) {
      const Ref<StageData> stage = node->GetStageObject()->stageData;
      if (std::ranges::count(stage->dynamicRoutes, "RouteEasterSkeletonKingPJs") > 0)
        holders.emplace_back(index, stage);
    }
  }
  // Exactly one stage may hold the route, and front() below needs a list that is not empty.
  ASSERT_EQ(holders.size(), 1u);
  const auto& [episode, stage] = holders.front();
  // The index counts from 0, so 3 is the fourth episode.
  EXPECT_GE(episode, 3u) << "the route waits for the fourth episode";
  // The two locations below are fixed places on map 83 and mean nothing on another map, so the
  // test ends if the stage has moved.
  ASSERT_EQ(stage->mapId, 83);
  const Ref<OverworldMap> map = MakeRef<OverworldMap>(Get<IMapService>().LoadMapData(83));
  const OverworldLocation house{4, 1, 83}, resident{15, 10, 83};
  EXPECT_TRUE(map->GetTile(house)->HasStructure());
  EXPECT_TRUE(Reaches(*map, stage->startLocation, house));
  // One state that spawns somebody at row 15, column 10 is enough, whichever state it is. A spawn
  // there with an empty list of characters does not count.
  bool residentSpawns = false;
  for (const Ref<StageState>& state : stage->stageStates) {
    for (const auto& spawn : state->spawnInfos)
      residentSpawns |=
          spawn->location == resident && spawn->dynamicTileData && !spawn->dynamicTileData->characters.empty();
  }
  EXPECT_TRUE(residentSpawns) << "nobody lives where the route asks the way";
  const auto king = Character::CreateWithBaseInitials(9075);
  EXPECT_TRUE(king->MoveAbility()) << "the king cannot step out of bed";
  EXPECT_FALSE(DataLoader::GetCharactersBaseDataByID(9075)->abilities.empty());
}

// Every hero that the story hands out has a stage on each difficulty where three stars earn its orbs.
TEST_F(StoryContentTest, EachStoryHeroHasAHeroStageOnEveryDifficulty) {
  std::set<std::string> story;
  for (const Ref<LightStageData>& node : Episodes().AllStages()) story.insert(node->stageId);
  const auto& config = Get<ContentStore>().Load<HeroStagesConfigObject>("data/hero_stages");
  for (const SagaDifficulty difficulty : SAGA_DIFFICULTY_ORDER) {
    SCOPED_TRACE(ToString(difficulty));
    // Both sets start empty for each difficulty: a stage may come back on another difficulty but
    // must not be listed twice within one.
    std::set<std::string> stages;
    std::set<int32_t> heroes;
    for (const HeroStageDefinition& definition : config->heroStagesPerDifficulty[difficulty].definitions) {
      EXPECT_TRUE(story.contains(definition.stageId)) << definition.stageId;
      EXPECT_TRUE(stages.insert(definition.stageId).second) << definition.stageId << " is listed twice";
      heroes.insert(definition.characterId);
      // The reward is asked of the mutator instead of being read from the definition, so this ties
      // the two together: the orbs must be those of the hero the definition names.
      const Ref<PlayerReward> orbs =
          Get<IStageDataMutator>().GetOrbRewardForPossibleHeroStage(definition.stageId, difficulty);
      ASSERT_TRUE(orbs) << definition.stageId;
      EXPECT_EQ(orbs->itemId, definition.characterId);
      EXPECT_GT(orbs->amount, 0);
    }
    // Other heroes may have stages too, but these eight must. The first three are the starting
    // heroes of the story robot's test.
    for (const int32_t hero : {278, 279, 256, 60, 106, 100, 104, 110}) EXPECT_TRUE(heroes.contains(hero)) << hero;
  }
}

// The feature milestones name real stages, each opening one feature at a time as the story goes on.
TEST_F(StoryContentTest, TheStoryHasItsEpisodesAndItsMilestonesNameItsStages) {
  const AllEpisodesData& episodes = Episodes();
  ASSERT_GE(episodes.storyEpisodes.size(), 5u);
  ASSERT_GE(episodes.guildEpisodes.size(), 1u);
  EXPECT_EQ(episodes.storyEpisodes[0]->episodeData->episodeName, "The Vale");
  // Episode numbers start at 0 and follow the order of the list without a gap, so moving an
  // episode means numbering it again.
  for (size_t index = 0; index < episodes.storyEpisodes.size(); ++index)
    EXPECT_EQ(episodes.storyEpisodes[index]->episodeData->episodeNumber, static_cast<int32_t>(index));
  std::set<std::string> ids;
  int32_t sideStages = 0;
  for (const Ref<LightStageData>& node : episodes.AllStages()) {
    // Repeated ids fall together in the set, so the minimum of 45 counts distinct stages, while
    // the side stages are counted node by node.
    ids.insert(node->stageId);
    sideStages += node->isSideStage ? 1 : 0;
    // A main stage may lead to at most two others; side stages are free of this limit.
    EXPECT_TRUE(node->isSideStage || node->next.size() <= 2) << node->stageId;
  }
  EXPECT_GE(ids.size(), 45u);
  EXPECT_GE(sideStages, 10);
  for (const char* wired : {"489859a4-9e4e-4872-a619-6a1c64a46467", "3421749d-dcf2-4cd4-bac9-0acaef073a5c",
                            "f8abf8f2-8e9e-4f6e-a227-c4898185bcb9"})
    EXPECT_THAT(ids, Contains(wired));

  const auto& milestones = DataLoader::GamesStaticData().milestones;
  // The fields are listed by hand, so a new milestone is checked only once it is added here.
  const std::vector<std::string> single = {milestones.minStageForTrainingStageId,
                                           milestones.minStageForBoostStageId,
                                           milestones.maxLearningStageId,
                                           milestones.dailyDiamondsStructureNotificationUnlockStageId,
                                           milestones.bookNotificationUnlockStageId,
                                           milestones.autoBattleUnlockStageId,
                                           milestones.dedOvoArenaUnlockStageId,
                                           milestones.tournamentsUnlockStageId,
                                           milestones.campaignsUnlockStageId,
                                           milestones.kingdomSceneUnlockStageId,
                                           milestones.ascensionAltarUnlockStageId,
                                           milestones.rankUpAltarUnlockStageId,
                                           milestones.goldMineUnlockStageId,
                                           milestones.ravezezoUnlockStageId,
                                           milestones.guildStoryUnlockStageId,
                                           milestones.guildCampaignUnlockStageId,
                                           milestones.forgeUnlockStageId,
                                           milestones.duviriUnlockStageId,
                                           milestones.trainingGroundsUnlockStageId,
                                           milestones.saleOfferUnlockStagesId,
                                           milestones.artifactOffersStageToUnlockId,
                                           milestones.backendOffersStageToUnlockId,
                                           milestones.versionBlockingEnabledStageId,
                                           milestones.liveEventsUnlockStageId,
                                           milestones.sagaDifficultyUnlockStageId,
                                           milestones.playModesUnlockStageId,
                                           milestones.seasonsUnlockStageId,
                                           milestones.offerBubbleUnlockStageId};
  for (const std::string& id : single) EXPECT_THAT(ids, Contains(id));
  EXPECT_EQ(milestones.artifactOffersStageToUnlockId, "489859a4-9e4e-4872-a619-6a1c64a46467");
  EXPECT_EQ(milestones.goldMineUnlockStageId, "f8abf8f2-8e9e-4f6e-a227-c4898185bcb9");
  for (const std::string& id : milestones.mineUnlockStageIds) EXPECT_THAT(ids, Contains(id));
  for (const std::string& id : milestones.tournamentUnlockStageIds) EXPECT_THAT(ids, Contains(id));
  // The first entry is not compared with the stages. With one entry or none the loop does not run
  // at all.
  for (size_t index = 1; index < milestones.expeditionUnlockStageIds.size(); ++index)
    EXPECT_THAT(ids, Contains(milestones.expeditionUnlockStageIds[index]));
  ASSERT_FALSE(milestones.blacksmithUnlockStages.empty());
  for (const auto& smith : milestones.blacksmithUnlockStages) EXPECT_THAT(ids, Contains(smith.unlockStageId));
  // Several campaigns may share a map, since the set folds repeats. Together they must open
  // exactly the five maps below, no more and no fewer.
  std::set<int32_t> areas;
  for (const auto& campaign : milestones.campaignUnlockStages) {
    EXPECT_THAT(ids, Contains(campaign.unlockStageId));
    areas.insert(campaign.mapId);
  }
  EXPECT_EQ(areas, (std::set<int32_t>{6, 12, 23, 24, 31}));
}

// The code knows some main quests by their ids; every quest is given by somebody who exists.
TEST_F(StoryContentTest, TheMainQuestsThatTheCodeNamesExistAndHaveRealGivers) {
  const MainQuestsData& quests = DataLoader::GetMainQuestsData();
  for (const int32_t id : {2, 3, 6, 16, 17, 24, 25, 26}) EXPECT_TRUE(quests.QuestById(id)) << id;
  for (const auto& quest : quests.allQuests) {
    SCOPED_TRACE(quest->questID);
    EXPECT_TRUE(DataLoader::GetCharactersBaseDataByID(quest->questGiverCharacterID));
    ASSERT_FALSE(quest->victoryConditions.empty());
    for (const QuestVictoryCondition& condition : quest->victoryConditions) {
      // For these two kinds of condition variableData2 is looked up as a character's id, so it has
      // to name one that exists. For other kinds it is left unchecked.
      if (condition.conditionType == VictoryConditionType::DefeatSpecificEnemy ||
          condition.conditionType == VictoryConditionType::RescueAllies)
        EXPECT_TRUE(DataLoader::GetCharactersBaseDataByID(condition.variableData2));
    }
  }
}

}  // namespace

}  // namespace velmora
