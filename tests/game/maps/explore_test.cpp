/*
 * Plays stages from their first state to their result on a small drawn map with a party of two.
 * The fixture fills one input record with map, stage and player; a test appends states in the
 * order of play, adjusts the input and then calls Start, which builds a robot on that input and
 * starts it. State signals are logged to a list, and the checks read that list, the tiles, the
 * player and the robot's output. Some tests fire signals on the robot's bus by hand instead of
 * playing on, and the later ones call the hero, potion and party-place helpers directly on the
 * same player and map.
 */
#include <gmock/gmock.h>

#include "core/collections/list_functions.h"
#include "core/signals/signal_bus.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle_info.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/explore/explore_dto_preprocessor.h"
#include "game/maps/explore/explore_heroes.h"
#include "game/maps/explore/explore_potions.h"
#include "game/maps/explore/party_places.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/overworld/overworld_tile_requirement.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/maps/spawning/enemy_spawn_probabilities.h"
#include "game/party/i_most_recently_used_characters_manager.h"
#include "game/player/configuration/game_configuration.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/player_data.h"
#include "support/battle_test.h"
#include "support/drawn_map.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/fakes/fake_session.h"
#include "support/stage_robot.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using enum StageConditionType;
using Spawn = Ref<OverworldTileSpawnInfo>;

// Given 10 health in the constructor, so that the party beats it and a stage can be played
// through.
constexpr int32_t WEAKLING = 101;
// Given 5000 health in the constructor; the party loses to it.
constexpr int32_t GIANT = 103;

// Names no fighter. Who stands on the tile follows from stage->spawnProbabilities, so a test
// changes its opponents there and not in the spawn.
Spawn Enemies(OverworldLocation at) { return MakeRef<OverworldTileSpawnInfo>(at, SpawnTileType::Enemy); }

Spawn Diamonds(OverworldLocation at, int32_t amount) {
  return OverworldTileSpawnInfo::CreateRewardTile(at, MakeRef<PlayerReward>(RewardType::diamond, amount));
}

// The person is of level 1. The intent decides what the party can do at the tile: rescue, recruit,
// or nothing more than meet a bystander.
Spawn Person(OverworldLocation at, int32_t heroId, CharacterIntent intent) {
  const Spawn spawn = OverworldTileSpawnInfo::CreateNPCTile(CharacterData(heroId, 1, 1, 0), at, intent);
  // Cleared after creation so that the person is all the tile has to offer and no extra reward
  // turns up in the loot.
  spawn->rewardType = TileRewardType::NoReward;
  return spawn;
}

// Changes the ground of a tile when its state is loaded. The static data is created here because
// the base type has to be written into it.
Spawn Terrain(OverworldLocation at, OverworldTerrainBaseType ground) {
  const auto spawn = MakeRef<OverworldTileSpawnInfo>(at, SpawnTileType::DynamicTerrain);
  spawn->staticTileData = MakeRef<OverworldStaticTileData>();
  spawn->staticTileData->baseType = ground;
  return spawn;
}

class ExploreTest : public BattleTest, public Tracked {
 protected:
  // Each id a test puts on the map or in the party is registered here, before SetUp generates the
  // army from heroes 1 and 2.
  ExploreTest() {
    for (const int32_t id : {1, 2, 3, 6}) Fighter(id);
    // Fighter returns a reference to the registered data, so this assignment changes the fighter
    // itself and not a copy.
    Fighter(WEAKLING).health = 10;
    Fighter(GIANT).health = 5000;
  }

  CharacterBaseData& Fighter(int32_t id) { return Kind({Skill::SLASH}, {1000, 1001, 1}, id); }
  static OverworldLocation At(int32_t row, int32_t col) { return velmora::At(row, col); }

