/*
 * Marks tutorials as done, or takes back a wrong mark, going by what the player has already
 * achieved. Most steps ask whether a stage is completed, and others look at the rank or ascension
 * of the heroes in the army. The marks are kept in completedTutorialsId of a story record: earlier
 * steps use the single old record through LegacySaga, later ones the records per difficulty. A
 * step that reads a mark, such as MigrationSummonTutorialReward, depends on the steps that set it
 * having run before.
 */
#include "core/collections/list_functions.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_base_data.h"
#include "game/save/migrations/steps/all_steps.h"
#include "game/save/migrations/steps/step_tools.h"
#include "game/tutorials/tutorial_type.h"

namespace velmora {

// Tutorials that were added later count as done for the players who were already past them.

namespace {

using namespace StepTools;

// Looks before adding, so a tutorial that the player finished in the usual way is not listed
// twice.
void AddTutorialIfMissing(SagaProgressData& saga, TutorialType tutorial) {
  if (!Contains(saga.completedTutorialsId, tutorial)) saga.completedTutorialsId.push_back(tutorial);
}

// Clears the list before filling it with every tutorial type, so that those already done do not
// appear a second time.
void Migration500SkipAllTutorials(PlayerData& data) {
  std::vector<TutorialType>& completed = LegacySaga(data).completedTutorialsId;
  completed.clear();
  AddRange(completed, EnumValues<TutorialType>());
}

// The two stages are judged apart: a player who has completed just the first has Treasury1 marked
// and still meets Treasury2.
void MigrationTreasuryTutorial(PlayerData& data) {
  AddTutorialsAfterStage(LegacySaga(data), TRAINING_STAGE, {TutorialType::Treasury1});
  AddTutorialsAfterStage(LegacySaga(data), "482ae54c-656b-4365-a6e4-1a4261de5c2c", {TutorialType::Treasury2});
}

void MigrationSummon(PlayerData& data) {
  using namespace ConsumableItemSystem;
  constexpr auto BREW = PurchaseableItemTypes::Collectible;
  // Depends on the stage, while the message below goes to each player who gets this step, with 10
  // common, 5 uncommon and 10 arena brews.
  AddTutorialsAfterStage(LegacySaga(data), "7a89860a-11d8-4a45-8f6e-d41253496e2c", {TutorialType::Summon});
  Announce(data, "migration_summon", "A new tavern!",
           {Item(ITEM_ID_COMMON_SUMMON_CURRENCY, 10, BREW), Item(ITEM_ID_UNCOMMON_SUMMON_CURRENCY, 5, BREW),
            Item(ITEM_ID_ARENA_SUMMON_CURRENCY, 10, BREW)},
           "Warlord, thank you for updating to the latest version.\n\nHere are some hero brews that will help make "
           "your army more powerful!");
}

// Grants the same tutorial as MigrationTreasuryTutorial, but for completing NEW_GOLD_MINE_STAGE
// instead of TRAINING_STAGE.
void MigrationPredefinedChestBugfix(PlayerData& data) {
  AddTutorialsAfterStage(LegacySaga(data), NEW_GOLD_MINE_STAGE, {TutorialType::Treasury1});
}

// Sets the flag either way from the list of tutorials, so it has to run after MigrationSummon has
// had its chance to mark Summon as done.
void MigrationSummonTutorialReward(PlayerData& data) {
  data.didGiveTutorialSummon = Contains(LegacySaga(data).completedTutorialsId, TutorialType::Summon);
}

void MigrationArtifactTutorial(PlayerData& data) {
  AddTutorialsAfterStage(LegacySaga(data), LAST_PROLOGUE_STAGE, {TutorialType::Artifact});
}

// Takes the mark back without asking about progress. MigrationRemoveV7Tutorials can set it again
// for players who have completed the stage that unlocks the arena.
void MigrationFixAccidentalDedOvoTutorialMarkedAsDone(PlayerData& data) {
  RemoveFirst(LegacySaga(data).completedTutorialsId, TutorialType::DedOvoIntro);
}

// One hero with an ascension level of 1 or more is enough to show that the player knows the altar.
void MigrationAscendTutorial(PlayerData& data) {
  if (Exists(data.characters, [](const auto& hero) { return hero->ascensionLevel >= 1; }))
    LegacySaga(data).completedTutorialsId.push_back(TutorialType::Ascend);
}

// Compares each hero with the rank that its rarity starts at, as a high rank alone proves nothing.
// If a rarity starts at 3, a hero at 3 has not been ranked up and a hero at 4 has. The base data
// must know each hero in the army, since the result is read at once.
bool HasRankedUpCharacters(const PlayerData& data) {
  return Exists(data.characters, [](const auto& hero) {
    const ObjectRarity rarity = DataLoader::GetCharactersBaseDataByID(hero->baseId)->charValue;
    return hero->rank > DataLoader::GameEconomyData().characterInitialRankPerRarity[rarity];
  });
}

// Adds marks, whatever the name suggests. The stages come from the game's static data and not from
// fixed ids, so a change there changes who counts as past them.
void MigrationRemoveV7Tutorials(PlayerData& data) {
  const GameStaticDataContainer& stages = DataLoader::GamesStaticData();
  SagaProgressData& saga = LegacySaga(data);
  AddTutorialsAfterStage(saga, stages.DedOvoArenaUnlockStage(),
                         {TutorialType::DedOvoIntro, TutorialType::DedOvoIntro2});
  AddTutorialsAfterStage(saga, stages.RavezezoUnlockStage(), {TutorialType::Ravezezo});
  AddTutorialsAfterStage(saga, stages.AscensionAltarUnlockStage(), {TutorialType::Ascend});
  // Rank is judged by the heroes and not by a stage, so it is granted wherever the player stands
  // in the story.
  if (HasRankedUpCharacters(data)) saga.completedTutorialsId.push_back(TutorialType::Rank);
}

void MigrationRankUpAltarTutorial(PlayerData& data) {
  AddTutorialsAfterStage(LegacySaga(data), DataLoader::GamesStaticData().RankUpAltarUnlockStage(),
                         {TutorialType::AltarOfSouls});
}

// Each difficulty keeps its own list of tutorials, so the mark is set in all of them. With an
// empty list of records it does nothing, which is why the conversion to difficulties has to come
// first.
void MigrationCampaignsIntroTutorial(PlayerData& data) {
  for (const auto& saga : data.sagaProgressDatas) AddTutorialIfMissing(*saga, TutorialType::CampaignsIntro);
}

void MigrationRankUpTutorials(PlayerData& data) {
  // Uses a fixed rank of 2, unlike HasRankedUpCharacters, so a hero that starts at that rank
  // counts here too.
  if (!Exists(data.characters, [](const auto& hero) { return hero->rank >= 2; })) return;
  // Each mark is checked on its own, so a player who already has Rank is still given
  // RankUpComplete.
  AddTutorialIfMissing(NormalSaga(data), TutorialType::Rank);
  AddTutorialIfMissing(NormalSaga(data), TutorialType::RankUpComplete);
}

// Reads the stage from the Normal record and sets the mark there too; other difficulties are
// neither asked nor changed.
void MigrationAutoExploreTutorial(PlayerData& data) {
  if (DidCompleteStage(NormalSaga(data), TAVERN_STAGE))
    AddTutorialIfMissing(NormalSaga(data), TutorialType::AutoExplore);
}

}  // namespace

// The steps on LegacySaga are listed first, and the last three work on the records per difficulty,
// which must exist by then.
void AddTutorialSteps(MigrationSteps& steps) {
  using enum Migrations;
  steps.Add(MIGRATION_5_0_0_SKIP_ALL_TUTORIALS, Migration500SkipAllTutorials);
  steps.Add(MIGRATION_TREASURY_TUTORIAL, MigrationTreasuryTutorial);
  steps.Add(MIGRATION_SUMMON, MigrationSummon);
  steps.Add(MIGRATION_PREDEFINED_CHEST_BUGFIX, MigrationPredefinedChestBugfix);
  steps.Add(MIGRATION_SUMMON_TUTORIAL_REWARD, MigrationSummonTutorialReward);
  steps.Add(MIGRATION_ARTIFACT_TUTORIAL, MigrationArtifactTutorial);
  steps.Add(MIGRATION_FIX_ACCIDENTAL_DEDOVO_TUTORIAL_MARKED_AS_DONE, MigrationFixAccidentalDedOvoTutorialMarkedAsDone);
  steps.Add(MIGRATION_ASCEND_TUTORIAL, MigrationAscendTutorial);
  steps.Add(MIGRATE_V7_TUTORIALS, MigrationRemoveV7Tutorials);
  steps.Add(MIGRATION_RANK_UP_ALTAR_TURORIAL, MigrationRankUpAltarTutorial);
  steps.Add(MIGRATION_CAMPAIGNS_INTRO_TUTORIAL, MigrationCampaignsIntroTutorial);
  steps.Add(MIGRATION_RANK_UP_TUTORIALS, MigrationRankUpTutorials);
  steps.Add(MIGRATION_AUTO_EXPLORE_TUTORIAL, MigrationAutoExploreTutorial);
}

}  // namespace velmora
