/*
 * Drives a stage through its states. Loading a state spawns its contents, collects the goals still
 * open and announces it; signals from the map then strike goals off by location and type. When
 * none is left the state is reported complete, but the next one loads only once the completion
 * events are reported finished. After the last state the stage is won, and a lost battle ends it
 * early. The stage data, the map and the current index are shared by these steps, and side quest
 * states use the same spawning without touching the index or the goals.
 */
#include "game/maps/explore/explore_state_manager.h"

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/battle/battle_info.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/viewing/scene_life_time_viewing_context.h"
#include "game/maps/explore/auto_explore_analytics.h"
#include "game/maps/explore/i_explore_screens.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_map_connections_overlay.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/overworld/overworld_tile_requirement.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/maps/spawning/overworld_map_spawner.h"
#include "game/player/player.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora {

namespace {

constexpr char INTRO_VILLAGE_SCENE_NAME[] = "Initial Stage-Years Later";

// Whether the tile shows that the condition can no longer be met.
bool IsVoid(const OverworldVictoryCondition& condition, const OverworldTile& tile) {
  // Just these two goals can be used up beforehand, for instance when the party beats the enemies
  // on a tile before the state that asks for it is loaded. Goals of other types always stay open.
  const char* reason = nullptr;
  if (condition.type == StageConditionType::DefeatEnemy && !tile.HasEnemies())
    reason = "The Victory Condition of the type {0} expects enemies on tile {1}, however they have been defeated";
  if (condition.type == StageConditionType::CollectObject && !tile.HasRewards(false))
    reason =
        "The Victory Condition of the type {0} expects a reward on tile {1}, however it has already been collected";
  if (reason) ErrorReportWrapper::Breadcrumb(Format(reason, ToString(condition.type), condition.location.ToString()));
  return reason != nullptr;
}

}  // namespace

// The one list of handlers, used both to subscribe and to unsubscribe, so that a handler added
// here gets both. The signal type is deduced from each handler's parameter.
template <typename Action>
void ExploreStateManager::ForEachHandler(Action action) {
  action(&ExploreStateManager::OnPartyLocationReached);
  action(&ExploreStateManager::OnPlayerRecruited);
  action(&ExploreStateManager::OnPlayerSkippedRecruit);
  action(&ExploreStateManager::OnBattleCompleted);
  action(&ExploreStateManager::OnTreasureCollected);
  action(&ExploreStateManager::OnNPCRescued);
  action(&ExploreStateManager::OnCompletionEventsFinished);
  action(&ExploreStateManager::OnSpecialConditionReached);
  action(&ExploreStateManager::OnLoadSideQuestStateEvent);
  action(&ExploreStateManager::OnSpawnRequestedSignal);
  action(&ExploreStateManager::OnRequestRecruitCharacter);
}

void ExploreStateManager::Initialize() {
  // Set before anything else, because the stage, the map and the player are read through it from
  // here on.
  input = exploreSceneMessage->input;
  sceneLifeTimeViewingContext->Initialize(EXPLORE_SCENE_NAME, PlayerViewingContextSource::ExploreStateManager,
                                          {OverworldLocation(input->map->MapID()), ContextHealthBehaviour::DontHeal,
                                           input->playerViewingContextDifficulty});
  // Must precede the first spawn, which hands the player's location to the spawner.
  input->player->SetOverworldLocation(GetStageData()->startLocation);
  ForEachHandler([this]<typename Signal>(void (ExploreStateManager::*handler)(const Signal&)) {
    signalBus->Subscribe<Signal>(this, handler);
  });
  playerExploreProgress->playerInventory.onRewardAdded.Add(this, &ExploreStateManager::OnLootAdded);
  currentStateIndex = input->startingStateIndex;
  // Comes after the subscriptions: a first state without open goals completes during this call,
  // and the answer to that must find its handler in place.
  LoadMainState(true);
}

void ExploreStateManager::Dispose() {
  ForEachHandler([this]<typename Signal>(void (ExploreStateManager::*handler)(const Signal&)) {
    signalBus->TryUnsubscribe<Signal>(this, handler);
  });
  sceneLifeTimeViewingContext->Dispose();
}

const Ref<StageState>& ExploreStateManager::CurrentState() const {
  // The bounds-checked access throws for a starting index outside the stage's states.
  return GetStageData()->stageStates.at(currentStateIndex);
}