  // The base set-up and the new game come first, since the map service, the player and the stage
  // are then filled in on top of them. Tests may still replace any part of the input before they
  // call Start.
  void SetUp() override {
    BattleTest::SetUp();
    Get<FakeSession>().StartNewGame();
    // Two rows of eight columns. Column 4 is water in both rows, so columns 0 to 3 are cut off
    // from columns 5 to 7 until a state lays ground at (0,4) or (1,4).
    input->map = DrawMap("grid\n....~...\n....~...");
    Get<IMapService>().SetGeneratedMapData(input->map->MapData());
    input->stageData = stage;
    input->stageDisplayName = "The Ford";
    // The party begins on (0,0), which matters to states that spawn something there.
    stage->startLocation = At(0, 0);
    stage->stageRewards = MakeRef<StageRewards>();
    input->player = MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(std::vector{1, 2}, 1, 1, 0), false);
    // WEAKLING is the one kind of enemy on offer unless a test replaces the list.
    stage->spawnProbabilities =
        MakeRef<EnemySpawnProbabilities>(1, 0, 1, std::vector<SingleEnemyProbability>{{WEAKLING, 1, 0}}, 2, 2);
  }

  // States are played in the order in which they are added. The returned reference is to the state
  // itself, which the stage holds through a Ref, so it stays good when later calls make the vector
  // grow.
  StageState& AddState(std::string label, std::vector<Spawn> spawns,
                       std::vector<OverworldVictoryCondition> conditions) {
    const auto& state = stage->stageStates.emplace_back(MakeRef<StageState>(label, "", ""));
    state->spawnInfos = std::move(spawns);
    state->victoryConditions = std::move(conditions);
    return *state;
  }

  // Call this after the states have been added and the input is final. It leaves the robot in the
  // first state, or past it if that state completes at once.
  StageRobot& Start() {
    robot = MakeRef<StageRobot>(container, input);
    ISceneContextSignalBus& bus = robot->Bus();
    // Both subscriptions are made before robot->Start(), because the first state's signals are
    // fired during that call and would otherwise be missing from the log.
    bus.Subscribe<StageStateLoadedSignal>(
        this, [this](const StageStateLoadedSignal& s) { heard.push_back("+" + s.stageState->label); });
    bus.Subscribe<StageStateCompletedSignal>(
        this, [this](const StageStateCompletedSignal& s) { heard.push_back("-" + s.stageState->label); });
    robot->Start();
    return *robot;
  }

  // Dereferences the result of TileAt, so the location must lie on the current map. It reads
  // input->map anew each time and therefore follows a test that swaps the map.
  OverworldTile& Tile(int32_t row, int32_t col) { return *input->map->TileAt(row, col); }

  Ref<StageData> stage = MakeRef<StageData>();
  Ref<ExploreSceneInputDto> input = MakeRef<ExploreSceneInputDto>();
  // One entry for each state signal in order of arrival: "+label" when a state is loaded, "-label"
  // when it is completed.
  std::vector<std::string> heard;
  // Empty until Start has run; tests that work on the helpers directly never set it.
  Ref<StageRobot> robot;
};

