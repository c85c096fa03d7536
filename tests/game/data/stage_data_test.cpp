/*
 * Tests how a stage is prepared for play and previewed. A stage is parsed from inline JSON or
 * loaded from the test content, then filtered by first play or replay, given its rules and merged
 * setup states, or has its recruit swapped for orbs. These steps change the stage in place, so
 * tests that need the original work on a DeepCopy. The later cases compare the previewed enemies
 * and their strength with what a fight can bring, and check the caps on a drawn party.
 */
#include "game/data/stages/stage_data.h"

#include "core/collections/list_functions.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/data/content/content_store.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/maps/spawning/enemy_spawn_probabilities.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/rewards/records/player_reward.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Stands in for the difficulty rules with fixed answers: 15 orbs for a recruit and rewards passed
// through or empty. The odds come back as a new object on each call, so two equal Refs prove that
// the stage kept the first result.
struct StubMutator : IStageDataMutator {
  Ref<EnemySpawnProbabilities> GetEnemySpawnProbabilities(const EnemySpawnProbabilities& odds,
                                                          SagaDifficulty) const override {
    return MakeRef<EnemySpawnProbabilities>(odds);
  }
  Ref<StageRewards> GetStageRewards(const StageRewards&, SagaDifficulty) const override { return nullptr; }
  int32_t GetOrbPerRecruitedHero(SagaDifficulty) const override { return 15; }
  int32_t GetOrbSackLevel(SagaDifficulty) const override { return 1; }
  Ref<PlayerReward> GetOrbRewardForPossibleHeroStage(const std::string&, SagaDifficulty) const override {
    return nullptr;
  }
  Ref<RewardProbability> ConvertFixedReward(const Ref<RewardProbability>& reward, SagaDifficulty) const override {
    return reward;
  }
};

class StageDataTest : public TestGame {
 protected:
  Ref<StageData> Stage(const std::string& name) { return Get<ContentStore>().Load<StageData>("data/stages/" + name); }

  // Strict mode applies, so the inline JSON has to match the stage format.
  static Ref<StageData> Parse(std::string_view json) { return *FromJson<Ref<StageData>>(json, JsonMode::Strict); }

  static std::vector<std::string> Labels(const StageData& stage) {
    return Select(stage.stageStates, [](const auto& state) { return state->label; });
  }

  StubMutator mutator;
};

TEST_F(StageDataTest, FirstPlayAndReplayKeepTheirOwnStates) {
  const auto stage = Parse(R"({"stageStates": [{"label": "always"}, {"label": "first", "availability": "FirstTimeOnly"},
                                               {"label": "again", "availability": "NotFirstTime"}]})");
  // Copied before filtering, because the removal would otherwise take the replay state away from
  // the second half of the test.
  const auto first = stage->DeepCopy();
  first->RemoveInvalidStates(false);
  EXPECT_THAT(Labels(*first), ElementsAre("always", "first"));
  stage->RemoveInvalidStates(true);
  // Adds a state of its own at the end, labelled Exit, so the existing states keep their order and
  // conditions.
  stage->AddExitVictoryCondition(true);
  EXPECT_THAT(Labels(*stage), ElementsAre("always", "again", "Exit"));
  EXPECT_EQ(stage->stageStates.back()->victoryConditions.at(0).type, StageConditionType::SpecialCondition);
}

TEST_F(StageDataTest, OnlyRelevantBattleRulesReachTheBattles) {
  const auto stage = Parse(R"({"stageStates": [{"spawnInfos": [{"type": "Enemy"}]}], "startRules": [
      {"characterId": 1, "isFirstTimeRequirement": true}, {"characterId": 2, "isNormalDifficultyRequirement": true},
      {"characterId": 3, "isStageOnlyRequirement": true}, {"type": "Party", "isRequirement": true, "maxHeroes": 2}]})");
  const auto heroesRequired = [&](bool didComplete, SagaDifficulty difficulty) {
    // Filtering deletes rules, so each combination starts from an untouched copy. It has to run
    // before the rules are handed out, since the battles receive what is left on the stage.
    const auto play = stage->DeepCopy();
    play->FilterIrrelevantBattleRules(didComplete, difficulty);
    play->ApplyBattleRulesToAllStageBattles();
    return Select(play->GetAllPotentialBattles().at(0)->battleRules, [](const auto& rule) { return rule.characterId; });
  };
  // Hero 1 is required on a first play and hero 2 on normal difficulty, independently of each
  // other. The rule for hero 3 belongs to the stage alone and reaches no battle.
  EXPECT_THAT(heroesRequired(false, SagaDifficulty::Normal), ElementsAre(1, 2));
  EXPECT_THAT(heroesRequired(true, SagaDifficulty::Normal), ElementsAre(2));
  EXPECT_THAT(heroesRequired(false, SagaDifficulty::Hard), ElementsAre(1));
  // The limit comes from the party rule; a stage without one allows 5.
  EXPECT_EQ(stage->GetStageMaxHeroes(), 2);
  EXPECT_EQ(StageData().GetStageMaxHeroes(), 5);
}