void ExploreStateManager::LoadNextState() {
  // With three states, index 1 moves on to 2, while at index 2 the test is 3 >= 3 and the stage is
  // won.
  if (currentStateIndex + 1 >= Count(GetStageData()->stageStates)) {
    OnStageVictory();
    return;
  }
  ++currentStateIndex;
  LoadMainState(false);
}

void ExploreStateManager::ReturnToPrevScene(ExploreSceneResult result) {
  // An abandoned run hands over no progress, so its loot and battles do not reach the following
  // scene; victory and defeat pass on the shared progress itself.
  const Ref<PlayerExploreProgress> progress =
      result == ExploreSceneResult::Abandon ? nullptr : RefTo(&*playerExploreProgress);
  switch (input->returnToSceneMethod) {
    case ReturnToSceneMethod::ByEpisodeType:
      navigator->NavigateToSceneByEpisodeType(
          input->episodeType,
          ExploreSceneOutputDto::For(*input, result, progress, autoExploreAnalytics->DidUseAutoExplore()), false);
      return;
    case ReturnToSceneMethod::IntroVillageScene:
      // This route passes no output on, neither as an argument nor in the message.
      navigator->LoadSceneWithoutLoadingCanvas(INTRO_VILLAGE_SCENE_NAME);
      return;
    case ReturnToSceneMethod::DeveloperScene:
      // The output is stored before the load is requested, since this way of loading takes nothing
      // but the scene's name.
      exploreSceneMessage->output =
          ExploreSceneOutputDto::For(*input, result, progress, autoExploreAnalytics->DidUseAutoExplore());
      navigator->LoadSceneWithoutLoadingCanvas(input->returnSceneName);
      return;
  }
  // Each known method returns above, so this is reached only by a value outside the enum.
  throw std::out_of_range("returnToSceneMethod");
}

void ExploreStateManager::LoadMainState(bool isInitState) {
  // Held in a local, so that the loaded signal names this state even if the index moves on while
  // its goals are being prepared.
  const Ref<StageState> state = CurrentState();
  // Spawning must come before the goals are prepared: they are checked against what stands on the
  // tiles, and a goal to defeat enemies would be dropped as void if its enemies were not there
  // yet.
  PutOnMap(*state, isInitState);
  PrepareVictoryConditions(*state);
  signalBus->Fire(StageStateLoadedSignal{state});
}

// Sorts the state's own list in place by descending type value, so types 1, 3, 2 are spawned as 3,
// 2, 1. Effects and requirements follow once everything is spawned. The terrain refresh is left
// out for the state that Initialize loads; later states and side quests get it.
void ExploreStateManager::PutOnMap(StageState& state, bool isInitState) {
  // Terrain comes first and enemies last.
  SortBy(state.spawnInfos, [](const auto& info) { return -static_cast<int32_t>(info->type); });
  for (const Ref<OverworldTileSpawnInfo>& info : state.spawnInfos) Spawn(*info);
  FireTileEffects(state);
  AttachTileRequirements(state);
  if (!isInitState) RefreshDynamicTerrain(state);
}

void ExploreStateManager::Spawn(const OverworldTileSpawnInfo& spawnInfo) {
  const StageData& stage = *GetStageData();
  // The odds and rewards for the run's difficulty stay in locals, so that what Get() hands to the
  // spawner remains valid throughout the call.
  const auto odds = stage.GetEnemySpawnProbabilitiesForDifficulty(input->difficulty, *stageDataMutator);
  const auto rewards = stage.GetStageRewardsForDifficulty(input->difficulty, *stageDataMutator);
  OverworldMapSpawner(input->player->GetOverworldLocation())
      .CreateSpawnPackForSingleTile(*input->map, spawnInfo,
                                    {.spawnProbabilities = odds.Get(),
                                     .stageRewards = rewards.Get(),
                                     .rewardDataContainer = &*rewardDataContainer,
                                     .chestLevelsManager = input->player->ChestLevelsManager().Get(),
                                     .shouldForceTerrainUpdate = true});
}

void ExploreStateManager::FireTileEffects(const StageState& state) {
  for (const Ref<OverworldTileSpawnInfo>& info : state.spawnInfos) {
    if (!info->dynamicTileData) continue;
    for (const OverworldDynamicTileEffectData& effect : info->dynamicTileData->effectsData) {
      // Effects with another start type are passed over here; the signal carries the spawn's
      // location, as the effect's data goes out unchanged.
      if (effect.startType == TileEffectStartType::OnAppear)
        signalBus->Fire(OverworldTileEffectSignal{effect, info->location});
    }
  }
}