// Each state needs what the one before it left behind: the sand laid at (0,4) by the second state
// is the crossing to the far bank, where the rescue, the recruit and the exit are.
TEST_F(ExploreTest, AStageOfSeveralStatesIsPlayedToVictory) {
  AddState("camp", {Enemies(At(0, 2)), Diamonds(At(1, 3), 4)}, {{At(0, 2), DefeatEnemy}, {At(1, 3), CollectObject}});
  // The guards share the tile of the new crossing but are not among the conditions; the rescue
  // alone completes this state.
  AddState("ford",
           {Enemies(At(0, 4)), Terrain(At(0, 4), OverworldTerrainBaseType::Sand),
            Person(At(1, 6), 6, CharacterIntent::Rescue)},
           {{At(1, 6), RescueNPC}});
  // The diamonds lie on the start tile, so the party has to come back over the ford and then cross
  // once more for the exit.
  AddState("ally", {Person(At(0, 7), 3, CharacterIntent::Recruit), Diamonds(At(0, 0), 3)},
           {{At(0, 7), RecruitHero}, {At(0, 0), CollectObject}});
  AddState("exit", {}, {{At(1, 7), VisitTile}});
  const auto output = Start().Play();

  EXPECT_EQ(output->result, ExploreSceneResult::Victory);
  EXPECT_THAT(heard, ElementsAre("+camp", "-camp", "+ford", "-ford", "+ally", "-ally", "+exit", "-exit"));
  EXPECT_EQ(Get<FakeAnalyticsManager>().Count("ReportStageStateComplete"), 4);
  EXPECT_EQ(output->playerParty, input->player->Party());
  // The battle at the ford was fought, as the two battle records below show, yet the last battle
  // location still names the one that met a condition.
  EXPECT_EQ(robot->States().LastBattleLocation(), At(0, 2)) << "the guards of the ford were no condition";
  EXPECT_FALSE(Tile(0, 4).HasCharacters());
  EXPECT_TRUE(input->player->DoesPlayerKnowHero(WEAKLING));

  const PlayerExploreProgress& progress = *output->progress;
  ASSERT_THAT(progress.battleInfos, SizeIs(2));
  EXPECT_THAT(progress.battleInfos[0]->enemyPlayer->Party(), IsEmpty());
  EXPECT_THAT(progress.metCharacters, SizeIs(4));
  // One entry for the diamonds of "camp" and two for "ally", the recruit and the diamonds. The
  // rescue in "ford" adds none.
  EXPECT_THAT(Select(progress.rewardCollection, &RewardCollectionData::stageStateId),
              ElementsAre("camp", "ally", "ally"));
  const auto& loot = progress.playerInventory.Rewards();
  // Rewards of one type are merged into one entry: 4 diamonds from "camp" and 3 from "ally" make
  // 7.
  EXPECT_TRUE(Exists(loot, [](const auto& reward) { return *reward == PlayerReward(RewardType::diamond, 7); }));
  EXPECT_TRUE(Exists(loot, [](const auto& reward) { return reward->rewardType == RewardType::gold; }))
      << "from the battles";
}

// The first state is completed before the defeat, which shows that a lost stage stops where it is:
// "ambush" is loaded but not completed, and "exit" is not even loaded.
TEST_F(ExploreTest, ALostBattleEndsTheStageAndBooksNothing) {
  // Replaced before Start, so that the enemies of the ambush are giants.
  stage->spawnProbabilities->enemyProbabilities = {{GIANT, 1, 0}};
  AddState("walk", {}, {{At(0, 1), VisitTile}});
  AddState("ambush", {Enemies(At(0, 3))}, {{At(0, 3), DefeatEnemy}});
  AddState("exit", {}, {{At(0, 0), VisitTile}});
  const auto output = Start().Play();

  EXPECT_EQ(output->result, ExploreSceneResult::Defeat);
  EXPECT_THAT(heard, ElementsAre("+walk", "-walk", "+ambush"));
  EXPECT_FALSE(input->player->IsAlive());
  // The victors keep their tile; a lost battle clears nothing from the map.
  EXPECT_TRUE(Tile(0, 3).HasEnemies());
  EXPECT_THAT(output->progress->battleInfos, IsEmpty());
  EXPECT_THAT(output->progress->playerInventory.Rewards(), IsEmpty());
}

// The battle is not fought but reported by hand, with the same signal fired twice. The health of
// the party is the one thing that differs between the two.
TEST_F(ExploreTest, ARetreatEndsTheStageOnlyWithoutSurvivors) {
  AddState("fight", {Enemies(At(0, 3))}, {{At(0, 3), DefeatEnemy}});
  Start();
  // Built from the characters that the state really placed on the tile, so the battle record
  // matches the map.
  const auto enemy = MakeRef<Player>(Tile(0, 3).DynamicData()->characters, false);
  const ExploreBattleCompletedSignal retreat{BattleInfoResult::Retreat,
                                             MakeRef<BattleInfo>(input->player, enemy, input->map->TileAt(0, 3))};
  robot->Bus().Fire(retreat);
  // Standing on the enemy's tile does not meet a DefeatEnemy condition, so the count stays at 1
  // after a retreat.
  robot->Bus().Fire(PartyReachedLocationSignal{At(0, 3)});
  EXPECT_EQ(robot->States().VictoryConditionsLeft(), 1);
  EXPECT_FALSE(robot->hasLeft);
  // With nobody alive, the same retreat signal now ends the stage as a defeat.
  for (const auto& hero : input->player->Party()) hero->Kill();
  robot->Bus().Fire(retreat);
  EXPECT_EQ(robot->output->result, ExploreSceneResult::Defeat);
}