// Both setup states in a row pass their tiles on, placed before those of the play state, which
// gives rows 1, 2, 3. The last setup state has no state after it, so it goes and row 4 goes with
// it.
TEST_F(StageDataTest, SetupStatesHandTheirTilesToTheNextRealState) {
  const auto stage = Parse(R"({"stageStates": [
      {"stateType": "Setup", "spawnInfos": [{"location": {"row": 1}}]},
      {"stateType": "Setup", "spawnInfos": [{"location": {"row": 2}}]},
      {"label": "play", "spawnInfos": [{"location": {"row": 3}}]},
      {"stateType": "Setup", "spawnInfos": [{"location": {"row": 4}}]}]})");
  stage->ApplySetupStates();
  EXPECT_THAT(Labels(*stage), ElementsAre("play"));
  EXPECT_THAT(Select(stage->GetAllPotentialBattles(), [](const auto& spawn) { return spawn->location.row; }),
              ElementsAre(1, 2, 3));
}

TEST_F(StageDataTest, ARecruitBecomesItsOrbs) {
  const auto stage = Stage("1-2a");
  const auto play = stage->DeepCopy();
  play->ReplaceRecruitsWithOrbs(SagaDifficulty::Hard, mutator);
  // The recruit, hero 7, is replaced by a reward of 15 of its orbs, the number given by the stub.
  // The win condition and the description must change too, or the stage would still ask for a hero
  // who is no longer there.
  EXPECT_EQ(*StageData::GetAllSpawnInfosOfType(play->stageStates, SpawnTileType::Reward, false)
                 .at(0)
                 ->fixedReward->playerReward,
            *PlayerReward::PlayerRewardEvoItems(7, 15));
  EXPECT_EQ(play->stageStates.at(0)->victoryConditions.at(0).type, StageConditionType::CollectObject);
  EXPECT_EQ(play->stageStates.at(0)->shortDescription, "Collect the Wanderer orbs");
  // The source stage still has its recruit, so the copy did not share its spawn list.
  EXPECT_EQ(StageData::GetAllSpawnInfosOfType(stage->stageStates, SpawnTileType::NPC, false).size(), 1u);

  // With no spawns left there is nobody to replace; this is logged and does not throw.
  stage->stageStates.at(0)->spawnInfos.clear();
  stage->ReplaceRecruitsWithOrbs(SagaDifficulty::Hard, mutator);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no hero to recruit on stage 1-2a")));
}

// Normal uses the stage's own odds without a copy. Other difficulties are built on first request
// and kept apart, so Hard gives the same object twice, but not the one for Brutal.
TEST_F(StageDataTest, DifficultyDataIsMadeOnce) {
  const auto stage = Stage("0-1");
  const auto odds = [&](SagaDifficulty difficulty) {
    return stage->GetEnemySpawnProbabilitiesForDifficulty(difficulty, mutator);
  };
  EXPECT_EQ(odds(SagaDifficulty::Normal), stage->spawnProbabilities);
  EXPECT_EQ(odds(SagaDifficulty::Hard), odds(SagaDifficulty::Hard));
  EXPECT_NE(odds(SagaDifficulty::Hard), odds(SagaDifficulty::Brutal));
}