void ExploreStateManager::AttachTileRequirements(const StageState& state) {
  for (const Ref<OverworldTileRequirement>& requirement : state.tileRequirements) {
    // A requirement for a location outside the map is logged and skipped, and the remaining ones
    // are still attached.
    if (const Ref<OverworldTile> tile = input->map->TryGetTile(requirement->location)) {
      tile->SetTileRequirement(requirement);
    } else {
      VortisanLogger::LogError(Format("Tile requirement location not found: {0}", requirement->location.ToString()));
    }
  }
}

void ExploreStateManager::RefreshDynamicTerrain(const StageState& state) {
  OverworldMap& map = *input->map;
  OverworldMap::Tiles tiles;
  for (const Ref<OverworldTileSpawnInfo>& info : state.spawnInfos) {
    if (info->type != SpawnTileType::DynamicTerrain) continue;
    // The result of GetTile is dereferenced at once, so dynamic terrain must lie on a tile of the
    // map.
    for (const Ref<OverworldTile>& tile : map.GetAdjacentTiles(*map.GetTile(info->location), 1)) {
      // Neighbouring terrain tiles share adjacent tiles; each is listed once, so its connections
      // are not refreshed twice.
      if (std::ranges::count(tiles, tile) == 0) tiles.push_back(tile);
    }
  }
  OverworldMapConnectionsOverlay::RefreshConnectionsForTiles(
      map, tiles, OverworldMapConnectionsOverlay::ParseLayers(map.MapData()->connections));
}

void ExploreStateManager::PrepareVictoryConditions(const StageState& state) {
  // Goals left from the previous state are dropped, so that they cannot hold up this one.
  victoryConditions.clear();
  for (const OverworldVictoryCondition& condition : state.victoryConditions) {
    // A goal that stands on no tile of the map cannot be seen to be over, so it stays a goal; the map reports it.
    const Ref<OverworldTile> tile = input->map->TryGetTile(condition.location);
    if (!tile || !IsVoid(condition, *tile)) victoryConditions.emplace(condition.location, condition);
  }
  // A state with no goals, or whose goals are all void, completes right here instead of waiting
  // for a signal that would not come.
  CheckAllVictoryConditionsMet();
}

bool ExploreStateManager::HasCondition(const OverworldLocation& location, StageConditionType type) const {
  const auto found = victoryConditions.find(location);
  return found != victoryConditions.end() && found->second.type == type;
}

// The location is a copy and outlives the erase. The goal is removed before the signal goes out,
// so a repeated report finds nothing and is ignored. With goals to visit A and defeat enemies at
// B, reaching A leaves one open, and the victory at B completes the state. Reaching B without a
// fight changes nothing, as the type must match too.
void ExploreStateManager::HandleVictoryConditionOfType(OverworldLocation location, StageConditionType type) {
  if (!HasCondition(location, type)) return;
  victoryConditions.erase(location);
  signalBus->Fire(VictoryConditionMetSignal{location, {location, type}});
  CheckAllVictoryConditionsMet();
}

void ExploreStateManager::CheckAllVictoryConditionsMet() {
  if (!victoryConditions.empty()) return;
  // Kept across the signal, so that analytics gets the finished state's label even if a listener
  // has advanced the index by then.
  const Ref<StageState> state = CurrentState();
  signalBus->Fire(StageStateCompletedSignal{state});
  analyticsManager->ReportStageStateComplete(StageDisplayName(), state->label, input->difficulty);
}

void ExploreStateManager::OverwriteVictoryConditionAtStateIndex(int32_t index,
                                                                const OverworldVictoryCondition& condition) {
  const auto& states = GetStageData()->stageStates;
  // Replaces the whole list of goals in the stage data, which takes effect when that state is
  // loaded. With three states, index 3 is only reported, together with the known labels.
  if (HasIndex(states, index)) {
    states[index]->victoryConditions = {condition};
    return;
  }
  const auto labels = Select(states, [](const auto& state) { return state->label; });
  VortisanLogger::LogReportedError(
      Format("Tried overwriting victory conditions at {0} with {1}", index, Join(", ", labels)));
}

void ExploreStateManager::OnPartyLocationReached(const PartyReachedLocationSignal& signal) {
  HandleVictoryConditionOfType(signal.location, StageConditionType::VisitTile);
}