// A condition is void when its tile has nothing that could meet it. The enemies would stand where
// the party starts and are not placed, and (0,1) holds nothing to collect, so no condition is left
// to wait for.
TEST_F(ExploreTest, AStateWhoseConditionsAreVoidCompletesAtOnceAndWaitsForItsEvents) {
  input->returnToSceneMethod = ReturnToSceneMethod::IntroVillageScene;
  AddState("void", {Enemies(At(0, 0))}, {{At(0, 0), DefeatEnemy}, {At(0, 1), CollectObject}});
  Start();
  EXPECT_FALSE(Tile(0, 0).HasEnemies()) << "the party stands there";
  // Completion is noticed while the state is still being loaded, hence "-" before "+". Code that
  // listens to both signals cannot count on the loaded one coming first.
  EXPECT_THAT(heard, ElementsAre("-void", "+void"));
  // Completing the last state does not leave the stage by itself; that happens once the robot
  // plays on.
  EXPECT_FALSE(robot->hasLeft);
  // There is no output to return here, because this return method leads to another scene, whose
  // name the robot records.
  EXPECT_FALSE(robot->Play());
  EXPECT_EQ(robot->loadedScene, "Initial Stage-Years Later");
}

// Unlike a void condition on the map, one whose tile does not exist is kept. (7,7) lies outside
// the two rows, so the state loads with 2 conditions and cannot complete without a signal for that
// place.
TEST_F(ExploreTest, AGoalOffTheMapStaysAGoalAndTheOthersStillCount) {
  AddState("astray", {Enemies(At(0, 3))}, {{At(0, 3), DefeatEnemy}, {At(7, 7), CollectObject}});
  Start();
  EXPECT_THAT(heard, ElementsAre("+astray"));
  EXPECT_EQ(robot->States().VictoryConditionsLeft(), 2);
  robot->Bus().Fire(TreasureCollectedSignal{At(7, 7)});
  EXPECT_EQ(robot->States().VictoryConditionsLeft(), 1) << "met like any other";
}

// The result is still reported, but the progress is null, so whoever reads the output must check
// it before use.
TEST_F(ExploreTest, AnAbandonedRunKeepsNoProgress) {
  AddState("walk", {}, {{At(0, 1), VisitTile}});
  Start().States().ReturnToPrevScene(ExploreSceneResult::Abandon);
  EXPECT_EQ(robot->output->result, ExploreSceneResult::Abandon);
  EXPECT_FALSE(robot->output->progress);
}