TEST_F(StageDataTest, ThePreviewSortsTheFirstCandidates) {
  const auto stage =
      Parse(R"({"spawnProbabilities": {"level": 1, "rank": 1, "enemyProbabilities": [{"characterId": 101}]},
      "stageStates": [{"spawnInfos": [{"shouldCustomEnemyDefinition": true,
                                       "customEnemyDefinition": {"characterIds": [101, 103, 5]}}]}]})");
  std::vector<Ref<Character>> enemies;
  // Candidates are taken in the order they are written until there are 2, and only then sorted by
  // power. Hero 5 is therefore left out whatever its strength, and 101 appears once although both
  // the fight and the odds name it.
  stage->GetStrongestEnemies(enemies, 2, SagaDifficulty::Normal, mutator);
  EXPECT_THAT(Select(enemies, [](const auto& enemy) { return enemy->BaseId(); }),
              testing::UnorderedElementsAre(101, 103));
  EXPECT_GE(enemies.at(0)->Power(), enemies.at(1)->Power());
  EXPECT_EQ(Stage("1-3")->CurrentTypedStageData().As<BossStageData>()->character->BaseId(), 103);
}

// The first stage previews five kinds of enemy, but each of its fights is one of them: the strength it promises is that
// of the largest party that one fight can bring, its odds' or a set fight's.
TEST_F(StageDataTest, TheEnemiesStrengthIsThatOfTheLargestPartyOneFightBrings) {
  // The promised strength, and the strength of the first strongest `count` previewed.
  const auto powers = [&](const Ref<StageData>& stage, size_t count) {
    std::vector<Ref<Character>> enemies;
    stage->GetStrongestEnemies(enemies, 5, SagaDifficulty::Normal, mutator);
    int32_t strongest = 0;
    for (size_t i = 0; i < count; ++i) strongest += enemies.at(i)->Power();
    return std::pair{stage->GetStrongestEnemyPartyPower(enemies, SagaDifficulty::Normal, mutator), strongest};
  };
  const auto odds = Parse(R"({"spawnProbabilities": {"level": 1, "rank": 1, "maxPartySize": 1,
      "enemyProbabilities": [{"characterId": 101}, {"characterId": 102}, {"characterId": 103}]}})");
  // Three kinds are previewed but a party holds one, so the promise equals the power of the
  // strongest alone.
  const auto [oneOfThree, strongestOne] = powers(odds, 1);
  EXPECT_EQ(oneOfThree, strongestOne);

  const auto set = Parse(R"({"spawnProbabilities": {"level": 1, "rank": 1, "maxPartySize": 1,
      "enemyProbabilities": [{"characterId": 101}, {"characterId": 102}]},
      "stageStates": [{"spawnInfos": [{"type": "Enemy", "shouldCustomEnemyDefinition": true,
                                       "customEnemyDefinition": {"characterIds": [101, 103, 5]}}]}]})");
  // The set fight brings three enemies and outweighs the odds' party of one. Four kinds are
  // previewed in all, so adding the fourth must give more than the promise.
  const auto [setFight, strongestThree] = powers(set, 3);
  EXPECT_EQ(setFight, strongestThree);
  EXPECT_LT(setFight, powers(set, 4).second);
}

TEST_F(StageDataTest, APreviewedEnemyIsAsStrongAsTheOneMetInBattle) {
  const auto stage = Parse(
      R"({"spawnProbabilities": {"level": 40, "rank": 3, "ascensionLevel": 2, "enemyProbabilities": [{"characterId": 101}]}})");
  std::vector<Ref<Character>> enemies;
  stage->GetStrongestEnemies(enemies, 1, SagaDifficulty::Normal, mutator);
  // Stops the test here if the list is empty, before the first entry is read.
  ASSERT_EQ(enemies.size(), 1u);
  // Level 40, rank 3 and ascension 2 repeat the numbers in the JSON. A character built directly
  // from them is weaker, so the preview must be made the way battle enemies are, or it would
  // promise too little.
  const Ref<Character> met = AutoBattleSystem::GenerateCharacterForArmy(101, 40, 3, 2, {}, 0);
  EXPECT_EQ(enemies.at(0)->Power(), met->Power());
  EXPECT_GT(met->Power(), Character(101, 40, {}, 3, 2).Power());
}

TEST_F(StageDataTest, ADrawnPartyRespectsEachEnemysCap) {
  // The caps of 2 and 1 allow three enemies, fewer than the party size of 5. The draw must stop
  // there, and since both caps are used up the result is the same for any random order.
  const EnemySpawnProbabilities odds(1, 0, 1, {{101, 1, 2}, {102, 100, 1}}, 5, 5);
  EXPECT_THAT(odds.GetRandomEnemyDefinition().characterIds, testing::UnorderedElementsAre(101, 101, 102));
}

}  // namespace
}  // namespace velmora
