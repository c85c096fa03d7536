/*
 * Decides whether the configured stage may start, what it costs, and carries the start out.
 * Explore and Quick share the check in VerifyCanStartStage and then part: Explore gathers a party
 * and loads the explore scene, while Quick works out the rewards on the spot and completes the
 * stage without a scene. Both check before they change anything, and spend through
 * UseRequiredEnergy, which picks its amount as the check did. The current configuration must be
 * set before either is called.
 */
#include "screens/maps_view/episode/stage_info/stage_info_view_model.h"

#include <cmath>

#include "core/collections/list_functions.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/battle/effects/battle_rules_system.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/consts/stage_consts.h"
#include "game/data/remote/i_remote_config_manager.h"
#include "game/data/stages/saga_difficulties_config_object.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/stage_state.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/party/character_assignment.h"
#include "game/party/party_query.h"
#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/saga/difficulty/hero_stages_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/progress/saga/player_party_key_provider.h"
#include "game/progress/saga/stage_attempts.h"
#include "game/progress/saga/stage_energy.h"
#include "game/progress/story/rotating_rewards.h"
#include "game/progress/story/stage_progress.h"
#include "game/rewards/completion/stage_completion_rewards_handler.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/rewards/tables/spawn_info_reward_util.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "game/session/scenes/i_game_scene_manager.h"