// The goal at (1,5) lies beyond the river. Visiting the gate at (1,3) opens "tide", which turns
// (1,4) into grass and so makes the way across.
TEST_F(ExploreTest, AMetRequirementOpensASideStateThatChangesTheLandForThisPlayOnly) {
  const auto gate = MakeRef<OverworldTileRequirement>(At(1, 3));
  gate->requirementItemId = 2;
  gate->sideQuestStateIdToOpen = "tide";
  // The second requirement lies off the map. It is reported as an error and skipped, and the gate
  // beside it still works.
  AddState("cross", {}, {{At(1, 5), VisitTile}}).tileRequirements = {gate, MakeRef<OverworldTileRequirement>(At(9, 9))};
  stage->sideQuestStageStates = {MakeRef<StageState>("tide", "", "")};
  stage->sideQuestStageStates[0]->spawnInfos = {Terrain(At(1, 4), OverworldTerrainBaseType::Grass)};
  Start();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tile requirement location not found: 9,9:40")));
  // The river still bars the way to (1,5), so the robot has no step to take and throws.
  EXPECT_THROW(robot->Step(), std::runtime_error);

  robot->Visit(At(1, 3));
  // The grass at (1,4) adds a third land neighbour to (0,4), besides (0,3) and (0,5), so the
  // overlays of a neighbouring tile have to be worked out again as well.
  EXPECT_THAT(Tile(0, 4).StaticData()->overlays, ElementsAre(testing::Field(&OverworldTerrainOverlay::subType, 2)))
      << "a shore on three sides";
  // Index 4 is row 0, column 4, the same tile in the map's own data. It keeps its two overlays,
  // since the change belongs to this play and must not reach the data that the next one starts
  // from.
  EXPECT_THAT(input->map->MapData()->tiles[4]->overlays, SizeIs(2));
  EXPECT_EQ(robot->Play()->result, ExploreSceneResult::Victory);
}

// The request names hero 3, who stands at (1,0), and the place (0,2), where the boss was beaten.
// The hero is moved there, and the next state's own condition, the visit to (1,1), gives way to
// recruiting him.
TEST_F(ExploreTest, ABystanderBecomesTheRecruitThatTheNextStateAsksFor) {
  AddState("boss", {Enemies(At(0, 2)), Person(At(1, 0), 3, CharacterIntent::NPC)}, {{At(0, 2), DefeatEnemy}});
  AddState("recruit", {}, {{At(1, 1), VisitTile}});
  Start().Step();
  robot->Bus().Fire(RequestRecruitCharacterSignal{At(0, 2), 3});
  robot->Step();
  EXPECT_FALSE(Tile(1, 0).HasCharacters());
  EXPECT_TRUE(Tile(0, 2).HasCharacterToRecruit());
  EXPECT_THAT(robot->States().CurrentState()->victoryConditions,
              ElementsAre(OverworldVictoryCondition(At(0, 2), RecruitHero)));
  // Declining the recruit counts as dealing with him; otherwise a player who does not want the
  // hero could not finish the state.
  robot->Bus().Fire(PlayerRecruitHeroSkippedSignal{At(0, 2), {}});
  EXPECT_EQ(heard.back(), "-recruit");

  // The reward is placed although the last state is complete.
  robot->Bus().Fire(SpawnRequestedSignal{At(1, 2), MakeRef<PlayerReward>(RewardType::diamond, 1), true});
  EXPECT_TRUE(Tile(1, 2).HasRewards(false));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tried overwriting victory conditions at 2")));
}

// Old and new place are the same tile here. Taking the bystander away must not take the recruit
// away with him, so the tile has to end up with someone to recruit.
TEST_F(ExploreTest, ABystanderCanBecomeARecruitOnItsOwnTile) {
  AddState("talk", {Person(At(1, 0), 3, CharacterIntent::NPC)}, {{At(0, 1), VisitTile}});
  AddState("recruit", {}, {});
  Start().Bus().Fire(RequestRecruitCharacterSignal{At(1, 0), 3});
  EXPECT_TRUE(Tile(1, 0).HasCharacterToRecruit());
}

// The ship is moored at (0,1), water fills columns 2 and 3, and the island begins at column 4. The
// second state asks for the way back, which needs the ship to be still within reach after landing.
TEST_F(ExploreTest, TheRobotSailsToAnIslandAndBack) {
  input->map = DrawMap("grid\n.S~~..");
  AddState("out", {Diamonds(At(0, 5), 1)}, {{At(0, 5), CollectObject}});
  AddState("home", {}, {{At(0, 0), VisitTile}});
  EXPECT_EQ(Start().Play()->result, ExploreSceneResult::Victory);
}

TEST_F(ExploreTest, APartyThatSetsOutCountsAsRecentlyUsed) {
  Get<IExploreDtoPreprocessor>().Preprocess(*input);
  const auto used = Get<IMostRecentlyUsedCharactersManager>().MostUsedBaseDatas();
  // The latest comes first: the party is 1, 2, so hero 2 heads the list.
  EXPECT_THAT(Select(used, [](const auto& hero) { return hero->id; }), ElementsAre(2, 1));
}