void ExploreStateManager::OnPlayerRecruited(const PlayerRecruitedHeroSignal& signal) {
  HandleVictoryConditionOfType(signal.location, StageConditionType::RecruitHero);
}

// Declining a recruit meets the goal just as recruiting does; otherwise the state could not be
// completed after a refusal.
void ExploreStateManager::OnPlayerSkippedRecruit(const PlayerRecruitHeroSkippedSignal& signal) {
  HandleVictoryConditionOfType(signal.location, StageConditionType::RecruitHero);
}

void ExploreStateManager::OnTreasureCollected(const TreasureCollectedSignal& signal) {
  HandleVictoryConditionOfType(signal.location, StageConditionType::CollectObject);
}

void ExploreStateManager::OnNPCRescued(const NPCRescuedSignal& signal) {
  HandleVictoryConditionOfType(signal.location, StageConditionType::RescueNPC);
}

void ExploreStateManager::OnSpecialConditionReached(const SpecialConditionReachedSignal& signal) {
  HandleVictoryConditionOfType(signal.location, StageConditionType::SpecialCondition);
}

void ExploreStateManager::OnBattleCompleted(const ExploreBattleCompletedSignal& signal) {
  const BattleInfo& battle = *signal.battleInfo;
  // A retreat counts as defeat only if nobody on the local player's side is left alive; with
  // survivors the run goes on and the goal stays open.
  if (signal.result == BattleInfoResult::Defeat ||
      (signal.result == BattleInfoResult::Retreat && !battle.localPlayer->IsAlive())) {
    OnStageDefeat();
    return;
  }
  const OverworldLocation location = battle.EnemyOverworldLocation();
  if (signal.result != BattleInfoResult::Victory || !HasCondition(location, StageConditionType::DefeatEnemy)) return;
  // Stored before the goal is handled, because completing it may lead to a spawn request, which
  // reads this location.
  lastBattleLocation = location;
  HandleVictoryConditionOfType(location, StageConditionType::DefeatEnemy);
}

void ExploreStateManager::OnCompletionEventsFinished(const StageStateCompletionEventsFinishedSignal&) {
  LoadNextState();
}

void ExploreStateManager::OnLoadSideQuestStateEvent(const LoadSideQuestStateSignal& signal) {
  const auto& states = GetStageData()->sideQuestStageStates;
  const auto found = std::ranges::find_if(states, [&](const auto& state) { return state->label == signal.stateId; });
  // An unknown label is ignored without a log entry. A side state that is found adds its contents
  // to the map, while its own victory conditions are not loaded.
  if (found == states.end()) return;
  PutOnMap(**found, false);
  signalBus->Fire(StageSideStateLoadedSignal{*found});
}

void ExploreStateManager::OnSpawnRequestedSignal(const SpawnRequestedSignal& signal) {
  Spawn(*OverworldTileSpawnInfo::CreateFromDynamicReward(signal.location, signal.playerReward));
  if (!signal.withVictoryCondition) return;
  // A reward that holds a character can be met by recruiting or declining it, any other by
  // collecting it.
  const auto type =
      signal.playerReward->GetCharacter() ? StageConditionType::RecruitHero : StageConditionType::CollectObject;
  OverwriteVictoryConditionAtStateIndex(currentStateIndex + 1, {lastBattleLocation, type});
}

void ExploreStateManager::OnRequestRecruitCharacter(const RequestRecruitCharacterSignal& signal) {
  const auto isWanted = [&](const auto& hero) {
    // Both tests are needed: a hero of the same kind with another intent is no bystander and stays
    // where it is.
    return hero->intent == CharacterIntent::NPC && hero->baseId == signal.charId;
  };
  for (const Ref<OverworldTile>& tile : input->map->AllTiles()) {
    if (!tile->HasCharacters() || !Exists(tile->DynamicData()->characters, isWanted)) continue;
    tile->ClearCharacters();  // first, for the recruit may be meant for this very tile
    // Comes back to this class through OnSpawnRequestedSignal, which places the hero at level 1
    // and rank 1 and, because of the last argument, sets the next state's goal.
    signalBus->Fire(SpawnRequestedSignal{signal.location, PlayerReward::PlayerRewardHero(signal.charId, 1, 1), true});
  }
}

// Passes each addition to the run's inventory on to the scene's bus, so listeners there need not
// know the inventory.
void ExploreStateManager::OnLootAdded(const Ref<PlayerReward>& reward) { signalBus->Fire(LootItemAddedSignal{reward}); }

}  // namespace velmora