namespace velmora {

namespace {

constexpr const char* STORY_HEALTH_LABEL = "Story";

}  // namespace

// Carries its own space at the end, as the suffix below does at the start, so a name without them
// has no stray spaces.
std::string StageInfoViewModel::Configuration::GuildPrefix() const {
  return episodeType == EpisodeType::Guild ? "Guild " : "";
}

std::string StageInfoViewModel::Configuration::DifficultySuffix() const {
  return difficulty == SagaDifficulty::Normal ? "" : Format(" ({0})", ToString(difficulty));
}

// Episode 2, stage 3 of a guild at Normal gives "Guild Stage 2-3". A story stage has no prefix,
// and any difficulty but Normal adds its name in brackets.
std::string StageInfoViewModel::Configuration::StageShortDisplayName() const {
  return Format("{0}Stage {1}-{2}{3}", GuildPrefix(), episodeNumber, stageNumber, DifficultySuffix());
}

std::string StageInfoViewModel::Configuration::StageDisplayName() const {
  // A configuration without stage data still gives a name, with nothing after the colon.
  return StageShortDisplayName() + ": " + (stageData ? stageData->Title() : "");
}

Ref<Player> StageInfoViewModel::LocalPlayer() const { return localPlayerProvider->LocalPlayer(); }

std::optional<HeroStageDefinition> StageInfoViewModel::GetHeroStageDefinition() const {
  return heroStagesManager->GetHeroStageDefinition(Current().stageData->stageID, Difficulty());
}

std::optional<int32_t> StageInfoViewModel::HeroStageCharacterId() const {
  const std::optional<HeroStageDefinition> definition = GetHeroStageDefinition();
  return definition ? std::optional(definition->characterId) : std::nullopt;
}

SagaDifficulty StageInfoViewModel::Difficulty() const { return sagaDifficultyHolder->Difficulty(); }

// A difficulty other than Normal counts as completed before, even with no stars earned on it. Both
// the auto explore lock and the revealing of the map rest on this.
bool StageInfoViewModel::WasStageCompleteBeforeOnAnyDifficulty() const {
  return Current().starsFlags != StarsFlags::None || Difficulty() != SagaDifficulty::Normal;
}

bool StageInfoViewModel::IsAutoExploreUnlocked() const {
  return WasStageCompleteBeforeOnAnyDifficulty() || IsAutoExploreOpenToAll();
}

bool StageInfoViewModel::IsAutoExploreOpenToAll() const { return abTests->ABTests().ShouldAllowAutoExploreZero(); }

std::string StageInfoViewModel::AutoExploreInfoText() const {
  return IsAutoExploreUnlocked() ? "Auto Explore unlocked!" : GameConsts::AutoExplore::STAGE_INFO_LOCKED;
}

EnergyType StageInfoViewModel::EnergyTypeForEpisodeType() const {
  return GameConsts::Energy::EnergyTypeForEpisodeType(episodeType);
}

// Campaign stages have one flat price. Other stages take a base from the table by episode type and
// episode, add the difficulty's delta, and multiply the sum for hero stages. A stage outside the
// table gets the default price and a logged warning.
int32_t StageInfoViewModel::GetAttemptEnergyCost() const {
  // The configuration is tested first because this can be asked before a stage is set; the call
  // then ends at the default price.
  if (currentConfiguration &&
      dynamic_cast<const CampaignStageData*>(Current().stageData->CurrentTypedStageData().Get())) {
    return energyConfiguration->campaignEnergyCost;
  }
  const auto& perType = energyConfiguration->energyPerEpisodeType;
  const int32_t typeIndex = static_cast<int32_t>(episodeType);
  if (currentConfiguration && typeIndex < Count(perType)) {
    const auto& perEpisode = perType[typeIndex].energyPerEpisodeIndex;
    const int32_t episode = Current().episodeNumber;
    if (episode >= 0 && episode < Count(perEpisode)) {
      const int32_t cost =
          perEpisode[episode] + sagaDifficultiesConfigObject->economy.GetData(Difficulty()).energyDelta;
      if (!GetHeroStageDefinition()) return cost;
      // Rounded up after the delta is added: with a base of 5, a delta of 2 and a multiplier of
      // 1.5, 7 becomes 10.5 and the price is 11.
      return static_cast<int32_t>(std::ceil(energyConfiguration->heroStageEnergyCostMultiplier * cost));
    }
  }
  VortisanLogger::LogWarning("GetAttemptEnergyCost: No proper energy cost configuration, using default (stage name: " +
                             (currentConfiguration ? Current().StageShortDisplayName() : std::string("N/A")) + ")");
  return DEFAULT_ENERGY_COST;
}

bool StageInfoViewModel::HasEnoughEnergy(bool isQuick) const {
  const int32_t remaining = energyManagerProvider->GetEnergyManager(EnergyTypeForEpisodeType()).EnergyRemaining();
  // Having exactly the price is enough.
  return remaining >= (isQuick ? GetEnergyCostForQuickCompletion() : GetAttemptEnergyCost());
}

// Only checks and spends nothing. The order decides which reason the player hears: a stage short
// of both energy and attempts reports NoEnergy.
AttemptsAndEnergyStatus StageInfoViewModel::VerifyCanStartStage(bool isQuick) const {
  // Entering a stage whose map cannot be read would leave the player on the loading screen for good, so it is refused
  // before anything is spent. A quick completion needs no map.
  if (!isQuick && !mapService->LoadMapData(Current().stageData->mapId)) return AttemptsAndEnergyStatus::UnreadableMap;
  if (!HasEnoughEnergy(isQuick)) return AttemptsAndEnergyStatus::NoEnergy;
  if (!VerifyHasAttemptsLeft()) return AttemptsAndEnergyStatus::NoAttempts;
  return AttemptsAndEnergyStatus::Valid;
}

// Reads the count held in the configuration, so that copy has to be brought up to date when
// completions are reset.
bool StageInfoViewModel::VerifyHasAttemptsLeft() const { return Current().completionsToday < DAILY_COMPLETIONS; }

// Starts the stage at once when the roster is small enough to go whole. RequestAssignment asks the
// caller to have a party chosen, InvalidParty means the rules refused the roster, and NoAction
// with a Valid status means the stage has started.
StageInfoViewModel::ExploreResult StageInfoViewModel::Explore() {
  const AttemptsAndEnergyStatus status = VerifyCanStartStage(false);
  if (status != AttemptsAndEnergyStatus::Valid) return {PartyActionStatus::NoAction, status};
  const auto& roster = LocalPlayer()->AllCharacters();
  if (Count(roster) > MAX_HEROES_WITHOUT_ASSIGNMENT) return {PartyActionStatus::RequestAssignment, status};
  // Places are dealt out in the order the heroes are visited, from 0: three heroes get 0, 1 and 2.
  int32_t position = 0;
  std::vector<CharacterAssignment> assignments =
      PartyQuery::SelectPartyAssignments(roster, [&position](const Character&) { return position++; });
  if (!OnPartySelectionConfirmed(std::move(assignments))) return {PartyActionStatus::InvalidParty, status};
  return {PartyActionStatus::NoAction, status};
}

// Starts the run with the given party, or returns false having changed nothing. It checks the
// rules but not energy, attempts or map, so callers must have had Valid from VerifyCanStartStage
// first, as Explore and the popup do.
bool StageInfoViewModel::OnPartySelectionConfirmed(std::vector<CharacterAssignment> partyAssignments) {
  const Ref<Player> player = LocalPlayer();
  // The heroes set out as copies in the places the player gave them, whatever places they hold in the roster: five
  // chosen from the reserves are one wave of five, not split by their reserve places.
  const std::vector<Ref<Character>> party = PartyQuery::SelectPartyByAssignments(
      player->AllCharacters(), partyAssignments, PartyQuery::CHAR_MODIFY_COPY_AND_UPDATE);
  const Configuration& config = Current();
  // Must stay ahead of storing the party and spending the energy, as callers tell the player that
  // a refused party cost nothing.
  if (!IsPartyValid(party, *config.stageData, true)) return false;

  for (const Ref<Character>& hero : party) hero->SetCurrHealthLabel(STORY_HEALTH_LABEL, false, false);
  // Stored under the same episode key the popup reads when it next offers a party on the army
  // screen.
  gameProgressManager->SetParty(
      PlayerPartyKeyProvider::GetStoryKey(episodeType, gameProgressManager->GetActiveEpisodeIndex(episodeType)), party);
  UseRequiredEnergy(false);

  // The run gets a player of its own that holds just the chosen party, and the local player is
  // passed along with it.
  const auto explorePlayer =
      MakeRef<Player>(party, player->NextCharacterId(), player->ChestLevelsManager(), player.Get());
  analyticsManager->ReportStageExploreStart(config.StageShortDisplayName(), config.starsFlags == StarsFlags::None,
                                            Difficulty(), HeroStageCharacterId(), ToStarCount(config.starsFlags));
  PlayerStartedExploring();

  // Story progress on Normal is what counts, whatever stage or difficulty is being started: index
  // 0 does not allow auto explore, 1 and above does.
  const int32_t storyIndexOnNormal =
      gameProgressManager->GetCurrentEpisodeIndex(EpisodeType::Story, SagaDifficulty::Normal);
  // A second condition, apart from story progress: a stage that has not unlocked auto explore
  // sends along the reason to show.
  const bool autoExploreUnlocked = IsAutoExploreUnlocked();
  auto input = MakeRef<ExploreSceneInputDto>();
  input->map = MakeRef<OverworldMap>(mapService->LoadMapData(config.stageData->mapId));
  input->stageData = config.stageData;
  input->player = explorePlayer;
  input->title = config.StageDisplayName();
  input->episodeType = episodeType;
  input->difficulty = Difficulty();
  input->playerViewingContextDifficulty = Difficulty();
  input->stageDisplayName = config.StageShortDisplayName();
  input->startingStateIndex = 0;
  input->returnToSceneMethod = ReturnToSceneMethod::ByEpisodeType;
  input->allowAbandon = true;
  input->showLootBag = true;
  input->allowAutoExplore = storyIndexOnNormal > 0;
  input->manualDisableAutoExploreReason =
      autoExploreUnlocked ? "" : GameConsts::AutoExplore::AUTO_EXPLORE_DISABLED_REASON_NOT_COMPLETE;
  input->shouldRevealMap = WasStageCompleteBeforeOnAnyDifficulty();
  gameSceneManager->LoadExploreScene(input);
  return true;
}

// Gives the result of a run without playing it: collects the rewards, completes the stage, spends
// the quick price and asks for a save. On a failed check it returns the status alone, with nothing
// changed.
StageInfoViewModel::QuickResult StageInfoViewModel::Quick() {
  const AttemptsAndEnergyStatus status = VerifyCanStartStage(true);
  if (status != AttemptsAndEnergyStatus::Valid) return {.attemptsAndEnergyStatus = status};
  const Configuration& config = Current();
  // The rewards are prepared on a deep copy, so whatever that changes stays off the stage in the
  // configuration. The same copy is used to complete the stage and is returned for the
  // presentation.
  const Ref<StageData> copy = config.stageData->DeepCopy();
  const SagaDifficulty difficulty = Difficulty();
  const Ref<const StageProgress> stageProgress = gameProgressManager->GetOrCreateStageProgress(copy->stageID);
  const Ref<Player> player = LocalPlayer();
  // Without a player the chest levels are null and are passed on as such.
  PlayerChestLevelsManager* chestLevels = player ? player->ChestLevelsManager().Get() : nullptr;

  // Stands in for a played run: the rewards gather in its inventory, and CompleteStage takes it as
  // it would a run's progress.
  const auto progress = MakeRef<PlayerExploreProgress>(true);
  // Preparing comes before the reward tiles are added below, as both work on the same copy.
  copy->PrepareStageRewards(*rewardDataContainer, stageProgress.Get(), difficulty, &*stageDataMutator);
  copy->AddStageRewardTilesToExploreProgress(*rewardDataContainer, *progress, chestLevels, true, difficulty,
                                             &*stageDataMutator);

  const Ref<StageRewards> stageRewards = copy->GetStageRewardsForDifficulty(difficulty, *stageDataMutator);
  // The day's extra reward.
  if (stageRewards && stageRewards->rotatingRewards && stageRewards->rotatingRewards->regularPlus) {
    // An extra that resolves to no reward is left out.
    if (const Ref<PlayerReward> extra = stageRewards->rotatingRewards->regularPlus->GetPlayerReward()) {
      progress->playerInventory.AddReward(extra);
    }
  }
  // A quick play always gives something.
  if (progress->playerInventory.Rewards().empty() && !copy->stageStates.empty()) {
    // With nothing gathered so far, one reward is drawn from the stage's bundle through a made-up
    // tile at location zero. A stage without states is skipped, since the reward is credited to
    // the first of them.
    OverworldTileSpawnInfo tile;
    tile.location = OverworldLocation::Zero;
    tile.type = SpawnTileType::Reward;
    tile.rewardType = TileRewardType::FromRewardBundle;
    if (const Ref<PlayerReward> reward =
            SpawnInfoRewardUtil::GetRewardForTile(tile, stageRewards.Get(), *rewardDataContainer, chestLevels)) {
      progress->AddReward(reward, OverworldLocation::Zero, *copy->stageStates.front());
    }
  }
  analyticsManager->ReportStageQuick(config.StageShortDisplayName(), difficulty, HeroStageCharacterId());

  // A stack of chests is shown and opened one chest at a time, as after a run.
  std::vector<Ref<PlayerReward>> rewards = progress->playerInventory.Rewards();
  // Works on a list of its own, so splitting the stacks does not change the list in the progress
  // that is handed to CompleteStage.
  StageCompletionRewardsHandler::UnmergeUniqueRewards(rewards);
  gameProgressManager->CompleteStage({.stageID = copy->stageID,
                                      .exploreProgress = progress.Get(),
                                      .stageData = copy.Get(),
                                      .episodeType = episodeType});
  // The price was checked at the top and nothing since then has spent energy here.
  UseRequiredEnergy(true);
  // Asked for after both the completion and the spending, so that one save covers the two.
  saveGameService->RequestSaveGame(false);
  return {.attemptsAndEnergyStatus = status, .rewards = std::move(rewards), .preparedStageData = copy};
}

// Stops at the first rule that is not met. With shouldExpectValid the failure is also logged as an
// error, for callers where a bad party should have been stopped earlier; without it the method
// just answers false.
bool StageInfoViewModel::IsPartyValid(const std::vector<Ref<Character>>& party, const StageData& stageData,
                                      bool shouldExpectValid) {
  for (const RequirementStatus status :
       BattleRulesSystem::ValidateParty(stageData.startRules, party, PlayerOptions::Attacker)) {
    // Zero is the status of a rule that is met.
    if (static_cast<int32_t>(status) == 0) continue;
    if (!shouldExpectValid) return false;
    std::vector<std::string> ids;
    for (const Ref<Character>& hero : party) ids.push_back(std::to_string(hero->BaseId()));
    // The breadcrumbs go before the error, so that the stage, party and status are already noted
    // when it is reported.
    ErrorReportWrapper::Breadcrumb("Stage ID " + stageData.stageID);
    ErrorReportWrapper::Breadcrumb(Format("Party is {0}", Join(",", ids)));
    ErrorReportWrapper::Breadcrumb(Format("Bad status is {0}", ToString(status)));
    VortisanLogger::LogReportedError("Unexpected - Pressed done button with illegal party.");
    return false;
  }
  return true;
}

void StageInfoViewModel::UseRequiredEnergy(bool isQuick) {
  // Chosen by the same two functions as in HasEnoughEnergy, so the amount spent is the amount
  // checked. A change to one has to be made in the other.
  const int32_t amount = isQuick ? GetEnergyCostForQuickCompletion() : GetAttemptEnergyCost();
  const std::string source = isQuick ? "StageQuick" : GetAnalyticsSourceForStageExplore();
  StageEnergy::Spend(energyManagerProvider->GetEnergyManager(EnergyTypeForEpisodeType()), *analyticsManager,
                     EnergyTypeForEpisodeType(), amount, source);
}

// Sorts a paid run by the stars held before it: none is a first explore, all is a grind, and
// anything between, such as two of three, is an attempt to improve.
std::string StageInfoViewModel::GetAnalyticsSourceForStageExplore() const {
  if (Current().starsFlags == StarsFlags::None) return "StageExplore";
  if (Current().starsFlags == ALL_STARS_FLAGS) return "StageExploreGrind";
  return "StageExploreImprove";
}

void StageInfoViewModel::PlayerStartedExploring() {
  // The start is counted for the local player, not for the separate player made for the run.
  StageAttempts::CountStart(LocalPlayer().Get(), *gameProgressManager, Current().stageData->stageID, Difficulty());
}

}  // namespace velmora