// The id given is the hero's base id. The hero leaves both the party and the full list of
// characters, and the caller gets the removed object, the same one that the progress notes. A
// second call finds nobody and returns null.
TEST_F(ExploreTest, AHeroRemovedForGoodLeavesTheRunsPartyAndIsNotedOnce) {
  Player& player = *input->player;
  PlayerExploreProgress progress;
  ASSERT_THAT(player.Party(), SizeIs(2));
  const Ref<Character> gone = ExploreHeroes::RemoveForGood(player, progress, 2);
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->BaseId(), 2);
  EXPECT_THAT(Select(player.AllCharacters(), [](const auto& hero) { return hero->BaseId(); }), ElementsAre(1));
  EXPECT_THAT(player.Party(), SizeIs(1));
  EXPECT_THAT(progress.deletedCharacters, ElementsAre(gone));

  // Gone already: nothing more is noted.
  EXPECT_FALSE(ExploreHeroes::RemoveForGood(player, progress, 2));
  EXPECT_THAT(progress.deletedCharacters, SizeIs(1));
  EXPECT_THAT(player.AllCharacters(), SizeIs(1));
}

// The level of the freed character, 7 here, is not taken over: a rescue makes the hero known at
// level 1 and not owned. The entry is reused, so two rescues give one record with a count of 2.
TEST_F(ExploreTest, AFreedCharacterIsKnownAtLevelOneAsRescuedEachTime) {
  Player& player = *input->player;
  const Character freed(MakeRef<CharacterData>(WEAKLING, 7, 1, 0), true, nullptr);
  ExploreHeroes::Rescue(player, freed);
  ExploreHeroes::Rescue(player, freed);
  const Ref<KnownHeroData> known =
      Find(player.Data().knownHeroes, [](const Ref<KnownHeroData>& hero) { return hero->id == WEAKLING; });
  ASSERT_TRUE(known);
  EXPECT_EQ(known->level, 1);
  EXPECT_FALSE(known->isOwned);
  EXPECT_EQ(known->rescuedCount, 2);
  EXPECT_EQ(known->defeatedCount, 0);
}

// Each potion on the party of a fallen hero and one with a single point of health left.
TEST_F(ExploreTest, APotionWorksOnThePartyAsItsKindSaysAndSaysWhatItDid) {
  const HealingConfiguration healing;
  struct Case {
    int32_t itemId;
    std::string said;
    // "Whole" means at maximum health. A wounded hero counts as healed when above the 1 point he
    // was left with.
    bool fallenRises, fallenWhole, woundedHealed, woundedWhole;
  };
  // Potions 1 to 3 leave the fallen alone, 9 helps both heroes, and 10 raises the fallen without
  // filling his health and passes over the wounded. An id with no effect on the party, such as 7,
  // still returns a text.
  for (const Case& potion : std::vector<Case>{{1, "+20% HP", false, false, true, false},
                                              {2, "+50% HP", false, false, true, false},
                                              {3, "+100% HP", false, false, true, true},
                                              {9, "Full Revive", true, true, true, true},
                                              {10, "Revive", true, false, false, false},
                                              {7, "Heal", false, false, false, false}}) {
    SCOPED_TRACE(potion.itemId);
    Player& player = *input->player;
    ASSERT_THAT(player.Party(), SizeIs(2));
    const Ref<Character> fallen = player.Party()[0];
    const Ref<Character> wounded = player.Party()[1];
    // The same two heroes serve all the cases, so each round first undoes what the last potion
    // did.
    fallen->Kill();
    wounded->SetCurrHealth(1);
    EXPECT_EQ(ExplorePotions::Drink(player, healing, potion.itemId), potion.said);
    EXPECT_EQ(fallen->IsAlive(), potion.fallenRises);
    EXPECT_EQ(fallen->CurrHealth() == fallen->MaxHealth(), potion.fallenWhole);
    EXPECT_EQ(wounded->CurrHealth() > 1, potion.woundedHealed);
    EXPECT_EQ(wounded->CurrHealth() == wounded->MaxHealth(), potion.woundedWhole);
  }
}

TEST_F(ExploreTest, ARecruitJoinsOnceGoingByThePartysHealth) {
  Player& player = *input->player;
  // A label other than the default, so that the check below can tell that the recruit took it over
  // from the party.
  player.Party().front()->SetCurrHealthLabel("campaign", false, true);
  const auto recruit = MakeRef<Character>(MakeRef<CharacterData>(3, 1, 1, 0), true, nullptr);
  EXPECT_EQ(ExploreHeroes::Join(player, recruit), ExploreHeroes::JoinOutcome::Joined);
  EXPECT_EQ(recruit->Status(), CharacterWorldStatus::Party);
  EXPECT_EQ(recruit->CurrHealthLabel(), "campaign");
  EXPECT_THAT(player.Party(), SizeIs(3));

  // Joining twice is refused with an outcome and a logged error, and the character list stays at
  // 3.
  EXPECT_EQ(ExploreHeroes::Join(player, recruit), ExploreHeroes::JoinOutcome::AlreadyInParty);
  EXPECT_THAT(player.AllCharacters(), SizeIs(3));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(ExploreHeroes::IN_PARTY_ERROR)));
}

TEST_F(ExploreTest, ABookedRecruitIsLootAndLeavesItsTileTheEntryOfItsLevel) {
  Player& player = *input->player;
  const StageState& state = AddState("meet", {}, {});
  PlayerExploreProgress progress;
  // Set so that the return to Overworld, which booking brings about, can be seen.
  player.SetPlayerState(PlayerStates::Battle);
  OverworldTile& tile = Tile(1, 1);
  // Two entries of hero 3 differ in level alone, and hero 6 shares the recruit's level.
  tile.SetCharacters(
      {MakeRef<CharacterData>(3, 1, 1, 0), MakeRef<CharacterData>(3, 2, 1, 0), MakeRef<CharacterData>(6, 2, 1, 0)});
  const Character recruit(MakeRef<CharacterData>(3, 2, 1, 0), true, nullptr);

  // The location passed, (1,0), is deliberately not that of the tile, (1,1): the collection record
  // has to carry the argument. Of the three entries the middle one goes, leaving levels 1 and 2.
  ExploreHeroes::BookRecruit(player, progress, state, At(1, 0), tile, recruit);
  EXPECT_THAT(Select(tile.DynamicData()->characters, [](const auto& entry) { return entry->level; }),
              ElementsAre(1, 2));
  EXPECT_EQ(tile.DynamicData()->characters.back()->baseId, 6);
  EXPECT_EQ(player.PlayerState(), PlayerStates::Overworld);
  ASSERT_THAT(progress.playerInventory.Rewards(), SizeIs(1));
  EXPECT_EQ(progress.playerInventory.Rewards().front()->rewardType, RewardType::hero);
  ASSERT_THAT(progress.rewardCollection, SizeIs(1));
  EXPECT_TRUE(progress.rewardCollection.front().Equals({.location = At(1, 0), .stageStateId = "meet"}));

  // No entry of its level: the first goes; the last one clears the tile.
  ExploreHeroes::BookRecruit(player, progress, state, At(1, 0), tile, recruit);
  // Hero 6 has the recruit's level 2 and yet stays, so an entry has to match in hero as well as in
  // level before it is preferred to the first.
  EXPECT_EQ(tile.DynamicData()->characters.front()->baseId, 6);
  ExploreHeroes::BookRecruit(player, progress, state, At(1, 0), tile, recruit);
  EXPECT_FALSE(tile.HasCharacters());
}

// Boarding takes the ship off its tile; from then on it belongs to the player. A start without a
// ship is no error and leaves the party on foot.
TEST_F(ExploreTest, AStageStartsAboardTheShipMooredAtItsStartAndOnFootElsewhere) {
  input->map = DrawMap("grid\n.S~~..");
  // These tests do without Start, so the vehicles of the freshly drawn map are reset by hand
  // before any tile is asked for one.
  input->map->ResetMapVehicles(nullptr);
  Player& player = *input->player;
  PartyPlaces::BoardAtStart(player, *input->map, At(0, 0));
  EXPECT_FALSE(player.IsOnVehicle());
  PartyPlaces::BoardAtStart(player, *input->map, At(0, 1));
  EXPECT_TRUE(player.IsOnVehicle());
  EXPECT_FALSE(Tile(0, 1).HasVehicles());
}

TEST_F(ExploreTest, APartyBoardsTheShipOnItsTileAndLeavesItAfloatOffTheShore) {
  input->map = DrawMap("grid\n.S~~..");
  input->map->ResetMapVehicles(nullptr);
  ASSERT_TRUE(Tile(0, 1).HasVehicles());
  Player& player = *input->player;
  player.SetOverworldLocation(At(0, 0));
  // Boarding also moves the party, from (0,0) to the ship's tile.
  PartyPlaces::Board(player, *input->map, Tile(0, 1));
  EXPECT_TRUE(player.IsOnVehicle());
  EXPECT_EQ(player.GetOverworldLocation(), At(0, 1));

  // Stands in for sailing: party and ship are moved together, as the ship's own location decides
  // where it is left.
  player.SetOverworldLocation(At(0, 3));
  player.VehicleData()->location = At(0, 3);
  PartyPlaces::Disembark(player, *input->map, Tile(0, 4));
  EXPECT_FALSE(player.IsOnVehicle());
  EXPECT_EQ(player.GetOverworldLocation(), At(0, 4));
  // The ship stays on the last water tile, next to the landing place, and not at its old mooring
  // (0,1).
  EXPECT_TRUE(Tile(0, 3).HasVehicles());
  EXPECT_FALSE(Tile(0, 1).HasVehicles());
}

TEST_F(ExploreTest, AWalkingPartyForgetsItsWaitingEventTakesItsShipAlongAndSeesFiveTilesAround) {
  input->map = DrawMap("grid\n.S~~~~~~~~~~~~");
  input->map->ResetMapVehicles(nullptr);
  OverworldMap& map = *input->map;
  Player& player = *input->player;
  player.SetOverworldLocation(At(0, 1));
  player.SetEventLocation(At(0, 2));
  // Returns where the party sets out from and clears the waiting event, so that an event the party
  // walks away from is not triggered later.
  EXPECT_EQ(PartyPlaces::SetOut(player), At(0, 1));
  EXPECT_EQ(player.Data().currentEventLocation, OverworldLocation::Zero);
  // Arrive returns whether the party came by vehicle. On foot it moves the party alone; aboard,
  // the ship's location follows, as the next calls show.
  EXPECT_FALSE(PartyPlaces::Arrive(player, At(0, 0)));
  EXPECT_EQ(player.GetOverworldLocation(), At(0, 0));

  PartyPlaces::Board(player, map, Tile(0, 1));
  EXPECT_TRUE(PartyPlaces::Arrive(player, At(0, 2)));
  EXPECT_EQ(player.VehicleData()->location, At(0, 2));

  EXPECT_EQ(PartyPlaces::RevealRange(player), PartyPlaces::DEFAULT_REVEAL_RANGE);
  // On a map already visible throughout, the check that (0,9) stays hidden could not hold.
  ASSERT_FALSE(map.IsFullyVisibleToPlayer());
  // Seen from (0,2), the tile (0,7) is five columns away and comes into view, while (0,9) is seven
  // away and stays hidden.
  PartyPlaces::Reveal(map, player, At(0, 2));
  EXPECT_TRUE(Tile(0, 7).IsVisible());
  EXPECT_FALSE(Tile(0, 9).IsVisible());
}

}  // namespace
}  // namespace velmora
